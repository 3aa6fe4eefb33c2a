#include "platform/office/xlsxstrings.h"

#include "platform/office/officeerror.h"
#include "platform/office/xmldoc.h"

#include <libxml/xmlreader.h>

#include <limits>
#include <memory>

namespace platform::office {

namespace {

// The shortest string the part can hold is "<si/>".
constexpr qsizetype kShortestString = 5;

struct ReaderFree {
    void operator()(xmlTextReader* reader) const { xmlFreeTextReader(reader); }
};
using Reader = std::unique_ptr<xmlTextReader, ReaderFree>;

bool IsNamed(xmlTextReader* reader, const char* localName)
{
    return xmlStrcmp(xmlTextReaderConstLocalName(reader), reinterpret_cast<const xmlChar*>(localName)) == 0;
}

} // namespace

TSharedStrings TSharedStrings::Read(const QByteArray& bytes, const QString& file, const QString& part)
{
    auto fail = [&](const QString& why) {
        throw TOfficeError(QStringLiteral("Soubor „%1“: část %2 %3").arg(file, part, why).toStdString());
    };
    // As for whole documents: no network, entities neither fetched nor
    // expanded, a document type declaration refused.
    Reader reader(xmlReaderForMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
    if (!reader)
        fail(QStringLiteral("není platné XML."));
    TSharedStrings strings;
    const qsizetype capacity = bytes.size() / kShortestString;
    bool sawRoot = false;
    int step = xmlTextReaderRead(reader.get());
    while (step == 1) {
        xmlTextReader* r = reader.get();
        const int type = xmlTextReaderNodeType(r);
        if (type == XML_READER_TYPE_DOCUMENT_TYPE)
            fail(QStringLiteral("obsahuje deklaraci typu dokumentu (entity), ta se nečte."));
        if (type != XML_READER_TYPE_ELEMENT) {
            step = xmlTextReaderRead(r);
            continue;
        }
        if (xmlTextReaderDepth(r) == 0) {
            sawRoot = true;
            xmlChar* declared = xmlTextReaderGetAttribute(r, reinterpret_cast<const xmlChar*>("uniqueCount"));
            if (declared) {
                bool ok = false;
                const qint64 count = QByteArray(reinterpret_cast<const char*>(declared)).trimmed().toLongLong(&ok);
                xmlFree(declared);
                if (ok && count > capacity)
                    fail(QStringLiteral("udává %1 textů, do její velikosti (%2 bajtů) se jich vejde nejvýš %3.")
                             .arg(count).arg(bytes.size()).arg(capacity));
                if (ok && count > 0)
                    strings.ends_.reserve(static_cast<size_t>(count));
            }
            step = xmlTextReaderRead(r);
            continue;
        }
        // Only the root's own <si> children are strings; anything else
        // (extensions) is skipped whole.
        if (xmlTextReaderDepth(r) == 1 && IsNamed(r, "si")) {
            // The tree of this one string; the reader frees it when it
            // moves on.
            xmlNode* si = xmlTextReaderExpand(r);
            if (!si)
                break;
            const auto runNodes = xml::Children(si, "r");
            if (runNodes.empty()) {
                strings.Add(xml::Text(xml::Child(si, "t")), {});
            } else {
                QString text;
                std::vector<TTextRun> runs;
                for (xmlNode* runNode : runNodes) {
                    TTextRun run;
                    run.Text = xml::Text(xml::Child(runNode, "t"));
                    if (run.Text.isEmpty())
                        continue;  // no characters for its font to apply to
                    if (xmlNode* rPr = xml::Child(runNode, "rPr"))
                        run.Font = TStyles::ParseFont(rPr);
                    text += run.Text;
                    runs.push_back(std::move(run));
                }
                strings.Add(text, std::move(runs));
            }
        }
        step = xmlTextReaderNext(r);
    }
    if (step != 0 || !sawRoot)
        fail(QStringLiteral("není platné XML."));
    if (strings.texts_.size() > std::numeric_limits<quint32>::max())
        fail(QStringLiteral("je příliš velká."));
    strings.texts_.squeeze();
    return strings;
}

void TSharedStrings::Add(const QString& text, std::vector<TTextRun> runs)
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
