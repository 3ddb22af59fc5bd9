/*
 * Builds and fills the tafelkaart panel, a grid of up to 13 by 13 cells for tables 0 to 12 against
 * multipliers 0 to 12, with headers, a legend, a limit chooser, buttons and the progress-code
 * fields. The constructors create every widget once, and the cells start hidden. Toon takes a
 * TKaartBeeld and calls Schik to lay the grid out again only when its shape has changed. It then
 * gives each fact to its TKaartCel through Zet, selects the matching limit in the combo box and
 * rebuilds the grid's spoken summary. TKaartRooster owns the cells and moves the keyboard focus
 * between the visible ones with the arrow keys, remembering the last cell it left. The static text
 * helpers supply the words that are shown, spoken and printed, so the screen, the screen reader
 * and the paper page use the same wording.
 */
#include "Tafelkaart.h"

#include "Getaltekst.h"
#include "Toegankelijkheid.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace {

// The limit's choices: the limits in order, then "geen tijd" (right or wrong alone).
constexpr int aantalGrenzen = static_cast<int>(vlotGrenzenMs.size()) + 1;

// Indices 0 to size-1 give that limit in milliseconds, and the index just past them gives nullopt,
// the "geen tijd" choice. So the combo box's last entry, at aantalGrenzen - 1, means that only
// right or wrong counts.
TVlotGrens GrensVan(int i) {
    return i < static_cast<int>(vlotGrenzenMs.size()) ? TVlotGrens(vlotGrenzenMs[i]) : std::nullopt;
}

// The combo box's label for entry i. A limit of 3000 ms reads "3 s", and the final entry reads
// "geen tijd".
QString GrensTekst(int i) {
    const TVlotGrens grens = GrensVan(i);
    return grens ? QStringLiteral("%1 s").arg(*grens / 1000) : QStringLiteral("geen tijd");
}

// The grid's room on the panel, the column of table numbers and the row of multipliers; under it
// the line about facts beyond it, the code to take along and the field for last time's.
constexpr QRect rooster{12, 12, 594, 222};
// The grid covers y 12 to 234 (12 + 222), so the line about facts beyond it starts just below at
// 238, with the code row and the input row at 260 and 284 inside the panel's 319-pixel height.
constexpr int buitenBoven = 238, codeBoven = 260, invoerBoven = 284;
// Header sizes and the largest cell size. Schik shrinks cells below 54 by 24 when rows or columns
// do not fit: 13 columns give (594 - 36) / 13 = 42 pixels wide, and 13 rows give (222 - 22) / 13 =
// 15 pixels high.
constexpr int kopBreedte = 36, kopHoogte = 22;
constexpr int celBreedte = 54, celHoogte = 24;
// The legend, the title and the buttons on the right.
constexpr int rechts = 624, rechtsBreedte = 200;

// A cell's background, the colour of its product text and the colour of its state mark.
struct TKleuren {
    QColor achtergrond, voorgrond, teken;
};

// NietGemaakt and any value not listed fall through to the silver background with a grey mark.
TKleuren KleurenVan(TKaartStaat staat) {
    switch (staat) {
    case TKaartStaat::Vlot:
        return {Kleur::Groen, Kleur::Wit, Kleur::Wit};
    case TKaartStaat::Fout:
        return {Kleur::Rood, Kleur::Wit, Kleur::Wit};
    case TKaartStaat::Goed:
        return {Kleur::Amber, Kleur::Zwart, Kleur::Zwart};
    case TKaartStaat::NietGemaakt:
        break;
    }
    return {Kleur::Zilver, Kleur::Zwart, Kleur::Grijs};
}

// Each state has a mark of its own, so that no one needs the colours to tell them apart: a dash,
// a cross, a check mark, and two check marks for a fact known by heart.
void TekenMerk(QPainter& p, const QRectF& r, TKaartStaat staat, const QColor& kleur) {
    // save and restore keep the pen, brush and antialiasing from reaching the text that paintEvent
    // draws after the mark.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke is a sixth of the box width, and never thinner than 2: a 12-pixel box gets a
    // 2-pixel line, which stays legible on small cells.
    p.setPen(QPen(kleur, std::max(2.0, r.width() / 6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Maps fractions from 0 to 1 of the box onto points, so each mark scales with the size
    // paintEvent chooses.
    const auto punt = [&r](double x, double y) {
        return QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    };
    QPainterPath pad;
    switch (staat) {
    case TKaartStaat::NietGemaakt:
        pad.moveTo(punt(0.2, 0.5));
        pad.lineTo(punt(0.8, 0.5));
        break;
    case TKaartStaat::Goed:
        pad.moveTo(punt(0.05, 0.55));
        pad.lineTo(punt(0.38, 0.88));
        pad.lineTo(punt(0.95, 0.12));
        break;
    case TKaartStaat::Vlot:
        // Two check marks shifted by 0.42 of the width, overlapping so that both fit in the same
        // square as the single mark.
        pad.moveTo(punt(0.0, 0.5));
        pad.lineTo(punt(0.22, 0.85));
        pad.lineTo(punt(0.55, 0.12));
        pad.moveTo(punt(0.42, 0.5));
        pad.lineTo(punt(0.64, 0.85));
        pad.lineTo(punt(1.0, 0.12));
        break;
    case TKaartStaat::Fout:
        pad.moveTo(punt(0.1, 0.1));
        pad.lineTo(punt(0.9, 0.9));
        pad.moveTo(punt(0.9, 0.1));
        pad.lineTo(punt(0.1, 0.9));
        break;
    }
    p.drawPath(pad);
    p.restore();
}

// The cell's answer text, passed to SchrijfProduct with the multiplier first and the table second,
// both widened to long double.
QString Product(std::uint64_t tafel, std::uint64_t vermenigvuldiger) {
    return QString::fromStdString(SchrijfProduct(static_cast<long double>(vermenigvuldiger),
                                                 static_cast<long double>(tafel)));
}

// The spoken name of a fact. When the product is hidden, an empty product is passed, so a screen
// reader does not give the answer away either.
QString FeitNaam(std::uint64_t tafel, std::uint64_t vermenigvuldiger, bool productVerborgen) {
    return FeitUitspraak(QString::number(vermenigvuldiger), QString::number(tafel),
                         productVerborgen ? QString() : Product(tafel, vermenigvuldiger));
}

// A frame round what has the keyboard's focus, seen on every colour of the map.
void TekenFocus(QPainter& p, const QRect& r) {
    // A 2-pixel black frame with a dotted white frame inside it: on any background one of the two
    // contrasts.
    p.setPen(QPen(Kleur::Zwart, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(Kleur::Wit, 1, Qt::DotLine));
    p.drawRect(r.adjusted(2, 2, -3, -3));
}

// Labels on the panel are bold MS Sans Serif, white by default. Callers recolour headers and
// messages afterwards with ZetTekstKleur.
QLabel* Tekst(QWidget* ouder, const QString& naam, QRect plaats, const QString& tekst, int pixels,
              Qt::Alignment uitlijning) {
    QLabel* l = MaakLabel(ouder, naam, plaats, tekst, uitlijning);
    l->setFont(Lettertype(MsSansSerif, pixels, Vet));
    ZetTekstKleur(l, Kleur::Wit);
    return l;
}

} // namespace

TKaartCel::TKaartCel(QWidget* ouder) : QWidget(ouder) {
    // Reached by the arrow keys, or a click; never by Tab.
    setFocusPolicy(Qt::ClickFocus);
}

// Repaints on every focus change, because paintEvent draws the focus frame only while hasFocus()
// is true.
void TKaartCel::focusInEvent(QFocusEvent*) { update(); }
void TKaartCel::focusOutEvent(QFocusEvent*) { update(); }

void TKaartCel::Zet(std::uint64_t tafel, std::uint64_t vermenigvuldiger, TKaartStaat nieuw,
                    std::optional<std::int64_t> tijdMs, bool productVerborgen,
                    const QString& nieuweHerkomst) {
    // The fact in place of its product where the rows on screen ask it: the map gives no answer
    // to copy.
    const QString tekst = productVerborgen
                              ? QStringLiteral("%1×%2").arg(vermenigvuldiger).arg(tafel)
                              : Product(tafel, vermenigvuldiger);
    // Most cells are as they were when the map opens again: they cost nothing then.
    if (tekst == getoond && nieuw == staat && tijdMs == tijd && nieuweHerkomst == herkomst) return;
    // Stored only after the unchanged-check, so an identical call leaves the tooltip and
    // accessible texts untouched.
    getoond = tekst;
    verborgen = productVerborgen;
    staat = nieuw;
    tijd = tijdMs;
    herkomst = nieuweHerkomst;
    // Example of the spoken name: the fact's name, then ": fout" or ": vlot", so the state is
    // heard without the colour.
    setAccessibleName(FeitNaam(tafel, vermenigvuldiger, productVerborgen) + QStringLiteral(": ") +
                      TTafelkaart::StaatTekst(staat));
    // Earlier knowledge takes precedence over today's time. With no herkomst and a time of 2430 ms
    // the tooltip reads "2,4 seconden", and with neither it is empty.
    const QString uitleg = !herkomst.isEmpty() ? herkomst
                           : tijd              ? TTafelkaart::SecondenTekst(*tijd)
                                               : QString();
    setToolTip(uitleg);
    setAccessibleDescription(uitleg);
    update();
}

// A legend sample: clearing getoond makes paintEvent draw only the centred mark. The time and
// herkomst stay at their defaults.
void TKaartCel::ZetVoorbeeld(TKaartStaat nieuw) {
    staat = nieuw;
    getoond.clear();
    update();
}

void TKaartCel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const TKleuren kleuren = KleurenVan(staat);
    // A one-pixel seam of the panel's colour all round draws the grid's lines.
    const QRect r = rect().adjusted(1, 1, -1, -1);
    p.fillRect(r, kleuren.achtergrond);
    // The mark is the cell height minus 8, kept between 6 and 12. A 24-pixel cell (22 inside the
    // seam) gives 12, and a 15-pixel cell (13 inside) gives 5, which is raised to 6.
    const int merk = std::clamp(r.height() - 8, 6, 12);
    // Legend samples have no text, so their mark sits centred in the box.
    if (getoond.isEmpty()) {
        TekenMerk(p, QRectF(r.center().x() - merk / 2.0, r.center().y() - merk / 2.0, merk, merk),
                  staat, kleuren.teken);
        return;
    }
    // With text present, the mark sits against the right edge, 3 pixels in, vertically centred.
    TekenMerk(p, QRectF(r.right() - 3 - merk, r.center().y() - merk / 2.0 + 0.5, merk, merk), staat,
              kleuren.teken);
    // A fact is longer than its product: it takes the smaller type.
    QFont letter = font();
    // Three pixels smaller but never under 9: a pixel size of 16 becomes 13, and 13 becomes 10.
    if (verborgen) letter.setPixelSize(std::max(9, letter.pixelSize() - 3));
    p.setFont(letter);
    p.setPen(kleuren.voorgrond);
    // The text box stops short of the mark plus a 4-pixel gap, so a long fact never runs under it.
    p.drawText(r.adjusted(1, 0, -(merk + 4), 0), Qt::AlignCenter, getoond);
    // Earlier knowledge: a folded corner, top left, in the mark's colour.
    if (!herkomst.isEmpty()) {
        // The folded corner is a third of the inner height, at least 5 pixels: 22 gives 7.
        const int hoek = std::max(5, r.height() / 3);
        const QPointF punten[] = {QPointF(r.left(), r.top()), QPointF(r.left() + hoek, r.top()),
                                  QPointF(r.left(), r.top() + hoek)};
        p.setPen(Qt::NoPen);
        p.setBrush(kleuren.teken);
        p.drawPolygon(punten, 3);
    }
    // Drawn last and over the full rect, so the frame covers the seam and lies above the corner
    // and the mark.
    if (hasFocus()) TekenFocus(p, rect());
}

// All 169 cells are created once and stay hidden. Schik places and shows only the cells the
// current shape needs, and the arrow keys rely on that visibility.
TKaartRooster::TKaartRooster(QWidget* ouder) : QWidget(ouder) {
    setObjectName(QStringLiteral("TafelkaartRooster"));
    setGeometry(rooster);
    // The grid itself is the single Tab stop. Its cells take focus only by click or from
    // keyPressEvent.
    setFocusPolicy(Qt::StrongFocus);
    for (int t = 0; t <= grootste; ++t)
        for (int v = 0; v <= grootste; ++v) {
            auto* cel = new TKaartCel(this);
            // Object names put the multiplier first, "Cel7x3" for table 3, while cellen is indexed
            // table first.
            cel->setObjectName(QStringLiteral("Cel%1x%2").arg(v).arg(t));
            cel->hide();
            cellen[t][v] = cel;
        }
}

// The remembered cell becomes -1, which getoond rejects, so the next arrow key searches for the
// first visible cell.
void TKaartRooster::NeemFocus() {
    tafel = vermenigvuldiger = -1;
    setFocus(Qt::OtherFocusReason);
}

// Handles keys both when the grid has focus and when a cell does. A cell has no key handler of its
// own, so Qt passes its ignored key events up to this parent.
void TKaartRooster::keyPressEvent(QKeyEvent* e) {
    int dt = 0, dv = 0;
    switch (e->key()) {
    case Qt::Key_Left:
        dv = -1;
        break;
    case Qt::Key_Right:
        dv = 1;
        break;
    case Qt::Key_Up:
        dt = -1;
        break;
    case Qt::Key_Down:
        dt = 1;
        break;
    default:
        // Other keys go to the base handler, which ignores them so they travel further up.
        return QWidget::keyPressEvent(e);
    }
    e->accept();
    // A cell counts only when it is in range and visible relative to the grid; cells outside the
    // current shape are hidden by Schik.
    const auto getoond = [this](int t, int v) {
        return t >= 0 && t <= grootste && v >= 0 && v <= grootste &&
               cellen[t][v]->isVisibleTo(this);
    };
    int t = tafel, v = vermenigvuldiger;
    // From the grid itself, the first arrow goes to the remembered cell without stepping. When
    // that cell is unset or hidden by a new shape, the search below finds the first visible cell.
    if (focusWidget() == this || !getoond(t, v)) {
        // From the grid itself: to the cell left last, or the first.
        if (!getoond(t, v))
            for (t = 0; t <= grootste; ++t) {
                // An empty loop that leaves v at the first visible column of row t, or at 13 when
                // the row has none. For tables 1 to 10 and multipliers 1 to 10, row 0 runs v up to
                // 13, and row 1 stops at v = 1, giving cell 1 by 1.
                for (v = 0; v <= grootste && !getoond(t, v); ++v) {
                }
                if (v <= grootste) break;
            }
    } else if (getoond(t + dt, v + dv)) {
        t += dt;
        v += dv;
    }
    // With no visible cell at all, nothing takes the focus.
    if (!getoond(t, v)) return;
    tafel = t;
    vermenigvuldiger = v;
    cellen[t][v]->setFocus(Qt::OtherFocusReason);
}

// Cells draw their own frame, so the grid draws one only while it holds the focus itself.
void TKaartRooster::paintEvent(QPaintEvent*) {
    if (!hasFocus()) return;
    QPainter p(this);
    TekenFocus(p, rect());
}

void TKaartRooster::focusInEvent(QFocusEvent*) { update(); }
void TKaartRooster::focusOutEvent(QFocusEvent*) { update(); }

TTafelkaart::TTafelkaart(QWidget* ouder)
    : TPaneel(ouder, QStringLiteral("Tafelkaart"), {24, 136, 841, 319}, Kleur::Bureaublad, false,
              TPaneel::Bevel::Verlaagd, 3, 3) {
    // Hidden until the window shows it.
    hide();
    // MaakRooster runs first because Schik and Toon use the grid and its headers created there.
    MaakRooster();
    MaakTitelEnGrens();
    MaakLegende();
    MaakKnoppen();
    MaakCode();
    setCursor(Qt::ArrowCursor);
}

// The grid's corner and headers, and the line under it about the facts beyond it.
void TTafelkaart::MaakRooster() {
    // The headers are children of the grid, so they share the cells' grid-relative coordinates.
    Rooster = new TKaartRooster(this);
    Hoek = Tekst(Rooster, QStringLiteral("TafelkaartHoek"), {0, 0, kopBreedte, kopHoogte},
                 QStringLiteral("×"), 16, Qt::AlignCenter);
    Sier(*Hoek);
    for (int i = 0; i <= grootste; ++i) {
        // Created with no geometry. Schik places the headers once the shape is known.
        tafelKoppen[i] = Tekst(Rooster, QStringLiteral("Tafel%1Kop").arg(i), {}, QString::number(i),
                               16, Qt::AlignRight | Qt::AlignVCenter);
        vermenigvuldigerKoppen[i] = Tekst(Rooster, QStringLiteral("Vermenigvuldiger%1Kop").arg(i),
                                          {}, QString::number(i), 16, Qt::AlignCenter);
        Sier(*tafelKoppen[i]);
        Sier(*vermenigvuldigerKoppen[i]);
        ZetTekstKleur(tafelKoppen[i], Kleur::Geel);
        ZetTekstKleur(vermenigvuldigerKoppen[i], Kleur::Geel);
    }
    // The cells say all the map shows: what is written beside them stays out of the reading order.
    Buiten = Tekst(this, QStringLiteral("BuitenDeKaart"),
                   {rooster.left(), buitenBoven, rooster.width(), 20}, QString(), 16,
                   Qt::AlignLeft | Qt::AlignVCenter);
    Sier(*Buiten);
}

// Right of the grid: the title, what rows and columns are, and the time limit.
void TTafelkaart::MaakTitelEnGrens() {
    Titel = Tekst(this, QStringLiteral("TafelkaartTitel"), {rechts, 10, rechtsBreedte, 30},
                  QStringLiteral("Tafelkaart"), 24, Qt::AlignLeft | Qt::AlignVCenter);
    Uitleg = Tekst(this, QStringLiteral("TafelkaartUitleg"), {rechts, 40, rechtsBreedte, 34},
                   QStringLiteral("rijen: tafels\nkolommen: vermenigvuldigers"), 13,
                   Qt::AlignLeft | Qt::AlignTop);
    Sier(*Titel);
    Sier(*Uitleg);
    GrensLabel = Tekst(this, QStringLiteral("VlotGrensLabel"), {rechts, 78, 92, 24},
                       QStringLiteral("Vlot binnen:"), 13, Qt::AlignLeft | Qt::AlignVCenter);
    // Entries are added in GrensVan's order, so combo index i stands for GrensVan(i) in both
    // directions.
    VlotGrens = new QComboBox(this);
    VlotGrens->setObjectName(QStringLiteral("VlotGrens"));
    VlotGrens->setGeometry(rechts + 96, 78, rechtsBreedte - 96, 24);
    VlotGrens->setFont(Lettertype(MsSansSerif, 13, Vet));
    for (int i = 0; i < aantalGrenzen; ++i)
        VlotGrens->addItem(GrensTekst(i));
    GrensLabel->setBuddy(VlotGrens);
    // activated fires only on the pupil's own choice, so Toon's setCurrentIndex does not echo a
    // GrensGekozen back. The range check discards -1.
    connect(VlotGrens, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && i < aantalGrenzen) emit GrensGekozen(GrensVan(i));
    });
}

void TTafelkaart::MaakLegende() {
    const TKaartStaat staten[] = {TKaartStaat::NietGemaakt, TKaartStaat::Fout, TKaartStaat::Goed,
                                  TKaartStaat::Vlot};
    for (int i = 0; i < 4; ++i) {
        // The four samples sit at y 108, 133, 158 and 183, ending above the first button at 209.
        const int boven = 108 + 25 * i;
        auto* voorbeeld = new TKaartCel(this);
        // Names Legende1 to Legende4 follow the staten order, so Legende4 is the Vlot sample.
        voorbeeld->setObjectName(QStringLiteral("Legende%1Voorbeeld").arg(i + 1));
        voorbeeld->setGeometry(rechts, boven, 40, 22);
        voorbeeld->ZetVoorbeeld(staten[i]);
        Sier(*voorbeeld);
        legendeTeksten[i] = Tekst(this, QStringLiteral("Legende%1").arg(i + 1),
                                  {rechts + 48, boven, rechtsBreedte - 48, 22},
                                  StaatTekst(staten[i]), 13, Qt::AlignLeft | Qt::AlignVCenter);
        Sier(*legendeTeksten[i]);
    }
}

void TTafelkaart::MaakKnoppen() {
    // These object names are the keys that the help, tooltip and shortcut tables look up.
    OefenDezeKnop = MaakKnop(this, QStringLiteral("OefenDezeKnop"),
                             {rechts, 209, rechtsBreedte, 28}, QStringLiteral("OEFEN DEZE"));
    OefenDezeKnop->setFont(Lettertype(MsSansSerif, 16, Vet));
    ZetTekstKleur(OefenDezeKnop, Kleur::Kastanje);
    SluitKnop = MaakKnop(this, QStringLiteral("TafelkaartSluiten"),
                         {rechts, 240, rechtsBreedte, 24}, QStringLiteral("SLUITEN"));
    SluitKnop->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(SluitKnop, Kleur::Marine);
    KaartAfdrukKnop = MaakKnop(this, QStringLiteral("KaartAfdrukKnop"),
                               {rechts, 266, rechtsBreedte, 24}, QStringLiteral("AFDRUKKEN"));
    KaartAfdrukKnop->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(KaartAfdrukKnop, Kleur::Marine);
    DiplomaKnop = MaakKnop(this, QStringLiteral("DiplomaKnop"), {rechts, 292, rechtsBreedte, 24},
                           QStringLiteral("TAFELDIPLOMA"));
    DiplomaKnop->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(DiplomaKnop, Kleur::Marine);
}

// Under the grid: the code to take along, and the field for the code of last time.
void TTafelkaart::MaakCode() {
    // Empty until ToonCode writes the first line.
    VoortgangsCode = Tekst(this, QStringLiteral("VoortgangsCode"),
                           {rooster.left(), codeBoven, rooster.width(), 22}, QString(), 16,
                           Qt::AlignLeft | Qt::AlignVCenter);
    // A label the pupil can reach with Tab, so that a screen reader spells the code.
    VoortgangsCode->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
    VoortgangsCode->setFocusPolicy(Qt::StrongFocus);
    CodeInvoerLabel =
        Tekst(this, QStringLiteral("CodeInvoerLabel"), {rooster.left(), invoerBoven, 146, 26},
              QStringLiteral("Code van vorige keer:"), 13, Qt::AlignLeft | Qt::AlignVCenter);
    Sier(*CodeInvoerLabel);
    // Room for a code typed with spaces, or pasted with a line end.
    CodeInvoer = MaakVeld(this, QStringLiteral("CodeInvoer"),
                          {rooster.left() + 148, invoerBoven, 190, 26}, QString(), 64);
    CodeInvoer->setFont(Lettertype(MsSansSerif, 13, Vet));
    CodeInvoerLabel->setBuddy(CodeInvoer);
    CodeMelding = Tekst(this, QStringLiteral("CodeMelding"),
                        {rooster.left() + 344, invoerBoven, rooster.width() - 344, 26}, QString(),
                        11, Qt::AlignLeft | Qt::AlignVCenter);
    // The longest message takes two lines.
    CodeMelding->setWordWrap(true);
    ZetTekstKleur(CodeMelding, Kleur::Geel);
    CodeMelding->hide(); // until a code was read
}

// A missing code shows as "geen".
void TTafelkaart::ToonCode(const std::optional<std::string>& code) {
    const QString tekst = code ? QString::fromStdString(*code) : QStringLiteral("geen");
    const QString regel = QStringLiteral("Code voor de volgende keer: ") + tekst;
    // Returns when the line is unchanged, so the accessible name and description are not set again
    // on every Toon.
    if (VoortgangsCode->text() == regel) return;
    VoortgangsCode->setText(regel);
    // The name stays fixed. The description carries the code as SpelCode spells it, or the reason
    // there is no code.
    VoortgangsCode->setAccessibleName(QStringLiteral("Code voor de volgende keer"));
    VoortgangsCode->setAccessibleDescription(
        code ? QString::fromStdString(SpelCode(*code))
             : QStringLiteral("geen: de datum van deze computer past niet in een code"));
}

// days = vandaag - Dag: with vandaag 100 and Dag 97 the message reads "3 dagen geleden". Zero or a
// negative value reads "van vandaag".
QString TTafelkaart::CodeMeldingTekst(const TCodeLezing& lezing, std::int32_t vandaag) {
    if (lezing.Voortgang) {
        const std::int32_t dagen = vandaag - lezing.Voortgang->Dag;
        if (dagen <= 0) return QStringLiteral("Code gelezen: van vandaag");
        return dagen == 1 ? QStringLiteral("Code gelezen: 1 dag geleden")
                          : QStringLiteral("Code gelezen: %1 dagen geleden").arg(dagen);
    }
    // Only a KlopNiet failure with a known position points at a character. Every other failure
    // gets the general sentence.
    if (lezing.Fout == TCodeFout::KlopNiet && lezing.Teken)
        return QStringLiteral("Deze code klopt niet: kijk nog eens naar teken %1")
            .arg(*lezing.Teken);
    return QStringLiteral("Deze code klopt niet");
}

QString TTafelkaart::HerkomstTekst(const TKaartFeit& feit) {
    // No earlier knowledge gives an empty text, and Zet then falls back to showing today's time.
    if (!feit.Eerder) return {};
    const QString staat =
        *feit.Eerder == TCodeStaat::Vlot ? QStringLiteral("vlot") : QStringLiteral("nog niet vlot");
    const std::int32_t dagen = feit.DagenGeleden;
    // With DagenGeleden 3 and Vlot the result is "3 dagen geleden: vlot"; 0 or less reads "eerder
    // vandaag".
    const QString wanneer = dagen <= 0   ? QStringLiteral("eerder vandaag")
                            : dagen == 1 ? QStringLiteral("1 dag geleden")
                                         : QStringLiteral("%1 dagen geleden").arg(dagen);
    return wanneer + QStringLiteral(": ") + staat;
}

QString TTafelkaart::SecondenTekst(std::int64_t ms) {
    // Rounds to the nearest tenth with halves up, and negative times count as 0. 2449 gives (2449
    // + 50) / 100 = 24, "2,4 seconden"; 2450 gives 25, "2,5 seconden". The decimal comma is
    // written by hand.
    const std::int64_t tienden = (std::max<std::int64_t>(ms, 0) + 50) / 100;
    return QStringLiteral("%1,%2 seconden").arg(tienden / 10).arg(tienden % 10);
}

void TTafelkaart::NeemFocus() { Rooster->NeemFocus(); }

// The same words feed the legend, each cell's accessible name and the printed page.
QString TTafelkaart::StaatTekst(TKaartStaat staat) {
    switch (staat) {
    case TKaartStaat::Goed:
        return QStringLiteral("goed");
    case TKaartStaat::Fout:
        return QStringLiteral("fout");
    case TKaartStaat::Vlot:
        return QStringLiteral("vlot");
    case TKaartStaat::NietGemaakt:
        break;
    }
    return QStringLiteral("nog niet gemaakt");
}

QString TTafelkaart::BuitenTekst(const TKaartVorm& vorm) {
    // Returns empty only when there are no facts beyond the grid, right or wrong.
    if (vorm.BuitenGoed == 0 && vorm.BuitenFout == 0) return {};
    return QStringLiteral("Buiten de kaart: %1 goed, %2 fout")
        .arg(vorm.BuitenGoed)
        .arg(vorm.BuitenFout);
}

TKaartPaginaTeksten TTafelkaart::PaginaTeksten(const TKaartVorm& vorm, const QString& datum) {
    TKaartPaginaTeksten t;
    // Each slot in Staten is indexed by the state's own numeric value, so the printed legend uses
    // the same words as the screen.
    for (const auto staat : {TKaartStaat::NietGemaakt, TKaartStaat::Fout, TKaartStaat::Goed,
                             TKaartStaat::Vlot})
        t.Staten[static_cast<std::size_t>(staat)] = StaatTekst(staat).toStdString();
    t.Buiten = BuitenTekst(vorm).toStdString();
    t.Datum = datum.toStdString();
    return t;
}

void TTafelkaart::Schik(const TKaartVorm& vorm) {
    // A shape without 0 starts at 1, so with NulTafel false and HoogsteTafel 10 there are 10 rows.
    const int eersteTafel = vorm.NulTafel ? 0 : 1;
    const int eersteVermenigvuldiger = vorm.NulVermenigvuldiger ? 0 : 1;
    const int laatsteTafel = static_cast<int>(vorm.HoogsteTafel);
    const int laatsteVermenigvuldiger = static_cast<int>(vorm.HoogsteVermenigvuldiger);
    const int rijen = laatsteTafel - eersteTafel + 1;
    const int kolommen = laatsteVermenigvuldiger - eersteVermenigvuldiger + 1;
    // For 10 columns from 1, 558 / 10 = 55 is capped to 54; for 10 rows, 200 / 10 = 20 is under
    // the 24 cap.
    const int b = std::min(celBreedte, (rooster.width() - kopBreedte) / kolommen);
    const int h = std::min(celHoogte, (rooster.height() - kopHoogte) / rijen);
    // Smaller type once the cells shrink, so that a product and its mark still fit.
    const QFont letter = Lettertype(MsSansSerif, b >= 50 && h >= 20 ? 16 : 13, Vet);

    for (int i = 0; i <= grootste; ++i) {
        const bool tafel = i >= eersteTafel && i <= laatsteTafel;
        const bool vermenigvuldiger = i >= eersteVermenigvuldiger && i <= laatsteVermenigvuldiger;
        tafelKoppen[i]->setVisible(tafel);
        vermenigvuldigerKoppen[i]->setVisible(vermenigvuldiger);
        if (tafel) {
            // Table headers are 6 pixels narrower than the header column, so right-aligned numbers
            // keep a gap before the cells.
            tafelKoppen[i]->setGeometry(0, kopHoogte + (i - eersteTafel) * h, kopBreedte - 6, h);
            tafelKoppen[i]->setFont(letter);
        }
        if (vermenigvuldiger) {
            vermenigvuldigerKoppen[i]->setGeometry(kopBreedte + (i - eersteVermenigvuldiger) * b, 0,
                                                   b, kopHoogte);
            vermenigvuldigerKoppen[i]->setFont(letter);
        }
    }
    for (int t = 0; t <= grootste; ++t)
        for (int v = 0; v <= grootste; ++v) {
            TKaartCel* cel = Rooster->Cel(t, v);
            const bool erop = t >= eersteTafel && t <= laatsteTafel &&
                              v >= eersteVermenigvuldiger && v <= laatsteVermenigvuldiger;
            if (erop) {
                cel->setGeometry(kopBreedte + (v - eersteVermenigvuldiger) * b,
                                 kopHoogte + (t - eersteTafel) * h, b, h);
                cel->setFont(letter);
            }
            // Cells outside the shape are hidden here, and keyPressEvent skips hidden cells.
            cel->setVisible(erop);
        }
}

void TTafelkaart::Toon(const TKaartBeeld& beeld, const TVlotGrens& grens, bool oefent) {
    const TKaartVorm& vorm = beeld.Vorm;
    // ooitGeschikt forces the first call through Schik. A default geschikt could otherwise equal
    // the first shape and leave every cell hidden and unplaced.
    const bool zelfdeVorm = ooitGeschikt && vorm.HoogsteTafel == geschikt.HoogsteTafel &&
                            vorm.HoogsteVermenigvuldiger == geschikt.HoogsteVermenigvuldiger &&
                            vorm.NulTafel == geschikt.NulTafel &&
                            vorm.NulVermenigvuldiger == geschikt.NulVermenigvuldiger;
    if (!zelfdeVorm) Schik(vorm);
    geschikt = vorm;
    ooitGeschikt = true;

    // Only the facts listed in beeld are updated. Any other cell keeps what Zet last gave it, and
    // facts above 12 are skipped.
    for (const TKaartFeit& f : beeld.Cellen)
        if (f.Tafel <= grootste && f.Vermenigvuldiger <= grootste)
            Rooster->Cel(int(f.Tafel), int(f.Vermenigvuldiger))
                ->Zet(f.Tafel, f.Vermenigvuldiger, f.Staat, f.LaatsteTijdMs, f.ProductVerborgen,
                      HerkomstTekst(f));

    // Starts at the last entry, "geen tijd", and takes the last index whose limit equals grens. An
    // empty grens matches only that final entry.
    int keuze = aantalGrenzen - 1;
    for (int i = 0; i < aantalGrenzen; ++i)
        if (GrensVan(i) == grens) keuze = i;
    // Set only when different. setCurrentIndex does not emit activated, so no GrensGekozen
    // follows.
    if (VlotGrens->currentIndex() != keuze) VlotGrens->setCurrentIndex(keuze);

    const bool buiten = vorm.BuitenGoed > 0 || vorm.BuitenFout > 0;
    const QString buitenTekst = BuitenTekst(vorm);
    if (Buiten->text() != buitenTekst) Buiten->setText(buitenTekst);
    Buiten->setVisible(buiten);

    // Practice takes the weak facts; during practice the button closes the map.
    OefenDezeKnop->setEnabled(oefent || !beeld.Zwak.empty());

    // The grid's name, read when the map opens: the facts to practise first, then the counts.
    QStringList zwakNamen;
    for (const TKaartFeit& f : beeld.Zwak)
        zwakNamen << FeitNaam(f.Tafel, f.Vermenigvuldiger, f.ProductVerborgen);
    const auto feiten = [](std::int32_t n) {
        // Singular for one fact: "1 feit", otherwise "3 feiten".
        return n == 1 ? QStringLiteral("1 feit") : QStringLiteral("%1 feiten").arg(n);
    };
    QStringList zinnen;
    if (!zwakNamen.isEmpty())
        zinnen << QStringLiteral("Nog oefenen: ") + zwakNamen.join(QStringLiteral(", "));
    if (beeld.AantalFout > 0) zinnen << QStringLiteral("Fout: %1").arg(feiten(beeld.AantalFout));
    if (beeld.AantalGoed > 0) zinnen << QStringLiteral("Goed: %1").arg(feiten(beeld.AantalGoed));
    if (beeld.AantalVlot > 0) zinnen << QStringLiteral("Vlot: %1").arg(feiten(beeld.AantalVlot));
    if (buiten) zinnen << buitenTekst;
    // Example: "Tafelkaart. Nog oefenen: …. Fout: 2 feiten. Vlot: 1 feit"; with no sentences the
    // fixed "nog niets gecontroleerd" text is used.
    const QString naam = zinnen.isEmpty()
                             ? QStringLiteral("Tafelkaart: nog niets gecontroleerd")
                             : QStringLiteral("Tafelkaart. ") + zinnen.join(QStringLiteral(". "));
    // As with the cells, the name is written only when it has changed.
    if (Rooster->accessibleName() != naam) Rooster->setAccessibleName(naam);
}
