// The keyboard shortcuts of the real main window: each presses its control as a mouse click does,
// and does nothing while its control is hidden or disabled.
#include "Klok.h"
#include "Print1.h"
#include "Teksten.h"
#include "Vensterhulp.h"

#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>

using namespace Hulp;

namespace {

// Where the pupil starts from before pressing the control.
enum class TBegin {
    Typend,      // an answer half typed in row 3, its field holding the focus
    Nagekeken,   // seven right answers, checked: VOLGENDE OEFENING is shown
    Minuten,     // two minutes committed: START is shown
    InMaxTafel,  // "7" typed into the emptied highest-table field
    Klassiek,    // classic order on
    VastVermenig // the variable multiplier off
};

void BeginBij(TForm1& w, TBegin begin) {
    switch (begin) {
    case TBegin::Typend: {
        auto* veld = Zoek(w, Rij(3, "Result"));
        Klik(veld);
        Typ(veld, QStringLiteral(" 12.5 "));
        break;
    }
    case TBegin::Nagekeken:
        Beantwoord(w, 7);
        Klik(Zoek(w, "Kontroleer"));
        break;
    case TBegin::Minuten: {
        auto* v = Zoek(w, "TimerMinuten");
        Klik(v);
        Typ(v, QStringLiteral("2"));
        Enter(v);
        break;
    }
    case TBegin::InMaxTafel: {
        auto* v = Zoek(w, "MaxTerm1");
        Klik(v);
        Typ(v, QStringLiteral("7"));
        break;
    }
    case TBegin::Klassiek:
        Klik(Zoek(w, "KlassiekTafelen"));
        break;
    case TBegin::VastVermenig:
        Klik(Zoek(w, "VariabeleVermenigvuldiger"));
        break;
    }
}

// Everything a pupil sees of the window, apart from the drawn exercises themselves.
QStringList Stand(const TForm1& w) {
    QStringList s;
    for (const QCheckBox* c : w.findChildren<QCheckBox*>())
        s << QStringLiteral("%1 %2%3").arg(c->objectName(), c->isChecked() ? "aan" : "uit",
                                           c->isVisible() ? "" : " verborgen");
    for (const char* naam : {"MaxTerm1", "MaxTerm2", "TimerMinuten"})
        s << QStringLiteral("%1 \"%2\"%3")
                 .arg(naam, Tekst(w, naam), Zoek(w, naam)->isVisible() ? "" : " verborgen");
    // An answer typed as the product of its (drawn) row reads as such.
    for (int k = 1; k <= 10; ++k) {
        const QString antwoord = Tekst(w, Rij(k, "Result"));
        s << QStringLiteral("rij %1 %2 %3")
                 .arg(k)
                 .arg(antwoord == Product(w, k) ? "product" : '"' + antwoord + '"',
                      Tekst(w, Rij(k, "Kontrol")));
    }
    for (const char* naam : {"VolgendeOefening", "Kontroleer", "Startknop", "OKKnop1",
                             "KlokVenster", "Panel3", "Info"})
        s << QStringLiteral("%1 %2").arg(naam, Zoek(w, naam)->isVisible() ? "zichtbaar" : "weg");
    s << "reeks " + Tekst(w, "Reeksteller")
      << "punten " + Tekst(w, "Label6") + " / " + Tekst(w, "Label8");
    s << "focus " + (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                 : QStringLiteral("geen"));
    return s;
}

// The shortcut as a pupil presses it: the key goes to whatever holds the focus.
void DrukSneltoets(TForm1& w, const QString& besturing) {
    const QKeySequence toets = Sneltoets(besturing);
    QVERIFY2(!toets.isEmpty(), qPrintable(besturing));
    QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(doel, toets[0].key(), toets[0].keyboardModifiers());
}

QAccessibleActionInterface* Acties(const QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(w));
    return a ? a->actionInterface() : nullptr;
}

QString Sleutelbinding(const QWidget* w) {
    QAccessibleActionInterface* acties = Acties(w);
    if (!acties || acties->actionNames().isEmpty()) return {};
    return acties->keyBindingsForAction(acties->actionNames().first()).value(0);
}

} // namespace

Q_DECLARE_METATYPE(TBegin)

class TstSneltoetsen : public QObject {
    Q_OBJECT
private slots:
    void elkeBesturingEenEigenSleutel();
    void alsEenKlik_data();
    void alsEenKlik();
    void controleerSchoontEerst();
    void getalVeldOnthoudt();
    void verborgenOfUitgeschakeld_data();
    void verborgenOfUitgeschakeld();
    void beelden();
};

// Every listed control offers its own key, as its key binding and in its description.
void TstSneltoetsen::elkeBesturingEenEigenSleutel() {
    auto w = Start();
    QSet<QString> gezien;
    for (const QString& naam : BesturingenMetSneltoets) {
        const QString binding = Sleutelbinding(Zoek(*w, naam));
        QVERIFY2(binding.startsWith(QStringLiteral("Alt+")) && binding.size() == 5,
                 qPrintable(naam + ": " + binding));
        QCOMPARE(binding, Sneltoets(naam).toString(QKeySequence::PortableText));
        QVERIFY2(!gezien.contains(binding), qPrintable(naam + " shares " + binding));
        gezien.insert(binding);
        QVERIFY2(Zoek(*w, naam)->accessibleDescription().contains("Sneltoets: " + binding + "."),
                 qPrintable(naam));
    }
    // The captions stay as they are: no underlined letter was added.
    for (auto* knop : w->findChildren<QAbstractButton*>())
        QVERIFY2(!knop->text().contains('&'), qPrintable(knop->objectName()));
}

// Pressing a control's shortcut leaves the window exactly as clicking the control does.
void TstSneltoetsen::alsEenKlik_data() {
    QTest::addColumn<TBegin>("begin");
    QTest::addColumn<QString>("besturing");
    const struct {
        const char* rij;
        TBegin begin;
        const char* besturing;
    } rijen[] = {
        {"CONTROLEER while typing", TBegin::Typend, "Kontroleer"},
        {"VOLGENDE OEFENING", TBegin::Nagekeken, "VolgendeOefening"},
        {"Max. tafel while typing", TBegin::Typend, "MaxTerm1"},
        {"Max. vermenigvuldiger after a check", TBegin::Nagekeken, "MaxTerm2"},
        {"Max. vermenigvuldiger from Max. tafel", TBegin::InMaxTafel, "MaxTerm2"},
        {"minutes", TBegin::Typend, "TimerMinuten"},
        {"only negative", TBegin::Typend, "Negatief"},
        {"only positive, the checked one", TBegin::Typend, "Positief"},
        {"mixed signs from Max. tafel", TBegin::InMaxTafel, "PositiefNegatief"},
        {"classic order on", TBegin::Typend, "KlassiekTafelen"},
        {"classic order off", TBegin::Klassiek, "KlassiekTafelen"},
        {"variable multiplier off", TBegin::Nagekeken, "VariabeleVermenigvuldiger"},
        {"variable multiplier on again", TBegin::VastVermenig, "VariabeleVermenigvuldiger"},
        {"underlying tables", TBegin::Typend, "OnderliggendeTafels"},
        {"START", TBegin::Minuten, "Startknop"},
        {"information", TBegin::Typend, "Image1"},
    };
    for (const auto& r : rijen)
        QTest::newRow(r.rij) << r.begin << QString::fromLatin1(r.besturing);
}

void TstSneltoetsen::alsEenKlik() {
    QFETCH(TBegin, begin);
    QFETCH(QString, besturing);
    TTestKlok klok;
    QStringList metMuis, metToets;
    {
        auto w = Start();
        w->ZetKlok(klok);
        BeginBij(*w, begin);
        Klik(Zoek(*w, besturing));
        metMuis = Stand(*w);
    }
    {
        auto w = Start();
        w->ZetKlok(klok);
        BeginBij(*w, begin);
        const QStringList voor = Stand(*w);
        DrukSneltoets(*w, besturing);
        metToets = Stand(*w);
        QVERIFY2(metToets != voor, "the shortcut did nothing");
    }
    QCOMPARE(metToets, metMuis);
}

// CONTROLEER by its key cleans the answer being typed before it judges, as a click does.
void TstSneltoetsen::controleerSchoontEerst() {
    auto w = Start();
    auto* veld = Zoek<QLineEdit>(*w, Rij(10, "Result"));
    Klik(veld);
    Typ(veld, " " + Product(*w, 10).replace(QRegularExpression("$"), ".0") + " ");
    DrukSneltoets(*w, "Kontroleer");
    QCOMPARE(veld->text(), Product(*w, 10) + ",0");
    QCOMPARE(Tekst(*w, Rij(10, "Kontrol")), QStringLiteral("GOED"));
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, "Kontroleer"));
    QVERIFY(Zoek(*w, "VolgendeOefening")->isVisible());
}

// A settings field reached by its key remembers its text and empties, as a click does: an invalid
// entry puts the remembered text back, a valid one starts a new series with the new tables.
void TstSneltoetsen::getalVeldOnthoudt() {
    auto w = Start();
    auto* veld = Zoek<QLineEdit>(*w, "MaxTerm1");
    DrukSneltoets(*w, "MaxTerm1");
    QCOMPARE(QApplication::focusWidget(), veld);
    QCOMPARE(veld->text(), QString());
    Typ(veld, QStringLiteral("abc"));
    Enter(veld);
    QCOMPARE(veld->text(), QStringLiteral("10"));

    Beantwoord(*w, 4);
    Klik(Zoek(*w, "Kontroleer"));
    Klik(Zoek(*w, "VolgendeOefening"));
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("2"));
    DrukSneltoets(*w, "MaxTerm1");
    Typ(veld, QStringLiteral("7"));
    Enter(veld);
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("1"));
    for (int k = 1; k <= 10; ++k)
        QCOMPARE(Tekst(*w, Rij(k, "Term2")), QStringLiteral("7"));
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(1, "Result")));
}

// The key of a control that is hidden or disabled does nothing, and types no letter either.
void TstSneltoetsen::verborgenOfUitgeschakeld_data() {
    QTest::addColumn<QString>("besturing");
    QTest::addColumn<bool>("wedstrijd");
    QTest::addColumn<bool>("klassiek");
    QTest::newRow("START hidden") << "Startknop" << false << false;
    QTest::newRow("VOLGENDE OEFENING hidden") << "VolgendeOefening" << false << false;
    QTest::newRow("Max. vermenigvuldiger hidden") << "MaxTerm2" << false << true;
    QTest::newRow("variable multiplier hidden") << "VariabeleVermenigvuldiger" << false << true;
    QTest::newRow("Max. tafel in a competition") << "MaxTerm1" << true << false;
    QTest::newRow("a sign in a competition") << "Negatief" << true << false;
    QTest::newRow("printer in a competition") << "Image3" << true << false;
    QTest::newRow("information in a competition") << "Image1" << true << false;
}

void TstSneltoetsen::verborgenOfUitgeschakeld() {
    QFETCH(QString, besturing);
    QFETCH(bool, wedstrijd);
    QFETCH(bool, klassiek);
    TTestKlok klok;
    auto w = Start();
    w->ZetKlok(klok);
    if (klassiek) Klik(Zoek(*w, "KlassiekTafelen"));
    if (wedstrijd) {
        BeginBij(*w, TBegin::Minuten);
        Klik(Zoek(*w, "Startknop"));
    }
    auto* veld = Zoek(*w, Rij(2, "Result"));
    Klik(veld);
    Typ(veld, QStringLiteral("3"));
    const QStringList voor = Stand(*w);
    DrukSneltoets(*w, besturing);
    QCOMPARE(Stand(*w), voor);
    QCOMPARE(Tekst(*w, Rij(2, "Result")), QStringLiteral("3"));
    for (QWidget* t : QApplication::topLevelWidgets())
        QVERIFY(!(qobject_cast<TPrintDialoog1*>(t) && t->isVisible()));
}

// The pictures: the printer's key opens the print dialog, the information picture's press action
// (as assistive technology presses it) opens the panel, and the stop picture's key ends.
void TstSneltoetsen::beelden() {
    auto w = Start();
    DrukSneltoets(*w, "Image3");
    TPrintDialoog1* dialoog = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TPrintDialoog1*>(t); d && d->isVisible()) dialoog = d;
    QVERIFY(dialoog);
    QVERIFY(QTest::qWaitFor([dialoog] { return dialoog->isActiveWindow(); }, 5000));
    // While the dialog is open, the main window's keys do nothing.
    QVERIFY(!w->isEnabled());
    QTest::keyClick(dialoog->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&w] { return w->isActiveWindow(); }, 5000));

    QAccessibleActionInterface* acties = Acties(Zoek(*w, "Image1"));
    QVERIFY(acties);
    QCOMPARE(QAccessible::queryAccessibleInterface(Zoek(*w, "Image1"))->role(),
             QAccessible::Button);
    QVERIFY(acties->actionNames().contains(QAccessibleActionInterface::pressAction()));
    acties->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(Zoek(*w, "Info")->isVisible());

    DrukSneltoets(*w, "Image4");
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(TstSneltoetsen)
#include "tst_sneltoetsen.moc"
