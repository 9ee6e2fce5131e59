/*
 * Converts between script values and text. NaText and PevneCislo write numbers with a point
 * whatever the locale, CisloZTextu reads the number a text starts with, and HodnotaZTextu uses it
 * to sort a typed value into a number or a text.
 */
#include "jazyk/hodnota.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace jazyk {

std::string NaText(const Hodnota& h) {
    if (const auto* text = std::get_if<std::string>(&h))
        return *text;
    const double cislo = std::get<double>(h);
    // A whole number gets no decimals and any other gets two: 3.0 gives "3", 2.5 gives "2.50".
    const bool cele = std::trunc(cislo) == cislo;
    return PevneCislo(cislo, cele ? 0 : 2);
}

std::string PevneCislo(double cislo, int desetin) {
    // The longest: a sign, 309 digits, the point and 100 decimals.
    char buffer[416];
    const auto [konec, chyba] =
        std::to_chars(buffer, buffer + sizeof buffer, cislo, std::chars_format::fixed, desetin);
    // A failed conversion gives an empty text.
    return chyba == std::errc{} ? std::string(buffer, konec) : std::string();
}

double CisloZTextu(std::string_view text, std::size_t& precteno) {
    precteno = 0;
    std::size_t i = 0;
    // Skips the space and '\t' through '\r', which are the tab, newline, vertical tab, form feed
    // and carriage return.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    // from_chars takes no leading '+', so it is stepped over unless a '-' follows it or nothing
    // does. "+5" reads 5 with precteno 2, and "+-5" reads nothing.
    if (i + 1 < text.size() && text[i] == '+' && text[i + 1] != '-')
        ++i;
    double cislo = 0;
    const char* zacatek = text.data() + i;
    const auto [konec, chyba] = std::from_chars(zacatek, text.data() + text.size(), cislo);
    if (chyba == std::errc::invalid_argument)
        return 0;
    // Counted from the start of the text, blanks and plus included: "  +7x" gives 4.
    precteno = static_cast<std::size_t>(konec - text.data());
    if (chyba == std::errc::result_out_of_range) {
        // Too small is 0; too large is infinite, with its sign.
        const std::string_view cislice(zacatek, static_cast<std::size_t>(konec - zacatek));
        const std::size_t e = cislice.find_first_of("eE");
        const bool maly =
            e != std::string_view::npos && e + 1 < cislice.size() && cislice[e + 1] == '-';
        const double velke = cislice.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
        // "1e-400" gives 0 and "-1e400" gives minus infinity.
        return maly ? 0.0 : velke;
    }
    return cislo;
}

Hodnota HodnotaZTextu(const std::string& text) {
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    std::size_t precteno = 0;
    const double cislo = CisloZTextu(text, precteno);
    // The whole text must be read, be finite, and hold only digits, signs, points and exponents.
    // "1e3" becomes 1000, but " 5", "12a" and "" stay texts.
    const bool cele = !text.empty() && precteno == text.size() && std::isfinite(cislo) &&
                      text.find_first_not_of("0123456789.-+eE") == std::string::npos;
    if (cele)
        return cislo;
    return text;
}

} // namespace jazyk
