// The code-list interpreter writes one code-list file from a table seen as
// a database class; the file is read back as bytes (code page 852, CR LF).
#include "unit/core/fstinterpret.h"

#include "forest/codelists/databaseclass.h"
#include "framework/kernel/stringlist.h"
#include "framework/textdevice/textfiledevice.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/fst/fsttext.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace forest {
namespace {

using platform::db::TFieldType;

class CiselnikFST : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFstInterpretClasses();
        framework::RegisterTextDeviceClasses();
        platform::db::TTable t;
        t.SetDatabaseName(dir_.path());
        t.SetTableName(QStringLiteral("OBL.DB"));
        t.FieldDefs().Add(QStringLiteral("KOD"), TFieldType::ftString, 6);
        t.FieldDefs().Add(QStringLiteral("POPIS"), TFieldType::ftString, 40);
        t.CreateTable();
        t.Open();
        for (const auto& [kod, popis] : {std::pair{"1 A", "Krušné hory"}, std::pair{"12", "Šumava & Novohradské@hory"}}) {
            t.Append();
            t.Fields(0).SetAsString(QString::fromUtf8(kod));
            t.Fields(1).SetAsString(QString::fromUtf8(popis));
            t.Post();
        }
        t.Close();
    }

    // Writes the table's code list with the columns (field=column) and
    // answers the file's lines.
    QStringList Zapis(const QString& jmenoTridy, const QString& nazev, const QString& kodLhc, const QStringList& sloupce)
    {
        framework::TOwned<TDatabaseClass> trida(new TDatabaseClass);
        trida->SetName(jmenoTridy);
        trida->SetDataSourcePath(dir_.path());
        trida->SetDataSource(QStringLiteral("OBL.DB"));
        trida->SetAdressField(QStringLiteral("KOD"));
        framework::TOwned<TExportStandardCis_FST> interpret(new TExportStandardCis_FST);
        framework::TOwned<framework::TTextFileDevice> zarizeni(new framework::TTextFileDevice);
        const QString soubor = dir_.filePath(QStringLiteral("cis.FST"));
        zarizeni->SetEncoder(&storage::TextDoFST);
        zarizeni->SetFileName(soubor);
        interpret->NazevCiselniku = nazev;
        interpret->KodLHC = kodLhc;
        for (const QString& s : sloupce)
            interpret->GetSloupce()->AddItem(s.section(QLatin1Char('='), 0, 0), s.section(QLatin1Char('='), 1));
        interpret->SetDevice(zarizeni.get());
        interpret->SetInput(trida.get());
        interpret->DoIt();
        interpret->SetDevice(nullptr);
        zarizeni->EndOutput();
        QFile f(soubor);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList radky = storage::TextZFST(f.readAll()).split(QStringLiteral("\r\n"));
        EXPECT_EQ(radky.takeLast(), QString()) << "every line ends with CR LF";
        return radky;
    }

    QTemporaryDir dir_;
};

TEST_F(CiselnikFST, WritesTheListWithItsColumnsAndRecords)
{
    struct TPripad {
        const char* Trida;
        const char* Nazev;
        const char* KodLhc;
        QStringList Sloupce;
        QStringList Radky;
    };
    const TPripad pripady[] = {
        // Texts blanked of "@" and "&"; a code keeps its blanks.
        {"Obl", "PASMA", "", {"KOD=KOD", "POPIS=POPIS"},
         {"PASMA", "2", "KOD", "POPIS", "@", "2", "1 A@Krušné hory", "12@Šumava   Novohradské hory"}},
        // The forest-area list loses the blanks of its codes; the unit code
        // adds a first column; a field the table lacks is neither counted
        // nor written.
        {"Obl", "LES_OBL", "601", {"KOD=Kód", "CHYBI=X", "POPIS=Název"},
         {"LES_OBL", "3", "LHC_KOD", "Kód", "Název", "@", "2", "601@1A@Krušné hory", "601@12@Šumava   Novohradské hory"}},
        // The owner list in the data-file layout.
        {"Majetky", "MAJ", "", {"KOD=MAJ_KOD"}, {"@", "&", "1", "MAJ_KOD", "2", "1 A", "12"}},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(Zapis(QLatin1String(p.Trida), QLatin1String(p.Nazev), QLatin1String(p.KodLhc), p.Sloupce), p.Radky) << p.Nazev;
}

} // namespace
} // namespace forest
