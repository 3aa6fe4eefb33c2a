/*
 * Carries rich text both ways between TRtfDocument and Qt's QTextDocument. FromTextDocument walks
 * the blocks and their fragments into paragraphs and runs, and RenderTo replays paragraphs and
 * runs through a cursor. The helpers pair up, one for each direction, and the lengths of a
 * paragraph change unit on the way: points in the RTF model, pixels in Qt. Font sizes stay in
 * points on both sides.
 */
#include "platform/office/rtf.h"

#include "platform/print/font.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

namespace platform::office {

namespace {

// QTextDocument measures margins and tabs in pixels of 96 per inch.
double Pixels(double points) { return points * 96.0 / 72.0; }

QTextBlockFormat BlockFormat(const TRtfParagraphFormat& format)
{
    QTextBlockFormat block;
    switch (format.Alignment) {
    case TRtfAlignment::Left: block.setAlignment(Qt::AlignLeft); break;
    case TRtfAlignment::Centre: block.setAlignment(Qt::AlignHCenter); break;
    case TRtfAlignment::Right: block.setAlignment(Qt::AlignRight); break;
    case TRtfAlignment::Justify: block.setAlignment(Qt::AlignJustify); break;
    }
    block.setLeftMargin(Pixels(format.LeftIndent));
    block.setTextIndent(Pixels(format.FirstIndent));
    QList<QTextOption::Tab> tabs;
    for (double tab : format.Tabs)
        tabs << QTextOption::Tab(Pixels(tab), QTextOption::LeftTab);
    block.setTabPositions(tabs);
    return block;
}

QTextCharFormat QtCharFormat(const TRtfCharFormat& format)
{
    QTextCharFormat chars;
    // The substituted family becomes part of the Qt document, so a text rendered and then taken
    // back with FromTextDocument carries the substitute's name, not the original face.
    chars.setFontFamilies({platform::print::SubstituteFontFamily(format.Face)});
    chars.setFontPointSize(format.Size);
    chars.setFontWeight(format.Bold ? QFont::Bold : QFont::Normal);
    chars.setFontItalic(format.Italic);
    chars.setFontUnderline(format.Underline);
    return chars;
}

// The inverse of Pixels: a 36 pt indent becomes 48 pixels, and 48 * 72 / 96 gives 36 again.
double Points(double pixels) { return pixels * 72.0 / 96.0; }

TRtfParagraphFormat ParagraphFormatOf(const QTextBlockFormat& block)
{
    TRtfParagraphFormat format;
    // The mask drops the vertical flags. Left has no branch below, so it and an unset alignment
    // keep the default of TRtfParagraphFormat.
    const Qt::Alignment alignment = block.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        format.Alignment = TRtfAlignment::Centre;
    else if (alignment & Qt::AlignRight)
        format.Alignment = TRtfAlignment::Right;
    else if (alignment & Qt::AlignJustify)
        format.Alignment = TRtfAlignment::Justify;
    format.LeftIndent = Points(block.leftMargin());
    format.FirstIndent = Points(block.textIndent());
    for (const QTextOption::Tab& tab : block.tabPositions())
        format.Tabs.push_back(Points(tab.position));
    return format;
}

TRtfCharFormat CharFormatOf(const QTextCharFormat& chars, const QFont& fallback)
{
    // A fragment stores only the attributes set on it; resolve takes the others from the
    // document's default font.
    const QFont font = chars.font().resolve(fallback);
    TRtfCharFormat format;
    format.Face = font.family();
    // Qt gives -1 as the point size of a font sized in pixels, and 10 pt stands in for it.
    format.Size = font.pointSizeF() > 0 ? font.pointSizeF() : 10;
    format.Bold = font.bold();
    format.Italic = font.italic();
    format.Underline = font.underline();
    return format;
}

} // namespace

TRtfDocument TRtfDocument::FromTextDocument(const QTextDocument& document)
{
    TRtfDocument rtf;
    const QFont base = document.defaultFont();
    rtf.SetDefaultFont(base.family(), 238, base.pointSizeF() > 0 ? base.pointSizeF() : 10);
    // An empty block has no fragments and becomes a paragraph without runs, so blank lines are
    // kept.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        TRtfParagraph paragraph;
        paragraph.Format = ParagraphFormatOf(block.blockFormat());
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.isValid())
                paragraph.Runs.push_back({fragment.text(), CharFormatOf(fragment.charFormat(), base)});
        }
        rtf.paragraphs_.push_back(std::move(paragraph));
    }
    return rtf;
}

void TRtfDocument::RenderTo(QTextDocument& document) const
{
    document.clear();
    QFont font(platform::print::SubstituteFontFamily(defaultFont_.Face));
    font.setPointSizeF(defaultFont_.Size);
    document.setDefaultFont(font);
    QTextCursor cursor(&document);
    bool first = true;
    for (const TRtfParagraph& paragraph : paragraphs_) {
        // A cleared document still holds one empty block. The first paragraph takes it over;
        // inserting a block there too would leave a blank line at the top.
        if (first)
            cursor.setBlockFormat(BlockFormat(paragraph.Format));
        else
            cursor.insertBlock(BlockFormat(paragraph.Format));
        first = false;
        for (const TRtfRun& run : paragraph.Runs)
            cursor.insertText(run.Text, QtCharFormat(run.Format));
    }
}

} // namespace platform::office
