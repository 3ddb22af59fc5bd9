#include "Vlotheid.h"

#include <algorithm>
#include <limits>

namespace {
// Sums that stop at the largest value instead of overflowing.
std::int64_t Som(std::int64_t a, std::int64_t b) {
    return a > std::numeric_limits<std::int64_t>::max() - b
               ? std::numeric_limits<std::int64_t>::max()
               : a + b;
}
} // namespace

bool BinnenGrens(const std::optional<std::int64_t>& tijdMs, const TVlotGrens& grens) {
    if (!grens) return true;
    return tijdMs && *tijdMs <= *grens;
}

void TDenktijd::NieuweSet(std::int64_t nuMs) {
    rijen.clear();
    gefocust.reset();
    gecontroleerd = false;
    sinds = nuMs;
}

void TDenktijd::Lopen(std::int64_t nuMs) {
    if (nuMs <= sinds) return; // no time passed, or a reading from before: none counts
    if (gefocust && actief) {
        TRij& r = rijen[*gefocust];
        if (!r.bezoekCijfer) r.bezoekWacht = Som(r.bezoekWacht, nuMs - sinds);
    }
    sinds = nuMs;
}

void TDenktijd::SluitBezoek(std::int64_t nuMs) {
    Lopen(nuMs);
    TRij& r = rijen[*gefocust];
    if (r.bezoekGewijzigd) {
        r.som = Som(r.som, r.bezoekWacht);
        r.gemeten = true;
    }
    r.bezoekWacht = 0;
    r.bezoekGewijzigd = r.bezoekCijfer = false;
    gefocust.reset();
}

void TDenktijd::Focus(std::size_t rij, std::int64_t nuMs) {
    if (gefocust == rij) return;
    if (gefocust) SluitBezoek(nuMs);
    Lopen(nuMs);
    gefocust = rij;
    TRij& r = rijen[rij]; // the visit begins with nothing counted
    r.bezoekWacht = 0;
    r.bezoekGewijzigd = r.bezoekCijfer = false;
}

void TDenktijd::FocusWeg(std::size_t rij, std::int64_t nuMs) {
    if (gefocust == rij) SluitBezoek(nuMs);
}

void TDenktijd::Actief(bool nu, std::int64_t nuMs) {
    Lopen(nuMs);
    actief = nu;
}

void TDenktijd::Invoer(std::size_t rij, bool cijfer, std::int64_t nuMs) {
    Lopen(nuMs);
    TRij& r = rijen[rij];
    if (gecontroleerd) r.naControle = true;
    // A change without a visit (assistive technology setting the text) measures nothing.
    if (gefocust != rij) return;
    r.bezoekGewijzigd = true;
    if (cijfer) r.bezoekCijfer = true;
}

void TDenktijd::Gecontroleerd(std::int64_t nuMs) {
    Lopen(nuMs);
    gecontroleerd = true;
}

std::optional<std::int64_t> TDenktijd::Tijd(std::size_t rij) const {
    const auto it = rijen.find(rij);
    if (it == rijen.end()) return std::nullopt;
    const TRij& r = it->second;
    const bool open = gefocust == rij && r.bezoekGewijzigd;
    if (!r.gemeten && !open) return std::nullopt;
    return open ? Som(r.som, r.bezoekWacht) : r.som;
}

bool TDenktijd::NaControleGewijzigd(std::size_t rij) const {
    const auto it = rijen.find(rij);
    return it != rijen.end() && it->second.naControle;
}
