#pragma once
// What the drill's buttons do to practice, once, for every caller: OEFEN DEZE, a check, VOLGENDE
// OEFENING, STOP OEFENEN and the print dialog's return. The window shows what these return; the
// simulated pupil makes the same calls.

#include "OefenMaker.h"
#include "OefenPlan.h"
#include "SessieVerslag.h"
#include "Vlotheid.h"
#include "VoortgangsCode.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The limit in force: the one picked; else "geen tijd" once assistive technology was active
// (with a screen reader or a switch program the time tells little of recall); else 3 s.
TVlotGrens GeldendeGrens(const std::optional<TVlotGrens>& gekozen, bool hulpmiddelOoitActief);

// The facts in rows, by absolute value (table, multiplier), rows whose terms are no integer left
// out: what the map must not give away.
std::vector<TFeitSleutel> FeitenVan(std::span<const TOefening> rijen);

// The code for the next session: the record's facts under the limit in force, made on `dag` (a
// day number of the code's calendar); nothing for a day no code can hold.
std::optional<std::string> VoortgangsCodeVan(const TSessieVerslag& verslag, const TVlotGrens& grens,
                                             std::int32_t dag);
// A code typed in on `dag`: read, and when valid its facts go into the record as earlier
// knowledge, as many days old as the code says; what was read, or why not.
TCodeLezing LeesVoortgangsCode(TSessieVerslag& verslag, std::string_view tekst, std::int32_t dag);

// The drill's rows as practice found them, put back exactly when it ends.
struct TDrillBeeld {
    struct TRij {
        std::string term1, term2, antwoord, oordeel;
    };
    std::array<TRij, 10> rijen;
    bool volgendeZichtbaar = false;
    TDenktijd denktijd;
    std::string controleBeschrijving; // what CONTROLEER told of the score
};

// Where practice stands: "Oefenen: nog 14", or "Alles vlot!".
struct TOefenStand {
    std::size_t nog = 0;
    bool allesVlot = false;
};

class TOefenVerloop {
public:
    explicit TOefenVerloop(TSessieVerslag& verslag) : verslag(verslag) {}

    bool Oefent() const { return oefent; }
    // OEFEN DEZE: with a weak fact in the record, practice begins from this drill; the first
    // practice set. Nothing when there is no weak fact, or practice runs already.
    std::optional<std::vector<TOefenRij>> Begin(TDrillBeeld drill, const TInstellingen& s,
                                                TOefenMaker& bron, const TVlotGrens& grens);
    // The set on screen was checked: the record takes every check (a later check of the same
    // set replaces its entries); practice's schedule its first. True when it counts for points
    // (the drill's checks, never practice's).
    bool Controle(std::span<const TGecontroleerdeRij> rijen, const TVlotGrens& grens);
    // VOLGENDE OEFENING in practice: the next practice set, or nothing when every fact taken in
    // is "vlot" (then practice is over: `Einde`).
    std::optional<std::vector<TOefenRij>> Volgende(const TInstellingen& s, TOefenMaker& bron);
    // The print dialog's return in practice: the set on screen, if unanswered, is skipped (its
    // facts due again, not missed); the next practice set.
    std::vector<TOefenRij> NaAfdrukken(const TInstellingen& s, TOefenMaker& bron);
    // STOP OEFENEN, "Alles vlot!" followed by VOLGENDE OEFENING, a change of settings, START:
    // practice ends; the drill as it was. Nothing when practice did not run.
    std::optional<TDrillBeeld> Einde();
    // The limit changed: practice follows the record's verdicts under it.
    void ZetGrens(const TVlotGrens& grens);
    TOefenStand Stand() const;
    const TOefenPlan& Plan() const { return plan; }

private:
    std::vector<TOefenRij> ZetSet(std::vector<TOefenRij> set);

    TSessieVerslag& verslag;
    TOefenPlan plan;
    TDrillBeeld drill;
    std::optional<std::size_t> drillSet; // where the drill's last check stands in the record
    std::vector<TFeitSleutel> opScherm;  // the facts of the practice set on screen
    bool oefent = false, gecontroleerd = false;
    TVlotGrens grens = TVlotGrens(standaardVlotGrensMs);
};
