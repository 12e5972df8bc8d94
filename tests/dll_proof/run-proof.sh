#!/usr/bin/env bash
# Proves that the glue source the Windows converter generates compiles and
# works against a real quillstem.dll, for one target architecture:
#   run-proof.sh ARCH CONVERTER_EXE CONVERTER_PREFIX PROGRAM_PREFIX WORK_DIR
# ARCH is x86_64 or i686: the mingw-w64 toolchain that builds the library and
# the test program, which run in PROGRAM_PREFIX. The converter is always the
# 64-bit build and runs in CONVERTER_PREFIX. WORK_DIR is emptied first.
# PROOF_CC and PROOF_CXX name the compilers (default: ARCH-w64-mingw32-gcc, -g++).
set -euo pipefail

arch=$1
converter=$2
converter_prefix=$3
program_prefix=$4
work=$5
here=$(cd "$(dirname "$0")" && pwd)
cc=${PROOF_CC:-$arch-w64-mingw32-gcc}
cxx=${PROOF_CXX:-$arch-w64-mingw32-g++}

fail() {
  echo "dll_proof ($arch) FAILED: $*" >&2
  exit 1
}

show() {  # show TITLE FILE: a file's text in the log, when it has any
  if [ -s "$2" ]; then
    echo "--- $1:"
    cat -A "$2"
    echo "---"
  fi
}

# Without a display the converter's completion notice cannot wait for a click.
run_wine() {  # run_wine PREFIX PROGRAM ARGS...
  env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX="$1" WINEDEBUG=-all wine "${@:2}"
}

build_library() {
  echo "== building quillstem.dll ($arch)"
  # --kill-at exports the 32-bit __stdcall functions without their @N suffix.
  "$cc" -std=c11 -O2 -Wall -Wextra -Werror -shared -static-libgcc \
    -Wl,--kill-at -o "$work/run/quillstem.dll" "$here/quillstem_dll.c" ||
    fail "the test library did not build"
}

convert() {
  echo "== converting quillstem.decls with $converter"
  [ -f "$converter" ] || fail "no Windows converter at $converter (build the windows preset first)"
  cp "$converter" "$work/convert/quillstem2monkey.exe"
  cp "$here/quillstem.decls" "$work/convert/"
  local status=0
  run_wine "$converter_prefix" "$work/convert/quillstem2monkey.exe" \
    >"$work/convert.out" 2>"$work/convert.err" </dev/null || status=$?
  show "converter stdout" "$work/convert.out"
  show "converter stderr" "$work/convert.err"
  [ "$status" -eq 0 ] || fail "the converter exited with status $status, expected 0"
  [ -f "$work/convert/quillstemlib.cpp" ] || fail "the converter wrote no quillstemlib.cpp"
}

compile_program() {
  echo "== compiling the generated quillstemlib.cpp into the test program ($arch)"
  local status=0
  # No UNICODE: the glue source's LPCTSTR has to be const char*.
  "$cxx" -std=c++17 -Wall -Wextra -static \
    -I "$here" -I "$work/convert" -o "$work/run/proof.exe" "$here/proof_main.cpp" \
    2>"$work/compile.log" || status=$?
  if [ -s "$work/compile.log" ]; then
    echo "--- compiler diagnostics (shown, not failed on):"
    cat "$work/compile.log"
    echo "---"
  fi
  [ "$status" -eq 0 ] || fail "the generated glue source did not compile into the test program"
}

# run_program MODE EXPECTED_STDOUT_FILE: runs the test program next to the
# library and compares what the glue source printed, byte for byte.
run_program() {
  echo "== running the test program: $1"
  local status=0
  (cd "$work/run" && run_wine "$program_prefix" ./proof.exe "$1" \
    >"$work/$1.out" 2>"$work/$1.err" </dev/null) || status=$?
  cat "$work/$1.err"
  [ "$status" -eq 0 ] || fail "the test program ($1) exited with status $status"
  if ! cmp -s "$2" "$work/$1.out"; then
    show "expected stdout ($1)" "$2"
    show "actual stdout ($1)" "$work/$1.out"
    fail "the glue source's output ($1) is not the expected bytes"
  fi
  echo "stdout ($1) is exactly as expected"
}

rm -rf "$work"
mkdir -p "$work/convert" "$work/run"
build_library
convert
compile_program

# The one line InitDLL prints for the function the library lacks. The program
# writes "\n" to a text-mode stream, which the C runtime writes as "\r\n".
printf 'Function dxMissing ("dMissing") declared but not found in DLL!\r\n' >"$work/loaded.expected"
run_program loaded "$work/loaded.expected"

mv "$work/run/quillstem.dll" "$work/run/quillstem.dll.away"
: >"$work/absent.expected"
run_program absent "$work/absent.expected"

echo "dll_proof ($arch) passed"
