#include "Afdrukken.h"

#include "BladSchikking.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr qreal SchermDpi = 96;
// Marks the paragraph that wraps at the width of the others rather than widen the page.
constexpr int Ombreekbaar = QTextFormat::UserProperty;
// The options the print server gets; the print dialog puts a range of pages or odd and even
// pages there (the key Qt's print support uses for them).
constexpr auto CupsOpties = QPrintEngine::PrintEnginePropertyKey(0xfe00);

bool DrukPagina(const std::vector<std::string>& lijnen, QTextDocument& doc, QPrinter& printer) {
    VulPrintDocument(doc, lijnen, TOpgaveBlad::TitelLijn);
    return DrukDocument(doc, printer);
}

bool AlleenWit(const QString& tekst) {
    return std::all_of(tekst.begin(), tekst.end(), [](QChar c) { return c.isSpace(); });
}

// The right edge of the text of a laid-out paragraph.
qreal RechterRand(const QTextBlock& blok) {
    const QTextLayout* layout = blok.layout();
    qreal rand = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine lijn = layout->lineAt(i);
        rand = std::max(rand, layout->position().x() + lijn.x() + lijn.naturalTextWidth());
    }
    return rand;
}

// The page as laid out: as wide as its widest line and as high as its last line with text.
QSizeF Inhoud(const QTextDocument& doc) {
    qreal breedte = 0, hoogte = 0;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        breedte = std::max(breedte, RechterRand(blok));
        const QTextLayout* layout = blok.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine lijn = layout->lineAt(i);
            if (!AlleenWit(blok.text().mid(lijn.textStart(), lijn.textLength())))
                hoogte = layout->position().y() + lijn.y() + lijn.height();
        }
    }
    return {breedte, hoogte};
}

// Lays the document out without wrapping any line but the one paragraph that may wrap, which
// wraps at the width of the widest other.
void LegUit(QTextDocument& doc) {
    QTextOption optie = doc.defaultTextOption();
    optie.setWrapMode(QTextOption::NoWrap);
    doc.setDefaultTextOption(optie);
    doc.setTextWidth(-1);
    doc.size(); // lays the whole document out
    qreal breedte = 0;
    bool vrij = false;
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        if (blok.blockFormat().boolProperty(Ombreekbaar))
            vrij = true;
        else
            breedte = std::max(breedte, RechterRand(blok));
    }
    if (!vrij || breedte <= 0) return;
    optie.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc.setDefaultTextOption(optie);
    // A little room over, so that rounding never wraps the widest line itself.
    doc.setTextWidth(breedte + 1);
    doc.size();
}

// A range of pages or a page set asked for would leave the print server nothing to print.
void ZonderPaginaKeuze(QPrinter& printer) {
    QPrintEngine* engine = printer.printEngine();
    if (!engine) return;
    const QStringList opties = engine->property(CupsOpties).toStringList();
    QStringList blijft;
    for (qsizetype i = 0; i + 1 < opties.size(); i += 2) {
        if (opties[i] == QLatin1String("page-ranges") || opties[i] == QLatin1String("page-set"))
            continue;
        blijft << opties[i] << opties[i + 1];
    }
    if (blijft.size() != opties.size()) engine->setProperty(CupsOpties, blijft);
}

} // namespace

bool SysteemPrinterKeuze(QPrinter& printer, QWidget* ouder, const QString& titel) {
    QPrintDialog dialoog(&printer, ouder);
    // The field is read only when printing to a file is chosen: the printer selected stays.
    if (auto* bestand = dialoog.findChild<QLineEdit*>(QStringLiteral("filename")))
        bestand->setText(VoorgesteldBestand(titel, printer.outputFileName()));
    return dialoog.exec() == QDialog::Accepted;
}

QString VoorgesteldBestand(const QString& titel, const QString& vorig) {
    QString naam = titel.simplified();
    // A title may hold what no file name can.
    for (const QChar c : {QChar(u'/'), QChar(u'\\'), QChar(u'\0')})
        naam.replace(c, u'-');
    while (naam.startsWith(u'.'))
        naam.remove(0, 1);
    if (naam.isEmpty()) naam = QStringLiteral("werkblad");
    QString map = vorig.isEmpty() ? QString() : QFileInfo(vorig).absolutePath();
    if (map.isEmpty() || !QFileInfo(map).isDir())
        map = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (map.isEmpty() || !QFileInfo(map).isDir()) map = QDir::homePath();
    return QDir(map).filePath(naam + QStringLiteral(".pdf"));
}

void VulPrintDocument(QTextDocument& doc, const std::vector<std::string>& lijnen, int ombreekbaar) {
    doc.clear();
    // The lines carry their own indent; the full width is needed for both columns.
    doc.setDocumentMargin(0);
    QFont letter(QStringLiteral("Times New Roman"));
    letter.setPixelSize(16);
    doc.setDefaultFont(letter);
    QTextCursor cursor(&doc);
    int nr = 0;
    for (const auto& lijn : lijnen) {
        if (nr > 0) cursor.insertBlock(QTextBlockFormat());
        // Every line break inside a line stays inside its paragraph.
        QString tekst = QString::fromStdString(lijn);
        for (const QChar breuk : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::ParagraphSeparator)})
            tekst.replace(breuk, QChar(QChar::LineSeparator));
        if (nr == ombreekbaar) {
            // Further lines start where the first line's text starts: a hanging indent as wide
            // as the leading spaces.
            qsizetype inspringing = 0;
            while (inspringing < tekst.size() && tekst[inspringing] == u' ')
                ++inspringing;
            const qreal breedte = QFontMetricsF(letter).horizontalAdvance(tekst.left(inspringing));
            QTextBlockFormat vorm;
            vorm.setLeftMargin(breedte);
            vorm.setTextIndent(-breedte);
            vorm.setProperty(Ombreekbaar, true);
            cursor.setBlockFormat(vorm);
        }
        cursor.insertText(tekst);
        ++nr;
    }
}

void ZetStandaardMarges(QPrinter& printer) {
    // Qt refuses margins below what the printer can print, all four at once: never ask less.
    QPageLayout vorm = printer.pageLayout();
    vorm.setUnits(QPageLayout::Millimeter);
    const QMarginsF minimum = vorm.minimumMargins();
    printer.setPageMargins(QMarginsF(std::max(StandaardMarges.Links, minimum.left()),
                                     std::max(StandaardMarges.Boven, minimum.top()),
                                     std::max(StandaardMarges.Rechts, minimum.right()),
                                     std::max(StandaardMarges.Onder, minimum.bottom())),
                           QPageLayout::Millimeter);
}

bool DrukDocument(QTextDocument& doc, QPrinter& printer) {
    if (!printer.isValid()) return false;
    printer.setDocName(QString());
    ZonderPaginaKeuze(printer);

    // Laid out in screen pixels, then scaled to the printer's resolution and, where the page
    // does not fit, further down.
    const qreal dpiX = printer.logicalDpiX() / SchermDpi;
    const qreal dpiY = printer.logicalDpiY() / SchermDpi;
    if (dpiX <= 0 || dpiY <= 0) return false;
    LegUit(doc);
    const QSizeF inhoud = Inhoud(doc);
    const auto schikking = SchikPagina({inhoud.width() * dpiX, inhoud.height() * dpiY},
                                       {qreal(printer.width()), qreal(printer.height())});
    if (!schikking) return false;

    QPainter p;
    if (!p.begin(&printer)) return false;
    p.translate(schikking->Links, schikking->Boven);
    p.scale(dpiX * schikking->Schaal, dpiY * schikking->Schaal);
    const QRectF zicht(QPointF(0, 0), inhoud);
    p.setClipRect(zicht);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = zicht;
    context.palette.setColor(QPalette::Text, Qt::black);
    doc.documentLayout()->draw(&p, context);
    return p.end();
}

QString OplossingenBestand(const QString& bestand) {
    const auto map = bestand.lastIndexOf(u'/');
    const auto punt = bestand.lastIndexOf(u'.');
    // A dot that opens the file name is no extension.
    if (punt > map + 1)
        return bestand.left(punt) + QStringLiteral("-oplossingen") + bestand.mid(punt);
    return bestand + QStringLiteral("-oplossingen");
}

TDrukUitkomst DrukVerzoek(TPrintVerzoek& verzoek, const TPrinterKeuze& printerKeuze,
                          QPrinter& printer, TOefenMaker& maker, const TInstellingen& s,
                          TOpgaveBlad& blad, QTextDocument& doc) {
    if (!verzoek.Klaar || verzoek.Geannuleerd) return TDrukUitkomst::duNietsGevraagd;
    // Cleared before the printer dialog: the main window becomes active again when that
    // dialog closes, and must not ask a second time.
    verzoek.Klaar = false;
    verzoek.Klaar = printerKeuze && printerKeuze(printer);
    if (!verzoek.Klaar) return TDrukUitkomst::duGeannuleerd;
    verzoek.Klaar = false;

    blad.Vul(maker, s);
    bool goed = DrukPagina(blad.Pagina(TBladSoort::bsOefeningen, verzoek.Titel), doc, printer);
    if (verzoek.Oplossingen) {
        // Into the same file the solutions would overwrite the exercises.
        const QString bestand = printer.outputFileName();
        if (!bestand.isEmpty()) printer.setOutputFileName(OplossingenBestand(bestand));
        goed =
            DrukPagina(blad.Pagina(TBladSoort::bsOplossingen, verzoek.Titel), doc, printer) && goed;
        if (!bestand.isEmpty()) printer.setOutputFileName(bestand);
    }
    return goed ? TDrukUitkomst::duGedrukt : TDrukUitkomst::duMislukt;
}
