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
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    program = build / "ferrovel"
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
        # Runs alternate, so that the load of the machine falls on both alike.
        times = {name: [] for name in layouts}
        for _ in range(args.runs + 1):
            for name, layout in layouts.items():
                start = time.perf_counter()
                subprocess.run([program, "--batch", script, layout], check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                times[name].append(time.perf_counter() - start)
        # The first round only warms the caches.
        medians = {name: statistics.median(values[1:]) for name, values in times.items()}
    small = medians["one piece"]
    large = medians["large"]
    print(f"one-piece layout: {small * 1000:.1f} ms (median of {args.runs})")
    print(f"{args.nodes}-node layout: {large * 1000:.1f} ms (median of {args.runs})")
    print(f"extra time of the large layout: {(large - small) * 1000:.1f} ms, "
          f"{(large - small) / small:.2f} x the start-up")
    return 0


if __name__ == "__main__":
    sys.exit(main())
