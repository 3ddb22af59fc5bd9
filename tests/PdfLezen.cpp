/*
 * Reads printed worksheets back from PDF files by running the command-line tools pdftotext and
 * pdfinfo and parsing what they print. Word boxes come from pdftotext's bbox output. They are
 * sorted into reading order, and when a printer laid the page across its paper they are turned
 * back into upright paper coordinates; RegelsVan then rebuilds text lines from them.
 * ControleerSchikking checks layout and scale, ControleerOefenblad and ControleerOplossingen check
 * the text through a shared heading and line check, ControleerKlassenset runs all of these page by
 * page over both files, and ControleerSerie compares the result with the drawn series. Each check
 * returns an empty string on success and stops at the first problem it finds.
 */
#include "PdfLezen.h"

#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

// Runs pdftotext in mode `soort` and returns its standard output decoded as UTF-8; a `blad` of 0
// reads every page, a positive `blad` makes it both first and last page. A failed start, a crash,
// a nonzero exit or a run over 30 seconds all give an empty string, which callers see as no text.
QString PdfToText(const QString& soort, const QString& pad, int blad = 0) {
    QStringList argumenten{soort};
    if (blad > 0)
        argumenten << QStringLiteral("-f") << QString::number(blad) << QStringLiteral("-l")
                   << QString::number(blad);
    QProcess p;
    // The trailing "-" sends the text to standard output instead of a file beside the PDF.
    p.start(QStringLiteral("pdftotext"), argumenten << pad << QStringLiteral("-"));
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

QString PdfTekst(const QString& pad) { return PdfToText(QStringLiteral("-raw"), pad); }

// Parses the HTML that -bbox writes, where each word element carries its box in points from the
// top left corner, followed by its text.
QList<TPdfWoord> PdfWoorden(const QString& pad, int blad) {
    static const QRegularExpression vak(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QString tekst = PdfToText(QStringLiteral("-bbox"), pad, blad);
    // Cuts at the first closing page tag, so with `blad` 0 only page one's words remain; when the
    // tag is missing, left() with -1 keeps the whole output.
    tekst = tekst.left(tekst.indexOf(QStringLiteral("</page>")));
    QList<TPdfWoord> woorden;
    for (auto m = vak.globalMatch(tekst); m.hasNext();) {
        const auto w = m.next();
        const QPointF linksBoven(w.captured(1).toDouble(), w.captured(2).toDouble());
        const QPointF rechtsOnder(w.captured(3).toDouble(), w.captured(4).toDouble());
        QString woord = w.captured(5);
        // Undoes the HTML escapes with &amp; last, so an escaped "&amp;lt;" ends as the literal
        // "&lt;" instead of being unescaped twice.
        woord.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        woorden << TPdfWoord{woord, QRectF(linksBoven, rechtsOnder)};
    }
    return woorden;
}

// Takes the first match in pdftotext's order, not reading order; -1 also covers an unreadable
// file, since PdfWoorden then returns no words.
double WoordHoogte(const QString& pad, const QString& woord, int blad) {
    for (const auto& w : PdfWoorden(pad, blad))
        if (w.Tekst == woord) return w.Vak.height();
    return -1;
}

// pdftotext ends every page with a form feed, so a one-page text counts 1; RegelsVan appends one
// for the same reason.
int PdfPaginas(const QString& tekst) { return int(tekst.count(u'\f')); }

namespace {

// Returns what follows "veld:" on pdfinfo's line for that field, or an empty string when the tool
// fails or prints no such line; `veld` goes into the pattern unescaped.
QString PdfInfo(const QString& pad, const QString& veld) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pad});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    const QRegularExpression regel(QStringLiteral("^%1:\\s*(.*)$").arg(veld),
                                   QRegularExpression::MultilineOption);
    return regel.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1);
}

} // namespace

// toInt fails on the empty string of a failed run, so an unreadable file gives -1 rather than 0.
int PdfBladen(const QString& pad) {
    bool ok = false;
    const int bladen = PdfInfo(pad, QStringLiteral("Pages")).toInt(&ok);
    return ok ? bladen : -1;
}

QSizeF PdfPapier(const QString& pad) {
    // pdfinfo writes the size as, for example, "595.276 x 841.89 pts (A4)"; width and height are
    // taken in that order.
    static const QRegularExpression maat(QStringLiteral("^([0-9.]+) x ([0-9.]+) pts"));
    const auto m = maat.match(PdfInfo(pad, QStringLiteral("Page size")));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QList<TGelezenOefening> GelezenOefeningen(const QString& tekst) {
    // Each printed line holds record i on the left and record i + 20 on the right.
    static const QRegularExpression oefening(QStringLiteral("([-+]?\\d+) x ([-+]?\\d+) = (\\S+)"));
    QList<TGelezenOefening> links, rechts;
    // Within a line the first match goes to the left column and every later match to the right, so
    // "3 x 4 = . | 5 x 6 = ." puts 3 x 4 on the left and 5 x 6 on the right; joining the two lists
    // gives record order.
    for (const auto& lijn : tekst.split(u'\n')) {
        auto gevonden = oefening.globalMatch(lijn);
        for (int kant = 0; gevonden.hasNext(); ++kant) {
            const auto m = gevonden.next();
            (kant == 0 ? links : rechts)
                << TGelezenOefening{m.captured(1), m.captured(2), m.captured(3)};
        }
    }
    return links + rechts;
}

namespace {

// `kopEinde` is the first line after the title, and the text before it must equal the title once
// all whitespace is dropped from both, so "Tafel van\n7" matches "Tafel van 7".
QString ControleerKop(const QString& tekst, const QString& titel, const QString& kopEinde) {
    if (PdfPaginas(tekst) != 1)
        return QStringLiteral("%1 pages instead of 1").arg(PdfPaginas(tekst));
    // A long title may wrap; its words come back in order.
    const auto einde = tekst.indexOf(u'\n' + kopEinde);
    static const QRegularExpression wit(QStringLiteral("\\s+"));
    // einde < 0 is tested first, so left() never runs with a missing heading end.
    if (einde < 0 || QString(tekst.left(einde)).remove(wit) != QString(titel).remove(wit))
        return QStringLiteral("title missing");
    // Nothing wrapped: an exercise line holds both columns, a spacer line its bar alone, a rule
    // its 91 underscores.
    static const QRegularExpression oefening(QStringLiteral("[-+]?\\d+ x [-+]?\\d+ = \\S+"));
    int spatieLijnen = 0, strepen = 0;
    // Scanning starts at the newline before `kopEinde`, so the name or solutions line is checked
    // too, along with every line under it.
    for (const auto& lijn : tekst.mid(einde).split(u'\n')) {
        int kolommen = 0;
        for (auto m = oefening.globalMatch(lijn); m.hasNext(); m.next())
            ++kolommen;
        // A line with one exercise, or without the column bar, means a column wrapped onto a line
        // of its own.
        if (kolommen != 0 && (kolommen != 2 || !lijn.contains(QStringLiteral(" | "))))
            return QStringLiteral("exercise line not whole: ") + lijn;
        spatieLijnen += lijn == QStringLiteral("|");
        strepen += lijn == QString(91, u'_');
    }
    // Only exact lines count, so a bar or rule broken by wrapping lowers these totals.
    if (spatieLijnen != 18 || strepen != 3)
        return QStringLiteral("%1 spacer lines and %2 rules whole").arg(spatieLijnen).arg(strepen);
    return {};
}

} // namespace

QString ControleerOefenblad(const QString& tekst, const QString& titel) {
    if (auto fout = ControleerKop(tekst, titel, QStringLiteral("Naam :")); !fout.isEmpty())
        return fout;
    // The name line is "Naam :" followed only by space-dot pairs up to the end of the line, and 85
    // dots are required.
    static const QRegularExpression naam(QStringLiteral("^Naam :((?: \\.)+)$"),
                                         QRegularExpression::MultilineOption);
    const auto m = naam.match(tekst);
    if (!m.hasMatch() || m.captured(1).count(u'.') != 85) return QStringLiteral("name line wrong");
    const auto oefeningen = GelezenOefeningen(tekst);
    if (oefeningen.size() != 40)
        return QStringLiteral("%1 exercises instead of 40").arg(oefeningen.size());
    // On an exercise page every answer must be the single dot left for the pupil.
    for (const auto& o : oefeningen)
        if (o.Antwoord != QStringLiteral(".")) return QStringLiteral("an answer filled in");
    if (!tekst.contains(QStringLiteral("\nPunten :"))) return QStringLiteral("points line missing");
    if (tekst.contains(QStringLiteral("Oplossingen"))) return QStringLiteral("solutions header");
    return {};
}

QString ControleerOplossingen(const QString& tekst, const QString& titel,
                              const QList<TGelezenOefening>& oefeningen) {
    if (auto fout = ControleerKop(tekst, titel, QStringLiteral("Oplossingen.")); !fout.isEmpty())
        return fout;
    // Tested on the whole text, the title included.
    if (tekst.contains(QStringLiteral("Naam")) || tekst.contains(QStringLiteral("Punten")))
        return QStringLiteral("name or points line on the solutions page");
    const auto gelezen = GelezenOefeningen(tekst);
    if (gelezen.size() != oefeningen.size())
        return QStringLiteral("%1 exercises instead of %2")
            .arg(gelezen.size())
            .arg(oefeningen.size());
    // Records are compared pairwise in record order, so a solutions page holding the same
    // exercises in another order fails.
    for (qsizetype i = 0; i < gelezen.size(); ++i) {
        const auto& g = gelezen[i];
        if (g.Vermenigvuldiger != oefeningen[i].Vermenigvuldiger || g.Tafel != oefeningen[i].Tafel)
            return QStringLiteral("record %1 differs from the exercise page").arg(i + 1);
        // The product comes from the printed operands, so "-3 x 4" expects the answer "-12".
        const auto product = g.Vermenigvuldiger.toLongLong() * g.Tafel.toLongLong();
        if (g.Antwoord != QString::number(product))
            return QStringLiteral("record %1: %2 x %3 = %4")
                .arg(i + 1)
                .arg(g.Vermenigvuldiger, g.Tafel, g.Antwoord);
    }
    return {};
}

namespace {

// In reading order: line by line from the top, each from the left.
QList<TPdfWoord> OpVolgorde(QList<TPdfWoord> woorden) {
    // Tops are rounded to whole points, so words on one line whose tops differ slightly sort by
    // their left edge; tops that round to different values still split a line.
    std::sort(woorden.begin(), woorden.end(), [](const TPdfWoord& a, const TPdfWoord& b) {
        return std::pair(qRound(a.Vak.top()), a.Vak.left()) <
               std::pair(qRound(b.Vak.top()), b.Vak.left());
    });
    return woorden;
}

} // namespace

QList<TPdfWoord> WoordenOpPapier(const QString& pad, QSizeF papier, const QString& eerste,
                                 int blad) {
    auto woorden = OpVolgorde(PdfWoorden(pad, blad));
    const QSizeF gelezen = PdfPapier(pad);
    // Nothing is turned unless the page read is the requested paper with width and height swapped,
    // within 1 pt; square paper cannot show a turn, so it stays as read.
    if (woorden.isEmpty() || qAbs(gelezen.width() - papier.height()) > 1 ||
        qAbs(gelezen.height() - papier.width()) > 1 || papier.width() == papier.height())
        return woorden;
    // A printer prints across the paper turned a quarter: turn the words back, whichever way
    // puts the first word first.
    for (const bool linksom : {true, false}) {
        // linksom maps a point (x, y) of the turned page to (W − y, x), the other way maps it to
        // (y, H − x), with W by H the upright paper; on A4 of 595 by 842, a box spanning x 100–150
        // and y 20–30 becomes x 565–575 and y 100–150 under linksom.
        auto gedraaid = woorden;
        for (auto& w : gedraaid) {
            const QRectF v = w.Vak;
            w.Vak = linksom ? QRectF(papier.width() - v.bottom(), v.left(), v.height(), v.width())
                            : QRectF(v.top(), papier.height() - v.right(), v.height(), v.width());
        }
        gedraaid = OpVolgorde(gedraaid);
        // gedraaid is never empty here because woorden was not; the turn that puts the title's
        // first word first decides the direction.
        if (gedraaid.first().Tekst == eerste) return gedraaid;
    }
    // When neither turn puts `eerste` first, the words stay as read.
    return woorden;
}

QString RegelsVan(const QList<TPdfWoord>& woorden) {
    QString tekst;
    for (qsizetype i = 0; i < woorden.size(); ++i) {
        if (i > 0)
            tekst += qAbs(woorden[i].Vak.top() - woorden[i - 1].Vak.top()) > 2 ? u'\n' : u' ';
        tekst += woorden[i].Tekst;
    }
    // The form feed makes PdfPaginas count the result as one page, as it would for pdftotext's own
    // output.
    return tekst + QStringLiteral("\n\f");
}

QString ControleerSchikking(const QString& pad, QSizeF papier, QMarginsF marges,
                            const QString& titel, int blad, int bladen) {
    if (const int gelezen = PdfBladen(pad); gelezen != bladen)
        return QStringLiteral("%1 pages instead of %2").arg(gelezen).arg(bladen);
    const QSizeF gelezen = PdfPapier(pad);
    // Sizes count as equal within 1 pt in each direction, and the paper may also lie turned.
    const auto gelijk = [](QSizeF a, QSizeF b) {
        return qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1;
    };
    if (!gelijk(gelezen, papier) && !gelijk(gelezen, papier.transposed()))
        return QStringLiteral("paper %1 x %2").arg(gelezen.width()).arg(gelezen.height());

    const QStringList titelWoorden = titel.split(u' ', Qt::SkipEmptyParts);
    if (titelWoorden.isEmpty()) return QStringLiteral("no title");
    const auto woorden = WoordenOpPapier(pad, papier, titelWoorden.first(), blad);
    if (woorden.size() < 2) return QStringLiteral("no text");
    // inkt is the union of all word boxes in upright coordinates; uniting with the empty starting
    // rectangle yields the first box.
    QRectF inkt;
    for (const auto& w : woorden)
        inkt |= w.Vak;
    const QString vak = QStringLiteral("ink from %1,%2 to %3,%4")
                            .arg(inkt.left())
                            .arg(inkt.top())
                            .arg(inkt.right())
                            .arg(inkt.bottom());
    // One millimetre is 72/25.4 ≈ 2.835 pt, so a 6.35 mm margin is 18 pt, and on A4 of width
    // 595.28 the printable span runs from 18 to 577.28.
    const double mm = 72 / 25.4;
    const QRectF vlak = QRectF(QPointF(0, 0), papier)
                            .adjusted(marges.left() * mm, marges.top() * mm, -marges.right() * mm,
                                      -marges.bottom() * mm);
    // Half a point of slack lets ink that reaches a margin exactly still pass.
    if (!vlak.adjusted(-0.5, -0.5, 0.5, 0.5).contains(inkt))
        return vak + QStringLiteral(" outside the margins");
    // The widest lines run from margin to margin, or leave equal room on either side.
    if (qAbs((inkt.left() - vlak.left()) - (vlak.right() - inkt.right())) > 0.03 * papier.width())
        return vak + QStringLiteral(" not centred");

    // A line of 12 pt type is about 13.3 pt high; a smaller sheet is fine, a larger one is not.
    const double hoogte = WoordHoogte(pad, QStringLiteral("x"), blad);
    // The test also catches -1 when no word "x" is on the page; the box is taken from PdfWoorden
    // as read, without turning.
    if (hoogte <= 0 || hoogte > 14.2) return QStringLiteral("type %1 pt high").arg(hoogte);

    // The title test assumes the first words in reading order are the title's words, one for one.
    if (woorden.first().Tekst != titelWoorden.first()) return QStringLiteral("title not first");
    // A title word whose top lies below the previous word's bottom starts a wrapped line, and it
    // must start within 0.5 pt of the first word's left edge.
    for (qsizetype i = 1; i < titelWoorden.size() && i < woorden.size(); ++i)
        if (woorden[i].Vak.top() > woorden[i - 1].Vak.bottom() &&
            qAbs(woorden[i].Vak.left() - woorden[0].Vak.left()) > 0.5)
            return QStringLiteral("title line starting with \"%1\" not under the first")
                .arg(woorden[i].Tekst);
    return {};
}

QString ZonderNummer(const QString& tekst, const QString& nummer) {
    const auto einde = tekst.indexOf(u'\n');
    const QString eerste = tekst.left(einde);
    // With nummer "Blad 2 van 5", a first line "Tafel van 7 Blad 2 van 5" becomes "Tafel van 7"
    // and the rest is kept; a text with no newline gives an empty result.
    if (einde < 0 || !eerste.endsWith(u' ' + nummer)) return {};
    return eerste.left(eerste.size() - nummer.size() - 1) + tekst.mid(einde);
}

QString ControleerKlassenset(const QString& oefenPdf, const QString& oplossingenPdf,
                             QSizeF papier, QMarginsF marges, const QString& titel,
                             const QList<int>& bladen, int aantal,
                             QList<QList<TGelezenOefening>>* oefeningen) {
    // eerste is the title's first non-empty word, and it chooses the turn of each page.
    const QString eerste = titel.section(u' ', 0, 0, QString::SectionSkipEmpty);
    const int n = int(bladen.size());
    QStringList oefenTeksten;
    // The exercise file runs first because the solutions pass reads oefenTeksten, which the first
    // pass fills page by page; any failure returns before the second pass starts.
    for (const QString& pdf : {oefenPdf, oplossingenPdf}) {
        const bool oplossingen = pdf == oplossingenPdf;
        if (const int gelezen = PdfBladen(pdf); gelezen != n)
            return QStringLiteral("%1: %2 pages instead of %3").arg(pdf).arg(gelezen).arg(n);
        // hoogte is reset for each file, so the two files may differ in scale from each other.
        double hoogte = -1;
        for (int i = 1; i <= n; ++i) {
            const QString waar = QStringLiteral("%1, page %2: ").arg(pdf).arg(i);
            if (const auto fout = ControleerSchikking(pdf, papier, marges, titel, i, n);
                !fout.isEmpty())
                return waar + fout;
            const auto woorden = WoordenOpPapier(pdf, papier, eerste, i);
            QString tekst = RegelsVan(woorden);
            // With more than one sheet the number is removed before the text checks, since
            // ControleerKop compares the title line with the bare title.
            if (aantal > 1) {
                const QString nummer =
                    QStringLiteral("Blad %1 van %2").arg(bladen[i - 1]).arg(aantal);
                tekst = ZonderNummer(tekst, nummer);
                if (tekst.isEmpty())
                    return waar + nummer + QStringLiteral(" not ending the first line\n") +
                           RegelsVan(woorden);
                // The number ends where the page's widest line ends.
                QRectF inkt;
                const TPdfWoord* laatste = nullptr;
                for (const auto& w : woorden) {
                    inkt |= w.Vak;
                    // laatste ends as the last word in reading order on the first line. The first
                    // word always qualifies and ControleerSchikking required at least two words,
                    // so it cannot be null here.
                    if (qAbs(w.Vak.top() - woorden.first().Vak.top()) <= 2) laatste = &w;
                }
                if (qAbs(laatste->Vak.right() - inkt.right()) > 1)
                    return waar + QStringLiteral("the number ends at %1, the block at %2")
                                      .arg(laatste->Vak.right())
                                      .arg(inkt.right());
            } else if (tekst.contains(QStringLiteral("Blad 1 van"))) {
                return waar + QStringLiteral("a single sheet numbered");
            }
            // One scale for every page of a job.
            const double h = WoordHoogte(pdf, QStringLiteral("x"), i);
            if (hoogte < 0) hoogte = h;
            // Every page must match page 1 of the same file within 0.02 pt.
            if (qAbs(h - hoogte) > 0.02)
                return waar + QStringLiteral("type %1 pt high, on page 1 %2").arg(h).arg(hoogte);
            // oefenTeksten[i - 1] exists because the exercise pass succeeded for all n pages
            // before this pass began.
            const auto fout =
                oplossingen
                    ? ControleerOplossingen(tekst, titel, GelezenOefeningen(oefenTeksten[i - 1]))
                    : ControleerOefenblad(tekst, titel);
            // The failure message carries the rebuilt page text, to show what was read.
            if (!fout.isEmpty()) return waar + fout + u'\n' + tekst;
            if (!oplossingen) oefenTeksten << tekst;
        }
    }
    // Filled only after both files pass, with the lists rebuilt from the stored exercise texts.
    if (oefeningen) {
        oefeningen->clear();
        for (const auto& tekst : oefenTeksten)
            *oefeningen << GelezenOefeningen(tekst);
    }
    return {};
}

QString ControleerSerie(const QString& oefenPdf, const QString& oplossingenPdf, QSizeF papier,
                        QMarginsF marges, const QString& titel, const QList<int>& bladen,
                        int aantal, const TOpgaveSerie& serie,
                        QList<QList<TGelezenOefening>>* oefeningen) {
    // The results are read into a local list, so `oefeningen` is set only when every check passes.
    QList<QList<TGelezenOefening>> gelezen;
    if (auto fout = ControleerKlassenset(oefenPdf, oplossingenPdf, papier, marges, titel, bladen,
                                         aantal, &gelezen);
        !fout.isEmpty())
        return fout;
    for (int i = 0; i < bladen.size(); ++i) {
        // Sheet numbers are checked only after the files pass, and each must lie in
        // 1..serie.Aantal().
        if (bladen[i] < 1 || bladen[i] > serie.Aantal())
            return QStringLiteral("sheet %1 of %2 asked for").arg(bladen[i]).arg(serie.Aantal());
        const auto& blad = serie.Blad(bladen[i]);
        for (int nr = 1; nr <= TOpgaveBlad::AantalRegels; ++nr) {
            const auto& regel = blad.Regel(nr);
            // gelezen[i] holds 40 records, as ControleerOefenblad required; only the operands are
            // compared, since exercise pages print a dot for each answer.
            const TGelezenOefening& g = gelezen[i][nr - 1];
            if (g.Vermenigvuldiger.toStdString() != regel.Vermenigvuldiger ||
                g.Tafel.toStdString() != regel.Tafel)
                return QStringLiteral("page %1, exercise %2: %3 x %4 printed, %5 x %6 drawn")
                    .arg(i + 1)
                    .arg(nr)
                    .arg(g.Vermenigvuldiger, g.Tafel,
                         QString::fromStdString(regel.Vermenigvuldiger),
                         QString::fromStdString(regel.Tafel));
        }
    }
    if (oefeningen) *oefeningen = std::move(gelezen);
    return {};
}
