#!/usr/bin/python3
"""The Python module against python-stdnum, side by side in one run, on a million numbers each:
nadrevo's generate and validate of national numbers, in one call and one call a number, and
python-stdnum's tw.ubn.is_valid beside nadrevo's validate of the same business numbers.

    PYTHONPATH=build/python/site bench/python_bench.py [REPETITIONS]
"""

import statistics
import sys
import time

from stdnum.tw import ubn

import nadrevo

COUNT = 1_000_000


def median_seconds(repetitions, run):
    times = []
    for _ in range(repetitions):
        start = time.perf_counter()
        run()
        times.append(time.perf_counter() - start)
    return statistics.median(times)


def main():
    repetitions = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    national = nadrevo.generate(count=COUNT, seed=1)
    # Numbers valid under both business rules, which is the only one python-stdnum knows.
    business = nadrevo.generate("business", count=COUNT, seed=1)
    assert all(ubn.is_valid(number) for number in business[:1000])
    runs = [
        ("nadrevo.generate, national", lambda: nadrevo.generate(count=COUNT, seed=2)),
        (
            "nadrevo.iter_generate, national",
            lambda: sum(1 for _ in nadrevo.iter_generate(count=COUNT, seed=2)),
        ),
        ("nadrevo.validate(list), national", lambda: nadrevo.validate(national)),
        (
            "nadrevo.validate a number, national",
            lambda: [nadrevo.validate(n) for n in national],
        ),
        ("nadrevo.validate(list), business", lambda: nadrevo.validate(business)),
        (
            "stdnum tw.ubn.is_valid, business",
            lambda: [ubn.is_valid(n) for n in business],
        ),
    ]
    print(f"{COUNT:,} numbers a run, median of {repetitions} runs")
    print(f"{'':40} {'s':>7} {'ns/number':>10}")
    for title, run in runs:
        seconds = median_seconds(repetitions, run)
        print(f"{title:40} {seconds:7.3f} {seconds * 1e9 / COUNT:10.0f}")


main()
