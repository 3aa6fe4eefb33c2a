// The workbook operations over a small template: numbers with and without
// zero suppression, row heights, deleted rows and their counter, the copy of
// a prototype row, header names, named cells that are missing, saving.
#include "forest/model/unittree.h"
#include "forest/reports/registrace.h"
#include "platform/fs/atomicfile.h"
#include "platform/office/workbook.h"
#include "unit/reports/excelvystup.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace forest {
namespace {

class ExcelVystupTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterForestReportClasses(); }

    void SetUp() override
    {
        platform::office::TWorkbook kniha;
        platform::office::TWorksheet& list = kniha.Sheet(1);
        list.SetText(1, 1, QStringLiteral("šablona"));
        list.SetNumber(3, 2, 7);
        for (int c = 1; c <= 41; ++c)
            list.SetNumber(5, c, c);
        list.SetRowHeight(5, 20);
        kniha.SetName(QStringLiteral("Zacatek"), QStringLiteral("List1!$B$6"));
        kniha.SetName(QStringLiteral("LHC_NAZ"), QStringLiteral("List1!$C$2"));
        kniha.SetName(QStringLiteral("LHC_NAZ__2"), QStringLiteral("List1!$E$2"));
        kniha.SetName(QStringLiteral("NeniSloupec"), QStringLiteral("List1!$G$2"));
        sablona_ = dir_.filePath(QStringLiteral("sablony/Vzor.XLTX"));
        QDir().mkpath(dir_.filePath(QStringLiteral("sablony")));
        kniha.Save(sablona_);
        excel_.Hlaseni = [this](const QString& z) { hlaseni_ << z; };
        excel_.otevriVExcelu(NajdiSablonu(dir_.filePath(QStringLiteral("sablony")), QStringLiteral("vzor")), true);
        ASSERT_TRUE(excel_.AktualniSesit());
    }

    platform::office::TWorksheet& List() { return *excel_.AktualniSesit()->SheetByName(QStringLiteral("List1")); }

    QTemporaryDir dir_;
    QString sablona_;
    TExcelVystup excel_;
    QStringList hlaseni_;
};

TEST_F(ExcelVystupTest, NumbersRowsAndCopies)
{
    struct Case {
        double hodnota;
        bool vynechat;
        double ocekavana;
    };
    for (const Case& c : {Case{0.000009, true, 7}, Case{0.00001, true, 0.00001}, Case{-0.000009, true, 7},
                          Case{0, false, 0}}) {
        List().SetNumber(3, 2, 7);
        excel_.zapisVExceluCislo(3, 2, c.vynechat, c.hodnota);
        EXPECT_EQ(List().Number(3, 2), c.ocekavana) << c.hodnota;
    }
    EXPECT_EQ(excel_.vyskaVExceluRadku(5, 4), 0);
    EXPECT_EQ(excel_.vyskaVExceluRadku(5, 5), 20);
    // Columns 1 to 40 of the prototype, not the 41st.
    excel_.kopirujVExceluRadek(5, 9);
    EXPECT_EQ(List().Number(9, 40), 40);
    EXPECT_FALSE(List().Number(9, 41));
    int pocitadlo = 30;
    excel_.smazVExceluRadky(10, 12, pocitadlo);
    EXPECT_EQ(pocitadlo, 27);
    excel_.zapisVExceluTextOdJmena(QStringLiteral("Zacatek"), 1, -1, QStringLiteral("x"));
    EXPECT_EQ(List().Text(7, 1), QStringLiteral("x"));
}

TEST_F(ExcelVystupTest, HeaderNamesAndMissingNames)
{
    framework::TOwned<TLHC> lhc(new TLHCMoje);
    lhc->LHC_NAZ = QStringLiteral("Horní Les");
    excel_.vyplnVExceluJmena(lhc.get(), nullptr);
    EXPECT_EQ(List().Text(2, 3), QStringLiteral("Horní Les"));
    EXPECT_EQ(List().Text(2, 5), QStringLiteral("Horní Les"));
    EXPECT_TRUE(List().Text(2, 7).isEmpty());
    // A missing name no longer lands in a cell of the offsets: the report
    // fails, naming template and name.
    try {
        excel_.zapisVExceluCisloOdJmena(QStringLiteral("konec"), 0, 0, 1);
        FAIL() << "no error";
    } catch (const EChybaSestavy& e) {
        EXPECT_TRUE(e.Zprava().contains(sablona_) && e.Zprava().contains(QStringLiteral("\"konec\"")))
            << e.Zprava().toStdString();
    }
    EXPECT_FALSE(List().Number(1, 1).has_value());
}

TEST_F(ExcelVystupTest, SavingAndClosing)
{
    // The directory is made when missing; zzz lands beside the reports.
    const QString data = dir_.filePath(QStringLiteral("data"));
    EXPECT_TRUE(excel_.ulozVypocetVExcelu(data, QStringLiteral("zzz")));
    EXPECT_TRUE(QFile::exists(QDir(data).filePath(QStringLiteral("vypocty/zzz.xlsx"))));
    // A save that cannot be written names the file and keeps the old one.
    const QString cil = QDir(data).filePath(QStringLiteral("vypocty/zzz.xlsx"));
    const qint64 velikost = QFileInfo(cil).size();
    excel_.zapisVExceluText(30, 30, QString(500, QLatin1Char('x')));
    platform::SetCreateTemporaryHookForTests([&](const QString& target) { return target != cil; });
    EXPECT_FALSE(excel_.ulozVypocetVExcelu(data, QStringLiteral("zzz")));
    platform::SetCreateTemporaryHookForTests({});
    EXPECT_EQ(hlaseni_, QStringList{QStringLiteral("Nepodařilo se uložení do souboru ") + cil});
    EXPECT_EQ(QFileInfo(cil).size(), velikost);
    // A template that is no workbook is named and leaves no workbook.
    QFile poskozena(dir_.filePath(QStringLiteral("sablony/spatna.xltx")));
    ASSERT_TRUE(poskozena.open(QIODevice::WriteOnly));
    poskozena.write("není to sešit");
    poskozena.close();
    hlaseni_.clear();
    excel_.otevriVExcelu(poskozena.fileName(), true);
    EXPECT_FALSE(excel_.AktualniSesit());
    ASSERT_EQ(hlaseni_.size(), 1);
    EXPECT_TRUE(hlaseni_[0].contains(QStringLiteral("spatna.xltx"))) << hlaseni_[0].toStdString();
    EXPECT_THROW(excel_.zapisVExceluText(1, 1, QStringLiteral("x")), EChybaSestavy);
    EXPECT_TRUE(excel_.excelJePripojen());
    excel_.zavriVExceluVse();
    EXPECT_FALSE(excel_.excelJePripojen());
}

} // namespace
} // namespace forest
