#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Undo and redo in the real program against laying a piece: the generated 32,000-node layout
is opened with --batch and fitted into the view, the current node goes to the open end of layer 1's main line, and
scripts that lay K straights there, then also undo them, then also redo them, run in
alternating rounds. The differences of their medians, per piece, are what one lay, one undo
and one redo cost with the view painted; prints them and the ratios to a lay."""

import argparse
import pathlib
import statistics
import subprocess
import sys
import tempfile
import time

GOTO = 3017
FIT_LAYOUT = 2063
UNDO = 4001
REDO = 4002
GOTO_NUMBER_FIELD = 420


def main_line_end(layout):
    """The number of the open end that layer 1's main line runs to, from the layout file."""
    following = {}
    names = {}
    root = None
    for line in layout.read_text().splitlines():
        fields = line.split()
        if line.startswith("@") and root is None:
            root = int(fields[1])
        elif len(fields) >= 3 and fields[0].isdigit() and fields[1].startswith('"'):
            number = int(fields[0])
            names[number] = fields[1]
            following[number] = int(fields[3]) if len(fields) > 3 else None
    node = root
    while names[node] != '"END"':
        node = following[node]
    return node


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--build", default="build", help="the build folder (default: build)")
    parser.add_argument("--runs", type=int, default=11, help="runs of each script (default: 11)")
    parser.add_argument("--nodes", type=int, default=32000, help="nodes of the layout")
    parser.add_argument("--pieces", type=int, default=400, help="pieces laid, undone and redone")
    args = parser.parse_args()

    build = pathlib.Path(args.build).resolve()
    program = build / "ferrovel"
    with tempfile.TemporaryDirectory(prefix="ferrovel-undo-") as folder:
        folder = pathlib.Path(folder)
        layout = folder / "large.lot"
        subprocess.run([build / "bench" / "bench_generated_layout", str(args.nodes), layout],
                       check=True)
        start = (f"command {FIT_LAYOUT}\n"
                 f"dialog {GOTO_NUMBER_FIELD}={main_line_end(layout)} 1\ncommand {GOTO}\n")
        lay = 'trackmenu "G1" 0\n' * args.pieces
        undo = f"command {UNDO}\n" * args.pieces
        redo = f"command {REDO}\n" * args.pieces
        scripts = {
            "start": start,
            "lay": start + lay,
            "undo": start + lay + undo,
            "redo": start + lay + undo + redo,
        }
        paths = {}
        for name, text in scripts.items():
            paths[name] = folder / name
            paths[name].write_text(text)
        times = {name: [] for name in scripts}
        # Runs alternate, so that the load of the machine falls on all alike; the first round
        # only warms the caches.
        for _ in range(args.runs + 1):
            for name, path in paths.items():
                began = time.perf_counter()
                subprocess.run([program, "--batch", path, layout], check=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                times[name].append(time.perf_counter() - began)
    median = {name: statistics.median(runs[1:]) for name, runs in times.items()}
    per = {
        "lay": (median["lay"] - median["start"]) / args.pieces,
        "undo": (median["undo"] - median["lay"]) / args.pieces,
        "redo": (median["redo"] - median["undo"]) / args.pieces,
    }
    print(f"{args.nodes}-node layout, {args.pieces} pieces, medians of {args.runs} runs:")
    for name, cost in per.items():
        print(f"  {name}: {cost * 1000:.2f} ms, {cost / per['lay']:.2f} x a lay")
    return 0


if __name__ == "__main__":
    sys.exit(main())
