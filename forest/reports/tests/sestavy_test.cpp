// The report sets on one hand-built compartment given as a table of
// storeys: which storeys each set lists, the keyed sums, and the work
// tables written from them and read back.
#include "forest/reports/ochrana.h"
#include "forest/reports/registrace.h"
#include "forest/reports/souhrny.h"
#include "forest/reports/ukoly.h"
#include "forest/reports/uznane.h"

#include "forest/model/korekcepruchod.h"
#include "forest/model/members.h"
#include "forest/model/tests/modeltree.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

namespace forest {
namespace {

// One storey of the compartment: its place, its group's area and the
// values the selections read.
struct TRadekEtaze {
    const char* Por;
    const char* Psk;
    double PlochaPsk;
    const char* Etaz;
    qint32 Vek;
    double ProP;
    qint32 ProPoc;
    const char* ProNal;
    double TvP;
    qint32 TvPoc;
    const char* TvNal;
    double ToP;
    qint32 Hs;
    bool Drevina;
};

// Ages 40 and 41, cleaning areas 0.005 and 0.006 with and without a count,
// urgencies " 1" and "01", groups of 3.99 and 4.00 ha (areas are read
// rounded to 0.01 ha, so 3.999 would be 4.00), a clearing "v" of age 0, two
// storeys in one group.
const TRadekEtaze kEtaze[] = {
    //  POR  PSK   ha     ETAZ  VEK  PRO_P  POC NAL    TV_P  POC NAL    TO_P   HS    drev.
    {"1", "1", 2.00, "1", 40, 0.000, 0, "", 0.50, 1, " 1", 0.0, 453, true},
    {"1", "2", 2.00, "1", 41, 0.000, 0, "", 0.00, 1, "01", 0.0, 1453, true},
    {"1", "3", 1.00, "1", 5, 0.005, 0, " 1", 0.0, 0, "", 0.0, 453, true},
    {"1", "3", 1.00, "2", 15, 0.006, 0, "1 ", 0.0, 0, "", 0.0, 453, true},
    {"2", "1", 1.00, "1", 8, 0.005, 1, "01", 0.0, 0, "", 0.0, 211, true},
    {"2", "2", 0.50, "v", 0, 0.002, 1, "", 0.0, 0, "", 0.0, 211, false},
    {"2", "3", 3.99, "1", 100, 0.0, 0, "", 0.0, 0, "", 2.0, 211, true},
    {"2", "4", 4.00, "1", 100, 0.0, 0, "", 0.0, 0, "", 2.0, 211, true},
    {"2", "5", 5.00, "1", 100, 0.001, 1, "", 0.0, 0, "", 2.5, 211, true},
};

class SestavyTest : public ModelTest {
protected:
    static void SetUpTestSuite()
    {
        ModelTest::SetUpTestSuite();
        RegisterForestReportClasses();
    }

    void SetUp() override
    {
        lhc_ = Unit();
        odd_ = lhc_->AktualniOddeleniKdyzJe();
        TDilec* dil = lhc_->AktualniDilecKdyzJe();
        for (const TRadekEtaze& r : kEtaze) {
            TPorost* por = Porost(dil, r.Por);
            TPorostniSkupina* psk = nullptr;
            for (auto* s : Cleny<TPorostniSkupina>(por->GetPorostniSkupinaMN()))
                if (s->PSK.trimmed() == QLatin1String(r.Psk))
                    psk = s;
            if (!psk)
                psk = Group(por, QLatin1String(r.Psk), r.PlochaPsk);
            TEtaz* e = Storey(psk, QLatin1String(r.Etaz));
            e->VEK = r.Vek;
            e->PRO_P = r.ProP;
            e->PRO_POC = r.ProPoc;
            e->PRO_NAL = QLatin1String(r.ProNal);
            e->TV_P = r.TvP;
            e->TV_POC = r.TvPoc;
            e->TV_NAL = QLatin1String(r.TvNal);
            e->TO_P = r.ToP;
            e->HS = r.Hs;
            if (r.Drevina)
                Species(e, QStringLiteral("SM"), 100);
        }
    }

    TPorost* Porost(TDilec* dil, const char* cislo)
    {
        for (auto* p : Cleny<TPorost>(dil->GetPorostMN()))
            if (p->POR.trimmed() == QLatin1String(cislo))
                return p;
        auto* p = New<TPorost>(dil->GetPorostMN(), QLatin1String(cislo));
        Set(p, "POR", QLatin1String(cislo));
        return p;
    }

    // The set filled from the compartment.
    template <class T>
    framework::TOwned<T> Naplnena(std::function<void(T&)> nastav = {})
    {
        framework::TOwned<T> s(new T);
        if (nastav)
            nastav(*s);
        s->ProvadetVypocet = true;
        s->Oddeleni = odd_;
        s->PridejOddeleni();
        return s;
    }

    // "POR/PSK/ETAZ" of every member with the value of one property.
    static QStringList Radky(TLesniMnozina& s, const char* hodnota)
    {
        QStringList radky;
        for (int i = 0; i < s.GetCount(); ++i) {
            framework::TElement* e = s.GetElement(i);
            radky << Get(e, "NPor") + QLatin1Char('/') + Get(e, "NPSK").trimmed() + QLatin1Char('/') +
                         Get(e, "NEtaz").trimmed() + QLatin1Char('=') + Get(e, hodnota);
        }
        return radky;
    }

    // The work table written and read back: one line per record, fields
    // joined by "|".
    static QStringList Tabulka(TSestavaMN& s, const QString& adresar, const QString& soubor)
    {
        platform::db::TTable t;
        t.SetTableName(QDir(adresar).filePath(soubor));
        t.SetTableType(platform::db::TTableType::ttParadox);
        s.UlozDoTabulky(t, {});
        platform::db::TTable cteni;
        cteni.SetTableName(QDir(adresar).filePath(soubor));
        cteni.Open();
        QStringList radky;
        QStringList jmena;
        for (int f = 0; f < cteni.FieldCount(); ++f)
            jmena << cteni.Fields(f).FieldName();
        radky << jmena.join(QLatin1Char('|'));
        for (cteni.First(); !cteni.Eof(); cteni.Next()) {
            QStringList hodnoty;
            for (int f = 0; f < cteni.FieldCount(); ++f)
                hodnoty << cteni.Fields(f).AsString().trimmed();
            radky << hodnoty.join(QLatin1Char('|'));
        }
        return radky;
    }

    framework::TOwned<TLHC> lhc_;
    TOddeleni* odd_ = nullptr;
};

TEST_F(SestavyTest, ThinningListsByTypeAgeAndUrgency)
{
    struct Case {
        qint32 typ;
        QStringList radky;
    };
    for (const Case& c : {Case{0, {"1/3/2=0,006", "2/1/1=0,005", "2/2/v=0,002", "2/5/1=0,001"}},
                          Case{1, {"1/3/2=0,006"}},
                          Case{2, {"1/1/1=0,5"}},
                          Case{3, {"1/1/1=0,5"}},
                          Case{4, {"1/2/1=0"}},
                          Case{5, {}},
                          Case{6, {}}}) {
        SCOPED_TRACE(c.typ);
        auto s = Naplnena<TProbirkyVEtazichMN>([&](TProbirkyVEtazichMN& m) { m.TypVyberu = c.typ; });
        EXPECT_EQ(Radky(*s, "NPlochaProb"), c.radky);
    }
}

TEST_F(SestavyTest, StoreyListsAndTheirRules)
{
    // Two storeys in group 1/3, the younger of age class 1; the clearing
    // "v" of age 0 without species; felling over 50 % in groups of at least
    // 4 ha (3.99 is not): 50 % of 4.00 ha, 2.5 ha of 5 ha.
    EXPECT_EQ(Radky(*Naplnena<TViceEtazStup1MN>(), "NEtaz_PS1"), QStringList{"1/3/1=0"});
    EXPECT_EQ(Radky(*Naplnena<THoliny_vxyzMN>(), "NEtaz_PP1"), QStringList{"2/2/v=0"});
    EXPECT_EQ(Radky(*Naplnena<TVelkeTezbyMN>(), "NPlochaTezby"), (QStringList{"2/4/1=2", "2/5/1=2,5"}));
    // Cleanings over 0.001 ha: a cleaning row, then a thinning row, per storey.
    EXPECT_EQ(Radky(*Naplnena<TUkolyProrezMN>(), "NPlochaTezby"),
              (QStringList{"1/3/1=0", "1/3/2=0", "2/1/1=0,005", "2/2/v=0,002"}));
    EXPECT_EQ(Radky(*Naplnena<TUkolyTVMN>(), "NTypZasahu"),
              (QStringList{"1/1/1=Těž.vych.", "1/3/1=Prořezavka", "1/3/2=Prořezavka", "2/1/1=Prořezavka",
                           "2/2/v=Prořezavka"}));
    EXPECT_EQ(Radky(*Naplnena<TUkolyTVDo40MN>(), "NNalehavost"), QStringList{"1/1/1=1"});
    // A planned thinning without area or volume is no thinning task.
    EXPECT_TRUE(Radky(*Naplnena<TUkolyTVNad40MN>(), "NNalehavost").isEmpty());
}

TEST_F(SestavyTest, ForestTypeGroupsAndOrganisationalLevels)
{
    auto chs = Naplnena<TPlochyLesnichTypuMN>();
    QStringList skupiny;
    for (auto* r : Cleny<TPlochyLesnichTypu>(chs.get()))
        skupiny << r->CHS_LT() + QLatin1Char('=') + QString::number(r->nPlocha);
    // Management sets 453 and 1453 both give 45; 211 gives 21.
    EXPECT_EQ(skupiny, (QStringList{"-45=5", "-21=14.49"}));

    TDilec* dil = lhc_->AktualniDilecKdyzJe();
    Set(Porost(dil, "1"), "ORG_UROVEN1", QStringLiteral("1"));
    Set(Porost(dil, "1"), "ORG_UROVEN2", QStringLiteral("2"));
    Set(Porost(dil, "2"), "ORG_UROVEN1", QStringLiteral("1"));
    Set(Porost(dil, "2"), "ORG_UROVEN2", QStringLiteral("3"));
    Set(Porost(dil, "3"), "ORG_UROVEN1", QStringLiteral("1"));
    Set(Porost(dil, "3"), "ORG_UROVEN2", QStringLiteral("3"));
    auto org = Naplnena<TOddeleniPoOrgUrovnichMN>();
    QStringList radky;
    for (auto* r : Cleny<TOddeleniPoOrgUrovnich>(org.get()))
        radky << r->ORG1ORG2ODD() + QLatin1Char('=') + QString::number(r->NPlocha);
    // Two districts in one administration; stands of equal levels summed.
    EXPECT_EQ(radky, (QStringList{"000100020012=5", "000100030012=14.49"}));
}

TEST_F(SestavyTest, WorkTablesHoldTheMembersInKeyOrder)
{
    QTemporaryDir adresar;
    auto s = Naplnena<TProbirkyVEtazichMN>();
    EXPECT_EQ(Tabulka(*s, adresar.path(), QStringLiteral("Pror.db")),
              (QStringList{"ODD|DIL|POR|PSK|ETAZ|PLOPROB|PLOPSK", "12|a|1|3|2|0,006|1", "12|a|2|1|1|0,005|1",
                           "12|a|2|2|v|0,002|0,5", "12|a|2|5|1|0,001|5"}));
    // A set without rows still gives its table; a second write replaces it.
    auto prazdna = Naplnena<TZpusobZjZasobMN>();
    EXPECT_EQ(Tabulka(*prazdna, adresar.path(), QStringLiteral("Pror.db")),
              QStringList{"M_Z_ZASOBY|ODD|DIL|POR|PSK|ETAZ|PSK_P"});
    // A set whose switch is off writes nothing.
    framework::TOwned<TUkolyTVMN> vypnuta(new TUkolyTVMN);
    platform::db::TTable t;
    t.SetTableName(adresar.filePath(QStringLiteral("UkTV.db")));
    t.SetTableType(platform::db::TTableType::ttParadox);
    vypnuta->UlozDoTabulky(t, {});
    EXPECT_FALSE(QFile::exists(adresar.filePath(QStringLiteral("UkTV.db"))));
}

TEST_F(SestavyTest, CategoriesWithOverlapsAndStandsWithout)
{
    TDilec* dil = lhc_->AktualniDilecKdyzJe();
    TPorost* por = Porost(dil, "1");
    for (const char* k : {"10", "32"}) {
        auto* ktg = New<TKategorie1>(por->GetKategorie1MN(), QLatin1String(k));
        Set(ktg, "KATEGORIE", QLatin1String(k));
    }
    QTemporaryDir adresar;
    auto s = Naplnena<TPorostyPoKategoriichMN>();
    // Stand 1 counted once in 10 and as overlap in 32 (PLOCHA empty); the
    // stands without categories under "0" with area 0.
    EXPECT_EQ(Tabulka(*s, adresar.path(), QStringLiteral("PorPoKtg.db")),
              (QStringList{"KATEG|ODD|DIL|POR|PLOCHA|PREKRYV", "0|12|a|2|0|0", "10|12|a|1|5|0",
                           "32|12|a|1||5"}));
}

TEST_F(SestavyTest, RecognisedStandsByGeneticClass)
{
    // Class B counts only with TiskAB, class C only without.
    const std::vector<TDrevina*> dreviny = korekce::Dreviny(*lhc_->AktualniEtazKdyzJe());
    ASSERT_FALSE(dreviny.empty());
    int i = 0, trid[2] = {0, 0};
    for (TEtaz* e : korekce::Etaze(*odd_))
        for (TDrevina* d : korekce::Dreviny(*e)) {
            Set(d, "GEN_KLAS", (i++ % 2) ? QStringLiteral("C") : QStringLiteral("B"));
            // The class as the species row gives it.
            const QString klas = Get(d, "GEN_KLAS");
            trid[0] += klas == QLatin1String("B");
            trid[1] += klas == QLatin1String("C");
        }
    ASSERT_GT(trid[0], 0);
    ASSERT_GT(trid[1], 0);
    auto ab = Naplnena<TUznanePorostyMN>([](TUznanePorostyMN& s) { s.TiskAB = true; });
    auto c = Naplnena<TUznanePorostyMN>([](TUznanePorostyMN& s) { s.TiskAB = false; });
    EXPECT_EQ(ab->GetCount(), trid[0]);
    EXPECT_EQ(c->GetCount(), trid[1]);
    for (auto* r : Cleny<TUznanePorosty>(ab.get()))
        EXPECT_EQ(r->FenotypTrida, QStringLiteral("B"));
    auto* prvni = Cleny<TUznanePorosty>(c.get()).front();
    EXPECT_EQ(prvni->poradoveCisloPorostu, 1);
    EXPECT_EQ(prvni->PuvodPorostu, 3);
    EXPECT_TRUE(prvni->EvidCisloUznaneJednotky.startsWith(QStringLiteral("CZ-2-2C- SM....-..-"))) << prvni->EvidCisloUznaneJednotky.toStdString();
    EXPECT_EQ(c->ZkrUznanychDrevin(), QStringLiteral("SM"));
}

TEST_F(SestavyTest, TwoStoreysOfOneDesignationAreNamedByTheirKey)
{
    // A second storey "2" in group 1/3: the work table's key repeats.
    TDilec* dil = lhc_->AktualniDilecKdyzJe();
    TPorostniSkupina* psk = nullptr;
    for (auto* s : Cleny<TPorostniSkupina>(Porost(dil, "1")->GetPorostniSkupinaMN()))
        if (s->PSK.trimmed() == QLatin1String("3"))
            psk = s;
    ASSERT_NE(psk, nullptr);
    TEtaz* e = Storey(psk, QStringLiteral("2b"));
    Set(e, "ETAZ", QStringLiteral("2"));
    e->VEK = 15;
    e->PRO_P = 0.006;
    Species(e, QStringLiteral("SM"), 100);
    QTemporaryDir adresar;
    auto s = Naplnena<TProbirkyVEtazichMN>();
    platform::db::TTable t;
    t.SetTableName(adresar.filePath(QStringLiteral("Pror.db")));
    t.SetTableType(platform::db::TTableType::ttParadox);
    try {
        s->UlozDoTabulky(t, {});
        FAIL() << "no error";
    } catch (const std::exception& chyba) {
        const QString text = QString::fromUtf8(chyba.what());
        EXPECT_TRUE(text.contains(QStringLiteral("12 a 1 3 2"))) << text.toStdString();
    }
}

} // namespace
} // namespace forest
