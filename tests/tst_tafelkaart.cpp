// The tafelkaart in the real main window: its button and keys, opening and closing it, what its
// cells say after the pupil's checks, the time a row takes and the limit, the hidden products,
// practice (OEFEN DEZE) and its end, and the competition.
#include "Klok.h"
#include "PdfLezen.h"
#include "SessieVerslag.h"
#include "Vlotheid.h"
#include "Teksten.h"
#include "Vensterhulp.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QMap>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QSet>

#include <array>
#include <random>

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

// As Antwoord, with `wachtMs[k - 1]` of the clock passing in row k before its answer is typed.
void AntwoordNaWachten(TForm1& w, TTestKlok& klok, const QString& patroon,
                       const std::array<int, 10>& wachtMs) {
    Klik(Zoek(w, Rij(1, "Result")));
    for (int k = 1; k <= 10; ++k) {
        QWidget* veld = QApplication::focusWidget();
        klok.Verstrijk(std::chrono::milliseconds(wachtMs[k - 1]));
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

// The rows get these exercises ("7 x 8"), as a drawn set would.
void Zet(TForm1& w, const QStringList& oefeningen) {
    std::vector<TOefening> lijst;
    for (const QString& o : oefeningen) {
        const QStringList termen = o.split(QStringLiteral(" x "));
        lijst.push_back({termen[0].toStdString(), termen[1].toStdString()});
    }
    w.ZetOefeningen(lijst);
}

QStringList Tien(const QString& oefening) { return QStringList(10, oefening); }

// As Antwoord, each row after `wachtMs` of the clock on it.
void AntwoordNa(TForm1& w, TTestKlok& klok, const QString& patroon, int wachtMs) {
    QWidget* veld = Zoek(w, Rij(1, "Result"));
    if (QApplication::focusWidget() != veld) Klik(veld);
    for (int k = 1; k <= 10; ++k) {
        veld = QApplication::focusWidget();
        klok.Verstrijk(std::chrono::milliseconds(wachtMs));
        const QChar c = patroon.at(k - 1);
        if (c == u'+') Typ(veld, Product(w, k));
        if (c == u'-') Typ(veld, QStringLiteral("-1,5"));
        Enter(veld);
    }
}

// Picks a limit on the open map with the keyboard, as a pupil would.
void KiesGrens(TForm1& w, const QString& grens) {
    auto* keuze = Zoek<QComboBox>(w, "VlotGrens");
    QTest::keyClick(keuze, Qt::Key_Home);
    for (int i = 0; i < 10 && keuze->currentText() != grens; ++i)
        QTest::keyClick(keuze, Qt::Key_Down);
    QCOMPARE(keuze->currentText(), grens);
}

QString Oordelen(const TForm1& w) {
    QStringList lijst;
    for (int k = 1; k <= 10; ++k)
        lijst << Tekst(w, Rij(k, "Kontrol"));
    return lijst.join(QLatin1Char('|'));
}

QString Antwoorden(const TForm1& w) {
    QStringList lijst;
    for (int k = 1; k <= 10; ++k)
        lijst << Tekst(w, Rij(k, "Result"));
    return lijst.join(QLatin1Char('|'));
}

// Practice sets answered right at once until "Alles vlot!"; false when it never came.
bool OefenTotAllesVlot(TForm1& w, TTestKlok& klok) {
    for (int set = 0; set < 20; ++set) {
        AntwoordNa(w, klok, QStringLiteral("++++++++++"), 500);
        DrukSneltoets("Kontroleer");
        if (Tekst(w, "OefenStand") == QStringLiteral("Alles vlot!")) return true;
        DrukSneltoets("VolgendeOefening");
    }
    return false;
}

// QUORBEL_TAFELKAART_BEELD=FILE keeps a picture of the window with the map open, to look at;
// QUORBEL_OEFEN_BEELD=FILE one of a practice set's verdicts.
void BewaarBeeld(TForm1& w, const char* variabele = "QUORBEL_TAFELKAART_BEELD") {
    if (const QString pad = qEnvironmentVariable(variabele); !pad.isEmpty())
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
    void denktijd_data();
    void denktijd();
    void grens_data();
    void grens();
    void standaardGrens_data();
    void standaardGrens();
    void verborgenProducten();
    void oefenen();
    void oefenOordeel();
    void korteOefenSet();
    void oefenenEinde_data();
    void oefenenEinde();
    void oefenenInstellingen_data();
    void oefenenInstellingen();
    void oefenenTerugkeerEnKaart();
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
    QCOMPARE(kaart->geometry(), QRect(24, 136, 841, 319));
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

// Tab and Shift+Tab go round the grid, the limit, the buttons, the code and its field, OEFEN
// DEZE only while it can be pressed; a cell counts as the grid. Nothing under the map is reached.
void TstTafelkaart::tabBlijftInDeKaart() {
    auto w = KaartOpen();
    QVERIFY(Zoek(*w, "OefenDezeKnop")->isEnabled());
    const QStringList rond = {"VlotGrens",         "OefenDezeKnop",  "TafelkaartSluiten",
                              "KaartAfdrukKnop",   "DiplomaKnop",    "VoortgangsCode",
                              "CodeInvoer",        "TafelkaartRooster", "VlotGrens",
                              "OefenDezeKnop",     "TafelkaartSluiten", "KaartAfdrukKnop",
                              "DiplomaKnop",       "VoortgangsCode", "CodeInvoer",
                              "TafelkaartRooster"};
    for (const QString& naam : rond) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusNaam(), naam);
    }
    for (const char* naam : {"CodeInvoer", "VoortgangsCode", "DiplomaKnop", "KaartAfdrukKnop",
                             "TafelkaartSluiten", "OefenDezeKnop", "VlotGrens",
                             "TafelkaartRooster", "CodeInvoer"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusNaam(), QString::fromLatin1(naam));
    }
    // From a cell, on to the next stop and back to the grid itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(FocusNaam().startsWith("Cel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusNaam(), QStringLiteral("VlotGrens"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusNaam(), QStringLiteral("TafelkaartRooster"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(FocusNaam().startsWith("Cel"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusNaam(), QStringLiteral("CodeInvoer"));

    // Nothing weak (every answer right at once): OEFEN DEZE is no stop.
    TTestKlok klok;
    w = Start();
    w->ZetKlok(klok);
    w->NieuweOefeningen();
    Beantwoord(*w, 10);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QVERIFY(!Zoek(*w, "OefenDezeKnop")->isEnabled());
    for (const char* naam : {"VlotGrens", "TafelkaartSluiten", "KaartAfdrukKnop", "DiplomaKnop",
                             "VoortgangsCode", "CodeInvoer", "TafelkaartRooster", "VlotGrens"}) {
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
    QCOMPARE(
        QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name),
        QStringLiteral("9 maal 8: fout")); // on screen: no product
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
    QTest::newRow("Enter on the limit") << 1 << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on OEFEN DEZE") << 2 << 0 << int(Qt::Key_Return) << true;
    QTest::newRow("Enter on SLUITEN") << 3 << 0 << int(Qt::Key_Return) << false;
    QTest::newRow("Esc on a cell") << 0 << 1 << int(Qt::Key_Escape) << false;
    QTest::newRow("Esc on OEFEN DEZE") << 2 << 0 << int(Qt::Key_Escape) << false;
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
    QCOMPARE(w->Oefent(), oefent);
    if (oefent) {
        QVERIFY(Oefeningen(*w) != oefeningen);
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
// for the 0 met, and the map widens when larger multipliers come. The facts of the rows on screen
// and their twins keep their products to themselves.
void TstTafelkaart::staten() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    Klassiek(*w, "8");
    QCOMPARE(Oefeningen(*w).first(), QStringLiteral("0 x 8"));
    Antwoord(*w, "++++++--+-");
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");

    QCOMPARE(Cel(*w, 0, 8), QStringLiteral("0 maal 8: goed"));
    QCOMPARE(Cel(*w, 5, 8), QStringLiteral("5 maal 8: goed"));
    QCOMPARE(Cel(*w, 6, 8), QStringLiteral("6 maal 8: fout"));
    QCOMPARE(Cel(*w, 7, 8), QStringLiteral("7 maal 8: fout"));
    QCOMPARE(Cel(*w, 8, 8), QStringLiteral("8 maal 8: goed"));
    QCOMPARE(Cel(*w, 9, 8), QStringLiteral("9 maal 8: fout"));
    QCOMPARE(Cel(*w, 10, 8), QStringLiteral("10 maal 8: nog niet gemaakt"));
    QCOMPARE(Cel(*w, 8, 7), QStringLiteral("8 maal 7: nog niet gemaakt")); // the twin
    QCOMPARE(Cel(*w, 8, 10), QStringLiteral("8 maal 10: nog niet gemaakt"));
    const auto cellen = Cellen(*w);
    QCOMPARE(cellen.size(), 11 * 10); // multipliers 0 to 10, tables 1 to 10
    QVERIFY(!cellen.contains("Cel11x8") && !cellen.contains("Cel3x0"));
    QVERIFY(Zoek<QPushButton>(*w, "OefenDezeKnop")->isEnabled());
    QVERIFY2(Rooster(*w)->accessibleName().startsWith(QStringLiteral(
                 "Tafelkaart. Nog oefenen: 6 maal 8, 7 maal 8, 9 maal 8. Fout: 3 feiten. "
                 "Goed: 7 feiten")),
             qPrintable(Rooster(*w)->accessibleName()));
    QVERIFY(!Zoek(*w, "BuitenDeKaart")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // The next set, 10 x 8 to 19 x 8.
    DrukSneltoets("VolgendeOefening");
    QCOMPARE(Oefeningen(*w).first(), QStringLiteral("10 x 8"));
    Antwoord(*w, "+-+-++++++");
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Cel(*w, 10, 8), QStringLiteral("10 maal 8: goed"));
    QCOMPARE(Cel(*w, 11, 8), QStringLiteral("11 maal 8: fout"));
    QCOMPARE(Cel(*w, 12, 8), QStringLiteral("12 maal 8: goed"));
    // Off the screen now, but not known by heart: still no product.
    QCOMPARE(Cel(*w, 7, 8), QStringLiteral("7 maal 8: fout"));
    QCOMPARE(Cel(*w, 8, 7), QStringLiteral("8 maal 7: nog niet gemaakt"));
    QCOMPARE(Cellen(*w).size(), 13 * 10);
    QCOMPARE(Tekst(*w, "BuitenDeKaart"), QStringLiteral("Buiten de kaart: 6 goed, 1 fout"));
    QVERIFY(Zoek(*w, "BuitenDeKaart")->isVisible());
}

// The time of row 1: from the set appearing with the focus there to the last change of its
// answer, however the answer comes, less at most 1 s for each further character; time while
// another program has the focus does not count, and makes the row never within the limit; time in
// a row left unchanged counts for the row worked on next.
void TstTafelkaart::denktijd_data() {
    QTest::addColumn<QString>("manier");
    QTest::addColumn<qint64>("tijd");
    QTest::addColumn<bool>("nooitBinnen");
    QTest::newRow("typed") << "getypt" << qint64(2400 + 5000 - 1000) << false;
    QTest::newRow("pasted") << "geplakt" << qint64(2400 + 5000 - 1000) << false;
    QTest::newRow("input method") << "invoermethode" << qint64(2400 + 5000 - 1000) << false;
    QTest::newRow("assistive technology") << "hulpmiddel" << qint64(2400 + 5000 - 1000) << false;
    QTest::newRow("a sign first") << "teken eerst" << qint64(2400 + 5000 - 1000) << false;
    QTest::newRow("another program meanwhile")
        << "ander programma" << qint64(2400 + 5000 - 1000) << true;
    QTest::newRow("two visits") << "twee bezoeken" << qint64(2400 + 9000 + 700 + 5000 - 1000)
                                << false;
}

void TstTafelkaart::denktijd() {
    QFETCH(QString, manier);
    QFETCH(qint64, tijd);
    QFETCH(bool, nooitBinnen);
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    Zet(*w, Tien("7 x 8"));
    auto* veld = Zoek<QLineEdit>(*w, Rij(1, "Result"));
    QCOMPARE(QApplication::focusWidget(), veld);
    const auto wacht = [&klok](int ms) { klok.Verstrijk(std::chrono::milliseconds(ms)); };

    if (manier == "teken eerst") {
        wacht(1000);
        Typ(veld, QStringLiteral("-"));
        wacht(1400);
        veld->clear();
    } else if (manier == "ander programma") {
        wacht(1000);
        AnderProgramma();
        wacht(60000);
        TerugNaar(*w);
        wacht(1400);
    } else if (manier == "twee bezoeken") {
        wacht(2400);
        Typ(veld, QStringLiteral("5"));
        Enter(veld);
        wacht(9000);
        Klik(veld); // empties it
        wacht(700);
    } else {
        wacht(2400);
    }
    if (manier == "geplakt") {
        QGuiApplication::clipboard()->setText(QStringLiteral("56"));
        QTest::keyClick(veld, Qt::Key_V, Qt::ControlModifier);
    } else if (manier == "invoermethode") {
        QInputMethodEvent invoer;
        invoer.setCommitString(QStringLiteral("56"));
        QApplication::sendEvent(veld, &invoer);
    } else if (manier == "hulpmiddel") {
        QAccessible::queryAccessibleInterface(veld)->setText(QAccessible::Value,
                                                             QStringLiteral("56"));
    } else {
        Typ(veld, QStringLiteral("56"));
    }
    QCOMPARE(veld->text(), QStringLiteral("56"));
    wacht(5000); // a long pause before a further character: only 1 s of it is typing
    Typ(veld, QStringLiteral("0"));
    QCOMPARE(w->Denktijd().Tijd(0), std::optional<std::int64_t>(tijd));
    Enter(veld);
    wacht(3000); // in the next row, changing nothing
    QCOMPARE(w->Denktijd().Tijd(0), std::optional<std::int64_t>(tijd));
    QCOMPARE(w->Denktijd().Tijd(1), std::optional<std::int64_t>());
    QCOMPARE(w->Denktijd().NooitBinnen(0), nooitBinnen);
}

// A fact right in two sets, every row after the same wait: "vlot" when the wait is within the
// limit in effect, "goed" otherwise; changing the limit recomputes the cell, and its tooltip and
// description give the last time.
void TstTafelkaart::grens_data() {
    QTest::addColumn<int>("wachtMs");
    QTest::addColumn<QString>("grens"); // empty: the default, never picked
    QTest::addColumn<QString>("staat");
    QTest::newRow("1.5 s within 2 s") << 1500 << "2 s"
                                      << "vlot";
    QTest::newRow("2.5 s beyond 2 s") << 2500 << "2 s"
                                      << "goed";
    QTest::newRow("2.5 s within the default") << 2500 << ""
                                              << "vlot";
    QTest::newRow("3 s at the default") << 3000 << ""
                                        << "vlot";
    QTest::newRow("3.5 s beyond the default") << 3500 << ""
                                              << "goed";
    QTest::newRow("6 s beyond 5 s") << 6000 << "5 s"
                                    << "goed";
    QTest::newRow("6 s within 7 s") << 6000 << "7 s"
                                    << "vlot";
    QTest::newRow("a minute, geen tijd") << 60000 << "geen tijd"
                                         << "vlot";
}

void TstTafelkaart::grens() {
    QFETCH(int, wachtMs);
    QFETCH(QString, grens);
    QFETCH(QString, staat);
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    for (int set = 0; set < 2; ++set) {
        Zet(*w, Tien("7 x 8"));
        AntwoordNa(*w, klok, QStringLiteral("++++++++++"), wachtMs);
        DrukSneltoets("Kontroleer");
        if (set == 0) DrukSneltoets("VolgendeOefening");
    }
    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Zoek<QComboBox>(*w, "VlotGrens")->currentText(), QStringLiteral("3 s"));
    if (!grens.isEmpty()) KiesGrens(*w, grens);
    QCOMPARE(Cel(*w, 7, 8), QStringLiteral("7 maal 8: ") + staat);
    const QString seconden =
        QStringLiteral("%1,%2 seconden").arg(wachtMs / 1000).arg(wachtMs % 1000 / 100);
    QCOMPARE(Zoek(*w, "Cel7x8")->toolTip(), seconden);
    QCOMPARE(Zoek(*w, "Cel7x8")->accessibleDescription(), seconden);
    // Weak while not "vlot": OEFEN DEZE is there for it.
    QCOMPARE(Zoek<QPushButton>(*w, "OefenDezeKnop")->isEnabled(), staat != "vlot");
}

// Assistive technology active at any time before the pupil picks a limit makes "geen tijd" the
// default; a limit the pupil picked stays.
void TstTafelkaart::standaardGrens_data() {
    QTest::addColumn<QString>("gekozen"); // before assistive technology comes; empty: none
    QTest::addColumn<bool>("voorOpenen"); // it comes before the map is first opened
    QTest::addColumn<QString>("grens");
    QTest::newRow("before the map is built") << "" << true << "geen tijd";
    QTest::newRow("with the map open") << "" << false << "geen tijd";
    QTest::newRow("after the pupil picked") << "5 s" << false << "5 s";
    QTest::newRow("after the pupil picked the default") << "3 s" << false << "3 s";
}

void TstTafelkaart::standaardGrens() {
    QFETCH(QString, gekozen);
    QFETCH(bool, voorOpenen);
    QFETCH(QString, grens);
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    // Right after 4 s in two sets: "vlot" only without a time limit or beyond 4 s.
    for (int set = 0; set < 2; ++set) {
        Zet(*w, Tien("7 x 8"));
        AntwoordNa(*w, klok, QStringLiteral("++++++++++"), 4000);
        DrukSneltoets("Kontroleer");
    }
    if (voorOpenen) QAccessible::setActive(true);
    DrukSneltoets("TafelkaartKnop");
    if (!gekozen.isEmpty()) KiesGrens(*w, gekozen);
    if (!voorOpenen) QAccessible::setActive(true);
    QAccessible::setActive(false);
    QCOMPARE(Zoek<QComboBox>(*w, "VlotGrens")->currentText(), grens);
    QCOMPARE(w->VlotGrens().has_value(), grens != "geen tijd");
    QCOMPARE(Cel(*w, 7, 8), QStringLiteral("7 maal 8: %1").arg(grens == "3 s" ? "goed" : "vlot"));
}

// Only a fact known by heart names its product, and only while neither it nor its twin stands
// in a row on screen, checked or not: the map gives no answer to copy before a timed answer.
void TstTafelkaart::verborgenProducten() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    for (int keer = 0; keer < 2; ++keer) {
        Zet(*w, {"2 x 3", "2 x 3", "2 x 3", "2 x 3", "2 x 3", "2 x 3", "2 x 3", "2 x 3", "9 x 9",
                 "7 x 8"});
        AntwoordNa(*w, klok, QStringLiteral("++++++++--"), 1000);
        DrukSneltoets("Kontroleer");
    }
    Zet(*w, Tien("5 x 5")); // unchecked, on screen
    DrukSneltoets("TafelkaartKnop");
    const QMap<QString, QString> verwacht = {{"Cel2x3", "2 maal 3 is 6: vlot"},
                                             {"Cel3x2", "3 maal 2: nog niet gemaakt"},
                                             {"Cel7x8", "7 maal 8: fout"},
                                             {"Cel9x9", "9 maal 9: fout"},
                                             {"Cel5x5", "5 maal 5: nog niet gemaakt"},
                                             {"Cel4x3", "4 maal 3: nog niet gemaakt"}};
    const auto cellen = Cellen(*w);
    for (auto it = verwacht.cbegin(); it != verwacht.cend(); ++it)
        QCOMPARE(cellen.value(it.key()), it.value());
    QStringList getoond;
    for (auto it = cellen.cbegin(); it != cellen.cend(); ++it)
        if (it.value().contains(QStringLiteral(" is "))) getoond << it.key();
    QCOMPARE(getoond, QStringList{"Cel2x3"});
    // The summary names the facts to practise without their products.
    QVERIFY2(Rooster(*w)->accessibleName().startsWith(
                 QStringLiteral("Tafelkaart. Nog oefenen: 9 maal 9, 7 maal 8.")),
             qPrintable(Rooster(*w)->accessibleName()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    // Its twin on screen hides it too.
    Zet(*w, Tien("3 x 2"));
    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Cel(*w, 2, 3), QStringLiteral("2 maal 3: vlot"));
}

// Practice: OEFEN DEZE takes the weak fact among known ones; the score, the series and the
// rows' standing wait; a fact right within the limit comes back three sets on and leaves once
// "vlot"; "Alles vlot!" and the next VOLGENDE OEFENING end it.
void TstTafelkaart::oefenen() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    QVERIFY(!w->findChild<QWidget*>(QStringLiteral("OefenStand"))); // built when first needed
    QVERIFY(!w->findChild<QWidget*>(QStringLiteral("StopOefenenKnop")));
    Zet(*w,
        {"7 x 8", "2 x 3", "2 x 4", "2 x 5", "3 x 3", "3 x 4", "3 x 5", "4 x 4", "4 x 5", "5 x 5"});
    AntwoordNa(*w, klok, QStringLiteral("-+++++++++"), 1000);
    DrukSneltoets("Kontroleer");
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("9"));
    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");

    QVERIFY(w->Oefent());
    QVERIFY(!Kaart(*w)->isVisible());
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(1, "Result")));
    QCOMPARE(Tekst(*w, "OefenStand"), QStringLiteral("Oefenen: nog 1"));
    QVERIFY(Zoek(*w, "OefenStand")->isVisible() && Zoek(*w, "StopOefenenKnop")->isVisible());
    QCOMPARE(Tekst(*w, "StopOefenenKnop"), QStringLiteral("STOP OEFENEN"));
    // Between the clock and TAFELKAART, over nothing of the top bar.
    for (const char* naam : {"OefenStand", "StopOefenenKnop"}) {
        const QRect r = Zoek(*w, naam)->geometry();
        QVERIFY2(r.left() > Zoek(*w, "KlokVenster")->geometry().right() &&
                     r.right() < Zoek(*w, "TafelkaartKnop")->geometry().left() && r.top() >= 104 &&
                     r.bottom() <= 130,
                 naam);
    }
    const auto setMet = [&w](const QString& oefening) {
        return Oefeningen(*w).filter(oefening).size();
    };
    QCOMPARE(setMet("7 x 8"), 1);
    QVERIFY(Oefeningen(*w).count() == 10);

    // Checked right: counted for nothing; still in practice, not "vlot" yet.
    AntwoordNa(*w, klok, QStringLiteral("++++++++++"), 1000);
    DrukSneltoets("Kontroleer");
    QCOMPARE(Oordelen(*w), QStringList(10, "GOED").join('|'));
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("9"));
    QCOMPARE(Tekst(*w, "Label8"), QStringLiteral("10"));
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("1"));
    QCOMPARE(Tekst(*w, "OefenStand"), QStringLiteral("Oefenen: nog 1"));
    QVERIFY(Zoek(*w, "VolgendeOefening")->isVisible());

    // Right within the limit: back three sets on, when its quick answers lie apart enough.
    for (int tussen = 0; tussen < 2; ++tussen) {
        DrukSneltoets("VolgendeOefening");
        QVERIFY(w->Oefent());
        QCOMPARE(setMet("7 x 8"), 0);
        AntwoordNa(*w, klok, QStringLiteral("++++++++++"), 1000);
        DrukSneltoets("Kontroleer");
        QCOMPARE(Tekst(*w, "OefenStand"), QStringLiteral("Oefenen: nog 1"));
    }
    DrukSneltoets("VolgendeOefening");
    QCOMPARE(setMet("7 x 8"), 1);
    AntwoordNa(*w, klok, QStringLiteral("++++++++++"), 1000);
    DrukSneltoets("Kontroleer");
    QCOMPARE(Tekst(*w, "OefenStand"), QStringLiteral("Alles vlot!"));
    DrukSneltoets("TafelkaartKnop");
    QCOMPARE(Cel(*w, 7, 8), QStringLiteral("7 maal 8: vlot"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);

    DrukSneltoets("VolgendeOefening");
    QVERIFY(!w->Oefent());
    QVERIFY(!Zoek(*w, "OefenStand")->isVisible() && !Zoek(*w, "StopOefenenKnop")->isVisible());
    QCOMPARE(Oefeningen(*w).first(), QStringLiteral("7 x 8"));
    QCOMPARE(Tekst(*w, Rij(1, "Kontrol")), QStringLiteral("FOUT"));
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("9"));
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("1"));
}

// After a practice set's check a wrong row gives the right product, on screen and to a screen
// reader; the verdict label may reach the panel's edge.
void TstTafelkaart::oefenOordeel() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    Zet(*w, {"-7 x 8", "12 x 12", "3 x 3", "3 x 3", "3 x 3", "3 x 3", "3 x 3", "3 x 3", "3 x 3",
             "3 x 3"});
    Antwoord(*w, "--++++++++");
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");
    Antwoord(*w, "..........");
    DrukSneltoets("Kontroleer");
    for (int k = 1; k <= 10; ++k) {
        const QString oordeel = QStringLiteral("FOUT: ") + Product(*w, k);
        QCOMPARE(Tekst(*w, Rij(k, "Kontrol")), oordeel);
        QVERIFY(Zoek(*w, Rij(k, "Result"))->accessibleName().endsWith(oordeel.toLower()));
        auto* label = Zoek<QLabel>(*w, Rij(k, "Kontrol"));
        QVERIFY(label->geometry().right() < Zoek(*w, "Panel1")->width());
        QVERIFY2(label->fontMetrics().horizontalAdvance(QStringLiteral("FOUT: -144")) <=
                     label->width(),
                 qPrintable(Rij(k, "Kontrol")));
    }
    const QStringList set = Oefeningen(*w);
    QVERIFY2(set.contains("-7 x 8") || set.contains("7 x 8"), qPrintable(set.join(", ")));
    BewaarBeeld(*w, "QUORBEL_OEFEN_BEELD");
    // Out of practice the drill's verdicts are as they were: no product.
    DrukSneltoets("StopOefenenKnop");
    QCOMPARE(Tekst(*w, Rij(1, "Kontrol")), QStringLiteral("FOUT"));
    QCOMPARE(Zoek(*w, Rij(1, "Kontrol"))->width(), 68);
}

// With nearly every fact in practice a practice set holds fewer rows: the others are hidden and
// no old exercise is checked again; the drill's ten rows come back when practice ends.
void TstTafelkaart::korteOefenSet() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    QStringList feiten;
    for (int t = 1; t <= 12; ++t)
        for (int v = 1; v <= 12; ++v)
            feiten << QStringLiteral("%1 x %2").arg(v).arg(t);
    for (qsizetype i = 0; i < feiten.size(); i += 10) {
        QStringList set = feiten.mid(i, 10);
        while (set.size() < 10)
            set << set.last();
        Zet(*w, set);
        Antwoord(*w, QStringLiteral(".........."));
        DrukSneltoets("Kontroleer");
    }
    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");
    QVERIFY(w->Oefent());
    int getoond = 0;
    for (int k = 1; k <= 10; ++k) {
        const bool zichtbaar = Zoek(*w, Rij(k, "Result"))->isVisible();
        QCOMPARE(Zoek(*w, Rij(k, "Term1"))->isVisible(), zichtbaar);
        getoond += zichtbaar;
    }
    QCOMPARE(getoond, 5);
    const std::size_t sets = w->Sessie().Sets().size();
    Antwoord(*w, QStringLiteral("+++++....."));
    // Enter on the last row shown goes round to the first.
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(1, "Result")));
    DrukSneltoets("Kontroleer");
    QCOMPARE(w->Sessie().Sets().size(), sets + 1);
    QCOMPARE(w->Sessie().Sets().back().Rijen.size(), std::size_t{5});
    DrukSneltoets("StopOefenenKnop");
    for (int k = 1; k <= 10; ++k)
        QVERIFY(Zoek(*w, Rij(k, "Result"))->isVisible());
}

// However practice ends, the drill's rows come back exactly as they were when it began: terms,
// answers, verdicts, VOLGENDE OEFENING shown or not; the series, points and maximum unchanged.
void TstTafelkaart::oefenenEinde_data() {
    QTest::addColumn<bool>("gecontroleerd"); // the drill's set on screen was checked
    QTest::addColumn<QString>("einde");
    for (const bool gecontroleerd : {true, false})
        for (const char* einde : {"STOP OEFENEN klik", "Alt+G", "Alles vlot"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                gecontroleerd ? "checked" : "unchecked", QLatin1String(einde))))
                << gecontroleerd << QString::fromLatin1(einde);
}

void TstTafelkaart::oefenenEinde() {
    QFETCH(bool, gecontroleerd);
    QFETCH(QString, einde);
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    Zet(*w,
        {"7 x 8", "2 x 3", "2 x 4", "2 x 5", "3 x 3", "3 x 4", "3 x 5", "4 x 4", "4 x 5", "5 x 5"});
    AntwoordNa(*w, klok, QStringLiteral("-+++++++++"), 1000);
    DrukSneltoets("Kontroleer");
    DrukSneltoets("VolgendeOefening");
    // The drill's set as practice finds it: answers typed, checked or not.
    AntwoordNa(*w, klok, QStringLiteral("+-+.+-++.+"), 1000);
    if (gecontroleerd) DrukSneltoets("Kontroleer");
    const QStringList oefeningen = Oefeningen(*w);
    const QString antwoorden = Antwoorden(*w), oordelen = Oordelen(*w);
    const QString punten = Tekst(*w, "Label6"), maximum = Tekst(*w, "Label8"),
                  reeks = Tekst(*w, "Reeksteller");
    const bool volgende = Zoek(*w, "VolgendeOefening")->isVisible();
    QCOMPARE(volgende, gecontroleerd);
    const std::int32_t klassiek = w->OefenMaker().KlassiekTeller();
    // What CONTROLEER tells a screen reader: the score after a check, its help before one.
    const QString controle = Zoek(*w, "Kontroleer")->accessibleDescription();

    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");
    QVERIFY(w->Oefent());
    QVERIFY(Oefeningen(*w) != oefeningen);
    AntwoordNa(*w, klok, QStringLiteral("+-+-+-+-+-"), 1000); // practice sets change no score
    DrukSneltoets("Kontroleer");
    QCOMPARE(Tekst(*w, "Label6"), punten);
    if (einde == "STOP OEFENEN klik")
        Klik(Zoek(*w, "StopOefenenKnop"));
    else if (einde == "Alt+G")
        DrukSneltoets("StopOefenenKnop");
    else {
        DrukSneltoets("VolgendeOefening");
        QVERIFY(OefenTotAllesVlot(*w, klok));
        DrukSneltoets("VolgendeOefening");
    }
    QVERIFY(!w->Oefent());
    QCOMPARE(Oefeningen(*w), oefeningen);
    QCOMPARE(Antwoorden(*w), antwoorden);
    QCOMPARE(Oordelen(*w), oordelen);
    QCOMPARE(Zoek(*w, "VolgendeOefening")->isVisible(), volgende);
    QCOMPARE(Tekst(*w, "Label6"), punten);
    QCOMPARE(Tekst(*w, "Label8"), maximum);
    QCOMPARE(Tekst(*w, "Reeksteller"), reeks);
    QCOMPARE(w->OefenMaker().KlassiekTeller(), klassiek);
    QCOMPARE(Zoek(*w, "Kontroleer")->accessibleDescription(), controle);
    QVERIFY(!Zoek(*w, "OefenStand")->isVisible() && !Zoek(*w, "StopOefenenKnop")->isVisible());
    QCOMPARE(QApplication::focusWidget(),
             volgende ? Zoek(*w, "VolgendeOefening") : Zoek(*w, Rij(1, "Result")));
    // The drill goes on from there: its check and next set count as before, and checked again
    // the set replaces its own entry in the session's record rather than counting twice.
    const std::size_t sets = w->Sessie().Sets().size();
    DrukSneltoets("Kontroleer");
    QCOMPARE(w->Sessie().Sets().size(), gecontroleerd ? sets : sets + 1);
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("%1").arg(9 + 6));
    DrukSneltoets("VolgendeOefening");
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("3"));
    QCOMPARE(Tekst(*w, "Label8"), QStringLiteral("30"));
}

// A change of settings and START end practice at once, and then act as they always do.
void TstTafelkaart::oefenenInstellingen_data() {
    QTest::addColumn<QString>("besturing");
    QTest::newRow("Enkel negatief") << "Negatief";
    QTest::newRow("Klassiek tafelen") << "KlassiekTafelen";
    QTest::newRow("Ook onderliggende tafels") << "OnderliggendeTafels";
    QTest::newRow("Max. tafel") << "MaxTerm1";
    QTest::newRow("START") << "Startknop";
}

void TstTafelkaart::oefenenInstellingen() {
    QFETCH(QString, besturing);
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    if (besturing == "Startknop") {
        auto* minuten = Zoek(*w, "TimerMinuten");
        Klik(minuten);
        Typ(minuten, QStringLiteral("1"));
        Enter(minuten);
    }
    Zet(*w, Tien("7 x 8"));
    Antwoord(*w, "-+++++++++");
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");
    QVERIFY(w->Oefent());
    if (besturing == "MaxTerm1") {
        auto* veld = Zoek(*w, besturing);
        Klik(veld);
        Typ(veld, QStringLiteral("7"));
        Enter(veld);
    } else {
        Klik(Zoek(*w, besturing));
    }
    QVERIFY(!w->Oefent());
    QVERIFY(!Zoek(*w, "OefenStand")->isVisible() && !Zoek(*w, "StopOefenenKnop")->isVisible());
    // A new series from the settings.
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("1"));
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("0"));
    QCOMPARE(Tekst(*w, "Label8"), QStringLiteral("10"));
    QVERIFY(!Oefeningen(*w).contains("7 x 8") || besturing == "MaxTerm1" ||
            besturing == "OnderliggendeTafels");
    QCOMPARE(Oordelen(*w), QStringList(10, QString()).join('|'));
    if (besturing == "Startknop") QVERIFY(w->Wedstrijd().Loopt());
}

// The print dialog's return brings the next practice set, the one left unanswered skipped; TAFELKAART opens the
// map during practice as always, and OEFEN DEZE then closes it.
void TstTafelkaart::oefenenTerugkeerEnKaart() {
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    Zet(*w,
        {"7 x 8", "6 x 8", "2 x 2", "2 x 2", "2 x 2", "2 x 2", "2 x 2", "2 x 2", "2 x 2", "2 x 2"});
    Antwoord(*w, "--++++++++");
    DrukSneltoets("Kontroleer");
    DrukSneltoets("TafelkaartKnop");
    DrukSneltoets("OefenDezeKnop");
    const auto zwakInSet = [&w] {
        QStringList zwak;
        for (const QString& o : Oefeningen(*w))
            if (o.endsWith(QLatin1String(" x 8")) &&
                (o.startsWith(QLatin1String("7")) || o.startsWith(QLatin1String("6"))))
                zwak << o;
        zwak.sort();
        return zwak;
    };
    QCOMPARE(zwakInSet(), QStringList({"6 x 8", "7 x 8"}));
    const std::uint64_t setNummer = w->Oefenplan()->SetNummer();
    Typ(Zoek(*w, Rij(1, "Result")), QStringLiteral("4"));
    w->FormActivate(); // the print dialog closed
    QVERIFY(w->Oefent());
    // The next set, not the same facts again: seen but unanswered, they come back later.
    QCOMPARE(w->Oefenplan()->SetNummer(), setNummer + 1);
    QCOMPARE(zwakInSet(), QStringList());
    QCOMPARE(Tekst(*w, Rij(1, "Result")), QString());
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("8"));

    DrukSneltoets("TafelkaartKnop");
    QVERIFY(Kaart(*w)->isVisible());
    const QStringList set = Oefeningen(*w);
    QVERIFY(Zoek<QPushButton>(*w, "OefenDezeKnop")->isEnabled());
    DrukSneltoets("OefenDezeKnop");
    QVERIFY(!Kaart(*w)->isVisible());
    QVERIFY(w->Oefent());
    QCOMPARE(Oefeningen(*w), set);
}

// Random sets with random answers after random waits, some checked twice: after every set each
// shown cell says what a model kept here, from the rows on screen, says of it. A row is within the
// default limit when its answer is right, its wait before the first check (with the waits of the
// empty rows just before it) was at most the limit, and it did not change after that check. The exercises and the answers come from one seed.
void TstTafelkaart::kaartVolgtDeControles() {
    const std::uint64_t zaad = 20261213;
    const int grens = static_cast<int>(standaardVlotGrensMs);
    const std::array<int, 5> wachten = {0, grens / 2, grens, grens + 1, 3 * grens};
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    w->ZetZaadBron([zaden = std::mt19937_64(zaad)]() mutable { return zaden(); });
    Klik(Zoek(*w, "OnderliggendeTafels"));
    struct TPoging {
        bool goed, binnen;
        bool opDeGrens; // within only because a wait of exactly the limit counts as within
        int set = 0;
    };
    QMap<QPair<int, int>, QList<TPoging>> model; // multiplier, table: every check
    int hangtAfVanDeGrens = 0; // cells shown whose state a wait of exactly the limit decided
    std::mt19937 toeval(static_cast<std::mt19937::result_type>(zaad));
    for (int set = 0; set < 40; ++set) {
        std::array<bool, 10> gewijzigd{};  // after the set's first check
        std::array<int, 10> eersteWacht{}; // before it
        for (int controle = 0; controle < 2; ++controle) {
            QString patroon;
            std::array<int, 10> wacht{};
            for (int k = 0; k < 10; ++k) {
                patroon += "++++-."[toeval() % 6];
                wacht[k] = wachten[toeval() % wachten.size()];
            }
            // The time of a row left empty goes to the next row answered, where the pupil went
            // on thinking.
            if (controle == 0) {
                int meegenomen = 0;
                for (int k = 0; k < 10; ++k) {
                    eersteWacht[k] = meegenomen + wacht[k];
                    meegenomen = patroon.at(k) == u'.' ? eersteWacht[k] : 0;
                }
            }
            if (controle == 1)
                for (int k = 1; k <= 10; ++k)
                    gewijzigd[k - 1] = gewijzigd[k - 1] || patroon.at(k - 1) != u'.' ||
                                       (k == 1 && !Tekst(*w, Rij(1, "Result")).isEmpty());
            AntwoordNaWachten(*w, klok, patroon, wacht);
            DrukSneltoets("Kontroleer");
            if (controle == 0 && toeval() % 2) continue; // a set checked twice, or once
            break;
        }
        // The set's last check, per fact: by its worst row.
        QMap<QPair<int, int>, TPoging> inSet;
        QSet<QPair<int, int>> opScherm;
        for (int k = 1; k <= 10; ++k) {
            const QPair<int, int> feit{Tekst(*w, Rij(k, "Term1")).toInt(),
                                       Tekst(*w, Rij(k, "Term2")).toInt()};
            opScherm << feit << QPair<int, int>{feit.second, feit.first};
            const bool goed = Tekst(*w, Rij(k, "Kontrol")) == "GOED";
            const TPoging vorig = inSet.value(feit, {true, true, false});
            const bool binnen =
                vorig.binnen && goed && !gewijzigd[k - 1] && eersteWacht[k - 1] <= grens;
            inSet[feit] = {vorig.goed && goed, binnen,
                           binnen && (vorig.opDeGrens || eersteWacht[k - 1] == grens)};
        }
        for (auto it = inSet.cbegin(); it != inSet.cend(); ++it)
            model[it.key()] << TPoging{it.value().goed, it.value().binnen, it.value().opDeGrens,
                                       set};
        DrukSneltoets("TafelkaartKnop");
        for (int v = 1; v <= 10; ++v)
            for (int t = 1; t <= 10; ++t) {
                // Vlot: the last two checks within the limit and, once one was not, the ones
                // within since then spanning three sets.
                const auto pogingen = model.value({v, t});
                const auto staatVan = [&pogingen](bool grensTelt) {
                    const auto telt = [grensTelt](const TPoging& p) {
                        return p.binnen && (grensTelt || !p.opDeGrens);
                    };
                    int eersteBinnen = -1;
                    bool gemist = false;
                    for (const TPoging& p : pogingen) {
                        if (!telt(p)) {
                            gemist = true;
                            eersteBinnen = -1;
                        } else if (eersteBinnen < 0) {
                            eersteBinnen = p.set;
                        }
                    }
                    const bool vlot = pogingen.size() >= 2 && telt(pogingen.last()) &&
                                      (gemist ? pogingen.last().set - eersteBinnen >= 3
                                              : telt(pogingen.at(pogingen.size() - 2)));
                    return pogingen.isEmpty()      ? "nog niet gemaakt"
                           : !pogingen.last().goed ? "fout"
                           : vlot                  ? "vlot"
                                                   : "goed";
                };
                const QString staat = staatVan(true);
                if (staat != staatVan(false)) ++hangtAfVanDeGrens;
                const QString feit =
                    opScherm.contains({v, t}) || staat != "vlot"
                        ? QStringLiteral("%1 maal %2").arg(v).arg(t)
                        : QStringLiteral("%1 maal %2 is %3").arg(v).arg(t).arg(v * t);
                QCOMPARE(Cel(*w, v, t), feit + QStringLiteral(": ") + staat);
            }
        if (set == 11) BewaarBeeld(*w);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        DrukSneltoets("VolgendeOefening");
    }
    // The seed reaches the limit itself: a wait of exactly the limit decided some cell.
    QVERIFY(hangtAfVanDeGrens > 0);
}

// During a competition the button is disabled, as the settings are; START under an open map
// waits until the map is closed. The competition's checks are on the map afterwards, its unreached
// rows are not.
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
    QCOMPARE(Cel(*w, 0, 8), QStringLiteral("0 maal 8: goed"));
    QCOMPARE(Cel(*w, 1, 8), QStringLiteral("1 maal 8: fout"));
    QCOMPARE(Cel(*w, 2, 8), QStringLiteral("2 maal 8: goed"));
    QCOMPARE(Cel(*w, 3, 8), QStringLiteral("3 maal 8: nog niet gemaakt")); // unreached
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
    // The limit: a combo box showing its value, labelled "Vlot binnen:".
    // The code and the field for last time's; the message only once a code was read.
    QCOMPARE(kinderen(paneel),
             QStringList({rooster->text(QAccessible::Name), "Vlot binnen:", "3 s", "OEFEN DEZE",
                          "Tafelkaart sluiten", "AFDRUKKEN", "TAFELDIPLOMA",
                          "Code voor de volgende keer", "Code van vorige keer:"}));
    QAccessibleInterface* grens = QAccessible::queryAccessibleInterface(Zoek(*w, "VlotGrens"));
    QCOMPARE(grens->role(), QAccessible::ComboBox);
    const auto label = grens->relations(QAccessible::Label);
    QVERIFY(!label.isEmpty() && label.first().first->text(QAccessible::Name) == "Vlot binnen:");
    const QStringList cellen = kinderen(rooster);
    QCOMPARE(cellen.size(), 100);
    QVERIFY(cellen.contains("7 maal 8: nog niet gemaakt"));
    // Those of the facts on screen without their products.
    QCOMPARE(
        cellen.filter(QRegularExpression("^\\d+ maal \\d+( is \\d+)?: nog niet gemaakt$")).size(),
        100);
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
