#pragma once
// The stand groups' polygons of an exported file, read back with libxml2:
// per stand group (its PSK) the polygons of its PSK_OBRAZ, per polygon its
// rings, per ring the values S of its vertices.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <string>

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <gtest/gtest.h>

namespace quindartest {

inline QString Atribut(xmlNode* uzel, const char* jmeno)
{
    xmlChar* hodnota = xmlGetProp(uzel, reinterpret_cast<const xmlChar*>(jmeno));
    const QString text = hodnota ? QString::fromUtf8(reinterpret_cast<const char*>(hodnota)) : QString();
    xmlFree(hodnota);
    return text;
}

inline QList<xmlNode*> Deti(xmlNode* uzel, const char* jmeno)
{
    QList<xmlNode*> deti;
    for (xmlNode* d = uzel ? uzel->children : nullptr; d; d = d->next)
        if (d->type == XML_ELEMENT_NODE && xmlStrcmp(d->name, reinterpret_cast<const xmlChar*>(jmeno)) == 0)
            deti << d;
    return deti;
}

// Each stand group's polygons as the file holds them: per polygon its
// rings, per ring the values S of its vertices.
using TPolygony = QList<QList<QStringList>>;

inline void Sbirej(xmlNode* uzel, QMap<QString, TPolygony>& skupiny)
{
    for (xmlNode* d = uzel; d; d = d->next) {
        if (d->type != XML_ELEMENT_NODE)
            continue;
        if (xmlStrcmp(d->name, reinterpret_cast<const xmlChar*>("PSK")) == 0) {
            TPolygony& polygony = skupiny[Atribut(d, "PSK")];
            for (xmlNode* obraz : Deti(d, "PSK_OBRAZ"))
                for (xmlNode* mp : Deti(obraz, "MP"))
                    for (xmlNode* p : Deti(mp, "P")) {
                        QList<QStringList> kruhy;
                        for (xmlNode* l : Deti(p, "L")) {
                            QStringList body;
                            for (xmlNode* b : Deti(l, "B"))
                                body << Atribut(b, "S");
                            kruhy << body;
                        }
                        polygony << kruhy;
                    }
        }
        Sbirej(d->children, skupiny);
    }
}

inline QMap<QString, TPolygony> SkupinySGeometrii(const QString& xml)
{
    QMap<QString, TPolygony> skupiny;
    xmlDoc* doc = xmlReadFile(xml.toUtf8().constData(), nullptr, XML_PARSE_NONET);
    EXPECT_TRUE(doc) << xml.toStdString();
    if (doc)
        Sbirej(xmlDocGetRootElement(doc), skupiny);
    xmlFreeDoc(doc);
    return skupiny;
}

// A square's ring as the file writes it (X before Y of the block), closed;
// `obracene`: walked the other way round, as a hole is.
inline QStringList Ctverec(double y, double x, double strana, bool obracene = false)
{
    const auto s = [](double a, double b) { return QStringLiteral("%1$%2").arg(a, 0, 'f', 6).arg(b, 0, 'f', 6); };
    QStringList kruh{s(x, y), s(x, y + strana), s(x + strana, y + strana), s(x + strana, y), s(x, y)};
    if (obracene)
        std::reverse(kruh.begin(), kruh.end());
    return kruh;
}

// Polygons as one line: each "P(" its rings "[" vertices "]" ")".
inline std::string Text(const TPolygony& polygony)
{
    QString text;
    for (const QList<QStringList>& kruhy : polygony) {
        text += QStringLiteral("P(");
        for (const QStringList& kruh : kruhy)
            text += u'[' + kruh.join(u' ') + u']';
        text += u')';
    }
    return text.toStdString();
}

} // namespace quindartest
