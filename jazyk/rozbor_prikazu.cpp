/*
 * Parses the statements of a script into Prikaz nodes. jednoduchy reads one statement and
 * dispatches on its first token: an empty statement, a braced block, a keyword form (loops, for,
 * switch, var or globalvar, jumps), or else an assignment or call through prosty. Each form stores
 * its expressions through uloz and its nested statements in deti. Errors go through chyba and
 * chybi as Necitelne. prepni catches them one statement at a time, so a bad line inside a switch
 * does not end the whole switch.
 */
#include "jazyk/konstanty.h"
#include "jazyk/operatory.h"
#include "jazyk/parser.h"

#include <algorithm>

namespace jazyk {

Prikaz Parser::jednoduchy() {
    Prikaz pr;
    pr.radek = ted().radek;
    // A lone ';' gives an empty Blok, the default kind, with no children.
    if (vezmiSymbol(";"))
        return pr;
    if (jeSymbol("{")) {
        // Hloubka raises the parser's depth count and reports an error past NejvetsiHloubka, so
        // braces nested without end stop with a message.
        Hloubka h(*this);
        posun();
        seznam(pr.deti, true);
        // The message names the line of the opening brace, not the line where the parser stopped.
        if (!vezmiSymbol("}"))
            chybi("}", "{", pr.radek);
        // A block of one statement is that statement: blocks have no scope of their own.
        if (pr.deti.size() == 1) {
            // The lone child is moved out before pr is destroyed, so it keeps its own children and
            // expressions.
            Prikaz jediny = std::move(pr.deti[0]);
            return jediny;
        }
        return pr;
    }
    if (ted().druh == Token::Druh::Jmeno) {
        const std::string_view s = ted().text;
        if (s == "while")
            return smycka(Prikaz::Druh::Dokud);
        if (s == "repeat")
            return smycka(Prikaz::Druh::Opakuj);
        if (s == "with")
            return smycka(Prikaz::Druh::S);
        if (s == "do")
            return smycka(Prikaz::Druh::DelejAz);
        if (s == "for")
            return pro();
        if (s == "switch")
            return prepni();
        // var builds a Blok and globalvar a Globalni; promenne reads the word itself.
        if (s == "var" || s == "globalvar")
            return promenne(s == "globalvar");
        const bool skok = s == "break" || s == "continue" || s == "exit" || s == "return";
        if (skok) {
            posun();
            // exit and return both become Konec; only return may carry a value.
            pr.druh = s == "break"      ? Prikaz::Druh::Prerus
                      : s == "continue" ? Prikaz::Druh::Pokracuj
                                        : Prikaz::Druh::Konec;
            // A value counts only on the same line as return. With "return" then "x = 1" on the
            // next line, the return has no value and "x = 1" is the next statement.
            const bool hodnota = s == "return" && ted().radek == pr.radek && !jeSymbol(";") &&
                                 !jeSymbol("}") && ted().druh != Token::Druh::Konec;
            if (hodnota)
                pr.vyrazy = uloz(vyraz());
            // The semicolon after a jump is optional.
            vezmiSymbol(";");
            return pr;
        }
        // These words can only follow their opening statement, so meeting one here gets a message
        // that names it.
        if (s == "else")
            chyba("'else' bez 'if'");
        if (s == "until")
            chyba("'until' bez 'do'");
        if (s == "case" || s == "default")
            chyba(vUvozovkach(s) + " mimo 'switch'");
        if (JeOperatorSlovem(s))
            chyba(vUvozovkach(s) + " je operátor, příkaz jím začínat nemůže");
    }
    // Anything else must be an assignment or a call, with its semicolon taken.
    return prosty(true);
}

// while, repeat and with: a value and a body; do: a body and "until" with its condition.
Prikaz Parser::smycka(Prikaz::Druh druh) {
    Hloubka h(*this);
    Prikaz pr;
    pr.druh = druh;
    pr.radek = ted().radek;
    const std::string slovo(ted().text);
    posun();
    // Passed to telo for its messages, e.g. "za 'while'".
    const std::string za = "za '" + slovo + "'";
    // do…until has no leading value; its condition is read after the body.
    if (druh != Prikaz::Druh::DelejAz)
        pr.vyrazy = uloz(vyraz());
    // "while (…) do" and "with (…) do": here the word starts no do…until.
    if ((druh == Prikaz::Druh::Dokud || druh == Prikaz::Druh::S) && jeSlovo("do"))
        posun();
    pr.deti.push_back(telo(za, pr.radek));
    if (druh == Prikaz::Druh::DelejAz) {
        // A missing until is reported against "do" and the line the loop started on.
        if (!jeSlovo("until"))
            chybi("until", "do", pr.radek);
        posun();
        pr.vyrazy = uloz(vyraz());
        vezmiSymbol(";");
    }
    return pr;
}

// Children are start, step and body in that order, with the condition in vyrazy.
Prikaz Parser::pro() {
    Hloubka h(*this);
    Prikaz pr;
    pr.druh = Prikaz::Druh::Pro;
    pr.radek = ted().radek;
    posun();
    ocekavej("(");
    // A start or step left out stays a default Prikaz: an empty Blok.
    pr.deti.resize(3);
    if (!jeSymbol(";"))
        pr.deti[0] = prosty(false);
    ocekavej(";");
    // An empty condition becomes the number 1, so "for(;;)" loops until a jump leaves it.
    if (jeSymbol(";")) {
        Vyraz vzdy;
        vzdy.cislo = 1;
        pr.vyrazy = uloz(vzdy);
    } else {
        pr.vyrazy = uloz(vyraz());
    }
    ocekavej(";");
    if (!jeSymbol(")"))
        pr.deti[1] = prosty(false);
    ocekavej(")");
    pr.deti[2] = telo("za 'for'", pr.radek);
    return pr;
}

// The cases stay in the body as markers, so that one falls through into the next.
Prikaz Parser::prepni() {
    Hloubka h(*this);
    Prikaz pr;
    pr.druh = Prikaz::Druh::Prepni;
    pr.radek = ted().radek;
    posun();
    pr.vyrazy = uloz(vyraz());
    ocekavej("{");
    while (!vezmiSymbol("}")) {
        if (ted().druh == Token::Druh::Konec)
            chybi("}", "switch", pr.radek);
        // case becomes Pripad with its value; default becomes Vychozi with none. Both end with
        // ':'.
        if (jeSlovo("case") || jeSlovo("default")) {
            Prikaz znacka;
            znacka.radek = ted().radek;
            znacka.druh = jeSlovo("case") ? Prikaz::Druh::Pripad : Prikaz::Druh::Vychozi;
            posun();
            if (znacka.druh == Prikaz::Druh::Pripad)
                znacka.vyrazy = uloz(vyraz());
            ocekavej(":");
            pr.deti.push_back(std::move(znacka));
            continue;
        }
        // The position and line where the statement starts go to zaznamenej with the error,
        // instead of ending the switch.
        const std::size_t pozice = m_pozice;
        const int radek = ted().radek;
        try {
            Prikaz p = prikaz();
            pr.deti.push_back(std::move(p));
        } catch (const Necitelne& n) {
            zaznamenej(n, pozice, radek);
        }
    }
    return pr;
}

// var and globalvar: names, each perhaps with a value.
Prikaz Parser::promenne(bool globalni) {
    // Each name with a value becomes a Prirazeni child. globalvar also lists every name in vyrazy,
    // with or without a value. "var a, b = 2" gives one Prirazeni (b, 2) and an empty list;
    // "globalvar a, b = 2" gives the same assignment and lists a and b.
    Prikaz pr;
    pr.radek = ted().radek;
    pr.druh = globalni ? Prikaz::Druh::Globalni : Prikaz::Druh::Blok;
    const std::string slovo(ted().text);
    posun();
    std::vector<Vyraz> jmena;
    do {
        // A keyword cannot be declared as a variable.
        if (ted().druh != Token::Druh::Jmeno ||
            std::ranges::find(KlicovaSlova(), ted().text) != KlicovaSlova().end())
            chyba("za '" + slovo + "' čekám jméno proměnné, stojí tu " + popis(ted()));
        Vyraz jmeno;
        jmeno.druh = Vyraz::Druh::Promenna;
        jmeno.radek = ted().radek;
        jmeno.text = usek(ted().text);
        posun();
        if (jeSymbol("=") || jeSymbol(":=")) {
            posun();
            Prikaz prirazeni;
            prirazeni.druh = Prikaz::Druh::Prirazeni;
            prirazeni.radek = jmeno.radek;
            // The target comes first, then the value, as Prirazeni expects.
            const Vyraz obe[]{jmeno, vyraz()};
            prirazeni.vyrazy = uloz(obe, 2);
            if (globalni)
                jmena.push_back(jmeno);
            pr.deti.push_back(std::move(prirazeni));
        } else if (globalni) {
            jmena.push_back(jmeno);
        }
    } while (vezmiSymbol(","));
    pr.vyrazy = uloz(jmena.data(), jmena.size());
    vezmiSymbol(";");
    return pr;
}

// An assignment or a call.
Prikaz Parser::prosty(bool sStrednikem) {
    Prikaz pr;
    pr.radek = ted().radek;
    if (ted().druh != Token::Druh::Jmeno)
        chyba("příkaz nemůže začínat: " + popis(ted()));
    const std::string_view prvni = ted().text;
    const std::uint32_t zacatek = ted().zacatek;
    // cesta gives a Cislo for an object word such as self with no '.' after it. Writing to that is
    // refused.
    Vyraz cil = cesta();
    if (cil.druh == Vyraz::Druh::Cislo)
        chyba(vUvozovkach(prvni) + " je konstanta, nelze do ní zapsat");
    // A call standing alone is a Vyraz statement.
    if (cil.druh == Vyraz::Druh::Volani) {
        pr.druh = Prikaz::Druh::Vyraz;
        pr.vyrazy = uloz(cil);
    } else {
        // "=" and ":=" write the value; the compound ones compute it with the old one first.
        const bool zapis = jeSymbol("=") || jeSymbol(":=");
        // For "x += 2", the operator found in the table goes into pr.op. For "x = 2", pr.op is
        // Zadny.
        const Operator* slozene = !zapis && ted().druh == Token::Druh::Symbol
                                      ? NajdiOperator(ted().text, Operator::Druh::Slozeny)
                                      : nullptr;
        if (!zapis && !slozene)
            chyba("za '" + jmeno(cil) + "' čekám '=' nebo '(', stojí tu " + popis(ted()));
        posun();
        pr.druh = Prikaz::Druh::Prirazeni;
        pr.op = slozene ? slozene->op : Op::Zadny;
        Vyraz obe[]{cil, vyraz()};
        // What the room lists as an action it did not run: the statement as written.
        if (cil.druh == Vyraz::Druh::Cizi)
            obe[0].text = {zacatek, m_predKonec - zacatek};
        pr.vyrazy = uloz(obe, 2);
    }
    // Only a statement standing alone takes its semicolon; in for's header, ocekavej takes it.
    if (sStrednikem)
        vezmiSymbol(";");
    return pr;
}

} // namespace jazyk
