// What a screen reader is told: names and descriptions, kept true as the window changes.
#include "Vensterhulp.h"

#include "Klok.h"
#include "KlokTekst.h"
#include "Print1.h"

#include <QAccessible>
#include <QApplication>

using namespace Hulp;

namespace {
QString Naam(const TForm1& w, const QString& besturing) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Zoek(w, besturing));
    return a ? a->text(QAccessible::Name) : QStringLiteral("<none>");
}
// Works like Naam but returns the Description text, which the tests below expect to hold tooltips,
// help text and, after a check, the score.
QString Beschrijving(const TForm1& w, const QString& besturing) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Zoek(w, besturing));
    return a ? a->text(QAccessible::Description) : QStringLiteral("<none>");
}
// Returns the interface itself so a test can ask for its role, children, actions or the index of a
// child.
QAccessibleInterface* Toegang(const TForm1& w, const QString& besturing) {
    return QAccessible::queryAccessibleInterface(Zoek(w, besturing));
}

// Gives the object names of the accessible children in the order the interface reports them, which
// is the order a screen reader walks; sierNietInDeLeesvolgorde compares this list as a whole.
QStringList Kinderen(QAccessibleInterface* a) {
    QStringList namen;
    for (int i = 0; i < a->childCount(); ++i)
        namen << a->child(i)->object()->objectName();
    return namen;
}

} // namespace

// Qt Test runs each private slot as a test case, and a slot ending in _data feeds rows to the slot
// of the same name; every case builds its own window with Start().
class TstToegankelijkheid : public QObject {
    Q_OBJECT
private slots:
    void elkeBesturingHeeftEenNaam();
    void beschrijvingen_data();
    void beschrijvingen();
    void namenVolgenHetVenster();
    void zichtbareTekstenBlijven();
    void geenVensterBinnenHetVenster();
    void beeldenZijnKnoppen();
    void sierNietInDeLeesvolgorde();
    void naamBijDeFocus();
    void oordeelEnScore();
    void waardenLeesbaar();
    void printDialoog();
};

void TstToegankelijkheid::elkeBesturingHeeftEenNaam() {
    auto w = Start();
    const QStringList besturingen = {"Instellingen",
                                     "MaxTerm1",
                                     "MaxTerm2",
                                     "TimerMinuten",
                                     "Positief",
                                     "Negatief",
                                     "PositiefNegatief",
                                     "KlassiekTafelen",
                                     "VariabeleVermenigvuldiger",
                                     "OnderliggendeTafels",
                                     "Image3",
                                     "Image1",
                                     "Image4",
                                     "Reeksteller",
                                     "OKKnop1",
                                     "KlokVenster",
                                     "Startknop",
                                     "Panel1",
                                     "Panel2",
                                     "VolgendeOefening",
                                     "Kontroleer",
                                     "Help",
                                     "Panel3",
                                     "Info",
                                     "OKKnop",
                                     "Label6",
                                     "Label8"};
    // A name of only blanks counts as missing here, and the failure message names the control.
    for (const QString& b : besturingen)
        QVERIFY2(!Naam(*w, b).trimmed().isEmpty(), qPrintable(b));
    for (int k = 1; k <= 10; ++k) {
        QVERIFY(!Naam(*w, Rij(k, "Result")).isEmpty());
        QVERIFY(!Naam(*w, Rij(k, "Kontrol")).isEmpty());
    }
}

// Each row pairs a control with a fragment its description must contain: the two Kontroleer rows
// need both its tooltip and its help text in one description, and Positief shows that help text
// alone is enough.
void TstToegankelijkheid::beschrijvingen_data() {
    QTest::addColumn<QString>("besturing");
    QTest::addColumn<QString>("bevat");
    QTest::newRow("tooltip") << "Kontroleer"
                             << "Controleer uw oefening op fouten.";
    QTest::newRow("help text") << "Kontroleer"
                               << "controleren op juistheid.";
    QTest::newRow("answer field") << "Oef2Result"
                                  << "Hier moet u de oplossing invullen.";
    QTest::newRow("picture") << "Image4"
                             << "Stop het programma.";
    QTest::newRow("help text only") << "Positief"
                                    << "Enkel positief :";
}

void TstToegankelijkheid::beschrijvingen() {
    QFETCH(QString, besturing);
    QFETCH(QString, bevat);
    auto w = Start();
    // Only containment is checked, so the rest of the description may change; on failure the whole
    // description is printed.
    QVERIFY2(Beschrijving(*w, besturing).contains(bevat), qPrintable(Beschrijving(*w, besturing)));
}

// Names are recomputed as the window changes. With 7 of 10 right, Label6 reads "7 op 10"; the next
// set adds 10 to the total, giving "7 op 20", and the verdicts go back to "nog niet
// gecontroleerd".
void TstToegankelijkheid::namenVolgenHetVenster() {
    auto w = Start();
    const QString v3 = Tekst(*w, Rij(3, "Term1"));
    QCOMPARE(Naam(*w, Rij(3, "Result")), QStringLiteral("Oefening 3: %1 maal 10").arg(v3));
    QCOMPARE(Naam(*w, "Label6"), QStringLiteral("Behaalde punten 0 op 10"));
    QCOMPARE(Naam(*w, Rij(1, "Kontrol")), QStringLiteral("Oefening 1: nog niet gecontroleerd"));
    // The checks that follow show row 1 answered right and row 9 wrong.
    Beantwoord(*w, 7);
    Klik(Zoek(*w, "Kontroleer"));
    QCOMPARE(Naam(*w, Rij(1, "Kontrol")), QStringLiteral("Oefening 1: goed"));
    QCOMPARE(Naam(*w, Rij(9, "Kontrol")), QStringLiteral("Oefening 9: fout"));
    QCOMPARE(Naam(*w, "Label6"), QStringLiteral("Behaalde punten 7 op 10"));
    Klik(Zoek(*w, "VolgendeOefening"));
    QCOMPARE(Naam(*w, "Label6"), QStringLiteral("Behaalde punten 7 op 20"));
    QCOMPARE(Naam(*w, "Reeksteller"), QStringLiteral("Oefening nr. 2 van de reeks"));
    QCOMPARE(Naam(*w, Rij(9, "Kontrol")), QStringLiteral("Oefening 9: nog niet gecontroleerd"));
    // Term1 is read again because the new set may draw other terms.
    QCOMPARE(Naam(*w, Rij(3, "Result")),
             QStringLiteral("Oefening 3: %1 maal 10").arg(Tekst(*w, Rij(3, "Term1"))));
    // A new series after a change of settings.
    Klik(Zoek(*w, "Negatief"));
    // Changing a setting starts a new series: the score is back to 0 of 10 and the second factor
    // reads -10.
    QCOMPARE(Naam(*w, "Label6"), QStringLiteral("Behaalde punten 0 op 10"));
    QCOMPARE(Naam(*w, Rij(3, "Result")),
             QStringLiteral("Oefening 3: %1 maal -10").arg(Tekst(*w, Rij(3, "Term1"))));
}

void TstToegankelijkheid::zichtbareTekstenBlijven() {
    auto w = Start();
    Klik(Zoek(*w, "Kontroleer"));
    // The added names leave the screen alone: it still shows the bare figure, the uppercase
    // verdict and the caption.
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("0"));
    QCOMPARE(Tekst(*w, Rij(1, "Kontrol")), QStringLiteral("FOUT"));
    QCOMPARE(Tekst(*w, "Kontroleer"), QStringLiteral("CONTROLEER"));
}

// Panels are groupings: a window-like role inside the window makes a screen reader take it for an
// inactive window and drop the focus changes in it.
void TstToegankelijkheid::geenVensterBinnenHetVenster() {
    auto w = Start();
    // Walks the whole accessible tree from the window depth first, using the list as a stack, and
    // rejects any descendant that claims a window, dialog or border role.
    QAccessibleInterface* venster = QAccessible::queryAccessibleInterface(w.get());
    QCOMPARE(venster->role(), QAccessible::Window);
    QList<QAccessibleInterface*> open = {venster};
    int bezocht = 0;
    while (!open.isEmpty()) {
        QAccessibleInterface* a = open.takeLast();
        for (int i = 0; i < a->childCount(); ++i) {
            QAccessibleInterface* kind = a->child(i);
            const QAccessible::Role rol = kind->role();
            QVERIFY2(rol != QAccessible::Window && rol != QAccessible::Dialog &&
                         rol != QAccessible::Border,
                     qPrintable(kind->object()->objectName()));
            open << kind;
            ++bezocht;
        }
    }
    // More than 50 visits shows that the tree was really walked rather than passing because it was
    // empty.
    QVERIFY(bezocht > 50);
    QCOMPARE(Toegang(*w, "Panel1")->role(), QAccessible::Grouping);
    QCOMPARE(Toegang(*w, "RadioGroup1")->role(), QAccessible::Grouping);
}

void TstToegankelijkheid::beeldenZijnKnoppen() {
    auto w = Start();
    // Pictures used as controls must be buttons whose first action is press, so a screen reader
    // can activate them.
    for (const char* beeld : {"Image1", "Image3", "Image4"}) {
        QAccessibleInterface* a = Toegang(*w, beeld);
        QCOMPARE(a->role(), QAccessible::Button);
        QVERIFY(a->actionInterface());
        QCOMPARE(a->actionInterface()->actionNames().value(0),
                 QAccessibleActionInterface::pressAction());
    }
}

// Signs, row numbers, the terms and the verdict labels (which the answer field's name says) are
// not read beside each field: the exercise area reads as its header and the ten fields.
void TstToegankelijkheid::sierNietInDeLeesvolgorde() {
    auto w = Start();
    QStringList verwacht = {"Label38"};
    for (int k = 1; k <= 10; ++k)
        verwacht << Rij(k, "Result");
    // The header Label38 comes first, so row k's answer field sits at index k: row 4 at 4. The
    // sign label and the verdict label of a row are not children at all, which gives -1.
    QCOMPARE(Kinderen(Toegang(*w, "Panel1")), verwacht);
    QAccessibleInterface* paneel = Toegang(*w, "Panel1");
    QCOMPARE(paneel->indexOfChild(Toegang(*w, Rij(4, "Result"))), 4);
    QCOMPARE(paneel->indexOfChild(Toegang(*w, "LabelMaal4")), -1);
    QCOMPARE(paneel->indexOfChild(Toegang(*w, Rij(4, "Kontrol"))), -1);
    // Other panels keep all their labels.
    QCOMPARE(Kinderen(Toegang(*w, "Panel2")).size(), 5);
}

// The focus event of a field already carries the exercise it shows: after a new set as well.
void TstToegankelijkheid::naamBijDeFocus() {
    auto w = Start();
    // Answering and checking first puts verdicts into the names, so the next set must show that
    // they are gone.
    Beantwoord(*w, 5);
    Klik(Zoek(*w, "Kontroleer"));
    // Qt sends a screen reader the focus event as it reports the focus change: the name read
    // here is the one the screen reader gets.
    QStringList focusNamen;
    const auto verbinding =
        connect(qApp, &QApplication::focusChanged, this, [&focusNamen](QWidget*, QWidget* nu) {
            if (nu)
                focusNamen << nu->objectName() + " " +
                                  QAccessible::queryAccessibleInterface(nu)->text(
                                      QAccessible::Name);
        });
    // Three focus changes are expected: the click focuses the button, the new set moves the focus
    // to field 1, and Return moves it to field 2.
    Klik(Zoek(*w, "VolgendeOefening"));
    QTest::keyClick(Zoek(*w, Rij(1, "Result")), Qt::Key_Return);
    disconnect(verbinding);
    // Builds each expected entry from the terms shown after the new set: object name, then the
    // name without any verdict.
    const auto naam = [&w](int k) {
        return Rij(k, "Result") + QStringLiteral(" Oefening %1: %2 maal %3")
                                      .arg(k)
                                      .arg(Tekst(*w, Rij(k, "Term1")), Tekst(*w, Rij(k, "Term2")));
    };
    QCOMPARE(focusNamen, QStringList({"VolgendeOefening VOLGENDE OEFENING", naam(1), naam(2)}));
}

// After a check each answer field's name ends in its verdict, and the check button, which holds
// the focus, tells the score; a new set takes both back.
void TstToegankelijkheid::oordeelEnScore() {
    auto w = Start();
    Beantwoord(*w, 6);
    // Alt+C from the focused field runs the check, the shortcut that the button's description
    // announces; rows 1 to 6 must end in ", goed" and the rest in ", fout".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    for (int k = 1; k <= 10; ++k)
        QVERIFY2(Naam(*w, Rij(k, "Result")).endsWith(k <= 6 ? ", goed" : ", fout"),
                 qPrintable(Naam(*w, Rij(k, "Result"))));
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, "Kontroleer"));
    // The score goes into the description of the focused button, so it is read out with the focus;
    // after a new set, the tooltip text comes back.
    QCOMPARE(Beschrijving(*w, "Kontroleer"),
             QStringLiteral("Behaalde punten 6 op 10. Sneltoets: Alt+C."));
    Klik(Zoek(*w, "VolgendeOefening"));
    // No comma means the verdict suffix has been dropped.
    QVERIFY(!Naam(*w, Rij(1, "Result")).contains(","));
    QVERIFY(Beschrijving(*w, "Kontroleer").startsWith("Controleer uw oefening op fouten."));
}

// The clock while it counts and the results at the end read as the numbers on screen; at the
// end the focus comes to the results, which read as one text.
void TstToegankelijkheid::waardenLeesbaar() {
    // The test clock is set before START is pressed, and Timer1Timer is called by hand, so each
    // tick comes exactly when the test moves the clock.
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    auto* minuten = Zoek(*w, "TimerMinuten");
    Klik(minuten);
    Typ(minuten, "2");
    Enter(minuten);
    Klik(Zoek(*w, "Startknop"));
    // The expected text comes from KlokTekst with the current locale, so it follows the same
    // formatting: 2 minutes, then 90 seconds after 30 have passed.
    QCOMPARE(Naam(*w, "KlokVenster"),
             "Resterende tijd " + KlokTekst(std::chrono::minutes(2), QLocale()));
    klok.Verstrijk(std::chrono::seconds(30));
    w->Timer1Timer();
    QCOMPARE(Naam(*w, "KlokVenster"),
             "Resterende tijd " + KlokTekst(std::chrono::seconds(90), QLocale()));
    // Set 1 gives 10 right. In set 2, rows 5 to 10 are emptied and row 4 gets a wrong answer, so 3
    // of 4 are right: 13 points over 10 + 4 = 14 made, and 13/14 = 92.857 shows as 92,8.
    Beantwoord(*w, 10);
    Klik(Zoek(*w, "Kontroleer"));
    Klik(Zoek(*w, "VolgendeOefening"));
    Beantwoord(*w, 3);
    for (int k = 5; k <= 10; ++k)
        Zoek<QLineEdit>(*w, Rij(k, "Result"))->clear();
    Klik(Zoek(*w, Rij(4, "Result")));
    Typ(Zoek(*w, Rij(4, "Result")), "1");
    // 91 seconds takes the remaining 90 past zero, so this tick ends the time and shows the
    // results.
    klok.Verstrijk(std::chrono::seconds(91));
    w->Timer1Timer();
    QVERIFY(Zoek(*w, "Panel3")->isVisible());
    QCOMPARE(Naam(*w, "Label48"), QStringLiteral("Puntentotaal 13"));
    QCOMPARE(Naam(*w, "Label49"), QStringLiteral("Aantal gemaakte oefeningen 14"));
    QCOMPARE(Naam(*w, "Label51"), QStringLiteral("Percentage juist 92,8"));
    // Read as one text: the figures with their captions, the pace, then the facts to practise
    // as they are spoken (the one missed fact here is row 4's).
    QVERIFY(Naam(*w, "NogOefenen").startsWith(QStringLiteral("Nog oefenen: ")));
    QVERIFY(Naam(*w, "NogOefenen").contains(QStringLiteral(" maal ")));
    // The pace agrees with the two set minutes: 13 / 2 = 6,5 right per minute, and 120 s / 14 =
    // 8.57 shows as 8,5.
    QCOMPARE(Naam(*w, "Panel3"),
             QStringLiteral("Uitslag: Puntentotaal 13 goed OP 14 gemaakt 92,8 % 6,5 goed per "
                            "minuut 8,5 seconden per oefening. ") +
                 Naam(*w, "NogOefenen"));
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, "Panel3"));
    QTest::keyClick(Zoek(*w, "Panel3"), Qt::Key_Escape); // RESET, as before
    QVERIFY(!Zoek(*w, "Panel3")->isVisible());
}

void TstToegankelijkheid::printDialoog() {
    auto w = Start();
    // The print dialog is found among the visible top-level widgets rather than among the window's
    // children.
    Klik(Zoek(*w, "Image3"));
    TPrintDialoog1* d = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* kandidaat = qobject_cast<TPrintDialoog1*>(t); kandidaat && kandidaat->isVisible())
            d = kandidaat;
    QVERIFY(d);
    QCOMPARE(QAccessible::queryAccessibleInterface(d)->text(QAccessible::Name),
             QStringLiteral("Schriftelijke opgave printen"));
    QCOMPARE(QAccessible::queryAccessibleInterface(d->findChild<QLineEdit*>("Edit1"))
                 ->text(QAccessible::Name),
             QStringLiteral("Titel van de oefening"));
    d->close();
    // QTRY_VERIFY polls, because the window system reactivates the main window only after the
    // dialog closes.
    QTRY_VERIFY(w->isActiveWindow());
}

// QTEST_MAIN creates the application and runs every slot; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TstToegankelijkheid)
#include "tst_toegankelijkheid.moc"
