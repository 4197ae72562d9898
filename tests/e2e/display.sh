# Sourced: start_display starts Xvfb on a display number nobody else uses (-displayfd) and
# exports DISPLAY; stop_display ends it again. Every script that runs Wine here uses them.
display_pid=""

start_display() {
    local number_file
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$number_file" 2>/dev/null &
    display_pid=$!
    for _ in $(seq 100); do
        [ -s "$number_file" ] && break
        kill -0 "$display_pid" 2>/dev/null || { echo "Xvfb did not start" >&2; rm -f "$number_file"; return 1; }
        sleep 0.1
    done
    [ -s "$number_file" ] || { echo "Xvfb gave no display number" >&2; rm -f "$number_file"; return 1; }
    DISPLAY=":$(head -n1 "$number_file")"
    export DISPLAY
    rm -f "$number_file"
}

stop_display() {
    [ -n "$display_pid" ] || return 0
    kill "$display_pid" 2>/dev/null || true
    wait "$display_pid" 2>/dev/null || true
    display_pid=""
}
