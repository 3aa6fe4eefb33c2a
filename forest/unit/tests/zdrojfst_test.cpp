// A unit read from a directory of exchange files: the compartment index
// over PP, BZL and JP, and compartments built by number.
#include "forest/unit/zdrojfst.h"

#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/fst/fstwriter.h"

#include <gtest/gtest.h>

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
