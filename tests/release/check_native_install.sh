#!/usr/bin/env bash
# `cmake --install` of the native build, into a scratch prefix: the program
# under bin/, the README and the example under share/doc, nothing else; and
# the installed program converts the installed example.
#
# Usage: check_native_install.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1 build=$2

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/install.XXXXXX")
trap 'rm -rf "$work"' EXIT

"$cmake" --install "$build" --prefix "$work/prefix" >"$work/install.log" 2>&1 ||
  fail "cmake --install failed: $(cat "$work/install.log")"
listing=$(cd "$work/prefix" && find . -type f | sort)
expected=$(printf '%s\n' ./bin/quillstem2monkey ./share/doc/quillstem2monkey/README.md \
  ./share/doc/quillstem2monkey/examples/quillstem.decls | sort)
[ "$listing" = "$expected" ] || fail "installed:"$'\n'"$listing"$'\n'"instead of:"$'\n'"$expected"
[ -x "$work/prefix/bin/quillstem2monkey" ] || fail "the installed program is not executable"

mkdir "$work/run"
cp "$work/prefix/bin/quillstem2monkey" "$work/prefix/share/doc/quillstem2monkey/examples/quillstem.decls" "$work/run/"
status=0
"$work/run/quillstem2monkey" >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 0 ] || fail "the installed program exited with status $status: $(cat "$work/err")"
for output in quillstemlib.cpp quillstem.monkey; do
  [ -s "$work/run/$output" ] || fail "the installed program wrote no $output for the example"
done
echo "ok: cmake --install gives bin/quillstem2monkey and its documents, and it converts the example"
