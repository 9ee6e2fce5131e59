// The language on its own: every file under tests/jazyk holds short scripts, each with what it
// must give written below it. A file reads:
//
//   === the row's name
//   <the script, any number of lines>
//   ---
//   a = 1                  the variable's value after the run: a number, a "text", or nic (unset)
//   chyba 3: <message>     the run stopped at line 3 with this message; without it, none may
//   cteni 2: <message>     reading refused line 2 so; without such lines, every line must read
//   zprava: <message>      a message the run left for the author, in this order among its others
//   zadne zpravy           the run left no message
//   cteni celkem 100       reading refused this many lines; the cteni lines given are then
//                          among them rather than all of them
//
// In the script, «N×text» stands for the text N times over, a \n in it for a line break: the
// long and the deep inputs.
//
// Blank lines and lines starting with "#" below "---" are skipped. The script runs as the
// Create event of an object nothing else has touched.

#include "generators/nazvy_funkci.h"
#include "generators/pocty_argumentu.h"
#include "jazyk/interpret.h"
#include "jazyk/rozbor.h"
#include "jazyk/vestavene.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <charconv>
#include <clocale>
#include <set>

using namespace jazyk;

namespace {

struct Pripad {
    QString skript;
    QStringList ocekavane;
};

// The script with each «N×text» written out.
QString rozvin(QString skript) {
    static const QRegularExpression opakovani("«(\\d+)×(.*?)»");
    qsizetype od = 0;
    for (QRegularExpressionMatch m; (m = opakovani.match(skript, od)).hasMatch();) {
        const QString text = m.captured(2).replace("\\n", "\n").repeated(m.captured(1).toInt());
        skript.replace(m.capturedStart(), m.capturedLength(), text);
        od = m.capturedStart() + text.size();
    }
    return skript;
}

// The cases of one file, by their names.
QList<std::pair<QString, Pripad>> pripady(const QString& cesta) {
    QFile soubor(cesta);
    if (!soubor.open(QIODevice::ReadOnly))
        qFatal("cannot open %s", qPrintable(cesta));
    QList<std::pair<QString, Pripad>> vysledek;
    bool veSkriptu = false;
    for (const QString& radek : QString::fromUtf8(soubor.readAll()).split('\n')) {
        if (radek.startsWith("=== ")) {
            vysledek.append({radek.mid(4).trimmed(), {}});
            veSkriptu = true;
        } else if (vysledek.isEmpty()) {
            continue;
        } else if (veSkriptu && radek == "---") {
            veSkriptu = false;
        } else if (veSkriptu) {
            Pripad& p = vysledek.back().second;
            p.skript += (p.skript.isEmpty() ? "" : "\n") + radek;
        } else if (!radek.trimmed().isEmpty() && !radek.startsWith('#')) {
            vysledek.back().second.ocekavane << radek.trimmed();
        }
    }
    for (auto& [nazev, p] : vysledek)
        p.skript = rozvin(p.skript);
    return vysledek;
}

// "1", "-0.5", "\"text\"" or "nic" as the value it stands for; nullopt for "nic".
std::optional<Hodnota> hodnota(const QString& zapis) {
    if (zapis == "nic")
        return std::nullopt;
    if (zapis.size() >= 2 && zapis.startsWith('"') && zapis.endsWith('"'))
        return zapis.mid(1, zapis.size() - 2).toStdString();
    const std::string cislo = zapis.toStdString();
    double x = 0;
    const auto [konec, chyba] = std::from_chars(cislo.data(), cislo.data() + cislo.size(), x);
    if (chyba != std::errc{} || konec != cislo.data() + cislo.size())
        qFatal("not a value: %s", qPrintable(zapis));
    return x;
}

QString popis(const std::optional<Hodnota>& h) {
    if (!h)
        return "nic";
    if (const std::string* t = std::get_if<std::string>(&*h))
        return '"' + QString::fromStdString(*t) + '"';
    // The shortest text that reads back as the same number, -0 with its sign.
    char cislo[32];
    const auto konec = std::to_chars(cislo, cislo + sizeof cislo, std::get<double>(*h)).ptr;
    return QString::fromLatin1(cislo, konec - cislo);
}

} // namespace

class TestJazyk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void skriptyPodCeskymNastavenim_data() { skripty_data(); }
    void skriptyPodCeskymNastavenim();
    void skripty_data();
    void skripty();
    void poctyArgumentu();
};

void TestJazyk::skripty_data() {
    QTest::addColumn<QString>("skript");
    QTest::addColumn<QStringList>("ocekavane");
    QDirIterator soubory(":/jazyk", QDir::Files);
    QStringList cesty;
    while (soubory.hasNext())
        cesty << soubory.next();
    cesty.sort();
    QVERIFY(!cesty.isEmpty());
    for (const QString& cesta : cesty)
        for (const auto& [nazev, p] : pripady(cesta))
            QTest::addRow("%s: %s", qPrintable(QFileInfo(cesta).baseName()), qPrintable(nazev))
                << p.skript << p.ocekavane;
}

// The window runs under the author's locale, and a Czech one writes and reads numbers with a
// decimal comma; the script's numbers keep their point.
void TestJazyk::skriptyPodCeskymNastavenim() {
    const std::string puvodni = std::setlocale(LC_NUMERIC, nullptr);
    // The first is the name on Linux, the second on Windows.
    if (!std::setlocale(LC_NUMERIC, "cs_CZ.UTF-8") && !std::setlocale(LC_NUMERIC, "Czech"))
        QSKIP("no Czech locale is installed");
    struct Vrat {
        const std::string& puvodni;
        ~Vrat() { std::setlocale(LC_NUMERIC, puvodni.c_str()); }
    } vrat{puvodni};
    skripty();
}

void TestJazyk::skripty() {
    QFETCH(QString, skript);
    QFETCH(QStringList, ocekavane);
    Rozbor r = Rozeber(skript.toStdString());
    Stav stav;
    stav.udalost = "Create";
    const std::optional<ChybaBehu> chyba = Spust(r.program, stav);

    QStringList cteni, zpravy;
    for (const ChybaSkriptu& c : r.chyby)
        cteni << QString("cteni %1: %2").arg(c.radek).arg(QString::fromStdString(c.zprava));
    for (const Zprava& z : stav.zpravy)
        zpravy << "zprava: " + QString::fromStdString(z.text);
    const QString zastaveno = chyba ? QString("chyba %1: %2")
                                          .arg(chyba->chyba.radek)
                                          .arg(QString::fromStdString(chyba->chyba.zprava))
                                    : QString();

    QStringList cekaneCteni, cekaneZpravy;
    QString cekanaChyba;
    qsizetype cteniCelkem = -1;
    for (const QString& o : ocekavane) {
        if (o.startsWith("cteni celkem "))
            cteniCelkem = o.mid(13).toLongLong();
        else if (o.startsWith("cteni "))
            cekaneCteni << o;
        else if (o.startsWith("chyba "))
            cekanaChyba = o;
        else if (o.startsWith("zprava: "))
            cekaneZpravy << o;
        else if (o == "zadne zpravy")
            QCOMPARE(zpravy, QStringList{});
        else if (const qsizetype rovnitko = o.indexOf(" = "); rovnitko > 0)
            QCOMPARE(popis(Precti(stav, o.left(rovnitko).toStdString())),
                     popis(hodnota(o.mid(rovnitko + 3))));
        else
            QFAIL(qPrintable("unknown expectation: " + o));
    }
    if (cteniCelkem < 0) {
        QCOMPARE(cteni, cekaneCteni);
    } else {
        QCOMPARE(cteni.size(), cteniCelkem);
        for (const QString& c : cekaneCteni)
            QVERIFY2(cteni.contains(c), qPrintable(c));
    }
    QCOMPARE(zastaveno, cekanaChyba);
    // The expected messages in their order among all the run left.
    qsizetype od = 0;
    for (const QString& z : cekaneZpravy) {
        od = zpravy.indexOf(z, od);
        if (od < 0)
            QFAIL(qPrintable("missing " + z + "\namong: " + zpravy.join('\n')));
        ++od;
    }
}

// The argument counts cover the function list, name for name, and the built-ins the preview runs
// take what the engine's functions take.
void TestJazyk::poctyArgumentu() {
    std::set<std::string_view> sPocty;
    for (const generatory::PocetArgumentu& p : generatory::PoctyArgumentu())
        QVERIFY2(sPocty.insert(p.funkce).second, p.funkce.data());
    const std::set<std::string_view> vSeznamu(generatory::NazvyFunkci.begin(),
                                              generatory::NazvyFunkci.end());
    QCOMPARE(sPocty, vSeznamu);

    for (auto skupina :
         {VestaveneKresleni(), VestaveneMatematiky(), VestaveneTextu(), VestaveneNahodyABarev()})
        for (const Vestavena& f : skupina) {
            const int* bere = ArgumentuFunkce(f.jmeno);
            QVERIFY2(bere, f.jmeno.data());
            const bool shoda = *bere == generatory::LibovolnyPocet
                                   ? f.nejvice == Libovolne
                                   : f.nejmene == *bere && f.nejvice == *bere;
            QVERIFY2(shoda, f.jmeno.data());
        }
}

QTEST_GUILESS_MAIN(TestJazyk)
#include "test_jazyk.moc"
