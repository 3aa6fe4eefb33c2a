// The KORV selection form on a working copy of the sample unit: its
// settings in PHS.ini, its entries, the book and the stand list printed
// by batch runs and read back with pdftotext, the preview, and the
// renumbering list over an overlay table P0444.
#include "programs/brandul/korv/f_spslhcp0444.h"
#include "programs/brandul/korv/f_vybkorv.h"
#include "programs/brandul/shell/batch.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/print/printer.h"

#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace brandul::korv {
namespace {

const QString kSekce = QStringLiteral("Hosp_Kniha_KORV");

// Each test works on its own TSampleUnit. The members are destroyed in reverse order, so the main
// form goes before the interaction and the sample files it was opened with.
class KorvForm : public ::testing::Test {
protected:
    // Without PHS.ini the form starts from its defaults, which several tests compare against, such
    // as SM in the first species row or 6 in Edit4.
    void SetUp() override
    {
        RegisterKorvForm();
        QFile::remove(PhsIni());
    }
    QString PhsIni() const { return unit_.phs + QStringLiteral("/PHS.ini"); }
    // The form keeps a raw pointer to main_, and a second call replaces main_. A test that calls
    // this twice must therefore destroy the first form before the second call. Messages from
    // opening the data are cleared, so a test sees those of the selection form.
    std::unique_ptr<TFVybKORV> Form()
    {
        main_ = std::make_unique<TFVybHkPt>(unit_.bin);
        QString chyba;
        EXPECT_TRUE(main_->OtevriData(unit_.data, chyba)) << chyba.toStdString();
        auto form = std::make_unique<TFVybKORV>(main_.get());
        ui_.Clear();
        form->Priprav(main_->PredaniPro(QStringLiteral("FVybKORV")));
        return form;
    }
    // The first job goes to korv.pdf and later ones carry their number: k = 2 gives korv-2.pdf.
    QString Pdf(int k = 1) const
    {
        return unit_.dir.path() + (k == 1 ? QStringLiteral("/korv.pdf") : QStringLiteral("/korv-%1.pdf").arg(k));
    }
    // A batch run of the form into korv.pdf.
    int Run(QStringList items, const QStringList& odpovedi = {})
    {
        items.prepend(QStringLiteral("FVybKORV"));
        // Walks backwards because each answer is put in front of the list. The answers {"Provést",
        // path} thus end up in that same order, ahead of the form's name, and are given to the
        // dialogs in the order they open.
        for (qsizetype i = odpovedi.size() - 1; i >= 0; --i)
            items = QStringList{QStringLiteral("--answer"), odpovedi[i]} + items;
        // The general options go in front of the answers and the form's entries. The picture path
        // is passed on every run, although only the preview buttons are tested for it.
        items = QStringList{QStringLiteral("--batch"), QStringLiteral("--data"), unit_.data, QStringLiteral("--pdf"),
                            Pdf(), QStringLiteral("--png"), unit_.dir.path() + QStringLiteral("/nahled.png")} +
                items;
        return RunBatch(items, unit_.bin);
    }
    static QStringList Pages(const QString& pdf) { return testing::PdfPages(pdf); }

    testing::TSampleUnit unit_;
    platform::ScriptedInteraction ui_;
    std::unique_ptr<TFVybHkPt> main_;
};

// The four species are typed as one comma-separated text and stored under keys counted from 1,
// while grid rows count from 0: row 1 of the grid is DrevEvid2. The space inside "S M" has to
// survive the trip into the file.
TEST_F(KorvForm, TheSpeciesColumnsAreReadAndWrittenAsTyped)
{
    auto form = Form();
    auto* grid = form->findChild<QTableWidget*>(QStringLiteral("StrGrDrev"));
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("SM"));
    EXPECT_EQ(grid->item(3, 0)->text(), QStringLiteral("DB"));
    QString chyba;
    EXPECT_TRUE(form->NastavZvlastni(QStringLiteral("StrGrDrev"), QStringLiteral("S M,MD,BK,JS"), chyba));
    form->Zavri();
    const platform::IniFile ini(PhsIni());
    EXPECT_EQ(ini.ReadString(kSekce, QStringLiteral("DrevEvid1")), QStringLiteral("S M"));
    EXPECT_EQ(ini.ReadString(kSekce, QStringLiteral("DrevEvid4")), QStringLiteral("JS"));
    // Closing the form has already written the file. The old form is destroyed here because Form()
    // below replaces the main form it points to.
    form.reset();
    EXPECT_EQ(Form()->findChild<QTableWidget*>(QStringLiteral("StrGrDrev"))->item(1, 0)->text(), QStringLiteral("MD"));
}

TEST_F(KorvForm, EntriesThatAreNoIntegersAreReset)
{
    auto form = Form();
    struct TCase {
        const char* edit;
        const char* text;
        const char* reset;
        const char* zprava;
    };
    // Each field falls back to its own default. The two messages differ in one letter, zadavat
    // against zadávat, and are compared exactly, so unifying the wording in the form means
    // changing this table.
    const TCase cases[] = {
        {"Edit1", "x", "1", "Stranu lze zadavat pouze arabskými číslicemi."},
        {"Edit4", "2a", "6", "Stranu lze zadávat pouze arabskými číslicemi."},
    };
    for (const TCase& c : cases) {
        ui_.Clear();
        auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(c.edit));
        // Setting the text is enough to trigger the check; the entry is reset and the message
        // given before the call returns.
        edit->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.reset)) << c.edit;
        EXPECT_EQ(ui_.Texts(QStringLiteral("error")), QStringList{QString::fromUtf8(c.zprava)});
    }
    // Blank text is no integer either, but here the test looks at the counter the form works out
    // from it, which is 1.
    form->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(QStringLiteral("  "));
    EXPECT_EQ(form->Pocitadlo(), 1);
}

TEST_F(KorvForm, ARowPrintsTheTitleThenThePagesOfTheChosenSides)
{
    struct TCase {
        const char* rezim;
        bool popis;
        bool plan;
    };
    // Mode 0 prints the description side, 1 the plan side and 2 both. The two flags tell which
    // side's typical text has to appear, and equally which must be absent.
    const TCase cases[] = {{"0", true, false}, {"1", false, true}, {"2", true, true}};
    for (const TCase& c : cases) {
        ASSERT_EQ(Run({QStringLiteral("ComboBox1=") + QString::fromLatin1(c.rezim), QStringLiteral("radek=1"),
                       QStringLiteral("ButRadTisk")}),
                  0);
        const QStringList pages = Pages(Pdf());
        // One title page and at least one page of the book. The title is then cut off with mid(1),
        // so that its text cannot satisfy the checks on the sides.
        ASSERT_GE(pages.size(), 2) << c.rezim;
        EXPECT_TRUE(pages[0].contains(QStringLiteral("Hospodářská kniha"))) << c.rezim;
        const QString kniha = pages.mid(1).join(QLatin1Char('\n'));
        EXPECT_EQ(kniha.contains(QStringLiteral("Popis porostu:")), c.popis) << c.rezim;
        EXPECT_EQ(kniha.contains(QStringLiteral("Těžba(m3 b.k.)")), c.plan) << c.rezim;
        EXPECT_TRUE(kniha.contains(QStringLiteral("Oddělení:"))) << c.rezim;
    }
}

TEST_F(KorvForm, APageCounterAboveZeroPrintsNoTitle)
{
    // The counter stands at 3, so the book begins at once and the first page of the file already
    // carries the plan text.
    ASSERT_EQ(Run({QStringLiteral("Edit1=3"), QStringLiteral("radek=1"), QStringLiteral("ButRadTisk")}), 0);
    const QStringList pages = Pages(Pdf());
    ASSERT_FALSE(pages.isEmpty());
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Hospodářská kniha")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Těžba(m3 b.k.)")));
}

TEST_F(KorvForm, TheStandListCarriesItsColumns)
{
    ASSERT_EQ(Run({QStringLiteral("ButOdd"), QStringLiteral("radek=1"), QStringLiteral("ButRadTiskVypis")}), 0);
    const QStringList pages = Pages(Pdf());
    ASSERT_FALSE(pages.isEmpty());
    // The names are a sample from both ends of the heading. They hold Czech letters in UTF-8, so
    // they are converted with fromUtf8; Latin-1 would garble them and the search would fail.
    for (const char* nadpis : {"Odd.", "Oz.staré-nové", "Gen.klas.", "vyska"})
        EXPECT_TRUE(pages[0].contains(QString::fromUtf8(nadpis))) << nadpis;
}

TEST_F(KorvForm, ThePreviewIsSavedAsAPicture)
{
    for (const char* tlacitko : {"Button2", "ButZobrVyp"}) {
        const QString png = unit_.dir.path() + QStringLiteral("/nahled.png");
        // Both buttons write to the same picture, so it is removed before each run; otherwise the
        // second button would pass on the first one's file.
        QFile::remove(png);
        ASSERT_EQ(Run({QStringLiteral("radek=1"), QString::fromLatin1(tlacitko)}), 0) << tlacitko;
        EXPECT_TRUE(QFile::exists(png)) << tlacitko;
    }
}

TEST_F(KorvForm, ARowWithoutAnOddColumnStopsTheRun)
{
    auto form = Form();
    // The queued path answers the file dialog that Button1 opens. DILEC.DB serves here as a table
    // that lacks the ODD column.
    ui_.QueuePath(unit_.data + QStringLiteral("/DILEC.DB"));
    form->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    ui_.Clear();
    platform::print::Printer().SetOutputFile(Pdf());
    // The hook accepts the printer setup without a dialog, so the run gets as far as checking the
    // table.
    platform::print::SetPrinterSetupHookForTests([](platform::print::TPrinter&) { return true; });
    form->findChild<QPushButton*>(QStringLiteral("ButCelTab"))->click();
    // The hook and the output file belong to the one shared printer, so they are put back before
    // the checks; left in place they would carry over into later tests.
    platform::print::SetPrinterSetupHookForTests(nullptr);
    platform::print::Printer().SetOutputFile({});
    EXPECT_EQ(ui_.Texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Z tabulky nelze tisknout, chybí sloupec ODD ")});
}

// The renumbering overlay: every stand group of compartment 1 moves to the
// new compartment 71 (its first subcompartment) or 72 (the others), so the
// list has a job for each; every storey line shows the new designation.
class KorvRenumbering : public KorvForm {
protected:
    // Reads the sample's compartment 1 through the model and writes one overlay row per stand
    // group, so the table fits the sample data whatever groups it holds. The unit's code is kept
    // in lhc_ because the tests choose the unit by it.
    void SetUp() override
    {
        KorvForm::SetUp();
        forest::RegisterForestModelClasses();
        forest::TLesniCelek celek;
        QString chyba;
        ASSERT_TRUE(celek.Otevri(unit_.data, chyba)) << chyba.toStdString();
        lhc_ = celek.LHC()->GetPropertyAsString(QStringLiteral("LHC_KOD")).trimmed();
        forest::TOddeleni* odd = NactiAktualniOddeleni(celek, QStringLiteral("1"));
        ASSERT_NE(odd, nullptr);
        platform::db::TTable t;
        t.SetDatabaseName(unit_.dir.path());
        t.SetTableName(QStringLiteral("P0444.DBF"));
        t.SetTableType(platform::db::TTableType::ttDBase);
        t.FieldDefs().Add("LHC", platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add("NOddeleni", platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add("Oddeleni", platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add("Dilec", platform::db::TFieldType::ftString, 2);
        t.FieldDefs().Add("Porost", platform::db::TFieldType::ftString, 2);
        t.FieldDefs().Add("Skupina", platform::db::TFieldType::ftString, 12);
        t.FieldDefs().Add("Ndilec", platform::db::TFieldType::ftString, 2);
        t.FieldDefs().Add("Nporost", platform::db::TFieldType::ftString, 2);
        t.CreateTable();
        t.Open();
        int d = 0;
        for (auto* dil : Prvky<forest::TDilec>(odd->DilecMN())) {
            // d counts the subcompartments: the first gives 71 + 0 and the second and later ones
            // 71 + 1, as min caps the step at 1.
            const int nove = 71 + std::min(d++, 1);
            for (auto* por : Prvky<forest::TPorost>(dil->GetPorostMN()))
                for (auto* psk : Prvky<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN())) {
                    t.Append();
                    t.FieldByName(QStringLiteral("LHC")).SetAsInteger(lhc_.toInt());
                    t.FieldByName(QStringLiteral("NOddeleni")).SetAsInteger(nove);
                    t.FieldByName(QStringLiteral("Oddeleni")).SetAsInteger(1);
                    t.FieldByName(QStringLiteral("Dilec")).SetAsString(dil->DIL.trimmed());
                    t.FieldByName(QStringLiteral("Porost")).SetAsString(por->POR.trimmed());
                    t.FieldByName(QStringLiteral("Skupina")).SetAsString(psk->PSK.trimmed());
                    t.FieldByName(QStringLiteral("Ndilec")).SetAsString(QStringLiteral("x"));
                    t.FieldByName(QStringLiteral("Nporost")).SetAsString(QStringLiteral("9"));
                    t.Post();
                    // Adds the group's storeys, not the group itself, because the list prints the
                    // designation once per storey. A group with two storeys raises the expected
                    // count by 2.
                    skupin_[nove] += static_cast<int>(Prvky<forest::TEtaz>(psk->GetEtazMN()).size());
                }
        }
        t.Close();
        // With an empty map the loop over the new compartments would check nothing and still pass.
        ASSERT_FALSE(skupin_.empty());
    }
    QString P0444() const { return unit_.dir.path() + QStringLiteral("/P0444.DBF"); }

    QString lhc_;
    std::map<int, int> skupin_; // storey lines of the renumbered groups by new compartment
};

TEST_F(KorvRenumbering, EveryNewCompartmentGetsAJobWithTheNewDesignations)
{
    // Removed so that a second file found afterwards can only come from this run.
    QFile::remove(Pdf(2));
    ASSERT_EQ(Run({QStringLiteral("TFSpsLhcP0444.StringGrid1=") + lhc_, QStringLiteral("Button4")},
                  {QStringLiteral("Provést"), P0444()}),
              0);
    for (const auto& [nove, pocet] : skupin_) {
        // Turns the compartment into the job number: 71 is job 1 in korv.pdf, 72 is job 2 in
        // korv-2.pdf. This holds as long as SetUp numbers them from 71 without a gap.
        const int k = nove - 70;
        const QString text = Pages(Pdf(k)).join(QLatin1Char('\n'));
        // The overlay rows give subcompartment x and stand 9, so the groups moved to 71 show
        // "71x9", once in each storey line.
        EXPECT_EQ(text.count(QStringLiteral("%1x9").arg(nove)), pocet) << nove;
    }
    // A unit the overlay does not hold prints nothing.
    QFile::remove(Pdf());
    ASSERT_EQ(Run({QStringLiteral("TFSpsLhcP0444.StringGrid1=1"), QStringLiteral("Button4")},
                  {QStringLiteral("Provést"), P0444()}),
              0);
    EXPECT_FALSE(Pages(Pdf()).join(QString()).contains(QStringLiteral("x9")));
}

// An overlay table that is not there, or that cannot be read, is named;
// the run writes no file and fails.
TEST_F(KorvRenumbering, AMissingOrUnreadableTableWritesNothing)
{
    const QString poskozena = unit_.dir.path() + QStringLiteral("/P0444X.DBF");
    {
        QFile f(poskozena);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("to není tabulka");
    }
    // For the missing table the whole message is expected. For the damaged one the error text only
    // has to contain the path, so its wording is free to change.
    const struct {
        QString Soubor;
        QString Zprava;
    } pripady[] = {
        {unit_.dir.path() + QStringLiteral("/GIS/P0444.DBF"),
         QStringLiteral("Vybraná tabulka \"%1/GIS/P0444.DBF\" neexistuje.").arg(unit_.dir.path())},
        {poskozena, poskozena},
    };
    for (const auto& p : pripady) {
        // Removed before each case, so that the final check speaks of this run and not of the one
        // before.
        QFile::remove(Pdf());
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(Run({QStringLiteral("TFSpsLhcP0444.StringGrid1=") + lhc_, QStringLiteral("Button4")},
                      {QStringLiteral("Provést"), p.Soubor}),
                  1);
        const QString chyby = QString::fromStdString(::testing::internal::GetCapturedStderr());
        EXPECT_TRUE(chyby.contains(p.Zprava)) << chyby.toStdString();
        EXPECT_FALSE(chyby.contains(QStringLiteral("hotovo"))) << chyby.toStdString();
        EXPECT_FALSE(QFile::exists(Pdf())) << p.Soubor.toStdString();
    }
}

TEST_F(KorvRenumbering, CancellingTheDialogPrintsNothing)
{
    QFile::remove(Pdf());
    // Cancelling counts as a normal end: the exit code is 0, unlike the 1 for a table that cannot
    // be used.
    ASSERT_EQ(Run({QStringLiteral("Button4")}, {QStringLiteral("Storno")}), 0);
    EXPECT_FALSE(QFile::exists(Pdf()));
}

TEST(KorvLhcFilter, NumbersBecomeOneCondition)
{
    // No numbers give an empty filter rather than an empty pair of brackets, and the "x" in front
    // of the second number below is dropped from the condition.
    EXPECT_EQ(FiltrLHC({}), QString());
    EXPECT_EQ(FiltrLHC({QStringLiteral("612403")}), QStringLiteral("((LHC=612403))"));
    EXPECT_EQ(FiltrLHC({QStringLiteral("612403"), QStringLiteral("x612404")}),
              QStringLiteral("((LHC=612403)or(LHC=612404))"));
}

} // namespace
} // namespace brandul::korv
