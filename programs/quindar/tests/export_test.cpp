// The export of the sample unit: the file set, the layout, libxml2's
// validation against the DTD copy, the tree against the unit's.
#include "programs/quindar/tests/beh.h"
#include "programs/quindar/xml/dtd.h"

#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/text/codepage.h"
#include "storage/paradox98/compartment.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/valid.h>

#include <gtest/gtest.h>

namespace {

using namespace quindartest;

// The designations of the entity elements in document order, as
// "ELEMENT designation" lines.
void Oznaceni(xmlNode* uzel, QStringList& radky)
{
    // Maps each listed element to the attribute that holds its designation; only ETZ and DRV use
    // another name than their own. An element missing here adds no line itself, but what lies
    // below it is still walked.
    static const std::map<QString, QString> kAtribut = {{"ODD", "ODD"}, {"DIL", "DIL"}, {"POR", "POR"},
                                                         {"PSK", "PSK"}, {"ETZ", "ETAZ"}, {"DRV", "DR_ZKR"}};
    // The loop takes the siblings and the call at its end the children, so a parent's line comes
    // before those below it, as in the tree order of OznaceniCelku. An element without children
    // passes a null and ends at once.
    for (xmlNode* n = uzel; n; n = n->next) {
        // The file's indentation and line breaks arrive as text nodes.
        if (n->type != XML_ELEMENT_NODE)
            continue;
        const QString jmeno = QString::fromUtf8(reinterpret_cast<const char*>(n->name));
        if (const auto a = kAtribut.find(jmeno); a != kAtribut.end()) {
            // xmlGetProp hands out a copy, which has to be freed here. For an attribute that is
            // absent it gives null, which becomes an empty text: the line is then a bare "DRV "
            // and the comparison with the unit fails, where a skipped element would only shift the
            // list.
            xmlChar* hodnota = xmlGetProp(n, reinterpret_cast<const xmlChar*>(a->second.toUtf8().constData()));
            radky << jmeno + QLatin1Char(' ') + QString::fromUtf8(reinterpret_cast<const char*>(hodnota)).trimmed();
            xmlFree(hodnota);
        }
        // Outside the condition on purpose: DATAISLH and LHC are not in the map, and the
        // compartments would not be reached if only listed elements were entered.
        Oznaceni(n->children, radky);
    }
}

// Owns the parsed tree for the length of a test. Nodes taken from Doc are valid only while this
// lives, and it must not be copied, as both copies would free the same tree.
struct TDokument {
    xmlDoc* Doc = nullptr;
    QString Chyba;
    explicit TDokument(const QString& soubor)
    {
        // Doc stays null when the file cannot be parsed, so a test has to check it before use. No
        // validation is asked for here; PlatnyProti does that on a reading of its own.
        Doc = xmlReadFile(soubor.toUtf8().constData(), nullptr, XML_PARSE_NONET);
    }
    // xmlFreeDoc accepts null, so a failed reading needs no check.
    ~TDokument() { xmlFreeDoc(Doc); }
};

// The designations of the unit as loaded, in tree order, of the levels the
// export writes.
QStringList OznaceniCelku(const QString& adresar)
{
    QStringList radky;
    // The header comes first and matches none of the branches, so it adds no line. Blanks inside
    // the designations of groups and storeys are removed, since the file has them without: a group
    // held as "1a 1" gives "PSK 1a1". If the unit does not open, the assertion leaves only
    // ProjdiCelek and the list comes back empty.
    ProjdiCelek(adresar, [&](forest::TObecnyLesniPrvek& e) {
        if (e.Is<forest::TOddeleni>())
            radky << QStringLiteral("ODD ") + e.GetPropertyAsString(QStringLiteral("ODD"));
        else if (e.Is<forest::TDilec>())
            radky << QStringLiteral("DIL ") + e.GetPropertyAsString(QStringLiteral("DIL")).trimmed();
        else if (e.Is<forest::TPorost>())
            radky << QStringLiteral("POR ") + e.GetPropertyAsString(QStringLiteral("POR")).trimmed();
        else if (e.Is<forest::TPorostniSkupina>())
            radky << QStringLiteral("PSK ") + e.GetPropertyAsString(QStringLiteral("PSK")).remove(QLatin1Char(' '));
        else if (e.Is<forest::TEtaz>())
            radky << QStringLiteral("ETZ ") + e.GetPropertyAsString(QStringLiteral("ETAZ")).remove(QLatin1Char(' '));
        else if (e.Is<forest::TDrevina>())
            radky << QStringLiteral("DRV ") + e.GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed();
    });
    return radky;
}

TEST(ExportXml, VzorekPlatnyProtiKopiiSablonyAStromJakoCelek)
{
    TCelek celek;
    const TBeh beh = Spust(QStringList{QStringLiteral("--export-xml"), celek.Adresar, celek.Cil()} + Ciselnik());
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    // On success the output is the path of the written XML file and a line end.
    const QString xml = beh.Vystup.trimmed();
    const QFileInfo info(xml);
    // The target did not end in PLAVAXML, so the export added that folder itself.
    EXPECT_EQ(info.absolutePath(), QDir(celek.Cil()).filePath(QStringLiteral("PLAVAXML")));
    const QString kod = info.completeBaseName();
    const QString dtd = info.absoluteDir().filePath(kod + QStringLiteral(".dtd"));
    // With no variant or template named, XmlExpNU.dtd is the one used, copied byte for byte under
    // the name of the XML file.
    EXPECT_EQ(Obsah(dtd), Obsah(kData + QStringLiteral("/XmlExpNU.dtd")));
    // The values the data lack, named in Czech in the file's code page.
    const QStringList chybi = platform::FromCp1250(Obsah(info.absoluteDir().filePath(QStringLiteral("error.txt"))))
                                  .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Attributes without a value are listed as ELEMENT->ATTRIBUTE, yet the exit code above is 0:
    // they do not count as the writing errors of code 4.
    EXPECT_TRUE(chybi.contains(QStringLiteral("POS->DR_ZKR ... chybí vlastnost"))) << chybi.join('\n').toStdString();
    // Nothing beside the three files (no temporary file left).
    EXPECT_EQ(info.absoluteDir().entryList(QDir::Files).size(), 3);

    const QByteArray bajty = Obsah(xml);
    // Splitting at the line feed leaves the carriage return on each piece, hence the "\r" that
    // ends the expected lines.
    const QList<QByteArray> radky = bajty.split('\n');
    // Stops the test before the fixed indices 0 to 4 are read from too short a file.
    ASSERT_GT(radky.size(), 5);
    EXPECT_EQ(radky[0], QByteArray("<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r"));
    EXPECT_EQ(radky[1], QByteArray("<?ISLH 2010 LHP $ ?>\r"));
    // The DTD is named without a folder, so it is found beside the XML: 612403.xml asks for
    // 612403.dtd.
    EXPECT_EQ(radky[2], QByteArray("<!DOCTYPE DATAISLH SYSTEM \"") + kod.toLatin1() + ".dtd\">\r");
    EXPECT_EQ(radky[3], QByteArray("<DATAISLH>\r"));
    EXPECT_TRUE(radky[4].startsWith("  <LHC LHC_KOD=\"")) << radky[4].constData();
    // Every line ends in CR LF; one start tag a line, two blanks a level.
    EXPECT_EQ(bajty.count("\r\n"), bajty.count('\n'));
    // Six blanks are three levels below DATAISLH, against the two blanks of LHC one level below
    // it.
    EXPECT_TRUE(bajty.contains("\r\n      <DIL DIL=\""));

    TDokument dokument(xml);
    ASSERT_NE(dokument.Doc, nullptr);
    EXPECT_TRUE(PlatnyProti(xml, dtd));
    QStringList zapsane;
    Oznaceni(xmlDocGetRootElement(dokument.Doc), zapsane);
    // Compares order as well as content, so an element lost, doubled or moved shows up.
    EXPECT_EQ(zapsane, OznaceniCelku(celek.Adresar));
    // Two empty lists would be equal too; this makes sure that something was compared.
    EXPECT_GT(zapsane.size(), 20);
}

TEST(ExportXml, AdresarPlavaXmlSablonaAChybyPouziti)
{
    TCelek celek;
    // A directory that already is PLAVAXML (any case) is used as it is.
    const QString plava = celek.Koren.filePath(QStringLiteral("x/plavaXml"));
    // Neither "x" nor the folder in it exists yet, so the export has to make both. The --typ year
    // replaces the 2010 written by default.
    TBeh beh = Spust(QStringList{QStringLiteral("--export-xml"), celek.Adresar, plava, QStringLiteral("--typ"),
                                 QStringLiteral("2004")} +
                     Ciselnik());
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    EXPECT_EQ(QFileInfo(beh.Vystup.trimmed()).absolutePath(), plava);
    EXPECT_TRUE(Obsah(beh.Vystup.trimmed()).contains("<?ISLH 2004 LHP $ ?>"));

    // A missing template: its message, nothing written.
    const QString cil = celek.Koren.filePath(QStringLiteral("nic"));
    // The option stands before the command here, so the order of the two must not matter.
    beh = Spust(QStringList{QStringLiteral("--sablona"), QStringLiteral("/nikde/sablona.dtd"), QStringLiteral("--export-xml"),
                            celek.Adresar, cil} +
                Ciselnik());
    EXPECT_EQ(beh.Kod, 1);
    EXPECT_TRUE(beh.Chyby.contains(QStringLiteral("Soubor /nikde/sablona.dtd neexistuje !"))) << beh.Chyby.toStdString();
    // The template has to be checked before the target folder is made.
    EXPECT_FALSE(QFileInfo::exists(cil));

    // Bad usage, in turn: a missing target folder, an unknown variant, two commands at once. Code
    // 2 rather than 1 shows that the arguments themselves were refused.
    EXPECT_EQ(Spust({QStringLiteral("--export-xml"), celek.Adresar}).Kod, 2);
    EXPECT_EQ(Spust({QStringLiteral("--export-xml"), celek.Adresar, cil, QStringLiteral("--varianta"), QStringLiteral("x")}).Kod, 2);
    EXPECT_EQ(Spust({QStringLiteral("--export-xml"), QStringLiteral("--import-xml"), QStringLiteral("a"), QStringLiteral("b")}).Kod, 2);
    const TBeh napoveda = Spust({QStringLiteral("--help")});
    EXPECT_EQ(napoveda.Kod, 0);
    EXPECT_TRUE(napoveda.Vystup.contains(QStringLiteral("--export-xml")));
    // A unit folder that does not exist is a failure with a message, not bad usage.
    beh = Spust(QStringList{QStringLiteral("--export-xml"), celek.Koren.filePath(QStringLiteral("neni")), cil} + Ciselnik());
    EXPECT_EQ(beh.Kod, 1);
    EXPECT_FALSE(beh.Chyby.isEmpty());
}

} // namespace

namespace {

using namespace quindartest;

// An outline (LHO "A") in a small unit read from a file: its processing
// instruction, the numeric export allowed, the other land refused; the
// cadastre date by the command line.
TEST(ExportXml, OsnovaADatumKatastru)
{
    TCelek prazdny(true);
    // The three exports below read the unit as this import leaves it, with 1.1.2020 as its stored
    // cadastre date.
    ASSERT_EQ(prazdny
                  .Importuj("<DATAISLH><LHC LHC_KOD=\"612403\" LHO=\"A\" KU_DATUM=\"1.1.2020\"/><ODD ODD=\"1\"/>"
                            "<ODD ODD=\"2\"><DIL DIL=\"a\"><POR POR=\"1\"><PSK PSK=\"1a1\" PSK_P=\"1.00\"/></POR></DIL>"
                            "</ODD></DATAISLH>")
                  .Kod,
              0);
    // "Dle Zevlu" is no date, so the unit's own 1.1.2020 is written. A date given replaces it and
    // goes out exactly as typed, the leading blank of " 1.1.2001" included.
    const struct {
        const char* datum;
        const char* zapsano;
    } data[] = {{"Dle Zevlu", "1.1.2020"}, {" 1.1.2001", " 1.1.2001"}, {"30.6.2009", "30.6.2009"}};
    for (const auto& d : data) {
        // Each round exports into the same folder, so the file of the round before has to be
        // replaced for its date to be right.
        const TBeh beh = Spust(QStringList{QStringLiteral("--export-xml"), prazdny.Adresar, prazdny.Cil(),
                                           QStringLiteral("--ku-datum"), QString::fromUtf8(d.datum)} +
                               Ciselnik());
        ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
        const QByteArray xml = Obsah(beh.Vystup.trimmed());
        EXPECT_TRUE(xml.contains("<?ISLH 2010 LHO $ ?>"));
        EXPECT_TRUE(xml.contains(QByteArray("KU_DATUM=\"") + d.zapsano + "\"")) << d.datum;
        // The compartment without subcompartments is not the last: left out.
        EXPECT_FALSE(xml.contains("<ODD ODD=\"1\""));
        EXPECT_TRUE(xml.contains("<ODD ODD=\"2\""));
    }
    // The variant is a valid one, so the refusal is code 1 and comes from the unit being an
    // outline.
    const TBeh ostatni = Spust(QStringList{QStringLiteral("--export-xml"), prazdny.Adresar, prazdny.Cil(),
                                           QStringLiteral("--varianta"), QStringLiteral("ostatni")} +
                               Ciselnik());
    EXPECT_EQ(ostatni.Kod, 1);
    EXPECT_TRUE(ostatni.Chyby.contains(QStringLiteral("Ostatní pozemky na osnovách nemají být.")));
}

} // namespace

namespace {

using namespace quindartest;

// What the readers of the national format elsewhere take of a species row
// and of a storey, in their order.
const char* const kCteneDRV[] = {"DR_ZKR", "DR_KOD", "DR_NAZ", "DR_PUVOD", "ZDR_REP", "ZAST", "VYSKA", "TLOUSTKA",
                                 "BON_R", "BON_A", "GEN_KLAS", "VYB_STR", "DR_ZAS_TAB", "DR_ZAS_HA", "DR_ZAS_CEL",
                                 "DR_CBP", "DR_CPP", "DR_PMP", "HMOT", "HK", "IMISE", "DR_KVAL", "PROC_SOUS", "DR_TV",
                                 "DR_TO", "DR_TVYB"};
// The order counts: the test below compares this list with the start of each template's
// attributes, so a new name has to go where the templates have it.
const char* const kCteneETZ[] = {"ETAZ", "ETAZ_PS", "ETAZ_PP", "HS", "OBMYTI", "OBN_DOBA", "POC_OBNOVY", "MZD",
                                 "VEK", "ZAKM", "HOSP_TV", "M_TEZ_PROC", "ODVOZ_TEZ", "M_Z_ZASOBY", "PRO_P",
                                 "PRO_NAL", "PRO_POC", "TV_P", "TV_NAL", "TV_POC", "TO_P", "TO_NAL", "TO_DUVOD",
                                 "TO_ZPUSOB", "TVYB_P", "TVYB_NAL", "ZAL_DRUH", "ZAL_P"};

bool MaVlastnost(const framework::TClassInfo& trida, const QString& atribut)
{
    // Either form will do: for HS, a property HS or one named HS_XML.
    return trida.FindPropInfo(atribut) || trida.FindPropInfo(atribut + QStringLiteral("_XML"));
}

// Every template declares, for a species row and a storey, each attribute
// the readers take that the entity model has, in the readers' order, and
// nothing the model lacks; the exchange forms the writer reads for them
// (their "_XML" properties) are all asked for.
TEST(ExportXml, SablonyNesouZasobyTezbyANavrhy)
{
    forest::RegisterForestEntityClasses();
    const struct {
        const char* prvek;
        const framework::TClassInfo& trida;
        QStringList ctene;
    } prvky[] = {
        {"DRV", forest::TDrevina::StaticClass(), QStringList(std::begin(kCteneDRV), std::end(kCteneDRV))},
        {"ETZ", forest::TEtaz::StaticClass(), QStringList(std::begin(kCteneETZ), std::end(kCteneETZ))},
    };
    for (const char* sablona : {"XmlExpNU.dtd", "XmlExpNUDor.dtd", "Xml_Exp.dtd", "Xml_ExpDor.dtd", "Xml_Exp_SOST.dtd",
                                "Xml_Exp_SOSTDor.dtd"}) {
        // Any message from the DTD reader fails the test, even if the opening itself succeeds.
        quindar::TDTDelement dtd([](const QString& h) { ADD_FAILURE() << h.toStdString(); });
        ASSERT_TRUE(dtd.OtevriDTD(kData + QLatin1Char('/') + QLatin1String(sablona)));
        for (const auto& p : prvky) {
            // Selects the element whose attributes the next call lists, so the two belong together
            // in this order.
            dtd.NajdiElement(QLatin1String(p.prvek));
            const QStringList atributy = dtd.Atributy();
            QStringList ocekavane;
            for (const QString& a : p.ctene)
                if (MaVlastnost(p.trida, a))
                    ocekavane << a;
            // Fails when the filter above dropped a name, while the checks below still run on the
            // names that are left.
            EXPECT_EQ(ocekavane, p.ctene) << p.prvek << ": the model lacks some";
            // Only the start is compared; a template may declare further attributes after these.
            // One with too few gives a shorter list and fails.
            EXPECT_EQ(atributy.mid(0, ocekavane.size()), ocekavane) << sablona << " " << p.prvek;
            // The other direction: the further attributes must have a property in the model too.
            for (const QString& a : atributy)
                EXPECT_TRUE(MaVlastnost(p.trida, a)) << sablona << " " << p.prvek << "->" << a.toStdString();
            for (int i = 0; i < p.trida.PropCount(); ++i) {
                const QString jmeno = p.trida.Prop(i).Name;
                // Cutting the four characters of "_XML" gives the attribute's name, HS_XML
                // becoming HS. Plain properties are passed over, as a template need not ask for
                // all of them.
                if (jmeno.endsWith(QLatin1String("_XML"), Qt::CaseInsensitive))
                    EXPECT_TRUE(atributy.contains(jmeno.chopped(4), Qt::CaseInsensitive))
                        << sablona << " " << p.prvek << " does not ask for " << jmeno.toStdString();
            }
        }
    }
}

} // namespace
