// Saving what changed: exactly the changed rows are written, an unchanged
// compartment writes nothing, and edits after a whole save land.
#include "forest/base/lesnimnozina.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox98/tests/fixture.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using TObsah = std::map<QString, QStringList>; // table -> its rows, sorted

TObsah Obsah(storage::TOvr98& ovr)
{
    TObsah obsah;
    for (const storage::TTabulkaSady& d : storage::TabulkySady()) {
        if (d.Skupina != storage::TSkupinaTabulek::Data)
            continue;
        platform::db::TTable& t = ovr.Tabulka(d.Soubor);
        QStringList radky;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList pole;
            for (int i = 0; i < t.FieldCount(); ++i)
                pole << t.Fields(i).AsString();
            radky << pole.join(QLatin1Char('|'));
        }
        radky.sort();
        obsah[d.Soubor] = radky;
    }
    return obsah;
}

// Per table: rows gone and rows new.
std::map<QString, std::pair<int, int>> Rozdil(const TObsah& pred, const TObsah& po)
{
    std::map<QString, std::pair<int, int>> rozdil;
    for (const auto& [tabulka, radky] : pred) {
        const QStringList& nove = po.at(tabulka);
        int pryc = 0;
        int pridane = 0;
        for (const QString& r : radky)
            pryc += radky.count(r) > nove.count(r) ? 1 : 0;
        for (const QString& r : nove)
            pridane += nove.count(r) > radky.count(r) ? 1 : 0;
        if (pryc || pridane)
            rozdil[tabulka] = {pryc, pridane};
    }
    return rozdil;
}

forest::TObecnyLesniPrvek* Najdi(forest::TOddeleni& odd, const QString& oznaceni)
{
    forest::TObecnyLesniPrvek* nalezeny = nullptr;
    storage::ProjdiOddeleni(odd, [&](forest::TObecnyLesniPrvek& e) {
        if (!nalezeny && e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed() == oznaceni)
            nalezeny = &e;
    });
    return nalezeny;
}

class Incremental : public ::testing::Test {
protected:
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        dir_ = tmp_.filePath(QStringLiteral("ZDROJ"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), dir_);
        nastaveni_.AdresarCiselniku = storagetest::Ciselnik();
    }
    // The copy opened; its first compartment loaded.
    forest::TOddeleni* PrvniOddeleni(forest::TLesniCelek& celek)
    {
        QString chyba;
        EXPECT_TRUE(celek.Otevri(dir_, chyba)) << chyba.toStdString();
        QStringList zpravy;
        return celek.NactiDalsiOddeleni(zpravy);
    }

    QTemporaryDir tmp_;
    QString dir_;
    forest::TNastaveniCelku nastaveni_;
};

TEST_F(Incremental, UnchangedWritesNothingAndChangesTouchExactlyTheirRows)
{
    forest::TLesniCelek celek(nastaveni_);
    forest::TOddeleni* odd = PrvniOddeleni(celek);
    ASSERT_TRUE(odd);
    QString chyba;
    storage::TOvr98& ovr = *celek.GetOvr98();
    const TObsah pred = Obsah(ovr);
    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    EXPECT_TRUE(Rozdil(pred, Obsah(ovr)).empty());

    // A species value, a damage row of that species, a new stand group.
    auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
    ASSERT_TRUE(smrk);
    smrk->SetPropertyAsString(QStringLiteral("ZAST"), QStringLiteral("55"));
    smrk->SetBylEditovan(true);
    forest::TLesniMnozina* poskozeni = dynamic_cast<forest::TDrevina*>(smrk)->PoskozeniMN();
    poskozeni->SetNovyPrvek(QStringLiteral("9"));
    auto* posk = dynamic_cast<forest::TObecnyLesniPrvek*>(poskozeni->AktualniPrvek());
    ASSERT_TRUE(posk);
    posk->SetPropertyAsString(QStringLiteral("POSKOZ_D"), QStringLiteral("9"));
    posk->SetPropertyAsString(QStringLiteral("POSKOZ_R"), QStringLiteral("1"));
    auto* porost = dynamic_cast<forest::TPorost*>(Najdi(*odd, QStringLiteral("Porost: ODD 1a1")));
    ASSERT_TRUE(porost);
    porost->GetPorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("1a1c"));
    auto* skupina = dynamic_cast<forest::TObecnyLesniPrvek*>(porost->GetPorostniSkupinaMN()->AktualniPrvek());
    ASSERT_TRUE(skupina);
    skupina->SetPropertyAsString(QStringLiteral("PSK"), QStringLiteral("1a1c"));
    skupina->SetPropertyAsString(QStringLiteral("PSK_P"), QStringLiteral("0.5"));

    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    const std::map<QString, std::pair<int, int>> ocekavany = {
        {QStringLiteral("DREVINA.DB"), {1, 1}}, // the one species row changed
        {QStringLiteral("POSKOZ.DB"), {0, 1}},  // one damage row added
        {QStringLiteral("PS.DB"), {0, 1}},      // one group added
        {QStringLiteral("ID.DB"), {1, 1}},      // its counter moved on
    };
    EXPECT_EQ(Rozdil(pred, Obsah(ovr)), ocekavany);
    EXPECT_GT(skupina->RId(), 0); // the new group knows its row
    // Saved once, the same changes are not written again.
    const TObsah po = Obsah(ovr);
    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    EXPECT_TRUE(Rozdil(po, Obsah(ovr)).empty());
}

TEST_F(Incremental, EditsAfterAWholeSaveLand)
{
    const QString cil = tmp_.filePath(QStringLiteral("CIL"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), cil);
    QString chyba;
    {
        forest::TLesniCelek celek(nastaveni_);
        ASSERT_TRUE(celek.Otevri(dir_, chyba)) << chyba.toStdString();
        storage::TOvr98 ovr;
        ASSERT_TRUE(ovr.Vytvor(cil, chyba));
        storage::UlozLHC_DB98(*celek.LHC(), ovr);
        QStringList zpravy;
        forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
        ASSERT_TRUE(storage::UlozOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
        // Every element learnt its new row: the edit of a child is found.
        auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
        ASSERT_TRUE(smrk);
        smrk->SetPropertyAsString(QStringLiteral("VYSKA"), QStringLiteral("31"));
        smrk->SetBylEditovan(true);
        ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    }
    forest::TLesniCelek znovu(nastaveni_);
    ASSERT_TRUE(znovu.Otevri(cil, chyba)) << chyba.toStdString();
    QStringList zpravy;
    forest::TOddeleni* odd = znovu.NactiDalsiOddeleni(zpravy);
    ASSERT_TRUE(odd);
    auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
    ASSERT_TRUE(smrk);
    EXPECT_EQ(smrk->GetPropertyAsString(QStringLiteral("VYSKA")), QStringLiteral("31"));
}

// A row that is gone from the table: the save names it, answers false and
// leaves the set as it was.
TEST_F(Incremental, MissingRowIsNamedAndNothingIsWritten)
{
    forest::TLesniCelek celek(nastaveni_);
    forest::TOddeleni* odd = PrvniOddeleni(celek);
    ASSERT_TRUE(odd);
    QString chyba;
    storage::TOvr98& ovr = *celek.GetOvr98();
    auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
    auto* bk = Najdi(*odd, QStringLiteral("Porost: ODD 1a2 Skup: 1a2 Etáž:  1  Drev: SM"));
    ASSERT_TRUE(smrk && bk);
    bk->SetPropertyAsString(QStringLiteral("ZAST"), QStringLiteral("41"));
    bk->SetBylEditovan(true);
    smrk->SetBylEditovan(true);
    smrk->SetRId(987654); // its row cannot be found
    const TObsah pred = Obsah(ovr);
    EXPECT_FALSE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"))) << chyba.toStdString();
    EXPECT_TRUE(Rozdil(pred, Obsah(ovr)).empty());
}

} // namespace
