/*
 * Builds Czech captions for the generator fields whose text went into a script, so that messages
 * can name a field as its form shows it. The constructor reads the Draw event's line origins once
 * and keeps each settings entry's name as written into the script. jmeno then builds a numbered
 * caption for a field, adding that name for settings fields. jePrazdne adds an "is empty" ending
 * to that caption.
 */
#include "preview/slova_formulare.h"

using generatory::Skript;
using generatory::Udalost;
using generatory::Vlozeni;

namespace nahled {

namespace {

std::string cislo(std::size_t n) {
    return std::to_string(n);
}

std::string pismo(std::size_t vstup) {
    // Input 0 is the position font; any other input is the persons' font.
    return vstup == 0 ? "Pozice font" : "Osoby font";
}

} // namespace

SlovaFormulare::SlovaFormulare(const Skript& skript, std::size_t prvni) : m_prvni(prvni) {
    const auto& draw = skript.radky(Udalost::Draw);
    const auto& puvod = skript.puvodRadku(Udalost::Draw);
    // puvod[r] lists what was inserted into Draw line r, and the name is cut from that line at the
    // insertion's start and length; try_emplace keeps the first name found for an entry.
    for (std::size_t r = 0; r < puvod.size(); ++r)
        for (const Vlozeni& v : puvod[r])
            if (v.pole == generatory::Pole::NastaveniNazev)
                m_nazvyNastaveni.try_emplace(v.vstup, draw[r].substr(v.zacatek, v.delka));
}

std::string SlovaFormulare::jmeno(const Vlozeni& v, const std::string& text) const {
    // Numbers start at prvni + 1: with prvni 0 and vstup 1 this gives "Položka 2: ".
    const std::string polozka = "Položka " + cislo(m_prvni + v.vstup + 1) + ": ";
    std::string nastaveni = "Položka č. " + cislo(m_prvni + v.vstup + 1);
    // An entry with no name in the script keeps just its number, e.g. "Položka č. 3: ".
    if (const auto nazev = m_nazvyNastaveni.find(v.vstup); nazev != m_nazvyNastaveni.end())
        nastaveni += " „" + nazev->second + "“";
    nastaveni += ": ";
    switch (v.pole) {
    case generatory::Pole::MenuPocet:
        return "Počet položek";
    case generatory::Pole::MenuText:
        return polozka + "Text položky";
    case generatory::Pole::MenuX:
        return polozka + "Pozice x";
    case generatory::Pole::MenuY:
        return polozka + "Pozice y";
    case generatory::Pole::MenuAkce:
        return polozka + "Akce";
    case generatory::Pole::NastaveniNazev:
        return nastaveni + "Název Položky";
    case generatory::Pole::NastaveniX:
        return nastaveni + "Pozice x";
    case generatory::Pole::NastaveniY:
        return nastaveni + "Pozice y";
    case generatory::Pole::NastaveniHodnota:
        // kus counts from zero, so kus 0 reads "Hodnota č. 1".
        return nastaveni + "Hodnota č. " + cislo(v.kus + 1);
    case generatory::Pole::NastaveniAkce:
        return nastaveni + "Akce č. " + cislo(v.kus + 1);
    case generatory::Pole::HighskoreNick:
        return polozka + "Nick";
    case generatory::Pole::HighskoreSkore:
        return polozka + "Skóre";
    case generatory::Pole::TitulkyText:
        return "Text uzlu „" + text + "“";
    case generatory::Pole::TitulkySmer:
        return "Směr posouvání";
    case generatory::Pole::TitulkyBarvaPozice:
        return "Barva pozice";
    case generatory::Pole::TitulkyBarvaOsob:
        return "Barva osob";
    case generatory::Pole::TitulkyPismo:
        return pismo(v.vstup);
    case generatory::Pole::TitulkyNazevPisma:
        return pismo(v.vstup) + ": název písma";
    case generatory::Pole::TitulkyVelikostPisma:
        return pismo(v.vstup) + ": velikost";
    case generatory::Pole::TitulkyTucne:
        return pismo(v.vstup) + ": tučně";
    case generatory::Pole::TitulkyKurziva:
        // TitulkyKurziva leaves the switch and gets the caption returned after it.
        break;
    }
    return pismo(v.vstup) + ": kurzíva";
}

std::string SlovaFormulare::jePrazdne(const Vlozeni& v, const std::string& text) const {
    // The ending follows the caption's grammatical gender: masculine for these, neuter for Skóre,
    // feminine for the rest.
    switch (v.pole) {
    case generatory::Pole::MenuPocet:
    case generatory::Pole::MenuText:
    case generatory::Pole::NastaveniNazev:
    case generatory::Pole::HighskoreNick:
    case generatory::Pole::TitulkyText:
    case generatory::Pole::TitulkyNazevPisma:
        return jmeno(v, text) + " je prázdný";
    case generatory::Pole::HighskoreSkore:
        return jmeno(v, text) + " je prázdné";
    default:
        return jmeno(v, text) + " je prázdná";
    }
}

} // namespace nahled
