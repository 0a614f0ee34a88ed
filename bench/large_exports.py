#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Time and peak memory of the headless exports of a large layout, in the real program: the
generated layout of --nodes nodes (a million unless given) written as a layout file, then
exported by `ferrovel --export` as a CSV parts list (which reads the file and no more), a PDF,
an SVG and a PNG (150 dpi) at --scale, the four in turn in each of --runs rounds. Prints the
median wall time of each and its ratio to the CSV's, and the peak resident size of each (the
children's maximum, as /usr/bin/time -v gives it) and its ratio to the PNG's. `--also PROGRAM`
runs the same exports with another build in the same rounds, one program after the other, each
against its own CSV and PNG."""

import argparse
import os
import pathlib
import statistics
import subprocess
import tempfile
import time

FORMATS = ["csv", "pdf", "svg", "png"]


def run(program, layout, out, scale):
    """Wall seconds and peak resident KB of one export, in a process of its own."""
    arguments = [str(program), "--export", str(out)]
    if not out.name.endswith(".csv"):
        arguments += ["--scale", scale]
    arguments.append(str(layout))
    # The peak of the children so far is all that getrusage tells; a wrapper process that
    # reports its own child's keeps each run apart.
    wrapper = ["/usr/bin/time", "-f", "%M"]
    start = time.perf_counter()
    done = subprocess.run(wrapper + arguments, capture_output=True, text=True, check=True)
    seconds = time.perf_counter() - start
    peak = int(done.stderr.strip().splitlines()[-1])
    return seconds, peak


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=5, help="rounds (default: 5)")
    parser.add_argument("--nodes", type=int, default=1000000, help="nodes of the layout")
    parser.add_argument("--scale", default="1:1000", help="the scale of the plan (1:1000)")
    parser.add_argument("--also", action="append", default=[], metavar="PROGRAM",
                        help="another build's ferrovel, measured in the same rounds")
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    programs = [build / "ferrovel"] + [pathlib.Path(p).resolve() for p in args.also]
    with tempfile.TemporaryDirectory(prefix="ferrovel-large-exports-") as folder:
        folder = pathlib.Path(folder)
        layout = folder / "large.lot"
        subprocess.run([str(build / "bench" / "bench_generated_layout"), str(args.nodes),
                        str(layout)], check=True)
        times = {(p, f): [] for p in programs for f in FORMATS}
        peaks = {(p, f): [] for p in programs for f in FORMATS}
        sizes = {}
        for _ in range(args.runs):
            for program in programs:
                for f in FORMATS:
                    out = folder / f"out.{f}"
                    seconds, peak = run(program, layout, out, args.scale)
                    times[program, f].append(seconds)
                    peaks[program, f].append(peak)
                    sizes[program, f] = out.stat().st_size
                    os.remove(out)
        print(f"{args.nodes} nodes at {args.scale}, medians of {args.runs} rounds; "
              f"load average {os.getloadavg()[0]:.1f}")
        for program in programs:
            csv = statistics.median(times[program, "csv"])
            png = statistics.median(peaks[program, "png"])
            print(program)
            for f in FORMATS:
                t = statistics.median(times[program, f])
                m = statistics.median(peaks[program, f])
                # The ratio of each round's own pair, whose load the two share.
                ratios = [a / b for a, b in zip(times[program, f], times[program, "csv"])]
                print(f"    {f}  {t:7.2f} s  {t / csv:5.1f} x CSV "
                      f"(rounds {min(ratios):.1f}-{max(ratios):.1f})   {m / 1024:7.0f} MB  "
                      f"{m / png:4.2f} x PNG   file {sizes[program, f] / 1e6:8.1f} MB")


if __name__ == "__main__":
    main()
