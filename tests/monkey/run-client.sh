#!/usr/bin/env bash
# Takes one declarations file the whole way a Monkey user does, for one
# target architecture:
#   run-client.sh ARCH CONVERTER_EXE CONVERTER_PREFIX PROGRAM_PREFIX TRANSLATOR_DIR CASE_DIR WORK_DIR
# The Windows converter (under Wine, in CONVERTER_PREFIX) turns CASE_DIR's
# quillstem.decls into the glue source and module; the real Monkey translator
# in TRANSLATOR_DIR (its bin/ holding transcc_linux) translates CASE_DIR's
# app.monkey, which imports the module, to C++; mingw-w64 for ARCH (x86_64 or
# i686) compiles that and CASE_DIR's quillstem_dll.c; the program runs in
# PROGRAM_PREFIX and must print exactly CASE_DIR's expected.txt. WORK_DIR is
# emptied first.
set -euo pipefail

arch=$1
converter=$2
converter_prefix=$3
program_prefix=$4
translator=$5
case_dir=$6
work=$7
name=$(basename "$case_dir")

fail() {
  echo "monkey client $name ($arch) FAILED: $*" >&2
  exit 1
}

show() {  # show TITLE FILE: a file's text in the log, when it has any
  if [ -s "$2" ]; then
    echo "--- $1:"
    cat "$2"
    echo "---"
  fi
}

# Without a display the converter's completion notice cannot wait for a click.
run_wine() {  # run_wine PREFIX PROGRAM ARGS...
  env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX="$1" WINEDEBUG=-all wine "${@:2}"
}

rm -rf "$work"
mkdir -p "$work/convert" "$work/app" "$work/run"

echo "== converting $case_dir/quillstem.decls with $converter"
[ -f "$converter" ] || fail "no Windows converter at $converter (build the windows preset first)"
cp "$converter" "$work/convert/quillstem2monkey.exe"
cp "$case_dir/quillstem.decls" "$work/convert/"
status=0
run_wine "$converter_prefix" "$work/convert/quillstem2monkey.exe" \
  >"$work/convert.out" 2>"$work/convert.err" </dev/null || status=$?
show "converter stdout" "$work/convert.out"
show "converter stderr" "$work/convert.err"
[ "$status" -eq 0 ] || fail "the converter exited with status $status"

echo "== translating app.monkey with the Monkey translator"
cp "$work/convert/quillstemlib.cpp" "$work/convert/quillstem.monkey" "$case_dir/app.monkey" "$work/app/"
# The translator ends by building with the Linux compiler, which has no
# windows.h: that last step fails by design, after the C++ is written.
(cd "$work/app" && MONKEYDIR="$translator" "$translator/bin/transcc_linux" -target=C++_Tool -config=release \
  -builddir=app.build app.monkey) >"$work/translate.log" 2>&1 || true
translated=$work/app/app.build/cpptool/main.cpp
if [ ! -f "$translated" ] || ! grep -q '^Building\.\.\.' "$work/translate.log"; then
  show "translator output" "$work/translate.log"
  fail "the translator did not translate the program"
fi

echo "== compiling the translated program and the test library ($arch)"
"$arch-w64-mingw32-gcc" -std=c11 -O2 -Wall -Wextra -Werror -shared -static-libgcc \
  -Wl,--kill-at -o "$work/run/quillstem.dll" "$case_dir/quillstem_dll.c" || fail "the test library did not build"
status=0
"$arch-w64-mingw32-g++" -O1 -w -static -o "$work/run/app.exe" "$translated" 2>"$work/compile.log" || status=$?
if [ "$status" -ne 0 ]; then
  show "compiler diagnostics" "$work/compile.log"
  fail "the translated program (with the glue source) did not compile"
fi

echo "== running it"
status=0
(cd "$work/run" && run_wine "$program_prefix" ./app.exe >"$work/run.out" 2>"$work/run.err" </dev/null) || status=$?
tr -d '\r' <"$work/run.out" >"$work/run.txt"
show "program stderr" "$work/run.err"
[ "$status" -eq 0 ] || { show "program stdout" "$work/run.txt"; fail "the program exited with status $status"; }
if ! cmp -s "$case_dir/expected.txt" "$work/run.txt"; then
  diff "$case_dir/expected.txt" "$work/run.txt" || true
  fail "the program's calls did not all return the expected values"
fi
echo "monkey client $name ($arch): $(grep -c '^ok ' "$work/run.txt") calls right"
