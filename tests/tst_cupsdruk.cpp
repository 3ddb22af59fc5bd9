// The worksheet on a real print server: the real main window's printer picture, the print
// dialog driven with keys and clicks, and the jobs of a cups-pdf queue read back from its PDFs.
#include "Afdrukken.h"
#include "CupsServer.h"
#include "Opmaak.h"
#include "PdfLezen.h"
#include "Print1.h"
#include "SessieVerslag.h"
#include "Vensterhulp.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

// Each test hands jobs to the one print server started in initTestCase. It tells its own jobs
// apart by taking the server's job list before and after printing, so jobs left by earlier rows
// never count.
class TstCupsDruk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void afdrukken_data();
    void afdrukken();
    void papier_data();
    void papier();
    void klassenset_data();
    void klassenset();
    void tafelkaart_data();
    void tafelkaart();
    void standaardPrinterBlijft();

private:
    // Shared by every slot: started once in initTestCase and stopped once in cleanupTestCase.
    TCupsServer server;
};

void TstCupsDruk::initTestCase() {
    // When Ontbreekt returns a non-empty reason, the whole test is skipped rather than failed, and
    // that reason is shown.
    if (const auto reden = TCupsServer::Ontbreekt(); !reden.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no print server for this test: ") + reden));
    QString fout;
    // A failed start fails the test with the text Start wrote into fout.
    QVERIFY2(server.Start(&fout), qPrintable(fout));
    ZetLettertypeVervangers();
}

void TstCupsDruk::cleanupTestCase() { server.Stop(); }

// Each row pairs the buttons pressed with the jobs expected: two with the solutions, one without,
// none when either the dialog or the printer choice is cancelled.
void TstCupsDruk::afdrukken_data() {
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("oplossingen");
    QTest::addColumn<bool>("printerGekozen");
    QTest::addColumn<int>("taken");
    QTest::newRow("OK with solutions") << true << true << true << 2;
    QTest::newRow("OK without solutions") << true << false << true << 1;
    QTest::newRow("Cancel in the print dialog") << false << true << true << 0;
    QTest::newRow("Cancel in the printer setup") << true << true << false << 0;
}

void TstCupsDruk::afdrukken() {
    QFETCH(bool, ok);
    QFETCH(bool, oplossingen);
    QFETCH(bool, printerGekozen);
    QFETCH(int, taken);

    auto w = Hulp::Start();
    int gevraagd = 0;
    // The printer choice is replaced by a lambda that counts its calls, points the printer at the
    // test queue and returns printerGekozen, so no system dialog appears. Returning false plays
    // the cancelled printer setup of the last row.
    w->ZetPrinterKeuze([&](QPrinter& p) {
        ++gevraagd;
        p.setPrinterName(TCupsServer::Wachtrij());
        return printerGekozen;
    });
    // Job ids already on the server, removed from the later list so that only this row's jobs
    // remain.
    const auto voor = server.Taken();

    // The teacher's way: the printer picture, a title, the solutions box, Enter or Esc.
    Hulp::Klik(Hulp::Zoek(*w, "Image3"));
    // The dialog is found among the visible top-level widgets; if more than one matches, the last
    // one wins.
    TPrintDialoog1* dialoog = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<TPrintDialoog1*>(t); d && d->isVisible()) dialoog = d;
    QVERIFY(dialoog);
    // Keys are sent only once the dialog is the active window, and while it is open the main
    // window must be disabled.
    QVERIFY(QTest::qWaitFor([&] { return dialoog->isActiveWindow(); }, 5000));
    QVERIFY(!w->isEnabled());
    auto* edit = dialoog->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    // Selecting first makes the typed title replace the proposed one instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "Werkblad tafels");
    if (oplossingen)
        QTest::mouseClick(dialoog->findChild<QCheckBox*>(QStringLiteral("CheckBox1")),
                          Qt::LeftButton);
    // Both keys go to the title field: Return confirms, Escape cancels.
    QTest::keyClick(edit, ok ? Qt::Key_Return : Qt::Key_Escape);
    // The main window becomes active again and prints what was asked for.
    QVERIFY(QTest::qWaitFor([&] { return w->isActiveWindow(); }, 5000));
    QVERIFY(w->isEnabled());
    // After OK the printer choice is asked exactly once, even when it is then cancelled, as in the
    // last row; after Esc it is never asked.
    QCOMPARE(gevraagd, ok ? 1 : 0);

    // The jobs are handed to the server before printing returns.
    QList<int> nieuw = server.Taken();
    for (const int t : voor)
        nieuw.removeAll(t);
    QCOMPARE(nieuw.size(), taken);
    if (taken == 0) return;
    // Waits up to 30 s; on a timeout the server's log is shown.
    QVERIFY2(server.WachtTotVoltooid(nieuw, 30000), qPrintable(server.Log()));
    // The completed count must grow by exactly this row's jobs, so no earlier job is still
    // pending.
    QCOMPARE(server.VoltooideTaken().size(), voor.size() + taken);

    const QString oefenblad = server.PdfVanTaak(nieuw[0]);
    QVERIFY2(!oefenblad.isEmpty(), qPrintable(server.Log()));
    const auto tekst = PdfTekst(oefenblad);
    // The checker returns an empty string when the sheet passes and a description otherwise. It is
    // called a second time only to build the failure message, with the text read.
    QVERIFY2(ControleerOefenblad(tekst, "Werkblad tafels").isEmpty(),
             qPrintable(ControleerOefenblad(tekst, "Werkblad tafels") + "\n" + tekst));
    if (taken == 1) return;
    const QString oplossingenblad = server.PdfVanTaak(nieuw[1]);
    QVERIFY(!oplossingenblad.isEmpty());
    const auto tekstOpl = PdfTekst(oplossingenblad);
    // The solutions are checked against the exercises read from the first job's PDF, so both jobs
    // must carry the same drawn set.
    const auto gelezen = GelezenOefeningen(tekst);
    QVERIFY2(
        ControleerOplossingen(tekstOpl, "Werkblad tafels", gelezen).isEmpty(),
        qPrintable(ControleerOplossingen(tekstOpl, "Werkblad tafels", gelezen) + "\n" + tekstOpl));
}

// Both jobs through either queue, on every paper, orientation and margins, and with a range of
// pages asked of the print server: one clean sheet each, never outside what the printer can
// print.
void TstCupsDruk::papier_data() {
    QTest::addColumn<QString>("wachtrij");
    QTest::addColumn<int>("papier");
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<double>("marge"); // mm, chosen in the dialog; -1: the program's own
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("bereik");       // pages 2 to 3 asked for, as the dialog asks the server
    QTest::addColumn<QMarginsF>("minimum"); // mm
    // Two queues: Wachtrij for the rows named PDF, InktWachtrij for the rows named inkjet.
    const QString pdf = TCupsServer::Wachtrij(), inkt = TCupsServer::InktWachtrij();
    const int a4 = QPageSize::A4, letter = QPageSize::Letter;
    const QString kort = QStringLiteral("Tafel van -99999");
    const QString lang = QStringLiteral("Herhaling: de tafels van één tot en met tien, door "
                                        "elkaar, met negatieve getallen, voor de leerlingen van "
                                        "het vierde leerjaar");
    // The least margins, in mm, the ink must keep. eigen goes with the program's own margins
    // (marge -1). geen lets the PDF queue print to the edge. inktVlak is what the inkjet rows
    // expect even when 0 mm or 6.35 mm is asked.
    const QMarginsF eigen(12, 12, 12, 12), geen, inktVlak(6.35, 12.7, 6.35, 12.7),
        rondom6(6.35, 6.35, 6.35, 6.35), rondom15(15, 15, 15, 15);
    QTest::newRow("PDF, A4, own margins") << pdf << a4 << false << -1.0 << kort << false << eigen;
    QTest::newRow("PDF, Letter landscape, no margins")
        << pdf << letter << true << 0.0 << kort << false << geen;
    QTest::newRow("inkjet, A4, own margins")
        << inkt << a4 << false << -1.0 << kort << false << eigen;
    QTest::newRow("inkjet, A4, its printable area")
        << inkt << a4 << false << 0.0 << kort << false << inktVlak;
    QTest::newRow("inkjet, A4 landscape, 6.35 mm")
        << inkt << a4 << true << 6.35 << kort << false << rondom6;
    QTest::newRow("inkjet, Letter, 15 mm")
        << inkt << letter << false << 15.0 << kort << false << rondom15;
    QTest::newRow("inkjet, Letter landscape, 15 mm, long title")
        << inkt << letter << true << 15.0 << lang << false << rondom15;
    // The 6.35 mm asked for is less than the 12.7 mm top and bottom of inktVlak, which the ink
    // must still keep, while pages 2 to 3 are asked of the server.
    QTest::newRow("inkjet, A4, long title, pages 2 to 3")
        << inkt << a4 << false << 6.35 << lang << true << inktVlak;
}

void TstCupsDruk::papier() {
    QFETCH(QString, wachtrij);
    QFETCH(int, papier);
    QFETCH(bool, liggend);
    QFETCH(double, marge);
    QFETCH(QString, titel);
    QFETCH(bool, bereik);
    QFETCH(QMarginsF, minimum);

    // The printer starts with ZetStandaardMarges; the lambda then applies the row's queue, paper,
    // orientation and margins as the dialog would.
    QPrinter printer(QPrinter::HighResolution);
    ZetStandaardMarges(printer);
    // What the print dialog leaves on the printer.
    const TPrinterKeuze keuze = [&](QPrinter& p) {
        p.setPrinterName(wachtrij);
        p.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
        p.setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
        // With marge -1 the margins set by ZetStandaardMarges stay.
        if (marge >= 0) p.setPageMargins(QMarginsF(marge, marge, marge, marge));
        // The dialog hands a range of pages to the print server as one of its options.
        if (bereik)
            p.printEngine()->setProperty(
                QPrintEngine::PrintEnginePropertyKey(0xfe00),
                QStringList{QStringLiteral("page-ranges"), QStringLiteral("2-3")});
        // True only when the printer is valid and prints natively to the queue rather than to a
        // file. Whatever this returns, the row passes only if DrukVerzoek reports duGedrukt.
        return p.isValid() && p.outputFormat() == QPrinter::NativeFormat;
    };
    TPrintVerzoek verzoek{titel.toStdString(), true, false, true};
    TOefenMaker maker;
    TInstellingen s;
    s.MaxTafel = "-99999";
    s.TekenModus = TTekenModus::tmPositiefNegatief;
    TOpgaveSerie blad;
    QTextDocument doc;
    const auto voor = server.Taken();
    // One confirmed request must report duGedrukt and leave exactly two new jobs, exercises then
    // solutions.
    QCOMPARE(DrukVerzoek(verzoek, keuze, printer, maker, s, blad, doc), TDrukUitkomst::duGedrukt);
    QList<int> nieuw = server.Taken();
    for (const int t : voor)
        nieuw.removeAll(t);
    QCOMPARE(nieuw.size(), 2);
    QVERIFY2(server.WachtTotVoltooid(nieuw, 30000), qPrintable(server.Log()));

    // Page size in points, turned for landscape: A4, about 595 by 842 points, becomes 842 by 595.
    QSizeF maat = QPageSize(QPageSize::PageSizeId(papier)).size(QPageSize::Point);
    if (liggend) maat.transpose();
    QString oefenTekst;
    for (const int taak : nieuw) {
        const QString pdf = server.PdfVanTaak(taak);
        QVERIFY2(!pdf.isEmpty(), qPrintable(server.Log()));
        // Checks the PDF against the page size, the row's minimum margins and the title; an empty
        // result means it passed.
        const auto schikking = ControleerSchikking(pdf, maat, minimum, titel);
        QVERIFY2(schikking.isEmpty(), qPrintable(schikking));
        // Read as laid out, since a printer turns a page printed across.
        const auto tekst = RegelsVan(WoordenOpPapier(pdf, maat, titel.section(u' ', 0, 0)));
        // The first job is checked as the exercise sheet. Each later job is checked as solutions
        // against the exercises read from the first, which the loop stores in oefenTekst before
        // reaching the second.
        const auto fout = taak == nieuw[0]
                              ? ControleerOefenblad(tekst, titel)
                              : ControleerOplossingen(tekst, titel, GelezenOefeningen(oefenTekst));
        QVERIFY2(fout.isEmpty(), qPrintable(fout + "\n" + tekst));
        if (taak == nieuw[0]) oefenTekst = tekst;
    }
}

// A class set through either queue: each job N pages (or the sheets a range of pages asked of
// the server picks, in both jobs), numbered, the solutions in the same order, every page clean.
void TstCupsDruk::klassenset_data() {
    QTest::addColumn<QString>("wachtrij");
    QTest::addColumn<int>("papier");
    QTest::addColumn<double>("marge"); // mm, chosen in the dialog; -1: the program's own
    QTest::addColumn<int>("aantal");
    QTest::addColumn<QStringList>("opties"); // the choice of pages the dialog hands the server
    QTest::addColumn<QList<int>>("bladen");  // the sheets printed
    QTest::addColumn<QMarginsF>("minimum");  // mm
    const QString pdf = TCupsServer::Wachtrij(), inkt = TCupsServer::InktWachtrij();
    const int a4 = QPageSize::A4, letter = QPageSize::Letter;
    const QMarginsF eigen(12, 12, 12, 12), inktVlak(6.35, 12.7, 6.35, 12.7),
        rondom15(15, 15, 15, 15);
    // bladen lists the sheet numbers expected in each job: all three here, {2, 3} for pages 2 to 3
    // of four, and {1, 3, 5} for the odd pages of five.
    QTest::newRow("PDF, A4, three sheets")
        << pdf << a4 << -1.0 << 3 << QStringList() << QList<int>{1, 2, 3} << eigen;
    QTest::newRow("inkjet, A4, its printable area, pages 2 to 3 of four")
        << inkt << a4 << 0.0 << 4
        << QStringList{QStringLiteral("page-ranges"), QStringLiteral("2-3")} << QList<int>{2, 3}
        << inktVlak;
    QTest::newRow("inkjet, Letter, 15 mm, odd pages of five")
        << inkt << letter << 15.0 << 5
        << QStringList{QStringLiteral("page-set"), QStringLiteral("odd")} << QList<int>{1, 3, 5}
        << rondom15;
}

void TstCupsDruk::klassenset() {
    QFETCH(QString, wachtrij);
    QFETCH(int, papier);
    QFETCH(double, marge);
    QFETCH(int, aantal);
    QFETCH(QStringList, opties);
    QFETCH(QList<int>, bladen);
    QFETCH(QMarginsF, minimum);

    QPrinter printer(QPrinter::HighResolution);
    ZetStandaardMarges(printer);
    // Unlike papier, no orientation is set, and the row's option pair is passed whole when there
    // is one.
    const TPrinterKeuze keuze = [&](QPrinter& p) {
        p.setPrinterName(wachtrij);
        p.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
        if (marge >= 0) p.setPageMargins(QMarginsF(marge, marge, marge, marge));
        if (!opties.isEmpty())
            p.printEngine()->setProperty(QPrintEngine::PrintEnginePropertyKey(0xfe00), opties);
        return p.isValid() && p.outputFormat() == QPrinter::NativeFormat;
    };
    const QString titel = QStringLiteral("Klas 4B");
    // The fifth field is aantal, the number of pages in each job of the class set.
    TPrintVerzoek verzoek{titel.toStdString(), true, false, true, aantal};
    TOefenMaker maker;
    TInstellingen s;
    s.MaxTafel = "-99999";
    s.TekenModus = TTekenModus::tmPositiefNegatief;
    TOpgaveSerie serie;
    QTextDocument doc;
    const auto voor = server.Taken();
    QCOMPARE(DrukVerzoek(verzoek, keuze, printer, maker, s, serie, doc), TDrukUitkomst::duGedrukt);
    QList<int> nieuw = server.Taken();
    for (const int t : voor)
        nieuw.removeAll(t);
    QCOMPARE(nieuw.size(), 2);
    // The limit is twice that of papier, since a job here holds up to five pages.
    QVERIFY2(server.WachtTotVoltooid(nieuw, 60000), qPrintable(server.Log()));
    const QString oefenPdf = server.PdfVanTaak(nieuw[0]);
    const QString oplossingenPdf = server.PdfVanTaak(nieuw[1]);
    QVERIFY2(!oefenPdf.isEmpty() && !oplossingenPdf.isEmpty(), qPrintable(server.Log()));

    // Portrait only, so the size is not turned.
    const QSizeF maat = QPageSize(QPageSize::PageSizeId(papier)).size(QPageSize::Point);
    const auto fout =
        ControleerSerie(oefenPdf, oplossingenPdf, maat, minimum, titel, bladen, aantal, serie);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
}

// The tafelkaart's page through either queue, on A4 and Letter and any margins: one sheet, never
// outside what the printer can print, with its title and legend.
void TstCupsDruk::tafelkaart_data() {
    QTest::addColumn<QString>("wachtrij");
    QTest::addColumn<int>("papier");
    QTest::addColumn<double>("marge");      // mm, chosen in the dialog; -1: the program's own
    QTest::addColumn<QMarginsF>("minimum"); // mm
    const QString pdf = TCupsServer::Wachtrij(), inkt = TCupsServer::InktWachtrij();
    const int a4 = QPageSize::A4, letter = QPageSize::Letter;
    QTest::newRow("PDF, A4, own margins") << pdf << a4 << -1.0 << QMarginsF(12, 12, 12, 12);
    QTest::newRow("PDF, Letter, no margins") << pdf << letter << 0.0 << QMarginsF();
    QTest::newRow("inkjet, A4, its printable area")
        << inkt << a4 << 0.0 << QMarginsF(6.35, 12.7, 6.35, 12.7);
    QTest::newRow("inkjet, Letter, 15 mm") << inkt << letter << 15.0 << QMarginsF(15, 15, 15, 15);
}

void TstCupsDruk::tafelkaart() {
    QFETCH(QString, wachtrij);
    QFETCH(int, papier);
    QFETCH(double, marge);
    QFETCH(QMarginsF, minimum);
    TSessieVerslag sessie;
    std::vector<TGecontroleerdeRij> rijen;
    for (int v = 1; v <= 10; ++v)
        rijen.push_back({std::to_string(v), "8", v % 4 == 0 ? TOordeel::Fout : TOordeel::Goed});
    sessie.Controle(rijen);
    // A limit of 3000 and an empty second argument, as the chart is built from the checked rows.
    const auto beeld = sessie.Kaart(TVlotGrens(3000), {});
    const auto pagina = MaakKaartPagina(
        beeld, {{"nog niet gemaakt", "fout", "goed", "vlot"}, "", "13 december 2026"});

    QPrinter printer(QPrinter::HighResolution);
    ZetStandaardMarges(printer);
    // Set straight on the printer, without any dialog or printer choice, unlike the other print
    // tests.
    printer.setPrinterName(wachtrij);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
    if (marge >= 0) printer.setPageMargins(QMarginsF(marge, marge, marge, marge));
    QVERIFY(printer.isValid() && printer.outputFormat() == QPrinter::NativeFormat);
    const auto voor = server.Taken();
    // Must succeed and leave exactly one new job.
    QVERIFY(DrukKaartPagina(pagina, printer));
    QList<int> nieuw = server.Taken();
    for (const int t : voor)
        nieuw.removeAll(t);
    QCOMPARE(nieuw.size(), 1);
    QVERIFY2(server.WachtTotVoltooid(nieuw, 30000), qPrintable(server.Log()));
    const QString pdf = server.PdfVanTaak(nieuw[0]);
    QVERIFY2(!pdf.isEmpty(), qPrintable(server.Log()));

    QCOMPARE(PdfBladen(pdf), 1);
    const QSizeF maat = QPageSize(QPageSize::PageSizeId(papier)).size(QPageSize::Point);
    const auto woorden = WoordenOpPapier(pdf, maat, QStringLiteral("Tafelkaart"));
    QVERIFY(!woorden.isEmpty());
    // The first word read from the page must be the title.
    QCOMPARE(woorden.first().Tekst, QStringLiteral("Tafelkaart"));
    QRectF inkt;
    // The union of every word's box is the inked area that must stay inside the margins.
    for (const auto& w : woorden)
        inkt |= w.Vak;
    // Points per mm, about 2.835, so a 12.7 mm margin is 36 points.
    const double mm = 72 / 25.4;
    const QRectF vlak = QRectF(QPointF(0, 0), maat)
                            .adjusted(minimum.left() * mm, minimum.top() * mm,
                                      -minimum.right() * mm, -minimum.bottom() * mm);
    // Half a point of slack on each side allows for rounding in the word boxes.
    QVERIFY2(vlak.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inkt),
             qPrintable(QStringLiteral("ink %1,%2 to %3,%4")
                            .arg(inkt.left())
                            .arg(inkt.top())
                            .arg(inkt.right())
                            .arg(inkt.bottom())));
    const QString tekst = RegelsVan(woorden);
    for (const char* deel : {"nog niet gemaakt", "fout", "goed", "vlot",
                             "Nog oefenen:", "Datum: 13 december 2026"})
        QVERIFY2(tekst.contains(QString::fromUtf8(deel)),
                 qPrintable(deel + QStringLiteral("\n") + tekst));
    // The most missed first in the list, without its product: nothing on the page to copy.
    QVERIFY2(tekst.contains(QRegularExpression(QStringLiteral("Nog oefenen:\\n4 ?× ?8\\n"))),
             qPrintable(tekst));
    QVERIFY2(!tekst.contains(QStringLiteral("= 32")), qPrintable(tekst));
}

// The system's print dialog opens on the server's default printer, the file proposed for
// printing to a file waiting beside it; confirmed, it prints to that printer, not to the file.
void TstCupsDruk::standaardPrinterBlijft() {
    // Makes the inkjet queue the server's default printer, which the dialog must then show.
    QProcess lpadmin;
    lpadmin.start(QStringLiteral("lpadmin"), {QStringLiteral("-d"), TCupsServer::InktWachtrij()});
    QVERIFY(lpadmin.waitForFinished(30000) && lpadmin.exitCode() == 0);
    // HOME points at a temporary directory with a Documents folder, so the proposed file path is
    // known. The old value is put back as soon as the dialog returns, before any check can end the
    // test early.
    const QTemporaryDir thuis;
    QVERIFY(QDir(thuis.path()).mkpath(QStringLiteral("Documents")));
    const QByteArray oudThuis = qgetenv("HOME");
    qputenv("HOME", thuis.path().toUtf8());

    QPrinter printer(QPrinter::HighResolution);
    QWidget ouder;
    ouder.show();
    QString gekozen, voorgesteld;
    // Runs once the modal dialog's event loop is running. It reads the chosen printer and the
    // proposed file name, then accepts. With no modal print dialog it reads nothing and the
    // comparisons below fail.
    QTimer::singleShot(0, [&] {
        auto* dialoog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialoog) return;
        if (auto* printers = dialoog->findChild<QComboBox*>(QStringLiteral("printers")))
            gekozen = printers->currentText();
        if (auto* veld = dialoog->findChild<QLineEdit*>(QStringLiteral("filename")))
            voorgesteld = veld->text();
        dialoog->accept();
    });
    // The title becomes the proposed file name: "Tafel van zeven" gives Documents/Tafel van
    // zeven.pdf in the temporary home.
    const bool bevestigd = SysteemPrinterKeuze(printer, &ouder, QStringLiteral("Tafel van zeven"));
    qputenv("HOME", oudThuis);
    QVERIFY(bevestigd);
    QCOMPARE(gekozen, TCupsServer::InktWachtrij());
    QCOMPARE(voorgesteld,
             QDir(thuis.path()).filePath(QStringLiteral("Documents/Tafel van zeven.pdf")));
    QCOMPARE(printer.printerName(), TCupsServer::InktWachtrij());
    // Accepting leaves no output file and native output, so the job goes to the default queue.
    QCOMPARE(printer.outputFileName(), QString());
    QCOMPARE(printer.outputFormat(), QPrinter::NativeFormat);
}

// QTEST_MAIN creates the QApplication that the widget tests need.
QTEST_MAIN(TstCupsDruk)
#include "tst_cupsdruk.moc"
