/*
 * Wraps libxml2 for the office readers and writers: parsing with a refusal of document types,
 * lookups by local name, conversion between libxml2 strings and Qt ones, and rewriting chosen
 * children of an element. The lookups accept a null node and answer with nothing, so callers can
 * chain them without checking each step. WriteWithReplacedChildren works in two passes, first
 * placing marks in the tree, then exchanging them for ready XML in the written text, and so leaves
 * the tree changed.
 */
#include "platform/office/xmldoc.h"

#include "platform/office/officeerror.h"

#include <libxml/parser.h>
#include <libxml/xmlsave.h>

#include <QUuid>

namespace platform::office::xml {

// Returns a document that has a root element and no document type, or throws. The parser's own
// messages are silenced, so a null document is the sign of malformed input. XML_PARSE_HUGE lifts
// libxml2's built-in size limits for large parts.
Doc Parse(const QByteArray& bytes, const QString& file, const QString& part)
{
    auto fail = [&](const QString& why) {
        throw TOfficeError(QStringLiteral("Soubor „%1“: část %2 %3").arg(file, part, why).toStdString());
    };
    // XML_PARSE_NONET: no network; no XML_PARSE_NOENT and no DTD loading,
    // so entities are neither fetched nor expanded.
    Doc doc(xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_HUGE));
    if (!doc || !xmlDocGetRootElement(doc.get()))
        fail(QStringLiteral("není platné XML."));
    if (doc->intSubset || doc->extSubset)
        fail(QStringLiteral("obsahuje deklaraci typu dokumentu (entity), ta se nečte."));
    return doc;
}

QString LocalName(const xmlNode* node)
{
    return node && node->name ? QString::fromUtf8(reinterpret_cast<const char*>(node->name)) : QString();
}

// Looks at direct children only and skips text and comments; a null name takes every element. The
// result is a separate list, so a caller may unlink nodes while going through it.
std::vector<xmlNode*> Children(xmlNode* parent, const char* localName)
{
    std::vector<xmlNode*> out;
    if (!parent)
        return out;
    for (xmlNode* child = parent->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE &&
            (!localName || xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>(localName)) == 0))
            out.push_back(child);
    return out;
}

xmlNode* Child(xmlNode* parent, const char* localName)
{
    if (!parent)
        return nullptr;
    for (xmlNode* child = parent->children; child; child = child->next)
        if (child->type == XML_ELEMENT_NODE && xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>(localName)) == 0)
            return child;
    return nullptr;
}

// Compares the name without its prefix, so "id" also finds r:id; if an element has both, the one
// written first is taken.
static xmlAttr* FindAttr(const xmlNode* node, const char* localName)
{
    if (!node)
        return nullptr;
    for (xmlAttr* attr = node->properties; attr; attr = attr->next)
        if (xmlStrcmp(attr->name, reinterpret_cast<const xmlChar*>(localName)) == 0)
            return attr;
    return nullptr;
}

// An absent attribute and an empty one both give an empty string; HasAttr tells them apart.
QString Attr(const xmlNode* node, const char* localName)
{
    xmlAttr* attr = FindAttr(node, localName);
    if (!attr || !attr->children)
        return {};
    // The 1 asks for entity references to be replaced by their text. libxml2 allocates the result,
    // so it is copied and then freed with xmlFree.
    xmlChar* value = xmlNodeListGetString(attr->doc, attr->children, 1);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

bool HasAttr(const xmlNode* node, const char* localName) { return FindAttr(node, localName) != nullptr; }

void SetAttr(xmlNode* node, const char* name, const QString& value)
{
    // The named array keeps the bytes alive while xmlSetProp reads them. An attribute of that name
    // is overwritten, otherwise one is added.
    const QByteArray utf8 = value.toUtf8();
    xmlSetProp(node, reinterpret_cast<const xmlChar*>(name), reinterpret_cast<const xmlChar*>(utf8.constData()));
}

void RemoveAttr(xmlNode* node, const char* localName)
{
    if (xmlAttr* attr = FindAttr(node, localName))
        xmlRemoveProp(attr);
}

// Joins the text of the node and all its descendants, so a string split into several runs comes
// back as one.
QString Text(const xmlNode* node)
{
    if (!node)
        return {};
    xmlChar* content = xmlNodeGetContent(node);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(content));
    xmlFree(content);
    return text;
}

QByteArray NodeXml(xmlDoc* doc, xmlNode* node)
{
    xmlBuffer* buffer = xmlBufferCreate();
    // The two zeros mean no indentation and no reformatting, so no whitespace is added to the
    // content.
    xmlNodeDump(buffer, doc, node, 0, 0);
    QByteArray out(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    return out;
}

QByteArray Escape(const QString& text)
{
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    for (const char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default:
            // The cast matters: where char is signed, the bytes of non-ASCII UTF-8 characters are
            // negative and would be dropped as control characters.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                break;  // not allowed in XML 1.0
            out += c;
        }
    }
    return out;
}

// An empty text in `generated` removes that child; any other text replaces the child or adds it in
// the place `order` gives. Children not named in `generated` stay. Afterwards `doc` contains marks
// instead of the new content, so a caller that goes on using it must parse the result.
QByteArray WriteWithReplacedChildren(xmlDoc* doc, xmlNode* parent, const std::vector<const char*>& order,
                                     const std::map<QString, QByteArray>& generated)
{
    // A fresh random token keeps the marks from matching text that is already in the document.
    const QByteArray token = QUuid::createUuid().toByteArray(QUuid::Id128);
    std::map<QByteArray, QByteArray> fills;
    for (const auto& [name, xmlText] : generated) {
        const QByteArray local = name.toUtf8();
        xmlNode* existing = Child(parent, local.constData());
        if (existing) {
            // Keep the prefix the document uses.
            xmlNode* placeholder = xmlNewDocNode(doc, existing->ns, existing->name, nullptr);
            xmlReplaceNode(existing, placeholder);
            xmlFreeNode(existing);
            existing = placeholder;
        } else if (!xmlText.isEmpty()) {
            existing = xmlNewDocNode(doc, parent->ns, reinterpret_cast<const xmlChar*>(local.constData()), nullptr);
            auto position = std::find_if(order.begin(), order.end(), [&](const char* n) { return local == n; });
            xmlNode* before = nullptr;
            if (position != order.end()) {
                // Finds the first element that belongs after the new one. With only cellStyleXfs
                // and cellStyles present, cellXfs goes before cellStyles. Elements unknown to
                // `order` are passed over, and if none follows, the new one is appended.
                for (xmlNode* child = parent->children; child && !before; child = child->next) {
                    if (child->type != XML_ELEMENT_NODE)
                        continue;
                    const auto at = std::find_if(order.begin(), order.end(), [&](const char* n) {
                        return xmlStrcmp(child->name, reinterpret_cast<const xmlChar*>(n)) == 0;
                    });
                    if (at != order.end() && at > position)
                        before = child;
                }
            }
            if (before)
                xmlAddPrevSibling(before, existing);
            else
                xmlAddChild(parent, existing);
        }
        if (!existing)
            continue;
        if (xmlText.isEmpty()) {
            xmlUnlinkNode(existing);
            xmlFreeNode(existing);
            continue;
        }
        const QByteArray mark = token + local;
        xmlNodeSetContent(existing, reinterpret_cast<const xmlChar*>(mark.constData()));
        QByteArray filled = xmlText;
        if (parent->ns && parent->ns->prefix && parent->ns->href && filled.startsWith('<')) {
            // The document names its elements with a prefix: the generated
            // element declares the same namespace as its default.
            qsizetype nameEnd = 1;
            // Stops just after the element name: in <fonts count="3"> that is position 6, so the
            // declaration lands between the name and count.
            while (nameEnd < filled.size() && filled.at(nameEnd) != ' ' && filled.at(nameEnd) != '>' && filled.at(nameEnd) != '/')
                ++nameEnd;
            filled.insert(nameEnd, " xmlns=\"" + QByteArray(reinterpret_cast<const char*>(parent->ns->href)) + "\"");
        }
        fills[mark] = filled;
    }
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpMemoryEnc(doc, &memory, &size, "UTF-8");
    QByteArray out(reinterpret_cast<const char*>(memory), size);
    xmlFree(memory);
    // Each placeholder element became <x>MARK</x>; put the generated
    // element in its place, whole.
    for (const auto& [mark, xmlText] : fills) {
        const qsizetype at = out.indexOf(mark);
        if (at < 0)
            continue;
        // The mark contains no angle brackets, so the nearest "<" before it opens the placeholder
        // and the next ">" after it ends the closing tag. In <x>MARK</x> the mark is at 3, open is
        // 0 and close is 10, and all 11 characters are replaced.
        const qsizetype open = out.lastIndexOf('<', at);
        const qsizetype close = out.indexOf('>', at + mark.size());
        out.replace(open, close - open + 1, xmlText);
    }
    return out;
}

} // namespace platform::office::xml
