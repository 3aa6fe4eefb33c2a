// A load followed by a save gives back the stored volumes to the last digit,
// whatever the program set the bark switch to while it works: the whole save
// of a unit (as the transfers and lhcinfo --uloz make it), the data editor's
// save of a compartment it loaded for editing, and the saves into and out of
// a first-generation set. The unit stored under bark (units.h) keeps
// its volumes and remainders when saved so ("Ukládat odkorněná data") and
// gives exactly the sample's volumes when saved plainly. Both sets are read
// back with pxlib.
#include "tools/volumes/tests/units.h"

#include "forest/base/lesnimnozina.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/jednotlive.h"
#include "storage/paradox98/podkurou.h"
#include "storage/paradox98/tests/fixture.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/ulozenicelku.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

enum class TCesta {
    CelyCelek,      // every compartment loaded and the unit saved whole into a new set
    ZmenyOddeleni,  // each compartment loaded for editing, its species marked changed, saved in place
    DoPrvniGenerace // saved whole into a new first-generation set
};

enum class TJednotka { Vzorek, VzorekPodKurou, VzorekPrvniGenerace };

struct TPripad {
    const char* popis;
    TJednotka jednotka;
    bool prepinac;        // ZasobyBezKury while the program works
    bool ukladatBezKury;  // the saving switch of the data transfer
    TCesta cesta;
    TJednotka vysledek;   // the unit whose volumes the set saved holds
};

QString Kopie(TJednotka j, const QString& koren)
{
    switch (j) {
    case TJednotka::VzorekPodKurou:
        return barktest::KopieVzorkuPodKurou(koren);
    case TJednotka::VzorekPrvniGenerace:
        return barktest::KopieVzorku(koren, QStringLiteral("ZDROJ97"));
    default:
        return barktest::KopieVzorku(koren);
    }
}

// The switches as the program leaves them, put back after each case.
struct TPrepinace {
    TPrepinace(bool prepinac, bool ukladat)
    {
        forest::NastaveniModelu().ZasobyBezKury = prepinac;
        storage::UkladatBezKury() = ukladat;
    }
    ~TPrepinace()
    {
        forest::NastaveniModelu().ZasobyBezKury = false;
        storage::UkladatBezKury() = false;
    }
};

forest::TNastaveniCelku Nastaveni()
{
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = storagetest::Ciselnik();
    return n;
}

// The unit in `zdroj` saved whole into `cil`, started from the template `sablona`.
void UlozCely(const QString& zdroj, const QString& cil, const char* sablona)
{
    forest::TLesniCelek celek(Nastaveni());
    QString chyba;
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    forest::TUlozeniCelku ulozeni(celek);
    ASSERT_TRUE(ulozeni.Zacni(cil, storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/") + QLatin1String(sablona), chyba, true))
        << chyba.toStdString();
    QStringList zpravy;
    int oddeleni = 0;
    for (forest::TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy), ++oddeleni)
        ASSERT_TRUE(ulozeni.UlozOddeleni(*odd, chyba)) << chyba.toStdString();
    EXPECT_GT(oddeleni, 0);
    ASSERT_TRUE(ulozeni.Dokonci(chyba)) << chyba.toStdString();
}

// Every compartment of `data` loaded by its number as the data editor loads
// it, its species marked changed and the compartment saved in place.
void UlozZmeny(const QString& data)
{
    forest::TLesniCelek celek(Nastaveni());
    QString chyba;
    ASSERT_TRUE(celek.Otevri(data, chyba)) << chyba.toStdString();
    QStringList zpravy;
    for (const QString& cislo : forest::CislaOddeleniParadox(data)) {
        forest::TOddeleni* odd = celek.NactiOddeleniCislo(cislo, zpravy);
        ASSERT_NE(odd, nullptr) << cislo.toStdString() << zpravy.join('\n').toStdString();
        storage::ProjdiOddeleni(*odd, [](forest::TObecnyLesniPrvek& e) {
            if (e.Is<forest::TDrevina>())
                e.SetBylEditovan(true);
        });
        ASSERT_TRUE(storage::UlozOddeleniSeSmazanymi(*odd, *celek.GetOvr98(), true, chyba)) << chyba.toStdString();
    }
}

TEST(ObjemyPoUlozeni, ALoadAndASaveGiveBackTheStoredVolumes)
{
    storagetest::RegistrujTridy();
    using enum TJednotka;
    const TPripad pripady[] = {
        {"sample, switch off, whole save", Vzorek, false, false, TCesta::CelyCelek, Vzorek},
        {"sample, switch on, whole save", Vzorek, true, false, TCesta::CelyCelek, Vzorek},
        {"sample, switch on, the editor's save", Vzorek, true, false, TCesta::ZmenyOddeleni, Vzorek},
        {"sample, switch on, saved into the first generation", Vzorek, true, false, TCesta::DoPrvniGenerace, Vzorek},
        {"first generation, switch on, saved into the second", VzorekPrvniGenerace, true, false, TCesta::CelyCelek,
         VzorekPrvniGenerace},
        {"under bark, switch off, saved under bark", VzorekPodKurou, false, true, TCesta::CelyCelek, VzorekPodKurou},
        {"under bark, switch on, saved under bark", VzorekPodKurou, true, true, TCesta::CelyCelek, VzorekPodKurou},
        {"under bark, switch on, the editor's save under bark", VzorekPodKurou, true, true, TCesta::ZmenyOddeleni, VzorekPodKurou},
        {"under bark, switch on, saved plainly", VzorekPodKurou, true, false, TCesta::CelyCelek, Vzorek},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        QTemporaryDir tmp;
        const QString zdroj = Kopie(p.jednotka, tmp.filePath(QStringLiteral("zdroj")));
        const QString vzor = Kopie(p.vysledek, tmp.filePath(QStringLiteral("vzor")));
        QString cil = tmp.filePath(QStringLiteral("cil/ZDROJ"));
        {
            const TPrepinace prepinace(p.prepinac, p.ukladatBezKury);
            switch (p.cesta) {
            case TCesta::CelyCelek:
                UlozCely(zdroj, cil, "ZDROJ");
                break;
            case TCesta::ZmenyOddeleni:
                UlozZmeny(zdroj);
                cil = zdroj;
                break;
            case TCesta::DoPrvniGenerace:
                UlozCely(zdroj, cil, "ZDROJ97");
                EXPECT_EQ(forest::RozpoznejZdroj(cil), forest::kZdrojParadox97);
                break;
            }
        }
        // The volumes per hectare keep no remainder: the unit stored under
        // bark gives them back to the digit only when saved under bark again.
        const bool naHa = (p.jednotka == VzorekPodKurou) == (p.vysledek == VzorekPodKurou);
        // A first-generation set is compared by its species rows: it pairs
        // the thinning rows with the species by their code alone, so a
        // species a storey holds twice (with its dead standing part) is a
        // matter of that set's mapping, not of the bark.
        const bool navrhy = p.jednotka != VzorekPrvniGenerace;
        const QStringList ocekavane = barktest::UlozeneObjemy(vzor, naHa, navrhy);
        EXPECT_GT(ocekavane.size(), 60);
        EXPECT_EQ(barktest::UlozeneObjemy(cil, naHa, navrhy).join('\n').toStdString(), ocekavane.join('\n').toStdString());
    }
}

} // namespace
