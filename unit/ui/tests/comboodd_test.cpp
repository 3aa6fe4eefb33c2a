// The compartment selector on a copy of the sample unit: the held
// compartment is settled before another one is loaded.
#include "forest/ui/comboodd.h"
#include "forest/ui/kurzor.h"
#include "unit/ui/oddelenicelku.h"

#include "dialogs/questions/questions.h"
#include "forest/base/registrace.h"
#include "forest/base/vlastnosti.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/registration.h"
#include "forest/model/editor.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

using namespace forest;
using namespace forest::ui;

namespace {

// The CeleOznaceni text of the species record that the tests edit and read back. Najdi compares
// the whole text and trims only its ends, so the two blanks after "Etáž:" must stay as they are.
const QString kSmrk = QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM");

// Records the yes/no questions and gives the queued answers (the default
// one when none is queued).
class TZapisovaneDotazy : public dialogs::TDotazy {
public:
    // The object installs itself as the question handler and its destructor clears the handler
    // again. Only one may live at a time: the end of a second one would leave the first without
    // its registration.
    TZapisovaneDotazy() { dialogs::SetDotazy(this); }
    ~TZapisovaneDotazy() override { dialogs::SetDotazy(nullptr); }
    QStringList Otazky; // "title|line 1|line 2|default"
    // One answer for every question asked while it is set; it is not used up. An optional holding
    // false is not empty, so false answers Ne, while an empty one takes the default of the
    // question.
    std::optional<bool> Odpoved;
    dialogs::TOdpovedDotazu AnoNe(const dialogs::TDotazAnoNe& d) override
    {
        // The last part is the default offered, not the answer given, so "saved after Ano" and
        // "discarded after Ne" record the same text.
        Otazky << QStringList({d.Titulek, d.Radek1, d.Radek2, d.VychoziAno ? "Ano" : "Ne"}).join('|');
        return {Odpoved.value_or(d.VychoziAno), false};
    }
    // The other dialogs are declined without an entry in Otazky, so a test that expects no
    // questions would not notice them.
    bool Text(dialogs::TDotazText&) override { return false; }
    bool Prihlaseni(dialogs::TPrihlaseni&) override { return false; }
    bool VolbaLHC(dialogs::TVolbaLHC&) override { return false; }
    void VolbaODDID(dialogs::TVolbaODDID&) override {}
    bool UkonceniTransakce() override { return false; }
};

// A store whose saving fails.
class TSelhavajiciUlozeni : public TCelekOddeleni {
public:
    // Only a reference is kept, so the wrapped store must outlive this one. Apart from saving, all
    // calls go through to it, and a switch therefore works on the real compartment.
    explicit TSelhavajiciUlozeni(TCelekOddeleni& jiny) : jiny_(jiny) {}
    QStringList SeznamOddeleni() override { return jiny_.SeznamOddeleni(); }
    TOddeleni* AktualniOddeleni() override { return jiny_.AktualniOddeleni(); }
    TOddeleni* NactiMisto(const QString& c, QStringList& z) override { return jiny_.NactiMisto(c, z); }
    // Returns before anything reaches the tables. The text in `chyba` comes back as the second
    // line of the message that the case "a failed save stays" expects.
    bool UlozOddeleni(TOddeleni&, QString& chyba) override
    {
        chyba = "Disk je plný.";
        return false;
    }

private:
    TCelekOddeleni& jiny_;
};

// Returns the first record in walking order with this designation, or null when there is none. The
// walk cannot be stopped from the callback, so later matches are passed over by the test of
// `nalezeny`.
TObecnyLesniPrvek* Najdi(TOddeleni& odd, const QString& oznaceni)
{
    TObecnyLesniPrvek* nalezeny = nullptr;
    storage::ProjdiOddeleni(odd, [&](TObecnyLesniPrvek& e) {
        if (!nalezeny && e.GetPropertyAsString("CeleOznaceni").trimmed() == oznaceni)
            nalezeny = &e;
    });
    return nalezeny;
}

// Each test works on its own copy of the tables because saving and deleting change them. The
// codelists are read straight from the samples and are not copied.
class ComboOdd : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterForestEntityClasses();
        platform::SetDecimalSeparator('.');
        adresar = tmp.filePath("ZDROJ");
        QDir().mkpath(adresar);
        for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), QDir(adresar).filePath(f.fileName()));
        nastaveni.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    }
    void TearDown() override
    {
        // Both settings are reached through functions that return references, so they outlast the
        // test that changed them. Without the reset the policy of one test would decide the
        // questions of the next.
        PtatSeNaUkladani() = false;
        UkladatNaDiskPo().clear();
    }

    // The copy opened at its first compartment.
    TOddeleni* PrvniOddeleni(TLesniCelek& celek)
    {
        QString chyba;
        // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and do not
        // compile in a function that returns one. The callers assert on the returned pointer.
        EXPECT_TRUE(celek.Otevri(adresar, chyba)) << chyba.toStdString();
        QStringList zpravy;
        return celek.NactiDalsiOddeleni(zpravy);
    }

    // The species value of compartment 1 as the tables hold it.
    QString UlozenaZast()
    {
        // A second unit is opened on the same directory, so the value comes from the stored rows
        // and not from an edit still in memory. Call it only once the unit under test is gone.
        TLesniCelek celek(nastaveni);
        QString chyba;
        EXPECT_TRUE(celek.Otevri(adresar, chyba)) << chyba.toStdString();
        TOddeleniCelku oddeleni(celek);
        QStringList zpravy;
        TOddeleni* odd = oddeleni.NactiMisto("1", zpravy);
        TObecnyLesniPrvek* smrk = odd ? Najdi(*odd, kSmrk) : nullptr;
        // "?" stands for a record that was not found, so that a failed comparison can be told from
        // an empty or unchanged value.
        return smrk ? smrk->GetPropertyAsString("ZAST") : QString("?");
    }

    QTemporaryDir tmp;
    QString adresar;
    TNastaveniCelku nastaveni;
};

} // namespace

TEST_F(ComboOdd, SettlesTheHeldCompartmentBeforeSwitching)
{
    // The two questions differ in their default: saving offers Ano, discarding offers Ne. A case
    // with an empty answer and the discard question therefore keeps the compartment.
    const QString ulozit = "Dotaz na uložení.|V oddělení 1 byly provedeny změny .|Mají se změny uložit ?|Ano";
    const QString zahodit = "Dotaz na uložení.|V oddělení 1 jsou neuložené změny.|Mají se zahodit ?|Ne";
    using V = TVyrizeniOddeleni;
    // One row is one attempt to leave compartment 1. `ptat` goes to the global setting and
    // `zeptat` to the box itself. `aktualni` is the compartment held afterwards and `vTabulce` the
    // ZAST then found on disk, 60 in the sample and 55 once the edit is saved. For example
    // "discarded after Ne" ends at compartment 2 with 60 on disk, while "a failed save stays" ends
    // at 1 with 60 on disk and 55 in memory.
    const struct {
        const char* nazev;
        QString politika;
        bool ptat, zeptat, upravit, selhat;
        std::optional<bool> odpoved;
        QString cil;
        V vysledek;
        QStringList otazky;
        QString aktualni, vTabulce;
        QStringList zpravy;
    } pripady[] = {
        {"saved without asking", "", false, true, true, false, {}, "2", V::Ulozeno, {}, "2", "55", {}},
        {"saved after Ano", "", true, true, true, false, true, "2", V::Ulozeno, {ulozit}, "2", "55", {}},
        {"discarded after Ne", "", true, true, true, false, false, "2", V::Zahozeno, {ulozit}, "2", "60", {}},
        {"a failed save stays", "", true, true, true, true, true, "2", V::Zustat, {ulozit}, "1", "60",
         {"Nepodařilo se uložit stávající oddělení.\nDisk je plný."}},
        {"JenTlacit keeps on Ne", "JenTlacit", true, true, true, false, {}, "2", V::Zustat, {zahodit}, "1", "60", {}},
        {"JenTlacit discards on Ano", "JenTlacit", true, true, true, false, true, "2", V::Zahozeno, {zahodit}, "2",
         "60", {}},
        {"prompt off keeps on Ne", "", false, false, true, false, false, "2", V::Zustat, {zahodit}, "1", "60", {}},
        {"nothing to save", "JenTlacit", true, true, false, false, {}, "3", V::Ulozeno, {}, "3", "60", {}},
        {"the held one again", "", true, true, true, false, {}, "1", V::Ulozeno, {}, "1", "60", {}},
        {"a missing number", "", true, true, true, false, {}, "9", V::Zustat, {}, "1", "60",
         {"Vybrané oddělení neexistuje."}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // New recorders for each case, so that texts and questions of an earlier row are not
        // counted again.
        platform::ScriptedInteraction ui;
        TZapisovaneDotazy dotazy;
        dotazy.Odpoved = p.odpoved;
        UkladatNaDiskPo() = p.politika;
        PtatSeNaUkladani() = p.ptat;
        {
            // The order of these locals matters, as they end in reverse: the window deletes its
            // box first, then go the failing store, the real store it refers to and at last the
            // unit. All are gone before the tables are read back below.
            TLesniCelek celek(nastaveni);
            ASSERT_TRUE(PrvniOddeleni(celek));
            TOddeleniCelku oddeleni(celek);
            TSelhavajiciUlozeni selhavajici(oddeleni);
            QWidget okno;
            // Owned by the window as its child, so it is not deleted here.
            auto* combo = new TComboBoxMujOdd(&okno);
            combo->setObjectName("CobODD");
            combo->ZeptatSeNaUlozeni = p.zeptat;
            // The cast gives both branches one type; the two store classes are unrelated to each
            // other except through their base.
            combo->PripojCelek(p.selhat ? static_cast<TCelekOddeleni*>(&selhavajici) : &oddeleni);
            EXPECT_EQ(combo->currentText(), "1");
            if (p.upravit) {
                TObecnyLesniPrvek* smrk = Najdi(*oddeleni.AktualniOddeleni(), kSmrk);
                ASSERT_TRUE(smrk);
                // The value is written straight into the record and not through a grid, so the
                // edited mark is set by hand with it. The row "nothing to save" skips both and
                // must switch without a question even under JenTlacit.
                smrk->SetPropertyAsString("ZAST", "55");
                smrk->SetBylEditovan(true);
            }
            EXPECT_EQ(combo->PrepniNa(p.cil), p.vysledek);
            EXPECT_EQ(dotazy.Otazky, p.otazky);
            // Errors are listed before information whatever their real order. That does no harm
            // here, as no case expects more than one message.
            EXPECT_EQ(ui.Texts("error") + ui.Texts("inform"), p.zpravy);
            // The compartment is fetched from the store again because a switch replaces the one
            // held; `smrk` from above must not be used after PrepniNa.
            ASSERT_TRUE(oddeleni.AktualniOddeleni());
            EXPECT_EQ(CisloOddeleni(*oddeleni.AktualniOddeleni()), p.aktualni);
            EXPECT_EQ(combo->currentText(), p.aktualni);
            EXPECT_EQ(celek.LHC()->GetOddeleniMN()->Count(), 1); // one compartment held
            if (p.aktualni == "1" && p.upravit) // the edit is still in memory
                EXPECT_EQ(Najdi(*oddeleni.AktualniOddeleni(), kSmrk)->GetPropertyAsString("ZAST"), "55");
        }
        // Where the switch was refused, this must still give 60 although memory holds 55: staying
        // may not write anything.
        EXPECT_EQ(UlozenaZast(), p.vTabulce);
        // the next case starts from the sample again
        for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files)) {
            // QFile::copy does not overwrite, so without the removal the changed table would stay
            // and the next case would start from 55.
            QFile::remove(QDir(adresar).filePath(f.fileName()));
            QFile::copy(f.filePath(), QDir(adresar).filePath(f.fileName()));
        }
    }
}

TEST_F(ComboOdd, TheListAndAChoiceFromIt)
{
    platform::ScriptedInteraction ui;
    TLesniCelek celek(nastaveni);
    ASSERT_TRUE(PrvniOddeleni(celek));
    TOddeleniCelku oddeleni(celek);
    QWidget okno;
    // Declared after its parent window so that it ends first and leaves the window's child list.
    // The other way round the window would delete an object on the stack.
    TComboBoxMujOdd combo(&okno);
    int prepnuto = 0;
    // Connected before the store is, so the count of 1 below also shows that filling the list does
    // not report a switch.
    QObject::connect(&combo, &TComboBoxMujOdd::Prepnuto, [&] { ++prepnuto; });
    combo.PripojCelek(&oddeleni);
    ASSERT_EQ(combo.count(), 4);
    EXPECT_EQ(combo.itemText(3), "4");
    // QComboBox sends `activated` only for a choice by the user, which is imitated here; the index
    // counts from 0, so 3 is compartment "4".
    emit combo.activated(3);
    EXPECT_EQ(CisloOddeleni(*oddeleni.AktualniOddeleni()), "4");
    EXPECT_EQ(prepnuto, 1);
    // the sequential reading is not disturbed by the list
    combo.PripojCelek(nullptr);
    // Without a store the list is empty, and a switch is refused even for a number that exists.
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.PrepniNa("1"), TVyrizeniOddeleni::Zustat);
}

TEST_F(ComboOdd, InputModesFollowTheCellsTypedByHand)
{
    TLesniCelek celek(nastaveni);
    TOddeleni* odd = PrvniOddeleni(celek);
    ASSERT_TRUE(odd);
    auto* smrk = dynamic_cast<TDrevina*>(Najdi(*odd, kSmrk));
    ASSERT_TRUE(smrk);
    smrk->VytvorVlastnosti(); // loaded without colours
    // `rucne` names the cells marked as typed by hand; the other two are the stored modes expected
    // for stock and felling, each decided apart. With POCET_KMENU alone the stock mode moves from
    // "0" to "3" and the felling mode stays "1".
    const struct {
        std::vector<const char*> rucne;
        QString zasoby, tezba;
    } pripady[] = {
        {{}, "0", "1"}, // nothing typed by hand changes nothing
        {{"POCET_KMENU"}, "3", "1"},
        {{"DR_ZAS_CEL", "ZAST", "N_ObjemHaTV"}, "0", "2"}, // the last in the order wins
        {{"DR_ZAS_HA", "VYCETNI_ZAKLADNA", "DR_TV", "N_ProcentoTV"}, "4", "3"},
    };
    for (const auto& p : pripady) {
        // The record is shared by all rows, so the modes are put back first; otherwise the "3" of
        // the second row would still be there in the third.
        smrk->SetPropertyAsString("ZpZadZasT", "dleZast");
        smrk->SetPropertyAsString("ZpZadTVT", "TVDleProc");
        // All eight cells are made plain before the chosen ones are coloured, or the colours of
        // the previous row would count as typed too.
        for (const char* v : {"POCET_KMENU", "DR_ZAS_CEL", "ZAST", "N_ObjemHaTV", "DR_ZAS_HA", "VYCETNI_ZAKLADNA",
                              "DR_TV", "N_ProcentoTV"})
            NastavBarvuVlastnosti(smrk, v, cl3DLight);
        for (const char* v : p.rucne)
            NastavBarvuVlastnosti(smrk, v, clAqua);
        NastavZpusobyZadani(*odd);
        // the stored modes (the model reads the colours while they exist)
        EXPECT_EQ(smrk->ZPZADZAS, p.zasoby);
        EXPECT_EQ(smrk->ZpZadTV, p.tezba);
    }
}

TEST_F(ComboOdd, SavedRemovalsAndOneThatCannotBeLocated)
{
    platform::ScriptedInteraction ui;
    {
        TLesniCelek celek(nastaveni);
        TOddeleni* odd = PrvniOddeleni(celek);
        ASSERT_TRUE(odd);
        TOddeleniCelku oddeleni(celek);
        QString chyba;
        auto* dilB = odd->DilecJmenem("b");
        ASSERT_TRUE(dilB);
        // Removal only moves the subcompartment to the list of removed ones, which by itself
        // counts as an unsaved change. The rows go with the save, and the list is emptied after
        // it.
        SmazDilec(*odd, *dilB);
        EXPECT_TRUE(MaNeulozeneZmeny(*odd));
        ASSERT_TRUE(oddeleni.UlozOddeleni(*odd, chyba)) << chyba.toStdString();
        EXPECT_EQ(odd->SmazanyDilecMN()->Count(), 0);
        EXPECT_FALSE(MaNeulozeneZmeny(*odd));

        // a removed subcompartment whose row is gone already stays listed
        auto* dilA = odd->DilecJmenem("a");
        ASSERT_TRUE(dilA);
        // Taken before the removal, while the subcompartment is still in the tree, to find its row
        // in the table.
        const qint32 id = dilA->RId();
        SmazDilec(*odd, *dilA);
        platform::db::TTable& dilce = celek.GetOvr98()->Tabulka("DILEC.DB");
        ASSERT_TRUE(dilce.Locate("ID", {id}));
        // Deletes the row through the same unit's table, so the following save has nothing to
        // locate. It must report failure and keep the entry, which the next save can try again.
        dilce.Delete();
        EXPECT_FALSE(oddeleni.UlozOddeleni(*odd, chyba));
        EXPECT_TRUE(chyba.contains("zůstává k dalšímu uložení")) << chyba.toStdString();
        EXPECT_EQ(odd->SmazanyDilecMN()->Count(), 1);
    }
    // read back: compartment 1 keeps neither b nor its stands' rows
    TLesniCelek znovu(nastaveni);
    QString chyba;
    ASSERT_TRUE(znovu.Otevri(adresar, chyba));
    TOddeleniCelku oddeleni(znovu);
    QStringList zpravy;
    TOddeleni* odd = oddeleni.NactiMisto("1", zpravy);
    ASSERT_TRUE(odd);
    // a was deleted behind its back, b by the save; the loader gives a
    // compartment without subcompartments its "-" one
    ASSERT_EQ(odd->DilecMN()->Count(), 1);
    EXPECT_NE(odd->DilecJmenem("-"), nullptr);
    int bezlesi = 0;
    platform::db::TTable& t = znovu.GetOvr98()->Tabulka("BEZLESI.DB");
    // Counts the rows of the whole table and not just those of compartment 1, so 0 means that no
    // other land row is left either.
    for (t.First(); !t.Eof(); t.Next())
        ++bezlesi;
    EXPECT_EQ(bezlesi, 0); // the land rows of 1b2 went with it
}

TEST_F(ComboOdd, TheShownCompartmentHasItsTypedValuesMarkedAndNothingToSave)
{
    platform::ScriptedInteraction ui;
    TZapisovaneDotazy dotazy;
    UkladatNaDiskPo() = kJenTlacit; // any unsaved change would be asked about
    TLesniCelek celek(nastaveni);
    ASSERT_TRUE(PrvniOddeleni(celek));
    TOddeleniCelku oddeleni(celek, false); // with the cell colours
    QWidget okno;
    TComboBoxMujOdd combo(&okno);
    combo.PripojCelek(&oddeleni);
    // Leaving compartment 1 already tests the rule: had its loading marked anything as edited,
    // JenTlacit would have asked here.
    ASSERT_EQ(combo.PrepniNa("2"), TVyrizeniOddeleni::Ulozeno);
    TOddeleni* odd = oddeleni.AktualniOddeleni();
    ASSERT_TRUE(odd);
    // 2a1's storey area differs from its group's: it was typed by hand
    auto* etaz = dynamic_cast<TEtaz*>(Najdi(*odd, "Porost: ODD 2a1 Skup: 2a1 Etáž:  1"));
    ASSERT_TRUE(etaz);
    EXPECT_TRUE(JeModra(BarvaVlastnosti(etaz, "ETAZ_PS")));
    // Marking typed cells while loading must not count as an edit; otherwise merely looking at a
    // compartment would bring up the question on the switch to 3.
    EXPECT_FALSE(MaNeulozeneZmeny(*odd));
    EXPECT_EQ(combo.PrepniNa("3"), TVyrizeniOddeleni::Ulozeno);
    EXPECT_TRUE(dotazy.Otazky.isEmpty()) << dotazy.Otazky.join('\n').toStdString();
    EXPECT_FALSE(ui.Texts("warn").contains("Konflikt v barvách"));
    EXPECT_EQ(CisloOddeleni(*oddeleni.AktualniOddeleni()), "3");
}

TEST_F(ComboOdd, TheOwnerChangesReachTheLoadedCompartment)
{
    platform::ScriptedInteraction ui;
    TLesniCelek celek(nastaveni);
    ASSERT_TRUE(PrvniOddeleni(celek));
    framework::TOwned<TTransforDleMajiteleMN> zmeny(new TTransforDleMajiteleMN);
    // Creates the entry and makes it the current one, which AktualniPrvek then returns for
    // filling.
    zmeny->SetNovyPrvek("1");
    auto* z = dynamic_cast<TTransforDleMajitele*>(zmeny->AktualniPrvek());
    z->ODD = 2;
    z->DIL = "a";
    z->POR = "1";
    z->MAJ_DRUH = 4;
    z->MAJ_KOD = 9;
    TOddeleniCelku oddeleni(celek);
    // The store gets a plain pointer while `zmeny` keeps the ownership, hence its declaration
    // before the store. It has to be set before the switch, because the changes are applied when a
    // compartment is loaded.
    oddeleni.ZmenyDleMajitele = zmeny.get();
    QWidget okno;
    TComboBoxMujOdd combo(&okno);
    combo.PripojCelek(&oddeleni);
    ASSERT_EQ(combo.PrepniNa("2"), TVyrizeniOddeleni::Ulozeno);
    auto* porost = dynamic_cast<TPorost*>(Najdi(*oddeleni.AktualniOddeleni(), "Porost: ODD 2a1"));
    ASSERT_TRUE(porost);
    EXPECT_EQ(porost->MAJ_KOD, 9);
    EXPECT_EQ(porost->MAJ_DRUH, 4);
    // The counterexample: 2a2 shares compartment and subcompartment with the entry and differs
    // only in the stand, so it must keep its own owner.
    auto* jiny = dynamic_cast<TPorost*>(Najdi(*oddeleni.AktualniOddeleni(), "Porost: ODD 2a2"));
    ASSERT_TRUE(jiny);
    EXPECT_NE(jiny->MAJ_KOD, 9);
    EXPECT_TRUE(ui.Texts("warn").isEmpty()) << ui.Texts("warn").join('\n').toStdString();
}
