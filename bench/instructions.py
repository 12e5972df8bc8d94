#!/usr/bin/env python3
"""Counts the instructions the converter executes per declaration, with
callgrind, for the inputs the speed devices of bench/README.md are judged on:

    instructions.py --exe build/release/quillstem2monkey [--work DIR] [KIND ...]

KIND is one or more of (default: lists real):
  lists       the benchmark's function lists (inputs.function_lines);
  real        real-shaped lists (inputs.real_function_lines): blanks inside
              and around the declarations, tabs, pointer and object
              parameters, empty brackets, in the shares of real files;
  no-strings  the same with no string result, which pays for no wrapper;
  repeats     lines whose parameter names start alike, so that rule 4
              runs (H%, W%, E%, O%, W%, ...);
  general     the real-shaped lists with a carriage return before each
              colon, which the walk leaves to the general parser;
  real-size   a file of real size (400 records), counted whole, start-up
              included.
A figure per declaration (every kind but real-size) is the slope between
10,000 and 100,000 lines, which leaves out what every run pays once.
Callgrind counts the same for the same binary and inputs whatever else the
machine does.
"""

import argparse
import re
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import inputs  # noqa: E402
from measure import instructions, prepare_folder  # noqa: E402


def no_string_lines(count: int):
    for line in inputs.function_lines(count):
        yield re.sub(rb"^(dxDescribe\d+)\$", rb"\1#", line)


def general_lines(count: int):
    for line in inputs.real_function_lines(count):
        is_function = b")" in line and not line.lstrip().startswith(b";")
        yield line.replace(b")", b")\r", 1) if is_function else line


def repeat_lines(count: int):
    yield from inputs.HEADER
    for i in range(count):
        yield b'dxFont%d%%(H%%, W%%, E%%, O%%, W%%, name$, nick$):"dFont%d"' % (i, i)


KINDS = {
    "lists": inputs.function_lines,
    "real": inputs.real_function_lines,
    "no-strings": no_string_lines,
    "repeats": repeat_lines,
    "general": general_lines,
}
DEFAULT_KINDS = ["lists", "real"]
# What checks a kind's outputs (glue source, module) after its run.
CHECKS = {"real": inputs.check_real_outputs}


def count(exe: Path, work: Path, name: str, lines, check=None) -> int:
    folder = work / name
    converter = prepare_folder(folder, exe)
    inputs.write_lines(folder / "quillstem.decls", lines)
    found = instructions([str(converter)], folder)
    if found is None:
        sys.exit("callgrind is needed: install valgrind")
    if check:
        check((folder / "quillstemlib.cpp").read_bytes(), (folder / "quillstem.monkey").read_bytes())
    return found


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", type=Path, required=True, help="the native converter")
    parser.add_argument("--work", type=Path, default=Path("build/bench/instructions"), help="scratch folder")
    # The choices are checked here: argparse before Python 3.12 checks what
    # an empty "*" argument gives, the default list, as one value, and fails.
    parser.add_argument("kinds", nargs="*", metavar="KIND", help=f"of {', '.join([*KINDS, 'real-size'])}")
    args = parser.parse_args()
    for kind in args.kinds:
        if kind not in KINDS and kind != "real-size":
            parser.error(f"unknown kind {kind!r} (choose from {', '.join([*KINDS, 'real-size'])})")
    exe = args.exe.resolve()
    for kind in args.kinds or DEFAULT_KINDS:
        if kind == "real-size":
            total = count(exe, args.work, kind, inputs.function_lines(400))
            print(f"real-size: {total:,} instructions for 400 records")
            continue
        small = count(exe, args.work, f"{kind}-10k", KINDS[kind](10_000), CHECKS.get(kind))
        large = count(exe, args.work, f"{kind}-100k", KINDS[kind](100_000), CHECKS.get(kind))
        print(f"{kind}: {(large - small) / 90_000:,.0f} instructions per declaration")
    return 0


if __name__ == "__main__":
    sys.exit(main())
