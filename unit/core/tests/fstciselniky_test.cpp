// The unit's code lists and owners from the code-list files and Maj.FST of
// a PLAVA directory, and their loading when the directory is opened.
#include "unit/core/fstciselniky.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/registrace.h"
#include "forest/model/tests/modeltree.h"
#include "unit/core/tests/fstfiles.h"
#include "unit/core/zdrojfst.h"
#include "platform/ui/scriptedinteraction.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace forest {
namespace {

// A code-list file: its name line, the columns, "@", the line count, then
// the lines (code page 852, CR LF).
void ZapisCiselnik(const QString& adresar, const char* jmeno, const QByteArray& nazev, const QStringList& sloupce,
                   const QStringList& radky)
{
    QByteArray obsah = nazev + "\r\n" + QByteArray::number(sloupce.size()) + "\r\n";
    for (const QString& s : sloupce)
        obsah += storage::TextDoFST(s) + "\r\n";
    obsah += "@\r\n" + QByteArray::number(radky.size()) + "\r\n";
    for (const QString& r : radky)
        obsah += storage::TextDoFST(r) + "\r\n";
    QFile f(QDir(adresar).filePath(QLatin1String(jmeno)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// Each member of a set as the values of some properties joined by "|".
QStringList Clenove(TLesniMnozina* mnozina, const QStringList& vlastnosti)
{
    QStringList clenove;
    if (!mnozina)
        return {QStringLiteral("no set")};
    for (int i = 0; i < mnozina->Count(); ++i) {
        framework::TElement* prvek = mnozina->Element(i);
        QStringList hodnoty;
        for (const QString& v : vlastnosti)
            hodnoty << prvek->GetPropertyAsString(v);
        clenove << hodnoty.join(QLatin1Char('|'));
    }
    return clenove;
}

class FstCiselniky : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        const QString d = tmp_.path();
        // The column names as the writers give them; columns that are no
        // property of the member (LHC_KOD of the unit, XYZ) are passed over.
        ZapisCiselnik(d, "cis_051.FST", "HS",
                      {"CISLO_HS", "NAZEV_HS", "OBMYTI", "OBN_DOBA", "MZD", "XYZ", "LHC_KOD"},
                      {"12@Exponované@110@30@20@x@601", "13@Kyselé@100@20@10@y@601"});
        ZapisCiselnik(d, "Cis_052.FST", "ORG_UR1", {"KOD", "POPIS", "LHC_KOD"}, {"1@Polesí Újezd@601"});
        ZapisCiselnik(d, "CIS_053.fst", "ORG_UR2", {"KOD", "POPIS"}, {"A@Úsek Ř", "B@"});
        ZapisCiselnik(d, "cis_054.FST", "OLH", {"KOD", "JMENO", "OKR_URAD", "CIS_LIC"},
                      {"77@Jan Šťastný@Jihlava@L-5"});
        ZapisCiselnik(d, "cis_055.FST", "KATASTRY", {"KOD", "POPIS"}, {"612345@Žďár"});
        ZapisSouborFST(d, "MAJ.FST",
                       {"LHC_KOD", "MAJ_KOD", "KU_KOD", "MAJ_NAZ", "MAJ_DRUH", "LV", "PARCIS", "PARPOD", "PARDIL",
                        "PARVYM", "DRUH_POZ", "PUPFL"},
                       {"601@10@612345@Obec Žďár@4@0@@@@@@", "601@11@612345@Les Třebíč@1@0@@@@@@"});
    }

    QTemporaryDir tmp_;
    framework::TOwned<TCiselVardo> kontejner_{new TCiselVardo()};
};

TEST_F(FstCiselniky, EachFileFillsItsList)
{
    QStringList chyby;
    NactiCiselnikyPlava(tmp_.path(), false, *kontejner_, chyby);
    EXPECT_TRUE(chyby.isEmpty()) << chyby.join(u'\n').toStdString();

    struct Pripad {
        TLesniMnozina* mnozina;
        QStringList vlastnosti;
        QStringList ocekavane;
    };
    const TCiselVardo& k = *kontejner_;
    const Pripad pripady[] = {
        {k.CisHs(), {"CISLO_HS", "NAZEV_HS", "OBMYTI", "OBN_DOBA", "MZD"},
         {"12|Exponované|110|30|20", "13|Kyselé|100|20|10"}},
        {k.OrgUr1MN(), {"Kod", "Popis"}, {"1|Polesí Újezd"}},
        // a separator at the line end: the last value empty
        {k.OrgUr2MN(), {"Kod", "Popis"}, {"A|Úsek Ř", "B|"}},
        {k.GetOLHMN(), {"KOD", "JMENO", "OKR_URAD", "CIS_LIC"}, {"77|Jan Šťastný|Jihlava|L-5"}},
        {k.katastryMN(), {"Kod", "Popis"}, {"612345|Žďár"}},
        {k.majetky(), {"MAJ_KOD_C", "KU_KOD_C", "MAJ_NAZ_C", "MAJ_DRUH_C", "LV_C"},
         {"10|612345|Obec Žďár|4|0", "11|612345|Les Třebíč|1|0"}},
        {k.MZDHospSoub(), {"CISLO_HS"}, {}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(Clenove(p.mnozina, p.vlastnosti), p.ocekavane) << p.mnozina->ClassName().toStdString();
    // members are named by their line number
    EXPECT_EQ(k.CisHs()->Element(1)->GetName(), k.CisHs()->JmenoClena("2"));
}

TEST_F(FstCiselniky, AListTheUnitHasStaysAndMissingFilesAddNothing)
{
    New<TKodPopis>(kontejner_->OrgUr1MN(), QStringLiteral("vlastni"))->Popis = QStringLiteral("vlastní");
    QFile::remove(tmp_.filePath(QStringLiteral("cis_055.FST")));
    QFile::remove(tmp_.filePath(QStringLiteral("MAJ.FST")));
    QStringList chyby;
    NactiCiselnikyPlava(tmp_.path(), false, *kontejner_, chyby);
    EXPECT_TRUE(chyby.isEmpty());
    EXPECT_EQ(Clenove(kontejner_->OrgUr1MN(), {"Popis"}), QStringList({"vlastní"}));
    EXPECT_EQ(kontejner_->katastryMN()->PocetPrvku(), 0);
    EXPECT_EQ(kontejner_->majetky()->PocetPrvku(), 0);
    EXPECT_EQ(kontejner_->CisHs()->PocetPrvku(), 2);
}

// A 2000 set holds the soil-improving species in cis_054.FST and the forest
// managers in cis_056.FST.
TEST_F(FstCiselniky, TheSet2000KeepsManagersInTheirOwnFile)
{
    ZapisCiselnik(tmp_.path(), "cis_054.FST", "MZD", {"CISLO_HS", "MZD", "DR_ZKR", "LT_SLT"}, {"12@20@BK@3K"});
    ZapisCiselnik(tmp_.path(), "cis_056.FST", "OLH", {"KOD", "JMENO"}, {"78@Eva Malá"});
    QStringList chyby;
    NactiCiselnikyPlava(tmp_.path(), true, *kontejner_, chyby);
    EXPECT_EQ(Clenove(kontejner_->MZDHospSoub(), {"CISLO_HS", "MZD", "DR_ZKR", "LT_SLT"}),
              QStringList({"12|20|BK|3K"}));
    EXPECT_EQ(Clenove(kontejner_->GetOLHMN(), {"KOD", "JMENO"}), QStringList({"78|Eva Malá"}));
}

TEST_F(FstCiselniky, AnUnreadableHeaderIsReportedAndAddsNothing)
{
    QFile f(tmp_.filePath(QStringLiteral("cis_052.FST")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("ORG_UR1\r\n2\r\nKOD\r\nPOPIS\r\n\r\n1\r\n1@Polesí\r\n"); // no separator line
    f.close();
    QString chyba;
    EXPECT_EQ(NactiCiselnikFST(f.fileName(), *kontejner_->OrgUr1MN(), chyba), 0);
    EXPECT_TRUE(chyba.contains(QStringLiteral("chybí oddělovač"))) << chyba.toStdString();
    EXPECT_EQ(kontejner_->OrgUr1MN()->PocetPrvku(), 0);
}

// Opening a 1999 directory fills the container of the unit; the PLAVA 97
// opening leaves it.
TEST_F(FstCiselniky, OpeningTheDirectoryLoadsTheLists)
{
    platform::ScriptedInteraction ui;
    for (const bool plava97 : {true, false}) {
        framework::TOwned<TLHC> lhc(new TLHCMoje());
        auto* kontejner = new TCiselVardo();
        kontejner->SetName(QStringLiteral("CiselVardo"));
        lhc->SetNextElement(kontejner);
        TZdrojFST zdroj;
        QString chyba;
        ASSERT_TRUE(zdroj.Pripoj(tmp_.path(), plava97, lhc.get(), chyba));
        EXPECT_EQ(kontejner->CisHs()->PocetPrvku(), plava97 ? 0 : 2);
        EXPECT_EQ(kontejner->majetky()->PocetPrvku(), plava97 ? 0 : 2);
    }
    EXPECT_TRUE(ui.Events().isEmpty()) << ui.Events().value(0).text.toStdString();
}

} // namespace
} // namespace forest
