// Binding the unit object to the source of its recorded kind, writing the
// header back by kind, and the unit's forest-record set.
#include "forest/records/lhevidence.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/row/evidencejednotky.h"
#include "forest/row/kolonkadotazu.h"
#include "forest/row/lhcprezcele.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/fst/fstwriter.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox97/ovr97.h"
#include "storage/paradox97/tests/fixture97.h"
#include "unit/core/unittools.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "storage/paradox98/tests/fixture.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

// A digest of every file of a directory, to tell that nothing was written.
QByteArray Otisk(const QString& adresar)
{
    QCryptographicHash h(QCryptographicHash::Sha1);
    for (const QFileInfo& f : QDir(adresar).entryInfoList(QDir::Files, QDir::Name)) {
        QFile soubor(f.filePath());
        if (soubor.open(QIODevice::ReadOnly))
            h.addData(f.fileName().toUtf8() + soubor.readAll());
    }
    return h.result();
}

void Fst(const QString& adresar)
{
    QDir().mkpath(adresar);
    QString chyba;
    for (const auto& [jmeno, sloupce, radek] :
         {std::tuple{"LHC.FST", QStringList{"LHC_KOD", "LHC_NAZ"}, QStringList{"601", "Horní Les"}},
          std::tuple{"PP.FST", QStringList{"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ZAST"},
                     QStringList{"601", "1", "a", "1", "1", "1", "SM", "100"}},
          std::tuple{"BZL.FST", QStringList{"ODD", "DIL", "POR", "BZL", "BZL_P"}, QStringList{"2", "c", "1", "3", "1.50"}},
          std::tuple{"JP.FST", QStringList{"ODD", "DIL", "POR", "JP", "JP_P"}, QStringList{"4", "", "", "1", "0.30"}}}) {
        storage::TZapisovacDatFST z(QDir(adresar).filePath(QLatin1String(jmeno)), sloupce);
        z.PridejRadek(radek);
        ASSERT_TRUE(z.Dokonci(chyba)) << chyba.toStdString();
    }
    ASSERT_TRUE(storage::ZapisKatalogFST(adresar, QStringLiteral("1999"), chyba));
}

// The classes registered, the sample set `vzorek` copied to DATA/`jako` of
// the directory (its path answered) and the unit's settings for it in `n`.
QString KopieVzorku(const QTemporaryDir& tmp, forest::TNastaveniCelku& n, const char* vzorek = "ZDROJ",
                    const char* jako = "ZDROJ")
{
    storagetest::RegistrujTridy();
    const QString kopie = tmp.filePath(QStringLiteral("DATA/") + QLatin1String(jako));
    storagetest::Kopiruj(storagetest::Vzorky() + QLatin1Char('/') + QLatin1String(vzorek), kopie);
    n.AdresarNastaveni = tmp.path();
    n.AdresarCiselniku = storagetest::Ciselnik();
    return kopie;
}

// Each kind recorded by the recognition, then bound: the header is read,
// an edit of it is dropped by binding again, and only kind 2 writes the
// header back into its set.
TEST(UnitBinding, ByRecordedKind)
{
    storagetest::RegistrujTridy();
    QTemporaryDir tmp;
    const QString data = tmp.filePath(QStringLiteral("DATA"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), data + QStringLiteral("/ZDROJ"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), data + QStringLiteral("/PHS"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ97"), tmp.filePath(QStringLiteral("ZDROJ97")));
    Fst(tmp.filePath(QStringLiteral("FST98")));
    // Both Paradox sets lie beside a management-set directory with the
    // Velbor edition on; only the second generation knows editions.
    for (const QString& phs : {data + QStringLiteral("/PHS"), tmp.filePath(QStringLiteral("PHS"))}) {
        QDir().mkpath(phs);
        platform::IniFile(phs + QStringLiteral("/phs.ini"))
            .WriteString(QStringLiteral("ObecneParametry"), QStringLiteral("VerzeProVelbor"), QStringLiteral("ano"));
    }
    QDir().mkpath(tmp.filePath(QStringLiteral("prazdny")));
    QDir().mkpath(tmp.filePath(QStringLiteral("GMB-Oracle")));

    struct {
        QString adresar;
        int druh;
        bool pripojen;   // the unit binds the source itself
        bool zapisuje;   // the header goes back into the source (and the editions come from it)
        bool paradox;    // the source's directory names the data
    } const pripady[] = {
        {data + QStringLiteral("/ZDROJ"), forest::kZdrojParadox98, true, true, true},
        {tmp.filePath(QStringLiteral("ZDROJ97")), forest::kZdrojParadox97, true, false, true},
        {tmp.filePath(QStringLiteral("FST98")), forest::kZdrojFST98, true, false, false},
        {tmp.filePath(QStringLiteral("prazdny")), forest::kZdrojNerozpoznan, false, false, false},
        {tmp.filePath(QStringLiteral("GMB-Oracle")), 9, false, false, false},
        {QStringLiteral("ALIAS"), 5, false, false, false},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.adresar.toStdString());
        forest::TNastaveniCelku n;
        n.AdresarNastaveni = tmp.path();
        n.AdresarCiselniku = storagetest::Ciselnik();
        forest::TLesniCelek celek(n);
        ASSERT_EQ(celek.ZjistiZdrojDat(false, c.adresar, true), c.druh);
        QString chyba;
        ASSERT_EQ(celek.PripojDleZdroje(chyba), c.pripojen) << chyba.toStdString();
        EXPECT_EQ(celek.ZdrojNazev(), c.paradox ? c.adresar : QStringLiteral("Pěkná blbost"));
        EXPECT_EQ(celek.AdresarTabulky_TBSepMaj(), c.paradox ? c.adresar + QStringLiteral("/TBSepMaj.DB") : QString());
        // Every source here has a PHS directory beside it; only the Paradox
        // sets take it.
        EXPECT_EQ(celek.PHSNazev().isEmpty(), !c.paradox);
        if (!c.pripojen) {
            EXPECT_TRUE(chyba.isEmpty());
            EXPECT_EQ(celek.LHC(), nullptr);
            EXPECT_TRUE(celek.UlozLHCDleZdroje(chyba)); // nothing to write
            // Nothing loads, so the walk is at its end at once, and there is
            // no compartment list.
            EXPECT_TRUE(celek.JeKonecOddeleni());
            QStringList zpravy;
            EXPECT_EQ(celek.NactiDalsiOddeleni(zpravy), nullptr);
            EXPECT_EQ(celek.NactiOddeleniCislo(QStringLiteral("1"), zpravy), nullptr);
            platform::ScriptedInteraction ui;
            EXPECT_EQ(celek.GetSeznamOddeleni(), nullptr);
            EXPECT_EQ(ui.Texts(QStringLiteral("error")), QStringList{QStringLiteral("Neumím načíst seznam oddělení.")});
            continue;
        }
        // Every bound kind lists its compartments, the numbers padded to 3.
        const QStringList* seznam = celek.GetSeznamOddeleni();
        ASSERT_NE(seznam, nullptr);
        EXPECT_FALSE(seznam->isEmpty());
        for (const QString& cislo : *seznam)
            EXPECT_EQ(cislo.size(), 3) << cislo.toStdString();
        forest::TLHC* lhc = celek.LHC();
        ASSERT_NE(lhc, nullptr);
        EXPECT_EQ(lhc->VerzeProVelbor, c.zapisuje);
        EXPECT_FALSE(lhc->VerzeProMirtal);
        const QString nazev = lhc->LHC_NAZ;
        EXPECT_FALSE(nazev.isEmpty());
        QStringList zpravy;
        QStringList prubeh;
        celek.RadkaPrubehu = [&prubeh](const QString& text) { prubeh << text; };
        ASSERT_NE(celek.NactiDalsiOddeleni(zpravy), nullptr);
        // Only the Paradox sets report the compartment on the progress line.
        const QString ohlaseni = c.druh == forest::kZdrojParadox97 ? QStringLiteral("Z zevlu 97 načteno oddělení ")
                                                                   : QStringLiteral("Z zevlu 98 načteno oddělení ");
        ASSERT_EQ(prubeh.size(), c.paradox ? 1 : 0);
        if (c.paradox)
            EXPECT_TRUE(prubeh[0].startsWith(ohlaseni)) << prubeh[0].toStdString();

        // Binding again reads the header back; the tree stays.
        lhc->LHC_NAZ = QStringLiteral("Změněný název");
        ASSERT_TRUE(celek.PripojDleZdroje(chyba)) << chyba.toStdString();
        EXPECT_EQ(celek.LHC(), lhc);
        EXPECT_EQ(lhc->LHC_NAZ, nazev);
        EXPECT_NE(celek.NactiDalsiOddeleni(zpravy), nullptr); // the walk starts anew

        lhc->LHC_NAZ = QStringLiteral("Změněný název");
        const QByteArray pred = Otisk(c.adresar);
        ASSERT_TRUE(celek.UlozLHCDleZdroje(chyba)) << chyba.toStdString();
        EXPECT_EQ(Otisk(c.adresar) != pred, c.zapisuje);
        ASSERT_TRUE(celek.PripojDleZdroje(chyba));
        EXPECT_EQ(lhc->LHC_NAZ, c.zapisuje ? QStringLiteral("Změněný název") : nazev);
    }
}

// The compartment list of a set whose ODDELENI.DB holds 123, 5, 12 and 12
// again: each number once, right-aligned in 3 characters, in order; the
// list is kept until it is rebuilt, building it leaves the walk where it
// was, and a new walk starts at the first compartment again.
TEST(UnitBinding, CompartmentListIsSortedPaddedAndKeptUntilRebuilt)
{
    storagetest::RegistrujTridy();
    QTemporaryDir tmp;
    const QString zdroj = tmp.filePath(QStringLiteral("DATA/ZDROJ"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), zdroj);
    const auto pridej = [&](const char* tabulka, std::initializer_list<std::pair<const char*, QVariant>> hodnoty) {
        platform::db::TTable t;
        t.SetDatabaseName(zdroj);
        t.SetTableName(QLatin1String(tabulka));
        t.Open();
        t.Append();
        for (const auto& [sloupec, hodnota] : hodnoty)
            t.FieldByName(QLatin1String(sloupec)).SetValue(hodnota);
        t.Post();
    };
    pridej("LHC.DB", {{"ID", 1}, {"LHC_KOD", 100}, {"LHC_NAZ", QStringLiteral("Seznam")}});
    int id = 0;
    for (int odd : {123, 5, 12, 12})
        pridej("ODDELENI.DB", {{"VAZBA", 1}, {"ODD", odd}, {"ID", ++id}});
    forest::TNastaveniCelku n;
    n.AdresarNastaveni = tmp.path();
    n.AdresarCiselniku = storagetest::Ciselnik();
    forest::TLesniCelek celek(n);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    QStringList prubeh;
    celek.RadkaPrubehu = [&prubeh](const QString& text) { prubeh << text; };
    QStringList zpravy;
    forest::TOddeleni* prvni = celek.NactiDalsiOddeleni(zpravy);
    ASSERT_NE(prvni, nullptr);
    EXPECT_EQ(prubeh, QStringList{QStringLiteral("Z zevlu 98 načteno oddělení 5")});
    const QStringList ocekavany{QStringLiteral("  5"), QStringLiteral(" 12"), QStringLiteral("123")};
    const QStringList* seznam = celek.GetSeznamOddeleni();
    ASSERT_NE(seznam, nullptr);
    EXPECT_EQ(*seznam, ocekavany);
    // The walk (in the table's key order) goes on where it stood.
    EXPECT_EQ(prvni->ODD, 5);
    forest::TOddeleni* druhe = celek.NactiDalsiOddeleni(zpravy);
    ASSERT_NE(druhe, nullptr);
    EXPECT_EQ(druhe->ODD, 12);

    // A compartment added to the table shows only once the list is rebuilt.
    pridej("ODDELENI.DB", {{"VAZBA", 1}, {"ODD", 7}, {"ID", ++id}});
    EXPECT_EQ(*celek.GetSeznamOddeleni(), ocekavany);
    const QStringList* novy = celek.ObnovSeznamOddeleni();
    ASSERT_NE(novy, nullptr);
    EXPECT_EQ(*novy, (QStringList{QStringLiteral("  5"), QStringLiteral("  7"), QStringLiteral(" 12"), QStringLiteral("123")}));

    // A new walk loads the first compartment again and then each in turn.
    forest::TOddeleni* znovu = celek.ZacniProchazeni(zpravy);
    ASSERT_NE(znovu, nullptr);
    EXPECT_EQ(znovu->ODD, 5);
    QList<int> dalsi;
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
        dalsi << odd->ODD;
    EXPECT_EQ(dalsi, (QList<int>{7, 12, 123})); // the second 12 is reported, not loaded
    EXPECT_TRUE(celek.JeKonecOddeleni());
    EXPECT_EQ(prubeh.size(), 6); // one text per compartment loaded
    EXPECT_EQ(prubeh.last(), QStringLiteral("Z zevlu 98 načteno oddělení 123"));
}

// A progress window that notes what the unit asks of it.
class TZaznamOkna : public forest::TOknoPrubehu {
public:
    void Zacni(const QString& titulek, int maximum) override { kroky << titulek + QStringLiteral(" / ") + QString::number(maximum); }
    void Posun(int hodnota) override { kroky << QString::number(hodnota); }
    void Skonci() override { kroky << QStringLiteral("konec"); }
    QStringList kroky;
};

// A unit (settings in `nastaveni`, the sample code lists) that shows its
// progress in `okno`, opened on `adresar`; nullptr when it does not open.
std::unique_ptr<forest::TLesniCelek> OtevrenySOknem(const QString& nastaveni, const QString& adresar, TZaznamOkna& okno)
{
    forest::TNastaveniCelku n;
    n.AdresarNastaveni = nastaveni;
    n.AdresarCiselniku = storagetest::Ciselnik();
    auto celek = std::make_unique<forest::TLesniCelek>(n);
    celek->OknoPrubehu = &okno;
    QString chyba;
    if (!celek->Otevri(adresar, chyba)) {
        ADD_FAILURE() << chyba.toStdString();
        return nullptr;
    }
    return celek;
}

// Reading the compartment list of a Paradox set shows the program's
// progress window over the rows of ODDELENI.DB (moved every 10 rows) and
// closes it; each generation has its title.
TEST(UnitBinding, CompartmentListShowsTheProgressWindow)
{
    storagetest::RegistrujTridy();
    QTemporaryDir tmp;
    const QString zdroj = tmp.filePath(QStringLiteral("DATA/ZDROJ"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), zdroj);
    {
        platform::db::TTable t;
        t.SetDatabaseName(zdroj);
        t.SetTableName(QStringLiteral("LHC.DB"));
        t.Open();
        t.Append();
        t.FieldByName(QStringLiteral("ID")).SetAsInteger(1);
        t.FieldByName(QStringLiteral("LHC_KOD")).SetAsInteger(100);
        t.Post();
        platform::db::TTable odd;
        odd.SetDatabaseName(zdroj);
        odd.SetTableName(QStringLiteral("ODDELENI.DB"));
        odd.Open();
        for (int i = 1; i <= 25; ++i) {
            odd.Append();
            odd.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(1);
            odd.FieldByName(QStringLiteral("ODD")).SetAsInteger(i);
            odd.FieldByName(QStringLiteral("ID")).SetAsInteger(i);
            odd.Post();
        }
    }
    struct TPripad {
        QString Adresar;
        QStringList Kroky;
    };
    const TPripad pripady[] = {
        {zdroj,
         {QStringLiteral("Načítám  seznam oddělení z zevlu98 / 25"), QStringLiteral("10"), QStringLiteral("20"),
          QStringLiteral("konec")}},
        {storagetest::Vzorky() + QStringLiteral("/ZDROJ97"),
         {QStringLiteral("Načítám  seznam oddělení z zevlu97 / 4"), QStringLiteral("konec")}},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.Adresar.toStdString());
        TZaznamOkna okno;
        const std::unique_ptr<forest::TLesniCelek> celek = OtevrenySOknem(tmp.path(), p.Adresar, okno);
        ASSERT_NE(celek, nullptr);
        ASSERT_NE(celek->GetSeznamOddeleni(), nullptr);
        EXPECT_EQ(okno.kroky, p.Kroky);
        okno.kroky.clear();
        celek->GetSeznamOddeleni(); // kept: read once
        EXPECT_TRUE(okno.kroky.isEmpty());
    }
}

// An exchange directory shows the window while its index is built from
// PP.FST (moved every 50 lines) and while each compartment loads.
TEST(UnitBinding, ExchangeFilesShowTheProgressWindow)
{
    storagetest::RegistrujTridy();
    QTemporaryDir tmp;
    const QString adresar = tmp.filePath(QStringLiteral("FST98"));
    Fst(adresar);
    {
        // 120 lines: compartments 1 to 3 of 40 stands each.
        const QStringList sloupce{"LHC_KOD", "ODD", "DIL", "POR", "PSK", "ETAZ", "DR_ZKR", "ZAST"};
        storage::TZapisovacDatFST z(QDir(adresar).filePath(QStringLiteral("PP.FST")), sloupce);
        for (int odd = 1; odd <= 3; ++odd)
            for (int por = 1; por <= 40; ++por)
                z.PridejRadek({QStringLiteral("601"), QString::number(odd), QStringLiteral("a"), QString::number(por),
                               QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("SM"), QStringLiteral("100")});
        QString chyba;
        ASSERT_TRUE(z.Dokonci(chyba)) << chyba.toStdString();
    }
    TZaznamOkna okno;
    const std::unique_ptr<forest::TLesniCelek> celek = OtevrenySOknem(tmp.path(), adresar, okno);
    ASSERT_NE(celek, nullptr);
    EXPECT_EQ(okno.kroky, (QStringList{QStringLiteral("Načítám seznam oddělení v PLAVA / 120"), QStringLiteral("50"),
                                       QStringLiteral("100"), QStringLiteral("konec")}));
    okno.kroky.clear();
    QStringList zpravy;
    forest::TOddeleni* odd = celek->NactiDalsiOddeleni(zpravy);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->ODD, 1);
    // Moved every 10 lines of PP.FST.
    EXPECT_EQ(okno.kroky, (QStringList{QStringLiteral("Načítám  z PLAVA98 oddělení 1 / 1000"), QStringLiteral("10"),
                                       QStringLiteral("20"), QStringLiteral("30"), QStringLiteral("40"),
                                       QStringLiteral("konec")}));
}

TEST(UnitBinding, AFreshUnitAndItsDirectories)
{
    forest::TLesniCelek celek;
    EXPECT_TRUE(celek.JakBylNacten().isEmpty());
    EXPECT_EQ(celek.ZdrojNazev(), QStringLiteral("Pěkná blbost"));
    EXPECT_TRUE(celek.PHSNazev().isEmpty());
    EXPECT_TRUE(celek.AdresarTabulky_TBSepMaj().isEmpty());
    EXPECT_EQ(celek.stareOddeleni(), -1);
    EXPECT_EQ(celek.LHC(), nullptr);
    QString chyba;
    EXPECT_TRUE(celek.UlozLHCDleZdroje(chyba)); // kind 7: nothing to write
    celek.SetAdresarMapy(QStringLiteral("D:\\MAPY"));
    EXPECT_EQ(celek.AdresarMapy(), QStringLiteral("D:\\MAPY"));
    // The standard directory's PLAVA subdirectory (the rule the export
    // shares): the GMB one only for the INI name in capitals.
    struct {
        const char* ini;
        const char* plava;
    } const pripady[] = {{"C:\\STD\\GMB.INI", "\\PLAVAGMB"}, {"C:\\STD\\gmb.ini", "\\PLAVA"}, {"", "\\PLAVA"},
                         {"C:\\GMB.INIX", "\\PLAVAGMB"}, {"GMB.INI", "\\PLAVA"}, {"/std/GMB.INI", "\\PLAVAGMB"}};
    for (const auto& c : pripady) {
        celek.SetAdrStandardIniFile(QLatin1String(c.ini));
        EXPECT_EQ(celek.AdresarPlavau(), QLatin1String(c.plava)) << c.ini;
    }
}

// The management-set directory follows how the unit says it was loaded:
// the Paradox sets' from their data module (on a directory that exists),
// else the auxiliary data directory of the unit's entry in a list of units.
TEST(UnitBinding, TheManagementSetDirectoryFollowsHowTheUnitWasLoaded)
{
    QTemporaryDir tmp;
    forest::TNastaveniCelku n;
    const QString zdroj = KopieVzorku(tmp, n);
    const QString phs = tmp.filePath(QStringLiteral("DATA/PHS"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), phs);
    const QString pomocna = tmp.filePath(QStringLiteral("POMDAT"));
    struct {
        const char* jak;
        bool sPomocnou;
        QString phs;
    } const pripady[] = {
        {"Zevlo98-Paradox", false, phs}, {"Zevlo98-Paradox", true, phs},
        // No first-generation module is held: the one made on the set's
        // directory has the same PHS beside it.
        {"Zevlo97-Paradox", false, phs}, {"LHP160", false, QString()}, {"", false, QString()},
        {"LHP160", true, pomocna},       {"Zevlo-FST", true, pomocna},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.jak) + (c.sPomocnou ? " +pomdat" : ""));
        forest::TLesniCelek celek(n);
        QString chyba;
        ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
        EXPECT_EQ(celek.PHSNazev(), phs); // as opened
        celek.SetJakBylNacten(QLatin1String(c.jak));
        celek.SetAdresarPomDat(c.sPomocnou ? pomocna : QString());
        EXPECT_EQ(celek.PHSNazev(), c.phs);
        EXPECT_EQ(framework::GetPropText(&celek, QStringLiteral("PHSNazev")), c.phs);
    }
    // A management-set directory that does not exist is none.
    forest::TLesniCelek celek(n);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    ASSERT_TRUE(QDir(phs).removeRecursively());
    EXPECT_TRUE(celek.PHSNazev().isEmpty());
}

// The export list read by name on the unit is made on the first request
// from UnivExp.ini beside the program and kept in the header; a unit not
// loaded from a Paradox set gets none and the user is told.
TEST(UnitBinding, TheExportListIsMadeOnTheFirstRequestByName)
{
    QTemporaryDir tmp;
    forest::TNastaveniCelku n;
    const QString zdroj = KopieVzorku(tmp, n);
    QFile ini(tmp.filePath(QStringLiteral("UnivExp.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[PolozkyStandardu_ExportDoStandardu]\r\nLHC_KOD=ANO\r\nODD=NE\r\n");
    ini.close();
    for (const char* jak : {"Zevlo98-Paradox", "Zevlo97-Paradox", "LHP160", ""}) {
        SCOPED_TRACE(jak);
        const bool paradox = QLatin1String(jak).startsWith(QLatin1String("Zevlo"));
        platform::ScriptedInteraction ui;
        forest::TLesniCelek celek(n);
        QString chyba;
        ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
        celek.SetJakBylNacten(QLatin1String(jak));
        auto* seznam = dynamic_cast<forest::TLesniStringListElement*>(
            framework::GetPropObject(&celek, QStringLiteral("SeznamExportStandard")));
        if (!paradox) {
            EXPECT_EQ(seznam, nullptr);
            EXPECT_EQ(ui.Texts(QStringLiteral("warn")), QStringList{QStringLiteral("Nevím jak byl načten lesní celek.")});
            continue;
        }
        ASSERT_NE(seznam, nullptr);
        EXPECT_EQ(seznam->Name(), QStringLiteral("SeznamExportStandard"));
        ASSERT_NE(seznam->StringListElement(), nullptr);
        EXPECT_EQ(seznam->StringListElement()->GetCount(), 2);
        EXPECT_EQ(seznam->StringListElement()->GetItemName(0), QStringLiteral("LHC_KOD"));
        // Kept in the header, where every element below finds it, and the
        // same on every later request, however the unit is said to be
        // loaded by then.
        EXPECT_EQ(celek.LHC()->FindElementByName(QStringLiteral("SeznamExportStandard")), seznam);
        EXPECT_EQ(celek.LHC()->GetSeznamExportStandard(), seznam);
        celek.SetJakBylNacten(QStringLiteral("LHP160"));
        EXPECT_EQ(framework::GetPropObject(&celek, QStringLiteral("SeznamExportStandard")), seznam);
        EXPECT_TRUE(ui.Events().isEmpty());
    }
}

// The species rows under an element of the tree.
void Dreviny(framework::TElement& prvek, std::vector<forest::TDrevina*>& dreviny)
{
    if (auto* d = dynamic_cast<forest::TDrevina*>(&prvek))
        dreviny.push_back(d);
    if (framework::TEntity* entita = prvek.AsEntity())
        for (int i = 0; i < entita->Count(); ++i)
            if (framework::TElement* dite = entita->Element(i))
                Dreviny(*dite, dreviny);
}

// The stocks of every species row of a set's DREVINA.DB, each row as text,
// sorted (the rows' IDs are no part of it).
QStringList ZasobyDrevin(const QString& adresar)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("DREVINA.DB"));
    t.SetReadOnly(true);
    t.Open();
    QStringList radky;
    for (t.First(); !t.Eof(); t.Next()) {
        QStringList r;
        for (const char* sloupec : {"DR_ZKR", "ZAST", "DR_ZAS_CELK", "ZAS_TAB_HA", "DR_ZAS_HA"})
            r << t.FieldByName(QLatin1String(sloupec)).AsString().trimmed();
        radky << r.join(QLatin1Char(' '));
    }
    radky.sort();
    return radky;
}

// Every species row of the sample stores the table stock and the stock per
// hectare that the model's recomputation of a row whose total stock was
// typed in gives; a save of the opened sample into another set stores the
// same values.
TEST(UnitSample, EverySpeciesRowStoresTheStocksTheModelComputes)
{
    QTemporaryDir tmp;
    forest::TNastaveniCelku n;
    const QString zdroj = KopieVzorku(tmp, n);
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PHS"), tmp.filePath(QStringLiteral("DATA/PHS")));
    forest::TLesniCelek celek(n);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    const QString kopie = tmp.filePath(QStringLiteral("KOPIE/ZDROJ"));
    std::unique_ptr<storage::TOvr98> cil =
        forest::TLesniCelek::OtevriCil(kopie, storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), chyba);
    ASSERT_NE(cil, nullptr) << chyba.toStdString();
    ASSERT_TRUE(celek.UlozHlavickuDo(*cil, chyba)) << chyba.toStdString();
    QStringList rozdily;
    int radku = 0;
    QStringList zpravy;
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy)) {
        // Saved before the recomputation below touches it.
        ASSERT_TRUE(celek.UlozOddeleniDo(*odd, *cil, chyba)) << chyba.toStdString();
        std::vector<forest::TDrevina*> dreviny;
        Dreviny(*odd, dreviny);
        for (forest::TDrevina* d : dreviny) {
            ++radku;
            const forest::TSKurou sKurou;
            const qint32 tabulkova = d->StoredZAS_TAB_HA, naHa = d->StoredDR_ZAS_HA, celkem = d->StoredDR_ZAS_CEL;
            EXPECT_GT(tabulkova, 0);
            EXPECT_EQ(naHa > 0, celkem > 0);
            const QString zpusob = d->ZPZADZAS;
            d->ZPZADZAS = QStringLiteral("2"); // the total stock typed in
            ASSERT_TRUE(forest::ProvedOperaci(*d, QStringLiteral("VypoctiZasoby")));
            d->ZPZADZAS = zpusob;
            if (d->StoredZAS_TAB_HA != tabulkova || d->StoredDR_ZAS_HA != naHa || d->StoredDR_ZAS_CEL != celkem)
                rozdily << QStringLiteral("%1: %2 %3 %4 -> %5 %6 %7")
                               .arg(d->GetPropertyAsString(QStringLiteral("CeleOznaceni")))
                               .arg(tabulkova).arg(naHa).arg(celkem)
                               .arg(d->StoredZAS_TAB_HA).arg(d->StoredDR_ZAS_HA).arg(d->StoredDR_ZAS_CEL);
        }
    }
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(u'\n').toStdString();
    EXPECT_EQ(radku, 69);
    EXPECT_TRUE(rozdily.isEmpty()) << rozdily.join(u'\n').toStdString();
    cil.reset();
    EXPECT_EQ(ZasobyDrevin(kopie).join(u'\n').toStdString(), ZasobyDrevin(zdroj).join(u'\n').toStdString());
}

// A program may create the module itself and hand it to the unit: the
// unit records the kind and how it is loaded, binds through the module,
// keeps the same one attached again, and frees it for another one, which
// is bound on its own directory. `otevri` opens a module of the generation
// on a directory.
template <class TModul>
void PripojenyModulSeVazeAZustava(const char* vzorek, int druh, const QString& jak,
                                  const std::function<TModul*(const QString&, const QString&)>& otevri,
                                  void (forest::TLesniCelek::*pripoj)(TModul*), TModul* (forest::TLesniCelek::*modul)() const)
{
    QTemporaryDir tmp;
    forest::TNastaveniCelku n;
    const QString zdroj = KopieVzorku(tmp, n, vzorek);
    const QString jiny = KopieVzorku(tmp, n, vzorek, "JINY");
    forest::TLesniCelek celek(n);
    TModul* ovr = otevri(zdroj, tmp.path());
    (celek.*pripoj)(ovr);
    EXPECT_EQ(celek.DruhZdrojeDat(), druh);
    EXPECT_EQ(celek.JakBylNacten(), jak);
    QString chyba;
    ASSERT_TRUE(celek.PripojDleZdroje(chyba)) << chyba.toStdString();
    EXPECT_EQ((celek.*modul)(), ovr);
    EXPECT_EQ(celek.ZdrojNazev(), zdroj);
    EXPECT_FALSE(celek.LHC()->LHC_NAZ.isEmpty());
    QStringList zpravy;
    EXPECT_NE(celek.NactiDalsiOddeleni(zpravy), nullptr);
    forest::TLHC* lhc = celek.LHC();
    (celek.*pripoj)(ovr); // the same one: kept, still bound
    EXPECT_EQ((celek.*modul)(), ovr);
    EXPECT_EQ(celek.LHC(), lhc);
    // Another one replaces it (the first is freed by the unit) and is bound
    // on its own directory.
    TModul* druhy = otevri(jiny, tmp.path());
    (celek.*pripoj)(druhy);
    EXPECT_EQ((celek.*modul)(), druhy);
    EXPECT_EQ(celek.LHC(), nullptr);
    ASSERT_TRUE(celek.PripojDleZdroje(chyba)) << chyba.toStdString();
    EXPECT_EQ((celek.*modul)(), druhy);
    EXPECT_EQ(celek.ZdrojNazev(), jiny);
    EXPECT_EQ(celek.JakBylNacten(), jak);
}

TEST(UnitBinding, AnAttachedModuleIsBoundAndKept)
{
    PripojenyModulSeVazeAZustava<storage::TOvr98>(
        "ZDROJ", forest::kZdrojParadox98, QStringLiteral("Zevlo98-Paradox"),
        [](const QString& adresar, const QString&) {
            auto* ovr = new storage::TOvr98();
            QString chyba;
            EXPECT_TRUE(ovr->Vytvor(adresar, chyba)) << chyba.toStdString();
            return ovr;
        },
        &forest::TLesniCelek::SetOvr98, &forest::TLesniCelek::GetOvr98);
}

TEST(UnitBinding, AnAttachedFirstGenerationModuleIsBoundAndKept)
{
    PripojenyModulSeVazeAZustava<storage::TOvr>(
        "ZDROJ97", forest::kZdrojParadox97, QStringLiteral("Zevlo97-Paradox"),
        [](const QString& adresar, const QString&) { return storagetest97::Otevri(adresar).release(); },
        &forest::TLesniCelek::SetOvr, &forest::TLesniCelek::GetOvr);
}

// The unit in an object model: the header is its first element and stays
// the unit's when the unit lets it go; the model only refers to the unit.
TEST(UnitElement, TheModelRefersToTheUnitAndTheUnitKeepsItsHeader)
{
    QTemporaryDir tmp;
    forest::TNastaveniCelku n;
    const QString zdroj = KopieVzorku(tmp, n);
    auto celek = std::make_unique<forest::TLesniCelek>(n);
    QString chyba;
    ASSERT_TRUE(celek->Otevri(zdroj, chyba)) << chyba.toStdString();
    EXPECT_EQ(celek->Name(), QStringLiteral("TLesniCelek"));
    EXPECT_EQ(celek->GetElement(0), celek->LHC());
    EXPECT_EQ(celek->GetCiselnik(), celek->LHC()->GetCiselnik());
    EXPECT_NE(celek->GetCiselnik(), nullptr);
    // The elements below ask the unit for the source kind.
    EXPECT_EQ(celek->LHC()->DruhZdrojeDat(), forest::kZdrojParadox98);
    forest::TLHC* lhc = celek->LHC();
    celek->FreeElement(lhc);
    EXPECT_EQ(celek->LHC(), lhc);
    EXPECT_EQ(celek->GetCount(), 0);

    // Freeing the model leaves the unit whole; freeing the unit takes it
    // out of a model.
    framework::TOwned<framework::TOwnerEntity> model(new framework::TOwnerEntity);
    celek->PridejDoModelu(*model);
    celek->PridejDoModelu(*model); // once only
    EXPECT_EQ(model->GetCount(), 1);
    EXPECT_EQ(model->FindElementByName(QStringLiteral("TLesniCelek")), celek.get());
    model.reset();
    EXPECT_EQ(celek->LHC(), lhc);
    model.reset(new framework::TOwnerEntity);
    celek->PridejDoModelu(*model);
    celek.reset();
    EXPECT_EQ(model->GetCount(), 0);
    // By name as every element: the class is registered for the scripts.
    forest::RegisterForestUnitClasses();
    EXPECT_NE(framework::FindElementClass(QStringLiteral("TLesniCelek")), nullptr);
}

// The selectable texts are the unit's own: made on first request, named,
// and the same object after the unit opens its source anew.
TEST(UnitBinding, TheSelectableTextsAreMadeOnceAndOutliveAReopening)
{
    QTemporaryDir tmp;
    forest::TNastaveniCelku n;
    const QString zdroj = KopieVzorku(tmp, n);
    forest::TLesniCelek celek(n);
    forest::TPoznNmdDto* texty = celek.GetPoznNmdDto();
    ASSERT_NE(texty, nullptr);
    EXPECT_EQ(texty->Name(), QStringLiteral("PoznNmdDto"));
    for (forest::TVybTextMN* sada : {texty->Poznamky(), texty->NMD(), texty->DTO()})
        EXPECT_EQ(sada->PocetPrvku(), 0);
    auto* text = new forest::TVybText;
    text->VybTxt = QStringLiteral("Výchova");
    texty->DTO()->SetNextElement(text);
    QString chyba;
    for (int i = 0; i < 2; ++i) // opening is always anew, the texts stay
        ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    EXPECT_EQ(celek.GetPoznNmdDto(), texty);
    EXPECT_EQ(texty->DTO()->PocetPrvku(), 1);
}

// The sample unit opened through the unit object keeps its forest-record
// set where the presentation row looks: records put there show in the
// bark-beetle columns and as the storey's record rows.
TEST(UnitRecords, TheRowReadsTheUnitsSetOnTheSample)
{
    storagetest::RegistrujTridy();
    forest::RegisterForestRowClasses();
    forest::InstalujRadkyEvidenceEtazi();
    forest::NastaveniRadku() = forest::TNastaveniRadku();
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = storagetest::Ciselnik();
    forest::TLesniCelek celek(n);
    EXPECT_EQ(celek.RadkyLHEvidence(), nullptr);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), chyba)) << chyba.toStdString();
    forest::TRadekLHEvidenceMN* evidence = celek.RadkyLHEvidence();
    ASSERT_NE(evidence, nullptr);
    EXPECT_EQ(forest::EvidenceJednotky(*celek.LHC()), evidence);
    EXPECT_EQ(evidence->Count(), 0);
    // The decision types of the code-list directory are in the container.
    auto* kontejner = celek.LHC()->FindElementOfClass<forest::TCiselVardo>();
    ASSERT_NE(kontejner, nullptr);
    ASSERT_NE(kontejner->TypRozhodnuti(), nullptr);
    EXPECT_EQ(kontejner->TypRozhodnuti()->Count(), 3);

    QStringList zpravy;
    forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TEtaz* etaz = nullptr;
    storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
        if (!etaz)
            etaz = dynamic_cast<forest::TEtaz*>(&e);
    });
    ASSERT_NE(etaz, nullptr);
    // Increases of March (one dated after the 15th counts for April), a
    // decrease of April, and an opening state from the year before.
    struct {
        qint32 vykon, rok, mesic, den;
        double mnozstvi;
    } const zaznamy[] = {{700, 2020, 6, 1, 12}, {700, 2021, 3, 2, 30}, {700, 2021, 3, 20, 5}, {111, 2021, 4, 1, 8}};
    for (const auto& z : zaznamy) {
        evidence->SetNovyPrvekVzdy(QString::number(evidence->Count()));
        auto* r = dynamic_cast<forest::TRadekLHEvidence*>(evidence->AktualniPrvek());
        ASSERT_NE(r, nullptr);
        r->ODD = etaz->OwnerOddeleni()->ODD;
        r->DIL = etaz->OwnerDilec()->DIL;
        r->POR = etaz->OwnerPorost()->POR;
        r->StoredPSK = etaz->OwnerPorostniSkupina()->PSK;
        r->StoredETAZ = etaz->ETAZ;
        r->Vykon = z.vykon;
        r->PodVykon = z.vykon == 111 ? 5 : 0;
        r->Rok = z.rok;
        r->Mesic = z.mesic;
        r->Den = z.den;
        r->Mnozstvi = z.mnozstvi;
    }
    forest::TLHCPrezCele radek;
    radek.LHC = celek.LHC();
    forest::NastaveniRadku().RokKurovce = 2021;
    auto sloupec = [&](const char* jmeno) { return radek.GetPropertyAsString(QLatin1String(jmeno)).toLongLong(); };
    struct {
        const char* sloupec;
        qint64 hodnota;
    } const sloupce[] = {{"KonStavKurovce0", 12}, {"PrirustekKurovce3", 30}, {"PrirustekKurovce4", 5},
                         {"UbytekKurovce4", 8},   {"KonStavKurovce3", 42},   {"KonStavKurovce12", 39}};
    for (const auto& s : sloupce)
        EXPECT_EQ(sloupec(s.sloupec), s.hodnota) << s.sloupec;
    forest::TLesniMnozina* radky = etaz->GetRadkyLHEvidence();
    ASSERT_NE(radky, nullptr);
    EXPECT_EQ(radky->Count(), 4);
    forest::NastaveniRadku() = forest::TNastaveniRadku();
}

} // namespace
