// Mordan's hooks on a unit built by the test: the stand record's area,
// storey areas, volumes and afforestation by kind, and the tending sums by
// category, age and urgency; the rows of a compartment in TMORDAN.DB.
#include "programs/mordan/rekapitulace.h"

#include "forest/model/members.h"
#include "forest/model/settings.h"
#include "forest/model/tests/modeltree.h"
#include "platform/db/table.h"

#include <QTemporaryDir>

namespace forest {
namespace {

class MordanHaky : public ModelTest {
protected:
    // The hooks over every stand of the unit's current compartment, in the
    // frame's order, then the compartment's end.
    static void Projdi(TLHC& lhc, mordan::THakyMordan& haky)
    {
        TOddeleni* odd = lhc.AktualniOddeleniKdyzJe();
        for (TDilec* dil : Cleny<TDilec>(odd->DilecMN()))
            for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN())) {
                haky.PredPorostem(*por);
                for (TPorostniSkupina* psk : Cleny<TPorostniSkupina>(por->GetPorostniSkupinaMN())) {
                    haky.PredSkupinou(*psk);
                    for (TEtaz* etaz : Cleny<TEtaz>(psk->GetEtazMN())) {
                        haky.PredEtazi(*etaz);
                        for (TDrevina* d : Cleny<TDrevina>(etaz->GetDrevinaMN()))
                            haky.ProDrevinu(*d);
                        for (TZalesneni* z : Cleny<TZalesneni>(etaz->GetZalesneniMN()))
                            haky.ProZalesneni(*z);
                    }
                }
            }
        haky.PoOddeleni(*odd);
    }
    static TEtaz* Probirka(TPorostniSkupina* s, const char* etaz, int vek, double plocha, int pocet, const char* nal)
    {
        TEtaz* e = Storey(s, QLatin1String(etaz));
        e->VEK = vek;
        e->TV_P = plocha;
        e->TV_POC = pocet;
        e->TV_NAL = QLatin1String(nal);
        return e;
    }
};

TEST_F(MordanHaky, PorostAVychova)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    platform::db::TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName(QStringLiteral("TMORDAN.DB"));
    mordan::PoleTabulky(t.FieldDefs());
    t.CreateTable();
    t.Open();

    auto lhc = Unit();
    TPorost* por = Stand(lhc.get());
    TPorostniSkupina* prvni = Group(por, QStringLiteral("1a"), 1.5);
    Group(por, QStringLiteral("1b"), 2.0);
    // aged 40 (also up to 40 years), count 0 as once, urgency 3
    Probirka(prvni, " 1", 40, 2.0, 0, "3");
    // aged 41, three times, urgency 2
    TEtaz* starsi = Probirka(prvni, " 2", 41, 1.0, 3, "2");
    starsi->PRO_P = 0.5;
    starsi->PRO_POC = 2;
    starsi->PRO_NAL = QStringLiteral("1");
    TDrevina* smrk = Species(starsi, QStringLiteral("SM"), 100);
    smrk->StoredDR_ZAS_CEL = 250;
    smrk->StoredDR_TO = 40;
    Planting(starsi, QStringLiteral("BK"), 100, 0.3)->ZAL_DRUH = QStringLiteral(" 3 ");
    Planting(starsi, QStringLiteral("DB"), 100, 0.7)->ZAL_DRUH = QStringLiteral("6"); // not counted
    // stands of categories 21a (row 2) and 5x (no row: the total only)
    TDilec* dil = por->OwnerDilec();
    for (const auto& [cislo, kategorie] : {std::pair{"2", "21a"}, std::pair{"3", "5x"}}) {
        auto* dalsi = New<TPorost>(dil->GetPorostMN(), QLatin1String(cislo));
        Set(dalsi, "POR", QLatin1String(cislo));
        Set(New<TKategorie1>(dalsi->GetKategorie1MN(), QLatin1String(kategorie)), "KATEGORIE", QLatin1String(kategorie));
        Probirka(Group(dalsi, QLatin1String(cislo) + QStringLiteral("a"), 1.0), " 1", 60, 1.0, 1, "");
    }

    // the volumes as stored (the frame turns the switch on for the run)
    const bool bezKury = NastaveniModelu().ZasobyBezKury;
    NastaveniModelu().ZasobyBezKury = false;
    mordan::THakyMordan haky(t, 601, QStringLiteral("Celek"));
    Projdi(*lhc, haky);
    NastaveniModelu().ZasobyBezKury = bezKury;
    ASSERT_EQ(t.RecordCount(), 3);
    t.First();
    const std::pair<const char*, double> sloupce[] = {{"Plocha", 3.5}, {"PloTV", 3.0}, {"ProRez", 0.5}, {"Zasoba", 250},
                                                      {"ObjTO", 40},   {"Zal3", 0.3},  {"Zal5", 0},     {"Zal1", 0}};
    for (const auto& [sloupec, hodnota] : sloupce)
        EXPECT_DOUBLE_EQ(t.FieldByName(QLatin1String(sloupec)).AsFloat(), hodnota) << sloupec;
    EXPECT_EQ(t.FieldByName(QStringLiteral("ODD")).AsInteger(), 12);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DIL")).AsString() + t.FieldByName(QStringLiteral("POR")).AsString(),
              QStringLiteral("a1"));

    // no category rows: "les hospodářský"
    const mordan::TVychova& v = haky.Vychova();
    EXPECT_DOUBLE_EQ(v.Suma(1, 1).Plocha, 3.0);
    EXPECT_DOUBLE_EQ(v.Suma(1, 1).NasobnaPlocha, 2.0 + 3.0);
    EXPECT_DOUBLE_EQ(v.Suma(1, 1).NalehavaPlocha, 2.0);
    EXPECT_DOUBLE_EQ(v.Suma(1, 2).Plocha, 2.0); // up to 40 years: the first storey only
    EXPECT_DOUBLE_EQ(v.Suma(1, 0).NasobnaPlocha, 1.0);
    EXPECT_DOUBLE_EQ(v.Suma(1, 0).NalehavaPlocha, 0.5);
    EXPECT_DOUBLE_EQ(v.Suma(2, 1).Plocha, 1.0);
    EXPECT_DOUBLE_EQ(v.Suma(3, 1).Plocha, 0);
    EXPECT_DOUBLE_EQ(v.Suma(0, 1).Plocha, 1.0); // the category 5x before the totals

    // a compartment without stands writes no rows
    mordan::THakyMordan prazdne(t, 601, QString());
    prazdne.PoOddeleni(*lhc->AktualniOddeleniKdyzJe());
    EXPECT_EQ(t.RecordCount(), 3);
    t.Close();
}

} // namespace
} // namespace forest
