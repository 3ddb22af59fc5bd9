#pragma once
// A class set of worksheets: N sheets drawn one after the other from one seeding, each with its
// exercise page and solutions page, numbered "Blad k van N" when there is more than one, and the
// sheets a range of pages asked for in the print dialog picks.

#include "OpgaveBlad.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TOpgaveSerie {
public:
    static constexpr int MinBladen = 1, MaxBladen = 40;

    // Re-seeds the maker's random source once (from the clock, or from `zaad`) and draws the
    // sheets in turn, N x 40 exercises in a row. Classic order gives N alike sheets. The number
    // is held to 1..MaxBladen.
    void Vul(TOefenMaker& maker, const TInstellingen& s, int aantal);
    void Vul(TOefenMaker& maker, const TInstellingen& s, int aantal, std::uint64_t zaad);

    int Aantal() const { return static_cast<int>(bladen.size()); }
    // Sheet k, 1 to Aantal().
    const TOpgaveBlad& Blad(int k) const { return bladen.at(static_cast<std::size_t>(k - 1)); }

    // The lines of sheet k's page, as a single sheet's page.
    std::vector<std::string> Pagina(TBladSoort soort, std::string_view titel, int k) const;
    // "Blad k van N" for sheet k of more than one; empty for a single sheet.
    std::string Nummer(int k) const;

private:
    void Trek(TOefenMaker& maker, const TInstellingen& s, int aantal);

    std::vector<TOpgaveBlad> bladen = std::vector<TOpgaveBlad>(1);
};

// The sheets, 1 to `aantal`, that a choice of pages in the print dialog asks for: `bereik` as a
// print server reads it ("1-3,5", "4-", "-2"; empty for all) and `paginaSet` ("odd", "even";
// empty or "all" for all). When the choice holds none of the sheets, all of them: a choice
// meant for another document never leaves the job empty.
std::vector<int> GekozenBladen(int aantal, std::string_view bereik, std::string_view paginaSet);
