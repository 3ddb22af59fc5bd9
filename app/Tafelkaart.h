#pragma once
// The tafelkaart: this session's facts on a grid of tables against multipliers, each cell coloured
// and marked by what the checks found, with a legend and the buttons to practise the missed facts
// and to close. The window builds it when it is first opened.

#include "Opmaak.h"
#include "KaartPagina.h"
#include "SessieVerslag.h"

#include <array>

class QLabel;
class QPushButton;

// One cell: its product, and its state as a colour and a mark of its own. To assistive technology
// it is one object named by what it says.
class TKaartCel : public QWidget {
    Q_OBJECT
public:
    explicit TKaartCel(QWidget* ouder);
    void Zet(std::uint64_t tafel, std::uint64_t vermenigvuldiger, TKaartStaat staat);
    // A legend's sample: a state without a product.
    void ZetVoorbeeld(TKaartStaat staat);
    TKaartStaat Staat() const { return staat; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString product;
    std::uint64_t tafel_ = 0, vermenigvuldiger_ = 0;
    TKaartStaat staat = TKaartStaat::NietGemaakt;
};

class TTafelkaart : public TPaneel {
    Q_OBJECT
public:
    explicit TTafelkaart(QWidget* ouder);
    // Shows what the session's record says now.
    void Toon(const TSessieVerslag& sessie);

    QPushButton *OefenDezeKnop, *SluitKnop, *KaartAfdrukKnop;

    // What a cell and a state are called, as they are spoken.
    static QString StaatTekst(TKaartStaat staat);
    // The line about the facts beyond the grid; empty when there are none.
    static QString BuitenTekst(const TKaartVorm& vorm);
    // The map's words for its page on paper, dated `datum`.
    static TKaartPaginaTeksten PaginaTeksten(const TKaartVorm& vorm, const QString& datum);

private:
    void Schik(const TKaartVorm& vorm);

    static constexpr int grootste = 12;
    // By table, then multiplier, 0 to 12.
    std::array<std::array<TKaartCel*, grootste + 1>, grootste + 1> cellen{};
    std::array<QLabel*, grootste + 1> tafelKoppen{}, vermenigvuldigerKoppen{};
    QLabel *Hoek, *Titel, *Uitleg, *Buiten;
    std::array<QLabel*, 4> legendeTeksten{};
    TKaartVorm geschikt; // the layout the grid has now
    bool ooitGeschikt = false;
};
