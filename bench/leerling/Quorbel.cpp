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
            // OEFEN DEZE whenever the record holds a weak fact: at once after a code brought
            // weak facts along, else after a drill set's check left one.
            oefenSet = verloop.Begin({}, les.instellingen, les.maker, les.grens);
            if (oefenSet) continue;
            les.Speel(les.DrilSet(), false, controle);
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

void QuorbelMetCode(TLes& les) {
    // The map's field: the code typed as written down, read against today's date.
    if (!les.codeVanGisteren.empty()) LeesVoortgangsCode(les.verslag, les.codeVanGisteren, les.dag);
    Quorbel(les);
    // The map's code at the end, written down for tomorrow.
    les.codeVoorMorgen = VoortgangsCodeVan(les.verslag, les.grens, les.dag).value_or("");
}

} // namespace leerling
