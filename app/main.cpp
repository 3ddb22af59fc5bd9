#include "Gebeurtenissen.h"
#include "Programma.h"
#include "Unit1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    TGebeurtenissen::KiesVenstersysteem();
    QApplication app(argc, argv);
    TGebeurtenissen::PasSchaalAan(TForm1::besturingenMaat);
    const TProgramma programma;
    TForm1 venster;
    venster.show();
    return app.exec();
}
