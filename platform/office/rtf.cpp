/*
 * Builds a document as paragraphs of formatted runs and moves it to and from files. Each added
 * line copies the current paragraph and character formats, so changing those afterwards leaves
 * earlier lines alone. Saving and loading go through the RTF conversions, and file errors leave
 * here as TOfficeError.
 */
#include "platform/office/rtf.h"

#include "platform/fs/atomicfile.h"
#include "platform/office/officeerror.h"

#include <QFile>

namespace platform::office {

QString TRtfParagraph::Text() const
{
    QString text;
    for (const TRtfRun& run : Runs)
        text += run.Text;
    return text;
}

void TRtfDocument::SetDefaultFont(const QString& face, int charset, double size)
{
    // Starting from a fresh format also drops bold, italic and underline from the current
    // character format.
    defaultFont_ = TRtfCharFormat{};
    defaultFont_.Face = face;
    defaultFont_.Charset = charset;
    defaultFont_.Size = size;
    charFormat_ = defaultFont_;
}

void TRtfDocument::AddLine(const QString& text)
{
    QString normalised = text;
    // CRLF goes first, or it would count as two breaks: "a\r\n\r\nb" gives three paragraphs, the
    // middle one without runs but with its paragraph format.
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    for (const QString& line : normalised.split(QLatin1Char('\n'))) {
        TRtfParagraph paragraph;
        paragraph.Format = paragraphFormat_;
        if (!line.isEmpty())
            paragraph.Runs.push_back({line, charFormat_});
        paragraphs_.push_back(std::move(paragraph));
    }
}

void TRtfDocument::AppendText(const QString& text)
{
    if (paragraphs_.empty()) {
        AddLine(text);
        return;
    }
    auto& runs = paragraphs_.back().Runs;
    // Text in an unchanged format extends the last run, so no needless run boundary appears.
    if (!runs.empty() && runs.back().Format == charFormat_)
        runs.back().Text += text;
    else
        runs.push_back({text, charFormat_});
}

void TRtfDocument::Clear() { paragraphs_.clear(); }

QStringList TRtfDocument::Lines() const
{
    QStringList lines;
    for (const TRtfParagraph& paragraph : paragraphs_)
        lines << paragraph.Text();
    return lines;
}

void TRtfDocument::SaveToFile(const QString& path) const
{
    try {
        platform::WriteFileAtomically(path, ToRtf());
    } catch (const platform::FileError& error) {
        throw TOfficeError(error.what());
    }
}

TRtfDocument TRtfDocument::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TOfficeError(QStringLiteral("Soubor „%1“ nelze otevřít.").arg(path).toStdString());
    return FromRtf(file.readAll(), path);
}

} // namespace platform::office
