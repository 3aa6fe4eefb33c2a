// The map areas of the map variants through a stand-in map that holds the
// area of one stand group: its symbol code, its polygons with their holes,
// every ring closed; the areas the map does not hold as their replacement
// elements. The file stays valid against its template.
#include "programs/quindar/tests/beh.h"

#include "framework/geometry/coordinate.h"
#include "framework/kernel/entity.h"
#include "framework/spatial/polyelements.h"
#include "framework/spatial/spaceentity.h"
#include "framework/spatial/spatial.h"
#include "programs/quindar/xml/exportlhc.h"
#include "programs/quindar/xml/mapa.h"

#include <libxml/parser.h>
#include <libxml/valid.h>

#include <gtest/gtest.h>

namespace {

using namespace quindartest;

framework::TAreaElement* Plocha(std::initializer_list<std::pair<double, double>> body)
{
    auto* plocha = new framework::TAreaElement();
    for (const auto& [x, y] : body) {
        auto* bod = new framework::T2DCoordinate();
        bod->SetX(x);
        bod->SetY(y);
        plocha->SetNextElement(bod);
    }
    return plocha;
}

// The stand group 1a1 of stand 1, subcompartment a, compartment 1.
class TMapaSkupiny final : public quindar::TMapaExportu {
public:
    TMapaSkupiny()
    {
        auto* plochy = new framework::TAreaString();
        framework::TAreaElement* vnejsi = Plocha({{-745.5, -321.25}, {-740, -321.25}, {-740, -315}});
        vnejsi->AddHole(Plocha({{-744, -320}, {-743, -320}, {-743, -319}, {-744, -319}}));
        plochy->SetNextElement(vnejsi);
        plochy->SetNextElement(Plocha({{-700, -300}, {-699, -300}, {-699, -299}}));
        uzel_.SetNextElement(plochy);
    }
    void SetLHC(qint32) override {}
    void SetODDELENI(qint32 o) override { oddeleni_ = o; }
    void SetDILEC(const QString& d) override { dilec_ = d.trimmed(); }
    void SetPOROST(const QString& p) override { porost_ = p.trimmed(); }
    void SetSKUPINA(const QString& s) override { skupina_ = s; }
    framework::TEntity* FindSelected() override
    {
        const bool moje = oddeleni_ == 1 && dilec_ == QLatin1String("a") && porost_ == QLatin1String("1") &&
                          skupina_ == QLatin1String("1a1");
        return moje ? &uzel_ : nullptr;
    }
    framework::TEntity* LayersRoot() override { return nullptr; }

private:
    framework::TOwnerEntity uzel_;
    qint32 oddeleni_ = 0;
    QString dilec_, porost_, skupina_;
};

TEST(MapaExportu, PlochySkupinyAJejichNahrady)
{
    framework::RegisterSpatialClasses();
    TCelek celek;
    forest::RegisterForestEntityClasses();
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
    forest::TLesniCelek jednotka(nastaveni);
    QString chyba;
    ASSERT_TRUE(jednotka.Otevri(celek.Adresar, chyba)) << chyba.toStdString();
    QDir().mkpath(celek.Cil());
    TMapaSkupiny mapa;
    quindar::TVolbyExportu volby;
    volby.DTDFileName = kData + QStringLiteral("/Xml_Exp_SOST.dtd");
    volby.XMLFileName = QDir(celek.Cil()).filePath(QStringLiteral("1.xml"));
    volby.ErrorFileName = QDir(celek.Cil()).filePath(QStringLiteral("error.txt"));
    volby.Mapa = &mapa;
    volby.Hlaseni = [](const QString&) {};
    quindar::TExportLHC_XML zapisovac(jednotka, volby);
    EXPECT_EQ(zapisovac.Export(), 0);

    const QString xml = QString::fromLatin1(Obsah(volby.XMLFileName));
    // The mapped group: its symbol code (one storey aged 38 fully stocked)
    // and its two polygons; the outer ring of three vertices and the hole
    // of four, each closed.
    EXPECT_TRUE(xml.contains(QStringLiteral("PSK=\"1a1\" PSK_P=\"4.90\" LT=\"5K2\" KU_KOD=\"699080\" CISLO_TEL=\"0\" "
                                            "PSK_ZNACKA=\"10102\"")))
        << xml.left(3000).toStdString();
    const QString polygon = QStringLiteral("<PSK_OBRAZ>\r\n"
                                           "%1  <MP>\r\n"
                                           "%1    <P>\r\n"
                                           "%1      <L>\r\n"
                                           "%1        <B S=\"321.250000$745.500000\"/>\r\n"
                                           "%1        <B S=\"321.250000$740.000000\"/>\r\n"
                                           "%1        <B S=\"315.000000$740.000000\"/>\r\n"
                                           "%1        <B S=\"321.250000$745.500000\"/>\r\n"
                                           "%1      </L>\r\n"
                                           "%1      <L>\r\n");
    const QString odsazeni(12, QLatin1Char(' '));
    EXPECT_TRUE(xml.contains(polygon.arg(odsazeni))) << xml.mid(xml.indexOf(QStringLiteral("<PSK_OBRAZ>")), 600).toStdString();
    EXPECT_EQ(xml.count(QStringLiteral("<P>")), 2);
    EXPECT_EQ(xml.count(QStringLiteral("<B S=")), 4 + 5 + 4);
    // Another group, land rows: the replacement elements, no symbol code.
    EXPECT_TRUE(xml.contains(QStringLiteral("PSK=\"1a2\""))) ;
    EXPECT_TRUE(xml.contains(QStringLiteral("PSK_ZNACKA=\"\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<PSK_OBRAZ/>")));

    xmlDoc* doc = xmlReadFile(volby.XMLFileName.toUtf8().constData(), nullptr, XML_PARSE_NONET);
    xmlDtd* dtd = xmlParseDTD(nullptr, reinterpret_cast<const xmlChar*>(volby.DTDFileName.toUtf8().constData()));
    ASSERT_TRUE(doc && dtd);
    xmlValidCtxt* ctxt = xmlNewValidCtxt();
    EXPECT_EQ(xmlValidateDtd(ctxt, doc, dtd), 1);
    xmlFreeValidCtxt(ctxt);
    xmlFreeDtd(dtd);
    xmlFreeDoc(doc);
}

} // namespace
