#pragma once
// The Mantax caliper's memory dump: its serial settings, the reception of
// the dump in chunks, the tree list file of the caliper's PC program, and
// the decoding of the dump into the caliper record text ("$" records).
//
// Dump: two header bytes, L big-endian in bytes 2 and 3, then L bytes of
// 2-byte records (code in the high nibble of the first byte, a 12-bit
// value in the rest).
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace pastov::prumerky {

// [Mantax_SerialPort] of Pastov.INI.
struct TNastaveniPortu {
    QString CommPort = QStringLiteral("COM1");
    int BaudRate = 9600;
    int DataBits = 8;
    int StopBits = 0;   // 0 one, 1 one and a half, 2 two
    int ParityType = 0; // 0 none, 1 odd, 2 even, 3 mark, 4 space
    int Ticho = 3;      // seconds without a byte that end an unfinished transfer
};

// Reads the settings (a text that is no number gives its default) and
// writes them straight back, so that the section holds every key.
// EPrumerka with a Czech message for a value out of its range.
TNastaveniPortu NactiNastaveniPortu(const QString& ini);

// The device of a port name: "COMn" is /dev/ttyS(n-1), anything else is a
// device path as it stands.
QString ZarizeniPortu(const QString& commPort);

struct TZaznamDumpu {
    int Kod = 0;
    int Hodnota = 0;
};

// The records of a dump: trunc(L / 2) from byte 4, only those whose two
// bytes the dump holds.
std::vector<TZaznamDumpu> ZaznamyDumpu(const QByteArray& dump);

// The tree list line of the records ("treelist.dig"): per record its code
// and its value in three characters, blanks as "0". Empty when a group
// would not fit its four characters (a code above 9, a value above 999),
// since the line could not be read back.
QString TreelistRecords(const std::vector<TZaznamDumpu>& zaznamy);

// Writes the tree list copy of the dump ("treelist.dig") into `adresar`;
// false, writing nothing, when a record does not fit its group.
// platform::FileError when the file cannot be written.
bool ZapisTreelist(const QString& adresar, const QByteArray& dump);

// The "$" records of a dump. `zahrnVysky`: a tree with a height also gets
// its "$1" record (the "$2" goes first).
QStringList DecodeMantaxDump(const QByteArray& dump, bool zahrnVysky);

// The dump of a tree list text: one record a group of four characters
// (one of code, three of value; a group that is no number gives 0).
QByteArray DumpZTreelistu(const QString& text);

// "Načteno 5 bytů z průměrky", "Načteny 3 byty ze souboru", …
QString TextPoctuBytu(qint64 pocet, bool zeSouboru);

// One transfer as it arrives: the header read from the stream whatever its
// chunks, the transfer complete at 4 + L bytes.
class TPrijemDumpu {
public:
    void Zacni() { data_.clear(); }
    // Appends a chunk; true once the dump is complete (bytes past its end
    // are not kept).
    bool Pridej(const QByteArray& chunk);
    bool Hotovo() const;
    bool Zacal() const { return !data_.isEmpty(); }
    // 4 + L, or 4 while the header is not in.
    qint64 Ocekavano() const;
    const QByteArray& Data() const { return data_; }
    // "Přenos z průměrky nebyl dokončen: načteno N z M bytů."
    QString ZpravaNedokonceno() const;

private:
    QByteArray data_;
};

} // namespace pastov::prumerky
