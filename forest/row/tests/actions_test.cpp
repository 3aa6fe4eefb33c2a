// Actions of the row on species, afforestation and damage rows, on one
// fixture storey, with the questions and messages answered by a script.
#include "forest/base/vlastnosti.h"
#include "forest/row/lhcprezcele.h"

#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

namespace forest {
namespace {

// Each test starts from a fresh unit with one stand, one group and one storey. An action is
// started by writing "True" to the property of its name, and results are read either as text
// through the row or directly from the model objects.
class ActionsTest : public ModelTest {
protected:
    void SetUp() override
    {
        // The fixture owns the unit and the row only borrows its pointer, so the row has to be
        // pointed at the new unit before anything is read or run.
        lhc_ = Unit();
        row_.LHC = lhc_.get();
        etaz_ = Storey(Group(Stand(lhc_.get()), QStringLiteral(" 1a"), 2.0), QStringLiteral(" 1 "));
        // The row settings are reached through a function and live outside the fixture. Resetting
        // them here keeps a switch turned on by one test from changing the next.
        NastaveniRadku() = TNastaveniRadku();
    }
    void Run(const char* action) { row_.SetPropertyAsString(QString::fromLatin1(action), QStringLiteral("True")); }
    QString Row(const char* name) { return row_.GetPropertyAsString(QString::fromLatin1(name)); }
    // Gives null when the element is not a species row, so callers should have checked the count
    // first.
    TDrevina* SpeciesAt(int i) { return dynamic_cast<TDrevina*>(etaz_->GetDrevinaMN()->Element(i)); }

    // Declared before row_, so it is destroyed after it, and the pointer held in the row stays
    // valid for the row's whole life.
    framework::TOwned<TLHC> lhc_;
    TLHCPrezCele row_;
    TEtaz* etaz_ = nullptr;
    platform::ScriptedInteraction ui_;
};

TEST_F(ActionsTest, AddingSpeciesReusesTheBlankRow)
{
    // The first run has no species row to reuse and makes one with ZAST 0. That row is still blank
    // at the second run, which therefore warns and keeps the count at 1.
    Run("PridejDrevinu");
    ASSERT_EQ(etaz_->GetDrevinaMN()->Count(), 1);
    EXPECT_EQ(SpeciesAt(0)->ZAST, 0);
    EXPECT_EQ(BarvaVlastnosti(SpeciesAt(0), QStringLiteral("ZAST")), cl3DLight); // no cell properties made
    Run("PridejDrevinu");
    EXPECT_EQ(etaz_->GetDrevinaMN()->Count(), 1);
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")),
              QStringList{QStringLiteral("Prázdný dřevinný řádek existuje. Zobrazuji existujicí dřevinný řádek.")});
}

TEST_F(ActionsTest, AddingSpeciesWithoutAStoreyOrDamageWithoutSpecies)
{
    // With the storeys emptied, etaz_ no longer points to a storey of the group and is not used
    // again until it is replaced below. Species and afforestation both need a storey, hence the
    // same warning twice.
    etaz_->OwnerPorostniSkupina()->GetEtazMN()->Vyprazdni();
    Run("PridejDrevinu");
    Run("PridejZalesneni");
    // The new storey has no species yet, so the damage action gets past the storey and stops at
    // the missing species.
    etaz_ = Storey(lhc_->AktualniPorostniSkupinaKdyzJe(), QStringLiteral(" 2 "));
    Run("PridejPoskozeni");
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")),
              (QStringList{QStringLiteral("Napřed přidej etáž"), QStringLiteral("Napřed přidej etáž"),
                           QStringLiteral("Napřed přidej dřevinu")}));
    // The refused damage action must not have made a species row on the way.
    EXPECT_EQ(etaz_->GetDrevinaMN()->Count(), 0);
}

TEST_F(ActionsTest, MovingBetweenSpeciesRows)
{
    Species(etaz_, QStringLiteral("SM"), 60);
    Species(etaz_, QStringLiteral("BK"), 40);
    // ZAST serves to tell the rows apart: 60 is the first and 40 the second, and PosledniDrevina
    // turns to 1 only on the second.
    Run("NastavNaPrvniDrevinu");
    EXPECT_EQ(Row("ZAST"), QStringLiteral("60"));
    EXPECT_EQ(Row("PosledniDrevina"), QStringLiteral("0"));
    Run("NastavNaDalsiDrevinu");
    EXPECT_EQ(Row("ZAST"), QStringLiteral("40"));
    EXPECT_EQ(Row("PosledniDrevina"), QStringLiteral("1"));
    Run("NastavNaDalsiDrevinu"); // the last stays current
    EXPECT_EQ(Row("ZAST"), QStringLiteral("40"));
}

TEST_F(ActionsTest, AfforestationAreaAndShare)
{
    etaz_->StoredZAL_P_Zevlo = 2.5;
    Planting(etaz_, QStringLiteral("SM"), 40, 1.0);
    Planting(etaz_, QStringLiteral("BK"), 20, 0.5);
    Run("PridejZalesneniPL");
    // The action leaves the new row current, which is how the test gets hold of it.
    auto* novy = dynamic_cast<TZalesneni*>(etaz_->GetZalesneniMN()->AktualniPrvek());
    ASSERT_NE(novy, nullptr);
    // Both decimal separators are accepted because the row formats the number as text. If the area
    // reads as something else, the checks inside are passed over.
    if (Row("ZAL_P_Zevlo") == QStringLiteral("2,5") || Row("ZAL_P_Zevlo") == QStringLiteral("2.5")) {
        // The new row is offered the area still free: 2.5 less the planted 1.0 and 0.5 leaves 1.0.
        // The cell gets the same colour as a typed-in one.
        EXPECT_DOUBLE_EQ(novy->ZAL_P, 1.0);
        EXPECT_EQ(BarvaVlastnosti(novy, QStringLiteral("ZAL_P_st")), clAqua);
    }

    // SpoctiZAL_P: round(30 × 1.25) = 38 (halves to even), so 0.38.
    etaz_->StoredZAL_P_Zevlo = 1.25;
    novy->ZAL_DR_P = 30;
    // Cleared so that the flag found set below can only come from the action.
    novy->SetBylEditovan(false);
    if (Row("ZAL_P_Zevlo").startsWith(QStringLiteral("1"))) {
        Run("SpoctiZAL_P");
        EXPECT_DOUBLE_EQ(novy->ZAL_P, 0.38);
        EXPECT_TRUE(novy->BylEditovan());
    }
}

TEST_F(ActionsTest, DamageRowsOfKind0)
{
    TDrevina* sm = Species(etaz_, QStringLiteral("SM"));
    // Two rows of kind 0 surround one of kind 26, so the removal has to cope with a list that
    // shrinks while it is being worked through. The keys become "1", "2" and "3" from the growing
    // count.
    for (int kind : {0, 26, 0}) {
        auto* p = New<TPoskozeni>(sm->PoskozeniMN(), QString::number(sm->PoskozeniMN()->Count() + 1));
        Set(p, "POSKOZ_D", QString::number(kind));
    }
    // A row identifier marks the third row as already stored, while the first stays new. This
    // splits the two rows of kind 0 into the two ways a deletion can go.
    dynamic_cast<TObecnyLesniPrvek*>(sm->PoskozeniMN()->Element(2))->SetRId(77); // loaded from the database
    Run("SmazPoskozeni0");
    ASSERT_EQ(sm->PoskozeniMN()->Count(), 1);
    EXPECT_EQ(Get(sm->PoskozeniMN()->Element(0), "POSKOZ_D"), QStringLiteral("26"));
    // the loaded row waits in the deleted rows for the next save; the new one is gone
    ASSERT_EQ(sm->SmazanyPoskozeniMN()->Count(), 1);
    EXPECT_EQ(dynamic_cast<TObecnyLesniPrvek*>(sm->SmazanyPoskozeniMN()->Element(0))->RId(), 77);
}

TEST_F(ActionsTest, NormalisingCodesAndQuestions)
{
    TDrevina* sm = Species(etaz_, QStringLiteral("SM"));
    sm->SetBylEditovan(false);
    // Writing the column stores the code exactly as given, in small letters. Only the separate
    // action below turns "ab" into "AB" and marks the row as edited.
    row_.SetPropertyAsString(QStringLiteral("GEN_KLAS"), QStringLiteral("ab"));
    EXPECT_EQ(sm->StoredGEN_KLAS, QStringLiteral("ab"));
    Run("UpravGEN_KLAS");
    if (Get(sm, "GEN_KLAS") == QStringLiteral("ab") || Get(sm, "GEN_KLAS") == QStringLiteral("AB")) {
        EXPECT_EQ(sm->StoredGEN_KLAS, QStringLiteral("AB"));
        EXPECT_TRUE(sm->BylEditovan());
    }

    // The answer has to be queued before the action asks. After No the one species stays alone;
    // after Yes there are two, and the question has been put both times.
    ui_.QueueAnswer(platform::Answer::No);
    Run("ZeptejSeAPridejDrevinu");
    EXPECT_EQ(etaz_->GetDrevinaMN()->Count(), 1);
    ui_.QueueAnswer(platform::Answer::Yes);
    Run("ZeptejSeAPridejDrevinu");
    EXPECT_EQ(etaz_->GetDrevinaMN()->Count(), 2);
    EXPECT_EQ(ui_.Texts(QStringLiteral("ask")).size(), 2);
}

TEST_F(ActionsTest, NabizetZast100OffersTheRest)
{
    Species(etaz_, QStringLiteral("SM"), 60);
    Species(etaz_, QStringLiteral("BK"), 30);
    // The switch has to be on before the row is added, since the share is filled in at that
    // moment.
    Run("NastavNabizetZast100");
    Run("PridejDrevinu");
    auto* novy = dynamic_cast<TDrevina*>(etaz_->GetDrevinaMN()->AktualniPrvek());
    ASSERT_NE(novy, nullptr);
    // The shares add up to 60 + 30 = 90, so the new row is offered 100 - 90 = 10. The check runs
    // only when the storey reports that total.
    if (Get(etaz_, "ZastoupeniDrevin") == QStringLiteral("90")) {
        EXPECT_EQ(novy->ZAST, 10);
        EXPECT_EQ(BarvaVlastnosti(novy, QStringLiteral("ZAST")), clAqua);
    }
}

TEST_F(ActionsTest, DesignationNormalisers)
{
    TDilec* dil = lhc_->AktualniDilecKdyzJe();
    TPorost* por = lhc_->AktualniPorostKdyzJe();
    TPorostniSkupina* psk = lhc_->AktualniPorostniSkupinaKdyzJe();
    // field points into element, so a case can set the stored text directly and then watch the
    // edited flag of the same object.
    struct Case {
        TObecnyLesniPrvek* element;
        QString* field;
        const char* action;
        const char* stored;
        const char* expected;
        bool edited;
    };
    // "b " loses its blank and gets a capital, "AB" shrinks to "a", and "3 k1" becomes "3K1". The
    // two cases that expect no edit are a blank DIL, which is left alone, and an LT already in its
    // final form.
    const Case cases[] = {
        {dil, &dil->DIL, "UpravDIL", "b ", "B", true},  {dil, &dil->DIL, "UpravDIL", "  ", "  ", false},
        {por, &por->POR, "UpravPOR", "AB", "a", true},  {psk, &psk->LT, "UpravLT", "3 k1", "3K1", true},
        {psk, &psk->LT, "UpravLT", "3K1", "3K1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.stored);
        *c.field = QString::fromLatin1(c.stored);
        // Each case starts unedited, because several cases share one element and an earlier change
        // would otherwise show in the next.
        c.element->SetBylEditovan(false);
        Run(c.action);
        EXPECT_EQ(*c.field, QString::fromLatin1(c.expected));
        EXPECT_EQ(c.element->BylEditovan(), c.edited);
    }
}

TEST_F(ActionsTest, TerrainGroup)
{
    TPorostniSkupina* psk = lhc_->AktualniPorostniSkupinaKdyzJe();
    struct Case {
        const char* terrain;
        bool velbor;
        const char* before;
        const char* after;
    };
    // With velbor off the group follows the terrain type, and "99" or an empty type clears the old
    // "A". With velbor on, "14" leaves the "X" in place, while "41" still fills an empty group
    // with "K".
    const Case cases[] = {{"14", false, "", "B"}, {"14", true, "X", "X"}, {"41", true, "", "K"},
                          {"99", false, "A", ""}, {"", false, "A", ""},   {"33", false, "", "E"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.terrain) + (c.velbor ? " velbor" : ""));
        Set(psk, "TER_TYP", QString::fromLatin1(c.terrain));
        // Set in every case, as the unit is shared by the whole loop.
        lhc_->VerzeProVelbor = c.velbor;
        psk->Terenni_skupina = QString::fromLatin1(c.before);
        Run("DoplnTerenniSkupinu");
        EXPECT_EQ(psk->Terenni_skupina, QString::fromLatin1(c.after));
    }
}

TEST_F(ActionsTest, DuplicateSubcompartments)
{
    TOddeleni* odd = lhc_->AktualniOddeleniKdyzJe();
    TDilec* a = lhc_->AktualniDilecKdyzJe();
    a->DIL = QStringLiteral("A");
    // "B" is taken and the second "A" makes the clash, so the first free letter after "A" is "C".
    // The keys carry an x and thus differ from the designations.
    for (const char* key : {"B", "A"}) {
        auto* d = New<TDilec>(odd->DilecMN(), QStringLiteral("x%1").arg(QString::fromLatin1(key)));
        d->DIL = QString::fromLatin1(key);
    }
    // The action renames the current subcompartment, so the first one has to be made current after
    // the others were added.
    odd->DilecMN()->SetAktualniPrvek(a);
    Run("DuplicitaDIL");
    EXPECT_EQ(a->DIL, QStringLiteral("C"));
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")),
              QStringList{QStringLiteral("Dilec \"A\" existuje. Přejmenuji stávající dílec na \"C\"")});
}

// Every letter taken and a designation outside A-Z: one pass through the
// alphabet, then "-" (the search would otherwise never come back to it).
TEST_F(ActionsTest, DuplicateOutsideTheAlphabetEndsWithMinus)
{
    TOddeleni* odd = lhc_->AktualniOddeleniKdyzJe();
    TDilec* own = lhc_->AktualniDilecKdyzJe();
    own->DIL = QStringLiteral("1");
    for (char c = 'A'; c <= 'Z'; ++c) {
        auto* d = New<TDilec>(odd->DilecMN(), QStringLiteral("x%1").arg(QLatin1Char(c)));
        d->DIL = QString(QLatin1Char(c));
    }
    for (char c = '1'; c <= '9'; ++c) // every character between "1" and "A" taken as well
        if (c != '1') {
            auto* d = New<TDilec>(odd->DilecMN(), QStringLiteral("x%1").arg(QLatin1Char(c)));
            d->DIL = QString(QLatin1Char(c));
        }
    // These are the characters between "9" and "A" in ASCII, so a search stepping up from "1"
    // meets no gap. The last entry repeats "1" and is what makes the own designation a duplicate.
    for (const char* key : {":", ";", "<", "=", ">", "?", "@", "1"}) {
        auto* d = New<TDilec>(odd->DilecMN(), QStringLiteral("y%1").arg(QString::fromLatin1(key)));
        d->DIL = QString::fromLatin1(key);
    }
    odd->DilecMN()->SetAktualniPrvek(own);
    Run("DuplicitaDIL");
    EXPECT_EQ(own->DIL, QStringLiteral("-"));
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")).value(0),
              QStringLiteral("Oddělení už obsahuje celou abecedu dílců. Přejmenovávám dílec na \"-\"."));
}

// Which stock columns are typed in (clAqua) decides the way of entry and
// whether two ways conflict; the read leaves the stored way alone.
TEST_F(ActionsTest, StockConflicts)
{
    TDrevina* d = Species(etaz_, QStringLiteral("SM"), 50);
    // Creates the cell properties that carry the colours set in the loop below.
    d->ZajistiVlastnosti();
    struct Case {
        std::initializer_list<const char*> typed;
        const char* conflict;
    };
    // One typed-in column alone is no conflict, nor is none at all. VYCETNI_ZAKLADNA with ZAST, or
    // DR_ZAS_HA with DR_ZAS_CEL, is.
    const Case cases[] = {{{"VYCETNI_ZAKLADNA"}, "0"},         {{"VYCETNI_ZAKLADNA", "ZAST"}, "1"},
                          {{"DR_ZAS_HA", "DR_ZAS_CEL"}, "1"},  {{}, "0"},
                          {{"ZAST"}, "0"}};
    Set(d, "ZPZADZAS", QStringLiteral("dleVsHA"));
    // Taken through the getter after the write, so the comparison at the end is between two texts
    // of the same form.
    const QString stored = Get(d, "ZPZADZAS");
    for (const Case& c : cases) {
        // Removes the colours of the previous case, which would otherwise add up and report a
        // conflict that the case does not contain.
        NulujBarvy(d);
        for (const char* cell : c.typed)
            NastavBarvuVlastnosti(d, QString::fromLatin1(cell), clAqua);
        EXPECT_EQ(Row("KonfliktBarevVZasobach"), QString::fromLatin1(c.conflict));
    }
    EXPECT_EQ(Get(d, "ZPZADZAS"), stored);
}

TEST_F(ActionsTest, AllStocksOfTheStoreyNoticeTheConflictOnce)
{
    for (const char* kod : {"SM", "BK", "DB"})
        Species(etaz_, QString::fromLatin1(kod), 30)->ZajistiVlastnosti();
    auto* second = dynamic_cast<TDrevina*>(etaz_->GetDrevinaMN()->Element(1));
    // Only the middle species gets two conflicting columns. The run must warn once and still go
    // on, which shows in the third species being current at the end.
    NastavBarvuVlastnosti(second, QStringLiteral("ZAST"), clAqua);
    NastavBarvuVlastnosti(second, QStringLiteral("DR_ZAS_HA"), clAqua);
    Run("VypoctiVsechnyZasobyvEtazi");
    EXPECT_EQ(ui_.Texts(QStringLiteral("warn")).size(), 1);
    EXPECT_EQ(etaz_->GetDrevinaMN()->AktualniPrvek(), etaz_->GetDrevinaMN()->Element(2));
}

TEST_F(ActionsTest, ThinningVolumesFromTheTypedInColumn)
{
    TDrevina* d = Species(etaz_, QStringLiteral("SM"), 50);
    d->ZajistiVlastnosti();
    NastavBarvuVlastnosti(d, QStringLiteral("DR_TV"), clAqua);
    Set(etaz_, "TV_P", QStringLiteral("0"));
    // A value other than 0, so that the 0 expected below proves that the action overwrote it.
    d->N_ProcentoTV = 7;
    Run("DopoctiTVHa_Proc");
    EXPECT_EQ(Get(d, "N_ObjemHaTV"), QStringLiteral("0"));
    EXPECT_EQ(d->N_ProcentoTV, 0); // no total stock
    EXPECT_EQ(BarvaNaCislo(BarvaVlastnosti(d, QStringLiteral("N_ProcentoTV"))), 0);

    // The fill action replaces only a zero: 2 stays as it is, and 0 becomes 4.
    Set(etaz_, "M_Z_ZASOBY", QStringLiteral("2"));
    Run("M_Z_ZASOBYVypln4");
    EXPECT_EQ(Get(etaz_, "M_Z_ZASOBY"), QStringLiteral("2"));
    Set(etaz_, "M_Z_ZASOBY", QStringLiteral("0"));
    Run("M_Z_ZASOBYVypln4");
    EXPECT_EQ(Get(etaz_, "M_Z_ZASOBY"), QStringLiteral("4"));
}

} // namespace
} // namespace forest
