"""The in-process timing of the peers: a call repeated until it has run for a
while, its mean time in milliseconds, as the project's benchmarks report it."""
import time

MIN_SECONDS = 0.3


def mean_milliseconds(call):
    call()  # warm up, as the benchmark library does
    runs = 0
    start = time.perf_counter()
    while True:
        call()
        runs += 1
        elapsed = time.perf_counter() - start
        if elapsed >= MIN_SECONDS:
            return elapsed * 1000.0 / runs
