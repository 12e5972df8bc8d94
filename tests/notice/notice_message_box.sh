#!/usr/bin/env bash
# The completion notice as a user meets it: the Windows converter under Wine on
# a virtual X display. A run that converts a function line must show the box
# and wait until it is dismissed, then exit 0; runs that accept no function
# line must show no box and exit 0 by themselves.
#
# Usage: notice_message_box.sh CONVERTER_EXE WINEPREFIX BOX_PROBE_EXE
# The prefix must be this test's alone: its wineserver is shut down on exit.
set -euo pipefail

converter=$1
prefix=$2
probe=$3
readonly caption=quillstem2monkey
readonly notice='Monkey conversion done!'
readonly box_wait=60 exit_wait=60

export WINEPREFIX=$prefix WINEDEBUG=-all
unset WAYLAND_DISPLAY

for tool in Xvfb xdotool wine wineserver winepath; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

[ -f "$converter" ] || { echo "FAIL: no converter at $converter (build the windows preset)" >&2; exit 1; }

work=$(cd "$(mktemp -d "${TMPDIR:-/tmp}/notice.XXXXXX")" && pwd -P)
xvfb_pid=
converter_pid=
converter_status=

cleanup() {
  local status=$?
  if [ -n "$converter_pid" ]; then kill "$converter_pid" 2>/dev/null || true; fi
  wineserver -k 2>/dev/null || true
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
  exit "$status"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

fail() {
  echo "FAIL: $*" >&2
  local log
  for log in "$work"/*.out "$work"/*.err "$work"/*.probe; do
    [ -s "$log" ] || continue
    echo "--- ${log#"$work"/}:" >&2
    cat -v "$log" >&2
  done
  if [ -n "${DISPLAY:-}" ] && command -v xwininfo >/dev/null; then
    echo "--- windows on $DISPLAY:" >&2
    xwininfo -root -tree >&2 || true
  fi
  exit 1
}

# -displayfd lets the server pick a display number nobody holds and tell us
# once it accepts clients.
start_display() {
  local fd
  exec {fd}>"$work/display"
  Xvfb -displayfd "$fd" -nolisten tcp -screen 0 1024x768x24 >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec {fd}>&-
  local deadline=$((SECONDS + 30))
  until grep -q '^[0-9][0-9]*$' "$work/display" 2>/dev/null; do
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb named no display within 30 s"
    sleep 0.1
  done
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
}

# Any process in the prefix that outlived an earlier run would hold Wine's
# desktop on a display that is gone.
stop_stale_wine() { wineserver -k 2>/dev/null || true; }

# A zombie still answers kill -0, so the process state decides.
is_running() {
  local state
  state=$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

wait_for_exit() {  # PID SECONDS
  local deadline=$((SECONDS + $2))
  while is_running "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.2
  done
}

box_windows() { xdotool search --name "^${caption}\$" 2>/dev/null || true; }

# Prints the box's X window; fails with 1 when the converter ended without
# one, with 2 when none came in time.
wait_for_box() {
  local deadline=$((SECONDS + box_wait)) window
  while :; do
    window=$(box_windows | head -n 1)
    if [ -n "$window" ]; then
      echo "$window"
      return 0
    fi
    is_running "$converter_pid" || return 1
    [ "$SECONDS" -lt "$deadline" ] || return 2
    sleep 0.2
  done
}

# The converter copy works in its own folder; it is started from another one,
# as the converter must find its files next to itself.
make_folder() {  # DIR
  mkdir -p "$1" "$work/elsewhere"
  cp "$converter" "$1/quillstem2monkey.exe"
}

launch() {  # DIR NAME
  (cd "$work/elsewhere" && exec wine "$1/quillstem2monkey.exe") >"$work/$2.out" 2>"$work/$2.err" &
  converter_pid=$!
}

# Sets converter_status; the process must have ended.
collect_converter() {
  converter_status=0
  wait "$converter_pid" || converter_status=$?
  converter_pid=
}

expect_line() {  # FILE LINE WHAT
  grep -qxF -- "$2" "$1" || fail "$3: the probe saw no line '$2'"
}

check_box_contents() {  # DIR
  local seen=$work/box.probe
  timeout 60 wine "$probe" describe "$caption" >"$seen" 2>&1 || fail "the probe found no dialog captioned $caption"
  expect_line "$seen" "text: $notice" "the box does not show the notice"
  expect_line "$seen" "button: OK" "the box has no OK button"
  [ "$(grep -c '^button: ' "$seen")" -eq 1 ] || fail "the box has more buttons than OK"
  expect_line "$seen" "icon: shown" "the box shows no icon"
  expect_line "$seen" "owner: none" "the box has an owner window"
  expect_line "$seen" "visible: yes" "the box is not visible"
  expect_line "$seen" "image: $(winepath -w "$1/quillstem2monkey.exe")" "the box is not the converter's"
  if [ "$topmost_honoured" = yes ]; then
    expect_line "$seen" "topmost: yes" "the box is not always on top"
  else
    echo "note: this Wine ignores MB_TOPMOST, so always-on-top is not checked"
  fi
}

# Focus may not have reached the box when a key arrives, so try a few times.
dismiss_box() {  # WINDOW
  local attempt
  for attempt in 1 2 3 4 5; do
    timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    xdotool key Return >/dev/null 2>&1 || true
    if wait_for_exit "$converter_pid" 3; then return 0; fi
    echo "note: the box was still up after key press $attempt"
  done
  return 1
}

check_run_with_notice() {
  local dir=$work/with_function
  make_folder "$dir"
  printf '.lib "quillstem.dll"\ndxAdd%%(a%%, b%%):"dAdd"\n' >"$dir/quillstem.decls"
  launch "$dir" with_function
  local window outcome=0
  window=$(wait_for_box) || outcome=$?
  [ "$outcome" -ne 1 ] || fail "the converter ended without showing a window captioned $caption"
  [ "$outcome" -ne 2 ] || fail "no window captioned $caption appeared within $box_wait s"
  check_box_contents "$dir"
  sleep 1
  is_running "$converter_pid" || fail "the converter ended while its box was still up"
  dismiss_box "$window" || fail "the converter did not end after its box was dismissed"
  collect_converter
  [ "$converter_status" -eq 0 ] || fail "the converter exited with status $converter_status after the box"
  [ -z "$(box_windows)" ] || fail "a window captioned $caption is still there after the run"
  local output
  for output in quillstemlib.cpp quillstem.monkey; do
    [ -s "$dir/$output" ] || fail "$output was not written next to the converter"
    [ ! -e "$work/elsewhere/$output" ] || fail "$output was written where the converter was started"
  done
  echo "ok: a run with a function line shows the notice box and waits for it"
}

# A box would hold the run until dismissed, so a run that ends by itself
# showed none; watching for one while it runs names the fault sooner.
check_run_without_notice() {  # NAME DECLS_TEXT|-
  local dir=$work/$1
  make_folder "$dir"
  if [ "$2" != - ]; then printf '%s' "$2" >"$dir/quillstem.decls"; fi
  launch "$dir" "$1"
  local deadline=$((SECONDS + exit_wait))
  while is_running "$converter_pid"; do
    [ -z "$(box_windows)" ] || fail "$1: a window captioned $caption appeared"
    [ "$SECONDS" -lt "$deadline" ] || fail "$1: the converter did not exit by itself within $exit_wait s"
    sleep 0.2
  done
  collect_converter
  [ "$converter_status" -eq 0 ] || fail "$1: the converter exited with status $converter_status"
  [ -z "$(box_windows)" ] || fail "$1: a window captioned $caption is there after the run"
  grep -qF 'Gah, failed! Probably not in same folder as quillstem.decls...' "$work/$1.out" ||
    fail "$1: the run did not take the path for no function lines"
  echo "ok: $1: no box, exit status 0"
}

start_display
stop_stale_wine
topmost_honoured=$(timeout 60 wine "$probe" honours-topmost 2>&1) || fail "the probe's own box failed: $topmost_honoured"
# The run with a box comes first: it proves boxes reach this display, which
# is what gives the runs without one their meaning.
check_run_with_notice
check_run_without_notice no_decls_file -
check_run_without_notice comments_only $'; nothing but notes\n.lib "quillstem.dll"\n'
echo "notice_message_box: all cases passed"
