// The adapter's heart: Qt's events into the program's own (click, focus gained and lost between
// controls, key press, mouse moved over a control, check box changed, text changed), and the one
// event filter that hands every event to the room of the adapter that bridges it.
#include "Gebeurtenissen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

TGebeurtenissen::TGebeurtenissen(QWidget* venster_)
    : QObject(venster_), venster(venster_), naschilderen(new QTimer(this)),
      rondgang(this, [this] {
          naschilderen->stop();
          naschilderingen = 1;
          SchilderNa();
      }) {
    naschilderen->setObjectName(QStringLiteral("Naschilderen"));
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

TGebeurtenissen::~TGebeurtenissen() {
    QAccessible::removeActivationObserver(&hulpmiddel);
    qApp->removeEventFilter(this);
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

void TGebeurtenissen::OpInvoer(QLineEdit* veld, InvoerReactie r) {
    Besturing(veld);
    // The text itself, not the keys: a paste, an input method and assistive technology change
    // it without a key press.
    connect(veld, &QLineEdit::textChanged, this,
            [r = std::move(r)](const QString& tekst) { r(tekst); });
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
