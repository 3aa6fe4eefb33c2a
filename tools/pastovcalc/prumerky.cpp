/*
 * Each command writes its results to `out`, its messages to `err`, and returns the exit code. A
 * text caliper file goes line by line into a TPrevodnik, which splits it into stands; Prumerka
 * lists them, while Import maps their species names to abbreviations, builds a stand record, and
 * prints and optionally stores it. Vaduz files take a separate branch in Import. Dump, Treelist
 * and Mantax all end in the same Mantax decoder and differ in where the bytes come from. Code 0 is
 * success, 1 a failure, 2 a wrong argument count; Mantax adds 3 for a transfer that did not
 * complete and 4 for a port that did not open.
 */
#include "tools/pastovcalc/prumerky.h"
#include "tools/pastovcalc/vypis.h"

#include "programs/pastov/core/texty.h"
#include "programs/pastov/prumerky/chyba.h"
#include "programs/pastov/prumerky/formaty.h"
#include "programs/pastov/prumerky/import.h"
#include "programs/pastov/prumerky/mantax.h"
#include "programs/pastov/prumerky/mantaxport.h"
#include "programs/pastov/prumerky/vaduz.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <optional>

namespace pastovcalc {

namespace {

using namespace pastov::prumerky;

QString Logicka(bool b)
{
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

void VypisZaznamy(const QStringList& zaznamy, QTextStream& out)
{
    for (const QString& z : zaznamy)
        out << z << '\n';
}

// The stand stored under a new key when asked (a failing store throws),
// then printed as `cti` (with its key).
void UlozAVypis(const pastov::TManualy225& porost, const TVolbyPrumerky& volby, QTextStream& out)
{
    // Storing comes before printing, so a store that throws leaves no line of this stand on `out`.
    const int klic = volby.Uloz ? volby.Uloz(porost) : 0;
    VypisPorost(porost, out);
    if (volby.Uloz)
        out << "KLIC\t" << klic << '\n';
}

// The stand as the import window's OK reads it, printed with its measured
// heights; stored under a new key when asked.
int PrevezmiPorost(const QStringList& zaznamy, bool jedenPorost, const TVrstvaTrid& vrstva, const TVolbyPrumerky& volby,
                   QTextStream& out, QTextStream& err)
{
    const QStringList jmena = JmenaDrevin(zaznamy, jedenPorost);
    const QStringList zkratky = PrirazeniZIni(jmena, volby.Mapovani);
    const EKontrola k = KontrolaPrirazeni(jmena, zkratky);
    // Only these two results stop the stand; a duplicate goes on to CtiZaznamy, whereas the Vaduz
    // branch of Import refuses it.
    if (k == EKontrola::Prazdny || k == EKontrola::Neprirazeno) {
        err << ZpravaKontroly(k).trimmed() << '\n';
        return 1;
    }
    // a repeated abbreviation is merged, as the window's "Ano" does
    pastov::TManualy225 porost = CtiZaznamy(zaznamy, jmena, zkratky, vrstva);
    // This has to precede UlozAVypis, so that the stored and the printed stand both carry the
    // split designation.
    RozlozOznaceniPorostu(porost);
    UlozAVypis(porost, volby, out);
    for (const pastov::TManual225& d : porost.Dreviny)
        for (const pastov::TTloustkaVyska& v : d.Vysky)
            out << "vyska\t" << d.KodDreviny << '\t' << Cislo(v.Tloustka) << '\t' << Cislo(v.Vyska) << '\n';
    return 0;
}

} // namespace

int Prumerka(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "prumerka potřebuje SOUBOR\n";
        return 2;
    }
    // A Vaduz file is recognised before any lines are read, and gets just its format line here.
    if (JeVaduz(args[0])) {
        out << "format\tvaduz\n";
        return 0;
    }
    TPrevodnik p;
    if (!NactiRadky(args[0], p.Soubor)) {
        err << "Soubor " << args[0] << " nelze přečíst.\n";
        return 1;
    }
    out << "format\t" << UrciFormat(p.Soubor) << '\n';
    p.PrevedPorosty();
    // The index i ties each "zaznam" line to its "porost" line. Duplicate stands are listed with
    // their flag, though Import skips them.
    for (size_t i = 0; i < p.Porosty.size(); ++i) {
        const TInfoData& s = p.Porosty[i];
        out << "porost\t" << i << "\tDruh=" << s.Druh << "\tId1=" << s.Id1 << "\tId2=" << s.Id2 << "\tId3=" << s.Id3
            << "\tPlocha=" << s.Plocha << "\tDatum=" << s.Datum << "\tSmiseny=" << Logicka(s.Smiseny)
            << "\tDuplicitni=" << Logicka(s.Duplicitni) << '\n';
        // Posledni is inclusive: Prvni 4 and Posledni 6 print three records.
        for (int r = s.Prvni; r <= s.Posledni; ++r)
            out << "zaznam\t" << i << '\t' << p.Soubor[r] << '\n';
    }
    return 0;
}

int Import(const QStringList& args, const TVolbyPrumerky& volby, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "import potřebuje SOUBOR\n";
        return 2;
    }
    const TVrstvaTrid vrstva{volby.Sirka, volby.Prvni};
    // The handler covers the Vaduz branch alone; an exception from the text-file path below goes
    // to the caller.
    try {
        if (JeVaduz(args[0])) {
            const QStringList jmena = JmenaVaduz(args[0]);
            const QStringList zkratky = PrirazeniZIni(jmena, volby.Mapovani, false);
            const EKontrola k = KontrolaPrirazeni(jmena, zkratky);
            // Anything but Ok is refused here, duplicates included. simplified() folds line breaks
            // and runs of blanks, so the message takes one line.
            if (k != EKontrola::Ok) {
                err << (k == EKontrola::Duplicita ? ZpravaDuplicityVaduz() : ZpravaKontroly(k)).simplified() << '\n';
                return 1;
            }
            pastov::TManualy225 porost = CtiVaduz(args[0], jmena, zkratky, vrstva);
            RozlozOznaceniPorostu(porost);
            UlozAVypis(porost, volby, out);
            return 0;
        }
    } catch (const EPrumerka& e) {
        err << e.Zprava() << '\n';
        return 1;
    }
    TPrevodnik p;
    if (!NactiRadky(args[0], p.Soubor)) {
        err << "Soubor " << args[0] << " nelze přečíst.\n";
        return 1;
    }
    p.NajdiPorosty(p.Soubor);
    if (p.Porosty.empty()) {
        err << "Neznámá struktura datového souboru !\n";
        return 1;
    }
    p.PrevedPorosty();
    // The worst result of the stands: a refused stand gives 1 but does not stop the ones after it,
    // so 0, 1, 0 returns 1.
    int vysledek = 0;
    for (const TInfoData& s : p.Porosty) {
        if (s.Duplicitni)
            continue;
        // a class-table file's stands keep the class table's layout
        TVrstvaTrid v = vrstva;
        // With the default options and a file of width 2 and smallest centre 8, the layout becomes
        // {2, 8}; a width of 0 or a centre of 1000 and more keeps {4, 10}.
        if (s.Druh == kSouhrn && p.SirkaTridy >= 1 && p.NejmensiStred < 1000)
            v = {p.SirkaTridy, p.NejmensiStred};
        // mid() takes a length, hence the + 1 for the inclusive end.
        const int r = PrevezmiPorost(p.Soubor.mid(s.Prvni, s.Posledni - s.Prvni + 1), false, v, volby, out, err);
        vysledek = std::max(vysledek, r);
    }
    return vysledek;
}

namespace {

// The bytes of the one file the command names; none after the message.
std::optional<QByteArray> CtiJedenSoubor(const QStringList& args, const char* prikaz, QTextStream& err)
{
    if (args.size() != 1) {
        err << prikaz << " potřebuje SOUBOR\n";
        return std::nullopt;
    }
    QFile f(args[0]);
    if (!f.open(QIODevice::ReadOnly)) {
        err << "Soubor " << args[0] << " nelze přečíst.\n";
        return std::nullopt;
    }
    // An empty file gives an empty array, which still counts as a value and not as a failure.
    return f.readAll();
}

} // namespace

int Dump(const QStringList& args, const TVolbyPrumerky& volby, QTextStream& out, QTextStream& err)
{
    const std::optional<QByteArray> data = CtiJedenSoubor(args, "dump", err);
    // An empty optional stands for both failures, so the argument count is tested again to tell 2
    // from 1.
    if (!data)
        return args.size() != 1 ? 2 : 1;
    VypisZaznamy(DecodeMantaxDump(*data, volby.Vysky), out);
    return 0;
}

int Treelist(const QStringList& args, const TVolbyPrumerky& volby, QTextStream& out, QTextStream& err)
{
    const std::optional<QByteArray> data = CtiJedenSoubor(args, "treelist", err);
    if (!data)
        return args.size() != 1 ? 2 : 1;
    // Latin-1 maps each byte to one character, so the text reaches the converter without loss;
    // from there the path is that of Dump.
    VypisZaznamy(DecodeMantaxDump(DumpZTreelistu(QString::fromLatin1(*data)), volby.Vysky), out);
    return 0;
}

int Mantax(const TVolbyPrumerky& volby, QTextStream& out, QTextStream& err)
{
    TNastaveniPortu n;
    if (!volby.Nastaveni.isEmpty()) {
        try {
            n = NactiNastaveniPortu(volby.Nastaveni);
        } catch (const EPrumerka& e) {
            err << e.Zprava() << '\n';
            return 1;
        }
    }
    // Set after the INI is read, so the command's port and quiet time override the file's.
    n.CommPort = volby.Port;
    n.Ticho = volby.Cekani;
    TMantaxPort port(volby.Vystup);
    if (!port.Otevri(n)) {
        err << "Sériový port se nepodařilo aktivovat\n";
        return 4;
    }
    out << "Program je připraven číst data z průměrky\n";
    // The event loop blocks next, so without the flush the ready line could stay in the buffer
    // while the user waits for it.
    out.flush();
    // Only Dokonceno changes this to 0; an interrupted or silent transfer leaves 3.
    int vysledek = 3;
    QByteArray dump;
    QObject::connect(&port, &TMantaxPort::Dokonceno, [&](const QByteArray& d) {
        dump = d;
        vysledek = 0;
        QCoreApplication::exit();
    });
    QObject::connect(&port, &TMantaxPort::Nedokonceno, [&](const QString& zprava) {
        err << zprava << '\n';
        QCoreApplication::exit();
    });
    // A failed write is reported, but does not end the loop.
    QObject::connect(&port, &TMantaxPort::ChybaZapisu, [&](const QString& zprava) { err << zprava << '\n'; });
    // no byte at all within the quiet time ends it too
    QTimer zadnaData;
    // Fires once, after 3000 ms for the default Cekani of 3. If reception has begun by then it
    // does nothing, and the end is left to the port's signals.
    zadnaData.setSingleShot(true);
    QObject::connect(&zadnaData, &QTimer::timeout, [&] {
        if (!port.Prijem().Zacal()) {
            err << port.Prijem().ZpravaNedokonceno() << '\n';
            QCoreApplication::exit();
        }
    });
    zadnaData.start(volby.Cekani * 1000);
    QCoreApplication::exec();
    port.Zavri();
    if (vysledek != 0)
        return vysledek;
    out << TextPoctuBytu(dump.size(), false) << '\n';
    const QStringList zaznamy = DecodeMantaxDump(dump, volby.Vysky);
    // The tree list copy is secondary: whether it is refused or throws, the records already
    // decoded are still printed and the result stays 0.
    try {
        if (!ZapisTreelist(volby.Vystup, dump))
            err << "Kopie treelist.dig se nezapíše: záznam průměrky se nevejde do čtyř znaků.\n";
    } catch (const std::exception& e) {
        err << e.what() << '\n';
    }
    VypisZaznamy(zaznamy, out);
    return 0;
}

} // namespace pastovcalc
