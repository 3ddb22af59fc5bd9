// Practice without the window, through the flow the window calls: which facts are due in each
// set, the widening gaps, the scheduler's promises under a random pupil, and the end.
#include "CodeTekst.h"
#include "OefenVerloop.h"
#include "Verloop.h"

#include <QTest>

#include <map>
#include <random>
#include <set>

namespace {

TVlotGrens Grens(int ms) { return ms < 0 ? TVlotGrens{} : TVlotGrens{ms}; }

// "7x8": a fact as multiplier x table, by absolute values.
QString Naam(const TFeitSleutel& f) { return QStringLiteral("%1x%2").arg(f.second).arg(f.first); }
TFeitSleutel Sleutel(const TOefening& o) {
    return {*AbsoluteTerm(o.Tafel), *AbsoluteTerm(o.Vermenigvuldiger)};
}

TFeitSleutel Tweeling(const TFeitSleutel& f) { return {f.second, f.first}; }

// A pupil and the drill around practice: the drill's record, then OEFEN DEZE, each set answered
// and checked through the same flow as the window's. Every row is answered right in 1 s unless
// `antwoorden` says otherwise for its fact ("7x8-" wrong, "7x8+5000" right in 5 s).
struct TOefening_ {
    TSessieVerslag verslag;
    TOefenVerloop verloop{verslag};
    TOefenMaker bron;
    TInstellingen instellingen;
    TVlotGrens grens = standaardVlotGrensMs;
    std::vector<TOefenRij> set;
    std::optional<std::vector<TOefenRij>> eerste; // the set OEFEN DEZE shows

    explicit TOefening_(const QString& geschiedenis, int grensMs = standaardVlotGrensMs)
        : grens(Grens(grensMs)) {
        bron.Zaai(24);
        Speel(verslag, geschiedenis, true);
    }
    const TOefenPlan& plan() const { return verloop.Plan(); }
    void Begin() { eerste = verloop.Begin({}, instellingen, bron, grens); }

    // Draws a set and checks what every set must hold: no fact twice, never a fact and its
    // twin, at most five facts in practice and at least half of the rows known ("vlot" before
    // the draw, today or in a code) or, where too few are, the easiest (a 1, 2, 5 or 10 in
    // either term), the rows in practice exactly the plan's, the classic counter untouched.
    // Returns the facts in practice, sorted.
    QStringList Trek(bool naAfdrukken = false) {
        if (!eerste && !verloop.Oefent()) Begin();
        const std::vector<TFeitSleutel> lijst = plan().InOefening(verslag);
        const std::set<TFeitSleutel> inPlan(lijst.begin(), lijst.end());
        const auto makkelijk = [](std::uint64_t term) {
            return term == 1 || term == 2 || term == 5 || term == 10;
        };
        std::set<TFeitSleutel> bekend;
        for (std::uint64_t t = 0; t <= 12; ++t)
            for (std::uint64_t v = 0; v <= 12; ++v)
                if (verslag.Staat(t, v, grens) == TKaartStaat::Vlot ||
                    verslag.Eerder(t, v) == TCodeStaat::Vlot || (makkelijk(t) || makkelijk(v)))
                    bekend.insert({t, v});
        if (eerste) {
            set = std::move(*eerste);
            eerste.reset();
        } else if (naAfdrukken) {
            set = verloop.NaAfdrukken(instellingen, bron);
        } else {
            set = verloop.Volgende(instellingen, bron).value_or(std::vector<TOefenRij>{});
        }
        std::set<TFeitSleutel> feiten;
        QStringList inOefening;
        int nietBekend = 0;
        for (const TOefenRij& r : set) {
            const TFeitSleutel f = Sleutel(r.Oefening);
            [&] {
                QVERIFY2(feiten.insert(f).second, "a fact twice in a set");
                QVERIFY2(f == Tweeling(f) || !feiten.count(Tweeling(f)), "twins in a set");
                QVERIFY2(r.InOefening == (inPlan.count(f) == 1),
                         "a fact in practice only in its own rows");
            }();
            if (r.InOefening) inOefening << Naam(f);
            if (r.InOefening || !bekend.count(f)) ++nietBekend;
        }
        [&] {
            QVERIFY(inOefening.size() <= 5);
            QVERIFY2(nietBekend <= 5, qPrintable(QStringLiteral("fewer than half known: %1").arg(Beschrijf())));
            QCOMPARE(bron.KlassiekTeller(), -1);
        }();
        inOefening.sort();
        return inOefening;
    }

    QString Beschrijf() const {
        QStringList uit;
        for (const TOefenRij& r : set) {
            const TFeitSleutel f = Sleutel(r.Oefening);
            uit << Naam(f) + (r.InOefening ? "*" : "") +
                       QString::number(int(verslag.Staat(f.first, f.second, grens)));
        }
        return uit.join(u' ');
    }
    std::vector<TGecontroleerdeRij> Rijen_(const QString& antwoorden) const {
        std::map<TFeitSleutel, TGecontroleerdeRij> gegeven;
        for (const TGecontroleerdeRij& r : Rijen(antwoorden))
            gegeven[{*AbsoluteTerm(r.Tafel), *AbsoluteTerm(r.Vermenigvuldiger)}] = r;
        std::vector<TGecontroleerdeRij> rijen;
        for (const TOefenRij& r : set) {
            TGecontroleerdeRij rij{r.Oefening.Vermenigvuldiger, r.Oefening.Tafel, TOordeel::Goed,
                                   1000};
            if (const auto it = gegeven.find(Sleutel(r.Oefening)); it != gegeven.end()) {
                rij.Oordeel = it->second.Oordeel;
                rij.TijdMs = it->second.TijdMs;
            }
            rijen.push_back(rij);
        }
        return rijen;
    }
    void Antwoord(const QString& antwoorden) { verloop.Controle(Rijen_(antwoorden), grens); }

    // One set: its facts in practice and, after its check, how many are not yet "vlot".
    QString Ronde(const QString& antwoorden) {
        const QStringList inOefening = Trek();
        Antwoord(antwoorden);
        return (inOefening.isEmpty() ? QStringLiteral("-") : inOefening.join(u' ')) +
               QStringLiteral(" / %1").arg(verloop.Stand().nog);
    }
};

// A code's content with the pairs ("7x8 6x9") weak and those "vlot".
TVoortgang CodeMet(const QString& zwak, const QString& vlot) {
    QString tekst;
    for (const QString& paar : zwak.split(u' ', Qt::SkipEmptyParts))
        tekst += paar + QStringLiteral("=zwak ");
    for (const QString& paar : vlot.split(u' ', Qt::SkipEmptyParts))
        tekst += paar + QStringLiteral("=vlot ");
    return VoortgangUit(tekst);
}
} // namespace

class TstOefenPlan : public QObject {
    Q_OBJECT
private slots:
    void schema_data();
    void schema();
    void belofte_data();
    void belofte();
    void strengereGrens();
    void tekens_data();
    void tekens();
    void alleenDeEersteControle();
    void naAfdrukken();
    void teWeinigFeiten();
    void einde();
    void eerderEerst_data();
    void eerderEerst();
    void eersteSetNaCode_data();
    void eersteSetNaCode();
    void codeNaarMorgen();
};

void TstOefenPlan::schema_data() {
    QTest::addColumn<QString>("geschiedenis");
    QTest::addColumn<int>("grens");
    QTest::addColumn<QStringList>("antwoorden"); // per set
    QTest::addColumn<QStringList>("sets");       // per set: its facts in practice / not yet vlot

    QTest::newRow("missed: the next set; right: three sets on; vlot once quick answers lie apart")
        << "7x8- 3x4-" << 3000 << QStringList{"7x8-", "", "", "", ""}
        << QStringList{"3x4 7x8 / 2", "7x8 / 2", "- / 2", "3x4 / 1", "7x8 / 0"};
    QTest::newRow("slow is asked again as missed is")
        << "7x8-" << 3000 << QStringList{"7x8+5000", "", "", "", ""}
        << QStringList{"7x8 / 1", "7x8 / 1", "- / 1", "- / 1", "7x8 / 0"};
    QTest::newRow("geen tijd: slow counts as right")
        << "7x8-" << -1 << QStringList{"7x8+5000", "", "", ""}
        << QStringList{"7x8 / 1", "- / 1", "- / 1", "7x8 / 0"};
    QTest::newRow("a slip of a fact once quick: two quick answers apart again")
        << "7x8+1000 | 7x8-" << 3000 << QStringList{"", "", "", ""}
        << QStringList{"7x8 / 1", "- / 1", "- / 1", "7x8 / 0"};
    QTest::newRow("more due than fit: the most often missed first, then in the order missed")
        << "1x3- 1x4- 1x6- 1x7- 1x8- 1x9- 2x3- | 2x3- 1x9- | 2x3-" << 3000
        << QStringList{"", "", "", ""}
        << QStringList{"1x3 1x4 1x6 1x9 2x3 / 7", "1x7 1x8 / 7", "- / 7",
                       "1x3 1x4 1x6 1x9 2x3 / 2"};
    QTest::newRow("missed again and again: asked in every set")
        << "7x8-" << 3000 << QStringList{"7x8-", "7x8-", "7x8+9000", "", "", "", ""}
        << QStringList{"7x8 / 1", "7x8 / 1", "7x8 / 1", "7x8 / 1", "- / 1", "- / 1", "7x8 / 0"};
    QTest::newRow("a known fact missed among the known ones joins practice")
        << "7x8- 9x9+1000 | 9x9+1000" << 3000 << QStringList{"9x9-", "", "", "", ""}
        << QStringList{"7x8 / 2", "9x9 / 2", "- / 2", "7x8 / 1", "9x9 / 0"};
}

void TstOefenPlan::schema() {
    QFETCH(QString, geschiedenis);
    QFETCH(int, grens);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, sets);
    TOefening_ o(geschiedenis, grens);
    QStringList uit;
    for (const QString& a : antwoorden) {
        QVERIFY(!o.verloop.Stand().allesVlot);
        uit << o.Ronde(a);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(uit, sets);
    QCOMPARE(o.verloop.Stand().allesVlot, sets.last().endsWith(QLatin1String(" / 0")));
}

void TstOefenPlan::belofte_data() {
    QTest::addColumn<int>("zaad");
    QTest::addColumn<int>("zwak"); // weak facts before practice
    // Yesterday's code read first: every pair of 3, 4, 6, 7, 8 and 9 weak, the table of 1 weak,
    // the pairs with a 2 "vlot".
    QTest::addColumn<bool>("metCode");
    for (const bool metCode : {false, true})
        for (const int zaad : {1, 2, 3, 4, 5})
            for (const int zwak : {8, 40})
                QTest::addRow("seed %d, %d weak%s", zaad, zwak, metCode ? ", a code" : "")
                    << zaad << zwak << metCode;
}

// The scheduler's promises under a pupil who knows the tables of 1, 2, 5 and 10 and answers the
// others at random, less often wrong as it learns (replayable from the seed): every set holds at least half known facts and no twins (checked in Trek), a
// fact that is due is asked within six sets, "Oefenen: nog N" counts exactly the facts taken in
// that the record does not find "vlot", and practice ends.
void TstOefenPlan::belofte() {
    QFETCH(int, zaad);
    QFETCH(int, zwak);
    QString geschiedenis;
    int n = 0;
    for (std::uint64_t t = 3; t <= 12 && n < zwak; ++t)
        for (std::uint64_t v = 3; v <= 12 && n < zwak; ++v) {
            if (t == 5 || t == 10 || v == 5 || v == 10) continue;
            geschiedenis += QStringLiteral("%1x%2- ").arg(v).arg(t);
            ++n;
        }
    TOefening_ o(geschiedenis);
    QFETCH(bool, metCode);
    if (metCode) {
        TVoortgang code;
        for (const int a : {3, 4, 6, 7, 8, 9})
            for (const int b : {3, 4, 6, 7, 8, 9})
                code.Paar(a, b) = TCodeStaat::Zwak;
        for (int b = 2; b <= 9; ++b)
            code.Paar(2, b) = TCodeStaat::Vlot;
        code.TafelVanEen = TCodeStaat::Zwak;
        o.verslag.LeesEerder(code, 1);
    }
    std::mt19937 pupil(static_cast<std::uint32_t>(zaad));
    std::set<TFeitSleutel> ooitGenomen;
    std::map<TFeitSleutel, std::uint64_t> dueSinds;
    std::map<TFeitSleutel, int> geleerd;
    for (int ronde = 0; ronde < 400 && !o.verloop.Stand().allesVlot; ++ronde) {
        const std::uint64_t nu = o.plan().SetNummer() + 1;
        for (const TFeitSleutel& f : o.plan().InOefening(o.verslag))
            if (const auto due = o.plan().DueIn(f); due && *due <= nu && !dueSinds.count(f))
                dueSinds[f] = *due;
        o.Trek();
        if (QTest::currentTestFailed()) return;
        QString antwoorden;
        for (const TOefenRij& r : o.set) {
            const TFeitSleutel f = Sleutel(r.Oefening);
            dueSinds.erase(f);
            // The tables of 1, 2, 5 and 10 the pupil knows; the others at random.
            const auto makkelijk = [](std::uint64_t t) { return t == 1 || t == 2 || t == 5 || t == 10; };
            // Each right answer halves the chance of a miss: a pupil who learns.
            const std::uint32_t kans = 10u << std::min(geleerd[f], 8);
            const auto worp = makkelijk(f.first) || makkelijk(f.second) ? 9 : pupil() % kans;
            const char* oordeel = worp < 2 ? "-" : worp < 4 ? "+5000" : "+1000";
            if (worp >= 2) ++geleerd[f];
            antwoorden += QStringLiteral("%1x%2%3 ").arg(f.second).arg(f.first).arg(oordeel);
        }
        for (const auto& [f, sinds] : dueSinds)
            QVERIFY2(nu < sinds + 6, qPrintable(QStringLiteral("%1 due since set %2, now %3")
                                                    .arg(Naam(f))
                                                    .arg(sinds)
                                                    .arg(nu)));
        o.Antwoord(antwoorden);
        for (const TFeitSleutel& f : o.plan().InOefening(o.verslag))
            ooitGenomen.insert(f);
        // Earlier weak facts not met yet are taken in too, though not all are in practice's rows.
        for (std::uint64_t t = 1; t <= 10; ++t)
            for (std::uint64_t v = 1; v <= 10; ++v)
                if (o.verslag.Eerder(t, v) == TCodeStaat::Zwak) ooitGenomen.insert({t, v});
        std::size_t nietVlot = 0;
        for (const TFeitSleutel& f : ooitGenomen)
            if (o.verslag.Staat(f.first, f.second, o.grens) != TKaartStaat::Vlot) ++nietVlot;
        QCOMPARE(o.verloop.Stand().nog, nietVlot);
    }
    QVERIFY2(o.verloop.Stand().allesVlot, "practice never ended");
}

// A stricter limit during practice takes a fact no longer known back into practice.
void TstOefenPlan::strengereGrens() {
    TOefening_ o("7x8- 4x6+4000 | 4x6+4000", 5000);
    QCOMPARE(o.Trek(), QStringList{"7x8"});
    QCOMPARE(o.verloop.Stand().nog, std::size_t{1});
    o.Antwoord(QStringLiteral("4x6+4000"));
    o.grens = standaardVlotGrensMs;
    o.verloop.ZetGrens(o.grens);
    QCOMPARE(o.verloop.Stand().nog, std::size_t{2});
    QCOMPARE(o.Trek(), QStringList{"4x6"});
}

void TstOefenPlan::tekens_data() {
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("klassiek");
    QTest::newRow("positive") << int(TTekenModus::tmPositief) << false;
    QTest::newRow("negative") << int(TTekenModus::tmNegatief) << false;
    QTest::newRow("mixed") << int(TTekenModus::tmPositiefNegatief) << false;
    QTest::newRow("classic order, negative") << int(TTekenModus::tmNegatief) << true;
}

// Every row in the current sign mode, classic order or not; the classic counter never moves.
void TstOefenPlan::tekens() {
    QFETCH(int, modus);
    QFETCH(bool, klassiek);
    TOefening_ o("7x8- 3x4- 2x6-");
    o.instellingen.TekenModus = TTekenModus(modus);
    o.instellingen.Klassiek = klassiek;
    int min[2] = {}, plus[2] = {}; // multipliers, tables
    for (int keer = 0; keer < 10; ++keer) {
        o.Trek();
        if (QTest::currentTestFailed()) return;
        for (const TOefenRij& r : o.set)
            for (const int i : {0, 1}) {
                const std::string& term = i == 0 ? r.Oefening.Vermenigvuldiger : r.Oefening.Tafel;
                QVERIFY(term.front() != '+');
                ++(term.front() == '-' ? min : plus)[i];
            }
        o.Antwoord({});
    }
    for (const int i : {0, 1}) {
        QCOMPARE(min[i] > 0, TTekenModus(modus) != TTekenModus::tmPositief);
        QCOMPARE(plus[i] > 0, TTekenModus(modus) != TTekenModus::tmNegatief);
    }
}

// Only a set's first check schedules: checked again with other answers, the record takes the
// later check, the schedule stays.
void TstOefenPlan::alleenDeEersteControle() {
    TOefening_ o("7x8- 3x4-");
    QCOMPARE(o.Trek(), QStringList({"3x4", "7x8"}));
    o.Antwoord({});
    o.Antwoord(QStringLiteral("7x8- 3x4-"));
    QCOMPARE(o.verslag.Staat(8, 7, o.grens), TKaartStaat::Fout);
    QCOMPARE(o.Trek(), QStringList{});
    QCOMPARE(o.verloop.Stand().nog, std::size_t{2});
}

// The print dialog's return: the set on screen is skipped, its facts not asked again at once
// and not missed either; a set already checked just goes on.
void TstOefenPlan::naAfdrukken() {
    TOefening_ o("1x2- 1x3- 1x4- 1x5- 1x6- 1x7- 1x8-");
    const QStringList eerste = o.Trek();
    QCOMPARE(eerste.size(), 5);
    const QStringList tweede = o.Trek(true);
    QCOMPARE(tweede, QStringList({"1x7", "1x8"}));
    o.Antwoord({});
    QCOMPARE(o.Trek(), eerste);
    QCOMPARE(o.verloop.Stand().nog, std::size_t{7});
    o.Antwoord({});
    QCOMPARE(o.Trek(true), QStringList{});
}

// Nearly every fact in practice: the set holds fewer rows rather than a fact not known.
void TstOefenPlan::teWeinigFeiten() {
    QString geschiedenis;
    for (int t = 1; t <= 12; ++t)
        for (int v = 1; v <= 12; ++v)
            geschiedenis += QStringLiteral("%1x%2- ").arg(v).arg(t);
    TOefening_ o(geschiedenis);
    QCOMPARE(o.Trek().size(), 5);
    QCOMPARE(o.set.size(), std::size_t{5});
}

// Practice begins only with a weak fact, ends when every fact taken in is "vlot", and is not
// "Alles vlot!" when it does not run.
void TstOefenPlan::einde() {
    TSessieVerslag verslag;
    TOefenVerloop verloop(verslag);
    TOefenMaker bron;
    QVERIFY(!verloop.Stand().allesVlot);
    Speel(verslag, "7x8+1000 | 7x8+1000", true);
    QVERIFY(!verloop.Begin({}, {}, bron, standaardVlotGrensMs));
    QVERIFY(!verloop.Oefent());

    // A wider limit makes a fact "vlot" at once: practice is done.
    Speel(verslag, "7x8+4000 | 7x8+4000", true);
    QVERIFY(verloop.Begin({}, {}, bron, standaardVlotGrensMs));
    QCOMPARE(verloop.Stand().nog, std::size_t{1});
    verloop.ZetGrens(5000);
    QVERIFY(verloop.Stand().allesVlot);
    QVERIFY(!verloop.Volgende({}, bron));
    QVERIFY(verloop.Einde());
    QVERIFY(!verloop.Oefent());
    QVERIFY(!verloop.Stand().allesVlot);
    QVERIFY(!verloop.Einde());
}

// The code one session ends with, read by the next a day later: its facts come back as earlier
// knowledge; a mistyped code changes nothing.
void TstOefenPlan::codeNaarMorgen() {
    TSessieVerslag gisteren;
    Speel(gisteren, "7x8+1000 3x4- | 7x8+1000");
    const auto code = VoortgangsCodeVan(gisteren, standaardVlotGrensMs, 700);
    QVERIFY(code.has_value());

    TSessieVerslag vandaag;
    std::string fout = *code;
    fout[0] = fout[0] == 'A' ? 'B' : 'A';
    QVERIFY(!LeesVoortgangsCode(vandaag, fout, 701).Voortgang);
    QVERIFY(!vandaag.Eerder(8, 7));
    const TCodeLezing lezing = LeesVoortgangsCode(vandaag, *code, 701);
    QVERIFY(lezing.Voortgang);
    QCOMPARE(vandaag.EerderDagenGeleden(), 1);
    QCOMPARE(vandaag.Eerder(8, 7), std::optional(TCodeStaat::Vlot));
    QCOMPARE(vandaag.Eerder(4, 3), std::optional(TCodeStaat::Zwak));
    // The record's own judgement is today's: nothing was checked yet.
    QCOMPARE(vandaag.Staat(8, 7, standaardVlotGrensMs), TKaartStaat::NietGemaakt);
}

// The first set after a code: the hard earlier weak facts are checked before they are practised,
// three first and more where room is left, one of each pair; today's misses keep their place; the
// easy earlier weak facts (a 1, 10, 2 or 5) are checked among the known rows, not in practice's
// own; facts "vlot" in a code from an earlier day are asked first among the known rows, those of a
// code made today after today's known facts. Every fact taken in counts in "Oefenen: nog".
void TstOefenPlan::eersteSetNaCode_data() {
    QTest::addColumn<QString>("geschiedenis");
    QTest::addColumn<QString>("zwak"); // the code's weak pairs, "7x8"
    QTest::addColumn<QString>("vlot"); // the code's pairs "vlot"
    QTest::addColumn<int>("dagen");    // how old the code is
    QTest::addColumn<QString>("inOefening");
    QTest::addColumn<int>("eerderGevraagd"); // rows of earlier facts not in practice
    QTest::addColumn<int>("nog");
    const QString vandaag = QStringLiteral("3x3- 4x4- 6x6- 7x7- 8x8- 9x3+1000 9x4+1000 9x6+1000 "
                                           "9x7+1000 9x8+1000");
    QTest::newRow("five hard pairs: three checked first, two in the room left")
        << ""
        << "3x4 6x7 7x8 8x9 4x9"
        << "" << 1 << "4x3 7x6 8x7 9x4 9x8" << 0 << 10;
    QTest::newRow("today's miss keeps its place after three earlier ones")
        << "6x9- | 6x9-"
        << "3x4 6x7 7x8 8x9 4x9"
        << "" << 1 << "4x3 6x9 7x6 8x7 9x4" << 0 << 11;
    QTest::newRow("easy weak pairs are checked among the known rows") << ""
                                                                      << "2x7 2x8 5x6"
                                                                      << "" << 1 << "-" << 3 << 6;
    QTest::newRow("hard and easy: the hard one in practice, the easy one known")
        << ""
        << "2x7 6x7"
        << "" << 3 << "7x6" << 1 << 4;
    QTest::newRow("vlot a day ago: asked before today's known facts")
        << vandaag + " | " + vandaag << ""
        << "3x6 4x8" << 1 << "3x3 4x4 6x6 7x7 8x8" << 2 << 5;
    QTest::newRow("vlot in a code made today: after today's known facts")
        << vandaag + " | " + vandaag << ""
        << "3x6 4x8" << 0 << "3x3 4x4 6x6 7x7 8x8" << 0 << 5;
}

void TstOefenPlan::eersteSetNaCode() {
    QFETCH(QString, geschiedenis);
    QFETCH(QString, zwak);
    QFETCH(QString, vlot);
    QFETCH(int, dagen);
    TOefening_ o(geschiedenis);
    const TVoortgang code = CodeMet(zwak, vlot);
    o.verslag.LeesEerder(code, dagen);
    const QStringList inOefening = o.Trek();
    if (QTest::currentTestFailed()) return;
    int eerderGevraagd = 0;
    for (const TOefenRij& r : o.set) {
        const TFeitSleutel f = Sleutel(r.Oefening);
        if (!r.InOefening && o.verslag.Eerder(f.first, f.second)) ++eerderGevraagd;
    }
    QTEST(inOefening.isEmpty() ? QStringLiteral("-") : inOefening.join(u' '), "inOefening");
    QTEST(eerderGevraagd, "eerderGevraagd");
    QTEST(static_cast<int>(o.verloop.Stand().nog), "nog");
}

// Facts weak on an earlier day (a progress code) go first, before today's more often missed
// ones; a fact "vlot" only earlier is not in practice, and a fact met today is today's.
void TstOefenPlan::eerderEerst_data() {
    QTest::addColumn<QString>("geschiedenis");
    QTest::addColumn<QString>("zwak"); // the code's weak pairs, "7x8"
    QTest::addColumn<QString>("vlot"); // the code's pairs "vlot"
    QTest::addColumn<QStringList>("sets");
    QTest::newRow("three earlier pairs before three facts missed twice today")
        << "1x3- 1x4- 1x6- | 1x3- 1x4- 1x6-"
        << "7x8 6x9 4x7"
        << "" << QStringList{"7x4 8x7 9x6 1x3 1x4", "4x7 6x9 7x8 1x6"};
    QTest::newRow("a pair met today: the fact met is today's, its twin earlier")
        << "8x7+1000 1x3- | 8x7+1000 1x3-"
        << "7x8 6x9"
        << "2x9" << QStringList{"7x8 9x6 1x3", "6x9"};
}

void TstOefenPlan::eerderEerst() {
    QFETCH(QString, geschiedenis);
    QFETCH(QString, zwak);
    QFETCH(QString, vlot);
    QFETCH(QStringList, sets);
    TOefening_ o(geschiedenis);
    const TVoortgang code = CodeMet(zwak, vlot);
    o.verslag.LeesEerder(code, 2);
    // Each set: its facts in practice, the earlier ones first (in the plan's order), then today's.
    QStringList uit;
    for (int set = 0; set < sets.size(); ++set) {
        o.Trek();
        QStringList eerder, vandaag;
        for (const TOefenRij& r : o.set) {
            if (!r.InOefening) continue;
            const TFeitSleutel f = Sleutel(r.Oefening);
            (o.verslag.Eerder(f.first, f.second) ? eerder : vandaag) << Naam(f);
        }
        eerder.sort();
        vandaag.sort();
        uit << (eerder + vandaag).join(u' ');
        o.Antwoord(QString());
    }
    QCOMPARE(uit, sets);
}

QTEST_APPLESS_MAIN(TstOefenPlan)
#include "tst_oefenplan.moc"
