#!/usr/bin/env python3
"""Engine throughput as a share of the plain reference loop.

Runs each engine benchmark and bench/reference_loop_bench.cpp's loop one
after the other, round after round, so that both see the same load on the
machine, and prints for every engine benchmark the median over the rounds of
its throws per second divided by the loop's in the same round.

    tools/bench_ratios.py [--build build] [--rounds 7] [--min-time 0.5]
"""
import argparse
import json
import statistics
import subprocess
import sys
from pathlib import Path

REFERENCE = "BM_ReferencePassLineLoop"
ENGINE = ["BM_PassLineWithOdds", "BM_ProTestShooter"]


def throughput(executable, name, min_time):
    output = subprocess.run(
        [str(executable), f"--benchmark_filter=^{name}$", "--benchmark_format=json",
         f"--benchmark_min_time={min_time}"],
        check=True, capture_output=True, text=True).stdout
    runs = [b for b in json.loads(output)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    if not runs:
        sys.exit(f"{name}: no result (is it built?)")
    return runs[0]["items_per_second"]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build", default="build", help="build folder (default: build)")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--min-time", type=float, default=0.5, help="seconds per measurement")
    args = parser.parse_args()
    executable = Path(args.build) / "bench" / "engine_bench"
    if not executable.exists():
        sys.exit(f"{executable} not found: build the benchmarks first")

    ratios = {name: [] for name in ENGINE}
    references = []
    for round_number in range(args.rounds):
        for name in ENGINE:
            reference = throughput(executable, REFERENCE, args.min_time)
            engine = throughput(executable, name, args.min_time)
            references.append(reference)
            ratios[name].append(engine / reference)
        print(f"round {round_number + 1}: " +
              ", ".join(f"{name} {ratios[name][-1]:.3f}" for name in ENGINE), file=sys.stderr)

    print(f"{REFERENCE}: median {statistics.median(references) / 1e6:.1f} M throws/s")
    for name in ENGINE:
        values = ratios[name]
        print(f"{name}: {statistics.median(values):.3f} of the loop "
              f"(rounds {min(values):.3f} to {max(values):.3f})")


if __name__ == "__main__":
    main()
