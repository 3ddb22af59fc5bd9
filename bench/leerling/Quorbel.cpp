// The program's practice as the window runs it: drill sets; whenever a checked set leaves weak
// facts, OEFEN DEZE, practice sets until "Alles vlot!", then STOP OEFENEN's return to the drill's
// set and VOLGENDE OEFENING. Everything the window decides is the core's; this file only presses
// the buttons.

#include "Schemas.h"

#include "OefenPlan.h"

#include <optional>

namespace leerling {

void Quorbel(TLes& les) {
    TOefenPlan plan;
    bool oefenen = false;
    std::optional<std::size_t> drilSet;
    while (!les.Voorbij()) {
        if (!oefenen) {
            les.Speel(les.DrilSet(), false);
            if (!les.verslag.Zwak(les.grens).empty()) {
                plan.Begin(les.verslag, les.grens);
                drilSet = les.verslag.HuidigeSet();
                oefenen = true;
            }
            continue;
        }
        std::vector<TOefening> set;
        for (const TOefenRij& rij : plan.VolgendeSet(les.verslag, les.instellingen, les.maker))
            set.push_back(rij.Oefening);
        const auto rijen = les.Speel(set, true);
        plan.Controle(rijen, les.grens);
        if (plan.AllesVlot()) {
            // The drill's set comes back on screen, checked; VOLGENDE OEFENING leaves it.
            plan.Stop();
            oefenen = false;
            if (drilSet)
                les.verslag.Hervat(*drilSet);
            else
                les.verslag.NieuweSet();
        }
    }
}

} // namespace leerling
