// The record of a competition without its window: which facts the pupil should practise, how
// many are shown, and the pace.
#include "Verslag.h"
#include "Wedstrijd.h"

#include <QTest>

#include <climits>

namespace {

// A competition written as text. Sets are separated by "|"; the last one ends with the time,
// the others with VOLGENDE OEFENING. A set's checks are separated by "/", the last one counts.
// A row is "MxT" and its answer: "+" right, "-" wrong, "." left empty (judged wrong).
// The unreached rows of the last set follow from its last check's empty answers.
void Speel(TSessieVerslag& sessie, TWedstrijdVerslag& v, const QString& verloop) {
    // Begin comes before any check is passed to the session, because a check given to the session
    // before Begin is not recorded (see alleenTijdensDeWedstrijd).
    v.Begin();
    // The text is split on "|" only, so "2x3+ | 6x7+" gives two sets that keep their surrounding
    // spaces; the row split below skips the empty parts those spaces leave.
    const QStringList sets = verloop.split(QLatin1Char('|'));
    for (qsizetype s = 0; s < sets.size(); ++s) {
        // It is declared once per set but cleared for each check, so after the inner loop it holds
        // only the set's last check. Only the last set's copy is ever read, to count its unreached
        // rows.
        std::vector<std::string> antwoorden;
        for (const QString& controle : sets[s].split(QLatin1Char('/'))) {
            std::vector<TGecontroleerdeRij> rijen;
            // Clearing here means an earlier check of the same set leaves nothing behind, matching
            // how a second check replaces the first.
            antwoorden.clear();
            for (const QString& rij : controle.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                // The last character is the judgement and the rest is the sum. For "-3x4-" the
                // answer is '-', chopped(1) leaves "-3x4", and splitting on 'x' gives "-3" and
                // "4", so a term's minus sign survives.
                const QChar antwoord = rij.back();
                const QStringList termen = rij.chopped(1).split(QLatin1Char('x'));
                // Both '-' and '.' become Fout; only '+' is Goed.
                rijen.push_back({termen[0].toStdString(), termen[1].toStdString(),
                                 antwoord == u'+' ? TOordeel::Goed : TOordeel::Fout});
                // Only emptiness matters to OnbereikteRijen; "12" stands for any filled answer and
                // is not compared with the product.
                antwoorden.push_back(antwoord == u'.' ? "" : "12");
            }
            sessie.Controle(rijen);
        }
        // Every set but the last is left with VOLGENDE. The last set is ended by the time, and its
        // unreached rows come from its last check. For "2x3+ 4x5- 6x7. 8x9. 3x3." the answers end
        // in three empties, so three rows are unreached and two are made.
        if (s + 1 < sets.size()) {
            sessie.NieuweSet();
        } else {
            // The session learns how many trailing rows were never reached, so those empty rows
            // count neither as made nor as missed.
            sessie.Einde(static_cast<std::size_t>(OnbereikteRijen(antwoorden)));
            // The session ends before the record, so the record sees the finished last set.
            v.Einde();
        }
    }
}

// "7 x 8 = 56 #2": the fact as shown and how often it was missed.
QStringList Feiten(const std::vector<TFeit>& feiten) {
    QStringList uit;
    // The list keeps NogOefenen's order, so comparing lists also checks the order.
    for (const TFeit& f : feiten)
        uit << QStringLiteral("%1 #%2").arg(QString::fromStdString(FeitTekst(f))).arg(f.Gemist);
    return uit;
}

} // namespace

// Each nogOefenen row plays one whole competition and checks the count made and the facts to
// practise. inkorten checks the shortening of the list alone, and tempo checks the pace alone.
class TstVerslag : public QObject {
    Q_OBJECT
private slots:
    void nogOefenen_data();
    void nogOefenen();
    void alleenTijdensDeWedstrijd();
    void inkorten_data();
    void inkorten();
    void tempo_data();
    void tempo();
};

// The columns are the competition in Speel's notation, the rows counted as made, and the expected
// facts in their expected order.
void TstVerslag::nogOefenen_data() {
    QTest::addColumn<QString>("verloop");
    QTest::addColumn<int>("gemaakt");
    QTest::addColumn<QStringList>("feiten");
    QTest::newRow("all right") << "2x3+ 4x5+ | 6x7+" << 3 << QStringList{};
    QTest::newRow("several sets, in the order met")
        << "2x3- 4x5+ 9x9+ | 6x7- 2x3+ 5x5+ | 8x8+ 3x9- 1x1+" << 9
        << QStringList{"2 x 3 = 6 #1", "6 x 7 = 42 #1", "3 x 9 = 27 #1"};
    // Only the second check of the first set counts: 2x3 and 6x6 are now right, so 4x5 is missed
    // once. The count made is 3 from that set plus 1.
    QTest::newRow("a second check replaces the first")
        << "2x3- 4x5- 6x6-/2x3+ 4x5- 6x6+ | 1x1+" << 4 << QStringList{"4 x 5 = 20 #1"};
    QTest::newRow("a wrong check made right before VOLGENDE")
        << "2x3- 4x5-/2x3+ 4x5+ | 7x7+" << 3 << QStringList{};
    QTest::newRow("the last set checked twice at the end")
        << "2x3+ | 5x5- 6x6./5x5+ 6x6-" << 3 << QStringList{"6 x 6 = 36 #1"};
    QTest::newRow("unreached rows left out")
        << "2x3+ 4x5- 6x7. 8x9. 3x3." << 2 << QStringList{"4 x 5 = 20 #1"};
    // 4x5 is empty but counts as reached because 6x7 below it is filled. Only 3x3, after the last
    // filled row, is unreached, which leaves four rows made.
    QTest::newRow("an empty row above a filled one was reached")
        << "2x3+ 4x5. 6x7+ 8x9- 3x3." << 4 << QStringList{"4 x 5 = 20 #1", "8 x 9 = 72 #1"};
    QTest::newRow("empty rows of a set left with VOLGENDE were reached")
        << "2x3+ 4x5. 6x7. | 9x9+" << 4 << QStringList{"4 x 5 = 20 #1", "6 x 7 = 42 #1"};
    QTest::newRow("nothing attempted") << "2x3. 4x5. 6x7." << 0 << QStringList{};
    // 7x8 and 8x7 are one fact, missed twice in the first set and once in the second, giving #3.
    // It comes before 3x4 because it was missed more often.
    QTest::newRow("commuted twins are one fact")
        << "7x8- 3x4- 8x7- | 7x8+ 8x7-" << 5 << QStringList{"7 x 8 = 56 #3", "3 x 4 = 12 #1"};
    QTest::newRow("a twin keeps the form met first")
        << "8x7- | 7x8-" << 2 << QStringList{"8 x 7 = 56 #2"};
    // -3x4 and 4x-3 are twins (#2), and so are -3x-4 and -4x-3 (#2). The empty -4x-3 counts as
    // reached because 3x-4 after it is filled. 3x-4 is a fact of its own although its product
    // equals -3x4's.
    QTest::newRow("negative terms")
        << "-3x4- 4x-3- -3x-4- -4x-3. 3x-4-" << 5
        << QStringList{"-3 x 4 = -12 #2", "-3 x -4 = 12 #2", "3 x -4 = -12 #1"};
    QTest::newRow("zero") << "0x7- 7x0- 0x-7-" << 3 << QStringList{"0 x 7 = 0 #2", "0 x -7 = 0 #1"};
    QTest::newRow("the same row twice in a set counts twice")
        << "6x6- 6x6- 2x2-" << 3 << QStringList{"6 x 6 = 36 #2", "2 x 2 = 4 #1"};
    // 5x6 with its twin 6x5 and 2x2 are both missed twice. 5x6 leads because it was met first, and
    // 9x9 stays ahead of 1x2 for the same reason.
    QTest::newRow("ties keep the order met")
        << "5x6- 2x2- 9x9- 6x5- 2x2- 1x2-" << 6
        << QStringList{"5 x 6 = 30 #2", "2 x 2 = 4 #2", "9 x 9 = 81 #1", "1 x 2 = 2 #1"};
    // 5x6 is missed in all three sets (once as 6x5), giving #3. 4x4 is missed in the second set
    // and first in the third, giving #2; its later right answer takes nothing away.
    QTest::newRow("missed more often goes first")
        << "9x9- 5x6- | 6x5- 4x4- | 4x4- 4x4+ 5x6-" << 7
        << QStringList{"5 x 6 = 30 #3", "4 x 4 = 16 #2", "9 x 9 = 81 #1"};
    // The products pass the int range (999999 × -999999 = -999998000001), so they are computed and
    // shown at a wider width.
    QTest::newRow("large terms") << "999999x-999999- 123456x654321-" << 2
                                 << QStringList{"999999 x -999999 = -999998000001 #1",
                                                "123456 x 654321 = 80779853376 #1"};
}

void TstVerslag::nogOefenen() {
    QFETCH(QString, verloop);
    QFETCH(int, gemaakt);
    QFETCH(QStringList, feiten);
    TSessieVerslag sessie;
    // The record is built on the session and learns of checks through it: the test speaks only to
    // the session between Begin and Einde.
    TWedstrijdVerslag v(sessie);
    Speel(sessie, v, verloop);
    QCOMPARE(v.Gemaakt(), gemaakt);
    QCOMPARE(Feiten(v.NogOefenen()), feiten);
    // After Einde the record no longer takes checks.
    QVERIFY(!v.Neemt());
}

// Only a competition is recorded, from START to its end; RESET forgets it.
void TstVerslag::alleenTijdensDeWedstrijd() {
    const std::vector<TGecontroleerdeRij> fout = {{"7", "8", TOordeel::Fout}};
    const std::vector<TGecontroleerdeRij> ander = {{"2", "9", TOordeel::Fout}};
    TSessieVerslag s;
    TWedstrijdVerslag v(s);
    s.Controle(fout); // the normal drill
    // Einde without a Begin leaves the record empty.
    v.Einde();
    QCOMPARE(v.Gemaakt(), 0);
    QVERIFY(v.NogOefenen().empty());

    s.NieuweSet();
    v.Begin();
    // Neemt becomes true from Begin until the end.
    QVERIFY(v.Neemt());
    s.Controle(fout);
    // No rows were left unreached.
    s.Einde(0);
    v.Einde();
    QCOMPARE(Feiten(v.NogOefenen()), QStringList{"7 x 8 = 56 #1"});
    s.Controle(ander); // after the end nothing more is taken
    s.NieuweSet();
    // A second Einde changes nothing already recorded.
    v.Einde();
    QCOMPARE(Feiten(v.NogOefenen()), QStringList{"7 x 8 = 56 #1"});
    QCOMPARE(v.Gemaakt(), 1);

    v.Vergeet(); // RESET
    QVERIFY(!v.Neemt());
    QCOMPARE(v.Gemaakt(), 0);
    QVERIFY(v.NogOefenen().empty());

    // RESET during the countdown forgets the checked set too; a new start begins empty.
    s.NieuweSet();
    // A set is checked and closed and a second is checked, then Vergeet drops both. The Begin that
    // follows starts empty, which is why only 2x9 is found.
    v.Begin();
    s.Controle(fout);
    s.NieuweSet();
    s.Controle(fout);
    v.Vergeet();
    s.NieuweSet();
    v.Begin();
    s.Controle(ander);
    s.Einde(0);
    v.Einde();
    QCOMPARE(Feiten(v.NogOefenen()), QStringList{"2 x 9 = 18 #1"});
    QCOMPARE(v.Gemaakt(), 1);
}

// The columns are the number of facts, the lines available, how many facts are shown, and how many
// are summed up as more.
void TstVerslag::inkorten_data() {
    QTest::addColumn<int>("aantal");
    QTest::addColumn<int>("regels");
    QTest::addColumn<int>("getoond");
    QTest::addColumn<int>("meer");
    QTest::newRow("none") << 0 << 5 << 0 << 0;
    QTest::newRow("fewer than fit") << 3 << 5 << 3 << 0;
    QTest::newRow("exactly as many as fit") << 5 << 5 << 5 << 0;
    // Six facts in five lines: one line is given up to count the rest, so four are shown and two
    // more. When all fit, as with five in five, no line is given up.
    QTest::newRow("one more than fit") << 6 << 5 << 4 << 2;
    QTest::newRow("many more") << 40 << 5 << 4 << 36;
    // With one line there is room only for the count, so none are shown and three are more; with
    // no lines at all the answer is the same.
    QTest::newRow("one line") << 3 << 1 << 0 << 3;
    QTest::newRow("no lines") << 3 << 0 << 0 << 3;
}

void TstVerslag::inkorten() {
    QFETCH(int, aantal);
    QFETCH(int, regels);
    QFETCH(int, getoond);
    QFETCH(int, meer);
    std::vector<TFeit> feiten;
    for (int i = 0; i < aantal; ++i)
        feiten.push_back({std::to_string(i), "3", std::to_string(3 * i), aantal - i});
    const TIngekort k = KortIn(feiten, regels);
    QCOMPARE(k.Meer, meer);
    QCOMPARE(static_cast<int>(k.Getoond.size()), getoond);
    // The first ones are kept, in their order.
    QVERIFY(std::equal(k.Getoond.begin(), k.Getoond.end(), feiten.begin()));
}

void TstVerslag::tempo_data() {
    QTest::addColumn<int>("punten");
    QTest::addColumn<int>("gemaakt");
    QTest::addColumn<int>("minuten");
    QTest::addColumn<QString>("goedPerMinuut");
    QTest::addColumn<QString>("secondenPerOefening");
    // 13 right in 2 minutes is 6.5 a minute. 120 seconds over 14 made is 8.57 seconds each, cut to
    // "8,5". A comma is the decimal sign.
    QTest::newRow("13 of 14 in two minutes") << 13 << 14 << 2 << "6,5"
                                             << "8,5";
    QTest::newRow("whole numbers have no comma") << 20 << 20 << 5 << "4"
                                                 << "15";
    // 2 / 3 = 0.66 is cut to "0,6", and 180 s / 7 = 25.71 is cut to "25,7"; neither is rounded up.
    QTest::newRow("cut, not rounded") << 2 << 7 << 3 << "0,6"
                                      << "25,7";
    QTest::newRow("none right") << 0 << 10 << 1 << "0"
                                << "6";
    // When a divisor is zero (nothing made, or no minutes), both figures are "0".
    QTest::newRow("nothing attempted") << 0 << 0 << 1 << "0"
                                       << "0";
    QTest::newRow("no minutes") << 5 << 10 << 0 << "0"
                                << "0";
    // INT_MAX / 999 = 2149633.28 is cut to "2149633,2". 999 × 60 / INT_MAX is far below 0.1 but
    // not zero, so it is written "0,0" and not the plain "0" of a whole number.
    QTest::newRow("a tiny pace is cut to one decimal") << INT_MAX << INT_MAX << 999 << "2149633,2"
                                                       << "0,0";
}

void TstVerslag::tempo() {
    QFETCH(int, punten);
    QFETCH(int, gemaakt);
    QFETCH(int, minuten);
    QFETCH(QString, goedPerMinuut);
    QFETCH(QString, secondenPerOefening);
    const TTempo t = BerekenTempo(punten, gemaakt, minuten);
    QCOMPARE(QString::fromStdString(t.GoedPerMinuut), goedPerMinuut);
    QCOMPARE(QString::fromStdString(t.SecondenPerOefening), secondenPerOefening);
}

// The slots run without any application object.
QTEST_APPLESS_MAIN(TstVerslag)
#include "tst_verslag.moc"
