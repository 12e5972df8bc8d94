#!/usr/bin/env python3
"""Generates decls/clashing_names_table.cpp: the four sets of names that
compile in a declarations file but, where the glue source stands in a
translated Monkey program, do not compile or do not mean what the glue means
by them.

The translator inlines the glue source into the program's main.cpp, after
everything the target and the imported modules put before it (the full
<windows.h>, and for the desktop game target <shlobj.h>, OpenGL, GLFW, OpenAL,
stb and mojo's C++) and before what follows it (the rest of the translated
program, and mojo when it is imported after the module). A glue name equal to
one of their names, macros above all, breaks the build or, worse, builds into
something else: a function-like macro that takes the call (TEXT(x) is x), a
type word taken for the parameter's name (int __int16 is a short). The sets:
  F  function names for which the pointer variable's declaration, its lookup
     (a cast of GetProcAddress's result), its NULL test, its address as a
     pointer to its type or a call through it does not compile, or a call
     (at the glue's place as a string result's wrapper makes it, `::f (...)`,
     and after all of main.cpp as the translated program makes it) does not
     reach the variable: each call must have the result type of the
     variable's, which nothing else has;
  T  pointer type names, "LP" and the upper-cased function name, for which
     `BBDECL typedef int (__stdcall *T)( int a );` does not compile or does
     not give exactly that type, or a variable of that type or the lookup's
     cast to it does not compile; the table holds them without the "LP"
     (CONTEXT for LPCONTEXT);
  P  parameter names for which `BBDECL typedef int (__stdcall *LPQSPROBE)(
     int P );`, with `float P` or `LPCTSTR P` in place of `int P`, does not
     compile or does not give exactly the function type it gives without the
     name: a macro that makes the line fail, or that makes the parameter
     something else (errno, which declares a function; __int16, a short;
     __int64, hyper or _Complex, 64 bits wide);
  A  parameter names outside P for which a string result's wrapper, which
     declares the typedef's parameters and passes them on by name to the
     function (`return qs_String (::f (A));`), does not compile: macros that
     stand for nothing (IN, OPTIONAL, far), for a calling convention or for a
     pragma (_PSTL_PRAGMA_SIMD), after which the call has fewer arguments
     than the typedef's parameters.
Every name that compiles and keeps its meaning stays out of the sets, so that
no working output changes.

How the sets are found:
  1. The contexts: the real translator (built from MONKEY_DIR's source in a
     temporary copy) translates a console program for the C++_Tool target and
     two game programs for Desktop_Game_(Glfw3), one with `Import mojo` before
     `Import quillstem` and one after, each importing a glue source that has
     the glue's own preamble and functions but no records. Each is compiled
     for x86_64 and i686, with each of mingw-w64's two thread models (win32,
     the default compilers' here, and posix, whose C++ library headers
     declare other names), as the target's release build does (C++_Tool:
     ARCH-w64-mingw32-g++-MODEL -O3 -DNDEBUG; the game:
     ARCH-w64-mingw32-g++-MODEL -O2 -DNDEBUG with the target's include
     folders): twelve contexts. Everything up to the place of the glue's
     records is precompiled once per context.
  2. The candidates, per context: every identifier of the preprocessed
     translation unit (C++ keywords included) and every macro defined at the
     glue's place or at the end (the compiler's predefined ones included).
     T's candidates are those that start with LP and have no lower-case ASCII
     letter after it.
  3. The probes: each candidate becomes one line of the set's pattern, put
     where the glue's records stand, with the rest of the glue and of main.cpp
     after it (and F's calls in a second line after all of that), compiled
     with -fsyntax-only and the context's flags. A line's meaning is tested
     with static_assert on the types it gives, against types of the probe's
     own, so that a line that means something else fails as one that does
     not compile. Thousands of lines go in one compile, each followed by a
     line of fixed text that shows when a line's errors run on into the
     next. Two lines whose names can declare the same identifier (a macro
     and the name it expands to) never share a compile. An error blames the
     probe lines that it, its notes or its instantiation context point at
     (macro expansions are not tracked, so that an error in an expansion
     points at the line that uses the macro), which is how a clash noticed
     later (a redefinition, with a note at the probe) is found. An error
     that points at no probe line makes suspects of the lines that declare a
     name it quotes ("'c_App' does not name a type", after a probe declared
     a variable c_App); a suspect is compiled alone to settle it. The blamed
     lines are taken out and the rest compiled again until it compiles; a
     compile with an error that neither points at a probe line nor quotes a
     probed name is split in two, down to single lines. A line that runs on
     into the next, a name whose expanded line does not balance its brackets
     (or holds a pragma) and a name that is or expands to something the
     probe itself uses are compiled alone. F's lines are first tried as the
     declaration alone, which most names fail with a tenth of the
     diagnostics (a failing declaration fails the whole line); only the
     names whose declaration compiles are tried with the whole line. P's
     lines likewise: the int typedef alone first, then the three typedefs
     with their types' test for the names whose int typedef compiles. A's
     lines are tried for the names outside P alone.
  4. Each set is the union over the twelve contexts (A less the union of P).
     P and A leave out the keywords that the converter gives a "_" before it
     looks at them (read from decls/name_keywords.cpp: Monkey's in any case,
     C++'s exactly): no parameter name reaches them, and kept they would let
     ordinary names (name, scale) past the tables' filters.
  5. The mends: every F name with `qs_` in front must pass F's probe as the
     pointer variable, every T name as `QS_LP` + the name T's as the pointer
     type, every P name with `qs_` in front P's whole probe as a parameter,
     and every A name with `qs_` in front A's as a wrapper's parameter, in
     every context. The names the glue declares itself (InitDLL, FreeDLL,
     NativeCString, QS_DLL, qs_String and a wrapper qs_String_<f>) must be
     no macro of any context and have their types where the translated
     program uses them, and no name of any context may start with a prefix
     of the names the converter makes (qs_, QS_LP), so that none of those
     can be taken. The generator fails, naming them, if any does not.

Usage: tools/gen_clashing_names.py MONKEY_DIR [OUTPUT]
  MONKEY_DIR is the Monkey source folder (as ../shared/monkey); it is copied
  to a temporary folder, never written. OUTPUT defaults to
  decls/clashing_names_table.cpp. Needs mingw-w64 (both thread models) and a
  Linux g++. Prints its progress and figures. Takes about seven minutes
  with its six compiler processes on a shared machine of 15 cores (about
  2,800 compiles; preparing the twelve contexts is a tenth of it); the
  table's header records the run's time.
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
# mingw-w64's two thread models, each with its own headers of the C++ library
# (the win32 one declares __gthr_win32_* and ___GLIBCXX_UNUSED_PARAM, the
# posix one pthreads and __gthrw_): a Windows user's g++ is either.
# x86_64-w64-mingw32-g++ is one of the two, as the system's alternatives
# choose; the probes name each.
MODELS = ("win32", "posix")
# The machine is shared: at most this many compilers run at once.
JOBS = 6
# Probe lines per compile: a compile's fixed cost (the code after the glue)
# is paid once for this many names.
BATCH = 8000
MARKER = "// QS_PROBES_GO_HERE"

# The glue source as the converter writes it, with no records: the probes go
# where the records would stand.
GLUE_SOURCE = """
#define VC_EXTRALEAN
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#define BBDECL extern "C"
#include <iostream>

using namespace std; // Temp

HINSTANCE QS_DLL;

""" + MARKER + """

BBDECL int InitDLL ()
{
QS_DLL = LoadLibrary ("quillstem.dll");

if (QS_DLL != NULL)
	{
		return 1;
	}
	return 0;
}

BBDECL void FreeDLL ()
{
	if (QS_DLL != NULL)
	{
		FreeLibrary (QS_DLL);
	}
}

String::CString<char> NativeCString(const String & S)
{
	return S.ToCString<char>();
}
"""

MODULE = """Import "quillstemlib.cpp"

Extern

Function InitDLL:Int ()
Function FreeDLL:Int ()

Function NativeCString:CStringNative (S:String)

Class CStringNative = "String::CString<char>"
End

Public
"""

TOOL_PROGRAM = """Import quillstem

Function Main()
\tPrint InitDLL()
\tFreeDLL()
End
"""

GAME_PROGRAM = """{imports}
Class Game Extends App
\tMethod OnCreate()
\t\tPrint InitDLL()
\t\tEndApp()
\tEnd
End

Function Main()
\tPrint InitDLL()
\tFreeDLL()
\tNew Game()
End
"""

# The three programs: (label, target, program text, build folder).
PROGRAMS = (
    ("C++_Tool", "C++_Tool", TOOL_PROGRAM, "cpptool"),
    ("Desktop_Game_(Glfw3), mojo first", "Desktop_Game_(Glfw3)",
     GAME_PROGRAM.format(imports="Import mojo\nImport quillstem\n"), "glfw3"),
    ("Desktop_Game_(Glfw3), quillstem first", "Desktop_Game_(Glfw3)",
     GAME_PROGRAM.format(imports="Import quillstem\nImport mojo\n"), "glfw3"),
)

# What every probe line may use: a test of two types' identity (its own, so
# that no name of the library's is needed), a result type that nothing but a
# call through the probe's pointer gives, and the types the glue's typedef
# lines must come out as.
COMMON_HEADER = [
    "template <class qs_probe_a, class qs_probe_b> struct qs_probe_same { enum { value = 0 }; };",
    "template <class qs_probe_a> struct qs_probe_same<qs_probe_a, qs_probe_a> { enum { value = 1 }; };",
    "struct qs_probe_result {};",
    "BBDECL typedef int (__stdcall *qs_probe_int_t)( int );",
    "BBDECL typedef int (__stdcall *qs_probe_float_t)( float );",
    "BBDECL typedef int (__stdcall *qs_probe_text_t)( LPCTSTR );",
    "BBDECL typedef int (__stdcall *qs_probe_type_t)( int a );",
]

# One line per name, so that a diagnostic's line number names the candidate.
# F: the glue's pointer variable, its lookup with the NULL test, its address
# as a pointer to the pointer type, and a string result wrapper's call
# (`::f (...)`); then, after everything else of main.cpp, where the
# translated program calls the function, calls with no argument and with one
# (a function-like macro of any other arity fails one of them), each of a
# type that only a call through the variable has: a macro that makes the call
# a constant or its argument (TEXT, __INT16_C) fails here.
F_HEADER = "BBDECL typedef qs_probe_result (__stdcall *QS_PROBE_T)(...);"
F_PROBE = ('QS_PROBE_T {n}; void qs_probe_lookup_{i}() {{ {n} = (QS_PROBE_T)GetProcAddress ((HMODULE)QS_DLL, "{s}"); '
           'if ({n} == NULL) {{ cout << "-"; }} }} QS_PROBE_T *qs_probe_addr_{i} = &{n}; '
           'static_assert(qs_probe_same<decltype({n}), QS_PROBE_T>::value && '
           'qs_probe_same<decltype(::{n} ()), qs_probe_result>::value && '
           'qs_probe_same<decltype(::{n} (1)), qs_probe_result>::value, "");')
F_TAIL = ('qs_probe_result qs_probe_call_{i}() {{ qs_probe_result qs_probe_r_{i} = {n} (); qs_probe_r_{i} = {n} (1); '
          'qs_probe_r_{i} = ::{n} (); return ::{n} (1); }} '
          'static_assert(qs_probe_same<decltype(&{n}), QS_PROBE_T *>::value && '
          'qs_probe_same<decltype({n} ()), qs_probe_result>::value && '
          'qs_probe_same<decltype({n} (1)), qs_probe_result>::value && '
          'qs_probe_same<decltype(::{n} ()), qs_probe_result>::value && '
          'qs_probe_same<decltype(::{n} (1)), qs_probe_result>::value, "");')
# T: the typedef line, which must give exactly the intended type, the pointer
# variable and the lookup's cast.
T_PROBE = ('BBDECL typedef int (__stdcall *{n})( int a ); static_assert(qs_probe_same<{n}, qs_probe_type_t>::value, ""); '
           '{n} qs_probe_var_{i}; '
           'void qs_probe_cast_{i}() {{ qs_probe_var_{i} = ({n})GetProcAddress ((HMODULE)QS_DLL, "qs_probe"); }}')
# P: the typedef line. Each line names its own type, so that a parameter name
# that changes the type cannot clash with another line's.
P_PROBE = "BBDECL typedef int (__stdcall *LPQSPROBE_{i})( int {n} );"
# P's second part, for the names whose typedef line compiles: the name after
# each parameter type the glue writes, and each typedef must be exactly the
# function type it is without the name. A macro that makes the parameter
# something else compiles but fails here: __int16 makes it a short, __int64,
# hyper and _Complex 64 bits wide, errno a function.
C_PROBE = ("BBDECL typedef int (__stdcall *LPQSPROBE_{i})( int {n} ); "
           "BBDECL typedef int (__stdcall *LPQSPROBE_F_{i})( float {n} ); "
           "BBDECL typedef int (__stdcall *LPQSPROBE_S_{i})( LPCTSTR {n} ); "
           "static_assert(qs_probe_same<LPQSPROBE_{i}, qs_probe_int_t>::value && "
           "qs_probe_same<LPQSPROBE_F_{i}, qs_probe_float_t>::value && "
           "qs_probe_same<LPQSPROBE_S_{i}, qs_probe_text_t>::value, \"\");")
# A: a string result's typedef line, its pointer and the wrapper that passes
# the parameter on; qs_String, which the glue writes after its records, is
# declared in the header. The typedef takes exactly one argument, so a call
# from which the name takes its argument away (a macro for nothing, for a
# calling convention or for a pragma) does not compile.
A_HEADER = "String qs_String (LPCTSTR text);"
A_PROBE = ("BBDECL typedef LPCTSTR (__stdcall *LPQSPROBE_{i})( int {n} ); LPQSPROBE_{i} qs_probe_var_{i}; "
           "String qs_probe_wrap_{i}( int {n} ) {{ return qs_String (::qs_probe_var_{i} ({n})); }}")
# The F probe's first part alone: most names fail here already, with a
# tenth of the diagnostics, and a name whose declaration fails fails F.
D_PROBE = "QS_PROBE_T {n};"
# The fixed line after each probe: an error here belongs to the line before.
FENCE = "int qs_probe_fence_{i};"
TAIL_FENCE = "int qs_probe_tail_fence_{i};"

# Per probe: the lines before the probes, the probe line at the glue's
# records and the line for the end of main.cpp, if any.
KINDS = {"F": (COMMON_HEADER + [F_HEADER], F_PROBE, F_TAIL), "D": (COMMON_HEADER + [F_HEADER], D_PROBE, None),
         "T": (COMMON_HEADER, T_PROBE, None), "P": (COMMON_HEADER, P_PROBE, None),
         "C": (COMMON_HEADER, C_PROBE, None), "A": (COMMON_HEADER + [A_HEADER], A_PROBE, None)}
SETS = ("F", "T", "P", "A")

# What the probe lines use besides the name that a line could declare: a
# candidate that is or expands to one of these could change every line.
PROBE_NAMES = {"QS_PROBE_T", "QS_DLL", "GetProcAddress", "HMODULE", "HINSTANCE", "HINSTANCE__", "cout", "std",
               "String", "qs_String", "LPCTSTR"}
PROBE_PREFIXES = ("qs_probe_", "qs_line_", "LPQSPROBE")

# Words of C++ and of GCC that no declaration takes as its name: an expanded
# line declares none of them.
CXX_KEYWORDS = set("""
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t class
compl concept const consteval constexpr constinit const_cast continue co_await co_return co_yield decltype
default delete do double dynamic_cast else enum explicit export extern false float for friend goto if inline
int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private protected public register
reinterpret_cast requires return short signed sizeof static static_assert static_cast struct switch template
this thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t
while xor xor_eq __attribute__ __declspec __extension__ __inline __inline__ __restrict __restrict__ __volatile__
__const __signed__ __typeof__ __asm__ __int64 __int128
""".split())

IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
# Preprocessed C++ as tokens: string and character literals (with their
# prefixes; raw strings first), numbers (preprocessing numbers, so that 0x1F
# and 1e5f give no identifier), identifiers and any other character.
TOKEN = re.compile(r'(?:u8|[uUL])?R"([^ ()\\\t\n]*)\((?:.|\n)*?\)\1"'
                   r'|(?:u8|[uUL])?"(?:\\.|[^"\\\n])*"'
                   r"|(?:u8|[uUL])?'(?:\\.|[^'\\\n])*'"
                   r"|\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|')*"
                   r"|[A-Za-z_][A-Za-z0-9_]*"
                   r"|\S")
DEFINE = re.compile(r"^#define ([A-Za-z_][A-Za-z0-9_]*)", re.M)
# A diagnostic's location: "file:line:column: text".
LOCATION = re.compile(r"^([^\s:][^:]*):(\d+):(\d+): (.*)$")
# What an error message quotes: a name, a declaration, a type.
QUOTED = re.compile(r"'([^']*)'")
POINTER_TYPE = re.compile(r"LP[A-Z0-9_]+")

print_lock = threading.Lock()


def say(text):
    with print_lock:
        print(text, file=sys.stderr, flush=True)


def run(cmd, env=None, **kwargs):
    # In the C locale the compilers quote with plain apostrophes.
    return subprocess.run(cmd, capture_output=True, text=True, errors="replace",
                          env=dict(env or os.environ, LC_ALL="C"), **kwargs)


def tokens(text):
    return [m.group(0) for m in TOKEN.finditer(text)]


def identifiers(text):
    """Every identifier of preprocessed text (its line markers and pragmas
    aside)."""
    text = re.sub(r"^\s*#.*$", "", text, flags=re.M)
    return {t for t in tokens(text) if IDENTIFIER.fullmatch(t)}


def translate(monkey_dir, work):
    """Builds the translator in a copy of MONKEY_DIR and translates the three
    programs: {label: (main.cpp text, folder holding its main.h)}."""
    copy = os.path.join(work, "monkey")
    shutil.copytree(monkey_dir, copy)
    for root, dirs, files in os.walk(copy):
        for name in dirs + files:
            path = os.path.join(root, name)
            os.chmod(path, os.stat(path).st_mode | 0o200)
    transcc = os.path.join(copy, "bin", "transcc_linux")
    say("building the translator")
    result = run(["g++", "-O1", "-w", "-o", transcc,
                  os.path.join(copy, "src/transcc/transcc.build/cpptool/main.cpp"), "-lpthread"])
    if result.returncode != 0:
        sys.exit("the translator did not build:\n" + result.stderr)
    translated = {}
    for index, (label, target, program, build) in enumerate(PROGRAMS):
        app = os.path.join(work, f"app{index}")
        os.makedirs(app)
        with open(os.path.join(app, "quillstemlib.cpp"), "w") as f:
            f.write(GLUE_SOURCE)
        with open(os.path.join(app, "quillstem.monkey"), "w") as f:
            f.write(MODULE)
        with open(os.path.join(app, "app.monkey"), "w") as f:
            f.write(program)
        # C++_Tool ends by building with the Linux compiler, which has no
        # <windows.h>; -update keeps the game target from running make. Only
        # the translated source is wanted.
        cmd = [transcc, f"-target={target}", "-config=release", "-builddir=app.build", "app.monkey"]
        if build == "glfw3":
            cmd.insert(1, "-update")
        result = run(cmd, cwd=app, env=dict(os.environ, MONKEYDIR=copy))
        folder = os.path.join(app, "app.build", build)
        main_cpp = os.path.join(folder, "main.cpp")
        if not os.path.exists(main_cpp) or "Translating..." not in result.stdout + result.stderr:
            sys.exit(f"the translator did not translate the {label} program:\n{result.stdout}{result.stderr}")
        with open(main_cpp) as f:
            text = f.read()
        if text.count(MARKER) != 1:
            sys.exit(f"the {label} program's main.cpp does not hold the glue source once")
        translated[label] = (text, folder)
    return copy, translated


class Outcome:
    """What one compile of probe lines says, as the names of lines."""

    def __init__(self, clean, blamed=(), cascades=(), suspects=(), unexplained=False):
        self.clean = clean
        # Lines that an error or its notes point at.
        self.blamed = set(blamed)
        # Lines whose errors ran on into the fence after them.
        self.cascades = set(cascades)
        # Lines that declare a name quoted by an error that points at no
        # probe line: most likely its cause ("'c_App' does not name a type"
        # after a probe declared a variable c_App), but possibly an innocent
        # bystander of another line's error.
        self.suspects = set(suspects)
        # An error that points at no probe line and quotes no probed name.
        self.unexplained = unexplained


class Context:
    """One translated program for one architecture, ready to take probes."""

    def __init__(self, label, arch, model, main_cpp, folder, monkey_copy, work):
        self.label = f"{label}, {arch}, {model}"
        self.dir = os.path.join(work, re.sub(r"[^A-Za-z0-9]+", "_", self.label).strip("_"))
        os.makedirs(self.dir)
        shutil.copy(os.path.join(folder, "main.h"), self.dir)
        compiler = f"{arch}-w64-mingw32-g++-{model}"
        if os.path.basename(folder) == "cpptool":
            self.command = [compiler, "-Wno-free-nonheap-object", "-O3", "-DNDEBUG"]
        else:
            template = os.path.join(monkey_copy, "targets", "glfw3", "template")
            self.command = [compiler, "-O2", "-DNDEBUG", "-Wno-free-nonheap-object"]
            for sub in ("glfw3/include", "glfw3/src", "openal/include", "stb"):
                self.command += ["-I", os.path.join(template, sub)]
        self.command.append("-w")
        lines = main_cpp.split("\n")
        at = next(i for i, line in enumerate(lines) if line.strip() == MARKER)
        with open(os.path.join(self.dir, "prelude.h"), "w") as f:
            f.write("\n".join(lines[:at]) + "\n")
        with open(os.path.join(self.dir, "full.cpp"), "w") as f:
            f.write(main_cpp)
        # After the probes: the marker line, the rest of the glue and of
        # main.cpp, at their own line numbers' offset.
        self.after = "\n".join(lines[at:]) + "\n"
        self.lock = threading.Lock()
        self.compiles = 0
        self.candidates = set()
        self.macros = set()
        self.expansion = {}

    def prepare(self):
        start = time.monotonic()
        result = run(self.command + ["-x", "c++-header", "-o", "prelude.h.gch", "prelude.h"], cwd=self.dir)
        if result.returncode != 0:
            sys.exit(f"{self.label}: the prelude does not compile:\n{result.stderr}")
        check = os.path.join(self.dir, "uses_pch.cpp")
        with open(check, "w") as f:
            f.write('#include "prelude.h"\n')
        result = run(self.command + ["-fsyntax-only", "-H", "uses_pch.cpp"], cwd=self.dir)
        if not result.stderr.startswith("! "):
            sys.exit(f"{self.label}: the precompiled prelude is not used:\n{result.stderr[:2000]}")
        # The unit compiles as it stands: every error of a probe is the probe's.
        result = run(self.command + ["-fsyntax-only", "full.cpp"], cwd=self.dir)
        if result.returncode != 0:
            sys.exit(f"{self.label}: the translated program does not compile:\n{result.stderr[:4000]}")
        preprocessed = run(self.command + ["-E", "full.cpp"], cwd=self.dir)
        macros_at_end = run(self.command + ["-E", "-dM", "full.cpp"], cwd=self.dir)
        macros_at_glue = run(self.command + ["-E", "-dM", "-x", "c++", "prelude.h"], cwd=self.dir)
        for result in (preprocessed, macros_at_end, macros_at_glue):
            if result.returncode != 0:
                sys.exit(f"{self.label}: the preprocessor failed:\n{result.stderr[:2000]}")
        self.macros = set(DEFINE.findall(macros_at_end.stdout)) | set(DEFINE.findall(macros_at_glue.stdout))
        self.candidates = identifiers(preprocessed.stdout) | self.macros
        self.expansion = self.expansions(sorted(self.candidates))
        alone = sum(1 for e in self.expansion.values() if e is None)
        say(f"{self.label}: {len(self.candidates)} candidates ({alone} to compile alone), "
            f"prepared in {time.monotonic() - start:.0f} s")

    def expansions(self, names):
        """Per name, the identifiers its line can declare (those of its bare
        expansion; none when that holds a literal, which no declarator does),
        or None when the line must be compiled alone."""
        path = os.path.join(self.dir, "expand.cpp")
        with open(path, "w") as f:
            f.write('#include "prelude.h"\n')
            for i, n in enumerate(names):
                f.write(f"qs_line_begin_{i} {n} qs_line_calls_{i} {n}() {n}(1) qs_line_end_{i}\n")
        out = run(self.command + ["-E", "-P", "expand.cpp"], cwd=self.dir).stdout
        found = {}
        for m in re.finditer(r"qs_line_begin_(\d+)\b(.*?)\bqs_line_calls_\1\b(.*?)\bqs_line_end_\1\b", out, re.S):
            found[int(m.group(1))] = (tokens(m.group(2)), tokens(m.group(3)))
        result = {}
        for i, n in enumerate(names):
            if i not in found or n in PROBE_NAMES or n.startswith(PROBE_PREFIXES):
                result[n] = None
                continue
            bare, calls = found[i]
            every = bare + calls
            if (not balanced(every) or "#" in every
                    or any(t in PROBE_NAMES or t.startswith(PROBE_PREFIXES) for t in every)):
                result[n] = None
                continue
            bare = without_attributes(bare)
            if any(not IDENTIFIER.fullmatch(t) and (t[0].isdigit() or t[0] in "\"'." or t[-1] in "\"'")
                   for t in bare):
                result[n] = set()
            else:
                result[n] = {t for t in bare if IDENTIFIER.fullmatch(t) and t not in CXX_KEYWORDS}
        return result

    def compile(self, kind, names, symbols=None):
        """Compiles one probe line per name (with `symbols[i]` as the looked-up
        symbol of an F line, the name if not given)."""
        header, probe, tail = KINDS[kind]
        with self.lock:
            self.compiles += 1
            base = f"probe_{self.compiles}.cpp"
        lines = ['#include "prelude.h"'] + header
        first = len(lines) + 1  # the line number of the first probe
        for i, n in enumerate(names):
            lines.append(probe.format(n=n, i=i, s=symbols[i] if symbols else n))
            lines.append(FENCE.format(i=i))
        end = len(lines)  # the last probe region line
        # The tail's lines follow the rest of main.cpp, each with its fence.
        tail_first = end + self.after.count("\n") + 1
        tail_lines = []
        if tail:
            for i, n in enumerate(names):
                tail_lines.append(tail.format(n=n, i=i))
                tail_lines.append(TAIL_FENCE.format(i=i))
        tail_end = tail_first + len(tail_lines) - 1
        path = os.path.join(self.dir, base)
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n" + self.after + "".join(line + "\n" for line in tail_lines))
        result = run(self.command + ["-fsyntax-only", "-fmax-errors=0", "-fdiagnostics-plain-output",
                                     "-ftrack-macro-expansion=0", base], cwd=self.dir)
        os.remove(path)
        if result.returncode == 0:
            return Outcome(True)
        groups = diagnostic_groups(result.stderr)
        blamed, cascades, suspects = set(), set(), set()
        unexplained = not groups or "internal compiler error" in result.stderr
        declarers = None
        for places, quoted in groups:
            lines_hit = {line for file, line in places
                         if file == base and (first <= line <= end or tail_first <= line <= tail_end)}
            for line in lines_hit:
                index, fence = divmod(line - (first if line <= end else tail_first), 2)
                (cascades if fence else blamed).add(names[index])
            if lines_hit:
                continue
            if declarers is None:
                declarers = {}
                for n in names:
                    for declared in (self.expansion.get(n) or set()) | {n}:
                        declarers.setdefault(declared, []).append(n)
            named = [n for q in quoted for n in declarers.get(q, ())]
            suspects.update(named)
            if not named:
                unexplained = True
        return Outcome(False, blamed, cascades, suspects - blamed, unexplained)

    def probe(self, kind, names, symbols=None):
        """The names of one batch whose lines do not compile."""
        symbol_of = dict(zip(names, symbols)) if symbols else None
        failing = set()
        rest = list(names)
        while rest:
            outcome = self.compile(kind, rest, [symbol_of[n] for n in rest] if symbol_of else None)
            if outcome.clean:
                break
            if len(rest) == 1:
                failing.update(rest)
                break
            if outcome.cascades:
                # Their errors may be blamed on the lines after: they go alone,
                # and no blame of this compile is trusted.
                for name in sorted(outcome.cascades):
                    failing |= self.probe(kind, [name], [symbol_of[name]] if symbol_of else None)
                rest = [n for n in rest if n not in outcome.cascades]
                continue
            if outcome.blamed or outcome.suspects:
                failing |= outcome.blamed
                for name in sorted(outcome.suspects):
                    failing |= self.probe(kind, [name], [symbol_of[name]] if symbol_of else None)
                rest = [n for n in rest if n not in outcome.blamed and n not in outcome.suspects]
                continue
            # Only errors that point at no probe line: split.
            half = len(rest) // 2
            for part in (rest[:half], rest[half:]):
                failing |= self.probe(kind, part, [symbol_of[n] for n in part] if symbol_of else None)
            break
        return failing


def balanced(toks):
    closing = {")": "(", "]": "[", "}": "{"}
    stack = []
    for t in toks:
        if t in "([{":
            stack.append(t)
        elif t in closing:
            if not stack or stack.pop() != closing[t]:
                return False
    return not stack


def without_attributes(toks):
    """The tokens without __attribute__((...)) and __declspec(...) groups,
    which declare nothing."""
    out = []
    i = 0
    while i < len(toks):
        if toks[i] in ("__attribute__", "__declspec") and i + 1 < len(toks) and toks[i + 1] == "(":
            depth = 0
            i += 1
            while i < len(toks):
                depth += {"(": 1, ")": -1}.get(toks[i], 0)
                i += 1
                if depth == 0:
                    break
            continue
        out.append(toks[i])
        i += 1
    return out


def diagnostic_groups(stderr):
    """Per error, the (file, line) of every location it names (the
    instantiation context printed before it, its own and its notes') and the
    names its message quotes."""
    groups = []
    pending = []
    current = None
    for text in stderr.splitlines():
        m = LOCATION.match(text)
        if not m:
            continue
        where = (m.group(1), int(m.group(2)))
        message = m.group(4)
        if message.startswith(("error:", "fatal error:")):
            current = (pending + [where], {name for quote in QUOTED.findall(message)
                                           for name in IDENTIFIER.findall(quote)})
            groups.append(current)
            pending = []
        elif message.startswith(("note:", "warning:")) and current is not None and not pending:
            current[0].append(where)
        else:
            pending.append(where)
    return groups


def disjoint_batches(names, ids_of, size):
    """Batches of at most `size` names in which no two lines can declare the
    same identifier."""
    batches = []  # [names, identifiers]
    open_from = 0  # batches before this one are full
    for name in names:
        ids = ids_of[name]
        for b in range(open_from, len(batches) + 1):
            if b == len(batches):
                batches.append([[], set()])
            batch, used = batches[b]
            if len(batch) < size and not (ids & used):
                batch.append(name)
                used |= ids
                break
        while open_from < len(batches) and len(batches[open_from][0]) >= size:
            open_from += 1
    return [batch for batch, _ in batches]


def plan(ctx, kind, names, probe_as=None):
    """The probe jobs for some names of one context: (context, probe, names,
    set); the lines that could change others' alone."""
    alone = [n for n in names if ctx.expansion[n] is None]
    batched = [n for n in names if ctx.expansion[n] is not None]
    # A parameter declares nothing outside its line.
    ids_of = {n: ctx.expansion[n] if kind not in ("P", "C", "A") else set() for n in batched}
    jobs = [(ctx, probe_as or kind, batch, kind) for batch in disjoint_batches(batched, ids_of, BATCH)]
    return jobs + [(ctx, kind, [name], kind) for name in alone]


def run_jobs(pool, jobs, what, symbols_of=None):
    """Runs probe jobs; {(context label, set): failing names}. symbols_of
    gives an F line's looked-up symbol where it is not the name."""
    failing = {}
    done = itertools.count(1)
    started = time.monotonic()

    def job(ctx, probe, names, kind):
        found = ctx.probe(probe, names, [symbols_of.get(n, n) for n in names] if symbols_of else None)
        n = next(done)
        if len(names) > 1 or n % 500 == 0 or n == len(jobs):
            say(f"[{what} {n}/{len(jobs)}, {time.monotonic() - started:.0f} s] {probe} {ctx.label}: "
                f"{len(names)} names, {len(found)} fail")
        return ctx.label, kind, found

    # The big batches first, so that the single names fill the gaps at the end.
    order = sorted(jobs, key=lambda j: -len(j[2]))
    for label, kind, found in pool.map(lambda j: job(*j), order):
        failing.setdefault((label, kind), set()).update(found)
    return failing


def probe_all(pool, contexts):
    """{(context label, set): failing names} for every context and set."""
    jobs = []
    for ctx in contexts:
        candidates = sorted(ctx.candidates)
        jobs += plan(ctx, "F", candidates, probe_as="D")
        jobs += plan(ctx, "T", [n for n in candidates if POINTER_TYPE.fullmatch(n)])
        jobs += plan(ctx, "P", candidates)
    say(f"probing: {len(jobs)} compile jobs, at most {JOBS} compiles at a time")
    found = run_jobs(pool, jobs, "probe")
    # The F lines of the names whose declaration compiles (those compiled
    # alone were given the whole line already).
    jobs = []
    for ctx in contexts:
        failing = found.get((ctx.label, "F"), set())
        jobs += plan(ctx, "F", sorted(n for n in ctx.candidates if ctx.expansion[n] is not None and n not in failing))
    # The whole P line (the three parameter types, each typedef's type tested)
    # for the names whose int typedef compiles; what fails it is P's too.
    for ctx in contexts:
        failing = found.get((ctx.label, "P"), set())
        passing = sorted(n for n in ctx.candidates if n not in failing)
        jobs += plan(ctx, "P", [n for n in passing if ctx.expansion[n] is not None], probe_as="C")
        jobs += [(ctx, "C", [n], "P") for n in passing if ctx.expansion[n] is None]
    say(f"probing F where the declaration compiles, P's types where the typedef line does: {len(jobs)} compile jobs")
    for key, names in run_jobs(pool, jobs, "F and P").items():
        found.setdefault(key, set()).update(names)
    # The A lines of the names that compile as parameters, those that go
    # alone included (a macro for a pragma, as _PSTL_PRAGMA_SIMD, expands to
    # a line of its own).
    jobs = []
    for ctx in contexts:
        failing = found.get((ctx.label, "P"), set())
        jobs += plan(ctx, "A", sorted(n for n in ctx.candidates if n not in failing))
    say(f"probing A where the parameter compiles: {len(jobs)} compile jobs")
    for key, names in run_jobs(pool, jobs, "A").items():
        found.setdefault(key, set()).update(names)
    for ctx in contexts:
        for kind in SETS:
            found.setdefault((ctx.label, kind), set())
    return found


# The names the glue itself declares, and the types they must have where the
# translated program uses them, after everything else of main.cpp.
GLUE_NAMES = {"InitDLL": "int (*)()", "FreeDLL": "void (*)()",
              "NativeCString": "String::CString<char> (*)(const String &)", "QS_DLL": None,
              "qs_String": "String (*)(LPCTSTR)", "qs_String_qs_probe_glue": "String (*)(int, LPCTSTR)"}
# The prefixes of the names the converter makes: the mended ones (qs_ and
# QS_LP) and the string results' wrappers (qs_String_). No name of any context
# may start with them, so that no name the converter makes can be taken.
MADE_PREFIXES = ("qs_", "QS_LP")
# A string result's record as the glue writes it, at the records' place, and
# its wrapper after the helper, after NativeCString.
GLUE_RECORD = ["BBDECL typedef LPCTSTR (__stdcall *LPQSPROBEGLUE)( int a,LPCTSTR s );", "",
               "LPQSPROBEGLUE qs_probe_glue;"]
GLUE_HELPER = """
String qs_String (LPCTSTR text)
{
\treturn text != NULL ? String (text) : String ();
}

String qs_String_qs_probe_glue( int a,LPCTSTR s )
{
\treturn qs_String (::qs_probe_glue (a,s));
}
"""
NATIVE_C_STRING_END = "\treturn S.ToCString<char>();\n}\n"


def check_glue_names(pool, contexts):
    """The names the glue declares itself, and those the converter makes, in
    every context: none is a macro or a name of the context, and each has its
    type where the translated program uses it."""

    def check(ctx):
        problems = [f"{ctx.label}: {n} is a name of the context" for n in sorted(ctx.candidates)
                    if n.startswith(MADE_PREFIXES) or (n in GLUE_NAMES and n in ctx.macros)]
        at = ctx.after.find(NATIVE_C_STRING_END)
        if at < 0:
            return problems + [f"{ctx.label}: the glue's NativeCString is not in main.cpp"]
        at += len(NATIVE_C_STRING_END)
        undefined = "#if " + " || ".join(f"defined({n})" for n in GLUE_NAMES) + "\n#error a glue name is a macro\n#endif"
        checks = [undefined] + [
            f'static_assert(qs_probe_same<decltype(&{n}), {t}>::value, "{n}");' for n, t in GLUE_NAMES.items() if t
        ] + ['static_assert(qs_probe_same<decltype(QS_DLL), HINSTANCE>::value, "QS_DLL");',
             'String qs_probe_glue_call() { InitDLL (); FreeDLL (); String::CString<char> qs_probe_c = '
             'NativeCString (String ()); return qs_String_qs_probe_glue (1, ""); }']
        text = "\n".join(['#include "prelude.h"'] + COMMON_HEADER + [undefined] + GLUE_RECORD) + "\n"
        text += ctx.after[:at] + GLUE_HELPER + ctx.after[at:] + "\n".join(checks) + "\n"
        path = os.path.join(ctx.dir, "glue_names.cpp")
        with open(path, "w") as f:
            f.write(text)
        result = run(ctx.command + ["-fsyntax-only", "glue_names.cpp"], cwd=ctx.dir)
        if result.returncode != 0:
            problems.append(f"{ctx.label}: the glue's own names do not compile as the glue means them:\n"
                            + result.stderr[:3000])
        return problems

    problems = [p for found in pool.map(check, contexts) for p in found]
    if problems:
        sys.exit("the glue's own names clash:\n  " + "\n  ".join(problems))
    say(f"the glue's own names and the prefixes {', '.join(MADE_PREFIXES)} are free in all {len(contexts)} contexts")


def check_mends(pool, contexts, sets):
    """The names the converter writes in place of the clashing ones: none may
    clash in any context."""
    mended = {"F": ["qs_" + n for n in sets["F"]], "T": ["QS_LP" + n for n in sets["T"]],
              "P": ["qs_" + n for n in sets["P"]], "A": ["qs_" + n for n in sets["A"]]}
    # A mended parameter name must pass P's whole test, the calls' probe.
    probe_of = {"F": "F", "T": "T", "P": "C", "A": "A"}
    jobs = [(ctx, probe_of[kind], names[i:i + BATCH], kind) for ctx in contexts for kind, names in mended.items()
            for i in range(0, len(names), BATCH)]
    found = run_jobs(pool, jobs, "mends", symbols_of={"qs_" + n: n for n in sets["F"]})
    broken = [f"{kind} {label}: {n}" for (label, kind), names in sorted(found.items()) for n in sorted(names)]
    if broken:
        sys.exit("these mended names do not compile:\n  " + "\n  ".join(broken))
    say(f"the mended names of all four sets compile in all {len(contexts)} contexts")


TABLE = """// Generated by tools/gen_clashing_names.py; do not edit.
// clang-format off
// The names that do not compile, or do not mean what the glue means by them,
// where the glue source stands in a translated Monkey program: F, function
// names as the pointer variable; T, pointer type names (stored without "LP");
// P, parameter names; A, parameter names that only a string result's wrapper
// cannot pass on. Each set is the union over the contexts below, compiled as
// each target's release build does, with both of mingw-w64's thread models
// ({compilers}).
//
{figures}
//
// Generated in {seconds} s.
#include "decls/clashing_names_table.h"

#include <array>

namespace quillstem {{

namespace {{

{arrays}
static_assert(HashCodes("GetActiveWindow") == {check}u, "the generator hashes as HashCodes does");
static_assert(HashCodes("x") == {check_short}u, "the generator hashes as HashCodes does");
static_assert(HashEnds("GetActiveWindowA") == {ends_check}u, "the generator hashes as HashEnds does");
static_assert(HashEnds("x") == {ends_check_short}u, "the generator hashes as HashEnds does");

}}  // namespace

const ClashingNameTable kClashingFunctionNames = {{kFunctionNames, kFunctionSlots, kFunctionFirstPairs, kFunctionLastCodes, kFunctionFilter}};
const ClashingNameTable kClashingPointerTypeNames = {{kPointerTypeNames, kPointerTypeSlots, kPointerTypeFirstPairs, kPointerTypeLastCodes, kPointerTypeFilter}};
const ClashingNameTable kClashingParameterNames = {{kParameterNames, kParameterSlots, kParameterFirstPairs, kParameterLastCodes, kParameterFilter}};
const ClashingNameTable kClashingArgumentNames = {{kArgumentNames, kArgumentSlots, kArgumentFirstPairs, kArgumentLastCodes, kArgumentFilter}};

}}  // namespace quillstem
"""

SET_PREFIXES = {"F": "kFunction", "T": "kPointerType", "P": "kParameter", "A": "kArgument"}


def keywords_renamed_first(root):
    """The keywords the converter's name rules give a "_" before they look a
    parameter name up: {lower-case Monkey keywords}, {C++ keywords}."""
    with open(os.path.join(root, "decls", "name_keywords.cpp")) as f:
        source = f.read()
    lists = {}
    for name in ("kMonkeyKeywords", "kCppKeywords"):
        body = re.search(name + r"\[\] = \{(.*?)\};", source, re.S)
        if not body:
            sys.exit(f"decls/name_keywords.cpp has no {name}")
        lists[name] = set(re.findall(r'"([^"]+)"', body.group(1)))
    return lists["kMonkeyKeywords"], lists["kCppKeywords"]


MASK64 = (1 << 64) - 1


def text_hash(name):
    """HashCodes of text/text_hash.h: every code and the length, eight codes
    (as a little-endian load reads them) a step."""
    code = name.encode()
    h = 0x9E3779B97F4A7C15 ^ len(code)
    for at in range(0, len(code), 8):
        h = ((h ^ int.from_bytes(code[at:at + 8], "little")) * 0x9E3779B97F4A7C15) & MASK64
        h ^= h >> 32
    h ^= h >> 29
    h = (h * 0xBF58476D1CE4E5B9) & MASK64
    return h ^ (h >> 32)


def ends_hash(name):
    """HashEnds of text/text_hash.h: the first and last eight codes (all of a
    shorter name) and the length."""
    code = name.encode()
    first = int.from_bytes(code[:8], "little")
    last = int.from_bytes(code[-8:], "little") if len(code) > 8 else first
    h = ((0x9E3779B97F4A7C15 ^ len(code) ^ first) * 0x9E3779B97F4A7C15) & MASK64
    h ^= (h >> 32) ^ last
    h ^= h >> 29
    h = (h * 0xBF58476D1CE4E5B9) & MASK64
    return h ^ (h >> 32)


def filter_words(names):
    """A filter of 16 bits or more per name, a power of two of them: each name
    sets the bits that the low and the high half of its ends_hash pick."""
    bits = 4096
    while bits < 16 * len(names):
        bits *= 2
    words = [0] * (bits // 64)
    for name in names:
        h = ends_hash(name)
        for bit in (h & (bits - 1), (h >> 32) & (bits - 1)):
            words[bit >> 6] |= 1 << (bit & 63)
    return words


def table_arrays(prefix, names):
    names = sorted(names, key=lambda n: n.encode())
    slots = 1
    while slots < 2 * len(names):
        slots *= 2
    table = [0] * slots
    for index, name in enumerate(names):
        slot = text_hash(name) & (slots - 1)
        while table[slot]:
            slot = (slot + 1) & (slots - 1)
        table[slot] = index + 1
    # Bit (a | b << 8), as a little-endian load of a name's first two codes
    # reads them; a name of one code sets the bits of every second code, so
    # that whatever follows it in memory finds it.
    first_pairs = [0] * 65536
    for name in names:
        code = name.encode()
        if len(code) > 1:
            pairs = [code[0] | code[1] << 8]
        elif code:
            pairs = [code[0] | second << 8 for second in range(256)]
        else:
            pairs = [0]
        for pair in pairs:
            first_pairs[pair] = 1
    # Each view with its length: a constant array of this many views must not
    # measure every literal at compile time.
    name_lines = "\n".join(f'    TextView("{n}", {len(n)}),' for n in names)
    slot_lines = "\n".join("    " + ", ".join(str(v) for v in table[i:i + 16]) + "," for i in range(0, slots, 16))
    # Bit (c << 5 | min(length, 31)) for a name of last code c.
    last_codes = [0] * 256
    for name in names:
        code = name.encode()
        if code:
            bit = code[-1] << 5 | min(len(code), 31)
            last_codes[bit >> 5] |= 1 << (bit & 31)
    pair_lines = "\n".join("    " + ",".join(str(v) for v in first_pairs[i:i + 64]) + ","
                           for i in range(0, len(first_pairs), 64))
    last_lines = "\n".join("    " + ", ".join(f"0x{v:08x}u" for v in last_codes[i:i + 8]) + ","
                           for i in range(0, len(last_codes), 8))
    filter = filter_words(names)
    filter_lines = "\n".join("    " + ", ".join(f"0x{v:016x}u" for v in filter[i:i + 4]) + ","
                             for i in range(0, len(filter), 4))
    return (f"constexpr std::array<TextView, {len(names)}> {prefix}Names = {{{{\n{name_lines}\n}}}};\n\n"
            f"constexpr std::array<std::uint32_t, {slots}> {prefix}Slots = {{{{\n{slot_lines}\n}}}};\n\n"
            f"constexpr std::array<std::uint8_t, 65536> {prefix}FirstPairs = {{{{\n{pair_lines}\n}}}};\n\n"
            f"constexpr std::array<std::uint32_t, 256> {prefix}LastCodes = {{{{\n{last_lines}\n}}}};\n\n"
            f"constexpr std::array<std::uint64_t, {len(filter)}> {prefix}Filter = {{{{\n{filter_lines}\n}}}};\n")


def figures_table(contexts, found, sets, left_out):
    width = max(len(ctx.label) for ctx in contexts) + 2
    rows = [f"//   {'context':<{width}}{'candidates':>11}{'F':>8}{'T':>7}{'P':>8}{'A':>6}"]
    for ctx in contexts:
        rows.append(f"//   {ctx.label:<{width}}{len(ctx.candidates):>11}"
                    f"{len(found[ctx.label, 'F']):>8}{len(found[ctx.label, 'T']):>7}{len(found[ctx.label, 'P']):>8}"
                    f"{len(found[ctx.label, 'A']):>6}")
    union = set().union(*(ctx.candidates for ctx in contexts))
    rows.append(f"//   {'union':<{width}}{len(union):>11}{len(sets['F']):>8}{len(sets['T']):>7}{len(sets['P']):>8}"
                f"{len(sets['A']):>6}")
    rows.append(f"//   (the union's P and A without the {left_out} keywords the name rules rename first)")
    return "\n".join(rows)


def compiler_versions():
    versions = set()
    for cxx in (f"{arch}-w64-mingw32-g++-{model}" for arch in ARCHS for model in MODELS):
        first = run([cxx, "--version"]).stdout.splitlines()[0]
        versions.add(first.split(") ")[-1] if ") " in first else first)
    return "mingw-w64 gcc " + " and ".join(sorted(versions))


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    monkey_dir = os.path.abspath(sys.argv[1])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    output = sys.argv[2] if len(sys.argv) == 3 else os.path.join(root, "decls", "clashing_names_table.cpp")
    start = time.monotonic()
    with tempfile.TemporaryDirectory(prefix="clashing_names_") as work, \
            concurrent.futures.ThreadPoolExecutor(JOBS) as pool:
        monkey_copy, translated = translate(monkey_dir, work)
        contexts = [Context(label, arch, model, *translated[label], monkey_copy, work)
                    for label, *_ in PROGRAMS for arch in ARCHS for model in MODELS]
        list(pool.map(Context.prepare, contexts))
        found = probe_all(pool, contexts)
        sets = {kind: set().union(*(found[ctx.label, kind] for ctx in contexts)) for kind in SETS}
        # A name that fails the typedef line in one context is P's, there and
        # in every other.
        sets["A"] -= sets["P"]
        monkey_keywords, cpp_keywords = keywords_renamed_first(root)
        left_out = 0
        for kind in ("P", "A"):
            kept = {n for n in sets[kind] if n.lower() not in monkey_keywords and n not in cpp_keywords}
            left_out += len(sets[kind]) - len(kept)
            sets[kind] = kept
        # A pointer type name is stored without its "LP".
        for ctx in contexts:
            found[ctx.label, "T"] = {n[2:] for n in found[ctx.label, "T"]}
        sets["T"] = {n[2:] for n in sets["T"]}
        for ctx in contexts:
            say(f"{ctx.label}: F {len(found[ctx.label, 'F'])}, T {len(found[ctx.label, 'T'])}, "
                f"P {len(found[ctx.label, 'P'])}, A {len(found[ctx.label, 'A'])} of {len(ctx.candidates)} "
                f"candidates ({ctx.compiles} compiles)")
        say(f"union: F {len(sets['F'])}, T {len(sets['T'])}, P {len(sets['P'])}, A {len(sets['A'])}")
        check_mends(pool, contexts, {kind: sorted(names) for kind, names in sets.items()})
        check_glue_names(pool, contexts)
        seconds = round(time.monotonic() - start)
        arrays = "\n".join(table_arrays(SET_PREFIXES[kind], sets[kind]) for kind in SETS)
        text = TABLE.format(compilers=compiler_versions(), figures=figures_table(contexts, found, sets, left_out),
                            seconds=seconds, arrays=arrays, check=text_hash("GetActiveWindow"),
                            check_short=text_hash("x"), ends_check=ends_hash("GetActiveWindowA"),
                            ends_check_short=ends_hash("x"))
    with open(output, "w") as f:
        f.write(text)
    say(f"F {len(sets['F'])}, T {len(sets['T'])}, P {len(sets['P'])}, A {len(sets['A'])} names written to "
        f"{output} in {seconds} s")


if __name__ == "__main__":
    main()
