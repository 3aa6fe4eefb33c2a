// The table transfer and the area import on a copy of the sample unit and a
// dBase area table made from the sample's rows.
#include "unit/ui/plochyp0110.h"
#include "forest/ui/tabulkadoodd.h"

#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/ui/comboodd.h"
#include "unit/core/lesnicelek.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/paradox98/compartment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace forest;
using namespace forest::ui;

namespace {

const QString kZdroje = QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/p0110");

// Gives the first record with exactly this designation, or null. It is asked again after each
// import instead of keeping pointers, as an import can add elements.
TObecnyLesniPrvek* Najdi(TOddeleni& odd, const QString& oznaceni)
{
    TObecnyLesniPrvek* nalezeny = nullptr;
    storage::ProjdiOddeleni(odd, [&](TObecnyLesniPrvek& e) {
        if (!nalezeny && e.GetPropertyAsString("CeleOznaceni").trimmed() == oznaceni)
            nalezeny = &e;
    });
    return nalezeny;
}

// Loads the first compartment of a copied unit for each test. The imports change it in memory, so
// the tests cannot share one.
class Plochy : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterForestEntityClasses();
        platform::SetDecimalSeparator('.');
        qputenv("VARDO_WINDOWS_DIR", tmp.path().toUtf8()); // the default land ranges
        const QString adresar = tmp.filePath("ZDROJ");
        QDir().mkpath(adresar);
        for (const QFileInfo& f : QDir(QStringLiteral(VARDO_SAMPLES_DIR "/ZDROJ")).entryInfoList(QDir::Files))
            QFile::copy(f.filePath(), QDir(adresar).filePath(f.fileName()));
        nastaveni.AdresarCiselniku = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
        // Created only now because the unit is given the settings, whose codelist directory has
        // just been filled in.
        celek = std::make_unique<TLesniCelek>(nastaveni);
        QString chyba;
        ASSERT_TRUE(celek->Otevri(adresar, chyba)) << chyba.toStdString();
        QStringList zpravy;
        odd = celek->NactiDalsiOddeleni(zpravy);
        ASSERT_TRUE(odd);
    }
    void TearDown() override
    {
        // The tests install lambdas that refer to their own locals, which are gone by now. Putting
        // the modal display back keeps a later call from reaching them.
        UkazKontroluPloch() = [](TFSP_KonNactiPl& f) { f.exec(); };
        qunsetenv("VARDO_WINDOWS_DIR");
    }

    // A dBase table of the CSV's rows (PLOCHA a number, the rest texts).
    QString Dbf(const QString& csv)
    {
        // The first line names the columns and the rest are rows; empty parts are skipped so that
        // the line end at the close of the text does not make an extra row.
        const QStringList radky = csv.split('\n', Qt::SkipEmptyParts);
        const QString cesta = tmp.filePath("P0110.DBF");
        QFile::remove(cesta);
        platform::db::TTable t;
        t.SetTableName(cesta);
        t.SetTableType(platform::db::TTableType::ttDBase);
        // PLOCHA has two decimals, so 2.9 is kept as a number; the other columns are texts ten
        // characters wide, as designations such as "1a1" are.
        for (const QString& s : radky[0].split(','))
            t.FieldDefs().Add(s == "PLOCHA" ? platform::db::TFieldDef{s, platform::db::TFieldType::ftFloat, 10, 2}
                                            : platform::db::TFieldDef{s, platform::db::TFieldType::ftString, 10, 0});
        t.CreateTable();
        t.Open();
        for (int r = 1; r < radky.size(); ++r) {
            t.Append();
            // A plain split without quoting, so no value in the CSV may contain a comma. Empty
            // parts are kept here, unlike above, or the values after an empty one would slip into
            // the wrong column.
            const QStringList hodnoty = radky[r].split(',');
            for (int i = 0; i < hodnoty.size(); ++i)
                t.Fields(i).SetAsString(hodnoty[i]);
            t.Post();
        }
        // Closed before the path is handed out, since the readers under test open the file
        // themselves.
        t.Close();
        return cesta;
    }
    QString Vzorek()
    {
        QFile f(kZdroje + "/P0110.csv");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromUtf8(f.readAll());
    }
    QString Plocha(const char* oznaceni)
    {
        TObecnyLesniPrvek* e = Najdi(*odd, QString::fromUtf8(oznaceni));
        // "?" marks a missing element, which keeps it apart from the "0" of an element whose sum
        // found no rows.
        return e ? e->GetPropertyAsString("Plocha") : QString("?");
    }

    platform::ScriptedInteraction ui;
    QTemporaryDir tmp;
    TNastaveniCelku nastaveni;
    // Declared after the temporary directory and so ended before it: the unit lets go of its
    // tables before their files are removed. `odd` points into this unit and is not owned.
    std::unique_ptr<TLesniCelek> celek;
    TOddeleni* odd = nullptr;
};

} // namespace

TEST_F(Plochy, SumsChecksAndNewLand)
{
    TCteckaP0110Dbf ctecka(Dbf(Vzorek()));
    QStringList kontrola;
    // Takes the place of the modal form, which would wait for a user. The rows are copied to text
    // at once, as the form is only lent for the call.
    UkazKontroluPloch() = [&](TFSP_KonNactiPl& f) {
        for (int i = 0; i < f.Seznam()->Count(); ++i) {
            auto* r = dynamic_cast<TSumNactP0110*>(f.Seznam()->Element(i));
            kontrola << QString("%1 %2 %3 %4 %5 %6").arg(r->LOdd).arg(r->LDIL, r->LPOR, r->LPSK, r->JeVZevlu).arg(r->PocetVP0110);
        }
    };
    ASSERT_TRUE(NactiPlochyZP0110(*odd, 0, ctecka, kZdroje + "/P0110NAC.INI")) << ui.Texts("warn").join("\n").toStdString();
    // Each text is compartment, subcompartment, stand, group or land number, whether the data have
    // it, and the count of table rows. "1 a 1 1a1 ANO 2" is a known group with two rows, "1 a 3
    // 1a3 ANO 0" one without any, and "1 b 2 101 NENI!!! 1" a row without an element. The last
    // shows the state before the import, which then creates that land.
    EXPECT_EQ(kontrola, QStringList({"1 a 1 1a1 ANO 2", "1 a 2 1a2 ANO 1", "1 a 3 1a3 ANO 0", "1 a 3 1a3b ANO 0",
                                     "1 b 1 1b1 ANO 0", "1 b 2 1b2 ANO 0", "1 b 2 1 ANO 0", "1 b 2 2 ANO 0",
                                     "1 b 2 101 NENI!!! 1", "1 c 1 1c1 NENI!!! 1"}));
    EXPECT_EQ(Plocha("Porost: ODD 1a1 Skup: 1a1"), "4.9");
    EXPECT_EQ(Plocha("Porost: ODD 1a2 Skup: 1a2"), "4.5");
    EXPECT_EQ(Plocha("Porost: ODD 1a3 Skup: 1a3"), "0"); // no rows: the sum starts at 0
    auto* skupina = Najdi(*odd, "Porost: ODD 1a1 Skup: 1a1");
    EXPECT_EQ(skupina->GetPropertyAsString("CISLO_TEL_Lom"), "11/12");
    // the land of number 101 was created in 1b2 and took its area
    auto* porost = dynamic_cast<TPorost*>(Najdi(*odd, "Porost: ODD 1b2"));
    ASSERT_TRUE(porost);
    // 1b2 had the lands 1 and 2, as the check lists, so the new one is the third and stands at
    // index 2.
    ASSERT_EQ(porost->GetBezlesiMN()->Count(), 3);
    EXPECT_EQ(porost->GetBezlesiMN()->Element(2)->GetPropertyAsString("BZL"), "101");
    EXPECT_EQ(porost->GetBezlesiMN()->Element(2)->GetPropertyAsString("Plocha"), "0.3");
    EXPECT_TRUE(MaNeulozeneZmeny(*odd));
    // Table rows that match nothing, such as 1c1, show up in the check form only; they do not
    // raise a warning.
    EXPECT_TRUE(ui.Texts("warn").isEmpty()) << ui.Texts("warn").join("\n").toStdString();
}

TEST_F(Plochy, AMissingCompartmentChangesNothing)
{
    // The only row belongs to compartment 2 while compartment 1 is loaded, so the search finds
    // nothing.
    TCteckaP0110Dbf ctecka(Dbf("ODDELENI,DILEC,POROST,SKUPINA,PLOCHA,CISLO_TEL\n2,a,1,2a1,2.9,16\n"));
    bool ukazano = false;
    UkazKontroluPloch() = [&](TFSP_KonNactiPl&) { ukazano = true; };
    const QString pred = Plocha("Porost: ODD 1a1 Skup: 1a1");
    const QString cisla = Najdi(*odd, "Porost: ODD 1a1 Skup: 1a1")->GetPropertyAsString("CISLO_TEL_Lom");
    EXPECT_FALSE(NactiPlochyZP0110(*odd, 0, ctecka, kZdroje + "/P0110NAC.INI"));
    EXPECT_EQ(ui.Texts("inform"), QStringList({"Oddělení \"1\" neni v P0110."}));
    // The import stops before the check form, so there is not even an empty list to confirm.
    EXPECT_FALSE(ukazano);
    EXPECT_EQ(Plocha("Porost: ODD 1a1 Skup: 1a1"), pred);
    EXPECT_EQ(Najdi(*odd, "Porost: ODD 1a1 Skup: 1a1")->GetPropertyAsString("CISLO_TEL"), cisla);
    EXPECT_FALSE(MaNeulozeneZmeny(*odd));
}

TEST_F(Plochy, TheTransferReadsItsSectionsStrictly)
{
    // Each call overwrites the same file. The QFile closes when the lambda returns, so the text is
    // on disk before the path is used.
    const auto ini = [this](const QString& text) {
        QFile f(tmp.filePath("t.ini"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
        return f.fileName();
    };
    // The transfer takes its rows from memory here. It gets only a pointer to them, so they must
    // outlive every transfer made below.
    TRadkyTabulky radky;
    radky.Sloupce = {"ODDELENI", "SKUPINA", "PLOCHA"};
    radky.Radky = {{"1", "1a1", "1.5"}, {"1", "1a9", "2"}};
    const auto prenos = [&](const QString& cesta) {
        auto p = std::make_unique<TTabulkuDoOdd>();
        p->cestaNaIniFile = cesta;
        p->PolozkyVyberuSection = "V";
        p->podminkypolozekVyberuSection = "P";
        p->plnenePolozkyVObjektechSection = "O";
        p->naplneniPolozekSection = "N";
        p->LOdd = odd;
        p->TabHodnot = &radky;
        p->cestaNaTabulku = "T.DBF";
        p->NactiIni();
        return p;
    };
    // a wrong object kind on line 1
    auto spatny = prenos(ini("[V]\nFOO=BAR\n[P]\nBAR=SKUPINA\n[O]\n[N]\n"));
    // The unknown kind FOO passes the preparation and is caught only by the check of the ini, so
    // both calls are needed before a transfer.
    EXPECT_TRUE(spatny->PripravPolozky());
    EXPECT_FALSE(spatny->KontrolaIni());
    ASSERT_EQ(ui.Texts("warn").size(), 1);
    EXPECT_TRUE(ui.Texts("warn")[0].contains("je na řádku 1 chybně levá strana \"FOO\"")) << ui.Texts("warn")[0].toStdString();
    // a bad kind on the first line makes the answer false though the last is right
    ui.Clear();
    auto druhy = prenos(ini("[V]\n[P]\n[O]\nPOROSTNISKUPINA=PSK_P\nPOROSTNISKUPINA=PSK_TEXT\n[N]\nPSK_P=XYZ:PLOCHA\nPSK_TEXT=CONST:a\n"));
    EXPECT_FALSE(druhy->PripravPolozky());
    EXPECT_EQ(ui.Texts("warn").size(), 1);

    // a constant loses its blanks; groups are copied by their "také::" lists
    ui.Clear();
    auto* vzor = dynamic_cast<TPorostniSkupina*>(Najdi(*odd, "Porost: ODD 1a1 Skup: 1a1"));
    ASSERT_TRUE(vzor);
    // "také::1a9;" inside the text asks for a copy of this group under the name 1a9, for which the
    // table has a row but the compartment no group.
    vzor->PSK_TEXT = "x také::1a9;y";
    auto kopie = prenos(ini("[KopirovatSkupinyPodleTabulky]\nKopirovatSkupiny=ANO\n"
                            "[V]\nPOROSTNISKUPINA=PSK\n[P]\nPSK=SKUPINA\n"
                            "[O]\nPOROSTNISKUPINA=Plocha\nETAZ=EKOL_HOD\n"
                            "[N]\nPlocha=SUM:PLOCHA\nEKOL_HOD=CONST:ano ne\n"));
    ASSERT_TRUE(kopie->PripravPolozky());
    ASSERT_TRUE(kopie->KontrolaIni()) << ui.Texts("warn").join("\n").toStdString();
    EXPECT_TRUE(kopie->KopirovatSkupiny);
    // The first pass comes before the transfer proper; the scope 0 is the whole compartment, so no
    // designations are given.
    kopie->PrvniPruchod(0, "", "", "");
    kopie->Prenes();
    EXPECT_EQ(Plocha("Porost: ODD 1a1 Skup: 1a1"), "1.5");
    // the copy keeps the template's values and adds its own row to them
    EXPECT_EQ(Plocha("Porost: ODD 1a1 Skup: 1a9"), "3.5");
    // The copying instruction is taken out of the text once carried out, and the words around it
    // stay.
    EXPECT_EQ(vzor->PSK_TEXT, "x y");
    auto* etaz = Najdi(*odd, "Porost: ODD 1a1 Skup: 1a1 Etáž:  1");
    ASSERT_TRUE(etaz);
    // "CONST:ano ne" arrives as one word in capitals.
    EXPECT_EQ(etaz->GetPropertyAsString("EKOL_HOD"), "ANONE");
}

TEST_F(Plochy, TheGisReaderOfTheStorageLayerServesTheImport)
{
    const QString dbf = Dbf(Vzorek());
    QFile ini(tmp.filePath("vzv.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(("[DATABASE]\r\nBRENK=" + dbf + "\r\n").toUtf8());
    // Closed before the reader is built, so that the whole entry is on disk when vzv.ini is read.
    ini.close();
    TCteckaP0110Gis ctecka(tmp.path());
    int radku = 0;
    UkazKontroluPloch() = [&](TFSP_KonNactiPl& f) { radku = f.Seznam()->Count(); };
    ASSERT_TRUE(NactiPlochyZP0110(*odd, 0, ctecka, kZdroje + "/P0110NAC.INI"))
        << (ui.Texts("warn") + ui.Texts("error") + ui.Texts("inform")).join("\n").toStdString();
    // The same ten rows as with the plain dBase reader: both readers must give the import the same
    // picture of one table.
    EXPECT_EQ(radku, 10);
    EXPECT_EQ(Plocha("Porost: ODD 1a1 Skup: 1a1"), "4.9");
    // Compared in capitals because the name may come back in another case than it was written.
    EXPECT_EQ(QFileInfo(ctecka.AdresarBrenku()).fileName().toUpper(), "P0110.DBF");
}
