#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts and stops the headless Wayland compositor the window tests run under
# as native Wayland clients: weston with its desktop shell, as on a desktop,
# on a screen of the given size, listening on RUNTIME_DIR/SOCKET. CTest runs
# "start" before the first Wayland test and "stop" after the last, failed
# ones included.
#
#   weston.sh start RUNTIME_DIR SOCKET WIDTHxHEIGHT
#   weston.sh stop RUNTIME_DIR SOCKET
set -euo pipefail
command="$1"
runtime="$2"
socket="$3"
pidfile="$runtime/$socket.pid"

stop() {
    [ -f "$pidfile" ] || return 0
    local pid
    pid="$(cat "$pidfile")"
    # Only the compositor this script started: a pid from a machine that has
    # since rebooted may belong to anything.
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = weston ]; then
        kill "$pid"
        for _ in $(seq 1 100); do
            [ -e "/proc/$pid" ] || break
            sleep 0.1
        done
        if [ -e "/proc/$pid" ]; then
            kill -KILL "$pid"
        fi
    fi
    rm -f "$pidfile" "$runtime/$socket" "$runtime/$socket.lock"
}

case "$command" in
start)
    size="$4"
    mkdir -p "$runtime"
    chmod 0700 "$runtime"
    # A compositor left over from an interrupted run goes first.
    stop
    # No panel (it would cover the top of the screen) and no screen lock
    # after an idle time: the tests see the whole screen, always unlocked.
    cat >"$runtime/$socket.ini" <<INI
[core]
idle-time=0

[shell]
panel-position=none
locking=false
INI
    # Its own session and no terminal, so that CTest, which waits for
    # the test's output to end, does not wait for the compositor.
    XDG_RUNTIME_DIR="$runtime" setsid weston --backend=headless-backend.so \
        --socket="$socket" --width="${size%x*}" --height="${size#*x}" \
        --config="$runtime/$socket.ini" --log="$runtime/$socket.log" \
        </dev/null >/dev/null 2>&1 &
    echo $! >"$pidfile"
    for _ in $(seq 1 100); do
        if [ -S "$runtime/$socket" ]; then
            echo "weston listens on $runtime/$socket (${size})"
            exit 0
        fi
        if ! kill -0 "$(cat "$pidfile")" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    echo "weston did not start; its log:" >&2
    cat "$runtime/$socket.log" >&2 || true
    stop
    exit 1
    ;;
stop)
    stop
    echo "weston on $runtime/$socket stopped"
    ;;
*)
    echo "usage: $0 start|stop RUNTIME_DIR SOCKET [WIDTHxHEIGHT]" >&2
    exit 2
    ;;
esac
