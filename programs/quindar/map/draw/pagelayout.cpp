/*
 * Gives the layout elements their properties and implements path editing, text block lines and
 * page numbering. A text block funnels file loading and list replacement through the same sort
 * step, so its sort flag outlives the list it was set on. A multi-page desktop keeps one weak
 * reference to the actual page, which works as a cursor: neighbour lookups measure from it and
 * renumbering moves it from page to page. Page numbers are element positions counted from 1, with
 * 0 for no page.
 */
#include "programs/quindar/map/draw/pagelayout.h"

#include "framework/kernel/classbuilder.h"
#include "platform/text/codepage.h"

#include <QFile>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TGraphicFileElement)
{
    c.String("FileName", &Self::FileName);
    // Path is computed from FileName, so storing FileName alone keeps both.
    c.String("Path", &Self::GetPath, &Self::SetPath).NotStored();
}
VARDO_DESCRIBE(TBMPFileElement) {}

VARDO_DESCRIBE(TTextBlock)
{
    c.Float("LineHeight", &Self::LineHeight);
    c.Float("TextHeight", &Self::TextHeight);
    c.String("FileName", &Self::GetFileName, &Self::SetFileName);
    c.Object("Lines", &Self::GetLines, &Self::SetLines).NotStored();
    c.Object("LinesPlus", nullptr, &Self::SetLinesPlus).NotStored();
    c.Integer("LinesCount", &Self::GetLinesCount).NotStored();
    c.String("Delimiter", &Self::Delimiter);
    c.Boolean("Sorted", &Self::GetSorted, &Self::SetSorted).NotStored();
}

VARDO_DESCRIBE(TDesktop) {}

VARDO_DESCRIBE(TDeskTopFile)
{
    c.Float("DeltaX", &Self::DeltaX);
    c.Float("DeltaY", &Self::DeltaY);
}

VARDO_DESCRIBE(TMultiPageDesktop)
{
    c.Object("ActualPage", &Self::GetActualPage, &Self::SetActualPage).NotStored();
    c.Integer("FIndPageNumber", nullptr, &Self::SetFIndPageNumber).NotStored();
    c.Integer("ActualNumber", &Self::GetActualNumber).NotStored();
    c.Integer("ActualLeftNumber", &Self::GetActualLeftNumber).NotStored();
    c.Integer("ActualRightNumber", &Self::GetActualRightNumber).NotStored();
    c.Integer("ActualTopNumber", &Self::GetActualTopNumber).NotStored();
    c.Integer("ActualBottomNumber", &Self::GetActualBottomNumber).NotStored();
    c.Integer("PageNumberToDelete", nullptr, &Self::SetPageNumberToDelete).NotStored();
    c.Float("Overlap", &Self::Overlap);
    c.Float("RealOverlap", &Self::RealOverlap);
    c.String("NumberTextName", &Self::NumberTextName);
    c.String("LeftNumberTextName", &Self::LeftNumberTextName);
    c.String("RightNumberTextName", &Self::RightNumberTextName);
    c.String("TopNumberTextName", &Self::TopNumberTextName);
    c.String("BottomNumberTextName", &Self::BottomNumberTextName);
    c.String("NoNumberText", &Self::NoNumberText);
    c.Boolean("FillNumbers", nullptr, &Self::SetFillNumbers).NotStored();
}

// Pictures -----------------------------------------------------------------

QString TGraphicFileElement::GetPath() const
{
    // For "maps\a.bmp" the backslash is at index 4 and left(5) gives "maps\"; a bare file name
    // gives an empty path.
    const qsizetype slash = FileName.lastIndexOf(u'\\');
    return slash < 0 ? QString() : FileName.left(slash + 1);
}

void TGraphicFileElement::SetPath(const QString& dir)
{
    // Without a backslash lastIndexOf gives -1, so mid(0) keeps the whole name.
    const QString name = FileName.mid(FileName.lastIndexOf(u'\\') + 1);
    FileName = (dir.endsWith(u'\\') ? dir : dir + u'\\') + name;
}

// Text blocks --------------------------------------------------------------

void TTextBlock::SetFileName(const QString& fileName)
{
    // The name is kept even when the file cannot be read, while the early return below leaves the
    // old lines as they are.
    fileName_ = fileName;
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return;
    TStringList* lines = GetLines();
    lines->Lines.clear();
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // readLine keeps the line ending; stripping both characters makes LF and CR LF files give
        // the same lines.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        lines->Lines.append(platform::FromCp1250(line));
    }
    // Goes through the setter so that freshly read lines are sorted when the flag was set earlier.
    SetSorted(sorted_);
}

TStringList* TTextBlock::GetLines()
{
    if (!lines_)
        lines_.reset(new TStringList);
    return lines_.get();
}

void TTextBlock::SetLines(TStringList* lines)
{
    // Handing back the list the block already holds must not reset the owner with its own pointer.
    if (lines == lines_.get())
        return;
    lines_.reset(lines);
    SetSorted(sorted_);
}

void TTextBlock::SetLinesPlus(TStringList* plus)
{
    // Lines are paired by position, so lists of different lengths change nothing.
    if (!lines_ || !plus || plus->Lines.size() != lines_->Lines.size())
        return;
    // With the delimiter "-", lines "A", "B" and plus "1", "2" become "A-1", "B-2". The plus list
    // is only read, and the result is not sorted again.
    for (qsizetype i = 0; i < lines_->Lines.size(); ++i)
        lines_->Lines[i] += Delimiter + plus->Lines[i];
}

// The flag is remembered without a list and applied when one arrives. Clearing it does not bring
// back the order from before the sort.
void TTextBlock::SetSorted(bool sorted)
{
    sorted_ = sorted;
    if (sorted_ && lines_)
        lines_->Lines.sort();
}

// Multi-page desktops ------------------------------------------------------

qint32 TMultiPageDesktop::PageNumberAt(double x, double y)
{
    // Elements that are not desktops still use up a number, so the result can be passed straight
    // to GetElement after subtracting 1. On a shared edge the lower number wins.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* page = dynamic_cast<TDesktop*>(GetElement(i)); page && page->ContainsPointInclusive(x, y))
            return i + 1;
    return 0;
}

// Steps one page width or height from the centre of the actual page and asks which page lies
// there. With the centre at x = 10 and a width of 20, the right neighbour is looked up at x = 30.
// Positive dy is the top side.
qint32 TMultiPageDesktop::Neighbour(int dx, int dy)
{
    TDesktop* page = actual_.Get();
    if (!page)
        return 0;
    return PageNumberAt(page->GetCenterX() + dx * page->GetWidth(), page->GetCenterY() + dy * page->GetHeight());
}

qint32 TMultiPageDesktop::GetActualNumber()
{
    TDesktop* page = actual_.Get();
    if (!page)
        return 0;
    const int index = IndexOfElement(page);
    // A page that is not an element of this desktop counts as no page.
    return index < 0 ? 0 : index + 1;
}

void TMultiPageDesktop::SetFIndPageNumber(qint32 n)
{
    // The empty case must leave first, because std::clamp needs an upper bound that is not below
    // the lower one.
    if (GetCount() == 0) {
        actual_ = nullptr;
        return;
    }
    // Out-of-range numbers go to the nearest end: with 3 pages, 0 selects page 1 and 9 selects
    // page 3.
    n = std::clamp(n, 1, GetCount());
    actual_ = dynamic_cast<TDesktop*>(GetElement(n - 1));
}

void TMultiPageDesktop::SetPageNumberToDelete(qint32 n)
{
    if (n < 1 || n > GetCount())
        return;
    // Moves the actual page to the one before. For page 1 this selects the very page to be
    // deleted, which the check below then clears.
    if (n == GetActualNumber())
        SetFIndPageNumber(n == 1 ? 1 : n - 1);
    TElement* page = GetElement(n - 1);
    if (page == actual_.Get())
        actual_ = nullptr;
    // From here on the later pages have moved down by one, so names and number texts must be
    // written anew.
    FreeElement(page);
    SetFillNumbers(true);
    if (GetCount() == 0)
        actual_ = nullptr;
}

// The argument is ignored: writing either value renumbers. The walk moves the actual page along
// and leaves it at the last element.
void TMultiPageDesktop::SetFillNumbers(bool)
{
    for (int i = 0; i < GetCount(); ++i) {
        auto* page = dynamic_cast<TDesktop*>(GetElement(i));
        // The neighbour getters below measure from the actual page, so it must be this page before
        // the table is built.
        actual_ = page;
        if (!page)
            continue;
        page->SetName(QStringLiteral("Page %1").arg(i + 1));
        // Of two equal pages side by side, the first gets 1 as its own number, 2 on the right and
        // NoNumberText on the other sides.
        const std::pair<const QString*, qint32> texts[] = {
            {&NumberTextName, i + 1},
            {&LeftNumberTextName, GetActualLeftNumber()},
            {&RightNumberTextName, GetActualRightNumber()},
            {&TopNumberTextName, GetActualTopNumber()},
            {&BottomNumberTextName, GetActualBottomNumber()}};
        for (const auto& [name, number] : texts) {
            // An unset name, or one without a matching text on this page, is passed over.
            auto* text = name->isEmpty() ? nullptr : dynamic_cast<TText*>(page->FindElementByName(*name));
            if (text)
                text->Text = number < 1 ? NoNumberText : QString::number(number);
        }
    }
}

} // namespace quindar::map
