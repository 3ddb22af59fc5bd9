// Our own dialogs' lifecycle: parent, place and focus as one is shown, the main window disabled
// under a modal one, and the return to the main window once it closes; and the system's dialogs.
#include "Gebeurtenissen.h"

#include <QMetaObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

void TGebeurtenissen::SysteemDialoogGesloten() {
    if (venster->isVisible() && venster->isEnabled()) venster->activateWindow();
}

void TGebeurtenissen::EigenVenster(QWidget* w) {
    eigenVensters.removeIf([](const QPointer<QWidget>& v) { return v.isNull(); });
    eigenVensters.append(w);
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

void TGebeurtenissen::Terugkeer() {
    if (!eigenVensterGesloten || !venster->isVisible() || !venster->isEnabled()) return;
    for (const auto& eigen : eigenVensters)
        if (eigen && eigen->isVisible()) return;
    eigenVensterGesloten = false;
    ZetActief(true);
    if (activering) activering();
    SchilderNaTerugkeer();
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
