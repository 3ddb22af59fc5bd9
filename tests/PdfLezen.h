#pragma once
// Reading printed worksheets back from PDF files for the printing tests.

#include "OpgaveSerie.h"

#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The text of a PDF as `pdftotext -raw` gives it, pages separated by form feeds; empty when the
// file cannot be read.
QString PdfTekst(const QString& pad);

int PdfPaginas(const QString& tekst);

// The number of pages of a PDF file and the size of its first page in points, as pdfinfo
// reports them; -1 and an empty size when the file cannot be read.
int PdfBladen(const QString& pad);
QSizeF PdfPapier(const QString& pad);

// The printed words of a page (the first unless told) with their boxes, in points from the top
// left corner of the paper, in reading order.
struct TPdfWoord {
    QString Tekst;
    QRectF Vak;
};
QList<TPdfWoord> PdfWoorden(const QString& pad, int blad = 1);

// The words of a one-page PDF printed on `papier` (points), in reading order, with their boxes
// as the page is read. A page that a printer put on its paper turned a quarter is turned back,
// the way that puts the word `eerste` first.
QList<TPdfWoord> WoordenOpPapier(const QString& pad, QSizeF papier, const QString& eerste,
                                 int blad = 1);
// Their text, line by line, as `pdftotext -raw` gives a page that is not turned.
QString RegelsVan(const QList<TPdfWoord>& woorden);

// The height in points of the first printed word that reads `woord` (about 1.1 times the font
// size), or -1.
double WoordHoogte(const QString& pad, const QString& woord, int blad = 1);

// One exercise as printed: "7 x 8 = 56" on a solutions page, "7 x 8 = ." on an exercise page.
struct TGelezenOefening {
    QString Vermenigvuldiger, Tafel, Antwoord;
    bool operator==(const TGelezenOefening&) const = default;
};

// The exercises of a page in record order: the left column (records 1 to 20), then the right.
QList<TGelezenOefening> GelezenOefeningen(const QString& tekst);

// Checks of a printed page; each returns what is wrong, or an empty text. Both want one page
// that opens with the title (wrapped or not), and every line whole: each exercise line with its
// two columns, the spacer lines with their bar, the rules.
// The exercise page: the name line, forty exercises with their answer points, the points line.
QString ControleerOefenblad(const QString& tekst, const QString& titel);
// The solutions page: the given forty exercises and their products.
QString ControleerOplossingen(const QString& tekst, const QString& titel,
                              const QList<TGelezenOefening>& oefeningen);

// How a sheet lies on paper of `papier` (points) with at least `marges` (mm) around it: page
// `blad` of a file of `bladen` pages of that paper, all ink inside the margins and centred
// across, type no larger than 12 pt, and a title that wraps starts every line where its first
// starts.
QString ControleerSchikking(const QString& pad, QSizeF papier, QMarginsF marges,
                            const QString& titel, int blad = 1, int bladen = 1);

// The two files of a class set printed on `papier` (points) with at least `marges` (mm): each
// holds the sheets `bladen` of `aantal` in order, one page each, laid as ControleerSchikking
// wants, every page of a file at one scale; page i says "Blad k van N" (k = bladen[i]) at the
// right end of the title's first line, where the page's widest line ends (nothing when there is
// one sheet); the exercise pages as ControleerOefenblad wants, solutions page i solving exercise
// page i. Returns what is wrong, or an empty text; `oefeningen` gets each exercise page's
// exercises in record order.
QString ControleerKlassenset(const QString& oefenPdf, const QString& oplossingenPdf,
                             QSizeF papier, QMarginsF marges, const QString& titel,
                             const QList<int>& bladen, int aantal,
                             QList<QList<TGelezenOefening>>* oefeningen);

// A class set of `serie` as ControleerKlassenset wants it, with exercise page i holding the
// exercises of sheet bladen[i] of `serie` in record order. Returns what is wrong, or an empty
// text; `oefeningen` as for ControleerKlassenset.
QString ControleerSerie(const QString& oefenPdf, const QString& oplossingenPdf, QSizeF papier,
                        QMarginsF marges, const QString& titel, const QList<int>& bladen,
                        int aantal, const TOpgaveSerie& serie,
                        QList<QList<TGelezenOefening>>* oefeningen = nullptr);

// A page's text (as RegelsVan gives it) without the sheet's number that ends its first line;
// empty when the first line does not end with it.
QString ZonderNummer(const QString& tekst, const QString& nummer);
