/*
 * Holds the key and drawing built-ins, joins every group's table into one list that gives each
 * built-in a mark, and implements the argument readers all built-ins use. tabulka builds that list
 * once, in the group order drawing, math, texts, random and colours. IndexVestavene hands out a
 * name's place plus one, and Vestavenou turns that mark back into the entry, so both read the same
 * list. Argumenty::chyba throws ChybaBehu with the function's name put before the message, and
 * cislo and cele end in it for a text or an out-of-range number.
 */
#include "jazyk/vestavene.h"

#include "generators/pocty_argumentu.h"
#include "jazyk/meze.h"
#include "jazyk/tabulka_jmen.h"
#include "jazyk/vypocet.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace jazyk {

namespace {

// The code is rounded first; NaN, an infinity or a magnitude of 1e9 or more reads as not pressed
// and never reaches the cast to int.
Hodnota klavesa(const Argumenty& a) {
    const double kod = Zaokrouhli(a.cislo(0));
    const bool stisknuta =
        std::isfinite(kod) && std::fabs(kod) < 1e9 && a.stav.stisknute.count(static_cast<int>(kod));
    return stisknuta ? 1.0 : 0.0;
}

// Each drawing adds its own size plus its text's length to the step's memory count, and chyba
// throws once that count passes NejvicPameti; a font index of -1 leaves k.pismo as it was
// constructed.
void nakresli(const Argumenty& a, std::string text, double barva) {
    Kresba k;
    k.x = a.cislo(0);
    k.y = a.cislo(1);
    if (!std::isfinite(k.x) || !std::isfinite(k.y))
        a.chyba("souřadnice musí být konečná čísla");
    k.barva = BarvaZHodnoty(barva);
    Stav& s = a.stav;
    s.pametKreseb += sizeof(Kresba) + text.size();
    if (s.pametKreseb > NejvicPameti)
        a.chyba("kresby jednoho kroku by zabraly " + VicNezPamet());
    k.text = std::move(text);
    if (s.pismo >= 0)
        k.pismo = s.pisma[static_cast<std::size_t>(s.pismo)];
    k.radek = a.radek;
    s.kresby.push_back(std::move(k));
}

Hodnota textBarevne(const Argumenty& a) {
    nakresli(a, NaText(a.a[2]), a.cislo(3));
    return 0.0;
}

Hodnota text(const Argumenty& a) {
    nakresli(a, NaText(a.a[2]), a.stav.barvaKresby);
    return 0.0;
}

Hodnota nastavBarvu(const Argumenty& a) {
    a.stav.barvaKresby = a.cislo(0);
    return 0.0;
}

// An id past the added fonts, or NaN, which fails both comparisons, stores -1, so nakresli copies
// no font.
Hodnota nastavPismo(const Argumenty& a) {
    const double id = Zaokrouhli(a.cislo(0));
    const bool zname = id >= 0 && id < static_cast<double>(a.stav.pisma.size());
    a.stav.pismo = zname ? static_cast<int>(id) : -1;
    return 0.0;
}

// Returns the new font's index: the first font added is 0, the number draw_set_font then takes.
Hodnota pridejPismo(const Argumenty& a) {
    if (a.stav.pisma.size() >= NejvicPisem)
        a.chyba("písem je víc než " + VTisicich(NejvicPisem));
    a.stav.pisma.push_back({a.text(0), a.cislo(1), a.cislo(2) != 0, a.cislo(3) != 0});
    return static_cast<double>(a.stav.pisma.size() - 1);
}

// Each entry gives the least and most argument count; draw_text_color takes eight, though
// textBarevne reads only arguments 0 to 3.
constexpr Vestavena kresleni[]{
    {"keyboard_check_pressed", 1, 1, klavesa},
    {"draw_text_color", 8, 8, textBarevne},
    {"draw_text", 3, 3, text},
    {"draw_set_color", 1, 1, nastavBarvu},
    {"draw_set_font", 1, 1, nastavPismo},
    {"font_add", 6, 6, pridejPismo},
};

// The entries are pointers into the groups' constexpr arrays, which live as long as the program,
// so the list never dangles.
const std::vector<const Vestavena*>& tabulka() {
    static const std::vector<const Vestavena*> t = [] {
        std::vector<const Vestavena*> v;
        for (auto skupina : {VestaveneKresleni(), VestaveneMatematiky(), VestaveneTextu(),
                             VestaveneNahodyABarev()})
            for (const Vestavena& f : skupina)
                v.push_back(&f);
        // A built-in past what the tree's mark holds would call another; every test stops here.
        if (v.size() > NejvicVestavenych)
            std::abort();
        return v;
    }();
    return t;
}

} // namespace

std::span<const Vestavena> VestaveneKresleni() {
    return kresleni;
}

// For a text this ends in chyba, which never returns; argument index 0 is named "argument 1" in
// the message.
double Argumenty::cislo(std::size_t i) const {
    if (const double* c = std::get_if<double>(&a[i]))
        return *c;
    chyba("argument " + std::to_string(i + 1) + " má být číslo, je to text");
}

// The engine reads a number where it wants a text as an empty text.
const std::string& Argumenty::text(std::size_t i) const {
    static const std::string prazdny;
    const std::string* t = std::get_if<std::string>(&a[i]);
    return t ? *t : prazdny;
}

// The bound is tested negated so that NaN, for which every comparison is false, is refused too.
long long Argumenty::cele(std::size_t i) const {
    const double c = Zaokrouhli(cislo(i));
    if (!(std::fabs(c) < 1e15))
        chyba("argument " + std::to_string(i + 1) + " je mimo rozsah");
    return static_cast<long long>(c);
}

void Argumenty::chyba(std::string zprava) const {
    throw ChybaBehu{{radek, std::string(funkce) + ": " + std::move(zprava)}};
}

// Marks start at 1 so that 0 can mean a name the preview does not run; Vestavenou takes the 1 away
// again.
std::size_t IndexVestavene(std::string_view jmeno) {
    static const TabulkaJmen<std::size_t> indexy = [] {
        std::vector<std::pair<std::string_view, std::size_t>> m;
        for (std::size_t i = 0; i < tabulka().size(); ++i)
            m.emplace_back(tabulka()[i]->jmeno, i + 1);
        return TabulkaJmen<std::size_t>(m);
    }();
    const std::size_t* index = indexy.najdi(jmeno);
    return index ? *index : 0;
}

// The returned pointer points into a static table and stays valid for the rest of the program.
const int* ArgumentuFunkce(std::string_view jmeno) {
    static const TabulkaJmen<int> pocty = [] {
        std::vector<std::pair<std::string_view, int>> m;
        for (const generatory::PocetArgumentu& p : generatory::PoctyArgumentu())
            m.emplace_back(p.funkce, p.argumentu);
        return TabulkaJmen<int>(m);
    }();
    return pocty.najdi(jmeno);
}

// znacka must come from IndexVestavene and be non-zero: 0 - 1 wraps to the largest size_t.
const Vestavena& Vestavenou(std::size_t znacka) {
    return *tabulka()[znacka - 1];
}

} // namespace jazyk
