// A unit saved into the LHP database by the unit's save rules and read
// back: the rules' edge cases, hostile texts in every text column and
// designation, a stale version, a lock held by another program.
#include "storage/oracle/gmbstrom.h"
#include "storage/oracle/lhpdatabaze.h"
#include "storage/oracle/schema.h"
#include "storage/oracle/tabulkadrevin.h"
#include "platform/db/table.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include "forest/base/registrace.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/stringlist.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/server/serverquery.h"
#include "platform/db/testing/pgcluster.h"
#include "platform/text/numbers.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace storage;
using namespace forest;

namespace {

// Assigning a key to NovyPrvek makes the collection set its current member, which is read back
// through AktualniPrvek. The cast gives null when that member is not a T, and the callers
// dereference the result at once, so T has to be the class this collection makes.
template <class T>
T* Novy(TLesniMnozina* mn, const QString& klic)
{
    mn->SetPropertyAsString(QStringLiteral("NovyPrvek"), klic);
    return dynamic_cast<T*>(mn->AktualniPrvek());
}

// Takes the first member in the order Cleny returns them, or null when there is none. The tests
// chain these calls to walk from compartment to species, so each collection on the way has to have
// a member before the next getter is called on it.
template <class T>
T* Prvni(framework::TEntity* mn)
{
    auto cleny = Cleny<T>(mn);
    return cleny.empty() ? nullptr : cleny.front();
}

// Sets a value through the property's text name, so the element does its own conversion from text.
// That lets a test pass forms a typed field could not hold, such as " 3" with its leading blank.
void Nastav(framework::TElement* e, const char* jmeno, const QString& hodnota) { e->SetPropertyAsString(QLatin1String(jmeno), hodnota); }

// Each test runs in a database of its own on a shared server. That is why the tests can reuse unit
// 601 and count whole tables without seeing one another's rows.
struct LhpTest : ::testing::Test {
    platform::db::TServerDatabase db;
    platform::db::pgtest::TPgCluster* server = nullptr;
    // Kept after SetUp because the lock test opens a second connection to the same database with
    // it.
    platform::db::TServerAlias alias;

    // Runs once, before the first fixture object exists. The classes are registered before a tree
    // is built from them, and the decimal separator is fixed so that texts such as "2.5" read the
    // same whatever the machine's settings are.
    static void SetUpTestSuite()
    {
        framework::RegisterKernelClasses();
        RegisterForestBaseClasses();
        RegisterForestEntityClasses();
        platform::SetDecimalSeparator(QLatin1Char('.'));
    }

    // The steps depend on one another: server, database, connection, schemas, then the code row. A
    // failed ASSERT here ends SetUp, and GoogleTest then skips the test body, so no test runs
    // against a half-made database.
    void SetUp() override
    {
        QString chyba;
        server = platform::db::pgtest::SharedCluster(chyba);
        ASSERT_NE(server, nullptr) << chyba.toStdString();
        // Static, so it goes on counting over the tests of one process and gives the names lhp_0,
        // lhp_1 and so on. A plain local would start at 0 each time and the second test would ask
        // for a database that already exists.
        static std::atomic<int> pocet{0};
        alias = {QString(), server->Host(), server->Port(), QStringLiteral("lhp_%1").arg(pocet++), server->SuperUser(), {}};
        ASSERT_TRUE(server->CreateDatabase(alias.Database, chyba)) << chyba.toStdString();
        ASSERT_TRUE(db.Connect(alias, {}, chyba)) << chyba.toStdString();
        ASSERT_TRUE(ZalozSchemata(db, chyba)) << chyba.toStdString();
        // The code row behind the stand group's terrain value: Celek sets TER_TYP to " 3" and the
        // save tests expect 3 in the saved row.
        db.Exec(QStringLiteral("insert into lhp.ter_typy values (3, 'typ 3')"));
    }

    // Unit 601 with compartment 12: stand a1 without organisational levels,
    // stand a2 of the same owner with two, a stand group, storey, species
    // with damage, afforestation, non-forest and other land.
    framework::TOwned<TLHC> Celek()
    {
        // The returned owner holds the unit. The raw pointers taken below are borrowed from its
        // collections, so they may be used only while the unit lives.
        framework::TOwned<TLHC> lhc(new TLHCMoje());
        lhc->LHC_KOD = 601;
        lhc->LHC_NAZ = QStringLiteral("Zkušební");
        lhc->LHP_OD = QStringLiteral("3.7.1998");
        lhc->LHP_DO = QStringLiteral("1998");
        // The two parts of the total the save works out: 1200 + 300 gives the 1500 expected in
        // etat_tc.
        lhc->ETAT_TO = 1200;
        lhc->ETAT_TV = 300;
        auto* odd = Novy<TOddeleni>(lhc->GetOddeleniMN(), QStringLiteral("12"));
        odd->SetODD(12);
        auto* dil = Novy<TDilec>(odd->DilecMN(), QStringLiteral("a"));
        dil->SetDIL(QStringLiteral("a"));
        // Both stands get the same owner pair, 4 and 2, so that the save has a repeat to fold into
        // one majetek row. Each also gets its own category 10a, which has to stay as one prekryv
        // row per stand.
        for (const char* oznaceni : {"1", "2"}) {
            auto* por = Novy<TPorost>(dil->GetPorostMN(), QLatin1String(oznaceni));
            por->SetPOR(QLatin1String(oznaceni));
            por->MAJ_KOD = 4;
            por->MAJ_DRUH = 2;
            Novy<TKategorie1>(por->GetKategorie1MN(), QStringLiteral("10a"))->KATEGORIE = QStringLiteral("10a");
        }
        // Positions count from 0, so this is stand "2". It gets levels 5 and 7 while stand "1"
        // gets none, which covers both the partly filled and the wholly empty set of three level
        // columns.
        auto* druhy = dynamic_cast<TPorost*>(dil->GetPorostMN()->GetElement(1));
        for (qint32 u : {5, 7})
            Novy<TOrg_Uroven>(druhy->GetOrg_UrovenMN(), QString::number(u))->ORG_UROVEN = u;
        auto* por = Prvni<TPorost>(dil->GetPorostMN());
        // Two lines on purpose: only the first reaches por_text, so a unit read back has one line
        // where this one has two.
        por->PorText()->Lines = QStringList{QStringLiteral("první řádek"), QStringLiteral("druhý")};
        auto* psk = Novy<TPorostniSkupina>(por->GetPorostniSkupinaMN(), QStringLiteral("1"));
        Nastav(psk, "PSK", QStringLiteral("1"));
        // Zero in this column and in LES_URAD below stands for "not filled in", and the save turns
        // both into NULL.
        Nastav(psk, "KVAL_P", QStringLiteral("0"));
        Nastav(psk, "LES_URAD", QStringLiteral("0"));
        Nastav(psk, "TER_TYP", QStringLiteral(" 3"));
        Nastav(psk, "PSK_P0", QStringLiteral("2.5"));
        auto* etaz = Novy<TEtaz>(psk->GetEtazMN(), QStringLiteral("1"));
        Nastav(etaz, "ETAZ", QStringLiteral("1"));
        auto* dr = Novy<TDrevina>(etaz->GetDrevinaMN(), QStringLiteral("SM"));
        Nastav(dr, "DR_ZKR", QStringLiteral("SM"));
        // Four damage rows, each hitting one rule. Kind 3 comes twice and the first, with degree
        // 20, is kept; degree 120 is written as 99; kind 7 equals its own state 7 and goes into
        // the LHP schema as 98. Three of the four rows are left after a save.
        struct {
            qint32 druh, stupen, stav;
        } skody[] = {{3, 20, 0}, {5, 120, 0}, {3, 30, 0}, {7, 10, 7}};
        for (const auto& s : skody) {
            // Novy is not used here because kind 3 has to go in twice. Both entries must become
            // members, or the save would have no repeat to drop.
            dr->PoskozeniMN()->SetNovyPrvekVzdy(QString::number(s.druh));
            auto* p = dynamic_cast<TPoskozeni*>(dr->PoskozeniMN()->AktualniPrvek());
            p->POSKOZ_D = s.druh;
            p->POSKOZ_R = s.stupen;
            p->POSKOZ_ST = s.stav;
        }
        auto* zal = Novy<TZalesneni>(etaz->GetZalesneniMN(), QStringLiteral("BK"));
        Nastav(zal, "ZAL_DR", QStringLiteral("BK"));
        // Non-forest and other land hang on the stand itself, beside the stand group and not under
        // its storey.
        Nastav(Novy<TBezlesi>(por->GetBezlesiMN(), QStringLiteral("3")), "BZL", QStringLiteral("3"));
        Nastav(Novy<TJinyPozemek>(por->GetJinyPozemekMN(), QStringLiteral("4")), "JP", QStringLiteral("4"));
        return lhc;
    }

    // One whole save of the unit's compartment. The steps have to run in this order, and && stops
    // at the first that fails, so chyba keeps that step's message and Dokonci is not reached.
    // prepis allows an existing unit to be replaced; verze instead names the version the caller
    // read, and the save is refused when the stored one differs.
    bool Uloz(TLHC& lhc, TParLHC par, QString& chyba, bool prepis = false, std::optional<qint32> verze = {})
    {
        TUlozeniLHP u(db, par);
        return u.Zacni(lhc, prepis, verze, chyba) && u.UlozOddeleni(*lhc.GetOddeleni(), chyba) && u.Dokonci(chyba);
    }

    // Folds a result into one text that can be compared at a glance: commas between fields,
    // semicolons between rows. NULL is spelled out, so it differs from an empty text: an empty
    // text, a NULL and a 0 give ",NULL,0". No rows give an empty string. Queries that return
    // several rows need an order by, or the text could change from run to run.
    QString Hodnota(const QString& sql)
    {
        platform::db::TServerQuery q(db);
        q.SQL() << sql;
        q.Open();
        QStringList radky;
        for (q.First(); !q.Eof(); q.Next()) {
            QStringList r;
            for (int i = 0; i < q.FieldCount(); ++i)
                r << (q.Fields(i).IsNull() ? QStringLiteral("NULL") : q.Fields(i).AsString());
            radky << r.join(QLatin1Char(','));
        }
        return radky.join(QLatin1Char(';'));
    }
};

TEST_F(LhpTest, SaveFollowsTheUnitsRules)
{
    framework::TOwned<TLHC> lhc = Celek();
    QString chyba;
    ASSERT_TRUE(Uloz(*lhc, {601, 0}, chyba)) << chyba.toStdString();
    // Each case checks one rule by a query on the saved rows. For the damage rows, 3/20, 5/120,
    // 3/30 and 7/10 with state 7 become "3,20;5,99;98,10": the second 3 is dropped, 120 is cut to
    // 99 and the 7 is renamed, which puts it last in the order.
    struct Case {
        const char* co;
        const char* sql;
        const char* ocekavano;
    } cases[] = {
        {"dates: 3.7.1998 and a text without points", "select lhp_od, lhp_do, etat_tc, verze from lhp.lhc", "1998-07-03,NULL,1500,1"},
        {"organisational levels: none, then two", "select por, or_ur1_kod, or_ur2_kod, or_ur3_kod from lhp.porost order by por",
         "1,NULL,NULL,NULL;2,5,7,NULL"},
        {"one owner row for two stands", "select maj_kod, maj_druh, maj_naz from lhp.majetek", "4,2,nevyplněn"},
        {"blank SDR_POR becomes N; the first text line", "select sdr_por, por_text from lhp.porost where por = '1'", "N,první řádek"},
        {"KVAL_P and LES_URAD 0 are NULL; TER_TYP of the code table", "select kval_p, les_urad, ter_typ, psk_p0 from lhp.porost_skup",
         "NULL,NULL,3,2.5"},
        {"repeated damage kinds once, degree 99, kind of the state 98",
         "select poskoz_d, poskoz_r from lhp.skody order by poskoz_d", "3,20;5,99;98,10"},
        {"index columns", "select dr_id from lhp.drevina", "0"},
        {"a category per row", "select kateg_urc, kategorie from lhp.prekryv order by por", "0,10a;0,10a"},
        {"compartment identifier from the levels", "select distinct odd, odd_id from lhp.porost", "12,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hodnota(QLatin1String(c.sql)), QString::fromUtf8(c.ocekavano)) << c.co;
    // The entity changed as written.
    auto* por = Prvni<TPorost>(Prvni<TDilec>(lhc->GetOddeleni()->DilecMN())->GetPorostMN());
    EXPECT_EQ(por->SDR_POR, QStringLiteral("N"));

    // Read back: the header and the tree.
    framework::TOwned<TLHC> nacteny(new TLHCMoje());
    // The header is read first and then the compartments, which are loaded into the same unit.
    // verze starts at 0, so the 1 expected below can only come from the stored row of a first
    // save.
    TCteniLHP cteni(db, {601, 0});
    qint32 verze = 0;
    ASSERT_TRUE(cteni.NactiLHC(*nacteny, verze, chyba)) << chyba.toStdString();
    EXPECT_EQ(verze, 1);
    EXPECT_EQ(nacteny->ETAT_TV, 300);
    EXPECT_EQ(nacteny->LHP_OD, QStringLiteral("3.7.1998"));
    // The list holds pairs of ODD and ODD_ID, here 12 and 0. Both halves are handed on to
    // NactiOddeleni, since the number alone is not the whole key.
    const auto oddeleni = cteni.Oddeleni();
    ASSERT_EQ(oddeleni.size(), 1u);
    QStringList zpravy;
    // Trouble is reported in two ways: a null result, and texts added to zpravy. Both are checked,
    // because messages can be there even when a compartment is returned.
    TOddeleni* odd = cteni.NactiOddeleni(*nacteny, oddeleni[0].first, oddeleni[0].second, zpravy);
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(' ').toStdString();
    auto porosty = Cleny<TPorost>(Prvni<TDilec>(odd->DilecMN())->GetPorostMN());
    ASSERT_EQ(porosty.size(), 2u);
    EXPECT_EQ(Cleny<TOrg_Uroven>(porosty[1]->GetOrg_UrovenMN()).size(), 2u);
    // The second line, "druhý", was not saved, so it is not expected here.
    EXPECT_EQ(porosty[0]->PorText()->Lines, QStringList{QStringLiteral("první řádek")});
    EXPECT_EQ(porosty[0]->MAJ_DRUH, 2);
    auto* dr = Prvni<TDrevina>(Prvni<TEtaz>(Prvni<TPorostniSkupina>(porosty[0]->GetPorostniSkupinaMN())->GetEtazMN())->GetDrevinaMN());
    ASSERT_NE(dr, nullptr);
    EXPECT_EQ(Cleny<TPoskozeni>(dr->PoskozeniMN()).size(), 3u);
}

// The elements of the built or loaded unit by the tables of a schema that
// hold them (the stand of the hostile texts is the one that is not "2").
std::vector<std::pair<QString, TObecnyLesniPrvek*>> PrvkyTabulek(TLHC& lhc, TOddeleni& odd, TSchema schema)
{
    auto* dil = Prvni<TDilec>(odd.DilecMN());
    TPorost* por = nullptr;
    // The stand is found by what it is not, because the hostile-text test renames the first stand
    // to a character such as "'" or ";", and its place among the stands read back need not be the
    // one it was built in. The unit has to hold such a stand, as por is used without a check
    // below.
    for (TPorost* p : Cleny<TPorost>(dil->GetPorostMN()))
        if (p->POR != QLatin1String("2"))
            por = p;
    auto* psk = Prvni<TPorostniSkupina>(por->GetPorostniSkupinaMN());
    auto* etaz = psk ? Prvni<TEtaz>(psk->GetEtazMN()) : nullptr;
    const bool lhp = schema == TSchema::Lhp;
    // The order matters to the caller, which takes entry 1 as the stand. An element that is
    // missing gives a null entry instead of dropping out, so the positions stay the same and the
    // caller can report which table lost its element.
    return {{lhp ? "LHC" : "T_LHC", &lhc},
            {lhp ? "POROST" : "T_POR", por},
            {lhp ? "POROST_SKUP" : "T_PSK", psk},
            {lhp ? "ETAZ" : "T_ETAZ", etaz},
            {lhp ? "DREVINA" : "T_DREVIN", etaz ? Prvni<TDrevina>(etaz->GetDrevinaMN()) : nullptr},
            {lhp ? "DREV_ZALES" : "T_ZAL_DR", etaz ? Prvni<TZalesneni>(etaz->GetZalesneniMN()) : nullptr},
            {lhp ? "BEZLESI" : "T_BZL", Prvni<TBezlesi>(por->GetBezlesiMN())},
            {lhp ? "JINE_POZ" : "T_JP", Prvni<TJinyPozemek>(por->GetJinyPozemekMN())},
            {lhp ? "PREKRYV" : "T_KATEG", Prvni<TKategorie1>(por->GetKategorie1MN())}};
}

// Texts that break or rewrite a statement built as text, in every text
// column each schema writes and in the designations: each comes back as it
// was.
TEST_F(LhpTest, HostileTextsComeBackAsTheyWere)
{
    // Each text aims at another way SQL ends or quotes something: apostrophes, a semicolon with a
    // second statement, a comment mark, dollar quotes and backslashes. Each also begins with the
    // character that matters, since only the first one is used for DIL and POR.
    const QString texty[] = {QStringLiteral("'O'Neil'"), QStringLiteral(";drop table lhp.lhc;"), QStringLiteral("-- komentář"),
                             QStringLiteral("$$ a $$"), QStringLiteral("\\zpětné\\")};
    // Columns that name an element are left out of the general loop. DIL and POR get one character
    // of the text separately below; the other three keep the names Celek gave them.
    const QStringList klice{QStringLiteral("DIL"), QStringLiteral("POR"), QStringLiteral("PSK"), QStringLiteral("ETAZ"), QStringLiteral("DR_ZKR")};
    int pokus = 0;
    // Two schemas with five texts make ten rounds. pokus runs through 0 to 4 for LHP and 5 to 9
    // for GMB, which gives each round its own unit and explains the five units counted in each
    // schema at the end.
    for (TSchema schema : {TSchema::Lhp, TSchema::Gmb})
        for (const QString& text : texty) {
            const bool lhp = schema == TSchema::Lhp;
            framework::TOwned<TLHC> lhc = Celek();
            // The same number goes into par further down, where pokus is raised only after it has
            // been used, so the unit and the key it is saved under agree.
            lhc->LHC_KOD_ID = pokus;
            auto* dil = Prvni<TDilec>(lhc->GetOddeleni()->DilecMN());
            dil->SetDIL(text.left(1));
            Prvni<TPorost>(dil->GetPorostMN())->SetPOR(text.left(1));
            struct TOcekavane {
                QString Tabulka, Vlastnost, Hodnota;
            };
            std::vector<TOcekavane> ocekavane;
            for (const auto& [tabulka, prvek] : PrvkyTabulek(*lhc, *lhc->GetOddeleni(), schema))
                for (const TSloupecSchematu& s : TabulkaSchematu(schema, tabulka)->Sloupce) {
                    const QString v = lhp ? VlastnostZapisu(tabulka, s.Jmeno) : VlastnostZapisuGMB(tabulka, s.Jmeno);
                    const QString c = lhp ? VlastnostCteni(tabulka, s.Jmeno) : VlastnostCteniGMB(tabulka, s.Jmeno);
                    // A column is tested only if it holds text, is written from a property and is
                    // read back into that same property. Where the two names differ there is no
                    // single property to compare, and the key columns are handled above.
                    if (s.Druh != 'T' || v.isEmpty() || v != c || klice.contains(s.Jmeno))
                        continue;
                    // The text is cut to the column's width so that the save is not refused for
                    // length; a width of 0 means no bound, and the text goes in whole.
                    prvek->SetPropertyAsString(v, s.Sirka > 0 ? text.left(s.Sirka) : text);
                    // The expected value is what the property gives back, not the text put in.
                    // Whatever the property itself does to a value is thereby left out of the
                    // comparison, and only a change made by the database round trip shows.
                    ocekavane.push_back({tabulka, v, prvek->GetPropertyAsString(v)});
                }
            // Without this, a lookup that returned no property names would leave nothing to
            // compare and the test would pass.
            ASSERT_FALSE(ocekavane.empty());
            const TParLHC par{601, pokus++};
            QString chyba;
            framework::TOwned<TLHC> nacteny(new TLHCMoje());
            QStringList zpravy;
            TOddeleni* odd = nullptr;
            if (lhp) {
                ASSERT_TRUE(Uloz(*lhc, par, chyba)) << chyba.toStdString();
                TCteniLHP cteni(db, par);
                qint32 verze = 0;
                ASSERT_TRUE(cteni.NactiLHC(*nacteny, verze, chyba));
                odd = cteni.NactiOddeleni(*nacteny, 12, 0, zpravy);
            } else {
                // The enterprise export has no version to check, so Zacni takes only the overwrite
                // flag. Its reader likewise needs just the compartment number, without an ODD_ID.
                TUlozeniGMB u(db, par);
                ASSERT_TRUE(u.Zacni(*lhc, false, chyba) && u.UlozOddeleni(*lhc->GetOddeleni(), chyba) && u.Dokonci(chyba))
                    << chyba.toStdString();
                TCteniGMB cteni(db, par);
                ASSERT_TRUE(cteni.NactiLHC(*nacteny, chyba));
                odd = cteni.NactiOddeleni(*nacteny, 12, zpravy);
            }
            ASSERT_NE(odd, nullptr);
            auto* ndil = Prvni<TDilec>(odd->DilecMN());
            EXPECT_EQ(ndil->DIL, text.left(1));
            const auto nactene = PrvkyTabulek(*nacteny, *odd, schema);
            // The cast relies on entry 1 of PrvkyTabulek being the stand, which it is for both
            // schemas.
            EXPECT_EQ(static_cast<TPorost*>(nactene[1].second)->POR, text.left(1));
            // Values are matched to elements by table name, which works because both lists were
            // made with the same schema. The null check comes before the first use, so an element
            // lost on the way is reported with its table.
            for (const TOcekavane& o : ocekavane)
                for (const auto& [tabulka, prvek] : nactene)
                    if (o.Tabulka == tabulka) {
                        ASSERT_NE(prvek, nullptr) << tabulka.toStdString();
                        EXPECT_EQ(prvek->GetPropertyAsString(o.Vlastnost), o.Hodnota)
                            << tabulka.toStdString() << "." << o.Vlastnost.toStdString() << " of " << text.toStdString();
                    }
        }
    // The count also shows that the text with "drop table" was stored as data: the table is still
    // there with one row for each of the five LHP rounds.
    EXPECT_EQ(Hodnota(QStringLiteral("select count(*) from lhp.lhc")), QStringLiteral("5"));
    EXPECT_EQ(Hodnota(QStringLiteral("select count(*) from gmb.t_lhc")), QStringLiteral("5"));
    // Only the stand-group text with an apostrophe is listed (unit 601/0).
    EXPECT_EQ(TLhpDatabaze(db).SkupinySApostrofem().join(QLatin1Char('\n')).toStdString(),
              std::string("or( LHC_KOD=601 and ODD=12 and DIL=''' and POR=''' and PSK=' 1 ' )"));
    // Emptied: the units stay listed, without a row of their own.
    QString chyba;
    ASSERT_TRUE(TLhpDatabaze(db).VyprazdniTabulky(chyba)) << chyba.toStdString();
    EXPECT_EQ(Hodnota(QStringLiteral("select count(*) from lhp.lhc")), QStringLiteral("5"));
    EXPECT_EQ(Hodnota(QStringLiteral("select (select count(*) from lhp.porost) + (select count(*) from lhp.skody)")), QStringLiteral("0"));
}

// Texts as long as the Paradox set holds them are kept whole (land uses of
// 70 characters, a joined description and a group note without a bound);
// a longer one is refused before the server, naming table and column; a
// schema made before the columns were widened refuses in Czech, naming
// the table, until --zaloz-schema widens it.
TEST_F(LhpTest, TextsAsLongAsTheSetHoldsThemAreKept)
{
    framework::TOwned<TLHC> lhc = Celek();
    auto* por = Prvni<TPorost>(Prvni<TDilec>(lhc->GetOddeleni()->DilecMN())->GetPorostMN());
    // 70 characters that take two bytes each in UTF-8, 140 bytes in all. The text passes only if
    // the width is counted in characters, and a count in bytes would refuse it.
    const QString vyuziti(70, QChar(0x17E)); // "ž"
    Nastav(Prvni<TBezlesi>(por->GetBezlesiMN()), "BZL_VYUZ", vyuziti);
    Nastav(Prvni<TJinyPozemek>(por->GetJinyPozemekMN()), "JP_VYUZ", vyuziti);
    Nastav(Prvni<TKategorie1>(por->GetKategorie1MN()), "KATEGORIE", QStringLiteral("10a/21b/32c/45"));
    por->PorText()->Lines = QStringList{QString(300, QLatin1Char('p'))};
    Nastav(Prvni<TPorostniSkupina>(por->GetPorostniSkupinaMN()), "PSK_TEXT", QString(400, QLatin1Char('s')));
    QString chyba;
    ASSERT_TRUE(Uloz(*lhc, {601, 0}, chyba)) << chyba.toStdString();
    const struct {
        const char* sql;
        QString ocekavano;
    } pripady[] = {
        {"select bzl_vyuz from lhp.bezlesi", vyuziti},
        {"select jp_vyuz from lhp.jine_poz", vyuziti},
        {"select kategorie from lhp.prekryv where por = '1'", QStringLiteral("10a/21b/32c/45")},
        {"select por_text from lhp.porost where por = '1'", QString(300, QLatin1Char('p'))},
        {"select psk_text from lhp.porost_skup", QString(400, QLatin1Char('s'))},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(Hodnota(QLatin1String(p.sql)), p.ocekavano) << p.sql;

    // One character over the width, so the message has to say 71 against 70. The save uses a new
    // pair, 601/1, and the query below can then show that nothing of the refused unit was left
    // behind.
    Nastav(Prvni<TBezlesi>(por->GetBezlesiMN()), "BZL_VYUZ", vyuziti + QLatin1Char('x'));
    EXPECT_FALSE(Uloz(*lhc, {601, 1}, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("má 71 znaků, sloupec BZL_VYUZ tabulky lhp.bezlesi jich pojme 70"))) << chyba.toStdString();
    EXPECT_EQ(Hodnota(QStringLiteral("select count(*) from lhp.lhc where lhc_kod_id = 1")), QStringLiteral("0"));

    // Back to a text that fits, or the next save would stop at this column and never get to the
    // one narrowed below.
    Nastav(Prvni<TBezlesi>(por->GetBezlesiMN()), "BZL_VYUZ", vyuziti);
    // Imitates an older, narrower schema. The left() is needed because the first save already
    // stored 70 characters here, and PostgreSQL refuses to shorten a column while longer values
    // are in it.
    db.Exec(QStringLiteral("alter table lhp.jine_poz alter column jp_vyuz type varchar(20) using left(jp_vyuz, 20)"));
    // The text still fits the declared width of 70, so the check made before the server lets it
    // through and it is the server that refuses the row.
    EXPECT_FALSE(Uloz(*lhc, {601, 2}, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("Porost: ODD 12a1 nelze uložit: Do tabulky lhp.jine_poz nelze vložit řádek: text je delší")) &&
                chyba.contains(QStringLiteral("lhcinfo --zaloz-schema")))
        << chyba.toStdString();
    // Run on a schema that already exists, this widens the column back to 70. The same unit under
    // the same pair 601/2 then saves without a change to its texts.
    ASSERT_TRUE(ZalozSchemata(db, chyba)) << chyba.toStdString();
    EXPECT_EQ(Hodnota(QStringLiteral("select character_maximum_length from information_schema.columns "
                                     "where table_schema = 'lhp' and table_name = 'jine_poz' and column_name = 'jp_vyuz'")),
              QStringLiteral("70"));
    ASSERT_TRUE(Uloz(*lhc, {601, 2}, chyba)) << chyba.toStdString();
}

// A species whose kind equal to its state comes before a kind 98 of its
// own: the state's kind is written as 99 and the save goes through.
TEST_F(LhpTest, AKindOfTheStateBeforeAKind98IsWrittenAs99)
{
    framework::TOwned<TLHC> lhc = Celek();
    auto* por = Prvni<TPorost>(Prvni<TDilec>(lhc->GetOddeleni()->DilecMN())->GetPorostMN());
    auto* dr = Prvni<TDrevina>(Prvni<TEtaz>(Prvni<TPorostniSkupina>(por->GetPorostniSkupinaMN())->GetEtazMN())->GetDrevinaMN());
    // Added last, after the kind 7 whose state is also 7. That one would normally become 98, but
    // POSKOZ_D is part of the table's key and a second 98 for the same species would collide, so
    // it moves on to 99 with its degree 10, while this row keeps 98 with degree 40.
    dr->PoskozeniMN()->SetNovyPrvekVzdy(QStringLiteral("98"));
    auto* p = dynamic_cast<TPoskozeni*>(dr->PoskozeniMN()->AktualniPrvek());
    p->POSKOZ_D = 98;
    p->POSKOZ_R = 40;
    QString chyba;
    ASSERT_TRUE(Uloz(*lhc, {601, 0}, chyba)) << chyba.toStdString();
    EXPECT_EQ(Hodnota(QStringLiteral("select poskoz_d, poskoz_r from lhp.skody order by poskoz_d")), QStringLiteral("3,20;5,99;98,40;99,10"));
}

// A stand whose middle organisational level is empty (7 / NULL / 9) keeps
// its first and third levels, with level "0" between them.
TEST_F(LhpTest, AnEmptyMiddleLevelKeepsTheLevelAfterIt)
{
    framework::TOwned<TLHC> lhc = Celek();
    QString chyba;
    ASSERT_TRUE(Uloz(*lhc, {601, 0}, chyba)) << chyba.toStdString();
    // The stand was saved without levels and the gap is set in the row directly, so the test is
    // about reading alone.
    db.Exec(QStringLiteral("update lhp.porost set or_ur1_kod = 7, or_ur2_kod = NULL, or_ur3_kod = 9 where por = '1'"));
    framework::TOwned<TLHC> nacteny(new TLHCMoje());
    TCteniLHP cteni(db, {601, 0});
    qint32 verze = 0;
    ASSERT_TRUE(cteni.NactiLHC(*nacteny, verze, chyba)) << chyba.toStdString();
    QStringList zpravy;
    TOddeleni* odd = cteni.NactiOddeleni(*nacteny, 12, 0, zpravy);
    ASSERT_NE(odd, nullptr);
    QStringList urovne;
    for (TOrg_Uroven* u : Cleny<TOrg_Uroven>(Prvni<TPorost>(Prvni<TDilec>(odd->DilecMN())->GetPorostMN())->GetOrg_UrovenMN()))
        urovne << QString::number(u->ORG_UROVEN);
    // The "0" holds the second place. Levels are saved by their position, as 5 and 7 go to the
    // first two columns, so without it the 9 would move from the third column to the second on the
    // next save.
    EXPECT_EQ(urovne, (QStringList{"7", "0", "9"}));
}

// Two separate protections are tried here: the version number, for a unit changed since it was
// read, and the lock, for one being saved right now. The stored version goes 1, 2, then 3, and
// stays at 3 through the stale and the blocked attempt that follow their saves.
TEST_F(LhpTest, AStaleVersionAndAHeldLockChangeNothing)
{
    framework::TOwned<TLHC> lhc = Celek();
    QString chyba;
    ASSERT_TRUE(Uloz(*lhc, {601, 0}, chyba)) << chyba.toStdString();
    // Read with version 1, someone saves meanwhile (version 2).
    ASSERT_TRUE(Uloz(*lhc, {601, 0}, chyba, true)) << chyba.toStdString();
    lhc->LHC_NAZ = QStringLiteral("Přepsaný");
    // No overwriting, and the version given is 1 while the row holds 2. The new name is already in
    // the unit in memory, so the old name in the query below shows that the refusal came before
    // the row was changed.
    EXPECT_FALSE(Uloz(*lhc, {601, 0}, chyba, false, 1));
    EXPECT_EQ(chyba, QStringLiteral("LHC mezitím uložil jiný program. Načtěte jej znovu."));
    EXPECT_EQ(Hodnota(QStringLiteral("select lhc_naz, verze from lhp.lhc")), QStringLiteral("Zkušební,2"));
    // The version it was read with goes through.
    ASSERT_TRUE(Uloz(*lhc, {601, 0}, chyba, false, 2)) << chyba.toStdString();
    EXPECT_EQ(Hodnota(QStringLiteral("select lhc_naz, verze from lhp.lhc")), QStringLiteral("Přepsaný,3"));

    // Another program holds the unit: the save waits for the lock timeout
    // and changes nothing.
    TUlozeniLHP drzi(db, {601, 0});
    // Begun and deliberately not finished: the object keeps the unit locked until Zrus further
    // down.
    ASSERT_TRUE(drzi.Zacni(*lhc, true, std::nullopt, chyba)) << chyba.toStdString();
    // A second connection is needed because PostgreSQL does not make a session wait for locks it
    // holds itself; a second save on db would not be blocked.
    platform::db::TServerDatabase druha;
    // Keeps the wait short, as the save below is meant to run into this limit.
    druha.LockTimeoutMs = 300;
    ASSERT_TRUE(druha.Connect(alias, {}, chyba));
    TUlozeniLHP ceka(druha, {601, 0});
    EXPECT_FALSE(ceka.Zacni(*lhc, true, std::nullopt, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("Data LHC právě mění jiný program."))) << chyba.toStdString();
    // Gives up the save begun above and its lock without writing, which is why name and version
    // below are still those of the last finished save.
    drzi.Zrus();
    EXPECT_EQ(Hodnota(QStringLiteral("select lhc_naz, verze from lhp.lhc")), QStringLiteral("Přepsaný,3"));
}

} // namespace

namespace {

// The enterprise schema: the export's rules, the unit read back, the code
// lists behind the container.
TEST_F(LhpTest, EnterpriseExportFollowsItsRulesAndLoadsBack)
{
    framework::TOwned<TLHC> lhc = Celek();
    lhc->LHC_NAZ = QStringLiteral("U O'Neila");
    auto* por = Prvni<TPorost>(Prvni<TDilec>(lhc->GetOddeleni()->DilecMN())->GetPorostMN());
    // The stand group has LES_URAD 0 from Celek, already covered by the LHP test; here the other
    // value that is written as NULL, -1, is tried.
    Nastav(Prvni<TPorostniSkupina>(por->GetPorostniSkupinaMN()), "LES_URAD", QStringLiteral("-1"));
    QString chyba;
    {
        TUlozeniGMB u(db, {601, 0});
        ASSERT_TRUE(u.Zacni(*lhc, false, chyba) && u.UlozOddeleni(*lhc->GetOddeleni(), chyba) && u.Dokonci(chyba)) << chyba.toStdString();
    }
    // The rules are close to those of the LHP schema but not the same. The damage kind equal to
    // its state stays 7 here instead of becoming 98, so the rows read "3,20;5,99;7,10".
    struct Case {
        const char* co;
        const char* sql;
        const char* ocekavano;
    } cases[] = {
        {"the name as it stands, the dates", "select lhc_naz, lhp_od, lhp_do from gmb.t_lhc", "U O'Neila,1998-07-03,NULL"},
        {"levels: none, then two; OLH 1; SDR_POR N", "select por, org_ur1, org_ur2, org_ur3, olh, sdr_por from gmb.t_por order by por",
         "1,NULL,NULL,NULL,1,N;2,5,7,NULL,1,N"},
        {"no special status, no row", "select count(*) from gmb.t_zvs", "0"},
        {"KVAL_P 0 and LES_URAD -1 are NULL; TER_TYP without blanks; decimals",
         "select kval_p, les_urad, ter_typ, psk_p0 from gmb.t_psk", "NULL,NULL,3,2.5"},
        {"repeated damage kinds once, degree 99", "select poskoz_d, poskoz_r from gmb.t_poskoz order by poskoz_d", "3,20;5,99;7,10"},
        {"categories in order", "select poradi, kategorie from gmb.t_kateg order by por", "0,10a;0,10a"},
        {"species' fixed columns", "select zdr_rep, dr_cbp, hk from gmb.t_drevin", ",NULL,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hodnota(QLatin1String(c.sql)), QString::fromUtf8(c.ocekavano)) << c.co;
    auto* dr = Prvni<TDrevina>(Prvni<TEtaz>(Prvni<TPorostniSkupina>(por->GetPorostniSkupinaMN())->GetEtazMN())->GetDrevinaMN());
    EXPECT_EQ(Cleny<TPoskozeni>(dr->PoskozeniMN()).size(), 3u); // the repeated kind left the tree too
    // A second export of the pair is refused and changes nothing.
    TUlozeniGMB znovu(db, {601, 0});
    // The pair 601/0 is already there and the overwrite flag is false, so the export stops at its
    // first step.
    EXPECT_FALSE(znovu.Zacni(*lhc, false, chyba));

    framework::TOwned<TLHC> nacteny(new TLHCMoje());
    TCteniGMB cteni(db, {601, 0});
    ASSERT_TRUE(cteni.NactiLHC(*nacteny, chyba)) << chyba.toStdString();
    EXPECT_EQ(nacteny->LHC_NAZ, QStringLiteral("U O'Neila"));
    // This schema lists compartments by number alone, where the LHP reader gives pairs with an
    // ODD_ID.
    ASSERT_EQ(cteni.Oddeleni(), std::vector<qint32>{12});
    QStringList zpravy;
    TOddeleni* odd = cteni.NactiOddeleni(*nacteny, 12, zpravy);
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(' ').toStdString();
    auto porosty = Cleny<TPorost>(Prvni<TDilec>(odd->DilecMN())->GetPorostMN());
    ASSERT_EQ(porosty.size(), 2u);
    // Three level entries on every stand, the values the digits.
    EXPECT_EQ(Cleny<TOrg_Uroven>(porosty[0]->GetOrg_UrovenMN()).size(), 3u);
    // Stand "2" was stored with 5, 7 and NULL, so index 1 is its second level.
    EXPECT_EQ(Cleny<TOrg_Uroven>(porosty[1]->GetOrg_UrovenMN())[1]->ORG_UROVEN, 7);
    EXPECT_EQ(porosty[0]->PorText()->Lines, QStringList{QStringLiteral("první řádek")});

    db.Exec(QStringLiteral("insert into gmb.c_054 values (0, 7, 'Ing. Novák'); insert into gmb.c_ku values (12, 'Nové Město')"));
    TCiselnikyGMB ciselniky(db, 0);
    EXPECT_EQ(ciselniky.JmenoOLH(QStringLiteral("7")), QStringLiteral("Ing. Novák"));
    // A code that is not in the list comes back between hyphens instead of as an empty text. The
    // next line does the same with an apostrophe in the code, which has to be looked up as plain
    // data and not break the query.
    EXPECT_EQ(ciselniky.JmenoOLH(QStringLiteral("8")), QStringLiteral("-8-"));
    EXPECT_EQ(ciselniky.JmenoOLH(QStringLiteral("x'")), QStringLiteral("-x'-"));
    EXPECT_EQ(ciselniky.NazevKatastru(QStringLiteral("12")), QStringLiteral("Nové Město"));
    // Owners and levels are looked up by two values, and when there is no match only the first is
    // shown: 4 and 2 give "-4-".
    EXPECT_EQ(ciselniky.NazevMajitele(QStringLiteral("4"), QStringLiteral("2")), QStringLiteral("-4-"));
    EXPECT_EQ(ciselniky.NazevOrgUrovne(QStringLiteral("5"), QStringLiteral("1")), QStringLiteral("-5-"));
}

} // namespace

namespace {

// The flat table of storey and species rows, in the settings directory.
TEST_F(LhpTest, FlatTableOfStoreysAndSpecies)
{
    framework::TOwned<TLHC> lhc = Celek();
    QString chyba;
    ASSERT_TRUE(Uloz(*lhc, {601, 0}, chyba)) << chyba.toStdString();
    // A storey without species beside the one with a species.
    db.Exec(QStringLiteral("insert into lhp.etaz (lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk, etaz) "
                           "select lhc_kod, lhc_kod_id, odd, odd_id, dil, por, psk, '2' from lhp.etaz"));
    QTemporaryDir nastaveni;
    for (int kolikrat = 0; kolikrat < 2; ++kolikrat) // made anew the second time
        ASSERT_TRUE(VytvorTabulkuDrevinychRad(db, {601, 0}, nastaveni.path(), chyba)) << chyba.toStdString();
    // The result is read back as an ordinary table, with the settings directory as its database.
    platform::db::TTable t;
    t.SetDatabaseName(nastaveni.path());
    t.SetTableName(QStringLiteral("TBKoRZM1.DB"));
    t.Open();
    QStringList radky;
    for (t.First(); !t.Eof(); t.Next())
        radky << QStringList{t.FieldByName(QStringLiteral("ODD")).AsString(), t.FieldByName(QStringLiteral("DIL")).AsString(),
                             t.FieldByName(QStringLiteral("POR")).AsString(), t.FieldByName(QStringLiteral("PSK")).AsString(),
                             t.FieldByName(QStringLiteral("ETAZ")).AsString(), t.FieldByName(QStringLiteral("DR_ZKR")).AsString(),
                             t.FieldByName(QStringLiteral("ID")).AsString()}
                     .join(QLatin1Char(','));
    // The storey without a species still gets a row, with DR_ZKR empty, and ID numbers the rows
    // from 1. Two rows and not four show that the second run replaced the first table instead of
    // adding to it.
    EXPECT_EQ(radky.join(QLatin1Char(';')).toStdString(), "12,a,1,1,1,SM,1;12,a,1,1,2,,2");
    // Only the finished table may stay in the directory after the two runs, with no table of the
    // second name beside it.
    EXPECT_FALSE(QFileInfo::exists(nastaveni.filePath(QStringLiteral("TBKoRZM1N.DB"))));
}

} // namespace
