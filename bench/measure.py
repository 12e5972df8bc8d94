"""Runs programs and keeps their wall time, CPU time and peak memory."""

import os
import re
import shutil
import statistics
import subprocess
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path


@dataclass
class Run:
    wall: float  # seconds
    user: float  # seconds
    peak_rss: int  # bytes, 0 when not measured
    status: int


@dataclass
class Figures:
    wall: float  # median over the repetitions
    best: float
    user: float  # median
    peak_rss: int  # largest over the repetitions
    status: int


def figures(runs: list[Run]) -> Figures:
    statuses = {run.status for run in runs}
    if len(statuses) != 1:
        raise RuntimeError(f"exit status changed between runs: {statuses}")
    walls = [run.wall for run in runs]
    return Figures(statistics.median(walls), min(walls), statistics.median(run.user for run in runs),
                   max(run.peak_rss for run in runs), runs[0].status)


# The peak RSS comes from GNU time (Debian package `time`), not from our own
# wait4: Python starts children with vfork, and the kernel then counts this
# interpreter's resident set as the child's high-water mark before the exec.
# GNU time forks a process of a megabyte or two, far below any converter run.
TIME = "/usr/bin/time"


def run_once(command, cwd: Path, peak: bool = True) -> Run:
    """Wall time from start to reaping, as seen from here; user time from the
    rusage of the process reaped (GNU time's own figures have 10 ms steps).
    Without `peak` the program is started directly, which matters for runs
    of a millisecond or two."""
    report = cwd / "time.out"
    argv = [TIME, "-q", "-f", "%x %M", "-o", str(report), *command] if peak else list(command)
    devnull = os.open(os.devnull, os.O_RDWR)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=[
            (os.POSIX_SPAWN_DUP2, devnull, 0), (os.POSIX_SPAWN_DUP2, devnull, 1), (os.POSIX_SPAWN_DUP2, devnull, 2)])
        _, wait_status, usage = os.wait4(pid, 0)
        wall = time.perf_counter() - start
    finally:
        os.close(devnull)
    status = os.waitstatus_to_exitcode(wait_status) & 0xFF
    peak_rss = 0
    if peak:
        exit_status, peak_kib = report.read_text().split()[-2:]
        if status != int(exit_status) & 0xFF:
            raise RuntimeError(f"{command}: {TIME} reported status {exit_status}, exited {status}")
        peak_rss = int(peak_kib) * 1024
    return Run(wall, usage.ru_utime, peak_rss, status)


class in_folder:
    """posix_spawn has no working-folder argument before Python 3.13."""

    def __init__(self, folder: Path):
        self.folder = folder

    def __enter__(self):
        self.previous = os.getcwd()
        os.chdir(self.folder)

    def __exit__(self, *_):
        os.chdir(self.previous)


def interleaved(commands: dict, repetitions: int, before=None, peak: bool = True) -> dict[str, Figures]:
    """Runs each command (name: (folder, argv)) once per repetition, in turn,
    so that a slow spell of the machine falls on all of them alike.
    `before(name)` runs ahead of each run, outside the timing."""
    runs = {name: [] for name in commands}
    for _ in range(repetitions):
        for name, (folder, command) in commands.items():
            if before:
                before(name)
            with in_folder(folder):
                runs[name].append(run_once(command, folder, peak))
    return {name: figures(r) for name, r in runs.items()}


def instructions(command, cwd: Path) -> int | None:
    """Instructions the program executes, counted by callgrind; None when
    valgrind is not installed."""
    if shutil.which("valgrind") is None:
        return None
    with tempfile.TemporaryDirectory() as scratch:
        done = subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={scratch}/out", *command],
                              cwd=cwd, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                              stderr=subprocess.PIPE, text=True)
    found = re.search(r"Collected : (\d+)", done.stderr)
    return int(found.group(1)) if found else None


def prepare_folder(folder: Path, exe: Path) -> Path:
    """A fresh folder with its own copy of the converter: the converter reads
    and writes next to its executable."""
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    copy = folder / exe.name
    shutil.copy2(exe, copy)
    return copy


def build_helper(source: Path, target: Path) -> Path:
    """The copy and the do-nothing program, built static like the converter."""
    subprocess.run(["cc", "-O2", "-static", "-o", str(target), str(source)], check=True)
    return target
