// Shortcuts that press a control as the mouse would, and the window's default (Enter) and cancel
// (Esc) buttons.
#include "Gebeurtenissen.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QWidget>

TSneltoets::TSneltoets(const QKeySequence& toets, QWidget* besturing, std::function<void()> druk_)
    : QShortcut(toets, besturing), druk(std::move(druk_)) {
    // Our own reaction, at once: a button's built-in shortcut would click it 100 ms later.
    connect(this, &QShortcut::activated, this, [this] { druk(); });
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

bool TGebeurtenissen::IsSneltoets(const QKeyEvent* toets) const {
    return sneltoetsen.contains(
        QKeyCombination(toets->modifiers() & ~Qt::KeypadModifier, Qt::Key(toets->key()))
            .toCombined());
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
