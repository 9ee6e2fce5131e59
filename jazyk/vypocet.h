#pragma once

// What the operators do with values: numbers with numbers, texts with texts, and a number times
// a text.

#include "jazyk/hodnota.h"
#include "jazyk/operatory.h"
#include "jazyk/strom.h"

#include <cmath>

namespace jazyk {

// Halves to even, as the engine rounds counts, indices and whole-number operands. The program
// never leaves the default rounding mode, so this is the one place that relies on it.
inline double Zaokrouhli(double x) {
    return std::nearbyint(x);
}

// The engine counts two numbers closer than this as equal, in every comparison.
inline constexpr double Tolerance = 1e-13;

inline bool Rovna(double a, double b) {
    return a == b || std::fabs(a - b) < Tolerance;
}

// a op b, computed into a: a text grows in place, so a long chain of "+" stays linear.
// Throws ChybaBehu on an operator that does not apply to the operands' types, dividing by zero
// and the like.
void Spocti(Op op, Hodnota& a, const Hodnota& b, int radek);

// The same for a compound assignment: false, with a as it was, where the operation does not
// apply to the operands' types, for the engine then leaves the variable alone.
bool ZkusSpocti(Op op, Hodnota& a, const Hodnota& b, int radek);

double Unarne(Op op, double x, int radek);

} // namespace jazyk
