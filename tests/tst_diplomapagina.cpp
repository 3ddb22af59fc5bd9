// The tafeldiploma on paper: the page as composed (its texts for each level, norm and name, all
// on the landscape page and apart), and printed to PDF on A4 and Letter with several margins,
// read back: every text there, the page landscape, all ink inside the margins and centred.
#include "Afdrukken.h"
#include "BladSchikking.h"
#include "DiplomaPagina.h"
#include "Opmaak.h"
#include "PdfLezen.h"
#include "TekstVak.h"

#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Q_DECLARE_METATYPE registers the two enums with QMetaType, so QTest::addColumn and QFETCH can
// carry them as column types below.
Q_DECLARE_METATYPE(TDiplomaNiveau)
Q_DECLARE_METATYPE(TDiplomaNorm)

namespace {

// Keeps the texts in the page's own order, so the QCOMPARE in samenstelling checks the reading
// order as well as the wording.
QStringList Teksten(const TDiplomaPagina& p) {
    QStringList t;
    for (const auto& tekst : p.Teksten)
        t << QString::fromStdString(tekst.Tekst);
    return t;
}

// The box of everything dark on a page rendered at `dpi`, in points; empty when all is white.
QRectF InktOpBeeld(const QString& pdf, int dpi) {
    // With -singlefile, pdftoppm writes to the output root plus ".png"; passing the PDF path as
    // that root puts the image at exactly this name, inside the same temporary directory.
    const QString png = pdf + QStringLiteral(".png");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-gray"), QStringLiteral("-singlefile"),
             QStringLiteral("-r"), QString::number(dpi), pdf, pdf});
    // A timeout after 60 s or a non-zero exit gives an empty rectangle, the same result as a page
    // with no ink.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    const QImage beeld(png);
    // The bounds start inverted (left at the full width, right at -1), so the first dark pixel
    // sets all four at once; right stays -1 only when no pixel is dark.
    int links = beeld.width(), rechts = -1, boven = beeld.height(), onder = -1;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (qGray(beeld.pixel(x, y)) < 128) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                boven = std::min(boven, y);
                onder = std::max(onder, y);
            }
    if (rechts < 0) return {};
    // One pixel measures 72/dpi points: at 72 dpi a pixel is one point, at 144 dpi half a point.
    // The +1 counts the last pixel too, so dark columns 10 to 19 give a width of 10 pixels.
    const double pt = 72.0 / dpi;
    return QRectF(links * pt, boven * pt, (rechts + 1 - links) * pt, (onder + 1 - boven) * pt);
}

} // namespace

class TstDiplomaPagina : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every other test function, so all rows are laid out with the same
    // substitute fonts.
    void initTestCase() { ZetLettertypeVervangers(); }
    void samenstelling_data();
    void samenstelling();
    void afdruk_data();
    void afdruk();
    void mislukt();
};

void TstDiplomaPagina::samenstelling_data() {
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<TDiplomaNorm>("norm");
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("naam");
    QTest::addColumn<QString>("tafels");
    QTest::addColumn<QString>("tijd");
    const auto klein = TDiplomaNiveau::Tafels1tot5En10, alle = TDiplomaNiveau::AlleTafels;
    const QString deTafels = QStringLiteral("heeft de tafels 1, 2, 3, 4, 5 en 10 foutloos gemaakt");
    const QString alleTafels =
        QStringLiteral("heeft alle tafels van 1 tot en met 10 foutloos gemaakt");
    // The times run from milliseconds to minutes and seconds: 108'000 ms is 108 s, shown as 1:48.
    QTest::newRow("60, 3½ minutes, a name")
        << klein << TDiplomaNorm::DrieEnHalfMinuut << 108'000LL << "Anna de Vries" << deTafels
        << "60 sommen in 1:48 (norm 2:06)";
    // 200'500 ms is 200.5 s, yet 3:20 is expected; with 299'999 ms shown as 4:59 in the next row,
    // the half and the almost-whole second are cut off, not rounded.
    QTest::newRow("60, 7 minutes, no name") << klein << TDiplomaNorm::ZevenMinuten << 200'500LL
                                            << "" << deTafels << "60 sommen in 3:20 (norm 4:12)";
    QTest::newRow("100, 5 minutes") << alle << TDiplomaNorm::VijfMinuten << 299'999LL << "Zoë"
                                    << alleTafels << "100 sommen in 4:59 (norm 5:00)";
    // With GeenTijd the 600'000 ms never appears: the line reads "zonder tijd" and gives no norm.
    QTest::newRow("100, no time") << alle << TDiplomaNorm::GeenTijd << 600'000LL << "Mo"
                                  << alleTafels << "100 sommen zonder tijd";
}

// Every text once, in the order a reader meets them, each on the page and none over another;
// the name, or a line to write it on; the border's rules on the page.
void TstDiplomaPagina::samenstelling() {
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(TDiplomaNorm, norm);
    QFETCH(qint64, ms);
    QFETCH(QString, naam);
    QFETCH(QString, tafels);
    QFETCH(QString, tijd);
    const TDiplomaPagina p =
        MaakDiplomaPagina({naam.toStdString(), niveau, norm, ms, {2026, 12, 13}});
    QStringList verwacht{QStringLiteral("Tafeldiploma")};
    // Without a name, no text stands in its place; the blank line to write on is a rule, checked
    // further down.
    if (!naam.isEmpty()) verwacht << naam;
    verwacht << tafels << tijd << QStringLiteral("13 december 2026")
             << QStringLiteral("Handtekening leerkracht") << QStringLiteral("Handtekening leerling")
             << QStringLiteral("Herhaling op: 24 januari 2027");
    QCOMPARE(Teksten(p), verwacht);

    QVERIFY(TDiplomaPagina::Breedte > TDiplomaPagina::Hoogte);
    const QRectF blad = QRectF(0, 0, TDiplomaPagina::Breedte, TDiplomaPagina::Hoogte);
    for (std::size_t i = 0; i < p.Teksten.size(); ++i) {
        const QRectF vak = Vak(p.Teksten[i]);
        // Each text box must stay at least 20 points inside every page edge; the text itself is
        // the failure message, so a failing row names the offending text.
        QVERIFY2(blad.adjusted(20, 20, -20, -20).contains(vak), p.Teksten[i].Tekst.c_str());
        QVERIFY(vak.width() <= TDiplomaPagina::TekstBreedte);
        // Each box is compared only with the boxes before it, so every pair is checked once.
        for (std::size_t j = 0; j < i; ++j)
            QVERIFY2(!vak.intersects(Vak(p.Teksten[j])), p.Teksten[i].Tekst.c_str());
        // Nothing drawn through a text.
        for (const auto& l : p.Lijnen)
            QVERIFY2(!vak.intersects(QRectF(QPointF(l.X1, l.Y1), QPointF(l.X2, l.Y2))
                                         .normalized()
                                         .adjusted(-l.Dikte, -l.Dikte, l.Dikte, l.Dikte)),
                     p.Teksten[i].Tekst.c_str());
    }
    // Without a name, one more rule: the line to write it on, where the name would stand.
    const TDiplomaPagina ander =
        MaakDiplomaPagina({naam.isEmpty() ? "Jan" : "", niveau, norm, ms, {2026, 12, 13}});
    const auto& zonder = naam.isEmpty() ? p : ander;
    const auto& met = naam.isEmpty() ? ander : p;
    // The nameless page has exactly one rule more than the named one: the writing line, and
    // nothing else changes in the border.
    QCOMPARE(zonder.Lijnen.size(), met.Lijnen.size() + 1);
    // Rule end points need only lie on the page itself; the 20-point inset applies to texts only.
    for (const auto& l : p.Lijnen)
        QVERIFY(blad.contains(QPointF(l.X1, l.Y1)) && blad.contains(QPointF(l.X2, l.Y2)));
}

void TstDiplomaPagina::afdruk_data() {
    QTest::addColumn<int>("papier");
    QTest::addColumn<double>("marge"); // mm on every side; -1: the program's own
    QTest::addColumn<TDiplomaNiveau>("niveau");
    QTest::addColumn<QString>("naam");
    // Page sizes go through the data as plain ints and are cast back to PageSizeId when the
    // printer is set up.
    const int a4 = QPageSize::A4, letter = QPageSize::Letter;
    const auto klein = TDiplomaNiveau::Tafels1tot5En10, alle = TDiplomaNiveau::AlleTafels;
    QTest::newRow("A4, own margins") << a4 << -1.0 << klein << "Anna de Vries";
    QTest::newRow("A4, no margins, no name") << a4 << 0.0 << alle << "";
    QTest::newRow("A4, 25 mm") << a4 << 25.0 << alle << "Zoë";
    QTest::newRow("Letter, own margins") << letter << -1.0 << alle << "Mohammed El Amrani";
    QTest::newRow("Letter, 6.35 mm") << letter << 6.35 << klein << "";
    // Sixty capital W's make a long, wide name that must still stay within the text width and
    // inside the border.
    QTest::newRow("Letter, 25 mm, the longest wide name")
        << letter << 25.0 << klein << QString(60, u'W');
    QTest::newRow("A4, 40 mm") << a4 << 40.0 << klein << "Jan";
}

void TstDiplomaPagina::afdruk() {
    QFETCH(int, papier);
    QFETCH(double, marge);
    QFETCH(TDiplomaNiveau, niveau);
    QFETCH(QString, naam);
    const bool alle = niveau == TDiplomaNiveau::AlleTafels;
    const TDiplomaGegevens gegevens{
        naam.toStdString(), niveau, StandaardNorm, alle ? 195'400 : 108'000, {2026, 12, 13}};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Portrait); // the diploma turns it
    // The standard margins are set before the paper size, and explicit margins only afterwards, so
    // the rows with -1 keep the program's own margins.
    ZetStandaardMarges(printer);
    printer.setPageSize(QPageSize(QPageSize::PageSizeId(papier)));
    if (marge >= 0) printer.setPageMargins(QMarginsF(marge, marge, marge, marge));
    // The temporary directory and the PDF in it are removed when the test function ends; the
    // environment variable below is the way to keep a copy.
    QTemporaryDir uit;
    const QString bestand = uit.filePath(QStringLiteral("Tafeldiploma.pdf"));
    printer.setOutputFileName(bestand);
    QVERIFY(DrukDiplomaPagina(MaakDiplomaPagina(gegevens), printer));
    // QUORBEL_DIPLOMA_PDF=FILE keeps a copy of the page to look at.
    if (qEnvironmentVariableIsSet("QUORBEL_DIPLOMA_PDF"))
        QFile::copy(bestand, qEnvironmentVariable("QUORBEL_DIPLOMA_PDF"));

    QCOMPARE(PdfBladen(bestand), 1);
    const QSizeF staand = QPageSize(QPageSize::PageSizeId(papier)).size(QPageSize::Point);
    // The expected page is the portrait size turned: A4 at about 595 by 842 points must come out
    // as 842 by 595.
    const QSizeF maat(staand.height(), staand.width());
    const QSizeF gelezen = PdfPapier(bestand);
    // One point of tolerance allows for rounding in the page box as written to the PDF.
    QVERIFY2(qAbs(gelezen.width() - maat.width()) < 1 && qAbs(gelezen.height() - maat.height()) < 1,
             "not landscape");

    const auto woorden = WoordenOpPapier(bestand, maat, QStringLiteral("Tafeldiploma"));
    QVERIFY(!woorden.isEmpty());
    // The first word read must be the title, so nothing stands above or before it.
    QCOMPARE(woorden.first().Tekst, QStringLiteral("Tafeldiploma"));
    const QString tekst = RegelsVan(woorden);
    QStringList delen{alle
                          ? QStringLiteral("heeft alle tafels van 1 tot en met 10 foutloos gemaakt")
                          : QStringLiteral("heeft de tafels 1, 2, 3, 4, 5 en 10 foutloos gemaakt"),
                      alle ? QStringLiteral("100 sommen in 3:15 (norm 3:30)")
                           : QStringLiteral("60 sommen in 1:48 (norm 2:06)"),
                      QStringLiteral("13 december 2026"),
                      QStringLiteral("Handtekening leerkracht"),
                      QStringLiteral("Handtekening leerling"),
                      QStringLiteral("Herhaling op: 24 januari 2027")};
    // Only containment is checked here, not order; the name is looked for only when one was given.
    if (!naam.isEmpty()) delen << naam;
    for (const auto& deel : delen)
        QVERIFY2(tekst.contains(deel), qPrintable(deel + QStringLiteral(" in:\n") + tekst));

    // All ink, the border included, inside the margins, centred both ways, and as large as the
    // area allows up to the page's own size.
    const double mm = 72 / 25.4, m = (marge >= 0 ? marge : -1) * mm;
    const QRectF vlak =
        marge >= 0 ? QRectF(QPointF(0, 0), maat).adjusted(m, m, -m, -m)
                   : QRectF(QPointF(0, 0), maat)
                         .adjusted(StandaardMarges.Links * mm, StandaardMarges.Boven * mm,
                                   -StandaardMarges.Rechts * mm, -StandaardMarges.Onder * mm);
    // Rendering at 72 dpi makes one pixel one point, so the ink box compares directly with the
    // area in points, to within a pixel.
    const QRectF inkt = InktOpBeeld(bestand, 72);
    const QString waar = QStringLiteral("ink %1,%2 to %3,%4 in %5,%6 to %7,%8")
                             .arg(inkt.left())
                             .arg(inkt.top())
                             .arg(inkt.right())
                             .arg(inkt.bottom())
                             .arg(vlak.left())
                             .arg(vlak.top())
                             .arg(vlak.right())
                             .arg(vlak.bottom());
    // 1.5 points of slack covers one pixel of rounding at each edge of the rendered image.
    QVERIFY2(vlak.adjusted(-1.5, -1.5, 1.5, 1.5).contains(inkt), qPrintable(waar));
    // The left and right gaps may differ by less than 3 points; the same holds for top and bottom
    // below.
    QVERIFY2(qAbs((inkt.left() - vlak.left()) - (vlak.right() - inkt.right())) < 3,
             qPrintable(waar));
    QVERIFY2(qAbs((inkt.top() - vlak.top()) - (vlak.bottom() - inkt.bottom())) < 3,
             qPrintable(waar));
    // The page is scaled down to fit the area but never enlarged: with 40 mm margins on A4 the
    // area is about 841.9 − 2 × 113.4 = 615.1 pt wide, and schaal is the smaller of 1 and the two
    // area-to-page ratios.
    const double schaal = std::min(
        {1.0, vlak.width() / TDiplomaPagina::Breedte, vlak.height() / TDiplomaPagina::Hoogte});
    QVERIFY2(qAbs(inkt.width() - TDiplomaPagina::Breedte * schaal) < 3, qPrintable(waar));
    QVERIFY2(qAbs(inkt.height() - TDiplomaPagina::Hoogte * schaal) < 3, qPrintable(waar));
    // Every word inside the border's inner rule.
    const QRectF binnen = inkt.adjusted(9 * schaal, 9 * schaal, -9 * schaal, -9 * schaal);
    for (const auto& w : woorden)
        QVERIFY2(binnen.contains(w.Vak), qPrintable(w.Tekst));
}

// A printer that cannot print reports it; nothing is written.
void TstDiplomaPagina::mislukt() {
    const auto pagina = MaakDiplomaPagina(
        {"Jan", TDiplomaNiveau::AlleTafels, StandaardNorm, 200'000, {2026, 12, 13}});
    QTemporaryDir map;
    QPrinter onbereikbaar;
    // The output file lies in a folder that does not exist, so writing the PDF cannot succeed.
    onbereikbaar.setOutputFileName(map.filePath(QStringLiteral("geen/map/Tafeldiploma.pdf")));
    QVERIFY(!DrukDiplomaPagina(pagina, onbereikbaar));
    // A failed print must not leave behind the missing folder it would have needed.
    QVERIFY(!QFileInfo::exists(map.filePath(QStringLiteral("geen"))));
    // A print queue's name holds no blank, "/" or "#": no machine can have a queue of this name.
    QPrinter onbekend;
    onbekend.setPrinterName(QStringLiteral("geen wachtrij/#"));
    // An empty output file name makes QPrinter print to the named queue instead of writing a PDF
    // file.
    onbekend.setOutputFileName(QString());
    QVERIFY(!DrukDiplomaPagina(pagina, onbekend));
}

QTEST_MAIN(TstDiplomaPagina)
#include "tst_diplomapagina.moc"
