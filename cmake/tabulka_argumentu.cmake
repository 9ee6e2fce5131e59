# Writes the C++ table of the built-in functions' argument counts (VYSTUP) from the list file
# (VSTUP): a name and a count on each line, separated by a tab, the count empty for a function
# that takes any number. Lines starting with "#" are comments.

file(STRINGS "${VSTUP}" radky ENCODING UTF-8)
set(polozky "")
foreach(radek IN LISTS radky)
    if(radek STREQUAL "" OR radek MATCHES "^#")
        continue()
    endif()
    if(NOT radek MATCHES "^([A-Za-z_][A-Za-z0-9_]*)\t([0-9]*)$")
        message(FATAL_ERROR "${VSTUP}: line not \"name<tab>count\": ${radek}")
    endif()
    set(pocet "${CMAKE_MATCH_2}")
    if(pocet STREQUAL "")
        set(pocet LibovolnyPocet)
    endif()
    string(APPEND polozky "    {\"${CMAKE_MATCH_1}\", ${pocet}},\n")
endforeach()

file(CONFIGURE OUTPUT "${VYSTUP}" @ONLY CONTENT [[
// Written by cmake/tabulka_argumentu.cmake from generators/pocty_argumentu.tsv; edit that file.
#include "generators/pocty_argumentu.h"

namespace generatory {

namespace {

constexpr PocetArgumentu pocty[]{
@polozky@};

} // namespace

std::span<const PocetArgumentu> PoctyArgumentu() {
    return pocty;
}

} // namespace generatory
]])
