#pragma once
// The main window: every control of the drill, and the handlers that wire its events to the
// drill rules. The handlers read the controls, call the rules, and write the controls back.

#include "Afdrukken.h"
#include "Klok.h"
#include "OefenMaker.h"
#include "OefenVerloop.h"
#include "OpgaveBlad.h"
#include "OpgaveSerie.h"
#include "PrintVerzoek.h"
#include "ReeksStand.h"
#include "Tafeldiploma.h"
#include "Verslag.h"
#include "Vlotheid.h"
#include "Wedstrijd.h"

#include <QDate>
#include <QPointer>
#include <QPrinter>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TGebeurtenissen;
class TPaneel;
class TTafelkaart;
class TDiplomaKeuze;
class TDiplomaUitslagPaneel;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* ouder = nullptr);
    // The window's controls in window pixels: its whole width, and down to the lowest button
    // (VOLGENDE OEFENING); the help text under them may run off a small screen.
    static constexpr QSize besturingenMaat{888, 480};
    ~TForm1() override;

    const TReeksStand& ReeksStand() const { return reeksStand; }
    const TOefenMaker& OefenMaker() const { return oefenMaker; }
    const TWedstrijd& Wedstrijd() const { return wedstrijd; }
    const TWedstrijdVerslag& Verslag() const { return verslag; }
    const TSessieVerslag& Sessie() const { return sessie; }
    // The clock the competition asks; the machine's own unless another is given.
    void ZetKlok(TKlok& k) { klok = &k; }
    // Where the exercises' random source takes its seeds; the clock unless another is given.
    void ZetZaadBron(std::function<std::uint64_t()> bron) {
        oefenMaker.ZetZaadBron(std::move(bron));
    }
    // The printer setup step of printing; the system's printer dialog unless another is given.
    void ZetPrinterKeuze(TPrinterKeuze keuze) { PrinterSetupDialog1 = std::move(keuze); }
    // The same for printing the tafelkaart.
    void ZetKaartPrinterKeuze(TPrinterKeuze keuze) { KaartPrinterKeuze = std::move(keuze); }
    // The same for printing the tafeldiploma.
    void ZetDiplomaPrinterKeuze(TPrinterKeuze keuze) { DiplomaPrinterKeuze = std::move(keuze); }
    // Today's date for the progress code; the machine's clock unless another is given.
    void ZetVandaag(std::function<QDate()> bron) { vandaag = std::move(bron); }

    // Window events.
    void FormCreate();
    void FormActivate();
    void Image4Click();

    // Exercise area.
    void MaxTerm1Enter();
    void OefResultClick(int k);
    bool OefResultKeyPress(int k, int toets);
    void OefResultExit(int k);
    void KontroleerClick();
    void VolgendeOefeningClick();

    // Settings panel.
    void MaxTerm1Click();
    void MaxTerm2Click();
    void TimerMinutenClick();
    bool MaxTerm1KeyPress(int toets);
    bool MaxTerm2KeyPress(int toets);
    bool TimerMinutenKeyPress(int toets);
    void MaxTerm1Exit();
    void MaxTerm2Exit();
    void TimerMinutenExit();
    void PositiefClick();
    void NegatiefClick();
    void PositiefNegatiefClick();
    void KlassiekTafelenClick();
    void VariabeleVermenigvuldigerClick();
    void OnderliggendeTafelsClick();

    // Competition.
    void StartknopClick();
    void Timer1Timer();
    void TimerTik();
    void OKKnop1Click();

    // Help and information.
    // The mouse over the window's background or a panel, away from any control with a help text.
    void WisHelp();
    void ToonHelp(const QString& besturing);
    void Image1Click();
    void Image3Click();
    void OKKnopClick();

    // The tafelkaart.
    void TafelkaartKnopClick();
    void TafelkaartSluitenClick();
    void OefenDezeKnopClick();
    void KaartAfdrukKnopClick();
    // Enter in the field for the code of last time.
    void CodeInvoerEnter();
    void VlotGrensChange(const TVlotGrens& grens);
    // The limit in effect: the pupil's choice, else the default.
    TVlotGrens VlotGrens() const;

    // Practice.
    bool Oefent() const { return oefenen.Oefent(); }
    const TOefenPlan* Oefenplan() const { return oefenen.Oefent() ? &oefenen.Plan() : nullptr; }
    void StopOefenenKnopClick();
    // The time rule of the rows on screen.
    const TDenktijd& Denktijd() const { return denktijd; }

    // The tafeldiploma.
    void DiplomaKnopClick();
    void DiplomaSluitenClick();
    void DiplomaBeginClick();
    void StopDiplomaKnopClick();
    void DiplomaOpnieuwClick();
    void DiplomaOefenKnopClick();
    void DiplomaAfdrukKnopClick();
    // The test's countdown: the time left shown, the test ended at its norm.
    void DiplomaTik();
    bool DiplomaLoopt() const;

    // Operations.
    void NieuweOefeningen();
    // The ten rows get these exercises, as NieuweOefeningen gives them drawn ones.
    void ZetOefeningen(const std::vector<TOefening>& oefeningen);
    void ToonPunten();
    void NieuweReeks();
    void ControleerAlles();
    TInstellingen LeesInstellingen() const;

signals:
    // A new set of ten exercises has been drawn into the rows.
    void OefeningenGetekend();

private:
    struct TRij {
        QLabel *Term1, *Term2, *Kontrol;
        QLineEdit* Result;
    };
    // A settings number field and the text in effect: the last valid text it was left with,
    // which an invalid entry gets back. Draws read the text in effect, never a half-typed one.
    struct TGetalVeld {
        QLineEdit* veld;
        QString geldend;
        bool hersteldBijEnter = false; // Enter put the text in effect back: leaving changes nothing
    };

    void MaakInstellingen();
    void MaakBovenbalk();
    void MaakOefenVlak();
    void MaakPuntenVlak();
    void MaakKnoppen();
    void MaakUitslagVlak();
    void MaakInfoVlak();
    void MaakTafelkaart();
    void KoppelCode();
    void KoppelHulp(QWidget& deel);
    void KoppelHulpVan(QWidget& w);
    void KoppelGebeurtenissen();
    // The parts of KoppelGebeurtenissen, in the order it runs them.
    void ZetFocusEnWijzers();
    void KoppelKnoppen();
    void KoppelRijen();
    void KoppelInstellingen();
    void KoppelSneltoetsenEnHulp();

    void GetalVeldKlik(TGetalVeld& v);
    bool GetalVeldEnter(TGetalVeld& v, int toets);
    // Puts the trimmed text back, or the text in effect when it is no valid integer; returns
    // whether the field holds a new entry to act on.
    bool GetalVeldHerstel(TGetalVeld& v);
    void MaxTermExit(TGetalVeld& v);
    void TekenClick(QCheckBox* vak);
    void BeeindigWedstrijd();
    // Beside the figures of the results: the pace and the facts to practise.
    void ToonTempoEnNogOefenen();
    void WisTempoEnNogOefenen();
    void NoemRijen();
    void ToonKaart();
    // What depends on the limit follows a change of it.
    void ToonGrens();
    // The facts of the rows on screen, whose products the map keeps to itself.
    std::vector<TFeitSleutel> FeitenOpScherm() const;
    std::int64_t NuMs() const;
    // The time rule's events: the answer field of a row gains the focus (none: no row has it),
    // a row's answer changes, the window starts or stops counting as activated.
    void DenkFocus(std::optional<std::size_t> rij);
    void RijInvoer(std::size_t rij, const QString& tekst);
    void ActiefWissel(bool actief);

    void MaakOefenen();
    void ToonOefenStand();
    void ZetOefenSet(const std::vector<TOefenRij>& set);
    // Ends practice, the drill's rows back as they were when it began; false when none ran.
    bool BeeindigOefenen();
    std::vector<TGecontroleerdeRij> LeesRijen() const;
    // The drill's rows as they stand, and put back exactly.
    TDrillBeeld LeesDrill() const;
    void HerstelDrill(const TDrillBeeld& drill);

    void MaakDiploma();
    void ToonDiplomaPaneel(TPaneel* paneel, QAbstractButton* sluit, QAbstractButton* standaard,
                           QWidget* focus);
    void ZetDiplomaSlot(bool toets);
    void ToonDiplomaTiental();
    void ToonDiplomaStand();
    // Enter, Tab and Shift+Tab in a row during the test; false for other keys.
    bool DiplomaRijToets(std::size_t rij, int toets, bool terug);
    void DiplomaRijFocus(std::size_t rij);
    void DiplomaInvoer(std::size_t rij, const QString& tekst);
    void DiplomaInactief();
    // Ends the test where it stands once its time is up; true when no test runs (any more).
    bool DiplomaNaTijd();
    void BewaarDiplomaTiental(std::size_t tiental);
    // Scored at its end or norm, or stopped unscored; the drill back as it was.
    void BeeindigDiploma(bool beoordeeld);
    void ToonOordelen(const std::vector<TGecontroleerdeRij>& gecontroleerd);
    static constexpr int oordeelBreedte = 68; // a verdict label's width in the drill

    TOefenMaker oefenMaker;
    TReeksStand reeksStand;
    TGebeurtenissen* gebeurtenissen;
    bool onthoudenOnderliggend = false;
    TSysteemKlok systeemKlok;
    TKlok* klok = &systeemKlok;
    TWedstrijd wedstrijd;
    TSessieVerslag sessie; // every check of the program's run; the competition's record reads it
    std::function<QDate()> vandaag;
    // Today as the progress code counts days; nothing for a date no code can hold.
    std::optional<std::int32_t> VandaagDag() const;
    // The progress code of the session now: on the map and on its page.
    std::optional<std::string> HuidigeCode() const;
    TWedstrijdVerslag verslag{sessie};
    TPrintVerzoek PrintVerzoek;
    TPrinterKeuze PrinterSetupDialog1, KaartPrinterKeuze;
    std::unique_ptr<QPrinter> printer; // made on the first print request: it asks the print system
    TOpgaveSerie opgaveBladen;

    // The controls, by their names.
    QGroupBox* Instellingen;
    QLabel *Label1, *Label3, *Label4;
    TGetalVeld MaxTerm1, MaxTerm2, TimerMinuten;
    QWidget* RadioGroup1;
    QCheckBox *Positief, *Negatief, *PositiefNegatief;
    TPaneel* Groep1;
    QCheckBox *KlassiekTafelen, *VariabeleVermenigvuldiger, *OnderliggendeTafels;
    QWidget *Image3, *Image1, *Image4;
    QLabel *Label36, *Reeksteller, *KlokVenster;
    QPushButton *OKKnop1, *Startknop, *TafelkaartKnop;
    TPaneel* Panel1;
    QLabel* Label38;
    std::array<TRij, 10> rijen;
    TPaneel* Panel2;
    QLabel *Label41, *Label6, *Label14, *Label8, *Label40;
    QPushButton *VolgendeOefening, *Kontroleer;
    QTextEdit* Help;
    TPaneel* Panel3;
    QLabel *Label47, *Label48, *Label50, *Label49, *Label51, *Label52;
    QLabel *GoedOnderschrift, *GemaaktOnderschrift;
    QLabel *GoedPerMinuut, *GoedPerMinuutOnderschrift, *SecondenPerOefening,
        *SecondenPerOefeningOnderschrift;
    QLabel *NogOefenenKop, *NogOefenen;
    TPaneel* Info;
    QLabel *Label42, *Label43, *Label46, *Label44, *Label45;
    QWidget* Image2;
    QPushButton* OKKnop;
    TTafelkaart* Tafelkaart = nullptr; // built when first opened
    QLabel* OefenStand = nullptr;      // these two built when practice first begins
    QPushButton* StopOefenenKnop = nullptr;
    TDiplomaKeuze* DiplomaKeuze = nullptr; // these built when the map's TAFELDIPLOMA is pressed
    TDiplomaUitslagPaneel* DiplomaUitslag = nullptr;
    QLabel* DiplomaStand = nullptr;
    QPushButton* StopDiplomaKnop = nullptr;
    QTimer* DiplomaTimer = nullptr;
    TPrinterKeuze DiplomaPrinterKeuze;
    std::optional<TDiplomaToets> diplomaToets;
    TDrillBeeld diplomaDrill;
    std::optional<std::size_t> diplomaDrillSet;
    std::optional<TDiplomaVerloop> diplomaVerloop; // the last test's, for its diploma
    QString diplomaNaam;

    TDenktijd denktijd;
    std::optional<std::size_t> denkFocus;   // the row whose visit the time rule counts
    bool eigenInvoer = false;               // the program itself sets the rows' answers
    std::optional<TVlotGrens> gekozenGrens; // none until the pupil picks one
    // Practice, and where each check goes; it reads and writes the session's record.
    TOefenVerloop oefenen{sessie};
    std::size_t aantalRijen = 10; // the rows of the set on screen; the others hidden
    QTextDocument* RichEdit1;
    QTimer* Timer1;
};
