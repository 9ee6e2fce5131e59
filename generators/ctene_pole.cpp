/*
 * Reads one event's pasted code line by line against the lines the form would write, and records a
 * Czech message naming the line, the text found and the text expected. CtenePole keeps a cursor
 * into the text. najdiRadek finds the current line lazily and drops its leading blanks, and vezmi
 * consumes that line. ocekavej, mezi and zbytek match the current line against expected pieces,
 * and mezi and zbytek return its variable part. Each matching and rejecting step returns early
 * unless ok() holds. A line that differs only in spacing gets its own message, which shows the
 * spaces.
 */
#include "generators/ctene_pole.h"

#include "generators/rozdil_mezer.h"
#include "generators/ukazka.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace generatory {

namespace {

// Most pieces are a few characters long, too short to be worth a call to memcmp.
bool zacinaNa(std::string_view text, std::string_view zacatek) {
    if (text.size() < zacatek.size())
        return false;
    // Example: a 20-character piece goes to memcmp, and a 5-character one goes to the loop.
    if (zacatek.size() > 16)
        return std::memcmp(text.data(), zacatek.data(), zacatek.size()) == 0;
    for (std::size_t i = 0; i < zacatek.size(); ++i)
        if (text[i] != zacatek[i])
            return false;
    return true;
}

bool jePrazdny(std::string_view radek) {
    // A line made only of blanks counts as empty.
    return BezMezerNaKonci(radek).empty();
}

} // namespace

std::string_view BezMezerNaKonci(std::string_view radek) {
    std::size_t delka = radek.size();
    while (delka > 0 && JeMezera(radek[delka - 1]))
        --delka;
    return radek.substr(0, delka);
}

CisloText::CisloText(long long cislo) {
    // to_chars writes no terminator, so the length is taken from the end pointer it returns.
    m_delka = static_cast<std::size_t>(std::to_chars(m_znaky, m_znaky + sizeof m_znaky, cislo).ptr -
                                       m_znaky);
}

CtenePole::CtenePole(Udalost udalost, std::string_view text,
                     std::optional<OdmitnutiCteni>& odmitnuti)
    : m_udalost(udalost), m_text(text), m_odmitnuti(odmitnuti) {
    // m_konecObsahu marks where the content ends once trailing blanks, LFs and CRs are dropped;
    // for example, "a\n\n  " gives 1.
    std::size_t konec = text.size();
    while (konec > 0 &&
           (JeMezera(text[konec - 1]) || text[konec - 1] == '\n' || text[konec - 1] == '\r'))
        --konec;
    m_konecObsahu = konec;
    // Lines that end in a lone CR need a slower search; CRLF and LF are found by LF alone.
    for (std::size_t cr = text.find('\r'); cr != std::string_view::npos;
         cr = text.find('\r', cr + 1))
        if (cr + 1 == text.size() || text[cr + 1] != '\n')
            m_samotneCR = true;
}

void CtenePole::najdiRadek() const {
    // The cursor is clamped to the text's size before any line is searched from it.
    const std::size_t zacatek = std::min(m_zacatek, m_text.size());
    std::size_t konec = zacatek;
    if (m_samotneCR) {
        while (konec < m_text.size() && m_text[konec] != '\n' && m_text[konec] != '\r')
            ++konec;
    } else {
        // memchr finds the LF. A CR just before it belongs to the line ending, not to the line.
        const void* lf = std::memchr(m_text.data() + zacatek, '\n', m_text.size() - zacatek);
        konec = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - m_text.data())
                   : m_text.size();
        if (konec > zacatek && m_text[konec - 1] == '\r')
            --konec;
    }
    // Blanks at a line's start change nothing the script does, and re-indenting puts them there.
    m_radek = BezMezerNaZacatku(m_text.substr(zacatek, konec - zacatek));
    // True when blanks were stripped from the line's start.
    m_odsazeny = m_radek.size() != konec - zacatek;
    m_najdeny = true;
    m_dalsi = konec;
    // m_dalsi skips the ending: 2 for CRLF, 1 for a lone LF or CR, 0 at the text's end. Example:
    // in "ab\r\ncd" starting at 0, the line is "ab" and m_dalsi becomes 4.
    if (konec < m_text.size())
        m_dalsi +=
            m_text[konec] == '\r' && konec + 1 < m_text.size() && m_text[konec + 1] == '\n' ? 2 : 1;
}

std::string_view CtenePole::vezmi() {
    // The taken line stays in m_posledni for the rejections of the last line. The cursor moves on,
    // and the next line is found only when it is asked for.
    m_posledni = radek();
    ++m_cislo;
    m_zacatek = m_dalsi;
    m_najdeny = false;
    return m_posledni;
}

bool CtenePole::vezmiPresne(std::string_view radek) {
    // The common case of the reader's own check: the line and its LF, found without a search.
    const std::size_t za = m_zacatek + radek.size();
    // The shortcut needs no line already found and a plain LF right after the text. CRLF, trailing
    // blanks or indentation fall through to ocekavej, which decides the general case.
    if (!m_najdeny && ok() && za < m_text.size() && m_text[za] == '\n' &&
        m_text.compare(m_zacatek, radek.size(), radek) == 0) {
        m_posledni = BezMezerNaZacatku(m_text.substr(m_zacatek, radek.size()));
        ++m_cislo;
        // m_najdeny stays false, so the next line is searched for from here.
        m_zacatek = za + 1;
        return true;
    }
    return ocekavej({radek});
}

void CtenePole::spoj(std::string& cil, Kusy kusy) {
    cil.clear();
    for (std::string_view kus : kusy)
        cil.append(kus);
}

bool CtenePole::je(Kusy kusy) const {
    if (!naKonci()) {
        // Piece by piece first, without copying; only a line that differs is joined to be sure.
        const std::string_view radek = BezMezerNaKonci(this->radek());
        std::size_t pozice = 0;
        bool sedi = true;
        for (std::string_view kus : kusy) {
            // Only the first piece loses its leading blanks, matching the line that had its own
            // blanks stripped.
            if (pozice == 0)
                kus = BezMezerNaZacatku(kus);
            if (!zacinaNa(radek.substr(pozice), kus)) {
                sedi = false;
                break;
            }
            pozice += kus.size();
        }
        if (sedi && pozice == radek.size())
            return true;
    }
    // The joined comparison catches splits the piece walk misses. For example, pieces "a " and ""
    // fail against the line "a" piece by piece, but match once joined and trimmed.
    spoj(m_ocekavany, kusy);
    // At the end of the text, only an expected line that is blank matches.
    if (naKonci())
        return jePrazdny(m_ocekavany);
    return BezMezerNaKonci(radek()) == BezMezerNaKonci(BezMezerNaZacatku(m_ocekavany));
}

bool CtenePole::ocekavej(Kusy kusy) {
    if (!ok())
        return false;
    if (!je(kusy)) {
        spoj(m_ocekavany, kusy);
        odmitni("řádek neodpovídá formuláři.", m_ocekavany);
        return false;
    }
    // At the end of the text nothing is taken, so m_cislo stays where it is.
    if (m_zacatek < m_text.size())
        vezmi();
    return true;
}

std::optional<std::string_view> CtenePole::mezi(Kusy zacatek, Kusy konec, Kusy tvar) {
    if (!ok())
        return std::nullopt;
    spoj(m_ocekavany, zacatek);
    spoj(m_konec, konec);
    const std::string_view pevny = BezMezerNaZacatku(m_ocekavany);
    const std::string_view radek = BezMezerNaKonci(this->radek());
    // Both the fixed start and the fixed end must be present without overlapping. With start "x =
    // " and end ";", the line "x = 5;" gives "5", and "x = ;" gives an empty part.
    if (naKonci() || radek.size() < pevny.size() + m_konec.size() || !radek.starts_with(pevny) ||
        !radek.ends_with(m_konec)) {
        odmitniTvarNeboMezery(tvar, m_konec);
        return std::nullopt;
    }
    vezmi();
    return radek.substr(pevny.size(), radek.size() - pevny.size() - m_konec.size());
}

std::optional<std::string_view> CtenePole::zbytek(Kusy zacatek, Kusy tvar) {
    if (!ok())
        return std::nullopt;
    spoj(m_ocekavany, zacatek);
    const std::string_view pevny = BezMezerNaZacatku(m_ocekavany);
    // zbytek keeps everything after the fixed start, trailing blanks included, because this line
    // is not trimmed at the end.
    if (naKonci() || !radek().starts_with(pevny)) {
        odmitniTvarNeboMezery(tvar, {});
        return std::nullopt;
    }
    return vezmi().substr(pevny.size());
}

void CtenePole::ocekavejKonec() {
    // Any line still unread at this point is reported as an extra line.
    if (ok() && !naKonci())
        odmitni("řádek navíc: formulář tu už nic nepíše.");
}

std::optional<std::string_view> CtenePole::nalezeny() const {
    return naKonci() ? std::nullopt : std::optional(radek());
}

void CtenePole::odmitni(std::string_view duvod, std::optional<std::string_view> ocekavany) {
    odmitniNa(m_cislo, nalezeny(), duvod, ocekavany, {});
}

void CtenePole::odmitniTvarNeboMezery(Kusy tvar, std::string_view konec) {
    // If SMezeramiFormulare yields an expected line for this one, the line is reported against it;
    // otherwise the rejection names the shape the form writes here.
    if (!naKonci())
        if (const auto cely = SMezeramiFormulare(BezMezerNaKonci(radek()), m_ocekavany, konec))
            return odmitni("řádek neodpovídá formuláři.", *cely);
    odmitniTvar(tvar);
}

void CtenePole::odmitniTvar(Kusy tvar) {
    std::string text;
    spoj(text, tvar);
    odmitniNa(m_cislo, nalezeny(), "řádek nemá tvar, který tu formulář píše.", {}, text);
}

void CtenePole::odmitniPosledniTvar(Kusy tvar) {
    std::string text;
    spoj(text, tvar);
    // Names the line just taken rather than the current one, for a fault that is seen only after
    // the line was consumed.
    odmitniNa(cisloPosledniho(), m_posledni, "řádek nemá tvar, který tu formulář píše.", {}, text);
}

void CtenePole::odmitniZpravou(std::string zprava) {
    // Stores a finished message as it is, at the current line.
    if (ok())
        m_odmitnuti = OdmitnutiCteni{std::move(zprava), m_udalost, m_cislo};
}

void CtenePole::odmitniRadek(std::size_t cislo, std::string_view radek, std::string_view duvod,
                             std::optional<std::string_view> ocekavany) {
    odmitniNa(cislo, radek, duvod, ocekavany, {});
}

void CtenePole::odmitniPosledni(std::string_view duvod, std::optional<std::string_view> ocekavany) {
    odmitniNa(cisloPosledniho(), m_posledni, duvod, ocekavany, {});
}

void CtenePole::odmitniNa(std::size_t cislo, std::optional<std::string_view> nalezeny,
                          std::string_view duvod, std::optional<std::string_view> ocekavany,
                          std::optional<std::string_view> tvar) {
    if (!ok())
        return;
    const std::string udalost(TitulekUdalosti(m_udalost));
    std::string zprava;
    // Spacing is compared only when both lines are known. Both are trimmed at the end, and the
    // expected line is trimmed at the start too.
    const auto mezery =
        nalezeny && ocekavany
            ? JenMezery(BezMezerNaKonci(*nalezeny), BezMezerNaKonci(BezMezerNaZacatku(*ocekavany)))
            : std::nullopt;
    if (mezery)
        zprava = MistoVUdalosti(udalost, cislo) +
                 "řádek se od formuláře liší jen mezerami (· je mezera, → tabulátor)." +
                 "\nNalezeno: „" + Ukazka(mezery->nalezeny) + "“\nFormulář by tu napsal: „" +
                 Ukazka(mezery->ocekavany) + "“";
    else if (nalezeny)
        zprava = MistoVUdalosti(udalost, cislo) + std::string(duvod) + "\nNalezeno: „" +
                 Ukazka(*nalezeny) + "“";
    else if (cislo == 1)
        zprava = "Pole " + udalost + " je prázdné.";
    else
        zprava = MistoVUdalosti(udalost, cislo) + "tady vložený kód končí, ale formulář píše dál.";
    if (ocekavany && !mezery)
        zprava += "\nFormulář by tu napsal: „" + Ukazka(BezMezerNaZacatku(*ocekavany)) + "“";
    if (tvar)
        zprava += "\nFormulář tu píše řádek tvaru: „" + Ukazka(*tvar) + "“";
    // Writes the optional the reader was given at construction, so the caller sees the rejection
    // after reading.
    m_odmitnuti = OdmitnutiCteni{std::move(zprava), m_udalost, cislo};
}

} // namespace generatory
