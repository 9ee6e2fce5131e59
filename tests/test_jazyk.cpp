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
#include <QTest>

#include <charconv>
#include <set>

using namespace jazyk;

namespace {

struct Pripad {
    QString skript;
    QStringList ocekavane;
};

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
    return QString::number(std::get<double>(*h), 'g', 17);
}

} // namespace

class TestJazyk : public QObject {
    Q_OBJECT
private Q_SLOTS:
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
    for (const QString& o : ocekavane) {
        if (o.startsWith("cteni "))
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
    QCOMPARE(cteni, cekaneCteni);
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
