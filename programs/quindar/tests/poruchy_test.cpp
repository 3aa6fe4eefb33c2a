// The writer's faults mended: whole files only, escaped values, the stand
// text separator, elements that stand for one object, failures inside a
// repeated child, the code lists left as they were.
#include "programs/quindar/tests/beh.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/pristup.h"
#include "forest/model/registration.h"
#include "forest/model/unittree.h"
#include "platform/text/codepage.h"
#include "programs/quindar/xml/exportlhc.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFileInfo>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace quindartest;

// The sample unit opened in the test's process with an exporter's options
// into VYSTUP.
struct TExport {
    // Declared before Jednotka and so destroyed after it: the unit is opened from this member's
    // directory.
    TCelek Celek;
    // The lambda is called on the spot, because the settings must be complete when the unit is
    // constructed.
    forest::TLesniCelek Jednotka{[] {
        forest::TNastaveniCelku n;
        n.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
        return n;
    }()};
    // Read when Spust builds the exporter, so a test changes the options after construction and
    // before that call.
    quindar::TVolbyExportu Volby;
    QString Adresar;

    explicit TExport(const QString& sablona = kData + QStringLiteral("/XmlExpNU.dtd"))
    {
        // Must precede Otevri. It runs for every TExport, so more than once in a test that makes
        // two.
        forest::RegisterForestEntityClasses();
        QString chyba;
        EXPECT_TRUE(Jednotka.Otevri(Celek.Adresar, chyba)) << chyba.toStdString();
        Adresar = Celek.Cil();
        // Made here because a test may write files into it before any export has run.
        QDir().mkpath(Adresar);
        Volby.DTDFileName = sablona;
        Volby.XMLFileName = QDir(Adresar).filePath(QStringLiteral("1.xml"));
        Volby.ErrorFileName = QDir(Adresar).filePath(QStringLiteral("error.txt"));
        Volby.Hlaseni = [](const QString&) {};
    }
    // Returns the number of errors the export counted, 0 for a clean run; an exception that Export
    // does not handle passes through to the test.
    int Spust()
    {
        quindar::TExportLHC_XML zapisovac(Jednotka, Volby);
        return zapisovac.Export();
    }
};


TEST(PoruchyExportu, NezdarenyBehNechaPredchoziSouboryCele)
{
    TExport e;
    {
        // The inner block closes both files, so their contents are on disk before the export
        // starts.
        QFile xml(e.Volby.XMLFileName), chyby(e.Volby.ErrorFileName);
        ASSERT_TRUE(xml.open(QIODevice::WriteOnly) && chyby.open(QIODevice::WriteOnly));
        xml.write("dobry");
        chyby.write("stare");
    }
    // LHC is a single child in the template, not a repeated one, so the failure is not counted and
    // skipped but ends the whole export.
    e.Volby.PredPrvkem = [](const QString& jmeno, framework::TElement*) {
        if (jmeno == QLatin1String("LHC"))
            throw std::runtime_error("porucha");
    };
    EXPECT_THROW(e.Spust(), std::runtime_error);
    EXPECT_EQ(Obsah(e.Volby.XMLFileName), QByteArray("dobry"));
    EXPECT_EQ(Obsah(e.Volby.ErrorFileName), QByteArray("stare"));
    // Just the two earlier files remain; a temporary file left behind would make it three.
    EXPECT_EQ(QDir(e.Adresar).entryList(QDir::Files).size(), 2);
}

TEST(PoruchyExportu, ChybaVOpakovanemPotomkoviUzavreVseASpocita)
{
    TExport e;
    int drevin = 0;
    // The counter rises only for DRV, since && stops at any other name. Only the second DRV
    // throws, hence exactly one error below.
    e.Volby.PredPrvkem = [&](const QString& jmeno, framework::TElement*) {
        if (jmeno == QLatin1String("DRV") && ++drevin == 2)
            throw std::runtime_error("porucha");
    };
    EXPECT_EQ(e.Spust(), 1);
    EXPECT_TRUE(PlatnyProti(e.Volby.XMLFileName, e.Volby.DTDFileName));
    const QString chyby = platform::FromCp1250(Obsah(e.Volby.ErrorFileName));
    EXPECT_TRUE(chyby.contains(QStringLiteral("chyba v aAktObject.name="))) << chyby.toStdString();
    EXPECT_TRUE(chyby.contains(QStringLiteral(" aElem=DRV: porucha")));

    // A failure deep inside a compartment's content closes every element
    // opened for the failed object, and the export goes on.
    TExport hluboko;
    // The count lives in the lambda itself, which therefore has to be mutable. Every ZAL fails
    // and, besides, the third DRV.
    hluboko.Volby.PredPrvkem = [&, pocet = 0](const QString& jmeno, framework::TElement*) mutable {
        if (jmeno == QLatin1String("ZAL") || (jmeno == QLatin1String("DRV") && ++pocet == 3))
            throw std::runtime_error("porucha");
    };
    const int chybHluboko = hluboko.Spust();
    // How many ZAL elements are reached depends on the sample data, so only a lower bound is
    // required.
    EXPECT_GE(chybHluboko, 1);
    EXPECT_TRUE(PlatnyProti(hluboko.Volby.XMLFileName, hluboko.Volby.DTDFileName));
}

TEST(PoruchyExportu, LhcSHvezdickouJedenkrat)
{
    TCelek pomocny;
    const QString sablona = pomocny.Koren.filePath(QStringLiteral("hvezdicka.dtd"));
    QByteArray text = Obsah(kData + QStringLiteral("/XmlExpNU.dtd"));
    text.replace("<!ELEMENT DATAISLH (LHC)>", "<!ELEMENT DATAISLH (LHC*)>");
    {
        // Closed at the end of the block, so that the exporter reads a complete template.
        QFile f(sablona);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    TExport e(sablona);
    EXPECT_EQ(e.Spust(), 0);
    // With LHC* the template would accept none or several, so validity alone does not prove there
    // is one. The space after the name keeps longer element names out of the count.
    EXPECT_EQ(Obsah(e.Volby.XMLFileName).count("<LHC "), 1);
    EXPECT_TRUE(PlatnyProti(e.Volby.XMLFileName, sablona));
}

TEST(PoruchyExportu, RozvinuteMZDNezustanouVCiselnicich)
{
    TExport e;
    e.Volby.RozvinoutMZD = true;
    forest::TCiselVardo* kontejner = forest::CiselVardoPrvku(e.Jednotka.LHC());
    ASSERT_NE(kontejner, nullptr);
    // Taken before the export from the same container that is asked again afterwards.
    const int predtim = kontejner->MZDHospSoub()->GetCount();
    EXPECT_EQ(e.Spust(), 0);
    // Shows that the expansion really took place; without it the unchanged count below would prove
    // nothing.
    EXPECT_GT(Obsah(e.Volby.XMLFileName).count("<MZD "), 10);
    EXPECT_EQ(kontejner->MZDHospSoub()->GetCount(), predtim);
}

TEST(PoruchyExportu, HodnotyUnikajiAOddelovacTextuZustane)
{
    TCelek prazdny(true);
    // Tab and line end are given as character references, since XML turns the bare characters in
    // an attribute into spaces. POR_TEXT holds four lines parted by "@$&".
    ASSERT_EQ(prazdny.Importuj("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r\n<DATAISLH>"
                "<LHC LHC_KOD=\"612403\" LHC_NAZ=\"A&amp;B &lt;x&gt; &quot;q&quot; &apos;s&apos;&#9;t&#13;&#10;u\"/>"
                "<ODD ODD=\"1\"><DIL DIL=\"a\"><POR POR=\"1\" POR_TEXT=\"a@$&amp;b@$&amp;c@$&amp;ctvrty\"><KAT KATEGORIE=\"10\"/>"
                "<PSK PSK=\"1a1\" PSK_P=\"1.00\"><ETZ ETAZ=\"1\" VEK=\"10\" ZAKM=\"10\">"
                "<ZAL DR_ZAL=\"BK\" ZAL_DR_P=\"100\" ZAL_P=\"1.00\"/></ETZ></PSK></POR></DIL></ODD></DATAISLH>").Kod, 0);
    const TBeh beh = Spust(QStringList{QStringLiteral("--export-xml"), prazdny.Adresar, prazdny.Cil()} + Ciselnik());
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    const QString xml = beh.Vystup.trimmed();
    const QByteArray bajty = Obsah(xml);
    // A plain ampersand in a value comes out as the word "a", while the one inside the text
    // separator is kept and written as &amp;.
    EXPECT_TRUE(bajty.contains("LHC_NAZ=\"A a B &lt;x&gt; &quot;q&quot; &apos;s&apos;&#9;t&#13;&#10;u\""))
        << bajty.left(600).constData();
    // Lines 0 to 2 make one paragraph; the next starts after the separator.
    EXPECT_TRUE(bajty.contains("POR_TEXT=\"a b c@$&amp;ctvrty\"")) << bajty.constData();
    EXPECT_TRUE(bajty.contains("<ZAL DR_ZAL=\"BK\""));
    EXPECT_FALSE(Obsah(QFileInfo(xml).absoluteDir().filePath(QStringLiteral("error.txt"))).contains("DR_ZAL"));
    // A conformant reader gets the values back.
    xmlDoc* doc = xmlReadFile(xml.toUtf8().constData(), nullptr, XML_PARSE_NONET);
    ASSERT_NE(doc, nullptr);
    // Skips any text or comment nodes that stand before the first element.
    xmlNode* lhc = xmlFirstElementChild(xmlDocGetRootElement(doc));
    xmlChar* nazev = xmlGetProp(lhc, reinterpret_cast<const xmlChar*>("LHC_NAZ"));
    // libxml2 hands over UTF-8 whatever the file's encoding is. The string from xmlGetProp belongs
    // to the caller and is freed below.
    EXPECT_EQ(QString::fromUtf8(reinterpret_cast<const char*>(nazev)), QStringLiteral("A a B <x> \"q\" 's'\tt\r\nu"));
    xmlFree(nazev);
    xmlFreeDoc(doc);
}

} // namespace
