#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What an open of the generated 32,000-node layout costs the whole program along each of its
ways in: named on the command line, File Open, File Open a second time in the same run (after
opening the one-piece layout through it), dropped on the window and Recent Files. The real
program plays each with --batch, once on the large layout and once on a one-piece layout, in
alternating runs. For each way it prints the median wall times; the large layout's extra time
over the one-piece run, which is what the layout itself costs along that way, as a share of
the program's start-up (the one-piece layout named on the command line) and against the
command line's; and what the way costs beyond the command line with the one-piece layout,
which for File Open is its dialog. With --instructions each is played once under callgrind
instead, and the same figures are given in instructions, which repeat exactly."""

import argparse
import os
import pathlib
import re
import resource
import statistics
import subprocess
import sys
import tempfile
import time

# The command ids of File Open and of the first Recent Files entry.
OPEN_COMMAND = 3021
RECENT_FILE_1 = 4111


def report(program, label, unit, factor, figure, ways, nodes):
    """Prints one program's figures of each way: figure maps (way, size) to a measure."""
    start_up = figure[("argument", "one piece")]
    extra = {w: figure[(w, "large")] - figure[(w, "one piece")] for w in ways}
    print(f"{program}: {label}, start-up {start_up * factor:.1f} {unit}")
    for w in ways:
        beyond = figure[(w, "one piece")] - start_up
        print(f"    {w:8}  one piece {figure[(w, 'one piece')] * factor:6.1f} {unit}  "
              f"{nodes} nodes {figure[(w, 'large')] * factor:6.1f} {unit}  "
              f"extra {extra[w] * factor:5.1f} {unit} = {extra[w] / start_up:.2f} x start-up, "
              f"{extra[w] / extra['argument']:.2f} x the command line's; "
              f"the way itself {beyond * factor:5.1f} {unit}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=15, help="runs of each (default: 15)")
    parser.add_argument("--nodes", type=int, default=32000, help="nodes of the large layout")
    parser.add_argument("--also", action="append", default=[], metavar="PROGRAM",
                        help="another build's ferrovel, measured in the same rounds")
    parser.add_argument("--instructions", action="store_true",
                        help="count instructions under valgrind's callgrind, one run of each")
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    programs = [build / "ferrovel"] + [pathlib.Path(p).resolve() for p in args.also]
    maker = build / "bench" / "bench_generated_layout"
    with tempfile.TemporaryDirectory(prefix="ferrovel-open-paths-") as folder:
        folder = pathlib.Path(folder)
        layouts = {"one piece": folder / "small.lot", "large": folder / "large.lot"}
        subprocess.run([maker, "9", layouts["one piece"]], check=True)
        subprocess.run([maker, str(args.nodes), layouts["large"]], check=True)

        def way(name, layout):
            """The command line, script and settings folder that open layout along one way."""
            tag = f"{name.replace(' ', '-')}-{layout.stem}"
            script = folder / f"{tag}.script"
            config = folder / f"config-{tag}"
            (config / "ferrovel").mkdir(parents=True, exist_ok=True)
            # The only recent file is the one to open; the other ways start with none.
            recent = f"[recent]\nfiles={layout}\n" if name == "recent" else ""
            (config / "ferrovel" / "ferrovel.conf").write_text(recent)
            open_it = f"file {layout}\ncommand {OPEN_COMMAND}\n"
            open_small = f"file {layouts['one piece']}\ncommand {OPEN_COMMAND}\n"
            lines = {"argument": "", "open": open_it, "open 2nd": open_small + open_it,
                     "drop": f"drop {layout}\n", "recent": f"command {RECENT_FILE_1}\n"}
            script.write_text(lines[name])
            extra = [layout] if name == "argument" else []
            return ["--batch", str(script), *map(str, extra)], config

        ways = ["argument", "open", "open 2nd", "drop", "recent"]
        runs = {(w, size): way(w, layout) for w in ways for size, layout in layouts.items()}
        if args.instructions:
            counts = {}
            for program in programs:
                for (w, size), (arguments, config) in runs.items():
                    environment = dict(os.environ, XDG_CONFIG_HOME=str(config))
                    done = subprocess.run(
                        ["valgrind", "--tool=callgrind", "--callgrind-out-file=/dev/null",
                         program, *arguments], check=True, env=environment,
                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                    refs = re.search(r"I\s+refs:\s+([\d,]+)", done.stderr).group(1)
                    counts[(program, w, size)] = int(refs.replace(",", ""))
            for program in programs:
                report(program, "instructions", "M", 1e-6,
                       {key[1:]: value for key, value in counts.items() if key[0] == program},
                       ways, args.nodes)
            return 0

        # Wall time, and the processor time of all the program's threads, which a busy
        # machine inflates far less.
        times = {(program, w, size): [] for program in programs for (w, size) in runs}
        cpu = {(program, w, size): [] for program in programs for (w, size) in runs}
        # Runs alternate, so that the load of the machine falls on all alike; the first round
        # only warms the caches.
        for round_ in range(args.runs + 1):
            for program in programs:
                for (w, size), (arguments, config) in runs.items():
                    environment = dict(os.environ, XDG_CONFIG_HOME=str(config))
                    before = resource.getrusage(resource.RUSAGE_CHILDREN)
                    start = time.perf_counter()
                    subprocess.run([program, *arguments], check=True, env=environment,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    wall = time.perf_counter() - start
                    after = resource.getrusage(resource.RUSAGE_CHILDREN)
                    if round_ > 0:
                        times[(program, w, size)].append(wall)
                        cpu[(program, w, size)].append(after.ru_utime + after.ru_stime -
                                                       before.ru_utime - before.ru_stime)

    for program in programs:
        print(f"{program} (medians of {args.runs} runs):")
        for label, samples in (("wall time", times), ("cpu time", cpu)):
            report(program, label, "ms", 1000,
                   {key[1:]: statistics.median(value) for key, value in samples.items()
                    if key[0] == program}, ways, args.nodes)
    return 0


if __name__ == "__main__":
    sys.exit(main())
