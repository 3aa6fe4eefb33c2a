// RTF as the rich edit saves it: a font table of the faces used, each
// paragraph with its own \pard settings, each run with \plain and its
// attributes, so that every paragraph stands alone when read.
#include "platform/office/rtf.h"

#include "platform/text/codepage.h"

#include <cmath>

namespace platform::office {

namespace {

// RTF measures indents and tabs in twips, 20 to a point. Rounding matters for lengths that come
// back from pixels: 35.45 pt gives 709.
int Twips(double points) { return static_cast<int>(std::lround(points * 20)); }

// The character set belongs to the font entry in RTF, so one face used with two sets needs two
// entries.
struct FontKey {
    QString face;
    int charset;
    bool operator==(const FontKey&) const = default;
};

class FontTable {
public:
    // Returns the entry's position, adding the font when it is new. Entries are only appended, so
    // a number already written into the body as \fN stays right.
    int Index(const TRtfCharFormat& format)
    {
        const FontKey key{format.Face, format.Charset};
        for (size_t i = 0; i < fonts_.size(); ++i)
            if (fonts_[i] == key)
                return static_cast<int>(i);
        fonts_.push_back(key);
        return static_cast<int>(fonts_.size() - 1);
    }
    const std::vector<FontKey>& Fonts() const { return fonts_; }

private:
    std::vector<FontKey> fonts_;
};

// A character set whose letters the code page 1250 holds.
bool WritesCp1250(int charset) { return charset == 238 || charset == 1; }

void AppendEscaped(QByteArray& out, const QString& text, int charset)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\t') {
            // The space ends the control word and is swallowed by the reader; without it a
            // following letter would be read as part of the word.
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x20) {
            continue;  // other control characters have no place in a run
        } else {
            char byte = 0;
            if (WritesCp1250(charset) && platform::EncodeChar(c, platform::CodePage::Windows1250, &byte)) {
                out += "\\'" + QByteArray::number(static_cast<unsigned char>(byte), 16).rightJustified(2, '0');
            } else {
                out += "\\u" + QByteArray::number(static_cast<qint16>(u)) + "?";
            }
        }
    }
}

QByteArray FamilyWord(const QString& face)
{
    const QString f = face.toLower();
    // Tested first, so that "DejaVu Sans Mono" counts as fixed width. Below, the test for "sans"
    // keeps "MS Sans Serif" out of the roman family.
    if (f.contains(QStringLiteral("courier")) || f.contains(QStringLiteral("mono")))
        return "\\fmodern";
    if (f.contains(QStringLiteral("times")) || (f.contains(QStringLiteral("serif")) && !f.contains(QStringLiteral("sans"))))
        return "\\froman";
    return "\\fswiss";
}

QByteArray ParagraphWords(const TRtfParagraphFormat& format)
{
    QByteArray out = "\\pard";
    switch (format.Alignment) {
    case TRtfAlignment::Left: out += "\\ql"; break;
    case TRtfAlignment::Centre: out += "\\qc"; break;
    case TRtfAlignment::Right: out += "\\qr"; break;
    case TRtfAlignment::Justify: out += "\\qj"; break;
    }
    // \pard has already reset indents and tabs, so zero values can be left out.
    if (format.LeftIndent != 0)
        out += "\\li" + QByteArray::number(Twips(format.LeftIndent));
    if (format.FirstIndent != 0)
        out += "\\fi" + QByteArray::number(Twips(format.FirstIndent));
    for (double tab : format.Tabs)
        out += "\\tx" + QByteArray::number(Twips(tab));
    return out;
}

// \fs counts half points, so 10.5 pt is written as 21. The closing space ends the last control
// word; without it, bold text starting with "old" would read as the unknown word \bold.
QByteArray CharWords(const TRtfCharFormat& format, int font)
{
    QByteArray out = "\\plain\\f" + QByteArray::number(font) + "\\fs" +
                     QByteArray::number(static_cast<int>(std::lround(format.Size * 2)));
    if (format.Bold)
        out += "\\b";
    if (format.Italic)
        out += "\\i";
    if (format.Underline)
        out += "\\ul";
    return out + ' ';
}

} // namespace

// The body is built before the header, because the font table must come first in the file but is
// complete only when every run has asked for its index.
QByteArray TRtfDocument::ToRtf() const
{
    FontTable fonts;
    // The default font must be the first entry: \deff0 and the empty paragraphs below both refer
    // to it as font 0.
    fonts.Index(defaultFont_);
    QByteArray body;
    for (const TRtfParagraph& paragraph : paragraphs_) {
        body += ParagraphWords(paragraph.Format);
        // An empty paragraph still names a font and size, which give the blank line its height.
        if (paragraph.Runs.empty())
            body += CharWords(defaultFont_, 0);
        for (const TRtfRun& run : paragraph.Runs) {
            body += CharWords(run.Format, fonts.Index(run.Format));
            AppendEscaped(body, run.Text, run.Format.Charset);
        }
        body += "\\par\r\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\deflang1029{\\fonttbl";
    for (size_t i = 0; i < fonts.Fonts().size(); ++i) {
        const FontKey& font = fonts.Fonts()[i];
        out += "{\\f" + QByteArray::number(static_cast<int>(i)) + FamilyWord(font.face) + "\\fcharset" +
               QByteArray::number(font.charset) + ' ';
        AppendEscaped(out, font.face, font.charset);
        out += ";}";
    }
    out += "}\r\n\\viewkind4\\uc1";
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace platform::office
