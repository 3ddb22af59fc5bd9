#include "Afdrukken.h"

#include "BladSchikking.h"
#include "Opmaak.h"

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
#include <functional>

namespace {

constexpr qreal SchermDpi = 96;
// Marks the paragraph that wraps at the width of the others rather than widen the page.
constexpr int Ombreekbaar = QTextFormat::UserProperty;
// The sheet's number that paragraph prints right-aligned on its first line.
constexpr int Nummer = QTextFormat::UserProperty + 1;
// The options the print server gets; the print dialog puts a range of pages or odd and even
// pages there (the key Qt's print support uses for them).
constexpr auto CupsOpties = QPrintEngine::PrintEnginePropertyKey(0xfe00);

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

// The value of one of the print server's options on the printer, empty when not set.
QString CupsOptie(QPrinter& printer, QLatin1String naam) {
    QPrintEngine* engine = printer.printEngine();
    if (!engine) return {};
    const QStringList opties = engine->property(CupsOpties).toStringList();
    for (qsizetype i = 0; i + 1 < opties.size(); i += 2)
        if (opties[i] == naam) return opties[i + 1];
    return {};
}

// The sheet's number right-aligned on the first line of the paragraph that carries it, at the
// right edge of the page's widest line.
void TekenNummer(QPainter& p, const QTextDocument& doc, qreal rechts) {
    for (QTextBlock blok = doc.begin(); blok.isValid(); blok = blok.next()) {
        const QString nummer = blok.blockFormat().stringProperty(Nummer);
        const QTextLayout* layout = blok.layout();
        if (nummer.isEmpty() || !layout || layout->lineCount() == 0) continue;
        const QTextLine eerste = layout->lineAt(0);
        const QFont letter = doc.defaultFont();
        p.setFont(letter);
        p.setPen(Qt::black);
        p.drawText(QPointF(rechts - QFontMetricsF(letter).horizontalAdvance(nummer),
                           layout->position().y() + eerste.y() + eerste.ascent()),
                   nummer);
    }
}

// Prints `aantal` pages as one job, `vul` putting page i into the document: measured first, so
// that every page gets the scale the largest needs, each then centred across on its own sheet.
bool DrukReeks(int aantal, const std::function<void(int)>& vul, QTextDocument& doc,
               QPrinter& printer) {
    if (!printer.isValid() || aantal < 1) return false;
    printer.setDocName(QString());
    ZonderPaginaKeuze(printer);

    // Laid out in screen pixels, then scaled to the printer's resolution and, where a page
    // does not fit, further down.
    const qreal dpiX = printer.logicalDpiX() / SchermDpi;
    const qreal dpiY = printer.logicalDpiY() / SchermDpi;
    if (dpiX <= 0 || dpiY <= 0) return false;
    std::vector<QSizeF> inhoud;
    QSizeF grootste;
    for (int i = 0; i < aantal; ++i) {
        vul(i);
        LegUit(doc);
        inhoud.push_back(Inhoud(doc));
        grootste = grootste.expandedTo(inhoud.back());
    }
    const TMaat vlak{qreal(printer.width()), qreal(printer.height())};
    const auto schikking = SchikPagina({grootste.width() * dpiX, grootste.height() * dpiY}, vlak);
    if (!schikking) return false;

    QPainter p;
    if (!p.begin(&printer)) return false;
    for (int i = 0; i < aantal; ++i) {
        if (i > 0) {
            if (!printer.newPage()) {
                p.end();
                return false;
            }
            vul(i);
            LegUit(doc);
        } else if (aantal > 1) {
            vul(0);
            LegUit(doc);
        }
        const QSizeF maat = inhoud[std::size_t(i)];
        const qreal links =
            std::max(0.0, (vlak.Breedte - maat.width() * dpiX * schikking->Schaal) / 2);
        p.save();
        p.translate(links, schikking->Boven);
        p.scale(dpiX * schikking->Schaal, dpiY * schikking->Schaal);
        const QRectF zicht(QPointF(0, 0), maat);
        p.setClipRect(zicht);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = zicht;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&p, context);
        TekenNummer(p, doc, maat.width());
        p.restore();
    }
    return p.end();
}

// A state's mark, in lines only: it reads the same in black and white.
void TekenMerk(QPainter& p, const TPaginaMerk& m) {
    const qreal x = m.X, y = m.Y, h = m.Grootte / 2;
    switch (m.Staat) {
    case TKaartStaat::NietGemaakt:
        p.drawLine(QLineF(x - h, y, x + h, y));
        break;
    case TKaartStaat::Fout:
        p.drawLine(QLineF(x - h, y - h, x + h, y + h));
        p.drawLine(QLineF(x - h, y + h, x + h, y - h));
        break;
    case TKaartStaat::Goed: {
        const QPointF vinkje[] = {{x - h, y}, {x - h / 4, y + h}, {x + h, y - h}};
        p.drawPolyline(vinkje, 3);
        break;
    }
    case TKaartStaat::Vlot: {
        // Two check marks, as on screen.
        const QPointF eerste[] = {{x - h, y}, {x - h * 0.56, y + h * 0.7}, {x + h * 0.1, y - h * 0.76}};
        const QPointF tweede[] = {{x - h * 0.16, y}, {x + h * 0.28, y + h * 0.7}, {x + h, y - h * 0.76}};
        p.drawPolyline(eerste, 3);
        p.drawPolyline(tweede, 3);
        break;
    }
    }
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

void VulPrintDocument(QTextDocument& doc, const std::vector<std::string>& lijnen, int ombreekbaar,
                      const std::string& nummer) {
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
            if (!nummer.empty()) {
                // Room for the number and a gap as wide as the indent, on every line of the
                // title: the title wraps short of it, and the page grows no wider.
                const QString tekstNummer = QString::fromStdString(nummer);
                vorm.setRightMargin(QFontMetricsF(letter).horizontalAdvance(tekstNummer) +
                                    std::max(breedte, QFontMetricsF(letter).horizontalAdvance(
                                                          QStringLiteral("    "))));
                vorm.setProperty(Nummer, tekstNummer);
            }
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
    return DrukReeks(1, [](int) {}, doc, printer);
}

bool DrukPaginas(const std::vector<TDrukPagina>& paginas, QTextDocument& doc, QPrinter& printer) {
    return DrukReeks(
        int(paginas.size()),
        [&](int i) {
            const auto& pagina = paginas[std::size_t(i)];
            VulPrintDocument(doc, pagina.Lijnen, TOpgaveBlad::TitelLijn, pagina.Nummer);
        },
        doc, printer);
}

std::vector<int> GekozenBladen(QPrinter& printer, int aantal) {
    // The print dialog hands a range to the print server as its options; a printer that
    // writes a file reads no such options, and Qt's own range is kept on the printer.
    QString bereik = CupsOptie(printer, QLatin1String("page-ranges"));
    if (bereik.isEmpty() && printer.printRange() == QPrinter::PageRange)
        bereik = printer.pageRanges().toString();
    return GekozenBladen(aantal, bereik.toStdString(),
                         CupsOptie(printer, QLatin1String("page-set")).toStdString());
}

bool DrukKaartPagina(const TKaartPagina& pagina, QPrinter& printer) {
    if (!printer.isValid()) return false;
    printer.setDocName(QString());
    ZonderPaginaKeuze(printer);
    // The page is described in points.
    const qreal fx = printer.logicalDpiX() / 72.0, fy = printer.logicalDpiY() / 72.0;
    if (fx <= 0 || fy <= 0) return false;
    const auto schikking = SchikPagina({TKaartPagina::Breedte * fx, pagina.Hoogte * fy},
                                       {qreal(printer.width()), qreal(printer.height())});
    if (!schikking) return false;
    QPainter p;
    if (!p.begin(&printer)) return false;
    p.translate(schikking->Links, schikking->Boven);
    p.scale(fx * schikking->Schaal, fy * schikking->Schaal);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0.5));
    for (const auto& l : pagina.Lijnen)
        p.drawLine(QLineF(l.X1, l.Y1, l.X2, l.Y2));
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (const auto& m : pagina.Merken)
        TekenMerk(p, m);
    for (const auto& t : pagina.Teksten) {
        QFont letter(t.Vast ? QStringLiteral("Liberation Mono")
                            : QStringLiteral("Times New Roman"));
        letter.setPixelSize(t.Grootte);
        letter.setBold(t.Vet);
        p.setFont(letter);
        const QString tekst = QString::fromStdString(t.Tekst);
        const qreal breedte = QFontMetricsF(letter).horizontalAdvance(tekst);
        const qreal x = t.Uitlijning == TUitlijning::Links    ? t.X
                        : t.Uitlijning == TUitlijning::Midden ? t.X - breedte / 2
                                                              : t.X - breedte;
        p.drawText(QPointF(x, t.Y), tekst);
    }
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
                          TOpgaveSerie& serie, QTextDocument& doc) {
    if (!verzoek.Klaar || verzoek.Geannuleerd) return TDrukUitkomst::duNietsGevraagd;
    // Cleared before the printer dialog: the main window becomes active again when that
    // dialog closes, and must not ask a second time.
    verzoek.Klaar = false;
    verzoek.Klaar = printerKeuze && printerKeuze(printer);
    if (!verzoek.Klaar) return TDrukUitkomst::duGeannuleerd;
    verzoek.Klaar = false;

    const int aantal =
        std::clamp(verzoek.AantalBladen, TOpgaveSerie::MinBladen, TOpgaveSerie::MaxBladen);
    // Read before the first job: printing takes the choice of pages off the printer.
    const std::vector<int> gekozen = GekozenBladen(printer, aantal);
    serie.Vul(maker, s, aantal);
    const auto paginas = [&](TBladSoort soort) {
        std::vector<TDrukPagina> uit;
        for (const int k : gekozen)
            uit.push_back({serie.Pagina(soort, verzoek.Titel, k), serie.Nummer(k)});
        return uit;
    };
    bool goed = DrukPaginas(paginas(TBladSoort::bsOefeningen), doc, printer);
    if (verzoek.Oplossingen) {
        // Into the same file the solutions would overwrite the exercises.
        const QString bestand = printer.outputFileName();
        if (!bestand.isEmpty()) printer.setOutputFileName(OplossingenBestand(bestand));
        goed = DrukPaginas(paginas(TBladSoort::bsOplossingen), doc, printer) && goed;
        if (!bestand.isEmpty()) printer.setOutputFileName(bestand);
    }
    return goed ? TDrukUitkomst::duGedrukt : TDrukUitkomst::duMislukt;
}

bool DrukDiplomaPagina(const TDiplomaPagina& pagina, QPrinter& printer) {
    if (!printer.isValid()) return false;
    printer.setDocName(QString());
    printer.setPageOrientation(QPageLayout::Landscape);
    ZonderPaginaKeuze(printer);
    // The page is described in points.
    const qreal fx = printer.logicalDpiX() / 72.0, fy = printer.logicalDpiY() / 72.0;
    const qreal breedte = TDiplomaPagina::Breedte * fx, hoogte = TDiplomaPagina::Hoogte * fy;
    const qreal vlakBreedte = printer.width(), vlakHoogte = printer.height();
    if (!(fx > 0 && fy > 0 && vlakBreedte > 0 && vlakHoogte > 0)) return false;
    const qreal schaal = std::min({1.0, vlakBreedte / breedte, vlakHoogte / hoogte});
    QPainter p;
    if (!p.begin(&printer)) return false;
    p.translate((vlakBreedte - breedte * schaal) / 2, (vlakHoogte - hoogte * schaal) / 2);
    p.scale(fx * schaal, fy * schaal);
    p.setRenderHint(QPainter::Antialiasing);
    for (const auto& l : pagina.Lijnen) {
        p.setPen(QPen(Qt::black, l.Dikte, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawLine(QLineF(l.X1, l.Y1, l.X2, l.Y2));
    }
    for (const auto& t : pagina.Teksten) {
        const QFont letter = Lettertype(TimesNewRoman, t.Grootte, t.Vet ? Vet : Gewoon);
        p.setFont(letter);
        const QString tekst = QString::fromStdString(t.Tekst);
        const qreal lengte = QFontMetricsF(letter).horizontalAdvance(tekst);
        // A long name in a wide face: smaller, never past the border.
        const qreal krimp =
            lengte > TDiplomaPagina::TekstBreedte ? TDiplomaPagina::TekstBreedte / lengte : 1.0;
        const qreal x = t.Uitlijning == TUitlijning::Links    ? 0
                        : t.Uitlijning == TUitlijning::Midden ? -lengte / 2
                                                              : -lengte;
        p.save();
        p.translate(t.X, t.Y);
        p.scale(krimp, krimp);
        p.setPen(Qt::black);
        p.drawText(QPointF(x, 0), tekst);
        p.restore();
    }
    return p.end();
}
