// A unit read from a directory of exchange files: the compartment index
// over PP, BZL and JP, and compartments built by number.
#include "unit/core/zdrojfst.h"
#include "unit/core/fstrejstrikvrd.h"

#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/fst/fstwriter.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace forest {
namespace {

class ZdrojFst : public ModelTest {
protected:
    void Zapis(const char* jmeno, const QStringList& sloupce, const QList<QStringList>& radky)
    {
        storage::TZapisovacDatFST z(tmp_.filePath(QLatin1String(jmeno)), sloupce);
        for (const QStringList& r : radky)
            z.PridejRadek(r);
        QString chyba;
        ASSERT_TRUE(z.Dokonci(chyba));
    }

    void SetUp() override
    {
        Zapis("LHC.FST", {"LHC_KOD", "LHC_NAZ"}, {{"601", "Horní Les"}});
        Zapis("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ZAST"},
              {{"601", "1", "a", "1", "1", "1", "SM", "80"}, {"601", "1", "a", "1", "1", "1", "BK", "20"},
               {"601", "3", "b", "2", "1", "1", "DB", "100"}});
        Zapis("BZL.FST", {"ODD", "DIL", "POR", "BZL", "BZL_P"}, {{"1", "a", "1", "7", "0.20"}, {"2", "c", "1", "3", "1.50"}});
        Zapis("JP.FST", {"ODD", "DIL", "POR", "JP", "JP_P"}, {{"4", "", "", "1", "0.30"}});
    }

    static int Pocet(TLesniMnozina* m) { return m ? m->PocetPrvku() : -1; }

    QTemporaryDir tmp_;
    framework::TOwned<TLHC> lhc_{new TLHCMoje()};
};

TEST_F(ZdrojFst, IndexAndCompartmentsByNumber)
{
    TZdrojFST zdroj;
    QString chyba;
    ASSERT_TRUE(zdroj.Pripoj(tmp_.path(), false, lhc_.get(), chyba));
    zdroj.VytvorRejstrik();
    EXPECT_EQ(zdroj.SeznamOddeleni(), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(zdroj.Rejstrik(QStringLiteral("PP.FST")).keys(), QList<int>({1, 3}));
    EXPECT_EQ(zdroj.Rejstrik(QStringLiteral("bzl.fst")).keys(), QList<int>({1, 2}));

    // Compartment 3 (read after 1 would be, so the jump is real), then 1.
    TOddeleni* odd = zdroj.NactiOddeleni(3);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->ODD, 3);
    EXPECT_EQ(lhc_->LHC_NAZ, QStringLiteral("Horní Les"));
    EXPECT_EQ(lhc_->PUVOD_DAT, QStringLiteral("IS 98")); // also from the stand file's LHC_KOD
    EXPECT_EQ(Pocet(odd->DilecMN()), 1);

    odd = zdroj.NactiOddeleni(1);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(lhc_->GetOddeleniMN()->PocetPrvku(), 1); // one compartment at a time
    auto* dilec = odd->DilecMN()->Aktualni<TDilec>();
    ASSERT_NE(dilec, nullptr);
    auto* porost = dilec->GetPorostMN()->Aktualni<TPorost>();
    ASSERT_NE(porost, nullptr);
    EXPECT_EQ(Pocet(porost->GetBezlesiMN()), 1); // compartment 1's non-forest row only
    auto* etaz = lhc_->AktualniEtazKdyzJe();
    ASSERT_NE(etaz, nullptr);
    EXPECT_EQ(Pocet(etaz->GetDrevinaMN()), 2);

    // Only in BZL.FST: its non-forest row and no stand records.
    odd = zdroj.NactiOddeleni(2);
    ASSERT_NE(odd, nullptr);
    ASSERT_NE(lhc_->AktualniPorostKdyzJe(), nullptr);
    EXPECT_EQ(Pocet(lhc_->AktualniPorostKdyzJe()->GetBezlesiMN()), 1);
    EXPECT_EQ(Pocet(lhc_->AktualniPorostKdyzJe()->GetPorostniSkupinaMN()), 0);

    // Only in JP.FST, without designations: under stand "-" of subcompartment "-".
    odd = zdroj.NactiOddeleni(4);
    ASSERT_NE(odd, nullptr);
    TPorost* jine = lhc_->AktualniPorostKdyzJe();
    ASSERT_NE(jine, nullptr);
    EXPECT_EQ(jine->POR, QStringLiteral("-"));
    EXPECT_EQ(Pocet(jine->GetJinyPozemekMN()), 1);

    EXPECT_EQ(zdroj.NactiOddeleni(9), nullptr);
    EXPECT_TRUE(zdroj.Chyby().isEmpty());
}

// The smallest compartment the three readers stand at: all at their end
// after the index was built; after compartment 1 the stand file stands at 3,
// the non-forest file at 2 and the other-land file (without 1) at its end.
TEST_F(ZdrojFst, TheSmallestCompartmentOfTheReaders)
{
    TZdrojFST zdroj;
    QString chyba;
    ASSERT_TRUE(zdroj.Pripoj(tmp_.path(), false, lhc_.get(), chyba));
    zdroj.VytvorRejstrik();
    EXPECT_EQ(zdroj.NejmensiOddeleniFST(), 30000);
    ASSERT_NE(zdroj.NactiOddeleni(1), nullptr);
    EXPECT_EQ(zdroj.NejmensiOddeleniFST(), 2);
    ASSERT_NE(zdroj.NactiOddeleni(4), nullptr);
    EXPECT_EQ(zdroj.NejmensiOddeleniFST(), 30000);
}

// With an auxiliary directory the index is written there once built; a
// complete cache newer than the data files is then read instead of any data
// line; one older than a data file (a compartment added since) or an
// incomplete one is built again and written anew.
TEST_F(ZdrojFst, TheIndexIsCachedInTheAuxiliaryDirectory)
{
    QTemporaryDir pom;
    const QString d = pom.filePath(QStringLiteral("POM"));
    QMap<int, qint64> pp;
    {
        TZdrojFST zdroj;
        zdroj.AdresarPomDat = d;
        QString chyba;
        ASSERT_TRUE(zdroj.Pripoj(tmp_.path(), false, lhc_.get(), chyba));
        zdroj.VytvorRejstrik();
        pp = zdroj.Rejstrik(QStringLiteral("PP.FST"));
    }
    for (const char* soubor : {"OddSezn.VRD", "PPFST.VRD", "BZLFST.VRD", "JPFST.VRD"})
        EXPECT_TRUE(QFileInfo::exists(QDir(d).filePath(QLatin1String(soubor)))) << soubor;
    bool nalezen = false;
    EXPECT_EQ(NactiSeznamZVrd(QDir(d).filePath(QStringLiteral("OddSezn.VRD")), nalezen),
              QStringList({"  1", "  2", "  3", "  4"}));
    EXPECT_TRUE(nalezen);

    auto rejstrik = [&] {
        TZdrojFST zdroj;
        zdroj.AdresarPomDat = d;
        QString chyba;
        EXPECT_TRUE(zdroj.Pripoj(tmp_.path(), false, lhc_.get(), chyba));
        zdroj.VytvorRejstrik();
        return std::pair{zdroj.SeznamOddeleni(), zdroj.Rejstrik(QStringLiteral("PP.FST"))};
    };
    // The data files older than the cache: the cache is read (its list,
    // changed here, is what comes back).
    ASSERT_TRUE(UlozSeznamDoVrd({"  1", "  2", "  3", "  4", "  7"}, QDir(d).filePath(QStringLiteral("OddSezn.VRD"))));
    const QDateTime drive = QDateTime::currentDateTime().addSecs(-60);
    for (const char* soubor : {"PP.FST", "BZL.FST", "JP.FST"}) {
        QFile f(tmp_.filePath(QLatin1String(soubor)));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(drive, QFileDevice::FileModificationTime)) << soubor;
    }
    auto [seznam, offsety] = rejstrik();
    EXPECT_EQ(seznam, QList<int>({1, 2, 3, 4, 7}));
    EXPECT_EQ(offsety, pp);

    // A compartment added to the stand file since: built again and rewritten.
    Zapis("PP.FST", {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ZAST"},
          {{"601", "9", "a", "1", "1", "1", "SM", "100"}});
    std::tie(seznam, offsety) = rejstrik();
    EXPECT_EQ(seznam, QList<int>({1, 2, 4, 9})); // 1 and 2 from the non-forest file
    EXPECT_EQ(offsety.keys(), QList<int>({9}));
    EXPECT_TRUE(NactiSeznamZVrd(QDir(d).filePath(QStringLiteral("OddSezn.VRD")), nalezen).contains(QStringLiteral("  9")));

    ASSERT_TRUE(QFile::remove(QDir(d).filePath(QStringLiteral("JPFST.VRD"))));
    std::tie(seznam, offsety) = rejstrik();
    EXPECT_EQ(seznam, QList<int>({1, 2, 4, 9}));
    EXPECT_EQ(offsety.keys(), QList<int>({9}));
    EXPECT_TRUE(QFileInfo::exists(QDir(d).filePath(QStringLiteral("JPFST.VRD"))));
}

// Lines name=value come back with the name padded to three characters and
// sorted; a line without a name is left as it is; no file, no list.
TEST(FstIndexCache, NameValueListsArePaddedAndSorted)
{
    QTemporaryDir d;
    const QString soubor = d.filePath(QStringLiteral("X.VRD"));
    ASSERT_TRUE(UlozSeznamDoVrd({"12=40", "5=X", "=7", "bez"}, soubor));
    bool nalezen = false;
    EXPECT_EQ(NactiSeznamHodnotZVrd(soubor, nalezen), QStringList({"  5=X", " 12=40", "=7", "bez"}));
    EXPECT_TRUE(nalezen);
    EXPECT_TRUE(NactiSeznamZVrd(d.filePath(QStringLiteral("NENI.VRD")), nalezen).isEmpty());
    EXPECT_FALSE(nalezen);
    TRejstrikFST r;
    EXPECT_FALSE(NactiRejstrikFSTZVrd(QString(), r)); // no directory: nothing read
}

TEST_F(ZdrojFst, MissingDirectoryAndFiles)
{
    TZdrojFST zdroj;
    QString chyba;
    const QString neni = tmp_.filePath(QStringLiteral("NENI"));
    EXPECT_FALSE(zdroj.Pripoj(neni, true, lhc_.get(), chyba));
    EXPECT_EQ(chyba, QStringLiteral("Adresář PLAVA \"%1\" neexistuje.").arg(neni));

    QFile::remove(tmp_.filePath(QStringLiteral("BZL.FST")));
    ASSERT_TRUE(zdroj.Pripoj(tmp_.path(), true, lhc_.get(), chyba));
    zdroj.VytvorRejstrik();
    EXPECT_EQ(zdroj.SeznamOddeleni(), QList<int>({1, 3, 4}));
    ASSERT_NE(zdroj.NactiOddeleni(1), nullptr);
    EXPECT_EQ(lhc_->PUVOD_DAT, QStringLiteral("IS 97"));
    EXPECT_TRUE(lhc_->LHC_NAZ.isEmpty()); // the PLAVA 97 set has no unit file
}

// A data file whose header is damaged is named instead of reading as empty.
TEST_F(ZdrojFst, ADamagedHeaderIsReported)
{
    QFile jp(tmp_.filePath(QStringLiteral("JP.FST")));
    ASSERT_TRUE(jp.open(QIODevice::WriteOnly));
    jp.write("@\r\n&\r\n2\r\nODD\r\nJP\r\n1@4\r\n");
    jp.close();
    TZdrojFST zdroj;
    QString chyba;
    EXPECT_FALSE(zdroj.Pripoj(tmp_.path(), false, lhc_.get(), chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("JP.FST")) && chyba.contains(QStringLiteral("na 6. řádku")))
        << chyba.toStdString();
}

// "Vyber si sam.": the user chooses the directory; a cancel opens nothing.
TEST_F(ZdrojFst, TheDirectoryChosenByTheUser)
{
    platform::ScriptedInteraction ui;
    TZdrojFST zdroj;
    zdroj.AdresarNastaveni = tmp_.path();
    QString chyba;
    ui.QueuePath(tmp_.path());
    ASSERT_TRUE(zdroj.Pripoj(QStringLiteral("Vyber si sam."), false, lhc_.get(), chyba));
    EXPECT_EQ(zdroj.AdresarStandardu(), tmp_.path());
    zdroj.VytvorRejstrik();
    EXPECT_EQ(zdroj.SeznamOddeleni(), QList<int>({1, 2, 3, 4}));

    EXPECT_FALSE(zdroj.Pripoj(QStringLiteral("Vyber si sam."), false, lhc_.get(), chyba));
    EXPECT_EQ(chyba, QStringLiteral("Adresář PLAVA \"NicSeNavybralo\" neexistuje."));
    EXPECT_EQ(ui.Texts(QStringLiteral("dir")).size(), 2);
}

} // namespace
} // namespace forest

namespace forest {
namespace {

// The unit object recognises the directory (kind 8 with the 2000
// catalogue) and walks its compartments in ascending order.
TEST_F(ZdrojFst, TheUnitObjectWalksTheDirectory)
{
    QString chyba;
    ASSERT_TRUE(storage::ZapisKatalogFST(tmp_.path(), QStringLiteral("2000"), chyba));
    TLesniCelek celek;
    ASSERT_TRUE(celek.Otevri(tmp_.path(), chyba)) << chyba.toStdString();
    EXPECT_EQ(celek.DruhZdrojeDat(), kZdrojFST2000);
    EXPECT_EQ(celek.LHC()->LHC_NAZ, QStringLiteral("Horní Les"));
    QList<int> cisla;
    QStringList zpravy;
    while (!celek.JeKonecOddeleni()) {
        TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
        ASSERT_NE(odd, nullptr);
        cisla << odd->ODD;
    }
    EXPECT_EQ(cisla, QList<int>({1, 2, 3, 4}));
    EXPECT_TRUE(zpravy.isEmpty());

    // by number: the walk goes on after it; a missing number gives nothing
    TOddeleni* treti = celek.NactiOddeleniCislo(QStringLiteral("3"), zpravy);
    ASSERT_NE(treti, nullptr);
    EXPECT_EQ(treti->ODD, 3);
    EXPECT_EQ(celek.NactiDalsiOddeleni(zpravy)->ODD, 4);
    EXPECT_EQ(celek.NactiOddeleniCislo(QStringLiteral("9"), zpravy), nullptr);
    EXPECT_EQ(celek.NactiOddeleniCislo(QStringLiteral("x"), zpravy), nullptr);
}

} // namespace
} // namespace forest
