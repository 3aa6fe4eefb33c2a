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
#include "script/gis/brenkprops.h"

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
    framework::TEntity* LayersRoot() override { return &vrstvy_; }
    // A layer of one block holding `objekty`.
    void Vrstva(const QString& jmeno, std::initializer_list<framework::TElement*> objekty)
    {
        auto* vrstva = new framework::TOwnerEntity();
        vrstva->SetName(jmeno);
        auto* blok = new framework::TOwnerEntity();
        for (framework::TElement* o : objekty)
            blok->SetNextElement(o);
        vrstva->SetNextElement(blok);
        vrstvy_.SetNextElement(vrstva);
    }

private:
    framework::TOwnerEntity uzel_;
    framework::TOwnerEntity vrstvy_;
    qint32 oddeleni_ = 0;
    QString dilec_, porost_, skupina_;
};

// The sample unit exported through the stand-in map with a map template.
struct TExportSMapou {
    TCelek Celek;
    forest::TLesniCelek Jednotka{[] {
        forest::TNastaveniCelku n;
        n.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
        return n;
    }()};
    TMapaSkupiny Mapa;
    quindar::TVolbyExportu Volby;

    explicit TExportSMapou(const QString& sablona)
    {
        framework::RegisterSpatialClasses();
        forest::RegisterForestEntityClasses();
        QString chyba;
        EXPECT_TRUE(Jednotka.Otevri(Celek.Adresar, chyba)) << chyba.toStdString();
        QDir().mkpath(Celek.Cil());
        Volby.DTDFileName = kData + QLatin1Char('/') + sablona;
        Volby.XMLFileName = QDir(Celek.Cil()).filePath(QStringLiteral("1.xml"));
        Volby.Mapa = &Mapa;
        Volby.Hlaseni = [](const QString&) {};
    }
    // The file written, after the export answered no failure.
    QString Spust()
    {
        quindar::TExportLHC_XML zapisovac(Jednotka, Volby);
        EXPECT_EQ(zapisovac.Export(), 0);
        return QString::fromLatin1(Obsah(Volby.XMLFileName));
    }
    bool Platny() const { return PlatnyProti(Volby.XMLFileName, Volby.DTDFileName); }
};

TEST(MapaExportu, PlochySkupinyAJejichNahrady)
{
    TExportSMapou e(QStringLiteral("Xml_Exp_SOST.dtd"));
    e.Volby.ErrorFileName = QDir(e.Celek.Cil()).filePath(QStringLiteral("error.txt"));
    const QString xml = e.Spust();
    // The mapped group: its symbol code (one storey aged 38 fully stocked)
    // and its two polygons; the outer ring of three vertices and the hole
    // of four, each closed.
    EXPECT_TRUE(xml.contains(QRegularExpression(
        QRegularExpression::escape(QStringLiteral("PSK=\"1a1\" PSK_P0=\"4.9000\" PSK_V=\"4.9000\" PSK_P=\"4.90\" KVAL_P=\"1\" ORP=\"0\" "
                                                  "KRAJ=\"*++\" KATUZE_KOD=\"699080\" KAT_PAR_KOD=\"1\" SLT=\"5K\" LT=\"5K2\" TER_TYP=\"1\" "
                                                  "PRIB_VZD=\"210\" HOSP_ZP=\"2\" DAN=\"\" PSK_TEXT=\"Skupina zasahuje do prameni")) +
        QStringLiteral("[^\"]*") + QRegularExpression::escape(QStringLiteral("\" CISLO_TEL=\"0\" PSK_ZNACKA=\"10102\"")))))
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

    EXPECT_TRUE(e.Platny());
}

framework::TElement* Bod(framework::TSpaceEntity* objekt, double x, double y)
{
    objekt->SetMinX(x);
    objekt->SetMaxX(x);
    objekt->SetMinY(y);
    objekt->SetMaxY(y);
    return objekt;
}

TEST(MapaExportu, ObjektyVrstevSGeometrii)
{
    TExportSMapou e(QStringLiteral("Xml_Exp.dtd"));
    TMapaSkupiny& mapa = e.Mapa;
    auto* linie = new framework::TPolyLineElement();
    for (const auto& [x, y] : {std::pair{-1.0, -2.0}, std::pair{-3.0, -4.5}}) {
        auto* b = new framework::T2DCoordinate();
        b->SetX(x);
        b->SetY(y);
        linie->SetNextElement(b);
    }
    mapa.Vrstva(QStringLiteral("PNT_BODY"), {Bod(new framework::TPointElement(), -10.5, -20.25)});
    // Lower-case names serve no element.
    mapa.Vrstva(QStringLiteral("pnt_male"), {Bod(new framework::TPointElement(), -1, -1)});
    mapa.Vrstva(QStringLiteral("LIN_CESTY"), {linie});
    mapa.Vrstva(QStringLiteral("ARE_PLOCHY"), {Plocha({{-5, -5}, {-6, -5}, {-6, -6}})});
    mapa.Vrstva(QStringLiteral("TXT_NAPISY"), {Bod(new framework::TTextElement(), -7, -8)});
    const QString xml = e.Spust();
    EXPECT_EQ(xml.count(QStringLiteral("<KBO ")), 1);
    EXPECT_TRUE(xml.contains(QStringLiteral("L_=\"PNT_BODY\">\r\n    <BOD_OBRAZ> <B S=\"20.250000$10.500000\"/>\r\n"
                                            "    </BOD_OBRAZ>\r\n  </KBO>\r\n")))
        << xml.mid(xml.indexOf(QStringLiteral("<KBO")), 300).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("    <LIN_OBRAZ> <L>\r\n      <B S=\"2.000000$1.000000\"/>\r\n"
                                            "      <B S=\"4.500000$3.000000\"/>\r\n    </L >\r\n    </LIN_OBRAZ>\r\n  </KLO>")))
        << xml.mid(xml.indexOf(QStringLiteral("<KLO")), 300).toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("    <PLO_OBRAZ >\r\n    <P>\r\n      <L>\r\n")));
    EXPECT_TRUE(xml.contains(QStringLiteral("    </PLO_OBRAZ>\r\n  </KPO>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<TXT_OBRAZ> <B S=\"8.000000$7.000000\"/>\r\n    </TXT_OBRAZ>")));
    EXPECT_TRUE(e.Platny());
}

// The service lines: a symbol number of 1000 or more lays a point symbol,
// written as a point object with fixed kind, symbol and colour, turned a
// right angle from the line; a smaller one writes nothing. The texts of a
// block in Latin 2 leave in Windows-1250, the others as they are.
TEST(MapaExportu, ZnackyZLiniiATextyLatin2)
{
    TExportSMapou e(QStringLiteral("Xml_Exp.dtd"));
    const auto linie = [](qint16 symbol, double x, double y) {
        auto* l = new framework::TPolyLineElement();
        auto* props = new script::gis::TBrenkLineProps();
        props->Symbol = symbol;
        l->SetProperties(props);
        l->Angle = 1.0;
        for (int i = 0; i < 2; ++i) {
            auto* b = new framework::T2DCoordinate();
            b->SetX(x + i);
            b->SetY(y);
            l->SetNextElement(b);
        }
        return Bod(l, x, y);
    };
    const auto text = [](const QByteArray& bajty, script::gis::TCodePage stranka) {
        auto* t = new framework::TTextElement();
        t->Text = QString::fromLatin1(bajty);
        auto* props = new script::gis::TBrenkTextProps();
        props->CodePage = stranka;
        t->SetProperties(props);
        return Bod(t, -7, -8);
    };
    e.Mapa.Vrstva(QStringLiteral("LIN_SLU"), {linie(999, -1, -2), linie(1000, -12.5, -7.25)});
    // Only the layer of exactly that name lends its lines to the points.
    e.Mapa.Vrstva(QStringLiteral("LIN_SLUZBY"), {linie(1000, -3, -3)});
    e.Mapa.Vrstva(QStringLiteral("TXT_NAPISY"), {text("\xAC\xA0p", script::gis::TCodePage::cpLatin2),
                                                 text("Sova", script::gis::TCodePage::cpIBM)});
    e.Spust();
    const QByteArray xml = Obsah(e.Volby.XMLFileName);
    EXPECT_EQ(xml.count("<KBO "), 1);
    EXPECT_TRUE(xml.contains("   <KBO BOD_DRUH=\"530\" BOD_ZNACKA=\"1001\" BOD_UHELZN=\"2.57\"  BOD_BARVA=\"13\">\r\n"
                             "     <BOD_OBRAZ> <B S=\"7.250000$12.500000\"/> \r\n     </BOD_OBRAZ>\r\n   </KBO>\r\n"))
        << xml.mid(xml.indexOf("<KBO"), 300).toStdString();
    // The lines stay line objects too.
    EXPECT_EQ(xml.count("<KLO "), 3);
    EXPECT_TRUE(xml.contains("Text=\"\xC8\xE1p\"")) << xml.mid(xml.indexOf("<KTO"), 200).toStdString();
    EXPECT_TRUE(xml.contains("Text=\"Sova\""));
    EXPECT_TRUE(e.Platny());
}

} // namespace
