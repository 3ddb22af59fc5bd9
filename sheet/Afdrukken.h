#pragma once
// Printing the worksheet: the hidden print document filled line by line and printed as one job
// per page kind, and the print continuation that follows the print dialog.

#include "DiplomaPagina.h"
#include "KaartPagina.h"
#include "OpgaveSerie.h"
#include "PrintVerzoek.h"

#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPrinter;
class QTextDocument;
class QWidget;

// The printer setup step: lets the user choose on `printer`, says whether the choice was
// confirmed. The program uses SysteemPrinterKeuze; tests put in a printer of their own.
using TPrinterKeuze = std::function<bool(QPrinter&)>;

// The system's printer setup dialog over `ouder`, waited for. The printer chosen last (at first
// the system's default) stays selected; printing to a file proposes the worksheet's title as a
// PDF file name (see VoorgesteldBestand).
bool SysteemPrinterKeuze(QPrinter& printer, QWidget* ouder, const QString& titel);

// The PDF file proposed for printing the worksheet `titel` to a file: named after the title, in
// the folder of the file printed to last (`vorig`), else in the user's documents folder, else in
// the home folder. The same on every platform (Qt itself fills in a name only under X11).
QString VoorgesteldBestand(const QString& titel, const QString& vorig);

// Clears the document and adds one paragraph a line. A carriage return inside a line is one
// further line break in the same paragraph; tabs stay as they are. Times New Roman, 16 px.
// Paragraph `ombreekbaar` (the title; -1 for none) does not widen the page: it wraps at the
// width of the others, each further line under its first word. `nummer` (the sheet's number)
// is printed right-aligned on that paragraph's first line, which leaves room for it.
void VulPrintDocument(QTextDocument& doc, const std::vector<std::string>& lijnen,
                      int ombreekbaar = -1, const std::string& nummer = {});

// Margins for a sheet that is to be punched and filed; the print dialog shows them and the
// user's choice there wins.
void ZetStandaardMarges(QPrinter& printer);

// Prints the document as one job of one sheet with an empty job title, laid out as on a 96 dpi
// screen so that 16 px comes out as 12 pt. No line wraps (but the one paragraph allowed to):
// a page that does not fit the printable area is scaled down uniformly until it does, and
// centred across. Trailing empty lines take no room, and a range of pages asked for in the print
// dialog still prints the page. False when the printer is not valid or the job could not be
// started.
bool DrukDocument(QTextDocument& doc, QPrinter& printer);

// One page of a worksheet's job: its lines and the sheet's number (empty for none).
struct TDrukPagina {
    std::vector<std::string> Lijnen;
    std::string Nummer;
};

// Prints the pages as one job, each on a sheet of its own as DrukDocument prints one, all at one
// scale: the scale the largest of them needs. The document holds the last page afterwards.
bool DrukPaginas(const std::vector<TDrukPagina>& paginas, QTextDocument& doc, QPrinter& printer);

// The sheets, 1 to `aantal`, that the print dialog's choice of pages on `printer` asks for (all
// when it asks for none of them).
std::vector<int> GekozenBladen(QPrinter& printer, int aantal);

// Prints the tafelkaart's page as one job of one sheet, as a worksheet's page is printed: at its
// natural size where it fits the printable area, otherwise scaled down as a whole; centred
// across. Texts in Times New Roman, the marks and rules in black. False when the printer is not
// valid or the job could not be started.
bool DrukKaartPagina(const TKaartPagina& pagina, QPrinter& printer);

// The file beside `bestand` that takes the solutions page when the printer writes to a file:
// "-oplossingen" before the extension, or at the end when there is none.
QString OplossingenBestand(const QString& bestand);

enum class TDrukUitkomst {
    duNietsGevraagd, // no request pending, or the print dialog was cancelled
    duGeannuleerd,   // the printer setup dialog was cancelled
    duGedrukt,
    duMislukt, // a page could not be printed
};

// The print continuation, run when the main window becomes active: when the print dialog was
// closed with OK, asks for the printer, draws the new sheets and prints their exercise pages as
// one job, then their solutions pages as a second when asked for; a choice of pages in the
// print dialog picks the same sheets in both. Klaar is cleared on the way, so a request prints
// once.
TDrukUitkomst DrukVerzoek(TPrintVerzoek& verzoek, const TPrinterKeuze& printerKeuze,
                          QPrinter& printer, TOefenMaker& maker, const TInstellingen& s,
                          TOpgaveSerie& serie, QTextDocument& doc);

// Prints the tafeldiploma as one job of one landscape sheet (the printer is turned to landscape):
// at its natural size where it fits the printable area, otherwise scaled down as a whole; centred
// both ways. Texts in the window's serif face, a text wider than the page allows made smaller;
// rules in black. False when the printer is not valid or the job could not be started.
bool DrukDiplomaPagina(const TDiplomaPagina& pagina, QPrinter& printer);
