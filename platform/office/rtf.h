#pragma once
// TRtfDocument: the content of a rich edit as the programs build it, a list
// of paragraphs (indent, tab stops in points, alignment) made of runs of
// text (face, character set, size, bold, italic, underline).
//
// Building follows the rich edit: the current character and paragraph
// formats apply to every line added after they were set, until they change
// again. Saved as RTF in code page 1250 (\ansicpg1250; a letter of the code
// page as \'hh, any other as \uN); read back by FromRtf, which understands
// the same subset and skips what it does not know; rendered into a
// QTextDocument for display and print.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

class QTextDocument;

namespace platform::office {

struct TRtfCharFormat {
    QString Face = QStringLiteral("Arial");
    int Charset = 238;
    double Size = 10;  // points
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool operator==(const TRtfCharFormat&) const = default;
};

enum class TRtfAlignment { Left, Centre, Right, Justify };

struct TRtfParagraphFormat {
    double LeftIndent = 0;       // points
    double FirstIndent = 0;      // points, relative to LeftIndent
    std::vector<double> Tabs;    // points from the left margin
    TRtfAlignment Alignment = TRtfAlignment::Left;
    bool operator==(const TRtfParagraphFormat&) const = default;
};

struct TRtfRun {
    QString Text;
    TRtfCharFormat Format;
};

struct TRtfParagraph {
    TRtfParagraphFormat Format;
    std::vector<TRtfRun> Runs;
    QString Text() const;
};

class TRtfDocument {
public:
    // The formats the next line takes.
    TRtfCharFormat& CharFormat() { return charFormat_; }
    TRtfParagraphFormat& ParagraphFormat() { return paragraphFormat_; }
    // The rich edit's default font: also the current character format.
    void SetDefaultFont(const QString& face, int charset, double size);
    const TRtfCharFormat& DefaultFont() const { return defaultFont_; }

    // Shortcuts of the report layouts: size n, bold, bold underlined,
    // regular, centre, left, tabs a, b, ….
    void SetSize(double points) { charFormat_.Size = points; }
    void SetBold(bool bold = true) { charFormat_.Bold = bold; }
    void SetUnderline(bool underline = true) { charFormat_.Underline = underline; }
    void SetRegular() { charFormat_.Bold = charFormat_.Italic = charFormat_.Underline = false; }
    void SetAlignment(TRtfAlignment alignment) { paragraphFormat_.Alignment = alignment; }
    void SetTabs(std::vector<double> points) { paragraphFormat_.Tabs = std::move(points); }

    // Adds one paragraph per line of `text` (split at line breaks) in the
    // current formats; tabs stay tab characters.
    void AddLine(const QString& text);
    // Continues the last paragraph with a run in the current character
    // format (a new paragraph when there is none).
    void AppendText(const QString& text);
    void Clear();

    const std::vector<TRtfParagraph>& Paragraphs() const { return paragraphs_; }
    std::vector<TRtfParagraph>& Paragraphs() { return paragraphs_; }
    // The text of each paragraph, as the rich edit's Lines.
    QStringList Lines() const;
    QString PlainText() const { return Lines().join(QLatin1Char('\n')); }

    QByteArray ToRtf() const;
    // Written atomically; throws TOfficeError and keeps the old file.
    void SaveToFile(const QString& path) const;
    // Throws TOfficeError when the bytes are not RTF; `name` names the file
    // in the message.
    static TRtfDocument FromRtf(const QByteArray& rtf, const QString& name = QString());
    static TRtfDocument LoadFromFile(const QString& path);
    // Replaces the content of `document` with these paragraphs.
    void RenderTo(QTextDocument& document) const;
    // The paragraphs of a text document (an edited rich edit) in this
    // model: alignment, indents, tab stops, face, size, bold, italic and
    // underline; fonts take the Central European character set.
    static TRtfDocument FromTextDocument(const QTextDocument& document);

private:
    std::vector<TRtfParagraph> paragraphs_;
    TRtfCharFormat defaultFont_;
    TRtfCharFormat charFormat_;
    TRtfParagraphFormat paragraphFormat_;
};

} // namespace platform::office
