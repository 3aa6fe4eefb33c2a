// Edge cases of loading, each on a small set written row by row into a copy
// of the template set.
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox98/tests/fixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace {

using storagetest::Pridej;

// A unit of one compartment, subcompartment "a" and stand "1" with one
// group and storey; each case adds its rows.
class EdgeCases : public ::testing::Test {
protected:
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        dir_ = tmp_.filePath(QStringLiteral("ZDROJ"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), dir_);
        QString chyba;
        ASSERT_TRUE(ovr_.Vytvor(dir_, chyba)) << chyba.toStdString();
        Pridej(ovr_, "LHC.DB", {{"ID", 1}, {"LHC_KOD", 100}, {"LHC_NAZ", QStringLiteral("Zkušební")}});
        Pridej(ovr_, "ODDELENI.DB", {{"VAZBA", 1}, {"ODD", 7}, {"ID", 1}});
        Pridej(ovr_, "DILEC.DB", {{"VAZBA", 1}, {"DIL", QStringLiteral("a")}, {"ID", 1}});
        Pridej(ovr_, "POROST.DB", {{"VAZBA", 1}, {"POR", QStringLiteral("1")}, {"ID", 1}});
        Pridej(ovr_, "PS.DB", {{"VAZBA", 1}, {"PSK", QStringLiteral("7a1")}, {"ID", 1}, {"PSK_P", 2.5}});
        Pridej(ovr_, "ETAZ.DB", {{"VAZBA", 1}, {"ETAZ", QStringLiteral("1")}, {"ID", 1}, {"VEK", 60}});
    }

    // Loads the unit; the elements' stored properties by designation and
    // the messages.
    QStringList Nacti(QStringList& zpravy)
    {
        QStringList radky;
        NactiOddeleni(zpravy, [&](forest::TLesniCelek& celek, forest::TOddeleni* odd) {
            if (!odd) {
                if (celek.LHC())
                    radky << QStringLiteral("LHC ") + storage::UlozeneVlastnosti(*celek.LHC()).join(QLatin1Char(' '));
                return;
            }
            storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
                radky << e.GetPropertyAsString(QStringLiteral("CeleOznaceni")) + QLatin1Char(' ') +
                             storage::UlozeneVlastnosti(e).join(QLatin1Char(' '));
            });
        });
        return radky;
    }

    // Opens the unit and calls `f` once with no compartment (the header is
    // read), then with every compartment as it is loaded.
    void NactiOddeleni(QStringList& zpravy, const std::function<void(forest::TLesniCelek&, forest::TOddeleni*)>& f)
    {
        ovr_.Zavri();
        forest::TNastaveniCelku nastaveni;
        nastaveni.AdresarCiselniku = storagetest::Ciselnik();
        forest::TLesniCelek celek(nastaveni);
        QString chyba;
        EXPECT_TRUE(celek.Otevri(dir_, chyba)) << chyba.toStdString();
        f(celek, nullptr);
        while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
            f(celek, odd);
    }

    // Loads the unit, calls `f` with every element (and `hlavicka` with the
    // header), and saves the header and every compartment whole into a copy
    // of the template set in `cil`; answers the failure, empty when all
    // was saved.
    QString UlozDo(const QString& cil, const std::function<void(forest::TObecnyLesniPrvek&)>& f,
                   const std::function<void(forest::TLHC&)>& hlavicka = {})
    {
        QString chyba;
        QStringList zpravy;
        NactiOddeleni(zpravy, [&](forest::TLesniCelek& celek, forest::TOddeleni* odd) {
            if (!odd || !chyba.isEmpty())
                return;
            storage::ProjdiOddeleni(*odd, f);
            if (hlavicka)
                hlavicka(*celek.LHC());
            auto ovr = forest::TLesniCelek::OtevriCil(cil, storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), chyba);
            if (ovr && celek.UlozHlavickuDo(*ovr, chyba))
                celek.UlozOddeleniDo(*odd, *ovr, chyba);
        });
        return chyba;
    }

    // UlozDo into CIL, which must succeed; answers its directory.
    QString NactiAUloz(const std::function<void(forest::TObecnyLesniPrvek&)>& f)
    {
        const QString cil = tmp_.filePath(QStringLiteral("CIL"));
        const QString chyba = UlozDo(cil, f);
        EXPECT_TRUE(chyba.isEmpty()) << chyba.toStdString();
        return cil;
    }

    QTemporaryDir tmp_;
    QString dir_;
    storage::TOvr98 ovr_;
};

TEST_F(EdgeCases, RepeatedStandIsReportedAndSkipped)
{
    Pridej(ovr_, "POROST.DB", {{"VAZBA", 1}, {"POR", QStringLiteral("1")}, {"ID", 2}});
    Pridej(ovr_, "PS.DB", {{"VAZBA", 2}, {"PSK", QStringLiteral("7a1x")}, {"ID", 2}});
    QStringList zpravy;
    const QStringList radky = Nacti(zpravy);
    EXPECT_EQ(radky.filter(QStringLiteral("Porost: ODD 7a1 POR=")).size(), 1);
    EXPECT_TRUE(radky.filter(QStringLiteral("7a1x")).isEmpty()); // nothing below the skipped row
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral("1 vyskytuje se duplicitní označení porostu.vazba=1  id=2")))
        << zpravy[0].toStdString();
}

TEST_F(EdgeCases, NonForestNumberZeroIsRefusedOthersLoad)
{
    Pridej(ovr_, "BEZLESI.DB", {{"VAZBA", 1}, {"ID", 1}, {"BZL", 0}, {"BZL_P", 0.5}});
    Pridej(ovr_, "BEZLESI.DB", {{"VAZBA", 1}, {"ID", 2}, {"BZL", 5}, {"BZL_P", 0.25}});
    QStringList zpravy;
    const QStringList radky = Nacti(zpravy);
    EXPECT_EQ(radky.filter(QStringLiteral("BZL=")).size(), 1);
    EXPECT_EQ(radky.filter(QStringLiteral("BZL=5")).size(), 1);
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral(" vyskytuje se chybné označení bezlesi."))) << zpravy[0].toStdString();
}

// Species rows: a table of stored values and what the species reads.
TEST_F(EdgeCases, SpeciesRows)
{
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 1}, {"DR_ZKR", QStringLiteral("SM")}, {"ZAST", 80},
                                {"DR_ZAS_CELK", 100.0}, {"STAV_ZPRAC", QStringLiteral("5")}});
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 2}, {"DR_ZKR", QStringLiteral("BK")}, {"ZAST", 20},
                                {"DR_ZAS_CELK", 40.0}});
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 3}, {"DR_ZKR", QStringLiteral("BK")}, {"PROC_SOUS", 100}});
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 4}, {"DR_ZKR", QStringLiteral("SM")}, {"ZAST", 5}});
    Pridej(ovr_, "POSKOZ.DB", {{"Vazba", 2}, {"Druh_poskozeni", 0}, {"Stupen_poskozeni", 0}});
    Pridej(ovr_, "POSKOZ.DB", {{"Vazba", 2}, {"Druh_poskozeni", 4}, {"Stupen_poskozeni", 2}});
    QStringList zpravy;
    const QString text = Nacti(zpravy).join(QLatin1Char('\n'));
    struct TPripad {
        const char* Hleda;
        int Pocet;
    };
    const TPripad pripady[] = {
        {"DR_ZAS_CEL=110", 1},     // 100 under bark with remainder 5 reads as 110 over bark
        {"DR_ZAS_CEL=40", 1},      // no STAV_ZPRAC: as stored
        {"PROC_SOUS=100", 1},      // the dead standing beech beside the living one
        {"Drev: BK DR_ZKR=BK", 2}, // both beeches
        {"Drev: SM DR_ZKR=SM", 1}, // the repeated spruce without PROC_SOUS 100 is skipped
        {"POSKOZ_D=4", 1},         // the damage row; the 0/0 row is ignored
        {"POSKOZ_D=0", 0},
    };
    for (const TPripad& p : pripady)
        EXPECT_EQ(int(text.count(QString::fromUtf8(p.Hleda))), p.Pocet) << p.Hleda << "\n" << text.toStdString();
    ASSERT_EQ(zpravy.size(), 1);
    EXPECT_TRUE(zpravy[0].endsWith(QStringLiteral("SM vyskytuje se duplicitní drevina. vazba=1  id=4"))) << zpravy[0].toStdString();
}

// Rows of two compartments whose IDs interleave (8b2's group and note lie
// between the IDs of 7's stands) and a stand far from its siblings: each row
// lands below its own parent, the notes and the proposal rows too, and
// nothing of one compartment shows in the other.
TEST_F(EdgeCases, InterleavedIdsLandBelowTheirOwnParents)
{
    Pridej(ovr_, "ODDELENI.DB", {{"VAZBA", 1}, {"ODD", 8}, {"ID", 2}});
    Pridej(ovr_, "DILEC.DB", {{"VAZBA", 2}, {"DIL", QStringLiteral("b")}, {"ID", 200}});
    Pridej(ovr_, "DILEC.DB", {{"VAZBA", 1}, {"DIL", QStringLiteral("c")}, {"ID", 2}});
    Pridej(ovr_, "POROST.DB", {{"VAZBA", 200}, {"POR", QStringLiteral("2")}, {"ID", 3}});
    Pridej(ovr_, "POROST.DB", {{"VAZBA", 2}, {"POR", QStringLiteral("3")}, {"ID", 5}});
    Pridej(ovr_, "POROST.DB", {{"VAZBA", 2}, {"POR", QStringLiteral("4")}, {"ID", 150}});
    Pridej(ovr_, "POR_POZN.DB", {{"VAZBA", 3}, {"ID", 1}, {"POZNAMKA", QStringLiteral("osmička")}});
    Pridej(ovr_, "POR_POZN.DB", {{"VAZBA", 5}, {"ID", 2}, {"POZNAMKA", QStringLiteral("sedmička")}});
    Pridej(ovr_, "POR_POZN.DB", {{"VAZBA", 150}, {"ID", 3}, {"POZNAMKA", QStringLiteral("daleko")}});
    Pridej(ovr_, "PS.DB", {{"VAZBA", 3}, {"PSK", QStringLiteral("8b2")}, {"ID", 90}, {"PSK_P", 1.5}});
    Pridej(ovr_, "ETAZ.DB", {{"VAZBA", 90}, {"ETAZ", QStringLiteral("1")}, {"ID", 2}, {"VEK", 30}});
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 2}, {"N_Druh_vykonu", 12}, {"ID", 1}, {"N_Plocha", 0.7}});
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 12}, {"ID", 2}, {"N_Plocha", 0.3}});
    QStringList zpravy;
    const QStringList radky = Nacti(zpravy);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QLatin1Char('\n')).toStdString();
    // Each line of the tree in order, with what it must hold.
    const std::vector<std::vector<const char*>> ocekavane = {
        {"LHC "},
        {" ODD=7"},
        {"ODD 7a DIL=a"},
        {"Porost: ODD 7a1 POR=1 "},
        {"Skup: 7a1 PSK=7a1", "PSK_P=2.5"},
        {"Skup: 7a1 Etáž", "VEK=60", "PRO_P=0.3"},
        {"ODD 7c DIL=c"},
        {"Porost: ODD 7c3 POR=3", "POR_TEXT_Vse=sedmička"},
        {"Porost: ODD 7c4 POR=4", "POR_TEXT_Vse=daleko"},
        {" ODD=8"},
        {"ODD 8b DIL=b"},
        {"Porost: ODD 8b2 POR=2", "POR_TEXT_Vse=osmička"},
        {"Skup: 8b2 PSK=8b2", "PSK_P=1.5"},
        {"Skup: 8b2 Etáž", "VEK=30", "PRO_P=0.7"},
    };
    const std::string strom = radky.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(radky.size(), qsizetype(ocekavane.size())) << strom;
    for (size_t i = 0; i < ocekavane.size(); ++i)
        for (const char* cast : ocekavane[i])
            EXPECT_TRUE(radky[qsizetype(i)].contains(QString::fromUtf8(cast))) << i << ": " << cast << "\n" << strom;
}

// A header table written without the optional columns (no LHP_LIC, LHO,
// KU_DATUM): every column there is still read on its own; the missing LHO
// reads as "N" and the origin "0" as this program's own.
TEST_F(EdgeCases, HeaderWithoutOptionalColumns)
{
    ovr_.Zavri();
    QFile::remove(dir_ + QStringLiteral("/LHC.DB"));
    QFile::remove(dir_ + QStringLiteral("/LHC.PX"));
    storage::TTabulkaSady stary = *storage::TabulkaSady(QStringLiteral("LHC.DB"));
    std::erase_if(stary.Sloupce, [](const storage::TSloupecSady& s) {
        return s.Jmeno == QLatin1String("LHP_LIC") || s.Jmeno == QLatin1String("LHO") || s.Jmeno == QLatin1String("KU_DATUM");
    });
    storage::VytvorTabulku(dir_, stary);
    QString chyba;
    ASSERT_TRUE(ovr_.Vytvor(dir_, chyba)) << chyba.toStdString();
    Pridej(ovr_, "LHC.DB", {{"ID", 1}, {"LHC_KOD", 100}, {"LHC_NAZ", QStringLiteral("Bez LHO")}, {"ETAT", 900},
                            {"Puv_Dat", QStringLiteral("0")}});
    QStringList zpravy;
    const QStringList radky = Nacti(zpravy);
    ASSERT_FALSE(radky.isEmpty());
    for (const char* ocekavana : {"LHC_NAZ=Bez LHO", "ETAT=900", "PUVOD_DAT=Zevlo 98", "LHO=N"})
        EXPECT_TRUE(radky[0].contains(QLatin1String(ocekavana))) << ocekavana << " in " << radky[0].toStdString();
}

TEST_F(EdgeCases, RecognitionKinds)
{
    QTemporaryDir prazdny;
    EXPECT_EQ(forest::RozpoznejZdroj(prazdny.path()), forest::kZdrojNerozpoznan);
    EXPECT_EQ(forest::RozpoznejZdroj(dir_), forest::kZdrojParadox98);
    forest::TLesniCelek celek;
    QString chyba;
    EXPECT_FALSE(celek.Otevri(prazdny.path(), chyba));
    EXPECT_EQ(celek.DruhZdrojeDat(), forest::kZdrojNerozpoznan);
    EXPECT_FALSE(chyba.isEmpty());
}

// A table that exists but cannot be opened is never created anew: creation
// fails naming it and the module stays closed.
TEST_F(EdgeCases, DamagedTableFailsCreationNamingIt)
{
    ovr_.Zavri();
    QFile f(dir_ + QStringLiteral("/ETAZ.DB"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("nonsense");
    f.close();
    storage::TOvr98 ovr;
    QString chyba;
    EXPECT_FALSE(ovr.Vytvor(dir_, chyba));
    EXPECT_FALSE(ovr.Otevreny());
    EXPECT_TRUE(chyba.contains(QStringLiteral("ETAZ.DB"))) << chyba.toStdString();
    EXPECT_EQ(QFileInfo(f.fileName()).size(), 8); // left as it was
}

} // namespace

// Every loaded compartment gets a subcompartment and a stand where its
// tables hold none, and loses its protection codes 0; the added elements
// are new, so the next save stores them.
TEST_F(EdgeCases, LoadedCompartmentIsRepaired)
{
    Pridej(ovr_, "ODDELENI.DB", {{"VAZBA", 1}, {"ODD", 8}, {"ID", 2}});                 // no subcompartment
    Pridej(ovr_, "DILEC.DB", {{"VAZBA", 1}, {"DIL", QStringLiteral("b")}, {"ID", 2}}); // no stand
    Pridej(ovr_, "PS.DB", {{"VAZBA", 1}, {"PSK", QStringLiteral("7a1b")}, {"ID", 2}, {"EVL_KOD", QStringLiteral("0$12")}});
    QStringList zpravy;
    QStringList radky;
    int oddeleni = 0;
    NactiOddeleni(zpravy, [&](forest::TLesniCelek&, forest::TOddeleni* odd) {
        if (!odd)
            return;
        ++oddeleni;
        storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
            radky << e.ClassName().remove(QStringLiteral("Moje")) + QLatin1Char(' ') +
                         e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed() +
                         (e.BylNoveVytvoren() ? QStringLiteral(" nový") : QString()) + QLatin1Char(' ') +
                         e.GetPropertyAsString(QStringLiteral("EVL_KOD")).trimmed();
        });
    });
    ASSERT_EQ(oddeleni, 2);
    const auto jeden = [&](const QString& zacatek) { return radky.filter(zacatek).size() == 1; };
    EXPECT_TRUE(jeden(QStringLiteral("TPorost Porost: ODD 7b- nový"))) << radky.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(jeden(QStringLiteral("TDilec ODD 8- nový"))) << radky.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(jeden(QStringLiteral("TPorost Porost: ODD 8-- nový"))) << radky.join(QLatin1Char('\n')).toStdString();
    const QStringList skupina = radky.filter(QStringLiteral("7a1b"));
    ASSERT_EQ(skupina.size(), 1) << radky.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(skupina[0].endsWith(QStringLiteral(" 12"))) << skupina[0].toStdString();
    EXPECT_TRUE(radky.filter(QStringLiteral("Porost: ODD 7a1 nový")).isEmpty()); // stored elements stay stored
}

// Integer columns keep their values on the way into the tree and back into
// a table, the extremes, negative numbers and zero included.
TEST_F(EdgeCases, IntegerColumnsKeepTheirValuesBothWays)
{
    const std::pair<const char*, int> hodnoty[] = {
        {"OBMYTI", 2147483647}, {"OBN_DOBA", -2147483647}, {"POC_OBNOVY", 0}, {"ZAKM", -1}};
    Pridej(ovr_, "ETAZ.DB", {{"VAZBA", 1}, {"ETAZ", QStringLiteral("2")}, {"ID", 2}});
    platform::db::TTable& etaze = ovr_.Tabulka(QStringLiteral("ETAZ.DB"));
    ASSERT_TRUE(etaze.FindKey({1, QStringLiteral("2"), 2}));
    etaze.Edit();
    for (const auto& [sloupec, hodnota] : hodnoty)
        etaze.FieldByName(QLatin1String(sloupec)).SetAsInteger(hodnota);
    etaze.Post();
    int nalezeno = 0;
    const QString cil = NactiAUloz([&](forest::TObecnyLesniPrvek& e) {
        if (!e.Is<forest::TEtaz>() || e.GetPropertyAsString(QStringLiteral("ETAZ")).trimmed() != QLatin1String("2"))
            return;
        ++nalezeno;
        for (const auto& [sloupec, hodnota] : hodnoty)
            EXPECT_EQ(e.GetPropertyAsInteger(QLatin1String(sloupec)), hodnota) << sloupec;
    });
    EXPECT_EQ(nalezeno, 1);
    platform::db::TTable t;
    t.SetDatabaseName(cil);
    t.SetTableName(QStringLiteral("ETAZ.DB"));
    t.Open();
    int ulozeno = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        if (t.FieldByName(QStringLiteral("ETAZ")).AsString().trimmed() != QLatin1String("2"))
            continue; // the designation is stored as the property pads it
        ++ulozeno;
        for (const auto& [sloupec, hodnota] : hodnoty) {
            EXPECT_FALSE(t.FieldByName(QLatin1String(sloupec)).IsNull()) << sloupec;
            EXPECT_EQ(t.FieldByName(QLatin1String(sloupec)).AsInteger(), hodnota) << sloupec;
        }
    }
    EXPECT_EQ(ulozeno, 1);
}

// Whether the element is the species of that code.
bool JeDrevina(forest::TObecnyLesniPrvek& e, const char* kod)
{
    return e.Is<forest::TDrevina>() && e.GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed() == QLatin1String(kod);
}

// VYCETNI_ZAKLADNA of every species row of the set at `adresar`, by code.
std::map<QString, std::vector<double>> UlozeneZakladny(const QString& adresar)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("DREVINA.DB"));
    t.Open();
    std::map<QString, std::vector<double>> zakladny;
    for (t.First(); !t.Eof(); t.Next())
        zakladny[t.FieldByName(QStringLiteral("DR_ZKR")).AsString().trimmed()].push_back(
            t.FieldByName(QStringLiteral("VYCETNI_ZAKLADNA")).AsFloat());
    return zakladny;
}

// Float columns reach the tree and the table again with the values their
// text of 15 significant digits gives, whether they pass as numbers (up to
// 15 digits, zero) or by text (more digits): the same values either way.
TEST_F(EdgeCases, FloatColumnsGiveTheValuesOfTheirText)
{
    const std::pair<const char*, double> hodnoty[] = {
        {"2", 2.5},  {"3", 0.1 + 0.2},           {"4", 1e-7},        {"5", -0.0},
        {"6", 1234567.891}, {"7", 123456789012345.67}, {"8", 9.999999999999999e22}, {"9", -3.75e-5},
    };
    // The value the text way gives: the general form, read back.
    const auto textem = [](double x) { return framework::StrToFloatDotOrComma(platform::FormatGeneral(x)); };
    int id = 10;
    for (const auto& [kod, hodnota] : hodnoty)
        Pridej(ovr_, "ETAZ.DB", {{"VAZBA", 1}, {"ID", ++id}, {"ETAZ", QLatin1String(kod)}, {"TBH_P", hodnota}});
    int nalezeno = 0;
    const QString cil = NactiAUloz([&](forest::TObecnyLesniPrvek& e) {
        if (!e.Is<forest::TEtaz>())
            return;
        for (const auto& [kod, hodnota] : hodnoty)
            if (e.GetPropertyAsString(QStringLiteral("ETAZ")).trimmed() == QLatin1String(kod)) {
                ++nalezeno;
                const framework::TPropValue v =
                    framework::GetPropValue(e, *e.ClassInfo().FindPropInfo(QStringLiteral("TBH_P")));
                const double x = std::holds_alternative<double>(v) ? std::get<double>(v) : -1;
                EXPECT_EQ(x, textem(hodnota)) << kod;
                EXPECT_EQ(std::signbit(x), std::signbit(textem(hodnota))) << kod; // a zero is +0
            }
    });
    EXPECT_EQ(nalezeno, int(std::size(hodnoty)));
    platform::db::TTable t;
    t.SetDatabaseName(cil);
    t.SetTableName(QStringLiteral("ETAZ.DB"));
    t.Open();
    int ulozeno = 0;
    for (t.First(); !t.Eof(); t.Next())
        for (const auto& [kod, hodnota] : hodnoty)
            if (t.FieldByName(QStringLiteral("ETAZ")).AsString().trimmed() == QLatin1String(kod)) {
                ++ulozeno;
                EXPECT_EQ(t.FieldByName(QStringLiteral("TBH_P")).AsFloat(), textem(textem(hodnota))) << kod;
            }
    EXPECT_EQ(ulozeno, int(std::size(hodnoty)));
}

TEST_F(EdgeCases, FloatPropertiesOfManyDigitsAreStoredAsTheirText)
{
    // Values the tree may hold (computed or edited), of more digits than
    // the 15 the text way keeps; a rounding that carries into a new digit;
    // the smallest normal float, whose rounding is not normal.
    const std::pair<const char*, double> hodnoty[] = {
        {"SM", 0.1 + 0.2},         {"BK", 123456789012345.67},      {"DB", 9.999999999999999e22},
        {"JD", 1.0000000000000002}, {"BO", 0.99999999999999994},    {"MD", -98765.432109876543},
        {"LP", 1e300 / 3},         {"JV", 2.2250738585072014e-308},
    };
    const auto textem = [](double x) { return platform::ParseNumber(platform::FormatGeneral(x, 15)); };
    int id = 10;
    for (const auto& [kod, hodnota] : hodnoty)
        Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", ++id}, {"DR_ZKR", QLatin1String(kod)}});
    int nastaveno = 0;
    const QString cil = NactiAUloz([&](forest::TObecnyLesniPrvek& e) {
        for (const auto& [kod, hodnota] : hodnoty)
            if (JeDrevina(e, kod)) {
                ++nastaveno;
                framework::SetPropValue(e, *e.ClassInfo().FindPropInfo(QStringLiteral("VYCETNI_ZAKLADNA")), hodnota);
            }
    });
    EXPECT_EQ(nastaveno, int(std::size(hodnoty)));
    const std::map<QString, std::vector<double>> ulozene = UlozeneZakladny(cil);
    for (const auto& [kod, hodnota] : hodnoty) // each species stored once
        EXPECT_EQ(ulozene.count(QLatin1String(kod)) ? ulozene.at(QLatin1String(kod)) : std::vector<double>(),
                  std::vector<double>{textem(hodnota)})
            << kod;
}

namespace {

// The text of `sloupec` in every row of `tabulka` in `adresar` whose
// designation column `oznaceni` holds `hodnota` (trimmed).
QStringList Sloupec(const QString& adresar, const char* tabulka, const char* oznaceni, const QString& hodnota,
                    const char* sloupec)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QLatin1String(tabulka));
    t.Open();
    QStringList texty;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QLatin1String(oznaceni)).AsString().trimmed() == hodnota)
            texty << t.FieldByName(QLatin1String(sloupec)).AsString();
    return texty;
}

} // namespace

// Levels 0 and 12, stock years of two digits and a terrain type "0" are
// read and written back as they were stored.
TEST_F(EdgeCases, LevelsYearsAndTerrainTypeGoBackAsStored)
{
    Pridej(ovr_, "PS.DB", {{"VAZBA", 1}, {"PSK", QStringLiteral("7a1b")}, {"ID", 2}, {"TER_TYP", QStringLiteral("0")}});
    int id = 1;
    for (int rok : {5, 98, 0})
        Pridej(ovr_, "ETAZ.DB", {{"VAZBA", 1}, {"ETAZ", QString::number(++id)}, {"ID", id}, {"Rok_zjisteni_zasoby", rok}});
    platform::db::TTable& porost = ovr_.Tabulka(QStringLiteral("POROST.DB"));
    ASSERT_TRUE(porost.FindKey({1, QStringLiteral("1"), 1}));
    porost.Edit();
    porost.FieldByName(QStringLiteral("ORG_UROVEN1")).SetAsInteger(0);
    porost.FieldByName(QStringLiteral("ORG_UROVEN2")).SetAsInteger(12);
    porost.Post();
    QStringList zpravy;
    const QStringList stand = Nacti(zpravy).filter(QStringLiteral("Porost: ODD 7a1 POR=1 "));
    ASSERT_EQ(stand.size(), 1);
    EXPECT_TRUE(stand[0].contains(QStringLiteral(" ORG_UROVEN1=0 ORG_UROVEN2=12 "))) << stand[0].toStdString();

    const QString cil = NactiAUloz([](forest::TObecnyLesniPrvek&) {});
    struct {
        const char* tabulka;
        const char* oznaceni;
        const char* hodnota;
        const char* sloupec;
        const char* ulozeno;
    } const pripady[] = {
        {"POROST.DB", "POR", "1", "ORG_UROVEN1", "0"},   {"POROST.DB", "POR", "1", "ORG_UROVEN2", "12"},
        {"PS.DB", "PSK", "7a1b", "TER_TYP", "0"},        {"ETAZ.DB", "ETAZ", "2", "Rok_zjisteni_zasoby", "5"},
        {"ETAZ.DB", "ETAZ", "3", "Rok_zjisteni_zasoby", "98"}, {"ETAZ.DB", "ETAZ", "4", "Rok_zjisteni_zasoby", "0"},
    };
    for (const auto& c : pripady)
        EXPECT_EQ(Sloupec(cil, c.tabulka, c.oznaceni, QLatin1String(c.hodnota), c.sloupec), QStringList{QLatin1String(c.ulozeno)})
            << c.tabulka << " " << c.hodnota << " " << c.sloupec;
}

// A beech and its dead standing part, each with its own thinning row: the
// first row goes to the beech, the second to the dead part, and both are
// written back as two rows with their volumes.
TEST_F(EdgeCases, DeadStandingPartKeepsItsOwnThinningRow)
{
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 1}, {"DR_ZKR", QStringLiteral("BK")}, {"ZAST", 80}});
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 2}, {"DR_ZKR", QStringLiteral("BK")}, {"PROC_SOUS", 100}});
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 1}, {"N_Zkratka_Dreviny", QStringLiteral("BK")},
                              {"N_Objem", 10.0}, {"N_Plocha", 1.0}});
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 2}, {"N_Zkratka_Dreviny", QStringLiteral("BK")},
                              {"N_Objem", 20.0}});
    QStringList zpravy;
    const QStringList buky = Nacti(zpravy).filter(QStringLiteral("Drev: BK"));
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(buky.size(), 2);
    EXPECT_TRUE(buky[0].contains(QStringLiteral(" PROC_SOUS=0 ")) && buky[0].contains(QStringLiteral(" DR_TV=10 ")))
        << buky[0].toStdString();
    EXPECT_TRUE(buky[1].contains(QStringLiteral(" PROC_SOUS=100 ")) && buky[1].contains(QStringLiteral(" DR_TV=20 ")))
        << buky[1].toStdString();
    const QString cil = NactiAUloz([](forest::TObecnyLesniPrvek&) {});
    EXPECT_EQ(Sloupec(cil, "NAVRH.DB", "N_Zkratka_Dreviny", QStringLiteral("BK"), "N_Objem"),
              (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
}

namespace {

// The rows of a note table in `adresar` as "ID:text", in key order.
QStringList RadkyPoznamek(const QString& adresar, const char* tabulka)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QLatin1String(tabulka));
    t.Open();
    QStringList radky;
    for (t.First(); !t.Eof(); t.Next())
        radky << t.FieldByName(QStringLiteral("ID")).AsString() + QLatin1Char(':') + t.FieldByName(QStringLiteral("POZNAMKA")).AsString();
    return radky;
}

// "ab…" of `n` characters: words of nine letters and a blank, so that a
// piece breaks after a blank.
QString Slova(int n)
{
    QString text;
    for (int i = 0; text.size() < n; ++i)
        text += QStringLiteral("slovo%1 ").arg(i % 1000, 3, 10, QLatin1Char('0'));
    text.truncate(n);
    return text;
}

} // namespace

// A description line longer than the note column goes on in further note
// rows (the line's number plus 100000 times the piece's) and loads back
// whole, the same for a stand group's note; an incremental save rewrites
// the pieces of a changed line and deletes those it no longer has.
TEST_F(EdgeCases, LongNoteLinesGoOnInFurtherRows)
{
    const QString dlouhy = Slova(350);
    const QString bezMezer = QString(160, QLatin1Char('x'));
    const QString presne = Slova(80);
    const QStringList radky{dlouhy, QStringLiteral("krátký"), presne, bezMezer};
    const QString poznamka = Slova(120) + QStringLiteral("\ndruhý řádek");
    const QString cil = NactiAUloz([&](forest::TObecnyLesniPrvek& e) {
        if (auto* porost = dynamic_cast<forest::TPorost*>(&e))
            porost->PorText()->Lines = radky;
        if (e.HasProperty(QStringLiteral("PSK_TEXT")))
            e.SetPropertyAsString(QStringLiteral("PSK_TEXT"), poznamka);
    });
    const QStringList ulozene = RadkyPoznamek(cil, "POR_POZN.DB");
    QStringList id;
    for (const QString& r : ulozene) {
        id << r.section(QLatin1Char(':'), 0, 0);
        EXPECT_LE(r.section(QLatin1Char(':'), 1).size(), 80) << r.toStdString();
    }
    EXPECT_EQ(id, (QStringList{"0", "1", "2", "3", "100000", "100003", "200000", "300000", "400000"}));
    EXPECT_TRUE(ulozene.contains(QStringLiteral("100003:") + bezMezer.mid(80)));
    EXPECT_EQ(RadkyPoznamek(cil, "PS_POZN.DB").size(), 3);

    // Opens the set and calls `f` with each element of compartment 7, loaded
    // for editing; with `uloz` its changes are saved then.
    const auto oddeleni = [&](const std::function<void(forest::TObecnyLesniPrvek&)>& f, bool uloz) {
        forest::TNastaveniCelku nastaveni;
        nastaveni.AdresarCiselniku = storagetest::Ciselnik();
        forest::TLesniCelek celek(nastaveni);
        QString chyba;
        ASSERT_TRUE(celek.Otevri(cil, chyba)) << chyba.toStdString();
        QStringList zpravy;
        forest::TOddeleni* odd = celek.NactiOddeleniCislo(QStringLiteral("7"), zpravy);
        ASSERT_NE(odd, nullptr);
        storage::ProjdiOddeleni(*odd, f);
        if (uloz)
            ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, *celek.GetOvr98(), true, chyba)) << chyba.toStdString();
    };
    QStringList porText;
    QString pozn;
    const auto nactene = [&] {
        oddeleni(
            [&](forest::TObecnyLesniPrvek& e) {
                if (auto* porost = dynamic_cast<forest::TPorost*>(&e))
                    porText = porost->PorText()->Lines;
                if (e.HasProperty(QStringLiteral("PSK_TEXT")))
                    pozn = e.GetPropertyAsString(QStringLiteral("PSK_TEXT"));
            },
            false);
    };
    nactene();
    EXPECT_EQ(porText, radky);
    EXPECT_EQ(pozn, poznamka);

    // The first line shortened to two pieces, the last one to one.
    oddeleni(
        [&](forest::TObecnyLesniPrvek& e) {
            if (auto* porost = dynamic_cast<forest::TPorost*>(&e)) {
                porost->PorText()->Lines = {dlouhy.left(150), radky[1], radky[2], QStringLiteral("konec")};
                porost->SetBylEditovan(true);
            }
        },
        true);
    nactene();
    EXPECT_EQ(porText, (QStringList{dlouhy.left(150), radky[1], radky[2], QStringLiteral("konec")}));
    id.clear();
    for (const QString& r : RadkyPoznamek(cil, "POR_POZN.DB"))
        id << r.section(QLatin1Char(':'), 0, 0);
    EXPECT_EQ(id, (QStringList{"0", "1", "2", "3", "100000"}));
}

// A note row that another writer numbered by the counter (the one note row
// of a stand group) is a line of its own, not a continuation.
TEST_F(EdgeCases, NoteRowNumberedByTheCounterLoadsAsItIs)
{
    Pridej(ovr_, "PS_POZN.DB", {{"VAZBA", 1}, {"ID", 150001}, {"POZNAMKA", QStringLiteral("jediná poznámka")}});
    QStringList zpravy;
    const QStringList skupina = Nacti(zpravy).filter(QStringLiteral("PSK_TEXT="));
    ASSERT_EQ(skupina.size(), 1);
    EXPECT_TRUE(skupina[0].contains(QStringLiteral("PSK_TEXT=jediná poznámka"))) << skupina[0].toStdString();
}

// A value longer than its column that cannot go on in further rows is
// refused: the save names the element, the column, its width and the
// text's length, and writes nothing of the compartment.
TEST_F(EdgeCases, ValuesLongerThanTheirColumnsAreRefused)
{
    Pridej(ovr_, "BEZLESI.DB", {{"VAZBA", 1}, {"ID", 1}, {"BZL", 5}, {"BZL_P", 0.25}});
    struct {
        const char* popis;
        const char* vlastnost; // of the header when the class is empty
        const char* trida;
        int delka;
        QStringList zprava;
    } const pripady[] = {
        {"header name", "LHC_NAZ", "", 41, {"Hlavičku celku nelze uložit", "41 znaků", "sloupec LHC_NAZ tabulky LHC.DB jich pojme 40"}},
        {"land use", "BZL_VYUZ", "TBezlesi", 71, {"Oddělení 7 se nepodařilo uložit", "7a1", "71 znaků", "sloupec BZL_VYUZ tabulky BEZLESI.DB jich pojme 70"}},
        {"parcel group", "SKUPPARC", "TPorostniSkupina", 11, {"Oddělení 7 se nepodařilo uložit", "7a1", "sloupec SKUPPARC tabulky PS.DB jich pojme 10"}},
    };
    int n = 0;
    for (const auto& c : pripady) {
        const QString cil = tmp_.filePath(QStringLiteral("CIL%1").arg(n++));
        const QString text = Slova(c.delka);
        const QString chyba = UlozDo(
            cil,
            [&](forest::TObecnyLesniPrvek& e) {
                if (*c.trida && e.ClassInfo().Name() == QLatin1String(c.trida))
                    e.SetPropertyAsString(QLatin1String(c.vlastnost), text);
            },
            [&](forest::TLHC& lhc) {
                if (!*c.trida)
                    lhc.SetPropertyAsString(QLatin1String(c.vlastnost), text);
            });
        for (const QString& cast : c.zprava)
            EXPECT_TRUE(chyba.contains(cast)) << c.popis << ": " << chyba.toStdString();
        if (*c.trida)
            EXPECT_TRUE(Sloupec(cil, "ODDELENI.DB", "ODD", QStringLiteral("7"), "ODD").isEmpty()) << c.popis;
    }
}

