#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The read of a layout inside the program against the warm read in bench_layout_files. The
real program opens the generated 32,000-node layout from the command line; uprobes at
ReadLayout and the RecomputeLayout that follows it time the read with its placement, as
BM_ReadLayout does. Program runs alternate with runs of BM_ReadLayout. Needs root and perf
(for the probes); it removes them and puts the trace clock back at the end."""

import argparse
import pathlib
import statistics
import subprocess
import sys
import tempfile

TRACING = pathlib.Path("/sys/kernel/tracing")
GROUP = "probe_ferrovel"


def probe_times(trace):
    """Milliseconds of ReadLayout and of the RecomputeLayout after it, from one run's trace."""
    stamps = {}
    for line in trace.splitlines():
        for event in ("ReadLayout__return", "ReadLayout", "RecomputeLayout__return",
                      "RecomputeLayout"):
            if f" {event}:" in line:
                if event not in stamps and (event == "ReadLayout" or "ReadLayout" in stamps):
                    stamps[event] = float(line.split(f" {event}:")[0].split()[-1].rstrip(":"))
                break
    read = stamps["ReadLayout__return"] - stamps["ReadLayout"]
    recompute = stamps["RecomputeLayout__return"] - stamps["RecomputeLayout"]
    return read * 1000, recompute * 1000


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=15, help="runs of each (default: 15)")
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    program = build / "ferrovel"
    functions = ["ReadLayout", "ReadLayout%return", "RecomputeLayout", "RecomputeLayout%return"]
    subprocess.run(["perf", "probe", "-q", "-d", f"{GROUP}:*"], stderr=subprocess.DEVNULL)
    subprocess.run(["perf", "probe", "-q", "-x", program] + [a for f in functions
                                                            for a in ("-a", f)], check=True)
    clock = next(c for c in (TRACING / "trace_clock").read_text().split() if c.startswith("["))
    (TRACING / "trace_clock").write_text("mono")
    reads, recomputes, warm = [], [], []
    try:
        (TRACING / "events" / GROUP / "enable").write_text("1")
        with tempfile.TemporaryDirectory(prefix="ferrovel-read-") as folder:
            folder = pathlib.Path(folder)
            layout, script = folder / "large.lot", folder / "script"
            subprocess.run([build / "bench" / "bench_generated_layout", "32000", layout],
                           check=True)
            script.write_text("")
            for _ in range(args.runs):
                (TRACING / "trace").write_text("")
                subprocess.run([program, "--batch", script, layout], check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                read, recompute = probe_times((TRACING / "trace").read_text())
                reads.append(read)
                recomputes.append(recompute)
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
    both = [a + b for a, b in zip(reads, recomputes)]
    print(f"in the program: ReadLayout {statistics.median(reads):.2f} ms, RecomputeLayout "
          f"{statistics.median(recomputes):.2f} ms, both {statistics.median(both):.2f} ms "
          f"(medians of {args.runs})")
    print(f"warm, BM_ReadLayout/32000: {statistics.median(warm):.2f} ms (wall, median of "
          f"{args.runs})")
    print(f"ratio: {statistics.median(both) / statistics.median(warm):.2f} x")
    return 0


if __name__ == "__main__":
    sys.exit(main())
