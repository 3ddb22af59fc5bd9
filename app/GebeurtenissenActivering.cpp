// When the window counts as activated (for the clock of a row's time), the activation reaction,
// and the observer that tells when assistive technology becomes active.
#include "Gebeurtenissen.h"

#include <QWidget>

void TGebeurtenissen::THulpmiddel::accessibilityActiveChanged(bool actief) {
    if (!actief || ooit) return;
    ooit = true;
    if (reactie) reactie();
}

void TGebeurtenissen::OpActivering(Reactie r) { activering = std::move(r); }

void TGebeurtenissen::OpActiefWissel(std::function<void(bool)> r) { actiefWissel = std::move(r); }

void TGebeurtenissen::ZetActief(bool nu) {
    if (nu == actief) return;
    actief = nu;
    if (actiefWissel) actiefWissel(nu);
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
