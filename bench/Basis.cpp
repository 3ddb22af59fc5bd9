// The baseline: a bare Qt window of the same size with the same number and kinds of widgets,
// nested and hidden alike, with Qt's default colours and no reactions of its own. On its first
// activation it writes the ten exercises and focuses the first answer field. Built twice: with
// Qt's default font everywhere (bench_basis), and with the font variants our window's first
// screen shows on the same widgets (bench_basis_letters, QUORBEL_BASIS_LETTERS); the fonts are
// the only difference.

#include "Meting.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSvgWidget>
#include <QTextEdit>

#include <array>
#include <cstring>

namespace {

// Liberation Sans, bold, at `pixels`, as our window asks for it; nothing in the build with Qt's
// default font.
void Letter([[maybe_unused]] QWidget* w, [[maybe_unused]] int pixels,
            [[maybe_unused]] bool cursief = false) {
#ifdef QUORBEL_BASIS_LETTERS
    // Family, pixel size, boldness and slant are all set explicitly on a new font. Child widgets
    // without a font of their own inherit it, so setting it on the window or a frame also reaches
    // their plain labels.
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixels);
    f.setBold(true);
    f.setItalic(cursief);
    w->setFont(f);
#endif
}

// Each helper below creates a child of `ouder`, which owns and deletes it. It places the child at
// a fixed rectangle in the parent's coordinates and returns the raw pointer, so the caller can set
// a font or keep it.
QLabel* Label(QWidget* ouder, QRect plaats, const QString& tekst) {
    auto* l = new QLabel(tekst, ouder);
    l->setGeometry(plaats);
    return l;
}

QLineEdit* Veld(QWidget* ouder, QRect plaats, const QString& tekst) {
    auto* e = new QLineEdit(tekst, ouder);
    e->setGeometry(plaats);
    return e;
}

QCheckBox* Vinkje(QWidget* ouder, QRect plaats, const QString& tekst, bool aan) {
    auto* c = new QCheckBox(tekst, ouder);
    c->setGeometry(plaats);
    c->setChecked(aan);
    return c;
}

// setVisible(false) before the window is shown marks the button explicitly hidden, so showing the
// window leaves it hidden while it still exists as a widget.
QPushButton* Knop(QWidget* ouder, QRect plaats, const QString& tekst, bool zichtbaar) {
    auto* k = new QPushButton(tekst, ouder);
    k->setGeometry(plaats);
    k->setVisible(zichtbaar);
    return k;
}

// Frames also serve as parents. Widgets created on a frame take rectangles relative to it, and
// hiding the frame hides them all.
QFrame* Kader(QWidget* ouder, QRect plaats, bool zichtbaar) {
    auto* f = new QFrame(ouder);
    f->setGeometry(plaats);
    f->setFrameStyle(QFrame::Box);
    f->setVisible(zichtbaar);
    return f;
}

QSvgWidget* Beeld(QWidget* ouder, QRect plaats, const QString& bestand) {
    auto* b = new QSvgWidget(bestand, ouder);
    b->setGeometry(plaats);
    return b;
}

// Built entirely in the constructor with absolute geometry. It keeps pointers only to the four
// widgets of each exercise row, which its first activation fills, and reports through Gevuld
// whether that has happened.
class TBasisVenster : public QWidget {
public:
    TBasisVenster() {
        // A fixed size means no layout pass moves anything; every rectangle below is final.
        setFixedSize(888, 647);
        setWindowTitle(QStringLiteral("Basis"));
        Letter(this, 13);

        auto* groep = new QGroupBox(QStringLiteral("Instellingen"), this);
        groep->setGeometry(24, 9, 841, 89);
        Label(groep, {94, 16, 85, 17}, QStringLiteral(" Max. tafel  :"));
        Veld(groep, {181, 16, 57, 17}, QStringLiteral("10"));
        Label(groep, {12, 40, 165, 17}, QStringLiteral("Max. vermenigvuldiger :"));
        Veld(groep, {180, 40, 58, 17}, QStringLiteral("10"));
        Label(groep, {61, 64, 115, 17}, QStringLiteral("Timer (minuten) :"));
        Veld(groep, {179, 64, 59, 17}, QStringLiteral("0"));
        // This frame only draws a box: the three sign options are children of the group, placed
        // over it.
        Kader(groep, {246, 0, 197, 89}, true);
        Vinkje(groep, {274, 17, 129, 17}, QStringLiteral("Enkel positief"), true);
        Vinkje(groep, {274, 41, 129, 17}, QStringLiteral("Enkel negatief"), false);
        Vinkje(groep, {274, 63, 159, 17}, QStringLiteral("Positief én Negatief"), false);
        // This frame is the parent of the three order options, so their rectangles are relative to
        // it. For example, "Klassiek tafelen" at 102,8 lands at 544,16 in the group.
        auto* orde = Kader(groep, {442, 8, 259, 80}, true);
        Vinkje(orde, {102, 8, 141, 17}, QStringLiteral("Klassiek tafelen :"), false);
        Vinkje(orde, {20, 31, 223, 17}, QStringLiteral("Variabele vermenigvuldiger :"), true);
        Vinkje(orde, {37, 54, 206, 17}, QStringLiteral("Ook onderliggende tafels :"), false);
        Beeld(groep, {718, 30, 37, 36}, QStringLiteral(":/beelden/printer.svg"));
        Beeld(groep, {787, 32, 35, 33}, QStringLiteral(":/beelden/icoon.svg"));

        Beeld(this, {26, 104, 57, 25}, QStringLiteral(":/beelden/stop.svg"));
        Label(this, {152, 109, 100, 17}, QStringLiteral("Oefening nr. : :"));
        // The exercise number, at 19 pixels instead of the window's 13.
        Letter(Label(this, {256, 105, 20, 24}, QStringLiteral("1")), 19);
        Letter(Knop(this, {353, 107, 62, 23}, QStringLiteral("RESET"), false), 13, true);
        // The clock starts empty and hidden; it gets the 19-pixel font before it is hidden.
        auto* klok = Label(this, {416, 106, 87, 24}, QString());
        Letter(klok, 19);
        klok->hide();
        Knop(this, {431, 107, 62, 22}, QStringLiteral("START"), false);
        Knop(this, {745, 105, 120, 24}, QStringLiteral("TAFELKAART"), true);

        // The frame's 16-pixel italic font reaches every row widget that gets no font of its own:
        // the terms, the signs, the answer fields and the verdicts.
        auto* oefeningen = Kader(this, {24, 134, 642, 314}, true);
        Letter(oefeningen, 16, true);
        Letter(Label(oefeningen, {14, 7, 600, 17},
                     QStringLiteral("Nr.  Vermenigvuldiger               Tafel                 "
                                    "                 Product                            Test")),
               13, true);
        // Rows lie 27 pixels apart from 36. Row k=0 sits at 36 and k=9 at 36+243=279, inside the
        // frame's 314-pixel height.
        for (int k = 0; k < 10; ++k) {
            const int top = 36 + 27 * k;
            Letter(Label(oefeningen, {12, top, 29, 18}, QStringLiteral("%1)").arg(k + 1)), 13,
                   true);
            // Placeholder digits until the first activation overwrites them. Only the widgets that
            // activation changes are kept in `rijen`.
            rijen[k].term1 = Label(oefeningen, {50, top, 106, 18}, QStringLiteral("00000000000"));
            Label(oefeningen, {171, top, 12, 18}, QStringLiteral("x"));
            rijen[k].term2 = Label(oefeningen, {196, top, 106, 18}, QStringLiteral("00000000000"));
            Label(oefeningen, {311, top, 12, 18}, QStringLiteral("="));
            // The answer field starts two pixels above the row's 18-pixel labels and is 20 high.
            rijen[k].veld =
                Veld(oefeningen, {337, top - 2, 191, 20}, QStringLiteral("00000000000000000000"));
            rijen[k].oordeel = Label(oefeningen, {549, top, 68, 16}, QString());
        }

        auto* punten = Kader(this, {687, 134, 177, 313}, true);
        Letter(Label(punten, {24, 28, 120, 17}, QStringLiteral("Behaalde punten")), 13, true);
        Letter(Label(punten, {35, 66, 105, 37}, QStringLiteral("0")), 32);
        Letter(Label(punten, {72, 135, 40, 30}, QStringLiteral("OP")), 24);
        Letter(Label(punten, {35, 197, 105, 37}, QStringLiteral("10")), 32);
        Letter(Label(punten, {26, 260, 120, 17}, QStringLiteral("Maximum punten")), 13, true);

        Letter(Knop(this, {68, 456, 262, 24}, QStringLiteral("VOLGENDE OEFENING"), false), 16);
        Letter(Knop(this, {397, 455, 136, 23}, QStringLiteral("CONTROLEER"), true), 16);
        auto* help = new QTextEdit(this);
        help->setGeometry(24, 488, 841, 147);
        help->setReadOnly(true);

        // The results panel covers the exercise and points area and is created hidden, so its
        // labels exist but are not drawn.
        auto* uitslag = Kader(this, {24, 136, 841, 313}, false);
        Label(uitslag, {370, 44, 116, 24}, QStringLiteral("Puntentotaal"));
        Label(uitslag, {340, 116, 36, 40}, QString());
        Label(uitslag, {414, 124, 30, 24}, QStringLiteral("OP"));
        Label(uitslag, {480, 114, 36, 40}, QString());
        Label(uitslag, {348, 209, 98, 41}, QString());
        Label(uitslag, {456, 208, 30, 40}, QStringLiteral("%"));
        Label(uitslag, {256, 156, 120, 17}, QStringLiteral("goed"));
        Label(uitslag, {480, 156, 120, 17}, QStringLiteral("gemaakt"));
        Label(uitslag, {30, 110, 220, 30}, QString());
        Label(uitslag, {30, 142, 220, 17}, QStringLiteral("goed per minuut"));
        Label(uitslag, {30, 205, 220, 30}, QString());
        Label(uitslag, {30, 237, 220, 17}, QStringLiteral("seconden per oefening"));
        Label(uitslag, {600, 44, 225, 24}, QStringLiteral("Nog oefenen:"));
        Label(uitslag, {600, 76, 225, 222}, QString());

        // The information panel is likewise created hidden, over the upper part of the window.
        auto* info = Kader(this, {272, 33, 585, 304}, false);
        Label(info, {58, 13, 110, 17}, QStringLiteral("Een product van :"));
        Label(info, {176, 8, 280, 24}, QStringLiteral("Werkgroep Rekenoefeningen"));
        Label(info, {161, 31, 200, 17}, QStringLiteral("https://quorbel.example.org"));
        Label(info, {216, 75, 120, 20}, QStringLiteral("Quorbel v.6.1"));
        Label(info, {16, 99, 526, 120},
              QStringLiteral("Flexibel Programma voor het oefenen met "
                             "tafels van vermenigvuldiging."));
        Beeld(info, {537, 6, 33, 36}, QStringLiteral(":/beelden/icoon.svg"));
        // This button is visible in itself but not on screen while its hidden frame stays hidden.
        Knop(info, {270, 258, 36, 25}, QString(), true);
    }

    // Read by the meter's callback in main.
    bool Gevuld() const { return gevuld; }

protected:
    // The rows are filled on the first ActivationChange that finds the window active. `gevuld`
    // makes later activations, such as switching away and back, leave the rows as they are.
    void changeEvent(QEvent* e) override {
        if (e->type() == QEvent::ActivationChange && isActiveWindow() && !gevuld) {
            for (auto& rij : rijen) {
                // bounded(10) yields 0 to 9, so the first term shows 1 to 10 and the second always
                // shows 10.
                rij.term1->setNum(1 + static_cast<int>(QRandomGenerator::global()->bounded(10)));
                rij.term2->setNum(10);
                rij.veld->clear();
                rij.oordeel->clear();
            }
            rijen[0].veld->setFocus();
            // Set only after every row is written, so Gevuld turns true once the set is complete.
            gevuld = true;
        }
        // The base handler still runs for every change event, including the one that fills the
        // rows.
        QWidget::changeEvent(e);
    }

private:
    // Non-owning pointers; the widgets belong to the exercise frame.
    struct TRij {
        QLabel *term1, *term2, *oordeel;
        QLineEdit* veld;
    };
    // Value-initialised, so every pointer is null until the constructor assigns it.
    std::array<TRij, 10> rijen{};
    bool gevuld = false;
};

} // namespace

int main(int argc, char* argv[]) {
    // argv[1] is read before QApplication is built, because QApplication removes the arguments Qt
    // recognises from argv. Any argument other than "rust", or none, gives false.
    const bool rust = argc > 1 && std::strcmp(argv[1], "rust") == 0;
    QApplication app(argc, argv);
    TBasisVenster venster;
    // The meter is built before the window is shown, so it is in place for the first activation.
    // The callback lets it ask whether the rows have been filled.
    Meting::TMeter meter(
        venster, [&venster] { return venster.Gevuld(); }, rust);
    venster.show();
    // Requests activation, so the ActivationChange that fills the rows can arrive without user
    // input.
    venster.activateWindow();
    return app.exec();
}
