// Printing the worksheet to PDF files: the print document, the printed pages read back, page
// breaks, failures, the second file for the solutions, and the print continuation.
#include "Afdrukken.h"
#include "BladSchikking.h"
#include "Opmaak.h"
#include "PdfLezen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPageRanges>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace {

TInstellingen Klassiek7() {
    TInstellingen s;
    s.Klassiek = true;
    s.MaxTafel = "7";
    return s;
}

// A printer setup that chooses a PDF file and counts how often it was asked.
struct TPdfKeuze {
    QString bestand;
    bool bevestigd = true;
    int gevraagd = 0;
    TPrinterKeuze Keuze() {
        return [this](QPrinter& printer) {
            ++gevraagd;
            printer.setOutputFileName(bestand);
            return bevestigd;
        };
    }
};

// A home folder of the test's own while it lives (the documents folder lies in it).
struct TThuis {
    QTemporaryDir map;
    QByteArray oud = qgetenv("HOME"), oudeConfig = qgetenv("XDG_CONFIG_HOME");
    TThuis() {
        qputenv("HOME", map.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", map.filePath(QStringLiteral(".config")).toUtf8());
    }
    ~TThuis() {
        qputenv("HOME", oud);
        if (oudeConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oudeConfig);
    }
    QString Pad(const QString& relatief) const { return map.filePath(relatief); }
};

} // namespace

class TstAfdrukken : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void document();
    void oplossingenBestand_data();
    void oplossingenBestand();
    void paginas_data();
    void paginas();
    void paginaEinden();
    void papier_data();
    void papier();
    void paginaBereik();
    void klassenset_data();
    void klassenset();
    void eenSchaal();
    void kaartPagina_data();
    void kaartPagina();
    void mislukt();
    void verzoek_data();
    void verzoek();
    void verzoekEenKeer();
    void verzoekMislukt();
    void systeemDialoog();
    void dialoogHoudtMarges();
    void voorgesteldBestand_data();
    void voorgesteldBestand();

private:
    QTemporaryDir map;
};

void TstAfdrukken::initTestCase() {
    QVERIFY(map.isValid());
    ZetLettertypeVervangers();
}

// One paragraph a line; carriage returns are line breaks inside it; tabs stay.
void TstAfdrukken::document() {
    QTextDocument doc;
    VulPrintDocument(doc, {"oud", "oud", "oud", "oud", "oud", "oud", "oud"});
    VulPrintDocument(doc, {"\r", "    Titel\r\r", "a\tb|", "een\ntwee", "laatste"});
    QCOMPARE(doc.blockCount(), 5);
    const QChar lijnEinde(QChar::LineSeparator);
    QCOMPARE(doc.findBlockByNumber(0).text(), QString(lijnEinde));
    QCOMPARE(doc.findBlockByNumber(1).text(), QStringLiteral("    Titel") + lijnEinde + lijnEinde);
    QCOMPARE(doc.findBlockByNumber(2).text(), QStringLiteral("a\tb|"));
    QCOMPARE(doc.findBlockByNumber(3).text(), QStringLiteral("een") + lijnEinde + "twee");
    QCOMPARE(doc.findBlockByNumber(4).text(), QStringLiteral("laatste"));
    doc.setTextWidth(2000);
    doc.size(); // lays the whole document out
    QCOMPARE(doc.findBlockByNumber(0).layout()->lineCount(), 2);
    QCOMPARE(doc.findBlockByNumber(1).layout()->lineCount(), 3);
    QCOMPARE(doc.findBlockByNumber(2).layout()->lineCount(), 1);
    QCOMPARE(doc.defaultFont().family(), QStringLiteral("Times New Roman"));
    QCOMPARE(doc.defaultFont().pixelSize(), 16);
    QVERIFY(!doc.defaultFont().bold() && !doc.defaultFont().italic());
}

void TstAfdrukken::oplossingenBestand_data() {
    QTest::addColumn<QString>("bestand");
    QTest::addColumn<QString>("oplossingen");
    QTest::newRow("extension") << "/papieren/worksheet.pdf"
                               << "/papieren/worksheet-oplossingen.pdf";
    QTest::newRow("no extension") << "/papieren/worksheet"
                                  << "/papieren/worksheet-oplossingen";
    QTest::newRow("dot in the folder only") << "/papieren/a.b/worksheet"
                                            << "/papieren/a.b/worksheet-oplossingen";
    QTest::newRow("two dots") << "/papieren/week.3.pdf"
                              << "/papieren/week.3-oplossingen.pdf";
    QTest::newRow("hidden file") << "/papieren/.pdf"
                                 << "/papieren/.pdf-oplossingen";
    QTest::newRow("relative") << "blad.pdf"
                              << "blad-oplossingen.pdf";
}

void TstAfdrukken::oplossingenBestand() {
    QFETCH(QString, bestand);
    QFETCH(QString, oplossingen);
    QCOMPARE(OplossingenBestand(bestand), oplossingen);
}

// Both page kinds of a classic sheet, printed at either resolution: one page each, every line
// readable, 12 pt type.
void TstAfdrukken::paginas_data() {
    QTest::addColumn<int>("resolutie");
    QTest::newRow("high resolution") << int(QPrinter::HighResolution);
    QTest::newRow("screen resolution") << int(QPrinter::ScreenResolution);
}

void TstAfdrukken::paginas() {
    QFETCH(int, resolutie);
    TOefenMaker maker;
    TOpgaveBlad blad;
    blad.Vul(maker, Klassiek7());
    QTextDocument doc;
    QPrinter printer{QPrinter::PrinterMode(resolutie)};
    const QString oefeningen = map.filePath(QStringLiteral("oef-%1.pdf").arg(resolutie));
    const QString oplossingen = map.filePath(QStringLiteral("opl-%1.pdf").arg(resolutie));

    printer.setOutputFileName(oefeningen);
    VulPrintDocument(doc, blad.Pagina(TBladSoort::bsOefeningen, "Tafel van 7"));
    QVERIFY(DrukDocument(doc, printer));
    printer.setOutputFileName(oplossingen);
    VulPrintDocument(doc, blad.Pagina(TBladSoort::bsOplossingen, "Tafel van 7"));
    QVERIFY(DrukDocument(doc, printer));

    const auto tekst = PdfTekst(oefeningen);
    QVERIFY2(ControleerOefenblad(tekst, "Tafel van 7").isEmpty(),
             qPrintable(ControleerOefenblad(tekst, "Tafel van 7") + "\n" + tekst));
    const auto gelezen = GelezenOefeningen(tekst);
    for (int i = 0; i < 40; ++i) {
        QCOMPARE(gelezen[i].Vermenigvuldiger, QString::number(i));
        QCOMPARE(gelezen[i].Tafel, QStringLiteral("7"));
    }
    const auto tekstOpl = PdfTekst(oplossingen);
    QVERIFY2(ControleerOplossingen(tekstOpl, "Tafel van 7", gelezen).isEmpty(),
             qPrintable(ControleerOplossingen(tekstOpl, "Tafel van 7", gelezen) + "\n" + tekstOpl));
    // The spacer lines hold their bar; every line is its own: nothing wrapped.
    QCOMPARE(tekst.count(QStringLiteral("\n|\n")), 18);
    QCOMPARE(tekst.count(u'|'), 38);

    // 16 px on screen is 12 pt on paper: a line of Liberation Serif 12 pt is 13.3 pt high.
    const double hoogte = WoordHoogte(oefeningen, QStringLiteral("Punten"));
    QVERIFY2(hoogte > 12.5 && hoogte < 14.2, qPrintable(QString::number(hoogte)));
}

// More lines than a page holds, and lines wider than it, stay on one sheet: the page is scaled
// down, and each line comes back once, whole, in order.
void TstAfdrukken::paginaEinden() {
    std::vector<std::string> lijnen;
    for (int i = 1; i <= 150; ++i)
        lijnen.push_back("regel " + std::to_string(i) + (i % 50 ? "" : std::string(300, 'w')));
    QTextDocument doc;
    VulPrintDocument(doc, lijnen);
    QPrinter printer;
    const QString bestand = map.filePath(QStringLiteral("lang.pdf"));
    printer.setOutputFileName(bestand);
    QVERIFY(DrukDocument(doc, printer));
    QCOMPARE(PdfBladen(bestand), 1);
    const auto tekst = PdfTekst(bestand);
    QStringList gelezen =
        tekst.split(QRegularExpression(QStringLiteral("[\n\f]+")), Qt::SkipEmptyParts);
    QCOMPARE(gelezen.size(), 150);
    for (int i = 1; i <= 150; ++i)
        QCOMPARE(gelezen[i - 1],
                 QStringLiteral("regel %1").arg(i) + (i % 50 ? QString() : QString(300, u'w')));
}

// Both jobs of a worksheet on every paper, orientation and margins: one sheet each, nothing
// wrapped, the text unchanged, the ink inside the margins and centred across; a long title
// wraps under itself.
void TstAfdrukken::papier_data() {
    QTest::addColumn<int>("papier");
    QTest::addColumn<bool>("liggend");
    QTest::addColumn<double>("marge"); // mm, chosen in the dialog; -1: the program's own
    QTest::addColumn<QString>("titel");
    QTest::addColumn<bool>("natuurlijk"); // fits at 12 pt
    const int a4 = QPageSize::A4, letter = QPageSize::Letter;
    const QString kort = QStringLiteral("Tafel van 7");
    const QString lang = QStringLiteral("Herhaling: de tafels van één tot en met tien, "
                                        "door elkaar, met negatieve getallen, voor de "
                                        "leerlingen van het vierde leerjaar");
    QString zeerLang;
    for (int i = 1; i <= 60; ++i)
        zeerLang += QStringLiteral("Oefening %1 van de reeks ").arg(i);
    QTest::newRow("A4 portrait, own margins") << a4 << false << -1.0 << kort << false;
    QTest::newRow("A4 portrait, no margins") << a4 << false << 0.0 << kort << true;
    QTest::newRow("A4 portrait, 6.35 mm") << a4 << false << 6.35 << kort << false;
    QTest::newRow("A4 portrait, 15 mm") << a4 << false << 15.0 << kort << false;
    QTest::newRow("A4 landscape, own margins") << a4 << true << -1.0 << kort << false;
    QTest::newRow("A4 landscape, no margins") << a4 << true << 0.0 << kort << false;
    QTest::newRow("A4 landscape, 15 mm") << a4 << true << 15.0 << kort << false;
    QTest::newRow("Letter portrait, own margins") << letter << false << -1.0 << kort << false;
    QTest::newRow("Letter portrait, 6.35 mm") << letter << false << 6.35 << kort << false;
    QTest::newRow("Letter landscape, 6.35 mm") << letter << true << 6.35 << kort << false;
    QTest::newRow("Letter landscape, 15 mm") << letter << true << 15.0 << kort << false;
    QTest::newRow("A4, long title") << a4 << false << 0.0 << lang << false;
    QTest::newRow("Letter, very long title") << letter << false << -1.0 << zeerLang << false;
}

void TstAfdrukken::papier() {
    QFETCH(int, papier);
    QFETCH(bool, liggend);
    QFETCH(double, marge);
    QFETCH(QString, titel);
    QFETCH(bool, natuurlijk);
    QTemporaryDir uit;
    const QString bestand = uit.filePath(QStringLiteral("blad.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    ZetStandaardMarges(printer);
    // What the print dialog leaves on the printer.
    const TPrinterKeuze keuze = [&](QPrinter& p) {
        p.setOutputFileName(bestand);
        p.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
        p.setPageOrientation(liggend ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (marge >= 0) p.setPageMargins(QMarginsF(marge, marge, marge, marge));
        return true;
    };
    TPrintVerzoek verzoek{titel.toStdString(), true, false, true};
    TOefenMaker maker;
    TInstellingen s;
    s.MaxTafel = "-99999";
    s.TekenModus = TTekenModus::tmPositiefNegatief;
    TOpgaveSerie blad;
    QTextDocument doc;
    QCOMPARE(DrukVerzoek(verzoek, keuze, printer, maker, s, blad, doc), TDrukUitkomst::duGedrukt);

    QSizeF maat = QPageSize(QPageSize::PageSizeId(papier)).size(QPageSize::Point);
    if (liggend) maat.transpose();
    // The program's own margins leave room to punch holes.
    const double m = marge >= 0 ? marge : 12;
    for (const QString& pdf : {bestand, OplossingenBestand(bestand)}) {
        const auto schikking = ControleerSchikking(pdf, maat, QMarginsF(m, m, m, m), titel);
        QVERIFY2(schikking.isEmpty(), qPrintable(schikking));
        const auto tekst = PdfTekst(pdf);
        const auto fout =
            pdf == bestand
                ? ControleerOefenblad(tekst, titel)
                : ControleerOplossingen(tekst, titel, GelezenOefeningen(PdfTekst(bestand)));
        QVERIFY2(fout.isEmpty(), qPrintable(fout + "\n" + tekst));
        const auto gelezenRegels = GelezenOefeningen(tekst);
        for (int nr = 1; nr <= 40; ++nr) {
            QCOMPARE(gelezenRegels[nr - 1].Vermenigvuldiger.toStdString(),
                     blad.Blad(1).Regel(nr).Vermenigvuldiger);
            QCOMPARE(gelezenRegels[nr - 1].Tafel.toStdString(), blad.Blad(1).Regel(nr).Tafel);
        }
        // 12 pt where the sheet fits at its natural size.
        if (natuurlijk) {
            const double hoogte = WoordHoogte(pdf, QStringLiteral("x"));
            QVERIFY2(hoogte > 12.5, qPrintable(QString::number(hoogte)));
        }
    }
}

// A range of pages asked for in the print dialog still prints the one page.
void TstAfdrukken::paginaBereik() {
    TOefenMaker maker;
    TOpgaveBlad blad;
    blad.Vul(maker, Klassiek7());
    QTextDocument doc;
    VulPrintDocument(doc, blad.Pagina(TBladSoort::bsOefeningen, "Bereik"), TOpgaveBlad::TitelLijn);
    QPrinter printer;
    const QString bestand = map.filePath(QStringLiteral("bereik.pdf"));
    printer.setOutputFileName(bestand);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    QVERIFY(DrukDocument(doc, printer));
    QCOMPARE(PdfBladen(bestand), 1);
    const auto tekst = PdfTekst(bestand);
    QVERIFY2(ControleerOefenblad(tekst, "Bereik").isEmpty(),
             qPrintable(ControleerOefenblad(tekst, "Bereik") + "\n" + tekst));
}

// A class set printed to PDF files: as many pages in each file as sheets asked for (or picked by
// a range of pages), sheet k saying "Blad k van N" at the right end of the title's first line
// without widening the block, its solutions page solving it, each page one clean sheet, and
// every page of a file at one scale.
void TstAfdrukken::klassenset_data() {
    QTest::addColumn<int>("aantal");
    QTest::addColumn<bool>("klassiek");
    QTest::addColumn<int>("papier");
    QTest::addColumn<double>("marge");     // mm, chosen in the dialog; -1: the program's own
    QTest::addColumn<QString>("bereik");   // the range of pages the dialog leaves on the printer
    QTest::addColumn<QList<int>>("bladen"); // the sheets printed
    QTest::addColumn<QString>("titel");
    const int a4 = QPageSize::A4, letter = QPageSize::Letter;
    const QString kort = QStringLiteral("Klas 4B");
    const QString lang = QStringLiteral("Herhaling: de tafels van één tot en met tien, door "
                                        "elkaar, met negatieve getallen, voor het vierde leerjaar");
    QTest::newRow("three sheets, A4, own margins")
        << 3 << false << a4 << -1.0 << "" << QList<int>{1, 2, 3} << kort;
    QTest::newRow("five sheets, Letter, no margins")
        << 5 << false << letter << 0.0 << "" << QList<int>{1, 2, 3, 4, 5} << kort;
    QTest::newRow("classic order, three alike sheets, A4, 15 mm")
        << 3 << true << a4 << 15.0 << "" << QList<int>{1, 2, 3} << kort;
    QTest::newRow("long title, two sheets, Letter, 6.35 mm")
        << 2 << false << letter << 6.35 << "" << QList<int>{1, 2} << lang;
    QTest::newRow("pages 2 to 3 of four") << 4 << false << a4 << -1.0 << "2-3"
                                          << QList<int>{2, 3} << kort;
    QTest::newRow("pages 1 and 4 of twelve") << 12 << false << a4 << 6.35 << "1,4"
                                             << QList<int>{1, 4} << kort;
    QTest::newRow("a range beyond the sheets: all")
        << 2 << false << a4 << -1.0 << "5-6" << QList<int>{1, 2} << kort;
}

void TstAfdrukken::klassenset() {
    QFETCH(int, aantal);
    QFETCH(bool, klassiek);
    QFETCH(int, papier);
    QFETCH(double, marge);
    QFETCH(QString, bereik);
    QFETCH(QList<int>, bladen);
    QFETCH(QString, titel);
    QTemporaryDir uit;
    const QString bestand = uit.filePath(QStringLiteral("klas.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    ZetStandaardMarges(printer);
    const TPrinterKeuze keuze = [&](QPrinter& p) {
        p.setOutputFileName(bestand);
        p.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
        if (marge >= 0) p.setPageMargins(QMarginsF(marge, marge, marge, marge));
        if (!bereik.isEmpty()) {
            p.setPrintRange(QPrinter::PageRange);
            p.setPageRanges(QPageRanges::fromString(bereik));
        }
        return true;
    };
    TPrintVerzoek verzoek{titel.toStdString(), true, false, true, aantal};
    TOefenMaker maker;
    TInstellingen s;
    s.MaxTafel = "-99999";
    s.TekenModus = TTekenModus::tmPositiefNegatief;
    s.Klassiek = klassiek;
    TOpgaveSerie serie;
    QTextDocument doc;
    QCOMPARE(DrukVerzoek(verzoek, keuze, printer, maker, s, serie, doc), TDrukUitkomst::duGedrukt);
    QCOMPARE(serie.Aantal(), aantal);

    const QSizeF maat = QPageSize(QPageSize::PageSizeId(papier)).size(QPageSize::Point);
    const double m = marge >= 0 ? marge : 12;
    QList<QList<TGelezenOefening>> gelezen;
    const auto fout = ControleerSerie(bestand, OplossingenBestand(bestand), maat,
                                      QMarginsF(m, m, m, m), titel, bladen, aantal, serie, &gelezen);
    QVERIFY2(fout.isEmpty(), qPrintable(fout));
    // Classic sheets are alike; drawn ones differ.
    for (int i = 1; i < bladen.size(); ++i)
        QCOMPARE(gelezen[i] == gelezen[0], klassiek);
}

// Pages of one job that differ in size are printed at the scale the largest needs, each centred
// on its own sheet: the type is as large on every page.
void TstAfdrukken::eenSchaal() {
    TOefenMaker maker;
    TOpgaveBlad blad;
    blad.Vul(maker, Klassiek7());
    auto breed = blad.Pagina(TBladSoort::bsOefeningen, "Breed");
    breed.push_back("    " + std::string(150, 'w'));
    const std::vector<TDrukPagina> paginas{
        {blad.Pagina(TBladSoort::bsOefeningen, "Smal"), "Blad 1 van 3"},
        {breed, "Blad 2 van 3"},
        {blad.Pagina(TBladSoort::bsOefeningen, "Smal"), "Blad 3 van 3"}};
    QPrinter printer(QPrinter::HighResolution);
    ZetStandaardMarges(printer);
    const QString bestand = map.filePath(QStringLiteral("schaal.pdf"));
    printer.setOutputFileName(bestand);
    QTextDocument doc;
    QVERIFY(DrukPaginas(paginas, doc, printer));
    QCOMPARE(PdfBladen(bestand), 3);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Point);
    const double eerste = WoordHoogte(bestand, QStringLiteral("x"), 1);
    for (int i = 1; i <= 3; ++i) {
        const QString titel = i == 2 ? QStringLiteral("Breed") : QStringLiteral("Smal");
        const auto fout =
            ControleerSchikking(bestand, a4, QMarginsF(12, 12, 12, 12), titel, i, 3);
        QVERIFY2(fout.isEmpty(), qPrintable(fout));
        QVERIFY2(qAbs(WoordHoogte(bestand, QStringLiteral("x"), i) - eerste) < 0.02,
                 qPrintable(QStringLiteral("page %1: type %2 pt, page 1 %3")
                                .arg(i)
                                .arg(WoordHoogte(bestand, QStringLiteral("x"), i))
                                .arg(eerste)));
    }
}

// The tafelkaart of a session printed on every paper and margins: one portrait sheet, the ink
// inside the margins and centred across, the title first, the legend's names, the cells' facts,
// the weak facts with their products and how many more, a product on screen not printed.
void TstAfdrukken::kaartPagina_data() {
    QTest::addColumn<int>("papier");
    QTest::addColumn<double>("marge"); // mm, chosen in the dialog; -1: the program's own
    const int a4 = QPageSize::A4, letter = QPageSize::Letter;
    QTest::newRow("A4, own margins") << a4 << -1.0;
    QTest::newRow("A4, no margins") << a4 << 0.0;
    QTest::newRow("Letter, own margins") << letter << -1.0;
    QTest::newRow("Letter, 6.35 mm") << letter << 6.35;
    QTest::newRow("Letter, 25 mm") << letter << 25.0;
}

void TstAfdrukken::kaartPagina() {
    QFETCH(int, papier);
    QFETCH(double, marge);
    // A session: every fact of the 7 row met twice, three of them wrong, the others right within
    // the limit ("vlot"); a third set with 150 wrong facts beyond the grid, more than the page
    // lists.
    TSessieVerslag sessie;
    std::vector<TGecontroleerdeRij> rijen;
    for (int v = 1; v <= 10; ++v)
        rijen.push_back(
            {std::to_string(v), "7", v % 3 == 0 ? TOordeel::Fout : TOordeel::Goed, 1000});
    for (int keer = 0; keer < 2; ++keer) {
        sessie.Controle(rijen);
        sessie.NieuweSet();
    }
    rijen.clear();
    for (int i = 0; i < 150; ++i)
        rijen.push_back({std::to_string(20 + i), "13", TOordeel::Fout});
    sessie.Controle(rijen);
    const std::vector<TFeitSleutel> opScherm{{7, 6}}; // 6 x 7 stands in a row on screen
    const auto beeld = sessie.Kaart(TVlotGrens(3000), opScherm);
    const TKaartPaginaTeksten teksten{
        {"nog niet gemaakt", "fout", "goed", "vlot"}, "Buiten de kaart: 0 goed, 150 fout",
        "13 december 2026", "K7Q2-M9XD-3TA4-WPR8-Q2"};
    const auto pagina = MaakKaartPagina(beeld, teksten);
    QVERIFY(pagina.ZwakGetoond > 3 && pagina.ZwakGetoond < beeld.Zwak.size());

    QPrinter printer(QPrinter::HighResolution);
    ZetStandaardMarges(printer);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
    if (marge >= 0) printer.setPageMargins(QMarginsF(marge, marge, marge, marge));
    QTemporaryDir uit;
    const QString bestand = uit.filePath(QStringLiteral("Tafelkaart.pdf"));
    printer.setOutputFileName(bestand);
    QVERIFY(DrukKaartPagina(pagina, printer));

    // QUORBEL_KAART_PDF=FILE keeps a copy of the page to look at.
    if (qEnvironmentVariableIsSet("QUORBEL_KAART_PDF"))
        QFile::copy(bestand, qEnvironmentVariable("QUORBEL_KAART_PDF"));
    QCOMPARE(PdfBladen(bestand), 1);
    const QSizeF maat = QPageSize(QPageSize::PageSizeId(papier)).size(QPageSize::Point);
    const QSizeF gelezen = PdfPapier(bestand);
    QVERIFY(qAbs(gelezen.width() - maat.width()) < 1 && qAbs(gelezen.height() - maat.height()) < 1);
    const auto woorden = WoordenOpPapier(bestand, maat, QStringLiteral("Tafelkaart"));
    QVERIFY(!woorden.isEmpty());
    QCOMPARE(woorden.first().Tekst, QStringLiteral("Tafelkaart"));
    QRectF inkt;
    for (const auto& w : woorden)
        inkt |= w.Vak;
    const double mm = 72 / 25.4, m = (marge >= 0 ? marge : 12) * mm;
    const QRectF vlak = QRectF(QPointF(0, 0), maat).adjusted(m, m, -m, -m);
    QVERIFY2(vlak.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inkt),
             qPrintable(QStringLiteral("ink %1,%2 to %3,%4")
                            .arg(inkt.left())
                            .arg(inkt.top())
                            .arg(inkt.right())
                            .arg(inkt.bottom())));
    QVERIFY(qAbs((inkt.left() - vlak.left()) - (vlak.right() - inkt.right())) <
            0.03 * maat.width());

    const QString tekst = RegelsVan(woorden);
    for (const char* deel : {"Naam:", "Datum: 13 december 2026", "nog niet gemaakt", "fout",
                             "goed", "vlot", "Buiten de kaart: 0 goed, 150 fout", "Nog oefenen:",
                             "3 × 7", "9 × 7", "20 × 13", "8 × 7", "56",
                             "Code voor de volgende keer:", "K7Q2-M9XD-3TA4-WPR8-Q2",
                             "Bewaar deze code voor de volgende keer."})
        QVERIFY2(tekst.contains(QString::fromUtf8(deel)), deel);
    // A fact not known by heart has no product anywhere on the page, in its cell or the list.
    for (const char* product : {"= 21", "= 63", "= 260"})
        QVERIFY2(!tekst.contains(QString::fromUtf8(product)), product);
    // The product on screen is printed nowhere: not in its cell, its twin's, or the list.
    QVERIFY(!tekst.contains(QRegularExpression(QStringLiteral("= 42(?!\\d)"))));
    const auto lijst = std::find_if(woorden.begin(), woorden.end(),
                                    [](const TPdfWoord& w) { return w.Tekst == "oefenen:"; });
    QVERIFY(lijst != woorden.end());
    for (auto w = woorden.begin(); w != lijst; ++w)
        QVERIFY2(w->Tekst != QStringLiteral("42"), qPrintable(tekst));

    QVERIFY(tekst.contains(QStringLiteral("en nog %1").arg(beeld.Zwak.size() - pagina.ZwakGetoond)));

    // The code is set in a monospaced face, where 0 and O, 1 and I look apart.
    QProcess letters;
    letters.start(QStringLiteral("pdffonts"), {bestand});
    QVERIFY(letters.waitForFinished(30000));
    QVERIFY(QString::fromUtf8(letters.readAllStandardOutput()).contains(u"LiberationMono"));
}

// A printer that cannot print reports it; nothing is written.
void TstAfdrukken::mislukt() {
    QTextDocument doc;
    VulPrintDocument(doc, {"x"});
    QPrinter onbereikbaar;
    onbereikbaar.setOutputFileName(map.filePath(QStringLiteral("geen/map/blad.pdf")));
    QVERIFY(!DrukDocument(doc, onbereikbaar));
    QVERIFY(!QFileInfo::exists(map.filePath(QStringLiteral("geen"))));

    // A print queue's name holds no blank, "/" or "#": no machine can have a queue of this name.
    QPrinter onbekend;
    onbekend.setPrinterName(QStringLiteral("geen wachtrij/#"));
    onbekend.setOutputFileName(QString());
    QVERIFY(!DrukDocument(doc, onbekend));
}

void TstAfdrukken::verzoek_data() {
    QTest::addColumn<bool>("klaar");
    QTest::addColumn<bool>("geannuleerd");
    QTest::addColumn<bool>("oplossingen");
    QTest::addColumn<bool>("bevestigd");
    QTest::addColumn<int>("gevraagd");
    QTest::addColumn<int>("uitkomst");
    QTest::addColumn<int>("bestanden");
    const int niets = int(TDrukUitkomst::duNietsGevraagd),
              geannuleerd = int(TDrukUitkomst::duGeannuleerd),
              gedrukt = int(TDrukUitkomst::duGedrukt);
    QTest::newRow("nothing pending") << false << false << true << true << 0 << niets << 0;
    QTest::newRow("dialog cancelled") << true << true << true << true << 0 << niets << 0;
    QTest::newRow("printer setup cancelled")
        << true << false << true << false << 1 << geannuleerd << 0;
    QTest::newRow("exercises only") << true << false << false << true << 1 << gedrukt << 1;
    QTest::newRow("with solutions") << true << false << true << true << 1 << gedrukt << 2;
}

// The continuation after the dialog: what it asks, what it prints and into which files.
void TstAfdrukken::verzoek() {
    QFETCH(bool, klaar);
    QFETCH(bool, geannuleerd);
    QFETCH(bool, oplossingen);
    QFETCH(bool, bevestigd);
    QFETCH(int, gevraagd);
    QFETCH(int, uitkomst);
    QFETCH(int, bestanden);
    QTemporaryDir uit;
    TPdfKeuze keuze{uit.filePath(QStringLiteral("werkblad.pdf")), bevestigd};
    TPrintVerzoek verzoek{"Oefening 12", klaar, geannuleerd, oplossingen};
    QPrinter printer;
    TOefenMaker maker;
    maker.ZetKlassiekTeller(41);
    TInstellingen s;
    s.MaxTafel = "12";
    s.Onderliggend = true;
    s.TekenModus = TTekenModus::tmPositiefNegatief;
    TOpgaveSerie blad;
    QTextDocument doc;

    QCOMPARE(int(DrukVerzoek(verzoek, keuze.Keuze(), printer, maker, s, blad, doc)), uitkomst);
    QCOMPARE(keuze.gevraagd, gevraagd);
    QCOMPARE(verzoek.Klaar, klaar && geannuleerd); // a cancelled request is left as it was
    QCOMPARE(verzoek.Geannuleerd, geannuleerd);
    QCOMPARE(QDir(uit.path()).entryList(QDir::Files).size(), bestanden);
    QCOMPARE(maker.KlassiekTeller(), 41);
    if (bestanden == 0) {
        QVERIFY(blad.Blad(1).Regel(1).Vermenigvuldiger.empty()); // no sheet drawn
        return;
    }
    // The printer still writes where the user chose.
    QCOMPARE(printer.outputFileName(), keuze.bestand);
    const auto tekst = PdfTekst(keuze.bestand);
    QVERIFY2(ControleerOefenblad(tekst, "Oefening 12").isEmpty(),
             qPrintable(ControleerOefenblad(tekst, "Oefening 12") + "\n" + tekst));
    const auto gelezen = GelezenOefeningen(tekst);
    for (int nr = 1; nr <= 40; ++nr) {
        QCOMPARE(gelezen[nr - 1].Vermenigvuldiger.toStdString(),
                 blad.Blad(1).Regel(nr).Vermenigvuldiger);
        QCOMPARE(gelezen[nr - 1].Tafel.toStdString(), blad.Blad(1).Regel(nr).Tafel);
    }
    const QString oplossingenBestand = uit.filePath(QStringLiteral("werkblad-oplossingen.pdf"));
    QCOMPARE(QFileInfo::exists(oplossingenBestand), oplossingen);
    if (oplossingen) {
        const auto tekstOpl = PdfTekst(oplossingenBestand);
        QVERIFY2(
            ControleerOplossingen(tekstOpl, "Oefening 12", gelezen).isEmpty(),
            qPrintable(ControleerOplossingen(tekstOpl, "Oefening 12", gelezen) + "\n" + tekstOpl));
    }
}

// A request prints once, however often the main window becomes active afterwards; each new
// request draws a new sheet.
void TstAfdrukken::verzoekEenKeer() {
    QTemporaryDir uit;
    TPdfKeuze keuze{uit.filePath(QStringLiteral("blad.pdf"))};
    TPrintVerzoek verzoek{"x", true, false, false};
    QPrinter printer;
    TOefenMaker maker;
    TInstellingen s;
    s.MaxVermenigvuldiger = "1000000";
    TOpgaveSerie blad;
    QTextDocument doc;
    QCOMPARE(DrukVerzoek(verzoek, keuze.Keuze(), printer, maker, s, blad, doc),
             TDrukUitkomst::duGedrukt);
    const auto eerste = blad.Pagina(TBladSoort::bsOplossingen, "x", 1);
    QVERIFY(QFile::remove(keuze.bestand));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(DrukVerzoek(verzoek, keuze.Keuze(), printer, maker, s, blad, doc),
                 TDrukUitkomst::duNietsGevraagd);
    QCOMPARE(keuze.gevraagd, 1);
    QVERIFY(!QFileInfo::exists(keuze.bestand));

    verzoek.Klaar = true;
    QCOMPARE(DrukVerzoek(verzoek, keuze.Keuze(), printer, maker, s, blad, doc),
             TDrukUitkomst::duGedrukt);
    QVERIFY(blad.Pagina(TBladSoort::bsOplossingen, "x", 1) != eerste);
}

// A chosen printer that cannot print: reported, and the request is done with.
void TstAfdrukken::verzoekMislukt() {
    TPdfKeuze keuze{map.filePath(QStringLiteral("geen/map/blad.pdf"))};
    TPrintVerzoek verzoek{"x", true, false, true};
    QPrinter printer;
    TOefenMaker maker;
    TOpgaveSerie blad;
    QTextDocument doc;
    QCOMPARE(DrukVerzoek(verzoek, keuze.Keuze(), printer, maker, TInstellingen{}, blad, doc),
             TDrukUitkomst::duMislukt);
    QCOMPARE(verzoek.Klaar, false);
    QCOMPARE(printer.outputFileName(), keuze.bestand);
}

// The program's printer setup is the system's print dialog on the window's printer. Printing to
// a file proposes the worksheet's title as a PDF file in the documents folder, on every platform
// (Qt proposes "print.pdf" in the working folder on X and only a folder elsewhere); the printer
// selected is Qt's own choice, untouched, and printing to the file proposed writes that file.
void TstAfdrukken::systeemDialoog() {
    const TThuis thuis;
    QVERIFY(QDir(thuis.map.path()).mkpath(QStringLiteral("Documents")));
    const QString verwacht = thuis.Pad(QStringLiteral("Documents/Tafel van zeven.pdf"));
    QPrinter printer;
    QWidget ouder;
    ouder.show();
    QPrinter* getoond = nullptr;
    QString voorgesteld, gekozen;
    const auto kijk = [&](bool bevestig) {
        auto* dialoog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialoog) return;
        getoond = dialoog->printer();
        if (auto* veld = dialoog->findChild<QLineEdit*>(QStringLiteral("filename")))
            voorgesteld = veld->text();
        auto* printers = dialoog->findChild<QComboBox*>(QStringLiteral("printers"));
        if (printers) gekozen = printers->currentText();
        if (!bevestig) return dialoog->reject();
        printers->setCurrentIndex(printers->count() - 1); // "Print to File (PDF)"
        dialoog->accept();
    };
    // The printer Qt selects by itself.
    QPrintDialog zonder(&printer, &ouder);
    QTimer::singleShot(0, [&] { kijk(false); });
    zonder.exec();
    const QString eigenKeuze = gekozen;
    QVERIFY(!eigenKeuze.isEmpty());
    QTimer::singleShot(0, [&] { kijk(false); });
    QVERIFY(!SysteemPrinterKeuze(printer, &ouder, QStringLiteral("Tafel van zeven")));
    QCOMPARE(getoond, &printer);
    QCOMPARE(voorgesteld, verwacht);
    QCOMPARE(gekozen, eigenKeuze);

    QTimer::singleShot(0, [&] { kijk(true); });
    QVERIFY(SysteemPrinterKeuze(printer, &ouder, QStringLiteral("Tafel van zeven")));
    QCOMPARE(printer.outputFileName(), verwacht);
    QTextDocument doc;
    VulPrintDocument(doc, {"Tafel van zeven"});
    QVERIFY(DrukDocument(doc, printer));
    QVERIFY(QFileInfo::exists(verwacht));
    QCOMPARE(printer.docName(), QString()); // the job's own title stays empty
}

// Confirmed without a change, the system's print dialog keeps the sheet's margins.
void TstAfdrukken::dialoogHoudtMarges() {
    QPrinter printer(QPrinter::HighResolution);
    ZetStandaardMarges(printer);
    const QMarginsF marges = printer.pageLayout().margins(QPageLayout::Millimeter);
    QVERIFY(marges.left() >= 12 && marges.top() >= 12 && marges.right() >= 12 &&
            marges.bottom() >= 12);
    QWidget ouder;
    ouder.show();
    QTimer::singleShot(0, [] {
        if (auto* dialoog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget()))
            dialoog->accept();
    });
    QVERIFY(SysteemPrinterKeuze(printer, &ouder, QStringLiteral("Oefening")));
    QCOMPARE(printer.pageLayout().margins(QPageLayout::Millimeter), marges);
}

void TstAfdrukken::voorgesteldBestand_data() {
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("vorig");    // relative to the home folder; empty for none
    QTest::addColumn<bool>("documenten");  // the documents folder exists
    QTest::addColumn<QString>("verwacht"); // relative to the home folder
    QTest::newRow("title, documents folder") << "Tafel van zeven"
                                             << "" << true << "Documents/Tafel van zeven.pdf";
    QTest::newRow("no documents folder: home") << "Tafel van zeven"
                                               << "" << false << "Tafel van zeven.pdf";
    QTest::newRow("the folder printed to last") << "Tafel van 8"
                                                << "klas/oud.pdf" << true << "klas/Tafel van 8.pdf";
    QTest::newRow("folder printed to last is gone")
        << "Tafel van 8"
        << "weg/oud.pdf" << true << "Documents/Tafel van 8.pdf";
    QTest::newRow("slashes") << "1/2 en 3\\4"
                             << "" << true << "Documents/1-2 en 3-4.pdf";
    QTest::newRow("spaces and a leading dot") << "  ..Toets  12  "
                                              << "" << true << "Documents/Toets 12.pdf";
    QTest::newRow("empty title") << ""
                                 << "" << true << "Documents/werkblad.pdf";
    QTest::newRow("only dots") << "..."
                               << "" << true << "Documents/werkblad.pdf";
    QTest::newRow("title with an extension") << "blad.pdf"
                                             << "" << true << "Documents/blad.pdf.pdf";
}

void TstAfdrukken::voorgesteldBestand() {
    QFETCH(QString, titel);
    QFETCH(QString, vorig);
    QFETCH(bool, documenten);
    QFETCH(QString, verwacht);
    const TThuis thuis;
    QDir(thuis.map.path()).mkpath(QStringLiteral("klas"));
    if (documenten) QDir(thuis.map.path()).mkpath(QStringLiteral("Documents"));
    const QString uitkomst =
        VoorgesteldBestand(titel, vorig.isEmpty() ? QString() : thuis.Pad(vorig));
    QCOMPARE(uitkomst, thuis.Pad(verwacht));
}

QTEST_MAIN(TstAfdrukken)
#include "tst_afdrukken.moc"
