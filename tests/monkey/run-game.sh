#!/usr/bin/env bash
# Takes one declarations file the whole way a Monkey user does for a game of
# the desktop target (Desktop_Game_(Glfw3): mojo, GLFW, OpenAL), for one
# architecture:
#   run-game.sh ARCH ORDER CONVERTER_EXE CONVERTER_PREFIX GAME_PREFIX TRANSLATOR_DIR
#               NATIVE_OBJECTS OPENAL_DLL CASE_DIR WORK_DIR
# The Windows converter (under Wine, in CONVERTER_PREFIX) turns CASE_DIR's
# quillstem.decls into the glue source and module. A game that imports the
# module and mojo in ORDER (mojo_first or module_first) and makes CASE_DIR's
# calls.monkey calls (drivers/client_game.monkey) is translated by the real
# translator in TRANSLATOR_DIR, compiled by mingw-w64 for ARCH as the target's
# release build does and linked with the target's native objects, which the
# file NATIVE_OBJECTS lists. It runs in GAME_PREFIX on a virtual display,
# beside CASE_DIR's test library and OPENAL_DLL, the stand-in for the
# OpenAL32.dll that Wine lacks. It must print CASE_DIR's expected.txt from Main
# and, on x86_64, where Wine's OpenGL is the host's Mesa, "OnCreate 640x480"
# and expected.txt again from OnCreate, with the window open. WORK_DIR is
# emptied first.
set -euo pipefail

arch=$1
order=$2
converter=$3
converter_prefix=$4
game_prefix=$5
translator=$6
native_objects=$7
openal_dll=$8
case_dir=$9
work=${10}
name="$(basename "$case_dir") game, $order"

. "$(dirname "$0")/client-steps.sh"

rm -rf "$work"
mkdir -p "$work/game" "$work/obj" "$work/run"

convert_case "$converter" "$converter_prefix" "$case_dir"

gather_program "$case_dir" "$work/game"
cp "$drivers/client_game.monkey" "$work/game/"
case $order in
  mojo_first) imports=$'Import mojo\nImport quillstem' ;;
  module_first) imports=$'Import quillstem\nImport mojo' ;;
  *) fail "unknown import order $order" ;;
esac
with_window=False
[ "$arch" = x86_64 ] && with_window=True
cat >"$work/game/game.monkey" <<EOF
$imports
Import client_game

Function Main:Int()
	Return RunClientGame($with_window)
End
EOF
# -update: translate only; the translator's own build would run make for Linux.
translated=$work/game/game.build/glfw3/main.cpp
translate "$translator" "$work/game" game.monkey "$translated" -update '-target=Desktop_Game_(Glfw3)' \
  -config=release -builddir=game.build

# The order is the point of the run: the glue must stand where ORDER puts it,
# before or after mojo's own C++.
glue_line=$(grep -n -m1 '^HINSTANCE QS_DLL;' "$translated" | cut -d: -f1)
mojo_line=$(grep -n -m1 '^class gxtkGraphics' "$translated" | cut -d: -f1)
[ -n "$glue_line" ] && [ -n "$mojo_line" ] || fail "no glue source or no mojo in the translated game"
if [ "$order" = mojo_first ]; then
  [ "$glue_line" -gt "$mojo_line" ] || fail "the translated game holds the glue source before mojo's C++"
else
  [ "$glue_line" -lt "$mojo_line" ] || fail "the translated game holds the glue source after mojo's C++"
fi

echo "== compiling the translated game and the test library ($arch)"
build_test_library "$case_dir" "$work/run/quillstem.dll"
template=$translator/targets/glfw3/template
includes=(-I "$template/glfw3/include" -I "$template/glfw3/src" -I "$template/openal/include" -I "$template/stb")
openal_libs=$template/openal/libs/Win32
[ "$arch" = x86_64 ] && openal_libs=$template/openal/libs/Win64
status=0
"$arch-w64-mingw32-g++-posix" -O2 -DNDEBUG -w "${includes[@]}" -c -o "$work/obj/main.o" "$translated" \
  2>"$work/compile.log" || status=$?
if [ "$status" -ne 0 ]; then
  show "compiler diagnostics" "$work/compile.log"
  fail "the translated game (with the glue source) did not compile"
fi
mapfile -t objects <"$native_objects"
for object in "${objects[@]}"; do
  [ -f "$object" ] || fail "no $object (the desktop target's native objects are built with the project)"
done
"$arch-w64-mingw32-g++-posix" -static -Wl,--subsystem,windows -o "$work/run/MonkeyGame.exe" "${objects[@]}" \
  "$work/obj/main.o" -L "$openal_libs" -lcomdlg32 -lgdi32 -lopengl32 -lOpenAL32 -lws2_32 2>"$work/link.log" ||
  { show "linker diagnostics" "$work/link.log"; fail "the game did not link"; }

# Every OpenAL function the game imports must be one the stand-in exports, or
# Wine refuses to start the game.
"$arch-w64-mingw32-objdump" -p "$work/run/MonkeyGame.exe" |
  awk '/DLL Name:/ { inside = ($3 == "OpenAL32.dll"); next }
       inside && NF == 0 { inside = 0 }
       inside && $1 != "vma:" && NF >= 3 { print $3 }' | sort -u >"$work/openal.imports"
"$arch-w64-mingw32-objdump" -p "$openal_dll" |
  awk '/\[Ordinal\/Name Pointer\] Table/ { inside = 1; next } inside && NF == 0 { inside = 0 }
       inside { print $NF }' | sort -u >"$work/openal.exports"
[ -s "$work/openal.imports" ] || fail "the game imports nothing from OpenAL32.dll: the import list did not read"
missing=$(comm -23 "$work/openal.imports" "$work/openal.exports")
[ -z "$missing" ] || fail "the stand-in OpenAL32.dll ($openal_dll) lacks what the game imports: ${missing//$'\n'/ }"
cp "$openal_dll" "$work/run/OpenAL32.dll"
# mojo's font, which the game loads from beside itself once the window exists.
cp -r "$work/game/game.build/glfw3/gcc_linux/Release/data" "$work/run/"

{
  cat "$case_dir/expected.txt"
  if [ "$with_window" = True ]; then
    echo "OnCreate 640x480"
    cat "$case_dir/expected.txt"
  fi
} >"$work/expected.txt"

# One game at a time on a prefix: its desktop takes the display of the first
# program that starts it, so each run has its display and ends the prefix's
# Wine server before the next begins. Wine's own messages stay out of the
# game's output.
xvfb_pid=
stop_display() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}
trap stop_display EXIT

start_display() {  # -displayfd: the server takes a free display and names it once it accepts clients
  local display_fd
  exec {display_fd}>"$work/display"
  Xvfb -displayfd "$display_fd" -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {display_fd}>&-
  local deadline=$((SECONDS + 30))
  until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
    kill -0 "$xvfb_pid" 2>/dev/null || { show "Xvfb" "$work/xvfb.log"; fail "Xvfb did not start"; }
    [ $SECONDS -lt $deadline ] || fail "Xvfb did not give its display within 30 seconds"
    sleep 0.1
  done
  display=:$(head -n1 "$work/display")
}

exec {lock_fd}>"$game_prefix.lock"
flock "$lock_fd"
# A server left by a run that was killed would still hold that run's display.
WINEPREFIX=$game_prefix wineserver -k 2>/dev/null || true
start_display
echo "== running the game on display $display"
status=0
(cd "$work/run" && env -u WAYLAND_DISPLAY DISPLAY="$display" WINEPREFIX="$game_prefix" WINEDEBUG=-all \
  timeout 120 wine ./MonkeyGame.exe >"$work/run.out" 2>"$work/run.err" </dev/null) || status=$?
WINEPREFIX=$game_prefix wineserver -k 2>/dev/null || true
stop_display
exec {lock_fd}>&-

show "game stderr" "$work/run.err"
if [ "$status" -ne 0 ]; then
  show "game stdout" "$work/run.out"
  [ "$status" -ne 124 ] || fail "the game did not end within 120 seconds"
  fail "the game exited with status $status"
fi
check_output "$work/expected.txt" "$work/run.out"
