#pragma once
// Turns Qt's events into the program's own: click, focus gained and lost between controls of the
// window, key press, mouse moved over a control, window activated, check box changed, and the
// window's default (Enter) and cancel (Esc) buttons, and keyboard shortcuts that press a control
// as the mouse would. Handlers never see Qt's focus reasons. It is also the one place that
// bridges the window systems: the main window's kind and place, our own dialogs' parent, place
// and focus, and when the window counts as activated. One class in rooms, a source file each:
// Gebeurtenissen (the events), -Start, -Plaats, -Naschilderen, -Bovenvlak, -Activering,
// -Sneltoetsen, -EigenVensters and -Tooltips.

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QShortcut>

#include <functional>

#include <QAbstractButton>
class QCheckBox;
class QFocusEvent;
class QKeyEvent;
class QLineEdit;
class QMouseEvent;
class QWidget;
class QTimer;
class QWindow;

// A key that presses one control. It is active only while its control is visible and enabled in
// the active window; assistive technology reads it as the control's key binding and can press it.
class TSneltoets : public QShortcut {
    Q_OBJECT
public:
    TSneltoets(const QKeySequence& toets, QWidget* besturing, std::function<void()> druk);
    void Druk() const { druk(); }

private:
    std::function<void()> druk;
};

// On X, a round trip through the window manager's own connection to the X server. A window
// manager answers a request for a window's frame extents by writing them on that window; by the
// time the answer arrives, the server has carried out everything the manager sent before it.
class TRondgang : public QAbstractNativeEventFilter {
public:
    // The answer is handled through `eigenaar`'s event queue, and not once it is gone.
    TRondgang(QObject* eigenaar, std::function<void()> antwoord);
    ~TRondgang() override;
    TRondgang(const TRondgang&) = delete;
    TRondgang& operator=(const TRondgang&) = delete;
    // Sends the request after everything this program has drawn; false where there is no X or
    // the window manager does not answer such requests.
    bool Vraag();
    // An answer still to come is not waited for any more.
    void Vergeet() { wacht = false; }
    bool nativeEventFilter(const QByteArray& soort, void* bericht, qintptr* uitkomst) override;

private:
    bool Verbind();
    QObject* eigenaar;
    std::function<void()> antwoord;
    void* verbinding = nullptr; // the program's own connection, Qt's
    quint32 wortel = 0, venster = 0, ondersteund = 0, vraag = 0, randen = 0;
    bool wacht = false;
};

class TGebeurtenissen : public QObject {
public:
    using Reactie = std::function<void()>;
    // Returns true when the key was handled and must not reach the control.
    using ToetsReactie = std::function<bool(QKeyEvent*)>;

    // The adapter of `venster`, the program's main window: it activates the window once shown.
    explicit TGebeurtenissen(QWidget* venster);
    ~TGebeurtenissen() override;

    // Makes the window a normal top-level window with a title bar and a close button only.
    void MaakGewoonVenster();

    // Before the QApplication exists: on a Wayland session that also offers X (XWayland) the
    // program runs on X, unless the user chose a platform (QT_QPA_PLATFORM). See the README.
    static void KiesVenstersysteem();

    // Before the QApplication exists, on X: where the desktop's scale makes the window's controls
    // (`besturingen`, in window pixels: the whole width, and down to the lowest button) larger
    // than the work area of the screen the window opens on, the largest scale at which they fit
    // is set (QT_SCALE_FACTOR, never below 100 %), read from the X server as Qt will read it.
    // Returns false where the server cannot be asked first (another window system, an X server
    // without RandR 1.5, scale settings of the user's that only Qt can resolve).
    static bool KiesSchaalVooraf(int argc, char** argv, QSize besturingen);

    // Once the QApplication exists and before any window does, where KiesSchaalVooraf could not
    // choose: the same choice from the primary screen Qt reports, after which the program starts
    // again at that scale. Qt fixes a program's scale before its first window exists, and it can
    // only be chosen before the QApplication starts.
    static void PasSchaalAan(QSize besturingen);

    // Every control of the window is registered, so that a mouse move over a part of a control
    // (an edit's inner widget, say) counts for the control, and a move over a control without a
    // reaction leaves things as they are.
    void Besturing(QWidget* w);

    void OpKlik(QWidget* w, Reactie r);
    void OpKlik(QAbstractButton* knop, Reactie r);
    void OpFocusIn(QWidget* w, Reactie r);
    void OpFocusUit(QWidget* w, Reactie r);
    void OpToets(QWidget* w, ToetsReactie r);
    void OpMuisBeweging(QWidget* w, Reactie r);
    void OpVinkje(QCheckBox* vak, Reactie r);
    // The window's activation: once when it is first shown, whether or not the desktop ever
    // activates it, and again each time one of our own windows has closed and the window is
    // usable, whatever the order of the window system's focus and activation events. A return
    // from another program is none.
    void OpActivering(Reactie r);
    // The field's text changed by any means: typed, pasted, an input method's commit, assistive
    // technology setting it, or the program; with the new text.
    using InvoerReactie = std::function<void(const QString& tekst)>;
    void OpInvoer(QLineEdit* veld, InvoerReactie r);
    // The window starts or stops counting as activated. It counts from the moments OpActivering
    // reports and from the desktop activating it again, until another program or one of our own
    // windows takes the focus, or it is disabled or hidden.
    void OpActiefWissel(std::function<void(bool actief)> r);
    bool TeltAlsActief() const { return actief; }
    // Whether assistive technology (a screen reader, a switch program) has been active at any
    // time of the program's run, and the moment it first becomes so.
    bool HulpmiddelOoitActief() const { return hulpmiddel.ooit; }
    void OpHulpmiddel(Reactie r) { hulpmiddel.reactie = std::move(r); }
    // The key presses the control: a control that takes the focus gets it first (so the control
    // left behind has its focus-lost reaction, as with a click), then its click reaction runs.
    void OpSneltoets(QWidget* w, const QKeySequence& toets);
    // What the shortcut does, also for assistive technology; nothing for a hidden or disabled
    // control.
    void Druk(QWidget* w);

    // Enter anywhere in the window presses a default button while it is visible and enabled;
    // Esc likewise presses a cancel button. Of several, the one added first goes first.
    void VoegStandaardKnopToe(QAbstractButton* knop) { standaardKnoppen.append(knop); }
    void VoegAnnuleerKnopToe(QAbstractButton* knop) { annuleerKnoppen.append(knop); }
    // A shortcut of a control that is not built yet: until then the key does nothing either.
    void ReserveerSneltoets(const QKeySequence& toets);

    // A panel of the window that, while shown, has the keyboard and the mouse to itself: keys
    // reach only its controls and shortcuts only its own; Tab and Shift+Tab go round its controls
    // that take the Tab key; Enter presses the button that has the focus, else `standaardKnop`
    // when given and usable, else `sluitKnop`; Esc presses `sluitKnop`; and a mouse press
    // elsewhere in the window presses `sluitKnop` and goes no further.
    void OpBovenvlak(QWidget* vlak, QAbstractButton* sluitKnop,
                     QAbstractButton* standaardKnop = nullptr);

    // Another window of this program (our own dialog), top-level and not yet shown: it becomes
    // the main window's transient child (on Wayland the compositor then stacks it over the main
    // window and places it there), is centred on the main window's screen and asks for the
    // focus when shown; a modal one disables the main window as it is shown. Its closing is a
    // return to the main window, which asks for the focus again and is painted whole again a
    // moment after the return; it is forgotten once it closes.
    void EigenVenster(QWidget* w);
    qsizetype OpenEigenVensters() const { return eigenVensters.size(); }
    // A dialog of the system's, run while the main window waits (the print dialog), has closed:
    // the main window asks for the focus again, since not every window system hands it back. It
    // is no return from our own window: the activation reaction does not run.
    void SysteemDialoogGesloten();

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override;

private:
    // One function for each event the adapter bridges; each returns whether the event is
    // consumed.
    bool VensterGeactiveerd(QWidget* w);
    bool VensterGedeactiveerd(QWidget* w);
    bool Getoond(QWidget* w);
    bool GetoondAanOuder(QWidget* w);
    bool Verborgen(QWidget* w);
    bool BruikbaarheidVeranderd(QWidget* w);
    bool MuisBewogen(QWidget* w, QEvent* e);
    bool ToetsIngedrukt(QWidget* w, QKeyEvent* toets);
    bool FocusVeranderd(QWidget* w, QFocusEvent* e);
    bool MuisIngedrukt(QWidget* w, QMouseEvent* e);
    bool MuisLosgelaten(QWidget* w, QMouseEvent* e);

    // Enter and Esc press the window's default and cancel buttons.
    bool DrukStandaardOfAnnuleerKnop(QKeyEvent* toets);

    QWidget* BesturingVan(QWidget* w) const;
    void Volg(QWidget* w);
    bool IsVanVenster(QWidget* w) const;
    void FocusVerschoven();
    void EersteKeerGetoond();
    void EigenVensterGetoond(QWidget* w);
    // The main window asks for the focus and, once the closing has run its course, returns.
    void KeerTerug();
    // Places a window of ours on the main window's screen, inside its work area.
    void PlaatsOpScherm(QWidget* w) const;
    // Runs the activation reaction for a return from our own window once the main window is
    // shown, enabled and no other window of ours is open.
    void Terugkeer();
    // Paints the main window whole again once a return has been drawn, so that the window
    // manager cannot leave the return's paint off the screen.
    void SchilderNaTerugkeer();
    void SchilderNa();
    void ZetActief(bool nu);

    // Qt tells the program when its platform's accessibility bridge becomes active: a client
    // such as a screen reader has registered.
    struct THulpmiddel : QAccessible::ActivationObserver {
        void accessibilityActiveChanged(bool actief) override;
        bool ooit = false;
        Reactie reactie;
    };

    // The panel that has the keyboard and the mouse while it is shown.
    bool BovenvlakOpen() const;
    bool InBovenvlak(const QWidget* w) const;
    // A key for the window while the panel is shown; true when it goes no further.
    bool BovenvlakToets(QWidget* w, QKeyEvent* toets);
    // The next or the previous stop of the Tab key inside the panel.
    void BovenvlakTab(bool vooruit);
    // A mouse button on the main window while the panel is shown; true when it goes no further.
    bool BovenvlakMuis(QObject* doel, QEvent* e);
    bool IsSneltoets(const QKeyEvent* toets) const;

    QWidget* venster;
    QSet<QWidget*> besturingen;
    QSet<QWidget*> gevolgd;
    QHash<QWidget*, Reactie> kliks, focusIn, focusUit, muis;
    QHash<QWidget*, ToetsReactie> toetsen;
    QSet<int> sneltoetsen; // combined key and modifiers
    Reactie activering;
    QList<QPointer<QAbstractButton>> standaardKnoppen, annuleerKnoppen;
    QList<QPointer<QWidget>> eigenVensters;
    QPointer<QWidget> ingedrukt;    // the control that got the left press of a click in progress
    QPointer<QWidget> laatsteFocus; // the control whose focus gain was last reported
    QPointer<QWidget> bovenvlak;
    QPointer<QAbstractButton> bovenvlakSluit, bovenvlakStandaard;
    // A press outside the panel closed it: the rest of that click goes nowhere.
    bool muisGeslikt = false;
    bool eersteKeer = true;
    bool activerenNaTonen = false; // the window is first being shown
    bool actief = false;
    std::function<void(bool)> actiefWissel;
    THulpmiddel hulpmiddel;
    // One of our own windows closed and the main window has not reacted to it yet.
    bool eigenVensterGesloten = false;
    // Paints the whole main window again after a return; the wait for the window manager's
    // answer is bounded by it too.
    QTimer* naschilderen;
    int naschilderingen = 0;
    TRondgang rondgang;
};

// Where a window goes on a screen's work area (the screen less its panels), given its size with
// the window manager's frame: centred, but with its top-left corner, and so its title bar, always
// on the work area. A window larger than the work area runs off at the bottom or the right.
QPoint PlaatsInWerkgebied(const QRect& werkgebied, QSize buitenmaat);

// Tooltips of the whole program hide after an exact pause: Qt's own timing is some hundreds of
// milliseconds off, so the tip is shown for long and closed by a precise timer of ours.
class TTooltipPauze : public QObject {
public:
    explicit TTooltipPauze(int milliseconden, QObject* ouder = nullptr);
    ~TTooltipPauze() override;

protected:
    bool eventFilter(QObject* doel, QEvent* gebeurtenis) override;

private:
    int pauze;
    QTimer* sluiter;
};
