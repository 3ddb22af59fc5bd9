#!/usr/bin/python3
"""The real program seen and driven from outside, as a pupil without a mouse and a screen reader
meet it: under a private X server with a window manager, a private session bus and the
accessibility bus, driven with real key events only (xdotool) and read through AT-SPI (pyatspi).

    toegang_van_buiten.py PROGRAM          the keyboard and AT-SPI checks
    toegang_van_buiten.py PROGRAM --orca   Orca follows a keyboard-only set
    toegang_van_buiten.py PROGRAM --tafelkaart   three sets, the tafelkaart, a practice round
    toegang_van_buiten.py PROGRAM --tafeldiploma   the tafeldiploma's test passed, then missed

Every service is started here and stopped again, whatever happens. QUORBEL_SCHERMEN ("71-74")
limits the X display numbers tried; by default the X server picks a free one itself.
"""

import itertools
import json
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

WACHTTIJD = 20  # seconds for any one thing to happen before the test gives up

# The controls that have a shortcut, by their accessible names.
MET_SNELTOETS = [
    "CONTROLEER", "VOLGENDE OEFENING", "Max. tafel", "Max. vermenigvuldiger", "Timer in minuten",
    "Enkel positief", "Enkel negatief", "Positief én Negatief", "Klassiek tafelen :",
    "Variabele vermenigvuldiger :", "Ook onderliggende tafels :", "START",
    "Schriftelijke opgave printen", "Info over het programma", "Programma stoppen",
    "TAFELKAART",
]
# Roles by their constants: the names pyatspi gives them differ between its versions.
VENSTERROLLEN = ("FRAME", "WINDOW", "DIALOG")
# A practice set's wrong row gives the product after its verdict ("fout: 56").
OEFENING = re.compile(r"^Oefening (\d+): (-?\d+) maal (-?\d+)(?:, (goed|fout)(?:: (-?\d+))?)?$")
# A cell of a fact in the rows on screen (or its twin's) names no product.
KAARTCEL = re.compile(r"^(\d+) maal (\d+)(?: is (\d+))?: (nog niet gemaakt|fout|goed|vlot)$")
# A sum of the tafeldiploma's test, as its answer field is named when the focus reaches it.
DIPLOMASOM = re.compile(r"^Som (\d+) van (\d+): (\d+) maal (\d+)$")


class Fout(Exception):
    pass


class Omgeving:
    """X server, session bus, accessibility bus and window manager of the test's own."""

    def __init__(self):
        self.map = tempfile.mkdtemp(prefix="quorbel-toegang-")
        self.processen = []
        self.env = dict(os.environ)
        for naam in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            self.env.pop(naam, None)
        for naam, sub in (("HOME", "thuis"), ("XDG_RUNTIME_DIR", "run"),
                          ("XDG_CONFIG_HOME", "thuis/.config"), ("XDG_DATA_HOME", "thuis/.local"),
                          ("XDG_CACHE_HOME", "thuis/.cache")):
            pad = os.path.join(self.map, sub)
            os.makedirs(pad, mode=0o700, exist_ok=True)
            self.env[naam] = pad
        self.env["NO_AT_BRIDGE"] = "0"

    def start(self, opdracht, **opties):
        p = subprocess.Popen(opdracht, env=self.env, start_new_session=True,
                             stdin=subprocess.DEVNULL, **opties)
        self.processen.append(p)
        return p

    # Whether an accessibility bus is started; a desktop without one starts a session bus that
    # starts no service on demand either (bureaubladen.py).
    toegankelijkheid = True

    def __enter__(self):
        try:
            self.start_x()
            self.start_bus()
            if self.toegankelijkheid:
                self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                wacht(lambda: subprocess.run(
                    ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                     "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=self.env,
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0,
                    "the accessibility bus")
            self.start_vensterbeheer()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def start_vensterbeheer(self):
        """The window manager; a desktop of another kind starts its own (bureaubladen.py)."""
        self.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        self.wacht_op_vensterbeheer()

    def wacht_op_vensterbeheer(self):
        wacht(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
            capture_output=True, text=True).stdout, "the window manager")

    def start_x(self):
        reeks = os.environ.get("QUORBEL_SCHERMEN", "")
        kandidaten = [None]
        if reeks:
            van, _, tot = reeks.partition("-")
            kandidaten = list(range(int(van), int(tot or van) + 1))
        for nummer in kandidaten:
            if nummer is not None and os.path.exists("/tmp/.X%d-lock" % nummer):
                continue
            lees, schrijf = os.pipe()
            opdracht = ["Xvfb"] + ([":%d" % nummer] if nummer is not None else []) + [
                "-displayfd", str(schrijf), "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"]
            p = self.start(opdracht, pass_fds=(schrijf,), stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL)
            os.close(schrijf)
            tekst = b""
            einde = time.monotonic() + WACHTTIJD
            while not tekst.endswith(b"\n") and time.monotonic() < einde and p.poll() is None:
                klaar, _, _ = select.select([lees], [], [], 0.2)
                if klaar:
                    deel = os.read(lees, 64)
                    if not deel:
                        break
                    tekst += deel
            os.close(lees)
            if tekst.strip():
                self.env["DISPLAY"] = ":" + tekst.decode().strip()
                return
            self.stop(p)
        raise Fout("no X server could start")

    def start_bus(self, opties=("--session",)):
        p = self.start(["dbus-daemon", *opties, "--nofork", "--print-address=1"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        klaar, _, _ = select.select([p.stdout], [], [], WACHTTIJD)
        adres = p.stdout.readline().decode().strip() if klaar else ""
        if not adres:
            raise Fout("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = adres

    def stop(self, p):
        if p.poll() is None:
            try:
                os.killpg(p.pid, signal.SIGTERM)
                p.wait(5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                try:
                    os.killpg(p.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                p.wait()
        for stroom in (p.stdout, p.stderr):
            if stroom:
                stroom.close()

    def __exit__(self, *args):
        for p in reversed(self.processen):
            self.stop(p)
        # A helper that a service started on demand may have left its session (the
        # accessibility bus launcher's bus, say); it is known by our scratch directory.
        try:
            wacht(lambda: not self.stop_verdwaalden(), "the last helper to stop", 10)
        finally:
            shutil.rmtree(self.map, ignore_errors=True)

    def stop_verdwaalden(self):
        gevonden = False
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    if self.map.encode() in f.read() and int(pid) != os.getpid():
                        os.kill(int(pid), signal.SIGKILL)
                        gevonden = True
            except OSError:
                pass
        return gevonden


def wacht(conditie, wat, tijd=WACHTTIJD, pomp=None):
    """Waits for something outside to happen, pumping AT-SPI events meanwhile."""
    einde = time.monotonic() + tijd
    while True:
        if pomp:
            pomp()
        resultaat = conditie()
        if resultaat:
            return resultaat
        if time.monotonic() > einde:
            raise Fout("waited in vain for " + wat)
        time.sleep(0.02)


class Lezer:
    """What the accessibility bus tells about the program, and its keyboard."""

    def __init__(self, omgeving):
        os.environ.update(omgeving.env)
        import pyatspi  # only now: it connects to the bus named in the environment
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.env = omgeving.env
        self.gebeurtenissen = []
        # Qt tells of a new choice in a list only to those who listen to value changes, as a
        # screen reader does.
        pyatspi.Registry.registerEventListener(
            self.ontvang, "object:state-changed:focused", "object:property-change:accessible-name",
            "object:property-change:accessible-description",
            "object:property-change:accessible-value")

    def ontvang(self, e):
        try:
            naam = e.source.name if e.type.startswith("object:state-changed") else None
        except Exception:
            naam = None
        self.gebeurtenissen.append((e.type, e.source, e.detail1, e.any_data, naam))

    def pomp(self):
        while self.context.iteration(False):
            pass

    def app(self):
        for a in self.pyatspi.Registry.getDesktop(0):
            if a is not None and a.name == "quorbel":
                return a
        return None

    def venster(self):
        a = self.app()
        return a[0] if a is not None and a.childCount else None

    def alle(self, wortel=None):
        wortel = wortel or self.venster()
        lijst, stapel = [], [wortel]
        while stapel:
            o = stapel.pop()
            lijst.append(o)
            stapel.extend(c for c in o if c is not None)
        return lijst

    def zoek(self, naam, wortel=None):
        for o in self.alle(wortel):
            if o.name == naam:
                return o
        raise Fout("no accessible object named %r" % naam)

    def is_rol(self, o, *rollen):
        """Whether the object has one of the roles: pyatspi's ROLE_ constants, without ROLE_."""
        return o.getRole() in {getattr(self.pyatspi, "ROLE_" + r) for r in rollen}

    def focus(self):
        for o in self.alle():
            if o.getState().contains(self.pyatspi.STATE_FOCUSED) and not self.in_dichte_keuzelijst(o):
                return o
        return None

    def in_dichte_keuzelijst(self, o):
        """Whether the object is an item of a combo box whose list is closed: Qt 6.8 marks the
        current item of such a list focused, whatever has the focus (its focus events are right)."""
        ouder = o.parent
        while ouder is not None:
            if self.is_rol(ouder, "COMBO_BOX"):
                return not ouder.getState().contains(self.pyatspi.STATE_EXPANDED)
            ouder = ouder.parent
        return False

    def sleutel(self, o):
        """The key binding of the object's first action, as AT-SPI gives it."""
        actie = o.queryAction()
        return actie.getKeyBinding(0) if actie.nActions else ""

    def toets(self, binding):
        """Presses a key binding ("Alt+C" or "<Alt>c") with real X key events."""
        m = re.fullmatch(r"((?:<\w+>)*)(\w+)", binding)
        if m:
            delen = re.findall(r"<(\w+)>", m.group(1)) + [m.group(2)]
        else:
            delen = binding.split("+")
        *mods, toets = delen
        mods = [{"control": "ctrl"}.get(m.lower(), m.lower()) for m in mods]
        self.xdotool("key", "+".join(mods + [toets.lower() if len(toets) == 1 else toets]))

    def xdotool(self, *argumenten):
        subprocess.run(["xdotool", *argumenten], env=self.env, check=True, timeout=WACHTTIJD)

    def typ(self, tekst):
        self.xdotool("type", "--delay", "20", tekst)

    def wacht(self, conditie, wat):
        return wacht(conditie, wat, pomp=self.pomp)


def start_programma(omgeving, programma):
    omgeving.env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    uitvoer = open(os.path.join(omgeving.map, "programma.log"), "w")
    try:
        return omgeving.start([programma], stdout=uitvoer, stderr=uitvoer)
    finally:
        uitvoer.close()


def eigen_processen():
    """The start of a command that runs a program in a process namespace of its own, where that
    can be had (as root, or where users may make namespaces); else nothing. Orca will not start
    while it sees another Orca of the same user on the machine, as another test's may be."""
    for opdracht in (["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"],
                     ["unshare", "--user", "--map-current-user", "--pid", "--fork",
                      "--mount-proc", "--kill-child"]):
        if subprocess.run(opdracht + ["true"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0:
            return opdracht + ["--"]
    return []


def verwacht(waar, bericht):
    if not waar:
        raise Fout(bericht)


def meld_stand(omgeving, lezer, p, gebeurtenissen):
    """After a failed check: where the focus is, the last events heard and the program's output."""
    if p.poll() is None:
        print("focus:", lezer.focus() and lezer.focus().name, file=sys.stderr)
    for s, b, d1, d, n in lezer.gebeurtenissen[-gebeurtenissen:] if gebeurtenissen else []:
        print("  ", s, b.name, d1, n, file=sys.stderr)
    with open(os.path.join(omgeving.map, "programma.log"), errors="replace") as f:
        print(f.read()[-3000:], file=sys.stderr)


def focus_op_rij(lezer, k):
    """Waits until answer field k holds the focus; returns its name."""
    def rij():
        f = lezer.focus()
        m = OEFENING.match(f.name) if f is not None else None
        return f.name if m and int(m.group(1)) == k else None
    return lezer.wacht(rij, "the focus in answer field %d" % k)


def namen_bij_focus(lezer, sinds):
    """Each focus event of an edit field since the mark, with the name the object had when it came, and whether
    the object was renamed after its focus event (the name came late)."""
    lijst = lezer.gebeurtenissen[sinds:]
    uitkomst = []
    for i, (soort, bron, detail, _, naam) in enumerate(lijst):
        if (soort != "object:state-changed:focused" or detail != 1
                or not lezer.is_rol(bron, "TEXT")):
            continue
        laat = any(s == "object:property-change:accessible-name" and b == bron
                   for s, b, _, _, _ in lijst[i + 1:])
        uitkomst.append((naam, laat))
    return uitkomst


def klaar_voor_toetsen(lezer):
    """Waits for the program's window on the bus, active, with the focus in row 1; returns it."""
    lezer.wacht(lambda: lezer.venster() is not None, "the program on the bus")
    venster = lezer.venster()
    actief = lambda: venster.getState().contains(lezer.pyatspi.STATE_ACTIVE)
    try:
        wacht(actief, "the window to become active", 5, lezer.pomp)
    except Fout:
        # Now and then the window manager leaves a new window unfocused; the pupil's desktop
        # would focus it. That is no key of the program's.
        lezer.xdotool("search", "--sync", "--name", "^Quorbel", "windowactivate")
        lezer.wacht(actief, "the window to become active")
    focus_op_rij(lezer, 1)
    return venster


def toetsenbord_en_lezer(programma):
    with Omgeving() as omgeving:
        p = start_programma(omgeving, programma)
        lezer = Lezer(omgeving)
        try:
            venster = klaar_voor_toetsen(lezer)

            # Nothing inside the window takes a window's role.
            for o in lezer.alle()[1:]:
                verwacht(not lezer.is_rol(o, *VENSTERROLLEN),
                         "%r inside the window has the role %s" % (o.name, o.getRoleName()))
            verwacht(lezer.is_rol(venster, "FRAME"), "the window is a " + venster.getRoleName())

            # Every listed control has a key binding of its own.
            bindingen = {naam: lezer.sleutel(lezer.zoek(naam)) for naam in MET_SNELTOETS}
            for naam, binding in bindingen.items():
                verwacht(binding, "%r has no key binding" % naam)
                verwacht(list(bindingen.values()).count(binding) == 1,
                         "%r shares its key binding %s" % (naam, binding))
            for naam in ("Schriftelijke opgave printen", "Info over het programma",
                         "Programma stoppen"):
                beeld = lezer.zoek(naam)
                verwacht(lezer.is_rol(beeld, "PUSH_BUTTON"), naam + " is no push button")
                actie = beeld.queryAction()
                verwacht(actie.getName(0) == "Press", naam + " has no press action")

            # The decorative signs and the terms are not read beside each answer field.
            oefeningen = lezer.zoek("Oefeningen")
            kinderen = [c.name for c in oefeningen]
            for sier in ("x", "=", "1)", "10)"):
                verwacht(sier not in kinderen, "%r stands in the exercise area" % sier)

            # A whole set by keyboard: seven right, three wrong, Enter between the answers.
            gezien = []
            for k in range(1, 11):
                m = OEFENING.match(focus_op_rij(lezer, k))
                gezien.append(m.group(0))
                product = int(m.group(2)) * int(m.group(3))
                lezer.typ(str(product if k <= 7 else product + 1))
                lezer.toets("Return")
            focus_op_rij(lezer, 1)

            # CONTROLEER by the key binding read from AT-SPI: the score is told by the focused
            # button, each field's name carries its verdict, and the values are readable.
            merk = len(lezer.gebeurtenissen)
            lezer.toets(bindingen["CONTROLEER"])
            knop = lezer.zoek("CONTROLEER")
            lezer.wacht(lambda: knop.getState().contains(lezer.pyatspi.STATE_FOCUSED),
                        "the focus on CONTROLEER")
            lezer.wacht(lambda: "Behaalde punten 7 op 10" in knop.description,
                        "the score in the description of CONTROLEER")
            lezer.zoek("Behaalde punten 7 op 10")
            lezer.zoek("Oefening nr. 1 van de reeks")
            for k in range(1, 11):
                lezer.zoek("%s, %s" % (gezien[k - 1], "goed" if k <= 7 else "fout"))

            # VOLGENDE OEFENING likewise: the focus event of row 1 already names the new set.
            merk = len(lezer.gebeurtenissen)
            lezer.toets(bindingen["VOLGENDE OEFENING"])
            lezer.wacht(lambda: lezer.zoek("Oefening nr. 2 van de reeks"), "the second set")
            focus_op_rij(lezer, 1)
            lezer.wacht(lambda: namen_bij_focus(lezer, merk), "a focus event")
            for naam, laat in namen_bij_focus(lezer, merk):
                verwacht(naam and OEFENING.match(naam) and not naam.endswith(("goed", "fout")),
                         "the focus event named %r" % naam)
                verwacht(not laat, "%r was renamed after its focus event" % naam)

            # A settings field and a check box by their keys.
            lezer.toets(bindingen["Max. tafel"])
            veld = lezer.zoek("Max. tafel")
            lezer.wacht(lambda: veld.getState().contains(lezer.pyatspi.STATE_FOCUSED),
                        "the focus in Max. tafel")
            lezer.wacht(lambda: veld.queryText().characterCount == 0, "Max. tafel emptied")
            lezer.typ("7")
            lezer.toets("Return")
            lezer.wacht(lambda: OEFENING.match(lezer.focus().name or "")
                        and lezer.focus().name.endswith(" maal 7"), "the tables of 7")
            lezer.zoek("Oefening nr. 1 van de reeks")
            lezer.toets(bindingen["Enkel negatief"])
            lezer.wacht(lambda: lezer.zoek("Enkel negatief").getState().contains(
                lezer.pyatspi.STATE_CHECKED), "Enkel negatief checked")
            lezer.wacht(lambda: all(o.name.endswith(" maal -7") for o in lezer.alle()
                                    if OEFENING.match(o.name or "")
                                    and lezer.is_rol(o, "TEXT")), "negative exercises")

            # A competition by keys: the clock tells the time left; Esc is RESET.
            lezer.toets(bindingen["Timer in minuten"])
            lezer.typ("1")
            lezer.toets("Return")
            focus_op_rij(lezer, 1)
            lezer.toets(bindingen["START"])
            lezer.wacht(lambda: any(re.fullmatch(r"Resterende tijd .*\d:\d\d.*", o.name or "")
                                    for o in lezer.alle()), "the time left in the clock's name")
            lezer.toets("Escape")
            lezer.wacht(lambda: lezer.zoek("Timer in minuten").queryText().getText(0, -1) == "0",
                        "RESET")

            # The print dialog and its title field have names; Esc closes it.
            lezer.toets(bindingen["Schriftelijke opgave printen"])
            dialoog = lezer.wacht(
                lambda: next((v for v in lezer.app() if v is not None
                              and v.name == "Schriftelijke opgave printen"), None),
                "the print dialog")
            lezer.zoek("Titel van de oefening", dialoog)
            lezer.wacht(lambda: dialoog.getState().contains(lezer.pyatspi.STATE_ACTIVE),
                        "the print dialog to become active")
            lezer.toets("Escape")
            lezer.wacht(lambda: venster.getState().contains(lezer.pyatspi.STATE_ACTIVE),
                        "the main window back")

            # And the program stops by its key.
            lezer.toets(bindingen["Programma stoppen"])
            wacht(lambda: p.poll() is not None, "the program to end")
            verwacht(p.returncode == 0, "the program ended with %s" % p.returncode)
        except Fout:
            meld_stand(omgeving, lezer, p, 12)
            raise


def tafelkaart_volgt(programma):
    """A pupil with the keyboard alone does three sets, opens the tafelkaart, finds the facts
    missed named cell by cell (a product only for a fact "vlot" and not on screen), practises them
    with OEFEN DEZE until "Alles vlot!", hearing the right product of a wrong row, and finds the
    drill as it was. Every key is a real X key event; everything is read over AT-SPI. With
    assistive technology on from the start the limit is "geen tijd": right or wrong alone counts,
    so the typing speed of the test does not matter."""
    with Omgeving() as omgeving:
        p = start_programma(omgeving, programma)
        lezer = Lezer(omgeving)
        try:
            klaar_voor_toetsen(lezer)
            toets = {naam: lezer.sleutel(lezer.zoek(naam))
                     for naam in ("CONTROLEER", "VOLGENDE OEFENING", "TAFELKAART")}
            verwacht(toets["TAFELKAART"] == "Alt+L", "TAFELKAART has the key " + toets["TAFELKAART"])

            # Per fact (multiplier, table): its checks, (right or not, the set), the last last.
            pogingen = {}
            sets = [0]  # the sets checked so far, as the record numbers them

            def rijen():
                """The rows as the answer fields name them: (multiplier, table, verdict, product)."""
                lijst = {}
                for o in lezer.alle():
                    m = OEFENING.match(o.name or "") if lezer.is_rol(o, "TEXT") else None
                    if m:
                        lijst[int(m.group(1))] = (int(m.group(2)), int(m.group(3)), m.group(4),
                                                  m.group(5))
                return [lijst[k] for k in sorted(lijst)]

            def doe_set(fout_in):
                feiten = []
                for k in range(1, 11):
                    m = OEFENING.match(focus_op_rij(lezer, k))
                    v, t = int(m.group(2)), int(m.group(3))
                    feiten.append(((abs(v), abs(t)), k in fout_in))
                    lezer.typ(str(v * t + (1 if k in fout_in else 0)))
                    lezer.toets("Return")
                focus_op_rij(lezer, 1)
                lezer.toets(toets["CONTROLEER"])
                knop = lezer.zoek("CONTROLEER")
                lezer.wacht(lambda: knop.getState().contains(lezer.pyatspi.STATE_FOCUSED)
                            and all(r[2] for r in rijen()), "the verdicts after CONTROLEER")
                in_set = {}
                for feit, fout in feiten:
                    in_set[feit] = in_set.get(feit, False) or fout
                for feit, fout in in_set.items():
                    pogingen[feit] = pogingen.get(feit, []) + [(not fout, sets[0])]
                sets[0] += 1

            def staat(feit):
                # Without a limit "vlot" is right twice in a row; once missed, the right answers
                # since then must span three sets.
                p_ = pogingen.get(feit)
                if not p_:
                    return "nog niet gemaakt"
                if not p_[-1][0]:
                    return "fout"
                gemist = [i for i, (goed, _) in enumerate(p_) if not goed]
                if gemist:
                    eerste = p_[gemist[-1] + 1][1]
                    return "vlot" if p_[-1][1] - eerste >= 3 else "goed"
                return "vlot" if len(p_) >= 2 else "goed"

            def kaart_open():
                merk = len(lezer.gebeurtenissen)
                lezer.toets(toets["TAFELKAART"])
                # The grid, named by the map's summary; its cells are its children.
                kaart = lezer.wacht(lambda: next(
                    (o for o in lezer.alle() if re.match(r"Tafelkaart[.:] ", o.name or "")
                     and o.getState().contains(lezer.pyatspi.STATE_SHOWING)), None), "the map")
                lezer.wacht(lambda: kaart.getState().contains(lezer.pyatspi.STATE_FOCUSED),
                            "the focus on the map")
                verwacht(any(s == "object:state-changed:focused" and d == 1 and
                             re.match(r"Tafelkaart[.:] ", n or "")
                             for s, _, d, _, n in lezer.gebeurtenissen[merk:]),
                         "no focus event named the map")
                verwacht(kaart.getRoleName() not in VENSTERROLLEN, "the map is a window")
                op_scherm = set()
                for v, t, _, _ in rijen():
                    op_scherm |= {(abs(v), abs(t)), (abs(t), abs(v))}
                cellen = {}
                for o in lezer.alle(kaart):
                    m = KAARTCEL.match(o.name or "")
                    if m and o.getState().contains(lezer.pyatspi.STATE_SHOWING):
                        v, t = int(m.group(1)), int(m.group(2))
                        # A product only for a fact known by heart and not being asked.
                        if (v, t) in op_scherm or staat((v, t)) != "vlot":
                            verwacht(m.group(3) is None, "the cell %r gives its product" % o.name)
                        else:
                            verwacht(m.group(3) is not None and int(m.group(3)) == v * t,
                                     "the cell %r" % o.name)
                        cellen[(v, t)] = m.group(4)
                # 1 to 10 at least; practice may have drawn facts beyond the settings' range,
                # which widen the grid.
                verwacht(all((v, t) in cellen for v in range(1, 11) for t in range(1, 11)),
                         "%d cells on the map, not every one of 1 to 10" % len(cellen))
                for feit, gezien in cellen.items():
                    verwacht(gezien == staat(feit), "the cell %d maal %d says %s, not %s"
                             % (feit[0], feit[1], gezien, staat(feit)))
                return kaart, cellen

            # Three sets, the last rows wrong.
            for n, fout_in in enumerate(({9, 10}, {10}, {4, 10})):
                if n:
                    lezer.toets(toets["VOLGENDE OEFENING"])
                doe_set(fout_in)
            drill = rijen()

            kaart, cellen = kaart_open()
            zwak = {f for f in pogingen if staat(f) == "fout"}
            verwacht(zwak, "nothing was missed")
            # Assistive technology was on from the start: the limit is "geen tijd".
            grens = [o for o in lezer.alle(kaart.parent) if lezer.is_rol(o, "COMBO_BOX")]
            verwacht([o.name for o in grens] == ["geen tijd"],
                     "the limit reads %r" % [o.name for o in grens])
            # The map's own name tells the weak facts first.
            eerste_zin = kaart.name.split(". Fout:")[0]
            for v, t in zwak:
                verwacht("%d maal %d" % (v, t) in eerste_zin,
                         "the map's name %r leaves out %d maal %d" % (kaart.name, v, t))

            # OEFEN DEZE by its key: practice, the focus in row 1, its standing in the top bar.
            oefen = lezer.zoek("OEFEN DEZE", kaart.parent)
            verwacht(oefen.getState().contains(lezer.pyatspi.STATE_ENABLED), "OEFEN DEZE disabled")
            lezer.toets(lezer.sleutel(oefen))
            lezer.wacht(lambda: not kaart.getState().contains(lezer.pyatspi.STATE_SHOWING),
                        "the map to close")
            focus_op_rij(lezer, 1)
            stand = lezer.wacht(lambda: next((o for o in lezer.alle()
                                              if (o.name or "").startswith("Oefenen: nog")), None),
                                "the practice standing")
            verwacht(stand.name == "Oefenen: nog %d" % len(zwak), "the standing reads " + stand.name)
            stop = lezer.zoek("STOP OEFENEN")
            verwacht(lezer.sleutel(stop) == "Alt+G", "STOP OEFENEN has the key " + lezer.sleutel(stop))
            lezer.zoek("Oefening nr. 3 van de reeks")

            # The first practice set with its practice facts wrong: each wrong row gives the product.
            gevraagd = {(abs(v), abs(t)) for v, t, _, _ in rijen()}
            verwacht(gevraagd & zwak, "the practice set %s asks none of %s"
                     % (sorted(gevraagd), sorted(zwak)))
            set_ = rijen()
            doe_set({k for k, (v, t, _, _) in enumerate(set_, 1) if (abs(v), abs(t)) in zwak})
            for v, t, oordeel, product in rijen():
                if (abs(v), abs(t)) in zwak:
                    verwacht(oordeel == "fout" and product is not None and int(product) == v * t,
                             "a wrong practice row reads %s %s" % (oordeel, product))
            # Then right until every fact is "vlot"; the next VOLGENDE OEFENING ends practice.
            for _ in range(12):
                if stand.name == "Alles vlot!":
                    break
                lezer.toets(toets["VOLGENDE OEFENING"])
                doe_set(set())
                lezer.wacht(lambda: stand.name.startswith(("Oefenen: nog", "Alles vlot!")),
                            "the standing after the check")
            verwacht(stand.name == "Alles vlot!", "practice never ended: " + stand.name)
            lezer.toets(toets["VOLGENDE OEFENING"])
            lezer.wacht(lambda: rijen() == drill, "the drill's rows back as they were")
            verwacht(not stop.getState().contains(lezer.pyatspi.STATE_SHOWING),
                     "STOP OEFENEN still shown")
            lezer.zoek("Oefening nr. 3 van de reeks")

            kaart, cellen = kaart_open()
            for feit in zwak:
                verwacht(cellen.get(feit) == "vlot",
                         "%d maal %d reads %s" % (feit[0], feit[1], cellen.get(feit)))
            verwacht(not lezer.zoek("OEFEN DEZE", kaart.parent).getState().contains(
                lezer.pyatspi.STATE_ENABLED), "OEFEN DEZE enabled with nothing weak")
            lezer.toets("Escape")
            lezer.wacht(lambda: not kaart.getState().contains(lezer.pyatspi.STATE_SHOWING),
                        "Esc to close the map")
            lezer.wacht(lambda: lezer.zoek("TAFELKAART").getState().contains(
                lezer.pyatspi.STATE_FOCUSED), "the focus back on TAFELKAART")
        except Fout:
            meld_stand(omgeving, lezer, p, 0)
            raise


def diploma_volgt(programma):
    """A pupil with the keyboard alone takes the tafeldiploma's test of 60 sums twice: the map
    and TAFELDIPLOMA by their keys, the level and the time chosen with keys and heard, BEGIN by
    its key; each sum read from what a screen reader hears as the focus reaches it, its product
    typed, Enter. First every sum right: "Geslaagd!" and DIPLOMA AFDRUKKEN; then OPNIEUW by its
    key and one sum wrong: "Nog niet geslaagd", that sum with its right product, OEFEN DEZE.
    The time is "geen tijd": nothing runs out however slowly the test types."""
    with Omgeving() as omgeving:
        # Listening before the program starts: it asks which events are listened to as it
        # starts, and a listener added meanwhile may reach it only in part.
        lezer = Lezer(omgeving)
        p = start_programma(omgeving, programma)
        try:
            klaar_voor_toetsen(lezer)

            def druk(o):
                """Presses a control by the key binding AT-SPI gives it."""
                toets_ = lezer.sleutel(o)
                verwacht(toets_, "%r has no key" % o.name)
                lezer.toets(toets_)

            druk(lezer.zoek("TAFELKAART"))
            druk(lezer.wacht(lambda: next(
                (o for o in lezer.alle() if o.name == "TAFELDIPLOMA"
                 and o.getState().contains(lezer.pyatspi.STATE_SHOWING)), None),
                "TAFELDIPLOMA on the map"))
            paneel = lezer.wacht(lambda: next(
                (o for o in lezer.alle() if o.name == "Tafeldiploma"
                 and o.getState().contains(lezer.pyatspi.STATE_SHOWING)), None),
                "the panel Tafeldiploma")
            keuzes = [o for o in lezer.alle(paneel) if lezer.is_rol(o, "COMBO_BOX")]
            verwacht(len(keuzes) == 2, "the panel has %d choice lists" % len(keuzes))

            def kies(toets_, verwachte_keuze):
                """Reaches a choice list by its key, moves its choice key by key, hears each."""
                keuze = next((o for o in keuzes if lezer.sleutel(o) == toets_), None)
                verwacht(keuze, "no choice list has the key " + toets_)
                lezer.toets(toets_)
                lezer.wacht(lambda: keuze.getState().contains(lezer.pyatspi.STATE_FOCUSED),
                            "the focus on the list of " + toets_)
                for toets_in_lijst, keuze_na in verwachte_keuze:
                    merk = len(lezer.gebeurtenissen)
                    lezer.toets(toets_in_lijst)
                    lezer.wacht(lambda: keuze.name == keuze_na, "%s to choose %r, not %r"
                                % (toets_in_lijst, keuze_na, keuze.name))
                    # A screen reader hears the new choice of the list that has the focus.
                    lezer.wacht(lambda: any(s == "object:property-change:accessible-name"
                                            and b == keuze
                                            for s, b, _, _, _ in lezer.gebeurtenissen[merk:]),
                                "the new choice announced")

            # The level's key, then both ends of its list; the time's likewise, "geen tijd" last.
            kies("Alt+W", [("End", "Alle tafels 1 t/m 10"),
                           ("Home", "Tafels 1, 2, 3, 4, 5 en 10")])
            kies("Alt+Y", [("Home", "3½ minuut per 100 sommen"), ("End", "geen tijd")])
            begin = lezer.zoek("BEGIN", paneel)
            stand = None

            def toets_af(merk, fout_bij):
                """The 60 sums, each as heard when the focus reaches it (the first after the mark
                in the events); a wrong answer, one more than the product, for the sum numbered
                `fout_bij`. Returns that sum's line in the result ("7 x 8 = 57, goed is 56")."""
                nonlocal stand
                misser = None
                for n in range(1, 61):
                    gehoord = lezer.wacht(lambda: namen_bij_focus(lezer, merk),
                                          "the focus on sum %d" % n)
                    for naam, laat in gehoord:
                        m = DIPLOMASOM.match(naam or "")
                        verwacht(m and int(m.group(1)) == n and m.group(2) == "60",
                                 "the focus on sum %d was heard as %r" % (n, naam))
                        verwacht(not laat, "%r was renamed after its focus event" % naam)
                    if stand is None:
                        stand = lezer.zoek("Toets Som 1 van 60")
                    lezer.wacht(lambda: stand.name == "Toets Som %d van 60" % n,
                                "the standing to read Som %d van 60" % n)
                    v, t = int(m.group(3)), int(m.group(4))
                    antwoord = v * t + (1 if n == fout_bij else 0)
                    if n == fout_bij:
                        misser = "%d x %d = %d, goed is %d" % (v, t, antwoord, v * t)
                    merk = len(lezer.gebeurtenissen)
                    lezer.typ(str(antwoord))
                    lezer.toets("Return")
                return misser

            def uitslag(merk, titel):
                """The result panel, with the focus and the title heard as it takes it (the first
                focus event after the last answer field's since the mark)."""
                uit = lezer.wacht(lambda: next(
                    (o for o in lezer.alle() if (o.name or "").startswith("Uitslag van de toets")
                     and o.getState().contains(lezer.pyatspi.STATE_SHOWING)), None),
                    "the result")
                lezer.wacht(lambda: uit.getState().contains(lezer.pyatspi.STATE_FOCUSED),
                            "the focus on the result")
                gehoord = []
                for s, b, d, _, n in lezer.gebeurtenissen[merk:]:
                    if s == "object:state-changed:focused" and d == 1:
                        gehoord = [] if lezer.is_rol(b, "TEXT") else gehoord + [n]
                verwacht(gehoord and gehoord[0] == uit.name, "the focus came with %r" % gehoord)
                verwacht(uit.name.startswith("Uitslag van de toets: " + titel),
                         "the result reads %r" % uit.name)
                lezer.zoek(titel, uit)
                return uit, {o.name: o for o in lezer.alle(uit)
                             if lezer.is_rol(o, "PUSH_BUTTON")
                             and o.getState().contains(lezer.pyatspi.STATE_SHOWING)}

            merk = len(lezer.gebeurtenissen)
            druk(begin)
            toets_af(merk, None)
            uit, knoppen = uitslag(merk, "Geslaagd!")
            verwacht("DIPLOMA AFDRUKKEN" in knoppen and "OEFEN DEZE" not in knoppen,
                     "the passed result offers %s" % sorted(knoppen))
            verwacht(lezer.sleutel(knoppen["DIPLOMA AFDRUKKEN"]), "DIPLOMA AFDRUKKEN has no key")

            # OPNIEUW by its key: the same test from its first sum, one sum wrong.
            merk = len(lezer.gebeurtenissen)
            druk(knoppen["OPNIEUW"])
            lezer.wacht(lambda: not uit.getState().contains(lezer.pyatspi.STATE_SHOWING),
                        "the result to close")
            misser = toets_af(merk, 24)
            uit, knoppen = uitslag(merk, "Nog niet geslaagd")
            verwacht(uit.name == "Uitslag van de toets: Nog niet geslaagd. 1 fout. " + misser,
                     "the result reads %r, the wrong sum was %r" % (uit.name, misser))
            verwacht(any(misser in (o.name or "") for o in lezer.alle(uit)
                         if lezer.is_rol(o, "LABEL")), "no text of the result names " + misser)
            verwacht("OEFEN DEZE" in knoppen and "DIPLOMA AFDRUKKEN" not in knoppen,
                     "the missed result offers %s" % sorted(knoppen))
            verwacht(lezer.sleutel(knoppen["OEFEN DEZE"]), "OEFEN DEZE has no key")
        except Fout:
            meld_stand(omgeving, lezer, p, 40)
            raise


def orca_volgt(programma):
    """The screen reader Orca, with no speech synthesiser, follows a keyboard-only set and the
    next one: what it would say it writes to its debug log. The test reads only that, and
    types."""
    with Omgeving() as omgeving:
        voorkeuren = os.path.join(omgeving.map, "orca")
        os.makedirs(voorkeuren)
        # No speech server (there is no sound card to speak to) and no braille (looking for a
        # braille display stalls Orca now and then).
        with open(os.path.join(voorkeuren, "user-settings.conf"), "w") as f:
            json.dump({"general": {"speechServerFactory": "geen", "speechFactoryModules": [],
                                   "enableBraille": False, "enableBrailleMonitor": False},
                       "profiles": {"default": {"profile": ["Default", "default"]}},
                       "pronunciations": {}, "keybindings": {}}, f)
        # The log goes to a terminal of ours: Orca buffers a log file until thousands of
        # characters have gathered, a terminal line by line.
        meester, slaaf = pty.openpty()
        p = start_programma(omgeving, programma)
        orca = omgeving.start(eigen_processen() + [
            "orca", "--user-prefs", voorkeuren, "--debug-file", os.ttyname(slaaf), "--disable",
            "braille-monitor", "--disable", "main-window", "--disable", "splash-window"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(slaaf)
        gelezen = []

        def gesproken():
            while select.select([meester], [], [], 0)[0]:
                try:
                    deel = os.read(meester, 65536)
                except OSError:
                    break
                if not deel:
                    break
                gelezen.append(deel.decode(errors="replace"))
            return re.findall(r"SPEECH OUTPUT: '([^']*)'", "".join(gelezen))

        def logboek():
            gesproken()
            return "".join(gelezen)

        def gezegd(patroon, na, wat):
            """What Orca says, after its first `na` utterances, that matches the pattern."""
            def zoek():
                verwacht(orca.poll() is None and p.poll() is None, "Orca or the program stopped")
                return next((m for m in (re.search(patroon, z) for z in gesproken()[na:]) if m),
                            None)
            return wacht(zoek, wat)

        def toets(toets_, echo):
            """One key, and Orca done with it: it echoes every key it hears."""
            na = len(gesproken())
            subprocess.run(["xdotool", "key", toets_], env=omgeving.env, check=True,
                           timeout=WACHTTIJD)
            return gezegd(echo, na, "Orca to hear " + toets_)

        def klaar():
            """Waits until Orca follows the keyboard; returns the row that then has the focus.
            Orca speaks the window, and the field that has the focus, before it has set up all
            its listeners: keys and focus moves right after its first words reach no one. What
            cannot come early: Orca's log line just before it starts to handle events (Orca 43:
            "Starting registry", 48: "Starting Atspi main event loop"), and after it, Orca
            echoing a key and speaking the field that key moved the focus to. The focus goes
            back and forth between the first two rows until it does."""
            wacht(lambda: re.search(r"ORCA: Starting (registry|Atspi main event loop)",
                                    logboek()), "Orca to start handling events")
            rij_nu, einde = 1, time.monotonic() + WACHTTIJD
            for poging in itertools.count(1):
                na = len(gesproken())
                rij_nu = 3 - rij_nu
                subprocess.run(["xdotool", "key", "Tab" if rij_nu == 2 else "shift+Tab"],
                               env=omgeving.env, check=True, timeout=WACHTTIJD)

                def gevolgd():
                    verwacht(orca.poll() is None and p.poll() is None,
                             "Orca or the program stopped")
                    nieuw = gesproken()[na:]
                    return (any(re.match(r"(?i)(tab|(left |right )?shift)\b", z) for z in nieuw)
                            and any(z.startswith("Oefening %d: " % rij_nu) for z in nieuw))
                try:
                    # Longer each time, for a machine that is busy.
                    wacht(gevolgd, "Orca to follow the keyboard", min(poging, 5))
                    return rij_nu
                except Fout:
                    if time.monotonic() > einde:
                        raise

        rij = r"^Oefening (\d+): (-?\d+) maal (-?\d+)"
        try:
            gezegd(r"^Quorbel v\.6\.1", 0, "Orca to meet the window")
            if klaar() == 1:
                toets("Tab", r"^Oefening 2: ")
            # Each field reached by the keyboard is spoken with its exercise.
            m = toets("shift+Tab", rij)
            gemist = set()
            for k in range(1, 11):
                verwacht(int(m.group(1)) == k, "Orca spoke %r in row %d" % (m.group(0), k))
                v, t = abs(int(m.group(2))), abs(int(m.group(3)))
                product = v * t
                if k > 6:
                    gemist.add("%d maal %d is %d" % (v, t, product))
                for teken in str(product if k <= 6 else product + 1):
                    toets(teken, "^%s ?$" % re.escape(teken))
                m = toets("Return", rij)
            verwacht(int(m.group(1)) == 1, "Enter in row 10 led Orca to %r" % m.group(0))
            # CONTROLEER by its key: the score; then each verdict on request.
            toets("alt+c", r"Behaalde punten 6 op 10")
            m = toets("Tab", rij + r", (goed|fout)")
            verwacht(m.group(4) == "goed", "Orca spoke %r" % m.group(0))
            # Checked again (a field was entered), then VOLGENDE OEFENING by its key: row 1 is
            # spoken as the new, unchecked exercise.
            toets("alt+c", r"Behaalde punten 6 op 10")
            m = toets("alt+v", rij + r"(, goed|, fout)?")
            verwacht(m.group(1) == "1" and not m.group(4),
                     "Orca spoke %r for the new set" % m.group(0))
            # The tafelkaart by its key: Orca says its name and summary, the facts missed first,
            # and nothing of the cells or the legend; a cell is read when an arrow reaches it.
            # Orca speaks in the order of the events: all it says of the opening comes before
            # its echo of the next key.
            na = len(gesproken())
            m = toets("alt+l", r"^Tafelkaart\. Nog oefenen: ([^.]*)")
            # Orca may add the role after the name. A fact in the rows on screen, or its twin,
            # is named without its product.
            genoemd = {re.sub(r" is \d+$", "", f)
                       for f in re.sub(r" label$", "", m.group(1)).split(", ")}
            verwacht(genoemd == {re.sub(r" is \d+$", "", f) for f in gemist},
                     "the summary %r names %s, missed were %s"
                     % (m.group(0), sorted(genoemd), sorted(gemist)))
            # Shift alone does nothing in the program; Orca echoes it.
            toets("shift", r"(?i)^(left |right )?shift\b")
            opening = gesproken()[na:]
            echo = max(i for i, z in enumerate(opening) if re.match(r"(?i)(left |right )?shift\b", z))
            for z in opening[:echo]:
                verwacht(not KAARTCEL.match(z) and not re.search(r"\d+ maal \d+ is \d+: ", z)
                         and not re.search(r"\d+ maal \d+: ", z)
                         and z not in ("nog niet gemaakt", "fout", "goed", "vlot", "Vlot binnen",
                                       "OEFEN DEZE", "Tafelkaart sluiten")
                         and not z.startswith("rijen:"),
                         "opening the map Orca said more than its summary: %r" % opening[:echo])
            # Arrows are not echoed: what Orca says of one is the cell alone.
            na = len(gesproken())
            subprocess.run(["xdotool", "key", "Right"], env=omgeving.env, check=True,
                           timeout=WACHTTIJD)
            cel = r"^(\d+) maal (\d+)(?: is (\d+))?: (nog niet gemaakt|fout|goed|vlot)\b"
            rechts = gezegd(cel, na, "Orca to read the first cell")
            toets("shift", r"(?i)^(left |right )?shift\b")
            verwacht(sum(1 for z in gesproken()[na:] if re.match(cel, z)) == 1,
                     "one arrow, one cell: %r" % gesproken()[na:])
            verwacht(rechts.group(1) == "1" and rechts.group(2) == "1",
                     "the first arrow read %r" % rechts.group(0))
            toets("Escape", r"TAFELKAART")
        except Fout:
            print("Orca said:", *gesproken()[-20:], sep="\n  ", file=sys.stderr)
            raise
        finally:
            os.close(meester)


def main():
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    programma = os.path.abspath(sys.argv[1])
    begin = time.monotonic()
    try:
        if "--orca" in sys.argv[2:]:
            orca_volgt(programma)
        elif "--tafelkaart" in sys.argv[2:]:
            tafelkaart_volgt(programma)
        elif "--tafeldiploma" in sys.argv[2:]:
            diploma_volgt(programma)
        else:
            toetsenbord_en_lezer(programma)
    except Fout as f:
        print("FAIL:", f, file=sys.stderr)
        return 1
    print("PASS in %.1f s" % (time.monotonic() - begin))
    return 0


if __name__ == "__main__":
    sys.exit(main())
