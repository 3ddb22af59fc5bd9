// The tafelkaart in the real main window: its button and keys, opening and closing it, what its
// cells say after the pupil's checks, OEFEN DEZE, and the competition.
#include "Klok.h"
#include "PdfLezen.h"
#include "SessieVerslag.h"
#include "Teksten.h"
#include "Vensterhulp.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QMap>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using namespace Hulp;

namespace {

// Answers typed by keyboard alone, row by row: "+" the product, "-" a wrong number, "." nothing.
void Antwoord(TForm1& w, const QString& patroon) {
    Klik(Zoek(w, Rij(1, "Result")));
    for (int k = 1; k <= 10; ++k) {
        QWidget* veld = QApplication::focusWidget();
        const QChar c = patroon.at(k - 1);
        if (c == u'+') Typ(veld, Product(w, k));
        if (c == u'-') Typ(veld, QStringLiteral("-1,5"));
        Enter(veld);
    }
}

void DrukSneltoets(const QString& besturing) {
    const QKeySequence toets = Sneltoets(besturing);
    QWidget* doel = QApplication::focusWidget();
    QVERIFY(doel);
    QTest::keyClick(doel, toets[0].key(), toets[0].keyboardModifiers());
}

QWidget* Kaart(const TForm1& w) { return w.findChild<QWidget*>(QStringLiteral("Tafelkaart")); }
QWidget* Rooster(const TForm1& w) { return Zoek(w, "TafelkaartRooster"); }

// A click of the pupil's mouse: it reaches the window first, and Qt passes it on to the control
// on top at that point.
void KlikOp(TForm1& w, QWidget* doel) {
    QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, doel->mapTo(&w, doel->rect().center()));
}

QString FocusNaam() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// A session with one fact missed, the map open by its key.
std::unique_ptr<TForm1> KaartOpen() {
    auto w = Start();
    Beantwoord(*w, 9);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    return w;
}

// What the shown cells say, by their name: "7 maal 8 is 56: fout" for multiplier 7, table 8.
QMap<QString, QString> Cellen(const TForm1& w) {
    QMap<QString, QString> cellen;
    static const QRegularExpression naam(QStringLiteral("^Cel\\d+x\\d+$"));
    for (QWidget* c : Kaart(w)->findChildren<QWidget*>(naam))
        if (c->isVisibleTo(Kaart(w))) cellen.insert(c->objectName(), c->accessibleName());
    return cellen;
}

QString Cel(const TForm1& w, int vermenigvuldiger, int tafel) {
    return Zoek(w, QStringLiteral("Cel%1x%2").arg(vermenigvuldiger).arg(tafel))->accessibleName();
}

// Classic order with the given highest table: the sets read 0 x t ... 9 x t, then 10 x t ...
void Klassiek(TForm1& w, const QString& tafel) {
    auto* v = Zoek(w, "MaxTerm1");
    Klik(v);
    Typ(v, tafel);
    Enter(v);
    Klik(Zoek(w, "KlassiekTafelen"));
}

// QUORBEL_TAFELKAART_BEELD=FILE keeps a picture of the window with the map open, to look at.
void BewaarBeeld(TForm1& w) {
    if (const QString pad = qEnvironmentVariable("QUORBEL_TAFELKAART_BEELD"); !pad.isEmpty())
        QVERIFY(w.grab().save(pad));
}

} // namespace

class TstTafelkaart : public QObject {
    Q_OBJECT
private slots:
    void knop();
    void openenEnSluiten_data();
    void openenEnSluiten();
    void tabBlijftInDeKaart();
    void pijlenLopenDoorHetRooster();
    void enterEnEsc_data();
    void enterEnEsc();
    void sneltoetsenOnderDeKaart_data();
    void sneltoetsenOnderDeKaart();
    void klikBuitenDeKaart_data();
    void klikBuitenDeKaart();
    void gesloten();
    void onderHetInfovlak();
    void staten();
    void oefenDeze();
    void oefenDezeVolgorde();
    void kaartVolgtDeControles();
    void wedstrijd();
    void toegankelijk();
    void afdrukken_data();
    void afdrukken();
    void afdrukkenVoorstel();
};

// The button lies in the free strip right of the clock, covering none of the top bar's controls;
// the map itself is not built at start.
void TstTafelkaart::knop() {
    auto w = Start();
    auto* knop = Zoek<QPushButton>(*w, "TafelkaartKnop");
    QCOMPARE(knop->text(), QStringLiteral("TAFELKAART"));
    QVERIFY(knop->isVisible() && knop->isEnabled());
    const QRect r = knop->geometry();
    QVERIFY2(
        r.left() >= 510 && r.right() <= 865 && r.top() >= 104 && r.bottom() <= 130,
        qPrintable(
            QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    for (const char* ander : {"Image4", "Label36", "Reeksteller", "OKKnop1", "KlokVenster",
                              "Startknop", "Instellingen", "Panel1", "Panel2", "Panel3"})
        QVERIFY2(!Zoek(*w, ander)->geometry().intersects(r), ander);
    QVERIFY(!Kaart(*w));
    QVERIFY(!w->findChild<QWidget*>(QStringLiteral("OefenDezeKnop")));
}

// Opened by a click or its key, closed by Esc, Enter or its own button: nothing else changes,
// VOLGENDE OEFENING stays, and the focus goes back to where it was.
void TstTafelkaart::openenEnSluiten_data() {
    QTest::addColumn<bool>("metToets");
    QTest::addColumn<QString>("sluiten");
    for (const bool toets : {false, true})
        for (const char* sluiten : {"Esc", "Enter", "knop"})
            QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(toets ? "Alt+L" : "click", sluiten)))
                << toets << QString::fromLatin1(sluiten);
}

void TstTafelkaart::openenEnSluiten() {
    QFETCH(bool, metToets);
    QFETCH(QString, sluiten);
    auto w = Start();
    Beantwoord(*w, 7);
    Klik(Zoek(*w, "Kontroleer"));
    const QStringList oefeningen = Oefeningen(*w);
    QVERIFY(Zoek(*w, "VolgendeOefening")->isVisible());

    if (metToets)
        DrukSneltoets("TafelkaartKnop");
    else
        Klik(Zoek(*w, "TafelkaartKnop"));
    QWidget* kaart = Kaart(*w);
    QVERIFY(kaart && kaart->isVisible());
    QCOMPARE(kaart->geometry(), QRect(24, 136, 841, 313));
    QCOMPARE(QApplication::focusWidget(), Rooster(*w));
    QVERIFY(Zoek(*w, "VolgendeOefening")->isVisible());

    if (sluiten == "Esc")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    else if (sluiten == "Enter")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    else
        Klik(Zoek(*w, "TafelkaartSluiten"));
    QVERIFY(!kaart->isVisible());
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, "TafelkaartKnop"));
    QVERIFY(Zoek(*w, "VolgendeOefening")->isVisible());
    QCOMPARE(Oefeningen(*w), oefeningen);
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("7"));
    QCOMPARE(Tekst(*w, Rij(8, "Kontrol")), QStringLiteral("FOUT"));

    // The next set follows as before.
    DrukSneltoets("VolgendeOefening");
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("2"));
}

// Tab and Shift+Tab go round the grid and the buttons, OEFEN DEZE only while it can be pressed;
// a cell counts as the grid. Nothing under the map is reached.
void TstTafelkaart::tabBlijftInDeKaart() {
    auto w = KaartOpen();
    QVERIFY(Zoek(*w, "OefenDezeKnop")->isEnabled());
    const QStringList rond = {"OefenDezeKnop",   "TafelkaartSluiten", "KaartAfdrukKnop",
                              "TafelkaartRooster", "OefenDezeKnop",   "TafelkaartSluiten",
                              "KaartAfdrukKnop",   "TafelkaartRooster"};
    for (const QString& naam : rond) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusNaam(), naam);
    }
    for (const char* naam : {"KaartAfdrukKnop", "TafelkaartSluiten", "OefenDezeKnop",
                             "TafelkaartRooster", "KaartAfdrukKnop"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusNaam(), QString::fromLatin1(naam));
    }
    // From a cell, on to the next stop and back to the grid itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(FocusNaam().startsWith("Cel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusNaam(), QStringLiteral("OefenDezeKnop"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusNaam(), QStringLiteral("TafelkaartRooster"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(FocusNaam().startsWith("Cel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusNaam(), QStringLiteral("KaartAfdrukKnop"));

    // Nothing red: OEFEN DEZE is no stop.
    w = Start();
    Beantwoord(*w, 10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QVERIFY(!Zoek(*w, "OefenDezeKnop")->isEnabled());
    for (const char* naam :
         {"TafelkaartSluiten", "KaartAfdrukKnop", "TafelkaartRooster", "TafelkaartSluiten"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusNaam(), QString::fromLatin1(naam));
    }
    QVERIFY(Kaart(*w)->isVisible());
}

// The arrows walk the shown cells, stop at the edges, and start again from the cell left last;
// the cell with the focus is what a screen reader is given.
void TstTafelkaart::pijlenLopenDoorHetRooster() {
    auto w = Start();
    Klassiek(*w, "8"); // tables 1 to 10 and multipliers 0 to 10 shown once checked
    Antwoord(*w, "+++++++++-");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(FocusNaam(), QStringLiteral("TafelkaartRooster"));
    const auto pijl = [](Qt::Key k, int keer = 1) {
        for (int i = 0; i < keer; ++i)
            QTest::keyClick(QApplication::focusWidget(), k);
    };
    pijl(Qt::Key_Down); // from the grid: the first cell, whichever arrow
    QCOMPARE(FocusNaam(), QStringLiteral("Cel0x1"));
    pijl(Qt::Key_Up);
    pijl(Qt::Key_Left);
    QCOMPARE(FocusNaam(), QStringLiteral("Cel0x1")); // the edges hold
    pijl(Qt::Key_Right, 9);
    pijl(Qt::Key_Down, 7);
    QCOMPARE(FocusNaam(), QStringLiteral("Cel9x8"));
    QCOMPARE(QAccessible::queryAccessibleInterface(QApplication::focusWidget())
                 ->text(QAccessible::Name),
             QStringLiteral("9 maal 8 is 72: fout"));
    pijl(Qt::Key_Right, 5);
    pijl(Qt::Key_Down, 5);
    QCOMPARE(FocusNaam(), QStringLiteral("Cel10x10"));
    // Away and back by Tab: the grid itself, then the arrows go on from the cell left.
    pijl(Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusNaam(), QStringLiteral("TafelkaartRooster"));
    pijl(Qt::Key_Left);
    QCOMPARE(FocusNaam(), QStringLiteral("Cel10x10"));
    // Opened again, the walk starts from the first cell.
    pijl(Qt::Key_Escape);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(FocusNaam(), QStringLiteral("TafelkaartRooster"));
    pijl(Qt::Key_Right);
    QCOMPARE(FocusNaam(), QStringLiteral("Cel0x1"));
}

// Enter presses the button that has the focus, SLUITEN anywhere else in the map; Esc closes it
// from anywhere. Closing gives the focus to TAFELKAART.
void TstTafelkaart::enterEnEsc_data() {
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("pijlen");
    QTest::addColumn<int>("toets");
    QTest::addColumn<bool>("oefent");
    QTest::newRow("Enter on the grid") << 0 << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on a cell") << 0 << 2 << int(Qt::Key_Enter) << false;
    QTest::newRow("Enter on OEFEN DEZE") << 1 << 0 << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on SLUITEN") << 2 << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("Esc on a cell") << 0 << 1 << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc on OEFEN DEZE") << 1 << 0 << int(Qt::Key_Escape) << false;
}

void TstTafelkaart::enterEnEsc() {
    QFETCH(int, tabs);
    QFETCH(int, pijlen);
    QFETCH(int, toets);
    QFETCH(bool, oefent);
    auto w = KaartOpen();
    const QStringList oefeningen = Oefeningen(*w);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    for (int i = 0; i < pijlen; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(toets));
    QVERIFY(!Kaart(*w)->isVisible());
    if (oefent) {
        QCOMPARE(Oefeningen(*w), QStringList(10, Oefeningen(*w).at(0)));
        QCOMPARE(FocusNaam(), Rij(1, "Result"));
    } else {
        QCOMPARE(Oefeningen(*w), oefeningen);
        QCOMPARE(FocusNaam(), QStringLiteral("TafelkaartKnop"));
        QVERIFY(Zoek(*w, "VolgendeOefening")->isVisible());
    }
}

// Under the open map every shortcut but the map's own does nothing, and typing reaches no field:
// the map stays open with the focus in it, and the window stays as it was.
void TstTafelkaart::sneltoetsenOnderDeKaart_data() {
    QTest::addColumn<QString>("besturing");
    for (const QString& b : BesturingenMetSneltoets)
        QTest::newRow(qPrintable(b)) << b;
    QTest::newRow("typing") << QString();
}

void TstTafelkaart::sneltoetsenOnderDeKaart() {
    QFETCH(QString, besturing);
    auto w = KaartOpen();
    const QStringList oefeningen = Oefeningen(*w);
    QStringList antwoorden;
    for (int k = 1; k <= 10; ++k)
        antwoorden << Tekst(*w, Rij(k, "Result"));
    // From the grid, a cell, OEFEN DEZE and SLUITEN in turn.
    for (const Qt::Key naar : {Qt::Key_unknown, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Tab}) {
        if (naar != Qt::Key_unknown) QTest::keyClick(QApplication::focusWidget(), naar);
        const QString focus = FocusNaam();
        if (besturing.isEmpty())
            Typ(QApplication::focusWidget(), QStringLiteral("42"));
        else
            DrukSneltoets(besturing);
        QVERIFY2(w->isVisible() && Kaart(*w)->isVisible(), qPrintable(focus));
        QCOMPARE(FocusNaam(), focus);
    }
    QCOMPARE(Oefeningen(*w), oefeningen);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(Tekst(*w, Rij(k, "Result")), antwoorden.at(k - 1));
    QVERIFY(Zoek(*w, "VolgendeOefening")->isVisible());
    QVERIFY(!Zoek(*w, "Info")->isVisible());
    QVERIFY(!Zoek(*w, "OKKnop1")->isVisible());
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("9"));
    for (QWidget* t : QApplication::topLevelWidgets())
        QVERIFY2(t == w.get() || !t->isVisible(), qPrintable(t->objectName()));
    // The map's own key still works.
    DrukSneltoets("OefenDezeKnop");
    QVERIFY(!Kaart(*w)->isVisible());
    QCOMPARE(FocusNaam(), Rij(1, "Result"));
}

// A click outside the map closes it and does nothing else, whatever it lands on; a click inside
// leaves it open.
void TstTafelkaart::klikBuitenDeKaart_data() {
    QTest::addColumn<QString>("doel");
    for (const char* doel : {"Kontroleer", "VolgendeOefening", "MaxTerm1", "MaxTerm2",
                             "TimerMinuten", "KlassiekTafelen", "Negatief", "Image3", "Image1",
                             "Image4", "TafelkaartKnop", "Reeksteller", "Label36", "Help"})
        QTest::newRow(doel) << QString::fromLatin1(doel);
}

void TstTafelkaart::klikBuitenDeKaart() {
    QFETCH(QString, doel);
    auto w = KaartOpen();
    KlikOp(*w, Zoek(*w, "Cel3x2"));
    QVERIFY(Kaart(*w)->isVisible());
    QCOMPARE(FocusNaam(), QStringLiteral("Cel3x2"));
    KlikOp(*w, Zoek(*w, "Legende2"));
    QVERIFY(Kaart(*w)->isVisible());

    const QStringList oefeningen = Oefeningen(*w);
    QStringList antwoorden;
    for (int k = 1; k <= 10; ++k)
        antwoorden << Tekst(*w, Rij(k, "Result"));
    QWidget* buiten = Zoek(*w, doel);
    QVERIFY(!Kaart(*w)->geometry().contains(buiten->mapTo(w.get(), buiten->rect().center())));
    KlikOp(*w, buiten);
    QVERIFY(w->isVisible());
    QVERIFY(!Kaart(*w)->isVisible());
    QCOMPARE(FocusNaam(), QStringLiteral("TafelkaartKnop"));
    QCOMPARE(Oefeningen(*w), oefeningen);
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(Tekst(*w, Rij(k, "Result")), antwoorden.at(k - 1));
    QVERIFY(Zoek(*w, "VolgendeOefening")->isVisible());
    QVERIFY(!Zoek<QCheckBox>(*w, "KlassiekTafelen")->isChecked());
    QVERIFY(!Zoek<QCheckBox>(*w, "Negatief")->isChecked());
    QVERIFY(!Zoek(*w, "Info")->isVisible());
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("9"));
    for (QWidget* t : QApplication::topLevelWidgets())
        QVERIFY2(t == w.get() || !t->isVisible(), qPrintable(t->objectName()));
    // The next click is a click again.
    KlikOp(*w, Zoek(*w, "Kontroleer"));
    QCOMPARE(FocusNaam(), QStringLiteral("Kontroleer"));
}

// Once closed, Enter and Esc do what they did before: Enter moves down the answers, Esc presses
// RESET in a competition and nothing otherwise; the key of OEFEN DEZE types nothing.
void TstTafelkaart::gesloten() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    Klik(Zoek(*w, "TafelkaartKnop"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!Kaart(*w)->isVisible());

    auto* veld = Zoek(*w, Rij(3, "Result"));
    Klik(veld);
    Typ(veld, QStringLiteral("12"));
    Enter(veld);
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(4, "Result")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    DrukSneltoets("OefenDezeKnop");
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(4, "Result")));
    QCOMPARE(Tekst(*w, Rij(4, "Result")), QString());
    QCOMPARE(Tekst(*w, Rij(3, "Result")), QStringLiteral("12"));
    QVERIFY(!Kaart(*w)->isVisible());

    auto* minuten = Zoek(*w, "TimerMinuten");
    Klik(minuten);
    Typ(minuten, QStringLiteral("1"));
    Enter(minuten);
    Klik(Zoek(*w, "Startknop"));
    QVERIFY(Zoek(*w, "OKKnop1")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!Zoek(*w, "OKKnop1")->isVisible());
    QCOMPARE(Tekst(*w, "TimerMinuten"), QStringLiteral("0"));
}

// The map is the top layer while open: opened over the information panel it closes that panel,
// and the information picture only closes the map.
void TstTafelkaart::onderHetInfovlak() {
    auto w = Start();
    Klik(Zoek(*w, "Image1"));
    QVERIFY(Zoek(*w, "Info")->isVisible());
    Klik(Zoek(*w, "TafelkaartKnop"));
    QVERIFY(Kaart(*w)->isVisible());
    QVERIFY(!Zoek(*w, "Info")->isVisible());
    KlikOp(*w, Zoek(*w, "Image1"));
    QVERIFY(!Kaart(*w)->isVisible());
    QVERIFY(!Zoek(*w, "Info")->isVisible());
    KlikOp(*w, Zoek(*w, "Image1"));
    QVERIFY(Zoek(*w, "Info")->isVisible());
}

// Classic order gives known sets: the cells say what the checks found, twins apart, a 0 column
// for the 0 met, and the map widens when larger multipliers come.
void TstTafelkaart::staten() {
    auto w = Start();
    Klassiek(*w, "8");
    QCOMPARE(Oefeningen(*w).first(), QStringLiteral("0 x 8"));
    Antwoord(*w, "++++++--+-");
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");

    QCOMPARE(Cel(*w, 0, 8), QStringLiteral("0 maal 8 is 0: goed"));
    QCOMPARE(Cel(*w, 5, 8), QStringLiteral("5 maal 8 is 40: goed"));
    QCOMPARE(Cel(*w, 6, 8), QStringLiteral("6 maal 8 is 48: fout"));
    QCOMPARE(Cel(*w, 7, 8), QStringLiteral("7 maal 8 is 56: fout"));
    QCOMPARE(Cel(*w, 8, 8), QStringLiteral("8 maal 8 is 64: goed"));
    QCOMPARE(Cel(*w, 9, 8), QStringLiteral("9 maal 8 is 72: fout"));
    QCOMPARE(Cel(*w, 10, 8), QStringLiteral("10 maal 8 is 80: nog niet gemaakt"));
    QCOMPARE(Cel(*w, 8, 7), QStringLiteral("8 maal 7 is 56: nog niet gemaakt")); // the twin
    const auto cellen = Cellen(*w);
    QCOMPARE(cellen.size(), 11 * 10); // multipliers 0 to 10, tables 1 to 10
    QVERIFY(!cellen.contains("Cel11x8") && !cellen.contains("Cel3x0"));
    QVERIFY(Zoek<QPushButton>(*w, "OefenDezeKnop")->isEnabled());
    QVERIFY(Rooster(*w)->accessibleName().startsWith(
        QStringLiteral("Tafelkaart. Fout: 6 maal 8 is 48, 7 maal 8 is 56, 9 maal 8 is 72.")));
    QVERIFY(!Zoek(*w, "BuitenDeKaart")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // The next set, 10 x 8 to 19 x 8.
    DrukSneltoets("VolgendeOefening");
    QCOMPARE(Oefeningen(*w).first(), QStringLiteral("10 x 8"));
    Antwoord(*w, "+-+-++++++");
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Cel(*w, 10, 8), QStringLiteral("10 maal 8 is 80: goed"));
    QCOMPARE(Cel(*w, 11, 8), QStringLiteral("11 maal 8 is 88: fout"));
    QCOMPARE(Cel(*w, 12, 8), QStringLiteral("12 maal 8 is 96: goed"));
    QCOMPARE(Cellen(*w).size(), 13 * 10);
    QCOMPARE(Tekst(*w, "BuitenDeKaart"), QStringLiteral("Buiten de kaart: 6 goed, 1 fout"));
    QVERIFY(Zoek(*w, "BuitenDeKaart")->isVisible());
}

// OEFEN DEZE fills the rows with the red facts in turn, empties answers and verdicts, puts the
// focus in row 1 and keeps the series and its score; the facts turn amber once right, and
// VOLGENDE OEFENING draws from the settings again.
void TstTafelkaart::oefenDeze() {
    auto w = Start();
    Klassiek(*w, "+8"); // the table as typed, sign and all
    Antwoord(*w, "++++++--+-");
    DrukSneltoets("Kontroleer");
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("7"));
    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");

    QVERIFY(!Kaart(*w)->isVisible());
    QCOMPARE(Oefeningen(*w), QStringList({"6 x +8", "7 x +8", "9 x +8", "6 x +8", "7 x +8",
                                          "9 x +8", "6 x +8", "7 x +8", "9 x +8", "6 x +8"}));
    for (int k = 1; k <= 10; ++k) {
        QCOMPARE(Tekst(*w, Rij(k, "Result")), QString());
        QCOMPARE(Tekst(*w, Rij(k, "Kontrol")), QString());
    }
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(1, "Result")));
    QVERIFY(!Zoek(*w, "VolgendeOefening")->isVisible());
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("1"));
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("7"));
    QCOMPARE(Tekst(*w, "Label8"), QStringLiteral("10"));

    // Checked and counted like any set: its check replaces the points of the set it replaced.
    Antwoord(*w, "++++++++++");
    DrukSneltoets("Kontroleer");
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("10"));
    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Cel(*w, 6, 8), QStringLiteral("6 maal 8 is 48: goed"));
    QCOMPARE(Cel(*w, 9, 8), QStringLiteral("9 maal 8 is 72: goed"));
    QCOMPARE(Cel(*w, 8, 8), QStringLiteral("8 maal 8 is 64: goed"));
    QVERIFY(!Zoek<QPushButton>(*w, "OefenDezeKnop")->isEnabled());
    // With nothing red, its key does nothing.
    const QStringList oefeningen = Oefeningen(*w);
    DrukSneltoets("OefenDezeKnop");
    QCOMPARE(Oefeningen(*w), oefeningen);
    QVERIFY(Kaart(*w)->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    DrukSneltoets("VolgendeOefening");
    QCOMPARE(Oefeningen(*w).first(), QStringLiteral("10 x +8"));
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("2"));
    QCOMPARE(Tekst(*w, "Label8"), QStringLiteral("20"));
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("10"));
}

// The most often missed come first; a fact wrong in one row of a set stays red.
void TstTafelkaart::oefenDezeVolgorde() {
    auto w = Start();
    Klassiek(*w, "8");
    Antwoord(*w, "++++++++-+"); // 8 x 8 wrong
    DrukSneltoets("Kontroleer");
    DrukSneltoets("VolgendeOefening");
    Antwoord(*w, "++-+++++++"); // 12 x 8 wrong
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");
    QCOMPARE(Oefeningen(*w).mid(0, 3), QStringList({"8 x 8", "12 x 8", "8 x 8"}));
    // 12 x 8 wrong twice more, 8 x 8 once more in one of its rows and right in the others.
    Antwoord(*w, "--+-++++++");
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Cel(*w, 8, 8), QStringLiteral("8 maal 8 is 64: fout"));
    QCOMPARE(Cel(*w, 12, 8), QStringLiteral("12 maal 8 is 96: fout"));
    DrukSneltoets("OefenDezeKnop");
    QCOMPARE(Oefeningen(*w).mid(0, 4), QStringList({"12 x 8", "8 x 8", "12 x 8", "8 x 8"}));
}

// Random sets with random answers: after every check each shown cell says what a model kept here,
// from the rows on screen, says of it.
void TstTafelkaart::kaartVolgtDeControles() {
    auto w = Start();
    Klik(Zoek(*w, "OnderliggendeTafels"));
    struct TModel {
        bool ooitFout = false, laatsteFout = false;
    };
    QMap<QPair<int, int>, TModel> model; // multiplier, table
    std::mt19937 toeval(20261213);
    for (int set = 0; set < 12; ++set) {
        for (int controle = 0; controle < 2; ++controle) {
            QString patroon;
            for (int k = 0; k < 10; ++k)
                patroon += "++++-."[toeval() % 6];
            Antwoord(*w, patroon);
            DrukSneltoets("Kontroleer");
            if (controle == 0 && toeval() % 2) continue; // a set checked twice, or once
            break;
        }
        // The set's last check, per fact: wrong when any of its rows was.
        QMap<QPair<int, int>, bool> inSet;
        for (int k = 1; k <= 10; ++k) {
            const QPair<int, int> feit{Tekst(*w, Rij(k, "Term1")).toInt(),
                                       Tekst(*w, Rij(k, "Term2")).toInt()};
            inSet[feit] = inSet.value(feit) || Tekst(*w, Rij(k, "Kontrol")) == "FOUT";
        }
        QMap<QPair<int, int>, TModel> verwacht = model;
        for (auto it = inSet.cbegin(); it != inSet.cend(); ++it) {
            TModel& m = verwacht[it.key()];
            m.ooitFout = m.ooitFout || it.value();
            m.laatsteFout = it.value();
        }
        DrukSneltoets("TafelkaartKnop");
        for (int v = 1; v <= 10; ++v)
            for (int t = 1; t <= 10; ++t) {
                const auto it = verwacht.constFind({v, t});
                const QString staat = it == verwacht.cend() ? "nog niet gemaakt"
                                      : it->laatsteFout     ? "fout"
                                                            : "goed";
                QCOMPARE(
                    Cel(*w, v, t),
                    QStringLiteral("%1 maal %2 is %3: %4").arg(v).arg(t).arg(v * t).arg(staat));
            }
        if (set == 11) BewaarBeeld(*w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        model = verwacht;
        DrukSneltoets("VolgendeOefening");
    }
}

// During a competition the button is disabled, as the settings are; START under an open map
// waits until the map is closed. The competition's checks are on the map afterwards, its unreached rows are not.
void TstTafelkaart::wedstrijd() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    Klassiek(*w, "8");
    auto* minuten = Zoek(*w, "TimerMinuten");
    Klik(minuten);
    Typ(minuten, QStringLiteral("1"));
    Enter(minuten);
    DrukSneltoets("TafelkaartKnop");
    QVERIFY(Kaart(*w)->isVisible());
    DrukSneltoets("Startknop");
    KlikOp(*w, Zoek(*w, "Startknop"));
    QVERIFY(!Kaart(*w)->isVisible());
    QVERIFY(Zoek(*w, "TafelkaartKnop")->isEnabled());
    KlikOp(*w, Zoek(*w, "Startknop"));
    QVERIFY(!Zoek(*w, "TafelkaartKnop")->isEnabled());
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(1, "Result")));
    DrukSneltoets("TafelkaartKnop");
    QVERIFY(!Kaart(*w)->isVisible());

    Antwoord(*w, "+-+.......");
    QCOMPARE(Oefeningen(*w).first(), QStringLiteral("0 x 8"));
    klok.Verstrijk(std::chrono::seconds(61));
    w->Timer1Timer();
    QVERIFY(Zoek(*w, "Panel3")->isVisible());
    QVERIFY(!Zoek(*w, "TafelkaartKnop")->isEnabled());
    Klik(Zoek(*w, "OKKnop1"));
    QVERIFY(Zoek(*w, "TafelkaartKnop")->isEnabled());
    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Cel(*w, 0, 8), QStringLiteral("0 maal 8 is 0: goed"));
    QCOMPARE(Cel(*w, 1, 8), QStringLiteral("1 maal 8 is 8: fout"));
    QCOMPARE(Cel(*w, 2, 8), QStringLiteral("2 maal 8 is 16: goed"));
    QCOMPARE(Cel(*w, 3, 8), QStringLiteral("3 maal 8 is 24: nog niet gemaakt")); // unreached
}

// The grid is one object named by the map's summary, whose children are the cells, each named by
// what it says; the headers, the legend and the title stay out of the reading order, so that a
// screen reader given the grid reads its name alone. Both buttons offer their keys.
void TstTafelkaart::toegankelijk() {
    auto w = Start();
    QAccessibleInterface* knop = QAccessible::queryAccessibleInterface(Zoek(*w, "TafelkaartKnop"));
    QVERIFY(knop && knop->actionInterface());
    QCOMPARE(
        knop->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"Alt+L"});
    DrukSneltoets("TafelkaartKnop");
    QAccessibleInterface* rooster = QAccessible::queryAccessibleInterface(Rooster(*w));
    QCOMPARE(rooster->text(QAccessible::Name),
             QStringLiteral("Tafelkaart: nog niets gecontroleerd"));
    QVERIFY(rooster->state().focused);
    QCOMPARE(rooster->role(), QAccessible::StaticText);
    QAccessibleInterface* oefen = QAccessible::queryAccessibleInterface(Zoek(*w, "OefenDezeKnop"));
    QCOMPARE(oefen->role(), QAccessible::Button);
    QCOMPARE(oefen->text(QAccessible::Name), QStringLiteral("OEFEN DEZE"));
    QVERIFY(Zoek(*w, "OefenDezeKnop")->accessibleDescription().contains("Sneltoets: Alt+F."));
    QCOMPARE(QAccessible::queryAccessibleInterface(Zoek(*w, "TafelkaartSluiten"))
                 ->text(QAccessible::Name),
             QStringLiteral("Tafelkaart sluiten"));

    const auto kinderen = [](QAccessibleInterface* a) {
        QStringList namen;
        for (int i = 0; i < a->childCount(); ++i)
            if (!a->child(i)->state().invisible) namen << a->child(i)->text(QAccessible::Name);
        return namen;
    };
    QAccessibleInterface* paneel = QAccessible::queryAccessibleInterface(Kaart(*w));
    QCOMPARE(paneel->role(), QAccessible::Grouping);
    QCOMPARE(kinderen(paneel), QStringList({rooster->text(QAccessible::Name), "OEFEN DEZE",
                                            "Tafelkaart sluiten", "AFDRUKKEN"}));
    const QStringList cellen = kinderen(rooster);
    QCOMPARE(cellen.size(), 100);
    QVERIFY(cellen.contains("7 maal 8 is 56: nog niet gemaakt"));
    QCOMPARE(cellen.filter(QRegularExpression("^\\d+ maal \\d+ is \\d+: ")).size(), 100);
    QAccessibleInterface* cel = QAccessible::queryAccessibleInterface(Zoek(*w, "Cel7x8"));
    QCOMPARE(cel->role(), QAccessible::StaticText);
    QCOMPARE(cel->parent()->object(), Rooster(*w));
}

// AFDRUKKEN, by a click or Alt+R, prints the map through the printer dialog on one sheet and is
// no round trip: the rows, the score and the map stay, the focus comes back to the button; the
// products of the facts on screen are not printed.
void TstTafelkaart::afdrukken_data() {
    QTest::addColumn<bool>("metToets");
    QTest::addColumn<bool>("bevestigd");
    QTest::newRow("click, printed") << false << true;
    QTest::newRow("Alt+R, printed") << true << true;
    QTest::newRow("Alt+R, printer dialog cancelled") << true << false;
}

void TstTafelkaart::afdrukken() {
    QFETCH(bool, metToets);
    QFETCH(bool, bevestigd);
    auto w = Start();
    Beantwoord(*w, 7);
    Klik(Zoek(*w, "Kontroleer"));
    const QStringList oefeningen = Oefeningen(*w);
    Klik(Zoek(*w, "TafelkaartKnop"));
    auto* knop = Zoek<QPushButton>(*w, "KaartAfdrukKnop");
    QCOMPARE(knop->text(), QStringLiteral("AFDRUKKEN"));
    QVERIFY(knop->isVisible());
    for (auto* ander : Kaart(*w)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (ander != knop && ander->isVisible())
            QVERIFY2(!ander->geometry().intersects(knop->geometry()),
                     qPrintable(ander->objectName()));
    QVERIFY(Kaart(*w)->rect().adjusted(3, 3, -3, -3).contains(knop->geometry()));

    QTemporaryDir uit;
    const QString bestand = uit.filePath(QStringLiteral("Tafelkaart.pdf"));
    int gevraagd = 0;
    w->ZetKaartPrinterKeuze([&](QPrinter& p) {
        ++gevraagd;
        p.setOutputFileName(bestand);
        return bevestigd;
    });
    if (metToets)
        DrukSneltoets("KaartAfdrukKnop");
    else
        Klik(knop);
    QCOMPARE(gevraagd, 1);
    QCOMPARE(QApplication::focusWidget(), knop);
    QVERIFY(Kaart(*w)->isVisible());
    QCOMPARE(Oefeningen(*w), oefeningen);
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("7"));
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("1"));
    QCOMPARE(Tekst(*w, Rij(8, "Kontrol")), QStringLiteral("FOUT"));
    QCOMPARE(QFileInfo::exists(bestand), bevestigd);
    if (!bevestigd) return;

    QCOMPARE(PdfBladen(bestand), 1);
    const QString tekst = PdfTekst(bestand);
    for (const QString& deel : {QStringLiteral("Tafelkaart"), QStringLiteral("Naam:"),
                                QStringLiteral("nog niet gemaakt"), QStringLiteral("vlot"),
                                QStringLiteral("Nog oefenen:")})
        QVERIFY2(tekst.contains(deel), qPrintable(deel + "\n" + tekst));
    // The wrong rows are weak facts, listed without the product their row on screen asks for.
    for (int k = 8; k <= 10; ++k) {
        const QString feit = QStringLiteral("%1 × %2")
                                 .arg(qAbs(Tekst(*w, Rij(k, "Term1")).toLongLong()))
                                 .arg(qAbs(Tekst(*w, Rij(k, "Term2")).toLongLong()));
        QVERIFY2(tekst.contains(feit), qPrintable(feit + "\n" + tekst));
        QVERIFY2(!tekst.contains(feit + " ="), qPrintable(feit + "\n" + tekst));
    }
}

// The system's print dialog proposes Tafelkaart.pdf in the documents folder for printing to a
// file; cancelled, nothing is printed and the focus is back on AFDRUKKEN.
void TstTafelkaart::afdrukkenVoorstel() {
    QTemporaryDir thuis;
    QVERIFY(QDir(thuis.path()).mkpath(QStringLiteral("Documents")));
    const QByteArray oud = qgetenv("HOME"), oudeConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", thuis.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", thuis.filePath(QStringLiteral(".config")).toUtf8());
    auto w = Start();
    const QStringList oefeningen = Oefeningen(*w);
    Klik(Zoek(*w, "TafelkaartKnop"));
    QString voorgesteld;
    bool gezien = false;
    QTimer::singleShot(0, [&] {
        auto* dialoog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialoog) return;
        gezien = true;
        if (auto* veld = dialoog->findChild<QLineEdit*>(QStringLiteral("filename")))
            voorgesteld = veld->text();
        dialoog->reject();
    });
    Klik(Zoek(*w, "KaartAfdrukKnop"));
    qputenv("HOME", oud);
    if (oudeConfig.isEmpty())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oudeConfig);
    QVERIFY(gezien);
    QCOMPARE(voorgesteld, QDir(thuis.path()).filePath(QStringLiteral("Documents/Tafelkaart.pdf")));
    // The main window becomes active again once the dialog has gone: no fresh set.
    QVERIFY(QTest::qWaitFor([&] { return w->isActiveWindow(); }, 5000));
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, "KaartAfdrukKnop"));
    QVERIFY(Kaart(*w)->isVisible());
    QCOMPARE(Oefeningen(*w), oefeningen);
}

QTEST_MAIN(TstTafelkaart)
#include "tst_tafelkaart.moc"
