/*
 * Loads the serial settings and converts the caliper's dump between its forms. ZaznamyDumpu splits
 * the bytes into code and value pairs, which both the tree list writer and DecodeMantaxDump build
 * on; DumpZTreelistu goes the other way, from tree list text back to bytes. TPrijemDumpu gathers a
 * dump from chunks and finds its end from the length in the header. The byte layout is thus known
 * to three places, the parser, the builder and the receiver, which must agree.
 */
#include "programs/pastov/prumerky/mantax.h"
#include "programs/pastov/prumerky/chyba.h"

#include "platform/fs/atomicfile.h"
#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace pastov::prumerky {

namespace {

const QString kSekce = QStringLiteral("Mantax_SerialPort");

// The integer of a setting's text; `vychozi` when the text is none.
int CeleCislo(const QString& text, int vychozi)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : vychozi;
}

void OverRozsah(const char* klic, int hodnota, int nejvic)
{
    if (hodnota < 0 || hodnota > nejvic)
        throw EPrumerka(QStringLiteral("Hodnota %1=%2 v sekci [Mantax_SerialPort] je mimo povolený rozsah.")
                            .arg(QLatin1String(klic))
                            .arg(hodnota));
}

// Round half to even, as the program's own rounding.
long long ZaokrouhliNaSude(double x)
{
    // Under the default rounding mode 2.5 gives 2 and 3.5 gives 4.
    return static_cast<long long>(std::nearbyint(x));
}

} // namespace

TNastaveniPortu NactiNastaveniPortu(const QString& ini)
{
    platform::IniFile f(ini);
    TNastaveniPortu n;
    n.CommPort = f.ReadString(kSekce, QStringLiteral("CommPort"), n.CommPort).left(255);
    n.BaudRate = CeleCislo(f.ReadString(kSekce, QStringLiteral("BaudRate"), QStringLiteral("9600")), 9600);
    n.DataBits = CeleCislo(f.ReadString(kSekce, QStringLiteral("DataBits"), QStringLiteral("8")), 8);
    n.StopBits = CeleCislo(f.ReadString(kSekce, QStringLiteral("StopBits"), QStringLiteral("0")), 0);
    n.ParityType = CeleCislo(f.ReadString(kSekce, QStringLiteral("ParityType"), QStringLiteral("0")), 0);
    n.Ticho = CeleCislo(f.ReadString(kSekce, QStringLiteral("Ticho"), QStringLiteral("3")), 3);
    // The speed has no upper limit here; the call is made just for a negative number, which always
    // throws.
    if (n.BaudRate < 0)
        OverRozsah("BaudRate", n.BaudRate, 0);
    OverRozsah("DataBits", n.DataBits, 255);
    OverRozsah("StopBits", n.StopBits, 255);
    OverRozsah("ParityType", n.ParityType, 255);
    // A silence below one second is replaced by the default instead of being refused.
    if (n.Ticho < 1)
        n.Ticho = 3;
    // Writing starts after the checks, so a value out of range throws with the section still
    // untouched.
    f.WriteString(kSekce, QStringLiteral("CommPort"), n.CommPort);
    f.WriteString(kSekce, QStringLiteral("BaudRate"), QString::number(n.BaudRate));
    f.WriteString(kSekce, QStringLiteral("DataBits"), QString::number(n.DataBits));
    f.WriteString(kSekce, QStringLiteral("StopBits"), QString::number(n.StopBits));
    f.WriteString(kSekce, QStringLiteral("ParityType"), QString::number(n.ParityType));
    f.WriteString(kSekce, QStringLiteral("Ticho"), QString::number(n.Ticho));
    return n;
}

QString ZarizeniPortu(const QString& commPort)
{
    // "COM1" gives /dev/ttyS0 and "com12" gives /dev/ttyS11. "COM0" and "COM01" do not match and
    // pass through as device paths.
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]*)$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(commPort.trimmed());
    if (m.hasMatch())
        return QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1);
    return commPort.trimmed();
}

std::vector<TZaznamDumpu> ZaznamyDumpu(const QByteArray& dump)
{
    std::vector<TZaznamDumpu> zaznamy;
    if (dump.size() < 4)
        return zaznamy;
    // Plain char may be signed; without the cast, bytes from 0x80 up would turn negative and spoil
    // the length and the codes.
    const auto bajt = [&](qsizetype i) { return static_cast<unsigned char>(dump[i]); };
    const qsizetype delka = bajt(2) * 256 + bajt(3);
    // The smaller count wins, so a dump cut short gives the records it has, and an odd last byte
    // is ignored.
    const qsizetype pocet = std::min(delka / 2, (dump.size() - 4) / 2);
    zaznamy.reserve(static_cast<size_t>(pocet));
    for (qsizetype k = 0; k < pocet; ++k) {
        // Bytes 0x11 0x2C give code 1 and value 1 * 256 + 44 = 300.
        const int prvni = bajt(4 + 2 * k);
        zaznamy.push_back({prvni / 16, (prvni % 16) * 256 + bajt(5 + 2 * k)});
    }
    return zaznamy;
}

QString TreelistRecords(const std::vector<TZaznamDumpu>& zaznamy)
{
    QString radek;
    radek.reserve(static_cast<qsizetype>(zaznamy.size()) * 4);
    for (const TZaznamDumpu& z : zaznamy) {
        // The dump's bit fields can hold codes up to 15 and values up to 4095, more than a group
        // takes. One such record voids the whole line. Code 1 with value 45 becomes "1045".
        if (z.Kod > 9 || z.Hodnota > 999)
            return {};
        radek += QString::number(z.Kod) + QStringLiteral("%1").arg(z.Hodnota, 3, 10, QLatin1Char('0'));
    }
    return radek;
}

bool ZapisTreelist(const QString& adresar, const QByteArray& dump)
{
    const std::vector<TZaznamDumpu> zaznamy = ZaznamyDumpu(dump);
    const QString radek = TreelistRecords(zaznamy);
    // An empty line alone is ambiguous: a dump without records also gives one, and that case
    // writes an empty file and succeeds.
    if (radek.isEmpty() && !zaznamy.empty())
        return false;
    platform::WriteFileAtomically(QDir(adresar).filePath(QStringLiteral("treelist.dig")), radek.toLatin1());
    return true;
}

QStringList DecodeMantaxDump(const QByteArray& dump, bool zahrnVysky)
{
    const std::vector<TZaznamDumpu> z = ZaznamyDumpu(dump);
    QStringList vystup{QStringLiteral("$A ")};
    // n counts the code 7 values of a header still waiting to be written, and h keeps them from
    // index 1. s is the extended species number in force, 0 when there is none.
    int n = 0;
    QString h[5];
    bool prvniPorost = true;
    int s = 0;
    const QChar oddelovac = platform::DecimalSeparator();
    for (size_t k = 0; k < z.size(); ++k) {
        const TZaznamDumpu& r = z[k];
        if (r.Kod == 7) {
            ++n;
            if (n <= 4)
                h[n] = QString::number(r.Hodnota);
            if (n == 3 && h[1] == QLatin1String("0") && h[2] == QLatin1String("0") && h[3] == QLatin1String("0"))
                n = 0; // an empty header is dropped
            continue;
        }
        // The first record that is not code 7 closes the pending header, so a header at the very
        // end of the dump writes nothing. The record itself is not consumed and goes on to be
        // handled below. The first stand uses the "$A " already in the output; later ones first
        // end their predecessor with "$9 ".
        if (n > 0) {
            if (!prvniPorost)
                vystup << QStringLiteral("$9 ") << QStringLiteral("$A ");
            s = 0;
            prvniPorost = false;
            const auto desetiny = [](const QString& text) {
                bool ok = false;
                const double v = text.toDouble(&ok);
                return ZaokrouhliNaSude((ok ? v : 10.0) / 10.0);
            };
            if (n >= 3)
                h[3] = QString::number(desetiny(h[3]));
            if (n >= 2) {
                // The second header value is ten times the letter's position: 20 gives 2, less one
                // is 1, so "B". Anything outside A to Z becomes "A".
                const long long pismeno = desetiny(h[2]) - 1;
                h[2] = pismeno >= 0 && pismeno < 26 ? QString(QChar(u'A' + static_cast<char16_t>(pismeno))) : QStringLiteral("A");
            }
            vystup << QStringLiteral("$B ") + h[1] + QLatin1Char(' ') + h[2] + QLatin1Char(' ') + h[3] + QLatin1Char(' ');
            vystup << QStringLiteral("$d ");
            // The fourth value goes out unchanged, and CtiZaznamy reads it as hundredths.
            if (n > 3)
                vystup << QStringLiteral("$p ") + h[4];
            n = 0;
        }
        // A height is taken by the tree before it, which looks one record ahead, so here it is
        // skipped.
        if (r.Kod == 8)
            continue;
        if (r.Kod == 6 && r.Hodnota == 0)
            continue;
        // Code 6 with value 0 announces that the next code 6 carries a species number, not a
        // diameter. The values 0, 23 and 315 under code 6 set s to 623 and then write "$1 623
        // 31.5". The number holds for later code 6 trees until another such pair or a new header.
        if (r.Kod == 6 && k > 0 && z[k - 1].Kod == 6 && z[k - 1].Hodnota == 0) {
            s = r.Hodnota + 600;
            continue;
        }
        const int druh = r.Kod == 6 && s > 0 ? s : r.Kod;
        const QString t = QString::number(druh) + QLatin1Char(' ') + platform::FormatGeneral(r.Hodnota / 10.0, 15, oddelovac);
        if (k + 1 < z.size() && z[k + 1].Kod == 8) {
            vystup << QStringLiteral("$2 ") + t + QLatin1Char(' ') + QString::number(z[k + 1].Hodnota);
            // Without zahrnVysky a tree with a height yields just its "$2", which CtiZaznamy does
            // not count as a tree.
            if (zahrnVysky)
                vystup << QStringLiteral("$1 ") + t;
        } else {
            vystup << QStringLiteral("$1 ") + t;
        }
    }
    vystup << QStringLiteral("$9 ");
    return vystup;
}

QByteArray DumpZTreelistu(const QString& text)
{
    const qsizetype n = text.size() / 4;
    // The length field has two bytes, so it is capped at 0xFFFF and longer text is cut. An
    // incomplete last group is dropped by the division above.
    const qsizetype delka = std::min<qsizetype>(2 * n, 0xFFFF);
    QByteArray dump;
    dump.reserve(4 + delka);
    dump.append(char(2)).append(char(68)).append(char(delka / 256)).append(char(delka % 256));
    for (qsizetype i = 0; i < delka / 2; ++i) {
        bool ok = false;
        int kod = text.mid(4 * i, 1).toInt(&ok);
        if (!ok)
            kod = 0;
        int hodnota = text.mid(4 * i + 1, 3).toInt(&ok);
        if (!ok || hodnota < 0)
            hodnota = 0;
        // The reverse of ZaznamyDumpu: "1300" gives 0x11 0x2C. One digit of code and three of
        // value always fit the nibble and the 12 bits.
        dump.append(char((kod * 16 + hodnota / 256) & 0xFF)).append(char(hodnota % 256));
    }
    return dump;
}

QString TextPoctuBytu(qint64 pocet, bool zeSouboru)
{
    // Czech has three forms here: for 1, for 2 to 4, and for everything else, 0 included.
    const char* slovo = pocet == 1 ? "Načten " : pocet >= 2 && pocet <= 4 ? "Načteny " : "Načteno ";
    const char* jednotka = pocet == 1 ? " byte" : pocet >= 2 && pocet <= 4 ? " byty" : " bytů";
    return QString::fromUtf8(slovo) + QString::number(pocet) + QString::fromUtf8(jednotka)
           + (zeSouboru ? QStringLiteral(" ze souboru") : QStringLiteral(" z průměrky"));
}

qint64 TPrijemDumpu::Ocekavano() const
{
    if (data_.size() < 4)
        return 4;
    return 4 + static_cast<unsigned char>(data_[2]) * 256 + static_cast<unsigned char>(data_[3]);
}

bool TPrijemDumpu::Hotovo() const
{
    return data_.size() >= 4 && data_.size() >= Ocekavano();
}

bool TPrijemDumpu::Pridej(const QByteArray& chunk)
{
    if (Hotovo())
        return true;
    // The length is judged on the joined bytes, so the header may itself be split between chunks.
    // With L = 6 the dump takes 10 bytes: chunks of 3 and 9 make 12, and the last 2 are cut off.
    // After that chunks are ignored until Zacni.
    data_.append(chunk);
    if (Hotovo())
        data_.truncate(Ocekavano());
    return Hotovo();
}

QString TPrijemDumpu::ZpravaNedokonceno() const
{
    return QStringLiteral("Přenos z průměrky nebyl dokončen: načteno %1 z %2 bytů.").arg(data_.size()).arg(Ocekavano());
}

} // namespace pastov::prumerky
