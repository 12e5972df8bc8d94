# shellcheck shell=bash
# The steps that the console client (run-client.sh) and the desktop game
# (run-game.sh) share. Sourced; the caller sets `arch`, `name` and `work`.

drivers=$(cd "$(dirname "${BASH_SOURCE[0]}")/drivers" && pwd)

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
run_wine_headless() {  # run_wine_headless PREFIX PROGRAM ARGS...
  env -u DISPLAY -u WAYLAND_DISPLAY WINEPREFIX="$1" WINEDEBUG=-all wine "${@:2}"
}

# convert_case CONVERTER PREFIX CASE_DIR: the Windows converter, as a user
# runs it, beside the case's declarations; leaves the outputs in
# $work/convert.
convert_case() {
  echo "== converting $3/quillstem.decls with $1"
  [ -f "$1" ] || fail "no Windows converter at $1 (build the windows preset first)"
  mkdir -p "$work/convert"
  cp "$1" "$work/convert/quillstem2monkey.exe"
  cp "$3/quillstem.decls" "$work/convert/"
  local status=0
  run_wine_headless "$2" "$work/convert/quillstem2monkey.exe" \
    >"$work/convert.out" 2>"$work/convert.err" </dev/null || status=$?
  show "converter stdout" "$work/convert.out"
  show "converter stderr" "$work/convert.err"
  [ "$status" -eq 0 ] || fail "the converter exited with status $status"
}

# gather_program CASE_DIR DEST: the converter's outputs and the case's Monkey
# files. A case with calls.monkey leaves the program around them to the
# shared drivers, which the caller copies or writes.
gather_program() {
  mkdir -p "$2"
  cp "$work/convert/quillstemlib.cpp" "$work/convert/quillstem.monkey" "$1"/*.monkey "$2/"
  if [ -f "$1/calls.monkey" ]; then
    cp "$drivers/client_check.monkey" "$2/"
  fi
}

# translate TRANSLATOR DIR PROGRAM TRANSLATED ARGS...: the real translator on
# DIR/PROGRAM with ARGS; TRANSLATED is the C++ it must have written. It prints
# "Building..." once the C++ is written; what it builds after that is not the
# test's.
translate() {
  echo "== translating $3 with the Monkey translator"
  (cd "$2" && MONKEYDIR="$1" "$1/bin/transcc_linux" "${@:5}" "$3") >"$work/translate.log" 2>&1 || true
  if [ ! -f "$4" ] || ! grep -q '^Building\.\.\.' "$work/translate.log"; then
    show "translator output" "$work/translate.log"
    fail "the translator did not translate the program"
  fi
}

# build_test_library CASE_DIR DLL: the case's library. Exports are the C
# names (stdcall decorations cut off), or exactly what the case's
# quillstem_dll.def lists, so that a case can export a decorated name.
build_test_library() {
  local exports=(-Wl,--kill-at)
  if [ -f "$1/quillstem_dll.def" ]; then
    exports=(-Wl,--enable-stdcall-fixup "$1/quillstem_dll.def")
  fi
  "$arch-w64-mingw32-gcc" -std=c11 -O2 -Wall -Wextra -Werror -shared -static-libgcc \
    -o "$2" "$1/quillstem_dll.c" "${exports[@]}" || fail "the test library did not build"
}

# check_output EXPECTED ACTUAL_WITH_CR: the program's lines, CR LF cut to LF,
# against the expected text, whole.
check_output() {
  tr -d '\r' <"$2" >"$work/run.txt"
  if ! cmp -s "$1" "$work/run.txt"; then
    diff "$1" "$work/run.txt" || true
    fail "the program's calls did not all return the expected values"
  fi
  echo "monkey client $name ($arch): $(grep -c '^ok ' "$work/run.txt") calls right"
}
