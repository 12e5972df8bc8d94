"""Two builds of the converter in turn on the benchmark's inputs, for a change
that must keep the figures where they were:

    interleave.py OLD NEW [--work DIR] [--reps N] [--small-reps N]

OLD and NEW are native converters (the release preset's, say, built before and
after the change). Each case gets a folder per build with the same generated
declarations file; within each repetition both builds run, one after the
other, so that a slow spell of a shared machine falls on both. Prints the
medians of wall and user time of each and the ratio NEW / OLD. Separate runs
of benchmark.py move by a tenth or more here; this is the figure to hold a
change to a few per cent."""

import argparse
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import inputs  # noqa: E402
import measure  # noqa: E402

OUTPUTS = ["quillstemlib.cpp", "quillstem.monkey"]

# name, writer of the declarations file, whether the outputs are removed
# before each run, whether GNU time is in between (not for a run of a
# millisecond)
CASES = [
    ("1,000,000 lines, outputs present", lambda path: inputs.write_function_list(path, 1_000_000), False, True),
    ("1,000,000 lines, outputs absent", lambda path: inputs.write_function_list(path, 1_000_000), True, True),
    ("100,000 lines, outputs present", lambda path: inputs.write_function_list(path, 100_000), False, True),
    ("400 records", lambda path: inputs.write_function_list(path, 400), False, False),
    ("one line of 100,000 params",
     lambda path: inputs.write_single_line(path, inputs.many_parameters_line(100_000)), False, True),
    ("one line of 1,000,000 params",
     lambda path: inputs.write_single_line(path, inputs.many_parameters_line(1_000_000)), False, True),
]


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("old", type=Path)
    parser.add_argument("new", type=Path)
    parser.add_argument("--work", type=Path, default=Path("build/bench-interleave"))
    parser.add_argument("--reps", type=int, default=21, help="repetitions of the larger cases")
    parser.add_argument("--small-reps", type=int, default=401, help="repetitions of the 400-record case")
    args = parser.parse_args()
    work = args.work.resolve()

    print(f"{'case':34} {'old wall':>10} {'new wall':>10} {'ratio':>6} {'old user':>10} {'new user':>10} {'ratio':>6}")
    for index, (name, write, absent, peak) in enumerate(CASES):
        commands = {}
        for build, exe in (("old", args.old), ("new", args.new)):
            folder = work / f"case{index}-{build}"
            converter = measure.prepare_folder(folder, exe)
            write(folder / "quillstem.decls")
            commands[build] = (folder, [str(converter)])

        def remove_outputs(build: str) -> None:
            for output in OUTPUTS:
                (commands[build][0] / output).unlink(missing_ok=True)

        # A first run of each leaves the outputs that the "present" cases find.
        measure.interleaved(commands, 1, peak=peak)
        reps = args.reps if peak else args.small_reps
        times = measure.interleaved(commands, reps, before=remove_outputs if absent else None, peak=peak)
        old, new = times["old"], times["new"]
        if old.status != new.status:
            raise RuntimeError(f"{name}: exit status {old.status} against {new.status}")
        print(f"{name:34} {old.wall * 1e3:8.3f}ms {new.wall * 1e3:8.3f}ms {new.wall / old.wall:6.3f} "
              f"{old.user * 1e3:8.3f}ms {new.user * 1e3:8.3f}ms {new.user / old.user:6.3f}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
