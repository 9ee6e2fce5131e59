/*
 * Builds the previewed room from each event's script text and runs it as the engine does: reading
 * errors become messages, the author's values are set, then Create runs. Each step records the
 * pressed keys, counts the alarms down, runs Step, clears the drawings and runs Draw. A script
 * that stops with an error reports it once and is erased, so later steps skip it.
 */
#include "preview/mistnost.h"

#include "jazyk/promenne.h"

#include <algorithm>

namespace nahled {

std::string NazevUdalosti(Udalost udalost) {
    return std::string(generatory::TitulekUdalosti(udalost));
}

Mistnost::Mistnost(const Skripty& skripty, const ZadaneHodnoty& zadane, Prectene prectene) {
    for (const auto& [udalost, text] : skripty) {
        const auto hotovy = prectene.find(udalost);
        // The check's reading is reused only for identical text; it is moved out, since `prectene`
        // is this constructor's own copy.
        Rozbor r = hotovy != prectene.end() && hotovy->second.program.text == text
                       ? std::move(hotovy->second)
                       : Rozeber(text);
        // The `true` marks these as reading faults, which the window leaves out when the check has
        // already named them.
        for (const ChybaSkriptu& c : r.chyby)
            m_stav.pridejZpravu(Zprava::Druh::Chyba,
                                MistoVUdalosti(NazevUdalosti(udalost), c.radek) +
                                    "nelze přečíst: " + c.zprava,
                                MistoChyby{udalost, c, true});
        m_programy.emplace(udalost, std::move(r.program));
    }
    for (const auto& [jmeno, h] : zadane)
        Nastav(m_stav, jmeno, h);
    // Create runs last, so it sees the values the author set.
    spust(Udalost::Create);
}

// The engine's order: the alarms count down and fire, then Step, then Draw.
void Mistnost::krok(const std::set<int>& stisknute) {
    m_stav.stisknute = stisknute;
    odpocitejAlarmy();
    spust(Udalost::Step);
    m_stav.kresby.clear();
    m_stav.pametKreseb = 0;
    spust(Udalost::Draw);
    m_stav.stisknute.clear();
}

// Every alarm counts, each in its turn; only alarm 0 has a script in the room. An alarm is off
// (-1) before its event runs, so that the event may set it again.
void Mistnost::odpocitejAlarmy() {
    for (std::size_t i = 0; i < PocetAlarmu; ++i) {
        const Misto alarm{"alarm", true, 0, i};
        const std::optional<Hodnota> h = Precti(m_stav, Popis(alarm));
        const double* zbyva = h ? std::get_if<double>(&*h) : nullptr;
        // Skips an alarm that is unset, not a number, zero, negative or NaN. For example, 1
        // becomes 0: it is written as -1 and Alarm0 fires.
        if (!zbyva || !(*zbyva > 0))
            continue;
        const double dal = *zbyva - 1;
        Zapis(m_stav, alarm, dal <= 0 ? -1.0 : dal, 0);
        if (dal <= 0 && i == 0)
            spust(Udalost::Alarm0);
    }
}

void Mistnost::spust(Udalost udalost) {
    const auto it = m_programy.find(udalost);
    if (it == m_programy.end())
        return;
    m_stav.udalost = NazevUdalosti(udalost);
    Pocitadla p;
    const auto c = Spust(it->second, m_stav, &p);
    // Each counter keeps the largest single run, not a sum.
    m_pocitadla.kroky = std::max(m_pocitadla.kroky, p.kroky);
    m_pocitadla.operace = std::max(m_pocitadla.operace, p.operace);
    if (c) {
        const std::string& zprava = c->chyba.zprava;
        m_stav.pridejZpravu(Zprava::Druh::Chyba,
                            c->smycka ? m_stav.udalost + ": " + zprava
                                      : MistoVUdalosti(m_stav.udalost, c->chyba.radek) +
                                            "běh zastaven: " + zprava,
                            MistoChyby{udalost, c->chyba, false});
        // Once erased, later calls find no program and return at once.
        m_programy.erase(it);
    }
}

std::vector<Zprava> Mistnost::vezmiZpravy() {
    // Empties the room's list, so each message is returned once.
    return std::exchange(m_stav.zpravy, {});
}

std::optional<Hodnota> Mistnost::hodnota(const std::string& jmeno) const {
    return Precti(m_stav, jmeno);
}

} // namespace nahled
