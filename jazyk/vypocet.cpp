/*
 * Carries out the engine's operators on values that are either a number or a text. Spocti and
 * ZkusSpocti both go through spocti, which writes the result into the left operand in place.
 * spocti settles the logical operators on the truth of any values, sends two numbers to cisla and
 * two texts to texty, and sends a number times a text to opakuj. A false return means the operator
 * has no meaning for that pair and leaves a unchanged; Spocti turns that into an error through
 * nelze, while ZkusSpocti hands it back.
 */
#include "jazyk/vypocet.h"

#include "jazyk/chyby.h"
#include "jazyk/meze.h"
#include "jazyk/vestavene.h"

#include <cstdint>

namespace jazyk {

namespace {

[[noreturn]] void chyba(int radek, std::string zprava) {
    chybaBehu(radek, std::move(zprava));
}

const char* druh(const Hodnota& h) {
    return JeText(h) ? "text" : "číslo";
}

// Only mixed types or two texts reach here, since every pair of numbers gets a result in cisla.
[[noreturn]] void nelze(Op op, const Hodnota& a, const Hodnota& b, int radek) {
    if (JeText(a) != JeText(b))
        chyba(radek, std::string("'") + ZnakOperatoru(op) + "' nelze použít na " + druh(a) + " a " +
                         druh(b));
    chyba(radek, std::string("'") + ZnakOperatoru(op) + "' nelze použít na text");
}

// The engine's bitwise operators work on whole numbers.
std::int64_t cele(double x, Op op, int radek) {
    const double r = Zaokrouhli(x);
    // The negated test also rejects NaN and infinities, and keeps the cast below within the range
    // of int64 (about 9.22e18).
    if (!(std::fabs(r) < 9.2e18))
        chyba(radek, std::string("'") + ZnakOperatoru(op) + "' potřebuje celé číslo, " + NaText(x) +
                         " jím není");
    return static_cast<std::int64_t>(r);
}

double posun(std::int64_t x, std::int64_t o, bool vlevo) {
    // Shifts below 0 or past 63 give 0 instead of undefined behaviour. Shifting the unsigned copy
    // makes >> fill with zeros: -8 >> 1 gives 2^63 - 4, not -4.
    if (o < 0 || o > 63)
        return 0;
    const auto u = static_cast<std::uint64_t>(x);
    return static_cast<double>(static_cast<std::int64_t>(vlevo ? u << o : u >> o));
}

// A number times a text: the text that many times over.
void opakuj(double kolik, Hodnota& a, const std::string& text, int radek) {
    const double n = Zaokrouhli(kolik);
    // The count rounds half to even, so 2.5 repeats twice and 0.4 or any negative count gives the
    // empty text.
    if (!(n > 0) || text.empty()) {
        a = std::string();
        return;
    }
    // The length is checked in double before reserve, so an enormous count cannot overflow size_t.
    if (n * static_cast<double>(text.size()) > static_cast<double>(NejdelsiText))
        chyba(radek, PrilisDlouhyText());
    std::string vysledek;
    vysledek.reserve(static_cast<std::size_t>(n) * text.size());
    for (double i = 0; i < n; ++i)
        vysledek += text;
    a = std::move(vysledek);
}

bool texty(Op op, Hodnota& a, const std::string& pravy, int radek) {
    // spocti calls this only when both operands are texts, so the get cannot fail.
    std::string& levy = std::get<std::string>(a);
    const auto pravda = [&](bool p) {
        a = p ? 1.0 : 0.0;
        return true;
    };
    switch (op) {
    case Op::Rovno:
        return pravda(levy == pravy);
    case Op::Nerovno:
        return pravda(levy != pravy);
    case Op::Mensi:
        return pravda(levy < pravy);
    case Op::Vetsi:
        return pravda(levy > pravy);
    case Op::MensiRovno:
        return pravda(levy <= pravy);
    case Op::VetsiRovno:
        return pravda(levy >= pravy);
    case Op::Plus:
        if (levy.size() + pravy.size() > NejdelsiText)
            chyba(radek, PrilisDlouhyText());
        levy += pravy;
        return true;
    default:
        return false;
    }
}

void cisla(Op op, double& v, double y, int radek) {
    const double x = v;
    switch (op) {
    case Op::Rovno:
        v = Rovna(x, y);
        return;
    case Op::Nerovno:
        v = !Rovna(x, y);
        return;
    case Op::Mensi:
        // With the tolerance, 1 < 1 + 1e-14 is false because the two count as equal.
        v = x < y && !Rovna(x, y);
        return;
    case Op::Vetsi:
        v = x > y && !Rovna(x, y);
        return;
    case Op::MensiRovno:
        v = x < y || Rovna(x, y);
        return;
    case Op::VetsiRovno:
        v = x > y || Rovna(x, y);
        return;
    case Op::Plus:
        v = x + y;
        return;
    case Op::Minus:
        v = x - y;
        return;
    case Op::Krat:
        v = x * y;
        return;
    case Op::BitA:
        v = static_cast<double>(cele(x, op, radek) & cele(y, op, radek));
        return;
    case Op::BitNebo:
        v = static_cast<double>(cele(x, op, radek) | cele(y, op, radek));
        return;
    case Op::BitXor:
        v = static_cast<double>(cele(x, op, radek) ^ cele(y, op, radek));
        return;
    case Op::Vlevo:
        v = posun(cele(x, op, radek), cele(y, op, radek), true);
        return;
    case Op::Vpravo:
        v = posun(cele(x, op, radek), cele(y, op, radek), false);
        return;
    default:
        break;
    }
    // Only division-like operators reach this point, so the zero check covers all of them.
    if (y == 0)
        chyba(radek, op == Op::Mod ? "zbytek po dělení nulou" : "dělení nulou");
    // Div floors while Mod truncates, so the remainder takes the sign of x: -7 Div 2 is -4, yet -7
    // Mod 2 is -1.
    if (op == Op::Div)
        v = std::floor(x / y) + 0.0; // + 0.0: a zero comes out as 0, never -0
    else if (op == Op::Mod)
        v = x - std::trunc(x / y) * y;
    else
        v = x / y;
}

bool spocti(Op op, Hodnota& a, const Hodnota& b, int radek) {
    switch (op) {
    // The logical operators are settled before the type dispatch, so they accept texts as well.
    case Op::A:
        a = JePravda(a) && JePravda(b) ? 1.0 : 0.0;
        return true;
    case Op::Nebo:
        a = JePravda(a) || JePravda(b) ? 1.0 : 0.0;
        return true;
    case Op::Xor:
        a = JePravda(a) != JePravda(b) ? 1.0 : 0.0;
        return true;
    default:
        break;
    }
    double* x = std::get_if<double>(&a);
    const double* y = std::get_if<double>(&b);
    if (x && y) {
        cisla(op, *x, *y, radek);
        return true;
    }
    if (!x && !y)
        return texty(op, a, std::get<std::string>(b), radek);
    // A count that is no number has no known answer; it stays the error it always was.
    if (x && op == Op::Krat && !std::isnan(*x)) {
        // Only number times text repeats; text times number falls through to false. a changes from
        // a number into a text here.
        opakuj(*x, a, std::get<std::string>(b), radek);
        return true;
    }
    return false;
}

} // namespace

void Spocti(Op op, Hodnota& a, const Hodnota& b, int radek) {
    if (!spocti(op, a, b, radek))
        nelze(op, a, b, radek);
}

bool ZkusSpocti(Op op, Hodnota& a, const Hodnota& b, int radek) {
    return spocti(op, a, b, radek);
}

double Unarne(Op op, double x, int radek) {
    // Takes only numbers. Any operator not listed returns x unchanged.
    switch (op) {
    case Op::Minus:
        return -x;
    case Op::Ne:
        return JePravda(x) ? 0 : 1;
    case Op::BitNe:
        return static_cast<double>(~cele(x, op, radek));
    default:
        return x;
    }
}

} // namespace jazyk
