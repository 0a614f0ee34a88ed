#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The program, ended by SIGTERM while it waits for its script, leaves no clipboard file in the
# temporary folder; the clipboard file of an earlier run that was killed is gone at its start.
# Usage: check_signal.sh PROGRAM WORK
set -eu
program=$1
work=$2
rm -rf "$work"
mkdir -p "$work/tmp" "$work/home" "$work/config" "$work/state" "$work/runtime"
chmod 700 "$work/runtime"
export TMPDIR="$work/tmp" HOME="$work/home" XDG_CONFIG_HOME="$work/config"
export XDG_STATE_HOME="$work/state" XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=offscreen

fail() {
    echo "check_signal: $*" >&2
    exit 1
}

# A process id that no run has any more.
ended=$(sh -c 'echo $$')
: >"$TMPDIR/FRV$ended-a1B2c3"

mkfifo "$work/script"
"$program" --batch - <"$work/script" &
pid=$!
# Held open, the script never ends, so the program waits for it with its clipboard file made.
exec 3>"$work/script"
tries=0
until ls "$TMPDIR" | grep -q "^FRV$pid-"; do
    tries=$((tries + 1))
    [ "$tries" -lt 600 ] || fail "the program made no clipboard file"
    kill -0 "$pid" 2>/dev/null || fail "the program ended early"
    sleep 0.05
done
[ ! -e "$TMPDIR/FRV$ended-a1B2c3" ] || fail "the clipboard file of an ended run is still there"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
exec 3>&-
[ "$status" -eq 143 ] || fail "the program ended with status $status, not by SIGTERM"
left=$(ls -A "$TMPDIR")
[ -z "$left" ] || fail "left in the temporary folder: $left"
