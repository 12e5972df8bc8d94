#!/usr/bin/env python3
"""Generates decls/windows_names_table.cpp: the function names whose glue
pointer variable cannot be declared, looked up and called after the code that
a translated Monkey program puts in front of the glue source.

That code (the translator's main.h and runtime) includes the full <windows.h>
before the glue source, so the glue's own WIN32_LEAN_AND_MEAN comes too late
and a variable named GetActiveWindow or FindWindow clashes with a Windows
function, type or macro. The converter renames exactly these pointer
variables; every name that compiles keeps its output unchanged.

How the set is found:
  1. The candidates: every macro that <windows.h> defines (less the
     compiler's own) and every file-scope identifier of its preprocessed
     text, for x86_64 and i686 mingw-w64.
  2. The prelude: the real translator translates a small program importing a
     glue source; its main.cpp up to the glue is precompiled once per
     architecture.
  3. Each candidate becomes one line holding the glue's pattern for it: the
     pointer declaration, the lookup with its NULL test, and two calls (with
     no argument and with one, so that a function-like macro of either arity
     fails). Lines are compiled in batches; the lines a failing batch's
     diagnostics point at are taken out and the rest is compiled again, and
     every name taken out is then compiled alone: only a name that fails
     alone, after the prelude and without <windows.h> being needed for the
     failure, is kept. A name that also fails with no <windows.h> at all (a
     language keyword or a compiler built-in) is not a Windows name and stays
     out.

Usage: tools/gen_windows_names.py MONKEY_DIR [OUTPUT]
  MONKEY_DIR is the translator's source folder (as ../shared/monkey); it is
  copied to a temporary folder and its translator built there. OUTPUT
  defaults to decls/windows_names_table.cpp. Takes about ten minutes on eight
  cores (see the figure the run prints).
"""

import concurrent.futures
import itertools
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

ARCHS = ("x86_64", "i686")
JOBS = min(8, os.cpu_count() or 1)
BATCH = 400

# The glue source's own preamble, after the prelude: what every probe line
# follows in a real build.
GLUE_PREAMBLE = """
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;
BBDECL typedef int (__stdcall *QS_PROBE_T)(...);
"""

# One line per name, so that a diagnostic's line number names the candidate.
PROBE = ('QS_PROBE_T {n}; '
         'void qs_probe_lookup_{i}() {{ {n} = (QS_PROBE_T)GetProcAddress ((HMODULE)QS_DLL, "{n}"); '
         'if ({n} == NULL) {{ cout << "-"; }} }} '
         'int qs_probe_call_{i}() {{ return {n}() + {n}(1); }}')

# The same uses of the name with nothing declared before them.
BARE_PROBE = ('QS_PROBE_T {n}; void qs_probe_lookup_{i}() {{ {n} = 0; if ({n} == 0) {{}} }} '
              'int qs_probe_call_{i}() {{ return {n}() + {n}(1); }}')

PROBE_PROGRAM = """Import quillstem

Function Main()
\tInitDLL()
\tPrint QsProbe(1)
End
"""

CXX_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class
compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype
default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline
int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template
this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t
while xor xor_eq
""".split())

IDENTIFIER = re.compile(r"\b[A-Za-z_][A-Za-z0-9_]*\b")


def run(cmd, **kwargs):
    return subprocess.run(cmd, capture_output=True, text=True, errors="replace", **kwargs)


def compiler(arch):
    return f"{arch}-w64-mingw32-g++"


TOKEN = re.compile(r'"(?:\\.|[^"\\])*"|\'(?:\\.|[^\'\\])*\'|[A-Za-z_][A-Za-z0-9_]*|\S')


def file_scope_identifiers(text):
    """The identifiers of preprocessed C or C++ text outside every brace but
    those of `extern "C"` blocks, plus those in file-scope enum bodies (the
    enumerators). Struct members, locals and namespace members stay out;
    parameter names come in and simply compile."""
    found = set()
    stack = []  # per open brace: "extern", "enum" or "other"
    recent = []  # the tokens since the last ";", "{" or "}"
    for token in TOKEN.findall(text):
        depth = sum(1 for kind in stack if kind != "extern")
        if token == "{":
            if len(recent) >= 2 and recent[-2] == "extern" and recent[-1] in ('"C"', '"C++"'):
                stack.append("extern")
            elif depth == 0 and "enum" in recent:
                stack.append("enum")
            else:
                stack.append("other")
            recent = []
        elif token == "}":
            if stack:
                stack.pop()
            recent = []
        elif token == ";":
            recent = []
        else:
            recent.append(token)
            if IDENTIFIER.fullmatch(token) and (depth == 0 or (depth == 1 and stack[-1] == "enum")):
                found.add(token)
    return found


def candidates(arch, work):
    source = os.path.join(work, "windows_only.cpp")
    with open(source, "w") as f:
        f.write("#include <windows.h>\n")
    empty = os.path.join(work, "empty.cpp")
    open(empty, "w").close()

    def macros(path):
        out = run([compiler(arch), "-E", "-dM", path], check=True).stdout
        return {m.group(1) for m in re.finditer(r"^#define ([A-Za-z_][A-Za-z0-9_]*)", out, re.M)}

    names = macros(source) - macros(empty)
    names |= file_scope_identifiers(run([compiler(arch), "-E", "-P", source], check=True).stdout)
    return names - CXX_KEYWORDS


def translated_prelude(monkey_dir, work):
    """main.cpp of a translated program, up to the glue source it imports."""
    copy = os.path.join(work, "monkey")
    shutil.copytree(monkey_dir, copy)
    os.chmod(os.path.join(copy, "bin"), 0o755)
    transcc = os.path.join(copy, "bin", "transcc_linux")
    run(["g++", "-O1", "-w", "-o", transcc, os.path.join(copy, "src/transcc/transcc.build/cpptool/main.cpp"),
         "-lpthread"], check=True)
    app = os.path.join(work, "app")
    os.makedirs(app)
    marker = "// QS_PROBE_GLUE_STARTS"
    with open(os.path.join(app, "quillstemlib.cpp"), "w") as f:
        f.write(marker + "\nBBDECL int InitDLL () { return 0; }\nint QsProbe (int a) { return a; }\n")
    with open(os.path.join(app, "quillstem.monkey"), "w") as f:
        f.write('Import "quillstemlib.cpp"\nExtern\n\tFunction InitDLL:Int ()\n\tFunction QsProbe:Int (a:Int)\nPublic\n')
    with open(os.path.join(app, "app.monkey"), "w") as f:
        f.write(PROBE_PROGRAM)
    # The translator's own build step fails on Linux (no windows.h); only its
    # translated source is wanted.
    run([transcc, "-target=C++_Tool", "-config=release", "-builddir=app.build", "app.monkey"], cwd=app,
        env=dict(os.environ, MONKEYDIR=copy))
    with open(os.path.join(app, "app.build", "cpptool", "main.cpp")) as f:
        main_cpp = f.read()
    if marker not in main_cpp:
        sys.exit("the translator wrote no main.cpp holding the glue source")
    shutil.copy(os.path.join(app, "app.build", "cpptool", "main.h"), os.path.join(work, "main.h"))
    return main_cpp[:main_cpp.index(marker)]


class Prober:
    def __init__(self, arch, work, prelude):
        self.arch = arch
        self.dir = os.path.join(work, arch)
        os.makedirs(self.dir)
        self.header = os.path.join(self.dir, "prelude.h")
        with open(self.header, "w") as f:
            f.write(prelude + GLUE_PREAMBLE)
        shutil.copy(os.path.join(work, "main.h"), self.dir)
        self.flags = ["-fsyntax-only", "-w", "-fmax-errors=0"]
        run([compiler(arch), "-x", "c++-header", "-w", "-o", self.header + ".gch", self.header], check=True)
        self.counter = itertools.count()

    def compile(self, names, with_prelude=True):
        """The names whose probe lines the diagnostics point at (None if clean)."""
        path = os.path.join(self.dir, f"probe_{threading.get_ident()}_{next(self.counter)}.cpp")
        head = ['#include "prelude.h"'] if with_prelude else ["typedef int (*QS_PROBE_T)(...);"]
        probe = PROBE if with_prelude else BARE_PROBE
        lines = head + [probe.format(n=n, i=i) for i, n in enumerate(names)]
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")
        result = run([compiler(self.arch)] + self.flags + [path], cwd=self.dir)
        os.remove(path)
        if result.returncode == 0:
            return None
        base = os.path.basename(path)
        hits = set()
        for m in re.finditer(re.escape(base) + r":(\d+):", result.stdout + result.stderr):
            line = int(m.group(1)) - len(head) - 1
            if 0 <= line < len(names):
                hits.add(names[line])
        return hits

    def fails_alone(self, name):
        return self.compile([name]) is not None

    def batch(self, names):
        """(names that compile, names to try alone) for one batch."""
        suspects = set()
        rest = list(names)
        while rest:
            hits = self.compile(rest)
            if hits is None:
                break
            if not hits:  # a failure pointing at no probe line: split the batch
                if len(rest) == 1:
                    suspects.update(rest)
                    rest = []
                    break
                half = len(rest) // 2
                a_ok, a_sus = self.batch(rest[:half])
                b_ok, b_sus = self.batch(rest[half:])
                return a_ok + b_ok, suspects | a_sus | b_sus
            suspects |= hits
            rest = [n for n in rest if n not in hits]
        return rest, suspects


# What every probe line uses besides its name: a candidate that is or expands
# to one of these can change every line after it, so it is tried alone.
TEMPLATE_NAMES = {"QS_PROBE_T", "QS_DLL", "GetProcAddress", "HMODULE", "cout", "NULL", "__null", "std",
                  "qs_probe_lookup", "qs_probe_call"}


def expansions(prober, names):
    """Per name, what its line can declare: the identifier its bare use
    expands to when that is one identifier (a macro such as FindWindow), else
    nothing; None when the expansions' brackets do not balance (they may
    swallow the lines after)."""
    path = os.path.join(prober.dir, "expand.cpp")
    with open(path, "w") as f:
        f.write('#include "prelude.h"\n')
        for n in names:
            f.write(f"qs_line_begin {n} qs_line_calls {n}() {n}(1) qs_line_end\n")
    out = run([compiler(prober.arch), "-E", "-P", "-w", path], cwd=prober.dir).stdout
    os.remove(path)
    result = {}
    lines = re.findall(r"qs_line_begin(.*?)qs_line_calls(.*?)qs_line_end", out, re.S)
    if len(lines) != len(names):
        sys.exit("could not preprocess the probe lines")
    for name, (bare, calls) in zip(names, lines):
        text = bare + calls
        if any(text.count(a) != text.count(b) for a, b in ("()", "[]", "{}")) or "#" in text:
            result[name] = None
            continue
        tokens = bare.split()
        result[name] = set(tokens) if len(tokens) == 1 and IDENTIFIER.fullmatch(tokens[0]) else set()
    return result


def disjoint_batches(names, ids_of):
    """Batches in which no two lines can declare the same identifier, so a
    batch's diagnostics blame exactly the lines that fail on their own."""
    batches = []  # (names, declared identifiers)
    for name in names:
        ids = ids_of[name]
        for batch, used in batches:
            if len(batch) < BATCH and not (ids & used):
                batch.append(name)
                used |= ids
                break
        else:
            batches.append(([name], set(ids)))
    return [batch for batch, _ in batches]


def probe_arch(arch, work, prelude, names):
    prober = Prober(arch, work, prelude)
    names = sorted(names)
    ids_of = expansions(prober, names)
    alone = [n for n in names if ids_of[n] is None or ids_of[n] & TEMPLATE_NAMES or n in TEMPLATE_NAMES]
    batched = [n for n in names if n not in set(alone)]
    failing = set()
    with concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        for passed, hits in pool.map(prober.batch, disjoint_batches(batched, ids_of)):
            failing |= hits
        for name, fails in zip(alone, pool.map(prober.fails_alone, alone)):
            if fails:
                failing.add(name)
        # Keywords and built-ins of the compiler fail without any Windows
        # header: they are no Windows names.
        ordered = sorted(failing)
        bare = [ordered[i:i + BATCH] for i in range(0, len(ordered), BATCH)]
        bare_hits = set()
        for hits in pool.map(lambda b: prober.compile(b, with_prelude=False), bare):
            bare_hits |= hits or set()
        builtin = {n for n, fails in zip(sorted(bare_hits), pool.map(
            lambda n: prober.compile([n], with_prelude=False) is not None, sorted(bare_hits))) if fails}
    print(f"{arch}: {len(alone)} names tried alone, {len(builtin)} built-ins left out", file=sys.stderr)
    return failing - builtin


TEMPLATE = """// Generated by tools/gen_windows_names.py; do not edit.
// clang-format off
// The function names whose glue pointer variable does not compile after the
// full <windows.h> that a translated Monkey program includes first:
// {count} names, the union for x86_64 and i686 mingw-w64.
#include "decls/windows_names_table.h"

#include <array>

namespace quillstem {{

namespace {{

constexpr std::array<TextView, {count}> kNames = {{{{
{names}
}}}};

constexpr std::array<std::uint16_t, {slots}> kSlots = {{{{
{slot_lines}
}}}};

// Bit (a << 8 | b) is set when some name starts with the codes a and b (a
// name of one code counts with b = 0).
constexpr std::array<std::uint32_t, 2048> kPrefixes = {{{{
{prefix_lines}
}}}};

static_assert(WindowsNameHash("GetActiveWindow") == {check}u, "the generator hashes as WindowsNameHash does");

}}  // namespace

const std::span<const TextView> kWindowsNames = kNames;
const std::span<const std::uint16_t> kWindowsNameSlots = kSlots;
const std::span<const std::uint32_t> kWindowsNamePrefixes = kPrefixes;

}}  // namespace quillstem
"""


def fnv1a(name):
    h = 2166136261
    for b in name.encode():
        h = ((h ^ b) * 16777619) & 0xFFFFFFFF
    return h


def write_table(names, output):
    names = sorted(names, key=lambda n: n.encode())
    slots = 1
    while slots < 2 * len(names):
        slots *= 2
    table = [0] * slots
    for index, name in enumerate(names):
        slot = fnv1a(name) & (slots - 1)
        while table[slot]:
            slot = (slot + 1) & (slots - 1)
        table[slot] = index + 1
    assert len(names) < 65535
    # With its length: a constant array of this many views must not measure
    # every literal at compile time.
    name_lines = "\n".join(f'    TextView("{n}", {len(n)}),' for n in names)
    slot_lines = "\n".join("    " + ", ".join(str(v) for v in table[i:i + 16]) + ","
                           for i in range(0, slots, 16))
    prefixes = [0] * 2048
    for name in names:
        code = name.encode()
        pair = code[0] << 8 | (code[1] if len(code) > 1 else 0)
        prefixes[pair >> 5] |= 1 << (pair & 31)
    prefix_lines = "\n".join("    " + ", ".join(f"0x{v:08x}u" for v in prefixes[i:i + 8]) + ","
                             for i in range(0, len(prefixes), 8))
    with open(output, "w") as f:
        f.write(TEMPLATE.format(count=len(names), slots=slots, names=name_lines, slot_lines=slot_lines,
                                prefix_lines=prefix_lines,
                                check=fnv1a("GetActiveWindow")))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    monkey_dir = sys.argv[1]
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    output = sys.argv[2] if len(sys.argv) == 3 else os.path.join(root, "decls", "windows_names_table.cpp")
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="windows_names_") as work:
        prelude = translated_prelude(monkey_dir, work)
        found = set()
        for arch in ARCHS:
            names = candidates(arch, work)
            failing = probe_arch(arch, work, prelude, names)
            print(f"{arch}: {len(names)} candidates, {len(failing)} do not compile", file=sys.stderr)
            found |= failing
    write_table(found, output)
    print(f"{len(found)} names written to {output} in {time.monotonic() - start:.0f} s", file=sys.stderr)


if __name__ == "__main__":
    main()
