#pragma once
// A session's checks written as text, for the tests of the record and of practice.
#include "SessieVerslag.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

// A session written as text. Sets are separated by "|"; a set's checks by "/", the last one
// counts. A row is "MxT", its verdict ("+" right, "-" wrong), optionally its recall time in ms
// ("7x8+2400"; none without) and "!" when its answer changed after the set's first check. A set
// ending in "#n" is the last set of a competition whose time ran out with its last n rows
// unreached. Every set is left, unless `laatsteOpScherm` keeps the last one on screen.
inline std::vector<TGecontroleerdeRij> Rijen(const QString& controle) {
    static const QRegularExpression vorm(
        QStringLiteral("^([+-]?\\d+)x([+-]?\\d+)([+-])(\\d*)(!?)$"));
    std::vector<TGecontroleerdeRij> rijen;
    for (const QString& rij : controle.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = vorm.match(rij);
        if (!m.hasMatch()) qFatal("not a row: %s", qPrintable(rij));
        TGecontroleerdeRij r{m.captured(1).toStdString(), m.captured(2).toStdString(),
                             m.captured(3) == u"+" ? TOordeel::Goed : TOordeel::Fout};
        if (!m.captured(4).isEmpty()) r.TijdMs = m.captured(4).toLongLong();
        r.NaControleGewijzigd = !m.captured(5).isEmpty();
        rijen.push_back(r);
    }
    return rijen;
}

inline void Speel(TSessieVerslag& sessie, const QString& verloop, bool laatsteOpScherm = false) {
    const QStringList sets = verloop.split(QLatin1Char('|'), Qt::SkipEmptyParts);
    for (const QString& set : sets) {
        QString controles = set;
        int onbereikt = -1;
        if (const auto hek = set.indexOf(QLatin1Char('#')); hek >= 0) {
            onbereikt = set.mid(hek + 1).trimmed().toInt();
            controles = set.left(hek);
        }
        for (const QString& controle : controles.split(QLatin1Char('/')))
            sessie.Controle(Rijen(controle));
        if (onbereikt >= 0)
            sessie.Einde(static_cast<std::size_t>(onbereikt));
        else if (!laatsteOpScherm || &set != &sets.back())
            sessie.NieuweSet();
    }
}
