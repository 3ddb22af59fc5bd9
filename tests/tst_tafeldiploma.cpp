// The tafeldiploma's rules: levels and norms, the draw in tens, the pass rule, the test's
// progress against a clock given, the times and dates it writes, and the file name proposed.
#include "DiplomaPagina.h"
#include "Kalender.h"
#include "Tafeldiploma.h"

#include <QTest>

#include <map>
#include <random>
#include <set>
#include <utility>

// Registering both enums with Qt's metatype system lets them be columns of QTest data tables and
// be read back with QFETCH.
Q_DECLARE_METATYPE(TDiplomaNiveau)
Q_DECLARE_METATYPE(TDiplomaNorm)

namespace {

using TSom = std::pair<int, int>; // multiplier, table

// The drawn terms are decimal texts, so they are parsed with std::stoi, which throws on a text
// that does not start with a number; trek checks that each term reads back as exactly
// std::to_string of its value, so this parse round-trips.
TSom Som(const TOefening& o) { return {std::stoi(o.Vermenigvuldiger), std::stoi(o.Tafel)}; }

// The product as a decimal text, computed here from the terms.
std::string Product(const TOefening& o) {
    // The product is computed here from the parsed terms, not taken from the library, so every
    // check compares the library's outcome with an answer derived independently: 7 and 8 give
    // "56".
    const auto [v, t] = Som(o);
    return std::to_string(v * t);
}

// Each call seeds a fresh TOefenMaker before drawing, so two calls with the same seed start from
// the same state; trekHerhaalbaar relies on that. Seeding must come before TrekDiploma.
std::vector<TOefening> Draw(TDiplomaNiveau niveau, std::uint64_t zaad) {
    TOefenMaker maker;
    maker.Zaai(zaad);
    return TrekDiploma(niveau, maker);
}

// A finished test in which every sum was reached and answered right.
TDiplomaVerloop AllesGoed(TDiplomaNiveau niveau, TDiplomaNorm norm, std::int64_t ms) {
    // Every sum is stored as reached with the exact product text as its answer. The fixed seed 7
    // makes the draw the same in every case that uses this helper.
    TDiplomaVerloop v;
    v.Niveau = niveau;
    v.Norm = norm;
    v.VerstrekenMs = ms;
    for (const auto& o : Draw(niveau, 7))
        v.Sommen.push_back({o, Product(o), true});
    return v;
}

// Short aliases for the two levels and four norms keep the data rows readable.
const auto Klein = TDiplomaNiveau::Tafels1tot5En10;
const auto Alle = TDiplomaNiveau::AlleTafels;
const auto Drie = TDiplomaNorm::DrieEnHalfMinuut;
const auto Vijf = TDiplomaNorm::VijfMinuten;
const auto Zeven = TDiplomaNorm::ZevenMinuten;
const auto Geen = TDiplomaNorm::GeenTijd;

} // namespace

// Each private slot is a test function; a slot ending in _data fills the rows that QTest runs
// through the slot of the same name.
class TstTafeldiploma : public QObject {
    Q_OBJECT
private slots:
    void normen_data();
    void normen();
    void trek_data();
    void trek();
    void trekHerhaalbaar();
    void beoordeel_data();
    void beoordeel();
    void missers();
    void toetsDoorlopen_data();
    void toetsDoorlopen();
    void tijdOp_data();
    void tijdOp();
    void resterend_data();
    void resterend();
    void toetsGebeurtenissen();
    void stop();
    void wandeling_data();
    void wandeling();
    void minutenTekst_data();
    void minutenTekst();
    void datum_data();
    void datum();
    void ongeldigeDatum_data();
    void ongeldigeDatum();
    void bestandsnaam_data();
    void bestandsnaam();
    void naam_data();
    void naam();
};

// Each level's tables and count, each norm scaled to the level.
void TstTafeldiploma::normen_data() {
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<TDiplomaNorm>("norm");
    QTest::addColumn<QList<int>>("tafels");
    // With -1 as the no-time marker, normen compares has_value() with ms >= 0.
    QTest::addColumn<qint64>("ms"); // -1: no time
    const QList<int> klein{1, 2, 3, 4, 5, 10}, alle{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Norms are given per 100 sums and scaled to the level: 3½ minutes is 210 s per 100, so 60
    // sums get 210 × 60 / 100 = 126 s, which is 2:06. Likewise 300 s gives 180 s and 420 s gives
    // 252 s.
    QTest::newRow("60, 3½ minutes per 100: 2:06") << Klein << Drie << klein << 126'000LL;
    QTest::newRow("60, 5 minutes per 100: 3:00") << Klein << Vijf << klein << 180'000LL;
    QTest::newRow("60, 7 minutes per 100: 4:12") << Klein << Zeven << klein << 252'000LL;
    QTest::newRow("60, no time") << Klein << Geen << klein << -1LL;
    QTest::newRow("100, 3½ minutes: 3:30") << Alle << Drie << alle << 210'000LL;
    QTest::newRow("100, 5 minutes: 5:00") << Alle << Vijf << alle << 300'000LL;
    QTest::newRow("100, 7 minutes: 7:00") << Alle << Zeven << alle << 420'000LL;
    QTest::newRow("100, no time") << Alle << Geen << alle << -1LL;
}

void TstTafeldiploma::normen() {
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(TDiplomaNorm, norm);
    QFETCH(QList<int>, tafels);
    QFETCH(qint64, ms);
    // The tables come back in a library container and are copied into a QList so QCOMPARE can
    // print both sides.
    const auto gekregen = DiplomaTafels(niveau);
    QCOMPARE(QList<int>(gekregen.begin(), gekregen.end()), tafels);
    // Ten multipliers per table: 6 tables give 60 sums, 10 tables give 100.
    QCOMPARE(DiplomaAantal(niveau), std::size_t(tafels.size()) * 10);
    const auto n = NormMs(niveau, norm);
    QCOMPARE(n.has_value(), ms >= 0);
    if (n) QCOMPARE(*n, ms);
}

// Over many seeds: every sum of the level exactly once, terms positive and as the drill shows
// them (multiplier 1 to 10, then the table), and never a sum with its twin in one ten.
void TstTafeldiploma::trek_data() {
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<int>("eersteZaad");
    QTest::addColumn<int>("zaden");
    // The last row starts seeds just below 2^31 to reach large seed values; the loop counts in 64
    // bits, so the bound is computed without int overflow.
    QTest::newRow("tables 1-5 and 10") << Klein << 0 << 3000;
    QTest::newRow("all tables") << Alle << 0 << 3000;
    QTest::newRow("all tables, seeds near 2^31") << Alle << 2'147'480'000 << 1000;
}

void TstTafeldiploma::trek() {
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(int, eersteZaad);
    QFETCH(int, zaden);
    // (2, 3) and (3, 2) are different sums here, so the set holds one entry per multiplier and
    // table: 60 for the small level, 100 for all tables.
    std::set<TSom> verwacht;
    for (const int t : DiplomaTafels(niveau))
        for (int v = 1; v <= 10; ++v)
            verwacht.insert({v, t});
    std::set<TSom> eerste;
    std::size_t tweelingenApart = 0;
    // Both bounds are widened to 64 bits before adding, so the bound eersteZaad + zaden cannot
    // overflow an int.
    for (std::uint64_t zaad = std::uint64_t(eersteZaad);
         zaad < std::uint64_t(eersteZaad) + std::uint64_t(zaden); ++zaad) {
        const auto trek = Draw(niveau, zaad);
        const QByteArray waar = "seed " + QByteArray::number(qulonglong(zaad));
        // The size check together with the set comparison below means each sum appears exactly
        // once: equal sets of equal size leave no room for a duplicate.
        QVERIFY2(trek.size() == verwacht.size(), waar);
        std::set<TSom> gezien;
        for (std::size_t i = 0; i < trek.size(); ++i) {
            const TSom s = Som(trek[i]);
            // std::stoi would also accept " 07" or "+7", so comparing the text with to_string of
            // its value rejects blanks, signs and leading zeros.
            QVERIFY2(trek[i].Vermenigvuldiger == std::to_string(s.first) &&
                         trek[i].Tafel == std::to_string(s.second),
                     waar);
            gezien.insert(s);
            // Its twin never in the same ten.
            for (std::size_t j = i - i % 10; j < i; ++j) {
                const TSom ander = Som(trek[j]);
                QVERIFY2(!(ander.first == s.second && ander.second == s.first),
                         waar + " ten " + QByteArray::number(qulonglong(i / 10)));
            }
            // The counter only grows for sums whose twin also belongs to the level. With tables
            // 1–5 and 10, (3, 5) counts but (7, 3) does not. A nonzero count shows the twin check
            // had real pairs to keep apart.
            if (s.first != s.second && verwacht.count({s.second, s.first})) ++tweelingenApart;
        }
        QVERIFY2(gezien == verwacht, waar);
        // The first sum of every seed is collected; the check below asks for more than 45 distinct
        // first sums out of 60, or more than 75 out of 100, using integer division.
        eerste.insert(Som(trek.front()));
    }
    // A shuffle: the first sum is not always the same few.
    QVERIFY(eerste.size() > verwacht.size() * 3 / 4);
    QVERIFY(tweelingenApart > 0);
}

// The same seed gives the same draw; another seed another.
void TstTafeldiploma::trekHerhaalbaar() {
    // Each level is checked separately.
    for (const auto niveau : {Klein, Alle}) {
        const auto a = Draw(niveau, 12345), b = Draw(niveau, 12345), c = Draw(niveau, 12346);
        auto gelijk = [](const std::vector<TOefening>& x, const std::vector<TOefening>& y) {
            // The four-iterator std::equal also returns false when the lengths differ. Only the
            // terms are compared.
            return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](auto& p, auto& q) {
                return p.Vermenigvuldiger == q.Vermenigvuldiger && p.Tafel == q.Tafel;
            });
        };
        QVERIFY(gelijk(a, b));
        QVERIFY(!gelijk(a, c));
    }
}

// The pass rule on a test of right answers, with one thing changed per case.
void TstTafeldiploma::beoordeel_data() {
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<TDiplomaNorm>("norm");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<bool>("tijdOp");
    QTest::addColumn<bool>("actief");
    // For example, "17=1000" sets the answer of sum 17 to "1000", and "55-" marks sums 55 to 59 of
    // a 60-sum test as not reached.
    QTest::addColumn<QString>("wijziging"); // "<index>=<answer>" ("~": the product with ",0"
                                            // and blanks), "<index>-" (not reached from there
                                            // on), "kort" (the last sum missing)
    QTest::addColumn<bool>("geslaagd");
    QTest::addColumn<QList<int>>("tellingen"); // right, wrong, empty, not reached
    QTest::addColumn<bool>("teLaat");
    QTest::addColumn<bool>("verlaten");
    // 108 s is under the 126 s norm for 60 sums, so the test passes.
    QTest::newRow("all right in time, 60") << Klein << Drie << 108'000LL << false << true << ""
                                           << true << QList<int>{60, 0, 0, 0} << false << false;
    // 419'999 ms is 1 ms under the 420 s norm, and still passes.
    QTest::newRow("all right in time, 100, 7 minutes")
        << Alle << Zeven << 419'999LL << false << true << "" << true << QList<int>{100, 0, 0, 0}
        << false << false;
    // " <product>,0 " counts as right, so the judgement ignores surrounding blanks and a zero
    // decimal part written with a comma.
    QTest::newRow("answers as the drill reads them")
        << Klein << Drie << 60'000LL << false << true << "3=~" << true << QList<int>{60, 0, 0, 0}
        << false << false;
    QTest::newRow("one wrong") << Klein << Drie << 100'000LL << false << true << "17=1000" << false
                               << QList<int>{59, 1, 0, 0} << false << false;
    // A non-numeric answer counts as wrong, not as empty.
    QTest::newRow("one not a number") << Alle << Vijf << 100'000LL << false << true << "0=7x"
                                      << false << QList<int>{99, 1, 0, 0} << false << false;
    // An answer of only blanks counts as empty.
    QTest::newRow("one empty") << Klein << Drie << 100'000LL << false << true << "59=  " << false
                               << QList<int>{59, 0, 1, 0} << false << false;
    // A sum marked not reached and a sum missing from the record give the same count.
    QTest::newRow("one not reached") << Klein << Drie << 100'000LL << false << true << "59-"
                                     << false << QList<int>{59, 0, 0, 1} << false << false;
    QTest::newRow("a sum missing") << Klein << Drie << 100'000LL << false << true << "kort" << false
                                   << QList<int>{59, 0, 0, 1} << false << false;
    // With the time-up flag set, sums 55 to 59 are not reached, so the counts are 55 right and 5
    // not reached.
    QTest::newRow("time up") << Klein << Drie << 126'000LL << true << true << "55-" << false
                             << QList<int>{55, 0, 0, 5} << true << false;
    // Elapsed exactly at the norm counts as too late even with the flag off, so the time limit
    // excludes its end.
    QTest::newRow("all right, but at the norm")
        << Klein << Drie << 126'000LL << false << true << "" << false << QList<int>{60, 0, 0, 0}
        << true << false;
    QTest::newRow("all right, over the norm") << Alle << Drie << 250'000LL << false << true << ""
                                              << false << QList<int>{100, 0, 0, 0} << true << false;
    // All answers right and in time, yet leaving the window fails the test.
    QTest::newRow("the window left") << Alle << Drie << 200'000LL << false << false << "" << false
                                     << QList<int>{100, 0, 0, 0} << false << true;
    // With no norm, neither twenty minutes nor the time-up flag makes the test late.
    QTest::newRow("no time, twenty minutes") << Klein << Geen << 1'200'000LL << false << true << ""
                                             << true << QList<int>{60, 0, 0, 0} << false << false;
    QTest::newRow("no time, whatever the time-up flag says")
        << Alle << Geen << 400'000LL << true << true << "" << true << QList<int>{100, 0, 0, 0}
        << false << false;
    QTest::newRow("no time, one wrong, the window left")
        << Alle << Geen << 400'000LL << false << false << "99=9" << false << QList<int>{99, 1, 0, 0}
        << false << true;
}

void TstTafeldiploma::beoordeel() {
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(TDiplomaNorm, norm);
    QFETCH(qint64, ms);
    QFETCH(bool, tijdOp);
    QFETCH(bool, actief);
    QFETCH(QString, wijziging);
    QFETCH(bool, geslaagd);
    QFETCH(QList<int>, tellingen);
    QFETCH(bool, teLaat);
    QFETCH(bool, verlaten);
    auto verloop = AllesGoed(niveau, norm, ms);
    verloop.TijdOp = tijdOp;
    verloop.VensterSteedsActief = actief;
    if (wijziging == QLatin1String("kort")) {
        verloop.Sommen.pop_back();
    } else if (wijziging.endsWith(u'-')) {
        // chopped(1) drops the trailing '-' and the rest is read as the first index to mark. Each
        // marked sum also loses its answer, as an unreached sum has none.
        for (std::size_t i = wijziging.chopped(1).toUInt(); i < verloop.Sommen.size(); ++i) {
            verloop.Sommen[i].Bereikt = false;
            verloop.Sommen[i].Antwoord.clear();
        }
    } else if (wijziging.contains(u'=')) {
        // section(u'=', 0, 0) is the text before the first '='. section(u'=', 1) is everything
        // after it.
        const auto i = wijziging.section(u'=', 0, 0).toUInt();
        auto& som = verloop.Sommen[i];
        som.Antwoord = wijziging.section(u'=', 1).toStdString();
        // "~" stands for the product written with blanks and ",0", as the drill displays it.
        if (som.Antwoord == "~") som.Antwoord = " " + Product(som.Oefening) + ",0 ";
    }
    // The expected outcomes are now checked.
    const auto u = BeoordeelDiploma(verloop);
    QCOMPARE(u.Geslaagd, geslaagd);
    QCOMPARE((QList<int>{int(u.Goed), int(u.Fout), int(u.Leeg), int(u.NietBereikt)}), tellingen);
    QCOMPARE(u.TijdOp, teLaat);
    QCOMPARE(u.VensterVerlaten, verlaten);
    // Only wrong and empty sums are missers; unreached sums are kept apart.
    QCOMPARE(u.Missers.size(), std::size_t(tellingen[1] + tellingen[2]));
}

// The wrong and empty sums with the pupil's answer and the right product, in the test's order;
// the unreached ones apart, without.
void TstTafeldiploma::missers() {
    auto verloop = AllesGoed(Alle, Drie, 210'000);
    verloop.TijdOp = true;
    auto& s = verloop.Sommen;
    // The wrong answer is typed with blanks, but the expected misser below holds it without them,
    // so a misser stores the trimmed answer.
    s[4].Antwoord = " " + std::to_string(std::stoi(Product(s[4].Oefening)) + 1) + " ";
    // An empty answer on a reached sum is Leeg. The last three sums are empty and unreached, and
    // count only as NietBereikt.
    s[2].Antwoord = "";
    s[40].Antwoord = "abc";
    // The answers are set out of order (4, then 2, then 40), yet the missers must come back in
    // test order 2, 4, 40.
    for (std::size_t i = 97; i < s.size(); ++i)
        s[i] = {s[i].Oefening, "", false};
    const auto u = BeoordeelDiploma(verloop);
    const std::vector<TDiplomaMisser> verwacht{
        {s[2].Oefening, TSomUitkomst::Leeg, "", Product(s[2].Oefening)},
        {s[4].Oefening, TSomUitkomst::Fout, std::to_string(std::stoi(Product(s[4].Oefening)) + 1),
         Product(s[4].Oefening)},
        {s[40].Oefening, TSomUitkomst::Fout, "abc", Product(s[40].Oefening)},
    };
    // The unreached sums come back in test order.
    QVERIFY(u.Missers == verwacht);
    QCOMPARE(u.NietBereiktSommen.size(), std::size_t(3));
    for (std::size_t i = 0; i < 3; ++i)
        QCOMPARE(Som(u.NietBereiktSommen[i]), Som(s[97 + i].Oefening));
}

// A whole test with Enter on every row: the rows within a ten, the next ten at once after the
// tenth row, the end after the last, and the outcome passed.
void TstTafeldiploma::toetsDoorlopen_data() {
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<TDiplomaNorm>("norm");
    QTest::addColumn<int>("msPerSom");
    QTest::addColumn<bool>("geslaagd");
    // 60 × 2 s = 120 s under 126 s; 100 × 2 s = 200 s under 210 s.
    QTest::newRow("60 at 2 s each") << Klein << Drie << 2000 << true;
    QTest::newRow("100 at 2 s each") << Alle << Drie << 2000 << true;
    QTest::newRow("100 at 4 s each, no time") << Alle << Geen << 4000 << true;
    // 60 × 2,1 s is exactly 126 s, the norm, so the last Enter lands at the norm.
    QTest::newRow("60 at 2,1 s each: the last Enter at the norm") << Klein << Drie << 2100 << false;
}

void TstTafeldiploma::toetsDoorlopen() {
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(TDiplomaNorm, norm);
    QFETCH(int, msPerSom);
    QFETCH(bool, geslaagd);
    const auto sommen = Draw(niveau, 99);
    // A nonzero start shows that elapsed time is measured from the given start, not from zero.
    const std::int64_t begin = 5'000'000;
    TDiplomaToets toets(niveau, norm, sommen, begin);
    QCOMPARE(toets.Aantal(), sommen.size());
    std::int64_t nu = begin;
    for (std::size_t i = 0; i < sommen.size(); ++i) {
        // The focus is a position in the whole test, split into ten and row: sum 23 is row 3 of
        // ten 2.
        QCOMPARE(toets.FocusSom(), i);
        QCOMPARE(toets.Tiental(), i / 10);
        QCOMPARE(toets.FocusRij(), i % 10);
        const auto tien = toets.TientalSommen();
        QCOMPARE(tien.size(), std::size_t(10));
        QCOMPARE(Som(tien[i % 10].Oefening), Som(sommen[i]));
        nu += msPerSom;
        // The answer is typed 1 ms before its Enter. The row argument is the row within the
        // current ten, not the index in the test.
        toets.ZetAntwoord(nu - 1, i % 10, Product(sommen[i]));
        const auto stap = toets.Volgende(nu);
        // In the 2,1 s case the last Enter comes at the norm and is ignored. The answer typed 1 ms
        // earlier still counts, so all answers are right yet the test fails on time.
        if (!geslaagd && i + 1 == sommen.size()) {
            QCOMPARE(stap, TDiplomaToets::TStap::Genegeerd);
            break;
        }
        QCOMPARE(stap, i + 1 == sommen.size() ? TDiplomaToets::TStap::Einde
                       : i % 10 == 9          ? TDiplomaToets::TStap::VolgendTiental
                                              : TDiplomaToets::TStap::VolgendeRij);
        // The ten left behind, as the record gets it: reached, answered; the next one not yet.
        if (stap == TDiplomaToets::TStap::VolgendTiental) {
            // After moving to the next ten, the ten just left holds its typed answers. The first
            // row of the next ten is already reached, with no answer, and the row after it is not
            // yet reached.
            const auto alle = toets.Sommen();
            QCOMPARE(alle.size(), sommen.size());
            for (std::size_t j = i - 9; j <= i; ++j)
                QVERIFY(alle[j].Bereikt && alle[j].Antwoord == Product(sommen[j]));
            QVERIFY(alle[i + 1].Bereikt && alle[i + 1].Antwoord.empty());
            // The guard skips the check when the new ten has no second row.
            if (i + 2 < alle.size()) QVERIFY(!alle[i + 2].Bereikt);
        }
    }
    QCOMPARE(toets.Fase(), geslaagd ? TDiplomaToets::TFase::Klaar : TDiplomaToets::TFase::TijdOp);
    const auto verloop = toets.Verloop();
    QVERIFY(verloop);
    // Elapsed runs from the start to the final Enter; in the late case that is exactly the 126 s
    // norm.
    QCOMPARE(verloop->VerstrekenMs, nu - begin);
    const auto u = BeoordeelDiploma(*verloop);
    QCOMPARE(u.Geslaagd, geslaagd);
    QCOMPARE(u.Goed, sommen.size());
}

// At the norm the test ends where it stands: the answer in the focused row as typed, earlier
// rows as left, the rest not reached; nothing typed later counts.
void TstTafeldiploma::tijdOp_data() {
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<TDiplomaNorm>("norm");
    QTest::addColumn<int>("beantwoord");       // sums answered right and left with Enter
    QTest::addColumn<QString>("half");         // typed into the next one when the time runs out
    QTest::addColumn<QList<int>>("tellingen"); // right, wrong, empty, not reached
    // 37 right, the 38th holding "4", leaves 60 − 38 = 22 sums not reached.
    QTest::newRow("60, 3½: 37 made, half an answer")
        << Klein << Drie << 37 << "4" << QList<int>{37, 1, 0, 22};
    QTest::newRow("60, 3½: 37 made, the next one empty")
        << Klein << Drie << 37 << "" << QList<int>{37, 0, 1, 22};
    QTest::newRow("100, 5: in the middle of a ten")
        << Alle << Vijf << 55 << "1" << QList<int>{55, 1, 0, 44};
    // After 90 answers the focus is on row 0 of the last ten, which counts as empty; the 9 rows
    // after it are not reached.
    QTest::newRow("100, 7: at the first row of a ten")
        << Alle << Zeven << 90 << "" << QList<int>{90, 0, 1, 9};
}

void TstTafeldiploma::tijdOp() {
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(TDiplomaNorm, norm);
    QFETCH(int, beantwoord);
    QFETCH(QString, half);
    QFETCH(QList<int>, tellingen);
    const auto sommen = Draw(niveau, 3);
    // Dereferenced without a check, because every row here uses a timed norm.
    const std::int64_t n = *NormMs(niveau, norm);
    TDiplomaToets toets(niveau, norm, sommen, 0);
    for (int i = 0; i < beantwoord; ++i) {
        // Each answer and its Enter come i ms after the start, far before the norm.
        toets.ZetAntwoord(i, std::size_t(i % 10), Product(sommen[std::size_t(i)]));
        toets.Volgende(i);
    }
    // The last millisecond before the norm still accepts typing.
    toets.ZetAntwoord(n - 1, std::size_t(beantwoord % 10), half.toStdString());
    // Fase with a time answers for that moment: still running at n − 1, time up at n.
    QCOMPARE(toets.Fase(n - 1), TDiplomaToets::TFase::Bezig);
    QCOMPARE(toets.Fase(n), TDiplomaToets::TFase::TijdOp);
    // Too late: neither the answer nor the Enter counts.
    toets.ZetAntwoord(n + 10, std::size_t(beantwoord % 10),
                      Product(sommen[std::size_t(beantwoord)]));
    // The late Enter is ignored and the focus stays on the half-answered sum.
    QCOMPARE(toets.Volgende(n + 20), TDiplomaToets::TStap::Genegeerd);
    QCOMPARE(toets.FocusSom(), std::size_t(beantwoord));
    const auto verloop = toets.Verloop();
    QVERIFY(verloop);
    // Elapsed is capped at the norm, not at the latest Enter time n + 20.
    QCOMPARE(verloop->VerstrekenMs, n);
    QVERIFY(verloop->TijdOp);
    const auto u = BeoordeelDiploma(*verloop);
    QVERIFY(!u.Geslaagd && u.TijdOp);
    QCOMPARE((QList<int>{int(u.Goed), int(u.Fout), int(u.Leeg), int(u.NietBereikt)}), tellingen);
}

// The time left in whole seconds, rounded up: "nog 1:52" after 14 s of 2:06.
void TstTafeldiploma::resterend_data() {
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<TDiplomaNorm>("norm");
    QTest::addColumn<qint64>("verstreken");
    QTest::addColumn<qint64>("seconden"); // -1: none
    // Remaining time is rounded up: 1 ms in leaves 125'999 ms, shown as 126 s.
    QTest::newRow("60, at the start") << Klein << Drie << 0LL << 126LL;
    QTest::newRow("60, 1 ms in") << Klein << Drie << 1LL << 126LL;
    // 126 − 14 = 112 s, which is 1:52.
    QTest::newRow("60, 14 s in") << Klein << Drie << 14'000LL << 112LL;
    // 1 ms left rounds up to 1 s.
    QTest::newRow("100, 7, 1 ms before the norm") << Alle << Zeven << 419'999LL << 1LL;
    // At the norm the remaining time is 0, and the phase check below shows this query also ends
    // the test by time.
    QTest::newRow("100, 7, at the norm") << Alle << Zeven << 420'000LL << 0LL;
    QTest::newRow("100, 5, long after") << Alle << Vijf << 9'000'000LL << 0LL;
    // Without a norm there is no remaining time to show.
    QTest::newRow("no time") << Alle << Geen << 5'000LL << -1LL;
}

void TstTafeldiploma::resterend() {
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(TDiplomaNorm, norm);
    QFETCH(qint64, verstreken);
    QFETCH(qint64, seconden);
    // A negative start shows that only differences between clock readings matter.
    const std::int64_t begin = -3'000; // monotonic clocks may start anywhere
    TDiplomaToets toets(niveau, norm, Draw(niveau, 1), begin);
    const auto rest = toets.ResterendeSeconden(begin + verstreken);
    QCOMPARE(rest.has_value(), seconden >= 0);
    if (rest) QCOMPARE(*rest, seconden);
    // Fase() without a time returns the phase as the last call left it, here after the
    // remaining-time query.
    QCOMPARE(toets.Fase(),
             seconden == 0 ? TDiplomaToets::TFase::TijdOp : TDiplomaToets::TFase::Bezig);
}

// Shift+Tab stays within the ten; a click reaches a row and the rows before it; the window
// left is remembered; a clock that runs back does not undo time; no time means no end by time.
void TstTafeldiploma::toetsGebeurtenissen() {
    const auto sommen = Draw(Klein, 8);
    // The norm is GeenTijd, so only Enter past the last sum can end this test.
    TDiplomaToets toets(Klein, Geen, sommen, 100);
    // Shift+Tab on the first row stays on the first row.
    toets.Vorige(110);
    QCOMPARE(toets.FocusSom(), std::size_t(0));
    for (int i = 0; i < 12; ++i)
        toets.Volgende(120);
    // Twelve Enters move from sum 0 to sum 12, row 2 of the second ten.
    QCOMPARE(toets.FocusSom(), std::size_t(12));
    toets.Vorige(130);
    toets.Vorige(130);
    toets.Vorige(130);
    // Three steps back stop at row 0 of the current ten, sum 10.
    QCOMPARE(toets.FocusSom(), std::size_t(10)); // the earlier ten is not reopened
    toets.ZetFocus(140, 6);
    // Clicking row 6 of ten 1 focuses sum 16; the sums up to it become reached.
    QCOMPARE(toets.FocusSom(), std::size_t(16));
    toets.ZetFocus(140, 10); // no such row
    QCOMPARE(toets.FocusSom(), std::size_t(16));
    toets.ZetAntwoord(140, 12, "5"); // no such row: ignored
    // Clicking row 2 returns to sum 12, whose right answer is then typed.
    toets.ZetFocus(150, 2);
    toets.ZetAntwoord(150, 2, Product(sommen[12]));
    toets.VensterInactief(160);
    toets.Volgende(10); // the clock ran back
    for (int i = 0; i < 60; ++i)
        toets.Volgende(36'000'000); // ten hours: no time means no end by time
    // From sum 12, sixty Enters are more than enough to pass the last of 60 sums. The Enters after
    // the end are ignored.
    QCOMPARE(toets.Fase(), TDiplomaToets::TFase::Klaar);
    const auto verloop = toets.Verloop();
    QVERIFY(verloop);
    // Elapsed is taken from the latest clock reading, ten hours after the start at 100, not from
    // the reading that ran back to 10.
    QCOMPARE(verloop->VerstrekenMs, 36'000'000 - 100);
    QVERIFY(!verloop->VensterSteedsActief);
    const auto u = BeoordeelDiploma(*verloop);
    // Only sum 12 was answered; the other 59 were all reached but left empty.
    QCOMPARE(u.Goed, std::size_t(1));
    QCOMPARE(u.Leeg, std::size_t(59));
    QVERIFY(u.VensterVerlaten && !u.TijdOp);

    // A clock that runs back gives no time back, nor does it shorten the test.
    TDiplomaToets terug(Klein, Drie, sommen, 0);
    // With a 126 s norm, 50 s in leaves 76 s. At 40 s it still leaves 76 s, because the later
    // reading is kept.
    QCOMPARE(terug.ResterendeSeconden(50'000), std::optional<std::int64_t>(76));
    QCOMPARE(terug.ResterendeSeconden(40'000), std::optional<std::int64_t>(76));
    for (int i = 0; i < 60; ++i)
        terug.Volgende(30'000);
    // The Enters at 30 s end the test, but elapsed stays at the 50 s already seen.
    QCOMPARE(terug.Verloop()->VerstrekenMs, 50'000);
}

// Stopping ends the test unscored; nothing counts after it.
void TstTafeldiploma::stop() {
    const auto sommen = Draw(Alle, 4);
    TDiplomaToets toets(Alle, Drie, sommen, 0);
    toets.ZetAntwoord(10, 0, Product(sommen[0]));
    toets.Volgende(20'000);
    toets.Stop();
    QCOMPARE(toets.Fase(), TDiplomaToets::TFase::Gestopt);
    // Remaining time is frozen at the last reading before stopping: 210 − 20 = 190 s, whatever
    // time is asked.
    QCOMPARE(toets.ResterendeSeconden(100'000), std::optional<std::int64_t>(190)); // as stopped
    QCOMPARE(toets.Volgende(30), TDiplomaToets::TStap::Genegeerd);
    // A stopped test stays stopped, even past the norm, and yields no record to judge.
    QCOMPARE(toets.Fase(999'999), TDiplomaToets::TFase::Gestopt);
    QVERIFY(!toets.Verloop());
    // A test that ended by its time stays ended so.
    TDiplomaToets op(Alle, Drie, sommen, 0);
    // At exactly 210 s the all-tables test with the 3½-minute norm is over by time. Neither Stop
    // nor leaving the window afterwards changes that.
    QCOMPARE(op.Fase(210'000), TDiplomaToets::TFase::TijdOp);
    op.Stop();
    op.VensterInactief(300'000); // after the end: the test was over
    QCOMPARE(op.Fase(), TDiplomaToets::TFase::TijdOp);
    // The record still says the window stayed active, because leaving after the end does not
    // count.
    QVERIFY(op.Verloop() && op.Verloop()->VensterSteedsActief);
}

// A random walk of keys, clicks, typing, the window leaving and time passing, replayed exactly
// from its seed: after every step the focus stands in the ten on screen, tens only move on, the
// sums reached are the ones up to the furthest focus, the answers are the ones typed while the
// test ran, and the time left never grows; the outcome adds up and passes only when it should.
void TstTafeldiploma::wandeling_data() {
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<TDiplomaNorm>("norm");
    QTest::addColumn<qulonglong>("zaad");
    QTest::addColumn<bool>("vlijtig"); // a pupil who types each right product and goes on
    // Odd seeds use the small level and even seeds all tables. zaad % 4 is cast to the norm enum,
    // and every third seed is diligent.
    for (qulonglong zaad = 1; zaad <= 48; ++zaad) {
        const auto niveau = zaad % 2 ? Klein : Alle;
        const auto norm = TDiplomaNorm(zaad % 4);
        const bool vlijtig = zaad % 3 == 0;
        QTest::addRow("seed %llu%s", zaad, vlijtig ? ", diligent" : "")
            << niveau << norm << zaad << vlijtig;
    }
}

void TstTafeldiploma::wandeling() {
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(TDiplomaNorm, norm);
    QFETCH(qulonglong, zaad);
    QFETCH(bool, vlijtig);
    // One generator seeded with zaad drives every choice, and Draw uses the same seed, so a
    // failing seed replays exactly.
    std::mt19937_64 bron(zaad);
    // trek(n) gives a uniform integer from 0 to n − 1.
    auto trek = [&bron](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(bron)); };
    const auto sommen = Draw(niveau, zaad);
    const std::int64_t begin = 1000;
    TDiplomaToets toets(niveau, norm, sommen, begin);
    // The model: the answers typed while the test ran, the furthest sum reached, the ten.
    std::vector<std::string> antwoorden(sommen.size());
    // verst is the furthest sum the model counts as reached; tiental is the last ten seen.
    std::size_t verst = 0, tiental = 0;
    bool actief = true, gestopt = false;
    // rest starts at the largest value, so the first remaining-time reading always passes the
    // never-grows check.
    std::int64_t nu = begin, rest = std::numeric_limits<std::int64_t>::max();
    const auto normMs = NormMs(niveau, norm);
    // The walk stops after 3000 steps or as soon as the test leaves the running phase.
    for (int stap = 0; stap < 3000 && toets.Fase() == TDiplomaToets::TFase::Bezig; ++stap) {
        // Mostly quick steps, now and then a long pause; rarely a clock that runs back.
        nu += vlijtig ? trek(1500) : trek(20) == 0 ? trek(60'000) : trek(3000);
        // One event in 50 carries a time up to 5 s before nu, a clock running back, while nu
        // itself never decreases.
        const std::int64_t wanneer = trek(50) == 0 ? nu - trek(5000) : nu;
        // loopt records whether the test is still running at the event's time. The model only
        // takes in effects of events for which it is true.
        const bool loopt = toets.Fase(wanneer) == TDiplomaToets::TFase::Bezig;
        // 10 and 11 are no rows.
        const auto rij = vlijtig ? toets.FocusRij() : std::size_t(trek(12));
        // A random row can point past the draw, for instance row 11 of the last ten. The typing
        // case guards against that index.
        const std::size_t som = tiental * 10 + rij;
        // Diligent pupils use actions 0 to 3, the others 0 to 6.
        const int actie = trek(vlijtig ? 4 : 7);
        if (vlijtig && actie < 3) {
            toets.ZetAntwoord(wanneer, rij, Product(sommen[som]));
            if (loopt) antwoorden[som] = Product(sommen[som]);
        }
        // A diligent step either types the right product and presses Enter (actions 0 to 2, case
        // 3) or presses Shift+Tab (action 3, case 5). Other pupils type (0 to 2), press Enter (3
        // and 4), press Shift+Tab (5), or reach the default case.
        switch (vlijtig && actie < 3 ? 3 : vlijtig ? 5 : actie) {
        case 0:
        case 1:
        case 2: {
            // Typing: mostly the right product, sometimes a wrong one or nothing.
            const int soort = trek(10);
            // A valid row gets the product 8 times in 10, "0" once and nothing once. "0" can never
            // be right, as all terms are positive. An invalid row gets "9".
            std::string tekst = rij < 10 && som < sommen.size() ? (soort < 8 ? Product(sommen[som])
                                                                   : soort == 8 ? "0"
                                                                                : "")
                                                                : "9";
            toets.ZetAntwoord(wanneer, rij, tekst);
            if (loopt && rij < 10 && som < sommen.size()) {
                // In the model, typing non-empty text into a valid row while the test runs reaches
                // that sum; typing nothing does not.
                if (!tekst.empty()) verst = std::max(verst, som);
                antwoorden[som] = tekst;
            }
            break;
        }
        case 3:
        case 4: {
            const auto uit = toets.Volgende(wanneer);
            // An Enter is ignored exactly when the test was no longer running at its time.
            QCOMPARE(uit == TDiplomaToets::TStap::Genegeerd, !loopt);
            break;
        }
        case 5:
            toets.Vorige(wanneer);
            break;
        default:
            if (trek(30) == 0) {
                toets.VensterInactief(wanneer);
                // Leaving the window only counts while the test runs.
                actief = actief && !loopt;
            } else if (trek(200) == 0) {
                toets.Stop();
                // Stop only counts while the test runs.
                gestopt = gestopt || loopt;
            } else {
                toets.ZetFocus(wanneer, rij);
            }
        }
        const QByteArray waar = "step " + QByteArray::number(stap);
        // Tens only move forward.
        QVERIFY2(toets.Tiental() >= tiental, waar);
        tiental = toets.Tiental();
        verst = std::max(verst, toets.FocusSom());
        // The focus always lies inside the ten on screen and inside the draw.
        QVERIFY2(toets.FocusSom() / 10 == tiental && toets.FocusSom() < sommen.size(), waar);
        const auto alle = toets.Sommen();
        for (std::size_t j = 0; j < alle.size(); ++j) {
            // The reached sums form a prefix: exactly sums 0 to verst.
            QVERIFY2(alle[j].Bereikt == (j <= verst), waar + " sum " + QByteArray::number(int(j)));
            // The recorded answers must equal the model's, so anything typed after the end is
            // absent.
            QVERIFY2(alle[j].Antwoord == antwoorden[j], waar);
        }
        // The remaining time is read at nu, which never decreases, so it may never grow.
        if (const auto r = toets.ResterendeSeconden(nu)) {
            QVERIFY2(*r <= rest, waar);
            rest = *r;
        }
    }
    const auto fase = toets.Fase();
    // The test counts as stopped only when the model saw a Stop while it ran.
    QCOMPARE(fase == TDiplomaToets::TFase::Gestopt, gestopt);
    const auto verloop = toets.Verloop();
    // Only a test finished by Enter or ended by time has a record; a stopped or still running one
    // has none.
    QCOMPARE(verloop.has_value(),
             fase != TDiplomaToets::TFase::Gestopt && fase != TDiplomaToets::TFase::Bezig);
    if (!verloop) return;
    QCOMPARE(verloop->VensterSteedsActief, actief);
    // Elapsed never exceeds the norm, even when events came long after it.
    if (normMs) QVERIFY(verloop->VerstrekenMs <= *normMs);
    const auto u = BeoordeelDiploma(*verloop);
    QCOMPARE(u.Goed + u.Fout + u.Leeg + u.NietBereikt, sommen.size());
    // The pupil passes only by finishing with Enter, never leaving the window while the test ran,
    // and leaving the exact product in every sum.
    bool alleGoed = fase == TDiplomaToets::TFase::Klaar && actief;
    for (std::size_t j = 0; j < sommen.size(); ++j)
        alleGoed = alleGoed && antwoorden[j] == Product(sommen[j]);
    QCOMPARE(u.Geslaagd, alleGoed);
}

void TstTafeldiploma::minutenTekst_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("tekst");
    // Seconds are cut, not rounded, and shown with two digits: 108'999 ms is 108 s, shown as 1:48.
    QTest::newRow("1:48") << 108'000LL << "1:48";
    QTest::newRow("cut, not rounded") << 108'999LL << "1:48";
    QTest::newRow("under ten seconds") << 5'000LL << "0:05";
    QTest::newRow("a minute less 1 ms") << 59'999LL << "0:59";
    QTest::newRow("ten minutes") << 600'000LL << "10:00";
    QTest::newRow("zero") << 0LL << "0:00";
    // Negative times show as 0:00.
    QTest::newRow("negative") << -5'000LL << "0:00";
    // 7'260'000 ms is 121 minutes and stays in minutes.
    QTest::newRow("hours as minutes") << 7'260'000LL << "121:00";
}

void TstTafeldiploma::minutenTekst() {
    QFETCH(qint64, ms);
    QFETCH(QString, tekst);
    // The library's std::string is converted to QString so QCOMPARE can print both texts.
    QCOMPARE(QString::fromStdString(MinutenTekst(ms)), tekst);
}

// The date in Dutch and the recheck six weeks on, over month ends, year ends and leap years.
void TstTafeldiploma::datum_data() {
    QTest::addColumn<QList<int>>("datum"); // year, month, day
    QTest::addColumn<QString>("tekst");
    QTest::addColumn<QString>("herhaling");
    // The recheck date is 42 days on: 13 December leaves 18 days of December, and 42 − 18 = 24
    // January.
    QTest::newRow("december into January") << QList<int>{2026, 12, 13} << "13 december 2026"
                                           << "24 januari 2027";
    QTest::newRow("New Year's Day") << QList<int>{2026, 11, 20} << "20 november 2026"
                                    << "1 januari 2027";
    QTest::newRow("New Year's Eve") << QList<int>{2026, 12, 31} << "31 december 2026"
                                    << "11 februari 2027";
    // 31 January 2027 plus 42 days, with a 28-day February, gives 14 March; in leap year 2028 it
    // gives 13 March.
    QTest::newRow("over February, no leap year") << QList<int>{2027, 1, 31} << "31 januari 2027"
                                                 << "14 maart 2027";
    QTest::newRow("over February, leap year") << QList<int>{2028, 1, 31} << "31 januari 2028"
                                              << "13 maart 2028";
    QTest::newRow("to 29 February") << QList<int>{2028, 1, 18} << "18 januari 2028"
                                    << "29 februari 2028";
    QTest::newRow("from 29 February") << QList<int>{2028, 2, 29} << "29 februari 2028"
                                      << "11 april 2028";
    // 1900-style century rule: 2100 has no 29 February, so 18 January plus 42 days gives 1 March.
    QTest::newRow("2100 is no leap year") << QList<int>{2100, 1, 18} << "18 januari 2100"
                                          << "1 maart 2100";
    QTest::newRow("2000 is one") << QList<int>{2000, 1, 18} << "18 januari 2000"
                                 << "29 februari 2000";
    QTest::newRow("every month's name") << QList<int>{2027, 3, 1} << "1 maart 2027"
                                        << "12 april 2027";
    QTest::newRow("May") << QList<int>{2027, 5, 9} << "9 mei 2027"
                         << "20 juni 2027";
    QTest::newRow("July") << QList<int>{2027, 7, 1} << "1 juli 2027"
                          << "12 augustus 2027";
    QTest::newRow("September") << QList<int>{2027, 9, 30} << "30 september 2027"
                               << "11 november 2027";
    QTest::newRow("October") << QList<int>{2027, 10, 5} << "5 oktober 2027"
                             << "16 november 2027";
    // 1 December 9999 plus 42 days would pass the last year written, so the date is held at 31
    // December 9999.
    QTest::newRow("the last year written") << QList<int>{9999, 12, 1} << "1 december 9999"
                                           << "31 december 9999";
}

void TstTafeldiploma::datum() {
    QFETCH(QList<int>, datum);
    QFETCH(QString, tekst);
    QFETCH(QString, herhaling);
    // TDatum is built as year, month, day.
    const TDatum d{datum[0], datum[1], datum[2]};
    QCOMPARE(QString::fromStdString(DatumTekst(d)), tekst);
    QCOMPARE(QString::fromStdString(DatumTekst(HerhalingsDatum(d))), herhaling);
}

// Dates out of range are brought into it, never read past an array or a month's end.
void TstTafeldiploma::ongeldigeDatum_data() {
    QTest::addColumn<QList<int>>("datum");
    QTest::addColumn<QList<int>>("geldig");
    // A day past the month's end is cut to its last day, a month over 12 becomes 12, and month or
    // day 0 becomes 1.
    QTest::newRow("31 February") << QList<int>{2027, 2, 31} << QList<int>{2027, 2, 28};
    QTest::newRow("30 February, leap year") << QList<int>{2028, 2, 30} << QList<int>{2028, 2, 29};
    QTest::newRow("month 13, day 0") << QList<int>{2027, 13, 0} << QList<int>{2027, 12, 1};
    QTest::newRow("month 0") << QList<int>{2027, 0, 5} << QList<int>{2027, 1, 5};
    // Years are kept between −9999 and 9999. INT_MIN for the month becomes January, and INT_MAX
    // for the day becomes 31 January.
    QTest::newRow("extremes") << QList<int>{INT_MIN, INT_MIN, INT_MAX} << QList<int>{-9999, 1, 31};
    // A year of INT_MAX becomes 9999, and 31 June becomes 30 June.
    QTest::newRow("year too large") << QList<int>{INT_MAX, 6, 31} << QList<int>{9999, 6, 30};
}

void TstTafeldiploma::ongeldigeDatum() {
    QFETCH(QList<int>, datum);
    QFETCH(QList<int>, geldig);
    const TDatum d{datum[0], datum[1], datum[2]}, g{geldig[0], geldig[1], geldig[2]};
    // Three routes agree on the repaired date: GeldigeDatum itself, the text of an invalid date,
    // and DagenLater by zero days.
    QVERIFY(GeldigeDatum(d) == g);
    QCOMPARE(DatumTekst(d), DatumTekst(g));
    QVERIFY(DagenLater(d, 0) == g);
    // Adding INT_MAX or INT_MIN days does not overflow: the result stops at the first or last date
    // written.
    QVERIFY(DagenLater(d, INT_MAX) == (TDatum{9999, 12, 31}));
    QVERIFY(DagenLater(d, INT_MIN) == (TDatum{-9999, 1, 1}));
}

void TstTafeldiploma::bestandsnaam_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("bestand");
    // An empty or all-blank name leaves the name part out, giving "Tafeldiploma.pdf".
    QTest::newRow("no name") << ""
                             << "Tafeldiploma.pdf";
    QTest::newRow("blanks only") << " \t "
                                 << "Tafeldiploma.pdf";
    QTest::newRow("a name") << "Jan"
                            << "Tafeldiploma-Jan.pdf";
    QTest::newRow("trimmed, inner blanks kept") << "  Anna de Vries "
                                                << "Tafeldiploma-Anna de Vries.pdf";
    QTest::newRow("accents kept") << "Zoë Çelik"
                                  << "Tafeldiploma-Zoë Çelik.pdf";
    QTest::newRow("what no file name holds") << "a/b\\c:d*e?f\"g<h>i|j"
                                             << "Tafeldiploma-a-b-c-d-e-f-g-h-i-j.pdf";
    // Newline, tab, DEL and the C1 character 0x85 are turned into blanks, and each run of blanks
    // becomes one: "x\ny\tz", two controls, two blanks and "w" give "x y z w".
    QTest::newRow("control characters and blanks as on the diploma")
        << QString("x\ny\tz") + QChar(0x7f) + QChar(0x85) + QStringLiteral("  w")
        << "Tafeldiploma-x y z w.pdf";
    QTest::newRow("only control characters") << QString("\n\r") + QChar(0x9f) << "Tafeldiploma.pdf";
    // The name is cut as the diploma cuts it, at 60 characters followed by an ellipsis.
    QTest::newRow("as long as the diploma writes it")
        << QString(61, u'a') << "Tafeldiploma-" + QString(60, u'a') + QChar(0x2026) + ".pdf";
    // Dots are kept as typed, so ".." followed by ".pdf" gives three dots in a row.
    QTest::newRow("dots") << ".."
                          << "Tafeldiploma-...pdf";
}

void TstTafeldiploma::bestandsnaam() {
    QFETCH(QString, naam);
    QFETCH(QString, bestand);
    // The QString name goes to the library as UTF-8 and its result comes back the same way.
    QCOMPARE(QString::fromStdString(DiplomaBestandsnaam(naam.toStdString())), bestand);
}

// A name of any length: the file name stays within 255 bytes, cut between characters.
void TstTafeldiploma::naam_data() {
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("opPapier");
    // Leading and trailing blanks and controls are dropped, and inner runs become one blank.
    QTest::newRow("blanks and controls between words")
        << QString(" Jan\t\n  de  Vries ") << "Jan de Vries";
    // The limit counts characters, not bytes: 60 two-byte é's stay whole.
    QTest::newRow("at the length") << QString(60, u'é') << QString(60, u'é');
    QTest::newRow("longer") << QString(61, u'é') << QString(60, u'é') + QChar(0x2026);
    // Cutting 63 characters to 60 would end on the blank, which is dropped before the ellipsis.
    QTest::newRow("cut at a blank")
        << QString(59, u'a') + QStringLiteral(" bcd") << QString(59, u'a') + QChar(0x2026);
    QTest::newRow("very long") << QString(5000, u'ö') << QString(60, u'ö') + QChar(0x2026);
    const QString lach = QString::fromUtf8("\xf0\x9f\x98\x80"); // four bytes in UTF-8
    QTest::newRow("four-byte characters") << lach.repeated(61) << lach.repeated(60) + QChar(0x2026);
}

void TstTafeldiploma::naam() {
    QFETCH(QString, naam);
    QFETCH(QString, opPapier);
    QCOMPARE(QString::fromStdString(DiplomaNaam(naam.toStdString())), opPapier);
    const std::string bestand = DiplomaBestandsnaam(naam.toStdString());
    // 60 four-byte characters plus the 3-byte ellipsis make 243 bytes. With "Tafeldiploma-" (13)
    // and ".pdf" (4) that is 260, over the 255-byte limit.
    QVERIFY(bestand.size() <= 255);
    // Cut only where it must be, and then not more than one character short.
    if (opPapier.toUtf8().size() + 17 > 255) QVERIFY(bestand.size() > 255 - 4);
    QVERIFY(bestand.ends_with(".pdf"));
    const QString terug = QString::fromStdString(bestand);
    // Invalid UTF-8 would be replaced when read into the QString, so the bytes would not survive
    // the round trip.
    QCOMPARE(terug.toStdString(), bestand); // valid UTF-8: no character cut in two
    QVERIFY(terug.startsWith(QStringLiteral("Tafeldiploma-")));
}

// QTEST_APPLESS_MAIN runs the tests without creating a QApplication, since none of these tests
// uses widgets.
QTEST_APPLESS_MAIN(TstTafeldiploma)
#include "tst_tafeldiploma.moc"
