#!/usr/bin/python3
"""The real program on the desktops pupils use, each started headless with its real window manager
or compositor, driven with real input (xdotool on X, wtype on sway) and read back from outside:
what the window manager says (xprop, swaymsg), what the program shows (AT-SPI) and screenshots.

    bureaubladen.py PROGRAM [--bewaar] [DESKTOP...]

DESKTOP is any of: mutter kwin xfwm4 openbox sway sway-xwayland weston mutter-vers kwin-vers (all
by default). mutter-vers is mutter without an accessibility bus, read from screenshots alone: the
print dialog's round trip right after each of --starts=N fresh starts (20 by default) on a busy
machine. kwin-vers is KWin with --starts=N fresh starts on a busy machine, each window active
with the focus in its first field, a real key landing there. The screenshots go to a scratch folder that the test prints; it is removed at the end
unless --bewaar is given. Each desktop runs in a process of its own, since pyatspi stays with the
first accessibility bus it meets.
"""

import json
import os
import pwd
import re
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from toegang_van_buiten import OEFENING, Fout, Lezer, Omgeving, focus_op_rij, verwacht, wacht  # noqa: E402

TITEL = "Quorbel v.6.1 (DRK)"
DIALOOG = "Schriftelijke opgave printen"
X_BUREAUBLADEN = ["mutter", "kwin", "xfwm4", "openbox"]
WAYLAND_BUREAUBLADEN = ["sway", "sway-xwayland", "weston"]
# mutter once more, started without an accessibility bus: a bus changes the timing.
STILLE_BUREAUBLADEN = ["mutter-vers"]
# KWin again, for fresh starts one after another on a busy machine: each window must be the
# active one with the focus in its first field, however slowly it starts.
VERSE_BUREAUBLADEN = ["kwin-vers"]
# The window managers that offer minimise whatever the window asks.
MINIMALISEREN_TOCH = {"kwin", "openbox"}
# How often the print dialog's round trip is made: mutter's focus and activation events come in
# other orders and timings on a busy machine, and one trip seldom meets them.
RONDEN = {"mutter": 10}
# Fresh starts of the round without an accessibility bus (--starts=N).
STARTS = 20
MODIFIERTOETSEN = {"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L"}
# An edit field's role as pyatspi names it (Qt 6.4: text; newer Qts may say entry).
TEKSTROLLEN = {"text", "entry"}
# The controls behind the shortcuts the test uses, by their accessible names.
SNELTOETS_BESTURING = {"alt+c": "CONTROLEER", "alt+v": "VOLGENDE OEFENING",
                       "alt+u": "Timer in minuten", "alt+s": "START", "alt+d": DIALOOG}


def uit(opdracht, env):
    return subprocess.run(opdracht, env=env, capture_output=True, text=True,
                          timeout=20).stdout


class Bureaublad(Omgeving):
    """An X server with the desktop's window manager, or a Wayland compositor run by an
    unprivileged user (they refuse root), with the session and accessibility buses."""

    def __init__(self, naam):
        super().__init__()
        self.naam = naam
        self.wayland = naam in WAYLAND_BUREAUBLADEN
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("DISPLAY", None)
        self.env["CUPS_SERVER"] = os.path.join(self.map, "geen-printserver")
        self.documenten = os.path.join(self.env["HOME"], "Documents")
        os.makedirs(self.documenten)
        self.gebruiker = None

    # -- X ---------------------------------------------------------------------------------
    def start_vensterbeheer(self):
        if self.wayland:
            return
        stil = dict(stdout=open(os.path.join(self.map, self.naam + ".log"), "w"),
                    stderr=subprocess.STDOUT)
        if self.naam == "mutter":
            self.start(["mutter", "--x11", "--replace", "--sm-disable"], **stil)
        elif self.naam == "kwin":
            self.env["KWIN_COMPOSE"] = "N"
            # KWin's shortcuts, Alt+Tab among them, are served by the global shortcuts daemon.
            # Plasma 5's D-Bus starts it on demand; Plasma 6's session starts it from its
            # autostart entry, before KWin takes the shortcuts: so does the test.
            autostart = "/etc/xdg/autostart/kglobalacceld.desktop"
            if os.path.exists(autostart):
                with open(autostart) as f:
                    opdracht = re.search(r"^Exec=(.+)$", f.read(), re.M).group(1).split()
                self.start(opdracht, **stil)
                wacht(lambda: "boolean true" in uit(
                    ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                     "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                     "string:org.kde.kglobalaccel"], self.env), "the global shortcuts daemon")
            self.start(["kwin_x11", "--replace"], **stil)
        elif self.naam == "xfwm4":
            # The panel's own configuration, else it asks on its first start.
            kanaal = os.path.join(self.env["XDG_CONFIG_HOME"], "xfce4", "xfconf",
                                  "xfce-perchannel-xml")
            os.makedirs(kanaal)
            shutil.copy("/etc/xdg/xfce4/panel/default.xml",
                        os.path.join(kanaal, "xfce4-panel.xml"))
            self.start(["xfwm4", "--replace", "--compositor=off"], **stil)
            self.wacht_op_vensterbeheer()
            self.start(["xfce4-panel"], **stil)
        else:
            self.start(["openbox", "--sm-disable"], **stil)
        self.wacht_op_vensterbeheer()

    # -- Wayland -----------------------------------------------------------------------------
    def start_x(self):
        if not self.wayland:
            return super().start_x()
        gebruiker = pwd.getpwnam("nobody")
        self.gebruiker = gebruiker
        # The compositor's own runtime folder; root (the program, the test) reaches it anyway.
        self.run = tempfile.mkdtemp(prefix="quorbel-wayland-")
        os.chown(self.run, gebruiker.pw_uid, gebruiker.pw_gid)
        self.env["XDG_RUNTIME_DIR"] = self.run
        als = ["setpriv", "--reuid=%d" % gebruiker.pw_uid, "--regid=%d" % gebruiker.pw_gid,
               "--clear-groups", "--"]
        log = open(os.path.join(self.map, self.naam + ".log"), "w")
        if self.naam.startswith("sway"):
            config = os.path.join(self.run, "config")
            with open(config, "w") as f:
                f.write("xwayland enable\n")
                # Xwayland admits only its own user: let root's clients in, then tell DISPLAY,
                # written whole before the file appears (an empty one would start the program
                # without X, on Wayland).
                f.write("exec sh -c 'xhost +si:localuser:root && cd %s && "
                        "echo \"$DISPLAY\" > scherm.nieuw && mv scherm.nieuw scherm'\n" % self.run)
            os.chown(config, gebruiker.pw_uid, gebruiker.pw_gid)
            self.env.update(WLR_BACKENDS="headless", WLR_HEADLESS_OUTPUTS="1",
                            WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
            self.start(als + ["sway", "-c", config], stdout=log, stderr=subprocess.STDOUT)
            wacht(lambda: os.path.exists(os.path.join(self.run, "scherm")), "sway and Xwayland")
            self.env["WAYLAND_DISPLAY"] = next(n for n in os.listdir(self.run)
                                               if re.fullmatch(r"wayland-\d+", n))
            self.env["SWAYSOCK"] = os.path.join(self.run, next(
                n for n in os.listdir(self.run) if n.startswith("sway-ipc")))
            with open(os.path.join(self.run, "scherm")) as f:
                self.xwayland = f.read().strip()
            # A keyboard for the seat as long as the test runs; it never types.
            self.start(["wtype", "-s", "2400000", "x"], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL)
        else:
            # Newer westons (Debian 13) name the backend and the renderer otherwise.
            hulp = subprocess.run(["weston", "--help"], capture_output=True, text=True,
                                  timeout=20)
            hulp = hulp.stdout + hulp.stderr
            opties = ["--backend=headless-backend.so" if "headless-backend.so" in hulp
                      else "--backend=headless",
                      "--renderer=pixman" if "--renderer" in hulp else "--use-pixman"]
            # No fading in and out: a screenshot shows what is there, not an animation.
            ini = os.path.join(self.run, "weston.ini")
            with open(ini, "w") as f:
                f.write("[shell]\nstartup-animation=none\nclose-animation=none\n"
                        "animation=none\nfocus-animation=none\n")
            os.chown(ini, gebruiker.pw_uid, gebruiker.pw_gid)
            self.start(als + ["weston"] + opties + [
                "--config=" + ini, "--socket=wayland-quorbel", "--width=1280", "--height=1024",
                "--idle-time=0", "--debug"], stdout=log, stderr=subprocess.STDOUT)
            self.env["WAYLAND_DISPLAY"] = "wayland-quorbel"
            wacht(lambda: os.path.exists(os.path.join(self.run, "wayland-quorbel")),
                  "weston")

    def __exit__(self, *args):
        try:
            super().__exit__(*args)
        finally:
            if getattr(self, "run", None):
                shutil.rmtree(self.run, ignore_errors=True)

    # -- The program -----------------------------------------------------------------------
    def start_programma(self, programma):
        env = dict(self.env)
        if self.toegankelijkheid:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if self.naam in ("sway", "weston"):
            env["QT_QPA_PLATFORM"] = "wayland"
        elif self.naam == "sway-xwayland":
            # A Wayland session with X beside it, and no platform chosen: the program's choice.
            env["DISPLAY"] = self.xwayland
        uitvoer = open(os.path.join(self.map, "programma.log"), "w")
        try:
            p = subprocess.Popen([programma], env=env, stdout=uitvoer, stderr=uitvoer,
                                 stdin=subprocess.DEVNULL, start_new_session=True)
        finally:
            uitvoer.close()
        self.processen.append(p)
        return p

    def toets(self, *toetsen):
        """Real key presses: "alt+d", "Escape", "Return"."""
        for t in toetsen:
            if self.naam == "sway-xwayland" and "+" in t:
                # wtype's keymap binds no modifier that Xwayland's X clients recognise (Alt
                # arrives as a bare letter there), and Xwayland's own input extension does not
                # reach them: a shortcut is pressed through the action that AT-SPI offers for
                # it, which the program runs as it runs the key.
                self.lezer.zoek(SNELTOETS_BESTURING[t]).queryAction().doAction(0)
                continue
            if self.naam.startswith("sway"):
                # The modifier as a state (Wayland clients read that) and as a key (Xwayland
                # reads that).
                *mods, toets = t.split("+")
                opdracht = ["wtype", "-s", "30"]
                for m in mods:
                    opdracht += ["-M", m, "-P", MODIFIERTOETSEN[m]]
                opdracht += ["-k", toets]
                for m in reversed(mods):
                    opdracht += ["-p", MODIFIERTOETSEN[m], "-m", m]
            else:
                opdracht = ["xdotool", "key", t]
            subprocess.run(opdracht, env=self.env, check=True, timeout=20)

    def typ(self, tekst):
        if self.naam.startswith("sway"):
            subprocess.run(["wtype", "-d", "20", tekst], env=self.env, check=True, timeout=20)
        else:
            subprocess.run(["xdotool", "type", "--delay", "20", tekst], env=self.env,
                           check=True, timeout=20)

    def schermafdruk(self, pad):
        if self.naam.startswith("sway"):
            subprocess.run(["grim", pad], env=self.env, check=True, timeout=20)
        elif self.naam == "weston":
            subprocess.run(["weston-screenshooter"], env=self.env, cwd=self.map, check=True,
                           timeout=20, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            gemaakt = wacht(lambda: next((n for n in os.listdir(self.map)
                                          if n.startswith("wayland-screenshot")), None),
                            "weston's screenshot")
            shutil.move(os.path.join(self.map, gemaakt), pad)
        else:
            subprocess.run(["import", "-window", "root", pad], env=self.env, check=True,
                           timeout=20)

    def beeld(self, venster="root"):
        """What the X screen shows now, as the compositor drew it; or, for a window, the pixels
        its program drew (the compositor keeps them apart from the screen)."""
        return Beeld(subprocess.run(["import", "-window", venster, "-depth", "8", "ppm:-"],
                                    env=self.env, check=True, timeout=20,
                                    capture_output=True).stdout)

    # -- What the window manager says ---------------------------------------------------------
    def xprop(self, venster, eigenschap):
        return uit(["xprop", "-id", venster, "-notype", eigenschap], self.env)

    # A window manager's frames may carry the title of the window they frame: mutter 48 draws
    # them in a client of its own (mutter-x11-frames), whose windows are named like the program's.
    def eigen_x_venster(self, pid, naam):
        """The program's own visible window of that name, by the process that made it."""
        return "0x%x" % int(wacht(lambda: uit(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--name", naam],
            self.env).split(), "the X window")[0])

    def beheerd_x_venster(self, naam):
        """A visible window of that name that the window manager manages as a program's window
        (in its client list), as xdotool gives it; None while there is none."""
        lijst = {int(x, 16) for x in re.findall(r"0x[0-9a-f]+", uit(
            ["xprop", "-root", "-notype", "_NET_CLIENT_LIST"], self.env))}
        return next((v for v in uit(["xdotool", "search", "--onlyvisible", "--name", naam],
                                         self.env).split() if int(v) in lijst), None)

    def actief_x(self):
        m = re.search(r"window id # (0x[0-9a-f]+)",
                      uit(["xprop", "-root", "-notype", "_NET_ACTIVE_WINDOW"], self.env))
        return int(m.group(1), 16) if m else None

    def geometrie_x(self, venster):
        tekst = uit(["xwininfo", "-id", venster], self.env)
        waarde = lambda s: int(re.search(s + r":\s+(-?\d+)", tekst).group(1))
        return (waarde("Absolute upper-left X"), waarde("Absolute upper-left Y"),
                waarde("Width"), waarde("Height"))

    def midden_werkgebied_x(self):
        """The centre of the screen less the desktop's panels, where our windows are centred."""
        werk = [int(v) for v in re.findall(r"-?\d+", uit(
            ["xprop", "-root", "-notype", "_NET_WORKAREA"], self.env))][:4]
        if len(werk) < 4:
            return 640, 512
        return werk[0] + werk[2] // 2, werk[1] + werk[3] // 2

    def boom(self):
        return json.loads(uit(["swaymsg", "-t", "get_tree"], self.env) or "{}")


class StilBureaublad(Bureaublad):
    """mutter with no accessibility bus, and a session bus that starts no service on demand (it
    would start one for the program otherwise)."""

    toegankelijkheid = False

    def __init__(self):
        super().__init__("mutter")

    def start_bus(self):
        config = os.path.join(self.map, "sessiebus.conf")
        with open(config, "w") as f:
            f.write('<busconfig><type>session</type><listen>unix:tmpdir=%s</listen>'
                    '<auth>EXTERNAL</auth><policy context="default">'
                    '<allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/>'
                    '<allow own="*"/></policy></busconfig>' % self.map)
        super().start_bus(("--config-file=" + config,))


class Beeld:
    """A screenshot (binary PPM) and comparisons of rectangles of the program's window in it."""

    def __init__(self, ppm):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        self.breed, self.hoog = int(m.group(1)), int(m.group(2))
        self.data = ppm[m.end():]

    def rij(self, x0, x1, y):
        return self.data[(y * self.breed + x0) * 3:(y * self.breed + x1) * 3]

    def pixels(self, vak):
        x0, y0, x1, y1 = vak
        for y in range(y0, y1):
            r = self.rij(x0, x1, y)
            for i in range(0, len(r), 3):
                yield r[i:i + 3]

    def verschil(self, ander, vak, buiten=None):
        """How many pixels of the rectangle differ from the other screenshot's, leaving out
        those inside `buiten`. The compositor may draw the same picture a shade off (one step
        of a colour in every pixel, from one frame to the next): only a clear difference counts."""
        return self.verschilvak(ander, vak, buiten)[0]

    def verschilvak(self, ander, vak, buiten=None):
        """As verschil, with the rectangle that holds the differing pixels (None without)."""
        x0, y0, x1, y1 = vak
        n, omvat = 0, None
        for y in range(y0, y1):
            a, b = self.rij(x0, x1, y), ander.rij(x0, x1, y)
            if a == b:
                continue
            for i in range(0, len(a), 3):
                if max(abs(a[i + k] - b[i + k]) for k in range(3)) > SCHAKERING:
                    x = x0 + i // 3
                    if not (buiten and buiten[0] <= x < buiten[2] and buiten[1] <= y < buiten[3]):
                        n += 1
                        omvat = (x, y, x + 1, y + 1) if omvat is None else (
                            min(omvat[0], x), min(omvat[1], y), max(omvat[2], x + 1), y + 1)
        return n, omvat

    def uitsnede(self, x, y, breed, hoog):
        return Beeld(b"P6 %d %d 255\n" % (breed, hoog)
                     + b"".join(self.rij(x, x + breed, r) for r in range(y, y + hoog)))

    def tel(self, vak, kleur):
        return sum(1 for p in self.pixels(vak)
                   if max(abs(p[k] - kleur[k]) for k in range(3)) <= SCHAKERING)

    def donker(self, vak):
        return sum(1 for p in self.pixels(vak) if max(p) < 80)

    def bewaar(self, pad):
        ppm = pad[:-4] + ".ppm"
        with open(ppm, "wb") as f:
            f.write(b"P6 %d %d 255\n" % (self.breed, self.hoog) + self.data)
        subprocess.run(["convert", ppm, pad], check=True, timeout=20)
        os.remove(ppm)


# How far a colour channel may differ between two screenshots of the same picture.
SCHAKERING = 6
# Rectangles of the window (client area, left, top, right, bottom): all of it; the exercise
# rows, whose pixels a fresh set changes (terms, answer fields, verdicts); the two columns of
# terms; the inside of row 1's answer field; row 1's answer field with its blinking caret.
HEEL = (0, 0, 888, 647)
OEFENRIJEN = (60, 160, 645, 440)
TERMEN = (74, 168, 327, 434)
RIJ1_VELD = (364, 171, 550, 186)
RIJ1_CURSOR = (356, 164, 558, 194)


def tekstkleur(beeld, vak):
    """The colour most of the rectangle's pixels have after its background's."""
    telling = {}
    for p in beeld.pixels(vak):
        telling[p] = telling.get(p, 0) + 1
    kleuren = sorted(telling.items(), key=lambda kv: -kv[1])
    return kleuren[1] if len(kleuren) > 1 else (None, 0)


def verse_start(b, programma, nr, map_):
    """One fresh start: "42" in row 1, the print dialog opened by Alt+D and closed by Esc the
    moment the window manager has made it active. Within 5 s the program must have drawn the
    window enabled with a fresh set (everything but the exercise rows as before the dialog,
    other terms in the enabled text colour, row 1 empty), and the screen must show just that.
    Returns None, or what is wrong."""
    p = b.start_programma(programma)
    try:
        venster = b.eigen_x_venster(p.pid, "^Quorbel v")
        wacht(lambda: b.actief_x() == int(venster, 16), "the window to become active")
        b.typ("42")
        voor = wacht(lambda: (lambda eigen: eigen if eigen.donker(RIJ1_VELD) >= 40 else None)(
            b.beeld(venster)), "42 in row 1")
        kleur, aantal = tekstkleur(voor, TERMEN)
        b.toets("alt+d")

        def dialoog_actief():
            # Another window of the program: the print dialog, the only one it opens.
            actief_id = b.actief_x()
            return actief_id not in (None, 0, int(venster, 16)) and (
                "= %d" % p.pid in b.xprop("0x%x" % actief_id, "_NET_WM_PID"))
        wacht(dialoog_actief, "the print dialog to become active")
        b.toets("Escape")

        def fout():
            eigen = b.beeld(venster)
            x, y, breed, hoog = b.geometrie_x(venster)
            scherm = b.beeld().uitsnede(x, y, breed, hoog)
            anders, waar = eigen.verschilvak(voor, HEEL, OEFENRIJEN)
            if anders:
                # Where and how much: a failure in CI leaves no pictures behind.
                return ("drawn otherwise than before the dialog outside the exercise rows "
                        "(%d pixels within %d,%d-%d,%d)" % ((anders,) + waar), eigen, scherm)
            if not eigen.verschil(voor, TERMEN):
                return "the old set drawn", eigen, scherm
            if eigen.tel(TERMEN, kleur) < aantal // 4:
                return "the terms not drawn in the enabled text colour", eigen, scherm
            if eigen.donker(RIJ1_VELD) >= 40:
                return "row 1 still holds the answer", eigen, scherm
            # The caret may blink between the two screenshots.
            if scherm.verschil(eigen, HEEL, RIJ1_CURSOR):
                return "the screen does not show what the program drew", eigen, scherm
            return None, eigen, scherm
        einde = time.monotonic() + 5
        while True:
            wat, eigen, scherm = fout()
            if wat is None or time.monotonic() > einde:
                break
        if wat:
            for naam, beeld in (("voor", voor), ("venster", eigen), ("scherm", scherm)):
                beeld.bewaar(os.path.join(map_, "vers-%02d-%s.png" % (nr, naam)))
        return wat
    finally:
        b.stop(p)


def verse_starts(programma, map_, aantal):
    """The print dialog's return right after each of many fresh starts, under mutter with both
    cores busy and no accessibility bus, seen in screenshots alone."""
    zie = Bevindingen("mutter-vers")
    begin = time.monotonic()
    with StilBureaublad() as b:
        # Six busy loops on the two cores: with two, a return's lost paint showed in 1 of 180
        # fresh starts of a build that did nothing against it; with six, in 7 of 80.
        for _ in range(6):
            b.start(["yes"], stdout=subprocess.DEVNULL)
        fouten = []
        for nr in range(1, aantal + 1):
            try:
                wat = verse_start(b, programma, nr, map_)
            except Fout:
                with open(os.path.join(b.map, "programma.log"), errors="replace") as f:
                    print(f.read()[-2000:], file=sys.stderr)
                raise
            if wat:
                fouten.append(nr)
                zie.zag("start %d" % nr, wat)
        zie.zag("fresh starts", "%d of %d right, six busy loops, no accessibility bus"
                % (aantal - len(fouten), aantal))
        zie.zag("time", "%.1f s" % (time.monotonic() - begin))
        verwacht(not fouten, "a stale window after %d of %d fresh starts (%s)" % (
            len(fouten), aantal, " ".join(map(str, fouten))))
    return zie


def kwin_starts(programma, map_, aantal):
    """Fresh starts under KWin with both cores kept busy: each window must become the active one
    (as KWin says it on the root window and as the program tells over AT-SPI), with the focus in
    its first answer field, where a real key lands. Each is waited for, not timed; when one does
    not come, what KWin said of the window tells whether it held the window back (its focus
    stealing prevention marks such a window as demanding attention) or the program did."""
    zie = Bevindingen("kwin-vers")
    begin = time.monotonic()
    with Bureaublad("kwin") as b:
        for _ in range(6):
            b.start(["yes"], stdout=subprocess.DEVNULL)
        lezer = b.lezer = Lezer(b)
        duur = []
        for nr in range(1, aantal + 1):
            start = time.monotonic()
            p = b.start_programma(programma)
            venster = None
            try:
                venster = b.eigen_x_venster(p.pid, "^Quorbel v")
                # The program on the bus is this start's, not the one before it.
                lezer.wacht(lambda: (lambda a: a is not None and a.get_process_id() == p.pid)(
                    lezer.app()), "start %d on the accessibility bus" % nr)
                lezer.wacht(lambda: eerste_set_getekend(lezer), "start %d's first set" % nr)
                wacht(lambda: b.actief_x() == int(venster, 16),
                      "KWin to make start %d's window active" % nr)
                lezer.wacht(lambda: actief(lezer, lezer.venster()),
                            "start %d's window to say it is active" % nr)
                focus_op_rij(lezer, 1)
                duur.append(time.monotonic() - start)
                b.typ("7")
                lezer.wacht(lambda: tekst_van(veld(lezer, 1)) == "7",
                            "start %d: a key typed into the first field" % nr)
            except Fout:
                f = lezer.focus()
                print("start %d: focus on %r; KWin's active window %s; the window's state %s, "
                      "user time %s" % (
                          nr, f and f.name, b.actief_x(),
                          venster and b.xprop(venster, "_NET_WM_STATE").strip(),
                          venster and b.xprop(venster, "_NET_WM_USER_TIME").strip()),
                      file=sys.stderr)
                with open(os.path.join(b.map, "programma.log"), errors="replace") as f:
                    print(f.read()[-2000:], file=sys.stderr)
                with open(os.path.join(b.map, "kwin.log"), errors="replace") as f:
                    print(f.read()[-2000:], file=sys.stderr)
                b.schermafdruk(os.path.join(map_, "kwin-vers-%02d.png" % nr))
                raise
            finally:
                b.stop(p)
            lezer.wacht(lambda: lezer.app() is None, "start %d to leave the bus" % nr)
        zie.zag("fresh starts", "%d of %d active with the focus in the first field, six busy "
                "loops" % (aantal, aantal))
        zie.zag("start to focus", "%.1f s at most, %.1f s median" % (
            max(duur), sorted(duur)[len(duur) // 2]))
        zie.zag("time", "%.1f s" % (time.monotonic() - begin))
    return zie


def knopen(boom):
    stapel = [boom]
    while stapel:
        k = stapel.pop()
        yield k
        stapel.extend(k.get("nodes", []) + k.get("floating_nodes", []))


class Bevindingen:
    """What each check saw, for the table at the end."""

    def __init__(self, naam):
        self.naam = naam
        self.regels = []

    def zag(self, wat, waarde):
        self.regels.append((wat, waarde))
        print("  %-13s %-28s %s" % (self.naam, wat, waarde), flush=True)


def rij_namen(lezer):
    return sorted((o.name for o in lezer.alle()
                   if o.getRoleName() in TEKSTROLLEN and OEFENING.match(o.name or "")),
                  key=lambda n: int(OEFENING.match(n).group(1)))


def veld(lezer, k):
    return next(o for o in lezer.alle()
                if o.getRoleName() in TEKSTROLLEN and OEFENING.match(o.name or "")
                and int(OEFENING.match(o.name).group(1)) == k)


def tekst_van(o):
    t = o.queryText()
    return t.getText(0, t.characterCount)


def dialoog_van(lezer):
    app = lezer.app()
    return next((v for v in app if v is not None and v.name == DIALOOG), None) if app else None


def actief(lezer, o):
    return o.getState().contains(lezer.pyatspi.STATE_ACTIVE)


def eerste_set_getekend(lezer):
    namen = rij_namen(lezer)
    return len(namen) == 10 and all("00000" not in n for n in namen)


def controleer_x_venster(b, venster, zie):
    """The window's kind, actions, place and stacking, as the window manager tells them."""
    # The first type listed is the one that counts; the others are fallbacks.
    soort = re.findall(r"_NET_WM_WINDOW_TYPE_\w+", b.xprop(venster, "_NET_WM_WINDOW_TYPE"))
    zie.zag("window type", " ".join(soort))
    verwacht(soort[:1] == ["_NET_WM_WINDOW_TYPE_NORMAL"], "the window type is %s" % soort)
    randen = [int(x) for x in re.findall(r"\d+", b.xprop(venster, "_NET_FRAME_EXTENTS"))]
    zie.zag("frame extents l r t b", randen)
    verwacht(len(randen) == 4 and randen[2] > 0, "no title bar: frame extents %s" % randen)
    acties = b.xprop(venster, "_NET_WM_ALLOWED_ACTIONS")
    namen = sorted(a.replace("_NET_WM_ACTION_", "") for a in re.findall(r"_NET_WM_ACTION_\w+",
                                                                          acties))
    zie.zag("allowed actions", " ".join(namen))
    for nodig in ("CLOSE", "MOVE"):
        verwacht(nodig in namen, "the window manager does not allow " + nodig)
    for verboden in ("MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"):
        verwacht(verboden not in namen, "the window manager allows " + verboden)
    if b.naam not in MINIMALISEREN_TOCH:
        verwacht("MINIMIZE" not in namen, "the window manager allows minimise")
    staat = b.xprop(venster, "_NET_WM_STATE")
    zie.zag("state", staat.split("=")[-1].strip() or "(none)")
    for verboden in ("SKIP_TASKBAR", "SKIP_PAGER", "HIDDEN"):
        verwacht(verboden not in staat, "the window is marked " + verboden)
    lijst = uit(["xprop", "-root", "-notype", "_NET_CLIENT_LIST"], b.env)
    verwacht(int(venster, 16) in [int(x, 16) for x in re.findall(r"0x[0-9a-f]+", lijst)],
             "the window is not in the window manager's client list")
    x, y, breed, hoog = b.geometrie_x(venster)
    zie.zag("client area", "%d x %d at %d, %d" % (breed, hoog, x, y))
    verwacht((breed, hoog) == (888, 647), "the client area is %d x %d" % (breed, hoog))
    # Centred on the 1280 x 1024 screen's work area: the frame's corner where the client area's
    # would be if it were centred, as the frame is not known before the window is first mapped.
    mx, my = b.midden_werkgebied_x()
    links, boven = (randen[0], randen[2]) if len(randen) == 4 else (0, 0)
    dx, dy = x - links + breed // 2 - mx, y - boven + hoog // 2 - my
    verwacht(abs(dx) <= 30 and abs(dy) <= 40, "the window is %d, %d off centre" % (dx, dy))


def controleer_sway_venster(b, zie, shell):
    knoop = wacht(lambda: next((k for k in knopen(b.boom()) if k.get("name") == TITEL), None),
                  "the window in sway's tree")
    zie.zag("sway shell", knoop.get("shell"))
    verwacht(knoop.get("shell") == shell, "the window runs on %s" % knoop.get("shell"))
    w = knoop["window_rect"]
    zie.zag("client area", "%d x %d, %s" % (w["width"], w["height"], knoop["type"]))
    verwacht((w["width"], w["height"]) == (888, 647), "the client area is %s" % w)
    return knoop


def taaklijst_xfce(lezer):
    """The task list of xfce4-panel, over AT-SPI: a button named after the window."""
    for app in lezer.pyatspi.Registry.getDesktop(0):
        if app is None or "panel" not in (app.name or ""):
            continue
        for o in lezer.alle(app):
            if o.name == TITEL:
                return o.getRoleName()
    return None


def alt_tab(b, lezer, venster, zie):
    """Another program takes the focus; Alt+Tab brings the window back, and nothing is drawn."""
    getypt = tekst_van(veld(lezer, 1))
    ander = b.start(["xmessage", "-name", "ander", "-title", "ander", "een ander programma"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    id_ander = wacht(lambda: b.beheerd_x_venster("^ander$"), "the other program")
    subprocess.run(["xdotool", "windowactivate", id_ander], env=b.env, timeout=20)
    wacht(lambda: b.actief_x() == int(id_ander), "the other program to become active")
    # Alt held while Tab is pressed, as a person does. On a busy machine a window manager now
    # and then takes its keyboard grab too late and misses the chord; while the other program
    # is still the active one, the chord is pressed again (three times at most).
    for poging in range(1, 4):
        for stap in (["keydown", "alt"], ["key", "Tab"], ["keyup", "alt"]):
            subprocess.run(["xdotool"] + stap, env=b.env, check=True, timeout=20)
        try:
            wacht(lambda: b.actief_x() == int(venster, 16), "Alt+Tab", 5)
            break
        except Fout:
            verwacht(poging < 3 and b.actief_x() == int(id_ander),
                     "Alt+Tab did not bring the window back")
    lezer.wacht(lambda: actief(lezer, lezer.venster()), "the window active again")
    verwacht(tekst_van(veld(lezer, 1)) == getypt, "the return from another program drew a set")
    b.stop(ander)
    zie.zag("Alt+Tab", "brings it back, set kept (chord pressed %d time%s)"
            % (poging, "" if poging == 1 else "s"))


def drill_en_wedstrijd(b, lezer, zie):
    """The drill and the competition by their keys: one right answer checked by Alt+C; a competition."""
    focus_op_rij(lezer, 1)
    m = OEFENING.match(veld(lezer, 1).name)
    antwoord = str(int(m.group(2)) * int(m.group(3)))
    b.typ(antwoord)
    lezer.wacht(lambda: tekst_van(veld(lezer, 1)) == antwoord, "the answer typed")
    b.toets("alt+c")
    knop = lezer.zoek("CONTROLEER")
    lezer.wacht(lambda: "Behaalde punten 1 op 10" in (knop.description or ""), "the score 1")
    b.toets("alt+v")
    lezer.wacht(lambda: lezer.zoek("Oefening nr. 2 van de reeks"), "the next set")
    b.toets("alt+u")
    veld_ = lezer.zoek("Timer in minuten")
    lezer.wacht(lambda: veld_.getState().contains(lezer.pyatspi.STATE_FOCUSED),
                "the focus in the minutes")
    b.typ("1")
    # Typed text must have arrived before the next key: each wtype gives the keyboard a key map
    # of its own, and an X client through Xwayland may read a key with the next one's map (the
    # "1" taken for a second Return, which moves the focus on from the first answer field).
    lezer.wacht(lambda: tekst_van(veld_) == "1", "the minutes typed")
    b.toets("Return")
    focus_op_rij(lezer, 1)
    b.toets("alt+s")
    lezer.wacht(lambda: any(re.fullmatch(r"Resterende tijd .*\d:\d\d.*", o.name or "")
                            for o in lezer.alle()), "the clock running")
    b.toets("Escape")
    lezer.wacht(lambda: tekst_van(lezer.zoek("Timer in minuten")) == "0", "RESET")
    focus_op_rij(lezer, 1)
    zie.zag("drill, competition", "Alt+C scored, Alt+V, Alt+U/Alt+S/Esc ran a competition")


def ronde(b, lezer, zie, nr, venster=None, knoop=None, plaatje=None):
    """The print dialog's round trip by keys: Alt+D, then Esc. A fresh set must follow."""
    focus_op_rij(lezer, 1)
    b.typ("77")
    lezer.wacht(lambda: tekst_van(veld(lezer, 1)) == "77", "the answer typed")
    reeks = next(o.name for o in lezer.alle() if (o.name or "").startswith("Oefening nr."))
    b.toets("alt+d")
    dialoog = lezer.wacht(lambda: dialoog_van(lezer), "the print dialog")
    lezer.wacht(lambda: actief(lezer, dialoog), "the print dialog to become active")
    lezer.wacht(lambda: lezer.zoek("Titel van de oefening", dialoog).getState().contains(
        lezer.pyatspi.STATE_FOCUSED), "the focus in the dialog's title")
    if nr == 0:
        if venster:
            # The program hears of its activation before the window manager says so on the
            # root window (mutter 48 on a busy machine): what the test reads, it waits for.
            actief_id = wacht(lambda: (lambda a: a if a not in (None, 0, int(venster, 16))
                                       else None)(b.actief_x()),
                              "the window manager to name the dialog the active window")
            d = "0x%x" % actief_id
            x, y, breed, hoog = b.geometrie_x(d)
            verwacht((breed, hoog) == (658, 333), "the active window is %d x %d" % (breed, hoog))
            ouder = b.xprop(d, "WM_TRANSIENT_FOR")
            verwacht(int(venster, 16) == int(re.search(r"0x[0-9a-f]+", ouder).group(0), 16),
                     "the dialog is no transient of the window: " + ouder)
            stapel = [int(v, 16) for v in re.findall(r"0x[0-9a-f]+", uit(
                ["xprop", "-root", "-notype", "_NET_CLIENT_LIST_STACKING"], b.env))]
            if actief_id in stapel:
                verwacht(stapel.index(actief_id) > stapel.index(int(venster, 16)),
                         "the dialog lies under the window")
            mx, my = b.midden_werkgebied_x()
            dx, dy = x + breed // 2 - mx, y + hoog // 2 - my
            verwacht(abs(dx) <= 2 and abs(dy) <= 2, "the dialog is %d, %d off centre" % (dx, dy))
            zie.zag("print dialog", "active, transient for the window, above it, centred")
        if knoop:
            d = wacht(lambda: next((k for k in knopen(b.boom())
                                    if k.get("pid") == knoop.get("pid") and k["id"] != knoop["id"]
                                    and k.get("type") in ("con", "floating_con")), None),
                      "the dialog in sway's tree")
            hoofd = next(k for k in knopen(b.boom()) if k["id"] == knoop["id"])
            mid = lambda r: (r["x"] + r["width"] // 2, r["y"] + r["height"] // 2)
            (dx, dy), (hx, hy) = mid(d["rect"]), mid(hoofd["rect"])
            zie.zag("print dialog", "focused %s, centre %d, %d; window's %d, %d"
                    % (d.get("focused"), dx, dy, hx, hy))
            verwacht(d.get("focused"), "the dialog has no focus in sway")
            verwacht(abs(dx - hx) <= 30 and abs(dy - hy) <= 30, "the dialog is not over the window")
        if plaatje:
            b.schermafdruk(plaatje)
    b.toets("Escape")
    lezer.wacht(lambda: dialoog_van(lezer) is None, "the print dialog to close")
    lezer.wacht(lambda: actief(lezer, lezer.venster()), "the window active again")
    lezer.wacht(lambda: tekst_van(veld(lezer, 1)) == "", "a fresh set (round %d)" % (nr + 1))
    verwacht(any(o.name == reeks for o in lezer.alle()), "the series number changed")
    focus_op_rij(lezer, 1)


def afdrukken(b, lezer, zie):
    """OK in the dialog, then the system's print dialog: printing to a file proposes the title in
    the documents folder; Enter prints it, once."""
    voor = set(os.listdir(b.documenten))
    b.toets("alt+d")
    dialoog = lezer.wacht(lambda: dialoog_van(lezer), "the print dialog")
    lezer.wacht(lambda: actief(lezer, dialoog), "the print dialog to become active")
    b.toets("Return")
    verwachtBestand = os.path.join(b.documenten, "Oefening.pdf")
    systeem = lezer.wacht(lambda: next(
        (v for v in lezer.app() if v is not None and v.name not in (DIALOOG, TITEL)
         and v.getRoleName() == "dialog"), None), "the system's print dialog")
    veld_ = lezer.wacht(lambda: next(
        (o for o in lezer.alle(systeem) if o.getRoleName() in TEKSTROLLEN
         and tekst_van(o) == verwachtBestand), None), "the proposed file name")
    zie.zag("print to file", "proposes " + tekst_van(veld_).replace(b.env["HOME"], "~"))
    lezer.wacht(lambda: actief(lezer, systeem), "the system's print dialog active")
    b.toets("Return")
    wacht(lambda: os.path.exists(verwachtBestand) and os.path.getsize(verwachtBestand) > 1000,
          "the PDF file")
    lezer.wacht(lambda: actief(lezer, lezer.venster()), "the window active again")
    nieuw = set(os.listdir(b.documenten)) - voor
    verwacht(nieuw == {"Oefening.pdf"}, "printed %s" % sorted(nieuw))
    zie.zag("printed", "one file, Oefening.pdf")


def weston_ronde(b, lezer, zie, plaatje):
    """weston headless has no keyboard: the round trip by the buttons' AT-SPI actions."""
    veld(lezer, 1).queryEditableText().setTextContents("77")
    lezer.wacht(lambda: tekst_van(veld(lezer, 1)) == "77", "the answer set")
    lezer.zoek(DIALOOG).queryAction().doAction(0)
    dialoog = lezer.wacht(lambda: dialoog_van(lezer), "the print dialog")
    lezer.wacht(lambda: lezer.zoek("Titel van de oefening", dialoog).getState().contains(
        lezer.pyatspi.STATE_SHOWING), "the dialog shown")
    b.schermafdruk(plaatje)
    annuleer = next(o for o in lezer.alle(dialoog) if o.getRoleName() in ("push button", "button")
                    and "Cancel" in (o.name or ""))
    annuleer.queryAction().doAction(0)
    lezer.wacht(lambda: dialoog_van(lezer) is None, "the print dialog to close")
    lezer.wacht(lambda: tekst_van(veld(lezer, 1)) == "", "a fresh set after the print dialog")
    zie.zag("print dialog", "round trip by AT-SPI actions: fresh set, never activated")


def bureaublad(naam, programma, map_):
    zie = Bevindingen(naam)
    begin = time.monotonic()
    belasting = []
    with Bureaublad(naam) as b:
        if naam == "mutter":
            # Both cores kept busy from the start, as on a slow school computer: the return
            # from the print dialog was missed most often right after start on a loaded machine.
            belasting = [b.start(["yes"], stdout=subprocess.DEVNULL) for _ in range(2)]
        p = b.start_programma(programma)
        lezer = b.lezer = Lezer(b)
        try:
            lezer.wacht(lambda: lezer.venster() is not None, "the program on the bus")
            lezer.wacht(lambda: eerste_set_getekend(lezer), "the first set")
            zie.zag("first set", "drawn")
            b.schermafdruk(os.path.join(map_, naam + "-start.png"))
            if naam == "weston":
                geactiveerd = actief(lezer, lezer.venster())
                zie.zag("activated", "yes" if geactiveerd else "never (drawn all the same)")
                weston_ronde(b, lezer, zie, os.path.join(map_, naam + "-dialoog.png"))
                b.schermafdruk(os.path.join(map_, naam + "-na-dialoog.png"))
                return zie
            lezer.wacht(lambda: actief(lezer, lezer.venster()), "the window to become active")
            focus_op_rij(lezer, 1)
            zie.zag("focus", "first answer field")
            venster = knoop = None
            if naam in X_BUREAUBLADEN:
                venster = b.eigen_x_venster(p.pid, "^Quorbel v")
                # Right after start, before anything else: the round trip that failed most.
                ronde(b, lezer, zie, 0, venster=venster,
                      plaatje=os.path.join(map_, naam + "-dialoog.png"))
                # The load is for the round trips: the window manager's own key handling
                # (Alt+Tab) is not what is tested under it.
                for last in belasting:
                    b.stop(last)
                controleer_x_venster(b, venster, zie)
                if naam == "xfwm4":
                    rol = lezer.wacht(lambda: taaklijst_xfce(lezer), "the panel's task button")
                    zie.zag("panel task list", "a %s named after the window" % rol)
                    b.schermafdruk(os.path.join(map_, naam + "-taaklijst.png"))
                alt_tab(b, lezer, venster, zie)
            else:
                knoop = controleer_sway_venster(
                    b, zie, "xwayland" if naam == "sway-xwayland" else "xdg_shell")
                ronde(b, lezer, zie, 0, knoop=knoop,
                      plaatje=os.path.join(map_, naam + "-dialoog.png"))
            drill_en_wedstrijd(b, lezer, zie)
            if belasting:
                belasting = [b.start(["yes"], stdout=subprocess.DEVNULL) for _ in range(2)]
            rondes = RONDEN.get(naam, 3)
            for nr in range(1, rondes):
                ronde(b, lezer, zie, nr)
            zie.zag("round trips", "%d of %d right%s" % (
                rondes, rondes, ", both cores busy (not for Alt+Tab)" if belasting else ""))
            for last in belasting:
                b.stop(last)
            belasting = []
            afdrukken(b, lezer, zie)
            verwacht(p.poll() is None, "the program ended")
        except Fout:
            for last in belasting:
                b.stop(last)
            # Where things stood when the check failed, whichever it was: the focus in any of
            # the program's windows, and what the window manager calls active.
            try:
                for v in lezer.app() or []:
                    f = next((o for o in lezer.alle(v) if o.getState().contains(
                        lezer.pyatspi.STATE_FOCUSED)), None)
                    print("%s: %r, active: %s, focus on %r" % (
                        naam, v.name, actief(lezer, v), f and f.name), file=sys.stderr)
                if naam in X_BUREAUBLADEN:
                    print("%s: the window manager's active window: %s" % (
                        naam, b.actief_x()), file=sys.stderr)
            except Exception:
                pass
            try:
                b.schermafdruk(os.path.join(map_, naam + "-fout.png"))
            except Exception:
                pass
            with open(os.path.join(b.map, "programma.log"), errors="replace") as f:
                print(f.read()[-2000:], file=sys.stderr)
            raise
        finally:
            zie.zag("time", "%.1f s" % (time.monotonic() - begin))
    return zie


def alleen(naam):
    """Whether the desktop runs alone: those that keep the cores busy on purpose."""
    return naam.startswith("mutter") or naam.endswith("-vers")


def main():
    argumenten = [a for a in sys.argv[1:] if not a.startswith("--")]
    if not argumenten:
        print(__doc__, file=sys.stderr)
        return 2
    programma = os.path.abspath(argumenten[0])
    global STARTS
    STARTS = next((int(a.split("=", 1)[1]) for a in sys.argv if a.startswith("--starts=")), STARTS)
    if "--een" in sys.argv:
        naam, map_ = argumenten[1], argumenten[2]
        try:
            if naam in STILLE_BUREAUBLADEN:
                verse_starts(programma, map_, STARTS)
            elif naam in VERSE_BUREAUBLADEN:
                kwin_starts(programma, map_, STARTS)
            else:
                bureaublad(naam, programma, map_)
        except Fout as f:
            print("FAIL: %s: %s" % (naam, f), file=sys.stderr)
            return 1
        return 0

    namen = argumenten[1:] or (X_BUREAUBLADEN + WAYLAND_BUREAUBLADEN + STILLE_BUREAUBLADEN
                               + VERSE_BUREAUBLADEN)
    map_ = tempfile.mkdtemp(prefix="quorbel-bureaubladen-")
    print("screenshots in", map_, flush=True)
    begin = time.monotonic()
    fouten = []
    # Two at a time: the machine has two cores, and each desktop waits on itself mostly. mutter
    # keeps both cores busy on purpose, so it runs alone.
    lopend = []
    for naam in namen + [None]:
        while lopend and (naam is None or len(lopend) >= 2 or alleen(naam)
                          or any(alleen(n) for n, _ in lopend)):
            for n, q in list(lopend):
                if q.poll() is not None:
                    lopend.remove((n, q))
                    if q.returncode != 0:
                        fouten.append(n)
            time.sleep(0.05)
        if naam is not None:
            lopend.append((naam, subprocess.Popen(
                ["/usr/bin/python3", os.path.abspath(__file__), programma, "--een", naam, map_,
                 "--starts=%d" % STARTS])))
    print("desktops: %d passed, %d failed in %.0f s%s" % (
        len(namen) - len(fouten), len(fouten), time.monotonic() - begin,
        (": " + " ".join(fouten)) if fouten else ""))
    if "--bewaar" not in sys.argv:
        shutil.rmtree(map_, ignore_errors=True)
    return 1 if fouten else 0


if __name__ == "__main__":
    sys.exit(main())
