/*
 * Encodes values and writes data files, code lists and the catalogue. A data file takes two passes
 * because its header carries the record count: records gather in a memory batch, go in pieces to a
 * temporary file, and Dokonci copies them behind the finished header into a second temporary file
 * that replaces the target. A write error on the way is only remembered until Dokonci reports it.
 * Code lists and the catalogue are built in memory and written in one go.
 */
#include "storage/fst/fstwriter.h"

#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "storage/fst/fsttext.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"
#include "platform/text/dates.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace storage {

namespace {

const QByteArray kKonecRadku = "\r\n";
// The records are written to the file in pieces of about this size.
constexpr qsizetype kDavka = 1 << 20;

QString NelzeZapsat(const QString& cesta)
{
    return QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(cesta));
}

QByteArray Radek(const QString& text) { return TextDoFST(text) + kKonecRadku; }

bool ZapisCely(const QString& cesta, const QByteArray& obsah, QString& chyba)
{
    try {
        platform::WriteFileAtomically(cesta, obsah);
        return true;
    } catch (const platform::FileError&) {
        chyba = NelzeZapsat(cesta);
        return false;
    }
}

} // namespace

QString RealFST(double hodnota, int platnychCislic)
{
    // Infinity and NaN have no digits to write.
    if (!std::isfinite(hodnota))
        return QStringLiteral("0.00");
    const double absolutni = std::fabs(hodnota);
    // With 6 digits the limit is 1000000: 1234567 takes the general format, 999999 still gets two
    // decimals.
    if (absolutni >= std::pow(10.0, platnychCislic))
        return platform::FormatGeneral(hodnota, platnychCislic, QLatin1Char('.'));
    // The significant digits are cut first, the hundredths after. The final llround matters
    // because the product can fall just short: 0.29 * 100 is 28.999999999999996 in a double, and
    // truncation would make it 28.
    const double zaokrouhleno = platform::RoundToSignificant(hodnota, platnychCislic);
    // Halves of the second decimal go away from zero, as in the programs.
    // The value is below 10^platnychCislic: its hundredths are a whole
    // number well inside a double's exact range, written as digits.
    const qint64 setiny = std::llround(platform::RoundHalfAwayFromZeroTo(zaokrouhleno, 2) * 100);
    const quint64 bez = quint64(setiny < 0 ? -setiny : setiny);
    // Filled from the end backwards. A qint64 has at most 19 digits, so the point and the sign
    // still fit. For 0.125 setiny is 13, which writes 3, 1, the point and 0.
    char cislice[32];
    char* p = cislice + sizeof cislice;
    *--p = char('0' + bez % 10);
    *--p = char('0' + bez / 10 % 10);
    *--p = '.';
    quint64 cele = bez / 100;
    // Runs at least once, so a value below 1 keeps its leading 0.
    do {
        *--p = char('0' + cele % 10);
        cele /= 10;
    } while (cele);
    // The sign comes from the rounded number, so -0.004 gives "0.00" without a minus.
    if (setiny < 0)
        *--p = '-';
    return QString::fromLatin1(p, cislice + sizeof cislice - p);
}

QString TextFST(const QString& hodnota)
{
    QString text = hodnota;
    text.replace(QLatin1Char('@'), QLatin1Char(' ')).replace(QLatin1Char('&'), QLatin1Char(' '));
    return text;
}

QString NasobnaHodnotaFST(const QStringList& cleny)
{
    QStringList neprazdne;
    // Each member is cleaned before the join, so its own "&" cannot pass for a separator: "A&B", a
    // blank and "C" give "A B&C".
    for (const QString& clen : cleny)
        if (!clen.trimmed().isEmpty())
            neprazdne << TextFST(clen);
    return neprazdne.join(QLatin1Char('&'));
}

TZapisovacDatFST::TZapisovacDatFST(const QString& cesta, const QStringList& sloupce) : cesta_(cesta), sloupce_(sloupce)
{
    try {
        docasne_ = std::make_unique<platform::TTemporaryFile>(cesta);
        // The QFile borrows the descriptor of docasne_, so DontCloseHandle leaves the closing to
        // the owner. ReadWrite is needed because Dokonci reads the records back.
        zaznamy_ = std::make_unique<QFile>();
        chybaZapisu_ = !zaznamy_->open(docasne_->Descriptor(), QIODevice::ReadWrite, QFileDevice::DontCloseHandle);
    } catch (const platform::FileError&) {
        chybaZapisu_ = true;
    }
}

TZapisovacDatFST::~TZapisovacDatFST() { Zahod(); }

// The borrower of the descriptor goes before its owner. A second run finds nothing to release, as
// when the destructor follows Dokonci.
void TZapisovacDatFST::Zahod()
{
    davka_.clear();
    zaznamy_.reset();
    docasne_.reset(); // removed
}

void TZapisovacDatFST::PridejRadek(const QStringList& hodnoty) { PridejZaznam(hodnoty.join(QLatin1Char('@'))); }

void TZapisovacDatFST::PridejZaznam(const QString& text)
{
    // After an error or after Dokonci a record is dropped and not counted.
    if (chybaZapisu_ || !zaznamy_)
        return;
    PridejTextDoFST(davka_, text);
    davka_ += kKonecRadku;
    ++pocetRadku_;
    if (davka_.size() >= kDavka)
        ZapisDavku();
}

void TZapisovacDatFST::ZapisDavku()
{
    // A short write counts as a failure too, and the flag stays set for the rest of the object's
    // life.
    if (!chybaZapisu_ && zaznamy_ && !davka_.isEmpty())
        chybaZapisu_ = zaznamy_->write(davka_) != davka_.size();
    davka_.clear();
}

bool TZapisovacDatFST::Dokonci(QString& chyba)
{
    // The last batch is usually below kDavka and would otherwise be missing from the file. Since
    // Zahod releases the records on each way out, Dokonci can succeed only once.
    ZapisDavku();
    if (chybaZapisu_ || !zaznamy_ || !zaznamy_->flush() || !zaznamy_->seek(0)) {
        Zahod();
        chyba = NelzeZapsat(cesta_);
        return false;
    }
    try {
        // the header with the count, then the records written so far
        platform::TTemporaryFile cil(cesta_);
        // Two columns A and B with 3 records give the lines "@", "&", "2", "A", "B" and "3".
        QByteArray hlavicka = "@\r\n&\r\n" + QByteArray::number(sloupce_.size()) + kKonecRadku;
        for (const QString& sloupec : sloupce_)
            hlavicka += Radek(sloupec);
        hlavicka += QByteArray::number(pocetRadku_) + kKonecRadku;
        cil.Write(hlavicka);
        while (!zaznamy_->atEnd()) {
            const QByteArray kus = zaznamy_->read(1 << 20);
            // An empty piece before the end means the read failed; throwing sends it through the
            // same cleanup as a failed write and keeps the loop from running forever.
            if (kus.isEmpty())
                throw platform::FileError(NelzeZapsat(cesta_).toStdString());
            cil.Write(kus);
        }
        // The target is replaced only once the copy is complete; the records file is no longer
        // needed by then.
        Zahod();
        cil.MoveOverTarget();
        return true;
    } catch (const platform::FileError&) {
        Zahod();
        chyba = NelzeZapsat(cesta_);
        return false;
    }
}

bool ZapisCiselnikFST(const QString& cesta, const QString& jmeno, const QStringList& sloupce,
                      const QList<QStringList>& radky, QString& chyba)
{
    // The cells are joined as they are, so the caller must have removed any "@" from them with
    // TextFST.
    QByteArray obsah = Radek(jmeno) + QByteArray::number(sloupce.size()) + kKonecRadku;
    for (const QString& sloupec : sloupce)
        obsah += Radek(sloupec);
    obsah += "@\r\n" + QByteArray::number(radky.size()) + kKonecRadku;
    for (const QStringList& radek : radky)
        obsah += Radek(radek.join(QLatin1Char('@')));
    return ZapisCely(cesta, obsah, chyba);
}

bool ZapisKatalogFST(const QString& adresar, const QString& rok, QString& chyba)
{
    QFileInfoList soubory;
    // The catalogue leaves itself out, and the contains test keeps a file matched by both patterns
    // from being listed twice.
    for (const QFileInfo& f : QDir(adresar).entryInfoList({QStringLiteral("*.FST"), QStringLiteral("*.fst")},
                                                          QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (f.fileName().toUpper() != QLatin1String("KATALOG.FST") && !soubory.contains(f))
            soubory << f;
    QByteArray obsah;
    if (!rok.isEmpty())
        obsah += Radek(rok);
    // Without a year this "," becomes the first line, which is how RokKatalogu recognises such a
    // catalogue.
    obsah += "," + kKonecRadku + QByteArray::number(soubory.size()) + kKonecRadku;
    for (const QFileInfo& f : soubory)
        obsah += Radek(f.fileName() + QLatin1Char(',') + QString::number(f.size()) + QLatin1Char(',')
                       + platform::DateText(f.lastModified().date()));
    return ZapisCely(QDir(adresar).filePath(QStringLiteral("KATALOG.FST")), obsah, chyba);
}

std::optional<QString> RokKatalogu(const QString& adresar)
{
    const QFileInfo info(platform::ResolveInDir(adresar, QStringLiteral("KATALOG.FST")));
    if (info.isSymLink() || !info.isFile())
        return std::nullopt;
    QFile katalog(info.filePath());
    if (!katalog.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The limit of 64 bytes keeps a file without line ends from being read whole.
    const QString prvni = QString::fromLatin1(katalog.readLine(64)).trimmed();
    if (prvni.isEmpty())
        return std::nullopt;
    // An empty text means a catalogue without a year, while nullopt means no usable catalogue;
    // callers must keep the two apart.
    return prvni == QLatin1String(",") ? QString() : prvni;
}

} // namespace storage
