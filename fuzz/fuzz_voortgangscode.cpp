// The progress code: any text is read without harm, with a reason that fits it; a code read is
// written back as the same canonical code; a character named for a failed check can be changed
// into a valid code; and codes written from drawn values come back, with one wrong character
// caught at its own place and a swap of neighbours caught without one.
//
// Input: one byte of flags, today's day number (32 bits), the value's bytes (38 states, the
// limit, the day in two bytes, a place and a symbol), then the text. Flag 1 reads the text as
// pairs of bytes (place, byte) written over the value's own code, so that texts near a valid
// code are as easy to reach as any others.
#include "Fuzzhulp.h"
#include "VoortgangsCode.h"

namespace {

constexpr std::string_view symbolen = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

// The code's characters of an ASCII text, in capitals and with the look-alikes read, spaces and
// hyphens left out; nothing when the text holds any other byte outside ASCII.
std::optional<std::string> Canoniek(std::string_view tekst) {
    std::string uit;
    for (char c : tekst) {
        if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-') continue;
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == 'I' || c == 'L') c = '1';
        if (c == 'O') c = '0';
        uit += c;
    }
    return uit;
}

std::string Groepen(const std::string& tekens) {
    std::string uit;
    for (std::size_t i = 0; i < tekens.size(); ++i) {
        if (i > 0 && i % codeGroep == 0) uit += '-';
        uit += tekens[i];
    }
    return uit;
}

void Lees(std::string_view tekst, std::int32_t vandaag) {
    const auto lezing = LeesCode(tekst, vandaag);
    Eis(lezing.Voortgang.has_value() == (lezing.Fout == TCodeFout::Geen),
        "a value exactly when there is no reason against it", tekst);
    Eis(!lezing.Teken || lezing.Fout == TCodeFout::GeenTeken || lezing.Fout == TCodeFout::KlopNiet,
        "a character is named only for a wrong symbol or a failed check", tekst);
    Eis(!lezing.Teken || *lezing.Teken >= 1, "characters are counted from 1", tekst);
    const auto canoniek = Canoniek(tekst);

    if (lezing.Voortgang) {
        const auto& v = *lezing.Voortgang;
        Eis(static_cast<std::int64_t>(v.Dag) <= static_cast<std::int64_t>(vandaag) + 1,
            "a code read is made no later than tomorrow", tekst);
        const auto code = Codeer(v);
        Eis(code.has_value(), "a code read can be written", tekst);
        Eis(LeesCode(*code, vandaag).Voortgang == v, "a code read is written and read back", tekst,
            *code);
        if (canoniek)
            Eis(Groepen(*canoniek) == *code, "a code read is written back as it was typed", tekst,
                *code);
    }
    if (lezing.Fout == TCodeFout::KlopNiet && lezing.Teken) {
        Eis(*lezing.Teken <= codeTekens, "the character to change is one of the code's", tekst);
        if (canoniek) {
            bool hersteld = false;
            for (char s : symbolen) {
                auto anders = *canoniek;
                if (anders[*lezing.Teken - 1] == s) continue;
                anders[*lezing.Teken - 1] = s;
                hersteld = hersteld || LeesCode(anders, vandaag).Voortgang.has_value();
            }
            Eis(hersteld, "the character named can be changed into a valid code", tekst);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte) {
    TFuzzInvoer invoer(data, grootte);
    const auto vlaggen = invoer.Neem<std::uint8_t>();
    const auto vandaag = invoer.Neem<std::int32_t>();

    TVoortgang v;
    for (auto& s : v.Paren)
        s = static_cast<TCodeStaat>(invoer.Neem<std::uint8_t>() % 3);
    v.TafelVanEen = static_cast<TCodeStaat>(invoer.Neem<std::uint8_t>() % 3);
    v.TafelVanTien = static_cast<TCodeStaat>(invoer.Neem<std::uint8_t>() % 3);
    const auto grens = invoer.Neem<std::uint8_t>() % (vlotGrenzenMs.size() + 1);
    v.Grens = grens == 0 ? TVlotGrens{} : TVlotGrens{vlotGrenzenMs[grens - 1]};
    v.Dag = invoer.Neem<std::uint16_t>() % (codeLaatsteDag + 1);
    const auto plek = invoer.Neem<std::uint8_t>() % codeTekens;
    const auto symbool = symbolen[invoer.Neem<std::uint8_t>() % symbolen.size()];
    const auto tekst = invoer.Rest();

    const auto code = Codeer(v);
    Eis(code.has_value(), "every value of states, an offered limit and a day in range is written");
    Eis(code->size() == codeTekens + (codeTekens - 1) / codeGroep,
        "a code is 18 characters in groups", *code);
    Eis(LeesCode(*code, v.Dag).Voortgang == v, "a value written is read back", *code);

    auto tekens = *Canoniek(*code);
    if (tekens[plek] != symbool) {
        auto fout = tekens;
        fout[plek] = symbool;
        const auto lezing = LeesCode(fout, codeLaatsteDag);
        Eis(lezing.Fout == TCodeFout::KlopNiet && lezing.Teken == plek + 1,
            "a single wrong character is caught at its place", fout);
    }
    if (plek + 1 < codeTekens && tekens[plek] != tekens[plek + 1]) {
        auto wissel = tekens;
        std::swap(wissel[plek], wissel[plek + 1]);
        const auto lezing = LeesCode(wissel, codeLaatsteDag);
        Eis(lezing.Fout == TCodeFout::KlopNiet && !lezing.Teken,
            "a swap of neighbours is caught, with no character to change", wissel);
    }

    if (vlaggen & 1) {
        auto bewerkt = *code;
        for (std::size_t i = 0; i + 1 < tekst.size(); i += 2)
            bewerkt[static_cast<unsigned char>(tekst[i]) % bewerkt.size()] = tekst[i + 1];
        Lees(bewerkt, vandaag);
    } else {
        Lees(tekst, vandaag);
    }
    return 0;
}
