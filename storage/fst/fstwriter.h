#pragma once
// Writing exchange files: the value encodings, a data file whose header
// carries the number of records actually written, a code-list file and the
// catalogue KATALOG.FST. Every file is written beside its target and renamed
// in, so a failure leaves no half-written file; lines end with CR LF and the
// text is exchange-file text (fsttext.h).
#include "platform/fs/atomicfile.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QStringList>

#include <optional>

#include <memory>

namespace storage {

// A real value: rounded to `platnychCislic` significant digits (8 for
// MVYCH_DO40), then fixed with two decimals and "." (12345.678 gives
// "12345.70"); a value with more integer digits than that is written in
// exponent notation.
QString RealFST(double hodnota, int platnychCislic = 6);
// A text value: "@" and "&" replaced by a blank, so no value can shift the
// columns after it (also codes, designations and dates).
QString TextFST(const QString& hodnota);
// A multiple value: each non-blank member followed by "&", the last "&"
// removed.
QString NasobnaHodnotaFST(const QStringList& cleny);

// One data file (PP.FST, JP.FST ...). The records go to a file beside the
// target; Dokonci writes the header with the number of records written and
// renames the whole file in. Without Dokonci nothing is left behind.
class TZapisovacDatFST {
public:
    TZapisovacDatFST(const QString& cesta, const QStringList& sloupce = {});
    ~TZapisovacDatFST();
    TZapisovacDatFST(const TZapisovacDatFST&) = delete;
    TZapisovacDatFST& operator=(const TZapisovacDatFST&) = delete;

    // The columns of the header; may be set until Dokonci.
    void NastavSloupce(const QStringList& sloupce) { sloupce_ = sloupce; }
    const QStringList& Sloupce() const { return sloupce_; }
    // One record: as many values as columns, each already encoded.
    void PridejRadek(const QStringList& hodnoty);
    // One record already joined by "@".
    void PridejZaznam(const QString& radek);
    int PocetRadku() const { return pocetRadku_; }
    // False with a Czech message naming the file when it could not be written.
    bool Dokonci(QString& chyba);

private:
    void Zahod();
    // Writes the records gathered so far to the file.
    void ZapisDavku();

    QString cesta_;
    QStringList sloupce_;
    std::unique_ptr<platform::TTemporaryFile> docasne_; // the records, beside the target
    std::unique_ptr<QFile> zaznamy_;
    QByteArray davka_; // records not yet written to the file
    int pocetRadku_ = 0;
    bool chybaZapisu_ = false;
};

// A code-list file: name line, column count, columns, "@", line count, lines.
bool ZapisCiselnikFST(const QString& cesta, const QString& jmeno, const QStringList& sloupce,
                      const QList<QStringList>& radky, QString& chyba);

// KATALOG.FST of a directory: the year line (none when `rok` is empty),
// ",", the number of the other *.FST files, then each with its size and
// date ("d.M.yyyy"), sorted by name. Written last, after every other file.
bool ZapisKatalogFST(const QString& adresar, const QString& rok, QString& chyba);

// The year line of the KATALOG.FST that lies in `adresar` (the name in any
// letter case): "1999", "2000", or empty for a PLAVA 97 catalogue (its first
// line is ","); nothing when the directory holds no catalogue as a plain
// file (a link is none).
std::optional<QString> RokKatalogu(const QString& adresar);

} // namespace storage
