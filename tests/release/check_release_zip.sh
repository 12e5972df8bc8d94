#!/usr/bin/env bash
# The release zip as a user gets it: packed by CPack from a Windows build
# tree, unpacked, holding exactly the program, README.md and the example, and
# the program from it passing the end-to-end cases under Wine.
#
# Usage: check_release_zip.sh CPACK WINDOWS_BUILD_DIR ZIP_NAME SOURCE_DIR
#          E2E_TESTS WINEPREFIX WINE_LOADER PYTHON VERSION ARCHITECTURE LLVM_READOBJ
# The last four run tests/resources/check_resources.py on the unpacked program.
set -euo pipefail

cpack=$1 build=$2 zip=$3 source=$4 e2e=$5 prefix=$6 loader=$7
python=$8 version=$9 architecture=${10} readobj=${11}

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/release.XXXXXX")
trap 'rm -rf "$work"' EXIT

[ -f "$build/CPackConfig.cmake" ] || fail "no CPack configuration in $build (build the Windows preset)"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$work/cpack.log")"
[ -f "$work/package/$zip.zip" ] || fail "cpack made no $zip.zip: $(ls "$work/package")"

mkdir "$work/unpacked"
(cd "$work/unpacked" && cmake -E tar xf "$work/package/$zip.zip") || fail "$zip.zip does not unpack"
top=$work/unpacked/$zip
listing=$(cd "$work/unpacked" && find . -type f | sort)
expected=$(printf './%s\n' "$zip/README.md" "$zip/examples/quillstem.decls" "$zip/quillstem2monkey.exe" | sort)
[ "$listing" = "$expected" ] || fail "$zip.zip holds:"$'\n'"$listing"$'\n'"instead of:"$'\n'"$expected"
cmp -s "$source/README.md" "$top/README.md" || fail "the README in $zip.zip is not the project's"
cmp -s "$source/examples/quillstem.decls" "$top/examples/quillstem.decls" || fail "the example in $zip.zip differs"
echo "ok: $zip.zip holds the program, README.md and examples/quillstem.decls"

"$python" "$source/tests/resources/check_resources.py" "$top/quillstem2monkey.exe" "$version" "$architecture" \
  "$readobj" || fail "the program in $zip.zip lost its resources"

# Every fixture case and every folder name, against the unpacked program.
"$e2e" --exe="$top/quillstem2monkey.exe" --wine-prefix="$prefix" --wine="$loader" \
  --gtest_filter='FixtureCases.*:Names/FolderNames.*' --gtest_brief=1 ||
  fail "the program in $zip.zip fails end-to-end cases"
echo "ok: the program in $zip.zip passes the end-to-end cases"
