#!/usr/bin/env bash
# The real program on a real desktop: an X server and the openbox window manager of its own,
# driven with real X input. Checks what the window manager offers for the main window, that the
# window switcher still reaches it, and that a check box takes a click at the very left of its
# rectangle. Usage: bureaublad.sh BUILD_DIR [SCREENSHOT.png]
set -euo pipefail
programma=$1/quorbel
plaatje=${2:-}

source "$(dirname "$0")/eigen_x.sh"

start_x 1280x1024
export XDG_RUNTIME_DIR=$tmp/run HOME=$tmp
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM SESSION_MANAGER

openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
wacht sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fout "openbox did not start: $(cat "$tmp/openbox.log")"

"$programma" >"$tmp/quorbel.log" 2>&1 &
pids+=($!)
vind() { xdotool search --name "$1" 2>/dev/null | head -n1; }
wacht sh -c "xdotool search --name '^Quorbel v' | grep -q ." || fout "the main window did not appear"
venster=$(vind '^Quorbel v')
actief() { xprop -root -notype _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")\$"; }
wacht actief "$venster" || fout "the main window did not become active"

# 1. The window manager offers no maximise, and keeps close and move. (openbox offers minimise
# for every normal window, whatever the window asks.)
acties=$(xprop -id "$venster" -notype _NET_WM_ALLOWED_ACTIONS)
echo "$acties"
for verboden in _NET_WM_ACTION_MAXIMIZE_HORZ _NET_WM_ACTION_MAXIMIZE_VERT _NET_WM_ACTION_RESIZE; do
    if grep -q "$verboden" <<<"$acties"; then fout "the window manager allows $verboden"; fi
done
for nodig in _NET_WM_ACTION_CLOSE _NET_WM_ACTION_MOVE; do
    grep -q "$nodig" <<<"$acties" || fout "the window manager does not allow $nodig"
done

# 2. Another program takes the focus; the window switcher (Alt+Tab) brings ours back.
xmessage -name ander -title ander "een ander programma" &
pids+=($!)
wacht sh -c "xdotool search --name '^ander\$' | grep -q ." || fout "the other program did not appear"
ander=$(vind '^ander$')
xdotool windowactivate "$ander"
wacht actief "$ander" || fout "the other program did not become active"
# Alt held while Tab is pressed, as a person does. On a busy machine the window manager now and
# then takes its keyboard grab too late and misses the chord; while the other program is still
# the active one, the chord is pressed again (three times at most).
for poging in 1 2 3; do
    xdotool keydown alt key Tab keyup alt
    for ((i = 0; i < 50; i++)); do actief "$venster" && break 2; sleep 0.1; done
    { [ "$poging" -lt 3 ] && actief "$ander"; } ||
        fout "the window switcher did not bring the main window back"
done

# 3. A check box reacts at the very left of its rectangle, and not just outside it. Classic
# order ("Klassiek tafelen", 102, 8 in Groep1 at 442, 8 in Instellingen at 24, 9) hides the
# highest-multiplier field (180, 40, 58 x 17 in Instellingen) as soon as it is checked.
# Where the window's client area lies on the screen (xdotool adds the frame to it).
X=$(xwininfo -id "$venster" | sed -n 's/.*Absolute upper-left X: *//p')
Y=$(xwininfo -id "$venster" | sed -n 's/.*Absolute upper-left Y: *//p')
vak_x=$((X + 24 + 442 + 102))
vak_y=$((Y + 9 + 8 + 8 + 8))
veld() { import -window root -crop "58x17+$((X + 24 + 180))+$((Y + 9 + 40))" png:- | md5sum; }
zoals_voor() { [[ $(veld) == "$voor" ]]; }
anders_dan_voor() { [[ $(veld) != "$voor" ]]; }
klik() { xdotool mousemove "$1" "$2" click 1 mousemove 0 0; }
voor=$(veld)
# Just outside, then at the left edge: if the first click had counted, the second would undo it.
klik "$((vak_x - 2))" "$vak_y"
klik "$vak_x" "$vak_y"
wacht anders_dan_voor || fout "a click at the left edge of the check box did not check it"
klik "$vak_x" "$vak_y"
wacht zoals_voor || fout "a second click at the left edge did not uncheck it"

# 4. The print dialog still takes the focus from the main window and gives it back when closed
# (printer picture at 718, 30, 37 x 36 in Instellingen; Esc is the dialog's Cancel).
klik "$((X + 24 + 718 + 18))" "$((Y + 9 + 30 + 18))"
niet_actief() { ! actief "$venster"; }
wacht niet_actief || fout "the print dialog did not take the focus"
dialoog=$(xprop -root -notype _NET_ACTIVE_WINDOW | sed -n 's/.*window id # //p')
xwininfo -id "$dialoog" | grep -q 'Width: 658' || fout "the active window is not the print dialog"
if [[ -n $plaatje ]]; then import -window root "${plaatje%.png}-dialoog.png"; fi
xdotool key Escape
wacht actief "$venster" || fout "the main window did not become active after the print dialog"

if [[ -n $plaatje ]]; then import -window root "$plaatje"; fi
echo "maximise not offered, reached by the window switcher, check box whole," \
    "print dialog comes and goes"
