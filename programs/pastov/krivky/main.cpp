// pastovkrivky: writes Pastov.KRI and Pastov.HMO from the list of curve
// families (one line per curve species: the species, the volume group, the
// first diameter, the diameter step and the heights of the curves at 30 cm).
// Each curve rises from 1.3 m as 1.3 + (H30 - 1.3) exp(10/30 - 10/d); the
// volumes of one tree along it come from the group's stem volume equation.
//
//   pastovkrivky ZDROJ ADRESAR
#include "programs/tabzasoba/tabzasoba.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/fs/atomicfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringConverter>
#include <QTextStream>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

const platform::cli::TUsage kUsage{"Použití: pastovkrivky ZDROJ ADRESÁŘ\n"
                                   "Zapíše soubory Pastov.KRI a Pastov.HMO podle seznamu rodin křivek ZDROJ.\n",
                                   2, 2};

// Points of one curve. Pastov.HMO stores a volume for each of the 22 points, Pastov.KRI the 21
// segments between them.
constexpr int kBodu = 22;

struct TRodina {
    QByteArray Kod; // three characters
    QString Skupina;
    int Prvni = 0;
    int Krok = 0;
    std::vector<int> Vysky; // m at 30 cm
};

[[noreturn]] void Chyba(const QString& text)
{
    throw std::runtime_error(text.toStdString());
}

// The first bad line throws, and Run calls this before it writes anything, so a faulty list leaves
// the existing output files untouched.
std::vector<TRodina> CtiZdroj(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        Chyba(QStringLiteral("Soubor %1 nelze otevřít.").arg(cesta));
    std::vector<TRodina> rodiny;
    int cislo = 0;
    // Blank lines and # lines are counted too, so the number in the message is the line number in
    // the source file.
    for (const QByteArray& radek : f.readAll().split('\n')) {
        ++cislo;
        const QList<QByteArray> pole = radek.simplified().split(' ');
        if (pole.value(0).isEmpty() || pole.value(0).startsWith('#'))
            continue;
        TRodina r;
        bool ok = pole.size() >= 5;
        // Padded or cut to exactly three bytes, since the records built by Polozka rely on that
        // width: "SM" becomes "SM ".
        r.Kod = pole.value(0).leftJustified(3, ' ', true);
        r.Skupina = QString::fromLatin1(pole.value(1));
        bool a = false, b = false;
        r.Prvni = pole.value(2).toInt(&a);
        r.Krok = pole.value(3).toInt(&b);
        // Diameters are stored in single bytes, so the last point must not pass 255. First 8 and
        // step 4 end at 8 + 21 * 4 = 92.
        ok = ok && a && b && r.Prvni > 0 && r.Krok > 0 && r.Prvni + (kBodu - 1) * r.Krok <= 255;
        for (int i = 4; ok && i < pole.size(); ++i) {
            r.Vysky.push_back(pole[i].toInt(&ok));
            // Whole numbers above 1 are at least 2, which keeps the curve above its start of 1.3
            // m.
            ok = ok && r.Vysky.back() > 1;
        }
        if (!ok)
            Chyba(QStringLiteral("Soubor %1, řádek %2: chybná rodina křivek.").arg(cesta).arg(cislo));
        rodiny.push_back(std::move(r));
    }
    return rodiny;
}

// At d = 30 the exponents cancel and the result is h30 itself. For h30 = 25 and d = 10 it is 1.3 +
// 23.7 * 0.513, about 13.47 m. d must be positive.
double Vyska(int h30, double d)
{
    return 1.3 + (h30 - 1.3) * std::exp(10.0 / 30 - 10.0 / d);
}

// Low byte first. Just the low 16 bits are written, so v has to lie within 0 to 65535.
void Pridej16(QByteArray& z, int v)
{
    z.append(char(v & 0xff));
    z.append(char((v >> 8) & 0xff));
}

// Throws rather than wrapping, which would put a wrong but plausible value into the curve files.
void Pridej8(QByteArray& z, int v)
{
    if (v < 0 || v > 255)
        Chyba(QStringLiteral("Hodnota %1 se nevejde do bajtu.").arg(v));
    z.append(char(v));
}

// A directory entry: 3 bytes of code and two 16-bit numbers make 7 bytes. Zeros fill it up to
// `delka`, the record length of the file it goes into.
QByteArray Polozka(const QByteArray& kod, int prvni, int pocet, int delka)
{
    QByteArray z = kod;
    Pridej16(z, prvni);
    Pridej16(z, pocet);
    return z.leftJustified(delka, '\0');
}

// The number that marks a curve in both files: 25 m gives 2500.
int Cislo(int h30)
{
    return h30 * 100;
}

// Everything is in 7-byte records: one with the family count, one directory entry per family, then
// the segments. `zaznam` counts records from 0, so with two families the first segment is record
// 3. The family count has one byte.
QByteArray Kri(const std::vector<TRodina>& rodiny)
{
    QByteArray hlava = QByteArray(1, char(rodiny.size())).leftJustified(7, '\0');
    QByteArray segmenty;
    int zaznam = 1 + int(rodiny.size());
    for (const TRodina& r : rodiny) {
        const int pocet = int(r.Vysky.size()) * (kBodu - 1);
        hlava += Polozka(r.Kod, zaznam, pocet, 7);
        zaznam += pocet;
        for (int h30 : r.Vysky)
            for (int j = 0; j + 1 < kBodu; ++j) {
                const int od = r.Prvni + j * r.Krok;
                const int dm = int(std::lround(Vyska(h30, od) * 10));
                Pridej16(segmenty, Cislo(h30));
                Pridej8(segmenty, od);
                Pridej8(segmenty, od + r.Krok);
                Pridej16(segmenty, dm);
                // The increment is the difference of the two rounded heights, not the rounded
                // difference, so a segment ends exactly where the next begins. For h30 = 25 from
                // 10 to 14 cm: 135 dm and an increment of 40, ending at 175.
                Pridej8(segmenty, int(std::lround(Vyska(h30, od + r.Krok) * 10)) - dm);
            }
    }
    return hlava + segmenty;
}

// The same scheme as Kri with 24-byte records: 2 bytes of number and 22 of points. Each family has
// a leading record with the first diameter and 21 steps, followed by one record per curve.
QByteArray Hmo(const std::vector<TRodina>& rodiny)
{
    QByteArray hlava = QByteArray(1, char(rodiny.size())).leftJustified(24, '\0');
    QByteArray zaznamy;
    int zaznam = 1 + int(rodiny.size());
    for (const TRodina& r : rodiny) {
        hlava += Polozka(r.Kod, zaznam, int(r.Vysky.size()), 24);
        // Steps over the leading record as well, though the directory counts just the curves. With
        // two families and three curves in the first, the families start at records 3 and 7.
        zaznam += 1 + int(r.Vysky.size());
        QByteArray d(2, '\0');
        Pridej8(d, r.Prvni);
        for (int j = 1; j < kBodu; ++j)
            Pridej8(d, r.Krok);
        zaznamy += d;
        for (int h30 : r.Vysky) {
            QByteArray v;
            Pridej16(v, Cislo(h30));
            // Hundredths of m3, every increment at least one (an increment of
            // 0 would continue the curve by basal area).
            int predchozi = 0;
            for (int j = 0; j < kBodu; ++j) {
                const double x = r.Prvni + j * r.Krok;
                const int setiny = int(std::lround(100 * tabzasoba::ObjemKmeneSkupiny(r.Skupina, x, Vyska(h30, x))));
                const int hodnota = j == 0 ? setiny : std::max(1, setiny - predchozi);
                Pridej8(v, hodnota);
                // Sums what was written, not the exact volume, so a forced increment is made up
                // for later. Volumes 1, 1, 3 are stored as 1, 1, 1 and add up to 3 again.
                predchozi = j == 0 ? hodnota : predchozi + hodnota;
            }
            zaznamy += v;
        }
    }
    return hlava + zaznamy;
}

void Zapis(const QString& cesta, const QByteArray& obsah)
{
    try {
        platform::WriteFileAtomically(cesta, obsah);
    } catch (const platform::FileError&) {
        Chyba(QStringLiteral("Soubor %1 nelze zapsat.").arg(cesta));
    }
}

int Run(const QStringList& args)
{
    const platform::cli::TCommandLine cmd(args, {});
    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    const std::vector<TRodina> rodiny = CtiZdroj(cmd.Positional()[0]);
    const QDir cil(cmd.Positional()[1]);
    Zapis(cil.filePath(QStringLiteral("Pastov.KRI")), Kri(rodiny));
    Zapis(cil.filePath(QStringLiteral("Pastov.HMO")), Hmo(rodiny));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Must exist before Run is started, because the arguments are taken from the application
    // object. mid(1) drops the program name.
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Run(QCoreApplication::arguments().mid(1)); });
}
