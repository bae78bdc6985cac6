#!/usr/bin/python3
"""The Python module against python-stdnum, side by side in one run, on a million numbers each:
python-stdnum's tw.ubn.is_valid a number beside nadrevo's validate of a list of valid and of
invalid national numbers and of business numbers; one number a call, eight shares of the numbers
one after another and the same eight in 8 threads at once, also on one processor; generate and
iter_generate; the time `import nadrevo` takes; and how evenly 10,000 examples of the numbers()
strategy spread over letters and sexes.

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


def timed(repetitions, runs):
    """Each run's times, a round at a time; every round runs each once, after a collection, so
    that the machine's load falls on all of them alike."""
    times = {title: [] for title, _ in runs}
    for _ in range(repetitions):
        for title, run in runs:
            gc.collect()
            start = time.perf_counter()
            result = run()
            times[title].append(time.perf_counter() - start)
            del result
    return times


def one_a_call(texts):
    return [nadrevo.validate(text) for text in texts]


def letting_the_gil_go(run):
    """The run with the calls on one number letting the GIL go and taking it back, as a CDLL's
    calls do and as the module's did; switched once around the run, not by each thread."""
    explained = _library.batch.nadrevo_validate_explained
    held = _library.lib.nadrevo_validate_explained
    explained.argtypes, explained.restype = held.argtypes, held.restype
    _validate.lib = _library.batch
    try:
        return run()
    finally:
        _validate.lib = _library.lib


def python_alone(texts):
    """Work of Python's own, about half a validate's length, for a control: threads that
    hand the GIL on as often pay what the interpreter and the machine charge for it."""
    return [
        [text.lower().upper().lower().upper().lower().upper().strip() for _ in range(4)]
        for text in texts
    ]


def on_one_processor(run):
    """The run with the process's threads on one processor: a thread given the GIL then starts
    at once, where on a busy machine it may first wait for a processor of its own."""
    processors = os.sched_getaffinity(0)
    os.sched_setaffinity(0, {max(processors)})
    try:
        return run()
    finally:
        os.sched_setaffinity(0, processors)


def shares(texts):
    return [texts[start::THREADS] for start in range(THREADS)]


def one_after_another(work, texts):
    """The work on the texts in the shares the threads take, done one share after another: the
    same work, each share's texts in the same order, and every share's results kept until the
    end, as the threads keep theirs, for the collector to see as many."""
    return [work(part) for part in shares(texts)]


def both_ways(title, work, texts, around=lambda run: run()):
    """Two rows: the work one share after another, and in threads; each run inside around."""
    return {
        title: lambda: around(lambda: one_after_another(work, texts)),
        f"{title}, in {THREADS} threads": lambda: around(lambda: in_threads(work, texts)),
    }


def in_threads(work, texts):
    """The work on the texts shared out among the threads."""
    parts = shares(texts)
    results = [None] * THREADS

    def share(index):
        results[index] = work(parts[index])

    threads = [threading.Thread(target=share, args=(index,)) for index in range(THREADS)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    return results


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
    many = {
        "stdnum tw.ubn.is_valid a number, business": lambda: [ubn.is_valid(n) for n in business],
        "nadrevo.validate(list), business": lambda: nadrevo.validate(business),
        "nadrevo.validate(list), national": lambda: nadrevo.validate(national),
        "nadrevo.validate(list), invalid national": lambda: nadrevo.validate(invalid),
        "nadrevo.generate, national": lambda: nadrevo.generate(count=COUNT, seed=2),
        "nadrevo.iter_generate, national": lambda: sum(
            1 for _ in nadrevo.iter_generate(count=COUNT, seed=2)
        ),
    }
    # One number a call, a tenth as many, in three times the rounds: a round's threads are
    # noisier than its batches.
    single = national[: COUNT // 10]
    one_at_a_time = {
        **both_ways("validate a number, national", one_a_call, single),
        **both_ways("the same letting the GIL go (CDLL)", one_a_call, single, letting_the_gil_go),
        **both_ways("control: Python alone", python_alone, single),
        **both_ways("validate a number, on one processor", one_a_call, single, on_one_processor),
    }
    times = {}
    for rows, count, rounds in [
        (many, COUNT, repetitions),
        (one_at_a_time, len(single), 3 * repetitions),
    ]:
        print(f"{count:,} numbers a run, median of {rounds} rounds")
        print(f"{'':50} {'s':>7} {'ns/number':>10}")
        for title, seconds in timed(rounds, list(rows.items())).items():
            times[title] = [each / count for each in seconds]
            median = statistics.median(seconds)
            print(f"{title:50} {median:7.3f} {median * 1e9 / count:10.0f}")
    ratios = [
        ("python-stdnum's is_valid / validate(list), valid", 0, 2),
        ("validate(list): invalid / valid", 3, 2),
        (f"a number a call: {THREADS} threads / one", 7, 6),
        (f"letting the GIL go: {THREADS} threads / one", 9, 8),
        (f"Python alone: {THREADS} threads / one", 11, 10),
        (f"a number a call, on one processor: {THREADS} / one", 13, 12),
    ]
    # Each round's ratio, of two runs made one after the other under the same load; the median
    # of them, and the least and most.
    titles = list(times)
    for title, over, under in ratios:
        each = sorted(a / b for a, b in zip(times[titles[over]], times[titles[under]]))
        print(f"{title:50} x{statistics.median(each):.2f} (x{each[0]:.2f} to x{each[-1]:.2f})")
    # The package byte-compiled, as an install leaves it.
    with tempfile.TemporaryDirectory() as site:
        shutil.copytree(os.path.dirname(nadrevo.__file__), os.path.join(site, "nadrevo"))
        compileall.compile_dir(site, quiet=1)
        for statement in ["import nadrevo", "from nadrevo import validate, generate"]:
            milliseconds = import_milliseconds(statement, site)
            print(f"{statement}: {milliseconds:.1f} ms (the least of 20 runs)")
    spread()


main()
