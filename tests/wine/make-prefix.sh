#!/usr/bin/env bash
# Makes (or refreshes) a Wine prefix for the tests: make-prefix.sh DIR win64|win32
set -euo pipefail
prefix=$1
arch=$2
mkdir -p "$(dirname "$prefix")"
export WINEPREFIX=$prefix WINEARCH=$arch WINEDEBUG=-all
# No display: the prefix must come up headless, as the stream tests run.
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$prefix/system.reg" ]; then
  wineboot --init >/dev/null 2>&1
fi
wineserver --wait
test -f "$prefix/system.reg"
echo "wine prefix ready: $prefix ($arch)"
