// The printer picture of the real main window: the print dialog, the main window locked while it
// is open, its activation on return, and the worksheet printed to PDF files through the seam.
#include "Gebeurtenissen.h"
#include "PdfLezen.h"
#include "Print1.h"
#include "Vensterhulp.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>

using namespace Hulp;

namespace {

TPrintDialoog1* Dialoog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TPrintDialoog1*>(w); d && d->isVisible()) return d;
    return nullptr;
}

// Counts the paints of some controls.
class TVerfTeller : public QObject {
public:
    explicit TVerfTeller(const QList<QWidget*>& besturingen) {
        for (QWidget* w : besturingen) {
            geverfd.insert(w, 0);
            w->installEventFilter(this);
        }
    }
    bool AllemaalGeverfd() const {
        return std::all_of(geverfd.cbegin(), geverfd.cend(), [](int n) { return n > 0; });
    }

protected:
    bool eventFilter(QObject* doel, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++geverfd[static_cast<QWidget*>(doel)];
        return false;
    }

private:
    QHash<QWidget*, int> geverfd;
};

// The window's event adapter, which keeps track of our own windows.
const TGebeurtenissen* Adapter(const TForm1& w) {
    for (QObject* o : w.children())
        if (auto* g = dynamic_cast<const TGebeurtenissen*>(o)) return g;
    qFatal("the window has no event adapter");
}

// The `nr`th set of ten (from 1) that a generator seeded with `zaad` draws under these settings,
// as the rows show it.
QStringList GetrokkenSet(std::uint64_t zaad, int nr, const TInstellingen& s) {
    TOefenMaker maker;
    maker.Zaai(zaad);
    QStringList set;
    for (int i = 0; i < 10 * nr; ++i) {
        const TOefening o = maker.MaakOefening(s);
        set << QString::fromStdString(o.Vermenigvuldiger + " x " + o.Tafel);
    }
    return set.mid(10 * (nr - 1));
}

} // namespace

class TstPrintVenster : public QObject {
    Q_OBJECT
private slots:
    void init();
    void afdrukken_data();
    void afdrukken();
    void hoofdvensterOpSlot();
    void eenVerzoekDruktEenmaal();
    void verzoekOverleeftAnderProgramma_data();
    void verzoekOverleeftAnderProgramma();
    void elkeKeerDeStandaarden();
    void veldVerlatenVoorDeDialoog_data();
    void veldVerlatenVoorDeDialoog();
    void dialoogKindVanHetVenster();
    void terugkeerInElkeVolgorde_data();
    void terugkeerInElkeVolgorde();
    void geslotenVoorZijnActivering();
    void heelGeschilderdNaTerugkeer();
    void dialoogVernietigd();

private:
    // Opens the print dialog with the printer picture; null when it did not appear.
    TPrintDialoog1* OpenDialoog(TForm1& w);

    QTemporaryDir map;
    QString bestand;
    int gevraagd = 0, teller = 0;
    bool printerGekozen = true;
};

void TstPrintVenster::init() {
    bestand = map.filePath(QStringLiteral("werkblad%1.pdf").arg(++teller));
    gevraagd = 0;
    printerGekozen = true;
}

TPrintDialoog1* TstPrintVenster::OpenDialoog(TForm1& w) {
    w.ZetPrinterKeuze([this](QPrinter& p) {
        ++gevraagd;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(bestand);
        return printerGekozen;
    });
    Klik(Zoek(w, "Image3"));
    TPrintDialoog1* d = Dialoog();
    if (d && !QTest::qWaitFor([d] { return d->isActiveWindow(); }, 5000)) return nullptr;
    return d;
}

void TstPrintVenster::afdrukken_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("oplossingen");
    QTest::addColumn<bool>("printerOk");
    QTest::newRow("OK with solutions") << true << true << true;
    QTest::newRow("OK without solutions") << true << false << true;
    QTest::newRow("Cancel in the print dialog") << false << true << true;
    QTest::newRow("Cancel in the printer setup") << true << true << false;
}

void TstPrintVenster::afdrukken() {
    QFETCH(bool, ok);
    QFETCH(bool, oplossingen);
    QFETCH(bool, printerOk);
    printerGekozen = printerOk;
    auto w = Start();
    Beantwoord(*w, 4);
    Klik(Zoek(*w, "Kontroleer"));
    Klik(Zoek(*w, "VolgendeOefening"));
    QSignalSpy sets(w.get(), &TForm1::OefeningenGetekend);

    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    auto* titel = d->findChild<QLineEdit*>("Edit1");
    QCOMPARE(titel->text(), QStringLiteral("Oefening"));
    QCOMPARE(Adapter(*w)->OpenEigenVensters(), 1);
    titel->selectAll();
    Typ(titel, "Tafel van 7");
    if (oplossingen) Klik(d->findChild<QCheckBox*>("CheckBox1"));
    QTest::keyClick(titel, ok ? Qt::Key_Return : Qt::Key_Escape);
    QTRY_VERIFY(w->isActiveWindow());

    // Back in the main window: a fresh set, the series kept, and the request printed once.
    QVERIFY(w->isEnabled());
    QCOMPARE(Adapter(*w)->OpenEigenVensters(), 0); // a closed dialog is forgotten
    QCOMPARE(sets.count(), 1);
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("2"));
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("4"));
    QCOMPARE(gevraagd, ok ? 1 : 0);
    const QString oplossingenBestand = OplossingenBestand(bestand);
    QCOMPARE(QFileInfo::exists(bestand), ok && printerOk);
    QCOMPARE(QFileInfo::exists(oplossingenBestand), ok && printerOk && oplossingen);
    if (!QFileInfo::exists(bestand)) return;
    const QString blad = PdfTekst(bestand);
    QVERIFY2(ControleerOefenblad(blad, "Tafel van 7").isEmpty(),
             qPrintable(ControleerOefenblad(blad, "Tafel van 7")));
    if (!oplossingen) return;
    const QString opl = PdfTekst(oplossingenBestand);
    QVERIFY2(ControleerOplossingen(opl, "Tafel van 7", GelezenOefeningen(blad)).isEmpty(),
             qPrintable(ControleerOplossingen(opl, "Tafel van 7", GelezenOefeningen(blad))));
}

// While the dialog is open the main window takes no mouse or keyboard input.
void TstPrintVenster::hoofdvensterOpSlot() {
    auto w = Start();
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    QVERIFY(!w->isEnabled());
    auto* veld = Zoek<QLineEdit>(*w, Rij(1, "Result"));
    Klik(veld);
    Typ(veld, "12");
    Klik(Zoek(*w, "Kontroleer"));
    QCOMPARE(veld->text(), QString());
    QCOMPARE(Tekst(*w, Rij(1, "Kontrol")), QString());
    d->close(); // any other way of closing counts as Cancel
    QTRY_VERIFY(w->isActiveWindow());
    QVERIFY(w->isEnabled());
    QCOMPARE(gevraagd, 0);
}

void TstPrintVenster::eenVerzoekDruktEenmaal() {
    auto w = Start();
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(gevraagd, 1);
    QSignalSpy sets(w.get(), &TForm1::OefeningenGetekend);
    AnderProgramma();
    TerugNaar(*w);
    QCOMPARE(gevraagd, 1);
    QCOMPARE(sets.count(), 0); // back from another program: no new set either
}

void TstPrintVenster::verzoekOverleeftAnderProgramma_data() {
    QTest::addColumn<bool>("voorOK"); // the other program takes the focus before OK, or after it
    QTest::newRow("other program, then OK") << true;
    QTest::newRow("OK, then other program") << false;
}

// The pupil switches to another program around OK: the worksheet is still printed, once.
void TstPrintVenster::verzoekOverleeftAnderProgramma() {
    QFETCH(bool, voorOK);
    auto w = Start();
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    if (voorOK) AnderProgramma();
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
    if (!voorOK) AnderProgramma();
    TerugNaar(*w);
    QTRY_VERIFY(w->isActiveWindow());
    QTRY_COMPARE(gevraagd, 1);
    QVERIFY(QFileInfo::exists(bestand));
    AnderProgramma();
    TerugNaar(*w);
    QCOMPARE(gevraagd, 1);
}

void TstPrintVenster::elkeKeerDeStandaarden() {
    auto w = Start();
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    d->findChild<QLineEdit*>("Edit1")->setText("Iets anders");
    Klik(d->findChild<QCheckBox*>("CheckBox1"));
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
    QTRY_VERIFY(w->isActiveWindow());
    d = OpenDialoog(*w);
    QVERIFY(d);
    QCOMPARE(d->findChild<QLineEdit*>("Edit1")->text(), QStringLiteral("Oefening"));
    QVERIFY(!d->findChild<QCheckBox*>("CheckBox1")->isChecked());
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
    QTRY_VERIFY(w->isActiveWindow());
}

void TstPrintVenster::veldVerlatenVoorDeDialoog_data() {
    QTest::addColumn<QString>("getypt"); // into Max. tafel after the click that empties it
    QTest::addColumn<bool>("anderProgramma");
    QTest::addColumn<QString>("daarna");
    QTest::addColumn<QString>("reeks");
    QTest::newRow("emptied, window active") << "" << false << "10"
                                            << "2";
    QTest::newRow("emptied, another program active") << "" << true << "10"
                                                     << "2";
    QTest::newRow("new value, window active") << "7" << false << "7"
                                              << "1";
    QTest::newRow("new value, another program active") << "7" << true << "7"
                                                       << "1";
}

// The settings field holding the focus is left when the dialog locks the main window, also when
// the window was not active then: it gets its text back or starts a new series.
void TstPrintVenster::veldVerlatenVoorDeDialoog() {
    QFETCH(QString, getypt);
    QFETCH(bool, anderProgramma);
    QFETCH(QString, daarna);
    QFETCH(QString, reeks);
    auto w = Start();
    Klik(Zoek(*w, "Kontroleer"));
    Klik(Zoek(*w, "VolgendeOefening"));
    auto* veld = Zoek<QLineEdit>(*w, "MaxTerm1");
    Klik(veld);
    Typ(veld, getypt);
    if (anderProgramma) AnderProgramma();
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    QCOMPARE(veld->text(), daarna);
    QCOMPARE(Tekst(*w, "Reeksteller"), reeks);
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(veld->text(), daarna);
    QCOMPARE(Tekst(*w, "Reeksteller"), reeks);
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(1, "Result")));
    // Whatever set is shown now was drawn with what the field holds once it is left.
    QCOMPARE(Tekst(*w, Rij(1, "Term2")), daarna);
}

// The dialog is the main window's transient child (on Wayland the compositor stacks and places
// it over the main window by that), centred on its screen's work area, with the focus; closed, it
// gives the focus back.
void TstPrintVenster::dialoogKindVanHetVenster() {
    auto w = Start();
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    QVERIFY(d->isWindow());
    QCOMPARE(d->windowHandle()->transientParent(), w->windowHandle());
    QCOMPARE(d->geometry().center(), w->screen()->availableGeometry().center());
    QVERIFY(d->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(QApplication::focusWidget(), d->findChild<QLineEdit*>("Edit1"));
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
    QTRY_VERIFY(w->isActiveWindow());
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(1, "Result")));
}

// What the window system may do around the dialog's closing, one letter a step: S the dialog
// closes (OK or Esc), D / M / 0 the focus goes to the dialog, to the main window, to no window
// of ours, I / A the program becomes inactive / active, P the program runs what it has queued.
// Desktops send these in any order and timing, and some never activate the window again.
void TstPrintVenster::terugkeerInElkeVolgorde_data() {
    QTest::addColumn<QString>("volgorde");
    QTest::addColumn<bool>("ok");
    const char* volgordes[] = {
        "S",      "SP",  "SM",   "SPM",  "MS",    "DS",      "DSM",     "S0M",
        "S0PM",   "0SM", "0SPM", "SIAM", "SIPAM", "ISAM",    "IS",      "ISP",
        "I0SPAM", "S0",  "S0IP", "SMM",  "SM0M",  "SPM0IAM", "D0SIAMD", "0IDAS",
    };
    QStringList alle;
    for (const char* v : volgordes)
        alle << QString::fromLatin1(v);
    // And every order of closing, focus to the window, focus to none, inactive and active, each
    // with the closing's queued work run at once and left until the end.
    QString stappen = QStringLiteral("0AIMS");
    do {
        alle << stappen << QString(stappen).replace(u'S', QStringLiteral("SP"));
    } while (std::next_permutation(stappen.begin(), stappen.end()));
    for (const QString& v : std::as_const(alle)) {
        QTest::addRow("%s, Esc", qPrintable(v)) << v << false;
        QTest::addRow("%s, OK", qPrintable(v)) << v << true;
    }
}

// Whatever the order, the return is seen once: a fresh set, the series and points unchanged,
// the worksheet printed once after OK. A later return from another program draws nothing.
void TstPrintVenster::terugkeerInElkeVolgorde() {
    QFETCH(QString, volgorde);
    QFETCH(bool, ok);
    auto w = Start();
    // The sets from here on are known: the one drawn on the return is the second.
    w->ZetZaadBron([] { return std::uint64_t{4242}; });
    Beantwoord(*w, 6);
    Klik(Zoek(*w, "Kontroleer"));
    Klik(Zoek(*w, "VolgendeOefening"));
    auto* veld = Zoek<QLineEdit>(*w, Rij(2, "Result"));
    Klik(veld);
    Typ(veld, "77");
    const QStringList oud = Oefeningen(*w);
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    QSignalSpy sets(w.get(), &TForm1::OefeningenGetekend);

    bool gesloten = false;
    for (const QChar stap : volgorde) {
        switch (stap.toLatin1()) {
        case 'S':
            QTest::keyClick(d->findChild<QLineEdit*>("Edit1"),
                            ok ? Qt::Key_Return : Qt::Key_Escape);
            gesloten = true;
            break;
        case 'D':
            if (!gesloten) FocusVenster(d->windowHandle());
            break;
        case 'M':
            FocusVenster(w->windowHandle());
            break;
        case '0':
            FocusVenster(nullptr);
            break;
        case 'I':
            QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationInactive);
            break;
        case 'A':
            QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationActive);
            break;
        case 'P':
            QCoreApplication::processEvents();
            break;
        }
        QWindowSystemInterface::flushWindowSystemEvents();
    }

    QTRY_COMPARE(sets.count(), 1);
    QTRY_COMPARE(gevraagd, ok ? 1 : 0);
    QVERIFY(w->isEnabled());
    QCOMPARE(Adapter(*w)->OpenEigenVensters(), 0);
    QCOMPARE(Tekst(*w, Rij(2, "Result")), QString());
    QCOMPARE(oud, GetrokkenSet(4242, 1, w->LeesInstellingen()));
    QCOMPARE(Oefeningen(*w), GetrokkenSet(4242, 2, w->LeesInstellingen()));
    QVERIFY(Oefeningen(*w) != oud);
    QCOMPARE(Tekst(*w, "Reeksteller"), QStringLiteral("2"));
    QCOMPARE(Tekst(*w, "Label6"), QStringLiteral("6"));
    QCOMPARE(QFileInfo::exists(bestand), ok);

    // The pupil goes to another program and comes back, twice: nothing new.
    for (int keer = 0; keer < 2; ++keer) {
        AnderProgramma();
        TerugNaar(*w);
        QCoreApplication::processEvents();
    }
    QCOMPARE(sets.count(), 1);
    QCOMPARE(gevraagd, ok ? 1 : 0);
}

// On a slow machine the pupil may close the dialog before the window system's answers to its
// showing have arrived: the main window was never deactivated, and nothing activates it anew.
// It is locked all the same from the dialog's showing on (some desktops never activate the
// dialog at all).
void TstPrintVenster::geslotenVoorZijnActivering() {
    auto w = Start();
    auto* veld = Zoek<QLineEdit>(*w, Rij(1, "Result"));
    Typ(veld, "77");
    QSignalSpy sets(w.get(), &TForm1::OefeningenGetekend);
    w->ZetPrinterKeuze([this](QPrinter&) { return ++gevraagd, false; });
    Klik(Zoek(*w, "Image3")); // the window system's answers wait in its queue
    TPrintDialoog1* d = Dialoog();
    QVERIFY(d);
    QVERIFY(w->isActiveWindow());
    QVERIFY(!d->isActiveWindow());
    QVERIFY(!w->isEnabled());
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Return);
    QTRY_COMPARE(sets.count(), 1);
    QTRY_VERIFY(w->isActiveWindow());
    QVERIFY(w->isEnabled());
    QCOMPARE(veld->text(), QString());
    QCOMPARE(gevraagd, 1);
    AnderProgramma();
    TerugNaar(*w);
    QCoreApplication::processEvents();
    QCOMPARE(sets.count(), 1);
    QCOMPARE(gevraagd, 1);
}

// A compositing window manager still taking the dialog down may never show the return's own
// paint: once the return has been painted, the whole window is painted again by itself, also
// controls far from the exercises that the return leaves as they were.
void TstPrintVenster::heelGeschilderdNaTerugkeer() {
    auto w = Start();
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    QSignalSpy sets(w.get(), &TForm1::OefeningenGetekend);
    QTest::keyClick(d->findChild<QLineEdit*>("Edit1"), Qt::Key_Escape);
    QTRY_COMPARE(sets.count(), 1);
    QTRY_VERIFY(w->isActiveWindow());
    QCoreApplication::processEvents(); // the return's own paint
    const TVerfTeller teller({Zoek(*w, "Image4"), Zoek(*w, "Label40"), Zoek(*w, "Instellingen")});
    QTRY_VERIFY(teller.AllemaalGeverfd());
}

// A dialog destroyed without a button enables the main window only after it has been hidden:
// the return is seen then, once.
void TstPrintVenster::dialoogVernietigd() {
    auto w = Start();
    TPrintDialoog1* d = OpenDialoog(*w);
    QVERIFY(d);
    QSignalSpy sets(w.get(), &TForm1::OefeningenGetekend);
    delete d;
    QTRY_COMPARE(sets.count(), 1);
    QTRY_VERIFY(w->isActiveWindow());
    QVERIFY(w->isEnabled());
    QCOMPARE(gevraagd, 0);
    QCOMPARE(QApplication::focusWidget(), Zoek(*w, Rij(1, "Result")));
}

QTEST_MAIN(TstPrintVenster)
#include "tst_printvenster.moc"
