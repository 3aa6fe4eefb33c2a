// The conversion of chosen LHP 160 record files: two files of one unit
// give the compartments of both, a file that is not there stops the run
// before anything is written.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "platform/text/codepage.h"
#include "storage/lhp160/reader.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace ostrapatest;

// One record of unit 612403: compartment, subcompartment, group, species.
QByteArray Zaznam(const char* odd, const char* dil, const char* drevina)
{
    // Field number to text. Fields 2 to 5 together spell the unit: 6, 12, 40, 3 give 612403. Only
    // fields 7, 8 and 23 differ between records.
    const std::map<int, QString> pole{{1, "ZKUS."}, {2, "6"}, {3, "12"}, {4, "40"}, {5, "3"}, {6, "01"}, {64, "02"},
                                      {7, odd},     {8, dil}, {10, "205"}, {31, "012"}, {16, "1"}, {17, "0400"},
                                      {18, "050"},  {23, drevina}, {24, "100"}};
    // Fields missing from the map stay blank, as the whole record starts as 160 spaces.
    QByteArray r(160, ' ');
    for (const auto& [n, v] : pole) {
        // Pozice counts columns from 1, the byte array from 0, hence od - 1.
        const auto [od, sirka] = storage::TUnivStareLHP::Pozice(n);
        // The text is padded or cut to exactly the field's width. CP852 has one byte per
        // character, so the replacement never shifts the fields behind it and the record keeps its
        // 160 bytes.
        r.replace(od - 1, sirka, platform::ToCp852(v.leftJustified(sirka, QLatin1Char(' '), true)));
    }
    return r + "\r\n";
}

void Zapis(const QString& soubor, const QByteArray& obsah)
{
    QFile f(soubor);
    // ASSERT needs a void function and leaves only this one: the failure is recorded, but the
    // calling test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

TEST(Lhp160, TwoFilesOfOneUnitGiveTheCompartmentsOfBoth)
{
    QTemporaryDir t;
    const QString program = t.filePath(QStringLiteral("program"));
    QDir().mkpath(program);
    // A link, not a copy: PRAZDDATA here is the shared sample directory itself, so the test must
    // not change anything under it.
    QFile::link(kVzorky + QStringLiteral("/PRAZDDATA"), QDir(program).filePath(QStringLiteral("PRAZDDATA")));
    QDir().mkpath(t.filePath(QStringLiteral("stara")));
    const QString prvni = t.filePath(QStringLiteral("stara/612403.01V"));
    const QString druhy = t.filePath(QStringLiteral("stara/612403.03V"));
    // Compartments 1 and 2 are in the first file and 3 only in the second, so a run that read just
    // one file would show in the list of compartments.
    Zapis(prvni, Zaznam("001", "a", "SM ") + Zaznam("002", "a", "BK "));
    Zapis(druhy, Zaznam("003", "a", "DB "));
    const auto spust = [&](const QStringList& argumenty, QString& chyby, QString& vystup) {
        QTextStream out(&vystup), err(&chyby);
        const int kod = ostrapa::SpustDavku(
            QStringList{QStringLiteral("--ciselnik"), kVzorky + QStringLiteral("/CISELNIK"), QStringLiteral("--batch")} + argumenty,
            program, out, err);
        out.flush();
        err.flush();
        return kod;
    };
    struct Pripad {
        QString Prevod;
        int Generace;
        QString Konec;
    };
    // Generace is the number RozpoznejZdroj must return for the written set: 2 after lhp160-98, 1
    // after lhp160-97.
    const Pripad pripady[] = {{QStringLiteral("lhp160-98"), 2, QStringLiteral("Operace z věty LHP 160 do zevlu 98 provedena")},
                              {QStringLiteral("lhp160-97"), 1, QStringLiteral("Operace z věty LHP 160 do zevlu 97 provedena")}};
    for (const Pripad& p : pripady) {
        const QString cil = t.filePath(QStringLiteral("data/") + p.Prevod);
        QString chyby, vystup;
        ASSERT_EQ(spust({p.Prevod, cil, prvni, druhy}, chyby, vystup), 0) << p.Prevod.toStdString() << chyby.toStdString();
        // Only the last line is compared; lines the conversion prints before it are left open.
        EXPECT_EQ(vystup.trimmed().section(QLatin1Char('\n'), -1), p.Konec);
        EXPECT_EQ(forest::RozpoznejZdroj(cil), p.Generace);
        QStringList cisla = forest::CislaOddeleniParadox(cil);
        for (QString& c : cisla)
            c = c.trimmed();
        // The codes 001, 002 and 003 of the records come back without leading zeros, in this
        // order.
        EXPECT_EQ(cisla, (QStringList{"1", "2", "3"})) << p.Prevod.toStdString();
    }
    // With P0110 the stand groups take the areas of the polygons of their
    // subcompartment; the compartments the table lacks are reported.
    const auto skupina = [](const QString& sada) {
        // Reads the first row only: the name of the group and its area.
        platform::db::TTable ps;
        ps.SetTableName(QDir(sada).filePath(QStringLiteral("PS.DB")));
        ps.SetReadOnly(true);
        ps.Open();
        ps.First();
        return std::make_pair(ps.FieldByName(QStringLiteral("PSK")).AsString().trimmed(),
                              ps.FieldByName(QStringLiteral("PSK_P")).AsFloat());
    };
    // The name is taken from the set converted above, so the P0110 rows match the group exactly as
    // the conversion writes it.
    const QString psk = skupina(t.filePath(QStringLiteral("data/lhp160-98"))).first;
    const QString p0110 = t.filePath(QStringLiteral("gis/P0110.DBF"));
    QDir().mkpath(t.filePath(QStringLiteral("gis")));
    // Two polygons of one group, 1.5 and 2, must add up to 3.5. Compartments 2 and 3 get no row;
    // the message about 2 is checked below.
    VytvorTabulku(p0110, {"ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA"}, {{"1", "x", "a", psk, "1.5"}, {"1", "x", "a", psk, "2"}},
                  {{"ODDELENI", platform::db::TFieldType::ftInteger}, {"PLOCHA", platform::db::TFieldType::ftFloat}});
    {
        QString chyby, vystup;
        const QString cil = t.filePath(QStringLiteral("data/sp0110"));
        ASSERT_EQ(spust({QStringLiteral("lhp160-98"), cil, prvni, druhy, QStringLiteral("--p0110"), p0110}, chyby, vystup), 0)
            << chyby.toStdString();
        EXPECT_DOUBLE_EQ(skupina(cil).second, 3.5);
        EXPECT_TRUE(chyby.contains(QStringLiteral("ZPRAVA Oddělení \"2\" neni v P0110."))) << chyby.toStdString();
        // The 97 conversion does not take --p0110. The exit code is 2 here, unlike the 1 for an
        // input file that is not there.
        EXPECT_EQ(spust({QStringLiteral("lhp160-97"), t.filePath(QStringLiteral("data/x97")), prvni, QStringLiteral("--p0110"), p0110},
                        chyby, vystup),
                  2);
    }

    // A file not there: refused before anything is written.
    QString chyby, vystup;
    const QString cil = t.filePath(QStringLiteral("data/nic"));
    // The first file exists and only the second is missing, so the refusal has to come before the
    // first one is converted into the target.
    EXPECT_EQ(spust({QStringLiteral("lhp160-98"), cil, prvni, t.filePath(QStringLiteral("stara/neni.02V"))}, chyby, vystup), 1);
    EXPECT_TRUE(chyby.contains(QStringLiteral("neni.02V\"starého LHP byl špatně vybrán."))) << chyby.toStdString();
    // The parent directory data is there from the earlier runs; it is the target itself that must
    // not have been created.
    EXPECT_FALSE(QFileInfo::exists(cil));
}

} // namespace
