/*
 * Checks the template reader in three steps: splitting a line into words, looking up an element's
 * children and attributes, and reporting what cannot be found. TSablona writes a template to a
 * temporary directory and opens it, so each test states its DTD as text and compares the collected
 * messages.
 */
#include "programs/quindar/xml/dtd.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TSablona {
    QTemporaryDir adresar;
    QString soubor;
    QStringList hlaseni;
    // Declared after hlaseni, because the callback appends to that list and members are destroyed
    // in reverse order.
    quindar::TDTDelement dtd{[this](const QString& h) { hlaseni << h; }};

    explicit TSablona(const QByteArray& text)
    {
        soubor = adresar.filePath(QStringLiteral("t.dtd"));
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closed before the reader opens the same path, so the buffered text is on disk by then.
        f.close();
        EXPECT_TRUE(dtd.OtevriDTD(soubor));
    }
};

TEST(DtdSablona, CteniSlov)
{
    // Positions count from 1: "<!ELEMENT " takes ten characters, so LHC starts at 11 and the
    // position after it is 14. From 20 the comma and the blank are skipped, HS* is read from 22
    // and the position ends at 25, on ")". In the last case it ends at 6, one past the line.
    const struct {
        const char* radek;
        int od;
        const char* slovo;
        int za;
    } pripady[] = {
        {"<!ELEMENT LHC (ODD*, HS*)>", 11, "LHC", 14},
        {"<!ELEMENT LHC (ODD*, HS*)>", 14, "(", 16},
        {"<!ELEMENT LHC (ODD*, HS*)>", 16, "ODD*", 20},
        {"<!ELEMENT LHC (ODD*, HS*)>", 20, "HS*", 25},
        // At ")" and ">" nothing is read and the position stays.
        {"<!ELEMENT LHC (ODD*, HS*)>", 25, "", 25},
        {"a>", 2, "", 2},
        {"  ,,x", 1, "x", 6},
    };
    for (const auto& p : pripady) {
        int pozice = p.od;
        EXPECT_EQ(quindar::TDTDelement::CtiSlovo(QString::fromLatin1(p.radek), pozice), QLatin1String(p.slovo))
            << p.radek << " " << p.od;
        EXPECT_EQ(pozice, p.za) << p.radek << " " << p.od;
    }
}

TEST(DtdSablona, PotomciAAtributyVPoradiSablony)
{
    TSablona s("<?xml version=\"1.0\" encoding=\"Windows-1250\"?>\r\n"
               "<!ELEMENT LHC (ODD*, HS*)>\r\n"
               "<!ATTLIST LHC LHC_KOD CDATA #IMPLIED>\r\n"
               "<!-- komentář -->\r\n"
               "<!ATTLIST lhc LHC_NAZ CDATA #IMPLIED>\r\n"
               "<!ELEMENT KAT EMPTY>\r\n"
               "<!ATTLIST KAT KATEGORIE CDATA #IMPLIED>\r\n"
               "<!ATTLIST KAT A CDATA #IMPLIED>\r\n"
               "<!ATTLIST KAT B CDATA #IMPLIED>\r\n"
               "<!ATTLIST LHC POZDE CDATA #IMPLIED>\r\n"
               " <!ELEMENT ODD (DIL*)>\r\n"
               "<!ELEMENT DIL POR*>\r\n");
    // Names match in any letter case, both in the lookup and in "ATTLIST lhc". The comment between
    // the attributes does not end the list, but the next element does: POZDE, declared after KAT,
    // is not returned.
    s.dtd.NajdiElement(QStringLiteral("lhc"));
    EXPECT_EQ(s.dtd.Potomci(), (QStringList{"ODD*", "HS*"}));
    EXPECT_EQ(s.dtd.Atributy(), (QStringList{"LHC_KOD", "LHC_NAZ"}));
    s.dtd.NajdiElement(QStringLiteral("KAT"));
    EXPECT_TRUE(s.dtd.Potomci().isEmpty());
    EXPECT_EQ(s.dtd.Atributy(), (QStringList{"KATEGORIE", "A", "B"}));
    EXPECT_TRUE(s.hlaseni.isEmpty());

    // A declaration with a leading blank is not one; a content model that
    // is no list is refused. Each is told once.
    for (int i = 0; i < 2; ++i) {
        // The second round repeats both lookups, so four calls must leave two messages.
        s.dtd.NajdiElement(QStringLiteral("ODD"));
        EXPECT_TRUE(s.dtd.Potomci().isEmpty());
        s.dtd.NajdiElement(QStringLiteral("DIL"));
        EXPECT_TRUE(s.dtd.Potomci().isEmpty() && s.dtd.Atributy().isEmpty());
    }
    EXPECT_EQ(s.hlaseni, (QStringList{"Nenalezen element ODD", "Chybný element DIL"}));
}

TEST(DtdSablona, ChybejiciSablona)
{
    QStringList hlaseni;
    quindar::TDTDelement dtd([&](const QString& h) { hlaseni << h; });
    EXPECT_FALSE(dtd.OtevriDTD(QStringLiteral("/nikde/neni.dtd")));
    // A lookup after a failed open finds nothing and adds no message of its own.
    dtd.NajdiElement(QStringLiteral("LHC"));
    EXPECT_TRUE(dtd.Potomci().isEmpty());
    EXPECT_EQ(hlaseni, (QStringList{"Soubor /nikde/neni.dtd neexistuje !"}));
}

} // namespace
