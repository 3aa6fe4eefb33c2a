// The maximum-felling dialog over a unit opened from a second-generation
// set: what OK stores in LHC.DB, and "TV umístěná".
#include "programs/sorvek/printouts/fellingdialogs.h"

#include "forest/model/registration.h"
#include "platform/db/table.h"
#include "storage/paradox98/tests/fixture.h"
#include "tools/gensamples/unitgenerator.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace sorvek;

// Runs the dialog against a freshly generated unit in a temporary directory, so what one test
// stores cannot reach another. The tests type into the edits, click buttons by object name and
// then read LHC.DB back through a table of their own, which checks the stored record and not the
// dialog's memory.
class DialogEtatu : public ::testing::Test {
protected:
    void SetUp() override
    {
        gensamples::GenerateUnit(QStringLiteral(SORVEK_TEST_UNIT), tmp.path());
        forest::RegisterForestEntityClasses();
        forest::TNastaveniCelku n;
        n.AdresarNastaveni = tmp.path();
        n.AdresarCiselniku = storagetest::Ciselnik();
        celek = std::make_unique<forest::TLesniCelek>(n);
        QString chyba;
        ASSERT_TRUE(celek->Otevri(data(), chyba)) << chyba.toStdString();
    }
    QString data() const { return QDir(tmp.path()).filePath(QStringLiteral("ZDROJ")); }
    // Opens the table anew on every call, so it sees what is stored at that moment, and reads the
    // first record only.
    qint64 Ulozeno(const char* pole) const
    {
        platform::db::TTable t;
        t.SetTableName(QDir(data()).filePath(QStringLiteral("LHC.DB")));
        t.Open();
        t.First();
        return t.FieldByName(QLatin1String(pole)).AsInteger();
    }
    static void Klikni(QDialog& d, const char* tlacitko) { d.findChild<QPushButton*>(QLatin1String(tlacitko))->click(); }

    QTemporaryDir tmp;
    std::unique_ptr<forest::TLesniCelek> celek;
};

TEST_F(DialogEtatu, OkStoresTheTypedFellings)
{
    struct TPripad {
        const char *to, *tv;
        qint64 etatTo, etatTv;
    };
    // In the second case "12,5" is not a whole number and is stored as 0, while the valid 800
    // beside it is still kept.
    const TPripad pripady[] = {{"1200", "800", 1200, 800}, {"12,5", "800", 0, 800}};
    for (const TPripad& p : pripady) {
        auto* d = new TFSorvekTez(nullptr, *celek, 0);
        d->Edit1->setText(QLatin1String(p.to));
        d->Edit2->setText(QLatin1String(p.tv));
        Klikni(*d, "OKBtn");
        EXPECT_EQ(Ulozeno("ETAT_TO"), p.etatTo) << p.to;
        EXPECT_EQ(Ulozeno("ETAT_TV"), p.etatTv);
        EXPECT_EQ(Ulozeno("LHC_MAX"), p.etatTo + p.etatTv);
        // The total also takes in ETAT_TVYB, which the test reads from the record instead of
        // assuming its value.
        EXPECT_EQ(Ulozeno("ETAT"), p.etatTo + p.etatTv + Ulozeno("ETAT_TVYB"));
    }
    // The dialog shows what is held.
    TFSorvekTez d(nullptr, *celek, 0);
    EXPECT_EQ(d.Edit2->text(), QStringLiteral("800"));
    EXPECT_EQ(d.Edit3->text(), QStringLiteral("700100"));
}

// "TV umístěná" rounds the placed thinning halves to even; nothing is
// stored without OK.
TEST_F(DialogEtatu, PlacedThinningRoundsHalvesToEven)
{
    // The two halves together tell the rule apart: rounding up would give 3 and 4, cutting off 2
    // and 3.
    for (const auto& [tv, text] : {std::pair{2.5, "2"}, std::pair{3.5, "4"}}) {
        TFSorvekTez d(nullptr, *celek, tv);
        Klikni(d, "Button1");
        EXPECT_EQ(d.Edit2->text(), QLatin1String(text)) << tv;
        Klikni(d, "BitBtn1");
    }
    EXPECT_EQ(Ulozeno("ETAT_TV"), 0);
}

} // namespace
