#include "preview/nalezy_pole.h"

#include "generators/generuj_nastaveni.h"

namespace nahled {

std::vector<Nalez> NalezyPoleMenu(const generatory::VstupMenu& vstup, generatory::Pole pole,
                                  std::size_t radek) {
    return ZkontrolujPole(generatory::GenerujMenu(vstup), pole, radek);
}

// An entry's lines and their faults do not depend on the other entries, so it is generated
// alone, however long the list.
std::vector<Nalez> NalezyPoleNastaveni(const generatory::PolozkaNastaveni& polozka,
                                       std::size_t radek, generatory::Pole pole) {
    return ZkontrolujPole(generatory::GenerujNastaveni({polozka}), pole, 0, radek);
}

std::vector<Nalez> NalezyPoleHighskore(const generatory::PolozkaHighskore& polozka,
                                       std::size_t radek, generatory::Pole pole) {
    return ZkontrolujPole(generatory::GenerujHighskore({polozka}), pole, 0, radek);
}

} // namespace nahled
