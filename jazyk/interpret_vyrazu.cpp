/*
 * Evaluates expressions and assignments for Interpret. Every node first charges the operation
 * budget through pracuj, and texts charge one more per 64 bytes. What the preview cannot evaluate,
 * unmarked values and calls, counts as 0 and is reported once per node through nahlasenaVolani. A
 * Misto built by misto and index is read by precti and written by zapis, and prirad joins the two.
 * Built-in calls gather their arguments on the shared m_argumenty list.
 */
#include "jazyk/interpret_stroj.h"
#include "jazyk/uklid.h"
#include "jazyk/vypocet.h"

#include <cmath>
#include <span>

namespace jazyk {

namespace {

// The call as messages show it: its name, and "(…)" for its arguments.
std::string kratce(std::string_view t, const Vyraz& volani) {
    // The name is the text before the first '(' with trailing blanks dropped: "draw_text (x, y)"
    // gives "draw_text(…)".
    std::string jmeno(t.substr(0, t.find('(')));
    while (!jmeno.empty() && (jmeno.back() == ' ' || jmeno.back() == '\t'))
        jmeno.pop_back();
    return jmeno + (volani.deti.empty() ? "()" : "(…)");
}

// A long call as written is cut, on a character boundary.
std::string zkrat(std::string_view t) {
    if (t.size() <= NejdelsiCitace)
        return std::string(t);
    std::size_t konec = NejdelsiCitace;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) so that the cut never splits a
    // character.
    while (konec > 0 && (static_cast<unsigned char>(t[konec]) & 0xC0) == 0x80)
        --konec;
    return std::string(t.substr(0, konec)) + "…";
}

} // namespace

Hodnota Interpret::vyraz(const Vyraz& v, bool hodnotaPouzita) {
    // Charged before anything else, so deep nesting and long chains reach NejvicOperaci too.
    pracuj(v.radek);
    switch (v.druh) {
    case Vyraz::Druh::Cislo:
        return v.cislo;
    case Vyraz::Druh::Text:
        // A 200-byte literal costs 1 + 3 operations.
        pracuj(v.radek, v.text.delka / 64);
        return std::string(m_p.usek(v.text));
    case Vyraz::Druh::Promenna:
    case Vyraz::Druh::Prvek:
        return precti(misto(v), v.radek);
    case Vyraz::Druh::Cizi:
        // Keyed by the node, so a value inside a loop is reported once, not once per round.
        if (m_s.nahlasenaVolani.insert(&v).second)
            m_s.pridejZpravu(Zprava::Druh::Nenastavena, MistoVUdalosti(m_s.udalost, v.radek) +
                                                            "hodnota " + zkrat(m_p.usek(v.text)) +
                                                            " v náhledu není, počítám s 0");
        return 0.0;
    case Vyraz::Druh::Volani:
        return volej(v, hodnotaPouzita);
    case Vyraz::Druh::Unarni: {
        // The message is made only when needed: a unary operator is often in a loop.
        const Hodnota h = vyraz(v.deti[0]);
        if (JeText(h))
            chybaBehu(v.deti[0].radek, std::string("operand '") + ZnakOperatoru(v.op) +
                                           "' má být číslo, je to text");
        return Unarne(v.op, std::get<double>(h), v.radek);
    }
    case Vyraz::Druh::Retez:
        return retez(v);
    }
    return 0.0;
}

double Interpret::cislo(const Vyraz& v, const char* co) {
    const Hodnota h = vyraz(v);
    if (JeText(h))
        chybaBehu(v.radek, std::string(co) + " má být číslo, je to text");
    return std::get<double>(h);
}

// A chain of one precedence, left to right. The engine evaluates both operands of &&, || and
// ^^ whatever the first decides, so a fault or an unset variable on the right still counts.
Hodnota Interpret::retez(const Vyraz& v) {
    Hodnota h = vyraz(v.deti[0]);
    for (std::size_t i = 1; i < v.deti.size(); ++i) {
        const Vyraz& d = v.deti[i];
        // A text on the right is charged by its size. After a * that leaves a text, that text's
        // size is charged as well.
        const Hodnota pravy = vyraz(d);
        if (JeText(pravy))
            pracuj(d.radek, std::get<std::string>(pravy).size() / 64);
        Spocti(d.spojka, h, pravy, d.radek);
        if (d.spojka == Op::Krat && JeText(h))
            pracuj(d.radek, std::get<std::string>(h).size() / 64);
    }
    return h;
}

Misto Interpret::misto(const Vyraz& v) {
    Misto m{m_p.jmeno(v)};
    // Only unmarked names are looked up, and the lookup is skipped while no global is declared.
    // Once a Globalni statement lists "score", it reads and writes "global.score".
    if (!v.znacka && !m_s.globalni.empty() && m_s.globalni.count(m.jmeno))
        m.jmeno = "global." + m.jmeno;
    if (v.druh == Vyraz::Druh::Prvek) {
        m.prvek = true;
        // The last index is j and runs first. With two indices the first is i, so a[2,5] gives i 2
        // and j 5.
        m.j = index(v.deti.back());
        if (v.deti.size() > 1)
            m.i = index(v.deti[0]);
    }
    return m;
}

std::size_t Interpret::index(const Vyraz& v) {
    // A text index is an error through cislo. The rounded value must be finite and lie from 0 to
    // NejvetsiIndex - 1.
    const double i = Zaokrouhli(cislo(v, "index pole"));
    if (!std::isfinite(i))
        chybaBehu(v.radek, "index pole není konečné číslo");
    if (i < 0 || i >= NejvetsiIndex)
        chybaBehu(v.radek,
                  "index pole " + NaText(i) + " je mimo rozsah 0 až " + NaText(NejvetsiIndex - 1));
    return static_cast<std::size_t>(i);
}

Hodnota Interpret::precti(const Misto& m, int radek) {
    if (const Hodnota* h = Najdi(m_s, m)) {
        if (const std::string* t = std::get_if<std::string>(h))
            pracuj(radek, t->size() / 64);
        return *h;
    }
    const std::string jmeno = Popis(m);
    // Each unset name is reported and listed in nenastavene once per state, keyed by its Popis,
    // and still reads as 0 every time.
    if (m_s.nahlasene.insert(jmeno).second) {
        m_s.nenastavene.push_back(jmeno);
        m_s.pridejZpravu(Zprava::Druh::Nenastavena, MistoVUdalosti(m_s.udalost, radek) +
                                                        "proměnná " + jmeno +
                                                        " není nastavená, čtu ji jako 0");
    }
    return 0.0;
}

void Interpret::zapis(const Vyraz& cil, const Misto& m, Hodnota h) {
    // Only unmarked names are checked, by their source text.
    if (!cil.znacka && HodnotaKonstanty(m_p.usek(cil.text)))
        chybaBehu(cil.radek, m.jmeno + " je konstanta, nelze do ní zapsat");
    Zapis(m_s, m, std::move(h), cil.radek);
}

void Interpret::prirad(const Prikaz& p) {
    const Vyraz& cil = p.vyrazy[0];
    // The right side is still evaluated, with its costs and messages, and the target is listed as
    // an action with nothing stored.
    if (cil.druh == Vyraz::Druh::Cizi) {
        vyraz(p.vyrazy[1]);
        m_s.pridejZpravu(Zprava::Druh::Akce, "akce: " + zkrat(m_p.usek(cil.text)));
        return;
    }
    // The place, and so its indices, is evaluated before the right side. A compound assignment
    // reads the old value, so an unset one reports as 0, and nothing is written when ZkusSpocti
    // returns false.
    const Misto m = misto(cil);
    Hodnota h = vyraz(p.vyrazy[1]);
    if (p.op != Op::Zadny) {
        Hodnota puvodni = precti(m, cil.radek);
        if (!ZkusSpocti(p.op, puvodni, h, p.radek))
            return;
        if (const std::string* t = std::get_if<std::string>(&puvodni); t && p.op == Op::Krat)
            pracuj(p.radek, t->size() / 64);
        h = std::move(puvodni);
    }
    zapis(cil, m, std::move(h));
}

Hodnota Interpret::volej(const Vyraz& v, bool hodnotaPouzita) {
    // An unknown call's arguments are never evaluated. The action is listed on every run, but the
    // message about its value comes only where the value is used (a call statement passes false),
    // and once per node.
    if (!v.znacka) {
        const std::string_view zdroj = m_p.usek(v.text);
        m_s.pridejZpravu(Zprava::Druh::Akce, "akce: " + zkrat(zdroj));
        if (hodnotaPouzita && m_s.nahlasenaVolani.insert(&v).second)
            m_s.pridejZpravu(Zprava::Druh::Nenastavena, MistoVUdalosti(m_s.udalost, v.radek) +
                                                            "hodnota volání " + kratce(zdroj, v) +
                                                            " v náhledu není, počítám s 0");
        return 0.0;
    }
    const Vestavena& f = Vestavenou(v.znacka);
    const std::size_t n = v.deti.size();
    // A count the engine fixes the parser refused already; of one that takes any number, the
    // preview's own needs the least it can compute with.
    if (n < f.nejmene)
        chybaBehu(v.radek, std::string(f.jmeno) + ": čekám aspoň " + std::to_string(f.nejmene) +
                               (f.nejmene == 1 ? " argument" : " argumenty") + ", je jich " +
                               std::to_string(n));
    // uklid.od marks where this call's arguments begin, so a nested call in an argument pushes
    // above them and the span holds only this call's.
    const Uklid<Hodnota> uklid{m_argumenty, m_argumenty.size()};
    std::size_t textu = 0;
    for (const Vyraz& a : v.deti) {
        Hodnota h = vyraz(a);
        if (const std::string* t = std::get_if<std::string>(&h))
            textu += t->size();
        // The texts are summed, and the error comes before the argument that crosses NejvicPameti
        // is pushed.
        if (textu > NejvicPameti)
            chybaBehu(v.radek, std::string(f.jmeno) + ": argumenty by zabraly " + VicNezPamet());
        m_argumenty.push_back(std::move(h));
    }
    return f.funkce(
        {std::span<const Hodnota>(m_argumenty).subspan(uklid.od), m_s, v.radek, f.jmeno});
}

} // namespace jazyk
