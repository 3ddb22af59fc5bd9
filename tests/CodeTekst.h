#pragma once
// A progress code's content written as text, for the tests of the code, the record and the map.
#include "VoortgangsCode.h"

#include <QString>
#include <QStringList>

// "7x8=zwak 3x4=vlot 1=vlot 10=z": pairs (either order) and the tables of 1 and 10 with their
// states, by their first letter: v(lot), z(wak), anything else not yet made.
inline TVoortgang VoortgangUit(const QString& tekst) {
    TVoortgang v;
    for (const QString& f : tekst.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList delen = f.split(QLatin1Char('='));
        if (delen.size() != 2 || delen[1].isEmpty()) qFatal("not a pair's state: %s", qPrintable(f));
        const QChar s = delen[1].front();
        const TCodeStaat staat = s == u'v'   ? TCodeStaat::Vlot
                                 : s == u'z' ? TCodeStaat::Zwak
                                             : TCodeStaat::NietGemaakt;
        if (delen[0] == u"1")
            v.TafelVanEen = staat;
        else if (delen[0] == u"10")
            v.TafelVanTien = staat;
        else {
            const QStringList termen = delen[0].split(QLatin1Char('x'));
            if (termen.size() != 2) qFatal("not a pair: %s", qPrintable(f));
            v.Paar(termen[0].toInt(), termen[1].toInt()) = staat;
        }
    }
    return v;
}
