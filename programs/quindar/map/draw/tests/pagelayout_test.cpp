// Pictures, text blocks, desktops and the sheets of print pages.
#include "programs/quindar/map/draw/pagelayout.h"
#include "programs/quindar/map/draw/printpages.h"
#include "programs/quindar/map/draw/tests/drawtesting.h"

#include "platform/ui/scriptedinteraction.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quindar::map;
using framework::TOwned;

namespace {

using maptest::Placed;

// Checks layout objects through their setters and getters, with almost no drawing: picture paths,
// text lines, page numbers and the sheets a print is cut into. A multi-page desktop finds each
// page's neighbours by position and writes their numbers into texts it looks up by name. Print
// pages work out their grid from the printer's sheet, the scale, the overlap and the printed
// rectangle, so a change to one of these can change the page count.
TEST(PageLayout, PicturePath)
{
    TOwned<TGraphicFileElement> p(new TGraphicFileElement);
    p->FileName = QStringLiteral("C:\\data\\a.bmp");
    EXPECT_EQ(p->GetPath(), QStringLiteral("C:\\data\\"));
    // Given without a closing backslash; SetPath adds the separator and keeps the file name.
    p->SetPath(QStringLiteral("D:\\mapy"));
    EXPECT_EQ(p->FileName, QStringLiteral("D:\\mapy\\a.bmp"));
    // An empty path is joined in the same way, so the separator stays in front of the name.
    p->SetPath(QString());
    EXPECT_EQ(p->FileName, QStringLiteral("\\a.bmp"));
}

TEST(PageLayout, TextBlockLines)
{
    QTemporaryDir dir;
    maptest::WriteFile(dir.filePath("t.txt"), "b\r\na\r\n");
    TOwned<TTextBlock> block(new TTextBlock);
    EXPECT_EQ(block->GetLinesCount(), 0);
    EXPECT_FALSE(block->HasLines());
    block->SetFileName(dir.filePath("t.txt"));
    EXPECT_EQ(block->GetLines()->Lines, (QStringList{"b", "a"}));
    block->SetFileName(dir.filePath("neni.txt"));
    // A file that cannot be found leaves the lines already loaded.
    EXPECT_EQ(block->GetLinesCount(), 2);
    block->Delimiter = QStringLiteral(" | ");
    framework::TStringList three(QStringList{"1", "2", "3"});
    // Three lines do not match the block's two, so nothing is appended, not even to the first two.
    block->SetLinesPlus(&three);
    EXPECT_EQ(block->GetLines()->Lines, (QStringList{"b", "a"}));
    framework::TStringList two(QStringList{"1", "2"});
    block->SetLinesPlus(&two);
    EXPECT_EQ(block->GetLines()->Lines, (QStringList{"b | 1", "a | 2"}));
    block->SetSorted(true);
    // Whole joined lines are sorted, so each keeps its partner: "a" was second and still carries
    // 2.
    EXPECT_EQ(block->GetLines()->Lines, (QStringList{"a | 2", "b | 1"}));
}

class MultiPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        desk_.reset(new TMultiPageDesktop);
        desk_->NumberTextName = QStringLiteral("Cislo");
        desk_->LeftNumberTextName = QStringLiteral("Vlevo");
        desk_->RightNumberTextName = QStringLiteral("Vpravo");
        desk_->TopNumberTextName = QStringLiteral("Nahore");
        desk_->NoNumberText = QStringLiteral("-");
        for (int i = 0; i < 3; ++i) {
            // Pages stand side by side, each 10 wide, so page 2 covers 10 to 20 with a neighbour
            // on either side and none above or below.
            TDesktop* page = Placed(new TDesktop, i * 10, 0, i * 10 + 10, 10);
            for (const char* name : {"Cislo", "Vlevo", "Vpravo", "Nahore"}) {
                auto* t = new framework::TText;
                t->SetName(QString::fromLatin1(name));
                page->SetNextElement(t);
            }
            desk_->SetNextElement(page);
        }
    }
    // page counts from 0, while the numbers in the texts count from 1. The page and the named text
    // must exist.
    QString TextOf(int page, const char* name)
    {
        auto* p = dynamic_cast<framework::TEntity*>(desk_->GetElement(page));
        return dynamic_cast<framework::TText*>(p->FindElementByName(QString::fromLatin1(name)))->Text;
    }
    TOwned<TMultiPageDesktop> desk_;
};

TEST_F(MultiPage, NumbersAndNeighbours)
{
    desk_->SetFillNumbers(true);
    EXPECT_EQ(TextOf(1, "Cislo"), QStringLiteral("2"));
    EXPECT_EQ(TextOf(1, "Vlevo"), QStringLiteral("1"));
    EXPECT_EQ(TextOf(1, "Vpravo"), QStringLiteral("3"));
    EXPECT_EQ(TextOf(1, "Nahore"), QStringLiteral("-"));
    EXPECT_EQ(TextOf(0, "Vlevo"), QStringLiteral("-"));
    EXPECT_EQ(desk_->GetActualNumber(), 3);
    // A number outside 1 to 3 is brought to the nearest page: 0 and -5 give 1, 99 gives 3.
    const std::pair<int, int> finds[] = {{0, 1}, {2, 2}, {99, 3}, {-5, 1}};
    for (auto [asked, got] : finds) {
        desk_->SetFIndPageNumber(asked);
        EXPECT_EQ(desk_->GetActualNumber(), got) << asked;
    }
    desk_->SetFIndPageNumber(2);
    EXPECT_EQ(desk_->GetActualLeftNumber(), 1);
    // As a number a missing neighbour is 0; the texts show NoNumberText instead.
    EXPECT_EQ(desk_->GetActualBottomNumber(), 0);
}

TEST_F(MultiPage, DeletingRenumbers)
{
    desk_->SetFIndPageNumber(2);
    desk_->SetPageNumberToDelete(2);
    ASSERT_EQ(desk_->GetCount(), 2);
    // The former third page has moved up and takes over the name as well as the number.
    EXPECT_EQ(desk_->GetElement(1)->GetName(), QStringLiteral("Page 2"));
    EXPECT_EQ(TextOf(1, "Cislo"), QStringLiteral("2"));
    // Unlike a search, a deletion does not bring the number into range: there is no page 7, so
    // nothing goes.
    desk_->SetPageNumberToDelete(7);
    EXPECT_EQ(desk_->GetCount(), 2);
    desk_->SetPageNumberToDelete(1);
    // The second page became number 1 after the first deletion, so the same number empties the
    // desktop.
    desk_->SetPageNumberToDelete(1);
    EXPECT_EQ(desk_->GetCount(), 0);
    EXPECT_EQ(desk_->GetActualPage(), nullptr);
    EXPECT_EQ(desk_->GetActualNumber(), 0);
}

class PrintPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A sheet of 0.2 × 0.1 page units.
        printer_ = std::make_unique<maptest::TPicture>(200, 100);
        pages_.reset(new TPrintPages);
        pages_->SetPrinter(printer_->Device());
    }
    platform::ScriptedInteraction ui_;
    std::unique_ptr<maptest::TPicture> printer_;
    // Declared after printer_, so it is destroyed before the device it refers to.
    TOwned<TPrintPages> pages_;
    TOwned<TDesktop> desk_{new TDesktop};
};

TEST_F(PrintPages, ColumnsRowsAndOverlap)
{
    // Sheets are 0.2 wide. 0.4 fills two exactly, an excess of 0.0001 is tolerated, and one of
    // 0.0004 needs a third.
    const struct {
        double width;
        int columns;
    } cases[] = {{0.4, 2}, {0.4001, 2}, {0.4004, 3}, {0.1, 1}};
    for (const auto& c : cases) {
        pages_->SetPrinted(Placed(desk_.get(), 0, 0, c.width, 0.05));
        EXPECT_EQ(pages_->Columns(), c.columns) << c.width;
        EXPECT_EQ(pages_->Rows(), 1) << c.width;
        EXPECT_EQ(pages_->PageCount(), c.columns) << c.width;
    }
    pages_->SetScale(2);
    pages_->SetOverlap(0.01);
    pages_->SetPrinted(Placed(desk_.get(), 0, 0, 1, 0.1));
    framework::TDrawRectangle* second = pages_->Page(1);
    ASSERT_NE(second, nullptr);
    // At scale 2 a sheet covers 0.4. The overlap comes off both sides for the step, 0.4 - 0.02 =
    // 0.38, so page two runs from 0.37 to 0.76, and a width of 1 takes three steps.
    EXPECT_NEAR(second->GetWidth(), 0.39, 1e-12);
    EXPECT_NEAR(second->GetMinX(), 0.38 - 0.01, 1e-12);
    EXPECT_EQ(pages_->Columns(), 3);
    // A scale of 0 is replaced by 1, without a message.
    pages_->SetScale(0);
    EXPECT_EQ(pages_->GetScale(), 1);
    EXPECT_TRUE(ui_.Events().isEmpty());
}

TEST_F(PrintPages, OnePageCentreAndNoPrinter)
{
    pages_->SetOnePage(true);
    pages_->SetPrinted(Placed(desk_.get(), 1, 1, 5, 5));
    // The 4 × 4 area is far larger than the sheet, yet it stays on one page that starts at the
    // area's own corner.
    ASSERT_EQ(pages_->PageCount(), 1);
    EXPECT_DOUBLE_EQ(pages_->Page(0)->GetMinX(), 1);
    pages_->SetOnePage(false);
    pages_->SetPrinted(Placed(desk_.get(), 0, 0, 0.3, 0.05));
    pages_->SetCenter(true);
    EXPECT_NEAR(pages_->GetCenterX(), 0.15, 1e-12);
    // Two sheets of 0.2 span 0.4; centred on 0.15 they start at -0.05.
    EXPECT_NEAR(pages_->Page(0)->GetMinX(), 0.15 - 0.2, 1e-12);
    pages_->SetPrinter(nullptr);
    EXPECT_EQ(pages_->PageCount(), 0);
}

TEST_F(PrintPages, OverlapAsLargeAsTheSheetIsRefused)
{
    pages_->SetPrinted(Placed(desk_.get(), 0, 0, 1, 1));
    // The sheet's shorter side, 0.1, sets the limit: the values equal it, lie between the two
    // sides and exceed both.
    for (double overlap : {0.1, 0.15, 0.3}) {
        ui_.Clear();
        pages_->SetOverlap(overlap);
        EXPECT_EQ(pages_->PageCount(), 0) << overlap;
        EXPECT_EQ(ui_.Texts("error"), QStringList{QStringLiteral("Přesah je větší než stránka.")}) << overlap;
    }
    pages_->SetOverlap(-1000); // a grid without end
    EXPECT_EQ(pages_->PageCount(), 1);
    // Just below the sheet's height and still refused, so the test is not a plain comparison with
    // that side.
    pages_->SetOverlap(0.0999999999);
    EXPECT_EQ(pages_->PageCount(), 0);
    EXPECT_FALSE(pages_->Error().isEmpty());
}

} // namespace
