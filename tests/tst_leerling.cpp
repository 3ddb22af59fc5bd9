// The simulated pupil's own parts: its arithmetic against known values and the C library, its
// memory models on the effects they exist to show, its command line, and a run that gives the
// same bytes twice in one process.
#include "Geheugen.h"
#include "Leerling.h"
#include "Rekenen.h"
#include "Schemas.h"
#include "Uitslag.h"

#include <QTest>

#include <cmath>

using namespace leerling;

Q_DECLARE_METATYPE(leerling::TModel)

namespace {

// A memory with no offsets and the model's own values (actr2 at its mean decay intercept).
std::unique_ptr<TGeheugen> Leeg(TModel model) {
    const TWaarden w = ModelWaarden(model);
    const double a = model == TModel::Actr2 ? w["a_gem"] : w["a"];
    return MaakGeheugen(model, w, std::vector<double>(aantalFeiten, 0.0), a);
}

constexpr int zevenMaalAcht = 7 * 13 + 8;

// The fact met at these moments (seconds from the start, within one session), then the clock
// moved to `meetMoment` within the session and on by `later` between sessions.
std::unique_ptr<TGeheugen> Na(TModel model, const std::vector<double>& momenten, double meetMoment,
                              double later) {
    auto g = Leeg(model);
    double nu = 0.0;
    for (const double t : momenten) {
        g->Verstrijk(t - nu, false);
        nu = t;
        g->Poging(zevenMaalAcht, true);
    }
    g->Verstrijk(meetMoment - nu, false);
    g->Verstrijk(later, true);
    return g;
}

} // namespace

class TstLeerling : public QObject {
    Q_OBJECT
private slots:
    void exp_data();
    void exp();
    void log_data();
    void log();
    void tegenDeCBibliotheek();
    void normaalKwantiel_data();
    void normaalKwantiel();
    void bronHerhaaltZich();
    void model_data();
    void model();
    void gespreidWintNaEenDag_data();
    void gespreidWintNaEenDag();
    void kwantiel_data();
    void kwantiel();
    void schema_data();
    void schema();
    void gemistVraagtWatFoutWas();
    void herhalingGroeitRondEenFeit();
    void opties_data();
    void opties();
    void tweeKeerDezelfdeBytes();
};

// Reference values to 16 or more digits, worked out in 30-digit decimal arithmetic elsewhere.
void TstLeerling::exp_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("0") << 0.0 << 1.0;
    QTest::newRow("1") << 1.0 << 2.718281828459045235;
    QTest::newRow("-1") << -1.0 << 0.3678794411714423216;
    QTest::newRow("0.5") << 0.5 << 1.648721270700128147;
    QTest::newRow("ln 2 / 2, the reduction's edge") << 0.34657359027997265 << 1.414213562373095049;
    QTest::newRow("10") << 10.0 << 22026.46579480671652;
    QTest::newRow("-20") << -20.0 << 2.061153622438557828e-9;
    QTest::newRow("700") << 700.0 << 1.014232054735004509e304;
    QTest::newRow("-700") << -700.0 << 9.859676543759770e-305;
}

void TstLeerling::exp() {
    QFETCH(double, x);
    QFETCH(double, verwacht);
    QVERIFY2(std::fabs(Exp(x) - verwacht) <= 1e-13 * verwacht,
             qPrintable(QString::number(Exp(x), 'g', 17)));
}

void TstLeerling::log_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("1") << 1.0 << 0.0;
    QTest::newRow("2") << 2.0 << 0.6931471805599453094;
    QTest::newRow("10") << 10.0 << 2.302585092994045684;
    QTest::newRow("0.7, just below the split at sqrt 1/2 times 2") << 0.7 << -0.3566749439387323790;
    QTest::newRow("0.71, just above it") << 0.71 << -0.3424903089467759740;
    QTest::newRow("e") << 2.718281828459045235 << 1.0;
    QTest::newRow("1e-300") << 1e-300 << -690.7755278982137052;
    QTest::newRow("86400") << 86400.0 << 11.36674295479214699;
}

void TstLeerling::log() {
    QFETCH(double, x);
    QFETCH(double, verwacht);
    QVERIFY2(std::fabs(Log(x) - verwacht) <= 1e-14 * std::max(1.0, std::fabs(verwacht)),
             qPrintable(QString::number(Log(x), 'g', 17)));
}

// Over the whole range the model meets, ours and the C library's agree to about 1e-13: any
// slip in a coefficient or the reduction shows somewhere on the grid.
void TstLeerling::tegenDeCBibliotheek() {
    for (double x = -40.0; x <= 40.0; x += 0.0137) {
        const double verwacht = std::exp(x);
        QVERIFY2(std::fabs(Exp(x) - verwacht) <= 1e-13 * verwacht, qPrintable(QString::number(x)));
    }
    for (double x = 1e-9; x <= 1e9; x *= 1.0371) {
        const double verwacht = std::log(x);
        QVERIFY2(std::fabs(Log(x) - verwacht) <= 1e-13 * std::max(1.0, std::fabs(verwacht)),
                 qPrintable(QString::number(x)));
    }
    QVERIFY(std::isnan(Log(-1.0)));
    QCOMPARE(Log(0.0), -std::numeric_limits<double>::infinity());
}

void TstLeerling::normaalKwantiel_data() {
    QTest::addColumn<double>("p");
    QTest::addColumn<double>("z");
    QTest::newRow("median") << 0.5 << 0.0;
    QTest::newRow("one sd") << 0.8413447460685429486 << 1.0;
    QTest::newRow("minus one sd") << 0.1586552539314570514 << -1.0;
    QTest::newRow("97.5 %") << 0.975 << 1.959963984540054;
    QTest::newRow("2.5 %, the lower piece") << 0.025 << -1.959963984540054;
    QTest::newRow("0.1 %") << 0.001 << -3.090232306167814;
    QTest::newRow("99.99 %, the upper piece") << 0.9999 << 3.719016485455709;
    QTest::newRow("1e-10") << 1e-10 << -6.361340902404056;
}

void TstLeerling::normaalKwantiel() {
    QFETCH(double, p);
    QFETCH(double, z);
    QVERIFY2(std::fabs(NormaalKwantiel(p) - z) <= 1e-8 * std::max(1.0, std::fabs(z)),
             qPrintable(QString::number(NormaalKwantiel(p), 'g', 17)));
}

// The same seed replays the same draws, another seed does not; every uniform draw is inside
// (0, 1) and every whole draw below its bound.
void TstLeerling::bronHerhaaltZich() {
    TBron a(7), b(7), c(8);
    bool anders = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.Uniform();
        QCOMPARE(x, b.Uniform());
        QVERIFY(x > 0.0 && x < 1.0);
        anders = anders || c.Uniform() != x;
        const std::uint64_t n = static_cast<std::uint64_t>(i % 7 + 1);
        const std::uint64_t g = a.Geheel(n);
        QCOMPARE(g, b.Geheel(n));
        QVERIFY(g < n);
        c.Geheel(n);
    }
    QVERIFY(anders);
    QVERIFY(Mix(7, 1) != Mix(7, 2));
    QVERIFY(Mix(7, 1) != Mix(8, 1));
}

void TstLeerling::model_data() {
    QTest::addColumn<TModel>("model");
    QTest::newRow("actr1") << TModel::Actr1;
    QTest::newRow("actr2") << TModel::Actr2;
    QTest::newRow("hlr") << TModel::Hlr;
}

// What every model must show: a fact never met is not recalled; more practice gives a stronger
// memory than less; a longer delay a weaker one; a x b and b x a are one memory; a miss does not
// strengthen it.
void TstLeerling::model() {
    QFETCH(TModel, model);
    const int achtMaalZeven = 8 * 13 + 7;
    QCOMPARE(*FeitIndex(7, 8), zevenMaalAcht);
    QCOMPARE(*FeitIndex(8, 7), zevenMaalAcht);
    QVERIFY(achtMaalZeven != zevenMaalAcht);

    const auto leeg = Leeg(model);
    QCOMPARE(leeg->Kans(zevenMaalAcht), 0.0);
    QCOMPARE(leeg->Activatie(zevenMaalAcht), -std::numeric_limits<double>::infinity());

    const auto eenKeer = Na(model, {0}, 300, 3600);
    const auto vierKeer = Na(model, {0, 60, 120, 180}, 300, 3600);
    QVERIFY(eenKeer->Kans(zevenMaalAcht) > 0.0);
    QVERIFY(vierKeer->Activatie(zevenMaalAcht) > eenKeer->Activatie(zevenMaalAcht));
    QVERIFY(vierKeer->Kans(zevenMaalAcht) > eenKeer->Kans(zevenMaalAcht));

    const auto naEenUur = Na(model, {0, 60, 120, 180}, 300, 3600);
    const auto naEenWeek = Na(model, {0, 60, 120, 180}, 300, 7 * 86400.0);
    QVERIFY(naEenWeek->Kans(zevenMaalAcht) < naEenUur->Kans(zevenMaalAcht));
    QVERIFY(naEenWeek->Activatie(zevenMaalAcht) < naEenUur->Activatie(zevenMaalAcht));

    // The probability Kans() gives is the one KansBij() gives at the activation.
    QVERIFY(std::fabs(naEenUur->KansBij(naEenUur->Activatie(zevenMaalAcht)) -
                      naEenUur->Kans(zevenMaalAcht)) < 1e-9);

    // A miss: the memory is no stronger than without it.
    auto gemist = Na(model, {0, 60}, 120, 0);
    const double voor = gemist->Activatie(zevenMaalAcht);
    gemist->Poging(zevenMaalAcht, false);
    QVERIFY(gemist->Activatie(zevenMaalAcht) <= voor);
}

void TstLeerling::gespreidWintNaEenDag_data() {
    QTest::addColumn<TModel>("model");
    QTest::newRow("actr1") << TModel::Actr1;
    QTest::newRow("actr2") << TModel::Actr2;
}

// The ACT-R models' reason to exist here: four encounters five minutes apart are remembered
// better a day later than four encounters ten seconds apart, both ending at the same moment.
// (The half-life model counts practice but not its spacing, so it is not asked this.)
void TstLeerling::gespreidWintNaEenDag() {
    QFETCH(TModel, model);
    const auto gespreid = Na(model, {0, 300, 600, 900}, 900, 86400);
    const auto gestapeld = Na(model, {870, 880, 890, 900}, 900, 86400);
    QVERIFY(gespreid->Kans(zevenMaalAcht) > gestapeld->Kans(zevenMaalAcht));
    // Right after practice it is the other way round: massed practice is fresher.
    const auto gespreidNu = Na(model, {0, 300, 600, 900}, 910, 0);
    const auto gestapeldNu = Na(model, {870, 880, 890, 900}, 910, 0);
    QVERIFY(gestapeldNu->Activatie(zevenMaalAcht) > gespreidNu->Activatie(zevenMaalAcht));
}

void TstLeerling::kwantiel_data() {
    QTest::addColumn<QList<double>>("waarden");
    QTest::addColumn<double>("q");
    QTest::addColumn<double>("verwacht");
    QTest::newRow("median of an odd count, unsorted") << QList<double>{5, 1, 3} << 0.5 << 3.0;
    QTest::newRow("median of an even count: between") << QList<double>{4, 1, 3, 2} << 0.5 << 2.5;
    QTest::newRow("lower quartile, between") << QList<double>{4, 1, 3, 2} << 0.25 << 1.75;
    QTest::newRow("upper quartile, between") << QList<double>{4, 1, 3, 2} << 0.75 << 3.25;
    QTest::newRow("one value") << QList<double>{7} << 0.25 << 7.0;
    QTest::newRow("none") << QList<double>{} << 0.5 << 0.0;
    QTest::newRow("the top") << QList<double>{2, 9, 4} << 1.0 << 9.0;
}

void TstLeerling::kwantiel() {
    QFETCH(QList<double>, waarden);
    QFETCH(double, q);
    QFETCH(double, verwacht);
    QCOMPARE(Kwantiel(std::vector<double>(waarden.begin(), waarden.end()), q), verwacht);
}

void TstLeerling::schema_data() {
    QTest::addColumn<int>("schema");
    QTest::addColumn<TModel>("model");
    for (std::size_t i = 0; i < Schemas().size(); ++i)
        for (const TModel m : {TModel::Actr1, TModel::Hlr})
            QTest::addRow("%s %s", Schemas()[i].naam.c_str(), Naam(m)) << int(i) << m;
}

// Every schedule, on three pupils: it ends with the session (no set begun after the end, and a
// set takes far less than three minutes), puts at most ten rows in a set, stays in the settings'
// range, checks something, and replays its sets exactly from the same seeds.
void TstLeerling::schema() {
    QFETCH(int, schema);
    QFETCH(TModel, model);
    const TSchemaNaam& s = Schemas()[static_cast<std::size_t>(schema)];
    const TWaarden mw = ModelWaarden(model), lw = LeerlingWaarden();
    for (std::uint64_t nummer = 0; nummer < 3; ++nummer) {
        std::vector<std::vector<TVerslagSet>> keren;
        for (int keer = 0; keer < 2; ++keer) {
            TLeerling leerling = MaakLeerling(model, mw, lw, 5, nummer);
            TLes les(*leerling.geheugen, mw, lw, 20 * 60.0, Mix(5, nummer));
            s.schema(les);
            QVERIFY(les.Voorbij());
            QVERIFY2(les.Tijd() < 20 * 60.0 + 180.0, qPrintable(QString::number(les.Tijd())));
            QVERIFY(les.verslag.Sets().size() >= 5);
            for (const TVerslagSet& set : les.verslag.Sets()) {
                QVERIFY(!set.Rijen.empty() && set.Rijen.size() <= 10);
                for (const TGecontroleerdeRij& rij : set.Rijen) {
                    const auto f = Sleutel(rij);
                    QVERIFY(f && f->first >= 1 && f->first <= 10 && f->second >= 1 &&
                            f->second <= 10);
                    QVERIFY(rij.TijdMs && *rij.TijdMs > 0);
                }
            }
            keren.push_back(les.verslag.Sets());
        }
        QCOMPARE(keren[1].size(), keren[0].size());
        for (std::size_t i = 0; i < keren[0].size(); ++i) {
            QCOMPARE(keren[1][i].Rijen.size(), keren[0][i].Rijen.size());
            for (std::size_t r = 0; r < keren[0][i].Rijen.size(); ++r) {
                const TGecontroleerdeRij &a = keren[0][i].Rijen[r], &b = keren[1][i].Rijen[r];
                QVERIFY(a.Vermenigvuldiger == b.Vermenigvuldiger && a.Tafel == b.Tafel &&
                        a.Oordeel == b.Oordeel && a.TijdMs == b.TijdMs);
            }
        }
    }
}

namespace {
// The sets a schedule left in the record of one 20-minute session of pupil `nummer`.
std::vector<TVerslagSet> Sessie(TSchema schema, std::uint64_t nummer) {
    const TWaarden mw = ModelWaarden(TModel::Actr1), lw = LeerlingWaarden();
    TLeerling leerling = MaakLeerling(TModel::Actr1, mw, lw, 9, nummer);
    TLes les(*leerling.geheugen, mw, lw, 20 * 60.0, Mix(9, nummer));
    schema(les);
    return les.verslag.Sets();
}
} // namespace

// After each drill set with wrong answers comes one set of exactly those facts, once each, in
// the order met; then a drill set again.
void TstLeerling::gemistVraagtWatFoutWas() {
    int gemisteSets = 0;
    for (std::uint64_t nummer = 0; nummer < 4; ++nummer) {
        const std::vector<TVerslagSet> sets = Sessie(Gemist, nummer);
        for (std::size_t i = 0; i < sets.size();) {
            QCOMPARE(sets[i].Rijen.size(), std::size_t{10});
            std::vector<TFeitSleutel> fout;
            for (const TGecontroleerdeRij& rij : sets[i].Rijen)
                if (rij.Oordeel == TOordeel::Fout &&
                    std::find(fout.begin(), fout.end(), *Sleutel(rij)) == fout.end())
                    fout.push_back(*Sleutel(rij));
            if (fout.empty() || i + 1 == sets.size()) {
                ++i;
                continue;
            }
            std::vector<TFeitSleutel> gevraagd;
            for (const TGecontroleerdeRij& rij : sets[i + 1].Rijen)
                gevraagd.push_back(*Sleutel(rij));
            QCOMPARE(gevraagd, fout);
            ++gemisteSets;
            i += 2;
        }
    }
    QVERIFY(gemisteSets > 0);
}

// Incremental rehearsal: a round around one unknown fact U is a run of sets of 2, 3, 4, ...
// rows, each beginning with U, each the one before with one known fact more. Drill sets always
// have ten rows, so every shorter set of three or more rows must continue the set before it, and
// some rounds run to ten rows.
void TstLeerling::herhalingGroeitRondEenFeit() {
    int heleRondes = 0;
    const auto verlengt = [](const TVerslagSet& kort, const TVerslagSet& lang) {
        if (lang.Rijen.size() != kort.Rijen.size() + 1) return false;
        for (std::size_t r = 0; r < kort.Rijen.size(); ++r)
            if (*Sleutel(lang.Rijen[r]) != *Sleutel(kort.Rijen[r])) return false;
        return true;
    };
    for (std::uint64_t nummer = 0; nummer < 4; ++nummer) {
        const std::vector<TVerslagSet> sets = Sessie(IncrementeleHerhaling, nummer);
        for (std::size_t i = 0; i < sets.size(); ++i) {
            const std::size_t n = sets[i].Rijen.size();
            const bool rondeEinde = n == 10 && i > 0 && verlengt(sets[i - 1], sets[i]);
            if (n >= 3 && n <= 9) QVERIFY2(i > 0 && verlengt(sets[i - 1], sets[i]), "a round");
            QVERIFY(n >= 2);
            if (rondeEinde) ++heleRondes;
        }
    }
    QVERIFY(heleRondes > 0);
}

void TstLeerling::opties_data() {
    QTest::addColumn<QStringList>("argumenten");
    QTest::addColumn<bool>("goed");
    QTest::addColumn<int>("modellen");
    QTest::addColumn<int>("leerlingen");
    QTest::newRow("defaults") << QStringList{} << true << 3 << 200;
    QTest::newRow("one model, few pupils")
        << QStringList{"--model", "hlr", "--pupils", "5", "--seed", "7", "--csv"} << true << 1 << 5;
    QTest::newRow("a value of the model")
        << QStringList{"--model", "actr1", "--params", "a=0.2,c=0.3"} << true << 1 << 200;
    QTest::newRow("a value of the pupil")
        << QStringList{"--params", "lees=1.2"} << true << 3 << 200;
    QTest::newRow("a value of another model")
        << QStringList{"--model", "actr1", "--params", "h0=10"} << false << 1 << 200;
    QTest::newRow("no such value") << QStringList{"--params", "zz=1"} << false << 3 << 200;
    QTest::newRow("not a number") << QStringList{"--params", "a=x"} << false << 3 << 200;
    QTest::newRow("no equals sign") << QStringList{"--params", "a"} << false << 3 << 200;
    QTest::newRow("no such model") << QStringList{"--model", "actr3"} << false << 3 << 200;
    QTest::newRow("no pupils") << QStringList{"--pupils", "0"} << false << 3 << 200;
    QTest::newRow("negative seed") << QStringList{"--seed", "-1"} << false << 3 << 200;
    QTest::newRow("option without its value") << QStringList{"--pupils"} << false << 3 << 200;
    QTest::newRow("unknown option") << QStringList{"--snel"} << false << 3 << 200;
}

void TstLeerling::opties() {
    QFETCH(QStringList, argumenten);
    QFETCH(bool, goed);
    std::vector<std::string> arg;
    for (const QString& a : argumenten)
        arg.push_back(a.toStdString());
    const auto [opties, fout] = LeesOpties(arg);
    QCOMPARE(fout.empty(), goed);
    if (!goed) return;
    QFETCH(int, modellen);
    QFETCH(int, leerlingen);
    QCOMPARE(static_cast<int>(opties.modellen.size()), modellen);
    QCOMPARE(static_cast<int>(opties.leerlingen), leerlingen);
}

// No state outlives a run: the same options twice in one process give the same bytes; a value
// given by --params reaches the models (the output changes).
void TstLeerling::tweeKeerDezelfdeBytes() {
    TOpties o;
    o.leerlingen = 3;
    o.zaad = 11;
    o.csv = true;
    const std::string eerste = Rapport(o), tweede = Rapport(o);
    QVERIFY(eerste.starts_with("schema,model,vlot_20min,binnen3s_24u,binnen3s_7d,week_dag6\n"));
    QCOMPARE(std::count(eerste.begin(), eerste.end(), '\n'), 1 + 3 * 7);
    QCOMPARE(tweede, eerste);
    o.waarden = {{"c", 0.4}};
    QVERIFY(Rapport(o) != eerste);
}

QTEST_APPLESS_MAIN(TstLeerling)
#include "tst_leerling.moc"
