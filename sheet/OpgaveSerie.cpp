/*
 * Fills a class set of worksheets from one seeding, and works out which sheets a print dialog's
 * page choice covers. Vul seeds the maker once, and Trek then lets each sheet continue the same
 * random stream, so the sheets differ from one another while a fixed seed reproduces the whole
 * set. GekozenBladen turns a print server's page range and odd/even choice into sheet numbers,
 * skipping any piece it cannot read.
 */
#include "OpgaveSerie.h"

#include <algorithm>
#include <charconv>

void TOpgaveSerie::Vul(TOefenMaker& maker, const TInstellingen& s, int aantal) {
    maker.Zaai();
    Trek(maker, s, aantal);
}

void TOpgaveSerie::Vul(TOefenMaker& maker, const TInstellingen& s, int aantal, std::uint64_t zaad) {
    maker.Zaai(zaad);
    Trek(maker, s, aantal);
}

void TOpgaveSerie::Trek(TOefenMaker& maker, const TInstellingen& s, int aantal) {
    // The count is clamped, so 0 gives one sheet and 55 gives 40; every sheet, old or new, is
    // drawn again.
    bladen.resize(static_cast<std::size_t>(std::clamp(aantal, MinBladen, MaxBladen)));
    for (auto& blad : bladen)
        blad.TrekVerder(maker, s);
}

std::vector<std::string> TOpgaveSerie::Pagina(TBladSoort soort, std::string_view titel,
                                              int k) const {
    return Blad(k).Pagina(soort, titel);
}

std::string TOpgaveSerie::Nummer(int k) const {
    // Sheet 3 of 5 gives "Blad 3 van 5"; a set of one sheet gets no number.
    if (Aantal() < 2) return {};
    return "Blad " + std::to_string(k) + " van " + std::to_string(Aantal());
}

namespace {

// Only spaces and tabs are trimmed, at both ends.
std::string_view Bijgesneden(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}

// A page number of a range; nothing when the text is not one.
bool LeesPagina(std::string_view t, long long& uit) {
    t = Bijgesneden(t);
    if (t.empty()) return false;
    // The whole text must be digits: "3a", "+3", "0" and a number too large for long long are all
    // rejected.
    const auto [eind, fout] = std::from_chars(t.data(), t.data() + t.size(), uit);
    return fout == std::errc() && eind == t.data() + t.size() && uit >= 1;
}

} // namespace

std::vector<int> GekozenBladen(int aantal, std::string_view bereik, std::string_view paginaSet) {
    std::vector<int> alle;
    for (int k = 1; k <= aantal; ++k)
        alle.push_back(k);
    // Indexed by sheet number; the final loop never reads slot 0.
    std::vector<bool> gekozen(static_cast<std::size_t>(std::max(aantal, 0)) + 1, false);
    bereik = Bijgesneden(bereik);
    if (bereik.empty()) {
        std::fill(gekozen.begin(), gekozen.end(), true);
    } else {
        while (!bereik.empty()) {
            const auto komma = bereik.find(',');
            const std::string_view stuk = bereik.substr(0, komma);
            // The rest is cut off before any piece is checked, so a skipped piece still moves the
            // loop forward.
            bereik =
                komma == std::string_view::npos ? std::string_view() : bereik.substr(komma + 1);
            long long van = 0, tot = 0;
            const auto streep = stuk.find('-');
            if (streep == std::string_view::npos) {
                if (!LeesPagina(stuk, van)) continue;
                tot = van;
            } else {
                const auto links = Bijgesneden(stuk.substr(0, streep));
                const auto rechts = Bijgesneden(stuk.substr(streep + 1));
                // A lone "-" names no sheets; "-2" means 1 to 2, and "4-" means 4 to the last
                // sheet.
                if (links.empty() && rechts.empty()) continue;
                if (links.empty())
                    van = 1;
                else if (!LeesPagina(links, van))
                    continue;
                if (rechts.empty())
                    tot = aantal;
                else if (!LeesPagina(rechts, tot))
                    continue;
            }
            // Ranges are clipped at aantal; a reversed range such as "5-3", or a start beyond the
            // last sheet, marks nothing.
            for (long long k = van; k <= std::min<long long>(tot, aantal); ++k)
                gekozen[static_cast<std::size_t>(k)] = true;
        }
    }
    const auto set = Bijgesneden(paginaSet);
    std::vector<int> uit;
    for (int k = 1; k <= aantal; ++k) {
        if (!gekozen[static_cast<std::size_t>(k)]) continue;
        // Any other page set, such as "all", keeps every chosen sheet. With aantal 5, "1-3,5" and
        // "even" give only sheet 2.
        if (set == "odd" && k % 2 == 0) continue;
        if (set == "even" && k % 2 == 1) continue;
        uit.push_back(k);
    }
    return uit.empty() ? alle : uit;
}
