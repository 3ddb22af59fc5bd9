# Sourced by the desktop tests that run the real program under an X server of their own: a
# temporary folder, the processes started (ended in reverse order, with the folder, on exit),
# failing, waiting, and the X server itself.

tmp=$(mktemp -d)
pids=()
opruimen() {
    local p
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        p=${pids[i]}
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf "$tmp"
}
trap opruimen EXIT

fout() {
    echo "FAIL: $*" >&2
    exit 1
}

# Waits for a command to succeed: up to thirty seconds, as a loaded CI machine may start a
# server slowly.
wacht() {
    local i
    for ((i = 0; i < 300; i++)); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Starts an X server of WIDTHxHEIGHT with any further Xvfb options, and points DISPLAY at it. It
# picks a free display itself, so that tests can run side by side.
start_x() {
    local maat=$1
    shift
    exec 3>"$tmp/scherm"
    Xvfb -displayfd 3 -screen 0 "${maat}x24" -nolisten tcp -auth /dev/null "$@" \
        >"$tmp/xvfb.log" 2>&1 &
    pids+=($!)
    exec 3>&-
    wacht test -s "$tmp/scherm" || fout "the X server did not start"
    export DISPLAY=:$(head -n1 "$tmp/scherm")
}
