/*
 * Builds and runs the tafeldiploma test. TrekDiploma lists the level's sums, shuffles them with
 * the maker's draws, and then swaps sums so that no ten holds both a sum and its twin.
 * TDiplomaToets keeps the sums, a single focus index (which also gives the ten on screen) and a
 * phase. Every event first calls Loopt, which can end the test at the norm, and the event is then
 * ignored. Once the test ends by its last ten or its norm, Verloop hands the sums to
 * BeoordeelDiploma, which scores each one through BeoordeelSom.
 */
#include "Tafeldiploma.h"

#include "Antwoord.h"
#include "Getaltekst.h"

#include <algorithm>
#include <utility>

namespace {

struct TSom {
    int Vermenigvuldiger = 0, Tafel = 0;
};

bool Tweeling(TSom a, TSom b) {
    return a.Vermenigvuldiger == b.Tafel && a.Tafel == b.Vermenigvuldiger;
}

// Whether a twin of `som` stands at places van to tot-1.
bool TweelingIn(const std::vector<TSom>& reeks, std::size_t van, std::size_t tot, TSom som) {
    for (std::size_t i = van; i < tot; ++i)
        if (Tweeling(reeks[i], som)) return true;
    return false;
}

} // namespace

std::vector<int> DiplomaTafels(TDiplomaNiveau niveau) {
    if (niveau == TDiplomaNiveau::AlleTafels) return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    return {1, 2, 3, 4, 5, 10};
}

std::size_t DiplomaAantal(TDiplomaNiveau niveau) { return DiplomaTafels(niveau).size() * 10; }

std::optional<std::int64_t> NormMs(TDiplomaNiveau niveau, TDiplomaNorm norm) {
    std::int64_t per100 = 0;
    switch (norm) {
    case TDiplomaNorm::DrieEnHalfMinuut:
        per100 = 210'000;
        break;
    case TDiplomaNorm::VijfMinuten:
        per100 = 300'000;
        break;
    case TDiplomaNorm::ZevenMinuten:
        per100 = 420'000;
        break;
    case TDiplomaNorm::GeenTijd:
        return std::nullopt;
    }
    // Example: the level 1 to 5 and 10 (60 sums) at 3½ minutes gives 210000 * 60 / 100 = 126000
    // ms, which is 2:06.
    return per100 * static_cast<std::int64_t>(DiplomaAantal(niveau)) / 100;
}

TDatum HerhalingsDatum(TDatum diploma) { return DagenLater(diploma, HerhalingNaDagen); }

std::vector<TOefening> TrekDiploma(TDiplomaNiveau niveau, TOefenMaker& maker) {
    std::vector<TSom> reeks;
    for (const int tafel : DiplomaTafels(niveau))
        for (int v = 1; v <= 10; ++v)
            reeks.push_back({v, tafel});
    const std::size_t n = reeks.size();
    // A shuffle from the back: place i-1 swaps with the place maker.Trek(i) draws, so the order
    // follows the maker's draws alone.
    for (std::size_t i = n; i > 1; --i)
        std::swap(reeks[i - 1],
                  reeks[static_cast<std::size_t>(maker.Trek(static_cast<std::int32_t>(i)))]);

    // One pass that swaps a sum whose twin stands earlier in its ten with a sum from another
    // ten, chosen at random among those that fit. The places before it stay free of twins, so the
    // pass ends the draw. A fitting sum always exists: at most nine sums have a twin among the
    // ten's earlier places, and at least fifty stand outside the ten; a sum taken from a finished
    // ten gets one whose twin stands in this ten, so that ten stays free of twins too.
    std::vector<std::size_t> kandidaten;
    for (std::size_t i = 0; i < n; ++i) {
        // The bounds of i's ten. For i = 23 they are 20 and 30; einde is capped at n.
        const std::size_t begin = i - i % SommenPerTiental;
        const std::size_t einde = std::min(n, begin + SommenPerTiental);
        if (!TweelingIn(reeks, begin, i, reeks[i])) continue;
        kandidaten.clear();
        for (std::size_t k = 0; k < n; ++k)
            if ((k < begin || k >= einde) && !TweelingIn(reeks, begin, i, reeks[k]))
                kandidaten.push_back(k);
        if (kandidaten.empty()) continue; // cannot happen, as above
        const auto k = kandidaten[static_cast<std::size_t>(
            maker.Trek(static_cast<std::int32_t>(kandidaten.size())))];
        std::swap(reeks[i], reeks[k]);
    }

    std::vector<TOefening> uit;
    uit.reserve(n);
    for (const TSom& s : reeks)
        uit.push_back({std::to_string(s.Vermenigvuldiger), std::to_string(s.Tafel)});
    return uit;
}

std::string MinutenTekst(std::int64_t ms) {
    // Example: 108500 ms gives 108 seconds, 1 minute and rest 48, so "1:48"; 5000 ms gives "0:05".
    const std::int64_t seconden = std::max<std::int64_t>(0, ms) / 1000;
    const std::int64_t rest = seconden % 60;
    return std::to_string(seconden / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

TSomUitkomst BeoordeelSom(const TDiplomaSom& som) {
    // Not reached is checked before empty, so an unreached sum is never counted as empty. Text
    // that is only whitespace counts as empty.
    if (!som.Bereikt) return TSomUitkomst::NietBereikt;
    if (Trim(som.Antwoord).empty()) return TSomUitkomst::Leeg;
    return ControleerRij(som.Antwoord, som.Oefening.Vermenigvuldiger, som.Oefening.Tafel) ==
                   TOordeel::Goed
               ? TSomUitkomst::Goed
               : TSomUitkomst::Fout;
}

TDiplomaUitslag BeoordeelDiploma(const TDiplomaVerloop& verloop) {
    TDiplomaUitslag u;
    for (const TDiplomaSom& som : verloop.Sommen) {
        const TSomUitkomst uitkomst = BeoordeelSom(som);
        switch (uitkomst) {
        case TSomUitkomst::Goed:
            ++u.Goed;
            break;
        case TSomUitkomst::NietBereikt:
            ++u.NietBereikt;
            u.NietBereiktSommen.push_back(som.Oefening);
            break;
        case TSomUitkomst::Fout:
        case TSomUitkomst::Leeg: {
            // Raises whichever counter the outcome names. The product stays empty when either term
            // does not read as a number.
            ++(uitkomst == TSomUitkomst::Fout ? u.Fout : u.Leeg);
            const auto v = LeesGetal(som.Oefening.Vermenigvuldiger);
            const auto t = LeesGetal(som.Oefening.Tafel);
            u.Missers.push_back({som.Oefening, uitkomst, Trim(som.Antwoord),
                                 v && t ? SchrijfProduct(*v, *t) : std::string()});
            break;
        }
        }
    }
    const std::size_t aantal = DiplomaAantal(verloop.Niveau);
    // Sums the level asks but the outcome lacks count as not reached. Example: 55 sums at a level
    // of 60 adds 5.
    if (verloop.Sommen.size() < aantal) u.NietBereikt += aantal - verloop.Sommen.size();
    const auto norm = NormMs(verloop.Niveau, verloop.Norm);
    // Without a norm the test is never out of time. With one, either the flag or the elapsed time
    // reaching the norm is enough.
    u.TijdOp = norm && (verloop.TijdOp || verloop.VerstrekenMs >= *norm);
    u.VensterVerlaten = !verloop.VensterSteedsActief;
    // Every sum must be present and right: 60 right out of 60 passes, while 59 right plus 1 empty
    // does not.
    u.Geslaagd =
        verloop.Sommen.size() == aantal && u.Goed == aantal && !u.TijdOp && !u.VensterVerlaten;
    return u;
}

TDiplomaToets::TDiplomaToets(TDiplomaNiveau niveau, TDiplomaNorm norm,
                             std::vector<TOefening> oefeningen, std::int64_t beginMs)
    : niveau(niveau), norm(norm), begin(beginMs), laatst(beginMs), normMs(NormMs(niveau, norm)) {
    for (auto& o : oefeningen)
        sommen.push_back({std::move(o), {}, false});
    // A test without sums is over at once with no time passed. Otherwise the first sum is reached,
    // because the focus starts on it.
    if (sommen.empty()) {
        fase = TFase::Klaar;
        eind = begin;
    } else {
        Bereik(0);
    }
}

bool TDiplomaToets::Loopt(std::int64_t nuMs) {
    if (fase != TFase::Bezig) return false;
    // laatst only moves forward, so a time passed out of order never turns the clock back. At the
    // norm, eind is set to exactly begin + norm, not to the event's time.
    laatst = std::max(laatst, nuMs);
    if (normMs && laatst - begin >= *normMs) {
        fase = TFase::TijdOp;
        eind = begin + *normMs;
        return false;
    }
    return true;
}

void TDiplomaToets::Bereik(std::size_t som) {
    // Marks every sum up to and including `som`, so when the focus jumps ahead the rows it skipped
    // count as reached too.
    for (std::size_t i = 0; i <= som && i < sommen.size(); ++i)
        sommen[i].Bereikt = true;
}

TDiplomaToets::TFase TDiplomaToets::Fase(std::int64_t nuMs) {
    Loopt(nuMs);
    return fase;
}

std::span<const TDiplomaSom> TDiplomaToets::TientalSommen() const {
    const std::size_t van = Tiental() * SommenPerTiental;
    if (van >= sommen.size()) return {};
    return std::span<const TDiplomaSom>(sommen).subspan(
        van, std::min(SommenPerTiental, sommen.size() - van));
}

std::optional<std::int64_t> TDiplomaToets::ResterendeSeconden(std::int64_t nuMs) {
    if (!normMs) return std::nullopt;
    // While the test runs, elapsed time is measured up to the latest event; after it ends, up to
    // eind. The result rounds up: 1 ms left shows as 1 second.
    const std::int64_t verstreken = (Loopt(nuMs) ? laatst : eind) - begin;
    const std::int64_t rest = std::max<std::int64_t>(0, *normMs - verstreken);
    return (rest + 999) / 1000;
}

void TDiplomaToets::ZetAntwoord(std::int64_t nuMs, std::size_t rij, std::string tekst) {
    // Text is stored even when it is empty. Only text that is not blank marks the sum as reached.
    if (!Loopt(nuMs) || rij >= SommenPerTiental) return;
    const std::size_t som = Tiental() * SommenPerTiental + rij;
    if (som >= sommen.size()) return;
    // Text in a row means the pupil came to it.
    if (!Trim(tekst).empty()) Bereik(som);
    sommen[som].Antwoord = std::move(tekst);
}

TDiplomaToets::TStap TDiplomaToets::Volgende(std::int64_t nuMs) {
    if (!Loopt(nuMs)) return TStap::Genegeerd;
    // Moving on from the last sum ends the test as finished, at the latest time seen.
    if (focus + 1 >= sommen.size()) {
        fase = TFase::Klaar;
        eind = laatst;
        return TStap::Einde;
    }
    // Worked out before the focus moves: leaving row 9 goes to the next ten.
    const bool nieuwTiental = FocusRij() + 1 == SommenPerTiental;
    Bereik(++focus);
    return nieuwTiental ? TStap::VolgendTiental : TStap::VolgendeRij;
}

void TDiplomaToets::Vorige(std::int64_t nuMs) {
    // Back only within the ten on screen: at row 0 nothing happens, so a ten left behind stays
    // final.
    if (Loopt(nuMs) && FocusRij() > 0) --focus;
}

void TDiplomaToets::ZetFocus(std::int64_t nuMs, std::size_t rij) {
    if (!Loopt(nuMs) || rij >= SommenPerTiental) return;
    const std::size_t som = Tiental() * SommenPerTiental + rij;
    if (som >= sommen.size()) return;
    focus = som;
    Bereik(som);
}

void TDiplomaToets::VensterInactief(std::int64_t nuMs) {
    // Once the window was inactive while the test ran, the flag never returns to true.
    if (Loopt(nuMs)) steedsActief = false;
}

void TDiplomaToets::Stop() {
    // Stop acts only on a running test, and a stopped test gives no Verloop.
    if (fase != TFase::Bezig) return;
    fase = TFase::Gestopt;
    eind = laatst;
}

std::optional<TDiplomaVerloop> TDiplomaToets::Verloop() const {
    if (fase != TFase::Klaar && fase != TFase::TijdOp) return std::nullopt;
    // When the test ended at its norm, eind - begin equals the norm exactly.
    return TDiplomaVerloop{niveau, norm, sommen, eind - begin, fase == TFase::TijdOp, steedsActief};
}
