// The companions of the national XML format: fixed forms with a point, empty
// texts for 0, the damage scale, the storey designation, and the unit code
// mapped through the program's code-list tables.
#include "forest/codelists/tests/vzorky.h"
#include "forest/model/exchange.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QVariant>
#include <QTemporaryDir>

#include <functional>

namespace forest {
namespace {

// Each test starts from a fresh tree: one unit, its stand, group "1" of area 1 and storey "1". The
// tests write and read the exchange names as text through Set and Get and look at the plain fields
// beside them, so that conversion on writing can be told from conversion on reading.
class ExchangeTest : public ModelTest {
protected:
    void SetUp() override
    {
        lhc = Unit();
        por = Stand(lhc.get());
        skup = Group(por, QStringLiteral("1"), 1);
        etaz = Storey(skup, QStringLiteral("1"));
    }
    void TearDown() override
    {
        // The model settings are shared by the whole process. An ExportDoXML left on would change
        // what ETAT_TO_XML reads in later tests, and a leftover program directory would point at a
        // temporary directory that no longer exists.
        NastaveniModelu().ExportDoXML = false;
        NastaveniModelu().AdresarProgramu.clear();
    }

    platform::ScriptedInteraction ui;
    // Owns the whole tree; por, skup and etaz below only point into it.
    framework::TOwned<TLHC> lhc;
    TPorost* por = nullptr;
    TPorostniSkupina* skup = nullptr;
    TEtaz* etaz = nullptr;
};

TEST_F(ExchangeTest, DecimalFormsUseAPoint)
{
    // Whatever the system's separator.
    platform::SetDecimalSeparator(QLatin1Char(','));
    struct Case {
        const char* Jmeno;
        const char* Zapsano;
        const char* Precteno;
    };
    // Both comma and point are taken on writing, blanks are dropped and text that is no number
    // reads as 0.00. Ties go to the even hundredth: 0.125 gives 0.12 and 0.135 gives 0.14, where
    // rounding up would give 0.13 for the first.
    const Case cases[] = {
        {"TV_P_XML", "2,5", "2.50"},       {"TV_P_XML", "2.5", "2.50"},   {"TV_P_XML", "x", "0.00"},
        {"TO_P_XML", "0.125", "0.12"},     {"PRO_P_XML", "0.135", "0.14"}, {"ETAZ_PP_XML", " 1 .5", "1.50"},
        {"TVYB_P_XML", " ", "0.00"},       {"TVYB_P_XML", "3,25", "3.25"},
    };
    for (const Case& c : cases) {
        Set(etaz, c.Jmeno, QString::fromLatin1(c.Zapsano));
        EXPECT_EQ(Get(etaz, c.Jmeno), QString::fromLatin1(c.Precteno)) << c.Jmeno << " " << c.Zapsano;
    }
    // The separator is a global setting that TearDown does not touch, so it is put back here.
    // EXPECT does not leave the function, so this line is reached even when a case above fails.
    platform::SetDecimalSeparator(QLatin1Char('.'));
    // The last text written to TV_P_XML was "x": it replaced the earlier 2.5 with 0 instead of
    // leaving it.
    EXPECT_DOUBLE_EQ(etaz->TV_P, 0);
    // A blank between thousands is dropped, and the comma is taken although the separator is a
    // point again. Reading puts no grouping back.
    Set(lhc.get(), "VYCH_DO40_XML", QStringLiteral("1 234,5"));
    EXPECT_EQ(Get(lhc.get(), "VYCH_DO40_XML"), QStringLiteral("1234.50"));
}

TEST_F(ExchangeTest, EmptyTextsForZeroAndTheDamageScale)
{
    auto* d = Species(etaz, QStringLiteral("SM"));
    EXPECT_EQ(Get(d, "BON_A_XML"), QString());
    Set(d, "BON_A_XML", QStringLiteral("24"));
    EXPECT_EQ(d->BON_A, 24);
    EXPECT_EQ(Get(d, "BON_A_XML"), QStringLiteral("24"));
    // The blank inside is dropped, giving 0.455, which reads with two places as 0.46.
    Set(d, "PLOCHA_DREVINY_XML", QStringLiteral("0 ,455"));
    EXPECT_EQ(Get(d, "PLOCHA_DREVINY_XML"), QStringLiteral("0.46"));

    auto* p = New<TPoskozeni>(d->PoskozeniMN(), QStringLiteral("1"));
    EXPECT_EQ(Get(p, "POSKOZ_R_xml"), QString());
    // The two directions of the scale are checked apart: a stored 4 reads as step 1 and 25 as step
    // 2, while writing step 3 stores 30.
    p->POSKOZ_R = 4;
    EXPECT_EQ(Get(p, "POSKOZ_R_xml"), QStringLiteral("1"));
    p->POSKOZ_R = 25;
    EXPECT_EQ(Get(p, "POSKOZ_R_xml"), QStringLiteral("2"));
    Set(p, "POSKOZ_R_xml", QStringLiteral("3"));
    EXPECT_EQ(p->POSKOZ_R, 30);
    // This form has no scale, 12 stays 12. The row was created under the key "1", so the name
    // ending in 12 shows that the write renames the element too.
    Set(p, "POSKOZ_D_xml", QStringLiteral("12"));
    EXPECT_EQ(p->POSKOZ_D, 12);
    EXPECT_TRUE(p->GetName().endsWith(QStringLiteral(" 12")));

    // Two names for one value: what is written through either is read through the other, and an
    // empty text clears it to an empty text, not to 0.
    Set(skup, "KU_KOD_xml", QStringLiteral("654321"));
    EXPECT_EQ(Get(skup, "KATUZE_KOD"), QStringLiteral("654321"));
    Set(skup, "KATUZE_KOD", QStringLiteral(""));
    EXPECT_EQ(Get(skup, "KU_KOD_xml"), QString());
}

TEST_F(ExchangeTest, StoreyForms)
{
    // Must be read before the species is added: a storey without species rows reads 10 though
    // nothing was stored, and with a species row the unset stocking reads "0", not an empty text.
    EXPECT_EQ(Get(etaz, "ZAKM_XML"), QStringLiteral("10"));
    Species(etaz, QStringLiteral("SM"));
    EXPECT_EQ(Get(etaz, "ZAKM_XML"), QStringLiteral("0"));
    Set(etaz, "ETAZ_XML", QStringLiteral("2"));
    // The storey designation is stored padded with blanks, which the exchange form takes off
    // again.
    EXPECT_EQ(etaz->ETAZ, QStringLiteral(" 2 "));
    EXPECT_EQ(Get(etaz, "ETAZ_XML"), QStringLiteral("2"));
    EXPECT_EQ(Get(skup, "PSK_XML"), QStringLiteral("1"));
}

TEST_F(ExchangeTest, UnitValues)
{
    // The code reads trimmed and in capitals; a letter that is not accepted, here x, reads as N.
    Set(lhc.get(), "LHO", QStringLiteral("a "));
    EXPECT_EQ(Get(lhc.get(), "LHO"), QStringLiteral("A"));
    Set(lhc.get(), "LHO", QStringLiteral("x"));
    EXPECT_EQ(Get(lhc.get(), "LHO"), QStringLiteral("N"));
    // With the export switch off the stored 100 is read as it is. With it on, the expected numbers
    // are 100 - (7 - 3) = 96 and 50 - 3 = 47, so the first depends on both index fields.
    lhc->ETAT_TO = 100;
    lhc->ETAT_TV = 50;
    lhc->LHC_IND = 7;
    lhc->LHC_IND_TV = 3;
    EXPECT_EQ(Get(lhc.get(), "ETAT_TO_XML"), QStringLiteral("100"));
    NastaveniModelu().ExportDoXML = true;
    EXPECT_EQ(Get(lhc.get(), "ETAT_TO_XML"), QStringLiteral("96"));
    EXPECT_EQ(Get(lhc.get(), "ETAT_TV_XML"), QStringLiteral("47"));
}

TEST_F(ExchangeTest, UnitCodeMappedThroughTheProgramCodeLists)
{
    QTemporaryDir program;
    ASSERT_TRUE(program.isValid());
    NastaveniModelu().AdresarProgramu = program.path();
    // The directory is found whatever its letter case.
    ASSERT_TRUE(QDir(program.path()).mkdir(QStringLiteral("Ciselnik")));
    const QString ciselnik = QDir(program.path()).filePath(QStringLiteral("Ciselnik"));
    // Both tables hold the same pair, 123456 and 601. They must exist before the first read of
    // LHC_KOD_XML below.
    vzorky::VytvorTabulku(QDir(ciselnik).filePath(QStringLiteral("LHC_GMB.DB")), {"LHC_KOD:I", "LHC_KOD_GMB:I"}, 0,
                          {{"123456", "601"}});
    vzorky::VytvorTabulku(QDir(ciselnik).filePath(QStringLiteral("LHC_SSL_GMB.DB")), {"LHC_KOD:I", "LHC_KOD_GMB:I"}, 0,
                          {{"123456", "601"}});
    struct Case {
        bool ProGMB;
        qint32 Kod;
        qint32 Vysledek;
        bool Hlaseni;
    };
    // ExportProGMB picks the direction of the mapping. In each direction a code in the source
    // column is replaced, a code already in the target column passes silently, and an unknown code
    // is kept and reported once.
    const Case cases[] = {
        {true, 123456, 601, false}, {true, 654321, 654321, true}, {true, 601, 601, false},
        {false, 601, 123456, false}, {false, 602, 602, true},     {false, 123456, 123456, false},
    };
    for (const Case& c : cases) {
        // Messages pile up in ui, so without this the count would include those of earlier cases.
        ui.Clear();
        lhc->ExportProGMB = c.ProGMB;
        lhc->LHC_KOD = c.Kod;
        EXPECT_EQ(Int(lhc.get(), "LHC_KOD_XML"), c.Vysledek) << c.Kod;
        EXPECT_EQ(ui.Texts(QStringLiteral("inform")).size(), c.Hlaseni ? 1 : 0) << c.Kod;
    }
    // Without the tables: the unit's own code and the message.
    NastaveniModelu().AdresarProgramu = QDir(program.path()).filePath(QStringLiteral("jinde"));
    ui.Clear();
    lhc->ExportProGMB = true;
    lhc->LHC_KOD = 123456;
    EXPECT_EQ(Int(lhc.get(), "LHC_KOD_XML"), 123456);
    // An ASSERT, because first() below needs a list that is not empty.
    ASSERT_EQ(ui.Texts(QStringLiteral("inform")).size(), 1);
    EXPECT_TRUE(ui.Texts(QStringLiteral("inform")).first().startsWith(QStringLiteral("V tabulce \"\\ciselnik\\LHC_GMB.DB\"")));
}

// The stand codes in the exchange form: no zone is "D", region codes lose
// their blanks (a kind-6 region is read as its two first characters).
TEST_F(ExchangeTest, StandCodesInTheExchangeForm)
{
    struct Case {
        quint8 Druh;
        const char* Pasmo;
        const char* Oblast;
        const char* PasmoXml;
        const char* OblastXml;
    };
    // The zone loses its blanks and reads in capitals, " b " as "B". The same region "40a" stands
    // under kinds 2 and 6 to show that only kind 6 cuts it to "40".
    const Case cases[] = {
        {2, " - ", "40a", "D", "40a"}, {2, "", "4", "D", "4"}, {2, " b ", " 3 ", "B", "3"}, {6, "-", "40a", "D", "40"},
    };
    for (const Case& c : cases) {
        por->SetDruhZdrojeDat(c.Druh);
        por->StoredPAS_OHR = QString::fromLatin1(c.Pasmo);
        por->StoredLES_OBL = QString::fromLatin1(c.Oblast);
        por->StoredLES_PODOBL = QString::fromLatin1(c.Oblast);
        EXPECT_EQ(Get(por, "PAS_OHR_XML"), QString::fromLatin1(c.PasmoXml)) << c.Pasmo;
        EXPECT_EQ(Get(por, "LES_OBL_XML"), QString::fromLatin1(c.OblastXml)) << c.Oblast;
        // The subregion is not cut: under kind 6 "40a" is still "40a", only blanks go.
        EXPECT_EQ(Get(por, "LES_PODOBL_XML"), QString::fromLatin1(c.Oblast).remove(QLatin1Char(' '))) << c.Oblast;
    }
    // The capital is made on reading; the stored text keeps its small letter.
    Set(por, "PAS_OHR_XML", QStringLiteral("a"));
    EXPECT_EQ(por->StoredPAS_OHR, QStringLiteral("a"));
    EXPECT_EQ(Get(por, "PAS_OHR_XML"), QStringLiteral("A"));
}

// What an import writes into the exchange forms is stored as given: the
// storey's urgencies and stocking, the unit's codes (the mapping and the
// index corrections are the export's), the land rows' own site type, areas
// and original owners.
TEST_F(ExchangeTest, ExchangeFormsStoreWhatIsWritten)
{
    // The tree is in the mode in which reading the unit's values may correct them, while the cases
    // below look at the stored fields directly.
    NastaveniModelu().ExportDoXML = true;
    auto* bzl = New<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("1"));
    auto* jp = New<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("1"));
    auto* ost = New<TOstatni>(por->GetOstatniMN(), QStringLiteral("1"));
    struct Case {
        framework::TElement* Prvek;
        const char* Jmeno;
        const char* Zapsano;
        // A function, not a value, because the field must be read after Set has run and not while
        // the table is being built.
        std::function<QString()> Ulozeno;
    };
    // QVariant writes a double in its short form without trailing zeros, so the areas in the table
    // are spelled that way, 3.5 and not 3.50.
    auto text = [](const auto& hodnota) { return QVariant::fromValue(hodnota).toString(); };
    // Some names write the same field, as SLT_BZL and SLT_XML do for bzl. The rows run in order,
    // so the 5C of the later one is what the end of the test reads.
    const Case cases[] = {
        {etaz, "ZAKM_XML", "7", [&] { return text(etaz->ZAKM); }},
        {etaz, "TV_NAL_XML", "4", [&] { return etaz->TV_NAL; }},
        {etaz, "PRO_NAL_XML", "1", [&] { return etaz->PRO_NAL; }},
        {etaz, "TO_NAL_XML", "2", [&] { return etaz->StoredTO_NAL; }},
        {etaz, "TVYB_NAL_XML", "3", [&] { return etaz->TVYB_NAL; }},
        {lhc.get(), "ETAT_TO_XML", "120", [&] { return text(lhc->ETAT_TO); }},
        {lhc.get(), "ETAT_TV_XML", "80", [&] { return text(lhc->ETAT_TV); }},
        {lhc.get(), "LHC_KOD_XML", "123456", [&] { return text(lhc->LHC_KOD); }},
        {skup, "SLT", "3K", [&] { return skup->StoredSLT; }},
        {bzl, "SLT_BZL", "4B", [&] { return bzl->StoredSLT; }},
        {bzl, "SLT_XML", "5C", [&] { return bzl->StoredSLT; }},
        {jp, "SLT_XML", "6D", [&] { return jp->StoredSLT; }},
        {bzl, "BZL_P", "1.2345", [&] { return text(bzl->StoredPlocha); }},
        {jp, "JP_P", "0.005", [&] { return text(jp->StoredPlocha); }},
        {ost, "OST_P", "2.125", [&] { return text(ost->StoredPlocha); }},
        {ost, "OP_P", "3.5", [&] { return text(ost->StoredPlocha); }},
        {bzl, "MAJ_KOD_BZL", "11", [&] { return text(bzl->MAJ_KOD_PUV); }},
        {bzl, "MAJ_DRUH_BZL", "12", [&] { return text(bzl->MAJ_DRUH_PUV); }},
        {jp, "MAJ_KOD_JP", "13", [&] { return text(jp->MAJ_KOD_PUV); }},
        {jp, "MAJ_DRUH_JP", "14", [&] { return text(jp->MAJ_DRUH_PUV); }},
        {ost, "MAJ_KOD_OST", "15", [&] { return text(ost->MAJ_KOD_PUV); }},
        {ost, "MAJ_DRUH_OST", "16", [&] { return text(ost->MAJ_DRUH_PUV); }},
    };
    for (const Case& c : cases) {
        Set(c.Prvek, c.Jmeno, QString::fromLatin1(c.Zapsano));
        EXPECT_EQ(c.Ulozeno(), QString::fromLatin1(c.Zapsano)) << c.Jmeno;
    }
    // Read back, the land rows' owners are still the stand's.
    por->MAJ_KOD = 99;
    // The row's own 11 is stored in MAJ_KOD_PUV, but reading answers with the stand's 99. In the
    // same way BZL_P stores 1.2345 and reads 1.23.
    EXPECT_EQ(Int(bzl, "MAJ_KOD_BZL"), 99);
    EXPECT_EQ(Get(bzl, "SLT_XML"), QStringLiteral("5C"));
    EXPECT_EQ(Real(bzl, "BZL_P"), 1.23);
}

// The sample code lists map the sample unit's code both ways.
TEST_F(ExchangeTest, SampleCodeListsMapTheSampleUnit)
{
    NastaveniModelu().AdresarProgramu = QStringLiteral(VARDO_SAMPLES_DIR);
    lhc->ExportProGMB = true;
    lhc->LHC_KOD = 612403;
    EXPECT_EQ(Int(lhc.get(), "LHC_KOD_XML"), 8403);
    lhc->ExportProGMB = false;
    lhc->LHC_KOD = 8500;
    EXPECT_EQ(Int(lhc.get(), "LHC_KOD_XML"), 612500);
    // No message means that both codes were found in the tables; a code that is not found would be
    // kept and reported.
    EXPECT_TRUE(ui.Texts(QStringLiteral("inform")).isEmpty());
}

} // namespace
} // namespace forest
