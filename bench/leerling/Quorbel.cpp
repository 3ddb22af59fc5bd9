// The program's practice as the window runs it: drill sets; whenever a checked set leaves weak
// facts, OEFEN DEZE, practice sets until "Alles vlot!", then STOP OEFENEN's return to the drill's
// set and VOLGENDE OEFENING. Everything the window decides is the core's; this file only presses
// the buttons.

#include "Schemas.h"

#include "OefenVerloop.h"

#include <optional>

namespace leerling {

void Quorbel(TLes& les) {
    TOefenVerloop verloop(les.verslag);
    std::optional<std::vector<TOefenRij>> oefenSet;
    const auto controle = [&](const std::vector<TGecontroleerdeRij>& rijen) {
        verloop.Controle(rijen, les.grens);
    };
    while (!les.Voorbij()) {
        if (!verloop.Oefent()) {
            les.Speel(les.DrilSet(), false, controle);
            // OEFEN DEZE whenever the check left a weak fact.
            oefenSet = verloop.Begin({}, les.instellingen, les.maker, les.grens);
            continue;
        }
        std::vector<TOefening> set;
        for (const TOefenRij& rij : *oefenSet)
            set.push_back(rij.Oefening);
        // The practice set is on screen already: the flow left the set before it.
        les.Speel(set, true, controle);
        // VOLGENDE OEFENING: the next practice set, or after "Alles vlot!" back to the drill.
        oefenSet = verloop.Volgende(les.instellingen, les.maker);
        if (!oefenSet) verloop.Einde();
    }
}

} // namespace leerling
