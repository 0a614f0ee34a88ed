#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The read of a layout inside the program against the warm read in bench_layout_files. The
real program opens the generated 32,000-node layout from the command line; uprobes at
ReadLayout and the RecomputeLayout that follows it time the read with its placement, as
BM_ReadLayout does. Program runs alternate with runs of BM_ReadLayout (and with those of the
other builds given with --also). Each program then reads the same layout again, dropped on its
window, which gives the warm read of that very process beside its first: the host runs some
processes slower than others from start to end, which a ratio within one process leaves out.
Needs root and perf (for the probes); it removes them and puts the trace clock back at the end."""

import argparse
import pathlib
import statistics
import subprocess
import sys
import tempfile

TRACING = pathlib.Path("/sys/kernel/tracing")
GROUP = "probe_ferrovel"


def probe_times(trace, prefix):
    """Milliseconds of each ReadLayout and of the RecomputeLayout after it, from one run's
    trace, in the order of the reads."""
    times = []
    stamps = {}
    for line in trace.splitlines():
        for event in ("ReadLayout__return", "ReadLayout", "RecomputeLayout__return",
                      "RecomputeLayout"):
            if f" {prefix}{event}:" in line:
                if event not in stamps and (event == "ReadLayout" or "ReadLayout" in stamps):
                    stamps[event] = float(
                        line.split(f" {prefix}{event}:")[0].split()[-1].rstrip(":"))
                if event == "RecomputeLayout__return" and "RecomputeLayout" in stamps:
                    read = stamps["ReadLayout__return"] - stamps["ReadLayout"]
                    recompute = stamps["RecomputeLayout__return"] - stamps["RecomputeLayout"]
                    times.append((read * 1000, recompute * 1000))
                    stamps = {}
                break
    return times


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=15, help="runs of each (default: 15)")
    parser.add_argument("--also", action="append", default=[], metavar="PROGRAM",
                        help="another build's ferrovel, measured in the same rounds")
    parser.add_argument("--rereads", type=int, default=5,
                        help="reads of the same layout after the first, in each program run "
                             "(default: 5)")
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    programs = [build / "ferrovel"] + [pathlib.Path(p).resolve() for p in args.also]
    # Event names are unique across programs; a return probe's event gets "__return" added.
    prefixes = {program: f"also{index}_" if index else "" for index, program in
                enumerate(programs)}
    functions = ["ReadLayout", "ReadLayout%return", "RecomputeLayout", "RecomputeLayout%return"]
    subprocess.run(["perf", "probe", "-q", "-d", f"{GROUP}:*"], stderr=subprocess.DEVNULL)
    for program, prefix in prefixes.items():
        subprocess.run(["perf", "probe", "-q", "-x", program] +
                       [a for f in functions
                        for a in ("-a", f"{GROUP}:{prefix}{f.split('%')[0]}={f}")], check=True)
    clock = next(c for c in (TRACING / "trace_clock").read_text().split() if c.startswith("["))
    (TRACING / "trace_clock").write_text("mono")
    reads = {program: [] for program in programs}
    recomputes = {program: [] for program in programs}
    # Each run's first read and placement against the median of its own later ones.
    own = {program: [] for program in programs}
    later = {program: [] for program in programs}
    warm = []
    try:
        (TRACING / "events" / GROUP / "enable").write_text("1")
        with tempfile.TemporaryDirectory(prefix="ferrovel-read-") as folder:
            folder = pathlib.Path(folder)
            layout, script = folder / "large.lot", folder / "script"
            subprocess.run([build / "bench" / "bench_generated_layout", "32000", layout],
                           check=True)
            script.write_text(f"drop {layout}\n" * args.rereads)
            for run in range(args.runs):
                for program in programs if run % 2 == 0 else programs[::-1]:
                    (TRACING / "trace").write_text("")
                    subprocess.run([program, "--batch", script, layout], check=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    times = probe_times((TRACING / "trace").read_text(), prefixes[program])
                    read, recompute = times[0]
                    reads[program].append(read)
                    recomputes[program].append(recompute)
                    if len(times) > 1:
                        again = statistics.median(a + b for a, b in times[1:])
                        own[program].append((read + recompute) / again)
                        later[program].append(again)
                bench = subprocess.run(
                    [build / "bench" / "bench_layout_files",
                     "--benchmark_filter=BM_ReadLayout/32000$", "--benchmark_format=csv"],
                    check=True, capture_output=True, text=True).stdout
                row = next(r for r in bench.splitlines() if r.startswith('"BM_ReadLayout/'))
                fields = row.split(",")
                warm.append(float(fields[2]) * {"ns": 1e-6, "us": 1e-3, "ms": 1.0}[fields[4]])
    finally:
        (TRACING / "events" / GROUP / "enable").write_text("0")
        (TRACING / "trace_clock").write_text(clock.strip("[]"))
        subprocess.run(["perf", "probe", "-q", "-d", f"{GROUP}:*"])
    print(f"warm, BM_ReadLayout/32000: {statistics.median(warm):.2f} ms (wall, median of "
          f"{args.runs})")
    for program in programs:
        both = [a + b for a, b in zip(reads[program], recomputes[program])]
        print(f"{program}:")
        print(f"  ReadLayout {statistics.median(reads[program]):.2f} ms, RecomputeLayout "
              f"{statistics.median(recomputes[program]):.2f} ms, both "
              f"{statistics.median(both):.2f} ms (medians of {args.runs})")
        print(f"  ratio: {statistics.median(both) / statistics.median(warm):.2f} x")
        # A run is fast or slow as a whole, by the host's load, so the spread says more.
        quartiles = statistics.quantiles(both, n=4)
        print(f"  both, quartiles: {quartiles[0]:.2f} and {quartiles[2]:.2f} ms, "
              f"{quartiles[0] / statistics.median(warm):.2f} and "
              f"{quartiles[2] / statistics.median(warm):.2f} x")
        if own[program]:
            spread = statistics.quantiles(own[program], n=4)
            print(f"  the same process's {args.rereads} reads after it: "
                  f"{statistics.median(later[program]):.2f} ms; the first against them: "
                  f"{statistics.median(own[program]):.2f} x (median of the runs' own ratios; "
                  f"quartiles {spread[0]:.2f} and {spread[2]:.2f} x)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
