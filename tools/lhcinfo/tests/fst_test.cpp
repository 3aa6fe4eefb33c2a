// lhcinfo on a directory of exchange files (the 1999 catalogue).
#include "tools/lhcinfo/lhcinfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The ASSERT leaves only this helper; the test goes on and fails later, when the file it needs is
// missing.
void Zapis(const QTemporaryDir& tmp, const char* jmeno, const QByteArray& obsah)
{
    QFile f(tmp.filePath(QLatin1String(jmeno)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

TEST(LhcInfoFst, LoadsTheUnitOfAnExchangeDirectory)
{
    QTemporaryDir tmp;
    // The layout of the data files below: two lines of special characters, the number of columns,
    // one column name a line, the number of records, then the records with their values parted by
    // "@". Here that is 2 columns and 1 record, "601@Les".
    Zapis(tmp, "LHC.FST", "@\r\n&\r\n2\r\nLHC_KOD\r\nLHC_NAZ\r\n1\r\n601@Les\r\n");
    // The first two records differ only in DR_ZKR and ZAST, so they are two species of one storey;
    // the third opens compartment 2. That makes the three TDrevina expected below.
    Zapis(tmp, "PP.FST",
          "@\r\n&\r\n8\r\nLHC_KOD\r\nODD\r\nDIL\r\nPOR\r\nPSK\r\nETAZ\r\nDR_ZKR\r\nZAST\r\n3\r\n"
          "601@1@a@1@1@1@SM@60\r\n601@1@a@1@1@1@BK@40\r\n601@2@a@1@1@1@BK@100\r\n");
    // Has no LHC_KOD column, unlike PP.FST. Its row lies in 2a1, which PP.FST already holds, so it
    // adds a TBezlesi but no compartment.
    Zapis(tmp, "BZL.FST", "@\r\n&\r\n4\r\nODD\r\nDIL\r\nPOR\r\nBZL\r\n1\r\n2@a@1@3\r\n");
    // Only the compartment and JP are filled. Compartment 5 occurs nowhere else, which brings
    // TOddeleni to 3: compartments 1, 2 and 5.
    Zapis(tmp, "JP.FST", "@\r\n&\r\n4\r\nODD\r\nDIL\r\nPOR\r\nJP\r\n1\r\n5@@@1"); // the last line without CR LF
    // The catalogue states 0 files although four lie beside it; the load is expected to find them
    // all the same.
    Zapis(tmp, "KATALOG.FST", "1999\r\n,\r\n0\r\n");
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = lhcinfo::Spust({tmp.path()}, out, err);
    out.flush();
    err.flush();
    ASSERT_EQ(kod, 0) << chyby.toStdString();
    // Split so that whole lines are compared: a search in the text would let "TOddeleni\t3" match
    // "TOddeleni\t30" too.
    const QStringList radky = vystup.split(QLatin1Char('\n'));
    for (const char* radek : {"DruhZdrojeDat\t4", "LHC_KOD\t601", "LHC_NAZ\tLes", "TOddeleni\t3", "TDrevina\t3", "TBezlesi\t1",
                              "TJinyPozemek\t1"})
        EXPECT_TRUE(radky.contains(QLatin1String(radek))) << radek << "\n" << vystup.toStdString();
}

} // namespace

namespace {

// The result of one run, with the output already cut into lines, because the tests look for whole
// lines or filter them.
struct TBehFst {
    int Kod;
    QStringList Radky;
    QString Chyby;
};

// Runs lhcinfo inside the test's process. The summary and the tree arrive in Radky, the messages
// in Chyby, so a test can check the two apart.
TBehFst SpustFst(const QStringList& argumenty)
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    const int kod = lhcinfo::Spust(argumenty, out, err);
    out.flush();
    err.flush();
    return {kod, vystup.split(QLatin1Char('\n')), chyby};
}

const QString kVzorkyFst = QStringLiteral(VARDO_SAMPLES_DIR);

QStringList CiselnikFst() { return {QStringLiteral("--ciselnik"), kVzorkyFst + QStringLiteral("/CISELNIK")}; }

// The summary lines the exchange files carry (the other kinds of rows and
// the origin of the data are not in them).
QStringList Souhrn(const QStringList& radky)
{
    // The result follows the order of the names here, not that of the output, so two runs compare
    // equal even if they print the lines in another order. The tab in the prefix keeps "TPorost"
    // from also taking the "TPorostniSkupina" lines. A name missing from the output adds nothing,
    // so a line missing from one run alone shows as a difference.
    QStringList vysledek;
    for (const char* jmeno : {"LHC_KOD", "LHC_NAZ", "TOddeleni", "TDilec", "TPorost", "TPorostniSkupina", "TEtaz",
                              "TDrevina", "TBezlesi", "TJinyPozemek", "PSK_P"})
        for (const QString& r : radky)
            if (r.startsWith(QLatin1String(jmeno) + QLatin1Char('\t')))
                vysledek << r;
    return vysledek;
}

TEST(LhcInfoFst, SampleExportedAndLoadedBackGivesTheSameSummary)
{
    QTemporaryDir tmp;
    const QString cil = tmp.filePath(QStringLiteral("PLAVA"));
    // One run both prints the summary of the source and writes the export, so the two sides
    // compared at the end come from the same load.
    const TBehFst puvodni = SpustFst(CiselnikFst() << QStringLiteral("--fst") << cil << kVzorkyFst + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(puvodni.Kod, 0) << puvodni.Chyby.toStdString();
    EXPECT_TRUE(puvodni.Chyby.endsWith(QStringLiteral("Zapsáno do složky „%1“: KATALOG.FST a soubory v něm uvedené.\n").arg(cil)))
        << puvodni.Chyby.toStdString();
    for (const char* soubor : {"PP.FST", "BZL.FST", "JP.FST", "OST.FST", "MAJ.FST", "cis_018.FST", "LHC.FST", "KATALOG.FST"})
        EXPECT_TRUE(QFile::exists(QDir(cil).filePath(QLatin1String(soubor)))) << soubor;
    // Nothing but the set: no record file was left beside its target.
    EXPECT_EQ(QDir(cil).entryList(QDir::Files).size(), 8) << QDir(cil).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();

    // The sample's other-area row goes to OST.FST (not read back as a unit).
    QFile ost(QDir(cil).filePath(QStringLiteral("OST.FST")));
    ASSERT_TRUE(ost.open(QIODevice::ReadOnly));
    // The file ends with a line break, so the last piece of the split is empty. Counted from the
    // end, size - 2 is then the last record and size - 3 the line with the record count, which
    // still has its "\r".
    const QList<QByteArray> ostRadky = ost.readAll().split('\n');
    ASSERT_GE(ostRadky.size(), 3);
    EXPECT_EQ(ostRadky[ostRadky.size() - 3], QByteArray("1\r"));
    EXPECT_TRUE(ostRadky[ostRadky.size() - 2].startsWith("612403@3@a@1@")) << ostRadky[ostRadky.size() - 2].toStdString();

    const TBehFst zpet = SpustFst(CiselnikFst() << cil);
    ASSERT_EQ(zpet.Kod, 0) << zpet.Chyby.toStdString();
    EXPECT_TRUE(zpet.Radky.contains(QStringLiteral("DruhZdrojeDat\t4")));
    // The kind of the data source is checked on its own above, because Souhrn leaves that line
    // out: it differs between the sample and the export.
    EXPECT_EQ(Souhrn(zpet.Radky), Souhrn(puvodni.Radky));
}

// Links planted in a shared export folder under the names the writers of
// the exchange files used beside their targets (the record file, the
// temporary of every process id up to some way past this one) never make
// the export overwrite the file they name.
TEST(LhcInfoFst, LinksPlantedInTheExportFolderAreNeverWrittenThrough)
{
    QTemporaryDir tmp;
    const QString cil = tmp.filePath(QStringLiteral("PLAVA"));
    QDir().mkpath(cil);
    const QString obet = tmp.filePath(QStringLiteral("obet.txt"));
    Zapis(tmp, "obet.txt", "cizi soubor");
    // Counts the links really made. All seven names with one record file and 200 process ids each
    // give 7 * 201 = 1407. The check for more than 1000 keeps the test from passing when the file
    // system made few links or none.
    int odkazu = 0;
    for (const char* soubor : {"PP.FST", "BZL.FST", "JP.FST", "OST.FST", "MAJ.FST", "LHC.FST", "KATALOG.FST"}) {
        const QString cesta = QDir(cil).filePath(QLatin1String(soubor));
        odkazu += QFile::link(obet, cesta + QStringLiteral(".zaznamy")) ? 1 : 0;
        // The export runs in this very process, so a temporary named by process id would carry the
        // first number of this range.
        for (qint64 pid = QCoreApplication::applicationPid(); pid < QCoreApplication::applicationPid() + 200; ++pid)
            odkazu += QFile::link(obet, cesta + QStringLiteral(".~%1.tmp").arg(pid)) ? 1 : 0;
    }
    ASSERT_GT(odkazu, 1000);
    const TBehFst beh = SpustFst(CiselnikFst() << QStringLiteral("--fst") << cil << kVzorkyFst + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    // Opened by its own path, not through a link: a write through any of the planted links would
    // have changed this content.
    QFile f(obet);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("cizi soubor"));
    // A link renamed onto its target would leave the target a link to the foreign file, so the
    // targets must be files of their own.
    for (const char* soubor : {"PP.FST", "LHC.FST", "KATALOG.FST"})
        EXPECT_FALSE(QFileInfo(QDir(cil).filePath(QLatin1String(soubor))).isSymLink()) << soubor;
}

// The --strom lines of the rows the files carry, reduced to the values of
// columns they carry, sorted (the walk order of the two sources differs).
QStringList StromFst(const QStringList& radky)
{
    static const QStringList tridy = {"TOddeleni", "TDilec", "TPorost", "TPorostniSkupina", "TEtaz", "TDrevina",
                                      "TBezlesi", "TJinyPozemek"};
    static const QStringList sloupce = {"ODD", "DIL", "POR", "MAJ_KOD", "MAJ_DRUH", "LES_OBL", "KAT_SPEC", "PSK",
                                        "KU_KOD", "KVAL_P", "LT", "SLT", "TER_TYP", "PSK_P", "PSK_P0", "PSK_V",
                                        "PRIB_VZD", "HOSP_ZP", "PSK_TEXT", "ETAZ", "VEK", "ZAKM", "HS", "OBMYTI",
                                        "DR_ZKR", "ZAST", "VYSKA", "TLOUSTKA", "BON_A", "BON_R", "BZL", "BZL_P", "JP", "JP_P"};
    QStringList vysledek;
    for (const QString& r : radky) {
        // A tree line has the class, a designation and then NAME=value fields, parted by tabs. The
        // designation contains a space, a count does not, so "TOddeleni\t4" of the summary is
        // dropped here.
        QStringList casti = r.split(QLatin1Char('\t'));
        if (casti.size() < 2 || !tridy.contains(casti[0]) || !casti[1].contains(QLatin1Char(' ')))
            continue; // not a tree line (the summary has a count there)
        // The class and the designation are kept whatever they hold; only the fields after them
        // are filtered. "ZAST=49" is looked up as "ZAST", the part before the first "=". A field
        // outside the list is left out on both sides and so is never compared.
        QStringList nesene{casti[0], casti[1]};
        for (const QString& c : casti.mid(2))
            if (sloupce.contains(c.section(QLatin1Char('='), 0, 0)))
                nesene << c;
        vysledek << nesene.join(QLatin1Char('\t'));
    }
    vysledek.sort();
    return vysledek;
}

TEST(LhcInfoFst, SampleTreeComesBackOnTheCarriedColumns)
{
    QTemporaryDir tmp;
    const QString cil = tmp.filePath(QStringLiteral("PLAVA"));
    // This run only prints the tree of the source and the next one writes the export, so the tree
    // read back in the third run is compared with the sample itself.
    const TBehFst puvodni = SpustFst(CiselnikFst() << QStringLiteral("--strom") << kVzorkyFst + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(puvodni.Kod, 0) << puvodni.Chyby.toStdString();
    ASSERT_EQ(SpustFst(CiselnikFst() << QStringLiteral("--fst") << cil << kVzorkyFst + QStringLiteral("/ZDROJ")).Kod, 0);
    const TBehFst zpet = SpustFst(CiselnikFst() << QStringLiteral("--strom") << cil);
    ASSERT_EQ(zpet.Kod, 0) << zpet.Chyby.toStdString();
    // The export makes the shares whole: the sample's BK of 2b1 with 0 takes
    // 1 from its BK with 50.
    QStringList puvodniRadky = puvodni.Radky;
    // Changes the expected lines, not the loaded ones. The tabs on both sides bind the whole
    // field, so "ZAST=0" cannot match inside a longer value. The order of the two replacements
    // does not matter: 50 becomes 49 and 0 becomes 1, and neither result is what the other one
    // looks for. The sum of the shares stays 50.
    for (QString& r : puvodniRadky)
        if (r.contains(QStringLiteral("ODD 2b1 Skup: 2b1 Etáž:  1  Drev: BK"))) {
            r.replace(QStringLiteral("\tZAST=50\t"), QStringLiteral("\tZAST=49\t"));
            r.replace(QStringLiteral("\tZAST=0\t"), QStringLiteral("\tZAST=1\t"));
        }
    const QStringList ocekavane = StromFst(puvodniRadky);
    const QStringList nactene = StromFst(zpet.Radky);
    // Without this, two empty lists would pass the loop below without a single comparison.
    EXPECT_GT(ocekavane.size(), 100);
    // Runs to the longer of the two lists. Past its end a list gives an empty string, so a missing
    // or surplus line fails with its text instead of reading out of range.
    for (qsizetype i = 0; i < std::max(ocekavane.size(), nactene.size()); ++i)
        EXPECT_EQ(nactene.value(i).toStdString(), ocekavane.value(i).toStdString());
}

// Copies the sample set into a directory of its own: the layouts write
// into the set's exchange directory beside it.
QString KopieVzorku(const QTemporaryDir& tmp)
{
    // The copy lies in the caller's temporary directory and goes away with it, so `tmp` must
    // outlive each use of the returned path.
    const QDir vzor(kVzorkyFst + QStringLiteral("/ZDROJ"));
    const QString cil = tmp.filePath(QStringLiteral("ZDROJ"));
    QDir().mkpath(cil);
    for (const QString& f : vzor.entryList(QDir::Files))
        QFile::copy(vzor.filePath(f), QDir(cil).filePath(f));
    return cil;
}

// Every data file's header states as many columns as each record has
// values and as many records as follow; the catalogue lists every other
// file with its size.
void OverSadu(const QString& adresar)
{
    // The expected catalogue entries, "name,size", taken from the directory itself. The catalogue
    // is left out as it does not list itself. The order matters, as the lists are compared as
    // joined text: names sorted without regard to case, so cis_003.FST comes between BZL.FST and
    // CPP.FST.
    QStringList soubory;
    for (const QFileInfo& f : QDir(adresar).entryInfoList({QStringLiteral("*.FST")}, QDir::Files, QDir::Name | QDir::IgnoreCase))
        if (f.fileName() != QLatin1String("KATALOG.FST"))
            soubory << f.fileName() + QLatin1Char(',') + QString::number(f.size());
    QFile katalog(QDir(adresar).filePath(QStringLiteral("KATALOG.FST")));
    ASSERT_TRUE(katalog.open(QIODevice::ReadOnly));
    QStringList radky = QString::fromLatin1(katalog.readAll()).split(QStringLiteral("\r\n"));
    // The text ends with CR LF, so the last piece is empty and would otherwise count as a file.
    radky.removeLast();
    ASSERT_GE(radky.size(), 3);
    EXPECT_EQ(radky[2].toInt(), soubory.size());
    QStringList uvedene;
    // The first three lines are the year, the separator and the number of files. Of each entry
    // just the first two fields, name and size, are compared; whatever follows is ignored.
    for (const QString& r : radky.mid(3))
        uvedene << r.section(QLatin1Char(','), 0, 1);
    EXPECT_EQ(uvedene.join(QLatin1Char(' ')).toStdString(), soubory.join(QLatin1Char(' ')).toStdString());
    for (const char* jmeno : {"PP.FST", "BZL.FST", "JP.FST", "LHC.FST", "OST.FST", "CPP.FST", "CPB.FST", "CPJ.FST", "MAJ.FST"}) {
        QFile f(QDir(adresar).filePath(QLatin1String(jmeno)));
        // Not every layout writes all of these files. Which ones must exist is for the caller to
        // check.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        QList<QByteArray> r = f.readAll().split('\n');
        ASSERT_EQ(r.takeLast(), QByteArray()) << jmeno;
        const int n = r.value(2).trimmed().toInt();
        const int m = r.value(3 + n).trimmed().toInt();
        EXPECT_EQ(r.size() - 4 - n, m) << jmeno;
        // chopped(1) takes off the "\r" left by the split. "601@Les" has one "@", so two values; a
        // file without columns must have no "@" in its records.
        for (const QByteArray& z : r.mid(4 + n))
            EXPECT_EQ(z.chopped(1).count('@') + (n > 0 ? 1 : 0), n) << jmeno << ": " << z.toStdString();
    }
}

TEST(LhcInfoFst, LayoutsGoToTheUnitsExchangeDirectoryAndComeBack)
{
    // One layout: the version given to --fst, whether --gmb is added, the directory expected
    // inside the set, files that must and must not be there, and the DruhZdrojeDat the written set
    // shows when loaded back.
    struct TPripad {
        const char* Verze;
        bool Gmb;
        const char* Adresar;
        QStringList Soubory;
        QStringList Chybi;
        const char* Druh;
    };
    const TPripad pripady[] = {
        {"2000", false, "PLAVA", {"CPP.FST", "CPB.FST", "CPJ.FST", "MAJ.FST", "cis_003.FST", "cis_031.FST", "cis_032.FST"}, {}, "8"},
        {"1999", false, "PLAVA", {"MAJ.FST", "OST.FST", "LHC.FST", "cis_016.FST", "cis_030.FST"}, {"CPP.FST", "cis_031.FST"}, "4"},
        {"1999", true, "PLAVAGMB", {"OST.FST", "LHC.FST"}, {"MAJ.FST"}, "4"},
    };
    for (const TPripad& p : pripady) {
        QTemporaryDir tmp;
        const QString zdroj = KopieVzorku(tmp);
        // --fst gets a version here, not a directory as in the tests above; the target then
        // follows from the set's own path, which is why each case works on a fresh copy.
        QStringList argumenty = CiselnikFst() << QStringLiteral("--nastaveni") << kVzorkyFst << QStringLiteral("--fst")
                                              << QLatin1String(p.Verze);
        if (p.Gmb)
            argumenty << QStringLiteral("--gmb");
        const TBehFst puvodni = SpustFst(argumenty << zdroj);
        ASSERT_EQ(puvodni.Kod, 0) << puvodni.Chyby.toStdString();
        const QString sada = QDir(zdroj).filePath(QLatin1String(p.Adresar));
        for (const QString& soubor : p.Soubory)
            EXPECT_TRUE(QFile::exists(QDir(sada).filePath(soubor))) << p.Verze << " " << soubor.toStdString();
        for (const QString& soubor : p.Chybi)
            EXPECT_FALSE(QFile::exists(QDir(sada).filePath(soubor))) << p.Verze << " " << soubor.toStdString();
        OverSadu(sada);
        // The closing line names the folder the files went to.
        EXPECT_TRUE(puvodni.Chyby.endsWith(QStringLiteral("Zapsáno do složky „%1“: KATALOG.FST a soubory v něm uvedené.\n").arg(sada)))
            << puvodni.Chyby.toStdString();
        const TBehFst zpet = SpustFst(CiselnikFst() << sada);
        ASSERT_EQ(zpet.Kod, 0) << zpet.Chyby.toStdString();
        EXPECT_TRUE(zpet.Radky.contains(QStringLiteral("DruhZdrojeDat\t") + QLatin1String(p.Druh))) << p.Verze;
        EXPECT_EQ(Souhrn(zpet.Radky), Souhrn(puvodni.Radky)) << p.Verze;
    }
}

TEST(LhcInfoFst, Plava97CodeListsDescribeTheirColumns)
{
    QTemporaryDir tmp;
    const QString zdroj = KopieVzorku(tmp);
    const TBehFst beh = SpustFst(CiselnikFst() << QStringLiteral("--nastaveni") << kVzorkyFst << QStringLiteral("--fst")
                                               << QStringLiteral("97") << zdroj);
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    const QDir sada(QDir(zdroj).filePath(QStringLiteral("PLAVA")));
    // This layout has no LHC.FST, so unlike the other layouts it is not loaded back here; the test
    // looks at the bytes of the files instead.
    for (const char* soubor : {"LHC.FST", "OST.FST", "cis_018.FST", "cis_028.FST"})
        EXPECT_FALSE(QFile::exists(sada.filePath(QLatin1String(soubor)))) << soubor;
    struct TPripad {
        const char* Soubor;
        QByteArray Zacatek; // code page 852: "ó" is A2, "Č" AC, "ý" EC
    };
    // The literals are broken after some escapes because a hexadecimal escape takes every hex
    // digit that follows: "\xa2d" would be one character too large for a byte, while "\xa2" "d"
    // gives the two bytes meant. "\xa0zev" needs no break, as "z" is no hex digit.
    for (const TPripad& p : {TPripad{"cis_003.FST", "DREVINY\r\n4\r\nK\xa2" "d\r\nZkratka\r\n\xac" "esk\xec n\xa0zev\r\n"},
                             TPripad{"cis_004.FST", "\r\n2\r\nK\xa2" "d\r\nDruh pozemku dle KN\r\n@\r\n"},
                             TPripad{"cis_008.FST", "\r\n2\r\nKOD\r\nPOPIS\r\n@\r\n"}}) {
        QFile f(sada.filePath(QLatin1String(p.Soubor)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << p.Soubor;
        EXPECT_TRUE(f.readAll().startsWith(p.Zacatek)) << p.Soubor;
    }
    QFile katalog(sada.filePath(QStringLiteral("KATALOG.FST")));
    ASSERT_TRUE(katalog.open(QIODevice::ReadOnly));
    // The separator thus stands on the first line instead of the second. OverSadu reads the number
    // of files from the third line and would not fit this catalogue.
    EXPECT_TRUE(katalog.readAll().startsWith(",\r\n")); // no year line
}

} // namespace
