#!/usr/bin/env bash
# Runs a Windows program under Wine on a desktop of its own: on_desktop.sh EXE [ARGS...]. Wine
# makes no window without a display, and without a window manager every window it hides waits
# two seconds to be withdrawn; so Xvfb and openbox, ended with the program.
set -uo pipefail
fd_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$wm" "$xvfb" 2>/dev/null; rm -f "$fd_file"' EXIT
for _ in $(seq 100); do
    [ -s "$fd_file" ] && break
    sleep 0.05
done
export DISPLAY=:$(head -n1 "$fd_file")
openbox >/dev/null 2>&1 &
wm=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
wine "$@"
