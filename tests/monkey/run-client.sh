#!/usr/bin/env bash
# Takes one declarations file the whole way a Monkey user does, for one
# target architecture:
#   run-client.sh ARCH CONVERTER_EXE CONVERTER_PREFIX PROGRAM_PREFIX TRANSLATOR_DIR CASE_DIR WORK_DIR
# The Windows converter (under Wine, in CONVERTER_PREFIX) turns CASE_DIR's
# quillstem.decls into the glue source and module; the real Monkey translator
# in TRANSLATOR_DIR (its bin/ holding transcc_linux) translates CASE_DIR's
# app.monkey, which imports the module (or, for a case with calls.monkey, the
# shared driver that makes those calls), to C++ for the C++_Tool target;
# mingw-w64 for ARCH (x86_64 or i686) compiles that and CASE_DIR's
# quillstem_dll.c; the program runs in PROGRAM_PREFIX and must print exactly
# CASE_DIR's expected.txt. WORK_DIR is emptied first.
set -euo pipefail

arch=$1
converter=$2
converter_prefix=$3
program_prefix=$4
translator=$5
case_dir=$6
work=$7
name=$(basename "$case_dir")

. "$(dirname "$0")/client-steps.sh"

rm -rf "$work"
mkdir -p "$work/app" "$work/run"

convert_case "$converter" "$converter_prefix" "$case_dir"

gather_program "$case_dir" "$work/app"
[ -f "$case_dir/app.monkey" ] || cp "$drivers/app.monkey" "$work/app/"
# The translator ends by building with the Linux compiler, which has no
# windows.h: that last step fails by design, after the C++ is written.
translated=$work/app/app.build/cpptool/main.cpp
translate "$translator" "$work/app" app.monkey "$translated" -target=C++_Tool -config=release -builddir=app.build

echo "== compiling the translated program and the test library ($arch)"
build_test_library "$case_dir" "$work/run/quillstem.dll"
# Trigraphs are read, as a strict ISO mode before C++17 reads them, so that a
# "??" the glue leaves in a literal shows as a wrong symbol or a literal cut short.
status=0
"$arch-w64-mingw32-g++" -O1 -w -trigraphs -static -o "$work/run/app.exe" "$translated" 2>"$work/compile.log" || status=$?
if [ "$status" -ne 0 ]; then
  show "compiler diagnostics" "$work/compile.log"
  fail "the translated program (with the glue source) did not compile"
fi

echo "== running it"
status=0
(cd "$work/run" && run_wine_headless "$program_prefix" ./app.exe >"$work/run.out" 2>"$work/run.err" </dev/null) || status=$?
show "program stderr" "$work/run.err"
[ "$status" -eq 0 ] || { show "program stdout" "$work/run.out"; fail "the program exited with status $status"; }
check_output "$case_dir/expected.txt" "$work/run.out"
