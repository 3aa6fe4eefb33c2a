#pragma once
// The sequential reader of one exchange data file (LHC.FST, PP.FST, BZL.FST,
// JP.FST ...): line 1 the value separator, line 2 the separator of multiple
// values, line 3 the number of columns N, N column names, the number of data
// lines M, then the data lines of N values each. The file is read through a
// buffer of 40,000 bytes held in the object, one byte at a time; values are
// exchange-file text (fsttext.h). The reader never raises: a file that does
// not open is at its end at once (N 0, M -1), and so is one whose header is
// damaged (a count line that is not a number, a file ending inside its
// header), with a message. M is bounded by the bytes after the header.
#include "storage/fst/fstcolumns.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace storage {

// The header carrier: one item a column, the name upper-cased, the value
// that of the current line.
struct TNosicHlavicka {
    QStringList Jmena;
    QStringList Hodnoty;
};

class TPrenasecZeStandarduData {
public:
    static constexpr int kVelikostBloku = 40000;

    explicit TPrenasecZeStandarduData(const QString& soubor);

    QChar OddelovacPropert() const { return QLatin1Char(oddelovac_); }
    QChar OddelovacMeziNasobnymiHodnotami() const { return QLatin1Char(oddelovacHodnot_); }
    int PocetHodnotHlavicky() const { return int(nosic_.Jmena.size()); }
    int PocetDatovychRadku() const { return pocetRadku_; }
    int CisloNactenehoRadku() const { return cisloRadku_; }
    const TNosicHlavicka& NosicHlavicka() const { return nosic_; }
    const QString& CtenyStr() const { return ctenyStr_; }
    // The byte offset at which the reading of the current data line began.
    qint64 SeekRadku() const { return seekRadku_; }
    // A Czech message when the file was found but its header is unreadable.
    const QString& Chyba() const { return chyba_; }

    // Read each line only up to the ODD column (the compartment index).
    bool cistJenPoODD = false;
    // The end is decided by the line count alone.
    bool konecJenDleRadku = false;

    bool Konec() const;
    // The compartment of the current line: 32000 at the end, 0 when ODD is
    // not a number.
    int CisloOddeleni() const;

    // Reads the next data line into the values of the header carrier.
    void NactiDalsiRadek();
    // The current value of a standard column; empty when the file lacks it.
    QString GetHodnotaSloupce(int standardniCislo) const;
    // Position in the header of a column (names without case); -1 if none.
    int PoziceSloupce(const QString& jmeno) const;
    // Jumps to an offset recorded from SeekRadku (or the end of the file):
    // the next NactiDalsiRadek reads the line starting there, and the line
    // count starts again from 0.
    void NastavPozici(qint64 pozice);

private:
    void NactiBlok();
    bool CtiZnak(char& znak);
    QByteArray CtiRadekHlavicky();
    // The count of header line `cisloRadku`; std::nullopt with the message
    // when it is not a number or the file ended before it.
    std::optional<int> CtiPocet(int cisloRadku);
    bool NaKonciSouboru() const;

    QFile soubor_;
    qint64 velikost_ = 0;
    std::array<char, kVelikostBloku> blok_{};
    qint64 poziceBloku_ = 0;
    int nactenoBajtu_ = 0;
    int poziceVBloku_ = 0;
    bool fyzickyKonec_ = false; // a line read found no data before the end of the file
    char oddelovac_ = '@';
    char oddelovacHodnot_ = '&';
    int pocetRadku_ = -1;
    int cisloRadku_ = 0;
    qint64 seekRadku_ = 0;
    TNosicHlavicka nosic_;
    QString ctenyStr_;
    QString chyba_;
    std::array<int, kPocetStandardnichSloupcu> mapaSloupcu_{};
};

} // namespace storage
