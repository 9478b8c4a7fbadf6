#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts and stops the headless Wayland compositor the window tests run under
# as native Wayland clients, and runs a test as its client: weston with its
# desktop shell, as on a desktop, on a screen of the given size. CTest runs
# "start" before the first Wayland test and "stop" after the last, failed
# ones included.
#
# STATE_DIR keeps the compositor's process id, configuration and log. Its
# socket lives elsewhere: a Unix socket's path may be at most 108 bytes long,
# which a build folder in a deep checkout already exceeds. The socket gets a
# private folder of its own under /tmp (mode 0700), which "stop" removes.
#
#   weston.sh start STATE_DIR SOCKET WIDTHxHEIGHT
#   weston.sh run STATE_DIR SOCKET PROGRAM [ARGUMENT...]
#   weston.sh stop STATE_DIR SOCKET
set -euo pipefail
command="$1"
state="$2"
socket="$3"
pidfile="$state/$socket.pid"
# Names the private folder that holds the socket.
runtimefile="$state/$socket.runtime"

# The private folder of the socket, as "start" made it; nothing otherwise.
runtime_folder() {
    [ -f "$runtimefile" ] || return 0
    local folder
    folder="$(cat "$runtimefile")"
    # Only a folder this script made, and of this user: the file may be left
    # from a machine that has since rebooted and someone else took the name.
    case "$folder" in
    /tmp/zifferion-wayland.*)
        if [ -d "$folder" ] && [ -O "$folder" ] && [ ! -L "$folder" ]; then
            echo "$folder"
        fi
        ;;
    esac
}

stop() {
    if [ -f "$pidfile" ]; then
        local pid
        pid="$(cat "$pidfile")"
        # Only the compositor this script started: a pid from a machine that
        # has since rebooted may belong to anything.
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
    fi
    local folder
    folder="$(runtime_folder)"
    if [ -n "$folder" ]; then
        rm -rf "$folder"
    fi
    rm -f "$pidfile" "$runtimefile"
}

case "$command" in
start)
    size="$4"
    mkdir -p "$state"
    # A compositor left over from an interrupted run goes first.
    stop
    runtime="$(mktemp -d /tmp/zifferion-wayland.XXXXXX)"
    echo "$runtime" >"$runtimefile"
    # Whatever stops this script before the compositor answers takes the
    # compositor and its folder along.
    trap 'stop' ERR
    trap 'stop; exit 1' INT TERM
    # No panel (it would cover the top of the screen) and no screen lock
    # after an idle time: the tests see the whole screen, always unlocked.
    cat >"$state/$socket.ini" <<INI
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
        --config="$state/$socket.ini" --log="$state/$socket.log" \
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
    cat "$state/$socket.log" >&2 || true
    stop
    exit 1
    ;;
run)
    shift 3
    runtime="$(runtime_folder)"
    if [ -z "$runtime" ] || [ ! -S "$runtime/$socket" ]; then
        echo "no weston listens for $socket: its start failed (see $state/$socket.log)" >&2
        exit 1
    fi
    XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" exec "$@"
    ;;
stop)
    stop
    echo "weston for $socket stopped"
    ;;
*)
    echo "usage: $0 start|run|stop STATE_DIR SOCKET [WIDTHxHEIGHT | PROGRAM...]" >&2
    exit 2
    ;;
esac
