/*
 * Tests the script check. Each case builds a script with the real menu, settings, highscore or
 * credits generator, runs nahled::Zkontroluj or a single-field checker on it, and compares the
 * findings' messages, in order, with expected Czech texts. Small builders start from input that
 * yields no findings and let a captureless lambda spoil one field, so any message comes from that
 * change. Further cases pin where a finding points (event, line, field, entry) and how PopisChyby
 * maps a running script's error back to a field.
 */
#include "generators/generuj_highskore.h"
#include "generators/generuj_menu.h"
#include "generators/generuj_nastaveni.h"
#include "generators/generuj_titulky.h"
#include "preview/kontrola.h"
#include "preview/nalezy_pole.h"

#include <QTest>

using generatory::Pole;
using generatory::PolozkaNastaveni;
using generatory::RadekMenu;
using generatory::Skript;
using generatory::Udalost;

namespace {

// The count is a string, as the form holds it; the default "2" matches the two filled rows of
// dvePolozky, and only the start-values case passes "5".
generatory::VstupMenu menu(std::array<RadekMenu, 5> radky, std::string pocet = "2") {
    return {std::move(pocet), std::move(radky)};
}

// Rows 3 to 5 are value-initialised. The brace order is text, x, y, action, as the lambdas below
// address them by r[i].text, .x, .y and .akce.
std::array<RadekMenu, 5> dvePolozky() {
    return {{{"Nova hra", "250", "150", "room_goto(novahra)"},
             {"Konec", "250", "180", "game_end()"},
             {},
             {},
             {}}};
}

// A plain function pointer is taken, so only captureless lambdas fit; the generic `auto&` ones
// still convert, with the parameter deduced from this pointer type.
Skript menuS(void (*zmen)(std::array<RadekMenu, 5>&)) {
    auto radky = dvePolozky();
    zmen(radky);
    return generatory::GenerujMenu(menu(radky));
}

// Two values and two actions, each split at ';' and paired one to one: "ano" runs "global.zvuk =
// 1" and "ne" runs "global.zvuk = 0".
PolozkaNastaveni zvuk() {
    return {"Zvuk", "200", "150", "ano;ne", "global.zvuk = 1;global.zvuk = 0"};
}

// A second, untouched item "Hudba" follows, so every expected message names item 1 ("Položka č.
// 1").
Skript nastaveniS(void (*zmen)(PolozkaNastaveni&)) {
    PolozkaNastaveni p = zvuk();
    zmen(p);
    return generatory::GenerujNastaveni({p, {"Hudba", "200", "180", "ano;ne", "a = 1;a = 0"}});
}

// Direction and both colours are fixed; the two fonts stay default, and the font cases set
// pismoPozice and pismoOsob themselves.
generatory::VstupTitulku titulky(std::vector<generatory::PolozkaTitulku> uzly) {
    return {std::move(uzly), "nahoru", "c_red", "c_aqua", {}, {}};
}

Skript titulkyS(std::vector<generatory::PolozkaTitulku> uzly) {
    return generatory::GenerujTitulky(titulky(std::move(uzly)));
}

// Keeps only the message text; where a finding points is checked separately, in misto.
QStringList texty(const std::vector<nahled::Nalez>& nalezy) {
    QStringList z;
    for (const nahled::Nalez& n : nalezy)
        z << QString::fromStdString(n.zprava);
    return z;
}

// The shared tail of the "a quote ends the text" message. Its leading space lets it be appended
// straight to a field's label.
const QString nejdeCist =
    QStringLiteral(" obsahuje uvozovky \": v kódu text ukončí a zbytek se nedá přečíst");

} // namespace

// Needed so QTest columns and QFETCH can carry these non-Qt types.
Q_DECLARE_METATYPE(Skript)
Q_DECLARE_METATYPE(Udalost)
Q_DECLARE_METATYPE(Pole)
Q_DECLARE_METATYPE(std::vector<nahled::Nalez>)

class TestKontrola : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each *_data slot fills a table that QTest runs through its namesake once per row; chybaBehu
    // has no table.
    void zpravy_data();
    void zpravy();
    void misto_data();
    void misto();
    void chybaBehu();
    void pole_data();
    void pole();
};

// What the author typed, placed by the real generator, and the list the check shows. A message
// ending in "…" continues in the runtime's own words.
void TestKontrola::zpravy_data() {
    QTest::addColumn<Skript>("skript");
    QTest::addColumn<QStringList>("ocekavane");

    // Rows 2 to 5 have positions but neither text nor action, and only the four empty actions are
    // reported: an empty text is not a fault. They are listed in item order.
    QTest::addRow("menu, start values")
        << generatory::GenerujMenu(menu({{{"Nova hra", "250", "150", "room_goto(novahra)"},
                                          {"", "250", "180", ""},
                                          {"", "250", "210", ""},
                                          {"", "250", "240", ""},
                                          {"", "250", "270", ""}}},
                                        "5"))
        << QStringList{"Položka 2: Akce je prázdná", "Položka 3: Akce je prázdná",
                       "Položka 4: Akce je prázdná", "Položka 5: Akce je prázdná"};
    // The unchanged baseline must give an empty list, which is what makes every other menu case
    // isolate its one change.
    QTest::addRow("menu, all filled") << menuS([](auto&) {}) << QStringList{};
    // Expressions are accepted in positions, not just numbers.
    QTest::addRow("menu, room positions") << menuS([](auto& r) {
        r[0].x = "room_width/2";
        r[1].y = "room_height - 40";
    }) << QStringList{};
    QTest::addRow("menu, empty action of the last item")
        << menuS([](auto& r) { r[1].akce = ""; }) << QStringList{"Položka 2: Akce je prázdná"};
    // An action of blanks only counts as empty.
    QTest::addRow("menu, action of blanks")
        << menuS([](auto& r) { r[0].akce = "  "; }) << QStringList{"Položka 1: Akce je prázdná"};
    QTest::addRow("menu, a quote in a text") << menuS([](auto& r) { r[0].text = "Nova \"hra\""; })
                                             << QStringList{"Položka 1: Text položky" + nejdeCist};
    QTest::addRow("menu, empty x")
        << menuS([](auto& r) { r[0].x = ""; }) << QStringList{"Položka 1: Pozice x je prázdná"};
    QTest::addRow("menu, empty y")
        << menuS([](auto& r) { r[1].y = ""; }) << QStringList{"Položka 2: Pozice y je prázdná"};
    // The part after "Akce: " is the runtime's own parse error, so only the prefix is compared.
    QTest::addRow("menu, unfinished call")
        << menuS([](auto& r) { r[0].akce = "room_goto("; }) << QStringList{"Položka 1: Akce: …"};
    // An unbraced second statement is flagged. Cases 120 to 125 show what is not: braces, one
    // statement with its trailing semicolon, and an if whose else follows a semicolon.
    QTest::addRow("menu, two statements")
        << menuS([](auto& r) { r[1].akce = "global.zvuk = 0; room_goto(nastaveni)"; })
        << QStringList{"Položka 2: Akce má víc příkazů, ale na vybrané položce závisí jen "
                       "první; ostatní se provedou při každém Enteru. Uzavřete je do { }"};
    QTest::addRow("menu, two statements in braces")
        << menuS([](auto& r) { r[1].akce = "{global.zvuk = 0; room_goto(nastaveni)}"; })
        << QStringList{};
    QTest::addRow("menu, one statement and its semicolon")
        << menuS([](auto& r) { r[1].akce = "room_goto(nastaveni);"; }) << QStringList{};
    QTest::addRow("menu, an if with its else")
        << menuS([](auto& r) { r[1].akce = "if(global.zvuk) a = 1; else a = 2"; }) << QStringList{};
    QTest::addRow("menu, unfinished x")
        << menuS([](auto& r) { r[1].x = "250 +"; }) << QStringList{"Položka 2: Pozice x: …"};
    QTest::addRow("menu, else without its if")
        << menuS([](auto& r) { r[0].akce = "global.a = 1 else global.a = 2"; })
        << QStringList{"Položka 1: Akce má „else“ bez vlastního „if“; v kódu patří k testu "
                       "vybrané položky, a tak se provede při Enteru na každé jiné položce"};
    // The message offers the dotted form: "100,5" becomes 100.5.
    QTest::addRow("menu, decimal comma")
        << menuS([](auto& r) { r[0].x = "100,5"; })
        << QStringList{"Položka 1: Pozice x má desetinnou čárku, ale skript píše desetinnou "
                       "tečku: 100.5"};
    // Two faults in two items are listed item 1 first, each with the argument count found against
    // the count the function takes (9 against 8; 2 against one).
    QTest::addRow("menu, a call with too many arguments")
        << menuS([](auto& r) {
               r[0].akce = "draw_text_color(1, 2, \"a\", c_red, c_red, c_red, c_red, 1, 0)";
               r[1].x = "250 + abs(-1, 2)";
           })
        << QStringList{"Položka 1: Akce: volá draw_text_color s 9 argumenty, funkce jich bere 8",
                       "Položka 2: Pozice x: volá abs s 2 argumenty, funkce bere jen jeden"};
    // Here the message offers "0,5" read as 0.5 instead of an argument count. In the next case,
    // two arguments stay too few whatever comma is joined, so the count message remains.
    QTest::addRow("menu, a decimal comma in a call")
        << menuS([](auto& r) { r[0].akce = "sound_volume(hudba,0,5)"; })
        << QStringList{"Položka 1: Akce: desetinná čárka? skript píše desetinnou tečku: 0.5"};
    QTest::addRow("menu, too few arguments that no point mends")
        << menuS([](auto& r) { r[0].akce = "draw_text(10,20)"; })
        << QStringList{"Položka 1: Akce: volá draw_text s 2 argumenty, funkce jich bere 3"};
    // A trailing // comment is accepted in a menu action; compare the settings case at 227, where
    // the same comment hides code.
    QTest::addRow("menu, a comment at the end of an action")
        << menuS([](auto& r) { r[0].akce = "room_goto(novahra) // start"; }) << QStringList{};
    // Unknown names come after every field fault, as hints. room_got is used in both actions but
    // hinted once; hra_konec follows in order of first use.
    QTest::addRow("menu, scripts of the game below the faults")
        << menuS([](auto& r) {
               r[0].akce = "room_got(hra)";
               r[1].akce = "if (room_got(konec)) hra_konec()";
               r[1].x = "";
           })
        << QStringList{"Položka 2: Pozice x je prázdná",
                       "room_got není vestavěná funkce; je to skript vaší hry?",
                       "hra_konec není vestavěná funkce; je to skript vaší hry?"};
    // A comma at the top level of a position is flagged; inside a call (165) it is an argument
    // separator and accepted.
    QTest::addRow("menu, a comma between arguments")
        << menuS([](auto& r) { r[1].y = "room_height/2, 10"; })
        << QStringList{"Položka 2: Pozice y obsahuje čárku, a ta v kódu odděluje argumenty "
                       "volání; hra pak řádek odmítne"};
    QTest::addRow("menu, a comma inside a call")
        << menuS([](auto& r) { r[1].y = "max(10, room_height/2)"; }) << QStringList{};
    // The faults are made item 2 first, yet item 1's x is listed first: findings follow the form,
    // not the order of edits or of events.
    QTest::addRow("menu, in the order of the form") << menuS([](auto& r) {
        r[1].akce = "";
        r[0].x = "";
    }) << QStringList{"Položka 1: Pozice x je prázdná", "Položka 2: Akce je prázdná"};

    // Forms the engine refuses, named in the form's words with what it takes instead.
    QTest::addRow("menu, %% in x") << menuS([](auto& r) { r[0].x = "room_width % 3"; })
                                   << QStringList{"Položka 1: Pozice x: jazyk hry nezná '%': "
                                                  "zbytek po dělení se píše mod"};
    // Each refused notation is answered with the engine's own form.
    QTest::addRow("menu, ++ in an action")
        << menuS([](auto& r) { r[0].akce = "global.skore++"; })
        << QStringList{"Položka 1: Akce: jazyk hry nezná '++': pište += 1"};
    QTest::addRow("menu, 0x in y") << menuS([](auto& r) { r[1].y = "0xB4"; })
                                   << QStringList{"Položka 2: Pozice y: jazyk hry nezná 0xB4: "
                                                  "šestnáctkové číslo se píše $B4"};
    // The suggested $0080FF swaps the outer bytes of #FF8000 (FF 80 00 becomes 00 80 FF), and
    // make_color_rgb gets the same bytes as decimals, 255, 128, 0.
    QTest::addRow("menu, a # colour in an action")
        << menuS([](auto& r) { r[0].akce = "draw_set_color(#FF8000)"; })
        << QStringList{"Položka 1: Akce: jazyk hry nezná barvu #FF8000: pište $0080FF nebo "
                       "make_color_rgb(255, 128, 0)"};
    QTest::addRow("menu, ?: in x") << menuS([](auto& r) { r[0].x = "global.vlevo ? 100 : 250"; })
                                   << QStringList{"Položka 1: Pozice x: jazyk hry nezná podmínku "
                                                  "'a ? b : c': pište if … else"};
    // The exponent is worked out for the author: 1.8e2 is 180.
    QTest::addRow("menu, an exponent in y")
        << menuS([](auto& r) { r[1].y = "1.8e2"; })
        << QStringList{"Položka 2: Pozice y: jazyk hry nezná exponent 1.8e2: pište 180"};

    // Because ';' separates per-value actions, the if/else falls apart, and the fault lands on
    // action 2, the fragment after the split.
    QTest::addRow("settings, own semicolon")
        << nastaveniS([](PolozkaNastaveni& p) { p.Akce = "if(global.zvuk) a = 1; else a = 2"; })
        << QStringList{"Položka č. 1 „Zvuk“: Akce č. 2: středník odděluje akce jednotlivých "
                       "hodnot, a tak rozdělil akci „if(global.zvuk) a = 1; else a = 2“; "
                       "napište ji bez středníků"};
    QTest::addRow("settings, a quote in a value")
        << nastaveniS([](PolozkaNastaveni& p) { p.Hodnoty = "ano;\"ne\""; })
        << QStringList{"Položka č. 1 „Zvuk“: Hodnota č. 2" + nejdeCist};
    QTest::addRow("settings, a quote in a name")
        << nastaveniS([](PolozkaNastaveni& p) { p.Nazev = "Zvuk \"FX\""; })
        << QStringList{"Položka č. 1 „Zvuk \"FX\"“: Název Položky" + nejdeCist};
    QTest::addRow("settings, empty y") << nastaveniS([](PolozkaNastaveni& p) { p.PoziceY = ""; })
                                       << QStringList{"Položka č. 1 „Zvuk“: Pozice y je prázdná"};
    // Three actions for two values. The orphan third is named, and so is what value 2 actually
    // runs; the fragment keeps its leading space, " sound_loop(snd_hudba)", as the split does not
    // trim.
    QTest::addRow("settings, an action's own semicolon")
        << nastaveniS([](PolozkaNastaveni& p) {
               p.Akce = "global.hudba = 1; sound_loop(snd_hudba);global.hudba = 0";
           })
        << QStringList{"Položka č. 1 „Zvuk“: Akce č. 3 „global.hudba = 0“ nepatří k žádné "
                       "hodnotě: položka má hodnot 2, akcí 3. Středník odděluje akce jednotlivých "
                       "hodnot, a tak hodnota č. 2 „ne“ spouští „ sound_loop(snd_hudba)“; akci o "
                       "víc příkazech napište bez středníků"};
    // The shortfall case: value 2 gets no action, which would leave "} else" with nothing after
    // it.
    QTest::addRow("settings, one action for two values")
        << nastaveniS([](PolozkaNastaveni& p) { p.Akce = "global.zvuk = 1"; })
        << QStringList{"Položka č. 1 „Zvuk“: Hodnota č. 2 „ne“ nemá žádnou akci: položka má "
                       "hodnot 2, akcí 1. Kód pak po „} else“ nemá žádný příkaz, a to hra "
                       "odmítne"};
    QTest::addRow("settings, decimal comma")
        << nastaveniS([](PolozkaNastaveni& p) { p.PoziceY = "150,5"; })
        << QStringList{"Položka č. 1 „Zvuk“: Pozice y má desetinnou čárku, ale skript píše "
                       "desetinnou tečku: 150.5"};
    QTest::addRow("settings, a decimal comma in an action")
        << nastaveniS([](PolozkaNastaveni& p) { p.Akce = "global.hlasitost = 0,5;a = 1"; })
        << QStringList{"Položka č. 1 „Zvuk“: Akce č. 1: desetinná čárka? skript píše desetinnou "
                       "tečku: 0.5"};
    QTest::addRow("settings, a comment hides the line's end")
        << nastaveniS([](PolozkaNastaveni& p) { p.Akce = "global.a = 1 // poznámka;a = 0"; })
        << QStringList{"Položka č. 1 „Zvuk“: Akce č. 1: poznámka // skryje i „} else“, co kód "
                       "píše na řádek za ni; napište ji jako /* … */, nebo ji vynechte"};
    QTest::addRow("settings, a comment closed in the action")
        << nastaveniS([](PolozkaNastaveni& p) { p.Akce = "global.a = 1 /* zap */;a = 0"; })
        << QStringList{};
    // Unlike the menu, a settings x must be a whole number, and an expression is refused. A hex
    // literal such as $C8 counts as whole (237).
    QTest::addRow("settings, x that is no whole number")
        << nastaveniS([](PolozkaNastaveni& p) { p.PoziceX = "room_width/2"; })
        << QStringList{"Položka č. 1 „Zvuk“: Pozice x musí být celé číslo, je to „room_width/2“"};
    QTest::addRow("settings, x in hex")
        << nastaveniS([](PolozkaNastaveni& p) { p.PoziceX = "$C8"; }) << QStringList{};
    // An empty action between two semicolons is accepted: three values still meet three action
    // slots.
    QTest::addRow("settings, a value with no action") << nastaveniS([](PolozkaNastaveni& p) {
        p.Hodnoty = "1;2;3";
        p.Akce = "a = 1;;a = 3";
    }) << QStringList{};

    // Entries are given as {first field, nick, score}. Each item reports its own empty field, in
    // item order.
    QTest::addRow("highscore, empty nick and score")
        << generatory::GenerujHighskore({{"1", "global.nick0", ""}, {"2", "", "global.skore1"}})
        << QStringList{"Položka 1: Skóre je prázdné", "Položka 2: Nick je prázdný"};
    QTest::addRow("highscore, unfinished score")
        << generatory::GenerujHighskore({{"1", "global.nick0", "body *"}})
        << QStringList{"Položka 1: Skóre: …"};

    // A node's text becomes a variable name; "global.autor", dot included, passes.
    QTest::addRow("credits, clean")
        << titulkyS({{"Programovani", true}, {"A", false}, {"global.autor", false}})
        << QStringList{};
    // Each offending node gets its own message; a diacritic and a space break the same rule.
    QTest::addRow("credits, diacritics and a space")
        << titulkyS({{"Hlavní programátor", true}, {"Jan Novák", false}})
        << QStringList{"Text uzlu „Hlavní programátor“ se v kódu používá jako jméno proměnné: "
                       "smí mít jen písmena bez diakritiky, číslice a _",
                       "Text uzlu „Jan Novák“ se v kódu používá jako jméno proměnné: smí mít jen "
                       "písmena bez diakritiky, číslice a _"};
    QTest::addRow("credits, a leading digit")
        << titulkyS({{"1misto", true}})
        << QStringList{"Text uzlu „1misto“ se v kódu používá jako jméno proměnné: nesmí začínat "
                       "číslicí"};
    QTest::addRow("credits, a keyword")
        << titulkyS({{"Grafika", true}, {"repeat", false}})
        << QStringList{"Text uzlu „repeat“ se v kódu používá jako jméno proměnné: „repeat“ je "
                       "vyhrazené slovo jazyka"};
    // An empty node text has its own message, without the quoted text.
    QTest::addRow("credits, empty text")
        << titulkyS({{"", true}})
        << QStringList{"Text uzlu je prázdný, a přitom se v kódu používá jako jméno proměnné"};
    // A font's size written as a word is read as a variable that has no value yet.
    generatory::VstupTitulku pisma = titulky({{"Programovani", true}, {"A", false}});
    pisma.pismoPozice = {true, "Arial", "velikost", false, false};
    pisma.pismoOsob = {true, "Arial", "global.pismo", false, false};
    QTest::addRow("credits, font size left at its caption")
        << generatory::GenerujTitulky(pisma)
        << QStringList{"Pozice font: velikost je „velikost“, jméno proměnné, která tu ještě nemá "
                       "hodnotu. Napište velikost písma číslem, třeba 12"};
    // The same input is reused with both fonts changed. The position font's message comes before
    // the persons font's.
    pisma.pismoPozice = {true, "Comic \"Sans\"", "12", false, false};
    pisma.pismoOsob = {true, "Arial", "", false, true};
    QTest::addRow("credits, fonts")
        << generatory::GenerujTitulky(pisma)
        << QStringList{"Pozice font: název písma" + nejdeCist, "Osoby font: velikost je prázdná"};
}

// Sizes are compared first so the indexed loop stays in range. chopped(1) drops the trailing
// ellipsis for a prefix match, and qPrintable shows the actual message on failure.
void TestKontrola::zpravy() {
    QFETCH(Skript, skript);
    QFETCH(QStringList, ocekavane);
    const QStringList skutecne = texty(nahled::Zkontroluj(skript));
    QCOMPARE(skutecne.size(), ocekavane.size());
    for (qsizetype i = 0; i < ocekavane.size(); ++i) {
        if (ocekavane[i].endsWith(QChar(u'…')))
            QVERIFY2(skutecne[i].startsWith(ocekavane[i].chopped(1)), qPrintable(skutecne[i]));
        else
            QCOMPARE(skutecne[i], ocekavane[i]);
    }
}

// radek is a line within the event's generated code; vstup is the zero-based entry index, held as
// int and compared as size_t.
void TestKontrola::misto_data() {
    QTest::addColumn<Skript>("skript");
    QTest::addColumn<Udalost>("udalost");
    QTest::addColumn<int>("radek");
    QTest::addColumn<Pole>("pole");
    QTest::addColumn<int>("vstup");

    QTest::addRow("a menu item's action")
        << menuS([](auto& r) { r[1].akce = ""; }) << Udalost::Step << 21 << Pole::MenuAkce << 1;
    QTest::addRow("a credits node where it first stands")
        << titulkyS({{"Programovani", true}, {"Jan Novák", false}}) << Udalost::Create << 3
        << Pole::TitulkyText << 1;
    // For settings, vstup is the item index, so a fault in item 1 is entry 0.
    QTest::addRow("a settings action")
        << nastaveniS([](PolozkaNastaveni& p) { p.Akce = "if(global.zvuk) a = 1; else a = 2"; })
        << Udalost::Step << 35 << Pole::NastaveniAkce << 0;
    // A missing action is blamed on the value field, at a Draw line; an extra action (316) is
    // blamed on the action field, at a Step line.
    QTest::addRow("a settings value without an action")
        << nastaveniS([](PolozkaNastaveni& p) { p.Akce = "a = 1"; }) << Udalost::Draw << 9
        << Pole::NastaveniHodnota << 0;
    QTest::addRow("a settings action without a value")
        << nastaveniS([](PolozkaNastaveni& p) { p.Akce = "a = 1;a = 2;a = 3"; }) << Udalost::Step
        << 36 << Pole::NastaveniAkce << 0;
}

// Exactly one finding is required before its place is read. pole is checked as present before it
// is dereferenced.
void TestKontrola::misto() {
    QFETCH(Skript, skript);
    QFETCH(Udalost, udalost);
    QFETCH(int, radek);
    QFETCH(Pole, pole);
    QFETCH(int, vstup);
    const std::vector<nahled::Nalez> nalezy = nahled::Zkontroluj(skript);
    QCOMPARE(nalezy.size(), std::size_t{1});
    QCOMPARE(nalezy[0].udalost, udalost);
    QCOMPARE(nalezy[0].radek, radek);
    QVERIFY(nalezy[0].pole);
    QCOMPARE(nalezy[0].pole->pole, pole);
    QCOMPARE(nalezy[0].pole->vstup, static_cast<std::size_t>(vstup));
}

// A running script's error on a line a field wrote names the field; on a fixed line it keeps
// the runtime's words with the pane and the line.
void TestKontrola::chybaBehu() {
    const Skript s = menuS([](auto&) {});
    const nahled::Nalez akce = nahled::PopisChyby(s, Udalost::Step, {20, "dělení nulou"});
    QCOMPARE(akce.zprava, std::string("Položka 1: Akce: dělení nulou"));
    QCOMPARE(akce.pole->pole, Pole::MenuAkce);
    const nahled::Nalez pevny = nahled::PopisChyby(s, Udalost::Step, {1, "dělení nulou"});
    QCOMPARE(pevny.zprava, std::string("Step, řádek 1: běh zastaven: dělení nulou"));
    QVERIFY(!pevny.pole);
}

// A field being typed: the tab, or its entry alone, generated with its text, and what the check
// says of this field only, each hint of its own included.
void TestKontrola::pole_data() {
    // The findings are computed while the table is built; pole() only compares their texts.
    QTest::addColumn<std::vector<nahled::Nalez>>("nalezy");
    QTest::addColumn<QStringList>("ocekavane");

    // Three cases share these rows. Row 2 uses the unknown room_got in both its action and its y.
    auto radky = dvePolozky();
    radky[0].akce = "draw_text(10, 20)";
    radky[1].akce = "room_got(hra)";
    radky[1].y = "room_got(2)";
    QTest::addRow("menu action")
        << nahled::NalezyPoleMenu(menu(radky), Pole::MenuAkce, 0)
        << QStringList{"Položka 1: Akce: volá draw_text s 2 argumenty, funkce jich bere 3"};
    // The room_got hint belongs to row 2's action as well as its y, so the action alone reports
    // it.
    QTest::addRow("menu action, a hint that another field shares")
        << nahled::NalezyPoleMenu(menu(radky), Pole::MenuAkce, 1)
        << QStringList{"room_got není vestavěná funkce; je to skript vaší hry?"};
    // Row 1's x has no finding of its own, though the same row's action has one.
    QTest::addRow("menu x of the same row")
        << nahled::NalezyPoleMenu(menu(radky), Pole::MenuX, 0) << QStringList{};

    // One item with faults in two fields, so each settings case below must pick out only its own.
    PolozkaNastaveni p = zvuk();
    p.PoziceX = "room_width/2";
    p.Akce = "global.a = 1;sound_volume(hudba,0,5)";
    // Entry index 2 is shown as "Položka č. 3", and only the x fault appears.
    QTest::addRow("settings x, the third entry")
        << nahled::NalezyPoleNastaveni(p, 2, Pole::NastaveniX)
        << QStringList{"Položka č. 3 „Zvuk“: Pozice x musí být celé číslo, je to „room_width/2“"};
    QTest::addRow("settings actions")
        << nahled::NalezyPoleNastaveni(p, 2, Pole::NastaveniAkce)
        << QStringList{"Položka č. 3 „Zvuk“: Akce č. 2: desetinná čárka? skript píše desetinnou "
                       "tečku: 0.5"};
    QTest::addRow("settings actions split by their own semicolon")
        << nahled::NalezyPoleNastaveni(
               {"Zvuk", "200", "150", "ano;ne", "if(global.zvuk) a = 1; else a = 2"}, 0,
               Pole::NastaveniAkce)
        << QStringList{"Položka č. 1 „Zvuk“: Akce č. 2: středník odděluje akce jednotlivých "
                       "hodnot, a tak rozdělil akci „if(global.zvuk) a = 1; else a = 2“; "
                       "napište ji bez středníků"};
    // Unlike x, y may be an expression.
    QTest::addRow("settings y as an expression")
        << nahled::NalezyPoleNastaveni({"Zvuk", "200", "room_height/2", "ano", "a = 1"}, 0,
                                       Pole::NastaveniY)
        << QStringList{};
    // Entry index 4 is shown as item 5; the first field stays empty.
    QTest::addRow("highscore score")
        << nahled::NalezyPoleHighskore({"", "global.nick4", "body *"}, 4, Pole::HighskoreSkore)
        << QStringList{"Položka 5: Skóre: …"};
}

// The same comparison as zpravy, including the prefix match for messages ending in an ellipsis.
void TestKontrola::pole() {
    QFETCH(std::vector<nahled::Nalez>, nalezy);
    QFETCH(QStringList, ocekavane);
    const QStringList skutecne = texty(nalezy);
    QCOMPARE(skutecne.size(), ocekavane.size());
    for (qsizetype i = 0; i < ocekavane.size(); ++i) {
        if (ocekavane[i].endsWith(QChar(u'…')))
            QVERIFY2(skutecne[i].startsWith(ocekavane[i].chopped(1)), qPrintable(skutecne[i]));
        else
            QCOMPARE(skutecne[i], ocekavane[i]);
    }
}

// No QApplication is created, so these checks run without widgets.
QTEST_APPLESS_MAIN(TestKontrola)
#include "test_kontrola.moc"
