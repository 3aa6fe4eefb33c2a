// Whole-compartment saving: the sample unit saved into a copy of the
// template set reads back as the same tree with the same values and
// colours, every file readable by pxlib; a save that fails part-way leaves
// the set as it was.
#include "forest/base/vlastnosti.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/table.h"
#include "platform/db/tests/pxcheck.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox98/tests/fixture.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using forest::TObecnyLesniPrvek;

// The unit as lines: designation, stored properties and, with colours,
// the colour of every cell that has a record.
QStringList Strom(const QString& adresar, bool barvy)
{
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = storagetest::Ciselnik();
    nastaveni.BezBarev = !barvy;
    forest::TLesniCelek celek(nastaveni);
    QString chyba;
    EXPECT_TRUE(celek.Otevri(adresar, chyba)) << chyba.toStdString();
    QStringList radky;
    if (!celek.LHC())
        return radky;
    radky << storage::UlozeneVlastnosti(*celek.LHC()).join(QLatin1Char(' '));
    QStringList zpravy;
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
        storage::ProjdiOddeleni(*odd, [&](TObecnyLesniPrvek& e) {
            QString r = e.GetPropertyAsString(QStringLiteral("CeleOznaceni")) + QLatin1Char(' ') +
                        storage::UlozeneVlastnosti(e).join(QLatin1Char(' '));
            if (barvy)
                for (const char* bunka : {"ZAST", "VEK", "HS", "PSK_P", "DIL", "POR", "ETAZ"})
                    if (e.HasProperty(QLatin1String(bunka)))
                        r += QStringLiteral(" %1:%2").arg(QLatin1String(bunka)).arg(forest::BarvaVlastnosti(&e, QLatin1String(bunka)));
            radky << r;
        });
    return radky;
}

class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override { storagetest::RegistrujTridy(); }

    // The sample opened as `celek_`, an empty template copy as `ovr_`, and
    // the sample's first compartment loaded.
    forest::TOddeleni* PrvniOddeleniDoSablony()
    {
        cil_ = tmp_.filePath(QStringLiteral("CIL"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), cil_);
        nastaveni_.AdresarCiselniku = storagetest::Ciselnik();
        celek_ = std::make_unique<forest::TLesniCelek>(nastaveni_);
        QString chyba;
        EXPECT_TRUE(celek_->Otevri(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), chyba)) << chyba.toStdString();
        EXPECT_TRUE(ovr_.Vytvor(cil_, chyba)) << chyba.toStdString();
        QStringList zpravy;
        return celek_->NactiDalsiOddeleni(zpravy);
    }

    QTemporaryDir tmp_;
    QString cil_;
    forest::TNastaveniCelku nastaveni_;
    std::unique_ptr<forest::TLesniCelek> celek_;
    storage::TOvr98 ovr_;
};

TEST_F(RoundTrip, SameTreeValuesAndColoursAndPxlibReadsEveryFile)
{
    const QString cil = tmp_.filePath(QStringLiteral("CIL"));
    ASSERT_EQ(storagetest::UlozVzorek(cil, true), QString());
    const QStringList puvodni = Strom(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), true);
    const QStringList ulozeny = Strom(cil, true);
    ASSERT_EQ(puvodni.size(), ulozeny.size());
    for (qsizetype i = 0; i < puvodni.size(); ++i)
        EXPECT_EQ(puvodni[i], ulozeny[i]);
    EXPECT_TRUE(puvodni.join(QLatin1Char('\n')).contains(QStringLiteral("ZAST:%1").arg(forest::clAqua)));
    for (const QFileInfo& f : QDir(cil).entryInfoList({QStringLiteral("*.DB"), QStringLiteral("*.db")}, QDir::Files)) {
        EXPECT_EQ(dbtest::CheckParadoxFile(f.filePath()), QStringList()) << f.fileName().toStdString();
        platform::db::TTable t;
        t.SetDatabaseName(cil);
        t.SetTableName(f.fileName());
        t.Open();
        EXPECT_EQ(int(dbtest::ReadWithPxlib(f.filePath()).size()), t.RecordCount()) << f.fileName().toStdString();
    }
}

TEST_F(RoundTrip, EveryAppendedRowIsKnownToItsElement)
{
    forest::TOddeleni* odd = PrvniOddeleniDoSablony();
    ASSERT_TRUE(odd);
    QString chyba;
    ASSERT_TRUE(storage::UlozOddeleni_DB98(*odd, ovr_, true, chyba)) << chyba.toStdString();
    int kontrolovano = 0;
    storage::ProjdiOddeleni(*odd, [&](TObecnyLesniPrvek& e) {
        if (e.ClassName().startsWith(QLatin1String("TPoskozeni")))
            return; // damage rows have no ID
        EXPECT_GT(e.RId(), 0) << e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).toStdString();
        ++kontrolovano;
    });
    EXPECT_GT(kontrolovano, 20);
}

// The counter of each table with IDs, as ID.DB holds it.
qint64 Citac(storage::TOvr98& ovr, const QString& citac)
{
    platform::db::TTable& id = ovr.Tabulka(QStringLiteral("ID.DB"));
    return id.FindKey({citac}) ? qint64(id.FieldByName(QStringLiteral("ID")).AsFloat()) : 0;
}

// A whole save reserves each counter's IDs at once: the rows' IDs are
// distinct and every counter ends at the highest ID of its table, nothing
// reserved and left unused.
TEST_F(RoundTrip, WholeSaveReservesExactlyTheIdsItWrites)
{
    forest::TOddeleni* odd = PrvniOddeleniDoSablony();
    ASSERT_TRUE(odd);
    QString chyba;
    ASSERT_TRUE(storage::UlozOddeleni_DB98(*odd, ovr_, true, chyba)) << chyba.toStdString();
    int tabulek = 0;
    for (const storage::TTabulkaSady& decl : storage::TabulkySady()) {
        if (decl.Citac.isEmpty() || decl.Soubor.endsWith(QLatin1String("_POZN.DB")) || decl.Soubor == QLatin1String("ID.DB"))
            continue; // note rows are numbered by line
        platform::db::TTable& t = ovr_.Tabulka(decl.Soubor);
        t.CancelRange();
        std::set<qint64> ids;
        qint64 nejvyssi = 0;
        int radku = 0;
        for (t.First(); !t.Eof(); t.Next(), ++radku) {
            const qint64 id = t.FieldByName(QStringLiteral("ID")).AsInteger();
            ids.insert(id);
            nejvyssi = std::max(nejvyssi, id);
        }
        EXPECT_EQ(int(ids.size()), radku) << decl.Soubor.toStdString();
        EXPECT_EQ(Citac(ovr_, decl.Citac), nejvyssi) << decl.Soubor.toStdString();
        tabulek += radku > 0;
    }
    EXPECT_GE(tabulek, 5);
}

int Radku(const QString& adresar)
{
    int n = 0;
    for (const storage::TTabulkaSady& t : storage::TabulkySady()) {
        if (t.Skupina != storage::TSkupinaTabulek::Data || t.Soubor == QLatin1String("ID.DB"))
            continue;
        platform::db::TTable tab;
        tab.SetDatabaseName(adresar);
        tab.SetTableName(t.Soubor);
        tab.Open();
        n += tab.RecordCount();
    }
    return n;
}

// A counter at its limit refuses the species IDs: the compartment's rows
// written so far are deleted again, the answer is false, and a retry after
// the counter was mended writes the compartment once.
TEST_F(RoundTrip, FailingPartWayLeavesTheSetAsBeforeAndARetryDoesNotDouble)
{
    forest::TOddeleni* odd = PrvniOddeleniDoSablony();
    ASSERT_TRUE(odd);
    storage::TOvr98& ovr = ovr_;
    const QString& cil = cil_;
    QString chyba;
    platform::db::TTable& id = ovr.Tabulka(QStringLiteral("ID.DB"));
    id.Append();
    id.FieldByName(QStringLiteral("TABULKA")).SetAsString(QStringLiteral("DREVINA"));
    id.FieldByName(QStringLiteral("ID")).SetAsFloat(storage::TOvr98::kNejvyssiID);
    id.Post();

    const qint32 puvodniId = odd->RId();
    EXPECT_FALSE(storage::UlozOddeleni_DB98(*odd, ovr, true, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("900000"))) << chyba.toStdString();
    EXPECT_TRUE(chyba.contains(QStringLiteral("Drev"))) << chyba.toStdString(); // names the element
    EXPECT_EQ(Radku(cil), 0);
    EXPECT_EQ(odd->RId(), puvodniId);
    EXPECT_LE(Citac(ovr, QStringLiteral("POROST")), 1); // the stands' reserved IDs given back but the one used

    ASSERT_TRUE(id.FindKey({QStringLiteral("DREVINA")}));
    id.Edit();
    id.FieldByName(QStringLiteral("ID")).SetAsFloat(0);
    id.Post();
    ASSERT_TRUE(storage::UlozOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    EXPECT_GT(Radku(cil), 0);
    storage::UlozLHC_DB98(*celek_->LHC(), ovr);
    ovr.Zavri();
    // The set read back holds the compartment once.
    QStringList strom = Strom(cil, false);
    EXPECT_EQ(strom.filter(QRegularExpression(QStringLiteral("^\\s*ODD=\\d+"))).size(), 1);
}

} // namespace
