// Category and special-status sets of a stand: their text forms, their
// replacement from a text, and their filling from the stand-keyed tables
// at stand, subcompartment, compartment and unit level.
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/categories.h"
#include "forest/model/operations.h"
#include "forest/model/tests/modeltree.h"

#include <QDir>

namespace forest {
namespace {

class CategoriesTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        ASSERT_TRUE(tmp.isValid());
    }

    // Codes of the rows of a set, in order.
    static QStringList Kody(TLesniMnozina* m, const char* vlastnost)
    {
        QStringList kody;
        for (int i = 0; i < m->GetCount(); ++i)
            kody << m->GetElement(i)->GetPropertyAsString(QString::fromLatin1(vlastnost));
        return kody;
    }

    // A stand-keyed table of the temporary directory: ODDELENI, DILEC,
    // POROST, ID and one code column.
    framework::TOwned<TTabulka> TabulkaPorostu(const QString& soubor, const QString& sloupec,
                                               const std::vector<QStringList>& radky)
    {
        vzorky::VytvorTabulku(QDir(tmp.path()).filePath(soubor),
                              {"ODDELENI:S", "DILEC:A5", "POROST:A5", "ID:I", sloupec + ":A10"}, 4, radky);
        return vzorky::Tabulka(tmp.path(), soubor);
    }

    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
};

TEST_F(CategoriesTest, TextFormsAndReplacement)
{
    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    TKategorie1MN* ktg = por->GetKategorie1MN();
    EXPECT_EQ(Get(ktg, "KATEGORIEint"), QStringLiteral("0"));
    Set(ktg, "NovaKategorieVcetnePrekryvu", QStringLiteral("10//32a"));
    EXPECT_EQ(Kody(ktg, "KATEGORIE"), (QStringList{"10", "", "32a"}));
    EXPECT_EQ(Get(ktg, "KategorieVcetnePrekryvu"), QStringLiteral("10/32a"));
    EXPECT_EQ(Get(ktg, "KategorieVcetnePrekryvuSMezerama"), QStringLiteral("10 32a"));

    Set(ktg, "NovaKategorieVcetnePrekryvu", QStringLiteral("10/32a/"));
    EXPECT_EQ(Kody(ktg, "KATEGORIE"), (QStringList{"10", "32a"}));
    EXPECT_EQ(ktg->GetElement(1)->Name(), QStringLiteral("KTG 32a"));
    Set(ktg, "NovaKategorieVcetnePrekryvuSCarkama", QStringLiteral("21,32a"));
    EXPECT_EQ(Kody(ktg, "KATEGORIE"), (QStringList{"21", "32a"}));
    Set(ktg, "NovaKategorieVcetnePrekryvu", QStringLiteral("32a"));
    EXPECT_EQ(Get(ktg, "KATEGORIEint"), QStringLiteral("321")); // the stand's main category as a number
    Set(ktg, "NovaKategorieVcetnePrekryvu", QString());
    EXPECT_EQ(ktg->GetCount(), 0);

    TZvlStMN* zvl = por->GetZvlStMN();
    Set(zvl, "NovaZvlStVcetnePrekryvu", QStringLiteral("11"));
    Set(zvl, "ZvlStVcetnePrekryvuBezMazani", QStringLiteral("2/6"));
    EXPECT_EQ(Kody(zvl, "ZVL_STATUT"), (QStringList{"2", "6", "11"}));
    EXPECT_EQ(Get(zvl, "ZvlStVcetnePrekryvu"), QStringLiteral("2/6/11"));
    // Without a code-list object the names are empty.
    EXPECT_EQ(Get(zvl->GetElement(0), "ZVL_STATUT_nazev"), QString());
}

TEST_F(CategoriesTest, FillingFromTheStandKeyedTables)
{
    auto lhc = Unit();
    auto* ciselnik = new tciselnik();
    lhc->SetNextElement(ciselnik);
    auto ktg = TabulkaPorostu(QStringLiteral("PORKTG.DB"), QStringLiteral("KTG"),
                              {{"12", "", "", "1", "21"},
                               {"12", "", "", "2", "32a"},
                               {"12", "b", "", "1", "31"},
                               {"12", "a", "2", "1", "11"},
                               {"0", "", "", "1", "99"}});
    auto zvl = TabulkaPorostu(QStringLiteral("PORZVL.DB"), QStringLiteral("ZVL_KOD"), {{"12", "a", "1", "1", "6"}});
    ciselnik->PripojTabulku(TCis::Tb_PorKtg, ktg.get());
    ciselnik->PripojTabulku(TCis::Tb_PorZvl, zvl.get());

    TPorost* por = Stand(lhc.get()); // 12a1: the compartment's rows
    EXPECT_EQ(KategorieZTabulky(*por), QStringLiteral("21/32a"));
    auto* por2 = New<TPorost>(lhc->AktualniDilecKdyzJe()->GetPorostMN(), QStringLiteral("2"));
    Set(por2, "POR", QStringLiteral("2"));
    EXPECT_EQ(KategorieZTabulky(*por2), QStringLiteral("11"));
    // The set is replaced only when the texts differ.
    TKategorie1MN* mnozina = por->GetKategorie1MN();
    Set(mnozina, "NovaKategorieVcetnePrekryvu", QStringLiteral("21/32a"));
    framework::TElement* prvni = mnozina->GetElement(0);
    ASSERT_TRUE(ProvedOperaci(*por, QStringLiteral("DoplnKategorieZTabulky")));
    EXPECT_EQ(mnozina->GetElement(0), prvni);
    DoplnKategorieZTabulky(*por2);
    EXPECT_EQ(Kody(por2->GetKategorie1MN(), "KATEGORIE"), QStringList{"11"});
    DoplnZvlStZTabulky(*por);
    EXPECT_EQ(Kody(por->GetZvlStMN(), "ZVL_STATUT"), QStringList{"6"});

    // The unit keeps one compartment: a stand of another one.
    auto* odd13 = New<TOddeleni>(lhc->GetOddeleniMN(), QStringLiteral("13"));
    Set(odd13, "ODD", QStringLiteral("13"));
    auto* dil = New<TDilec>(odd13->DilecMN(), QStringLiteral("b"));
    Set(dil, "DIL", QStringLiteral("b"));
    auto* por3 = New<TPorost>(dil->GetPorostMN(), QStringLiteral("1"));
    Set(por3, "POR", QStringLiteral("1"));
    EXPECT_EQ(KategorieZTabulky(*por3), QStringLiteral("99")); // the unit's row
    EXPECT_EQ(ZvlStZTabulky(*por3), QString());

}

TEST_F(CategoriesTest, NoApplicableRowsGiveTheDefaultCategory)
{
    auto lhc = Unit();
    auto* ciselnik = new tciselnik();
    lhc->SetNextElement(ciselnik);
    auto ktg = TabulkaPorostu(QStringLiteral("PORKTG.DB"), QStringLiteral("KTG"), {{"7", "", "", "1", "21"}});
    ciselnik->PripojTabulku(TCis::Tb_PorKtg, ktg.get());
    EXPECT_EQ(KategorieZTabulky(*Stand(lhc.get())), QStringLiteral("10"));
    // Without the table nothing is read: the default as well.
    ciselnik->PripojTabulku(TCis::Tb_PorKtg, nullptr);
    EXPECT_EQ(KategorieZTabulky(*Stand(lhc.get())), QStringLiteral("10"));
}

} // namespace
} // namespace forest
