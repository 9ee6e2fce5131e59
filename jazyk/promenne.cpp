/*
 * Stores each script variable as either a plain value or a two-dimensional array of optional
 * cells, and keeps Stav::pametPromennych as the running byte cost of their texts and array slots.
 * Zapis works out a write's cost change before touching the variable, and zmen and pridej raise
 * the run error past NejvicPameti.
 */
#include "jazyk/promenne.h"

#include "jazyk/meze.h"
#include "jazyk/vestavene.h"

#include <algorithm>
#include <cmath>

namespace jazyk {

namespace {

using Bunka = std::optional<Hodnota>;
using Radek = std::vector<Bunka>;

// Only a text costs its bytes; a number costs nothing here.
std::size_t velikost(const Hodnota& h) {
    const std::string* t = std::get_if<std::string>(&h);
    return t ? t->size() : 0;
}

// An array costs each row's slot, each cell's slot whether set or not, and the texts it holds.
std::size_t velikost(const Promenna& p) {
    if (const Hodnota* h = std::get_if<Hodnota>(&p))
        return velikost(*h);
    std::size_t v = 0;
    for (const Radek& r : std::get<Pole>(p)) {
        v += sizeof(Radek) + r.size() * sizeof(Bunka);
        for (const Bunka& b : r)
            v += b ? velikost(*b) : 0;
    }
    return v;
}

void pridej(Stav& s, std::size_t kolik, int radek) {
    // Testing kolik alone first keeps the sum from wrapping around.
    if (kolik > NejvicPameti || s.pametPromennych + kolik > NejvicPameti)
        chybaBehu(radek, "proměnné skriptu by zabraly " + VicNezPamet());
    s.pametPromennych += kolik;
}

// A shrink is clamped at the counter, so it never goes below zero.
void zmen(Stav& s, std::size_t stara, std::size_t nova, int radek) {
    if (nova > stara)
        pridej(s, nova - stara, radek);
    else
        s.pametPromennych -= std::min(s.pametPromennych, stara - nova);
}

} // namespace

// "a[3]" gives a, row 0, cell 3; "a[x]", "a[1,2]", "a[]" or an index of 32000 or more keep the
// whole text as a plain name. At most five digits keep stoul within range.
Misto MistoZeJmena(const std::string& jmeno) {
    const auto zavorka = jmeno.find('[');
    if (zavorka == std::string::npos || jmeno.back() != ']')
        return {jmeno};
    const std::string cislo = jmeno.substr(zavorka + 1, jmeno.size() - zavorka - 2);
    if (cislo.empty() || cislo.size() > 5 ||
        cislo.find_first_not_of("0123456789") != std::string::npos ||
        std::stoul(cislo) >= NejvetsiIndex)
        return {jmeno};
    return {jmeno.substr(0, zavorka), true, 0, std::stoul(cislo)};
}

// A plain variable answers only for [0, 0]; a cell past its row's end, or one never set, gives
// nullptr.
const Hodnota* Najdi(const Stav& stav, const Misto& m) {
    const auto it = stav.promenne.find(m.jmeno);
    if (it == stav.promenne.end())
        return nullptr;
    const std::size_t i = m.prvek ? m.i : 0, j = m.prvek ? m.j : 0;
    const Pole* pole = std::get_if<Pole>(&it->second);
    if (!pole)
        return i == 0 && j == 0 ? &std::get<Hodnota>(it->second) : nullptr;
    if (i >= pole->size() || j >= (*pole)[i].size() || !(*pole)[i][j])
        return nullptr;
    return &*(*pole)[i][j];
}

// The whole cost is checked before anything is written, so that a refused value leaves the
// variable as it was, unset included.
void Zapis(Stav& stav, const Misto& m, Hodnota h, int radek) {
    // The engine keeps an alarm as a whole number, rounding halves to even: 2.5 steps are 2.
    if (m.prvek && m.i == 0 && m.j < PocetAlarmu && m.jmeno == "alarm")
        if (double* kroku = std::get_if<double>(&h))
            *kroku = std::nearbyint(*kroku);
    const auto it = stav.promenne.find(m.jmeno);
    Promenna* p = it == stav.promenne.end() ? nullptr : &it->second;
    Pole* pole = p ? std::get_if<Pole>(p) : nullptr;
    const std::size_t i = m.prvek ? m.i : 0, j = m.prvek ? m.j : 0;
    // A plain variable written as itself or as [0, 0]: the old text's cost is replaced by the new
    // one's.
    if (!pole && i == 0 && j == 0) {
        zmen(stav, p ? velikost(*p) : 0, velikost(h), radek);
        if (p)
            *p = std::move(h);
        else
            stav.promenne.emplace(m.jmeno, std::move(h));
        return;
    }
    // A plain value becomes the array's cell [0, 0], in a row of one cell.
    Hodnota* hodnota = p && !pole ? &std::get<Hodnota>(*p) : nullptr;
    const std::size_t radku = pole ? pole->size() : hodnota ? 1 : 0;
    const std::size_t bunek = pole && i < radku ? (*pole)[i].size() : hodnota && i == 0 ? 1 : 0;
    const std::size_t uvolneno = pole && j < bunek && (*pole)[i][j] ? velikost(*(*pole)[i][j]) : 0;
    // Writing a[2, 1] to an unset name: radku and bunek are 0, so three row slots, two cell slots
    // and the text are added. Only the replaced cell's text is freed, never row slots.
    const std::size_t pribude = (hodnota ? sizeof(Radek) + sizeof(Bunka) : 0) +
                                (i >= radku ? (i + 1 - radku) * sizeof(Radek) : 0) +
                                (j >= bunek ? (j + 1 - bunek) * sizeof(Bunka) : 0) + velikost(h);
    zmen(stav, uvolneno, pribude, radek);
    if (hodnota) {
        Pole novy(1, Radek(1));
        novy[0][0] = std::move(*hodnota);
        *p = std::move(novy);
    } else if (!p) {
        p = &stav.promenne.emplace(m.jmeno, Pole{}).first->second;
    }
    // Taken again, as the variable may just have been replaced or created.
    pole = &std::get<Pole>(*p);
    if (i >= pole->size())
        pole->resize(i + 1);
    Radek& r = (*pole)[i];
    if (j >= r.size())
        r.resize(j + 1);
    r[j] = std::move(h);
}

std::string Popis(const Misto& m) {
    if (!m.prvek)
        return m.jmeno;
    if (m.i == 0)
        return m.jmeno + "[" + std::to_string(m.j) + "]";
    return m.jmeno + "[" + std::to_string(m.i) + ", " + std::to_string(m.j) + "]";
}

} // namespace jazyk
