// What the language does in the room: events, steps, alarms, values given before a run and the
// messages the room lists. The language's own cases are the files under tests/jazyk.

#include "preview/mistnost.h"

#include <QTest>

#include <string>

using generatory::Udalost;

using namespace nahled;

namespace {

QStringList texty(const std::vector<Zprava>& zpravy) {
    QStringList vysledek;
    for (const Zprava& z : zpravy)
        vysledek << QString::fromStdString(z.text);
    return vysledek;
}

} // namespace

class TestNahledJazyk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chybaZastaviJenSvouUdalost();
    void alarmyPredStepem();
    void akceANenastavenePromenne();
    void hodnotaNezname();
    void promennaJinehoObjektu();
    void prectenyProgramJenKeStejnemuTextu();
    void necitelnyRadekStojiJenSvujPrikaz();
};

// A broken Step neither stops Draw nor repeats its message every step.
void TestNahledJazyk::chybaZastaviJenSvouUdalost() {
    Mistnost m({{Udalost::Create, "n = 0"},
                {Udalost::Step, "n += 1\nn = n / 0"},
                {Udalost::Draw, "draw_text_color(10,20,string(n),c_red,0,0,0,1)"}});
    for (int i = 0; i < 3; ++i)
        m.krok();
    QCOMPARE(texty(m.vezmiZpravy()), QStringList{"Step, řádek 2: běh zastaven: dělení nulou"});
    QCOMPARE(m.kresby(), (std::vector<Kresba>{{10, 20, "1", BarvaKonstanty("c_red"), {}, 1}}));
}

// The alarms count before Step, every one of them, and an alarm that ran out is off (-1).
void TestNahledJazyk::alarmyPredStepem() {
    Mistnost m({{Udalost::Create, "alarm[0] = 1\nalarm[11] = 2\ns = \"\""},
                {Udalost::Alarm0, "s += \"A\""},
                {Udalost::Step, "s += \"S\" + string(alarm[11])"}});
    m.krok();
    m.krok();
    QCOMPARE(m.hodnota("s").value(), Hodnota{"AS1S-1"});
    QCOMPARE(m.hodnota("alarm[0]").value(), Hodnota{-1.0});
}

void TestNahledJazyk::akceANenastavenePromenne() {
    const Skripty skripty{{Udalost::Step, "room_goto(novahra)\nx = y + 1\nx = y + z"}};
    Mistnost m(skripty);
    m.krok();
    m.krok();
    QCOMPARE(texty(m.vezmiZpravy()),
             (QStringList{"akce: room_goto(novahra)",
                          "Step, řádek 2: proměnná y není nastavená, čtu ji jako 0",
                          "Step, řádek 3: proměnná z není nastavená, čtu ji jako 0",
                          "akce: room_goto(novahra)"}));
    QCOMPARE(m.nenastavene(), (std::vector<std::string>{"y", "z"}));

    Mistnost zadana(skripty, {{"y", 4.0}, {"z", std::string("?")}});
    zadana.krok();
    QCOMPARE(texty(zadana.vezmiZpravy()),
             (QStringList{"akce: room_goto(novahra)",
                          "Step, řádek 3: běh zastaven: '+' nelze použít na číslo a text"}));
    QCOMPARE(NaText(*zadana.hodnota("x")), std::string("5"));
}

// The call runs as an action each time; that its value is missing is said once per call site.
void TestNahledJazyk::hodnotaNezname() {
    Mistnost m({{Udalost::Step, "w = string_width(\"Nová hra\") + 1\nstring_width(\"x\")\n"
                                "h = 1 + string_height(\"x\")"}});
    m.krok();
    m.krok();
    QCOMPARE(
        texty(m.vezmiZpravy()),
        (QStringList{"akce: string_width(\"Nová hra\")",
                     "Step, řádek 1: hodnota volání string_width(…) v náhledu není, počítám s 0",
                     "akce: string_width(\"x\")", "akce: string_height(\"x\")",
                     "Step, řádek 3: hodnota volání string_height(…) v náhledu není, počítám "
                     "s 0",
                     "akce: string_width(\"Nová hra\")", "akce: string_width(\"x\")",
                     "akce: string_height(\"x\")"}));
    QCOMPARE(NaText(*m.hodnota("w")), std::string("1"));
}

// The room holds one object: writing another's variable is an action it lists, reading one is
// said once per place, as a call's missing value is.
void TestNahledJazyk::promennaJinehoObjektu() {
    Mistnost m({{Udalost::Step, "obj_hrac.hp = 100\nobj_hrac.zivoty -= 1\nx = obj_hrac.hp + 1"}});
    m.krok();
    m.krok();
    QCOMPARE(texty(m.vezmiZpravy()),
             (QStringList{"akce: obj_hrac.hp = 100", "akce: obj_hrac.zivoty -= 1",
                          "Step, řádek 3: hodnota obj_hrac.hp v náhledu není, počítám s 0",
                          "akce: obj_hrac.hp = 100", "akce: obj_hrac.zivoty -= 1"}));
    QCOMPARE(NaText(*m.hodnota("x")), std::string("1"));
}

// The room runs a program read before only where it was read from the very text it is given.
void TestNahledJazyk::prectenyProgramJenKeStejnemuTextu() {
    Prectene prectene;
    prectene[Udalost::Create] = Rozeber("a = 1");
    prectene[Udalost::Step] = Rozeber("b = ");
    Mistnost m({{Udalost::Create, "a = 2"}, {Udalost::Step, "b = "}}, {}, std::move(prectene));
    QCOMPARE(NaText(*m.hodnota("a")), std::string("2"));
    QCOMPARE(texty(m.vezmiZpravy()),
             QStringList{"Step, řádek 1: nelze přečíst: čekám výraz, stojí tu konec skriptu"});
}

// The room lists each unreadable statement as an error, in line order and with its event, and
// runs the rest.
void TestNahledJazyk::necitelnyRadekStojiJenSvujPrikaz() {
    Mistnost m(
        {{Udalost::Create, "a = 1\nb = 2 + * 3\nc = 3\nx = @\n{ d = ; e = 5 }\nf = 6 y\ng = 7"}});
    const std::vector<Zprava> zpravy = m.vezmiZpravy();
    QCOMPARE(texty(zpravy),
             (QStringList{"Create, řádek 2: nelze přečíst: čekám výraz, stojí tu '*'",
                          "Create, řádek 4: nelze přečíst: nečekaný znak '@'",
                          "Create, řádek 5: nelze přečíst: čekám výraz, stojí tu ';'",
                          "Create, řádek 7: nelze přečíst: za 'y' čekám '=' nebo '(', stojí tu "
                          "'g'"}));
    for (const Zprava& z : zpravy)
        QCOMPARE(z.druh, Zprava::Druh::Chyba);
    for (const char* jmeno : {"a", "c", "e", "f", "g"})
        QVERIFY2(m.hodnota(jmeno), jmeno);
    for (const char* jmeno : {"b", "d", "x"})
        QVERIFY2(!m.hodnota(jmeno), jmeno);
}

QTEST_APPLESS_MAIN(TestNahledJazyk)
#include "test_nahled_jazyk.moc"
