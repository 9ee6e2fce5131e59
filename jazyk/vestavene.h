#pragma once

// The built-in functions the preview runs itself. Each group keeps its own table in its own file
// (keys and drawing, math, texts, random numbers and colours); only names the engine has.

#include "jazyk/hodnota.h"
#include "jazyk/stav.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace jazyk {

// One call's arguments, already evaluated, with what a function needs to read them.
struct Argumenty {
    std::span<const Hodnota> a;
    Stav& stav;
    int radek;
    std::string_view funkce;

    std::size_t size() const { return a.size(); }
    double cislo(std::size_t i) const;
    // A number reads as "".
    const std::string& text(std::size_t i) const;
    // A number rounded half to even, in a range the function can use; a text or NaN is an error.
    long long cele(std::size_t i) const;
    [[noreturn]] void chyba(std::string zprava) const;
};

struct Vestavena {
    std::string_view jmeno;
    std::uint8_t nejmene, nejvice; // how many arguments; nejvice 255 for any number
    Hodnota (*funkce)(const Argumenty&);
};

inline constexpr std::uint8_t Libovolne = 255;

std::span<const Vestavena> VestaveneKresleni();
std::span<const Vestavena> VestaveneMatematiky();
std::span<const Vestavena> VestaveneTextu();
std::span<const Vestavena> VestaveneNahodyABarev();

// How many arguments the engine's built-in function takes, generatory::LibovolnyPocet for any
// number; nullptr for a name that is no built-in.
const int* ArgumentuFunkce(std::string_view jmeno);

// The function's place in the table plus one, or 0 for one the preview does not run.
std::size_t IndexVestavene(std::string_view jmeno);
const Vestavena& Vestavenou(std::size_t znacka);

} // namespace jazyk
