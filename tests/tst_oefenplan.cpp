// Practice without the window: which facts are due in each set, the gaps, the fill with known and
// easy facts, thirty weak facts at once, and the end when every fact in practice is "vlot".
#include "OefenPlan.h"
#include "Verloop.h"

#include <QTest>

#include <set>

namespace {

TVlotGrens Grens(int ms) { return ms < 0 ? TVlotGrens{} : TVlotGrens{ms}; }

// "7x8": a fact as multiplier x table, by absolute values.
QString Naam(const TFeitSleutel& f) { return QStringLiteral("%1x%2").arg(f.second).arg(f.first); }
TFeitSleutel Sleutel(const TOefening& o) {
    return {*AbsoluteTerm(o.Tafel), *AbsoluteTerm(o.Vermenigvuldiger)};
}

// A pupil and the drill around practice: each set is drawn, answered and checked into the plan
// and into the record as the window does. Every row is answered right in 1 s unless `antwoorden`
// says otherwise for its fact ("7x8-" wrong, "7x8+5000" right in 5 s).
struct TOefening_ {
    TSessieVerslag verslag;
    TOefenPlan plan;
    TOefenMaker bron;
    TInstellingen instellingen;
    TVlotGrens grens = standaardVlotGrensMs;
    std::vector<TOefenRij> set;

    explicit TOefening_(const QString& geschiedenis, int grensMs = standaardVlotGrensMs)
        : grens(Grens(grensMs)) {
        bron.Zaai(24);
        Speel(verslag, geschiedenis);
        plan.Begin(verslag, grens);
    }

    // Draws a set and checks what every set must be: ten rows, no fact twice, at most five in
    // practice, the classic counter untouched. Returns the facts in practice, sorted.
    QStringList Trek(bool opnieuw = false) {
        const std::vector<TFeitSleutel> lijst = plan.InOefening();
        const std::set<TFeitSleutel> inPlan(lijst.begin(), lijst.end());
        set = opnieuw ? plan.ZelfdeSetOpnieuw(verslag, instellingen, bron)
                      : plan.VolgendeSet(verslag, instellingen, bron);
        std::set<TFeitSleutel> feiten;
        QStringList inOefening;
        for (const TOefenRij& r : set) {
            [&] {
                QVERIFY2(feiten.insert(Sleutel(r.Oefening)).second, "a fact twice in a set");
                QVERIFY2(r.InOefening == (inPlan.count(Sleutel(r.Oefening)) == 1),
                         "a fact in practice only in its own rows");
            }();
            if (r.InOefening) inOefening << Naam(Sleutel(r.Oefening));
        }
        [&] {
            QCOMPARE(set.size(), std::size_t{10});
            QVERIFY(inOefening.size() <= 5);
            QCOMPARE(bron.KlassiekTeller(), -1);
        }();
        inOefening.sort();
        return inOefening;
    }

    void Antwoord(const QString& antwoorden) {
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
        plan.Controle(rijen, grens);
        verslag.Controle(rijen);
        verslag.NieuweSet();
    }

    // One set: its facts in practice and, after its check, how many are not yet "vlot".
    QString Ronde(const QString& antwoorden) {
        const QStringList inOefening = Trek();
        Antwoord(antwoorden);
        return (inOefening.isEmpty() ? QStringLiteral("-") : inOefening.join(u' ')) +
               QStringLiteral(" / %1").arg(plan.NogNietVlot());
    }
};

} // namespace

class TstOefenPlan : public QObject {
    Q_OBJECT
private slots:
    void schema_data();
    void schema();
    void dertigZwakkeFeiten();
    void vulling_data();
    void vulling();
    void strengereGrens();
    void tekens_data();
    void tekens();
    void alleenDeEersteControle();
    void zelfdeSetOpnieuw();
    void einde();
};

void TstOefenPlan::schema_data() {
    QTest::addColumn<QString>("geschiedenis");
    QTest::addColumn<int>("grens");
    QTest::addColumn<QStringList>("antwoorden"); // per set
    QTest::addColumn<QStringList>("sets");       // per set: its facts in practice / not yet vlot

    QTest::newRow("missed: the next set; right: after one set between; vlot: leaves")
        << "7x8- 3x4-" << 3000 << QStringList{"7x8-", "", "", ""}
        << QStringList{"3x4 7x8 / 2", "7x8 / 2", "3x4 / 1", "7x8 / 0"};
    QTest::newRow("slow is asked again as missed is")
        << "7x8-" << 3000 << QStringList{"7x8+5000", "", "", ""}
        << QStringList{"7x8 / 1", "7x8 / 1", "- / 1", "7x8 / 0"};
    QTest::newRow("geen tijd: slow counts as right")
        << "7x8-" << -1 << QStringList{"7x8+5000", "", ""}
        << QStringList{"7x8 / 1", "- / 1", "7x8 / 0"};
    QTest::newRow("one within before practice: vlot after one more")
        << "7x8+1000 | 7x8-" << 3000 << QStringList{""} << QStringList{"7x8 / 0"};
    QTest::newRow("a weak fact slow, not missed, is practised too")
        << "7x8+4000 2x2+1000" << 3000 << QStringList{"", "", ""}
        << QStringList{"7x8 / 1", "- / 1", "7x8 / 0"};
    QTest::newRow("more due than fit: the most often missed first, then in the order missed")
        << "1x3- 1x4- 1x6- 1x7- 1x8- 1x9- 2x3- | 2x3- 1x9- | 2x3-" << 3000
        << QStringList{"", "", ""}
        << QStringList{"1x3 1x4 1x6 1x9 2x3 / 7", "1x7 1x8 / 7", "1x3 1x4 1x6 1x9 2x3 / 2"};
    QTest::newRow("missed goes before a fact due after a right answer, missed more often")
        << "1x2- 1x3- 1x4- 1x5- 1x6- 1x7- | 1x2- 1x3- 1x4- 1x5- 1x6- | 1x2- 1x3- 1x4- 1x5- 1x6-"
        << 3000 << QStringList{"", "1x7-", ""}
        << QStringList{"1x2 1x3 1x4 1x5 1x6 / 6", "1x7 / 6", "1x2 1x3 1x4 1x5 1x7 / 2"};
    QTest::newRow("missed in practice goes before facts waiting longer, missed less often")
        << "1x2- 1x3- 1x4- 1x5- 1x6- 1x7- 1x8- 1x9- 2x3- 2x4- 2x5- 2x6-" << 3000
        << QStringList{"1x2- 1x3- 1x4- 1x5- 1x6-", ""}
        << QStringList{"1x2 1x3 1x4 1x5 1x6 / 12", "1x2 1x3 1x4 1x5 1x6 / 12"};
    QTest::newRow("a known fact missed in the fill joins practice")
        << "7x8- 9x9+1000 | 9x9+1000" << 3000 << QStringList{"9x9-", "", "", ""}
        << QStringList{"7x8 / 2", "9x9 / 2", "7x8 / 1", "9x9 / 0"};
    QTest::newRow("missed again and again: asked in every set")
        << "7x8-" << 3000 << QStringList{"7x8-", "7x8-", "7x8+9000", "", "", ""}
        << QStringList{"7x8 / 1", "7x8 / 1", "7x8 / 1", "7x8 / 1", "- / 1", "7x8 / 0"};
}

void TstOefenPlan::schema() {
    QFETCH(QString, geschiedenis);
    QFETCH(int, grens);
    QFETCH(QStringList, antwoorden);
    QFETCH(QStringList, sets);
    TOefening_ o(geschiedenis, grens);
    QStringList uit;
    for (const QString& a : antwoorden) {
        QVERIFY(!o.plan.AllesVlot());
        uit << o.Ronde(a);
        if (QTest::currentTestFailed()) return;
    }
    QCOMPARE(uit, sets);
    QCOMPARE(o.plan.AllesVlot(), sets.last().endsWith(QLatin1String(" / 0")));
}

// Thirty weak facts at once: five a set, each asked once before any is asked again, and all
// "vlot" exactly after each was right within the limit twice.
void TstOefenPlan::dertigZwakkeFeiten() {
    QString geschiedenis;
    for (int t = 1; t <= 3; ++t) {
        for (int v = 1; v <= 10; ++v)
            geschiedenis += QStringLiteral("%1x%2- ").arg(v).arg(t + 5);
        geschiedenis += u'|';
    }
    TOefening_ o(geschiedenis);
    QCOMPARE(o.plan.NogNietVlot(), std::size_t{30});
    QStringList gevraagd;
    for (int set = 1; set <= 12; ++set) {
        QVERIFY(!o.plan.AllesVlot());
        const QStringList inOefening = o.Trek();
        if (QTest::currentTestFailed()) return;
        QCOMPARE(inOefening.size(), 5);
        if (set <= 6) gevraagd << inOefening;
        o.Antwoord({});
        QCOMPARE(o.plan.NogNietVlot(), std::size_t(set <= 6 ? 30 : 30 - 5 * (set - 6)));
    }
    gevraagd.removeDuplicates();
    QCOMPARE(gevraagd.size(), 30);
    QVERIFY(o.plan.AllesVlot());
}

void TstOefenPlan::vulling_data() {
    QTest::addColumn<QString>("geschiedenis");
    QTest::addColumn<QString>("maxTafel");
    QTest::addColumn<bool>("onderliggend");
    QTest::addColumn<QString>("maxVermenigvuldiger");
    QTest::addColumn<bool>("variabel");
    QTest::addColumn<QString>("soorten"); // rows in practice, known, in the range, beyond it
    QTest::addColumn<QStringList>("bereik"); // the range's facts every draw holds

    QTest::newRow("known facts first")
        << "7x8- 4x6+1000 8x9+1000 3x7+1000 6x6+1000 7x7+1000 9x4+1000 6x8+1000 4x8+1000 "
           "9x3+1000 9x6+1000 2x2+1000"
        << "10" << true << "10" << true << "1 9 0 0" << QStringList{};
    QTest::newRow("few known: the whole small range, then beyond it")
        << "7x8- 9x9+1000 | 9x9+1000 6x7+1000" << "3" << false << "4" << true << "1 2 4 3"
        << QStringList{"1x3", "2x3", "3x3", "4x3"};
    QTest::newRow("right but slow is not known")
        << "7x8- 4x6+5000 | 4x6+5000" << "3" << false << "1" << false << "2 0 1 7"
        << QStringList{"1x3"};
    QTest::newRow("a large fixed table: its easiest multipliers")
        << "7x8-" << "1000" << false << "10" << true << "1 0 9 0"
        << QStringList{"1x1000", "10x1000", "2x1000", "5x1000"};
    QTest::newRow("a negative fixed multiplier by its absolute value")
        << "7x8-" << "2" << false << "-6" << false << "1 0 1 8" << QStringList{"6x2"};
}

// The rows besides the facts in practice: known facts (last right within the limit), then the
// settings' range easiest first, then beyond it; never a fact in practice.
void TstOefenPlan::vulling() {
    QFETCH(QString, geschiedenis);
    QFETCH(QString, maxTafel);
    QFETCH(bool, onderliggend);
    QFETCH(QString, maxVermenigvuldiger);
    QFETCH(bool, variabel);
    QFETCH(QString, soorten);
    QFETCH(QStringList, bereik);
    TOefening_ o(geschiedenis);
    o.instellingen.MaxTafel = maxTafel.toStdString();
    o.instellingen.Onderliggend = onderliggend;
    o.instellingen.MaxVermenigvuldiger = maxVermenigvuldiger.toStdString();
    o.instellingen.Variabel = variabel;
    const auto inBereik = [&](const TFeitSleutel& f) {
        const auto past = [](std::uint64_t term, const QString& max, bool varieert) {
            const auto m = std::abs(max.toLongLong());
            return varieert ? term >= 1 && term <= std::uint64_t(std::max(m, 1LL))
                            : term == std::uint64_t(m);
        };
        return past(f.first, maxTafel, onderliggend) &&
               past(f.second, maxVermenigvuldiger, variabel);
    };
    // Every draw, not one that happens to fit.
    for (int keer = 0; keer < 20; ++keer) {
        o.Trek();
        if (QTest::currentTestFailed()) return;
        const std::vector<TFeitSleutel> lijst = o.plan.InOefening();
        const std::set<TFeitSleutel> inOefeningNu(lijst.begin(), lijst.end());
        int inOefening = 0, bekend = 0, inDeRange = 0, buiten = 0;
        QStringList bereikUit;
        for (const TOefenRij& r : o.set) {
            const TFeitSleutel f = Sleutel(r.Oefening);
            const auto pogingen = o.verslag.LaatstePogingen(f.first, f.second);
            const bool isBekend = !pogingen.empty() && pogingen.back().Binnen(o.grens);
            QCOMPARE(r.InOefening, inOefeningNu.count(f) == 1);
            if (r.InOefening) {
                ++inOefening;
            } else if (isBekend) {
                ++bekend;
            } else if (inBereik(f)) {
                ++inDeRange;
                bereikUit << Naam(f);
            } else {
                ++buiten;
                // Beyond the range the easiest facts come first: there are enough with a 1.
                QVERIFY2(f.first == 1 || f.second == 1, qPrintable(Naam(f)));
            }
        }
        bereikUit.sort();
        QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                     .arg(inOefening)
                     .arg(bekend)
                     .arg(inDeRange)
                     .arg(buiten),
                 soorten);
        for (const QString& f : bereik)
            QVERIFY2(bereikUit.contains(f), qPrintable(f));
    }
}

// A stricter limit during practice: a fact right but slow is known no longer, so it fills no row.
void TstOefenPlan::strengereGrens() {
    TOefening_ o("7x8- 4x6+5000 | 4x6+5000", -1);
    o.instellingen.MaxTafel = "3";
    o.instellingen.Onderliggend = false;
    o.instellingen.MaxVermenigvuldiger = "1";
    o.instellingen.Variabel = false;
    QCOMPARE(o.Trek(), QStringList{"7x8"});
    QVERIFY(std::any_of(o.set.begin(), o.set.end(),
                        [](const TOefenRij& r) { return Naam(Sleutel(r.Oefening)) == "4x6"; }));
    o.grens = standaardVlotGrensMs;
    o.plan.ZetGrens(o.grens);
    for (int keer = 0; keer < 10; ++keer) {
        o.Trek(true);
        for (const TOefenRij& r : o.set)
            QVERIFY(Naam(Sleutel(r.Oefening)) != "4x6");
    }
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

// Only a set's first check schedules: checking it again with other answers changes nothing.
void TstOefenPlan::alleenDeEersteControle() {
    TOefening_ o("7x8- 3x4-");
    o.Trek();
    std::vector<TGecontroleerdeRij> rijen;
    for (const TOefenRij& r : o.set)
        rijen.push_back({r.Oefening.Vermenigvuldiger, r.Oefening.Tafel, TOordeel::Goed, 1000});
    o.plan.Controle(rijen, o.grens);
    for (TGecontroleerdeRij& r : rijen)
        r.Oordeel = TOordeel::Fout;
    o.plan.Controle(rijen, o.grens);
    // Right within the limit in the first check: neither is due in the next set.
    QCOMPARE(o.Trek(), QStringList{});
    QCOMPARE(o.plan.NogNietVlot(), std::size_t{2});
}

// The print dialog's return draws the set afresh: the same facts in practice, the schedule's
// clock where it was; once the set is checked, the next set.
void TstOefenPlan::zelfdeSetOpnieuw() {
    TOefening_ o("1x2- 1x3- 1x4- 1x5- 1x6- 1x7- 1x8-");
    const QStringList eerste = o.Trek();
    QCOMPARE(o.plan.SetNummer(), std::uint64_t{1});
    QCOMPARE(o.Trek(true), eerste);
    QCOMPARE(o.plan.SetNummer(), std::uint64_t{1});
    o.Antwoord({});
    QCOMPARE(o.Trek(true), QStringList({"1x7", "1x8"}));
    QCOMPARE(o.plan.SetNummer(), std::uint64_t{2});
}

// Practice ends when every fact taken in is "vlot"; with nothing weak there is nothing to do, and
// a plan not begun or stopped is not "Alles vlot!".
void TstOefenPlan::einde() {
    TOefenPlan plan;
    QVERIFY(!plan.AllesVlot());
    TSessieVerslag verslag;
    Speel(verslag, "7x8+1000 | 7x8+1000");
    plan.Begin(verslag, standaardVlotGrensMs);
    QVERIFY(plan.Loopt());
    QVERIFY(plan.AllesVlot());
    plan.Stop();
    QVERIFY(!plan.Loopt());
    QVERIFY(!plan.AllesVlot());

    // A wider limit makes a fact "vlot" at once: it leaves practice.
    Speel(verslag, "7x8+4000 | 7x8+4000");
    plan.Begin(verslag, standaardVlotGrensMs);
    QCOMPARE(plan.NogNietVlot(), std::size_t{1});
    plan.ZetGrens(5000);
    QVERIFY(plan.AllesVlot());
}

QTEST_APPLESS_MAIN(TstOefenPlan)
#include "tst_oefenplan.moc"
