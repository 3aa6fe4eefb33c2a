// The chooser form with the list of the data sources.
#include "forest/ui/vyhlsoub.h"

#include "forest/base/registrace.h"
#include "forest/ui/stringgridmuj.h"
#include "framework/kernel/kernel.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forest;
using namespace forest::ui;

namespace {

// The program directory lies inside the temporary one, so the list of sources that the form saves
// starts out missing for each test and goes away with it.
class VyhlSoub : public ::testing::Test {
protected:
    void SetUp() override
    {
        framework::RegisterKernelClasses();
        RegisterForestBaseClasses();
        program = tmp.filePath("program");
        QDir().mkpath(program);
    }
    // LHC.DB is the file ZapamatujZdroj insists on, so a directory with just this table already
    // counts as a source.
    QString Zdroj(const QString& jmeno)
    {
        const QString adr = tmp.filePath(jmeno);
        QDir().mkpath(adr);
        QFile::copy(VARDO_SAMPLES_DIR "/ZDROJ/LHC.DB", adr + "/LHC.DB");
        return adr;
    }
    // The marker text makes an unreadable file differ from an empty one in the comparisons.
    QByteArray Obsah(const QString& soubor)
    {
        QFile f(soubor);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<chybí>");
    }
    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    QString program;
};

} // namespace

TEST_F(VyhlSoub, ChoosingRemembersTheSource)
{
    const QString a = Zdroj("A"), b = Zdroj("B");
    {
        TS_VyhlSoub1 f(nullptr, program);
        f.show();
        // a directory without LHC.DB keeps the form open and the list as it was
        f.NastavAdresar(tmp.path());
        // The refusal comes before the saving step, so the file with the list is not even created.
        f.StiskniVybrat();
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.Zdroje()->Count(), 0);
        EXPECT_FALSE(QFile::exists(SouborZdroju(program)));
        f.NastavAdresar(a);
        f.StiskniVybrat();
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
    {
        // The first form is gone by now, so this one can know the source only from the saved file.
        // Grid rows of data are numbered from 1.
        TS_VyhlSoub1 f(nullptr, program);
        ASSERT_EQ(f.Zdroje()->Count(), 1);
        EXPECT_EQ(f.StGrmZdroje->Cells(f.StGrmZdroje->SloupecProperty("ZDROJ_ADR"), 1), a);
        f.show();
        f.NastavAdresar(b);
        f.StiskniVybrat();
    }
    // Taken after two accepted choices, so the file holds both A and B.
    const QByteArray ulozeny = Obsah(SouborZdroju(program));
    {
        // a row removed and the form left: the file stays as it was
        TS_VyhlSoub1 f(nullptr, program);
        ASSERT_EQ(f.Zdroje()->Count(), 2);
        f.show();
        f.StGrmZdroje->SetCell(0, 1);
        f.StiskniUberRadek();
        EXPECT_EQ(f.Zdroje()->Count(), 1);
        // The row is gone from the list in memory, but leaving does not save; only StiskniVybrat
        // writes the file.
        f.Opustit->click();
        EXPECT_FALSE(f.Vybrano);
    }
    EXPECT_EQ(Obsah(SouborZdroju(program)), ulozeny);
}

TEST_F(VyhlSoub, ANewDirectoryIsTrimmedAndFilledFromTheTemplates)
{
    QDir().mkpath(program + "/PRAZDDATA");
    // The form looks for the templates under the program directory it was given, so they have to
    // be copied there first.
    for (const char* sablona : {"ZDROJ", "PHS"}) {
        QDir().mkpath(program + "/PRAZDDATA/" + sablona);
        for (const QFileInfo& s : QDir(QString(VARDO_SAMPLES_DIR "/PRAZDDATA/") + sablona).entryInfoList(QDir::Files))
            QFile::copy(s.filePath(), program + "/PRAZDDATA/" + sablona + "/" + s.fileName());
    }
    QDir().mkpath(tmp.filePath("data/PHS"));
    TS_VyhlSoub1 f(nullptr, program);
    f.show();
    f.NastavAdresar(tmp.filePath("data"));
    // Answers the question that StiskniNovyAdresar asks. The blanks around the name are cut off,
    // which gives "data/novy".
    ui.QueueText("  novy  ");
    f.StiskniNovyAdresar();
    EXPECT_TRUE(f.VytvorenNovy);
    EXPECT_EQ(f.Edit1->text(), tmp.filePath("data/novy"));
    // Because VytvorenNovy is set, this fills the directory from the templates before it is
    // remembered as a source.
    f.StiskniVybrat();
    EXPECT_TRUE(QFile::exists(tmp.filePath("data/novy/ODDELENI.DB")));
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(f.Zdroje()->Count(), 1);
}
