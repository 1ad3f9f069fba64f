#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. Xvfb picks a free display itself and says
# which once it accepts connections (-displayfd), so runs one after another or side by side
# never meet on one display, as with xvfb-run -a after a server was killed. -noreset: by
# default the server resets when its last client leaves, and refuses connections meanwhile,
# so a program started just after a quick xdotool query could not connect.
# usage: on_xvfb.sh WIDTHxHEIGHTxDEPTH COMMAND [ARG...]
set -euo pipefail
screen=$1
shift
dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$dir/display" 2>"$dir/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
if ! read -r display <"$dir/display"; then
    echo "Xvfb did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
fi
status=0
DISPLAY=":$display" "$@" || status=$?
[ "$status" = 0 ] || { echo "--- Xvfb :$display said:" >&2; cat "$dir/server.log" >&2; }
exit "$status"
