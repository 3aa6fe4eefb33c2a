/*
 * Reads an exchange file forward through one block buffer instead of loading it whole. The
 * constructor parses the header and maps the standard numbers to header positions; after that
 * NactiDalsiRadek must run before the first value is asked for, and Konec is tested after each
 * call. Bytes leave the buffer only through CtiZnak, and block start plus offset is the logical
 * position on which the end test and SeekRadku rely.
 */
#include "storage/fst/fstreader.h"

#include "storage/fst/fstheader.h"
#include "storage/fst/fsttext.h"

namespace storage {

TPrenasecZeStandarduData::TPrenasecZeStandarduData(const QString& soubor)
    : soubor_(soubor)
{
    // Filled before the first return, so a file that fails to open or parse answers a standard
    // column with an empty text.
    mapaSloupcu_.fill(-1);
    if (!soubor_.open(QIODevice::ReadOnly))
        return; // no message: a missing file is simply at its end
    velikost_ = soubor_.size();
    NactiBlok();
    const QByteArray radek1 = CtiRadekHlavicky();
    const QByteArray radek2 = CtiRadekHlavicky();
    if (radek1.isEmpty() || radek2.isEmpty()) {
        // Without its separators no line of the file can be split.
        chyba_ = QStringLiteral("Soubor %1 nelze číst: chybí oddělovač hodnot na 1. nebo 2. řádku.").arg(soubor);
        return;
    }
    oddelovac_ = radek1.front();
    oddelovacHodnot_ = radek2.front();
    int cisloRadku = 3;
    const std::optional<int> sloupcu = CtiPocet(cisloRadku);
    if (!sloupcu)
        return;
    // Each column name is a line: a count beyond the file's lines ends
    // with the file instead of filling memory.
    for (int i = 0; i < *sloupcu; ++i) {
        if (NaKonciSouboru()) {
            chyba_ = KonecHlavickyFST(soubor, cisloRadku + 1 + i);
            // pocetRadku_ is still -1 here, so Konec holds from the start.
            nosic_ = {};
            return;
        }
        nosic_.Jmena << TextZFST(CtiRadekHlavicky()).toUpper();
    }
    const std::optional<int> radku = CtiPocet(cisloRadku + 1 + *sloupcu);
    if (!radku) {
        nosic_ = {};
        return;
    }
    nosic_.Hodnoty = QStringList(nosic_.Jmena.size(), QString());
    // Every data line takes at least a byte, so no count reaches beyond them.
    seekRadku_ = poziceBloku_ + poziceVBloku_;
    pocetRadku_ = int(qMin<qint64>(*radku, velikost_ - seekRadku_));
    const auto& standard = StandardniSloupce();
    for (int k = 0; k < kPocetStandardnichSloupcu; ++k)
        mapaSloupcu_[k] = PoziceSloupce(QLatin1String(standard[k]));
}

std::optional<int> TPrenasecZeStandarduData::CtiPocet(int cisloRadku)
{
    if (NaKonciSouboru()) {
        chyba_ = KonecHlavickyFST(soubor_.fileName(), cisloRadku);
        return std::nullopt;
    }
    const QByteArray radek = CtiRadekHlavicky();
    const std::optional<int> pocet = PocetZRadku(radek);
    if (!pocet)
        chyba_ = ChybaPoctuFST(soubor_.fileName(), cisloRadku, radek);
    return pocet;
}

bool TPrenasecZeStandarduData::NaKonciSouboru() const { return poziceBloku_ + poziceVBloku_ >= velikost_; }

void TPrenasecZeStandarduData::NactiBlok()
{
    poziceBloku_ = soubor_.pos();
    poziceVBloku_ = 0;
    const qint64 n = soubor_.read(blok_.data(), kVelikostBloku);
    nactenoBajtu_ = n < 0 ? 0 : int(n);
}

bool TPrenasecZeStandarduData::CtiZnak(char& znak)
{
    // Only a full block can have more after it. In a file of exactly 80000 bytes the third read
    // gives 0 bytes, and from then on no further read is tried.
    if (poziceVBloku_ >= nactenoBajtu_ && nactenoBajtu_ == kVelikostBloku)
        NactiBlok();
    if (poziceVBloku_ < nactenoBajtu_) {
        znak = blok_[poziceVBloku_++];
        return true;
    }
    return false; // the physical end of the file
}

QByteArray TPrenasecZeStandarduData::CtiRadekHlavicky()
{
    QByteArray radek;
    char c = 0;
    while (CtiZnak(c)) {
        if (c == '\r') {
            if (!CtiZnak(c) || c == '\n')
                break;
            continue; // a lone CR drops the character after it
        }
        radek.append(c);
    }
    return radek;
}

bool TPrenasecZeStandarduData::Konec() const
{
    // The number counts the line just read: with 2 data lines the calls make it 1, 2 and 3, and
    // only 3 is past the end. Before the first call it is 0, so even a count of 0 shows as the end
    // only after one call.
    if (pocetRadku_ < 0 || cisloRadku_ > pocetRadku_)
        return true;
    return !konecJenDleRadku && fyzickyKonec_;
}

int TPrenasecZeStandarduData::CisloOddeleni() const
{
    // Tested first because the values of the last line stay in the carrier after the end.
    if (Konec())
        return 32000;
    bool ok = false;
    const int n = GetHodnotaSloupce(kSloupecODD).trimmed().toInt(&ok);
    return ok ? n : 0;
}

void TPrenasecZeStandarduData::NactiDalsiRadek()
{
    seekRadku_ = poziceBloku_ + poziceVBloku_;
    ++cisloRadku_;
    if (Konec())
        return;
    const qsizetype sloupcu = nosic_.Jmena.size();
    bool data = false; // a byte other than CR or LF was read
    bool konecSouboru = false;
    QByteArray hodnota;
    // Collected aside and moved in at the end, so a call that finds no data leaves the carrier
    // alone.
    QStringList hodnoty(sloupcu, QString());
    for (qsizetype i = 0; i < sloupcu && !konecSouboru; ++i) {
        hodnota.clear();
        char c = 0;
        bool cr = false;
        for (;;) {
            if (!CtiZnak(c)) {
                konecSouboru = true; // the physical end ends the value and the line
                break;
            }
            if (c != '\r' && c != '\n')
                data = true;
            if (c == oddelovac_)
                break;
            // CR ends the line only in the last column; in earlier ones CR and LF are skipped.
            // With several columns this also passes over a line end left behind by a separator
            // after the last value.
            if (c == '\r' && i == sloupcu - 1) {
                cr = true;
                break;
            }
            if (c != '\r' && c != '\n')
                hodnota.append(c);
        }
        hodnoty[i] = TextZFST(hodnota);
        if (cr)
            CtiZnak(c); // the LF
        if (cistJenPoODD && nosic_.Jmena[i] == QLatin1String("ODD")) {
            // Moves to the start of the next line. When CR ended the value, the line is already
            // used up and skipping would lose the next one.
            if (!cr && !konecSouboru)
                CtiRadekHlavicky(); // the rest of the line
            break;
        }
    }
    // A last line without CR LF still counts, because data is set; line ends alone before the end
    // of the file are no line.
    if (!data && konecSouboru) {
        fyzickyKonec_ = true; // nothing left: the values keep the previous line
        return;
    }
    nosic_.Hodnoty = std::move(hodnoty);
    ctenyStr_ = nosic_.Hodnoty.isEmpty() ? QString() : nosic_.Hodnoty.back();
}

QString TPrenasecZeStandarduData::GetHodnotaSloupce(int standardniCislo) const
{
    if (standardniCislo < 0 || standardniCislo >= kPocetStandardnichSloupcu)
        return {};
    const int pozice = mapaSloupcu_[standardniCislo];
    return pozice < 0 ? QString() : nosic_.Hodnoty.value(pozice);
}

int TPrenasecZeStandarduData::PoziceSloupce(const QString& jmeno) const
{
    // The carrier's names are upper-cased, so the wanted one must be too; standard names such as
    // LHP_Z_Zevlo are in mixed case.
    const QString hledane = jmeno.toUpper();
    return int(nosic_.Jmena.indexOf(hledane));
}

void TPrenasecZeStandarduData::NastavPozici(qint64 pozice)
{
    if (!soubor_.isOpen())
        return;
    // The seek must come before NactiBlok, which takes the block start from the file position.
    soubor_.seek(qBound<qint64>(0, pozice, velikost_));
    // The total stays as it was: after a jump to the last 40 of 100 lines, the physical end stops
    // the reading, not the count.
    cisloRadku_ = 0;
    fyzickyKonec_ = false;
    NactiBlok();
}

} // namespace storage
