// The programs' volume outputs under and over bark, run as a user runs them
// on the sample unit and on the same unit stored under bark (units.h), read
// back with pxlib and pdftotext, against values worked out by hand from the
// sample's sources (samples/sources/unit). Over bark the unit's stock is
// 56560 m3, its regeneration fellings 2516 and its thinnings 834; under
// bark each species row is converted and rounded by itself and the rows add
// up to 50661, 2265 and 747. Stand 1a1 holds spruce 852 -> 775 and pine
// 754 -> 685 with the thinnings 44 -> 40 and 29 -> 26.
#include "tools/volumes/tests/units.h"

#include "programs/melvoj/tests/pxtable.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>

namespace {

const QString kBin = QStringLiteral(VARDO_BIN_DIR);

// The programs in a directory of their own (their settings are written
// there), beside the code lists; the unit under test beside it.
struct TInstalace {
    QTemporaryDir tmp;
    QString bin = tmp.filePath(QStringLiteral("bin"));
    QString data;

    explicit TInstalace(bool podKurou)
    {
        data = podKurou ? barktest::KopieVzorkuPodKurou(tmp.path()) : barktest::KopieVzorku(tmp.path());
        QDir().mkpath(bin);
        for (const char* program : {"sorvek", "brandul", "fendrik", "mordan"}) {
            const QString cil = bin + QLatin1Char('/') + QLatin1String(program);
            if (::link(QFile::encodeName(kBin + QLatin1Char('/') + QLatin1String(program)).constData(), QFile::encodeName(cil).constData()) != 0)
                EXPECT_TRUE(QFile::copy(kBin + QLatin1Char('/') + QLatin1String(program), cil)) << program;
        }
        QFile::link(QStringLiteral(VARDO_SAMPLES_DIR) + QStringLiteral("/CISELNIK"), bin + QStringLiteral("/CISELNIK"));
    }

    // Runs a program of the directory; its standard output.
    QString Spust(const char* program, const QStringList& argumenty) const
    {
        QProcess p;
        p.start(bin + QLatin1Char('/') + QLatin1String(program), argumenty);
        EXPECT_TRUE(p.waitForFinished(120000)) << program;
        EXPECT_EQ(p.exitCode(), 0) << program << " " << argumenty.join(' ').toStdString() << "\n"
                                   << p.readAllStandardError().toStdString();
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // The values of `sloupce` in the row of the table whose `klic` columns
    // hold `hodnoty`, as pxlib reads them, joined by blanks.
    QString Hodnoty(const QString& tabulka, const QStringList& klic, const QStringList& hodnoty, const QStringList& sloupce) const
    {
        const melvoj::TPxTable t = melvoj::ReadWithPxlib(QFileInfo(tabulka).path(), QFileInfo(tabulka).fileName());
        const auto index = [&t](const QString& jmeno) { return t.columns.indexOf(jmeno); };
        for (const auto& r : t.rows) {
            bool shoda = true;
            for (qsizetype i = 0; i < klic.size(); ++i)
                shoda = shoda && r[index(klic[i])].toString().trimmed() == hodnoty[i];
            if (!shoda)
                continue;
            QStringList v;
            for (const QString& s : sloupce)
                v << r[index(s)].toString();
            return v.join(QLatin1Char(' '));
        }
        return QStringLiteral("no row ") + hodnoty.join(QLatin1Char(' ')) + QStringLiteral(" in ") + tabulka;
    }
    QString Tabulka(const char* cesta) const { return QDir(data).filePath(QLatin1String(cesta)); }
};

// The stock and thinning of a species' line on the first page of the
// management book: the last two numbers of its first line.
QString RadekKnihy(const QString& pdf, const char* drevina)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    const QRegularExpression radek(QStringLiteral("\\s%1\\s.*\\s(\\d+)\\s+(\\d+)\\s*$").arg(QLatin1String(drevina)),
                                   QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = radek.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1) + QLatin1Char(' ') + m.captured(2) : QStringLiteral("no line");
}

struct TVystup {
    const char* popis;
    std::function<QString(const TInstalace&)> zjisti;
    const char* ocekavano;
};

class VystupyObjemu : public ::testing::TestWithParam<bool> {};

TEST_P(VystupyObjemu, EveryProgramGivesTheVolumesWorkedOutByHand)
{
    const TInstalace i(GetParam());
    const QStringList vypocet{QStringLiteral("--batch"), i.data, QStringLiteral("--program"), i.bin, QStringLiteral("--vypocet"),
                              QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf")};
    const auto tabulka1 = [](const TInstalace& i) {
        return i.Hodnoty(i.Tabulka("Tabulky/TABULKA1.DB"), {QStringLiteral("Kateg")}, {QStringLiteral("Cel")},
                         {QStringLiteral("Zasoba"), QStringLiteral("Tez_Mytni"), QStringLiteral("Tez_Predmyt")});
    };
    const auto ukoly = [](const TInstalace& i, const char* odkorneno) {
        i.Spust("brandul", {QStringLiteral("--batch"), QStringLiteral("--data"), i.data, QStringLiteral("FVybHkPt"),
                            QStringLiteral("Ch_Odkor=") + QLatin1String(odkorneno), QStringLiteral("Provevpoty1")});
        return i.Hodnoty(i.Tabulka("vypocty/UkDo40.db"), {QStringLiteral("PSK")}, {QStringLiteral("1a1")},
                         {QStringLiteral("ZAS_CEL"), QStringLiteral("OBJEM_TEZ")});
    };
    const TVystup vystupy[] = {
        {"Sorvek, table 1 \"Cel\" under bark: stock, regeneration and thinning fellings",
         [&](const TInstalace& i) {
             i.Spust("sorvek", vypocet);
             return tabulka1(i);
         },
         "50661 2265 747"},
        {"Sorvek --s-kurou, the same over bark",
         [&](const TInstalace& i) {
             i.Spust("sorvek", QStringList(vypocet) << QStringLiteral("--s-kurou"));
             return tabulka1(i);
         },
         "56560 2516 834"},
        {"Brandul, UkDo40 of 1a1 with \"Tisknout odkorněná data\"", [&](const TInstalace& i) { return ukoly(i, "TRUE"); },
         "1460 66"},
        {"Brandul, the same without", [&](const TInstalace& i) { return ukoly(i, "FALSE"); }, "1606 73"},
        {"Brandul, the book's first page: spruce and pine of 1a1 (stock, thinning)",
         [](const TInstalace& i) {
             const QString pdf = i.tmp.filePath(QStringLiteral("kniha.pdf"));
             i.Spust("brandul", {QStringLiteral("--batch"), QStringLiteral("--data"), i.data, QStringLiteral("--pdf"), pdf,
                                 QStringLiteral("FVybTisk"), QStringLiteral("ComboBox1=3"), QStringLiteral("Edit1=1"),
                                 QStringLiteral("ButVse")});
             return RadekKnihy(pdf, "SM") + QStringLiteral(", ") + RadekKnihy(pdf, "BO");
         },
         "775 40, 685 26"},
        {"Fendrik, decade 1 from the stands' fellings",
         [](const TInstalace& i) {
             const QString out = i.Spust("fendrik", {QStringLiteral("--batch"), QStringLiteral("--nastaveni"), i.bin,
                                                     QStringLiteral("--obnovni"), QStringLiteral("skut"),
                                                     QStringLiteral("--vychovna"), QStringLiteral("skut"), i.data});
             const QRegularExpressionMatch m =
                 QRegularExpression(QStringLiteral("^dekada\\t1\\t(.*)$"), QRegularExpression::MultilineOption).match(out);
             return m.captured(1).replace(QLatin1Char('\t'), QLatin1Char(' '));
         },
         "2265.00 747.00 3012.00"},
        {"Mordan, TMORDAN of stand 1a1: stock and thinning",
         [](const TInstalace& i) {
             i.Spust("mordan", {QStringLiteral("--batch"), QStringLiteral("--nastaveni"), i.bin, i.data});
             return i.Hodnoty(i.Tabulka("Tabulky/TMORDAN.DB"),
                              {QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR")},
                              {QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("1")},
                              {QStringLiteral("Zasoba"), QStringLiteral("ObjTV")});
         },
         "1460 66"},
    };
    for (const TVystup& v : vystupy)
        EXPECT_EQ(v.zjisti(i).toStdString(), v.ocekavano) << v.popis;
}

INSTANTIATE_TEST_SUITE_P(Jednotky, VystupyObjemu, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "UlozenaPodKurou" : "Vzorek"; });

} // namespace
