// The main window's tafeldiploma: its panels built when first opened, the test run in the drill's
// rows, and the drill put back exactly when the test ends in any way.
#include "Unit1.h"

#include "Antwoord.h"
#include "DiplomaPagina.h"
#include "DiplomaPanelen.h"
#include "Gebeurtenissen.h"
#include "Tafelkaart.h"
#include "Teksten.h"
#include "Toegankelijkheid.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }
std::string Tekst(const QString& s) { return s.toStdString(); }

bool IsEnter(int toets) { return toets == Qt::Key_Return || toets == Qt::Key_Enter; }

} // namespace

// ---- Building ------------------------------------------------------------------------------

void TForm1::MaakDiploma() {
    auto& g = *gebeurtenissen;
    DiplomaKeuze = new TDiplomaKeuze(this);
    DiplomaUitslag = new TDiplomaUitslagPaneel(this);
    for (TPaneel* paneel :
         {static_cast<TPaneel*>(DiplomaKeuze), static_cast<TPaneel*>(DiplomaUitslag)}) {
        paneel->stackUnder(Info);
        for (auto* w : paneel->findChildren<QWidget*>()) {
            g.Besturing(w);
            if (qobject_cast<QPushButton*>(w)) w->setFocusPolicy(Qt::StrongFocus);
            if (!Sneltoets(w->objectName()).isEmpty()) g.OpSneltoets(w, Sneltoets(w->objectName()));
        }
        g.Besturing(paneel);
        g.OpMuisBeweging(paneel, [this] { WisHelp(); });
        KoppelHulp(*paneel);
        ZetVasteNamen(*paneel);
        // The panel itself too: a screen reader names it as the focus comes into it.
        ZetVasteNaam(*paneel);
    }
    g.OpKlik(DiplomaKeuze->DiplomaBegin, [this] { DiplomaBeginClick(); });
    g.OpKlik(DiplomaKeuze->DiplomaSluiten, [this] { DiplomaSluitenClick(); });
    g.OpKlik(DiplomaUitslag->DiplomaUitslagSluiten, [this] { DiplomaSluitenClick(); });
    g.OpKlik(DiplomaUitslag->DiplomaOpnieuw, [this] { DiplomaOpnieuwClick(); });
    g.OpKlik(DiplomaUitslag->DiplomaOefenKnop, [this] { DiplomaOefenKnopClick(); });
    g.OpKlik(DiplomaUitslag->DiplomaAfdrukKnop, [this] { DiplomaAfdrukKnopClick(); });

    // The test's own controls in the top bar: where it stands in practice's place, and its stop
    // over TAFELKAART, which waits while the test runs.
    DiplomaStand = MaakLabel(this, QStringLiteral("DiplomaStand"), {505, 105, 236, 24}, QString(),
                             Qt::AlignCenter);
    DiplomaStand->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(DiplomaStand, Kleur::Marine);
    DiplomaStand->hide();
    StopDiplomaKnop = MaakKnop(this, QStringLiteral("StopDiplomaKnop"), {745, 105, 120, 24},
                               QStringLiteral("STOP TEST"));
    StopDiplomaKnop->setFont(Lettertype(MsSansSerif, 13, Vet));
    ZetTekstKleur(StopDiplomaKnop, Kleur::Kastanje);
    StopDiplomaKnop->setCursor(Qt::ArrowCursor);
    StopDiplomaKnop->setFocusPolicy(Qt::ClickFocus);
    StopDiplomaKnop->hide();
    g.Besturing(DiplomaStand);
    g.OpKlik(StopDiplomaKnop, [this] { StopDiplomaKnopClick(); });
    g.OpSneltoets(StopDiplomaKnop, Sneltoets(StopDiplomaKnop->objectName()));
    // Esc ends the test as the button does; the button is shown only while the test runs.
    g.VoegAnnuleerKnopToe(StopDiplomaKnop);
    for (QWidget* w :
         {static_cast<QWidget*>(DiplomaStand), static_cast<QWidget*>(StopDiplomaKnop)}) {
        KoppelHulpVan(*w);
        ZetVasteNaam(*w);
        w->stackUnder(Info);
    }
    DiplomaTimer = new QTimer(this);
    DiplomaTimer->setObjectName(QStringLiteral("DiplomaTimer"));
    DiplomaTimer->setInterval(250);
    connect(DiplomaTimer, &QTimer::timeout, this, &TForm1::DiplomaTik);
    if (!DiplomaPrinterKeuze)
        DiplomaPrinterKeuze = [this](QPrinter& p) {
            // The dialog proposes the file; it adds ".pdf" itself.
            QString bestand = Tekst(DiplomaBestandsnaam(Tekst(diplomaNaam)));
            bestand.chop(4);
            return SysteemPrinterKeuze(p, this, bestand);
        };
}

// ---- The panels ----------------------------------------------------------------------------

void TForm1::ToonDiplomaPaneel(TPaneel* paneel, QAbstractButton* sluit, QAbstractButton* standaard,
                               QWidget* focus) {
    // The panel holds keys and mouse as the map does; it has the focus before the map hides, so
    // that no answer field takes it on the way.
    gebeurtenissen->OpBovenvlak(paneel, sluit, standaard);
    paneel->show();
    paneel->raise();
    focus->setFocus(Qt::OtherFocusReason);
    if (Tafelkaart) Tafelkaart->hide();
}

void TForm1::DiplomaKnopClick() {
    if (diplomaToets) return;
    if (!DiplomaKeuze) MaakDiploma();
    DiplomaUitslag->hide();
    DiplomaKeuze->ZetStandaardNorm(gebeurtenissen->HulpmiddelOoitActief());
    DiplomaKeuze->ZetBeginBruikbaar(oefenen.Oefent() ? QStringLiteral("Stop eerst met oefenen.")
                                    : wedstrijd.Loopt()
                                        ? QStringLiteral("Wacht tot de wedstrijd voorbij is.")
                                        : QString());
    ToonDiplomaPaneel(DiplomaKeuze, DiplomaKeuze->DiplomaSluiten, DiplomaKeuze->DiplomaBegin,
                      DiplomaKeuze->DiplomaNiveau);
}

void TForm1::DiplomaSluitenClick() {
    for (TPaneel* paneel :
         {static_cast<TPaneel*>(DiplomaKeuze), static_cast<TPaneel*>(DiplomaUitslag)})
        if (paneel->isAncestorOf(QApplication::focusWidget()))
            TafelkaartKnop->setFocus(Qt::OtherFocusReason);
    DiplomaKeuze->hide();
    DiplomaUitslag->hide();
    // The map's hold again, for when it is opened next.
    gebeurtenissen->OpBovenvlak(Tafelkaart, Tafelkaart->SluitKnop);
}

// ---- The test ------------------------------------------------------------------------------

TDrillBeeld TForm1::LeesDrill() const {
    TDrillBeeld drill;
    for (std::size_t k = 0; k < rijen.size(); ++k)
        drill.rijen[k] = {Tekst(rijen[k].Term1->text()), Tekst(rijen[k].Term2->text()),
                          Tekst(rijen[k].Result->text()), Tekst(rijen[k].Kontrol->text())};
    drill.volgendeZichtbaar = VolgendeOefening->isVisibleTo(this);
    drill.denktijd = denktijd;
    // While the drill's set is away it counts as the window in the background.
    drill.denktijd.Actief(false, NuMs());
    drill.controleBeschrijving = Tekst(Kontroleer->accessibleDescription());
    return drill;
}

void TForm1::DiplomaBeginClick() {
    if (diplomaToets || oefenen.Oefent() || wedstrijd.Loopt()) return;
    DenkFocus(std::nullopt);
    diplomaDrill = LeesDrill();
    // The drill's set is left; its check, if any, is where it comes back to.
    diplomaDrillSet = sessie.HuidigeSet();
    sessie.NieuweSet();
    diplomaNaam = DiplomaKeuze->DiplomaNaam->text();
    const TDiplomaNiveau niveau = DiplomaKeuze->Niveau();
    diplomaToets.emplace(niveau, DiplomaKeuze->Norm(), TrekDiploma(niveau, oefenMaker), NuMs());
    ZetDiplomaSlot(true);
    ToonDiplomaTiental();
    DiplomaKeuze->hide();
    DiplomaUitslag->hide();
    gebeurtenissen->OpBovenvlak(Tafelkaart, Tafelkaart->SluitKnop);
    DiplomaTimer->start();
}

void TForm1::ZetDiplomaSlot(bool toets) {
    // Nothing else starts while the test runs: a competition cannot run now, so all of these were
    // usable before it.
    for (QWidget* w :
         {static_cast<QWidget*>(Instellingen), static_cast<QWidget*>(Startknop),
          static_cast<QWidget*>(TafelkaartKnop), static_cast<QWidget*>(Kontroleer),
          static_cast<QWidget*>(VolgendeOefening), static_cast<QWidget*>(Tafelkaart->OefenDezeKnop),
          static_cast<QWidget*>(Tafelkaart->DiplomaKnop)})
        w->setEnabled(!toets);
    DiplomaStand->setVisible(toets);
    StopDiplomaKnop->setVisible(toets);
    if (toets) StopDiplomaKnop->raise();
}

void TForm1::ToonDiplomaTiental() {
    const auto sommen = diplomaToets->TientalSommen();
    const std::size_t eerste = diplomaToets->Tiental() * SommenPerTiental;
    DenkFocus(std::nullopt);
    denktijd.NieuweSet(NuMs());
    const QScopedValueRollback<bool> eigen(eigenInvoer, true);
    aantalRijen = std::max<std::size_t>(sommen.size(), 1);
    for (std::size_t k = 0; k < rijen.size(); ++k) {
        TRij& rij = rijen[k];
        const bool getoond = k < sommen.size();
        rij.Term1->setText(getoond ? Tekst(sommen[k].Oefening.Vermenigvuldiger) : QString());
        rij.Term2->setText(getoond ? Tekst(sommen[k].Oefening.Tafel) : QString());
        rij.Result->clear();
        rij.Kontrol->clear();
        for (QWidget* w : {static_cast<QWidget*>(rij.Term1), static_cast<QWidget*>(rij.Term2),
                           static_cast<QWidget*>(rij.Result), static_cast<QWidget*>(rij.Kontrol)})
            w->setVisible(getoond);
        // Named before the focus comes: a screen reader reads the sum as it arrives.
        if (getoond)
            rij.Result->setAccessibleName(QStringLiteral("Som %1 van %2: %3 maal %4")
                                              .arg(eerste + k + 1)
                                              .arg(diplomaToets->Aantal())
                                              .arg(rij.Term1->text(), rij.Term2->text()));
    }
    QLineEdit* veld = rijen[diplomaToets->FocusRij()].Result;
    veld->setFocus(Qt::OtherFocusReason);
    if (veld->hasFocus()) DenkFocus(diplomaToets->FocusRij());
    ToonDiplomaStand();
}

void TForm1::ToonDiplomaStand() {
    if (!diplomaToets) return;
    QString stand = QStringLiteral("Som %1 van %2")
                        .arg(diplomaToets->FocusSom() + 1)
                        .arg(diplomaToets->Aantal());
    if (const auto rest = diplomaToets->ResterendeSeconden(NuMs()))
        stand += QStringLiteral(", nog ") + Tekst(MinutenTekst(*rest * 1000));
    if (DiplomaStand->text() != stand) {
        DiplomaStand->setText(stand);
        NoemWaarde(*DiplomaStand, QStringLiteral("Toets"));
    }
}

bool TForm1::DiplomaLoopt() const { return diplomaToets.has_value(); }

bool TForm1::DiplomaRijToets(std::size_t rij, int toets, bool terug) {
    if (DiplomaNaTijd()) return true;
    const std::int64_t nu = NuMs();
    if (rij != diplomaToets->FocusRij()) diplomaToets->ZetFocus(nu, rij);
    if (toets == Qt::Key_Backtab || (toets == Qt::Key_Tab && terug)) {
        diplomaToets->Vorige(nu);
        rijen[diplomaToets->FocusRij()].Result->setFocus(Qt::BacktabFocusReason);
        ToonDiplomaStand();
        return true;
    }
    if (!IsEnter(toets) && toets != Qt::Key_Tab) return false;
    const std::size_t tiental = diplomaToets->Tiental();
    switch (diplomaToets->Volgende(nu)) {
    case TDiplomaToets::TStap::VolgendeRij:
        rijen[diplomaToets->FocusRij()].Result->setFocus(Qt::TabFocusReason);
        ToonDiplomaStand();
        break;
    case TDiplomaToets::TStap::VolgendTiental:
        BewaarDiplomaTiental(tiental);
        ToonDiplomaTiental();
        break;
    case TDiplomaToets::TStap::Einde:
    case TDiplomaToets::TStap::Genegeerd:
        DiplomaNaTijd();
        break;
    }
    return true;
}

void TForm1::DiplomaRijFocus(std::size_t rij) {
    if (!diplomaToets || rij == diplomaToets->FocusRij() || DiplomaNaTijd()) return;
    diplomaToets->ZetFocus(NuMs(), rij);
    ToonDiplomaStand();
}

void TForm1::DiplomaInvoer(std::size_t rij, const QString& tekst) {
    if (diplomaToets && !DiplomaNaTijd()) diplomaToets->ZetAntwoord(NuMs(), rij, Tekst(tekst));
}

void TForm1::DiplomaInactief() {
    if (diplomaToets && !DiplomaNaTijd()) diplomaToets->VensterInactief(NuMs());
}

void TForm1::DiplomaTik() {
    if (!diplomaToets || DiplomaNaTijd()) return;
    ToonDiplomaStand();
}

bool TForm1::DiplomaNaTijd() {
    if (!diplomaToets) return true;
    if (diplomaToets->Fase(NuMs()) == TDiplomaToets::TFase::Bezig) return false;
    BeeindigDiploma(true);
    return true;
}

void TForm1::BewaarDiplomaTiental(std::size_t tiental) {
    // A ten goes into the record as a checked set, with its times; sums never reached count for
    // nothing.
    const auto alle = diplomaToets->Sommen();
    const std::size_t eerste = tiental * SommenPerTiental;
    std::vector<TGecontroleerdeRij> gecontroleerd;
    for (std::size_t i = 0; i < SommenPerTiental && eerste + i < alle.size(); ++i) {
        const TDiplomaSom& som = alle[eerste + i];
        if (!som.Bereikt) continue;
        TGecontroleerdeRij g;
        g.Vermenigvuldiger = som.Oefening.Vermenigvuldiger;
        g.Tafel = som.Oefening.Tafel;
        g.Oordeel = ControleerRij(som.Antwoord, g.Vermenigvuldiger, g.Tafel);
        g.TijdMs = denktijd.Tijd(i);
        g.NaControleGewijzigd = denktijd.NooitBinnen(i);
        gecontroleerd.push_back(std::move(g));
    }
    denktijd.Gecontroleerd(NuMs());
    if (!gecontroleerd.empty()) sessie.Controle(gecontroleerd);
    sessie.NieuweSet();
}

void TForm1::StopDiplomaKnopClick() { BeeindigDiploma(false); }

void TForm1::BeeindigDiploma(bool beoordeeld) {
    if (!diplomaToets) return;
    DiplomaTimer->stop();
    std::optional<TDiplomaVerloop> verloop;
    if (beoordeeld) {
        BewaarDiplomaTiental(diplomaToets->Tiental());
        verloop = diplomaToets->Verloop();
    } else {
        diplomaToets->Stop();
    }
    diplomaToets.reset();
    DenkFocus(std::nullopt);
    HerstelDrill(diplomaDrill);
    if (diplomaDrillSet)
        sessie.Hervat(*diplomaDrillSet);
    else
        sessie.NieuweSet();
    ZetDiplomaSlot(false);
    VolgendeOefening->setVisible(diplomaDrill.volgendeZichtbaar);
    ToonPunten();
    if (verloop) {
        diplomaVerloop = verloop;
        const TDiplomaUitslag uitslag = BeoordeelDiploma(*verloop);
        DiplomaUitslag->Toon(uitslag);
        QPushButton* eerste = uitslag.Geslaagd           ? DiplomaUitslag->DiplomaAfdrukKnop
                              : !uitslag.Missers.empty() ? DiplomaUitslag->DiplomaOefenKnop
                                                         : DiplomaUitslag->DiplomaOpnieuw;
        // The panel takes the focus, so that a screen reader reads the result; Enter presses
        // what comes next.
        ToonDiplomaPaneel(DiplomaUitslag, DiplomaUitslag->DiplomaUitslagSluiten,
                          qobject_cast<QAbstractButton*>(eerste), DiplomaUitslag);
    } else {
        (diplomaDrill.volgendeZichtbaar ? static_cast<QWidget*>(VolgendeOefening)
                                        : static_cast<QWidget*>(rijen[0].Result))
            ->setFocus(Qt::OtherFocusReason);
    }
    if (Tafelkaart->isVisible()) ToonKaart();
}

// ---- The result's buttons ------------------------------------------------------------------

void TForm1::DiplomaOpnieuwClick() {
    // The new test's first field takes the focus from the panel, named for its sum; the panel
    // hidden first would hand the focus to that field while it still named the drill's exercise.
    DiplomaBeginClick();
    DiplomaUitslag->hide();
}

void TForm1::DiplomaOefenKnopClick() {
    // The record holds the wrong sums as weak: practice takes them as OEFEN DEZE does.
    DiplomaSluitenClick();
    OefenDezeKnopClick();
}

void TForm1::DiplomaAfdrukKnopClick() {
    if (!diplomaVerloop || !DiplomaPrinterKeuze) return;
    // A printer of its own: the diploma's page is landscape, the worksheet's and the map's not.
    QPrinter diplomaPrinter(QPrinter::HighResolution);
    ZetStandaardMarges(diplomaPrinter);
    const std::string naam = Tekst(diplomaNaam);
    if (DiplomaPrinterKeuze(diplomaPrinter)) {
        const QDate vandaag = QDate::currentDate();
        TDiplomaGegevens gegevens;
        gegevens.Naam = naam;
        gegevens.Niveau = diplomaVerloop->Niveau;
        gegevens.Norm = diplomaVerloop->Norm;
        gegevens.TijdMs = diplomaVerloop->VerstrekenMs;
        gegevens.Datum = {vandaag.year(), vandaag.month(), vandaag.day()};
        DrukDiplomaPagina(MaakDiplomaPagina(gegevens), diplomaPrinter);
    }
    if (DiplomaUitslag->isVisible()) DiplomaUitslag->DiplomaAfdrukKnop->setFocus();
    gebeurtenissen->SysteemDialoogGesloten();
}
