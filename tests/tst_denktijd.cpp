// The recall time of a set's rows from the window's log, without the window: whose each moment
// is, typing taken off, an inactive window, changes after the check; and the promises that no
// script of edits can break.
#include "Vlotheid.h"

#include <QTest>

#include <array>
#include <random>
#include <tuple>

namespace {

// One event written as text, "<what><row>@<ms>": "n@0" new set, "f1@0" row 1 gets the focus,
// "w1@0" it loses it, "t1=56@0" its text becomes "56" ("t1=@0": empty), "a0@0" / "a1@0" the
// window stops / starts counting as activated, "k@0" the set is checked.
struct TStap {
    char soort = 'n';
    std::size_t rij = 0;
    std::string tekst;
    std::int64_t ms = 0;
};

TStap Lees(const QString& g) {
    TStap s;
    const auto apenstaart = g.lastIndexOf(QLatin1Char('@'));
    s.ms = g.mid(apenstaart + 1).toLongLong();
    s.soort = g.front().toLatin1();
    const auto is = g.indexOf(QLatin1Char('='));
    const auto rijEind = is >= 0 && is < apenstaart ? is : apenstaart;
    s.rij = g.mid(1, rijEind - 1).toUInt();
    if (is >= 0 && is < apenstaart) s.tekst = g.mid(is + 1, apenstaart - is - 1).toStdString();
    return s;
}

std::vector<TStap> LeesAlles(const QString& gebeurtenissen) {
    std::vector<TStap> stappen;
    for (const QString& g : gebeurtenissen.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        stappen.push_back(Lees(g));
    return stappen;
}

TDenktijd Speel(const std::vector<TStap>& stappen) {
    TDenktijd d;
    for (const TStap& s : stappen) {
        switch (s.soort) {
        case 'n':
            d.NieuweSet(s.ms);
            break;
        case 'f':
            d.Focus(s.rij, s.ms);
            break;
        case 'w':
            d.FocusWeg(s.rij, s.ms);
            break;
        case 't':
            d.Invoer(s.rij, s.tekst, s.ms);
            break;
        case 'a':
            d.Actief(s.rij == 1, s.ms);
            break;
        case 'k':
            d.Gecontroleerd(s.ms);
            break;
        default:
            qFatal("unknown event %c", s.soort);
        }
    }
    return d;
}

// The rows' times "2400 - -" and the rows never within the limit "0 1 0", rows 0 to 2.
QStringList Uitkomst(const QString& gebeurtenissen) {
    const TDenktijd d = Speel(LeesAlles(gebeurtenissen));
    QStringList tijden, nooit;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto t = d.Tijd(i);
        tijden << (t ? QString::number(*t) : QStringLiteral("-"));
        nooit << (d.NooitBinnen(i) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return {tijden.join(u' '), nooit.join(u' ')};
}

// A pupil's script of edits, drawn from `zaad` alone (the engine's raw numbers, no library
// distribution), as text in the language above.
QString Script(std::uint64_t zaad) {
    std::mt19937_64 r(zaad);
    const auto kies = [&r](std::uint64_t n) { return static_cast<std::int64_t>(r() % n); };
    std::int64_t nu = kies(1000000);
    QStringList s{QStringLiteral("n@%1").arg(nu)};
    std::array<QString, 3> tekst;
    const QString tekens = QStringLiteral("0123456789-,é");
    std::optional<std::size_t> focus;
    const std::int64_t aantal = 3 + kies(60);
    bool gecontroleerd = false;
    for (std::int64_t i = 0; i < aantal; ++i) {
        // Mostly keys in quick succession, now and then a long pause or a reading from before.
        const std::int64_t stap = kies(10);
        nu += stap < 5 ? kies(300) : stap < 9 ? kies(5000) : -kies(2000);
        const auto rij = static_cast<std::size_t>(kies(3));
        // Typing goes to the focused row; now and then assistive technology sets another.
        const std::size_t doel = focus && kies(8) != 0 ? *focus : rij;
        const auto zet = [&](const QString& nieuw) {
            tekst[doel] = nieuw;
            s << QStringLiteral("t%1=%2@%3").arg(doel).arg(nieuw).arg(nu);
        };
        switch (kies(gecontroleerd ? 9 : 10)) {
        case 0:
            focus = rij;
            s << QStringLiteral("f%1@%2").arg(rij).arg(nu);
            break;
        case 1:
            if (focus) s << QStringLiteral("w%1@%2").arg(*focus).arg(nu);
            focus.reset();
            break;
        case 2:
        case 3:
        case 4: // a key at the end
            zet(tekst[doel] + tekens[kies(tekens.size())]);
            break;
        case 5: // Backspace
            zet(tekst[doel].left(tekst[doel].size() - 1));
            break;
        case 6: { // a key somewhere inside
            QString t = tekst[doel];
            t.insert(kies(t.size() + 1), tekens[kies(tekens.size())]);
            zet(t);
            break;
        }
        case 7: // pasted whole, or emptied
            zet(kies(2) ? QString::number(kies(200)) : QString());
            break;
        case 8:
            s << QStringLiteral("a%1@%2").arg(kies(2)).arg(nu);
            break;
        case 9:
            s << QStringLiteral("k@%1").arg(nu);
            gecontroleerd = true;
            break;
        }
    }
    if (!gecontroleerd && kies(4) != 0) s << QStringLiteral("k@%1").arg(nu + kies(3000));
    return s.join(u' ');
}

// What the promises are checked against, worked out from the script on its own terms: the
// active time from the appearance to the first check, and per row the focused active time before
// its answer's first character (the answer as checked; an empty one: before its last change),
// and whether it changed before the check at all. A reading before the one before counts as no
// time passing.
struct TMaat {
    std::int64_t actief = 0;
    std::array<std::int64_t, 3> focusVoorEersteTeken{};
    std::array<bool, 3> gewijzigd{};
};

TMaat Meet(const std::vector<TStap>& stappen) {
    TMaat m;
    std::int64_t nu = stappen.front().ms;
    constexpr std::size_t geen = 3; // the focus on no row
    std::size_t focus = geen;
    bool actief = true;
    std::array<QString, 3> tekst;
    std::array<std::int64_t, 3> eersteTeken{}, laatste{};
    std::vector<std::tuple<std::int64_t, std::int64_t, std::size_t>> gefocust; // from, to, row
    for (const TStap& s : stappen) {
        // The recorder keeps no event that changes nothing, nor its reading.
        const bool niets = (s.soort == 'f' && focus == s.rij) ||
                           (s.soort == 'w' && focus != s.rij) ||
                           (s.soort == 'a' && actief == (s.rij == 1));
        if (niets) continue;
        const std::int64_t tot = std::max(nu, s.ms);
        if (actief) {
            m.actief += tot - nu;
            if (focus != geen) gefocust.emplace_back(nu, tot, focus);
        }
        nu = tot;
        if (s.soort == 'k') break;
        if (s.soort == 'f') focus = s.rij;
        if (s.soort == 'w' && focus == s.rij) focus = geen;
        if (s.soort == 'a') actief = s.rij == 1;
        if (s.soort == 't') {
            const QString nieuw = QString::fromStdString(s.tekst);
            if (nieuw == tekst[s.rij]) continue;
            if (!nieuw.isEmpty() && (tekst[s.rij].isEmpty() || nieuw[0] != tekst[s.rij][0]))
                eersteTeken[s.rij] = nu;
            tekst[s.rij] = nieuw;
            laatste[s.rij] = nu;
            m.gewijzigd[s.rij] = true;
        }
    }
    for (std::size_t r = 0; r < 3; ++r) {
        const std::int64_t grens = tekst[r].isEmpty() ? laatste[r] : eersteTeken[r];
        for (const auto& [van, tot, rij] : gefocust)
            if (rij == r)
                m.focusVoorEersteTeken[r] += std::max<std::int64_t>(0, std::min(tot, grens) - van);
    }
    return m;
}

} // namespace

class TstDenktijd : public QObject {
    Q_OBJECT
private slots:
    void tijd_data();
    void tijd();
    void beloften();
    void grens_data();
    void grens();
};

void TstDenktijd::tijd_data() {
    QTest::addColumn<QString>("gebeurtenissen");
    QTest::addColumn<QString>("tijden");
    QTest::addColumn<QString>("nooitBinnen");

    // Typing is not recalling.
    QTest::newRow("1 s, a wrong digit, two Backspaces, the answer, keys 150 ms apart")
        << "n@0 f0@0 t0=5@1000 t0=57@1150 t0=5@1300 t0=@1450 t0=5@1600 t0=56@1750 w0@1900 k@2500"
        << "1600 - -"
        << "0 0 0";
    QTest::newRow("a whole answer at once (pasted, input method): nothing taken off")
        << "n@0 f0@0 t0=56@2400"
        << "2400 - -"
        << "0 0 0";
    QTest::newRow("a pause between two characters counts beyond 1 s")
        << "n@0 f0@0 t0=1@500 t0=12@4500 k@5000"
        << "3500 - -"
        << "0 0 0";
    QTest::newRow("a character typed inside dates it and those after it")
        << "n@0 f0@0 t0=5@1000 t0=56@1100 t0=506@3000 k@3000"
        << "2000 - -"
        << "0 0 0";
    QTest::newRow("a pause spent on another row is not the row's to take off")
        << "n@0 f0@0 t0=1@500 f1@600 t1=7@1000 f0@1100 t0=12@1200 k@1200"
        << "500 400 -"
        << "0 0 0";

    // The ways the time was fooled.
    QTest::newRow("a digit, thinking, erased, the answer")
        << "n@0 f0@0 t0=1@500 t0=@4500 t0=9@4600 t0=90@4700 k@5000"
        << "4600 - -"
        << "0 0 0";
    QTest::newRow("thinking, Tab away and back, then typing")
        << "n@0 f0@0 f1@4000 f0@4100 t0=90@4200 k@5000"
        << "4200 - -"
        << "0 0 0";
    QTest::newRow("thinking of the next row while still in this one")
        << "n@0 f0@0 t0=9@300 t0=90@400 f1@4400 t1=5@4500 t1=54@4600 k@5000"
        << "300 4100 -"
        << "0 0 0";
    QTest::newRow("thinking on a button or the map goes to the next row worked on")
        << "n@0 f0@0 t0=90@400 w0@500 f1@6500 t1=54@6600 k@7000"
        << "400 6200 -"
        << "0 0 0";
    QTest::newRow("a change of a row without the focus takes the time carried till then")
        << "n@0 f0@0 t0=90@400 t2=54@3000 k@3100"
        << "400 - 2600"
        << "0 0 0";
    QTest::newRow("time after the last answer goes to no row") << "n@0 f0@0 t0=90@400 k@60000"
                                                               << "400 - -"
                                                               << "0 0 0";
    QTest::newRow("a row visited and never changed has no time")
        << "n@0 f1@0 w1@5000 f0@5000 t0=1@5100"
        << "5100 - -"
        << "0 0 0";

    // The window in the background.
    QTest::newRow("mid-row: never within, the time away not counted")
        << "n@0 f0@0 a0@500 a1@60500 t0=90@61000 k@61000"
        << "1000 - -"
        << "1 0 0";
    QTest::newRow("between rows: the row worked on next is never within")
        << "n@0 f0@0 t0=90@400 a0@1000 a1@9000 f1@9100 t1=54@9200 k@9500"
        << "400 800 -"
        << "0 1 0";
    QTest::newRow("in an answered row: the row worked on next is never within, not that one")
        << "n@0 f0@0 t0=90@400 f1@500 t1=54@900 a0@1000 a1@9000 f2@9100 t2=1@9200 k@9500"
        << "400 500 300"
        << "0 0 1";
    QTest::newRow("the row before the loss and the row after the return")
        << "n@0 f0@0 a0@500 a1@60000 f1@60000 t1=54@60300 f0@60300 t0=90@61000 k@61000"
        << "1200 300 -"
        << "1 1 0";
    QTest::newRow("after the last answer, checked at once: no row's time")
        << "n@0 f0@0 t0=90@400 a0@1000 a1@5000 k@5100"
        << "400 - -"
        << "0 0 0";
    QTest::newRow("inactive twice, from the set's start")
        << "n@0 a0@0 f0@100 a1@5000 a0@5200 a1@8000 t0=8@8300"
        << "500 - -"
        << "1 0 0";
    QTest::newRow("a set drawn in the background counts from the activation")
        << "a0@0 n@100 f0@100 a1@2000 t0=90@2500 k@2600"
        << "500 - -"
        << "0 0 0";
    QTest::newRow("after the check the background changes nothing")
        << "n@0 f0@0 t0=90@400 k@500 a0@600 a1@9000"
        << "400 - -"
        << "0 0 0";

    // The check.
    QTest::newRow("a change after the check: never within, its time as checked")
        << "n@0 f0@0 t0=5@1000 w0@1200 k@1200 f0@3000 t0=56@3500"
        << "1000 - -"
        << "1 0 0";
    QTest::newRow("a row changed only after the check has no time") << "n@0 f0@0 k@1000 t1=3@1500"
                                                                    << "- - -"
                                                                    << "0 1 0";
    QTest::newRow("a change at the check itself is before it") << "n@0 f1@0 t1=8@800 k@800"
                                                               << "- 800 -"
                                                               << "0 0 0";
    QTest::newRow("a second check changes nothing, a change after the first marks the row")
        << "n@0 f0@0 t0=5@500 k@600 t0=@700 k@800"
        << "500 - -"
        << "1 0 0";
    QTest::newRow("the same text set again is no change")
        << "n@0 f0@0 t0=90@400 t0=90@3000 k@3100 t0=90@3200"
        << "400 - -"
        << "0 0 0";

    // The log.
    QTest::newRow("a new set forgets the old one")
        << "n@0 f0@0 t0=5@1000 k@1100 t0=@1200 n@2000 f0@2000 t0=8@2300"
        << "300 - -"
        << "0 0 0";
    QTest::newRow("a new set keeps the window inactive")
        << "n@0 a0@100 n@200 f0@200 a1@1200 t0=8@1500"
        << "300 - -"
        << "0 0 0";
    QTest::newRow("a reading from before counts as no time")
        << "n@1000 f0@1000 t0=1@2000 f1@500 t1=2@2500"
        << "1000 500 -"
        << "0 0 0";
    QTest::newRow("readings at the ends of the clock")
        << "n@-9223372036854775807 f0@-9223372036854775807 t0=1@9223372036854775807"
        << "9223372036854775807 - -"
        << "0 0 0";
}

void TstDenktijd::tijd() {
    QFETCH(QString, gebeurtenissen);
    QFETCH(QString, tijden);
    QFETCH(QString, nooitBinnen);
    QCOMPARE(Uitkomst(gebeurtenissen), QStringList({tijden, nooitBinnen}));
}

// Random scripts of edits: a row's time is never less than its focused time before its answer's
// first character; the rows' times never add up to more than the set's active time; a row has a
// time exactly when it changed before the check. A failure names its seed and its script, which
// replays it as a row of tijd().
void TstDenktijd::beloften() {
    for (std::uint64_t zaad = 1; zaad <= 4000; ++zaad) {
        const QString script = Script(zaad);
        const auto stappen = LeesAlles(script);
        const TDenktijd d = Speel(stappen);
        const TMaat m = Meet(stappen);
        const QByteArray waar = QStringLiteral("seed %1: %2").arg(zaad).arg(script).toUtf8();
        std::int64_t som = 0;
        for (std::size_t r = 0; r < 3; ++r) {
            const auto t = d.Tijd(r);
            QVERIFY2(t.has_value() == m.gewijzigd[r], waar.constData());
            if (!t) continue;
            QVERIFY2(*t >= m.focusVoorEersteTeken[r], waar.constData());
            som += *t;
        }
        QVERIFY2(som <= m.actief, waar.constData());
    }
}

void TstDenktijd::grens_data() {
    QTest::addColumn<int>("tijd");  // -1: none measured
    QTest::addColumn<int>("grens"); // -1: "geen tijd"
    QTest::addColumn<bool>("binnen");
    QTest::newRow("under") << 2999 << 3000 << true;
    QTest::newRow("the limit itself") << 3000 << 3000 << true;
    QTest::newRow("over") << 3001 << 3000 << false;
    QTest::newRow("no time under a limit") << -1 << 2000 << false;
    QTest::newRow("geen tijd, slow") << 60000 << -1 << true;
    QTest::newRow("geen tijd, no time") << -1 << -1 << true;
}

void TstDenktijd::grens() {
    QFETCH(int, tijd);
    QFETCH(int, grens);
    QFETCH(bool, binnen);
    const auto t = tijd < 0 ? std::nullopt : std::optional<std::int64_t>(tijd);
    const TVlotGrens g = grens < 0 ? TVlotGrens{} : TVlotGrens{grens};
    QCOMPARE(BinnenGrens(t, g), binnen);
}

QTEST_APPLESS_MAIN(TstDenktijd)
#include "tst_denktijd.moc"
