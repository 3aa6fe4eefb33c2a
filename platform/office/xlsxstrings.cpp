#include "platform/office/xlsxstrings.h"

#include "platform/office/officeerror.h"
#include "platform/office/xmldoc.h"

#include <libxml/xmlreader.h>

#include <functional>
#include <limits>
#include <memory>

namespace platform::office {

namespace {

// The shortest string the part can hold is "<si/>".
constexpr qsizetype kShortestString = 5;

// The children of a font that a run's font is made of (the first of each
// name counts), with the attributes read from them.
const char* const kFontChildren[] = {"b", "i", "strike", "u", "sz", "name", "rFont", "color"};
const char* const kFontAttributes[] = {"val", "rgb"};

struct ReaderFree {
    void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
struct NodeFree {
    void operator()(xmlNode* node) const { xmlFreeNode(node); }
};

bool IsNamed(xmlTextReader* reader, const char* localName)
{
    return xmlStrcmp(xmlTextReaderConstLocalName(reader), reinterpret_cast<const xmlChar*>(localName)) == 0;
}

bool IsText(int type)
{
    return type == XML_READER_TYPE_TEXT || type == XML_READER_TYPE_CDATA || type == XML_READER_TYPE_WHITESPACE ||
           type == XML_READER_TYPE_SIGNIFICANT_WHITESPACE;
}

// Walks the part node by node; no part of it is held as a tree, so memory
// follows the strings kept, not the markup around them. A string (<si>) is
// its first <t>, or the first <t> of each of its runs (<r>) with the run's
// font (<rPr>); phonetic runs and extensions are left out.
class TStringsParser {
public:
    TStringsParser(const QByteArray& bytes, std::function<void(const QString&)> fail)
        : reader_(xmlReaderForMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE)),
          capacity_(bytes.size() / kShortestString), size_(bytes.size()), fail_(std::move(fail))
    {
        if (!reader_)
            fail_(QStringLiteral("není platné XML."));
    }

    // Calls `add` for each string, in order.
    void Run(const std::function<void(const QString&, QList<TTextRun>)>& add, std::vector<quint32>& ends)
    {
        xmlTextReader* r = reader_.get();
        bool sawRoot = false;
        int step = xmlTextReaderRead(r);
        while (step == 1) {
            const int type = xmlTextReaderNodeType(r);
            const int depth = xmlTextReaderDepth(r);
            if (type == XML_READER_TYPE_DOCUMENT_TYPE)
                fail_(QStringLiteral("obsahuje deklaraci typu dokumentu (entity), ta se nečte."));
            bool skip = false;  // the node's subtree is not wanted
            if (type == XML_READER_TYPE_ELEMENT) {
                const bool empty = xmlTextReaderIsEmptyElement(r) == 1;
                if (depth == 0) {
                    sawRoot = true;
                    CheckDeclaredCount(ends);
                } else if (depth == 1) {
                    skip = !IsNamed(r, "si");
                    if (!skip) {
                        StartString();
                        if (empty)
                            add(plain_, {});
                    }
                } else if (depth == 2 && IsNamed(r, "t") && !sawPlain_) {
                    sawPlain_ = true;
                    collecting_ = empty ? nullptr : &plain_;
                    textDepth_ = depth;
                } else if (depth == 2 && IsNamed(r, "r")) {
                    sawRun_ = true;
                    run_ = {};
                    sawRunText_ = sawFont_ = false;
                    inRun_ = !empty;
                    skip = empty;  // a run without text carries nothing
                } else if (depth == 3 && inRun_ && IsNamed(r, "t") && !sawRunText_) {
                    sawRunText_ = true;
                    collecting_ = empty ? nullptr : &run_.Text;
                    textDepth_ = depth;
                } else if (depth == 3 && inRun_ && IsNamed(r, "rPr") && !sawFont_) {
                    sawFont_ = true;
                    step = ReadFont();
                    continue;  // at the node after the font
                } else if (!collecting_) {
                    skip = true;
                }
            } else if (type == XML_READER_TYPE_END_ELEMENT) {
                if (collecting_ && depth == textDepth_)
                    collecting_ = nullptr;
                else if (depth == 2 && inRun_) {
                    inRun_ = false;
                    // A run in the font of the one before only continues it.
                    if (!runs_.isEmpty() && runs_.back().Font == run_.Font)
                        runs_.back().Text += run_.Text;
                    else if (!run_.Text.isEmpty())
                        runs_.push_back(std::move(run_));
                } else if (depth == 1) {
                    const QString text = FinishedText();
                    add(text, std::move(runs_));
                }
            } else if (collecting_ && IsText(type)) {
                *collecting_ += QString::fromUtf8(reinterpret_cast<const char*>(xmlTextReaderConstValue(r)));
            }
            step = skip ? xmlTextReaderNext(r) : xmlTextReaderRead(r);
        }
        if (step != 0 || !sawRoot)
            fail_(QStringLiteral("není platné XML."));
    }

private:
    void CheckDeclaredCount(std::vector<quint32>& ends)
    {
        xmlChar* declared = xmlTextReaderGetAttribute(reader_.get(), reinterpret_cast<const xmlChar*>("uniqueCount"));
        if (!declared)
            return;
        bool ok = false;
        const qint64 count = QByteArray(reinterpret_cast<const char*>(declared)).trimmed().toLongLong(&ok);
        xmlFree(declared);
        if (ok && count > capacity_)
            fail_(QStringLiteral("udává %1 textů, do její velikosti (%2 bajtů) se jich vejde nejvýš %3.")
                      .arg(count)
                      .arg(size_)
                      .arg(capacity_));
        if (ok && count > 0)
            ends.reserve(static_cast<size_t>(count));
    }

    void StartString()
    {
        plain_.clear();
        runs_.clear();
        sawPlain_ = sawRun_ = inRun_ = false;
        collecting_ = nullptr;
    }

    QString FinishedText() const
    {
        if (!sawRun_)
            return plain_;
        QString text;
        for (const TTextRun& run : runs_)
            text += run.Text;
        return text;
    }

    // The run's font from the children of <rPr> that make a font, copied
    // into a node of their own; answers the step after the element.
    int ReadFont()
    {
        xmlTextReader* r = reader_.get();
        std::unique_ptr<xmlNode, NodeFree> font(xmlNewNode(nullptr, reinterpret_cast<const xmlChar*>("rPr")));
        const int depth = xmlTextReaderDepth(r);
        int step = xmlTextReaderIsEmptyElement(r) == 1 ? xmlTextReaderNext(r) : xmlTextReaderRead(r);
        while (step == 1 && xmlTextReaderDepth(r) > depth) {
            if (xmlTextReaderNodeType(r) == XML_READER_TYPE_ELEMENT) {
                for (const char* name : kFontChildren)
                    if (IsNamed(r, name) && !xml::Child(font.get(), name)) {
                        xmlNode* child = xmlNewChild(font.get(), nullptr, reinterpret_cast<const xmlChar*>(name), nullptr);
                        for (const char* attribute : kFontAttributes)
                            if (xmlChar* value = xmlTextReaderGetAttribute(r, reinterpret_cast<const xmlChar*>(attribute))) {
                                xmlNewProp(child, reinterpret_cast<const xmlChar*>(attribute), value);
                                xmlFree(value);
                            }
                    }
            }
            step = xmlTextReaderNext(r);  // children of the font's children are not read
        }
        if (step == 1 && xmlTextReaderNodeType(r) == XML_READER_TYPE_END_ELEMENT && xmlTextReaderDepth(r) == depth)
            step = xmlTextReaderRead(r);
        run_.Font = TStyles::ParseFont(font.get());
        return step;
    }

    std::unique_ptr<xmlTextReader, ReaderFree> reader_;
    const qsizetype capacity_;
    const qsizetype size_;
    std::function<void(const QString&)> fail_;
    QString plain_;
    QList<TTextRun> runs_;
    TTextRun run_;
    QString* collecting_ = nullptr;  // the text the character data goes to
    int textDepth_ = 0;
    bool sawPlain_ = false, sawRun_ = false, inRun_ = false, sawRunText_ = false, sawFont_ = false;
};

} // namespace

TSharedStrings TSharedStrings::Read(const QByteArray& bytes, const QString& file, const QString& part)
{
    auto fail = [&](const QString& why) {
        throw TOfficeError(QStringLiteral("Soubor „%1“: část %2 %3").arg(file, part, why).toStdString());
    };
    // As for whole documents: no network, entities neither fetched nor
    // expanded, a document type declaration refused.
    TStringsParser parser(bytes, fail);
    TSharedStrings strings;
    parser.Run([&](const QString& text, QList<TTextRun> runs) { strings.Add(text, std::move(runs)); }, strings.ends_);
    if (strings.texts_.size() > std::numeric_limits<quint32>::max())
        fail(QStringLiteral("je příliš velká."));
    strings.texts_.squeeze();
    return strings;
}

void TSharedStrings::Add(const QString& text, QList<TTextRun> runs)
{
    texts_ += text;
    if (!runs.empty())
        runs_.emplace(Count(), std::move(runs));
    ends_.push_back(static_cast<quint32>(texts_.size()));
}

bool TSharedStrings::FillCell(qsizetype index, TCell& cell)
{
    if (index < 0 || index >= Count())
        return false;
    cell.Kind = TCellKind::Text;
    const auto handed = handedOut_.find(index);
    if (handed != handedOut_.end()) {
        cell.Text = handed->second;
    } else {
        const qsizetype start = index == 0 ? 0 : ends_[static_cast<size_t>(index - 1)];
        cell.Text = texts_.mid(start, ends_[static_cast<size_t>(index)] - start);
        if (!cell.Text.isEmpty())
            handedOut_.emplace(index, cell.Text);
    }
    const auto runs = runs_.find(index);
    if (runs != runs_.end())
        cell.Runs = runs->second;
    else
        cell.Runs.clear();
    return true;
}

} // namespace platform::office
