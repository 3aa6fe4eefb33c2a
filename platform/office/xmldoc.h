#pragma once
// libxml2 documents of office packages. Parsing never reaches the network
// and refuses a document type declaration (office XML has none; it is
// where external and expanding entities would come from).
#include <QByteArray>
#include <QString>

#include <libxml/tree.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform::office::xml {

struct DocFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// Throws TOfficeError naming `part` of `file` when the XML is malformed or
// declares a document type.
Doc Parse(const QByteArray& bytes, const QString& file, const QString& part);

QString LocalName(const xmlNode* node);
std::vector<xmlNode*> Children(xmlNode* parent, const char* localName = nullptr);
xmlNode* Child(xmlNode* parent, const char* localName);
// Attribute by local name (any namespace); empty when absent.
QString Attr(const xmlNode* node, const char* localName);
bool HasAttr(const xmlNode* node, const char* localName);
void SetAttr(xmlNode* node, const char* name, const QString& value);
void RemoveAttr(xmlNode* node, const char* localName);
QString Text(const xmlNode* node);
// The node as XML text (for parts kept as they are).
QByteArray NodeXml(xmlDoc* doc, xmlNode* node);

// Escaped text for element content and attribute values.
QByteArray Escape(const QString& text);

// Replaces the children named in `generated` of `parent` by the generated
// XML: each present child is emptied into a placeholder, a missing one is
// added before the first child that `order` puts after it; the document is
// then written out and the placeholders filled. Empty generated text drops
// the child.
QByteArray WriteWithReplacedChildren(xmlDoc* doc, xmlNode* parent, const std::vector<const char*>& order,
                                     const std::map<QString, QByteArray>& generated);

} // namespace platform::office::xml
