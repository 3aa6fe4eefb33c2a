// The unit's stand designation changes by owner: read from TransMaj.VRD of
// the shared auxiliary directory, cleaned of repeated stands, applied to a
// compartment when the unit loads it.
#include "forest/codelists/majetky.h"
#include "forest/codelists/zaznamy.h"
#include "forest/base/souboryvrd.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/transformajitele.h"
#include "framework/kernel/persistent.h"
#include "storage/paradox98/tests/fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <vector>
#include <QTemporaryDir>

namespace {

struct TZmena {
    int odd;
    const char* dil;
    const char* por;
    int druh, kod;
};

forest::TTransforDleMajiteleMN* Sada(const std::vector<TZmena>& zmeny)
{
    auto* sada = new forest::TTransforDleMajiteleMN();
    for (const TZmena& z : zmeny) {
        auto* clen = new forest::TTransforDleMajitele();
        clen->ODD = z.odd;
        clen->DIL = QLatin1String(z.dil);
        clen->POR = QLatin1String(z.por);
        clen->MAJ_DRUH = z.druh;
        clen->MAJ_KOD = z.kod;
        sada->SetNextElement(clen);
    }
    return sada;
}

// "odd dil por druh/kod" of every member, in order.
QStringList Popis(forest::TTransforDleMajiteleMN& sada)
{
    QStringList out;
    for (int i = 0; i < sada.GetCount(); ++i) {
        auto* z = dynamic_cast<forest::TTransforDleMajitele*>(sada.GetElement(i));
        out << QStringLiteral("%1%2%3 %4/%5").arg(z->ODD).arg(z->DIL, z->POR).arg(z->MAJ_DRUH).arg(z->MAJ_KOD);
    }
    return out;
}

// Owner 2-15 holds stand 1 a 1 (the stand as a whole, no group).
framework::TOwned<forest::TmajetkyMN> Majetky()
{
    framework::TOwned<forest::TmajetkyMN> majetky(new forest::TmajetkyMN());
    auto* majitel = new forest::Tmajetky();
    majitel->MAJ_DRUH_C = QStringLiteral("2");
    majitel->MAJ_KOD_C = QStringLiteral("15");
    majetky->SetNextElement(majitel);
    auto* porost = new forest::TMajPoPorostech();
    porost->MAJ_DRUH = 2;
    porost->MAJ_KOD = 15;
    porost->ODD = 1;
    porost->DIL = QStringLiteral("a");
    porost->POR = QStringLiteral("1");
    majitel->GetMajPoPorostech()->SetNextElement(porost);
    return majetky;
}

TEST(OwnerChanges, OneEntryPerStandStaysAndTheSetIsSortedByStand)
{
    storagetest::RegistrujTridy();
    auto majetky = Majetky();
    struct {
        std::vector<TZmena> zmeny;
        QStringList zbyva;
    } const pripady[] = {
        // The registered owner's entry stays, whichever comes first.
        {{{1, "a", "1", 3, 7}, {1, "a", "1", 2, 15}}, {"1a1 2/15"}},
        {{{1, "a", "1", 2, 15}, {1, "a", "1", 3, 7}}, {"1a1 2/15"}},
        // Different stands all stay, compartment 2 before compartment 12.
        {{{12, "a", "1", 3, 7}, {2, "b", "1", 3, 7}, {2, "a", "1", 4, 8}}, {"2a1 4/8", "2b1 3/7", "12a1 3/7"}},
        {{}, {}},
    };
    for (const auto& c : pripady) {
        framework::TOwned<forest::TTransforDleMajiteleMN> sada(Sada(c.zmeny));
        forest::ProcistiTransforDleMajitele(*sada, majetky.get());
        EXPECT_EQ(Popis(*sada), c.zbyva) << c.zbyva.join(QLatin1Char(',')).toStdString();
    }
    // A stand no owner registers keeps a single one of its entries; so does
    // every stand when there is no owner list at all.
    for (forest::TmajetkyMN* seznam : {majetky.get(), static_cast<forest::TmajetkyMN*>(nullptr)}) {
        framework::TOwned<forest::TTransforDleMajiteleMN> sada(
            Sada({{1, "b", "2", 3, 7}, {1, "b", "2", 4, 8}, {1, "b", "2", 5, 9}, {3, "a", "1", 1, 1}}));
        forest::ProcistiTransforDleMajitele(*sada, seznam);
        ASSERT_EQ(sada->GetCount(), 2);
        EXPECT_TRUE(Popis(*sada).at(0).startsWith(QLatin1String("1b2 ")));
        EXPECT_EQ(Popis(*sada).at(1), QStringLiteral("3a1 1/1"));
    }
}

// Writes a change set as TransMaj.VRD with the framework's model writer.
void ZapisTransMaj(const QString& adresar, const std::vector<TZmena>& zmeny)
{
    QDir().mkpath(adresar);
    framework::TOwned<forest::TTransforDleMajiteleMN> sada(Sada(zmeny));
    ASSERT_TRUE(forest::UlozSouborVrd(sada.get(), QDir(adresar).filePath(QStringLiteral("TransMaj.VRD")), 0));
}

TEST(OwnerChanges, TheUnitReadsThemOnceFromTheSharedDirectoryOrHoldsAnEmptySet)
{
    storagetest::RegistrujTridy();
    QTemporaryDir tmp;
    const QString spolecne = tmp.filePath(QStringLiteral("SPOL"));
    ZapisTransMaj(spolecne, {{4, "c", "2", 3, 7}, {4, "c", "2", 4, 8}, {1, "a", "1", 2, 15}});
    QDir().mkpath(tmp.filePath(QStringLiteral("JINY")));
    {
        framework::TOwned<forest::TVybTextMN> jine(new forest::TVybTextMN());
        ASSERT_TRUE(forest::UlozSouborVrd(jine.get(), tmp.filePath(QStringLiteral("JINY/TransMaj.VRD")), 0));
    }
    struct {
        QString adresar;
        int pocet;
    } const pripady[] = {
        {spolecne, 2},                            // cleaned: one entry for 4 c 2
        {QString(), 0},                           // no shared directory: nothing read
        {tmp.filePath(QStringLiteral("NIC")), 0}, // no file there
        {tmp.filePath(QStringLiteral("JINY")), 0}, // a file holding another set
    };
    for (const auto& c : pripady) {
        forest::TLesniCelek celek;
        celek.SetAdresarSpolecnychPomDat(c.adresar);
        forest::TTransforDleMajiteleMN* zmeny = celek.TransforDleMajiteleMN();
        ASSERT_NE(zmeny, nullptr) << c.adresar.toStdString();
        EXPECT_EQ(zmeny->GetCount(), c.pocet) << c.adresar.toStdString();
        EXPECT_EQ(celek.TransforDleMajiteleMN(), zmeny); // held, not read again
    }
    // Reading again drops what was held and takes the file as it is now.
    forest::TLesniCelek celek;
    celek.SetAdresarSpolecnychPomDat(spolecne);
    ASSERT_EQ(celek.TransforDleMajiteleMN()->GetCount(), 2);
    ZapisTransMaj(spolecne, {{7, "a", "1", 1, 1}});
    celek.NactiTransforDleMajitele();
    EXPECT_EQ(Popis(*celek.TransforDleMajiteleMN()), QStringList{"7a1 1/1"});
}

// A compartment loaded by number or reached by the walk takes the owners
// the changes give its stands.
TEST(OwnerChanges, ACompartmentLoadedByNumberTakesTheNewOwners)
{
    storagetest::RegistrujTridy();
    QTemporaryDir tmp;
    const QString zdroj = tmp.filePath(QStringLiteral("DATA/ZDROJ"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), zdroj);
    const QString spolecne = tmp.filePath(QStringLiteral("SPOL"));
    ZapisTransMaj(spolecne, {{1, "a", "1", 9, 4321}, {2, "a", "1", 3, 7}});
    forest::TNastaveniCelku n;
    n.AdresarNastaveni = tmp.path();
    n.AdresarCiselniku = storagetest::Ciselnik();
    forest::TLesniCelek celek(n);
    celek.SetAdresarSpolecnychPomDat(spolecne);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    auto porost = [](forest::TOddeleni* oddeleni) -> forest::TPorost* {
        forest::TDilec* dilec = oddeleni ? oddeleni->DilecJmenem(QStringLiteral("a")) : nullptr;
        return dilec ? dilec->PorostJmenem(QStringLiteral("1")) : nullptr;
    };
    QStringList zpravy;
    forest::TPorost* nacteny = porost(celek.NactiOddeleniCislo(QStringLiteral("1"), zpravy));
    ASSERT_NE(nacteny, nullptr);
    EXPECT_EQ(nacteny->MAJ_DRUH, 9);
    EXPECT_EQ(nacteny->MAJ_KOD, 4321);
    // The walk over the compartments applies them too.
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    forest::TOddeleni* oddeleni = nullptr;
    while ((oddeleni = celek.NactiDalsiOddeleni(zpravy)) && oddeleni->ODD != 1) {
    }
    nacteny = porost(oddeleni);
    ASSERT_NE(nacteny, nullptr);
    EXPECT_EQ(nacteny->MAJ_KOD, 4321);
}

} // namespace
