/*
 * Builds the Czech message for each form the engine refuses, naming what to write instead, from
 * one table of kinds and message builders. Colours and exponents are rewritten from the token's
 * own text; the other kinds give a fixed message.
 */
#include "jazyk/odmitnute.h"

#include <array>
#include <charconv>

namespace jazyk {

namespace {

// "#FF8000" gives "$0080FF" and make_color_rgb(255, 128, 0): the three pairs are swapped into
// blue-green-red order, and each pair is read as hex.
std::string barva(std::string_view zapsano) {
    // The first character, the '#', is skipped.
    const std::string_view rrggbb = zapsano.substr(1);
    if (rrggbb.size() != 6)
        return "barva se píše $BBGGRR nebo make_color_rgb(r, g, b)";
    const auto slozka = [&](std::size_t i) {
        int hodnota = 0;
        // A pair that is not hex leaves its component at 0.
        std::from_chars(rrggbb.data() + i, rrggbb.data() + i + 2, hodnota, 16);
        return std::to_string(hodnota);
    };
    const std::string bbggrr{rrggbb.substr(4, 2)};
    return "pište $" + bbggrr + std::string(rrggbb.substr(2, 2)) +
           std::string(rrggbb.substr(0, 2)) + " nebo make_color_rgb(" + slozka(0) + ", " +
           slozka(2) + ", " + slozka(4) + ")";
}

// "1e3" is read as 1000 and written back in fixed notation, giving "pište 1000".
std::string bezExponentu(std::string_view zapsano) {
    double cislo = 0;
    const auto precteno = std::from_chars(zapsano.data(), zapsano.data() + zapsano.size(), cislo);
    // Out of range leaves the number 0: only a tiny one is that.
    if (precteno.ec == std::errc::result_out_of_range)
        return zapsano.find_first_of("-", zapsano.find_first_of("eE")) == std::string_view::npos
                   ? "takové číslo je pro hru příliš velké"
                   : "pište 0";
    // 48 characters hold the fixed form of moderate numbers; 1e100 needs 101 digits, so to_chars
    // fails and the general advice is given.
    std::array<char, 48> znaky{};
    const auto [konec, chyba] =
        std::to_chars(znaky.data(), znaky.data() + znaky.size(), cislo, std::chars_format::fixed);
    if (chyba != std::errc{})
        return "pište číslo bez exponentu";
    return "pište " + std::string(znaky.data(), konec);
}

struct Radek {
    Odmitnuty druh;
    std::string (*zprava)(std::string_view zapsano);
};

// The lambdas capture nothing, so each converts to the plain function pointer that a row holds.
constexpr Radek tabulka[]{
    {Odmitnuty::Zbytek,
     [](std::string_view) -> std::string {
         return "jazyk hry nezná '%': zbytek po dělení se píše mod";
     }},
    {Odmitnuty::Pricteni,
     [](std::string_view) -> std::string { return "jazyk hry nezná '++': pište += 1"; }},
    {Odmitnuty::Odecteni,
     [](std::string_view) -> std::string { return "jazyk hry nezná '--': pište -= 1"; }},
    {Odmitnuty::Hex0x,
     [](std::string_view z) {
         // "0x1F" becomes "$1F": the two-character prefix is dropped.
         return "jazyk hry nezná " + std::string(z) + ": šestnáctkové číslo se píše $" +
                std::string(z.substr(2));
     }},
    {Odmitnuty::Mrizka,
     [](std::string_view z) {
         return "jazyk hry nezná barvu " + std::string(z) + ": " + barva(z);
     }},
    {Odmitnuty::Podminka,
     [](std::string_view) -> std::string {
         return "jazyk hry nezná podmínku 'a ? b : c': pište if … else";
     }},
    {Odmitnuty::Exponent,
     [](std::string_view z) {
         return "jazyk hry nezná exponent " + std::string(z) + ": " + bezExponentu(z);
     }},
};

} // namespace

// Zadny, or any kind without a row, gives an empty message.
std::string ZpravaOdmitnuteho(Odmitnuty druh, std::string_view zapsano) {
    for (const Radek& r : tabulka)
        if (r.druh == druh)
            return r.zprava(zapsano);
    return {};
}

} // namespace jazyk
