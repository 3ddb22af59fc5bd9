// Building the main window: its controls, area by area, and the wiring of their events. The
// reactions live in Unit1.cpp.
#include "Unit1.h"

#include "Gebeurtenissen.h"
#include "Opmaak.h"
#include "Print1.h"
#include "Tafelkaart.h"
#include "Teksten.h"
#include "Toegankelijkheid.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace {

// Tops of the ten rows: labels, answer field, verdict; and the number label's left.
struct TRijPlaats {
    int nummerLinks, labels, veld, oordeel;
};
// Indexed by k - 1 for rows k = 1 to 10 in MaakOefenVlak. The number label's top and size are
// adjusted there for rows 3 and 10; the other values are used as they stand.
constexpr TRijPlaats rijPlaatsen[10] = {
    {12, 36, 34, 36},    {12, 63, 61, 64},    {12, 90, 88, 91},    {12, 117, 115, 117},
    {11, 144, 142, 143}, {11, 171, 169, 172}, {11, 198, 196, 198}, {11, 225, 223, 225},
    {11, 252, 250, 252}, {3, 280, 278, 280},
};

// Builds object names such as "Oef3Result" for k = 3 and deel "Result". Help texts, tooltips and
// shortcuts are later looked up by these names, so renaming a part here detaches them.
QString RijNaam(int k, const char* deel) {
    return QStringLiteral("Oef%1%2").arg(k).arg(QLatin1String(deel));
}

} // namespace

// The order matters. Font substitutes and accessibility are set before any control exists, and the
// event adapter before the builders. KoppelGebeurtenissen follows every Maak* call because its
// findChildren passes reach only widgets that already exist. Controls built later (MaakTafelkaart,
// MaakDiploma, MaakOefenen) wire themselves.
TForm1::TForm1(QWidget* ouder) : QWidget(ouder) {
    ZetLettertypeVervangers();
    ZetToegangIn();
    setObjectName(QStringLiteral("Form1"));
    // Fixed in size; its kind of window, its place and its activation are the event adapter's.
    setWindowTitle(QStringLiteral("Quorbel v.6.1 (DRK)"));
    setWindowIcon(SvgIcoon(QStringLiteral(":/beelden/icoon.svg"), {64, 64}));
    setFixedSize(888, 647);
    ZetKlassiekPalet(this);
    ZetAchtergrond(this, Kleur::KnopSchaduw);
    setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(this, Kleur::Zwart);
    // No-drop over the background and everything on it that sets no pointer of its own.
    setCursor(GeenNeerzetCursor());

    // A child of the window, yet deleted first in the destructor, ahead of Qt's own cleanup of
    // children.
    gebeurtenissen = new TGebeurtenissen(this);
    gebeurtenissen->MaakGewoonVenster();
    MaakInstellingen();
    MaakBovenbalk();
    MaakOefenVlak();
    MaakPuntenVlak();
    MaakKnoppen();
    MaakUitslagVlak();
    MaakInfoVlak();

    // A QTextDocument rather than a widget, so the findChildren<QWidget*> passes below never touch
    // it.
    RichEdit1 = new QTextDocument(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setDefaultFont(Lettertype(TimesNewRoman, 16, Gewoon));
    // The title is read from PrintVerzoek each time the dialog is called, not when the lambda is
    // made, so the proposed file name follows the current print request.
    PrinterSetupDialog1 = [this](QPrinter& p) {
        return SysteemPrinterKeuze(p, this, QString::fromStdString(PrintVerzoek.Titel));
    };
    // The map's printer choice always proposes the same file name.
    KaartPrinterKeuze = [this](QPrinter& p) {
        return SysteemPrinterKeuze(p, this, QStringLiteral("Tafelkaart"));
    };
    // No interval is set and the timer is not started here; its timeout is connected in
    // KoppelSneltoetsenEnHulp.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));

    // Runs only after all areas are built, so that the window-wide passes over findChildren
    // include every control made above.
    KoppelGebeurtenissen();
    ZetVasteNamen(*this);
    FormCreate();
}

// The adapter goes first: closing the window while its members are gone reports events still.
TForm1::~TForm1() { delete gebeurtenissen; }

// ---- Building the window ----------------------------------------------------------------

void TForm1::MaakInstellingen() {
    Instellingen = new QGroupBox(QStringLiteral("Instellingen"), this);
    Instellingen->setObjectName(QStringLiteral("Instellingen"));
    Instellingen->setGeometry(24, 9, 841, 89);
    ZetAchtergrond(Instellingen, Kleur::Blauwgroen);
    ZetTekstKleur(Instellingen, Kleur::Wit);

    // Parent of everything below except the check boxes of Groep1; the coordinates are relative to
    // the group box.
    auto* g = Instellingen;
    Label1 = MaakLabel(g, QStringLiteral("Label1"), {94, 16}, QStringLiteral(" Max. tafel  :"));
    // The second member is given the same text the field starts with, "10".
    MaxTerm1 = {MaakVeld(g, QStringLiteral("MaxTerm1"), {181, 16, 57, 17}, "10", 6), "10", false};
    Label3 =
        MaakLabel(g, QStringLiteral("Label3"), {12, 40}, QStringLiteral("Max. vermenigvuldiger :"));
    MaxTerm2 = {MaakVeld(g, QStringLiteral("MaxTerm2"), {180, 40, 58, 17}, "10", 6), "10", false};
    Label4 = MaakLabel(g, QStringLiteral("Label4"), {61, 64}, QStringLiteral("Timer (minuten) :"));
    TimerMinuten = {MaakVeld(g, QStringLiteral("TimerMinuten"), {179, 64, 59, 17}, "0", 3), "0",
                    false};
    for (auto* v : {MaxTerm1.veld, MaxTerm2.veld, TimerMinuten.veld})
        ZetTekstKleur(v, Kleur::Zwart);

    // A plain frame that only draws the box. The three check boxes are children of the group box,
    // not of this frame, and sit inside it by coordinates: the frame spans x 246 to 443, the boxes
    // start at 274.
    auto* kader = new QFrame(g);
    kader->setObjectName(QStringLiteral("RadioGroup1"));
    kader->setGeometry(246, 0, 197, 89);
    kader->setFrameStyle(QFrame::Box | QFrame::Sunken);
    RadioGroup1 = kader;
    Positief = MaakVinkje(g, QStringLiteral("Positief"), {274, 17, 129, 17},
                          QStringLiteral("Enkel positief"), true, false);
    Negatief = MaakVinkje(g, QStringLiteral("Negatief"), {274, 41, 129, 17},
                          QStringLiteral("Enkel negatief"), false, false);
    PositiefNegatief = MaakVinkje(g, QStringLiteral("PositiefNegatief"), {274, 63, 159, 17},
                                  QStringLiteral("Positief én Negatief"), false, false);

    // Its three check boxes are its own children, so their coordinates count from the panel's
    // corner at 442, 8.
    Groep1 = new TPaneel(g, QStringLiteral("Groep1"), {442, 8, 259, 80}, Kleur::Blauwgroen, false,
                         TPaneel::Bevel::Verhoogd, 1);
    KlassiekTafelen = MaakVinkje(Groep1, QStringLiteral("KlassiekTafelen"), {102, 8, 141, 17},
                                 QStringLiteral("Klassiek tafelen :"), false, true);
    VariabeleVermenigvuldiger =
        MaakVinkje(Groep1, QStringLiteral("VariabeleVermenigvuldiger"), {20, 31, 223, 17},
                   QStringLiteral("Variabele vermenigvuldiger :"), true, true);
    OnderliggendeTafels =
        MaakVinkje(Groep1, QStringLiteral("OnderliggendeTafels"), {37, 54, 206, 17},
                   QStringLiteral("Ook onderliggende tafels :"), false, true);

    Image3 = MaakBeeld(g, QStringLiteral("Image3"), {718, 30, 37, 36},
                       QStringLiteral(":/beelden/printer.svg"));
    Image1 = MaakBeeld(g, QStringLiteral("Image1"), {787, 32, 35, 33},
                       QStringLiteral(":/beelden/icoon.svg"));
}

void TForm1::MaakBovenbalk() {
    Image4 = MaakBeeld(this, QStringLiteral("Image4"), {26, 104, 57, 25},
                       QStringLiteral(":/beelden/stop.svg"));
    Label36 =
        MaakLabel(this, QStringLiteral("Label36"), {152, 109}, QStringLiteral("Oefening nr. : :"));
    Reeksteller = MaakLabel(this, QStringLiteral("Reeksteller"), {256, 105}, QStringLiteral("1"));
    Reeksteller->setFont(Lettertype(MsSansSerif, 19, Vet));
    ZetAchtergrond(Reeksteller, Kleur::Geel);
    Reeksteller->adjustSize();

    // Hidden at start; KoppelKnoppen registers it as the cancel button.
    OKKnop1 =
        MaakKnop(this, QStringLiteral("OKKnop1"), {353, 107, 62, 23}, QStringLiteral("RESET"));
    OKKnop1->setFont(Lettertype(MsSansSerif, 13, Vet | Cursief));
    ZetTekstKleur(OKKnop1, Kleur::Groen);
    OKKnop1->hide();

    // Shares the top bar's middle with Startknop, at x 431; both start hidden.
    KlokVenster = MaakLabel(this, QStringLiteral("KlokVenster"), {416, 106, 87, 24}, QString(),
                            Qt::AlignCenter);
    KlokVenster->setFont(Lettertype(MsSansSerif, 19, Vet));
    ZetTekstKleur(KlokVenster, Kleur::Rood);
    ZetAchtergrond(KlokVenster, Kleur::KnopTekst);
    KlokVenster->hide();

    Startknop =
        MaakKnop(this, QStringLiteral("Startknop"), {431, 107, 62, 22}, QStringLiteral("START"));
    Startknop->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(Startknop, Kleur::Groen);
    Startknop->hide();

    // In the free strip right of the clock.
    TafelkaartKnop = MaakKnop(this, QStringLiteral("TafelkaartKnop"), {745, 105, 120, 24},
                              QStringLiteral("TAFELKAART"));
    // MaakDiploma builds StopDiplomaKnop over this same rectangle, 745, 105, 120 by 24.
    // ZetDiplomaSlot shows that button only while a test runs, and it is raised over this one.
    TafelkaartKnop->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(TafelkaartKnop, Kleur::Marine);
}

void TForm1::MaakOefenVlak() {
    Panel1 = new TPaneel(this, QStringLiteral("Panel1"), {24, 134, 642, 314}, Kleur::ActieveRand,
                         true, TPaneel::Bevel::Verhoogd, 5);
    Panel1->setFont(Lettertype(Arial, 16, Vet | Cursief));
    // The italic heading font shared by the column heading and the ten number labels.
    const auto kop = Lettertype(MsSansSerif, 13, Vet | Cursief);
    Label38 = MaakLabel(Panel1, QStringLiteral("Label38"), {14, 7},
                        QStringLiteral("Nr.  Vermenigvuldiger               Tafel                 "
                                       "                 Product                            Test"));
    Label38->setFont(kop);
    ZetTekstKleur(Label38, Kleur::Marine);
    Label38->adjustSize();

    // Links each row's answer field to the next in the Tab order, so Tab runs from row 1 down to
    // row 10.
    QWidget* vorigVeld = nullptr;
    for (int k = 1; k <= 10; ++k) {
        const auto& p = rijPlaatsen[k - 1];
        // Row 3's label top becomes 91 instead of the table's 90. Row 10 is 29 wide instead of 21,
        // as its text "10)" has one character more.
        auto* nummer = MaakLabel(Panel1, QStringLiteral("Label%1Nr").arg(k),
                                 {p.nummerLinks, k == 3 ? 91 : p.labels, k == 10 ? 29 : 21, 18},
                                 QStringLiteral("%1)").arg(k), Qt::AlignLeft | Qt::AlignTop);
        nummer->setFont(kop);
        ZetTekstKleur(nummer, Kleur::Marine);
        Sier(*nummer);

        TRij& rij = rijen[k - 1];
        // The zeros are only starting text: ToonDiplomaTiental and the drill overwrite or clear
        // it.
        rij.Term1 = MaakLabel(Panel1, RijNaam(k, "Term1"), {50, p.labels, 106, 18},
                              QStringLiteral("00000000000"), Qt::AlignRight | Qt::AlignTop);
        Sier(*MaakLabel(Panel1, QStringLiteral("LabelMaal%1").arg(k), {171, p.labels},
                        QStringLiteral("x")));
        rij.Term2 = MaakLabel(Panel1, RijNaam(k, "Term2"), {196, p.labels, 106, 18},
                              QStringLiteral("00000000000"), Qt::AlignLeft | Qt::AlignTop);
        Sier(*MaakLabel(Panel1, QStringLiteral("LabelIs%1").arg(k), {311, p.labels},
                        QStringLiteral("=")));
        // The answer field's name says the exercise and, once checked, its verdict: the terms
        // and the verdict label need not be read twice.
        Sier(*rij.Term1);
        Sier(*rij.Term2);
        rij.Result = MaakVeld(Panel1, RijNaam(k, "Result"), {337, p.veld, 191, 20},
                              QStringLiteral("00000000000000000000"), 20);
        // StrongFocus keeps the answer fields in the Tab chain. ZetFocusEnWijzers gives buttons
        // and check boxes ClickFocus only, and the settings fields too.
        rij.Result->setFocusPolicy(Qt::StrongFocus);
        rij.Result->setCursor(Qt::ArrowCursor);
        // The width comes from the member oordeelBreedte. Row 5's label is 18 high instead of 16.
        rij.Kontrol = MaakLabel(Panel1, RijNaam(k, "Kontrol"),
                                {549, p.oordeel, oordeelBreedte, k == 5 ? 18 : 16}, QString(),
                                Qt::AlignLeft | Qt::AlignTop);
        Sier(*rij.Kontrol);
        // Skipped for row 1, which has no field before it.
        if (vorigVeld) setTabOrder(vorigVeld, rij.Result);
        vorigVeld = rij.Result;
    }
}

// The points area to the right of the exercise rows, at x 687.
void TForm1::MaakPuntenVlak() {
    Panel2 = new TPaneel(this, QStringLiteral("Panel2"), {687, 134, 177, 313},
                         Kleur::InactieveTitel, true, TPaneel::Bevel::Verlaagd, 5, 5);
    const auto kop = Lettertype(MsSansSerif, 13, Vet | Cursief);
    Label41 =
        MaakLabel(Panel2, QStringLiteral("Label41"), {24, 28}, QStringLiteral("Behaalde punten"));
    Label6 =
        MaakLabel(Panel2, QStringLiteral("Label6"), {35, 66, 105, 37}, QString(), Qt::AlignCenter);
    Label14 = MaakLabel(Panel2, QStringLiteral("Label14"), {72, 135}, QStringLiteral("OP"));
    Label8 =
        MaakLabel(Panel2, QStringLiteral("Label8"), {35, 197, 105, 37}, QString(), Qt::AlignCenter);
    Label40 =
        MaakLabel(Panel2, QStringLiteral("Label40"), {26, 260}, QStringLiteral("Maximum punten"));
    // The font is set before adjustSize, since adjustSize measures with the font the label has at
    // that moment.
    for (auto* l : {Label41, Label40}) {
        l->setFont(kop);
        ZetTekstKleur(l, Kleur::Marine);
        l->adjustSize();
    }
    Label6->setFont(Lettertype(MsSansSerif, 32, Vet));
    ZetTekstKleur(Label6, Kleur::Geel);
    Label8->setFont(Lettertype(MsSansSerif, 32, Vet));
    ZetTekstKleur(Label8, Kleur::Blauw);
    Label14->setFont(Lettertype(MsSansSerif, 24, Vet));
    // Sized after its font is set, for the same reason as the two headings above.
    Label14->adjustSize();
}

void TForm1::MaakKnoppen() {
    // Hidden at start. BeeindigDiploma restores its visibility from the drill's snapshot after a
    // test.
    VolgendeOefening = MaakKnop(this, QStringLiteral("VolgendeOefening"), {68, 456, 262, 24},
                                QStringLiteral("VOLGENDE OEFENING"));
    VolgendeOefening->setFont(Lettertype(Arial, 16, Vet));
    ZetTekstKleur(VolgendeOefening, Kleur::Kastanje);
    VolgendeOefening->hide();

    // Disabled during a test by ZetDiplomaSlot, together with VolgendeOefening and the settings.
    Kontroleer = MaakKnop(this, QStringLiteral("Kontroleer"), {397, 455, 136, 23},
                          QStringLiteral("CONTROLEER"));
    Kontroleer->setFont(Lettertype(ArialUnicodeMs, 16, Vet));
    ZetTekstKleur(Kontroleer, Kleur::Paars);

    // Read-only and plain text, with ClickFocus so Tab never stops in it. The mouse-move handlers
    // fill and clear it through ToonHelp and WisHelp.
    Help = new QTextEdit(this);
    Help->setObjectName(QStringLiteral("Help"));
    Help->setGeometry(24, 488, 841, 147);
    Help->setReadOnly(true);
    Help->setAcceptRichText(false);
    Help->setFrameStyle(QFrame::NoFrame);
    Help->setFocusPolicy(Qt::ClickFocus);
    QPalette p = Help->palette();
    p.setColor(QPalette::Base, Kleur::Grijs);
    p.setColor(QPalette::Text, Kleur::Zwart);
    Help->setPalette(p);
    // A QTextEdit's viewport carries its own text cursor, so it is given the window's no-drop
    // cursor to match the background.
    Help->viewport()->setCursor(cursor());
}

// Spans x 24 to 865, covering both the exercise rows and the points area. It starts hidden and
// shows the arrow-with-stop cursor over all of it.
void TForm1::MaakUitslagVlak() {
    Panel3 = new TPaneel(this, QStringLiteral("Panel3"), {24, 136, 841, 313}, Kleur::Bureaublad,
                         false, TPaneel::Bevel::Verlaagd, 3, 3);
    const auto wit19 = Lettertype(MsSansSerif, 19, Vet);
    const auto groot = Lettertype(MsSansSerif, 32, Vet);
    Label47 = MaakLabel(Panel3, QStringLiteral("Label47"), {370, 44, 116, 24},
                        QStringLiteral("Puntentotaal"), Qt::AlignCenter);
    Label48 = MaakLabel(Panel3, QStringLiteral("Label48"), {376, 116}, QString());
    Label50 = MaakLabel(Panel3, QStringLiteral("Label50"), {414, 124}, QStringLiteral("OP"));
    Label49 = MaakLabel(Panel3, QStringLiteral("Label49"), {480, 114}, QString());
    Label51 = MaakLabel(Panel3, QStringLiteral("Label51"), {348, 209, 98, 41}, QString(),
                        Qt::AlignRight | Qt::AlignTop);
    Label52 = MaakLabel(Panel3, QStringLiteral("Label52"), {456, 208}, QStringLiteral("%"));
    for (auto* l : {Label47, Label50}) {
        l->setFont(wit19);
        ZetTekstKleur(l, Kleur::Wit);
    }
    for (auto* l : {Label48, Label49}) {
        l->setFont(groot);
        ZetTekstKleur(l, Kleur::Geel);
    }
    Label51->setFont(groot);
    ZetTekstKleur(Label51, Kleur::Limoen);
    Label52->setFont(groot);
    ZetTekstKleur(Label52, Kleur::Wit);
    // These two keep their size only after their fonts are set; the others have fixed rectangles.
    for (auto* l : {Label50, Label52})
        l->adjustSize();

    // Beside those, in the panel's free space and its style: what the two figures count, the
    // pace on the left and the facts to practise on the right.
    const auto wit13 = Lettertype(MsSansSerif, 13, Vet);
    const auto rechts = Qt::AlignRight | Qt::AlignTop, links = Qt::AlignLeft | Qt::AlignTop;
    const auto midden = Qt::AlignHCenter | Qt::AlignTop;
    GoedOnderschrift = MaakLabel(Panel3, QStringLiteral("GoedOnderschrift"), {256, 156, 120, 17},
                                 QStringLiteral("goed"), rechts);
    GemaaktOnderschrift = MaakLabel(Panel3, QStringLiteral("GemaaktOnderschrift"),
                                    {480, 156, 120, 17}, QStringLiteral("gemaakt"), links);
    GoedPerMinuut =
        MaakLabel(Panel3, QStringLiteral("GoedPerMinuut"), {30, 110, 220, 30}, QString(), midden);
    GoedPerMinuutOnderschrift =
        MaakLabel(Panel3, QStringLiteral("GoedPerMinuutOnderschrift"), {30, 142, 220, 17},
                  QStringLiteral("goed per minuut"), midden);
    SecondenPerOefening = MaakLabel(Panel3, QStringLiteral("SecondenPerOefening"),
                                    {30, 205, 220, 30}, QString(), midden);
    SecondenPerOefeningOnderschrift =
        MaakLabel(Panel3, QStringLiteral("SecondenPerOefeningOnderschrift"), {30, 237, 220, 17},
                  QStringLiteral("seconden per oefening"), midden);
    NogOefenenKop = MaakLabel(Panel3, QStringLiteral("NogOefenenKop"), {600, 44, 225, 24},
                              QStringLiteral("Nog oefenen:"), links);
    // A tall box for a multi-line list. PlainText keeps its contents from being read as rich text.
    NogOefenen =
        MaakLabel(Panel3, QStringLiteral("NogOefenen"), {600, 76, 225, 222}, QString(), links);
    for (auto* l : {GoedOnderschrift, GemaaktOnderschrift, GoedPerMinuutOnderschrift,
                    SecondenPerOefeningOnderschrift}) {
        l->setFont(wit13);
        ZetTekstKleur(l, Kleur::Wit);
    }
    for (auto* l : {GoedPerMinuut, SecondenPerOefening}) {
        l->setFont(Lettertype(MsSansSerif, 24, Vet));
        ZetTekstKleur(l, Kleur::Geel);
    }
    NogOefenenKop->setFont(wit19);
    ZetTekstKleur(NogOefenenKop, Kleur::Wit);
    NogOefenen->setFont(Lettertype(MsSansSerif, 16, Vet));
    NogOefenen->setTextFormat(Qt::PlainText);
    Panel3->setCursor(Qt::ForbiddenCursor); // unavailable, as the clock
    Panel3->hide();
}

// Top of the stacking order: the diploma, map and practice controls are each put under this panel
// with stackUnder(Info).
void TForm1::MaakInfoVlak() {
    Info = new TPaneel(this, QStringLiteral("Info"), {272, 33, 585, 304}, Kleur::Blauw, true,
                       TPaneel::Bevel::Verhoogd, 1);
    Info->setFont(Lettertype(MsSansSerif, 16, Gewoon));
    ZetTekstKleur(Info, Kleur::Geel);
    Info->ZetTitel(QStringLiteral("Info"));
    Info->setCursor(Qt::ArrowCursor);

    // The labels that size to their texts are sized when the panel opens (Image1Click): measuring
    // them now would load three fonts that nothing on the start screen uses.
    const auto links = Qt::AlignLeft | Qt::AlignVCenter;
    Label42 = MaakLabel(Info, QStringLiteral("Label42"), {58, 13, 0, 0},
                        QStringLiteral("Een product van :"), links);
    Label42->setFont(Lettertype(MsSansSerif, 13, Gewoon));
    Label43 = MaakLabel(Info, QStringLiteral("Label43"), {176, 8, 0, 0},
                        QStringLiteral("Het Quorbel-team"), links);
    Label43->setFont(Lettertype(MsSansSerif, 19, Vet | Cursief));
    Label46 = MaakLabel(Info, QStringLiteral("Label46"), {161, 31, 0, 0},
                        QStringLiteral("https://quorbel.example.org"), links);
    Label46->setFont(Lettertype(MsSansSerif, 13, Vet | Cursief));
    ZetTekstKleur(Label46, Kleur::Wit);
    Label44 = MaakLabel(Info, QStringLiteral("Label44"), {216, 75, 0, 0},
                        QStringLiteral("Quorbel v.6.1"), links);
    Label44->setFont(Lettertype(MsSansSerif, 16, Vet | Onderstreept));
    Label45 = MaakLabel(
        Info, QStringLiteral("Label45"), {16, 99, 526, 120},
        QStringLiteral("Flexibel Programma voor het oefenen met tafels van vermenigvuldiging. Het "
                       "programma is in te stellen van heel eenvoudig tot heel moeilijk, en bevat "
                       "de mogelijkheid om een schriftelijke opgave aan te maken en te printen. Er "
                       "is ook een timer aanwezig die het mogelijk maakt om te rekenen in "
                       "wedstrijdverband (zoveel mogelijk juiste oefeningen maken binnen een "
                       "vastgestelde tijd)."),
        Qt::AlignLeft | Qt::AlignTop);
    // Wraps inside its fixed 526 by 120 box instead of growing to fit.
    Label45->setWordWrap(true);
    ZetAchtergrond(Label45, Kleur::Blauw); // hides the panel's caption behind it
    Image2 = MaakBeeld(Info, QStringLiteral("Image2"), {537, 6, 33, 36},
                       QStringLiteral(":/beelden/icoon.svg"));
    // The button shows only an icon. KoppelKnoppen makes it the default button, so Enter presses
    // it.
    OKKnop = MaakKnop(Info, QStringLiteral("OKKnop"), {270, 258, 36, 25}, QString());
    OKKnop->setIcon(SvgIcoon(QStringLiteral(":/beelden/vinkje.svg"), {18, 18}));
    OKKnop->setIconSize({18, 18});
    Info->hide();
}

// ZetFocusEnWijzers goes first so that the later steps find the cursors and focus policies already
// set. The shortcut and help pass comes last.
void TForm1::KoppelGebeurtenissen() {
    ZetFocusEnWijzers();
    KoppelKnoppen();
    KoppelRijen();
    KoppelInstellingen();
    KoppelSneltoetsenEnHulp();
}

// Covers only controls that exist now. The map and diploma builders repeat the Besturing call and
// their own focus policy for their controls.
void TForm1::ZetFocusEnWijzers() {
    auto& g = *gebeurtenissen;
    // Cursors, focus and the reach of the Tab key: only the answer fields are in the Tab chain;
    // buttons, check boxes and settings fields take the focus on a click.
    for (auto* w : findChildren<QWidget*>()) {
        g.Besturing(w);
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) ||
            w->inherits("QSvgWidget"))
            w->setCursor(Qt::ArrowCursor);
        // Buttons and check boxes get ClickFocus so that Tab stays on the answer fields; the map's
        // and diploma's buttons are made StrongFocus again by their builders.
        if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w))
            w->setFocusPolicy(Qt::ClickFocus);
    }
    for (auto* v : {MaxTerm1.veld, MaxTerm2.veld, TimerMinuten.veld}) {
        v->setFocusPolicy(Qt::ClickFocus);
        v->setCursor(Qt::ArrowCursor);
    }
    // The clock is display only and shows the forbidden cursor, as the result panel does.
    KlokVenster->setCursor(Qt::ForbiddenCursor);
}

void TForm1::KoppelKnoppen() {
    auto& g = *gebeurtenissen;
    g.OpActivering([this] { FormActivate(); });
    g.OpKlik(Image4, [this] { Image4Click(); });
    g.OpKlik(Image1, [this] { Image1Click(); });
    g.OpKlik(Image3, [this] { Image3Click(); });
    g.OpKlik(OKKnop, [this] { OKKnopClick(); });
    // OKKnop presses on Enter and OKKnop1 on Esc.
    g.VoegStandaardKnopToe(OKKnop);
    g.VoegAnnuleerKnopToe(OKKnop1);
    g.OpKlik(TafelkaartKnop, [this] { TafelkaartKnopClick(); });
    // The keys of controls built later do nothing before then, as any key of a hidden control.
    g.ReserveerSneltoets(Sneltoets(QStringLiteral("OefenDezeKnop")));
    g.ReserveerSneltoets(Sneltoets(QStringLiteral("KaartAfdrukKnop")));
    g.ReserveerSneltoets(Sneltoets(QStringLiteral("StopOefenenKnop")));
    for (const char* naam : {"DiplomaKnop", "DiplomaNiveau", "DiplomaNaam", "DiplomaTijd",
                             "DiplomaBegin", "DiplomaSluiten", "StopDiplomaKnop"})
        g.ReserveerSneltoets(Sneltoets(QString::fromLatin1(naam)));
    g.ReserveerSneltoets(Sneltoets(QStringLiteral("CodeInvoer")));
}

// The ten rows' answer fields, and what the whole set of rows answers to.
void TForm1::KoppelRijen() {
    auto& g = *gebeurtenissen;
    for (int k = 1; k <= 10; ++k) {
        QLineEdit* veld = rijen[k - 1].Result;
        const auto rij = static_cast<std::size_t>(k - 1);
        // Three steps on each field's focus: the think time moves to this row, then the shared
        // settings handler, then the test's own focus tracking. DiplomaRijFocus does nothing when
        // no test runs or when the row already has the test's focus.
        g.OpFocusIn(veld, [this, rij] {
            DenkFocus(rij);
            MaxTerm1Enter();
            DiplomaRijFocus(rij);
        });
        g.OpKlik(veld, [this, k] { OefResultClick(k); });
        // During a test the key goes to DiplomaRijToets, with Shift held passed as backwards, so
        // Shift+Tab steps back. DiplomaRijToets returns false for keys other than Enter and Tab,
        // letting typed digits reach the field.
        g.OpToets(veld, [this, k, rij](QKeyEvent* e) {
            if (DiplomaLoopt())
                return DiplomaRijToets(rij, e->key(), e->modifiers() & Qt::ShiftModifier);
            return OefResultKeyPress(k, e->key());
        });
        // The think focus is cleared only if it still points at this row; if it already points
        // elsewhere or to none, it is left alone.
        g.OpFocusUit(veld, [this, k, rij] {
            OefResultExit(k);
            if (denkFocus == rij) DenkFocus(std::nullopt);
        });
        // Every text change is passed on with the row index from 0, while the click and key
        // handlers above take k from 1.
        g.OpInvoer(veld, [this, rij](const QString& tekst) { RijInvoer(rij, tekst); });
    }
    g.OpActiefWissel([this](bool actief) { ActiefWissel(actief); });
    // A screen reader starting makes "geen tijd" the limit unless the pupil picked one.
    g.OpHulpmiddel([this] { ToonGrens(); });
    g.OpKlik(Kontroleer, [this] { KontroleerClick(); });
    g.OpKlik(VolgendeOefening, [this] { VolgendeOefeningClick(); });
}

void TForm1::KoppelInstellingen() {
    auto& g = *gebeurtenissen;
    // The three settings fields share MaxTerm1Enter on focus-in, while each has its own click, key
    // and exit handler.
    g.OpFocusIn(MaxTerm1.veld, [this] { MaxTerm1Enter(); });
    g.OpFocusIn(MaxTerm2.veld, [this] { MaxTerm1Enter(); });
    g.OpFocusIn(TimerMinuten.veld, [this] { MaxTerm1Enter(); });
    g.OpKlik(MaxTerm1.veld, [this] { MaxTerm1Click(); });
    g.OpKlik(MaxTerm2.veld, [this] { MaxTerm2Click(); });
    g.OpKlik(TimerMinuten.veld, [this] { TimerMinutenClick(); });
    g.OpToets(MaxTerm1.veld, [this](QKeyEvent* e) { return MaxTerm1KeyPress(e->key()); });
    g.OpToets(MaxTerm2.veld, [this](QKeyEvent* e) { return MaxTerm2KeyPress(e->key()); });
    g.OpToets(TimerMinuten.veld, [this](QKeyEvent* e) { return TimerMinutenKeyPress(e->key()); });
    g.OpFocusUit(MaxTerm1.veld, [this] { MaxTerm1Exit(); });
    g.OpFocusUit(MaxTerm2.veld, [this] { MaxTerm2Exit(); });
    g.OpFocusUit(TimerMinuten.veld, [this] { TimerMinutenExit(); });

    // OpVinkje binds the six check boxes the way OpKlik binds buttons.
    g.OpVinkje(Positief, [this] { PositiefClick(); });
    g.OpVinkje(Negatief, [this] { NegatiefClick(); });
    g.OpVinkje(PositiefNegatief, [this] { PositiefNegatiefClick(); });
    g.OpVinkje(KlassiekTafelen, [this] { KlassiekTafelenClick(); });
    g.OpVinkje(VariabeleVermenigvuldiger, [this] { VariabeleVermenigvuldigerClick(); });
    g.OpVinkje(OnderliggendeTafels, [this] { OnderliggendeTafelsClick(); });

    g.OpKlik(Startknop, [this] { StartknopClick(); });
    g.OpKlik(OKKnop1, [this] { OKKnop1Click(); });
}

void TForm1::KoppelSneltoetsenEnHulp() {
    auto& g = *gebeurtenissen;
    // Every action has a key: the shortcut presses its control as a click would.
    for (auto* w : findChildren<QWidget*>())
        if (const QKeySequence toets = Sneltoets(w->objectName()); !toets.isEmpty())
            g.OpSneltoets(w, toets);
    // Timer1 drives Timer1Timer.
    connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);

    // Help texts: the background and its panels empty the help box; a control with a help text
    // shows it; other controls leave it alone.
    for (QWidget* achtergrond : {static_cast<QWidget*>(this), static_cast<QWidget*>(Instellingen),
                                 static_cast<QWidget*>(Groep1), static_cast<QWidget*>(Panel1),
                                 static_cast<QWidget*>(Panel2)})
        g.OpMuisBeweging(achtergrond, [this] { WisHelp(); });
    // Walks every descendant present now. The map and the diploma panels call KoppelHulp on
    // themselves when they are built.
    KoppelHulp(*this);
}

// Each control with a help text shows it when the mouse moves over it; each with a tooltip gets it.
void TForm1::KoppelHulp(QWidget& deel) {
    // findChildren searches recursively but leaves out deel itself; callers that want help on the
    // part itself call KoppelHulpVan on it.
    for (auto* w : deel.findChildren<QWidget*>())
        KoppelHulpVan(*w);
}

void TForm1::KoppelHulpVan(QWidget& w) {
    const QString naam = w.objectName();
    // The name is captured by value, so the handler keeps showing the help it was linked with even
    // if the object name changes later.
    if (!HelpTekst(naam).isEmpty())
        gebeurtenissen->OpMuisBeweging(&w, [this, naam] { ToonHelp(naam); });
    // A control with no tooltip text keeps whatever tooltip it had.
    if (const QString tip = Tooltip(naam); !tip.isEmpty()) w.setToolTip(tip);
}

void TForm1::MaakTafelkaart() {
    Tafelkaart = new TTafelkaart(this);
    // Under the information panel, which lies over it where both are shown.
    Tafelkaart->stackUnder(Info);
    auto& g = *gebeurtenissen;
    // Its buttons are stops of the Tab key, as the grid is; Tab goes round them while it is open.
    for (auto* w : Tafelkaart->findChildren<QWidget*>()) {
        // Only the map's buttons become Tab stops; its other controls keep their focus policy.
        g.Besturing(w);
        if (qobject_cast<QPushButton*>(w)) {
            w->setCursor(Qt::ArrowCursor);
            w->setFocusPolicy(Qt::StrongFocus);
        }
    }
    g.Besturing(Tafelkaart);
    // Each map button gets both its click and its shortcut, since the window-wide shortcut pass
    // ran before the map existed.
    g.OpKlik(Tafelkaart->OefenDezeKnop, [this] { OefenDezeKnopClick(); });
    g.OpKlik(Tafelkaart->SluitKnop, [this] { TafelkaartSluitenClick(); });
    connect(Tafelkaart, &TTafelkaart::GrensGekozen, this, &TForm1::VlotGrensChange);
    g.OpSneltoets(Tafelkaart->OefenDezeKnop, Sneltoets(Tafelkaart->OefenDezeKnop->objectName()));
    g.OpKlik(Tafelkaart->KaartAfdrukKnop, [this] { KaartAfdrukKnopClick(); });
    g.OpSneltoets(Tafelkaart->KaartAfdrukKnop,
                  Sneltoets(Tafelkaart->KaartAfdrukKnop->objectName()));
    // The tafeldiploma's panels are built when this is first pressed.
    g.OpKlik(Tafelkaart->DiplomaKnop, [this] { DiplomaKnopClick(); });
    g.OpSneltoets(Tafelkaart->DiplomaKnop, Sneltoets(Tafelkaart->DiplomaKnop->objectName()));
    // While shown it holds the keyboard and the mouse; SLUITEN is its Enter, Esc and outside click.
    g.OpBovenvlak(Tafelkaart, Tafelkaart->SluitKnop);
    g.OpMuisBeweging(Tafelkaart, [this] { WisHelp(); });
    KoppelCode();
    KoppelHulp(*Tafelkaart);
    ZetVasteNamen(*Tafelkaart);
}

// The field for the code of last time: Enter reads it, the map stays open.
void TForm1::KoppelCode() {
    auto& g = *gebeurtenissen;
    // Only Return and Enter are handled and consumed; returning false for any other key lets it
    // reach the field as typing.
    g.OpToets(Tafelkaart->CodeInvoer, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
        CodeInvoerEnter();
        return true;
    });
    g.OpSneltoets(Tafelkaart->CodeInvoer, Sneltoets(Tafelkaart->CodeInvoer->objectName()));
}

// The top bar's practice controls, between the clock and TAFELKAART.
void TForm1::MaakOefenen() {
    // The same spot as DiplomaStand (x 505) but narrower, 116 wide, leaving room for its stop
    // button before TAFELKAART at 745.
    OefenStand = MaakLabel(this, QStringLiteral("OefenStand"), {505, 105, 116, 24}, QString(),
                           Qt::AlignCenter);
    OefenStand->setFont(Lettertype(MsSansSerif, 13, Vet));
    StopOefenenKnop = MaakKnop(this, QStringLiteral("StopOefenenKnop"), {624, 105, 116, 24},
                               QStringLiteral("STOP OEFENEN"));
    StopOefenenKnop->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(StopOefenenKnop, Kleur::Kastanje);
    StopOefenenKnop->setCursor(Qt::ArrowCursor);
    // Reached by click or shortcut only, not by Tab, like the window's other buttons.
    StopOefenenKnop->setFocusPolicy(Qt::ClickFocus);
    auto& g = *gebeurtenissen;
    g.Besturing(OefenStand);
    g.OpKlik(StopOefenenKnop, [this] { StopOefenenKnopClick(); });
    g.OpSneltoets(StopOefenenKnop, Sneltoets(StopOefenenKnop->objectName()));
    // Help, tooltip and fixed name for the two controls themselves, which KoppelHulp would not
    // reach from a parent call made before they existed.
    for (QWidget* w : {static_cast<QWidget*>(OefenStand), static_cast<QWidget*>(StopOefenenKnop)}) {
        KoppelHulpVan(*w);
        ZetVasteNaam(*w);
    }
    // Under the panels that lie over the top bar where both are shown.
    OefenStand->stackUnder(Info);
    // Both go under the information panel wherever they overlap it.
    StopOefenenKnop->stackUnder(Info);
}
