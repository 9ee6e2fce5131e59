/*
 * Provides the random and colour built-ins. Every random one draws from the room's generator
 * stav.nahoda through nahodne, so after random_set_seed the same sequence follows, and randomize
 * leaves the generator alone. A colour is a number with red in the low byte, green in the next and
 * blue in the third: make_color_rgb and merge_color pack through zabal, make_color_hsv through
 * barva, and the color_get functions unpack through BarvaZHodnoty.
 */
#include "jazyk/vestavene.h"
#include "jazyk/vypocet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace jazyk {

namespace {

// A number from [0, 1) out of the room's own generator, the same on every machine.
double nahodne(Stav& s) {
    // Drops the low 11 bits and scales by 2^-53; for a 64-bit draw the result is a multiple of
    // 2^-53 in [0, 1), which a double holds exactly.
    return static_cast<double>(s.nahoda() >> 11) * 0x1.0p-53;
}

Hodnota nahoda(const Argumenty& a) {
    return nahodne(a.stav) * a.cislo(0);
}

Hodnota nahodaMezi(const Argumenty& a) {
    const double od = a.cislo(0);
    return od + nahodne(a.stav) * (a.cislo(1) - od);
}

// Bounds in either order are swapped, and the span po - od + 1 counts both ends: irandom_range(3,
// 5) adds the floor of a value below 3 to 3, giving 3, 4 or 5.
double celaMezi(const Argumenty& a, long long od, long long po) {
    if (po < od)
        std::swap(od, po);
    return static_cast<double>(od) + std::floor(nahodne(a.stav) * static_cast<double>(po - od + 1));
}

Hodnota celaNahoda(const Argumenty& a) {
    return celaMezi(a, 0, a.cele(0));
}

Hodnota celaNahodaMezi(const Argumenty& a) {
    return celaMezi(a, a.cele(0), a.cele(1));
}

// The min keeps the index inside the arguments should the product reach the count; choose takes at
// least one argument, so size() - 1 cannot wrap.
Hodnota vyber(const Argumenty& a) {
    const auto i = static_cast<std::size_t>(nahodne(a.stav) * static_cast<double>(a.size()));
    return a.a[std::min(i, a.size() - 1)];
}

Hodnota nic(const Argumenty&) {
    return 0.0;
}

Hodnota nastavSemeno(const Argumenty& a) {
    a.stav.nahoda.seed(static_cast<std::uint64_t>(a.cele(0)));
    return 0.0;
}

// Each part is rounded by cele and clamped: a hue of 300 reads as 255.
int slozka(const Argumenty& a, std::size_t i) {
    return static_cast<int>(std::clamp(a.cele(i), 0LL, 255LL));
}

double barva(double r, double g, double b) {
    return std::round(r) + std::round(g) * 256 + std::round(b) * 65536;
}

// r | g << 8 | b << 16, bit for bit as the script's own operators compute it: a part outside 0 to
// 255 is not cut but reaches into its neighbours, and -1 sets every bit.
double zabal(long long r, long long g, long long b) {
    // The cast to uint64_t keeps a negative part's two's-complement bits: zabal(-1, 0, 0) sets all
    // 64 bits and reads back as -1, and a green of 256 lands in blue's lowest bit.
    const auto bity = [](long long x) { return static_cast<std::uint64_t>(x); };
    return static_cast<double>(static_cast<std::int64_t>(bity(r) | bity(g) << 8 | bity(b) << 16));
}

Hodnota barvaRgb(const Argumenty& a) {
    return zabal(a.cele(0), a.cele(1), a.cele(2));
}

Hodnota cervena(const Argumenty& a) {
    return static_cast<double>(BarvaZHodnoty(a.cislo(0)).r);
}

Hodnota zelena(const Argumenty& a) {
    return static_cast<double>(BarvaZHodnoty(a.cislo(0)).g);
}

Hodnota modra(const Argumenty& a) {
    return static_cast<double>(BarvaZHodnoty(a.cislo(0)).b);
}

// An amount outside 0 to 1 goes on past either colour, and its parts are packed as they come.
Hodnota smichej(const Argumenty& a) {
    const Rgb x = BarvaZHodnoty(a.cislo(0)), y = BarvaZHodnoty(a.cislo(1));
    const double t = a.cislo(2);
    // The range test matches cele's but names argument 3, since an extreme amount is what pushes a
    // part out of range.
    const auto mezi = [&a, t](int p, int q) {
        const double cast = Zaokrouhli(p + (q - p) * t);
        if (!(std::fabs(cast) < 1e15))
            a.chyba("argument 3 je mimo rozsah");
        return static_cast<long long>(cast);
    };
    return zabal(mezi(x.r, y.r), mezi(x.g, y.g), mezi(x.b, y.b));
}

// Hue, saturation and value each from 0 to 255.
Hodnota barvaHsv(const Argumenty& a) {
    // Hue scales to 0..6 sextants and value keeps its 0..255 scale, so c, x and m are already
    // colour units; hue 255 gives h = 6, which min puts in sextant 5. Hue 85 with full saturation
    // and value gives h = 2, x = 0, so r = 0, g = 255, b = 0: pure green.
    const double h = slozka(a, 0) / 255.0 * 6, s = slozka(a, 1) / 255.0, v = slozka(a, 2);
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(h, 2) - 1)), m = v - c;
    const int sestina = std::min(5, static_cast<int>(h));
    const double r[6] = {c, x, 0, 0, x, c}, g[6] = {x, c, c, x, 0, 0}, b[6] = {0, 0, x, c, c, x};
    return barva(r[sestina] + m, g[sestina] + m, b[sestina] + m);
}

constexpr Vestavena nahodaABarvy[]{
    {"random", 1, 1, nahoda},
    {"random_range", 2, 2, nahodaMezi},
    {"irandom", 1, 1, celaNahoda},
    {"irandom_range", 2, 2, celaNahodaMezi},
    {"choose", 1, Libovolne, vyber},
    {"randomize", 0, 0, nic},
    {"random_set_seed", 1, 1, nastavSemeno},
    {"make_color_rgb", 3, 3, barvaRgb},
    {"make_color_hsv", 3, 3, barvaHsv},
    {"color_get_red", 1, 1, cervena},
    {"color_get_green", 1, 1, zelena},
    {"color_get_blue", 1, 1, modra},
    {"merge_color", 3, 3, smichej},
};

} // namespace

std::span<const Vestavena> VestaveneNahodyABarev() {
    return nahodaABarvy;
}

} // namespace jazyk
