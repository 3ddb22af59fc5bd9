#pragma once
// The room a page's text takes, for the tests of the composed pages.
#include "KaartPagina.h"

#include <QRectF>
#include <QString>

// The box a text takes on the page, from a generous guess at a serif face's widths.
inline QRectF Vak(const TPaginaTekst& t) {
    const double breedte = 0.6 * t.Grootte * QString::fromStdString(t.Tekst).size();
    const double x = t.Uitlijning == TUitlijning::Links    ? t.X
                     : t.Uitlijning == TUitlijning::Midden ? t.X - breedte / 2
                                                           : t.X - breedte;
    return {x, t.Y - 0.75 * t.Grootte, breedte, t.Grootte * 0.95};
}
