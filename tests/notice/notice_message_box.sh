#!/usr/bin/env bash
# The completion notice as a user meets it: the Windows converter under Wine on
# a virtual X display. A run that converts a function line must show the box
# and wait until it is dismissed, then exit 0; runs that accept no function
# line must show no box and exit 0 by themselves.
#
# Started as Explorer starts it (`wine start /wait /unix`: no standard output
# at all), the converter must show its console lines in one warning box
# instead, at the end of the run, and then end as it would from a console:
# the same outputs, the notice where there is one, exit status 0.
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
cases=$(cd "$(dirname "$0")/../e2e/cases" && pwd)
readonly cases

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

# The manifest asks for Common Controls 6: the process must have loaded the
# comctl32 of that side-by-side assembly, not the old system copy.
expect_common_controls_6() {  # PROBE_OUTPUT
  grep -qiE '^comctl32: .*\\winsxs\\[a-z0-9]+_microsoft\.windows\.common-controls_6595b64144ccf1df_6\.' "$1" ||
    fail "the box's program did not load comctl32 from the Common Controls 6 assembly"
}

check_box_contents() {  # DIR
  local seen=$work/box.probe
  timeout 60 wine "$probe" describe "$caption" >"$seen" 2>&1 || fail "the probe found no dialog captioned $caption"
  expect_common_controls_6 "$seen"
  expect_line "$seen" "text: $notice" "the box does not show the notice"
  expect_line "$seen" "icon: information" "the box does not show the information icon"
  expect_line "$seen" "button: OK" "the box has no OK button"
  [ "$(grep -c '^button: ' "$seen")" -eq 1 ] || fail "the box has more buttons than OK"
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

# As Explorer starts it: `start` hands the program no standard handles.
launch_without_stdout() {  # DIR NAME
  (cd "$work/elsewhere" && exec wine start /wait /unix "$1/quillstem2monkey.exe") >"$work/$2.out" 2>"$work/$2.err" &
  converter_pid=$!
}

expect_same_file() {  # EXPECTED ACTUAL WHAT
  [ -f "$2" ] || fail "$3: $(basename "$2") was not written"
  cmp -s "$1" "$2" || fail "$3: $(basename "$2") differs from $1"
}

window_is_there() { box_windows | grep -qx "$1"; }

# Presses OK on one box and waits until that box is gone; the converter may go
# on to show another one, so its exit is not what tells.
dismiss_one_box() {  # WINDOW
  local attempt deadline
  for attempt in 1 2 3 4 5; do
    timeout 5 xdotool windowfocus --sync "$1" >/dev/null 2>&1 || true
    xdotool key Return >/dev/null 2>&1 || true
    deadline=$((SECONDS + 3))
    while window_is_there "$1"; do
      [ "$SECONDS" -lt "$deadline" ] || break
      sleep 0.2
    done
    window_is_there "$1" || return 0
    echo "note: the box was still up after key press $attempt"
  done
  return 1
}

# Waits for the next box of the run, reads it and dismisses it; what the probe
# saw stays in $work/NAME.probe.
read_and_dismiss_box() {  # NAME DIR
  local window outcome=0 seen=$work/$1.probe
  window=$(wait_for_box) || outcome=$?
  [ "$outcome" -ne 1 ] || fail "$1: the converter ended without showing a window captioned $caption"
  [ "$outcome" -ne 2 ] || fail "$1: no window captioned $caption appeared within $box_wait s"
  timeout 60 wine "$probe" describe "$caption" >"$seen" 2>&1 || fail "$1: the probe found no dialog captioned $caption"
  [ "$(grep -c '^button: ' "$seen")" -eq 1 ] || fail "$1: the box has other buttons than OK"
  expect_line "$seen" "button: OK" "$1: the box has no OK button"
  [ "$(grep -c '^text: ' "$seen")" -eq 1 ] || fail "$1: the box shows more than one text"
  expect_line "$seen" "owner: none" "$1: the box has an owner window"
  expect_line "$seen" "image: $(winepath -w "$2/quillstem2monkey.exe")" "$1: the box is not the converter's"
  expect_common_controls_6 "$seen"
  sleep 1
  is_running "$converter_pid" || fail "$1: the converter ended while its box was still up"
  dismiss_one_box "$window" || fail "$1: the box did not go away when dismissed"
}

check_no_stdout_no_declarations() {
  local dir=$work/no_stdout_no_decls
  make_folder "$dir"
  launch_without_stdout "$dir" no_stdout_no_decls
  read_and_dismiss_box lines_box "$dir"
  local seen=$work/lines_box.probe
  local lines='\nGah, failed! Probably not in same folder as quillstem.decls...\nGo back to the top and READ this time!'
  expect_line "$seen" "text: $lines" "the box does not hold the three lines for no functions"
  expect_line "$seen" "icon: warning" "the box of lines does not show the warning icon"
  wait_for_exit "$converter_pid" "$exit_wait" || fail "the converter did not end after its box of lines"
  collect_converter
  [ "$converter_status" -eq 0 ] || fail "without standard output the converter exited with status $converter_status"
  [ -z "$(box_windows)" ] || fail "a notice followed the lines for no functions"
  expect_same_file "$cases/no_declarations_file/quillstemlib.cpp" "$dir/quillstemlib.cpp" "no declarations file"
  expect_same_file "$cases/no_declarations_file/quillstem.monkey" "$dir/quillstem.monkey" "no declarations file"
  echo "ok: without standard output and declarations, one box holds the three lines; preambles written; exit 0"
}

check_no_stdout_reading_stop() {
  local dir=$work/no_stdout_stop case=$cases/stop_line_without_colon
  make_folder "$dir"
  cp "$case/quillstem.decls" "$dir/"
  launch_without_stdout "$dir" no_stdout_stop
  # The box comes at the end of the run: both outputs are complete by then.
  local window outcome=0
  window=$(wait_for_box) || outcome=$?
  [ "$outcome" -eq 0 ] || fail "after a reading stop without standard output no box appeared"
  expect_same_file "$case/quillstemlib.cpp" "$dir/quillstemlib.cpp" "reading stop, while the box is up"
  expect_same_file "$case/quillstem.monkey" "$dir/quillstem.monkey" "reading stop, while the box is up"
  read_and_dismiss_box stop_box "$dir"
  expect_line "$work/stop_box.probe" 'text: Not taken lines without colons into account! Doh!\ndxSecond%(b%)' \
    "the box does not hold the two lines of the reading stop"
  expect_line "$work/stop_box.probe" "icon: warning" "the box of lines does not show the warning icon"
  read_and_dismiss_box notice_box "$dir"
  expect_line "$work/notice_box.probe" "text: $notice" "the completion notice did not follow the box of lines"
  expect_line "$work/notice_box.probe" "icon: information" "the notice does not show the information icon"
  wait_for_exit "$converter_pid" "$exit_wait" || fail "the converter did not end after its notice"
  collect_converter
  [ "$converter_status" -eq 0 ] || fail "after a reading stop without standard output the status is $converter_status"
  [ -z "$(box_windows)" ] || fail "a window captioned $caption is still there after the run"
  expect_same_file "$case/quillstemlib.cpp" "$dir/quillstemlib.cpp" "reading stop"
  expect_same_file "$case/quillstem.monkey" "$dir/quillstem.monkey" "reading stop"
  echo "ok: without standard output a reading stop shows its two lines, then the notice; the record is written; exit 0"
}

start_display
stop_stale_wine
topmost_honoured=$(timeout 60 wine "$probe" honours-topmost 2>&1) || fail "the probe's own box failed: $topmost_honoured"
# The run with a box comes first: it proves boxes reach this display, which
# is what gives the runs without one their meaning.
check_run_with_notice
check_run_without_notice no_decls_file -
check_run_without_notice comments_only $'; nothing but notes\n.lib "quillstem.dll"\n'
check_no_stdout_no_declarations
check_no_stdout_reading_stop
echo "notice_message_box: all cases passed"
