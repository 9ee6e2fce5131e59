/*
 * Builds the menu tab, made of a count box and five rows of four fields (text, x, y, action)
 * placed from the constant tables, and hands the rest of the layout to poskladej with the Create,
 * Step and Draw events. vstup() reads every field into a VstupMenu, and nastavVstup() writes one
 * back. The preview moves a row through umisti(), which edits the input, writes it back under a
 * silenced change watcher and generates again. The count box shows only its first n rows, and a
 * count that fails to convert is reported as a message. The script columns are checked as they are
 * typed against the findings for their own row.
 */
#include "app/zalozka_menu.h"

#include "generators/cele_cislo.h"
#include "preview/nalezy_pole.h"
#include "ui/cesky_pocet.h"
#include "ui/hlaseni.h"
#include "ui/hlidac_zmen.h"
#include "ui/kontrola_pole.h"
#include "ui/ovladace.h"
#include "ui/vzhled.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using generatory::Chyba;
using generatory::Pole;
using generatory::Udalost;
using generatory::Vlozeni;
using generatory::VstupMenu;

namespace {

// One row's layout: its top edge in pixels, its label's text and object name, and the object names
// and starting texts of its four fields, in column order text, x, y, action.
struct NavrhRadku {
    int vrch;
    const char* popisek;
    const char* jmenoPopisku;
    std::array<const char*, 4> jmena;
    std::array<const char*, 4> texty;
};

// Only row 1 starts with a text and an action. The others get an x of 250 and a y that grows by 30
// per row, from 180 to 270.
constexpr std::array<NavrhRadku, 5> navrhRadku{{
    {79,
     "Položka 1:",
     "sLabel2",
     {"sEdit1", "sEdit6", "sEdit7", "sEdit8"},
     {"Nova hra", "250", "150", "room_goto(novahra)"}},
    {121,
     "Položka 2:",
     "sLabel3",
     {"sEdit2", "sEdit9", "sEdit13", "sEdit17"},
     {"", "250", "180", ""}},
    {167,
     "Položka 3:",
     "sLabel4",
     {"sEdit3", "sEdit10", "sEdit14", "sEdit18"},
     {"", "250", "210", ""}},
    {209,
     "Položka 4:",
     "sLabel5",
     {"sEdit4", "sEdit11", "sEdit15", "sEdit19"},
     {"", "250", "240", ""}},
    {249,
     "Položka 5:",
     "sLabel6",
     {"sEdit5", "sEdit12", "sEdit16", "sEdit20"},
     {"", "250", "270", ""}},
}};

// These four tables follow the column order of NavrhRadku's arrays: each field's left edge and
// width, the heading's text and the heading's left edge.
constexpr std::array<int, 4> levaPole{192, 328, 407, 501};
constexpr std::array<int, 4> sirkaPole{113, 65, 66, 92};
constexpr std::array<const char*, 4> nadpisy{"Text položky", "Pozice x", "Pozice y", "Akce"};
constexpr std::array<int, 4> levaNadpisu{208, 336, 424, 528};
// The columns that take script, checked as they are typed; the text is a text.
struct SloupecSkriptu {
    // Index into a row's four fields, where 1 is x, 2 is y and 3 is the action.
    std::size_t sloupec;
    generatory::Pole pole;
};
// Column 0, the item text, is absent here, so it is never checked as script.
constexpr std::array<SloupecSkriptu, 3> sloupceSkriptu{
    {{1, generatory::Pole::MenuX}, {2, generatory::Pole::MenuY}, {3, generatory::Pole::MenuAkce}}};

} // namespace

ZalozkaMenu::ZalozkaMenu(QWidget* rodic) : ZalozkaSVstupem(QStringLiteral("Menu"), rodic) {
    auto* plocha = new QWidget(this);

    QLabel* popisekPoctu =
        Popisek(plocha, nullptr, QStringLiteral("Počet položek:"), {24, 24}, PismoBodu(10));
    // The box is editable, so its text can be anything typed, not only 1 to 5; ukazRadky deals
    // with the rest.
    m_pocet = UpravitelnyBox(plocha, "sComboBox1", {"1", "2", "3", "4", "5"}, QStringLiteral("5"),
                             {128, 23, 65, 21});
    popisekPoctu->setBuddy(m_pocet);

    const QFont pismoNadpisu = PismoBodu(8, true);
    for (std::size_t p = 0; p < nadpisy.size(); ++p)
        Popisek(plocha, nullptr, QString::fromUtf8(nadpisy[p]), {levaNadpisu[p], 48}, pismoNadpisu);

    for (std::size_t r = 0; r < navrhRadku.size(); ++r) {
        const NavrhRadku& navrh = navrhRadku[r];
        // The label stands one pixel below its fields' top edge.
        m_radky[r].popisek = Popisek(plocha, navrh.jmenoPopisku, QString::fromUtf8(navrh.popisek),
                                     {104, navrh.vrch + 1}, PismoBodu(10));
        for (std::size_t p = 0; p < 4; ++p) {
            m_radky[r].pole[p] = Pole(plocha, navrh.jmena[p], QString::fromUtf8(navrh.texty[p]),
                                      {levaPole[p], navrh.vrch, sirkaPole[p], 21});
            // A field stands under its column's heading and beside its row's label.
            m_radky[r].pole[p]->setAccessibleName(QStringLiteral("%1 %2").arg(
                QString::fromUtf8(navrh.popisek), QString::fromUtf8(nadpisy[p])));
        }
        // Each script field gets a factory that runs when the check runs. It captures a fresh copy
        // of the whole tab's input, so the task it returns finds this field's faults for row r
        // from that copy alone, without reading the widgets.
        for (const SloupecSkriptu s : sloupceSkriptu)
            KontrolaPole::Pripoj(m_radky[r].pole[s.sloupec], [this, pole = s.pole, r] {
                return
                    [vstup = vstup(), pole, r] { return nahled::NalezyPoleMenu(vstup, pole, r); };
            });
    }

    poskladej(plocha, "sButton1", 179,
              {{Udalost::Create, QStringLiteral("RichEdit1")},
               {Udalost::Step, QStringLiteral("RichEdit2")},
               {Udalost::Draw, QStringLiteral("RichEdit3")}},
              Udalost::Draw, QRect(0, 290, 105, 25));

    // Typed, picked from the list, stepped by the arrow keys or the wheel: every new text counts.
    connect(m_pocet, &QComboBox::editTextChanged, this, &ZalozkaMenu::sComboBox1Change);
    // umisti() silences it and zmeny() reads its count, so it has to exist before either of them
    // is called.
    m_zmeny = new HlidacZmen(this);
}

void ZalozkaMenu::umistiTlacitko(int levo) {
    // Only the left edge moves; the button stays at y 290, the same top as the rectangle given to
    // poskladej.
    tlacitko()->move(levo, 290);
}

VstupMenu ZalozkaMenu::vstup() const {
    VstupMenu vstup;
    // The count goes as typed text and the generator converts it, so an invalid count reaches
    // GenerujMenu unchanged.
    vstup.pocet = m_pocet->currentText().toStdString();
    // All five rows are read, whether they are hidden or not.
    for (std::size_t r = 0; r < m_radky.size(); ++r) {
        const auto& pole = m_radky[r].pole;
        vstup.radky[r] = {pole[0]->text().toStdString(), pole[1]->text().toStdString(),
                          pole[2]->text().toStdString(), pole[3]->text().toStdString()};
    }
    return vstup;
}

void ZalozkaMenu::nastavVstup(const VstupMenu& vstup) {
    // A field keeps its undo history unless its text changes.
    const auto nastav = [](QLineEdit* pole, const std::string& text) {
        const QString novy = QString::fromStdString(text);
        if (pole->text() != novy)
            pole->setText(novy);
    };
    for (std::size_t r = 0; r < m_radky.size(); ++r) {
        const generatory::RadekMenu& radek = vstup.radky[r];
        const auto& pole = m_radky[r].pole;
        nastav(pole[0], radek.text);
        nastav(pole[1], radek.x);
        nastav(pole[2], radek.y);
        nastav(pole[3], radek.akce);
    }
    const QString pocet = QString::fromStdString(vstup.pocet);
    if (m_pocet->currentText() != pocet) {
        // The box's own signal would show the conversion error box.
        const QSignalBlocker tichy(m_pocet);
        m_pocet->setEditText(pocet);
        // The blocked signal would have shown or hidden the rows, so that is done here, and any
        // conversion error ukazRadky returns is dropped.
        ukazRadky();
    }
}

void ZalozkaMenu::generuj() {
    Q_EMIT stav(QStringLiteral("0%"));
    generatory::Skript skript = generatory::GenerujMenu(vstup());
    const bool chyba = skript.chyba.has_value();
    std::vector<nahled::TextyPozice> pozice;
    // vstup() is read a second time. The position texts are taken as typed, one per row including
    // hidden rows, so the preview can place each text.
    for (const generatory::RadekMenu& radek : vstup().radky)
        pozice.push_back({radek.x, radek.y});
    ukaz(std::move(skript), std::move(pozice));
    // The run is one synchronous step, so no progress text between these would ever be seen.
    if (!chyba)
        Q_EMIT stav(QString());
}

QString ZalozkaMenu::obsah() const {
    // A count that does not convert gives an empty text. A number is worded by CeskyPocet with the
    // three Czech forms for one, a few and many.
    const auto prevod = generatory::PrevedNaCislo(m_pocet->currentText().toStdString());
    const auto* pocet = std::get_if<std::int32_t>(&prevod);
    return pocet ? CeskyPocet(*pocet, "položka", "položky", "položek") : QString();
}

void ZalozkaMenu::sButton1Click() {
    generuj();
}

void ZalozkaMenu::sComboBox1Change() {
    if (const std::optional<Chyba> chyba = ukazRadky())
        Hlaseni::UkazChybu(this, QString::fromStdString(chyba->zprava));
}

std::optional<Chyba> ZalozkaMenu::ukazRadky() {
    // Typed, the new text also comes back through the box's signal; both reach the same rows.
    if (m_pocet->currentText() == QStringLiteral("0"))
        m_pocet->setEditText(QStringLiteral("1"));

    const auto prevod = generatory::PrevedNaCislo(m_pocet->currentText().toStdString());
    if (const auto* chyba = std::get_if<Chyba>(&prevod))
        return *chyba;
    const std::int32_t n = std::get<std::int32_t>(prevod);
    // Example: 7 converts but is out of range, so no row changes and no message is shown; 3 shows
    // rows 0 to 2 and hides rows 3 and 4.
    if (n < 1 || n > 5)
        return std::nullopt;
    for (std::size_t r = 0; r < m_radky.size(); ++r) {
        const bool viditelny = static_cast<std::int32_t>(r) < n;
        m_radky[r].popisek->setVisible(viditelny);
        for (QLineEdit* pole : m_radky[r].pole)
            pole->setVisible(viditelny);
    }
    return std::nullopt;
}

std::vector<std::optional<generatory::Puvod>>
ZalozkaMenu::puvodRadku(const std::string& draw) const {
    return kresby().puvodRadku(draw);
}

std::optional<nahled::TextyPozice> ZalozkaMenu::pozice(std::size_t radek) const {
    // Rows are numbered from 0, so 5 or more gives nothing.
    if (radek >= m_radky.size())
        return std::nullopt;
    const auto& pole = m_radky[radek].pole;
    return nahled::TextyPozice{pole[1]->text().toStdString(), pole[2]->text().toStdString()};
}

void ZalozkaMenu::umisti(std::size_t radek, const nahled::TextyPozice& texty) {
    // Starts from the current input, so the other rows and the count stay as they are.
    VstupMenu v = vstup();
    if (radek >= v.radky.size())
        return;
    v.radky[radek].x = texty.x;
    v.radky[radek].y = texty.y;
    // Silenced over both the write and the regeneration, so the fields set by the move are not
    // counted by zmeny().
    const HlidacZmen::Ticho ticho(*m_zmeny);
    nastavVstup(v);
    generuj();
}

std::optional<nahled::TextyPozice> ZalozkaMenu::poziceVKodu(std::size_t radek) const {
    // The position comes from the generated draw code, whereas pozice() reads the fields.
    return kresby().pozice(radek);
}

std::uint64_t ZalozkaMenu::zmeny() const {
    return m_zmeny->pocet();
}

void ZalozkaMenu::ukazPole(const Vlozeni& pole) {
    QWidget* cil = m_pocet;
    // The count box is the target for MenuPocet or for a row index past the five rows. Otherwise
    // the kind picks the column, and any kind that is not text, x or y falls to the action field.
    if (pole.pole != Pole::MenuPocet && pole.vstup < m_radky.size()) {
        const auto& radek = m_radky[pole.vstup].pole;
        cil = pole.pole == Pole::MenuText ? radek[0]
              : pole.pole == Pole::MenuX  ? radek[1]
              : pole.pole == Pole::MenuY  ? radek[2]
                                          : radek[3];
    }
    cil->setFocus(Qt::OtherFocusReason);
}
