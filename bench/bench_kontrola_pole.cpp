// The check of one field while it is typed: the tab, or the dialog's entry, generated with the
// field's text and checked, and its findings kept, as the program does after a pause in typing.
// Typical fields: a menu action with a fault, a settings action of an entry of ten values, a
// highscore score. The floor is the budget of 5 ms. Prints one line per figure: name, ours
// (the median), floor, unit, goal ratio.

#include "preview/nalezy_pole.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using generatory::Pole;

constexpr double RozpocetUs = 5000;

double median(const std::function<void()>& prace, int kol) {
    std::vector<double> casy;
    for (int i = 0; i < kol; ++i) {
        const auto od = std::chrono::steady_clock::now();
        prace();
        casy.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - od)
                .count());
    }
    std::sort(casy.begin(), casy.end());
    return casy[casy.size() / 2];
}

void radek(const char* nazev, double us) {
    std::printf("check of one field: %s (budget %.0f ms)\t%.3f\t%.3f\tus\t1\n", nazev,
                RozpocetUs / 1000, us, RozpocetUs);
}

} // namespace

int main(int argc, char* argv[]) {
    const int kol = argc > 1 && std::strcmp(argv[1], "--kratce") == 0 ? 1 : 400;
    std::size_t nalezeno = 0;

    generatory::VstupMenu menu{"5",
                               {{{"Nova hra", "room_width/2", "150", "draw_text(10, 20)"},
                                 {"Nastaveni", "room_width/2", "180", "room_goto(nastaveni)"},
                                 {"Skore", "room_width/2", "210", "room_goto(skore)"},
                                 {"Titulky", "room_width/2", "240", "room_goto(titulky)"},
                                 {"Konec", "room_width/2", "270", "game_end()"}}}};
    radek("menu action",
          median([&] { nalezeno += nahled::NalezyPoleMenu(menu, Pole::MenuAkce, 0).size(); }, kol));

    generatory::PolozkaNastaveni nastaveni{"Hlasitost", "200", "150", "", ""};
    for (int i = 0; i < 10; ++i) {
        nastaveni.Hodnoty += (i ? ";" : "") + std::to_string(i * 10) + " %";
        nastaveni.Akce +=
            (i ? ";" : "") + std::string("sound_volume(hudba, ") + std::to_string(i) + "/10)";
    }
    radek("settings actions of 10 values",
          median(
              [&] {
                  nalezeno +=
                      nahled::NalezyPoleNastaveni(nastaveni, 999, Pole::NastaveniAkce).size();
              },
              kol));

    const generatory::PolozkaHighskore skore{"", "global.nick7", "max(global.skore7, 0)"};
    radek(
        "highscore score",
        median(
            [&] { nalezeno += nahled::NalezyPoleHighskore(skore, 7, Pole::HighskoreSkore).size(); },
            kol));
    // The menu action's fault must be found, or the figures time nothing.
    return nalezeno == 0 ? 1 : 0;
}
