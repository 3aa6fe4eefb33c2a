/*
 * Decodes a binary notebook file, read whole into memory, into a stand with its species and
 * diameter classes. The header gives the number of species and the format version, and the version
 * decides which of two record readers goes on. Fields are taken from fixed byte offsets through a
 * small block view. Faults found on the way become messages in the result, next to the species
 * read before them.
 */
#include "programs/pastov/core/zapisnik.h"

#include "programs/pastov/core/real48.h"
#include "programs/pastov/core/texty.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <cstring>

namespace pastov {
namespace {

// Sizes in bytes, except the last, which is a count of entries. The 32 bytes of a class are four
// 8-byte doubles.
constexpr int kHlavicka = 100;
constexpr int kZaznam3 = 35;
constexpr int kStupen = 32;
constexpr int kStarychStupnu = 22;

// Little-endian fields of a byte block.
class TBlok {
public:
    explicit TBlok(const QByteArray& data) : d_(data) {}
    // No bounds are checked here. The reader compares the end of a block with the file size before
    // it cuts the block.
    const std::uint8_t* B(int i) const { return reinterpret_cast<const std::uint8_t*>(d_.constData()) + i; }
    // The bytes are joined unsigned and then read as signed: FF FF gives -1, which lets the
    // callers see a negative count.
    int I16(int i) const { return std::int16_t(std::uint16_t(B(i)[0] | (B(i)[1] << 8))); }
    double R48(int i) const { return Real48NaDouble(B(i)); }
    double F64(int i) const
    {
        // Builds the number from the highest byte down, so the result does not depend on the byte
        // order or alignment of the machine.
        std::uint64_t u = 0;
        for (int k = 7; k >= 0; --k)
            u = (u << 8) | B(i)[k];
        double v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    QString Kod(int i) const { return KodNaText(Text(i, 3)); }
    QString Text(int i, int n) const
    {
        // Whether Qt knows this code page depends on its build. With the Latin-1 fallback plain
        // ASCII stays right, but some accented letters differ.
        QStringDecoder cp1250("windows-1250");
        const QByteArray b = d_.mid(i, n);
        return cp1250.isValid() ? cp1250.decode(b) : QString::fromLatin1(b);
    }
    // A string of a length byte and up to `max` characters.
    QString Kratky(int i, int max) const { return Text(i + 1, std::min<int>(B(i)[0], max)).trimmed(); }

private:
    QByteArray d_;
};

// The fields at the start of a species record, the same in every version.
TManual225 SpolecnaPole(const TBlok& z)
{
    // A 6-byte real fills offsets 6 to 11, so the flag follows at 12, and likewise 13 to 18 before
    // the flag at 19. Bytes 3 to 5 are left out because CtiVerzi3 alone reads them.
    TManual225 d;
    d.KodDreviny = z.Kod(0);
    d.StredniTloustka = z.R48(6);
    d.TloustkaOdvozena = z.B(12)[0] != 0;
    d.StredniVyska = z.R48(13);
    d.Vypocteno = z.B(19)[0] != 0;
    d.TabZasoba = z.R48(20);
    d.CisloKrivky = z.I16(26);
    return d;
}

// Good for one reading: Cti moves the result out of the member, so a second call would start from
// a moved-from value.
class TCtenar {
public:
    explicit TCtenar(const QString& soubor) : soubor_(soubor) {}

    TCteniZapisniku Cti()
    {
        QFile f(soubor_);
        if (!f.open(QIODevice::ReadOnly)) {
            Zprava(QStringLiteral("nelze otevřít "));
            return std::move(v_);
        }
        data_ = f.readAll();
        // The last header field, a length byte at 79 with up to 20 characters, ends at byte 99, so
        // 100 bytes cover every header field read below.
        if (data_.size() < kHlavicka) {
            Zprava(QStringLiteral("není datový soubor Pastov "));
            return std::move(v_);
        }
        const TBlok h(data_.left(kHlavicka));
        const int pocet = h.I16(0);
        if (pocet < 1) {
            Zprava(QStringLiteral("neobsahuje data Pastov "));
            return std::move(v_);
        }
        const double verze = h.R48(11);
        if (data_.mid(8, 3) != "PSV" || (verze != 3.0 && verze != 2.0 && verze != 1.0)) {
            Zprava(QStringLiteral("není datový soubor Pastov "));
            return std::move(v_);
        }
        TManualy225& p = v_.Porost;
        p.NazevLhc = h.Kratky(17, 40);
        p.Oznaceni = h.Kratky(58, 20);
        p.Datum = h.Kratky(79, 20);
        p.Plocha = h.R48(2);
        if (verze == 3.0) {
            const TOznaceni o = RozlozOznaceni(p.Oznaceni);
            p.Lhc = o.Lhc;
            p.Odd = o.Odd;
            p.Dil = o.Dil;
            p.Por = o.Por;
            p.Psk = o.Psk;
            p.Etaz = o.Etaz;
            CtiVerzi3(pocet);
        } else {
            // The three arrays of an old record end at 292 + 22 * 6 = 424. A 2.0 record is 3 bytes
            // longer, and those bytes are not read.
            CtiStarou(pocet, verze == 1.0 ? 424 : 427);
        }
        return std::move(v_);
    }

private:
    void Zprava(const QString& text) { v_.Zpravy.push_back({QFileInfo(soubor_).fileName(), text}); }

    void CtiVerzi3(int pocet)
    {
        qint64 pozice = kHlavicka;
        for (int r = 0; r < pocet; ++r) {
            if (pozice + kZaznam3 > data_.size()) {
                Zprava(QStringLiteral(" Konec datového souboru "));
                return;
            }
            const TBlok z(data_.mid(pozice, kZaznam3));
            pozice += kZaznam3;
            TManual225 d = SpolecnaPole(z);
            d.KodPocDle = z.Kod(3);
            d.KodTabZasDle = z.Kod(28);
            d.SirkaTlSt = z.I16(31);
            d.PocetZaznamu = z.I16(33);
            const int m = d.PocetZaznamu;
            d.PrvniTlSt = (d.SirkaTlSt == 1 || d.SirkaTlSt == 2) ? 8 : d.SirkaTlSt == 3 ? 9 : 10;
            const int n = PocetTlStupnu(d.SirkaTlSt, d.PrvniTlSt);
            // A negative count would move the position backwards, so reading ends here instead of
            // skipping the record.
            if (m < 0) {
                Zprava(QStringLiteral("není datový soubor Pastov "));
                return;
            }
            const qint64 konec = pozice + qint64(m) * kStupen;
            // The array holds one entry more than there are classes: 22 classes need m = 23.
            if (n == 0 || m - 1 != n) {
                // The record's class entries are skipped, so that reading
                // goes on at the next record.
                Zprava(QStringLiteral("není datový soubor Pastov "));
                pozice = konec;
                continue;
            }
            if (konec > data_.size()) {
                Zprava(QStringLiteral(" Konec datového souboru "));
                return;
            }
            const TBlok s(data_.mid(pozice, qint64(m) * kStupen));
            for (int k = 0; k < m; ++k)
                d.Stupne.push_back({s.F64(k * kStupen), s.F64(k * kStupen + 8), s.F64(k * kStupen + 16), s.F64(k * kStupen + 24)});
            pozice = konec;
            v_.Porost.Dreviny.push_back(std::move(d));
        }
    }

    void CtiStarou(int pocet, int delka)
    {
        // Records count from 1 because the header takes up the first slot of full record length.
        // With 424 bytes, record 1 starts at 424 and needs a file of at least 848.
        for (int r = 1; r <= pocet; ++r) {
            if (qint64(r + 1) * delka > data_.size()) {
                Zprava(QStringLiteral(" Konec datového souboru "));
                return;
            }
            const TBlok z(data_.mid(qint64(r) * delka, delka));
            TManual225 d = SpolecnaPole(z);
            d.SirkaTlSt = 4;
            d.PrvniTlSt = 10;
            d.PocetZaznamu = kStarychStupnu;
            // Entry 0 stands before the classes with diameter 0. Then k = 1 gives 10, k = 2 gives
            // 14 and k = 21 gives 90.
            for (int k = 0; k < kStarychStupnu; ++k)
                d.Stupne.push_back({k == 0 ? 0.0 : (k - 1) * 4 + 10.0, z.R48(28 + 6 * k), z.R48(160 + 6 * k),
                                    z.R48(292 + 6 * k)});
            v_.Porost.Dreviny.push_back(std::move(d));
        }
    }

    QString soubor_;
    QByteArray data_;
    TCteniZapisniku v_;
};

} // namespace

TCteniZapisniku NactiSouborPastov(const QString& soubor)
{
    return TCtenar(soubor).Cti();
}

} // namespace pastov
