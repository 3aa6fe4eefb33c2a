// Values from a table: rows keyed by the designations write their columns
// into the objects they address at every level, a column no class has is
// reported, a table whose keys match nothing and a table of a wrong
// structure are refused before the target is written.
#include "programs/ostrapa/prevody/davka.h"
#include "programs/ostrapa/prevody/tests/sady.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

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
    forest::TNastaveniCelku nastaveni_;
};

// The member of a set by its designation property.
template <class T>
T* Clen(framework::TEntity* mnozina, const char* vlastnost, const QString& oznaceni)
{
    for (T* e : forest::Cleny<T>(mnozina))
        if (e->GetPropertyAsString(QLatin1String(vlastnost)).trimmed() == oznaceni)
            return e;
    return nullptr;
}

// The table's keys are the designations as the data show them (DILEC "a",
// POROST "1", ETAZ "1" of the storey " 1 ", DREVINA in any letter case);
// each level writes its column into the object its keys address: stand
// 1a1, its group 1a1 and storey 1 (a column only groups have into the
// group; the last row of the group wins), its species SM, the non-forest
// row 1 of stand 1b2.
TEST_F(Hodnoty, TheDesignationsKeyTheRowsAtEveryLevel)
{
    struct Pripad {
        const char* Nazev;
        QStringList Sloupce;
        std::vector<QStringList> Radky;
        // The value read back from the target's compartment 1.
        std::function<QString(forest::TOddeleni&)> Hodnota;
        QString Ocekavana;
    };
    const auto porost = [](forest::TOddeleni& o, const char* dil, const char* por) {
        auto* d = Clen<forest::TDilec>(o.DilecMN(), "DIL", QLatin1String(dil));
        return d ? Clen<forest::TPorost>(d->GetPorostMN(), "POR", QLatin1String(por)) : nullptr;
    };
    const auto skupina = [&](forest::TOddeleni& o) {
        auto* p = porost(o, "a", "1");
        return p ? Clen<forest::TPorostniSkupina>(p->GetPorostniSkupinaMN(), "PSK", QStringLiteral("1a1")) : nullptr;
    };
    const auto etaz = [&](forest::TOddeleni& o) {
        auto* psk = skupina(o);
        return psk ? Clen<forest::TEtaz>(psk->GetEtazMN(), "ETAZ", QStringLiteral("1")) : nullptr;
    };
    const Pripad pripady[] = {
        {"stand", {"ODDELENI", "DILEC", "POROST", "LES_OBL"}, {{"1", "a", "1", "17"}},
         [&](forest::TOddeleni& o) { auto* p = porost(o, "a", "1"); return p ? p->GetPropertyAsString(QStringLiteral("LES_OBL")) : QString(); },
         QStringLiteral("17")},
        {"storey", {"ODDELENI", "DILEC", "POROST", "SKUPINA", "ETAZ", "PSK_TEXT", "VEK", "NEZNAMY"},
         {{"1", "a", "1", "1a1", "1", "prvni", "41", "x"}, {"1", "a", "1", "1a1", "1", "posledni", "42", "y"}},
         [&](forest::TOddeleni& o) {
             auto* e = etaz(o);
             return e ? skupina(o)->PSK_TEXT + QLatin1Char(' ') + QString::number(e->VEK) : QString();
         },
         QStringLiteral("posledni 42")},
        {"species", {"ODDELENI", "DILEC", "POROST", "SKUPINA", "ETAZ", "DREVINA", "TLOUSTKA"}, {{"1", "a", "1", "1a1", "1", "sm", "33"}},
         [&](forest::TOddeleni& o) {
             auto* e = etaz(o);
             auto* d = e ? Clen<forest::TDrevina>(e->GetDrevinaMN(), "DR_ZKR", QStringLiteral("SM")) : nullptr;
             return d ? QString::number(d->TLOUSTKA) : QString();
         },
         QStringLiteral("33")},
        {"non-forest", {"ODDELENI", "DILEC", "POROST", "BEZLESI", "BZL_VYUZ"}, {{"1", "b", "2", "1", "sklad"}},
         [&](forest::TOddeleni& o) {
             auto* p = porost(o, "b", "2");
             auto* b = p ? Clen<forest::TBezlesi>(p->GetBezlesiMN(), "BZL", QStringLiteral("1")) : nullptr;
             return b ? b->BZL_VYUZ : QString();
         },
         QStringLiteral("sklad")},
    };
    int n = 0;
    for (const Pripad& p : pripady) {
        const QString tabulka = Cesta(QStringLiteral("H%1.DB").arg(++n));
        Tabulka(tabulka, p.Sloupce, p.Radky);
        QString chyby;
        const QString cil = Cesta(QStringLiteral("data/CIL%1").arg(n));
        ASSERT_EQ(Spust(tabulka, cil, chyby), 0) << p.Nazev << chyby.toStdString();
        if (p.Sloupce.contains(QStringLiteral("NEZNAMY")))
            EXPECT_TRUE(chyby.contains(QStringLiteral("Sloupec NEZNAMY nebude načten."))) << chyby.toStdString();
        forest::TLesniCelek celek(nastaveni_);
        QString chyba;
        QStringList zpravy;
        forest::TOddeleni* odd = celek.Otevri(cil, chyba) ? celek.NactiDalsiOddeleni(zpravy) : nullptr;
        ASSERT_TRUE(odd) << p.Nazev;
        ASSERT_EQ(odd->ODD, 1) << p.Nazev;
        EXPECT_EQ(p.Hodnota(*odd), p.Ocekavana) << p.Nazev;
        EXPECT_EQ(forest::CislaOddeleniParadox(cil), forest::CislaOddeleniParadox(Cesta(QStringLiteral("data/ZDROJ")))) << p.Nazev;
    }
}

// A table whose keys address nothing of the source (here the names the
// program gives its objects inside, "DIL a", "POR 1") loads nothing: the
// run says so and leaves the target as it was.
TEST_F(Hodnoty, ATableWhoseKeysMatchNothingSaysSo)
{
    const QString tabulka = Cesta(QStringLiteral("N.DB"));
    Tabulka(tabulka, {"ODDELENI", "DILEC", "POROST", "LES_OBL"}, {{"1", "DIL a", "POR 1", "17"}, {"99", "a", "1", "17"}});
    QString chyby;
    const QString cil = Cesta(QStringLiteral("data/CIL"));
    EXPECT_EQ(Spust(tabulka, cil, chyby), 1) << chyby.toStdString();
    EXPECT_TRUE(chyby.contains(QStringLiteral("neodpovídají označení ve zdroji"))) << chyby.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cil));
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
