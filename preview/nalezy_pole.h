#pragma once

// The check of one field while its text is typed: the tab, or the dialog's entry alone,
// generated in memory with the field's text as it stands and checked as after generating; of
// what the check finds, what names this field.

#include "generators/generuj_highskore.h"
#include "generators/generuj_menu.h"
#include "generators/polozka_nastaveni.h"
#include "preview/kontrola.h"

#include <cstddef>
#include <vector>

namespace nahled {

std::vector<Nalez> NalezyPoleMenu(const generatory::VstupMenu& vstup, generatory::Pole pole,
                                  std::size_t radek);

// The entry or row stands at `radek` of its list, from 0.
std::vector<Nalez> NalezyPoleNastaveni(const generatory::PolozkaNastaveni& polozka,
                                       std::size_t radek, generatory::Pole pole);
std::vector<Nalez> NalezyPoleHighskore(const generatory::PolozkaHighskore& polozka,
                                       std::size_t radek, generatory::Pole pole);

} // namespace nahled
