// The record of the session without its window: what the tafelkaart shows of each fact, how the
// map is laid out, the weak facts to practise, and the competition's record reading the
// same sets.
#include "CodeTekst.h"
#include "SessieVerslag.h"
#include "Verloop.h"
#include "Verslag.h"

#include <QTest>

namespace {

// A limit in a table: -1 is "geen tijd".
TVlotGrens Grens(int ms) { return ms < 0 ? TVlotGrens{} : TVlotGrens{ms}; }

// "7x8": a fact as multiplier x table.
QString Naam(const TKaartFeit& f) {
    // The multiplier is printed first and the table second, so a cell in the row of table 8 at
    // multiplier 7 reads "7x8", the same order the verloop scripts use for a row.
    return QStringLiteral("%1x%2").arg(f.Vermenigvuldiger).arg(f.Tafel);
}

// Maps each state to the Dutch word the expected lists use; a value outside the four cases yields
// an empty string, which matches no expected entry.
QString Staat(TKaartStaat s) {
    switch (s) {
    case TKaartStaat::NietGemaakt:
        return QStringLiteral("nog niet gemaakt");
    case TKaartStaat::Goed:
        return QStringLiteral("goed");
    case TKaartStaat::Fout:
        return QStringLiteral("fout");
    case TKaartStaat::Vlot:
        return QStringLiteral("vlot");
    }
    return {};
}

// "7x8 fout": the cell of multiplier 7 in the row of table 8, and its state.
QStringList Kaart(const TSessieVerslag& s) {
    QStringList uit;
    // std::nullopt asks for the states with no time limit, the same as a -1 limit through Grens.
    // The expected lists show the facts ordered by table first, then multiplier: "3x4", "7x8",
    // "9x9" are tables 4, 8 and 9.
    for (const TKaartFeit& f : s.Feiten(std::nullopt)) {
        uit << QStringLiteral("%1x%2 %3").arg(f.Vermenigvuldiger).arg(f.Tafel).arg(Staat(f.Staat));
        // Staat takes the table first and the multiplier second, the reverse of the printed name.
        // Any cell whose lookup differs from the listed fact adds a marker line, so the comparison
        // fails at that fact.
        if (s.Staat(f.Tafel, f.Vermenigvuldiger, std::nullopt) != f.Staat)
            uit << "the cell disagrees";
    }
    return uit;
}

// "-7 x 8 #2": a fact wrong in its last check (without a limit only those are weak), with its
// terms as last shown and how often it was missed.
QStringList Oefenen(const TSessieVerslag& s) {
    QStringList uit;
    // The order is Zwak's own. The data rows pin it: most misses first, and ties in the order
    // first missed. For example "9x9- 5x6- 2x2+ | 5x6- 4x4- | ..." lists 5x6 before 4x4, though
    // both are missed twice.
    for (const TKaartFeit& f : s.Zwak(std::nullopt))
        uit << QStringLiteral("%1 x %2 #%3")
                   .arg(QString::fromStdString(f.LaatsteVermenigvuldiger),
                        QString::fromStdString(f.LaatsteTafel))
                   .arg(f.Gemist);
    return uit;
}

// "tafels 1-10, vermenigvuldigers 0-12, buiten 3 goed 1 fout".
QString Vorm(const TKaartVorm& v) {
    // Each range starts at 0 only when a 0 term was met, else at 1. For example, "0x7+" gives
    // "vermenigvuldigers 0-10" and "5x0+" gives "tafels 0-10".
    return QStringLiteral("tafels %1-%2, vermenigvuldigers %3-%4, buiten %5 goed %6 fout")
        .arg(v.NulTafel ? 0 : 1)
        .arg(v.HoogsteTafel)
        .arg(v.NulVermenigvuldiger ? 0 : 1)
        .arg(v.HoogsteVermenigvuldiger)
        .arg(v.BuitenGoed)
        .arg(v.BuitenFout);
}

// The layout expected whenever every term stays within 1..10: ten tables by ten multipliers,
// nothing outside.
const QString gewoneVorm =
    QStringLiteral("tafels 1-10, vermenigvuldigers 1-10, buiten 0 goed 0 fout");

} // namespace

// Each slot named X_data fills a table that the slot X runs once per row. QTest runs the private
// slots in the order they are declared.
class TstSessieVerslag : public QObject {
    Q_OBJECT
private slots:
    void kaart_data();
    void kaart();
    void nietsGecontroleerd();
    void staten_data();
    void staten();
    void kaartBeeld_data();
    void kaartBeeld();
    void wedstrijdLeestDezelfdeSets();
    void termen_data();
    void termen();
    void hervat_data();
    void hervat();
    void eerder_data();
    void eerder();
};

// The verloop script is read here as the rows' names and expectations use it. A space separates
// rows, "|" separates sets and "/" separates repeated checks of one set. "+" means right and "-"
// means wrong, and a number after it is the time in ms. A trailing "#n" marks a competition's last
// set in which only the first n rows count.
void TstSessieVerslag::kaart_data() {
    QTest::addColumn<QString>("verloop");
    QTest::addColumn<QStringList>("kaart");
    QTest::addColumn<QStringList>("oefenen");
    QTest::addColumn<QString>("vorm");

    QTest::newRow("all right") << "2x3+ 4x5+ | 6x7+"
                               << QStringList{"2x3 goed", "4x5 goed", "6x7 goed"} << QStringList{}
                               << gewoneVorm;
    // The first check "7x8- 3x4- 6x6+" is replaced as a whole by "7x8+ 3x4- 9x9+". So 6x6 vanishes
    // from the map, 7x8 turns goed, and only 3x4 is left to practise.
    QTest::newRow("a set checked twice: the second check replaces the first")
        << "7x8- 3x4- 6x6+/7x8+ 3x4- 9x9+" << QStringList{"3x4 fout", "7x8 goed", "9x9 goed"}
        << QStringList{"3 x 4 #1"} << gewoneVorm;
    QTest::newRow("right first, wrong in the last check of the set")
        << "7x8+/7x8-" << QStringList{"7x8 fout"} << QStringList{"7 x 8 #1"} << gewoneVorm;
    // Within one set, one wrong row outweighs a right row of the same fact, whichever comes first
    // (see the next row). Each of these shows a single miss.
    QTest::newRow("a fact in two rows of one set: one wrong row makes it wrong")
        << "7x8+ 2x2+ 7x8-" << QStringList{"2x2 goed", "7x8 fout"} << QStringList{"7 x 8 #1"}
        << gewoneVorm;
    QTest::newRow("a fact in two rows, the wrong one first")
        << "7x8- 7x8+" << QStringList{"7x8 fout"} << QStringList{"7 x 8 #1"} << gewoneVorm;
    QTest::newRow("a fact in two rows, then right in both in a later set")
        << "7x8- 7x8- | 7x8+ 7x8+" << QStringList{"7x8 goed"} << QStringList{} << gewoneVorm;
    // Gemist counts wrong rows across all sets, so two wrong sets give #2 even though a right one
    // lies between them.
    QTest::newRow("wrong, right, wrong again")
        << "7x8- | 7x8+ | 7x8-" << QStringList{"7x8 fout"} << QStringList{"7 x 8 #2"} << gewoneVorm;
    QTest::newRow("twins are two cells") << "7x8- 8x7+" << QStringList{"8x7 goed", "7x8 fout"}
                                         << QStringList{"7 x 8 #1"} << gewoneVorm;
    // The three rows "-7x8", "7x-8" and "-7x-8" all land on the 7x8 cell. Two of them are wrong,
    // hence #2. The terms shown are those of the last row, "-7 x -8".
    QTest::newRow("signs: one fact by absolute value, a sign error is an error of it")
        << "-7x8- 7x-8+ | -7x-8-" << QStringList{"7x8 fout"} << QStringList{"-7 x -8 #2"}
        << gewoneVorm;
    QTest::newRow("a sign error made good")
        << "-3x4- | 3x-4+" << QStringList{"3x4 goed"} << QStringList{} << gewoneVorm;
    // Each wrong row counts as a miss, even two rows of one fact in one set: two sets with two
    // wrong rows each give #4.
    QTest::newRow("terms as last shown, from the last row that met the fact")
        << "-6x7- 6x-7- | 6x7- -6x-7-" << QStringList{"6x7 fout"} << QStringList{"-6 x -7 #4"}
        << gewoneVorm;
    QTest::newRow("classic order's 0: a 0 column")
        << "0x7+ 1x7- 2x7+" << QStringList{"0x7 goed", "1x7 fout", "2x7 goed"}
        << QStringList{"1 x 7 #1"} << "tafels 1-10, vermenigvuldigers 0-10, buiten 0 goed 0 fout";
    // The practice list keeps the table exactly as typed, "+7", while the cell uses its absolute
    // value 7.
    QTest::newRow("classic order's table as typed, plus sign included")
        << "0x+7- 1x+7+" << QStringList{"0x7 fout", "1x7 goed"} << QStringList{"0 x +7 #1"}
        << "tafels 1-10, vermenigvuldigers 0-10, buiten 0 goed 0 fout";
    QTest::newRow("table 0: a 0 row")
        << "5x0+" << QStringList{"5x0 goed"} << QStringList{}
        << "tafels 0-10, vermenigvuldigers 1-10, buiten 0 goed 0 fout";
    QTest::newRow("an 11 widens to 11")
        << "11x3+" << QStringList{"11x3 goed"} << QStringList{}
        << "tafels 1-10, vermenigvuldigers 1-11, buiten 0 goed 0 fout";
    // One term above 12 caps the grid at 12 on that side. Here 12x3 and 3x13 push both axes to 12.
    // The facts outside it, 13x4 (fout), 15x20 and 3x13 (goed), are counted as 2 goed and 1 fout
    // beyond.
    QTest::newRow("terms beyond 12: widened to 12, the rest counted beyond")
        << "12x3+ 13x4- 15x20+ 3x13- | 3x13+"
        << QStringList{"12x3 goed", "13x4 fout", "3x13 goed", "15x20 goed"}
        << QStringList{"13 x 4 #1"} << "tafels 1-12, vermenigvuldigers 1-12, buiten 2 goed 1 fout";
    // 2147483648 does not fit a 32-bit int, yet it is kept as its own fact and sorts as table 7.
    // Both facts lie beyond 12, so the grid widens to 12.
    QTest::newRow("large terms") << "999999x-999999- 2147483648x7+"
                                 << QStringList{"2147483648x7 goed", "999999x999999 fout"}
                                 << QStringList{"999999 x -999999 #1"}
                                 << "tafels 1-12, vermenigvuldigers 1-12, buiten 1 goed 1 fout";
    QTest::newRow("most missed first, ties in the order first missed")
        << "9x9- 5x6- 2x2+ | 5x6- 4x4- | 4x4- 9x9+ | 3x3-"
        << QStringList{"2x2 goed", "3x3 fout", "4x4 fout", "5x6 fout", "9x9 goed"}
        << QStringList{"5 x 6 #2", "4 x 4 #2", "3 x 3 #1"} << gewoneVorm;
    // With "#2" only 7x8 and 6x6 of the last set count; 9x9 and 3x3 never reach the map or the
    // practice list.
    QTest::newRow("a competition's last set: unreached rows count for nothing")
        << "2x2+ | 7x8- 6x6+ 9x9- 3x3- #2" << QStringList{"2x2 goed", "6x6 goed", "7x8 fout"}
        << QStringList{"7 x 8 #1"} << gewoneVorm;
    // The competition set's unreached 9x9 leaves no cell, and the drill's later 7x8+ makes 7x8
    // goed with nothing weak.
    QTest::newRow("a competition's sets, then the drill goes on")
        << "7x8- | 7x8- 9x9- #1 | 7x8+" << QStringList{"7x8 goed"} << QStringList{} << gewoneVorm;
    // A check of an empty set followed by another empty check yields no facts and keeps the
    // ordinary layout.
    QTest::newRow("an empty check") << "/" << QStringList{} << QStringList{} << gewoneVorm;
}

// Plays every script twice, once leaving each set and once leaving the last set on screen. Both
// runs must yield the same map and practice list.
void TstSessieVerslag::kaart() {
    QFETCH(QString, verloop);
    QFETCH(QStringList, kaart);
    QFETCH(QStringList, oefenen);
    QFETCH(QString, vorm);
    TSessieVerslag sessie;
    Speel(sessie, verloop);
    QCOMPARE(Kaart(sessie), kaart);
    QCOMPARE(Oefenen(sessie), oefenen);
    // The layout is compared only in the first run; the on-screen run checks the map and the
    // practice list alone.
    QCOMPARE(Vorm(sessie.Vorm()), vorm);

    // The set on screen counts as soon as it is checked, before it is left.
    TSessieVerslag opScherm;
    Speel(opScherm, verloop, true);
    QCOMPARE(Kaart(opScherm), kaart);
    QCOMPARE(Oefenen(opScherm), oefenen);
}

// Before any check every cell is "nog niet gemaakt"; a set drawn and left unchecked changes
// nothing; nothing can be practised.
void TstSessieVerslag::nietsGecontroleerd() {
    // A fresh record, used to show that drawing and ending sets without any check leaves it empty.
    TSessieVerslag s;
    s.NieuweSet();
    // The set was never checked, so ending it adds no set; the list of sets stays empty and
    // nothing is current-and-checked.
    s.Einde(3);
    QVERIFY(s.Sets().empty());
    QVERIFY(!s.HuidigeGecontroleerd());
    QCOMPARE(s.Staat(8, 7, std::nullopt), TKaartStaat::NietGemaakt);
    QVERIFY(s.Feiten(std::nullopt).empty());
    QVERIFY(s.Zwak(std::nullopt).empty());
    QCOMPARE(Vorm(s.Vorm()), gewoneVorm);

    // A row gives its multiplier first and its table second. So "7","8" wrong marks the cell
    // (table 8, multiplier 7) fout, while its twin (7, 8) stays untouched.
    const std::vector<TGecontroleerdeRij> rij = {{"7", "8", TOordeel::Fout}};
    s.Controle(rij);
    QCOMPARE(s.Staat(8, 7, std::nullopt), TKaartStaat::Fout);
    QCOMPARE(s.Staat(7, 8, std::nullopt), TKaartStaat::NietGemaakt);
    s.NieuweSet();
    s.NieuweSet(); // leaving twice leaves one set
    // The one checked set is kept once; the second NieuweSet has no checked set to close.
    QCOMPARE(s.Sets().size(), std::size_t{1});
}

// grens is a limit in ms, and -1 stands for no limit through Grens. With a limit, vlot needs quick
// right answers in separate sets, and a last answer that is slow or untimed is still weak.
void TstSessieVerslag::staten_data() {
    QTest::addColumn<QString>("verloop");
    QTest::addColumn<int>("grens");
    QTest::addColumn<QStringList>("kaart");
    QTest::addColumn<QStringList>("zwak");

    QTest::newRow("right within the limit twice: vlot")
        << "7x8+2000 | 7x8+2500" << 3000 << QStringList{"7x8 vlot"} << QStringList{};
    QTest::newRow("right within once: goed, not weak")
        << "7x8+2000" << 3000 << QStringList{"7x8 goed"} << QStringList{};
    // The comparison is inclusive: 3000 ms against a 3000 ms limit is within, while 3001 in the
    // next row is not.
    QTest::newRow("the limit itself is within")
        << "7x8+3000 | 7x8+3000" << 3000 << QStringList{"7x8 vlot"} << QStringList{};
    QTest::newRow("a millisecond over the limit is slow")
        << "7x8+3000 | 7x8+3001" << 3000 << QStringList{"7x8 goed"} << QStringList{"7x8"};
    QTest::newRow("slow before, within last: goed, not weak")
        << "7x8+3001 | 7x8+3000" << 3000 << QStringList{"7x8 goed"} << QStringList{};
    QTest::newRow("2 s") << "7x8+1900 | 7x8+2100" << 2000 << QStringList{"7x8 goed"}
                         << QStringList{"7x8"};
    QTest::newRow("5 s") << "7x8+4900 | 7x8+2100" << 5000 << QStringList{"7x8 vlot"}
                         << QStringList{};
    QTest::newRow("7 s") << "7x8+6900 | 7x8+6900" << 7000 << QStringList{"7x8 vlot"}
                         << QStringList{};
    // After the slow 7100, the quick answers in sets 2 and 3 are only one set apart, so the fact
    // stays goed.
    QTest::newRow("7 s, once slow: the quick ones since must lie sets apart")
        << "7x8+7100 | 7x8+6900 | 7x8+6900" << 7000 << QStringList{"7x8 goed"} << QStringList{};
    QTest::newRow("geen tijd: right twice is vlot, however slow")
        << "7x8+9000 | 7x8+" << -1 << QStringList{"7x8 vlot"} << QStringList{};
    QTest::newRow("geen tijd: right once is goed")
        << "7x8- | 7x8+9000" << -1 << QStringList{"7x8 goed"} << QStringList{};
    QTest::newRow("geen tijd: only wrong is weak")
        << "7x8+9000 3x4-" << -1 << QStringList{"3x4 fout", "7x8 goed"} << QStringList{"3x4"};
    QTest::newRow("a limit: no time measured is never within")
        << "7x8+ | 7x8+" << 3000 << QStringList{"7x8 goed"} << QStringList{"7x8"};
    QTest::newRow("a slip: the quick answer before it no longer counts")
        << "7x8+1000 | 7x8- | 7x8+1000" << 3000 << QStringList{"7x8 goed"} << QStringList{};
    // Quick answers in sets 2 and 3 right after the miss are too close together to make vlot.
    QTest::newRow("after a miss, quick in the next two sets: goed, from short-term memory")
        << "7x8- | 7x8+1000 | 7x8+1000" << 3000 << QStringList{"7x8 goed"} << QStringList{};
    QTest::newRow("after a miss, quick answers two sets apart: not yet")
        << "7x8- | 7x8+1000 | 2x2+1000 | 7x8+1000" << 3000
        << QStringList{"2x2 goed", "7x8 goed"} << QStringList{};
    // Quick answers in sets 2 and 5 are three sets apart, so 7x8 turns vlot. 2x2, quick in sets 3
    // and 4 with no earlier miss, is vlot too.
    QTest::newRow("after a miss, quick answers three sets apart: vlot")
        << "7x8- | 7x8+1000 | 2x2+1000 | 2x2+1000 | 7x8+1000" << 3000
        << QStringList{"2x2 vlot", "7x8 vlot"} << QStringList{};
    QTest::newRow("after a slow answer, as after a wrong one")
        << "7x8+4000 | 7x8+1000 | 7x8+1000" << 3000 << QStringList{"7x8 goed"} << QStringList{};
    // The quick answers run in sets 2 through 5. The gap is measured from set 2, the first quick
    // answer after the miss, to set 5, so it reaches three.
    QTest::newRow("the gap counts from the first quick answer since the miss")
        << "7x8- | 7x8+1000 | 7x8+1000 | 7x8+1000 | 7x8+1000" << 3000
        << QStringList{"7x8 vlot"} << QStringList{};
    // The quick answer in set 1 lies three checks before the last one, so only the last quick
    // answer counts and the fact is goed.
    QTest::newRow("the last three: one within three checks back no longer counts")
        << "7x8+1000 | 7x8- | 7x8- | 7x8+1000" << 3000 << QStringList{"7x8 goed"}
        << QStringList{};
    QTest::newRow("vlot, then wrong: fout")
        << "7x8+1000 | 7x8+1000 | 7x8-" << 3000 << QStringList{"7x8 fout"} << QStringList{"7x8"};
    QTest::newRow("vlot, then slow: goed and weak")
        << "7x8+1000 | 7x8+1000 | 7x8+4000" << 3000 << QStringList{"7x8 goed"}
        << QStringList{"7x8"};
    // A row marked "!" was changed after its first check, so its time never counts as within and
    // the fact stays weak.
    QTest::newRow("changed after the first check: never within")
        << "7x8+1000 | 7x8+1000!" << 3000 << QStringList{"7x8 goed"} << QStringList{"7x8"};
    QTest::newRow("a re-check replaces the set's entry, not adds one")
        << "7x8+1000 | 7x8-/7x8+1000" << 3000 << QStringList{"7x8 vlot"} << QStringList{};
    QTest::newRow("a re-check's slow row replaces a fast one")
        << "7x8+1000 | 7x8+1000/7x8+5000" << 3000 << QStringList{"7x8 goed"}
        << QStringList{"7x8"};
    // 7x8 took 1000 and 4000 ms in set 1; the slower 4000 decides, so set 1 has no quick answer
    // for it. 2x2 is quick in both sets and becomes vlot.
    QTest::newRow("a fact in two rows counts by its slower row")
        << "7x8+1000 2x2+1000 7x8+4000 | 7x8+1000 2x2+1000" << 3000
        << QStringList{"2x2 vlot", "7x8 goed"} << QStringList{};
    QTest::newRow("a fact in two rows, one without time: none")
        << "7x8+1000 7x8+ | 7x8+1000" << 3000 << QStringList{"7x8 goed"} << QStringList{};
    QTest::newRow("a fact in two rows, one changed after the check")
        << "7x8+1000 | 7x8+1000 7x8+1000!" << 3000 << QStringList{"7x8 goed"}
        << QStringList{"7x8"};
    // 4x4 and 1x9 are both missed twice, and 4x4 was missed first. 5x5 follows with one miss. 3x3
    // and 6x6 were never missed, only slow, and follow by table.
    QTest::newRow("weak: most missed first, then first missed, then never missed by table")
        << "6x6+5000 3x3+5000 4x4- | 4x4- 5x5- 1x9- | 1x9-" << 3000
        << QStringList{"3x3 goed", "4x4 fout", "5x5 fout", "6x6 goed", "1x9 fout"}
        << QStringList{"4x4", "1x9", "5x5", "3x3", "6x6"};
    // "-7x8" and "7x-8" share one entry, so their two timed answers, 1000 and 2000 ms, make it
    // vlot.
    QTest::newRow("signs: one fact, its time too")
        << "-7x8+1000 | 7x-8+2000" << 3000 << QStringList{"7x8 vlot"} << QStringList{};
    QTest::newRow("a competition's unreached rows leave no entry")
        << "7x8+1000 | 2x2+1000 7x8- #1 | 7x8+1000" << 3000
        << QStringList{"2x2 goed", "7x8 vlot"} << QStringList{};
}

// The four states and the weak facts under each limit; the set on screen counts as soon as it
// is checked, before it is left.
void TstSessieVerslag::staten() {
    QFETCH(QString, verloop);
    QFETCH(int, grens);
    QFETCH(QStringList, kaart);
    QFETCH(QStringList, zwak);
    // Runs each script both ways, leaving the last set or keeping it on screen, and expects the
    // same states and weak list.
    for (const bool opScherm : {false, true}) {
        TSessieVerslag s;
        Speel(s, verloop, opScherm);
        QStringList uit, zwakUit;
        for (const TKaartFeit& f : s.Feiten(Grens(grens))) {
            uit << Naam(f) + u' ' + Staat(f.Staat);
            // The grid lookup with the same limit must agree with the state the listing gives for
            // each fact.
            QCOMPARE(s.Staat(f.Tafel, f.Vermenigvuldiger, Grens(grens)), f.Staat);
        }
        for (const TKaartFeit& f : s.Zwak(Grens(grens)))
            zwakUit << Naam(f);
        QCOMPARE(uit, kaart);
        QCOMPARE(zwakUit, zwak);
    }
}

// opScherm lists facts in "MxT" text. getoond holds the cells whose product is drawn,
// zwakVerborgen the weak entries that hide their product, and cellen the expected grid size.
void TstSessieVerslag::kaartBeeld_data() {
    QTest::addColumn<QString>("verloop");
    QTest::addColumn<QString>("opScherm"); // the facts in the rows on screen, "MxT"
    QTest::addColumn<QStringList>("getoond"); // the cells that show their product
    QTest::addColumn<QStringList>("zwakVerborgen");
    QTest::addColumn<QString>("tellingen"); // fout goed vlot
    QTest::addColumn<int>("cellen");

    // Under the standard limit 2x2 is vlot and shows its product. 7x8 is fout, and 3x3 is right
    // but untimed, so both are weak. The counts are one fout, one goed and one vlot over a 10 by
    // 10 grid.
    QTest::newRow("only a vlot fact shows its product")
        << "7x8- 2x2+1000 | 2x2+1000 3x3+" << "" << QStringList{"2x2"}
        << QStringList{"7x8", "3x3"} << "1 1 1" << 100;
    // 6x5 on screen hides the vlot 5x6 through its twin, leaving only 2x2 drawn.
    QTest::newRow("a vlot fact on screen, or its twin, hides it")
        << "2x2+1000 5x6+1000 | 2x2+1000 5x6+1000" << "6x5" << QStringList{"2x2"}
        << QStringList{} << "0 0 2" << 100;
    QTest::newRow("a weak fact never shows its product, on screen or not")
        << "7x8- 6x9-" << "7x8" << QStringList{} << QStringList{"7x8", "6x9"} << "2 0 0" << 100;
    // 13 as a multiplier widens the multipliers to 12 while the tables stay 1-10, so the grid has
    // 10 times 12, or 120, cells.
    QTest::newRow("a fact beyond the grid: its weak entry hides, no cell does")
        << "13x4- 2x2+" << "13x4" << QStringList{} << QStringList{"13x4", "2x2"} << "1 1 0"
        << 120;
    // A 0 multiplier adds a column but no row: 10 tables times 11 multipliers give 110 cells.
    QTest::newRow("a 0 column, no 0 row")
        << "0x7+1000 | 0x7+1000" << "" << QStringList{"0x7"} << QStringList{} << "0 0 1" << 110;
}

// The one value the map draws: every cell of the grid in order, its state as the record says,
// and a product only for a "vlot" fact not on screen.
void TstSessieVerslag::kaartBeeld() {
    QFETCH(QString, verloop);
    QFETCH(QString, opScherm);
    QFETCH(QStringList, getoond);
    QFETCH(QStringList, zwakVerborgen);
    QFETCH(QString, tellingen);
    QFETCH(int, cellen);
    TSessieVerslag s;
    Speel(s, verloop);
    std::vector<TFeitSleutel> feiten;
    for (const QString& feit : opScherm.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList termen = feit.split(QLatin1Char('x'));
        // The "MxT" text is split at 'x'; the key is built table first from termen[1], then the
        // multiplier from termen[0].
        feiten.push_back({termen[1].toULongLong(), termen[0].toULongLong()});
    }
    const TVlotGrens grens = standaardVlotGrensMs;
    // The layout of the drawn map must equal the record's own layout, checked on the next line.
    const TKaartBeeld beeld = s.Kaart(grens, feiten);
    QCOMPARE(beeld.Vorm, s.Vorm());
    QCOMPARE(int(beeld.Cellen.size()), cellen);
    QStringList uit;
    std::size_t i = 0;
    // Walks the grid table by table, each over its multipliers, in step with index i. This
    // requires the cells to come in that order; at() throws if there are fewer.
    for (std::uint64_t t = beeld.Vorm.NulTafel ? 0 : 1; t <= beeld.Vorm.HoogsteTafel; ++t)
        for (std::uint64_t v = beeld.Vorm.NulVermenigvuldiger ? 0 : 1;
             v <= beeld.Vorm.HoogsteVermenigvuldiger; ++v, ++i) {
            const TKaartFeit& c = beeld.Cellen.at(i);
            QCOMPARE(c.Tafel, t);
            QCOMPARE(c.Vermenigvuldiger, v);
            QCOMPARE(c.Staat, s.Staat(t, v, grens));
            // The grid order differs from the expected list, so the shown cells are gathered and
            // sorted before the comparison.
            if (!c.ProductVerborgen) uit << Naam(c);
        }
    uit.sort();
    QCOMPARE(uit, getoond);
    QStringList zwakUit;
    // The map's own weak entries, kept only where their product is hidden, in the order the map
    // gives them.
    for (const TKaartFeit& f : beeld.Zwak)
        if (f.ProductVerborgen) zwakUit << Naam(f);
    QCOMPARE(zwakUit, zwakVerborgen);
    QCOMPARE(QStringLiteral("%1 %2 %3")
                 .arg(beeld.AantalFout)
                 .arg(beeld.AantalGoed)
                 .arg(beeld.AantalVlot),
             tellingen);
}

// The competition's record reads its sets from the session's: the checks go to one place. RESET
// forgets the competition, never the session; checks outside a competition stay in the session
// and out of the competition.
void TstSessieVerslag::wedstrijdLeestDezelfdeSets() {
    // a holds 7x8 wrong and 2x2 right; b holds 6x9 and 3x3, both wrong.
    const std::vector<TGecontroleerdeRij> a = {{"7", "8", TOordeel::Fout},
                                               {"2", "2", TOordeel::Goed}};
    const std::vector<TGecontroleerdeRij> b = {{"6", "9", TOordeel::Fout},
                                               {"3", "3", TOordeel::Fout}};
    TSessieVerslag s;
    TWedstrijdVerslag w(s);
    // This check falls before Begin, so it counts for the session alone.
    s.Controle(a); // the drill, before the start
    s.NieuweSet();
    w.Begin();
    s.Controle(b);
    s.NieuweSet();
    s.Controle(a);
    // Only the first row of the last set was reached. So the competition made three rows, b's two
    // and 7x8, and 7x8, 6x9 and 3x3 remain to practise.
    s.Einde(1);
    w.Einde();
    QCOMPARE(w.Gemaakt(), 3);
    QCOMPARE(w.NogOefenen().size(), std::size_t{3});
    // Three sets are recorded: the drill's and the competition's two; the competition adds none of
    // its own.
    QCOMPARE(s.Sets().size(), std::size_t{3});
    QCOMPARE(s.Staat(8, 7, std::nullopt), TKaartStaat::Fout);
    // The unreached row of the last set is left out.
    QCOMPARE(s.Staat(2, 2, std::nullopt), TKaartStaat::Goed);
    QCOMPARE(s.Staat(3, 3, std::nullopt), TKaartStaat::Fout);

    w.Vergeet(); // RESET
    QCOMPARE(w.Gemaakt(), 0);
    QVERIFY(w.NogOefenen().empty());
    QCOMPARE(s.Sets().size(), std::size_t{3});
    // After Vergeet the session still holds the fout from b for the cell (table 9, multiplier 6).
    QCOMPARE(s.Staat(9, 6, std::nullopt), TKaartStaat::Fout);

    // After RESET the drill goes on into the same record; a new competition starts empty.
    const std::vector<TGecontroleerdeRij> goed = {{"6", "9", TOordeel::Goed}};
    // This check goes into the session's fourth set and turns 6x9 goed until b is checked again.
    s.Controle(goed);
    QCOMPARE(s.Staat(9, 6, std::nullopt), TKaartStaat::Goed);
    s.NieuweSet();
    w.Begin();
    QCOMPARE(s.Staat(9, 6, std::nullopt), TKaartStaat::Goed);
    s.Controle(b);
    QCOMPARE(s.Staat(9, 6, std::nullopt), TKaartStaat::Fout);
    s.Einde(0);
    w.Einde();
    // The second competition counts only its own two rows of b, and the session now holds five
    // sets.
    QCOMPARE(w.Gemaakt(), 2);
    QCOMPARE(s.Sets().size(), std::size_t{5});
}

// AbsoluteTerm allows at most one sign and yields the absolute value, up to the largest 64-bit
// unsigned value. One more than that, an empty text, a lone sign, two signs, a space or a comma
// are all rejected.
void TstSessieVerslag::termen_data() {
    QTest::addColumn<QString>("term");
    QTest::addColumn<qulonglong>("waarde");
    QTest::addColumn<bool>("geldig");
    QTest::newRow("plain") << "7" << 7ULL << true;
    QTest::newRow("minus") << "-7" << 7ULL << true;
    QTest::newRow("plus") << "+7" << 7ULL << true;
    QTest::newRow("zero") << "-0" << 0ULL << true;
    QTest::newRow("int32 minimum negated") << "-2147483648" << 2147483648ULL << true;
    QTest::newRow("largest") << "18446744073709551615" << 18446744073709551615ULL << true;
    QTest::newRow("too large") << "18446744073709551616" << 0ULL << false;
    QTest::newRow("empty") << "" << 0ULL << false;
    QTest::newRow("a sign alone") << "-" << 0ULL << false;
    QTest::newRow("two signs") << "--7" << 0ULL << false;
    QTest::newRow("a space") << " 7" << 0ULL << false;
    QTest::newRow("decimals") << "7,0" << 0ULL << false;
}

void TstSessieVerslag::termen() {
    QFETCH(QString, term);
    QFETCH(qulonglong, waarde);
    QFETCH(bool, geldig);
    // Compares the validity first and the value only for valid terms, so an invalid term's value
    // is never read.
    const auto gelezen = AbsoluteTerm(term.toStdString());
    QCOMPARE(gelezen.has_value(), geldig);
    if (geldig) QCOMPARE(qulonglong(*gelezen), waarde);
}

// Builds main without creating an application object and runs every private slot declared in the
// class.
QTEST_APPLESS_MAIN(TstSessieVerslag)
#include "tst_sessieverslag.moc"

// The drill's set back on screen after practice: a check of it replaces its own entry where it
// stands, so it never counts twice, and the practice that came after it stays the later word.
void TstSessieVerslag::hervat_data() {
    // The drill's set stays on screen after ervoor, so its index can be taken and the set brought
    // back later.
    QTest::addColumn<QString>("ervoor");     // the drill's set, checked, is the last of these
    QTest::addColumn<QString>("oefenen");    // the practice sets after it
    QTest::addColumn<QString>("opnieuw");    // the drill's set checked again once it is back
    QTest::addColumn<QStringList>("kaart");

    // The first and the re-check of the drill's set share one entry, so a single quick 7x8 stays
    // goed rather than vlot.
    QTest::newRow("checked again unchanged: one entry, not vlot from one set")
        << "7x8+1000" << "2x2+1000" << "7x8+1000" << QStringList{"2x2 goed", "7x8 goed"};
    QTest::newRow("checked again with another verdict: it replaces its own")
        << "7x8-" << "2x2+1000" << "7x8+1000" << QStringList{"2x2 goed", "7x8 goed"};
    // Practice set 2 gave 7x8 wrong after the drill's set 1, so the re-check of set 1 cannot make
    // it right.
    QTest::newRow("practice after it stays the later word")
        << "7x8+1000" << "7x8-" << "7x8+1000" << QStringList{"7x8 fout"};
    // The practice sets alone make 7x8 vlot, with quick answers in sets 2 and 5 after the miss.
    // Rewriting set 1 as wrong keeps it vlot.
    QTest::newRow("practice made it vlot; the drill's re-check does not undo that")
        << "7x8-" << "7x8+1000 | 2x2+1000 | 2x2+1000 | 7x8+1000" << "7x8-"
        << QStringList{"2x2 vlot", "7x8 vlot"};
    QTest::newRow("an earlier set before the drill's keeps its place")
        << "7x8+1000 | 7x8+1000" << "2x2+1000" << "7x8+1000"
        << QStringList{"2x2 goed", "7x8 vlot"};
}

void TstSessieVerslag::hervat() {
    QFETCH(QString, ervoor);
    QFETCH(QString, oefenen);
    QFETCH(QString, opnieuw);
    QFETCH(QStringList, kaart);
    TSessieVerslag s;
    // Leaves the last set of ervoor on screen, so HuidigeSet gives its index.
    Speel(s, ervoor, true);
    const std::optional<std::size_t> drill = s.HuidigeSet();
    QVERIFY(drill.has_value());
    s.NieuweSet(); // practice's first set is drawn
    Speel(s, oefenen);
    // Counted before Hervat, so the re-checks below can be shown to add no set.
    const std::size_t sets = s.Sets().size();
    s.Hervat(*drill);
    // Hervat makes the drill's set the current one again.
    QCOMPARE(s.HuidigeSet(), drill);
    // Checked twice, as a pupil may: the last check counts, as for any set on screen.
    s.Controle(Rijen(opnieuw));
    s.Controle(Rijen(opnieuw));
    // Both re-checks replaced the drill's entry in place, so the number of sets is unchanged.
    QCOMPARE(s.Sets().size(), sets);
    QStringList uit;
    for (const TKaartFeit& f : s.Feiten(TVlotGrens{3000}))
        uit << Naam(f) + u' ' + Staat(f.Staat);
    QCOMPARE(uit, kaart);
    // Left again, the next set is a new one.
    s.NieuweSet();
    // After leaving the set nothing is current, so the next check opens a new set and the count
    // grows by one.
    QVERIFY(!s.HuidigeSet());
    s.Controle(Rijen(QStringLiteral("3x3+1000")));
    QCOMPARE(s.Sets().size(), sets + 1);
}

// Earlier knowledge from a code beside today's checks: the cells the map draws (with the code's
// age where it is earlier knowledge, and "product" where the map would show one), the weak
// facts in practice's order, and the facts known today.
void TstSessieVerslag::eerder_data() {
    // A code names facts as "MxT=zwak" or "MxT=vlot", or a whole table as "N=zwak". Each code is
    // read with an age of 4, which the cells show as "eerder 4".
    QTest::addColumn<QString>("voor");   // checks before the first code
    QTest::addColumn<QString>("code");   // the first code
    QTest::addColumn<QString>("tussen"); // checks between the two codes
    QTest::addColumn<QString>("tweede"); // a second code, or "-" for none
    QTest::addColumn<QString>("na");     // checks after the codes
    QTest::addColumn<QStringList>("cellen");
    QTest::addColumn<QStringList>("zwak");
    QTest::addColumn<QStringList>("bekend");

    // A code fact covers both orders: 7x8=zwak marks 7x8 and 8x7 fout. No earlier cell shows its
    // product, and none is known today.
    QTest::newRow("a code alone: both facts of a pair, no products, weak ones to practise")
        << ""
        << "7x8=zwak 3x3=vlot"
        << ""
        << "-"
        << "" << QStringList{"3x3 vlot eerder 4", "8x7 fout eerder 4", "7x8 fout eerder 4"}
        << QStringList{"8x7 eerder", "7x8 eerder"} << QStringList{};
    // A single number covers every fact that has it as a term, as table or multiplier. 1x10 and
    // 10x1 fall under both, and zwak wins. Only today's 2x2, quick in two sets, is vlot with its
    // product and known.
    QTest::newRow("the tables of 1 and 10: every fact with a 1 or a 10, 1x10 the worse")
        << ""
        << "1=vlot 10=zwak"
        << ""
        << "-"
        << "2x2+1000 | 2x2+1000"
        << QStringList{"1x1 vlot eerder 4",  "2x1 vlot eerder 4",  "3x1 vlot eerder 4",
                       "4x1 vlot eerder 4",  "5x1 vlot eerder 4",  "6x1 vlot eerder 4",
                       "7x1 vlot eerder 4",  "8x1 vlot eerder 4",  "9x1 vlot eerder 4",
                       "10x1 fout eerder 4", "1x2 vlot eerder 4",  "2x2 vlot product",
                       "10x2 fout eerder 4", "1x3 vlot eerder 4",  "10x3 fout eerder 4",
                       "1x4 vlot eerder 4",  "10x4 fout eerder 4", "1x5 vlot eerder 4",
                       "10x5 fout eerder 4", "1x6 vlot eerder 4",  "10x6 fout eerder 4",
                       "1x7 vlot eerder 4",  "10x7 fout eerder 4", "1x8 vlot eerder 4",
                       "10x8 fout eerder 4", "1x9 vlot eerder 4",  "10x9 fout eerder 4",
                       "1x10 fout eerder 4", "2x10 fout eerder 4", "3x10 fout eerder 4",
                       "4x10 fout eerder 4", "5x10 fout eerder 4", "6x10 fout eerder 4",
                       "7x10 fout eerder 4", "8x10 fout eerder 4", "9x10 fout eerder 4",
                       "10x10 fout eerder 4"}
        << QStringList{"10x1 eerder", "10x2 eerder", "10x3 eerder", "10x4 eerder", "10x5 eerder",
                       "10x6 eerder", "10x7 eerder", "10x8 eerder", "10x9 eerder", "1x10 eerder",
                       "2x10 eerder", "3x10 eerder", "4x10 eerder", "5x10 eerder", "6x10 eerder",
                       "7x10 eerder", "8x10 eerder", "9x10 eerder", "10x10 eerder"}
        << QStringList{"2x2"};
    // The code's 7x8 and 3x3 are ignored because today already checked them. Only their twin 8x7
    // and the new 4x6 pair come from the code. Known today are 4x4 and 7x8, right and quick once.
    QTest::newRow("today's checks win: a code read after them fills only the rest")
        << "7x8+1000 3x3- 4x4+1000"
        << "7x8=vlot 3x3=vlot 4x6=zwak"
        << ""
        << "-"
        << "" << QStringList{"3x3 fout",          "4x4 goed",          "6x4 fout eerder 4",
                             "4x6 fout eerder 4", "8x7 vlot eerder 4", "7x8 goed"}
        << QStringList{"6x4 eerder", "4x6 eerder", "3x3 #1"} << QStringList{"4x4", "7x8"};
    // 7x8, quick in two sets after the code, is vlot today with its product, while 8x7 keeps the
    // code's fout. 9x2 wrong today does not touch 2x9's earlier vlot.
    QTest::newRow("today's checks win: a fact met after the code is today's, its twin earlier")
        << ""
        << "7x8=zwak 2x9=vlot"
        << ""
        << "-"
        << "7x8+1000 9x2- | 7x8+1000"
        << QStringList{"9x2 fout", "8x7 fout eerder 4", "7x8 vlot product", "2x9 vlot eerder 4"}
        << QStringList{"8x7 eerder", "9x2 #1"} << QStringList{"7x8"};
    // 5x5 missed twice still follows both earlier weak facts in the practice order.
    QTest::newRow("earlier weak before today's weak, however often today's were missed")
        << "5x5- | 5x5- | 6x6-"
        << "3x4=zwak"
        << ""
        << "-"
        << "" << QStringList{"4x3 fout eerder 4", "3x4 fout eerder 4", "5x5 fout", "6x6 fout"}
        << QStringList{"4x3 eerder", "3x4 eerder", "5x5 #2", "6x6 #1"} << QStringList{};
    // The first code's 7x8 pair disappears, and 3x3 turns from vlot to fout under the second code.
    QTest::newRow("a second code replaces the first's earlier knowledge")
        << ""
        << "7x8=zwak 3x3=vlot"
        << "2x2-"
        << "3x3=zwak 5x6=vlot"
        << ""
        << QStringList{"2x2 fout", "3x3 fout eerder 4", "6x5 vlot eerder 4", "5x6 vlot eerder 4"}
        << QStringList{"3x3 eerder", "2x2 #1"} << QStringList{};
    QTest::newRow("a second code does not undo today's checks")
        << ""
        << "7x8=zwak"
        << "7x8+1000"
        << "7x8=zwak"
        << "" << QStringList{"8x7 fout eerder 4", "7x8 goed"} << QStringList{"8x7 eerder"}
        << QStringList{"7x8"};
    QTest::newRow("an empty code says nothing")
        << "4x4-"
        << ""
        << ""
        << "-"
        << "" << QStringList{"4x4 fout"} << QStringList{"4x4 #1"} << QStringList{};
}

void TstSessieVerslag::eerder() {
    QFETCH(QString, voor);
    QFETCH(QString, code);
    QFETCH(QString, tussen);
    QFETCH(QString, tweede);
    QFETCH(QString, na);
    QFETCH(QStringList, cellen);
    QFETCH(QStringList, zwak);
    QFETCH(QStringList, bekend);
    const TVlotGrens grens = Grens(3000);
    TSessieVerslag s;
    Speel(s, voor);
    // The code is read between the checks, so the order of the rows tests which word wins.
    s.LeesEerder(VoortgangUit(code), 4);
    Speel(s, tussen);
    if (tweede != u"-") s.LeesEerder(VoortgangUit(tweede), 4);
    Speel(s, na);

    QStringList uitCellen;
    // An empty on-screen list, so only the states decide which products show.
    const TKaartBeeld beeld = s.Kaart(grens, {});
    for (const TKaartFeit& f : beeld.Cellen) {
        // Cells untouched by today and by the code are left out, so each row lists only what was
        // made or read.
        if (f.Staat == TKaartStaat::NietGemaakt && !f.Eerder) continue;
        QString cel = QStringLiteral("%1 %2").arg(Naam(f), Staat(f.Staat));
        if (f.Eerder) cel += QStringLiteral(" eerder %1").arg(f.DagenGeleden);
        if (!f.ProductVerborgen) cel += QStringLiteral(" product");
        uitCellen << cel;
        // Earlier knowledge is no try of today: the record's own word on the fact stays today's.
        if (f.Eerder)
            QCOMPARE(s.Staat(f.Tafel, f.Vermenigvuldiger, grens), TKaartStaat::NietGemaakt);
    }
    QCOMPARE(uitCellen, cellen);

    QStringList uitZwak;
    for (const TKaartFeit& f : s.Zwak(grens))
        uitZwak << (f.Eerder ? QStringLiteral("%1 eerder").arg(Naam(f))
                             : QStringLiteral("%1 #%2").arg(Naam(f)).arg(f.Gemist));
    QCOMPARE(uitZwak, zwak);
    QStringList uitBekend;
    // Bekend gives (table, multiplier) pairs, printed multiplier first to match the names.
    for (const auto& [t, v] : s.Bekend(grens))
        uitBekend << QStringLiteral("%1x%2").arg(v).arg(t);
    QCOMPARE(uitBekend, bekend);
    // The map's counts are today's alone.
    int vandaag = 0;
    // For example, in the "today's checks win" row Feiten lists 3x3, 4x4 and 7x8, so the map's
    // three counts must sum to 3 without the earlier cells.
    for (const TKaartFeit& f : s.Feiten(grens))
        vandaag += f.Staat != TKaartStaat::NietGemaakt ? 1 : 0;
    QCOMPARE(beeld.AantalFout + beeld.AantalGoed + beeld.AantalVlot, vandaag);
}
