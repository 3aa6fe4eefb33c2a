// Values from a table: a storey-level table writes a column only stand
// groups have into the group of each row, a column no class has is
// reported, and a table of a wrong structure is refused before anything
// is written.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace ostrapatest;
using platform::db::TFieldType;

// A table of the given columns (ODDELENI a number, the others texts) and rows.
void Tabulka(const QString& soubor, const QStringList& sloupce, const std::vector<QStringList>& radky)
{
    VytvorTabulku(soubor, sloupce, radky, {{QStringLiteral("ODDELENI"), TFieldType::ftInteger}});
}

class Hodnoty : public ::testing::Test, protected TStrom {
protected:
    void SetUp() override { nastaveni_.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK"); }
    int Spust(const QString& tabulka, const QString& cil, QString& chyby)
    {
        const TBeh b = TStrom::Spust({QStringLiteral("--batch"), QStringLiteral("hodnoty"), Cesta(QStringLiteral("data/ZDROJ")), cil, tabulka});
        chyby = b.Chyby;
        return b.Kod;
    }
    // The first stand group (with a storey) of the first compartment of the set.
    forest::TPorostniSkupina* PrvniSkupina(forest::TLesniCelek& celek, const QString& sada)
    {
        QString chyba;
        QStringList zpravy;
        forest::TOddeleni* odd = celek.Otevri(sada, chyba) ? celek.NactiDalsiOddeleni(zpravy) : nullptr;
        if (!odd)
            return nullptr;
        for (auto* dil : forest::Cleny<forest::TDilec>(odd->DilecMN()))
            for (auto* por : forest::Cleny<forest::TPorost>(dil->GetPorostMN()))
                for (auto* psk : forest::Cleny<forest::TPorostniSkupina>(por->GetPorostniSkupinaMN()))
                    if (psk->GetEtazMN()->GetCount() > 0)
                        return psk;
        return nullptr;
    }
    forest::TNastaveniCelku nastaveni_;
};

TEST_F(Hodnoty, AStoreyLevelTableWritesAGroupColumnIntoTheGroupOfTheRow)
{
    QStringList klic;
    {
        forest::TLesniCelek celek(nastaveni_);
        forest::TPorostniSkupina* psk = PrvniSkupina(celek, Cesta(QStringLiteral("data/ZDROJ")));
        ASSERT_TRUE(psk);
        klic = QStringList{QString::number(psk->OwnerOddeleni()->ODD), psk->OwnerDilec()->Name(), psk->OwnerPorost()->Name(),
                           psk->Name(), psk->GetEtazMN()->GetElement(0)->Name()};
    }
    const QString tabulka = Cesta(QStringLiteral("H.DB"));
    Tabulka(tabulka, {"ODDELENI", "DILEC", "POROST", "SKUPINA", "ETAZ", "PSK_TEXT", "NEZNAMY"},
            {klic + QStringList{QStringLiteral("prvni"), QStringLiteral("x")}, klic + QStringList{QStringLiteral("posledni"), QStringLiteral("y")}});
    QString chyby;
    const QString cil = Cesta(QStringLiteral("data/CIL"));
    ASSERT_EQ(Spust(tabulka, cil, chyby), 0) << chyby.toStdString();
    EXPECT_TRUE(chyby.contains(QStringLiteral("Sloupec NEZNAMY nebude načten."))) << chyby.toStdString();
    forest::TLesniCelek celek(nastaveni_);
    forest::TPorostniSkupina* psk = PrvniSkupina(celek, cil);
    ASSERT_TRUE(psk);
    EXPECT_EQ(psk->PSK_TEXT, QStringLiteral("posledni")); // the last row of the group wins
    EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(Cesta(QStringLiteral("data/ZDROJ"))));
}

TEST_F(Hodnoty, ATableOfAWrongStructureIsRefusedFirst)
{
    struct Pripad {
        QStringList Sloupce;
        const char* Text;
    };
    const Pripad pripady[] = {
        {{"ODDELENI", "DILEC", "POROST", "SKUPINA", "ETAZ", "POSKOZENI"}, "musí být i sloupec DREVINA"},
        {{"ODDELENI", "DILEC", "POROST", "SKUPINA", "DREVINA"}, "musí být i sloupec ETAZ"},
        {{"ODDELENI", "DILEC", "POROST", "ETAZ"}, "musí být i sloupec SKUPINA"},
        {{"ODDELENI", "DILEC", "POROST", "SKUPINA", "BEZLESI"}, "sloupec BEZLESI, nesmí"},
        {{"ODDELENI", "DILEC", "POROST", "BEZLESI", "JINY_POZ"}, "sloupec JINY_POZ, nesmí"},
        {{"ODDELENI", "DILEC", "POROST", "JINY_POZ", "OSTATNI"}, "sloupec OSTATNI, nesmí"},
        {{"ODDELENI", "DILEC"}, "Sloupec POROST musí být"},
        {{"ODDELENI", "POROST"}, "Sloupec DILEC musí být"},
        {{"DILEC", "POROST"}, "Sloupec ODDELENI musí být"},
    };
    int n = 0;
    for (const Pripad& p : pripady) {
        const QString tabulka = Cesta(QStringLiteral("S%1.DB").arg(++n));
        Tabulka(tabulka, p.Sloupce, {});
        QString chyby;
        const QString cil = Cesta(QStringLiteral("data/C%1").arg(n));
        EXPECT_EQ(Spust(tabulka, cil, chyby), 1) << p.Text;
        EXPECT_TRUE(chyby.contains(QString::fromUtf8(p.Text))) << p.Text << chyby.toStdString();
        EXPECT_FALSE(QFileInfo::exists(cil)) << p.Text;
    }
}

} // namespace
