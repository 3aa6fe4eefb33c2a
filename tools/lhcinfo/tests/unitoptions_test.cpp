// lhcinfo's unit-service outputs after the summary: the unit-wide counts,
// the print settings of PHS.ini and the owner list.
#include "tools/lhcinfo/tests/beh.h"

#include "platform/ini/inifile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using lhcinfotest::kVzorky;
using lhcinfotest::Spust;
using lhcinfotest::TBeh;
using lhcinfotest::Zaklad;

// The output lines after the summary's last line (PSK_P).
QStringList PoSouhrnu(const QString& vystup)
{
    // Skipping empty parts drops the piece after the final newline, so list sizes in the tests
    // count real lines.
    const QStringList radky = vystup.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int i = 0;
    // If no PSK_P line exists, i stops at the list's size and mid() returns an empty list, so the
    // caller's comparison fails instead of reading past the end.
    while (i < radky.size() && !radky[i].startsWith(QLatin1String("PSK_P\t")))
        ++i;
    return radky.mid(i + 1);
}

TEST(LhcInfoUnitServices, CountsOfTheSampleAfterTheSummary)
{
    // The option stands anywhere among the arguments.
    const TBeh b = Spust(Zaklad() << kVzorky + QStringLiteral("/ZDROJ") << QStringLiteral("--pocty"));
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    // The whole list is compared, so a changed order or an additional line after the counts fails
    // as well.
    EXPECT_EQ(PoSouhrnu(b.Vystup), (QStringList{"PocetDrevinAHolin\t72", "PocetBezlesi\t2", "PocetJinychPozemku\t1",
                                                "PocetOstatnich\t1", "PocetCastiParcelSkupin\t29",
                                                "PocetCastiParcelBezlesi\t2", "PocetCastiParcelJinychPozemku\t1",
                                                "PocetMajitelu\t13"}));
}

TEST(LhcInfoUnitServices, PrintSettingsOfThePhsIni)
{
    // The test writes to PHS.ini, so it works on a temporary copy; PHS stays beside ZDROJ as in
    // the samples.
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("DATA"));
    lhcinfotest::Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), data + QStringLiteral("/ZDROJ"));
    lhcinfotest::Kopiruj(kVzorky + QStringLiteral("/PHS"), data + QStringLiteral("/PHS"));
    const TBeh bez = Spust(Zaklad() << QStringLiteral("--phsini") << data + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(bez.Kod, 0) << bez.Chyby.toStdString();
    const QStringList vychozi = PoSouhrnu(bez.Vystup);
    // The last of the 20 lines is Jazyk, which is printed separately after the properties.
    ASSERT_EQ(vychozi.size(), 20);
    EXPECT_EQ(vychozi.first(), QStringLiteral("Strana1\t0"));
    EXPECT_TRUE(vychozi.contains(QStringLiteral("levaPrava\t0")));
    EXPECT_TRUE(vychozi.contains(QStringLiteral("TisknoutMajitele\tTrue")));
    EXPECT_EQ(vychozi.last(), QStringLiteral("Jazyk\t0"));

    platform::IniFile ini(data + QStringLiteral("/PHS/PHS.ini"));
    // The page number "12a" is expected to come out as 12, and the answers NE and ANO as a changed
    // levaPrava, 3 instead of 0.
    for (const auto& [klic, hodnota] : {std::pair{"Cislovat_od_strany", "12a"}, std::pair{"Jednostr_jako_leve", "NE"},
                                        std::pair{"Oboustranne", "ANO"}, std::pair{"Tisk_Majitele", "NE"},
                                        std::pair{"Jazyk", "anglicky"}})
        ini.WriteString(QStringLiteral("Hosp_Kniha"), QString::fromLatin1(klic), QString::fromLatin1(hodnota));
    const TBeh s = Spust(Zaklad() << QStringLiteral("--phsini") << data + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(s.Kod, 0) << s.Chyby.toStdString();
    const QStringList radky = PoSouhrnu(s.Vystup);
    for (const char* r : {"Strana1\t12", "levaPrava\t3", "TisknoutMajitele\tFalse", "Jazyk\t2"})
        EXPECT_TRUE(radky.contains(QString::fromLatin1(r))) << r;
}

TEST(LhcInfoUnitServices, OwnersWithTheirStandRecords)
{
    const TBeh b = Spust(Zaklad() << QStringLiteral("--majitele") << kVzorky + QStringLiteral("/ZDROJ"));
    ASSERT_EQ(b.Kod, 0) << b.Chyby.toStdString();
    const QStringList radky = PoSouhrnu(b.Vystup);
    ASSERT_FALSE(radky.isEmpty());
    // Each owner line announces its records; owners in ascending code order.
    int i = 0, zaznamu = 0, kod = -1;
    // At the top of the loop i stands on an owner line; with n = 9 its records take the next 9
    // lines and the next owner is 10 lines on.
    while (i < radky.size()) {
        const QStringList majitel = radky[i].split(QLatin1Char('\t'));
        ASSERT_EQ(majitel.size(), 6) << radky[i].toStdString();
        EXPECT_EQ(majitel[0], QStringLiteral("Majitel"));
        // The comparison is strict, so a repeated code fails too; the start value -1 lets an owner
        // with code 0 come first.
        EXPECT_GT(majitel[2].toInt(), kod);
        kod = majitel[2].toInt();
        const int n = majitel[5].toInt();
        for (int j = 1; j <= n; ++j) {
            // value() gives an empty string past the end, so an announced count that is too high
            // fails the size check below rather than indexing out of range.
            const QStringList z = radky.value(i + j).split(QLatin1Char('\t'));
            // This split keeps empty parts, so a record with an empty PSK still has 7 fields.
            ASSERT_EQ(z.size(), 7) << radky.value(i + j).toStdString();
            EXPECT_EQ(z[0], QStringLiteral("MajPoPorostech"));
            EXPECT_EQ(z[1], majitel[1]);
            EXPECT_EQ(z[2], majitel[2]);
        }
        zaznamu += n;
        i += n + 1;
    }
    EXPECT_EQ(zaznamu, 25);
    // The forest manager's code 0 of the owner's stands as "0".
    EXPECT_TRUE(radky.contains(QString::fromUtf8("Majitel\t2\t1\tMěsto Nové Město na Moravě\t0\t9")));
    // The trailing tab belongs to the expected line: it precedes the empty PSK field.
    EXPECT_TRUE(radky.contains(QStringLiteral("MajPoPorostech\t2\t1\t4\tc\t4\t")));
}

} // namespace
