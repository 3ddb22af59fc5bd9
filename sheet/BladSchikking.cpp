#include "BladSchikking.h"

#include <algorithm>
#include <cmath>

std::optional<TSchikking> SchikPagina(TMaat pagina, TMaat vlak) {
    const auto maat = [](double d) { return std::isfinite(d) && d >= 0; };
    if (!maat(pagina.Breedte) || !maat(pagina.Hoogte) || !maat(vlak.Breedte) ||
        !maat(vlak.Hoogte) || vlak.Breedte <= 0 || vlak.Hoogte <= 0)
        return std::nullopt;
    // Never enlarged: at the natural size the type stays the size it was set in.
    double schaal = 1;
    if (pagina.Breedte > vlak.Breedte) schaal = vlak.Breedte / pagina.Breedte;
    if (pagina.Hoogte > vlak.Hoogte) schaal = std::min(schaal, vlak.Hoogte / pagina.Hoogte);
    TSchikking s;
    s.Schaal = schaal;
    s.Links = std::max(0.0, (vlak.Breedte - pagina.Breedte * schaal) / 2);
    s.Boven = 0;
    return s;
}
