#!/usr/bin/env python3
"""Times the real converter on generated declarations files and compares it
with a plain copy of as many bytes as it writes.

    benchmark.py --exe build/release/quillstem2monkey [--work DIR] [--reps N]
                 [--sizes 10000,100000,1000000] [--check]

Each case gets its own folder under --work holding quillstem.decls and a copy
of the converter. Times are medians over the repetitions; peak memory is the
converter's own maximum resident set size.
"""

import argparse
import sys
from dataclasses import dataclass
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import inputs  # noqa: E402
from measure import Figures, prepare_folder, repeat  # noqa: E402

GLUE = "quillstemlib.cpp"
BINDING = "quillstem.monkey"
MB = 1e6


@dataclass
class Case:
    name: str
    units: int  # records, parameters or suffix characters
    unit_name: str
    write: object  # writes the declarations file: write(path)
    status: int  # expected exit status
    records: int  # expected typedef lines in the glue source


@dataclass
class Result:
    case: Case
    input_bytes: int
    output_bytes: int
    converter: Figures
    copy: Figures


def list_case(count: int) -> Case:
    return Case(f"{count:,} lines", count, "record",
                lambda path: inputs.write_function_list(path, count), 0, count)


def line_case(name: str, units: int, unit_name: str, line, status: int, records: int) -> Case:
    return Case(name, units, unit_name, lambda path: inputs.write_single_line(path, line(units)), status, records)


def pathological_cases() -> list[Case]:
    return [
        line_case("100,000 params", 100_000, "param", inputs.many_parameters_line, 0, 1),
        line_case("1,000,000 params", 1_000_000, "param", inputs.many_parameters_line, 0, 1),
        line_case("500,000 % in name", 500_000, "suffix", inputs.suffix_run_in_name, 255, 0),
        line_case("5,000,000 % in name", 5_000_000, "suffix", inputs.suffix_run_in_name, 255, 0),
        line_case("500,000 % after ()", 500_000, "suffix", inputs.suffix_run_after_brackets, 0, 1),
        line_case("5,000,000 % after ()", 5_000_000, "suffix", inputs.suffix_run_after_brackets, 0, 1),
    ]


def check_outputs(case: Case, folder: Path, status: int) -> None:
    if status != case.status:
        raise RuntimeError(f"{case.name}: exit status {status}, expected {case.status}")
    typedefs = (folder / GLUE).read_bytes().count(b"BBDECL typedef ")
    if typedefs != case.records:
        raise RuntimeError(f"{case.name}: {typedefs} typedef lines, expected {case.records}")


def measure(case: Case, exe: Path, work: Path, reps: int) -> Result:
    folder = work / case.name.replace(",", "").replace(" ", "-").replace("%", "pct").replace("()", "brackets")
    copy_of_exe = prepare_folder(folder, exe)
    decls = folder / "quillstem.decls"
    case.write(decls)
    converter = repeat([str(copy_of_exe)], folder, reps)
    check_outputs(case, folder, converter.status)
    outputs = [folder / GLUE, folder / BINDING]
    copy = repeat(["cat", *map(str, outputs)], folder, reps, stdout_path=folder / "copy.out")
    return Result(case, decls.stat().st_size, sum(p.stat().st_size for p in outputs), converter, copy)


def per_unit_ns(result: Result) -> float:
    return result.converter.wall / result.case.units * 1e9


def memory_allowance(result: Result) -> float:
    return 8 * result.input_bytes + 16 * 2**20


HEADINGS = ["case", "input MB", "output MB", "wall s", "best s", "in MB/s", "out MB/s",
            "ns/unit", "peak MB", "allow MB", "copy s", "copy MB/s", "conv/copy"]


def table_row(r: Result) -> list[str]:
    wall = r.converter.wall
    return [r.case.name, f"{r.input_bytes / MB:.2f}", f"{r.output_bytes / MB:.2f}", f"{wall:.4f}",
            f"{r.converter.best:.4f}", f"{r.input_bytes / MB / wall:.1f}", f"{r.output_bytes / MB / wall:.1f}",
            f"{per_unit_ns(r):.1f} /{r.case.unit_name}", f"{r.converter.peak_rss / 2**20:.1f}",
            f"{memory_allowance(r) / 2**20:.1f}", *copy_cells(r)]


# Below a megabyte the copy's time is only the start of a process: no limit
# worth comparing with.
def copy_cells(r: Result) -> list[str]:
    if r.output_bytes < MB:
        return ["-", "-", "-"]
    return [f"{r.copy.wall:.4f}", f"{r.output_bytes / MB / r.copy.wall:.1f}", f"{r.converter.wall / r.copy.wall:.2f}"]


def print_table(results: list[Result]) -> None:
    rows = [HEADINGS] + [table_row(r) for r in results]
    widths = [max(len(row[i]) for row in rows) for i in range(len(HEADINGS))]
    for n, row in enumerate(rows):
        cells = [row[0].ljust(widths[0])] + [cell.rjust(w) for cell, w in zip(row[1:], widths[1:])]
        print("  ".join(cells))
        if n == 0:
            print("  ".join("-" * w for w in widths))


def goal(text: str, value: float, limit: float, unit: str = "") -> bool:
    met = value <= limit
    print(f"  {'met   ' if met else 'MISSED'}  {text}: {value:.2f}{unit} (goal <= {limit:g}{unit})")
    return met


def linearity(results: dict[str, Result], small: str, large: str) -> float:
    return per_unit_ns(results[large]) / per_unit_ns(results[small])


def print_goals(results: dict[str, Result]) -> bool:
    print("\nGoals (wall times are medians):")
    met = []
    if "1,000,000 lines" in results:
        big = results["1,000,000 lines"]
        met.append(goal("1M lines, converter / plain copy", big.converter.wall / big.copy.wall, 3, "x"))
        met.append(goal("1M lines, peak RSS / (8 x input + 16 MB)",
                        big.converter.peak_rss / memory_allowance(big), 1, "x"))
        if "100,000 lines" in results:
            met.append(goal("time per record, 1M / 100k lines",
                            linearity(results, "100,000 lines", "1,000,000 lines"), 1.3, "x"))
    for small, large in [("100,000 params", "1,000,000 params"), ("500,000 % in name", "5,000,000 % in name"),
                         ("500,000 % after ()", "5,000,000 % after ()")]:
        if small in results and large in results:
            met.append(goal(f"time per unit, {large} / {small}", linearity(results, small, large), 1.3, "x"))
    if "100,000 params" in results:
        met.append(goal("one line of 100,000 params, wall", results["100,000 params"].converter.wall, 0.25, " s"))
    return all(met)


def parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", type=Path, required=True, help="the native converter")
    parser.add_argument("--work", type=Path, default=Path("build/bench"), help="scratch folder")
    parser.add_argument("--reps", type=int, default=5, help="repetitions per case")
    parser.add_argument("--sizes", default="10000,100000,1000000", help="function lines per list case")
    parser.add_argument("--no-pathological", action="store_true", help="only the list cases")
    parser.add_argument("--check", action="store_true", help="exit 1 when a goal is missed")
    return parser.parse_args()


def main() -> int:
    args = parse_arguments()
    cases = [list_case(int(size)) for size in args.sizes.split(",") if size]
    if not args.no_pathological:
        cases += pathological_cases()
    results = {}
    for case in cases:
        print(f"measuring {case.name} ...", file=sys.stderr, flush=True)
        results[case.name] = measure(case, args.exe.resolve(), args.work.resolve(), args.reps)
    print(f"\nquillstem2monkey: {args.reps} runs per case; copy = cat of both outputs into a new file\n")
    print_table(list(results.values()))
    all_met = print_goals(results)
    return 1 if args.check and not all_met else 0


if __name__ == "__main__":
    sys.exit(main())
