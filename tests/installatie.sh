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
# The validator prints nothing for an entry without errors, warnings or hints.
[ -z "$(desktop-file-validate "$doel/share/applications/$id.desktop" 2>&1)" ]
grep -qx 'Categories=Education;Math;' "$doel/share/applications/$id.desktop"
grep -qx 'Icon=quorbel' "$doel/share/applications/$id.desktop"
# Fails on a warning as well as on an error.
appstreamcli validate --no-net --no-color "$doel/share/metainfo/$id.metainfo.xml" >/dev/null
grep -qx "  <launchable type=\"desktop-id\">$id.desktop</launchable>" \
    "$doel/share/metainfo/$id.metainfo.xml"
# groff's warnings (a bad macro, a line it cannot set) come out on stderr.
fouten=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 -Z "$doel/share/man/man6/quorbel.6" 2>&1 >/dev/null)
[ -z "$fouten" ] || { echo "$fouten"; exit 1; }
echo "installed entry, metainfo, icon, manual page and program are valid"
