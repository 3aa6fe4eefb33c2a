// Reading the RTF subset the writer produces, and what word processors add
// around it: the font table, paragraph settings, character attributes,
// \'hh in the code page of the run's font and \uN with its fallback
// characters. Groups the reader does not know are skipped whole; tables
// read as lines with their cells separated by tabs.
#include "platform/office/officeerror.h"
#include "platform/office/rtf.h"

#include "platform/text/codepage.h"

#include <QHash>
#include <QStringDecoder>

#include <map>

namespace platform::office {

namespace {

// Deepest group nesting accepted: 512 open groups pass and the next one fails the document, which
// bounds the state stack.
constexpr int kMaxDepth = 512;

// One font while its table entry is read. Charset 1 has no case in DecodeByte, so bytes then
// follow the document's \ansicpg.
struct FontEntry {
    QString face;
    int charset = 1;
};

// Settings that end with their group. OpenGroup copies the enclosing state and CloseGroup drops
// the copy, so \b inside braces has no effect after them, and skip reaches the nested groups.
struct GroupState {
    TRtfCharFormat format;
    int font = 0;
    int unicodeSkip = 1;
    bool skip = false;
    bool fontTable = false;
};

// One pass over the bytes: runs collect in paragraph_ until EndParagraph moves it to document_.
// Paragraph settings live outside the group stack, so they last past a closing brace until changed
// or reset by \pard. The bytes are held by reference and must outlive the reader, which serves one
// Read because the result is moved out.
class Reader {
public:
    Reader(const QByteArray& rtf, const QString& name) : in_(rtf), name_(name) {}

    TRtfDocument Read()
    {
        // This also guarantees that the first byte opens a group, so the stack holds a state until
        // the outermost brace closes.
        if (!in_.startsWith("{\\rtf"))
            Fail();
        while (pos_ < in_.size() && !done_) {
            const char c = in_.at(pos_++);
            if (c == '{')
                OpenGroup();
            else if (c == '}')
                CloseGroup();
            else if (c == '\\')
                ControlWord();
            else if (c == '\r' || c == '\n')
                continue;
            else
                Byte(static_cast<unsigned char>(c));
        }
        // Text after the last \par still forms a paragraph, while a trailing \par adds no empty
        // one: "a\par b" and "a\par b\par" both give two.
        if (!paragraph_.Runs.empty())
            EndParagraph();
        return std::move(document_);
    }

private:
    [[noreturn]] void Fail() const
    {
        const QString what = name_.isEmpty() ? QStringLiteral("Text") : QStringLiteral("Soubor „%1“").arg(name_);
        throw TOfficeError(QStringLiteral("%1 není platný dokument RTF.").arg(what).toStdString());
    }

    GroupState& State() { return stack_.back(); }

    void OpenGroup()
    {
        if (stack_.size() >= kMaxDepth)
            Fail();
        stack_.push_back(stack_.empty() ? GroupState{} : stack_.back());
        // The copied flag is cleared so that only the group holding \fonttbl itself carries it.
        // Its direct children are then font entries, and groups nested in an entry do not restart
        // it.
        State().fontTable = false;
        if (stack_.size() >= 2 && stack_[stack_.size() - 2].fontTable) {
            // An entry of the font table.
            State().fontTable = false;
            inFontEntry_ = true;
            fontEntry_ = FontEntry{};
            fontNumber_ = 0;
        }
    }

    void CloseGroup()
    {
        // Checked before the pop, while the parent is still second from the top. A group nested in
        // an entry has a parent without the flag and leaves the entry open.
        if (inFontEntry_ && stack_.size() >= 2 && stack_[stack_.size() - 2].fontTable)
            FinishFontEntry();
        if (stack_.empty())
            return;
        stack_.pop_back();
        if (stack_.empty())
            done_ = true;
    }

    void FinishFontEntry()
    {
        // The semicolon that ends an entry arrives as part of the name: "Arial;" is stored as
        // "Arial". A repeated number replaces the earlier entry.
        QString face = fontEntry_.face.trimmed();
        if (face.endsWith(QLatin1Char(';')))
            face.chop(1);
        fontEntry_.face = face.trimmed();
        fonts_[fontNumber_] = fontEntry_;
        inFontEntry_ = false;
    }

    // The font's charset picks the code page; \ansicpg decides for an unknown font or an unlisted
    // charset. Byte E8 is č in a font of charset 238 and è in one of charset 0.
    QString DecodeByte(unsigned char byte) const
    {
        int charset = 1;
        if (const auto found = fonts_.find(stack_.empty() ? 0 : stack_.back().font); found != fonts_.end())
            charset = found->second.charset;
        int codePage = ansiCodePage_;
        switch (charset) {
        case 238: codePage = 1250; break;
        case 0: codePage = 1252; break;
        case 204: codePage = 1251; break;
        case 161: codePage = 1253; break;
        case 162: codePage = 1254; break;
        case 186: codePage = 1257; break;
        default: break;
        }
        if (codePage == 1250)
            return QString(platform::DecodeChar(byte, platform::CodePage::Windows1250));
        QStringDecoder decoder(QStringLiteral("windows-%1").arg(codePage).toLatin1().constData());
        // Qt may lack a converter for the code page; the byte then reads as Latin-1 instead of
        // being lost.
        if (!decoder.isValid())
            return QString(QChar::fromLatin1(static_cast<char>(byte)));
        const char bytes[1] = {static_cast<char>(byte)};
        return decoder.decode(QByteArrayView(bytes, 1));
    }

    void Byte(unsigned char byte)
    {
        if (pendingSkip_ > 0) {
            --pendingSkip_;
            return;
        }
        if (byte < 0x80)
            Text(QString(QChar::fromLatin1(static_cast<char>(byte))));
        else
            Text(DecodeByte(byte));
    }

    // The order of the tests matters: a skipped group inside a font entry must not add to the
    // font's name, and loose text of the font table must not reach the body.
    void Text(const QString& text)
    {
        if (stack_.empty() || State().skip)
            return;
        if (inFontEntry_) {
            fontEntry_.face += text;
            return;
        }
        if (State().fontTable)
            return;
        TRtfCharFormat format = State().format;
        if (const auto found = fonts_.find(State().font); found != fonts_.end()) {
            format.Face = found->second.face;
            format.Charset = found->second.charset;
        }
        auto& runs = paragraph_.Runs;
        if (!runs.empty() && runs.back().Format == format)
            runs.back().Text += text;
        else
            runs.push_back({text, format});
    }

    // The format in force at the end covers the whole paragraph, so \qc halfway through centres
    // all of it. Paragraphs without runs are kept as blank lines.
    void EndParagraph()
    {
        if (!stack_.empty() && (State().skip || State().fontTable || inFontEntry_))
            return;
        paragraph_.Format = paragraphFormat_;
        document_.Paragraphs().push_back(std::move(paragraph_));
        paragraph_ = TRtfParagraph{};
    }

    // Reads letters, an optional signed number and one delimiting space: "\fs24 a" becomes the
    // word fs with 24, then the text "a". A second space would be text.
    void ControlWord()
    {
        if (pos_ >= in_.size())
            return;
        const char c = in_.at(pos_);
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        QByteArray word;
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_.at(pos_))) && word.size() < 32)
            word += in_.at(pos_++);
        bool hasParameter = false;
        bool negative = false;
        long long parameter = 0;
        if (pos_ < in_.size() && in_.at(pos_) == '-') {
            negative = true;
            ++pos_;
        }
        int digits = 0;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_.at(pos_)))) {
            // Ten digits fit a long long; further ones are consumed but not added, so they neither
            // overflow the sum nor spill into the text.
            if (digits++ < 10)
                parameter = parameter * 10 + (in_.at(pos_) - '0');
            hasParameter = true;
            ++pos_;
        }
        if (pos_ < in_.size() && in_.at(pos_) == ' ')
            ++pos_;
        const int value = static_cast<int>(negative ? -parameter : parameter);
        Word(word, hasParameter, value);
    }

    void ControlSymbol(char c)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}': Byte(static_cast<unsigned char>(c)); break;
        case '~': Text(QString(QChar(0x00A0))); break;
        case '_': Text(QStringLiteral("-")); break;
        case '*':
            if (!stack_.empty())
                State().skip = true;
            break;
        case '\'': {
            // A pair cut off by the end of the input ends the reading; one that is not hexadecimal
            // is consumed without output.
            if (pos_ + 2 > in_.size()) {
                pos_ = in_.size();
                return;
            }
            bool ok = false;
            const int byte = in_.mid(pos_, 2).toInt(&ok, 16);
            pos_ += 2;
            if (ok)
                Byte(static_cast<unsigned char>(byte));
            break;
        }
        case '\r':
        case '\n': EndParagraph(); break;
        default: break;
        }
    }

    void Word(const QByteArray& word, bool hasParameter, int value)
    {
        static const QHash<QByteArray, int> destinations = [] {
            QHash<QByteArray, int> set;
            for (const char* d : {"colortbl", "stylesheet", "info", "pict", "object", "header", "footer", "headerl",
                                  "headerr", "headerf", "footerl", "footerr", "footerf", "listtable",
                                  "listoverridetable", "rsidtbl", "generator", "themedata", "colorschememapping",
                                  "latentstyles", "datastore", "xmlnstbl", "filetbl", "revtbl", "footnote",
                                  "fldinst", "bkmkstart", "bkmkend", "field"})
                set.insert(d, 1);
            return set;
        }();
        if (stack_.empty())
            return;
        // The reference stays valid because nothing below opens or closes a group.
        GroupState& s = State();
        if (destinations.contains(word)) {
            s.skip = true;
            return;
        }
        // A bare \b switches bold on, \b0 switches it off.
        const int on = hasParameter ? value : 1;
        if (word == "fonttbl") {
            s.fontTable = true;
        } else if (word == "f") {
            if (inFontEntry_)
                fontNumber_ = value;
            else
                s.font = value;
        } else if (word == "fcharset") {
            if (inFontEntry_)
                fontEntry_.charset = value;
        } else if (word == "ansicpg") {
            ansiCodePage_ = value;
        } else if (word == "deff") {
            defaultFont_ = value;
        } else if (word == "par" || word == "line" || word == "row") {
            // A table row with cells a and b reads as "a", tab, "b", tab, and \row ends the line.
            EndParagraph();
        } else if (word == "tab" || word == "cell") {
            Text(QStringLiteral("\t"));
        } else if (word == "pard") {
            paragraphFormat_ = TRtfParagraphFormat{};
        } else if (word == "ql") {
            paragraphFormat_.Alignment = TRtfAlignment::Left;
        } else if (word == "qc") {
            paragraphFormat_.Alignment = TRtfAlignment::Centre;
        } else if (word == "qr") {
            paragraphFormat_.Alignment = TRtfAlignment::Right;
        } else if (word == "qj") {
            paragraphFormat_.Alignment = TRtfAlignment::Justify;
        } else if (word == "li") {
            // RTF gives twentieths of a point: \li720 is 36 points.
            paragraphFormat_.LeftIndent = value / 20.0;
        } else if (word == "fi") {
            paragraphFormat_.FirstIndent = value / 20.0;
        } else if (word == "tx") {
            // Stops add up until \pard clears them, so a paragraph without \pard inherits the
            // earlier ones.
            paragraphFormat_.Tabs.push_back(value / 20.0);
        } else if (word == "plain") {
            s.format = TRtfCharFormat{};
            s.font = defaultFont_;
        } else if (word == "fs") {
            // Half points: \fs24 is 12 points. Zero or less keeps the current size.
            if (value > 0)
                s.format.Size = value / 2.0;
        } else if (word == "b") {
            s.format.Bold = on != 0;
        } else if (word == "i") {
            s.format.Italic = on != 0;
        } else if (word == "ul") {
            s.format.Underline = on != 0;
        } else if (word == "ulnone") {
            s.format.Underline = false;
        } else if (word == "uc") {
            s.unicodeSkip = value < 0 ? 0 : value;
        } else if (word == "u") {
            // Codes above 32767 may come as negative 16-bit numbers: -4064 becomes 61472.
            const char16_t code = static_cast<char16_t>(value < 0 ? value + 65536 : value);
            Text(QString(QChar(code)));
            pendingSkip_ = s.unicodeSkip;
        } else if (word == "emdash") {
            Text(QString(QChar(0x2014)));
        } else if (word == "endash") {
            Text(QString(QChar(0x2013)));
        } else if (word == "lquote") {
            Text(QString(QChar(0x2018)));
        } else if (word == "rquote") {
            Text(QString(QChar(0x2019)));
        } else if (word == "ldblquote") {
            Text(QString(QChar(0x201C)));
        } else if (word == "rdblquote") {
            Text(QString(QChar(0x201D)));
        } else if (word == "bullet") {
            Text(QString(QChar(0x2022)));
        }
    }

    const QByteArray& in_;
    QString name_;
    qsizetype pos_ = 0;
    bool done_ = false;
    std::vector<GroupState> stack_;
    std::map<int, FontEntry> fonts_;
    bool inFontEntry_ = false;
    FontEntry fontEntry_;
    int fontNumber_ = 0;
    int ansiCodePage_ = 1252;
    int defaultFont_ = 0;
    int pendingSkip_ = 0;
    TRtfParagraphFormat paragraphFormat_;
    TRtfParagraph paragraph_;
    TRtfDocument document_;
};

} // namespace

TRtfDocument TRtfDocument::FromRtf(const QByteArray& rtf, const QString& name)
{
    Reader reader(rtf, name);
    return reader.Read();
}

} // namespace platform::office
