#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a large layout costs the whole program: open, track list and save of the generated
32,000-node layout against the same script on a one-piece layout, both played by the real
program with --batch in alternating runs. Prints the medians and the extra time of the large
layout as a share of the one-piece run, which is the program's start-up."""

import argparse
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=15, help="runs of each layout (default: 15)")
    parser.add_argument("--nodes", type=int, default=32000, help="nodes of the large layout")
    parser.add_argument("--also", action="append", default=[], metavar="PROGRAM",
                        help="another build's ferrovel, measured in the same rounds")
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    programs = [build / "ferrovel"] + [pathlib.Path(p).resolve() for p in args.also]
    maker = build / "bench" / "bench_generated_layout"
    with tempfile.TemporaryDirectory(prefix="ferrovel-overhead-") as folder:
        folder = pathlib.Path(folder)
        layouts = {"one piece": folder / "small.lot", "large": folder / "large.lot"}
        subprocess.run([maker, "9", layouts["one piece"]], check=True)
        subprocess.run([maker, str(args.nodes), layouts["large"]], check=True)
        script = folder / "script"
        script.write_text(
            f"file {folder / 'list.txt'}\ncommand 2011\n"
            f"file {folder / 'saved.lot'}\ncommand 2020\n"
        )
        # Runs alternate, so that the load of the machine falls on all alike.
        times = {(program, name): [] for program in programs for name in layouts}
        for _ in range(args.runs + 1):
            for program in programs:
                for name, layout in layouts.items():
                    start = time.perf_counter()
                    subprocess.run([program, "--batch", script, layout], check=True,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    times[(program, name)].append(time.perf_counter() - start)
    for program in programs:
        # The first round only warms the caches.
        small = statistics.median(times[(program, "one piece")][1:])
        large = statistics.median(times[(program, "large")][1:])
        print(f"{program}:")
        print(f"  one-piece layout: {small * 1000:.1f} ms (median of {args.runs})")
        print(f"  {args.nodes}-node layout: {large * 1000:.1f} ms (median of {args.runs})")
        print(f"  extra time of the large layout: {(large - small) * 1000:.1f} ms, "
              f"{(large - small) / small:.2f} x the start-up")
    return 0


if __name__ == "__main__":
    sys.exit(main())
