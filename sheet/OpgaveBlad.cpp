/*
 * Draws the forty exercise records of a written worksheet and lays them out as plain text lines
 * for printing. Vul seeds the exercise maker and then fills the records, either by counting
 * through classic order or by asking the maker for each exercise. Pagina turns the stored records
 * into a page's lines, pairing record i with record i + 20 on each line through OpgaveLijn. Column
 * alignment relies on padding counted in characters rather than bytes, so multi-byte UTF-8 text
 * still lines up.
 */
#include "OpgaveBlad.h"

#include "Antwoord.h"
#include "Getaltekst.h"

namespace {

constexpr std::string_view Punten = ".  .  .  .  .  .  .  .  .  .";

// Counts characters, not bytes: every UTF-8 character has exactly one byte outside the 10xxxxxx
// pattern, so a two-byte "×" counts as 1.
std::size_t Tekens(std::string_view tekst) {
    std::size_t n = 0;
    for (const char c : tekst)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n; // not a UTF-8 continuation byte
    return n;
}

// Two spaces for every character by which the text falls short of the width.
std::string Opvulling(std::string_view tekst, std::size_t breedte) {
    // For "7" and width 12 the text is 11 short, giving 22 spaces; a text at or over the width
    // gets none.
    const auto n = Tekens(tekst);
    return n >= breedte ? std::string() : std::string(2 * (breedte - n), ' ');
}

std::string Streep() { return "    " + std::string(91, '_'); }

void VoegOefeningToe(std::string& lijn, const TOpgaveRegel& r) {
    // The multiplier is padded in front so that it ends at a fixed column, and the table is padded
    // behind so that the "=" signs line up.
    lijn += Opvulling(r.Vermenigvuldiger, 12);
    lijn += r.Vermenigvuldiger + "  " + r.Teken + "  " + r.Tafel;
    lijn += Opvulling(r.Tafel, 12);
    lijn += "=  ";
}

} // namespace

TOpgaveRegel MaakOpgaveRegel(std::string vermenigvuldiger, std::string tafel) {
    // The terms are integer texts; one that cannot be read counts as 0.
    std::string tekst =
        SchrijfProduct(LeesGetal(vermenigvuldiger).value_or(0), LeesGetal(tafel).value_or(0));
    if (tekst.find(',') != std::string::npos) tekst = AfgekaptReeel(tekst, 3);
    return {std::move(vermenigvuldiger), "x", std::move(tafel), std::move(tekst)};
}

std::string OpgaveLijn(const TOpgaveRegel& links, const TOpgaveRegel& rechts, TBladSoort soort) {
    const bool oplossingen = soort == TBladSoort::bsOplossingen;
    std::string lijn = "    ";
    VoegOefeningToe(lijn, links);
    if (oplossingen) {
        // Only the left product is padded, to 14, which keeps the "|" column in place; the right
        // product ends the line.
        lijn += links.Product + Opvulling(links.Product, 14);
    } else {
        lijn += Punten;
    }
    lijn += "\t|";
    VoegOefeningToe(lijn, rechts);
    lijn += oplossingen ? rechts.Product : std::string(Punten);
    return lijn;
}

void TOpgaveBlad::Vul(TOefenMaker& maker, const TInstellingen& s) {
    maker.Zaai();
    Trek(maker, s);
}

void TOpgaveBlad::Vul(TOefenMaker& maker, const TInstellingen& s, std::uint64_t zaad) {
    maker.Zaai(zaad);
    Trek(maker, s);
}

void TOpgaveBlad::Trek(TOefenMaker& maker, const TInstellingen& s) {
    // Starts at -1 so that the first record gets multiplier 0 and the fortieth gets 39, each with
    // table s.MaxTafel.
    std::int32_t bladTeller = -1;
    for (auto& regel : regels) {
        if (s.Klassiek) {
            ++bladTeller;
            regel = MaakOpgaveRegel(SchrijfGeheel(bladTeller), s.MaxTafel);
        } else {
            // Outside classic order the maker draws without touching its classic counter.
            auto oefening = maker.MaakOefening(s);
            regel =
                MaakOpgaveRegel(std::move(oefening.Vermenigvuldiger), std::move(oefening.Tafel));
        }
    }
}

std::vector<std::string> TOpgaveBlad::Pagina(TBladSoort soort, std::string_view titel) const {
    const bool oefeningen = soort == TBladSoort::bsOefeningen;
    std::vector<std::string> lijnen;
    // A blank line, the title, the name or solutions line, a blank, a rule, a blank, then 40 lines
    // for the 20 pairs, plus "Punten" on the exercise page: 47 lines at most. The title lands at
    // index 1.
    lijnen.reserve(48);
    lijnen.emplace_back("\r");
    lijnen.push_back("    " + std::string(titel) + "\r\r");
    if (oefeningen) {
        std::string naam = "    Naam : ";
        for (int i = 0; i < 84; ++i)
            naam += ". ";
        lijnen.push_back(naam + ".");
    } else {
        lijnen.emplace_back("    Oplossingen. ");
    }
    lijnen.emplace_back("\r");
    lijnen.push_back(Streep());
    lijnen.emplace_back("\r");
    for (std::size_t i = 0; i < 20; ++i) {
        lijnen.push_back(OpgaveLijn(regels[i], regels[i + 20], soort));
        // After the tenth and the twentieth pair a rule closes a block of ten; every other pair is
        // followed by the spacer line.
        lijnen.push_back(i == 9 || i == 19 ? Streep() + "\r\r" : RegelVulling);
    }
    if (oefeningen) lijnen.emplace_back("  Punten :");
    return lijnen;
}
