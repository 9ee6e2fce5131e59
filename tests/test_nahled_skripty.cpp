/*
 * Runs the scripts made by the menu, settings, credits and high-score generators in the preview
 * room, and checks step by step what each one draws, which messages it leaves and which variables
 * it sets. Small helpers join a generated Skript's line lists into one text per event. They also
 * turn the room's drawings and messages into plain string lists, naming each colour by its c_
 * constant. Each test builds a Mistnost from those texts and drives it with krok, with or without
 * keys. It then reads kresby, vezmiZpravy, hodnota or nenastavene. One vezmiZpravy call returns
 * messages left by several earlier steps, while kresby reflects only the latest step.
 */
#include "generators/generuj_highskore.h"
#include "generators/generuj_menu.h"
#include "generators/generuj_nastaveni.h"
#include "generators/generuj_titulky.h"
#include "generators/nove_vstupy.h"
#include "popis_puvodu.h"
#include "preview/mistnost.h"

#include <QTest>

using generatory::Skript;
using generatory::Udalost;

using namespace nahled;

namespace {

// Each line gets its own trailing newline, so entry n of the vector becomes script line n+1 as the
// preview counts it; an empty vector gives an empty script.
std::string spoj(const std::vector<std::string>& radky) {
    std::string text;
    for (const std::string& r : radky)
        text += r + '\n';
    return text;
}

// Returns the first c_ constant in Konstanty order whose colour equals barva, so when two
// constants share a colour the earlier one is always printed; a colour no constant has prints as
// "?". The name is copied by its data and size, so it needs no terminator.
QString jmenoBarvy(const Rgb& barva) {
    for (const Konstanta& k : Konstanty())
        if (k.jmeno.starts_with("c_") && BarvaKonstanty(k.jmeno) == barva)
            return QString::fromLatin1(k.jmeno.data(), static_cast<int>(k.jmeno.size()));
    return QStringLiteral("?");
}

// What Draw drew, one "text x,y colour" per call.
QStringList kresby(const Mistnost& m) {
    QStringList vysledek;
    // Only the latest step's drawings are here: after each krok in the menu test exactly one row
    // is yellow, which is why every check reads kresby right after the step it examines.
    for (const Kresba& k : m.kresby())
        vysledek << QStringLiteral("%1 %2,%3 %4")
                        .arg(QString::fromStdString(k.text))
                        .arg(k.x)
                        .arg(k.y)
                        .arg(jmenoBarvy(k.barva));
    return vysledek;
}

QStringList texty(const std::vector<Zprava>& zpravy) {
    QStringList vysledek;
    for (const Zprava& z : zpravy)
        vysledek << QString::fromStdString(z.text);
    return vysledek;
}

// Only the Create, Step and Draw lists of the generated Skript are passed to the room; any other
// lists it holds are left out.
Skripty skriptyMenu(const generatory::VstupMenu& vstup) {
    const Skript s = generatory::GenerujMenu(vstup);
    return {{Udalost::Create, spoj(s.create)},
            {Udalost::Step, spoj(s.step)},
            {Udalost::Draw, spoj(s.draw)}};
}

Skripty skriptyNastaveni(const std::vector<generatory::PolozkaNastaveni>& polozky) {
    const Skript s = generatory::GenerujNastaveni(polozky);
    return {{Udalost::Create, spoj(s.create)},
            {Udalost::Step, spoj(s.step)},
            {Udalost::Draw, spoj(s.draw)}};
}

// Each item is name, x, y, values and actions; values and actions are split at ';' and paired by
// position, so choosing "ne", the second value, runs the second action, global.zvuk = 0.
const std::vector<generatory::PolozkaNastaveni> dvePolozky{
    {"Zvuk", "200", "150", "ano;ne", "global.zvuk = 1;global.zvuk = 0"},
    {"Obtiznost", "200", "180", "lehka;stredni;tezka", "obtiznost(1);obtiznost(2);obtiznost(3)"}};

Skripty nastaveni() {
    return skriptyNastaveni(dvePolozky);
}

// A position with two persons; the persons' font size is left at its placeholder text.
Skripty skriptyTitulku(const std::string& smer) {
    generatory::VstupTitulku vstup;
    vstup.polozky = {{"Programovani", true}, {"A", false}, {"B", false}};
    vstup.smer = smer;
    vstup.barvaPozice = "c_red";
    vstup.barvaOsob = "c_aqua";
    vstup.pismoPozice = {true, "Arial", "14", true, false};
    // The size here is a word, not a number, so the preview reads it as an unset variable and uses
    // 0, as titulkyPisma checks.
    vstup.pismoOsob = {true, "Arial", "velikost", false, true};
    const Skript s = generatory::GenerujTitulky(vstup);
    // Credits move from Alarm 0 rather than Step, so that list replaces Step in the map.
    return {{Udalost::Create, spoj(s.create)},
            {Udalost::Alarm0, spoj(s.alarm0)},
            {Udalost::Draw, spoj(s.draw)}};
}

} // namespace

// QTest runs each private slot as a test function, and feeds titulky the rows that titulky_data
// adds.
class TestNahledSkripty : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menu();
    void menuSeStartovnimiHodnotami();
    void nastaveniVyber();
    void nastaveniHodnoty();
    void nastaveniSMenePocetAkci();
    void kresbyZnajiSvujRadek();
    void titulky_data();
    void titulky();
    void titulkyRychlostiHry();
    void titulkyPisma();
    void highskore();
};

// Five rows are given, but pocet is "3", so only the first three are drawn. The selection stops at
// both ends: Nahoru on the first row and Dolu on the last both leave it in place. Enter reports
// the row's action as an "akce:" message instead of leaving the room.
void TestNahledSkripty::menu() {
    generatory::VstupMenu vstup;
    vstup.pocet = "3";
    vstup.radky = {{{"Nova hra", "250", "150", "room_goto(novahra)"},
                    {"Nastaveni", "250", "180", "room_goto(nastaveni)"},
                    {"Konec", "250", "210", "game_end()"},
                    {"", "250", "240", ""},
                    {"", "250", "270", ""}}};
    Mistnost m(skriptyMenu(vstup));
    // The first step without keys already draws, with the first row selected in yellow.
    m.krok();
    QCOMPARE(kresby(m), (QStringList{"Nova hra 250,150 c_yellow", "Nastaveni 250,180 c_white",
                                     "Konec 250,210 c_white"}));
    m.krok({Nahoru});
    QCOMPARE(kresby(m).filter("c_yellow"), QStringList{"Nova hra 250,150 c_yellow"});
    m.krok({Dolu});
    QCOMPARE(kresby(m), (QStringList{"Nova hra 250,150 c_white", "Nastaveni 250,180 c_yellow",
                                     "Konec 250,210 c_white"}));
    m.krok({Enter});
    // From Nastaveni the first Dolu reaches Konec and the second stays on it, because the list has
    // no fourth row.
    m.krok({Dolu});
    m.krok({Dolu});
    QCOMPARE(kresby(m).filter("c_yellow"), QStringList{"Konec 250,210 c_yellow"});
    m.krok({Enter});
    m.krok({Nahoru});
    QCOMPARE(kresby(m).filter("c_yellow"), QStringList{"Nastaveni 250,180 c_yellow"});
    // Both Enter presses are reported in press order, although they came from different steps.
    QCOMPARE(texty(m.vezmiZpravy()),
             (QStringList{"akce: room_goto(nastaveni)", "akce: game_end()"}));
}

// Empty actions leave the last "if" of the enter block without a statement; that statement
// alone is lost, and the rest of Step runs.
void TestNahledSkripty::menuSeStartovnimiHodnotami() {
    // All five rows of the starting menu are drawn, and Enter on the first row still runs
    // room_goto(novahra) despite the unreadable statement further on.
    Mistnost m(skriptyMenu(generatory::NoveMenu()));
    m.krok({Enter});
    QCOMPARE(texty(m.vezmiZpravy()),
             (QStringList{"Step, řádek 49: nelze přečíst: za podmínkou 'if' z řádku 48 chybí "
                          "příkaz, stojí tu '}'",
                          "akce: room_goto(novahra)"}));
    QCOMPARE(kresby(m).size(), 5);
    m.krok({Dolu});
    // The second starting row has empty text, so its entry begins with a space.
    QCOMPARE(kresby(m).filter("c_yellow"), QStringList{" 250,180 c_yellow"});
}

// Unlike the menu, the settings selection wraps: Dolu on the last row goes to the first, and
// Nahoru on the first goes to the last. The selected row colours both its name and its current
// value yellow. Moving the selection runs no action, so no message appears.
void TestNahledSkripty::nastaveniVyber() {
    Mistnost m(nastaveni());
    m.krok();
    QCOMPARE(kresby(m), (QStringList{"Zvuk 200,150 c_yellow", "Obtiznost 200,180 c_white",
                                     "ano 380,150 c_yellow", "lehka 380,180 c_white"}));
    m.krok({Dolu});
    QCOMPARE(kresby(m).filter("c_yellow"),
             (QStringList{"Obtiznost 200,180 c_yellow", "lehka 380,180 c_yellow"}));
    m.krok({Dolu});
    QCOMPARE(kresby(m).filter("c_yellow"),
             (QStringList{"Zvuk 200,150 c_yellow", "ano 380,150 c_yellow"}));
    m.krok({Nahoru});
    QCOMPARE(kresby(m).filter("c_yellow"),
             (QStringList{"Obtiznost 200,180 c_yellow", "lehka 380,180 c_yellow"}));
    QCOMPARE(texty(m.vezmiZpravy()), QStringList{});
}

// Vpravo steps the selected row's value forward and Vlevo steps it back, both wrapping, and each
// change runs the action paired with the new value. Assignments only change variables, and calls
// are reported as "akce:". On Obtiznost, starting at lehka: Vlevo wraps to tezka and runs
// obtiznost(3), Vlevo gives stredni with (2), Vpravo gives tezka with (3), and Vpravo wraps to
// lehka with (1).
void TestNahledSkripty::nastaveniHodnoty() {
    Mistnost m(nastaveni());
    m.krok({Vpravo});
    QCOMPARE(kresby(m).filter("380,150"), QStringList{"ne 380,150 c_yellow"});
    QCOMPARE(NaText(*m.hodnota("global.zvuk")), std::string("0"));
    m.krok({Vpravo});
    QCOMPARE(kresby(m).filter("380,150"), QStringList{"ano 380,150 c_yellow"});
    QCOMPARE(NaText(*m.hodnota("global.zvuk")), std::string("1"));

    m.krok({Dolu});
    m.krok({Vlevo});
    QCOMPARE(kresby(m).filter("380,180"), QStringList{"tezka 380,180 c_yellow"});
    m.krok({Vlevo});
    QCOMPARE(kresby(m).filter("380,180"), QStringList{"stredni 380,180 c_yellow"});
    m.krok({Vpravo});
    m.krok({Vpravo});
    QCOMPARE(kresby(m).filter("380,180"), QStringList{"lehka 380,180 c_yellow"});
    QCOMPARE(texty(m.vezmiZpravy()), (QStringList{"akce: obtiznost(3)", "akce: obtiznost(2)",
                                                  "akce: obtiznost(3)", "akce: obtiznost(1)"}));
}

// Three values and two actions: the right-key chain ends in "} else" before " } else {".
void TestNahledSkripty::nastaveniSMenePocetAkci() {
    const Skripty skripty = skriptyNastaveni(
        {{"Hlasitost", "200", "150", "tiche;stredni;hlasite", "hlasitost(1);hlasitost(2)"}});
    // Only Step is loaded, and the message is there before any krok, so a line that cannot be read
    // is reported as soon as the room is built.
    Mistnost m({{Udalost::Step, skripty.at(Udalost::Step)}});
    QCOMPARE(texty(m.vezmiZpravy()),
             QStringList{"Step, řádek 28: nelze přečíst: za 'else' z řádku 27 chybí příkaz, "
                         "stojí tu '}'"});
}

// Each drawing keeps the Draw line that drew it, and through it the entry that placed it.
void TestNahledSkripty::kresbyZnajiSvujRadek() {
    // PopisPuvodu gives one description per generated line. Kresba::radek counts from 1, which is
    // why the lookup below subtracts one. After Vpravo the first entry shows "ne", so its value
    // line is described as entry 0's value.
    const Skript s = generatory::GenerujNastaveni(dvePolozky);
    const QStringList puvod = PopisPuvodu(s);
    Mistnost m(skriptyNastaveni(dvePolozky));
    m.krok({Vpravo});
    QStringList kresbySPuvodem;
    for (const Kresba& k : m.kresby())
        kresbySPuvodem << QString::fromStdString(k.text) + " " +
                              puvod.at(static_cast<qsizetype>(k.radek) - 1);
    QCOMPARE(kresbySPuvodem,
             (QStringList{"Zvuk 0 název", "Obtiznost 1 název", "ne 0 hodnota", "lehka 1 hodnota"}));
}

// startA is A's value before Alarm 0 first fires, posun is the move per firing, po20 holds the
// drawings after 20 firings (step 40) and po92 the drawings after 92 firings (step 184).
void TestNahledSkripty::titulky_data() {
    QTest::addColumn<QString>("smer");
    QTest::addColumn<double>("startA");
    QTest::addColumn<double>("posun");
    QTest::addColumn<QStringList>("po20");
    QTest::addColumn<QStringList>("po92");
    // Moving up, A goes to 660 - 20*7 = 520 and then to 660 - 92*7 = 16. Programovani ends at 640
    // - 644 = -4 and is then no longer drawn.
    QTest::addRow("nahoru") << "nahoru" << 660.0 << -7.0
                            << QStringList{"Programovani 250,500 c_red", "A 250,520 c_aqua",
                                           "B 250,540 c_aqua"}
                            << QStringList{"A 250,16 c_aqua", "B 250,36 c_aqua"};
    // Moving down, A goes to -20 + 140 = 120 and then to -20 + 644 = 624, while Programovani at
    // 644 has dropped out.
    QTest::addRow("dolů") << "dolů" << -20.0 << 7.0
                          << QStringList{"Programovani 250,140 c_red", "A 250,120 c_aqua",
                                         "B 250,100 c_aqua"}
                          << QStringList{"A 250,624 c_aqua", "B 250,604 c_aqua"};
}

// Alarm 0 fires every second step (room_speed/12 is 2.5 steps, kept as 2); each firing moves
// every line by 7, and a line past the guard is no longer drawn.
void TestNahledSkripty::titulky() {
    QFETCH(QString, smer);
    QFETCH(double, startA);
    QFETCH(double, posun);
    QFETCH(QStringList, po20);
    QFETCH(QStringList, po92);
    Mistnost m(skriptyTitulku(smer.toStdString()));
    // Integer krok / 2 is the number of firings so far: step 1 gives 0 and steps 2 and 3 give 1. A
    // is read as a room variable named after the line's text.
    for (int krok = 1; krok <= 2 * 92; ++krok) {
        m.krok();
        QCOMPARE(m.hodnota("A").value(), Hodnota{startA + posun * (krok / 2)});
        if (krok == 2 * 20)
            QCOMPARE(kresby(m), po20);
    }
    QCOMPARE(kresby(m), po92);
}

// The game's own speed: after six steps the first name stands at 619, three moves up from 640.
void TestNahledSkripty::titulkyRychlostiHry() {
    Mistnost m(skriptyTitulku("nahoru"));
    for (int krok = 0; krok < 6; ++krok)
        m.krok();
    QCOMPARE(kresby(m).first(), QStringLiteral("Programovani 250,619 c_red"));
}

// One step draws the position line and the two persons. The size text "14" becomes the number 14,
// and the two flags after it carry over in the same order.
void TestNahledSkripty::titulkyPisma() {
    Mistnost m(skriptyTitulku("nahoru"));
    m.krok();
    QCOMPARE(m.kresby().size(), std::size_t{3});
    QCOMPARE(m.kresby()[0].pismo, (Pismo{"Arial", 14, true, false}));
    QCOMPARE(m.kresby()[1].pismo, (Pismo{"Arial", 0, false, true}));
    QCOMPARE(texty(m.vezmiZpravy()),
             QStringList{"Create, řádek 3: proměnná velikost není nastavená, čtu ji jako 0"});
}

// Only a Draw script is generated. Without start values the four globals are reported by
// nenastavene in the order they are read, and the unset nick draws as 0.
void TestNahledSkripty::highskore() {
    const Skripty skripty{
        {Udalost::Draw, spoj(generatory::GenerujHighskore({{"1", "global.nick0", "global.skore0"},
                                                           {"2", "global.nick1", "global.skore1"}})
                                 .draw)}};
    Mistnost bezHodnot(skripty);
    bezHodnot.krok();
    QCOMPARE(bezHodnot.nenastavene(), (std::vector<std::string>{"global.nick0", "global.skore0",
                                                                "global.nick1", "global.skore1"}));
    QCOMPARE(kresby(bezHodnot).first(), QStringLiteral("0 190,50 c_white"));

    // Start values are given by variable name. A whole score like 1200.0 is drawn without
    // decimals, and once every global is set no message remains.
    Mistnost m(skripty, {{"global.nick0", std::string("Petr")},
                         {"global.skore0", 1200.0},
                         {"global.nick1", std::string("Jana")},
                         {"global.skore1", 950.0}});
    m.krok();
    QCOMPARE(kresby(m), (QStringList{"Petr 190,50 c_white", "1200 380,50 c_white",
                                     "Jana 190,80 c_white", "950 380,80 c_white"}));
    QCOMPARE(texty(m.vezmiZpravy()), QStringList{});
}

// The tests need no QApplication, and the .moc include is required because the Q_OBJECT class is
// declared in this .cpp.
QTEST_APPLESS_MAIN(TestNahledSkripty)
#include "test_nahled_skripty.moc"
