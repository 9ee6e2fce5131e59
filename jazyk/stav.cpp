/*
 * Sets up a script state's starting variables and caps its message list.
 */
#include "jazyk/stav.h"

#include "jazyk/meze.h"

#include <utility>

namespace jazyk {

// alarm starts as one row of PocetAlarmu cells, each -1.
Stav::Stav() {
    promenne["room_speed"] = Hodnota{30.0};
    Pole alarmy(1, std::vector<std::optional<Hodnota>>(PocetAlarmu));
    for (std::optional<Hodnota>& alarm : alarmy[0])
        alarm.emplace(-1.0);
    promenne["alarm"] = std::move(alarmy);
}

void Stav::pridejZpravu(Zprava::Druh druh, std::string text, std::optional<MistoChyby> misto) {
    // Past NejvicZprav, one note about omitted messages is added once. Later ones are dropped.
    if (zpravy.size() < NejvicZprav)
        zpravy.push_back({druh, std::move(text), std::move(misto)});
    else if (zpravy.size() == NejvicZprav)
        zpravy.push_back({Zprava::Druh::Chyba, "další zprávy náhled vynechal"});
}

} // namespace jazyk
