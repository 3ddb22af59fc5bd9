#!/usr/bin/env bash
# The real program on a small laptop screen under a dark desktop: an X server of 1366 x 768 at
# 125 % (Xft.dpi 120) and at 150 % (Xft.dpi 144), Xfce's panel taking part of the screen, and Qt's
# GTK platform theme with Adwaita-dark. At 125 % the window keeps its scale; at 150 % its buttons
# would run off the bottom, and the program takes the largest scale at which they fit, chosen
# before Qt starts: it starts once, in the process that was started. Under xfwm4, and under
# openbox, which places a window where it asks (xfwm4 keeps a title bar on the screen itself),
# checks from outside that the window's frame, title bar included, lies on the work area the
# panel leaves, and that CONTROLEER's face in the screenshot is not the theme's dark grey; at
# 150 % the accessibility registry knows the program once. Then two monitors side by side, the
# primary one second and small: the window opens there at the scale that fits it. Usage:
# klein_scherm.sh BUILD_DIR [SCREENSHOT.png]; with a screenshot, two more beside it show the
# tafelkaart and the print question.
set -euo pipefail
# xfce4-panel keeps its settings through xfconf, on a session bus of the test's own.
if [[ -z ${KLEIN_SCHERM_BUS:-} ]]; then
    KLEIN_SCHERM_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
programma=$1/quorbel
plaatje=${2:-}

source "$(dirname "$0")/eigen_x.sh"

# -noreset: the resources merged below stay while no client is connected.
start_x 1366x768 -noreset
export HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_RUNTIME_DIR=$tmp/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS SESSION_MANAGER AT_SPI_BUS_ADDRESS
unset QT_ENABLE_HIGHDPI_SCALING QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI QT_USE_PHYSICAL_DPI

# The accessibility bus on the test's own session bus; the registry starts on it when asked.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$tmp/atspi.log" 2>&1 &
pids+=($!)
wacht dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress ||
    fout "the accessibility bus did not start: $(cat "$tmp/atspi.log")"
# The applications the accessibility registry knows, one a line: name, process, toolkit and the
# number of windows.
toepassingen() {
    /usr/bin/python3 -c 'import pyatspi
for a in pyatspi.Registry.getDesktop(0):
    if a is not None: print(a.name, a.get_process_id(), a.toolkitName, a.childCount)'
}
kent_quorbel() { toepassingen | grep -q "^quorbel $pid Qt [1-9]"; }

# The panel's own configuration, else it asks on its first start.
kanaal=$XDG_CONFIG_HOME/xfce4/xfconf/xfce-perchannel-xml
mkdir -p "$kanaal"
cp /etc/xdg/xfce4/panel/default.xml "$kanaal/xfce4-panel.xml"
xfwm4 --replace --compositor=off >"$tmp/xfwm4.log" 2>&1 &
pids+=($!)
wacht sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fout "xfwm4 did not start: $(cat "$tmp/xfwm4.log")"
xfce4-panel >"$tmp/panel.log" 2>&1 &
pids+=($!)
# The work area: left, top, width, height of the first desktop, once the panel has taken its part.
werkgebied() { xprop -root -notype _NET_WORKAREA | grep -o '[0-9]\+' | head -n4 | xargs; }
wacht sh -c "xprop -root -notype _NET_WORKAREA | grep -o '[0-9]\\+' | sed -n 4p | grep -qv '^768\$'" ||
    fout "the panel took no part of the screen: $(cat "$tmp/panel.log")"
read -r wx wy ww wh <<<"$(werkgebied)"
echo "work area: $wx,$wy ${ww}x$wh"

# True when a colour "R G B" holds CONTROLEER's purple caption at 4.5:1.
paars_leesbaar_op() {
    python3 - "$1" <<'EOF'
import sys
def lum(c):
    c = [v / 255 for v in c]
    c = [v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4 for v in c]
    return 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2]
a, b = lum([int(v) for v in sys.argv[1].split()]), lum([128, 0, 128])
ratio = (max(a, b) + 0.05) / (min(a, b) + 0.05)
print(f"contrast {ratio:.2f}:1")
sys.exit(0 if ratio >= 4.5 else 1)
EOF
}

# Takes a screenshot into $2 and is true once it differs from $1.
anders_dan() { import -window root "$2" && ! cmp -s "$1" "$2"; }

# True when the window is the process the shell started, which still holds descriptor 9: it
# started once.
een_start() {
    local venster=$1 wat=$2
    ls -l "/proc/$pid/fd" | grep -q 'geerfd' ||
        fout "at $wat the program lost its descriptor 9: it started itself again"
    [[ $(xprop -id "$venster" -notype _NET_WM_PID | grep -o '[0-9]*$') == "$pid" ]] ||
        fout "at $wat the window is not the started process's own"
}

# Starts the program with descriptor 9 open and the variables given (VAR=VALUE...) under the
# window manager named, and waits for its framed window: sets pid and venster.
start_venster() {
    local beheerder=$1
    shift
    # env starts the program in its own process: $! is the program's.
    env "$@" "$programma" 9>"$tmp/geerfd" >"$tmp/quorbel.log" 2>&1 &
    pid=$!
    pids+=($pid)
    wacht sh -c "xdotool search --onlyvisible --name '^Quorbel v' | grep -q ." ||
        fout "the main window did not appear under $beheerder"
    venster=$(xdotool search --onlyvisible --name '^Quorbel v' | head -n1)
    wacht sh -c "xprop -id $venster -notype _NET_FRAME_EXTENTS | grep -q '='" ||
        fout "$beheerder gave the window no frame"
}

# One round under the window manager that runs, at a scale in percent: the program started fresh,
# checked, and ended.
ronde() {
    # Qt's accessibility is on for any value of its variable but an empty one.
    local beheerder=$1 procent=$2 toegankelijk=
    ((procent == 150)) && toegankelijk=1
    echo "Xft.dpi: $((96 * procent / 100))" | xrdb -merge
    # Descriptor 9, left open by whoever started it: the program keeps it, as it chooses its
    # scale before Qt starts; a start of its own again would pass on none of it.
    start_venster "$beheerder" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=$toegankelijk \
        XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark
    grep -q 'libqgtk3\.so' "/proc/$pid/maps" || fout "Qt did not load its GTK platform theme"
    een_start "$venster" "$procent %"
    if [[ -n $toegankelijk ]]; then
        # Known to the registry, once, with its window: Qt's, in the process started. Qt's GTK
        # platform theme starts GTK in the same process, which adds an application of its own
        # by the same name, without windows.
        wacht kent_quorbel ||
            fout "at $procent % the accessibility registry does not know the program: $(toepassingen | xargs)"
        aantal=$(toepassingen | grep -c "^quorbel [0-9]* Qt " || true)
        andere=$(toepassingen | grep "^quorbel " | grep -vc "^quorbel $pid " || true)
        ((aantal == 1 && andere == 0)) ||
            fout "at $procent % the accessibility registry knows the program $aantal times, and $andere times in another process: $(toepassingen | xargs)"
    fi

    # The client area's place on the screen and the frame round it: left, right, top, bottom.
    read -r x y < <(xwininfo -id "$venster" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {print x, $NF}')
    read -r b h < <(xwininfo -id "$venster" | awk '/Width:/ {b=$NF} /Height:/ {print b, $NF}')
    read -r rl rr rb ro <<<"$(xprop -id "$venster" -notype _NET_FRAME_EXTENTS | grep -o '[0-9]\+' | xargs)"
    echo "$beheerder at $procent %: window at $x,$y ${b}x$h, frame $rl $rr $rb $ro"
    # The scale the window has, in hundredths: its height against its 647 window pixels.
    schaal=$(((h * 100 + 323) / 647))
    if ((procent == 125)); then
        ((b == 1110 && h == 809)) || fout "the window is ${b}x$h, not 1110x809 at 125 %"
    else
        ((schaal >= 100 && schaal < procent)) ||
            fout "at $procent % the window is ${b}x$h: a scale of $schaal %"
        verschil=$((b - (888 * schaal + 50) / 100))
        ((verschil >= -2 && verschil <= 2)) || fout "the window is ${b}x$h: not 888 x 647 scaled alike"
        # Every button on the work area: VOLGENDE OEFENING's bottom, 480 window pixels down.
        ((y + (480 * schaal + 99) / 100 <= wy + wh)) ||
            fout "$beheerder at $procent %: the buttons end at $((y + 480 * schaal / 100)), below the work area's $((wy + wh))"
    fi
    ((y - rb >= wy)) || fout "$beheerder: the title bar starts at $((y - rb)), above the work area at $wy"
    ((x - rl >= wx && x + b + rr <= wx + ww)) || fout "$beheerder: the frame runs off the work area across"
    # Centred across, as it fits there, give or take the frame, which is not known before the
    # window is first mapped.
    midden=$((x - rl + (rl + b + rr) / 2 - (wx + ww / 2)))
    ((midden >= -(rl + rr) && midden <= rl + rr)) ||
        fout "$beheerder: the window is $midden pixels off the centre across"

    # CONTROLEER (397, 455, 136 x 23 in the window) is purple on the classic button face, which a
    # dark theme must not replace: the face beside the caption, against that purple, at 4.5:1.
    # Read from screenshots until the window has painted its first set, ten seconds at most.
    px=$((x + (397 + 6) * schaal / 100)) py=$((y + (455 + 11) * schaal / 100))
    for ((i = 0; i < 50; i++)); do
        import -window root "$tmp/scherm.png"
        kleur=$(convert "$tmp/scherm.png" -format "%[fx:int(255*p{$px,$py}.r)] %[fx:int(255*p{$px,$py}.g)] %[fx:int(255*p{$px,$py}.b)]" info:)
        paars_leesbaar_op "$kleur" >/dev/null && break
        sleep 0.2
    done
    if [[ -n $plaatje && $beheerder == xfwm4 ]]; then
        if ((procent == 125)); then cp "$tmp/scherm.png" "$plaatje"; else cp "$tmp/scherm.png" "${plaatje%.png}-$procent.png"; fi
    fi
    echo "CONTROLEER's face: $kleur"
    paars_leesbaar_op "$kleur" || fout "CONTROLEER's caption is unreadable on its face ($kleur)"

    # For the eye: the tafelkaart, and the print question over the window; each taken once the
    # screen has changed.
    if [[ -n $plaatje && $beheerder == xfwm4 && $procent == 125 ]]; then
        xdotool key --window "$venster" alt+l
        wacht anders_dan "$tmp/scherm.png" "${plaatje%.png}-kaart.png" || fout "the tafelkaart did not open"
        xdotool key --window "$venster" Escape alt+d
        wacht anders_dan "${plaatje%.png}-kaart.png" "${plaatje%.png}-print.png" ||
            fout "the print question did not open"
    fi
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

ronde xfwm4 125
ronde xfwm4 150
# The work area as xfwm4 left it goes, so that only openbox's own, with the panel's part, is read.
xprop -root -remove _NET_WORKAREA
openbox --replace --sm-disable >"$tmp/openbox.log" 2>&1 &
pids+=($!)
wacht sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id" &&
    xprop -id "$(xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -o "0x[0-9a-f]*")" \
        -notype _NET_WM_NAME | grep -qi openbox' || fout "openbox did not start: $(cat "$tmp/openbox.log")"
wacht sh -c "xprop -root -notype _NET_WORKAREA | grep -o '[0-9]\\+' | sed -n 4p | grep -qv '^768\$'" ||
    fout "openbox gave the panel no part of the screen"
read -r wx wy ww wh <<<"$(werkgebied)"
ronde openbox 125
ronde openbox 150

# Two monitors side by side under openbox, each an X RandR monitor of its own: 1920 x 1080 first
# and 1366 x 768 second, the primary one, which holds the X screen's output. At 200 % the window
# fits the first whole, but the second only at 151 %: it opens on the second at that scale.
start_x 3286x1080 -noreset
openbox --sm-disable >"$tmp/openbox2.log" 2>&1 &
pids+=($!)
wacht sh -c 'xprop -root -notype _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
    fout "openbox did not start on the second X server: $(cat "$tmp/openbox2.log")"
xrandr --setmonitor groot 1920/508x1080/286+0+0 none >/dev/null
xrandr --setmonitor klein 1366/361x768/203+1920+0 screen >/dev/null
xrandr --output screen --primary
[[ $(xrandr --listmonitors | head -n1) == "Monitors: 2" ]] || fout "no two monitors: $(xrandr --listmonitors)"
echo "Xft.dpi: 192" | xrdb -merge
start_venster openbox
een_start "$venster" "two monitors"
read -r x y < <(xwininfo -id "$venster" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {print x, $NF}')
read -r b h < <(xwininfo -id "$venster" | awk '/Width:/ {b=$NF} /Height:/ {print b, $NF}')
echo "two monitors at 200 %: window at $x,$y ${b}x$h"
schaal=$(((h * 100 + 323) / 647))
((schaal == 151)) || fout "on two monitors at 200 % the window is ${b}x$h: a scale of $schaal %, not 151 %"
((x >= 1920 && x + b <= 3286)) || fout "on two monitors the window is at $x across, not on the primary one"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "PASS"
