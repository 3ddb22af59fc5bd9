/*
 * Picks the window system and tries to fix the scale before QApplication exists; failing that,
 * adjusts it afterwards, then shows the main window and runs the event loop.
 */
#include "Gebeurtenissen.h"
#include "Programma.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    TGebeurtenissen::KiesVenstersysteem();
    const bool schaalGekozen =
        TGebeurtenissen::KiesSchaalVooraf(argc, argv, TForm1::besturingenMaat);
    QApplication app(argc, argv);
    if (!schaalGekozen) TGebeurtenissen::PasSchaalAan(TForm1::besturingenMaat);
    const TProgramma programma;
    TForm1 venster;
    venster.show();
    return app.exec();
}
