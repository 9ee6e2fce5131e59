#pragma once

// How many arguments each built-in function of the target engine takes: the engine's compiler
// refuses a call with any other number. The table is written at build time from
// pocty_argumentu.tsv, the one place the counts are kept.

#include <span>
#include <string_view>

namespace generatory {

// A function that takes any number of arguments.
inline constexpr int LibovolnyPocet = -1;

struct PocetArgumentu {
    std::string_view funkce;
    int argumentu; // LibovolnyPocet for any number
};

// Every name of NazvyFunkci once, in the order of the list file.
std::span<const PocetArgumentu> PoctyArgumentu();

} // namespace generatory
