#!/usr/bin/python3
"""The Python module against python-stdnum, side by side in one run, on a million numbers each:
python-stdnum's tw.ubn.is_valid a number beside nadrevo's validate of a list of valid and of
invalid national numbers and of business numbers; one number a call, one after another and in
8 threads; generate and iter_generate; the time `import nadrevo` takes; and how evenly 10,000
examples of the numbers() strategy spread over letters and sexes.

    PYTHONPATH=build/bindings/python/site bench/python_bench.py [REPETITIONS]
"""

import compileall
import gc
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from collections import Counter

from hypothesis import Phase, given, settings
from stdnum.tw import ubn

import nadrevo
from nadrevo import _library, _validate
from nadrevo.strategies import numbers

COUNT = 1_000_000
THREADS = 8


def medians(repetitions, runs):
    """Each run's median time; every round runs each once, after a collection, so that the
    machine's load falls on all of them alike."""
    times = {title: [] for title, _ in runs}
    for _ in range(repetitions):
        for title, run in runs:
            gc.collect()
            start = time.perf_counter()
            result = run()
            times[title].append(time.perf_counter() - start)
            del result
    return {title: statistics.median(seconds) for title, seconds in times.items()}


def one_a_call(texts):
    return [nadrevo.validate(text) for text in texts]


def letting_the_gil_go(texts):
    """One number a call, its call letting the GIL go and taking it back, as a CDLL's calls do
    and as the module's did."""
    explained = _library.batch.nadrevo_validate_explained
    held = _library.lib.nadrevo_validate_explained
    explained.argtypes, explained.restype = held.argtypes, held.restype
    _validate.lib = _library.batch
    try:
        return one_a_call(texts)
    finally:
        _validate.lib = _library.lib


def python_alone(texts):
    """Work of Python's own, of about the same length, for a control."""
    return [text.lower().upper().lower().upper().lower().upper().strip() for text in texts]


def in_threads(work, texts):
    """The work on the texts shared out among the threads."""
    parts = [texts[start::THREADS] for start in range(THREADS)]
    threads = [threading.Thread(target=work, args=(part,)) for part in parts]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()


def import_milliseconds(statement, site):
    """The least of 20 fresh interpreters' import times of the package and the modules it
    loads, as -X importtime counts them."""
    times = []
    for _ in range(20):
        run = subprocess.run(
            [sys.executable, "-X", "importtime", "-c", statement],
            capture_output=True,
            text=True,
            check=True,
            env={**os.environ, "PYTHONPATH": site},
        )
        # Those imported at the top level, not by another module: the package, then the modules
        # whose names it loads on first use.
        top = [line.split("|") for line in run.stderr.splitlines() if "| nadrevo" in line]
        times.append(sum(int(cumulative) for _, cumulative, name in top if name[1] != " ") / 1000)
    return min(times)


def spread():
    drawn = []

    @settings(max_examples=10_000, database=None, deadline=None, phases=[Phase.generate])
    @given(numbers())
    def draw(number):
        drawn.append(number)

    draw()
    issued = [region.letter for region in nadrevo.regions() if region.issued]
    for title, counts, values in [
        ("letters", Counter(number[0] for number in drawn), issued),
        ("sexes", Counter(number[1] for number in drawn), ["1", "2"]),
    ]:
        share = len(drawn) / len(values)
        least, most = min(counts[v] for v in values), max(counts[v] for v in values)
        print(
            f"numbers(): {len(drawn):,} draws, {len(values)} {title}: each {least} to {most} "
            f"times, an even share {share:.0f} (x{least / share:.2f} to x{most / share:.2f})"
        )
    print(f"numbers(): {len(set(drawn)):,} distinct of {len(drawn):,}")


def main():
    repetitions = int(sys.argv[1]) if len(sys.argv) > 1 else 5
    national = nadrevo.generate(count=COUNT, seed=1)
    invalid = nadrevo.generate(count=COUNT, seed=1, invalid="check-digit")
    # Numbers valid under both business rules, which is the only one python-stdnum knows.
    business = nadrevo.generate("business", count=COUNT, seed=1)
    assert all(ubn.is_valid(number) for number in business[:1000])
    # One number a call, a tenth as many.
    single = national[: COUNT // 10]
    rows = {
        "stdnum tw.ubn.is_valid a number, business": lambda: [ubn.is_valid(n) for n in business],
        "nadrevo.validate(list), business": lambda: nadrevo.validate(business),
        "nadrevo.validate(list), national": lambda: nadrevo.validate(national),
        "nadrevo.validate(list), invalid national": lambda: nadrevo.validate(invalid),
        "nadrevo.validate a number, national": lambda: one_a_call(single),
        f"the same in {THREADS} threads": lambda: in_threads(one_a_call, single),
        "the same letting the GIL go (CDLL)": lambda: letting_the_gil_go(single),
        f"the same letting it go, in {THREADS} threads": lambda: in_threads(
            letting_the_gil_go, single
        ),
        "control: Python alone on the same texts": lambda: python_alone(single),
        f"control: the same in {THREADS} threads": lambda: in_threads(python_alone, single),
        "nadrevo.generate, national": lambda: nadrevo.generate(count=COUNT, seed=2),
        "nadrevo.iter_generate, national": lambda: sum(
            1 for _ in nadrevo.iter_generate(count=COUNT, seed=2)
        ),
    }
    counts = {title: len(single) if title in ONE_A_CALL else COUNT for title in rows}
    print(f"{COUNT:,} numbers a run ({len(single):,} one a call), median of {repetitions} runs")
    print(f"{'':44} {'s':>7} {'ns/number':>10}")
    ns = {}
    for title, seconds in medians(repetitions, list(rows.items())).items():
        ns[title] = seconds * 1e9 / counts[title]
        print(f"{title:44} {seconds:7.3f} {ns[title]:10.0f}")
    ratios = [
        ("python-stdnum's is_valid / validate(list), valid", 0, 2),
        ("validate(list): invalid / valid", 3, 2),
        (f"a number a call: {THREADS} threads / one", 5, 4),
        (f"letting the GIL go: {THREADS} threads / one", 7, 6),
        (f"Python alone: {THREADS} threads / one", 9, 8),
    ]
    titles = list(rows)
    for title, over, under in ratios:
        print(f"{title:52} x{ns[titles[over]] / ns[titles[under]]:.2f}")
    # The package byte-compiled, as an install leaves it.
    with tempfile.TemporaryDirectory() as site:
        shutil.copytree(os.path.dirname(nadrevo.__file__), os.path.join(site, "nadrevo"))
        compileall.compile_dir(site, quiet=1)
        for statement in ["import nadrevo", "from nadrevo import validate, generate"]:
            milliseconds = import_milliseconds(statement, site)
            print(f"{statement}: {milliseconds:.1f} ms (the least of 20 runs)")
    spread()


ONE_A_CALL = {
    "nadrevo.validate a number, national",
    f"the same in {THREADS} threads",
    "the same letting the GIL go (CDLL)",
    f"the same letting it go, in {THREADS} threads",
    "control: Python alone on the same texts",
    f"control: the same in {THREADS} threads",
}

main()
