// Placement: the main window's kind, and where our windows go on the work area of a screen.
#include "Gebeurtenissen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

void TGebeurtenissen::MaakGewoonVenster() {
    // A normal window: every desktop gives it a title bar, a close button, a place in the task
    // list and in Alt+Tab. The hints ask for no minimise and no maximise; the fixed size keeps
    // it from being resized. Some window managers (openbox, KWin) offer minimise all the same.
    venster->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint);
    // On the primary screen, whose work area chose the scale: a window not yet placed would
    // count as on the screen under its default place, the top-left one.
    if (QScreen* primair = QGuiApplication::primaryScreen()) venster->setScreen(primair);
    // Placed before its native window exists: only then does the window manager take the place
    // for its frame's corner, title bar included (see PlaatsOpScherm).
    PlaatsOpScherm(venster);
}

QPoint PlaatsInWerkgebied(const QRect& werkgebied, QSize buitenmaat) {
    const int x = werkgebied.left() + std::max(0, (werkgebied.width() - buitenmaat.width()) / 2);
    const int y = werkgebied.top() + std::max(0, (werkgebied.height() - buitenmaat.height()) / 2);
    return {x, y};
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
