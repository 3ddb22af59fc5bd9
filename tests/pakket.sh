#!/usr/bin/env bash
# Checks a built package from outside: unpacks it into a scratch root (dpkg -x), compares its
# files with the list below, starts the unpacked program on a private X server and checks that
# it draws its first set of exercises, and that every file it maps comes from a package its
# dependencies pull in on a fresh system.
#   tests/pakket.sh quorbel_VERSION_ARCH.deb [SCREENSHOT.png]
set -euo pipefail
deb=$(realpath "$1")
foto=${2:-}

werk=$(mktemp -d)
xvfb=""
programma=""
opruimen() {
    local status=$?
    for p in $programma $xvfb; do kill "$p" 2>/dev/null || true; done
    for p in $programma $xvfb; do wait "$p" 2>/dev/null || true; done
    rm -rf "$werk"
    exit "$status"
}
trap opruimen EXIT
fout() { echo "pakket: $*" >&2; exit 1; }

wortel=$werk/wortel
dpkg -x "$deb" "$wortel"

# The program, its menu entry, icon, metainfo and manual page, and the files every package has.
diff -u - <(cd "$wortel" && find . ! -type d | sort) <<'LIJST' || fout "unexpected file list"
./usr/bin/quorbel
./usr/share/applications/org.example.quorbel.desktop
./usr/share/doc/quorbel/changelog.Debian.gz
./usr/share/doc/quorbel/copyright
./usr/share/icons/hicolor/scalable/apps/quorbel.svg
./usr/share/lintian/overrides/quorbel
./usr/share/man/man6/quorbel.6.gz
./usr/share/metainfo/org.example.quorbel.metainfo.xml
LIJST

# A private X server on a free display; the program gets a clean environment.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$werk/scherm" 2>"$werk/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$werk/scherm" ] && break
    kill -0 "$xvfb" 2>/dev/null || { cat "$werk/xvfb.log" >&2; fout "Xvfb did not start"; }
    sleep 0.1
done
[ -s "$werk/scherm" ] || fout "Xvfb did not start"
scherm=":$(head -n1 "$werk/scherm")"
mkdir -m 700 "$werk/run" "$werk/thuis"
env -i PATH=/usr/bin:/bin HOME="$werk/thuis" XDG_RUNTIME_DIR="$werk/run" DISPLAY="$scherm" \
    LANG=C.UTF-8 "$wortel/usr/bin/quorbel" >"$werk/quorbel.log" 2>&1 &
programma=$!

# The window is there once X knows it by its caption.
venster=""
for _ in $(seq 200); do
    kill -0 "$programma" 2>/dev/null || { cat "$werk/quorbel.log" >&2; fout "quorbel stopped"; }
    venster=$(xwininfo -display "$scherm" -name 'Quorbel v.6.1 (DRK)' 2>/dev/null) && break
    sleep 0.1
done
[ -n "$venster" ] || fout "no window appeared"
x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$venster")
y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$venster")

# Until the first set is drawn every row shows eleven zeros on both sides of the "x"; the first
# set at the default settings is v x 10, so each side then holds at most two digits. The width
# of the ink in each label tells the two apart. The first paint may still be on its way.
inktbreedte() { # LEFT TOP of a label in the exercise panel, which lies at 24,134
    convert "$werk/scherm.png" -crop "106x18+$((x + 24 + $1))+$((y + 134 + $2))" +repage \
        -fuzz 20% -trim -format '%w' info: 2>/dev/null
}
getekend=nee
for _ in $(seq 50); do
    import -display "$scherm" -window root "$werk/scherm.png"
    getekend=ja
    for top in 36 63 90 117 144 171 198 225 252 280; do
        for links in 50 196; do
            b=$(inktbreedte "$links" "$top")
            [ "$b" -ge 4 ] && [ "$b" -le 40 ] || getekend=nee
        done
    done
    [ "$getekend" = ja ] && break
    sleep 0.2
done
[ -n "$foto" ] && cp "$werk/scherm.png" "$foto"
[ "$getekend" = ja ] || fout "the first set was not drawn (ink widths of the last row: $b)"

# What the running program maps must come from packages that installing ours pulls in on a fresh
# system (tests/afhankelijkheden.sh says how that is judged). Qt's X11 plugin opens libXcursor
# (and with it libXrender) for the cursor theme only when it is there; without it the program
# runs all the same.
# Qt also opens the desktop's default font, whichever fontconfig prefers on this machine (DejaVu
# Sans on one that has it): that file is the desktop's choice, not the program's, and a fresh
# system has another. The fonts the program names are checked with the rest.
awk '$6 ~ /^\// { print $6 }' "/proc/$programma/maps" | sort -u >"$werk/bestanden"
for familie in 'Liberation Sans' 'Liberation Serif'; do fc-match -f '%{file}\n' "$familie"; done \
    >"$werk/eigen-letters"
for familie in sans-serif serif monospace; do fc-match -f '%{file}\n' "$familie"; done |
    grep -vxF -f "$werk/eigen-letters" >"$werk/bureaublad-letters" || true
mapfile -t buiten < <(grep -v "^$wortel/" "$werk/bestanden" | grep -vxF -f "$werk/bureaublad-letters" || true)
status=0
bash "$(dirname "$0")/afhankelijkheden.sh" --ook libxcursor1 --ook libxrender1 \
    "$(dpkg-deb -f "$deb" Depends)" "${buiten[@]}" || status=$?
[ "$status" -ne 2 ] || fout "a dependency that this release cannot meet"
[ "$status" -eq 0 ] || fout "run-time dependencies missing"
grep -q 'LiberationSans' "$werk/bestanden" || fout "the program did not load Liberation Sans"
grep -q 'qtbase_nl.qm' "$werk/bestanden" || fout "the program did not load Qt's Dutch texts"
echo "pakket: $(wc -l <"$werk/bestanden") files mapped, all pulled in; file list right; first set drawn"
