/*
 * Reads a code-list file into memory as a whole, takes its header apart in the constructor and
 * then gives out one data line for each call of NactiDalsiRadek. All reading moves the one
 * position pozice_ forward, so the steps must follow the order of the file. The caller reads first
 * and asks Konec afterwards, since the call that passes the last line brings no values. A header
 * that fails leaves pocetRadku_ at -1, which Konec takes as the end.
 */
#include "storage/fst/fstcodelist.h"

#include "storage/fst/fstheader.h"
#include "storage/fst/fsttext.h"
#include "platform/ui/interaction.h"

#include <QFile>
#include <QFileInfo>

namespace storage {

TPrenasecZeStandarduCiselnik::TPrenasecZeStandarduCiselnik(const QString& soubor)
    : soubor_(soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return;
    data_ = f.readAll();
    const QString nazev = QFileInfo(soubor).fileName();
    const QByteArray radek1 = CtiRadek();
    jmeno_ = TextZFST(radek1).trimmed();
    const std::optional<int> sloupcu = CtiPocet(nazev, 2);
    if (!sloupcu)
        return;
    // Each column name is a line: a count beyond the file's lines ends
    // with the file instead of filling memory.
    for (int i = 0; i < *sloupcu; ++i) {
        if (pozice_ >= data_.size()) {
            nosic_ = {};
            chyba_ = KonecHlavickyFST(nazev, 3 + i);
            return;
        }
        nosic_.Jmena << TextZFST(CtiRadek()).trimmed().toUpper();
    }
    const QByteArray oddelovac = CtiRadek();
    if (oddelovac.isEmpty()) {
        nosic_ = {};
        chyba_ = QStringLiteral("Číselník %1 nelze číst: chybí oddělovač hodnot.").arg(nazev);
        return;
    }
    oddelovac_ = oddelovac.front();
    const std::optional<int> radku = CtiPocet(nazev, 4 + *sloupcu);
    if (!radku) {
        nosic_ = {};
        return;
    }
    nosic_.Hodnoty = QStringList(nosic_.Jmena.size(), QString());
    // Every data line takes at least a byte, so no count reaches beyond them.
    pocetRadku_ = int(qMin<qint64>(*radku, data_.size() - pozice_));
}

std::optional<int> TPrenasecZeStandarduCiselnik::CtiPocet(const QString& nazev, int cisloRadku)
{
    if (pozice_ >= data_.size()) {
        chyba_ = KonecHlavickyFST(nazev, cisloRadku);
        return std::nullopt;
    }
    const QByteArray radek = CtiRadek();
    const std::optional<int> pocet = PocetZRadku(radek);
    if (!pocet)
        chyba_ = ChybaPoctuFST(nazev, cisloRadku, radek);
    return pocet;
}

bool TPrenasecZeStandarduCiselnik::CtiZnak(char& znak)
{
    if (pozice_ >= data_.size())
        return false;
    znak = data_[pozice_++];
    ctenyChar_ = znak;
    return true;
}

// An empty answer can be a blank line or the end of the data; callers that must tell them apart
// compare pozice_ first.
QByteArray TPrenasecZeStandarduCiselnik::CtiRadek()
{
    QByteArray radek;
    char c = 0;
    while (CtiZnak(c)) {
        if (c == '\n')
            break;
        if (c != '\r')
            radek.append(c);
    }
    return radek;
}

// With 2 data lines the third call raises cisloRadku_ to 3 and so ends the reading.
bool TPrenasecZeStandarduCiselnik::Konec() const
{
    return pocetRadku_ < 0 || cisloRadku_ > pocetRadku_ || fyzickyKonec_;
}

void TPrenasecZeStandarduCiselnik::NactiDalsiRadek()
{
    ++cisloRadku_;
    if (Konec())
        return;
    if (pozice_ >= data_.size()) {
        // Makes Konec true, so later calls return above and the warning comes once.
        fyzickyKonec_ = true;
        platform::Ui().Warn(QStringLiteral("Číselník %1 končí po %2. řádku, hlavička jich uvádí %3.")
                                .arg(QFileInfo(soubor_).fileName())
                                .arg(cisloRadku_ - 1)
                                .arg(pocetRadku_));
        return;
    }
    QByteArray hodnota;
    char c = 0;
    bool kratky = false; // the line ended before its last column
    // Clears the values of the line before, so that a short line does not keep them.
    nosic_.Hodnoty.fill(QString());
    for (qsizetype i = 0; i < nosic_.Jmena.size(); ++i) {
        hodnota.clear();
        bool konecRadku = false;
        while (CtiZnak(c)) {
            if (c == oddelovac_)
                break;
            if (c == '\r' || c == '\n') {
                konecRadku = true;
                break;
            }
            hodnota.append(c);
        }
        nosic_.Hodnoty[i] = TextZFST(hodnota);
        // Taking the LF also puts it into c, where the check for a long line expects it.
        if (c == '\r')
            CtiZnak(c); // the LF
        if (konecRadku || pozice_ >= data_.size()) {
            kratky = konecRadku && i < nosic_.Jmena.size() - 1;
            break; // the remaining columns stay empty
        }
    }
    ctenyStr_ = TextZFST(hodnota);
    // A line that ends before its last column or does not end after it.
    const bool dlouhy = !kratky && c != '\n' && pozice_ < data_.size();
    if (kratky || dlouhy)
        platform::Ui().Warn(QStringLiteral("Chybná délka řádku \"%1\"").arg(ctenyStr_));
    // With two columns, A@B@C stops after B; skipping C lets the next call begin on a new line.
    if (dlouhy)
        CtiRadek(); // the rest of the line
}

} // namespace storage
