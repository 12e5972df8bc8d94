#!/usr/bin/env python3
"""Times the real converter on generated declarations files against a plain
copy of the same bytes, and prints each figure against its goal.

    benchmark.py --exe build/release/quillstem2monkey [--work DIR] [--reps N]
                 [--sizes 10000,100000,1000000] [--lists lists,real]
                 [--callgrind-up-to N] [--no-pathological] [--check]

Each case gets its own folder under --work holding quillstem.decls and a copy
of the converter. Runs of the programs compared are interleaved, and times
are medians over the repetitions. The lists are of two kinds, measured alike
and held to the same goals: the benchmark's own ("lists") and real-shaped
ones ("real"). The exit status is 0 whatever the figures, unless --check is
given.
"""

import argparse
import shutil
import sys
from dataclasses import dataclass, field
from pathlib import Path

sys.dont_write_bytecode = True  # no __pycache__ in the source tree

import inputs  # noqa: E402
from measure import Figures, build_helper, instructions, interleaved, prepare_folder  # noqa: E402

HERE = Path(__file__).resolve().parent
GLUE = "quillstemlib.cpp"
BINDING = "quillstem.monkey"
OUTPUTS = [GLUE, BINDING]
MB = 1e6
MIB = 2**20


@dataclass
class Helpers:
    copy: Path
    nothing: Path


# The kinds of function lists: the name the figures go under, the folder
# name of its cases, the lines' generator and what checks the outputs
# (glue source, module) of a run beyond the exit status and record count.
@dataclass
class ListKind:
    name: str
    folder: str
    lines: object
    check: object = None


LIST_KINDS = {
    "lists": ListKind("lists", "list", inputs.function_lines),
    "real": ListKind("real", "real-list", inputs.real_function_lines, inputs.check_real_outputs),
}


@dataclass
class ListResult:
    kind: str
    lines: int
    input_bytes: int
    output_bytes: int
    present: dict[str, Figures]  # "converter" and "copy", outputs left from the run before
    absent: dict[str, Figures]  # both removed before each run
    instructions: int | None


@dataclass
class Goal:
    text: str
    value: float | None
    limit: float
    unit: str = "x"


@dataclass
class Report:
    lists: list[ListResult] = field(default_factory=list)
    rows: list[list[str]] = field(default_factory=list)  # the other cases
    goals: list[Goal] = field(default_factory=list)


def case_folder(work: Path, name: str, exe: Path, write) -> tuple[Path, Path]:
    folder = work / name
    copy_of_exe = prepare_folder(folder, exe)
    write(folder / "quillstem.decls")
    return folder, copy_of_exe


def remove_outputs(folder: Path, names) -> None:
    for name in names:
        (folder / name).unlink(missing_ok=True)


def check_run(name: str, folder: Path, status: int, expected_status: int, records: int) -> None:
    if status != expected_status:
        raise RuntimeError(f"{name}: exit status {status}, expected {expected_status}")
    typedefs = (folder / GLUE).read_bytes().count(b"BBDECL typedef ")
    if typedefs != records:
        raise RuntimeError(f"{name}: {typedefs} typedef lines, expected {records}")


def measure_list(kind: ListKind, lines: int, exe: Path, helpers: Helpers, work: Path, reps: int,
                 callgrind_up_to: int) -> ListResult:
    folder, converter = case_folder(work, f"{kind.folder}-{lines}", exe,
                                    lambda path: inputs.write_lines(path, kind.lines(lines)))
    first = interleaved({"converter": (folder, [str(converter)])}, 1)["converter"]
    check_run(f"{kind.name}, {lines:,} lines", folder, first.status, 0, lines)
    if kind.check:
        kind.check((folder / GLUE).read_bytes(), (folder / BINDING).read_bytes())
    for name in OUTPUTS:  # what the copy copies: the same bytes as the converter writes
        shutil.copyfile(folder / name, folder / f"reference-{name}")
    copy = [str(helpers.copy), "quillstem.decls", "-"]
    for name in OUTPUTS:
        copy += [f"reference-{name}", f"copy-{name}"]
    commands = {"converter": (folder, [str(converter)]), "copy": (folder, copy)}
    present = interleaved(commands, reps)
    targets = {"converter": OUTPUTS, "copy": [f"copy-{name}" for name in OUTPUTS]}
    absent = interleaved(commands, reps, before=lambda name: remove_outputs(folder, targets[name]))
    count = instructions([str(converter)], folder) if lines <= callgrind_up_to else None
    return ListResult(kind.name, lines, (folder / "quillstem.decls").stat().st_size,
                      sum((folder / name).stat().st_size for name in OUTPUTS), present, absent, count)


def per_line_ns(r: ListResult, seconds: float) -> float:
    return seconds / r.lines * 1e9


def allowance(input_bytes: int) -> float:
    return 4 * input_bytes + 8 * MB


def instructions_per_declaration(lists: list[ListResult]) -> float | None:
    """The slope between the two largest sizes counted, which leaves out
    what every run pays once (start-up, the fixed text of the outputs)."""
    counted = [r for r in lists if r.instructions is not None]
    if len(counted) >= 2:
        small, large = counted[-2], counted[-1]
        return (large.instructions - small.instructions) / (large.lines - small.lines)
    return counted[-1].instructions / counted[-1].lines if counted else None


LIST_HEADINGS = ["kind", "lines", "in MB", "out MB", "present s", "copy s", "ratio", "absent s", "copy s", "ratio",
                 "user ns/decl", "instr/decl", "peak MB", "allow MB"]


def list_row(r: ListResult) -> list[str]:
    conv_p, copy_p = r.present["converter"], r.present["copy"]
    conv_a, copy_a = r.absent["converter"], r.absent["copy"]
    count = f"{r.instructions / r.lines:,.0f}" if r.instructions is not None else "-"
    return [r.kind, f"{r.lines:,}", f"{r.input_bytes / MB:.1f}", f"{r.output_bytes / MB:.1f}",
            f"{conv_p.wall:.4f}", f"{copy_p.wall:.4f}", f"{conv_p.wall / copy_p.wall:.2f}",
            f"{conv_a.wall:.4f}", f"{copy_a.wall:.4f}", f"{conv_a.wall / copy_a.wall:.2f}",
            f"{per_line_ns(r, conv_p.user):.0f}", count,
            f"{max(conv_p.peak_rss, conv_a.peak_rss) / MB:.1f}", f"{allowance(r.input_bytes) / MB:.1f}"]


def list_goals(kind: ListKind, lists: list[ListResult]) -> list[Goal]:
    """The goals of one kind of list; the real-shaped lists' say so first."""
    goals = []
    label = "" if kind.name == "lists" else "real-shaped, "
    by_size = {r.lines: r for r in lists}
    big = by_size.get(1_000_000)
    if big:
        goals.append(Goal(f"{label}1M lines, outputs present: converter / copy",
                          big.present["converter"].wall / big.present["copy"].wall, 1.5))
        goals.append(Goal(f"{label}1M lines, outputs absent: converter / copy",
                          big.absent["converter"].wall / big.absent["copy"].wall, 3))
        goals.append(Goal(f"{label}1M lines, user time per declaration",
                          per_line_ns(big, big.present["converter"].user), 350, " ns"))
    goals.append(Goal(f"{label}instructions per declaration (callgrind)", instructions_per_declaration(lists), 1200,
                      ""))
    for r in lists:
        peak = max(r.present["converter"].peak_rss, r.absent["converter"].peak_rss)
        goals.append(Goal(f"{label}{r.lines:,} lines, peak memory / (4 x input + 8 MB)",
                          peak / allowance(r.input_bytes), 1))
    if big and 100_000 in by_size:
        small = by_size[100_000]
        goals.append(Goal(f"{label}user time per declaration, 1M / 100k lines",
                          big.present["converter"].user / big.lines / (small.present["converter"].user / small.lines),
                          1.3))
    return goals


def measure_line_ends(exe: Path, work: Path, reps: int, report: Report) -> None:
    """8 MB of zero bytes against 8 MB of line feeds: both are 8 million
    empty lines, and must cost alike."""
    size = 8 * MIB
    nul, nul_exe = case_folder(work, "8MB-nul", exe, lambda path: inputs.write_bytes(path, b"\0", size))
    lf, lf_exe = case_folder(work, "8MB-lf", exe, lambda path: inputs.write_bytes(path, b"\n", size))
    times = interleaved({"nul": (nul, [str(nul_exe)]), "lf": (lf, [str(lf_exe)])}, reps)
    for name, figures in times.items():
        report.rows.append([f"8 MB of {name} bytes", f"{figures.wall:.4f}", f"{figures.best:.4f}",
                            f"{figures.peak_rss / MB:.1f}"])
    report.goals.append(Goal("8 MB of zero bytes / 8 MB of line feeds", times["nul"].wall / times["lf"].wall, 2))


def measure_real_size(exe: Path, helpers: Helpers, work: Path, reps: int, report: Report) -> None:
    """A file of real size, where start-up is most of a run, against a static
    program that does nothing at all and against the static copy of the same
    bytes, both as cp writes them (emptied first) and as the converter does
    (written over, then cut). All are started directly (no GNU time in
    between), with the outputs of the run before present."""
    folder, converter = case_folder(work, "real-400", exe, lambda path: inputs.write_function_list(path, 400))
    first = interleaved({"converter": (folder, [str(converter)])}, 1, peak=False)["converter"]
    check_run("400 records", folder, first.status, 0, 400)
    copy = [str(helpers.copy), "quillstem.decls", "-"]
    for name in OUTPUTS:
        shutil.copyfile(folder / name, folder / f"reference-{name}")
        copy += [f"reference-{name}", f"copy-{name}"]
    over = [copy[0], "--over"] + copy[1:]
    commands = {"converter": (folder, [str(converter)]), "nothing": (folder, [str(helpers.nothing)]),
                "copy": (folder, copy), "over": (folder, over)}
    times = interleaved(commands, max(reps, 101), peak=False)
    size = (folder / "quillstem.decls").stat().st_size
    labels = {"converter": f"400 records ({size / 1000:.0f} kB in)", "nothing": "static do-nothing program",
              "copy": "static copy of the same bytes", "over": "the same, written over as the converter does"}
    for name, label in labels.items():
        report.rows.append([label, f"{times[name].wall * 1e3:.3f} ms", f"{times[name].best * 1e3:.3f} ms", "-"])
    report.goals.append(Goal("400 records / static do-nothing program",
                             times["converter"].wall / times["nothing"].wall, 1.3))
    report.goals.append(Goal("400 records / static copy of the same bytes (the I/O both must do)",
                             times["converter"].wall / times["copy"].wall, 1.3))


@dataclass
class LineCase:
    name: str
    units: int
    unit_name: str
    line: object
    status: int
    records: int


HUGE_LINES = [
    [LineCase("100,000 params", 100_000, "param", inputs.many_parameters_line, 0, 1),
     LineCase("1,000,000 params", 1_000_000, "param", inputs.many_parameters_line, 0, 1)],
    [LineCase("500,000 % in name", 500_000, "suffix", inputs.suffix_run_in_name, 255, 0),
     LineCase("5,000,000 % in name", 5_000_000, "suffix", inputs.suffix_run_in_name, 255, 0)],
    [LineCase("500,000 % after ()", 500_000, "suffix", inputs.suffix_run_after_brackets, 0, 1),
     LineCase("5,000,000 % after ()", 5_000_000, "suffix", inputs.suffix_run_after_brackets, 0, 1)],
    [LineCase("10,000 names alike", 10_000, "line", inputs.alike_names_list, 0, 10_000),
     LineCase("100,000 names alike", 100_000, "line", inputs.alike_names_list, 0, 100_000)],
]


def measure_huge_lines(exe: Path, work: Path, reps: int, report: Report) -> None:
    """Single lines of megabytes, and lists of names that differ only in
    their middle: the time per unit must not grow with the size (nothing
    quadratic), and a line of 100,000 parameters stays far below a second."""
    for small, large in HUGE_LINES:
        per_unit = {}
        for case in (small, large):
            slug = case.name.replace(",", "").replace(" ", "-").replace("%", "pct").replace("()", "brackets")
            folder, converter = case_folder(work, slug, exe,
                                            lambda path, c=case: inputs.write_single_line(path, c.line(c.units)))
            figures = interleaved({"converter": (folder, [str(converter)])}, reps)["converter"]
            check_run(case.name, folder, figures.status, case.status, case.records)
            per_unit[case.name] = figures.wall / case.units
            report.rows.append([case.name, f"{figures.wall:.4f}", f"{figures.best:.4f}",
                                f"{figures.peak_rss / MB:.1f}"])
            if case.name == "100,000 params":
                report.goals.append(Goal("one line of 100,000 params, wall", figures.wall, 0.25, " s"))
        report.goals.append(Goal(f"time per {small.unit_name}, {large.name} / {small.name}",
                                 per_unit[large.name] / per_unit[small.name], 1.3))


def print_table(headings: list[str], rows: list[list[str]]) -> None:
    table = [headings] + rows
    widths = [max(len(row[i]) for row in table) for i in range(len(headings))]
    for n, row in enumerate(table):
        cells = [row[0].ljust(widths[0])] + [cell.rjust(w) for cell, w in zip(row[1:], widths[1:])]
        print("  ".join(cells))
        if n == 0:
            print("  ".join("-" * w for w in widths))


def print_goals(goals: list[Goal]) -> bool:
    print("\nGoals (medians of interleaved runs):")
    all_met = True
    for goal in goals:
        if goal.value is None:
            print(f"  n/a     {goal.text}: not measured (goal <= {goal.limit:g}{goal.unit})")
            continue
        met = goal.value <= goal.limit
        all_met &= met
        value = f"{goal.value:,.0f}" if goal.limit >= 100 else f"{goal.value:.2f}"
        print(f"  {'met   ' if met else 'MISSED'}  {goal.text}: {value}{goal.unit} (goal <= {goal.limit:g}{goal.unit})")
    return all_met


def parse_arguments() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--exe", type=Path, required=True, help="the native converter")
    parser.add_argument("--work", type=Path, default=Path("build/bench"), help="scratch folder")
    parser.add_argument("--reps", type=int, default=7, help="repetitions per case")
    parser.add_argument("--sizes", default="10000,100000,1000000", help="function lines per list case")
    parser.add_argument("--lists", default="lists,real",
                        help="kinds of list: lists (the benchmark's own), real (real-shaped)")
    parser.add_argument("--callgrind-up-to", type=int, default=100_000,
                        help="count instructions for list cases up to this many lines (0: none)")
    parser.add_argument("--no-pathological", action="store_true", help="only the list cases")
    parser.add_argument("--check", action="store_true", help="exit 1 when a goal is missed")
    args = parser.parse_args()
    for name in args.lists.split(","):
        if name and name not in LIST_KINDS:
            parser.error(f"unknown kind of list {name!r} (choose from {', '.join(LIST_KINDS)})")
    return args


def main() -> int:
    args = parse_arguments()
    exe, work = args.exe.resolve(), args.work.resolve()
    work.mkdir(parents=True, exist_ok=True)
    helpers = Helpers(build_helper(HERE / "plain_copy.c", work / "plain_copy"),
                      build_helper(HERE / "do_nothing.c", work / "do_nothing"))
    report = Report()
    kinds = [LIST_KINDS[name] for name in args.lists.split(",") if name]
    for kind in kinds:
        for size in [int(s) for s in args.sizes.split(",") if s]:
            print(f"measuring {kind.name}, {size:,} lines ...", file=sys.stderr, flush=True)
            report.lists.append(measure_list(kind, size, exe, helpers, work, args.reps, args.callgrind_up_to))
    print("measuring line ends, real size" + ("" if args.no_pathological else ", huge lines") + " ...",
          file=sys.stderr, flush=True)
    measure_line_ends(exe, work, args.reps, report)
    measure_real_size(exe, helpers, work, args.reps, report)
    if not args.no_pathological:
        measure_huge_lines(exe, work, args.reps, report)

    print(f"\nquillstem2monkey: {args.reps} interleaved runs per case; copy = plain_copy of the input (read) and "
          "of both outputs (written); present = outputs of the run before still there, absent = removed first\n")
    print_table(LIST_HEADINGS, [list_row(r) for r in report.lists])
    print()
    print_table(["case", "wall (median)", "best", "peak MB"], report.rows)
    goals = [goal for kind in kinds for goal in list_goals(kind, [r for r in report.lists if r.kind == kind.name])]
    all_met = print_goals(goals + report.goals)
    return 1 if args.check and not all_met else 0


if __name__ == "__main__":
    sys.exit(main())
