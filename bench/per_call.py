#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Instructions per call of the named functions in a callgrind output file: the inclusive cost
of every call of a function whose name starts with one of the prefixes, over the number of its
calls. Unlike times, these counts repeat exactly from run to run, so two builds can be compared
on a busy machine."""

import argparse
import re
import sys

NAME = re.compile(r"\((\d+)\)(?: (.*))?")


def per_call(lines):
    """Total calls and inclusive cost of each called function, by name."""
    names = {}
    totals = {}
    callee = None
    calls = None

    def name_of(field):
        match = NAME.match(field)
        if not match:
            return field
        if match.group(2):
            names[match.group(1)] = match.group(2)
        return names.get(match.group(1), field)

    for line in lines:
        line = line.rstrip("\n")
        if line.startswith(("fn=", "cfn=")):
            named = name_of(line.split("=", 1)[1])
            if line.startswith("cfn="):
                callee = named
        elif line.startswith("calls="):
            calls = int(line[len("calls="):].split()[0])
        elif calls is not None and line[:1] in "0123456789+-*":
            fields = line.split()
            count, cost = totals.get(callee, (0, 0))
            totals[callee] = (count + calls, cost + (int(fields[1]) if len(fields) > 1 else 0))
            calls = None
    return totals


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("file", help="a callgrind.out file")
    parser.add_argument("prefix", nargs="+", help="the start of a function's name")
    args = parser.parse_args()
    with open(args.file, encoding="utf-8", errors="replace") as lines:
        totals = per_call(lines)
    for name, (count, cost) in sorted(totals.items()):
        if count and any(name.startswith(prefix) for prefix in args.prefix):
            print(f"{cost / count:12.0f} instructions per call  {count:8d} calls  {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
