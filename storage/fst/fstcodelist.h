#pragma once
// The sequential reader of one exchange code-list file (cis_*.FST): line 1
// the code-list name, line 2 the number of columns N, N column names, the
// value separator, the number of data lines M, then M lines of N values
// (exchange-file text, fsttext.h). A file that does not open is at its end
// at once (N 0, M -1); so is one whose header is damaged (a count line that
// is not a number, a file ending inside its header), with a message. A code
// list declaring more lines than it holds stops at its end.
#include "storage/fst/fstreader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace storage {

class TPrenasecZeStandarduCiselnik {
public:
    explicit TPrenasecZeStandarduCiselnik(const QString& soubor);

    const QString& JmenoCiselniku() const { return jmeno_; }
    QChar OddelovacPropert() const { return QLatin1Char(oddelovac_); }
    int PocetHodnotHlavicky() const { return int(nosic_.Jmena.size()); }
    int PocetDatovychRadku() const { return pocetRadku_; }
    int CisloNactenehoRadku() const { return cisloRadku_; }
    const TNosicHlavicka& NosicHlavicka() const { return nosic_; }
    const QString& CtenyStr() const { return ctenyStr_; }
    QChar CtenyChar() const { return QLatin1Char(ctenyChar_); }
    // A Czech message when the header is unreadable.
    const QString& Chyba() const { return chyba_; }

    bool Konec() const;
    // Reads the next line into the values of the header carrier. A line
    // that does not end after its last column is reported ("Chybná délka
    // řádku"), its values are kept; the physical end before the declared
    // count is reported once and ends the reading.
    void NactiDalsiRadek();

private:
    bool CtiZnak(char& znak);
    QByteArray CtiRadek();
    // The count of header line `cisloRadku`; std::nullopt with the message
    // when it is not a number or the file ended before it.
    std::optional<int> CtiPocet(const QString& nazev, int cisloRadku);

    QString soubor_;
    QByteArray data_;
    qsizetype pozice_ = 0;
    char oddelovac_ = '@';
    char ctenyChar_ = 0;
    int pocetRadku_ = -1;
    int cisloRadku_ = 0;
    bool fyzickyKonec_ = false;
    QString jmeno_;
    TNosicHlavicka nosic_;
    QString ctenyStr_;
    QString chyba_;
};

} // namespace storage
