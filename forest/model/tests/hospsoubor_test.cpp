// The management set of a storey from the unit's rule tables: the vote of
// the species, the joint and column variants of the current rules, the
// older rules and their tries, the reasons and "ZAPIS CHYBU", and the rule
// conditions evaluated on a presentation row positioned on the voter.
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/codelists/registrace.h"
#include "forest/model/hospsoubor.h"
#include "forest/model/settings.h"
#include "forest/row/lhcprezcele.h"

#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"


namespace forest {
namespace {

// Presentation rows of the row library, as the program installs them.
class TRadkyNaZkousku : public TTovarnaRadkuPodminek {
public:
    framework::TOwned<framework::TElement> NovyRadek(TLHC& lhc) override
    {
        auto* radek = new TLHCPrezCele();
        // The row only refers to the unit; the caller owns the row, not the unit.
        radek->LHC = &lhc;
        ++Vytvoreno;
        return framework::TOwned<framework::TElement>(radek);
    }
    // Static because the factory is handed over in a unique_ptr, after which the test has no
    // object of its own to ask for the count.
    static inline int Vytvoreno = 0;
};

// A unit with the rule container and one storey in group 1a. The tables hold just one row of
// forest types at first; the helpers add rules and matrix rows, and HS or Duvod runs the
// derivation over whatever is there at that moment.
class HospSouborTest : public ModelTest {
protected:
    void SetUp() override
    {
        RegisterForestCodelistClasses();
        // Chooses the current rules. The setting is shared by the process, so TearDown turns it
        // back to true.
        NastaveniModelu().PocitatHSdleJastrelPostaru = false;
        lhc_ = Unit();
        kontejner_ = new TCiselVardo();
        kontejner_->SetName(QStringLiteral("CiselVardo"));
        // The derivation looks for the tables through the unit, so the container has to hang in
        // its tree. A storey outside such a tree answers "neni CiselVardo".
        lhc_->SetNextElement(kontejner_);
        por_ = Stand(lhc_.get());
        psk_ = Group(por_, QStringLiteral("1a"), 2.0);
        psk_->LT = QStringLiteral("3K1");
        etaz_ = Storey(psk_, QStringLiteral("1"));
        auto* lt = New<TLesTypPhs>(kontejner_->LesTypPhs(), QStringLiteral("1"));
        lt->SlLesTyp[0] = QStringLiteral("1B");
        // The forest type 3K1 of the group is found under 3K in column 3, and the same column of
        // the matrix then gives the set. That is why RadekMatice writes into column 3 by default.
        lt->SlLesTyp[3] = QStringLiteral("3K");
    }
    void TearDown() override
    {
        // The factory is global as well; a later test that expects no presentation row would
        // otherwise still get one.
        NastavTovarnuRadkuPodminek(nullptr);
        NastaveniModelu().PocitatHSdleJastrelPostaru = true;
    }

    // A row of the management-set matrix: `text` in the column (3 is 3K).
    THospSoubPhs* RadekMatice(qint32 cislo, const QString& text, int sloupec = 3)
    {
        // CisRad1 is the link: a rule with the same CisRadku takes its set from this row.
        auto* r = new THospSoubPhs();
        r->CisRad1 = cislo;
        r->SlHospSoub[size_t(sloupec)] = text;
        kontejner_->HospSoubPhs()->SetNextElement(r);
        return r;
    }
    // A rule row; its set is the row number unless the matrix says otherwise.
    TDrKtgPhs* Pravidlo(qint32 cislo, const QString& ktgZvlSt, const QString& hlavni, const QString& podpurne = {},
                        const QString& podminka = {})
    {
        // An empty main or supporting list means that the rule names no species in that role.
        auto* r = new TDrKtgPhs();
        r->CisRadku = cislo;
        r->Ktg_ZvlSt = ktgZvlSt;
        r->ZkrDrev = hlavni;
        r->DrevPodpur = podpurne;
        r->SpecPodminka = podminka;
        kontejner_->DrKtgPhs()->SetNextElement(r);
        // Rule 301 thus gives set 301 unless a matrix row 301 exists already. A test that wants
        // another text either adds the row first or empties the matrix after this call.
        if (kontejner_->HospSoubPhs()->IndexRadku(cislo) < 0)
            RadekMatice(cislo, QString::number(cislo));
        return r;
    }
    void Kategorie(const QString& kod)
    {
        auto* k = New<TKategorie1>(por_->GetKategorie1MN(), kod);
        k->KATEGORIE = kod;
    }
    void Status(const QString& kod)
    {
        auto* z = New<TZvlSt>(por_->GetZvlStMN(), kod);
        z->ZVL_STATUT = kod;
    }
    qint64 HS() { return Int(etaz_, "HSdleJastrelNas"); }
    // The derivation with its failure stored rather than shown.
    QString Duvod()
    {
        // The text is a request that the derivation overwrites with the reason, so it is written
        // again before each run. As the set is also expected to be 0, this helper suits only
        // derivations that fail.
        etaz_->ChybaHSDlePhs = QStringLiteral("ZAPIS CHYBU");
        EXPECT_EQ(HS(), 0);
        return etaz_->ChybaHSDlePhs;
    }

    framework::TOwned<TLHC> lhc_;
    TCiselVardo* kontejner_ = nullptr;
    TPorost* por_ = nullptr;
    TPorostniSkupina* psk_ = nullptr;
    TEtaz* etaz_ = nullptr;
    platform::ScriptedInteraction ui_;
};

TEST_F(HospSouborTest, TheVoteOfTheSpecies)
{
    struct Volic {
        const char* kod;
        int podil;
        int hlavni;   // 0: no rule
        int podpurny; // 0: no rule
    };
    struct Case {
        const char* popis;
        std::vector<Volic> volici;
        qint64 hs;
    };
    // A share goes to the set of the main rule and also to that of the supporting rule. First
    // case: 301 has 40, 303 has 30 + 30 = 60, 305 has 30, and no main share reaches 50, so 303
    // wins. Third case: 301 has 20 + 30 and 303 has 30 + 20, and the main share 30 beats 20.
    // Fourth case: 301 and 305 both have 60 with main shares of 30, and 301 came first.
    const std::vector<Case> cases = {
        {"the greatest main share below 50: the sums decide",
         {{"SM", 40, 301, 0}, {"BK", 30, 303, 0}, {"JD", 30, 305, 303}},
         303},
        {"a main share of 50 wins outright", {{"SM", 50, 301, 0}, {"BK", 30, 303, 301}, {"JD", 20, 303, 0}}, 301},
        {"equal sums: the greater main share",
         {{"SM", 20, 301, 0}, {"BK", 30, 303, 301}, {"JD", 20, 305, 303}, {"DB", 30, 307, 0}},
         303},
        {"equal sums and main shares: the slot filled first",
         {{"SM", 30, 301, 305}, {"BK", 30, 305, 301}, {"JD", 40, 307, 0}},
         301},
        {"a failed voter does not stop the others", {{"SM", 60, 301, 0}, {"XX", 40, 0, 0}}, 301},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popis);
        // Rules and species of the previous case must not vote again. The matrix may stay, because
        // its rows repeat their own numbers and Pravidlo does not add a second one.
        kontejner_->DrKtgPhs()->Vyprazdni();
        etaz_->GetDrevinaMN()->Vyprazdni();
        Kategorie(QStringLiteral("10"));
        for (const Volic& v : c.volici) {
            const QString kod = QString::fromLatin1(v.kod);
            Species(etaz_, kod, v.podil);
            // The main and the supporting rule are separate rows, so one set number can be the
            // main set of one species and the supporting set of another.
            if (v.hlavni)
                Pravidlo(v.hlavni, QStringLiteral("10"), kod);
            if (v.podpurny)
                Pravidlo(v.podpurny, QStringLiteral("10"), {}, kod);
        }
        EXPECT_EQ(HS(), c.hs);
        // The category is added anew at the start of every pass.
        por_->GetKategorie1MN()->Vyprazdni();
    }
}

TEST_F(HospSouborTest, AfforestationRowsVoteWhenThereAreNoSpecies)
{
    Kategorie(QStringLiteral("10"));
    Pravidlo(301, QStringLiteral("10"), QStringLiteral("SM"));
    Pravidlo(303, QStringLiteral("10"), QStringLiteral("BK"));
    Planting(etaz_, QStringLiteral("SM"), 30);
    Planting(etaz_, QStringLiteral("BK"), 70);
    // BK has 70 of the planting, which is over 50, so its main set wins outright.
    EXPECT_EQ(HS(), 303);
    // Species rows take precedence over afforestation rows.
    Species(etaz_, QStringLiteral("SM"), 100);
    EXPECT_EQ(HS(), 301);
}

TEST_F(HospSouborTest, FailuresAreShownOrStoredOnRequest)
{
    // No voters: 0 and an empty reason.
    EXPECT_EQ(Duvod(), QString());
    // There is a voter now but still no rule, so the reason changes from an empty text to the
    // missing row.
    Species(etaz_, QStringLiteral("SM"), 100);
    const QString nenasel =
        QStringLiteral("V JASTREL jsem nenašel odpovídající řádek pro kategorii, zvl.st. a ochranu přírody. ");
    EXPECT_EQ(Duvod(), nenasel);
    EXPECT_TRUE(ui_.Events().isEmpty());
    // Without the request the reason is shown with the storey's designation.
    etaz_->ChybaHSDlePhs.clear();
    EXPECT_EQ(HS(), 0);
    // An ASSERT, because the next line takes element 0.
    ASSERT_EQ(ui_.Texts(QStringLiteral("inform")).size(), 1);
    EXPECT_EQ(ui_.Texts(QStringLiteral("inform"))[0], Get(etaz_, "CeleOznaceni") + QStringLiteral(" : ") + nenasel);

    Kategorie(QStringLiteral("10"));
    TDrKtgPhs* r = Pravidlo(7, QStringLiteral("10"), QStringLiteral("SM"));
    // Pravidlo has added matrix row 7 by itself. It is taken out, and row 8 is put in so that the
    // table is not empty: the reason should be the missing row and not a missing table.
    kontejner_->HospSoubPhs()->Vyprazdni();
    RadekMatice(8, QStringLiteral("301"));
    EXPECT_EQ(Duvod(), QStringLiteral("V Jastrel neexistuje řádek číslo 7 "));
    // From here each step adds a failure that is met earlier in the derivation, while those before
    // it remain. The reason changes each time, which shows the order: the table of forest types,
    // the forest type, then the matrix row and its number.
    RadekMatice(7, QStringLiteral("12345"));
    EXPECT_EQ(Duvod(), QStringLiteral("  Hosp.soub=12345. Příliš vysoké číslo. "));
    psk_->LT = QStringLiteral("9Z");
    EXPECT_EQ(Duvod(), QStringLiteral("Lesni typ \"9Z\" neni v Jastrel. "));
    kontejner_->LesTypPhs()->Vyprazdni();
    EXPECT_EQ(Duvod(), QStringLiteral("Chybí údaje v JASTREL(LesTypPhsMN). "));
    (void)r;
}

TEST_F(HospSouborTest, TheSetTextGivesItsDigitsAndTheNearestColumnToTheLeft)
{
    Kategorie(QStringLiteral("10"));
    Species(etaz_, QStringLiteral("SM"), 100);
    Pravidlo(5, QStringLiteral("10"), QStringLiteral("SM"));
    // Takes out the row that Pravidlo made in column 3, since that column would answer before
    // column 1. From "HS 4-5" only the digits 4 and 5 are left, read together as 45.
    kontejner_->HospSoubPhs()->Vyprazdni();
    RadekMatice(5, QStringLiteral("HS 4-5"), 1); // column 3 is empty: column 1 answers
    EXPECT_EQ(HS(), 45);
}

TEST_F(HospSouborTest, JointCategoryAndStatusColumn)
{
    Species(etaz_, QStringLiteral("SM"), 100);
    // The slash separates categories of which one is enough, and the status after the colon is
    // needed besides. Category 32 alone therefore finds nothing.
    Pravidlo(301, QStringLiteral("21/32:55"), QStringLiteral("SM"));
    Kategorie(QStringLiteral("32"));
    EXPECT_EQ(Duvod().left(10), QStringLiteral("V JASTREL "));
    Status(QStringLiteral("55"));
    EXPECT_EQ(HS(), 301);
    // Codes compare trimmed and without regard to case; the last matching row wins.
    Pravidlo(303, QStringLiteral(" 32 :55, 9x"), QStringLiteral(" S M"));
    // A later row, but for status 56, so it does not match; 303 stays the last one that does.
    Pravidlo(305, QStringLiteral("32:56"), QStringLiteral("SM"));
    EXPECT_EQ(HS(), 303);
}

TEST_F(HospSouborTest, ColumnByColumnVariant)
{
    // Category, status and nature protection are now compared each in a column of its own, and the
    // joint text Ktg_ZvlSt is left out.
    kontejner_->DrKtgPhs()->SetKTGaZvlStDohromady(false);
    Species(etaz_, QStringLiteral("SM"), 100);
    Kategorie(QStringLiteral("10"));
    TDrKtgPhs* bezKategorie = Pravidlo(301, QString(), QStringLiteral("SM"));
    EXPECT_EQ(Duvod().left(10), QStringLiteral("V JASTREL ")); // an empty KtgPhs asks for an empty category
    bezKategorie->KtgPhs = QStringLiteral("10");
    EXPECT_EQ(HS(), 301);

    TDrKtgPhs* po = Pravidlo(303, QString(), QStringLiteral("SM"));
    po->KtgPhs = QStringLiteral("10");
    // "V" is met by any PO code. Until the group has one, the later row does not match and 301
    // answers.
    po->SetPodminka(1, QStringLiteral("V")); // POphs
    EXPECT_EQ(HS(), 301);
    psk_->PO_KOD = 4;
    EXPECT_EQ(HS(), 303);

    TDrKtgPhs* evl = Pravidlo(305, QString(), QStringLiteral("SM"));
    evl->KtgPhs = QStringLiteral("10");
    evl->ZvlStPHS = QStringLiteral("55");
    // All filled columns must hold at once: status 55 alone leaves the answer at 303, and only the
    // EVL codes 7 and 8 bring 305.
    evl->SetPodminka(0, QStringLiteral("7/8")); // EVLphs
    Status(QStringLiteral("55"));
    EXPECT_EQ(HS(), 303);
    Set(psk_, "EVL_KOD", QStringLiteral("7$8"));
    EXPECT_EQ(HS(), 305);
    // One more condition on the row that has just matched sends the answer back to 303 until the
    // group has CHKO 12.
    evl->SetPodminka(2, QStringLiteral("12")); // CHKOphs
    EXPECT_EQ(HS(), 303);
    psk_->CHKO_KOD = 12;
    EXPECT_EQ(HS(), 305);
}

TEST_F(HospSouborTest, AChangedRuleIsSeenAtOnce)
{
    Kategorie(QStringLiteral("10"));
    Species(etaz_, QStringLiteral("SM"), 100);
    TDrKtgPhs* r = Pravidlo(301, QStringLiteral("10"), QStringLiteral("BK"));
    EXPECT_EQ(Duvod().left(10), QStringLiteral("V JASTREL "));
    // The same row object is edited in place without loading anything again, so the derivation
    // must not rely on a match remembered from the run before. A comma separates the species.
    r->ZkrDrev = QStringLiteral("BK,SM");
    EXPECT_EQ(HS(), 301);
    r->Ktg_ZvlSt = QStringLiteral("20");
    EXPECT_EQ(Duvod().left(10), QStringLiteral("V JASTREL "));
    r->Ktg_ZvlSt = QStringLiteral("10");
    Pravidlo(303, QStringLiteral("10"), QStringLiteral("SM"));
    EXPECT_EQ(HS(), 303);
}

TEST_F(HospSouborTest, OlderRulesTryTheCombinationsInOrder)
{
    Kategorie(QStringLiteral("10"));
    Kategorie(QStringLiteral("32"));
    Status(QStringLiteral("55"));
    Species(etaz_, QStringLiteral("SM"), 100);
    // A rule for a species that is not there. It keeps the table from being empty, which would be
    // reported as a missing table, and lets every try run to its end without a match.
    Pravidlo(399, QStringLiteral("10"), QStringLiteral("XX"));
    QString duvod;
    QStringList zkousene;
    EXPECT_EQ(HSdleStarychPravidel(*etaz_, duvod, &zkousene), 0);
    // The tries go from the whole set of categories with the status down to single categories.
    // Some combinations come twice, and the list records each try as it is made.
    EXPECT_EQ(zkousene, QStringList({"10/32:55", "10/32:55", "10/32", "10:55", "10", "10:55", "32:55", "10", "32"}));
    // Only the first try's reason is reported.
    EXPECT_EQ(duvod, QStringLiteral("Pro drevinu \"SM\" a kategorii \"10/32:55\" jsem v Jastrel nenašel odpovídající řádek. "));

    // The first try that gives a set ends the search; the last matching row wins.
    Pravidlo(301, QStringLiteral("32:55"), QStringLiteral("SM"));
    Pravidlo(303, QStringLiteral("10:55, 32 : 55"), QStringLiteral("SM")); // " 32 : 55" without blanks is "32:55"
    Pravidlo(305, QStringLiteral("10"), QStringLiteral("SM"));
    zkousene.clear();
    // The first three tries find nothing, the fourth, 10:55, finds rule 303. Rule 301 matches
    // 32:55 and rule 305 matches 10, both of which would come later and are not reached.
    EXPECT_EQ(HSdleStarychPravidel(*etaz_, duvod, &zkousene), 303);
    EXPECT_EQ(zkousene, QStringList({"10/32:55", "10/32:55", "10/32", "10:55"}));
    // With the setting on, the usual name follows the older rules too and agrees with
    // HSdleJastrelNasStary.
    NastaveniModelu().PocitatHSdleJastrelPostaru = true;
    EXPECT_EQ(HS(), 303);
    EXPECT_EQ(Int(etaz_, "HSdleJastrelNasStary"), 303);
}

TEST_F(HospSouborTest, OlderRulesWithoutCategoriesOrStatuses)
{
    Species(etaz_, QStringLiteral("SM"), 100);
    QString duvod;
    QStringList zkousene;
    HSdleStarychPravidel(*etaz_, duvod, &zkousene);
    // With neither category nor status the combination is an empty text, and it is still tried.
    EXPECT_EQ(zkousene, QStringList({"", ""}));
    Status(QStringLiteral("55"));
    zkousene.clear();
    HSdleStarychPravidel(*etaz_, duvod, &zkousene); // the tries of the first category are skipped
    EXPECT_EQ(zkousene, QStringList({":55", ":55", ""}));
}

TEST_F(HospSouborTest, OlderRulesReportMissingTablesAtOnce)
{
    Kategorie(QStringLiteral("10"));
    Species(etaz_, QStringLiteral("SM"), 100);
    QString duvod;
    EXPECT_EQ(HSdleStarychPravidel(*etaz_, duvod), 0);
    // A missing table is shown as a message at once, not just handed back in duvod.
    EXPECT_TRUE(ui_.Texts(QStringLiteral("inform")).contains(QStringLiteral("Chybí údaje v JASTREL(DrKtgPhsMN).")));
    ui_.Clear();
    Pravidlo(301, QStringLiteral("10"), QStringLiteral("SM"));
    // Pravidlo filled the matrix along with the rules; emptied again, it is the next table to be
    // missed.
    kontejner_->HospSoubPhs()->Vyprazdni();
    EXPECT_EQ(HSdleStarychPravidel(*etaz_, duvod), 0);
    EXPECT_TRUE(ui_.Texts(QStringLiteral("inform")).contains(QStringLiteral("Chybí údaje v JASTREL(HospSoubPhsMN).")));
}

TEST_F(HospSouborTest, ConditionsAreEvaluatedOnTheVotingSpecies)
{
    Kategorie(QStringLiteral("10"));
    TDrevina* sm = Species(etaz_, QStringLiteral("SM"), 60);
    TDrevina* bk = Species(etaz_, QStringLiteral("BK"), 40);
    Pravidlo(301, QStringLiteral("10"), QStringLiteral("SM,BK"));
    // A later row for the same species, so it would win over 301 if its condition held.
    Pravidlo(303, QStringLiteral("10"), QStringLiteral("SM"), {}, QStringLiteral("ZAST > 59"));
    // Without a presentation row the conditional row does not match.
    EXPECT_EQ(HS(), 301);

    NastavTovarnuRadkuPodminek(std::make_unique<TRadkyNaZkousku>());
    TEtaz* druha = Storey(psk_, QStringLiteral("2"));
    // The second storey and BK are made current on purpose. The condition can give 303 only if the
    // derivation moves to the voting storey and species, and the checks below show that it moves
    // back.
    psk_->GetEtazMN()->SetAktualniPrvek(druha);
    etaz_->GetDrevinaMN()->SetAktualniPrvek(bk);
    TRadkyNaZkousku::Vytvoreno = 0;
    EXPECT_EQ(HS(), 303); // SM (60) is current while its rule is tried, not BK
    // One presentation row serves the whole derivation, not one for every voter or rule.
    EXPECT_EQ(TRadkyNaZkousku::Vytvoreno, 1);
    // The previous current members are back.
    EXPECT_EQ(etaz_->GetDrevinaMN()->AktualniPrvek(), bk);
    EXPECT_EQ(psk_->GetEtazMN()->AktualniPrvek(), druha);
    // 59 > 59 does not hold, so the conditional row drops out and 301 answers again.
    sm->ZAST = 59;
    EXPECT_EQ(HS(), 301);

    // A condition that does not parse never holds, and the reason names it.
    kontejner_->DrKtgPhs()->Vyprazdni();
    // The reasons of the voters are joined. SM and BK each fail on this rule, so the whole text
    // appears twice.
    Pravidlo(303, QStringLiteral("10"), QStringLiteral("SM,BK"), {}, QStringLiteral("ZAST >>> ("));
    EXPECT_EQ(Duvod(), QStringLiteral("V JASTREL jsem nenašel odpovídající řádek pro kategorii, zvl.st. a ochranu "
                                      "přírody. Chybná podmínka \"ZAST >>> (\". V JASTREL jsem nenašel odpovídající "
                                      "řádek pro kategorii, zvl.st. a ochranu přírody. Chybná podmínka \"ZAST >>> (\". "));
}

TEST_F(HospSouborTest, WithoutAPresentationRowTheReasonSaysWhy)
{
    Kategorie(QStringLiteral("10"));
    Species(etaz_, QStringLiteral("SM"), 100);
    // The only rule has a condition and no factory is installed, so there is no other row to fall
    // back on.
    Pravidlo(301, QStringLiteral("10"), QStringLiteral("SM"), {}, QStringLiteral("VEK > 0"));
    EXPECT_TRUE(Duvod().contains(QStringLiteral("chybí prezentační řádek")));
}

TEST_F(HospSouborTest, MeasureOfTheStoreysOwnSet)
{
    EXPECT_EQ(Get(etaz_, "zasahDlePHS"), QStringLiteral("neni soubor"));
    // A storey without a unit also has no set of its own, yet the answer names the container, so
    // that is checked first. The two set values are then 0.
    framework::TOwned<TEtaz> volna(new TEtaz());
    EXPECT_EQ(Get(volna.get(), "zasahDlePHS"), QStringLiteral("neni CiselVardo"));
    EXPECT_EQ(Int(volna.get(), "HSdleJastrelNas"), 0);
    EXPECT_EQ(Int(volna.get(), "HSdleJastrelNasStary"), 0);
}

TEST_F(HospSouborTest, TheSampleRuleSet)
{
    kontejner_->NactiPHS(QStringLiteral(VARDO_SAMPLES_DIR "/PHS"), true);
    // The expected sets below rest on these five rows, so the test stops here if the sample was
    // not loaded as expected.
    ASSERT_EQ(kontejner_->DrKtgPhs()->PocetPrvku(), 5);
    psk_->LT = QStringLiteral("5K2");
    Kategorie(QStringLiteral("10"));
    etaz_->VEK = 120;
    Species(etaz_, QStringLiteral("BO"), 60);
    Species(etaz_, QStringLiteral("SM"), 40);
    EXPECT_EQ(HS(), 23); // the row for old pines has a condition, and there is no presentation row yet
    NastavTovarnuRadkuPodminek(std::make_unique<TRadkyNaZkousku>());
    // At age 120 the condition on the row for old pines can now be evaluated and holds, giving 13;
    // at 90 it does not, and the answer returns to 23.
    EXPECT_EQ(HS(), 13);
    etaz_->VEK = 90;
    EXPECT_EQ(HS(), 23);
    Status(QStringLiteral("3")); // the later row of status 3 lists both species: set 01
    EXPECT_EQ(HS(), 1);
    // The measure belongs to the set stored in the storey, not to the derived one, so HS has to be
    // filled first.
    etaz_->HS = 23;
    EXPECT_NE(Get(etaz_, "zasahDlePHS"), QStringLiteral("neni soubor"));
    EXPECT_TRUE(ui_.Events().isEmpty());
}

} // namespace
} // namespace forest
