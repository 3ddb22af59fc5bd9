/*
 * Runs practice beside the drill. Begin saves the drill's view and record set and starts the plan.
 * Each drawn set passes through ZetSet, which opens a new record set and remembers its facts.
 * Controle gives the record every check but the plan only each set's first. Einde stops the plan
 * and restores the drill's set.
 */
#include "OefenVerloop.h"

// A chosen limit wins; otherwise an aid ever used gives an empty limit, and only without either
// does the default apply.
TVlotGrens GeldendeGrens(const std::optional<TVlotGrens>& gekozen, bool hulpmiddelOoitActief) {
    if (gekozen) return *gekozen;
    if (hulpmiddelOoitActief) return std::nullopt;
    return TVlotGrens(standaardVlotGrensMs);
}

std::optional<std::string> VoortgangsCodeVan(const TSessieVerslag& verslag, const TVlotGrens& grens,
                                             std::int32_t dag) {
    // The progress is built by asking the record, for each table and multiplier pair, the state it
    // would put in a code under this limit.
    return Codeer(VoortgangVan(
        [&](int t, int v) {
            return verslag.VoorCode(static_cast<std::uint64_t>(t), static_cast<std::uint64_t>(v),
                                    grens);
        },
        grens, dag));
}

TCodeLezing LeesVoortgangsCode(TSessieVerslag& verslag, std::string_view tekst, std::int32_t dag) {
    TCodeLezing lezing = LeesCode(tekst, dag);
    // A code's age is today minus its own day: a code of day 100 read on day 102 is two days old.
    if (lezing.Voortgang) verslag.LeesEerder(*lezing.Voortgang, dag - lezing.Voortgang->Dag);
    return lezing;
}

std::vector<TFeitSleutel> FeitenVan(std::span<const TOefening> rijen) {
    std::vector<TFeitSleutel> feiten;
    for (const TOefening& o : rijen) {
        const auto v = AbsoluteTerm(o.Vermenigvuldiger), t = AbsoluteTerm(o.Tafel);
        // Rows whose terms do not both read as numbers are skipped; the key holds the table first.
        if (v && t) feiten.emplace_back(*t, *v);
    }
    return feiten;
}

std::vector<TOefenRij> TOefenVerloop::ZetSet(std::vector<TOefenRij> set) {
    // The set on screen is left: its last check stays in the record as it was.
    verslag.NieuweSet();
    // Cleared so that the new set's first check reaches the plan.
    gecontroleerd = false;
    std::vector<TOefening> oefeningen;
    for (const TOefenRij& r : set)
        oefeningen.push_back(r.Oefening);
    opScherm = FeitenVan(oefeningen);
    return set;
}

std::optional<std::vector<TOefenRij>> TOefenVerloop::Begin(TDrillBeeld beeld,
                                                           const TInstellingen& s,
                                                           TOefenMaker& bron,
                                                           const TVlotGrens& g) {
    // Nothing starts while practice runs or when the record finds no weak fact under this limit.
    if (oefent || verslag.Zwak(g).empty()) return std::nullopt;
    grens = g;
    drill = std::move(beeld);
    drillSet = verslag.HuidigeSet();
    oefent = true;
    plan.Begin(verslag, grens);
    return ZetSet(plan.VolgendeSet(verslag, s, bron));
}

bool TOefenVerloop::Controle(std::span<const TGecontroleerdeRij> rijen, const TVlotGrens& g) {
    grens = g;
    verslag.Controle(rijen);
    if (!oefent) return true;
    // Practice's schedule follows each set's first check; a re-check only corrects the record.
    if (!std::exchange(gecontroleerd, true)) plan.Controle(verslag, opScherm, grens);
    return false;
}

std::optional<std::vector<TOefenRij>> TOefenVerloop::Volgende(const TInstellingen& s,
                                                              TOefenMaker& bron) {
    if (!oefent || plan.AllesVlot(verslag)) return std::nullopt;
    return ZetSet(plan.VolgendeSet(verslag, s, bron));
}

std::vector<TOefenRij> TOefenVerloop::NaAfdrukken(const TInstellingen& s, TOefenMaker& bron) {
    // A set replaced before its check counts as skipped for the plan.
    if (!gecontroleerd) plan.Overgeslagen();
    return ZetSet(plan.VolgendeSet(verslag, s, bron));
}

std::optional<TDrillBeeld> TOefenVerloop::Einde() {
    if (!oefent) return std::nullopt;
    oefent = false;
    plan.Stop();
    opScherm.clear();
    // The drill's set comes back as it was: checked again, it replaces its own check.
    if (drillSet)
        verslag.Hervat(*drillSet);
    else
        verslag.NieuweSet();
    return std::move(drill);
}

void TOefenVerloop::ZetGrens(const TVlotGrens& g) {
    grens = g;
    if (oefent) plan.ZetGrens(verslag, grens);
}

TOefenStand TOefenVerloop::Stand() const {
    return {plan.NogNietVlot(verslag), plan.AllesVlot(verslag)};
}
