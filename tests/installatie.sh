#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop and a software centre need
# of it: a valid menu entry and metainfo under the same id, the icon, the manual page.
set -euo pipefail
build=$1
doel=$(mktemp -d)
trap 'rm -rf "$doel"' EXIT
cmake --install "$build" --prefix "$doel" >/dev/null
id=org.example.quorbel
test -x "$doel/bin/quorbel"
test -s "$doel/share/icons/hicolor/scalable/apps/quorbel.svg"
desktop-file-validate "$doel/share/applications/$id.desktop"
grep -qx 'Categories=Education;Math;' "$doel/share/applications/$id.desktop"
grep -qx 'Icon=quorbel' "$doel/share/applications/$id.desktop"
# A warning fails too: the validator's exit status only counts errors.
uitslag=$(appstreamcli validate --no-net --no-color "$doel/share/metainfo/$id.metainfo.xml") \
    || { echo "$uitslag"; exit 1; }
if grep -E '^[EW]:' <<<"$uitslag"; then exit 1; fi
grep -qx "  <launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$doel/share/metainfo/$id.metainfo.xml"
# groff's warnings (a bad macro, a line it cannot set) come out on stderr.
fouten=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 -Z "$doel/share/man/man6/quorbel.6" 2>&1 >/dev/null)
[ -z "$fouten" ] || { echo "$fouten"; exit 1; }
echo "installed entry, metainfo, icon, manual page and program are valid"
