// Exchange data-file lines imported onto a unit's entity tree: written as
// small files, read by the reader, imported pass by pass.
#include "unit/core/fstimport.h"

#include "forest/model/tests/modeltree.h"
#include "unit/core/tests/fstfiles.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/codepage.h"
#include "storage/fst/fstreader.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace forest {
namespace {

// One import object serves all calls in a test, so its settings and collected errors belong to the
// whole test. Importuj therefore sets every option it uses afresh on each call.
class FstImport : public ModelTest {
protected:

    // Writes the file (columns, then lines of values joined by "@") and
    // imports every line.
    void Importuj(const char* jmeno, const QStringList& sloupce, const QStringList& radky, bool nevytvaret = false)
    {
        const QString soubor = ZapisSouborFST(tmp_.path(), jmeno, sloupce, radky);
        storage::TPrenasecZeStandarduData ctenar(soubor);
        import_.JmenoTextFile = QLatin1String(jmeno);
        import_.PUVOD_DAT_PP = QStringLiteral("IS 98");
        // The character between multiple values is taken from the file's own header, so it has to
        // be copied from the opened reader before the first line is imported. Without it
        // "10&21&32" could not be split into three categories.
        import_.Oddelovac = ctenar.OddelovacMeziNasobnymiHodnotami();
        import_.NevytvaretNoveOddeleni = nevytvaret;
        // Assigned on every call because tests may replace lhc_ between imports, which would leave
        // the importer pointing at the old unit.
        import_.LesniCelek = lhc_.get();
        for (ctenar.NactiDalsiRadek(); !ctenar.Konec(); ctenar.NactiDalsiRadek())
            import_.Importuj(ctenar);
    }

    TOddeleni* Oddeleni() { return lhc_->GetOddeleniMN()->Aktualni<TOddeleni>(); }
    // The member of a set whose property has that value.
    template <class T>
    static T* Clen(TLesniMnozina* mnozina, const char* property, const QString& hodnota)
    {
        // Returns the first member that matches. The stored value is trimmed before the
        // comparison, so the caller passes designations without padding. A match of another type
        // than T gives null, just as no match does.
        for (int i = 0; i < mnozina->Count(); ++i)
            if (Get(mnozina->Element(i), property).trimmed() == hodnota)
                return dynamic_cast<T*>(mnozina->Element(i));
        return nullptr;
    }
    // Looks by designation within the current compartment, which must exist, and gives null when
    // the subdivision or the stand is missing. The caller has to check before using the result.
    TPorost* Porost(const QString& dil, const QString& por)
    {
        auto* d = Clen<TDilec>(Oddeleni()->DilecMN(), "DIL", dil);
        return d ? Clen<TPorost>(d->GetPorostMN(), "POR", por) : nullptr;
    }

    QTemporaryDir tmp_;
    framework::TOwned<TLHC> lhc_{new TLHCMoje()};
    TImportStandardPP_FST import_;
};

TEST_F(FstImport, StandLinesBuildTheTree)
{
    // The first three lines repeat the same stand, group and storey and differ in species, so they
    // must meet in one storey; the fourth opens storey 2 in the same group.
    Importuj("PP.FST",
             {"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "MAJ_KOD", "PSK_P", "VEK", "ZAST", "MZD", "POR_TEXT"},
             {"601@12@a@1@1a@1@SM@3@2.5@ 85 @70@2 0@první  řádek dva", "601@12@a@1@1a@1@BK@3@2.5@85@30@@druhý",
              "601@12@a@1@1a@1@BK@3@2.5@85@10@@", "601@12@a@1@1a@2@@3@2.5@20@99@@"});
    EXPECT_EQ(lhc_->LHC_KOD, 601);
    EXPECT_EQ(lhc_->PUVOD_DAT, QStringLiteral("IS 98"));
    ASSERT_NE(Oddeleni(), nullptr);
    EXPECT_EQ(Oddeleni()->ODD, 12);
    TPorost* por = Porost(QStringLiteral("a"), QStringLiteral("1"));
    ASSERT_NE(por, nullptr);
    EXPECT_EQ(por->MAJ_KOD, 3);
    // The lines of the first stand line that carries a text, two blanks apart.
    EXPECT_EQ(por->PorText()->Lines, QStringList({QStringLiteral("první"), QStringLiteral("řádek dva")}));
    ASSERT_EQ(por->GetPorostniSkupinaMN()->PocetPrvku(), 1);
    auto* skupina = por->GetPorostniSkupinaMN()->Aktualni<TPorostniSkupina>();
    EXPECT_EQ(Get(skupina, "PSK_P").replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 2.5);
    ASSERT_EQ(skupina->GetEtazMN()->PocetPrvku(), 2);
    auto* etaz1 = Clen<TEtaz>(skupina->GetEtazMN(), "ETAZ", QStringLiteral("1"));
    ASSERT_NE(etaz1, nullptr);
    EXPECT_EQ(Get(etaz1, "VEK"), QStringLiteral("85")); // blanks around an integer
    // Two lines with the same species give two rows.
    ASSERT_EQ(etaz1->GetDrevinaMN()->PocetPrvku(), 3);
    QStringList zastoupeni;
    for (int i = 0; i < etaz1->GetDrevinaMN()->Count(); ++i) {
        auto* d = etaz1->GetDrevinaMN()->Element(i);
        zastoupeni << Get(d, "DR_ZKR") + QLatin1Char(' ') + Get(d, "ZAST");
    }
    EXPECT_EQ(zastoupeni, QStringList({"SM 70", "BK 30", "BK 10"}));
    // An empty species code leaves the storey without a species row: ZAST 99 goes nowhere.
    auto* etaz2 = Clen<TEtaz>(skupina->GetEtazMN(), "ETAZ", QStringLiteral("2"));
    ASSERT_NE(etaz2, nullptr);
    EXPECT_EQ(etaz2->GetDrevinaMN()->PocetPrvku(), 0);
    EXPECT_EQ(Get(etaz2, "VEK"), QStringLiteral("20"));
    // The blanks in " 85 " and "2 0" must not count as conversion errors.
    EXPECT_TRUE(import_.Chyby().isEmpty());
}

TEST_F(FstImport, MultipleValuesFillTheirLists)
{
    // The second line repeats the stand's categories but leaves both damage columns empty, which
    // tests the two things apart: no doubling in the stand, and no damage rows for the second
    // species.
    Importuj("PP.FST", {"ODD", "DIL", "POR", "KATEGORIE", "PSK", "ETAZ", "DR_ZKR", "POSKOZ_D", "POSKOZ_R"},
             {"1@a@1@10&21&32@1@1@SM@4&7@1&3", "1@a@1@10&21&32@1@1@BK@@"});
    TPorost* por = Porost(QStringLiteral("a"), QStringLiteral("1"));
    ASSERT_NE(por, nullptr);
    QStringList kategorie;
    for (int i = 0; i < por->GetKategorie1MN()->Count(); ++i)
        kategorie << Get(por->GetKategorie1MN()->Element(i), "KATEGORIE");
    EXPECT_EQ(kategorie, QStringList({"10", "21", "32"})); // in that order, not doubled by the second line
    auto* etaz = lhc_->AktualniEtazKdyzJe();
    ASSERT_NE(etaz, nullptr);
    ASSERT_EQ(etaz->GetDrevinaMN()->Count(), 2);
    auto* sm = dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Element(0));
    auto* bk = dynamic_cast<TDrevina*>(etaz->GetDrevinaMN()->Element(1));
    ASSERT_TRUE(sm && bk);
    EXPECT_EQ(sm->PoskozeniMN()->Count(), 2);
    EXPECT_EQ(Get(sm->PoskozeniMN()->Element(1), "POSKOZ_D"), QStringLiteral("7"));
    // The two damage lists are paired by position: "4&7" with "1&3" gives the rows 4 with 1 and 7
    // with 3. The value from the column POSKOZ_R is read back here as POSKOZ_R10.
    EXPECT_EQ(Get(sm->PoskozeniMN()->Element(1), "POSKOZ_R10"), QStringLiteral("3"));
    EXPECT_EQ(bk->PoskozeniMN()->Count(), 0); // an empty value adds no damage row
}

TEST_F(FstImport, AfforestationRows)
{
    struct {
        const char* popis;
        // These four values follow the five fixed designations that the loop puts in front of
        // them.
        QString radek; // ZAL_DRUH@ZAL_P@ZAL_DR@ZAL_DR_P
        QStringList radky; // ZAL_DR ZAL_DRUH ZAL_P of each row
        QString druhEtaze;
    } const pripady[] = {
        {"two rows, the storey's kind", "2@0.30&0.20@SM&BK@", {"SM 2 0.3", "BK 2 0.2"}, "2"},
        {"a tiny area sets nothing", "1@0.0005@JD@", {"JD 1 0"}, "1"},
        {"one total over two rows", "3@0.50@SM&BK@60&40", {"SM 3 0.3", "BK 3 0.2"}, "3"},
    };
    for (const auto& p : pripady) {
        // Without a new unit the rows of the previous case would still be in the storey, since
        // every case uses the same designations.
        lhc_.reset(new TLHCMoje());
        Importuj("PP.FST", {"ODD", "DIL", "POR", "PSK", "ETAZ", "ZAL_DRUH", "ZAL_P", "ZAL_DR", "ZAL_DR_P"},
                 {QStringLiteral("1@a@1@1@1@") + p.radek});
        auto* etaz = lhc_->AktualniEtazKdyzJe();
        ASSERT_NE(etaz, nullptr) << p.popis;
        QStringList radky;
        for (int i = 0; i < etaz->GetZalesneniMN()->Count(); ++i) {
            auto* z = etaz->GetZalesneniMN()->Element(i);
            // Six significant digits turn 0.30 into "0.3" and hide the tiny rounding left by
            // shares. In the last case the total 0.50 is divided by 60 and 40 percent into 0.3 and
            // 0.2, whereas the first case gives each row its own area. The area 0.0005 is expected
            // as 0.
            radky << Get(z, "ZAL_DR") + QLatin1Char(' ') + Get(z, "ZAL_DRUH") + QLatin1Char(' ')
                         + QString::number(Real(z, "ZAL_P"), 'g', 6);
        }
        EXPECT_EQ(radky, p.radky) << p.popis << ": " << radky.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Get(etaz, "ZAL_DRUH"), p.druhEtaze) << p.popis;
    }
}

TEST_F(FstImport, CompartmentSwitchingAndKeeping)
{
    Importuj("PP.FST", {"ODD", "DIL", "POR"}, {"4@a@1", "5@a@1"});
    EXPECT_EQ(Oddeleni()->ODD, 5); // a new compartment became current
    EXPECT_EQ(lhc_->GetOddeleniMN()->JmenoAktualnihoPrvku(), QStringLiteral("5"));
    TOddeleni* pred = Oddeleni();
    // With the last argument true no compartment is created: the line for 6 renumbers the current
    // compartment 5 and adds its subdivision "b" there. The pointer comparison below proves that
    // it is the same object.
    Importuj("PP.FST", {"ODD", "DIL", "POR"}, {"6@b@2"}, true);
    EXPECT_EQ(Oddeleni(), pred); // kept, only its number changes
    EXPECT_EQ(Oddeleni()->ODD, 6);
    EXPECT_NE(Oddeleni()->DilecJmenem(QStringLiteral("b")), nullptr);
}

TEST_F(FstImport, OtherLandWithoutDesignationsGoesUnderDashes)
{
    Importuj("PP.FST", {"ODD", "DIL", "POR"}, {"7@a@1"});
    // Both the subdivision and the stand are empty in this line, so the row is placed under a
    // subdivision "-" with a stand "-", apart from the stand a/1 made by the line before.
    Importuj("JP.FST", {"ODD", "DIL", "POR", "JP", "JP_P", "MAJ_KOD", "DRUH_POZ"}, {"7@@@1@0.35@4@10"}, true);
    TPorost* por = Porost(QStringLiteral("-"), QStringLiteral("-"));
    ASSERT_NE(por, nullptr);
    ASSERT_EQ(por->GetJinyPozemekMN()->PocetPrvku(), 1);
    auto* jp = por->GetJinyPozemekMN()->Aktualni<TJinyPozemek>();
    EXPECT_EQ(Get(jp, "JP"), QStringLiteral("1"));
    // The owner from the column MAJ_KOD is kept on the row under another name, and the stand's own
    // MAJ_KOD stays 0.
    EXPECT_EQ(Get(jp, "MAJ_KOD_PUV"), QStringLiteral("4"));
    EXPECT_EQ(Get(jp, "DRUH_POZ"), QStringLiteral("10"));
    EXPECT_EQ(por->MAJ_KOD, 0); // JP.FST gives the owner to the stand only for kind 3
}

TEST_F(FstImport, ConversionErrorsAreCollectedAndTheRestIsImported)
{
    // The same text "8,5" goes to an integer column and to a real one. VEK rejects it, is reported
    // with its line and column and stays 0, while PSK_V takes it as 8.5. ZAKM after them shows
    // that the rest of the line is still imported.
    Importuj("PP.FST", {"ODD", "DIL", "POR", "PSK", "ETAZ", "VEK", "PSK_V", "ZAKM"}, {"1@a@1@1@1@8,5@8,5@7"});
    ASSERT_EQ(import_.Chyby().size(), 1);
    EXPECT_TRUE(import_.Chyby().front().contains(QStringLiteral("řádek 1, sloupec VEK"))) << import_.Chyby().front().toStdString();
    auto* etaz = lhc_->AktualniEtazKdyzJe();
    ASSERT_NE(etaz, nullptr);
    EXPECT_EQ(Get(etaz, "VEK"), QStringLiteral("0"));
    EXPECT_EQ(Get(etaz, "ZAKM"), QStringLiteral("7"));
    EXPECT_EQ(Get(lhc_->AktualniPorostniSkupinaKdyzJe(), "PSK_V").replace(QLatin1Char(','), QLatin1Char('.')).toDouble(), 8.5);
}

TEST_F(FstImport, UnitFileSetsTheHeader)
{
    // The values go straight to the unit's own fields, and no compartment is needed. "12 345"
    // shows that a blank between digits is dropped, giving 12345.
    Importuj("LHC.FST", {"LHC_KOD", "LHC_NAZ", "LHP_OD", "ETAT_TO", "TEZ_PROC", "MVYCH_DO40", "LHP_ZEVLO", "ETAT"},
             {"601@Žďárské vrchy@2001@12 345@15@1.25@x@5620"});
    EXPECT_EQ(lhc_->LHC_KOD, 601);
    EXPECT_EQ(lhc_->LHC_NAZ, QStringLiteral("Žďárské vrchy"));
    EXPECT_EQ(lhc_->LHP_OD, QStringLiteral("2001"));
    EXPECT_EQ(lhc_->ETAT_TO, 12345);
    EXPECT_EQ(lhc_->TEZ_PROC, 15);
    EXPECT_DOUBLE_EQ(lhc_->MVYCH_DO40, 1.25);
    EXPECT_EQ(lhc_->LHP_Zevlo, QStringLiteral("x"));
    EXPECT_EQ(lhc_->ETAT, 5620);
}

} // namespace
} // namespace forest
