#pragma once

// Where the script's variables and array cells live, and what they cost: every write is
// counted against NejvicPameti.

#include "jazyk/stav.h"

#include <optional>

namespace jazyk {

// A variable, or a cell of an array: a[j] is row 0, a[i, j] row i. A variable and its cell
// [0, 0] are one and the same: writing either changes the other.
struct Misto {
    std::string jmeno;
    bool prvek = false;
    std::size_t i = 0, j = 0;
};

// "a[3]" or "a" as the author names a variable in the preview window; any other name is taken
// whole, as a plain variable's.
Misto MistoZeJmena(const std::string& jmeno);

// The value there; nullptr when nothing set it.
const Hodnota* Najdi(const Stav& stav, const Misto& m);

// Throws ChybaBehu when the variables would outgrow NejvicPameti.
void Zapis(Stav& stav, const Misto& m, Hodnota h, int radek);

// How the unset variable or cell is named in messages.
std::string Popis(const Misto& m);

} // namespace jazyk
