#pragma once
// The tafelkaart: this session's facts on a grid of tables against multipliers, each cell coloured
// and marked by what the checks found, with a legend and the buttons to practise the missed facts
// and to close. The window builds it when it is first opened.

#include "Opmaak.h"
#include "KaartPagina.h"
#include "SessieVerslag.h"
#include "Vlotheid.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKaartRooster;

// One cell: its product, and its state as a colour and a mark of its own. To assistive technology
// it is one object named by what it says.
class TKaartCel : public QWidget {
    Q_OBJECT
public:
    explicit TKaartCel(QWidget* ouder);
    // Its fact, state and last time; a hidden product shows the fact instead. `herkomst` says
    // where earlier knowledge came from ("3 dagen geleden: vlot"); empty for today's.
    void Zet(std::uint64_t tafel, std::uint64_t vermenigvuldiger, TKaartStaat staat,
             std::optional<std::int64_t> tijdMs, bool productVerborgen,
             const QString& herkomst = {});
    // A legend's sample: a state without a product.
    void ZetVoorbeeld(TKaartStaat staat);
    TKaartStaat Staat() const { return staat; }

protected:
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    QString getoond; // the product, or the fact where it is hidden; nothing in the legend
    bool verborgen = false;
    TKaartStaat staat = TKaartStaat::NietGemaakt;
    std::optional<std::int64_t> tijd;
    QString herkomst;
};

// The grid: one stop of the Tab key, named by what the map says as a whole. The arrow keys walk
// its cells, each of which takes the focus and is read on its own; the one left last is where they
// start again.
class TKaartRooster : public QWidget {
    Q_OBJECT
public:
    static constexpr int grootste = 12;
    explicit TKaartRooster(QWidget* ouder);
    // By table, then multiplier, 0 to 12.
    TKaartCel* Cel(int tafel, int vermenigvuldiger) const {
        return cellen[tafel][vermenigvuldiger];
    }
    // The focus on the grid itself; the arrow keys start from the first cell again.
    void NeemFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void focusInEvent(QFocusEvent*) override;
    void focusOutEvent(QFocusEvent*) override;

private:
    std::array<std::array<TKaartCel*, grootste + 1>, grootste + 1> cellen{};
    int tafel = -1, vermenigvuldiger = -1; // the cell the arrow keys left last
};

class TTafelkaart : public TPaneel {
    Q_OBJECT
public:
    explicit TTafelkaart(QWidget* ouder);
    // Shows what the session's record says now under the limit in effect; during practice
    // OEFEN DEZE closes the map.
    void Toon(const TKaartBeeld& beeld, const TVlotGrens& grens, bool oefent);

    QPushButton *OefenDezeKnop, *SluitKnop, *KaartAfdrukKnop, *DiplomaKnop;
    QComboBox* VlotGrens;
    // The progress code: the code of the session now, the field that reads an earlier one, and
    // what reading it gave.
    QLabel *VoortgangsCode, *CodeMelding;
    QLineEdit* CodeInvoer;
    // The code to take along; nothing where the date cannot be written in one.
    void ToonCode(const std::optional<std::string>& code);
    // What reading `lezing` gives the pupil to read, today being day `vandaag`.
    static QString CodeMeldingTekst(const TCodeLezing& lezing, std::int32_t vandaag);
    // Where earlier knowledge came from: "3 dagen geleden: vlot".
    static QString HerkomstTekst(const TKaartFeit& feit);
    // Where the focus goes when the map opens: the grid, which says the summary.
    void NeemFocus();

    // What a cell and a state are called, as they are spoken.
    static QString StaatTekst(TKaartStaat staat);
    // The line about the facts beyond the grid; empty when there are none.
    static QString BuitenTekst(const TKaartVorm& vorm);
    // The map's words for its page on paper, dated `datum`.
    static TKaartPaginaTeksten PaginaTeksten(const TKaartVorm& vorm, const QString& datum);
    // A time as it is shown and spoken: "2,4 seconden".
    static QString SecondenTekst(std::int64_t ms);

signals:
    // The pupil picked a limit.
    void GrensGekozen(const TVlotGrens& grens);

private:
    // The parts of the panel, built in this order.
    void MaakRooster();
    void MaakTitelEnGrens();
    void MaakLegende();
    void MaakKnoppen();
    void MaakCode();
    void Schik(const TKaartVorm& vorm);

    static constexpr int grootste = TKaartRooster::grootste;
    TKaartRooster* Rooster;
    std::array<QLabel*, grootste + 1> tafelKoppen{}, vermenigvuldigerKoppen{};
    QLabel *Hoek, *Titel, *Uitleg, *Buiten, *GrensLabel, *CodeInvoerLabel;
    std::array<QLabel*, 4> legendeTeksten{};
    TKaartVorm geschikt; // the layout the grid has now
    bool ooitGeschikt = false;
};
