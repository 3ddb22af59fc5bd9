#include "Unit1.h"

#include "Antwoord.h"
#include "Gebeurtenissen.h"
#include "Getaltekst.h"
#include "KlokTekst.h"
#include "Opmaak.h"
#include "Print1.h"
#include "Tafelkaart.h"
#include "Teksten.h"
#include "Toegankelijkheid.h"
#include "Vlotheid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }
std::string Tekst(const QString& s) { return s.toStdString(); }

std::string ProductTekst(const std::string& vermenigvuldiger, const std::string& tafel) {
    const auto v = LeesGetal(vermenigvuldiger);
    const auto t = LeesGetal(tafel);
    return v && t ? SchrijfProduct(*v, *t) : std::string();
}

bool IsEnter(int toets) { return toets == Qt::Key_Return || toets == Qt::Key_Enter; }

// How many lines of text a label holds without cutting the last one, measured as the label
// measures its text (line spacing alone misses the leading between lines).
int RegelsDiePassen(const QLabel& l) {
    const QFontMetrics maten(l.font());
    QString proef = QStringLiteral("0");
    int regels = 0;
    while (regels < 100 &&
           maten.boundingRect(QRect(0, 0, l.width(), 100000), Qt::AlignLeft | Qt::AlignTop, proef)
                   .height() <= l.height()) {
        ++regels;
        proef += QStringLiteral("\n0");
    }
    return regels;
}

} // namespace

// ---- Window events ----------------------------------------------------------------------

void TForm1::FormCreate() {
    NieuweReeks();
    oefenMaker.Zaai();
    Reeksteller->setText(QStringLiteral("1"));
    Timer1->setInterval(1000);
}

void TForm1::FormActivate() {
    // During practice the return brings a practice set, as the schedule stands.
    if (oefenen.Oefent())
        ZetOefenSet(oefenen.NaAfdrukken(LeesInstellingen(), oefenMaker));
    else
        NieuweOefeningen();
    // A worksheet asked for in the print dialog is printed now; nothing happens otherwise.
    if (printer)
        DrukVerzoek(PrintVerzoek, PrinterSetupDialog1, *printer, oefenMaker, LeesInstellingen(),
                    opgaveBladen, *RichEdit1);
}

void TForm1::Image4Click() {
    close();
    QCoreApplication::quit();
}

// ---- Operations -------------------------------------------------------------------------

TInstellingen TForm1::LeesInstellingen() const {
    TInstellingen s;
    // The texts in effect: a field being typed in shows them again when it is left.
    s.MaxTafel = Tekst(MaxTerm1.geldend);
    s.MaxVermenigvuldiger = Tekst(MaxTerm2.geldend);
    s.Klassiek = KlassiekTafelen->isChecked();
    s.Onderliggend = OnderliggendeTafels->isChecked();
    s.Variabel = VariabeleVermenigvuldiger->isChecked();
    s.TekenModus = Negatief->isChecked()           ? TTekenModus::tmNegatief
                   : PositiefNegatief->isChecked() ? TTekenModus::tmPositiefNegatief
                                                   : TTekenModus::tmPositief;
    return s;
}

void TForm1::NieuweOefeningen() {
    std::vector<TOefening> oefeningen;
    oefeningen.reserve(rijen.size());
    for (std::size_t k = 0; k < rijen.size(); ++k)
        oefeningen.push_back(oefenMaker.MaakOefening(LeesInstellingen()));
    ZetOefeningen(oefeningen);
}

void TForm1::ZetOefeningen(const std::vector<TOefening>& oefeningen) {
    // The set on screen is left: its last check stays in the session's record as it was.
    sessie.NieuweSet();
    DenkFocus(std::nullopt);
    denktijd.NieuweSet(NuMs());
    // Emptying the rows is no answer of the pupil's.
    const QScopedValueRollback<bool> eigen(eigenInvoer, true);
    // A set may hold fewer rows than ten (practice when nearly every fact is in it): the rows
    // beyond it are hidden, never left standing with an old exercise to be checked again.
    aantalRijen = std::clamp<std::size_t>(oefeningen.size(), 1, rijen.size());
    for (std::size_t k = 0; k < rijen.size(); ++k) {
        TRij& rij = rijen[k];
        const bool getoond = k < oefeningen.size() || k == 0;
        rij.Term1->setText(k < oefeningen.size() ? Tekst(oefeningen[k].Vermenigvuldiger) : QString());
        rij.Term2->setText(k < oefeningen.size() ? Tekst(oefeningen[k].Tafel) : QString());
        if (k > 0) rij.Result->clear();
        rij.Kontrol->clear();
        for (QWidget* w : {static_cast<QWidget*>(rij.Term1), static_cast<QWidget*>(rij.Term2),
                           static_cast<QWidget*>(rij.Result), static_cast<QWidget*>(rij.Kontrol)})
            w->setVisible(getoond);
    }
    // Named before the focus arrives, so that a screen reader's focus event reads the new set:
    // hiding VOLGENDE OEFENING while it holds the focus passes the focus on to the first row.
    NoemRijen();
    HerstelBeschrijving(*Kontroleer);
    VolgendeOefening->hide();
    rijen[0].Result->setFocus(Qt::OtherFocusReason);
    // A new set is worked on in the rows: the map closes, once the focus has left it.
    if (Tafelkaart) Tafelkaart->hide();
    // The first answer goes once the focus is there: a screen reader working through its events
    // would otherwise meet the emptied field first, take it as focused already, and not announce
    // it when its focus event comes.
    rijen[0].Result->clear();
    // Its time runs from the moment the set appears with the focus there, moved or not.
    if (rijen[0].Result->hasFocus()) DenkFocus(0);
    ToonPunten();
    emit OefeningenGetekend();
}

std::int64_t TForm1::NuMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               klok->Monotoon().time_since_epoch())
        .count();
}

void TForm1::DenkFocus(std::optional<std::size_t> rij) {
    if (rij == denkFocus) return;
    const std::int64_t nu = NuMs();
    if (denkFocus) denktijd.FocusWeg(*denkFocus, nu);
    denkFocus = rij;
    if (rij) denktijd.Focus(*rij, nu);
}

void TForm1::RijInvoer(std::size_t rij, const QString& tekst) {
    if (eigenInvoer) return;
    denktijd.Invoer(rij, Tekst(tekst), NuMs());
    DiplomaInvoer(rij, tekst);
}

void TForm1::ActiefWissel(bool actief) {
    denktijd.Actief(actief, NuMs());
    if (!actief) DiplomaInactief();
}

void TForm1::ToonPunten() {
    Label6->setText(Tekst(SchrijfGeheel(reeksStand.Punten())));
    Label8->setText(Tekst(SchrijfGeheel(reeksStand.MaxPunten())));
    // Every change of exercises, verdicts or score ends here: screen readers follow it.
    NoemRijen();
    NoemStand(*Label6, *Label8, *Reeksteller);
}

void TForm1::NoemRijen() {
    for (int k = 1; k <= 10; ++k) {
        TRij& rij = rijen[k - 1];
        NoemRij(k, *rij.Term1, *rij.Term2, *rij.Result, *rij.Kontrol);
    }
}

void TForm1::NieuweReeks() {
    reeksStand.Begin();
    Reeksteller->setText(QStringLiteral("1"));
    Reeksteller->adjustSize();
    ToonPunten();
}

// The rows as the check judges them, each with its time.
std::vector<TGecontroleerdeRij> TForm1::LeesRijen() const {
    std::vector<TGecontroleerdeRij> gecontroleerd(aantalRijen);
    for (std::size_t i = 0; i < aantalRijen; ++i) {
        const TRij& rij = rijen[i];
        TGecontroleerdeRij& g = gecontroleerd[i];
        g.Vermenigvuldiger = Tekst(rij.Term1->text());
        g.Tafel = Tekst(rij.Term2->text());
        g.Oordeel = ControleerRij(Tekst(rij.Result->text()), g.Vermenigvuldiger, g.Tafel);
        g.TijdMs = denktijd.Tijd(i);
        // Every reason a row is never within the limit, its change after the check among them.
        g.NaControleGewijzigd = denktijd.NooitBinnen(i);
    }
    return gecontroleerd;
}

void TForm1::ToonOordelen(const std::vector<TGecontroleerdeRij>& gecontroleerd) {
    for (std::size_t i = 0; i < gecontroleerd.size(); ++i) {
        const bool juist = gecontroleerd[i].Oordeel == TOordeel::Goed;
        QString oordeel = juist ? QStringLiteral("GOED") : QStringLiteral("FOUT");
        // Practice shows the right product beside a wrong answer.
        if (oefenen.Oefent() && !juist)
            oordeel += QStringLiteral(": ") + Tekst(ProductTekst(gecontroleerd[i].Vermenigvuldiger,
                                                                 gecontroleerd[i].Tafel));
        rijen[i].Kontrol->setText(oordeel);
        ZetTekstKleur(rijen[i].Kontrol, juist ? Kleur::Groen : Kleur::Rood);
    }
}

void TForm1::ControleerAlles() {
    const std::vector<TGecontroleerdeRij> gecontroleerd = LeesRijen();
    ToonOordelen(gecontroleerd);
    denktijd.Gecontroleerd(NuMs());
    // Practice counts for no points.
    if (!oefenen.Controle(gecontroleerd, VlotGrens())) {
        ToonOefenStand();
    } else {
        reeksStand.Controle(static_cast<std::int32_t>(
            std::count_if(gecontroleerd.begin(), gecontroleerd.end(),
                          [](const auto& g) { return g.Oordeel == TOordeel::Goed; })));
    }
    ToonPunten();
    if (Tafelkaart && Tafelkaart->isVisible()) ToonKaart();
    // The check button holds the focus after a click or its shortcut: it tells the score.
    NoemControle(*Kontroleer, *Label6);
    VolgendeOefening->show();
}

// ---- Exercise area ----------------------------------------------------------------------

void TForm1::MaxTerm1Enter() { VolgendeOefening->hide(); }

void TForm1::OefResultClick(int k) { rijen[k - 1].Result->clear(); }

bool TForm1::OefResultKeyPress(int k, int toets) {
    if (!IsEnter(toets)) return false;
    // Round the rows on screen: a short practice set has its others hidden.
    rijen[static_cast<std::size_t>(k) % aantalRijen].Result->setFocus(Qt::OtherFocusReason);
    return true;
}

void TForm1::OefResultExit(int k) {
    QLineEdit* veld = rijen[k - 1].Result;
    const std::string schoon = Schoon(Tekst(veld->text()));
    veld->setText(IsGetal(schoon) ? Tekst(schoon) : QString());
}

void TForm1::KontroleerClick() { ControleerAlles(); }

void TForm1::VolgendeOefeningClick() {
    if (oefenen.Oefent()) {
        if (auto set = oefenen.Volgende(LeesInstellingen(), oefenMaker))
            ZetOefenSet(*set);
        else
            BeeindigOefenen();
        return;
    }
    reeksStand.Volgende();
    Reeksteller->setText(Tekst(SchrijfGeheel(reeksStand.ReeksNummer())));
    Reeksteller->adjustSize();
    NieuweOefeningen();
}

// ---- Settings panel ---------------------------------------------------------------------

void TForm1::GetalVeldKlik(TGetalVeld& v) {
    // What an emptied field gets back is the text in effect, also when it is clicked again
    // halfway through an entry: an entry that never took effect is never shown as if it had.
    v.veld->clear();
    v.veld->setFocus(Qt::OtherFocusReason);
}

bool TForm1::GetalVeldHerstel(TGetalVeld& v) {
    const bool hersteld = std::exchange(v.hersteldBijEnter, false);
    const std::string tekst = Trim(Tekst(v.veld->text()));
    const bool geldig = LeesGeheelGetal(tekst).has_value();
    v.veld->setText(geldig ? Tekst(tekst) : v.geldend);
    return geldig && !hersteld;
}

bool TForm1::GetalVeldEnter(TGetalVeld& v, int toets) {
    if (!IsEnter(toets)) return false;
    // A restored entry is no entry: leaving the field then starts nothing, as a click away does.
    v.hersteldBijEnter = !GetalVeldHerstel(v);
    rijen[0].Result->setFocus(Qt::OtherFocusReason);
    if (v.veld->hasFocus()) v.hersteldBijEnter = false;
    return true;
}

void TForm1::MaxTermExit(TGetalVeld& v) {
    if (!GetalVeldHerstel(v)) return;
    if (v.veld->text() == v.geldend) return;
    BeeindigOefenen();
    v.geldend = v.veld->text();
    if (KlassiekTafelen->isChecked()) oefenMaker.HerstartKlassiek();
    NieuweOefeningen();
    NieuweReeks();
}

void TForm1::MaxTerm1Click() { GetalVeldKlik(MaxTerm1); }
void TForm1::MaxTerm2Click() { GetalVeldKlik(MaxTerm2); }
void TForm1::TimerMinutenClick() { GetalVeldKlik(TimerMinuten); }
bool TForm1::MaxTerm1KeyPress(int toets) { return GetalVeldEnter(MaxTerm1, toets); }
bool TForm1::MaxTerm2KeyPress(int toets) { return GetalVeldEnter(MaxTerm2, toets); }
bool TForm1::TimerMinutenKeyPress(int toets) { return GetalVeldEnter(TimerMinuten, toets); }
void TForm1::MaxTerm1Exit() { MaxTermExit(MaxTerm1); }
void TForm1::MaxTerm2Exit() { MaxTermExit(MaxTerm2); }

void TForm1::TimerMinutenExit() {
    if (!GetalVeldHerstel(TimerMinuten)) return;
    BeeindigOefenen();
    TimerMinuten.geldend = TimerMinuten.veld->text();
    NieuweOefeningen();
    NieuweReeks();
    Startknop->setVisible(LeesGeheelGetal(Tekst(TimerMinuten.veld->text())).value_or(0) > 0);
}

// The three sign boxes act as one choice; unchecking the only checked one selects "positive".
void TForm1::TekenClick(QCheckBox* vak) {
    BeeindigOefenen();
    if (vak->isChecked())
        for (QCheckBox* ander : {Positief, Negatief, PositiefNegatief})
            if (ander != vak) ander->setChecked(false);
    if (!Positief->isChecked() && !Negatief->isChecked() && !PositiefNegatief->isChecked())
        Positief->setChecked(true);
    NieuweReeks();
    NieuweOefeningen();
}

void TForm1::PositiefClick() { TekenClick(Positief); }
void TForm1::NegatiefClick() { TekenClick(Negatief); }
void TForm1::PositiefNegatiefClick() { TekenClick(PositiefNegatief); }

void TForm1::KlassiekTafelenClick() {
    BeeindigOefenen();
    const bool klassiek = KlassiekTafelen->isChecked();
    for (QWidget* w :
         std::initializer_list<QWidget*>{Positief, Negatief, PositiefNegatief,
                                         VariabeleVermenigvuldiger, MaxTerm2.veld, Label3})
        w->setVisible(!klassiek);
    OnderliggendeTafels->setVisible(!klassiek && VariabeleVermenigvuldiger->isChecked());
    if (klassiek) oefenMaker.HerstartKlassiek();
    NieuweReeks();
    NieuweOefeningen();
}

// A fixed multiplier always goes with varying tables.
void TForm1::VariabeleVermenigvuldigerClick() {
    BeeindigOefenen();
    if (!VariabeleVermenigvuldiger->isChecked()) {
        onthoudenOnderliggend = OnderliggendeTafels->isChecked();
        OnderliggendeTafels->setChecked(true);
        OnderliggendeTafels->hide();
    } else {
        OnderliggendeTafels->show();
        OnderliggendeTafels->setChecked(onthoudenOnderliggend);
    }
    NieuweReeks();
    NieuweOefeningen();
}

void TForm1::OnderliggendeTafelsClick() {
    BeeindigOefenen();
    NieuweReeks();
    NieuweOefeningen();
}

// ---- Competition ------------------------------------------------------------------------

void TForm1::StartknopClick() {
    BeeindigOefenen();
    if (KlassiekTafelen->isChecked()) oefenMaker.HerstartKlassiek();
    NieuweOefeningen();
    NieuweReeks();
    rijen[0].Result->setFocus(Qt::OtherFocusReason);
    wedstrijd.Start(*klok, LeesGeheelGetal(Tekst(TimerMinuten.geldend)).value_or(0));
    verslag.Begin();
    Startknop->hide();
    // The whole time at once, rather than what was left of an earlier competition.
    KlokVenster->setText(KlokTekst(wedstrijd.Resterend(*klok), QLocale()));
    NoemWaarde(*KlokVenster, QStringLiteral("Resterende tijd"));
    KlokVenster->show();
    Timer1->start();
    OKKnop1->show();
    // The print and information pictures lie in the settings panel: they go with it.
    Instellingen->setEnabled(false);
    // The tafelkaart waits for the drill, as the settings do; the focus is in row 1 by now.
    TafelkaartKnop->setEnabled(false);
    if (Tafelkaart) Tafelkaart->hide();
}

void TForm1::Timer1Timer() { TimerTik(); }

void TForm1::TimerTik() {
    switch (wedstrijd.Tik(*klok, KlokVenster->isVisibleTo(this))) {
    case TTik::Niets:
        break;
    case TTik::Gestopt:
        Timer1->stop();
        break;
    case TTik::Einde:
        BeeindigWedstrijd();
        break;
    case TTik::ToonResterend:
        KlokVenster->setText(KlokTekst(wedstrijd.Resterend(*klok), QLocale()));
        NoemWaarde(*KlokVenster, QStringLiteral("Resterende tijd"));
        break;
    }
}

void TForm1::BeeindigWedstrijd() {
    Timer1->stop();
    // Disabling the area takes the focus from the answer field holding it, and so cleans that
    // field first; while another program is active the field keeps its text as typed.
    Panel1->setEnabled(false);
    Kontroleer->hide();
    ControleerAlles();
    std::array<std::string, 10> antwoorden;
    for (std::size_t i = 0; i < rijen.size(); ++i)
        antwoorden[i] = Tekst(rijen[i].Result->text());
    sessie.Einde(static_cast<std::size_t>(std::max(0, OnbereikteRijen(antwoorden))));
    verslag.Einde();
    const TUitslag uitslag = SluitWedstrijdAf(reeksStand, antwoorden);
    Label48->setText(Tekst(uitslag.Punten));
    Label48->adjustSize();
    Label48->move(376 - Label48->width(), 116); // right edge fixed: more digits grow leftward
    Label49->setText(Tekst(uitslag.Gemaakt));
    Label49->adjustSize();
    Label51->setText(Tekst(uitslag.Percentage));
    NoemWaarde(*Label48, QStringLiteral("Puntentotaal"));
    NoemWaarde(*Label49, QStringLiteral("Aantal gemaakte oefeningen"));
    NoemWaarde(*Label51, QStringLiteral("Percentage juist"));
    ToonTempoEnNogOefenen();
    Panel3->show();
    VolgendeOefening->hide();
    // The results are read as one text when the focus comes to them.
    NoemPaneel(*Panel3, QStringLiteral("Uitslag"),
               {Label47, Label48, GoedOnderschrift, Label50, Label49, GemaaktOnderschrift, Label51,
                Label52, GoedPerMinuut, GoedPerMinuutOnderschrift, SecondenPerOefening,
                SecondenPerOefeningOnderschrift},
               NogOefenen->isVisibleTo(Panel3) ? NogOefenen->accessibleName() : QString());
    if (isActiveWindow()) Panel3->setFocus(Qt::OtherFocusReason);
}

void TForm1::ToonTempoEnNogOefenen() {
    const TTempo tempo =
        BerekenTempo(reeksStand.Punten(), reeksStand.MaxPunten(), wedstrijd.Minuten());
    GoedPerMinuut->setText(Tekst(tempo.GoedPerMinuut));
    SecondenPerOefening->setText(Tekst(tempo.SecondenPerOefening));

    // As many facts as the list's lines hold. Large terms get the window's small size, so that
    // their products show whole; a line still too wide keeps its start.
    const std::vector<TFeit> feiten = verslag.NogOefenen();
    TIngekort lijst;
    for (const int pixels : {16, 13}) {
        NogOefenen->setFont(Lettertype(MsSansSerif, pixels, Vet));
        lijst = KortIn(feiten, RegelsDiePassen(*NogOefenen));
        const QFontMetrics maten(NogOefenen->font());
        if (std::all_of(lijst.Getoond.begin(), lijst.Getoond.end(), [&](const TFeit& f) {
                return maten.horizontalAdvance(Tekst(FeitTekst(f))) <= NogOefenen->width();
            }))
            break;
    }
    const QFontMetrics maten(NogOefenen->font());
    QStringList regels, gesproken;
    for (const TFeit& f : lijst.Getoond) {
        regels << maten.elidedText(Tekst(FeitTekst(f)), Qt::ElideRight, NogOefenen->width());
        gesproken << FeitUitspraak(Tekst(f.Vermenigvuldiger), Tekst(f.Tafel), Tekst(f.Product));
    }
    if (lijst.Meer > 0) {
        regels << QStringLiteral("en nog %1").arg(lijst.Meer);
        gesproken << regels.back();
    }
    const bool gemaakt = verslag.Gemaakt() > 0;
    const bool allesGoed = gemaakt && regels.isEmpty();
    if (allesGoed) regels << QStringLiteral("Alles goed!");
    NogOefenen->setText(regels.join(QLatin1Char('\n')));
    ZetTekstKleur(NogOefenen, allesGoed ? Kleur::Limoen : Kleur::Geel);
    // Nothing attempted, nothing to practise: the heading goes too.
    NogOefenenKop->setVisible(gemaakt);
    NogOefenen->setVisible(gemaakt);
    NoemTempoEnNogOefenen(*GoedPerMinuut, *SecondenPerOefening, *NogOefenen,
                          allesGoed ? regels : gesproken);
}

void TForm1::WisTempoEnNogOefenen() {
    for (auto* l : {GoedPerMinuut, SecondenPerOefening, NogOefenen})
        l->clear();
    NoemTempoEnNogOefenen(*GoedPerMinuut, *SecondenPerOefening, *NogOefenen, {});
}

void TForm1::OKKnop1Click() {
    Panel1->setEnabled(true);
    Kontroleer->show();
    KlokVenster->hide();
    OKKnop1->hide();
    TimerMinuten.veld->setText(QStringLiteral("0"));
    TimerMinuten.geldend = TimerMinuten.veld->text();
    Panel3->hide();
    // What the competition recorded is forgotten with it.
    verslag.Vergeet();
    WisTempoEnNogOefenen();
    NieuweOefeningen();
    NieuweReeks();
    Instellingen->setEnabled(true);
    TafelkaartKnop->setEnabled(true);
}

// ---- Help and information ---------------------------------------------------------------

void TForm1::WisHelp() {
    if (!Help->document()->isEmpty()) Help->clear();
}

void TForm1::ToonHelp(const QString& besturing) {
    const QString regels = HelpRegels(HelpTekst(besturing));
    if (Help->toPlainText() != regels) Help->setPlainText(regels);
}

void TForm1::Image1Click() {
    for (auto* l : {Label42, Label43, Label46, Label44})
        l->adjustSize();
    Info->show();
}

void TForm1::Image3Click() {
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ZetStandaardMarges(*printer);
    }
    // A new dialog each time, so it always opens with its defaults; it deletes itself on close.
    auto* dialoog = new TPrintDialoog1(PrintVerzoek, this);
    NoemPrintDialoog(*dialoog);
    // Its parent, place and focus are the adapter's.
    gebeurtenissen->EigenVenster(dialoog);
    dialoog->show();
}

void TForm1::OKKnopClick() { Info->hide(); }

// ---- Tafelkaart ---------------------------------------------------------------------------

void TForm1::TafelkaartKnopClick() {
    if (!Tafelkaart) MaakTafelkaart();
    // While open the map is on top and has the keyboard to itself (the adapter keeps it so).
    Info->hide();
    ToonKaart();
    Tafelkaart->show();
    Tafelkaart->NeemFocus();
}

void TForm1::TafelkaartSluitenClick() {
    // The focus goes back before the panel hides: hiding it with the focus inside would hand the
    // focus on to an answer field, whose focus-gained reaction hides VOLGENDE OEFENING.
    if (Tafelkaart->isAncestorOf(QApplication::focusWidget()))
        TafelkaartKnop->setFocus(Qt::OtherFocusReason);
    Tafelkaart->hide();
}

void TForm1::KaartAfdrukKnopClick() {
    // The printer printed to last, as the worksheet's; the rows on screen stay as they are.
    if (!printer) {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ZetStandaardMarges(*printer);
    }
    printer->setPageOrientation(QPageLayout::Portrait);
    if (KaartPrinterKeuze && KaartPrinterKeuze(*printer)) {
        // Its products are hidden where the map hides them: the facts in the rows, and their
        // twins.
        const TKaartBeeld beeld = sessie.Kaart(VlotGrens(), FeitenOpScherm());
        const QString datum = QLocale(QLocale::Dutch).toString(QDate::currentDate(),
                                                                QStringLiteral("d MMMM yyyy"));
        TKaartPaginaTeksten teksten = TTafelkaart::PaginaTeksten(beeld.Vorm, datum);
        teksten.Code = HuidigeCode().value_or(std::string());
        DrukKaartPagina(MaakKaartPagina(beeld, teksten), *printer);
    }
    if (Tafelkaart && Tafelkaart->isVisible()) Tafelkaart->KaartAfdrukKnop->setFocus();
    gebeurtenissen->SysteemDialoogGesloten();
}

std::vector<TFeitSleutel> TForm1::FeitenOpScherm() const {
    std::vector<TOefening> opScherm;
    for (std::size_t k = 0; k < aantalRijen; ++k)
        opScherm.push_back({Tekst(rijen[k].Term1->text()), Tekst(rijen[k].Term2->text())});
    return FeitenVan(opScherm);
}

void TForm1::ToonKaart() {
    const auto feiten = FeitenOpScherm();
    const TVlotGrens grens = VlotGrens();
    Tafelkaart->Toon(sessie.Kaart(grens, feiten), grens, oefenen.Oefent());
    Tafelkaart->ToonCode(HuidigeCode());
}

std::optional<std::string> TForm1::HuidigeCode() const {
    const auto dag = VandaagDag();
    if (!dag) return std::nullopt;
    return VoortgangsCodeVan(sessie, VlotGrens(), *dag);
}

std::optional<std::int32_t> TForm1::VandaagDag() const {
    const QDate d = vandaag ? vandaag() : QDate::currentDate();
    if (!d.isValid()) return std::nullopt;
    const auto dag = DagNummer({d.year(), d.month(), d.day()});
    if (!dag || *dag < 0 || *dag > codeLaatsteDag) return std::nullopt;
    return dag;
}

void TForm1::CodeInvoerEnter() {
    // A machine whose date no code can hold reads every code as made today.
    const std::int32_t dag = VandaagDag().value_or(codeLaatsteDag);
    const TCodeLezing lezing =
        LeesVoortgangsCode(sessie, Tafelkaart->CodeInvoer->text().toStdString(), dag);
    Tafelkaart->CodeMelding->setText(TTafelkaart::CodeMeldingTekst(lezing, dag));
    Tafelkaart->CodeMelding->setAccessibleName(Tafelkaart->CodeMelding->text());
    Tafelkaart->CodeMelding->show();
    if (lezing.Voortgang) ToonKaart();
}

TVlotGrens TForm1::VlotGrens() const {
    return GeldendeGrens(gekozenGrens, gebeurtenissen->HulpmiddelOoitActief());
}

void TForm1::VlotGrensChange(const TVlotGrens& grens) {
    gekozenGrens = grens;
    ToonGrens();
}

void TForm1::ToonGrens() {
    oefenen.ZetGrens(VlotGrens());
    if (oefenen.Oefent()) ToonOefenStand();
    if (Tafelkaart && Tafelkaart->isVisible()) ToonKaart();
}

void TForm1::OefenDezeKnopClick() {
    if (oefenen.Oefent()) {
        TafelkaartSluitenClick();
        return;
    }
    // The drill's rows as they are, with no visit of a row open: practice time is none of it.
    DenkFocus(std::nullopt);
    TDrillBeeld drill = LeesDrill();
    auto set = oefenen.Begin(std::move(drill), LeesInstellingen(), oefenMaker, VlotGrens());
    if (!set) return;
    if (!OefenStand) MaakOefenen();
    OefenStand->show();
    StopOefenenKnop->show();
    // The verdict of a wrong row gives the product: it may run to the panel's edge.
    for (TRij& rij : rijen)
        rij.Kontrol->resize(Panel1->width() - 6 - rij.Kontrol->x(), rij.Kontrol->height());
    // The set closes the map, as every new set does.
    ZetOefenSet(*set);
}

void TForm1::ZetOefenSet(const std::vector<TOefenRij>& set) {
    std::vector<TOefening> oefeningen;
    for (const TOefenRij& rij : set)
        oefeningen.push_back(rij.Oefening);
    ZetOefeningen(oefeningen);
    ToonOefenStand();
}

void TForm1::ToonOefenStand() {
    const TOefenStand stand = oefenen.Stand();
    OefenStand->setText(stand.allesVlot ? QStringLiteral("Alles vlot!")
                                        : QStringLiteral("Oefenen: nog %1").arg(stand.nog));
    ZetTekstKleur(OefenStand, stand.allesVlot ? Kleur::Groen : Kleur::Marine);
}

bool TForm1::BeeindigOefenen() {
    std::optional<TDrillBeeld> drill = oefenen.Einde();
    if (!drill) return false;
    DenkFocus(std::nullopt);
    HerstelDrill(*drill);
    // Where the pupil goes on: VOLGENDE OEFENING when it was shown, else the first row. The
    // focus is there before the practice controls hide, so that hiding them hands it nowhere
    // else (an answer field's focus would hide VOLGENDE OEFENING).
    VolgendeOefening->setVisible(drill->volgendeZichtbaar);
    QWidget* verder = drill->volgendeZichtbaar ? static_cast<QWidget*>(VolgendeOefening)
                                               : static_cast<QWidget*>(rijen[0].Result);
    QWidget* focus = QApplication::focusWidget();
    if (!focus || focus == StopOefenenKnop || focus == VolgendeOefening ||
        Panel1->isAncestorOf(focus))
        verder->setFocus(Qt::OtherFocusReason);
    OefenStand->hide();
    StopOefenenKnop->hide();
    ToonPunten();
    if (Tafelkaart && Tafelkaart->isVisible()) ToonKaart();
    return true;
}

void TForm1::HerstelDrill(const TDrillBeeld& drill) {
    {
        const QScopedValueRollback<bool> eigen(eigenInvoer, true);
        aantalRijen = rijen.size();
        for (std::size_t k = 0; k < rijen.size(); ++k) {
            TRij& rij = rijen[k];
            const auto& beeld = drill.rijen[k];
            rij.Term1->setText(Tekst(beeld.term1));
            rij.Term2->setText(Tekst(beeld.term2));
            rij.Result->setText(Tekst(beeld.antwoord));
            rij.Kontrol->setText(Tekst(beeld.oordeel));
            ZetTekstKleur(rij.Kontrol, beeld.oordeel == "GOED" ? Kleur::Groen : Kleur::Rood);
            rij.Kontrol->resize(oordeelBreedte, rij.Kontrol->height());
            for (QWidget* w : {static_cast<QWidget*>(rij.Term1), static_cast<QWidget*>(rij.Term2),
                               static_cast<QWidget*>(rij.Result), static_cast<QWidget*>(rij.Kontrol)})
                w->show();
        }
    }
    denktijd = drill.denktijd;
    // The copy knows the window as it was when practice began; it is as it is now.
    denktijd.Actief(gebeurtenissen->TeltAlsActief(), NuMs());
    Kontroleer->setAccessibleDescription(Tekst(drill.controleBeschrijving));
    NoemRijen();
}

void TForm1::StopOefenenKnopClick() { BeeindigOefenen(); }
