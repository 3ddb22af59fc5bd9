// The tafeldiploma in the real main window on a test clock: its panels, the test taken with the
// keyboard, its end in every way with the drill put back exactly, the session's record after it,
// and the diploma printed to a PDF file and read back.
#include "Klok.h"
#include "PdfLezen.h"
#include "SessieVerslag.h"
#include "Teksten.h"
#include "Vensterhulp.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPrinter>
#include <QTemporaryDir>

#include <chrono>
#include <functional>

using namespace Hulp;
using namespace std::chrono_literals;

namespace {

struct TOpstelling {
    TTestKlok klok; // outlives the window that asks it
    std::unique_ptr<TForm1> w;
    TOpstelling() : w(Start()) {
        w->ZetKlok(klok);
        w->ZetZaadBron([] { return std::uint64_t{20261213}; });
    }
};

void DrukToets(const QKeySequence& toets) {
    QWidget* doel = QApplication::focusWidget();
    QVERIFY(doel);
    QTest::keyClick(doel, toets[0].key(), toets[0].keyboardModifiers());
}

void OpenDiploma(TForm1& w) {
    Klik(Zoek(w, "TafelkaartKnop"));
    Klik(Zoek(w, "DiplomaKnop"));
    QVERIFY(Zoek(w, "Tafeldiploma")->isVisible());
}

// Opens the panel, picks the level and the time by their places in the lists, and begins.
void BeginToets(TForm1& w, int niveau, int tijd, const QString& naam = {}) {
    OpenDiploma(w);
    Zoek<QComboBox>(w, "DiplomaNiveau")->setCurrentIndex(niveau);
    Zoek<QComboBox>(w, "DiplomaTijd")->setCurrentIndex(tijd);
    Zoek<QLineEdit>(w, "DiplomaNaam")->setText(naam);
    Klik(Zoek(w, "DiplomaBegin"));
}

// The row whose answer field holds the focus, 1 to 10; 0 for none.
int FocusRij(const TForm1& w) {
    for (int k = 1; k <= 10; ++k)
        if (Zoek(w, Rij(k, "Result")) == QApplication::focusWidget()) return k;
    return 0;
}

// The pupil answers `aantal` sums with the keyboard, a second each: `antwoord` gives the text for
// sum n (from 0) with its product.
void Maak(TForm1& w, TTestKlok& klok, int aantal,
          const std::function<QString(int, const QString&)>& antwoord) {
    for (int n = 0; n < aantal; ++n) {
        const int k = FocusRij(w);
        QVERIFY2(k > 0, qPrintable(QString::number(n)));
        klok.Verstrijk(1s);
        QWidget* veld = Zoek(w, Rij(k, "Result"));
        Typ(veld, antwoord(n, Product(w, k)));
        Enter(veld);
    }
}

QString Goed(int, const QString& product) { return product; }

// All the drill shows of itself: rows, answers, verdicts, points, series, VOLGENDE OEFENING.
QStringList Drill(const TForm1& w) {
    QStringList s = Oefeningen(w);
    for (int k = 1; k <= 10; ++k)
        s << Tekst(w, Rij(k, "Result")) + " " + Tekst(w, Rij(k, "Kontrol")) +
                 (Zoek(w, Rij(k, "Result"))->isVisible() ? "" : " verborgen");
    s << "punten " + Tekst(w, "Label6") + "/" + Tekst(w, "Label8")
      << "reeks " + Tekst(w, "Reeksteller")
      << QStringLiteral("volgende %1").arg(Zoek(w, "VolgendeOefening")->isVisible());
    return s;
}

// A drill with points and verdicts: seven right, three wrong, checked.
void DrillMetPunten(TForm1& w) {
    Beantwoord(w, 7);
    Klik(Zoek(w, "Kontroleer"));
}

} // namespace

class TstTafeldiplomaVenster : public QObject {
    Q_OBJECT
private slots:
    void knopInDeKaart();
    void paneel();
    void keuzeGehoord_data();
    void keuzeGehoord();
    void sluiten_data();
    void sluiten();
    void geslaagd_data();
    void geslaagd();
    void eenFout();
    void opnieuwGehoord();
    void tijdOp();
    void terugBinnenHetTiental();
    void vensterVerlaten();
    void standaardTijd_data();
    void standaardTijd();
    void stoppen_data();
    void stoppen();
    void drillTerug_data();
    void drillTerug();
    void verslagNaDeToets();
    void nietsAndersTijdensDeToets();
    void nietTijdensOefenen();
    void diplomaAfgedrukt_data();
    void diplomaAfgedrukt();
};

// Built with the map, below its AFDRUKKEN, inside the map.
void TstTafeldiplomaVenster::knopInDeKaart() {
    TOpstelling o;
    QVERIFY(!o.w->findChild<QWidget*>(QStringLiteral("DiplomaKnop")));
    Klik(Zoek(*o.w, "TafelkaartKnop"));
    QWidget* kaart = Zoek(*o.w, "Tafelkaart");
    auto* knop = Zoek<QPushButton>(*o.w, "DiplomaKnop");
    auto* afdrukken = Zoek(*o.w, "KaartAfdrukKnop");
    QCOMPARE(knop->text(), QStringLiteral("TAFELDIPLOMA"));
    QVERIFY(knop->isVisible());
    QCOMPARE(knop->x(), afdrukken->x());
    QVERIFY(knop->y() >= afdrukken->geometry().bottom());
    QVERIFY(kaart->rect().adjusted(3, 3, -3, -3).contains(knop->geometry()));
    // Still within the window's controls, which a small screen must show whole.
    QVERIFY(kaart->geometry().bottom() < TForm1::besturingenMaat.height());
    // Its panels wait for it.
    QVERIFY(!o.w->findChild<QWidget*>(QStringLiteral("Tafeldiploma")));
    DrukToets(Sneltoets("DiplomaKnop"));
    QVERIFY(Zoek(*o.w, "Tafeldiploma")->isVisible());
    QVERIFY(!kaart->isVisible());
}

void TstTafeldiplomaVenster::paneel() {
    TOpstelling o;
    OpenDiploma(*o.w);
    auto* niveau = Zoek<QComboBox>(*o.w, "DiplomaNiveau");
    auto* tijd = Zoek<QComboBox>(*o.w, "DiplomaTijd");
    auto* naam = Zoek<QLineEdit>(*o.w, "DiplomaNaam");
    QCOMPARE(QApplication::focusWidget(), niveau);
    QStringList niveaus, tijden;
    for (int i = 0; i < niveau->count(); ++i)
        niveaus << niveau->itemText(i);
    for (int i = 0; i < tijd->count(); ++i)
        tijden << tijd->itemText(i);
    QCOMPARE(niveaus, QStringList({"Tafels 1, 2, 3, 4, 5 en 10", "Alle tafels 1 t/m 10"}));
    QCOMPARE(tijden, QStringList({"3½ minuut per 100 sommen", "5 minuten per 100",
                                  "7 minuten per 100", "geen tijd"}));
    QCOMPARE(tijd->currentIndex(), 0);
    QCOMPARE(naam->maxLength(), 60);
    QCOMPARE(Zoek<QLabel>(*o.w, "DiplomaNaamLabel")->text(), QStringLiteral("Naam:"));
    QCOMPARE(Zoek<QLabel>(*o.w, "DiplomaNaamLabel")->buddy(), naam);
    QCOMPARE(Tekst(*o.w, "DiplomaBegin"), QStringLiteral("BEGIN"));
    QCOMPARE(Tekst(*o.w, "DiplomaSluiten"), QStringLiteral("SLUITEN"));
    QVERIFY(Zoek(*o.w, "DiplomaBegin")->isEnabled());
    // Tab goes round the panel's controls only.
    QStringList rond;
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        rond << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(rond, QStringList({"DiplomaNaam", "DiplomaTijd", "DiplomaBegin", "DiplomaSluiten",
                                "DiplomaNiveau", "DiplomaNaam"}));
    // Each Alt key reaches its control in the panel.
    for (const char* besturing : {"DiplomaTijd", "DiplomaNaam", "DiplomaNiveau"}) {
        DrukToets(Sneltoets(besturing));
        QCOMPARE(QApplication::focusWidget()->objectName(), QString(besturing));
    }
    // Enter in the name field begins, it does not close.
    Typ(naam, QStringLiteral("Ada"));
    Enter(naam);
    QVERIFY(o.w->DiplomaLoopt());
}

void TstTafeldiplomaVenster::keuzeGehoord_data() {
    QTest::addColumn<QString>("lijst");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("toets");
    QTest::addColumn<QString>("keuze");
    QTest::newRow("level, End") << "DiplomaNiveau"
                                << "Toets:" << int(Qt::Key_End) << "Alle tafels 1 t/m 10";
    QTest::newRow("time, Home") << "DiplomaTijd"
                                << "Tijd:" << int(Qt::Key_Home) << "3½ minuut per 100 sommen";
    QTest::newRow("time, End") << "DiplomaTijd"
                               << "Tijd:" << int(Qt::Key_End) << "geen tijd";
}

// A screen reader finds each choice list in the panel a list, named by the choice it shows, with
// its label and its Alt key; a key that changes the choice changes the name.
void TstTafeldiplomaVenster::keuzeGehoord() {
    QFETCH(QString, lijst);
    QFETCH(QString, label);
    QFETCH(int, toets);
    QFETCH(QString, keuze);
    TOpstelling o;
    OpenDiploma(*o.w);
    QCOMPARE(Zoek(*o.w, "Tafeldiploma")->accessibleName(), QStringLiteral("Tafeldiploma"));
    auto* lijstje = Zoek<QComboBox>(*o.w, lijst);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lijstje);
    QCOMPARE(a->role(), QAccessible::ComboBox);
    QCOMPARE(a->text(QAccessible::Name), lijstje->currentText());
    QStringList labels;
    for (const auto& [ander, relatie] : a->relations(QAccessible::Label))
        labels << ander->text(QAccessible::Name);
    QCOMPARE(labels, QStringList{label});
    QAccessibleActionInterface* acties = a->actionInterface();
    QVERIFY(acties);
    const QString sneltoets = Sneltoets(lijst).toString(QKeySequence::PortableText);
    QCOMPARE(acties->keyBindingsForAction(acties->actionNames().value(0)), QStringList{sneltoets});
    DrukToets(Sneltoets(lijst));
    QCOMPARE(QApplication::focusWidget(), lijstje);
    QTest::keyClick(lijstje, Qt::Key(toets));
    QCOMPARE(lijstje->currentText(), keuze);
    QCOMPARE(a->text(QAccessible::Name), keuze);
    QCOMPARE(a->text(QAccessible::Value), keuze);
}

void TstTafeldiplomaVenster::sluiten_data() {
    QTest::addColumn<int>("hoe");
    QTest::newRow("SLUITEN") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("Alt key") << 2;
    QTest::newRow("click outside") << 3;
}

void TstTafeldiplomaVenster::sluiten() {
    QFETCH(int, hoe);
    TOpstelling o;
    const QStringList voor = Drill(*o.w);
    OpenDiploma(*o.w);
    switch (hoe) {
    case 0:
        Klik(Zoek(*o.w, "DiplomaSluiten"));
        break;
    case 1:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case 2:
        DrukToets(Sneltoets("DiplomaSluiten"));
        break;
    case 3:
        Klik(Zoek(*o.w, "MaxTerm1"));
        break;
    }
    QVERIFY(!Zoek(*o.w, "Tafeldiploma")->isVisible());
    QVERIFY(!o.w->DiplomaLoopt());
    QCOMPARE(Drill(*o.w), voor);
    // The map's hold is back: it opens and closes as before.
    Klik(Zoek(*o.w, "TafelkaartKnop"));
    QVERIFY(Zoek(*o.w, "Tafelkaart")->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!Zoek(*o.w, "Tafelkaart")->isVisible());
}

void TstTafeldiplomaVenster::geslaagd_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("tijd");
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QString>("stand");
    QTest::newRow("60, 3½ minutes") << 0 << 0 << 60 << "Som 1 van 60, nog 2:06";
    QTest::newRow("60, no time") << 0 << 3 << 60 << "Som 1 van 60";
    QTest::newRow("100, 3½ minutes") << 1 << 0 << 100 << "Som 1 van 100, nog 3:30";
    QTest::newRow("100, 7 minutes") << 1 << 2 << 100 << "Som 1 van 100, nog 7:00";
}

// Every sum right, a second each: passed; the sums came in tens, each once, positive, as
// "multiplier x table" of the level's tables.
void TstTafeldiplomaVenster::geslaagd() {
    QFETCH(int, niveau);
    QFETCH(int, tijd);
    QFETCH(int, aantal);
    QFETCH(QString, stand);
    TOpstelling o;
    BeginToets(*o.w, niveau, tijd);
    QVERIFY(o.w->DiplomaLoopt());
    QCOMPARE(Tekst(*o.w, "DiplomaStand"), stand);
    QVERIFY(Zoek(*o.w, "DiplomaStand")->isVisible());
    QCOMPARE(Tekst(*o.w, "StopDiplomaKnop"), QStringLiteral("STOP TEST"));
    QSet<QString> gezien;
    for (int n = 0; n < aantal; ++n) {
        const int k = FocusRij(*o.w);
        QCOMPARE(k, n % 10 + 1);
        const QString v = Tekst(*o.w, Rij(k, "Term1")), t = Tekst(*o.w, Rij(k, "Term2"));
        QVERIFY(v.toInt() >= 1 && v.toInt() <= 10);
        QVERIFY(t.toInt() >= 1 && t.toInt() <= 10);
        if (niveau == 0) QVERIFY2(t.toInt() <= 5 || t.toInt() == 10, qPrintable(t));
        QVERIFY2(!gezien.contains(v + "x" + t), qPrintable(v + " x " + t));
        gezien.insert(v + "x" + t);
        QCOMPARE(Zoek(*o.w, Rij(k, "Result"))->accessibleName(),
                 QStringLiteral("Som %1 van %2: %3 maal %4").arg(n + 1).arg(aantal).arg(v, t));
        QVERIFY(Tekst(*o.w, "DiplomaStand")
                    .startsWith(QStringLiteral("Som %1 van %2").arg(n + 1).arg(aantal)));
        o.klok.Verstrijk(1s);
        o.w->DiplomaTik();
        Typ(Zoek(*o.w, Rij(k, "Result")), Product(*o.w, k));
        // No verdicts during the test.
        QCOMPARE(Tekst(*o.w, Rij(k, "Kontrol")), QString());
        if (n % 2)
            Enter(Zoek(*o.w, Rij(k, "Result")));
        else
            QTest::keyClick(Zoek(*o.w, Rij(k, "Result")), Qt::Key_Tab);
    }
    QVERIFY(!o.w->DiplomaLoopt());
    QVERIFY(Zoek(*o.w, "DiplomaUitslag")->isVisible());
    QCOMPARE(Tekst(*o.w, "DiplomaUitslagTitel"), QStringLiteral("Geslaagd!"));
    QVERIFY(Zoek(*o.w, "DiplomaAfdrukKnop")->isVisible());
    QVERIFY(!Zoek(*o.w, "DiplomaOefenKnop")->isVisible());
    QCOMPARE(Tekst(*o.w, "DiplomaAfdrukKnop"), QStringLiteral("DIPLOMA AFDRUKKEN"));
    QCOMPARE(Tekst(*o.w, "DiplomaOpnieuw"), QStringLiteral("OPNIEUW"));
    QCOMPARE(Tekst(*o.w, "DiplomaUitslagSluiten"), QStringLiteral("SLUITEN"));
    // The result is read as the panel takes the focus.
    QCOMPARE(QApplication::focusWidget(), Zoek(*o.w, "DiplomaUitslag"));
    QCOMPARE(Zoek(*o.w, "DiplomaUitslag")->accessibleName(),
             QStringLiteral("Uitslag van de toets: Geslaagd!"));
    QVERIFY(!Zoek(*o.w, "DiplomaStand")->isVisible());
    QVERIFY(!Zoek(*o.w, "StopDiplomaKnop")->isVisible());
    // OPNIEUW: the same test again at once, from its first sum.
    DrukToets(Sneltoets("DiplomaOpnieuw"));
    QVERIFY(o.w->DiplomaLoopt());
    QCOMPARE(Tekst(*o.w, "DiplomaStand"), stand);
    QCOMPARE(FocusRij(*o.w), 1);
    QVERIFY(!Zoek(*o.w, "DiplomaUitslag")->isVisible());
}

// One sum wrong: not passed, the sum listed with the answer and the product; OEFEN DEZE takes it
// into practice.
void TstTafeldiplomaVenster::eenFout() {
    TOpstelling o;
    BeginToets(*o.w, 0, 0);
    QString fout;
    Maak(*o.w, o.klok, 60, [&](int n, const QString& product) {
        if (n != 23) return product;
        const int k = FocusRij(*o.w);
        fout = QStringLiteral("%1 x %2 = %3, goed is %4")
                   .arg(Tekst(*o.w, Rij(k, "Term1")), Tekst(*o.w, Rij(k, "Term2")))
                   .arg(product.toInt() + 1)
                   .arg(product);
        return QString::number(product.toInt() + 1);
    });
    QCOMPARE(Tekst(*o.w, "DiplomaUitslagTitel"), QStringLiteral("Nog niet geslaagd"));
    const QString tekst = Tekst(*o.w, "DiplomaUitslagTekst");
    QVERIFY2(tekst.startsWith(QStringLiteral("1 fout\n")), qPrintable(tekst));
    QVERIFY2(tekst.contains(fout), qPrintable(tekst + " / " + fout));
    QCOMPARE(QApplication::focusWidget(), Zoek(*o.w, "DiplomaUitslag"));
    QCOMPARE(Zoek(*o.w, "DiplomaUitslag")->accessibleName(),
             QStringLiteral("Uitslag van de toets: Nog niet geslaagd. 1 fout. ") + fout);
    QVERIFY(!Zoek(*o.w, "DiplomaAfdrukKnop")->isVisible());
    QVERIFY(Zoek(*o.w, "DiplomaOefenKnop")->isVisible());
    // Enter presses OEFEN DEZE, what comes next after a miss.
    Enter(QApplication::focusWidget());
    QVERIFY(o.w->Oefent());
    QVERIFY(!Zoek(*o.w, "DiplomaUitslag")->isVisible());
    const QString som = fout.section(QStringLiteral(" = "), 0, 0);
    QVERIFY2(Oefeningen(*o.w).contains(som), qPrintable(Oefeningen(*o.w).join(", ") + " / " + som));
}

// OPNIEUW by its key: the first field a screen reader hears is the new test's first sum, named so
// as the focus reaches it; nothing of the drill is heard on the way.
void TstTafeldiplomaVenster::opnieuwGehoord() {
    TOpstelling o;
    BeginToets(*o.w, 0, 3);
    Maak(*o.w, o.klok, 60, Goed);
    QVERIFY(Zoek(*o.w, "DiplomaUitslag")->hasFocus());
    // Qt hands a screen reader the focus event as it reports the change: the name read here is
    // the one heard.
    QStringList gehoord;
    const auto verbinding =
        connect(qApp, &QApplication::focusChanged, qApp, [&gehoord](QWidget*, QWidget* nu) {
            if (nu) gehoord << QAccessible::queryAccessibleInterface(nu)->text(QAccessible::Name);
        });
    DrukToets(Sneltoets("DiplomaOpnieuw"));
    disconnect(verbinding);
    QVERIFY(o.w->DiplomaLoopt());
    QCOMPARE(FocusRij(*o.w), 1);
    QVERIFY(!gehoord.isEmpty());
    QCOMPARE(gehoord.last(), Zoek(*o.w, Rij(1, "Result"))->accessibleName());
    // Before it, OPNIEUW pressed at most: no answer field.
    for (const QString& naam : gehoord.first(gehoord.size() - 1))
        QVERIFY2(naam == QStringLiteral("OPNIEUW"), qPrintable(gehoord.join(" / ")));
}

// At the norm the test ends where it stands: the half-typed answer judged as it stands, the rest
// not reached; the ten on screen goes into the record with its reached sums only.
void TstTafeldiplomaVenster::tijdOp() {
    TOpstelling o;
    const std::size_t sets = o.w->Sessie().Sets().size();
    BeginToets(*o.w, 0, 0);
    Maak(*o.w, o.klok, 15, Goed);
    const int k = FocusRij(*o.w);
    QCOMPARE(k, 6);
    Typ(Zoek(*o.w, Rij(k, "Result")), Product(*o.w, k));
    o.klok.Verstrijk(110s);
    o.w->DiplomaTik();
    QVERIFY(o.w->DiplomaLoopt());
    QCOMPARE(Tekst(*o.w, "DiplomaStand"), QStringLiteral("Som 16 van 60, nog 0:01"));
    o.klok.Verstrijk(1s);
    o.w->DiplomaTik();
    QVERIFY(!o.w->DiplomaLoopt());
    QCOMPARE(Tekst(*o.w, "DiplomaUitslagTitel"), QStringLiteral("Nog niet geslaagd"));
    QCOMPARE(Tekst(*o.w, "DiplomaUitslagTekst"), QStringLiteral("44 niet gemaakt"));
    QVERIFY(!Zoek(*o.w, "DiplomaOefenKnop")->isVisible());
    const auto& na = o.w->Sessie().Sets();
    QCOMPARE(na.size(), sets + 2);
    QCOMPARE(na[sets].Rijen.size(), std::size_t{10});
    QCOMPARE(na[sets + 1].Rijen.size(), std::size_t{6});
    for (const auto& set : {na[sets], na[sets + 1]})
        for (const auto& rij : set.Rijen)
            QCOMPARE(rij.Oordeel, TOordeel::Goed);
}

void TstTafeldiplomaVenster::terugBinnenHetTiental() {
    TOpstelling o;
    BeginToets(*o.w, 1, 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(FocusRij(*o.w), 1);
    Maak(*o.w, o.klok, 12, Goed);
    QCOMPARE(FocusRij(*o.w), 3);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(FocusRij(*o.w), 2);
    QCOMPARE(Tekst(*o.w, "DiplomaStand"), QStringLiteral("Som 12 van 100"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    // The earlier ten is not reopened.
    QCOMPARE(FocusRij(*o.w), 1);
    QCOMPARE(Tekst(*o.w, "DiplomaStand"), QStringLiteral("Som 11 van 100"));
    QVERIFY(o.w->DiplomaLoopt());
}

// Every sum right in time, but another program had the focus for a while: not passed.
void TstTafeldiplomaVenster::vensterVerlaten() {
    TOpstelling o;
    BeginToets(*o.w, 0, 0);
    Maak(*o.w, o.klok, 25, Goed);
    AnderProgramma();
    o.klok.Verstrijk(3s);
    TerugNaar(*o.w);
    QCOMPARE(FocusRij(*o.w), 6);
    Maak(*o.w, o.klok, 35, Goed);
    QVERIFY(!o.w->DiplomaLoopt());
    QCOMPARE(Tekst(*o.w, "DiplomaUitslagTitel"), QStringLiteral("Nog niet geslaagd"));
    QCOMPARE(Tekst(*o.w, "DiplomaUitslagTekst"),
             QStringLiteral("het venster was even niet actief"));
    QVERIFY(!Zoek(*o.w, "DiplomaAfdrukKnop")->isVisible());
}

void TstTafeldiplomaVenster::standaardTijd_data() {
    QTest::addColumn<bool>("hulpmiddel");
    QTest::addColumn<bool>("zelfGekozen");
    QTest::addColumn<QString>("tijd");
    QTest::newRow("plain") << false << false << "3½ minuut per 100 sommen";
    QTest::newRow("assistive technology was active") << true << false << "geen tijd";
    QTest::newRow("picked before it was") << true << true << "5 minuten per 100";
}

// "geen tijd" by default once assistive technology has been active, unless the pupil picked a time.
void TstTafeldiplomaVenster::standaardTijd() {
    QFETCH(bool, hulpmiddel);
    QFETCH(bool, zelfGekozen);
    QFETCH(QString, tijd);
    TOpstelling o;
    OpenDiploma(*o.w);
    if (zelfGekozen) {
        DrukToets(Sneltoets("DiplomaTijd"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    }
    Klik(Zoek(*o.w, "DiplomaSluiten"));
    if (hulpmiddel) {
        QAccessible::setActive(true);
        QAccessible::setActive(false);
    }
    Klik(Zoek(*o.w, "TafelkaartKnop"));
    Klik(Zoek(*o.w, "DiplomaKnop"));
    QCOMPARE(Zoek<QComboBox>(*o.w, "DiplomaTijd")->currentText(), tijd);
}

void TstTafeldiplomaVenster::stoppen_data() {
    QTest::addColumn<int>("hoe");
    QTest::newRow("STOP TEST") << 0;
    QTest::newRow("Alt key") << 1;
    QTest::newRow("Esc") << 2;
}

// Ended at once, unscored; the ten on screen is not recorded.
void TstTafeldiplomaVenster::stoppen() {
    QFETCH(int, hoe);
    TOpstelling o;
    const std::size_t sets = o.w->Sessie().Sets().size();
    BeginToets(*o.w, 0, 0);
    Maak(*o.w, o.klok, 14, Goed);
    switch (hoe) {
    case 0:
        Klik(Zoek(*o.w, "StopDiplomaKnop"));
        break;
    case 1:
        DrukToets(Sneltoets("StopDiplomaKnop"));
        break;
    case 2:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
    QVERIFY(!o.w->DiplomaLoopt());
    QVERIFY(!Zoek(*o.w, "DiplomaUitslag")->isVisible());
    QVERIFY(!Zoek(*o.w, "Tafeldiploma")->isVisible());
    QCOMPARE(o.w->Sessie().Sets().size(), sets + 1);
    QCOMPARE(FocusRij(*o.w), 1);
}

void TstTafeldiplomaVenster::drillTerug_data() {
    QTest::addColumn<int>("hoe");
    QTest::newRow("passed") << 0;
    QTest::newRow("time up") << 1;
    QTest::newRow("stopped") << 2;
    QTest::newRow("Esc") << 3;
}

// However it ends, the drill is as it was: rows, answers, verdicts, points, series; a new check
// of its set replaces its own entry.
void TstTafeldiplomaVenster::drillTerug() {
    QFETCH(int, hoe);
    TOpstelling o;
    DrillMetPunten(*o.w);
    Klik(Zoek(*o.w, "VolgendeOefening"));
    DrillMetPunten(*o.w);
    const QStringList voor = Drill(*o.w);
    const auto setsVoor = o.w->Sessie().Sets().size();
    BeginToets(*o.w, 0, 0);
    QVERIFY(Drill(*o.w) != voor);
    switch (hoe) {
    case 0:
        Maak(*o.w, o.klok, 60, Goed);
        break;
    case 1:
        Maak(*o.w, o.klok, 3, Goed);
        o.klok.Verstrijk(5min);
        o.w->DiplomaTik();
        break;
    case 2:
        Maak(*o.w, o.klok, 3, Goed);
        Klik(Zoek(*o.w, "StopDiplomaKnop"));
        break;
    case 3:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    }
    QVERIFY(!o.w->DiplomaLoopt());
    if (Zoek(*o.w, "DiplomaUitslag")->isVisible()) Klik(Zoek(*o.w, "DiplomaUitslagSluiten"));
    QCOMPARE(Drill(*o.w), voor);
    const auto setsNa = o.w->Sessie().Sets().size();
    QCOMPARE(setsNa, setsVoor + (hoe == 0 ? 6 : hoe == 1 ? 1 : 0));
    // The drill's set checked again replaces its entry: no set is added.
    Klik(Zoek(*o.w, "Kontroleer"));
    QCOMPARE(o.w->Sessie().Sets().size(), setsNa);
    QCOMPARE(Tekst(*o.w, "Label6"), QStringLiteral("14"));
}

// Each ten as a checked set with its times, unreached sums not at all: the map shows what the
// test found.
void TstTafeldiplomaVenster::verslagNaDeToets() {
    TOpstelling o;
    const std::size_t sets = o.w->Sessie().Sets().size();
    BeginToets(*o.w, 0, 3);
    Maak(*o.w, o.klok, 20,
         [](int n, const QString& p) { return n == 4 ? QStringLiteral("0") : p; });
    // The third ten's first two, then stopped: not recorded.
    Maak(*o.w, o.klok, 2, Goed);
    Klik(Zoek(*o.w, "StopDiplomaKnop"));
    const auto& na = o.w->Sessie().Sets();
    QCOMPARE(na.size(), sets + 2);
    int fout = 0;
    for (std::size_t s = sets; s < na.size(); ++s) {
        QCOMPARE(na[s].Rijen.size(), std::size_t{10});
        for (const auto& rij : na[s].Rijen) {
            fout += rij.Oordeel != TOordeel::Goed;
            QVERIFY(rij.TijdMs.has_value());
            QVERIFY(*rij.TijdMs >= 900 && *rij.TijdMs <= 1100);
        }
    }
    QCOMPARE(fout, 1);
}

// While the test runs nothing else can start: settings, START, TAFELKAART, CONTROLEER and its
// key, VOLGENDE OEFENING, the print picture and OEFEN DEZE.
void TstTafeldiplomaVenster::nietsAndersTijdensDeToets() {
    TOpstelling o;
    Zoek<QLineEdit>(*o.w, "TimerMinuten")->setText(QStringLiteral("2"));
    Klik(Zoek(*o.w, "TimerMinuten"));
    Typ(Zoek(*o.w, "TimerMinuten"), QStringLiteral("2"));
    Enter(Zoek(*o.w, "TimerMinuten"));
    QVERIFY(Zoek(*o.w, "Startknop")->isVisible());
    DrillMetPunten(*o.w);
    BeginToets(*o.w, 0, 0);
    Maak(*o.w, o.klok, 2, Goed);
    for (const char* naam : {"Instellingen", "Startknop", "TafelkaartKnop", "Kontroleer",
                             "VolgendeOefening", "Image3", "OefenDezeKnop"})
        QVERIFY2(!Zoek(*o.w, naam)->isEnabled(), naam);
    const QStringList stand = {Tekst(*o.w, "Label6"), Tekst(*o.w, Rij(1, "Kontrol")),
                               Tekst(*o.w, "Reeksteller")};
    for (const char* naam :
         {"Kontroleer", "Startknop", "TafelkaartKnop", "Image3", "MaxTerm1", "VolgendeOefening"}) {
        DrukToets(Sneltoets(naam));
        QVERIFY2(o.w->DiplomaLoopt(), naam);
        QCOMPARE(FocusRij(*o.w), 3);
    }
    Klik(Zoek(*o.w, "Kontroleer"));
    Klik(Zoek(*o.w, "Startknop"));
    QVERIFY(!Zoek(*o.w, "Tafelkaart")->isVisible());
    QVERIFY(!o.w->Wedstrijd().Loopt());
    QVERIFY(!o.w->Oefent());
    QCOMPARE(QStringList({Tekst(*o.w, "Label6"), Tekst(*o.w, Rij(1, "Kontrol")),
                          Tekst(*o.w, "Reeksteller")}),
             stand);
    QVERIFY(o.w->DiplomaLoopt());
    Klik(Zoek(*o.w, "StopDiplomaKnop"));
    for (const char* naam : {"Instellingen", "Startknop", "TafelkaartKnop", "Kontroleer",
                             "VolgendeOefening", "Image3", "OefenDezeKnop"})
        QVERIFY2(Zoek(*o.w, naam)->isEnabled(), naam);
}

// BEGIN waits while practice runs, and says why.
void TstTafeldiplomaVenster::nietTijdensOefenen() {
    TOpstelling o;
    DrillMetPunten(*o.w);
    Klik(Zoek(*o.w, "TafelkaartKnop"));
    Klik(Zoek(*o.w, "OefenDezeKnop"));
    QVERIFY(o.w->Oefent());
    OpenDiploma(*o.w);
    auto* begin = Zoek(*o.w, "DiplomaBegin");
    QVERIFY(!begin->isEnabled());
    QVERIFY(!begin->toolTip().isEmpty());
    DrukToets(Sneltoets("DiplomaBegin"));
    QVERIFY(!o.w->DiplomaLoopt());
    Klik(Zoek(*o.w, "DiplomaSluiten"));
    Klik(Zoek(*o.w, "StopOefenenKnop"));
    OpenDiploma(*o.w);
    QVERIFY(begin->isEnabled());
}

void TstTafeldiplomaVenster::diplomaAfgedrukt_data() {
    QTest::addColumn<int>("niveau");
    QTest::addColumn<int>("tijd");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QStringList>("delen");
    QTest::newRow("60, named") << 0 << 0 << "Ada Jansen"
                               << QStringList{
                                      "Ada Jansen",
                                      "heeft de tafels 1, 2, 3, 4, 5 en 10 foutloos gemaakt",
                                      "60 sommen in 1:00 (norm 2:06)"};
    QTest::newRow("100, no time") << 1 << 3 << ""
                                  << QStringList{"alle tafels van 1 tot en met 10",
                                                 "100 sommen zonder tijd"};
}

void TstTafeldiplomaVenster::diplomaAfgedrukt() {
    QFETCH(int, niveau);
    QFETCH(int, tijd);
    QFETCH(QString, naam);
    QFETCH(QStringList, delen);
    TOpstelling o;
    DrillMetPunten(*o.w);
    const QStringList voor = Drill(*o.w);
    BeginToets(*o.w, niveau, tijd, naam);
    Maak(*o.w, o.klok, niveau == 0 ? 60 : 100, Goed);
    QCOMPARE(Tekst(*o.w, "DiplomaUitslagTitel"), QStringLiteral("Geslaagd!"));
    QTemporaryDir uit;
    const QString bestand = uit.filePath(QStringLiteral("diploma.pdf"));
    int gevraagd = 0;
    o.w->ZetDiplomaPrinterKeuze([&](QPrinter& p) {
        ++gevraagd;
        p.setOutputFileName(bestand);
        return true;
    });
    if (niveau == 0)
        Klik(Zoek(*o.w, "DiplomaAfdrukKnop"));
    else
        DrukToets(Sneltoets("DiplomaAfdrukKnop"));
    QCOMPARE(gevraagd, 1);
    QCOMPARE(QApplication::focusWidget(), Zoek(*o.w, "DiplomaAfdrukKnop"));
    QCOMPARE(PdfBladen(bestand), 1);
    const QSizeF papier = PdfPapier(bestand);
    QVERIFY(papier.width() > papier.height());
    const QString tekst = PdfTekst(bestand).simplified();
    delen << "Tafeldiploma"
          << "Handtekening leerkracht"
          << "Handtekening leerling";
    for (const QString& deel : delen)
        QVERIFY2(tekst.contains(deel), qPrintable(deel + "\n" + tekst));
    // No round trip: the drill stays as it is.
    Klik(Zoek(*o.w, "DiplomaUitslagSluiten"));
    QCOMPARE(Drill(*o.w), voor);
}

QTEST_MAIN(TstTafeldiplomaVenster)
#include "tst_tafeldiplomavenster.moc"
