#!/usr/bin/env bash
# Installs the built program into a temporary prefix and starts it twice as its desktop
# entry's Exec line says, with an empty home folder: the first start makes the working
# folder and fills it from the installed data folder; the second finds everything in place.
# usage: installed.sh <build folder>   (needs a display: run under on_xvfb.sh)
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cmake --install "$build" --prefix "$tmp/prefix" >/dev/null
# A file only the installed data folder has shows that this is where the copies come from.
echo "installed" > "$tmp/prefix/share/nrgs/marker.nrg"
exec_line=$(sed -n 's/^Exec=//p' "$tmp/prefix/share/applications/"*.desktop)
mkdir "$tmp/home"
work="$tmp/home/.local/share/nrgs"

start() {
    (cd / && env -u XDG_DATA_HOME -u NRGS_HOME HOME="$tmp/home" PATH="$tmp/prefix/bin:$PATH" \
        QT_QPA_PLATFORM=xcb NRGS_EXIT_AFTER_FIRST_PAINT=1 $exec_line)
}
fail() { echo "FAILED: $*" >&2; exit 1; }

start
[ -f "$work/marker.nrg" ] || fail "the installed texts were not copied into $work"
[ -f "$work/nrgs.cfg" ] || fail "no nrgs.cfg was made"
[ "$(ls "$work"/*.nrg | wc -l)" -gt 20 ] || fail "the shipped texts are missing"
printf '0\r\n7\r\n' > "$tmp/settings"
# The learner's settings and files stay as they are at the second start.
{ cat "$tmp/settings"; tail -n +3 "$work/nrgs.cfg"; } > "$tmp/cfg" && cp "$tmp/cfg" "$work/nrgs.cfg"
echo "mine" > "$work/marker.nrg"
start
cmp -s "$tmp/cfg" "$work/nrgs.cfg" || fail "nrgs.cfg changed at the second start"
[ "$(cat "$work/marker.nrg")" = mine ] || fail "a file of the learner's was overwritten"
echo "passed"
