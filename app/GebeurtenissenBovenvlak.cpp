// The map's hold: while its panel is shown, keys reach only its controls, Tab goes round them, and
// a mouse press elsewhere in the window closes it.
#include "Gebeurtenissen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

void TGebeurtenissen::OpBovenvlak(QWidget* vlak, QAbstractButton* sluitKnop,
                                  QAbstractButton* standaardKnop) {
    bovenvlak = vlak;
    bovenvlakSluit = sluitKnop;
    bovenvlakStandaard = standaardKnop;
}

bool TGebeurtenissen::BovenvlakOpen() const {
    return bovenvlak && bovenvlakSluit && bovenvlak->isVisible();
}

bool TGebeurtenissen::InBovenvlak(const QWidget* w) const {
    return bovenvlak && w && (w == bovenvlak || bovenvlak->isAncestorOf(w));
}

bool TGebeurtenissen::BovenvlakToets(QWidget* w, QKeyEvent* toets) {
    const int k = toets->key();
    if (k == Qt::Key_Tab || k == Qt::Key_Backtab) {
        BovenvlakTab(k == Qt::Key_Tab && !(toets->modifiers() & Qt::ShiftModifier));
        return true;
    }
    // A field of the panel with keys of its own (Enter reads a code) has them first.
    if (InBovenvlak(w) && toetsen.contains(w) && toetsen[w](toets)) return true;
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        auto* knop = qobject_cast<QAbstractButton*>(w);
        if (!knop || !InBovenvlak(knop) || !knop->isEnabled())
            knop = bovenvlakStandaard && bovenvlakStandaard->isVisible() &&
                           bovenvlakStandaard->isEnabled()
                       ? bovenvlakStandaard.data()
                       : bovenvlakSluit.data();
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
