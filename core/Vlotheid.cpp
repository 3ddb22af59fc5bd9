#include "Vlotheid.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// Sums that stop at the largest value instead of overflowing.
std::int64_t Som(std::int64_t a, std::int64_t b) {
    return a > std::numeric_limits<std::int64_t>::max() - b
               ? std::numeric_limits<std::int64_t>::max()
               : a + b;
}

// The time from `van` to `tot` (not before it), stopping at the largest value: readings far
// apart would overflow a plain difference.
std::int64_t Duur(std::int64_t van, std::int64_t tot) {
    if (tot <= van) return 0;
    const std::uint64_t d = static_cast<std::uint64_t>(tot) - static_cast<std::uint64_t>(van);
    return d > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(d);
}

// A text's characters (UTF-8 sequences), so that a character typed over another is one change.
std::vector<std::string> Tekens(const std::string& tekst) {
    std::vector<std::string> tekens;
    for (const char c : tekst) {
        const bool vervolg = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        if (vervolg && !tekens.empty())
            tekens.back() += c;
        else
            tekens.emplace_back(1, c);
    }
    return tekens;
}

// A stretch of the set between two events, as the pupil left the window during it.
struct TStuk {
    std::int64_t begin = 0, eind = 0;
    std::optional<std::size_t> focus;
    bool actief = true;
    std::optional<std::size_t> eigenaar = std::nullopt; // the row it counts for
};

struct TRijStand {
    std::vector<std::string> tekens;         // the text as it stands (as checked, after that)
    std::vector<std::int64_t> ingevoerd;     // when each of its characters came
    std::optional<std::int64_t> laatsteVoor; // the last change before the check
    bool naControle = false, rondActivering = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> eigen; // the stretches it owns
    std::int64_t deel = 0;                                    // their sum
};

// What typing takes off a row's share: for each character of its answer after the first, the
// pause since the one before, at most `typPauzeMs` and at most the row's own time in it. One
// sweep: the row's stretches are in order, and one ended before a pause is not needed again.
std::int64_t Typen(const TRijStand& r) {
    const std::vector<std::int64_t>& ingevoerd = r.ingevoerd;
    std::int64_t typen = 0;
    std::size_t eerste = 0;
    for (std::size_t i = 1; i < ingevoerd.size(); ++i) {
        const std::int64_t van = ingevoerd[i - 1], tot = ingevoerd[i];
        while (eerste < r.eigen.size() && r.eigen[eerste].second <= van)
            ++eerste;
        std::int64_t eigen = 0;
        for (std::size_t j = eerste; j < r.eigen.size() && r.eigen[j].first < tot; ++j)
            eigen =
                Som(eigen, Duur(std::max(r.eigen[j].first, van), std::min(r.eigen[j].second, tot)));
        typen = Som(typen, std::min({typPauzeMs, Duur(van, tot), eigen}));
    }
    return typen;
}
} // namespace

bool BinnenGrens(const std::optional<std::int64_t>& tijdMs, const TVlotGrens& grens) {
    if (!grens) return true;
    return tijdMs && *tijdMs <= *grens;
}

std::map<std::size_t, TRijTijd> Denktijden(std::span<const TDenkGebeurtenis> log) {
    std::size_t eerste = 0;
    for (std::size_t i = 0; i < log.size(); ++i)
        if (log[i].Soort == TDenkSoort::Begin) eerste = i;
    if (log.empty()) return {};
    std::map<std::size_t, TRijStand> rijen;

    // The stretches from the appearance to the first check, and the rows' texts through it all.
    std::vector<TStuk> stukken;
    std::vector<std::size_t> verliezen, herwinningen; // where in `stukken` they fall
    std::optional<std::size_t> focus;
    // A loss counts once the set has been seen in an active window: a set drawn in the
    // background (on the return from a dialog) starts with the activation.
    bool actief = true, gezien = false, verloren = false, gecontroleerd = false;
    std::int64_t nu = log[eerste].Ms;
    for (std::size_t i = eerste; i < log.size(); ++i) {
        const TDenkGebeurtenis& g = log[i];
        const std::int64_t begin = nu;
        nu = std::max(nu, g.Ms);
        if (!gecontroleerd) {
            stukken.push_back({begin, nu, focus, actief});
            gezien = gezien || (actief && nu > begin);
        }
        switch (g.Soort) {
        case TDenkSoort::Begin:
            break;
        case TDenkSoort::Focus:
            focus = g.Rij;
            break;
        case TDenkSoort::GeenFocus:
            focus.reset();
            break;
        case TDenkSoort::Invoer: {
            TRijStand& r = rijen[g.Rij];
            std::vector<std::string> tekens = Tekens(g.Tekst);
            if (tekens == r.tekens) break; // no change
            if (gecontroleerd) {
                r.naControle = true; // the text stays as checked: the time is of that answer
                break;
            }
            r.laatsteVoor = nu;
            // A change of a row without the focus: the pupil went there for that moment.
            if (focus != g.Rij) stukken.push_back({nu, nu, g.Rij, actief});
            std::size_t gelijk = 0;
            while (gelijk < tekens.size() && gelijk < r.tekens.size() &&
                   tekens[gelijk] == r.tekens[gelijk])
                ++gelijk;
            r.ingevoerd.resize(gelijk);
            r.ingevoerd.resize(tekens.size(), nu);
            r.tekens = std::move(tekens);
            break;
        }
        case TDenkSoort::Actief:
            if (!actief && verloren && !gecontroleerd) herwinningen.push_back(stukken.size());
            actief = true;
            break;
        case TDenkSoort::Inactief:
            if (actief && !gecontroleerd) {
                verloren = verloren || gezien;
                verliezen.push_back(stukken.size());
            }
            actief = false;
            break;
        case TDenkSoort::Controle:
            gecontroleerd = true;
            break;
        }
    }

    // Whose each stretch is: the focused row's up to its last change, else carried on to the
    // row the pupil next works on; from the end back, so the next such row is known.
    std::optional<std::size_t> volgende;
    for (auto s = stukken.rbegin(); s != stukken.rend(); ++s) {
        if (!s->actief) continue; // belongs to no row, and carries nothing
        const auto r = s->focus ? rijen.find(*s->focus) : rijen.end();
        if (r != rijen.end() && r->second.laatsteVoor && s->eind <= *r->second.laatsteVoor)
            volgende = s->focus;
        s->eigenaar = volgende;
    }
    for (const TStuk& s : stukken)
        if (s.eigenaar && s.eind > s.begin) {
            TRijStand& r = rijen[*s.eigenaar];
            r.eigen.emplace_back(s.begin, s.eind);
            r.deel = Som(r.deel, Duur(s.begin, s.eind));
        }
    // The rows that own the last moment before the window lost its activation, and the first
    // after it came back.
    const auto markeer = [&rijen](const TStuk& s) {
        if (s.actief && s.eigenaar) rijen[*s.eigenaar].rondActivering = true;
    };
    // The stretch that holds a moment: the last one with any length before it, the first after.
    const std::size_t geen = stukken.size();
    std::vector<std::size_t> ervoor(stukken.size() + 1, geen), erna(stukken.size() + 1, geen);
    for (std::size_t j = 0; j < stukken.size(); ++j)
        ervoor[j + 1] = stukken[j].eind > stukken[j].begin ? j : ervoor[j];
    for (std::size_t j = stukken.size(); j-- > 0;)
        erna[j] = stukken[j].eind > stukken[j].begin ? j : erna[j + 1];
    for (const std::size_t v : verliezen)
        if (ervoor[v] != geen) markeer(stukken[ervoor[v]]);
    for (const std::size_t h : herwinningen)
        if (erna[h] != geen) markeer(stukken[erna[h]]);

    std::map<std::size_t, TRijTijd> tijden;
    for (auto& [rij, r] : rijen) {
        TRijTijd& t = tijden[rij];
        t.NooitBinnen = r.naControle || r.rondActivering;
        if (!r.laatsteVoor) continue; // never changed before the check: no time
        t.TijdMs = std::max<std::int64_t>(0, r.deel - Typen(r));
    }
    return tijden;
}

void TDenktijd::NieuweSet(std::int64_t nuMs) {
    log.clear();
    gefocust.reset();
    gecontroleerd = false;
    log.push_back({TDenkSoort::Begin, nuMs});
    if (!actief) log.push_back({TDenkSoort::Inactief, nuMs});
}

void TDenktijd::Focus(std::size_t rij, std::int64_t nuMs) {
    if (gefocust == rij) return;
    gefocust = rij;
    if (!gecontroleerd) log.push_back({TDenkSoort::Focus, nuMs, rij});
}

void TDenktijd::FocusWeg(std::size_t rij, std::int64_t nuMs) {
    if (gefocust != rij) return;
    gefocust.reset();
    if (!gecontroleerd) log.push_back({TDenkSoort::GeenFocus, nuMs});
}

void TDenktijd::Actief(bool nu, std::int64_t nuMs) {
    if (nu == actief) return;
    actief = nu;
    if (!gecontroleerd) log.push_back({nu ? TDenkSoort::Actief : TDenkSoort::Inactief, nuMs});
}

void TDenktijd::Invoer(std::size_t rij, std::string tekst, std::int64_t nuMs) {
    log.push_back({TDenkSoort::Invoer, nuMs, rij, std::move(tekst)});
}

void TDenktijd::Gecontroleerd(std::int64_t nuMs) {
    if (std::exchange(gecontroleerd, true)) return;
    log.push_back({TDenkSoort::Controle, nuMs});
}

TRijTijd TDenktijd::Rij(std::size_t rij) const {
    const auto tijden = Denktijden(log);
    const auto it = tijden.find(rij);
    return it == tijden.end() ? TRijTijd{} : it->second;
}

std::optional<std::int64_t> TDenktijd::Tijd(std::size_t rij) const { return Rij(rij).TijdMs; }

bool TDenktijd::NooitBinnen(std::size_t rij) const { return Rij(rij).NooitBinnen; }
