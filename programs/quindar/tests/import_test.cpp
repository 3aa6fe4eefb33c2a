// The import: the round trip of the sample, the reader's cases, old files
// with a bare "&", compartments the set holds, files that are no XML.
#include "programs/quindar/tests/beh.h"

#include "framework/kernel/classes.h"
#include "programs/quindar/xml/importxml.h"

#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "storage/paradox98/compartment.h"
#include "unit/core/lesnicelek.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace quindartest;


// The unit's elements with their stored values, one line each.
QStringList Strom(const QString& adresar)
{
    QStringList radky;
    ProjdiCelek(adresar, [&](forest::TObecnyLesniPrvek& e) {
        radky << e.ClassInfo().Name() + QLatin1Char(' ') + storage::UlozeneVlastnosti(e).join(QLatin1Char(' '));
    });
    return radky;
}

QString Hodnota(const QStringList& strom, const QString& trida, const QString& vlastnost)
{
    for (const QString& radek : strom)
        if (radek.startsWith(trida + QLatin1Char(' ')))
            for (const QString& cast : radek.split(QLatin1Char(' ')))
                if (cast.startsWith(vlastnost + QLatin1Char('=')))
                    return cast.mid(vlastnost.size() + 1);
    return QStringLiteral("<chybí>");
}

TEST(ImportXml, ExportImportExportJakoPuvodni)
{
    TCelek vzorek;
    const TBeh prvni = Spust(QStringList{QStringLiteral("--export-xml"), vzorek.Adresar, vzorek.Cil()} + Ciselnik());
    ASSERT_EQ(prvni.Kod, 0) << prvni.Chyby.toStdString();
    const QString xml = prvni.Vystup.trimmed();

    TCelek prazdny(true);
    const TBeh import = Spust(QStringList{QStringLiteral("--import-xml"), xml, prazdny.Adresar} + Ciselnik());
    ASSERT_EQ(import.Kod, 0) << import.Chyby.toStdString();
    EXPECT_TRUE(import.Vystup.startsWith(QStringLiteral("Načtení ze souboru \"%1\" provedeno.").arg(QFileInfo(xml).fileName())));
    const TBeh druhy = Spust(QStringList{QStringLiteral("--export-xml"), prazdny.Adresar, prazdny.Cil()} + Ciselnik());
    ASSERT_EQ(druhy.Kod, 0) << druhy.Chyby.toStdString();

    // A species and its dead standing part in one storey are told apart,
    // and stand 2a1's text of 84 characters comes back whole: the second
    // export is the first but for the table stock the import computes.
    EXPECT_TRUE(QString::fromLatin1(Obsah(xml)).contains(
        QRegularExpression(QStringLiteral("<DRV DR_ZKR=\"BK\" [^>]* ZAST=\"0\" VYSKA=\"28\" TLOUSTKA=\"40\" [^>]* PROC_SOUS=\"100\" "))));
    EXPECT_EQ(BezTabulkoveZasoby(xml), BezTabulkoveZasoby(druhy.Vystup.trimmed()));
}

TEST(ImportXml, CteniHodnotOdkazuAStarychSouboru)
{
    TCelek prazdny(true);
    const QString soubor = prazdny.Koren.filePath(QStringLiteral("maly.xml"));
    // Apostrophes and quotes alike, blanks around "=", references decoded,
    // the old writer's bare "&", comments and the header skipped, an empty
    // KAT, an afforestation row named by DR_ZAL, a DIL before its ODD.
    ZapisSoubor(soubor,
                "<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r\n<?ISLH 2010 LHP $ ?>\r\n"
                "<!DOCTYPE DATAISLH SYSTEM \"1.dtd\">\r\n<DATAISLH>\r\n"
                "<!-- komentář -->\r\n"
                "  <LHC LHC_KOD = '612403' LHC_NAZ=\"O&apos;Brien &quot;a&quot; &lt;1&gt; R&D &#382;\"/>\r\n"
                "  <ODD ODD=\"7\">\r\n"
                "    <DIL DIL=\"a\">\r\n"
                "      <POR POR=\"1\" POR_TEXT=\"prvni@$&amp;druhy\">\r\n"
                "        <KAT/>\r\n"
                "        <KAT KATEGORIE=\"10\"/>\r\n"
                "        <PSK PSK=\"1a1\" PSK_P=\"2.00\" LT=\"5K2\">\r\n"
                "          <ETZ ETAZ=\"1\" VEK=\"0\" ZAKM=\"10\" ZAL_DRUH=\"1\" ZAL_P_Zevlo=\"1.5\">\r\n"
                "            <ZAL DR_ZAL=\"BK\" ZAL_DR_P=\"40\" ZAL_P=\"0\"/>\r\n"
                "          </ETZ>\r\n"
                "        </PSK>\r\n"
                "      </POR>\r\n"
                "    </DIL>\r\n"
                "  </ODD>\r\n"
                "</DATAISLH>\r\n");
    const TBeh beh = Spust(QStringList{QStringLiteral("--import-xml"), soubor, prazdny.Adresar} + Ciselnik());
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    const QStringList strom = Strom(prazdny.Adresar);
    EXPECT_TRUE(strom.first().contains(QStringLiteral("LHC_NAZ=O'Brien \"a\" <1> R&D ž"))) << strom.first().toStdString();
    EXPECT_EQ(Hodnota(strom, QStringLiteral("TKategorie1"), QStringLiteral("KATEGORIE")), QStringLiteral("10"));
    EXPECT_EQ(Hodnota(strom, QStringLiteral("TZalesneni"), QStringLiteral("ZAL_DR")), QStringLiteral("BK"));
    EXPECT_EQ(Hodnota(strom, QStringLiteral("TZalesneni"), QStringLiteral("ZAL_P")), QStringLiteral("0.6"));
}

// Texts longer than their columns: a stand description of 350 characters
// goes on in further note rows and comes back whole; a unit name of 41
// characters, which LHC_NAZ (40) cannot hold, is refused and named with
// its column and width, not cut.
TEST(ImportXml, DlouheTextyCeleNeboOdmitnute)
{
    QString popis;
    for (int i = 0; popis.size() < 350; ++i)
        popis += QStringLiteral("veta cislo %1 popisu porostu. ").arg(i);
    popis.truncate(350);
    const auto soubor = [](const QString& nazev, const QString& text) {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<DATAISLH>\r\n"
                              "  <LHC LHC_KOD=\"612403\" LHC_NAZ=\"%1\"/>\r\n"
                              "  <ODD ODD=\"7\"><DIL DIL=\"a\"><POR POR=\"1\" POR_TEXT=\"%2\"><PSK PSK=\"7a1\" PSK_P=\"1.00\"/></POR></DIL></ODD>\r\n"
                              "</DATAISLH>\r\n")
            .arg(nazev, text)
            .toUtf8();
    };
    TCelek prazdny(true);
    const TBeh beh = prazdny.Importuj(soubor(QString(40, QLatin1Char('n')), popis));
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    EXPECT_EQ(Hodnota(Strom(prazdny.Adresar), QStringLiteral("TPorost"), QStringLiteral("POR_TEXT_Vse")), popis.section(QLatin1Char(' '), 0, 0));
    const TBeh vystup = Spust(QStringList{QStringLiteral("--export-xml"), prazdny.Adresar, prazdny.Cil()} + Ciselnik());
    ASSERT_EQ(vystup.Kod, 0) << vystup.Chyby.toStdString();
    EXPECT_TRUE(Obsah(vystup.Vystup.trimmed()).contains(QStringLiteral("POR_TEXT=\"%1\"").arg(popis.trimmed()).toLatin1()))
        << Obsah(vystup.Vystup.trimmed()).toStdString();

    TCelek dalsi(true);
    const TBeh nazev = dalsi.Importuj(soubor(QString(41, QLatin1Char('n')), QStringLiteral("krátký")));
    EXPECT_NE(nazev.Kod, 0);
    EXPECT_TRUE((nazev.Chyby + nazev.Vystup).contains(QStringLiteral("má 41 znaků, sloupec LHC_NAZ tabulky LHC.DB jich pojme 40")))
        << nazev.Chyby.toStdString() << nazev.Vystup.toStdString();
}

TEST(ImportXml, HolyAmpersandStarehoZapisovace)
{
    TCelek prazdny(true);
    const QString soubor = prazdny.Koren.filePath(QStringLiteral("stary.xml"));
    ZapisSoubor(soubor, "<DATAISLH><LHC LHC_KOD=\"1\" LHC_NAZ=\"Lesy & spol\"/><ODD ODD=\"1\"><DIL DIL=\"a\">"
                        "<POR POR=\"1\"/></DIL></ODD></DATAISLH>");
    const TBeh beh = Spust(QStringList{QStringLiteral("--import-xml"), soubor, prazdny.Adresar} + Ciselnik());
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    EXPECT_TRUE(Strom(prazdny.Adresar).first().contains(QStringLiteral("LHC_NAZ=Lesy & spol")));
}

TEST(ImportXml, EntityDokumentuSeNerozvinou)
{
    TCelek prazdny(true);
    const TBeh beh = prazdny.Importuj("<?xml version=\"1.0\"?>\n<!DOCTYPE DATAISLH [\n<!ENTITY x \"Rozsireny\">\n]>\n"
                                      "<DATAISLH><LHC LHC_KOD=\"1\" LHC_NAZ=\"A&x;B &lt;\"/><ODD ODD=\"1\"/></DATAISLH>");
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    EXPECT_TRUE(Strom(prazdny.Adresar).first().contains(QStringLiteral("LHC_NAZ=A&x;B <")));
    // Entities that would grow without bound: refused.
    QByteArray rostouci = "<?xml version=\"1.0\"?>\n<!DOCTYPE DATAISLH [\n<!ENTITY a \"aaaaaaaaaaaaaaaa\">\n";
    for (char e = 'b'; e <= 'h'; ++e)
        rostouci += QByteArray("<!ENTITY ") + e + " \"" + QByteArray("&") + char(e - 1) + ";" + QByteArray("&") +
                    char(e - 1) + ";&" + char(e - 1) + ";&" + char(e - 1) + ";&" + char(e - 1) + ";&" + char(e - 1) +
                    ";&" + char(e - 1) + ";&" + char(e - 1) + ";&" + char(e - 1) + ";&" + char(e - 1) + ";\">\n";
    rostouci += "]>\n<DATAISLH><LHC LHC_KOD=\"1\" LHC_NAZ=\"&h;\"/></DATAISLH>";
    const TBeh odmitnuto = prazdny.Importuj(rostouci, QStringLiteral("rostouci.xml"));
    EXPECT_TRUE(odmitnuto.Kod == 0 || odmitnuto.Chyby.contains(QStringLiteral("není platné XML"))) << odmitnuto.Chyby.toStdString();
    EXPECT_FALSE(Strom(prazdny.Adresar).first().contains(QStringLiteral("aaaaaaaaaaaaaaaaa")));
}

TEST(ImportXml, OddeleniKtereSadaMaSeNepripojuje)
{
    TCelek prazdny(true);
    const QString soubor = prazdny.Koren.filePath(QStringLiteral("dve.xml"));
    ZapisSoubor(soubor, "<DATAISLH><LHC LHC_KOD=\"1\"/>"
                        "<ODD ODD=\"1\"><DIL DIL=\"a\"><POR POR=\"1\"/></DIL></ODD>"
                        "<ODD ODD=\"2\"><DIL DIL=\"a\"><POR POR=\"1\"/><POR POR=\"2\"/></DIL></ODD></DATAISLH>");
    const QStringList prikaz = QStringList{QStringLiteral("--import-xml"), soubor, prazdny.Adresar} + Ciselnik();
    ASSERT_EQ(Spust(prikaz).Kod, 0);
    const QStringList poPrvnim = Strom(prazdny.Adresar);
    // Kept ("Ne" to the emptying): each compartment told once, none doubled.
    const TBeh znovu = Spust(prikaz);
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby.toStdString();
    EXPECT_EQ(znovu.Chyby.count(QStringLiteral("Oddělení 1 ve zdroji již je, nebylo načteno.")), 1);
    EXPECT_EQ(znovu.Chyby.count(QStringLiteral("Oddělení 2 ve zdroji již je, nebylo načteno.")), 1);
    EXPECT_EQ(Strom(prazdny.Adresar), poPrvnim);
    // Emptied first: read again whole.
    const TBeh vymazano = Spust(prikaz + QStringList{QStringLiteral("--vymazat")});
    ASSERT_EQ(vymazano.Kod, 0);
    EXPECT_FALSE(vymazano.Chyby.contains(QStringLiteral("ve zdroji již je")));
    EXPECT_EQ(Strom(prazdny.Adresar), poPrvnim);
}

TEST(ImportXml, ZalesneniEtazeRozdeleneDleProcent)
{
    // The storey's area to be afforested is read first; its rows without an
    // area of their own take their shares of it.
    TCelek prazdny(true);
    const TBeh beh = prazdny.Importuj("<DATAISLH><LHC LHC_KOD=\"1\"/><ODD ODD=\"1\"><DIL DIL=\"a\"><POR POR=\"1\">"
                                      "<PSK PSK=\"1a1\" PSK_P=\"2.00\"><ETZ ETAZ=\"1\" VEK=\"0\" ZAL_DRUH=\"1\" ZAL_P=\"1.5\">"
                                      "<ZAL DR_ZAL=\"BK\" ZAL_DR_P=\"40\" ZAL_P=\"0\"/><ZAL DR_ZAL=\"SM\" ZAL_DR_P=\"60\" ZAL_P=\"0\"/>"
                                      "</ETZ></PSK></POR></DIL></ODD></DATAISLH>");
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    QStringList plochy;
    ProjdiCelek(prazdny.Adresar, [&](forest::TObecnyLesniPrvek& e) {
        if (e.Is<forest::TZalesneni>())
            plochy << e.GetPropertyAsString(QStringLiteral("ZAL_DR")) + QLatin1Char(' ') + e.GetPropertyAsString(QStringLiteral("ZAL_P"));
    });
    EXPECT_EQ(plochy, (QStringList{QStringLiteral("BK 0.6"), QStringLiteral("SM 0.9")}));
    const TBeh vyvoz = Spust(QStringList{QStringLiteral("--export-xml"), prazdny.Adresar, prazdny.Cil()} + Ciselnik());
    ASSERT_EQ(vyvoz.Kod, 0) << vyvoz.Chyby.toStdString();
    const QByteArray xml = Obsah(vyvoz.Vystup.trimmed());
    EXPECT_TRUE(xml.contains("ZAL_DRUH=\"1\" ZAL_P=\"1.50\">")) << xml.constData();
    EXPECT_TRUE(xml.contains("<ZAL DR_ZAL=\"BK\" ZAL_DR_P=\"40\" ZAL_P=\"0.6\" ZAL_DRUH=\"1\"/>"));
    EXPECT_TRUE(xml.contains("<ZAL DR_ZAL=\"SM\" ZAL_DR_P=\"60\" ZAL_P=\"0.9\" ZAL_DRUH=\"1\"/>"));
}

// An empty number is an attribute left out: stored as without it, nothing
// said. The edges of what a unit holds, and the damage row's empty DR_ZKR
// that the writer leaves, pass.
TEST(ImportXml, PrazdneCisloJakoVynechaneAHraniceRozsahu)
{
    const auto soubor = [](const QByteArray& psk, const QByteArray& drv) {
        return "<DATAISLH><LHC LHC_KOD=\"1\"/><ODD ODD=\"1\"><DIL DIL=\"a\"><POR POR=\"1\"><PSK PSK=\"1a1\" " + psk +
               "><ETZ ETAZ=\"1\" VEK=\"40\" ETAZ_PP=\"0.0001\"><DRV DR_ZKR=\"SM\" " + drv +
               "><POS DR_ZKR=\"\" POSKOZ_D=\"1\"/></DRV></ETZ></PSK></POR></DIL></ODD></DATAISLH>";
    };
    TCelek prazdne(true);
    // (A stand group's area is the one number a file must give.)
    const TBeh beh = prazdne.Importuj(soubor("PSK_P=\"2\" LT=\"\"", "ZAST=\"\" DR_ZAS_CEL=\"\" HMOT=\"\""));
    ASSERT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
    EXPECT_FALSE(beh.Chyby.contains(QStringLiteral("nejde načíst"))) << beh.Chyby.toStdString();
    TCelek bez(true);
    ASSERT_EQ(bez.Importuj(soubor("PSK_P=\"2\"", "")).Kod, 0);
    EXPECT_EQ(Strom(prazdne.Adresar), Strom(bez.Adresar));

    TCelek hranice(true);
    const TBeh krajni = hranice.Importuj(soubor("PSK_P=\"999999999.9999\"", "ZAST=\"2147483647\""));
    ASSERT_EQ(krajni.Kod, 0) << krajni.Chyby.toStdString();
    EXPECT_EQ(Hodnota(Strom(hranice.Adresar), QStringLiteral("TDrevina"), QStringLiteral("ZAST")), QStringLiteral("2147483647"));
}

TEST(ImportXml, DoKopiePrazdneSablonySady)
{
    // The template set copied whole (ZDROJ with its PHS beside it) takes
    // the sample's export, code lists and all, and opens afterwards.
    TCelek vzorek;
    const TBeh vyvoz = Spust(QStringList{QStringLiteral("--export-xml"), vzorek.Adresar, vzorek.Cil()} + Ciselnik());
    ASSERT_EQ(vyvoz.Kod, 0) << vyvoz.Chyby.toStdString();
    QTemporaryDir koren;
    for (const char* adresar : {"ZDROJ", "PHS"})
        Kopiruj(kVzorky + QStringLiteral("/PRAZDDATA/") + QLatin1String(adresar), koren.filePath(QLatin1String(adresar)));
    const QString cil = koren.filePath(QStringLiteral("ZDROJ"));
    const TBeh import = Spust(QStringList{QStringLiteral("--import-xml"), vyvoz.Vystup.trimmed(), cil} + Ciselnik());
    ASSERT_EQ(import.Kod, 0) << import.Chyby.toStdString();
    int porostu = 0;
    ProjdiCelek(cil, [&](forest::TObecnyLesniPrvek& e) { porostu += e.Is<forest::TPorost>(); });
    EXPECT_EQ(porostu, 25);
    EXPECT_EQ(Spust(QStringList{QStringLiteral("--export-xml"), cil, koren.filePath(QStringLiteral("VYSTUP"))} + Ciselnik()).Kod, 0);
}

TEST(ImportXml, SouborKteryNeexistuje)
{
    TCelek prazdny(true);
    const TBeh chybi = Spust(QStringList{QStringLiteral("--import-xml"), prazdny.Koren.filePath(QStringLiteral("neni.xml")),
                                         prazdny.Adresar});
    EXPECT_EQ(chybi.Kod, 1);
    EXPECT_TRUE(chybi.Chyby.contains(QStringLiteral("neexistuje!")));
}

} // namespace

namespace {

using namespace quindartest;

// Exports cut and damaged at fixed places: each read ends with a message or
// a whole import, never a crash (the sanitizer builds run them too).
TEST(ImportXml, PoskozeneExportyBezPadu)
{
    TCelek vzorek;
    const TBeh export_ = Spust(QStringList{QStringLiteral("--export-xml"), vzorek.Adresar, vzorek.Cil()} + Ciselnik());
    ASSERT_EQ(export_.Kod, 0);
    const QByteArray puvodni = Obsah(export_.Vystup.trimmed());
    ASSERT_GT(puvodni.size(), 1000);
    std::vector<QByteArray> mutace;
    for (int dil : {3, 11, 29})
        mutace.push_back(puvodni.left(puvodni.size() * dil / 31));
    for (int dil : {5, 23}) {
        QByteArray poskozeny = puvodni;
        const qsizetype kde = poskozeny.size() * dil / 31;
        for (char znak : {'<', '"', '\0'}) {
            poskozeny[kde] = znak;
            mutace.push_back(poskozeny);
        }
    }
    TCelek prazdny(true);
    const QString soubor = prazdny.Koren.filePath(QStringLiteral("mutace.xml"));
    for (size_t i = 0; i < mutace.size(); ++i) {
        QFile f(soubor);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(mutace[i]);
        f.close();
        const TBeh beh = Spust(QStringList{QStringLiteral("--import-xml"), soubor, prazdny.Adresar,
                                           QStringLiteral("--vymazat")} +
                               Ciselnik());
        EXPECT_TRUE(beh.Kod == 0 || (beh.Kod == 1 && beh.Chyby.contains(QStringLiteral("není platné XML")))) << i;
    }
}

} // namespace

namespace {

using namespace quindartest;

// The reader is a registered model-file loader: made by its class name, it
// tells the size of what it read.
TEST(ImportXml, CtenarJeRegistrovanyNacitac)
{
    quindar::RegisterQuindarClasses();
    std::unique_ptr<framework::TElement> prvek(framework::CreateElementByName(QStringLiteral("TLHC_XMLLoader")));
    auto* ctenar = dynamic_cast<quindar::TLHC_XMLLoader*>(prvek.get());
    ASSERT_NE(ctenar, nullptr);
    EXPECT_TRUE(ctenar->Is<framework::TVardoLoader>());
    TCelek prazdny(true);
    const QString soubor = prazdny.Koren.filePath(QStringLiteral("a.xml"));
    ZapisSoubor(soubor, "<DATAISLH/>");
    ctenar->FileName = soubor;
    ctenar->DoIt();
    EXPECT_EQ(ctenar->GetPropertyAsString(QStringLiteral("XMLSize")), QStringLiteral("11"));
}

} // namespace
