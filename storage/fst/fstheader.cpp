/*
 * Parses the header of an exchange file line by line and stops at the first damage. The lambdas in
 * NactiHlavickuFST share the file, the current line and its number, so lines must be taken
 * strictly in file order. The count parser and the two message builders also serve the buffered
 * reader, so both report damage in the same words.
 */
#include "storage/fst/fstheader.h"

#include "storage/fst/fsttext.h"

#include <QDir>
#include <QFile>

#include <limits>

namespace storage {

bool THlavickaFST::MaSloupec(const QString& jmeno) const { return Sloupec(jmeno) >= 0; }

// With duplicate names the first one wins.
int THlavickaFST::Sloupec(const QString& jmeno) const
{
    for (qsizetype i = 0; i < Sloupce.size(); ++i)
        if (Sloupce[i].compare(jmeno, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

std::optional<int> PocetZRadku(const QByteArray& radek)
{
    const QByteArray cislo = radek.trimmed();
    if (cislo.isEmpty())
        return std::nullopt;
    qint64 n = 0;
    for (char c : cislo) {
        // A sign or an inner blank is refused too, so a count is never negative.
        if (c < '0' || c > '9')
            return std::nullopt;
        // Clamping at each digit keeps the product far inside qint64 however long the line is: for
        // 99999999999 the tenth digit makes 9999999999, cut to 2147483647, and the eleventh is cut
        // to that again.
        n = qMin<qint64>(n * 10 + (c - '0'), std::numeric_limits<int>::max());
    }
    return int(n);
}

QString ChybaPoctuFST(const QString& soubor, int cisloRadku, const QByteArray& radek)
{
    return QStringLiteral("Soubor %1 nelze číst: na %2. řádku hlavičky má být počet, je tam \"%3\".")
        .arg(QDir::toNativeSeparators(soubor))
        .arg(cisloRadku)
        .arg(TextZFST(radek.left(40)));
}

QString KonecHlavickyFST(const QString& soubor, int cisloRadku)
{
    return QStringLiteral("Soubor %1 končí uvnitř hlavičky, chybí její %2. řádek.")
        .arg(QDir::toNativeSeparators(soubor))
        .arg(cisloRadku);
}

bool NactiHlavickuFST(const QString& soubor, THlavickaFST& hlavicka, QString& chyba)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly)) {
        chyba = QStringLiteral("Soubor %1 nelze otevřít.").arg(soubor);
        return false;
    }
    int cisloRadku = 0;
    QByteArray b;
    // The next line; false with the message when the file has ended.
    auto radek = [&]() {
        // Counted before the end test, so the message names the line that is missing.
        ++cisloRadku;
        if (f.atEnd()) {
            chyba = KonecHlavickyFST(soubor, cisloRadku);
            return false;
        }
        b = f.readLine();
        while (b.endsWith('\n') || b.endsWith('\r'))
            b.chop(1);
        return true;
    };
    auto pocet = [&](int& n) {
        if (!radek())
            return false;
        const std::optional<int> p = PocetZRadku(b);
        if (!p)
            chyba = ChybaPoctuFST(soubor, cisloRadku, b);
        n = p.value_or(0);
        return p.has_value();
    };
    hlavicka = {};
    if (!radek())
        return false;
    // An empty line leaves the default separator; front() needs a text with at least one
    // character.
    if (!b.isEmpty())
        hlavicka.Oddelovac = TextZFST(b).front();
    if (!radek())
        return false;
    if (!b.isEmpty())
        hlavicka.OddelovacHodnot = TextZFST(b).front();
    int sloupcu = 0;
    if (!pocet(sloupcu))
        return false;
    // Each column is a line of the file, so the loop ends with the file.
    for (int i = 0; i < sloupcu; ++i) {
        if (!radek()) {
            // No partial column list is handed out; the separators already read stay.
            hlavicka.Sloupce.clear();
            return false;
        }
        hlavicka.Sloupce << TextZFST(b).trimmed();
    }
    if (!pocet(hlavicka.PocetRadku)) {
        hlavicka = {};
        return false;
    }
    return true;
}

} // namespace storage
