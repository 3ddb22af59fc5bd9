#include "Gebeurtenissen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <unistd.h>
#include <xcb/xcb.h>

TSneltoets::TSneltoets(const QKeySequence& toets, QWidget* besturing, std::function<void()> druk_)
    : QShortcut(toets, besturing), druk(std::move(druk_)) {
    // Our own reaction, at once: a button's built-in shortcut would click it 100 ms later.
    connect(this, &QShortcut::activated, this, [this] { druk(); });
}

TGebeurtenissen::TGebeurtenissen(QWidget* venster_)
    : QObject(venster_), venster(venster_), naschilderen(new QTimer(this)),
      rondgang(this, [this] {
          naschilderen->stop();
          SchilderNa();
      }) {
    naschilderen->setSingleShot(true);
    connect(naschilderen, &QTimer::timeout, this, &TGebeurtenissen::SchilderNa);
    // Application-wide, so that mouse moves and keys are seen before any control handles them.
    qApp->installEventFilter(this);
    hulpmiddel.ooit = QAccessible::isActive();
    QAccessible::installActivationObserver(&hulpmiddel);
    // Another program taking the focus: the window may get no event of its own for it.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) ZetActief(false);
    });
}

void TGebeurtenissen::MaakGewoonVenster() {
    // A normal window: every desktop gives it a title bar, a close button, a place in the task
    // list and in Alt+Tab. The hints ask for no minimise and no maximise; the fixed size keeps
    // it from being resized. Some window managers (openbox, KWin) offer minimise all the same.
    venster->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    // Placed before its native window exists: only then does the window manager take the place
    // for its frame's corner, title bar included (see PlaatsOpScherm).
    PlaatsOpScherm(venster);
}

TGebeurtenissen::~TGebeurtenissen() {
    QAccessible::removeActivationObserver(&hulpmiddel);
    qApp->removeEventFilter(this);
}

void TGebeurtenissen::THulpmiddel::accessibilityActiveChanged(bool actief) {
    if (!actief || ooit) return;
    ooit = true;
    if (reactie) reactie();
}

void TGebeurtenissen::KiesVenstersysteem() {
    // Under X the window manager draws the title bar as the window asks (close only), the
    // window and its dialog are centred, and the dialog stays on top; a Wayland compositor
    // allows none of that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

void TGebeurtenissen::PasSchaalAan(QSize besturingen) {
    // Started again by the lines below: the scale is chosen, whatever the screen says now.
    static const char gekozen[] = "QUORBEL_SCHAAL_GEKOZEN";
    if (qEnvironmentVariableIsSet(gekozen)) {
        qunsetenv(gekozen);
        return;
    }
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm) return;
    const double schaal = scherm->devicePixelRatio();
    const QSizeF werk = QSizeF(scherm->availableGeometry().size()) * schaal;
    const double past = SchaalDiePast(werk.toSize(), besturingen, schaal);
    if (past >= schaal) return;

    // The command line as it was started: QApplication has taken its own options out of argv.
    QFile opdracht(QStringLiteral("/proc/self/cmdline"));
    if (!opdracht.open(QIODevice::ReadOnly)) return;
    const QList<QByteArray> delen = opdracht.readAll().split('\0');
    std::vector<QByteArray> woorden(delen.begin(), delen.end());
    if (!woorden.empty() && woorden.back().isEmpty()) woorden.pop_back();
    if (woorden.empty()) return;
    std::vector<char*> argumenten;
    for (auto& w : woorden)
        argumenten.push_back(w.data());
    argumenten.push_back(nullptr);

    // Qt multiplies the desktop's scale by QT_SCALE_FACTOR (a user's own included).
    const QByteArray eerder = qgetenv("QT_SCALE_FACTOR");
    bool getal = false;
    double factor = eerder.toDouble(&getal);
    if (!getal || !(factor > 0)) factor = 1;
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor * past / schaal, 'g', 8));
    qputenv(gekozen, "1");
    ::execv("/proc/self/exe", argumenten.data());
    // Not started again: on at the desktop's scale, as before.
    if (eerder.isNull())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", eerder);
    qunsetenv(gekozen);
}

void TGebeurtenissen::Besturing(QWidget* w) {
    besturingen.insert(w);
    w->setMouseTracking(true);
}

void TGebeurtenissen::Volg(QWidget* w) {
    Besturing(w);
    gevolgd.insert(w);
}

void TGebeurtenissen::OpKlik(QWidget* w, Reactie r) {
    Volg(w);
    kliks.insert(w, std::move(r));
}

void TGebeurtenissen::OpKlik(QAbstractButton* knop, Reactie r) {
    Besturing(knop);
    // The focus-lost reaction that a press triggers can hide the pressed button itself; a
    // button that is no longer there to see is not clicked.
    connect(knop, &QAbstractButton::clicked, this, [knop, r = std::move(r)] {
        if (knop->isVisible()) r();
    });
}

void TGebeurtenissen::OpFocusIn(QWidget* w, Reactie r) {
    Volg(w);
    focusIn.insert(w, std::move(r));
}

void TGebeurtenissen::OpFocusUit(QWidget* w, Reactie r) {
    Volg(w);
    focusUit.insert(w, std::move(r));
}

void TGebeurtenissen::OpToets(QWidget* w, ToetsReactie r) {
    Volg(w);
    toetsen.insert(w, std::move(r));
}

void TGebeurtenissen::OpMuisBeweging(QWidget* w, Reactie r) {
    Besturing(w);
    muis.insert(w, std::move(r));
}

void TGebeurtenissen::OpVinkje(QCheckBox* vak, Reactie r) {
    Besturing(vak);
    // toggled runs for the program's changes as well as the user's; one signal, one reaction.
    connect(vak, &QCheckBox::toggled, this, [r = std::move(r)] { r(); });
}

void TGebeurtenissen::OpActivering(Reactie r) { activering = std::move(r); }

void TGebeurtenissen::OpActiefWissel(std::function<void(bool)> r) { actiefWissel = std::move(r); }

void TGebeurtenissen::ZetActief(bool nu) {
    if (nu == actief) return;
    actief = nu;
    if (actiefWissel) actiefWissel(nu);
}

void TGebeurtenissen::OpInvoer(QLineEdit* veld, InvoerReactie r) {
    Besturing(veld);
    // The text itself, not the keys: a paste, an input method and assistive technology change
    // it without a key press.
    connect(veld, &QLineEdit::textChanged, this,
            [r = std::move(r)](const QString& tekst) { r(tekst); });
}

void TGebeurtenissen::OpSneltoets(QWidget* w, const QKeySequence& toets) {
    Besturing(w);
    new TSneltoets(toets, w, [this, w] { Druk(w); });
    sneltoetsen.insert(toets[0].toCombined());
}

void TGebeurtenissen::ReserveerSneltoets(const QKeySequence& toets) {
    sneltoetsen.insert(toets[0].toCombined());
}

void TGebeurtenissen::Druk(QWidget* w) {
    const auto bruikbaar = [this, w] {
        return w->isVisible() && w->isEnabled() && venster->isEnabled() && IsVanVenster(w) &&
               (!BovenvlakOpen() || InBovenvlak(w));
    };
    if (!bruikbaar()) return;
    if (w->focusPolicy() != Qt::NoFocus) {
        w->setFocus(Qt::ShortcutFocusReason);
        // The focus-lost reaction of the control left behind may have hidden this one.
        if (!bruikbaar()) return;
    }
    // As with the mouse: a button is clicked wherever the focus went; another control only once
    // the focus has arrived (a reaction may have sent it elsewhere).
    if (auto* knop = qobject_cast<QAbstractButton*>(w))
        knop->click();
    else if (kliks.contains(w) && (!(w->focusPolicy() & Qt::ClickFocus) || w->hasFocus()))
        kliks[w]();
}

void TGebeurtenissen::SysteemDialoogGesloten() {
    if (venster->isVisible() && venster->isEnabled()) venster->activateWindow();
}

void TGebeurtenissen::OpBovenvlak(QWidget* vlak, QAbstractButton* sluitKnop) {
    bovenvlak = vlak;
    bovenvlakSluit = sluitKnop;
}

bool TGebeurtenissen::BovenvlakOpen() const {
    return bovenvlak && bovenvlakSluit && bovenvlak->isVisible();
}

bool TGebeurtenissen::InBovenvlak(const QWidget* w) const {
    return bovenvlak && w && (w == bovenvlak || bovenvlak->isAncestorOf(w));
}

bool TGebeurtenissen::IsSneltoets(const QKeyEvent* toets) const {
    return sneltoetsen.contains(
        QKeyCombination(toets->modifiers() & ~Qt::KeypadModifier, Qt::Key(toets->key()))
            .toCombined());
}

bool TGebeurtenissen::BovenvlakToets(QWidget* w, QKeyEvent* toets) {
    const int k = toets->key();
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        BovenvlakTab(k == Qt::Key_Tab && !(toets->modifiers() & Qt::ShiftModifier));
        return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        auto* knop = qobject_cast<QAbstractButton*>(w);
        if (!knop || !InBovenvlak(knop) || !knop->isEnabled()) knop = bovenvlakSluit;
        knop->click();
        return true;
    }
    if (k == Qt::Key_Escape) {
        bovenvlakSluit->click();
        return true;
    }
    // Typing for a control under the panel goes nowhere; so does a shortcut left unused.
    return !InBovenvlak(w) || IsSneltoets(toets);
}

void TGebeurtenissen::BovenvlakTab(bool vooruit) {
    // The stop that has the focus: a control inside a stop (a cell of a grid) counts as the stop.
    QWidget* van = bovenvlak;
    for (QWidget* f = QApplication::focusWidget(); f && InBovenvlak(f); f = f->parentWidget()) {
        if (f == bovenvlak) break;
        if (f->focusPolicy() & Qt::TabFocus) van = f;
    }
    const auto halte = [this](QWidget* w) {
        return InBovenvlak(w) && w != bovenvlak && (w->focusPolicy() & Qt::TabFocus) &&
               w->isVisible() && w->isEnabled();
    };
    // Round the window's focus chain once at most.
    QWidget* w = van;
    for (int stap = 0, stappen = venster->findChildren<QWidget*>().size() + 1; stap < stappen;
         ++stap) {
        w = vooruit ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == van) break;
        // Backwards the chain meets the controls inside a stop before the stop itself.
        if (!halte(w)) continue;
        QWidget* buiten = w;
        for (QWidget* p = w->parentWidget(); p && p != bovenvlak; p = p->parentWidget())
            if (halte(p)) buiten = p;
        if (buiten == van) continue;
        buiten->setFocus(vooruit ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return;
    }
}

bool TGebeurtenissen::BovenvlakMuis(QObject* doel, QEvent* e) {
    const auto soort = e->type();
    if (soort == QEvent::MouseButtonPress) muisGeslikt = false;
    if (muisGeslikt) return true; // the release and a double click of the same click
    if (soort != QEvent::MouseButtonPress && soort != QEvent::MouseButtonDblClick) return false;
    if (!BovenvlakOpen()) return false;
    // Where in the window: a press a control leaves alone goes on to its parents.
    QPoint plek = static_cast<QMouseEvent*>(e)->position().toPoint();
    if (doel->isWidgetType() && IsVanVenster(static_cast<QWidget*>(doel)))
        plek = static_cast<QWidget*>(doel)->mapTo(venster, plek);
    else if (doel != venster->windowHandle())
        return false;
    if (InBovenvlak(venster->childAt(plek))) return false;
    muisGeslikt = true;
    bovenvlakSluit->click();
    return true;
}

void TGebeurtenissen::EigenVenster(QWidget* w) {
    eigenVensters.removeIf([](const QPointer<QWidget>& v) { return v.isNull(); });
    eigenVensters.append(w);
}

void TGebeurtenissen::EersteKeerGetoond() {
    eersteKeer = false;
    activerenNaTonen = true;
    ZetActief(true);
    if (activering) activering();
}

// Once the window is shown. Without a window manager nobody else would make it active; a window
// manager that does so anyway ignores the request. Qt keeps it until the window is mapped.
bool TGebeurtenissen::GetoondAanOuder(QWidget* w) {
    if (w == venster && activerenNaTonen) {
        activerenNaTonen = false;
        venster->activateWindow();
    }
    return false;
}

void TGebeurtenissen::EigenVensterGetoond(QWidget* w) {
    naschilderen->stop();
    // Not only once the dialog is activated: some compositors never activate it (weston).
    if (w->isModal()) venster->setEnabled(false);
    // The native window exists by now and is not mapped yet: a transient parent set now is the
    // one the window system learns (WM_TRANSIENT_FOR on X, the toplevel's parent on Wayland).
    if (QWindow* eigen = w->windowHandle()) eigen->setTransientParent(venster->windowHandle());
    PlaatsOpScherm(w);
    // Without a window manager nobody else gives it the focus; a window manager that gives it
    // anyway ignores the request. Qt keeps it until the window is mapped.
    w->activateWindow();
}

void TGebeurtenissen::KeerTerug() {
    if (venster->isEnabled()) venster->activateWindow();
    // Once the closing has run its course (the dialog may enable the main window after).
    QMetaObject::invokeMethod(this, &TGebeurtenissen::Terugkeer, Qt::QueuedConnection);
}

// ---- A round trip through the window manager ------------------------------------------------

TRondgang::TRondgang(QObject* eigenaar_, std::function<void()> antwoord_)
    : eigenaar(eigenaar_), antwoord(std::move(antwoord_)) {}

TRondgang::~TRondgang() {
    // Qt's connection goes with the application.
    if (!verbinding || !QCoreApplication::instance()) return;
    QCoreApplication::instance()->removeNativeEventFilter(this);
    auto* c = static_cast<xcb_connection_t*>(verbinding);
    xcb_destroy_window(c, venster);
    xcb_flush(c);
}

namespace {
xcb_atom_t Atoom(xcb_connection_t* c, const char* naam) {
    const auto vraag = xcb_intern_atom(c, false, static_cast<uint16_t>(std::strlen(naam)), naam);
    xcb_intern_atom_reply_t* antwoord = xcb_intern_atom_reply(c, vraag, nullptr);
    const xcb_atom_t a = antwoord ? antwoord->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(antwoord);
    return a;
}
} // namespace

bool TRondgang::Verbind() {
    if (verbinding) return true;
    const auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    auto* c = x11->connection();
    const xcb_setup_t* opzet = xcb_get_setup(c);
    const xcb_screen_iterator_t scherm = xcb_setup_roots_iterator(opzet);
    if (!scherm.data) return false;
    wortel = scherm.data->root;
    ondersteund = Atoom(c, "_NET_SUPPORTED");
    vraag = Atoom(c, "_NET_REQUEST_FRAME_EXTENTS");
    randen = Atoom(c, "_NET_FRAME_EXTENTS");
    if (!ondersteund || !vraag || !randen) return false;
    // Never mapped, so never managed: the manager only writes the answer on it.
    venster = xcb_generate_id(c);
    const uint32_t masker = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, venster, wortel, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &masker);
    verbinding = c;
    qApp->installNativeEventFilter(this);
    return true;
}

bool TRondgang::Vraag() {
    if (!Verbind()) return false;
    auto* c = static_cast<xcb_connection_t*>(verbinding);
    // Asked each time: the window manager may have been replaced.
    const auto lijst = xcb_get_property(c, false, wortel, ondersteund, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* l = xcb_get_property_reply(c, lijst, nullptr);
    bool ja = false;
    if (l && l->format == 32) {
        const auto* atomen = static_cast<const xcb_atom_t*>(xcb_get_property_value(l));
        const int aantal = xcb_get_property_value_length(l) / 4;
        ja = std::find(atomen, atomen + aantal, vraag) != atomen + aantal;
    }
    std::free(l);
    if (!ja) return false;

    xcb_client_message_event_t bericht{};
    bericht.response_type = XCB_CLIENT_MESSAGE;
    bericht.format = 32;
    bericht.window = venster;
    bericht.type = vraag;
    xcb_send_event(c, false, wortel,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&bericht));
    xcb_flush(c);
    wacht = true;
    return true;
}

bool TRondgang::nativeEventFilter(const QByteArray& soort, void* bericht, qintptr*) {
    if (!wacht || soort != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(bericht);
    if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
    const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
    if (p->window != venster || p->atom != randen) return false;
    wacht = false;
    // After this event has been handled: the reaction paints, which Qt does not allow inside it.
    QTimer::singleShot(0, eigenaar, antwoord);
    return false;
}

// ---- Placing our windows on a screen ------------------------------------------------------

QPoint PlaatsInWerkgebied(const QRect& werkgebied, QSize buitenmaat) {
    const int x = werkgebied.left() + std::max(0, (werkgebied.width() - buitenmaat.width()) / 2);
    const int y = werkgebied.top() + std::max(0, (werkgebied.height() - buitenmaat.height()) / 2);
    return {x, y};
}

double SchaalDiePast(QSize werkgebied, QSize besturingen, double schaal) {
    // A frame's sides and its title bar, in device pixels: the frame is not known before the
    // window is first mapped; title bars of the usual desktops are 20 to 37 pixels high.
    constexpr int randen = 12, titelbalk = 40;
    if (!(schaal > 1) || werkgebied.isEmpty() || besturingen.isEmpty()) return schaal;
    const double past = std::min(double(werkgebied.width() - randen) / besturingen.width(),
                                 double(werkgebied.height() - titelbalk) / besturingen.height());
    if (past >= schaal) return schaal;
    return std::max(1.0, std::floor(past * 100) / 100);
}

// move() before a window's native window exists places its frame: Qt then asks the window manager
// to put the frame's top-left corner there (on X, north-west gravity). Once the native window
// exists, move() places the client area, which suits our frameless dialogs. The frame is not
// known before the window is first mapped and counts as none.
void TGebeurtenissen::PlaatsOpScherm(QWidget* w) const {
    const QScreen* scherm = venster->screen();
    if (!scherm) scherm = QGuiApplication::primaryScreen();
    if (!scherm) return;
    const QSize buitenmaat =
        w->size().grownBy(w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins());
    QRect werk = scherm->availableGeometry();
    // At a fractional scale Qt rounds the work area to whole window pixels, so that its edge may
    // lie up to half a window pixel inside a panel: a window pixel more keeps the frame off it.
    const double schaal = scherm->devicePixelRatio();
    if (schaal != std::round(schaal)) {
        if (werk.top() > scherm->geometry().top()) werk.setTop(werk.top() + 1);
        if (werk.left() > scherm->geometry().left()) werk.setLeft(werk.left() + 1);
    }
    w->move(PlaatsInWerkgebied(werk, buitenmaat));
}

void TGebeurtenissen::Terugkeer() {
    if (!eigenVensterGesloten || !venster->isVisible() || !venster->isEnabled()) return;
    for (const auto& eigen : eigenVensters)
        if (eigen && eigen->isVisible()) return;
    eigenVensterGesloten = false;
    ZetActief(true);
    if (activering) activering();
    // A compositing window manager may leave the return's paint off the screen: mutter 43 keeps
    // showing the disabled window with the old set, although the window's own pixels are new.
    // It learns of a window's changes through X damage reports, which come only as the changed
    // area grows, and clears the area after it has copied the window for a frame; but it sends
    // that clearing to the server later than the copy, so what we draw in between is never
    // reported. The manager sends everything it has queued before it answers a request of ours:
    // so the return is painted and sent now, the manager asked a question, and on its answer
    // every control is painted again, which is reported whole.
    venster->repaint();
    naschilderingen = 1;
    if (rondgang.Vraag()) return;
    // Without X, or a window manager that does not answer: a moment later, and once more later
    // still for a slower machine.
    naschilderingen = 2;
    naschilderen->start(500);
}

void TGebeurtenissen::SchilderNa() {
    // Every control, not the window alone: for the window Qt repaints only what its opaque
    // controls leave uncovered, and the window system learns only of what was repainted.
    venster->update();
    for (QWidget* w : venster->findChildren<QWidget*>())
        w->update();
    if (--naschilderingen > 0) naschilderen->start(1000);
}

// Qt moves the focus between controls of a window that is not active without telling them, and
// tells the new one only as the window becomes active again. That is still a move inside the
// window: report it as one, so that the control left behind gets its focus-lost reaction.
void TGebeurtenissen::FocusVerschoven() {
    QWidget* nu = venster->focusWidget();
    if (nu == laatsteFocus) return;
    QWidget* vorig = laatsteFocus;
    laatsteFocus = nu;
    if (vorig && focusUit.contains(vorig)) focusUit[vorig]();
    if (nu && nu == venster->focusWidget() && focusIn.contains(nu)) focusIn[nu]();
}

bool TGebeurtenissen::IsVanVenster(QWidget* w) const { return w && w->window() == venster; }

QWidget* TGebeurtenissen::BesturingVan(QWidget* w) const {
    while (w && !besturingen.contains(w)) {
        if (w == venster) return w;
        w = w->parentWidget();
    }
    return w;
}

bool TGebeurtenissen::eventFilter(QObject* doel, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // Seen on the native window first, before Qt moves the focus to the control pressed.
        if (BovenvlakMuis(doel, e)) return true;
        break;
    default:
        break;
    }
    if (!doel->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(doel);
    switch (e->type()) {
    case QEvent::WindowActivate:
        return VensterGeactiveerd(w);
    case QEvent::WindowDeactivate:
        return VensterGedeactiveerd(w);
    case QEvent::Show:
        return Getoond(w);
    case QEvent::ShowToParent:
        return GetoondAanOuder(w);
    case QEvent::Hide:
        return Verborgen(w);
    case QEvent::EnabledChange:
        return BruikbaarheidVeranderd(w);
    case QEvent::MouseMove:
        return MuisBewogen(w, e);
    case QEvent::KeyPress:
        return ToetsIngedrukt(w, static_cast<QKeyEvent*>(e));
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return FocusVeranderd(w, static_cast<QFocusEvent*>(e));
    case QEvent::MouseButtonPress:
        return MuisIngedrukt(w, static_cast<QMouseEvent*>(e));
    case QEvent::MouseButtonRelease:
        return MuisLosgelaten(w, static_cast<QMouseEvent*>(e));
    default:
        return false;
    }
}

bool TGebeurtenissen::VensterGeactiveerd(QWidget* w) {
    if (w != venster) return false;
    // A control that lost the focus while the window was inactive (the exercise area being
    // disabled at the end of a competition) was told nothing; it is told now.
    FocusVerschoven();
    // Back from another program; a return from our own window counts once it is handled.
    if (venster->isEnabled() && !eigenVensterGesloten && !eersteKeer) ZetActief(true);
    return false;
}

bool TGebeurtenissen::VensterGedeactiveerd(QWidget* w) {
    if (w == venster) ZetActief(false);
    return false;
}

bool TGebeurtenissen::Getoond(QWidget* w) {
    if (w == venster && eersteKeer) EersteKeerGetoond();
    if (w->isWindow() && eigenVensters.contains(w)) {
        ZetActief(false);
        EigenVensterGetoond(w);
    }
    return false;
}

bool TGebeurtenissen::Verborgen(QWidget* w) {
    if (w == venster) ZetActief(false);
    // Our own window closed: the return to the main window does not wait for the window system
    // to activate it. Some never do (weston), and focus and activation events arrive in any
    // order and timing (mutter), or not at all while another program has the focus.
    if (w->isWindow() && eigenVensters.removeAll(w) > 0) {
        eigenVensterGesloten = true;
        KeerTerug();
    }
    return false;
}

bool TGebeurtenissen::BruikbaarheidVeranderd(QWidget* w) {
    if (w != venster) return false;
    if (!venster->isEnabled()) ZetActief(false);
    // Disabling the window (our own dialog opens) takes the focus from its control; in a window
    // that is not active Qt does that silently too.
    if (!venster->isActiveWindow()) FocusVerschoven();
    // A dialog destroyed without a button enables the main window only after it is hidden.
    if (venster->isEnabled() && eigenVensterGesloten) KeerTerug();
    return false;
}

bool TGebeurtenissen::MuisBewogen(QWidget* w, QEvent* e) {
    if (!e->spontaneous() || !IsVanVenster(w)) return false;
    if (auto* b = BesturingVan(w); b && muis.contains(b)) muis[b]();
    return false;
}

bool TGebeurtenissen::ToetsIngedrukt(QWidget* w, QKeyEvent* toets) {
    if (!IsVanVenster(w)) return false;
    if (BovenvlakOpen()) return BovenvlakToets(w, toets);
    if (DrukStandaardOfAnnuleerKnop(toets) || IsSneltoets(toets)) return true;
    if (gevolgd.contains(w) && toetsen.contains(w)) return toetsen[w](toets);
    return false;
}

bool TGebeurtenissen::DrukStandaardOfAnnuleerKnop(QKeyEvent* toets) {
    const auto druk = [](const QList<QPointer<QAbstractButton>>& knoppen) {
        for (const auto& knop : knoppen)
            if (knop && knop->isVisible() && knop->isEnabled()) {
                knop->click();
                return true;
            }
        return false;
    };
    const bool enter = toets->key() == Qt::Key_Return || toets->key() == Qt::Key_Enter;
    if (enter && druk(standaardKnoppen)) return true;
    return toets->key() == Qt::Key_Escape && druk(annuleerKnoppen);
}

bool TGebeurtenissen::FocusVeranderd(QWidget* w, QFocusEvent* e) {
    if (!gevolgd.contains(w)) return false;
    // Only focus moving between controls of this window counts: not the window being
    // (de)activated, and not a popup menu opening or closing.
    if (e->reason() == Qt::PopupFocusReason) return false;
    const bool in = e->type() == QEvent::FocusIn;
    if (e->reason() == Qt::ActiveWindowFocusReason) {
        if (in) FocusVerschoven();
        return false;
    }
    laatsteFocus = in ? w : nullptr;
    auto& tabel = in ? focusIn : focusUit;
    if (tabel.contains(w)) tabel[w]();
    return false;
}

bool TGebeurtenissen::MuisIngedrukt(QWidget* w, QMouseEvent* e) {
    // Qt has already moved the window's focus to the pressed control; in a window that is not
    // active it did so silently.
    if (IsVanVenster(w) && !venster->isActiveWindow()) FocusVerschoven();
    if (gevolgd.contains(w) && e->button() == Qt::LeftButton && w->isEnabled()) ingedrukt = w;
    return false;
}

bool TGebeurtenissen::MuisLosgelaten(QWidget* w, QMouseEvent* e) {
    if (!gevolgd.contains(w) || e->button() != Qt::LeftButton) return false;
    // A click on a control that takes the focus counts once the focus has arrived: in a window
    // that is not active it has not, and emptying a field there would strand it.
    const bool focusAangekomen = !(w->focusPolicy() & Qt::ClickFocus) || w->hasFocus();
    const bool klik = ingedrukt == w && w->isEnabled() && focusAangekomen &&
                      w->rect().contains(e->position().toPoint());
    ingedrukt = nullptr;
    if (klik && kliks.contains(w)) kliks[w]();
    return false;
}

TTooltipPauze::TTooltipPauze(int milliseconden, QObject* ouder)
    : QObject(ouder), pauze(milliseconden), sluiter(new QTimer(this)) {
    sluiter->setSingleShot(true);
    sluiter->setTimerType(Qt::PreciseTimer);
    connect(sluiter, &QTimer::timeout, this, [] {
        // Close the tip label itself: hideText() would keep it up for another 300 ms.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QTipLabel") && w->isVisible()) w->close();
    });
    qApp->installEventFilter(this);
}

TTooltipPauze::~TTooltipPauze() { qApp->removeEventFilter(this); }

bool TTooltipPauze::eventFilter(QObject* doel, QEvent* e) {
    if (e->type() != QEvent::ToolTip || !doel->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(doel);
    if (w->toolTip().isEmpty()) return false;
    auto* hulp = static_cast<QHelpEvent*>(e);
    // Far longer than the pause, so that only our timer decides when the tip goes.
    QToolTip::showText(hulp->globalPos(), w->toolTip(), w, {}, 10 * pauze + 10000);
    sluiter->start(pauze);
    return true;
}
