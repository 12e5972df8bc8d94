"""Runs a program a few times and keeps its wall time and peak memory."""

import shutil
import statistics
import subprocess
import time
from dataclasses import dataclass
from pathlib import Path


@dataclass
class Run:
    wall: float  # seconds
    peak_rss: int  # bytes
    status: int


@dataclass
class Figures:
    wall: float  # median over the repetitions
    best: float
    peak_rss: int  # largest over the repetitions
    status: int


# The peak RSS comes from GNU time (Debian package `time`), not from our own
# wait4: Python starts children with vfork, and the kernel then counts this
# interpreter's resident set as the child's high-water mark before the exec.
# GNU time forks a process of a megabyte or two, far below any converter run.
TIME = "/usr/bin/time"


def run_once(command, cwd: Path, stdout_path: Path | None = None) -> Run:
    """Wall time from start to reaping, as seen from here (GNU time's own
    figure has only 10 ms steps). Opening the stdout file is inside the
    timing, as a shell's `>` would be."""
    report = cwd / "time.out"
    start = time.perf_counter()
    stdout = open(stdout_path, "wb") if stdout_path else subprocess.DEVNULL
    try:
        status = subprocess.call([TIME, "-q", "-f", "%x %M", "-o", str(report), *command], cwd=cwd,
                                 stdin=subprocess.DEVNULL, stdout=stdout, stderr=subprocess.DEVNULL)
    finally:
        if stdout_path:
            stdout.close()
    wall = time.perf_counter() - start
    exit_status, peak_kib = report.read_text().split()[-2:]
    if status != int(exit_status) & 0xFF:
        raise RuntimeError(f"{command}: {TIME} reported status {exit_status}, exited {status}")
    return Run(wall, int(peak_kib) * 1024, status)


def repeat(command, cwd: Path, repetitions: int, stdout_path: Path | None = None) -> Figures:
    runs = [run_once(command, cwd, stdout_path) for _ in range(repetitions)]
    statuses = {run.status for run in runs}
    if len(statuses) != 1:
        raise RuntimeError(f"{command}: exit status changed between runs: {statuses}")
    walls = [run.wall for run in runs]
    return Figures(statistics.median(walls), min(walls), max(r.peak_rss for r in runs), runs[0].status)


def prepare_folder(folder: Path, exe: Path) -> Path:
    """A fresh folder with its own copy of the converter: the converter reads
    and writes next to its executable."""
    if folder.exists():
        shutil.rmtree(folder)
    folder.mkdir(parents=True)
    copy = folder / exe.name
    shutil.copy2(exe, copy)
    return copy
