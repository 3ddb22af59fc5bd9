// The recall time in the real main window, on its test clock, read back from the tafelkaart: the
// ways a pupil could keep thinking time off a row all leave it over the limit; correcting a typo
// at typing speed does not.
#include "Klok.h"
#include "Teksten.h"
#include "Vensterhulp.h"

#include <QApplication>

using namespace Hulp;

namespace {

void DrukSneltoets(const QString& besturing) {
    const QKeySequence toets = Sneltoets(besturing);
    QWidget* doel = QApplication::focusWidget();
    QVERIFY(doel);
    QTest::keyClick(doel, toets[0].key(), toets[0].keyboardModifiers());
}

// The rows get these exercises: 9 x 10 and 6 x 9 first, the rest 2 x 2.
void Zet(TForm1& w) {
    std::vector<TOefening> lijst = {{"9", "10"}, {"6", "9"}};
    lijst.resize(10, {"2", "2"});
    w.ZetOefeningen(lijst);
}

QLineEdit* Veld(const TForm1& w, int k) { return Zoek<QLineEdit>(w, Rij(k, "Result")); }

} // namespace

class TstDenktijdVenster : public QObject {
    Q_OBJECT
private slots:
    void rijTijd_data();
    void rijTijd();
    void oefenenTussendoor();
};

// Each fact right at once in a first set (within the limit), then in a second set as the pupil
// does it here: "vlot" on the map when the second set's row was within 3 s too, else "goed"; the
// cell's tooltip gives the row's time.
void TstDenktijdVenster::rijTijd_data() {
    QTest::addColumn<QString>("manier");
    QTest::addColumn<QString>("staat9x10");
    QTest::addColumn<QString>("staat6x9");
    QTest::addColumn<QString>("cel"); // whose tooltip is read
    QTest::addColumn<QString>("seconden");
    QTest::newRow("a digit, 4 s, erased, the answer") << "uitgeveegd"
                                                      << "goed"
                                                      << "vlot"
                                                      << "Cel9x10"
                                                      << "4,5 seconden";
    QTest::newRow("4 s, Tab away and back, then the answer") << "tab heen en terug"
                                                             << "goed"
                                                             << "vlot"
                                                             << "Cel9x10"
                                                             << "4,0 seconden";
    QTest::newRow("4 s in the answered row, then the next at once") << "volgende rij"
                                                                    << "vlot"
                                                                    << "goed"
                                                                    << "Cel6x9"
                                                                    << "4,0 seconden";
    QTest::newRow("4 s on a settings field, then the next row at once") << "instelling"
                                                                        << "vlot"
                                                                        << "goed"
                                                                        << "Cel6x9"
                                                                        << "4,0 seconden";
    QTest::newRow("4 s on the map, then the next row at once") << "kaart"
                                                               << "vlot"
                                                               << "goed"
                                                               << "Cel6x9"
                                                               << "4,0 seconden";
    QTest::newRow("another program for a while mid-row, 1 s in all") << "ander programma"
                                                                     << "goed"
                                                                     << "vlot"
                                                                     << "Cel9x10"
                                                                     << "1,0 seconden";
    QTest::newRow("1 s, a wrong digit, two Backspaces, the answer, keys 150 ms apart")
        << "tikfout"
        << "vlot"
        << "vlot"
        << "Cel9x10"
        << "1,6 seconden";
}

void TstDenktijdVenster::rijTijd() {
    QFETCH(QString, manier);
    QFETCH(QString, staat9x10);
    QFETCH(QString, staat6x9);
    QFETCH(QString, cel);
    QFETCH(QString, seconden);
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    const auto wacht = [&klok](int ms) { klok.Verstrijk(std::chrono::milliseconds(ms)); };

    Zet(*w);
    QCOMPARE(QApplication::focusWidget(), Veld(*w, 1));
    wacht(500);
    Typ(Veld(*w, 1), QStringLiteral("90"));
    Enter(Veld(*w, 1));
    wacht(500);
    Typ(Veld(*w, 2), QStringLiteral("54"));
    DrukSneltoets("Kontroleer");

    Zet(*w);
    QLineEdit* veld = Veld(*w, 1);
    QCOMPARE(QApplication::focusWidget(), veld);
    // Row 2 at once after row 1, unless the way is about row 2.
    bool rij2Gedaan = false;
    if (manier == "uitgeveegd") {
        wacht(500);
        Typ(veld, QStringLiteral("1"));
        wacht(4000);
        QTest::keyClick(veld, Qt::Key_Backspace);
        Typ(veld, QStringLiteral("90"));
    } else if (manier == "tab heen en terug") {
        wacht(4000);
        QTest::keyClick(veld, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Veld(*w, 2));
        QTest::keyClick(Veld(*w, 2), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), veld);
        Typ(veld, QStringLiteral("90"));
    } else if (manier == "ander programma") {
        wacht(500);
        AnderProgramma();
        wacht(60000);
        TerugNaar(*w);
        wacht(500);
        Typ(veld, QStringLiteral("90"));
    } else if (manier == "tikfout") {
        wacht(1000 - 150);
        for (const Qt::Key toets :
             {Qt::Key_9, Qt::Key_8, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_9, Qt::Key_0}) {
            wacht(150);
            QTest::keyClick(veld, toets);
        }
        QCOMPARE(veld->text(), QStringLiteral("90"));
    } else {
        wacht(500);
        Typ(veld, QStringLiteral("90"));
        if (manier == "volgende rij") {
            wacht(4000);
            Enter(veld);
        } else if (manier == "instelling") {
            Klik(Zoek(*w, "MaxTerm1"));
            QCOMPARE(QApplication::focusWidget(), Zoek(*w, "MaxTerm1"));
            wacht(4000);
            Klik(Veld(*w, 2));
        } else if (manier == "kaart") {
            DrukSneltoets("TafelkaartKnop");
            QVERIFY(Zoek(*w, "Tafelkaart")->isAncestorOf(QApplication::focusWidget()));
            wacht(4000);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            Klik(Veld(*w, 2));
        }
        QCOMPARE(QApplication::focusWidget(), Veld(*w, 2));
        Typ(Veld(*w, 2), QStringLiteral("54"));
        rij2Gedaan = true;
    }
    if (!rij2Gedaan) {
        Enter(veld);
        wacht(500);
        Typ(Veld(*w, 2), QStringLiteral("54"));
    }
    wacht(100);
    DrukSneltoets("Kontroleer");

    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Zoek(*w, "Cel9x10")->accessibleName(), QStringLiteral("9 maal 10: ") + staat9x10);
    QCOMPARE(Zoek(*w, "Cel6x9")->accessibleName(), QStringLiteral("6 maal 9: ") + staat6x9);
    QCOMPARE(Zoek(*w, cel)->toolTip(), seconden);
}

// Practice run from a drill set not yet checked: its minute is none of the drill's rows' time,
// and the drill's row worked on first after it is never within the limit, as after a while in
// another program.
void TstDenktijdVenster::oefenenTussendoor() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    const auto wacht = [&klok](int ms) { klok.Verstrijk(std::chrono::milliseconds(ms)); };
    Zet(*w);
    Typ(Veld(*w, 1), QStringLiteral("1")); // wrong: a weak fact to practise
    DrukSneltoets("Kontroleer");

    Zet(*w);
    wacht(500);
    Typ(Veld(*w, 1), QStringLiteral("90"));
    wacht(300); // counts for the row worked on next
    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");
    QVERIFY(w->Oefent());
    wacht(60000);
    DrukSneltoets("StopOefenenKnop");
    QVERIFY(!w->Oefent());
    QCOMPARE(QApplication::focusWidget(), Veld(*w, 1));
    QTest::keyClick(Veld(*w, 1), Qt::Key_Tab);
    wacht(200);
    Typ(Veld(*w, 2), QStringLiteral("54"));
    QCOMPARE(w->Denktijd().Tijd(0), std::optional<std::int64_t>(500));
    QCOMPARE(w->Denktijd().NooitBinnen(0), false);
    QCOMPARE(w->Denktijd().Tijd(1), std::optional<std::int64_t>(300 + 200));
    QCOMPARE(w->Denktijd().NooitBinnen(1), true);
}

QTEST_MAIN(TstDenktijdVenster)
#include "tst_denktijdvenster.moc"
