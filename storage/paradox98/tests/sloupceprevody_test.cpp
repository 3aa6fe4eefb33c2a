// The conversions of single columns on their way from a table into the
// element tree and back: each case stores one value into one row of a small
// set, loads the set, reads the property, saves the compartment whole into
// a copy of the template set and reads the column there.
#include "forest/base/vlastnosti.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/podkurou.h"
#include "storage/paradox98/tableset.h"
#include "storage/paradox98/tests/fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

using storagetest::Pridej;
using storagetest::THodnoty;

// The first row of a table, its column as text ("<null>" when empty).
QString PrvniHodnota(const QString& adresar, const char* tabulka, const char* sloupec)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QLatin1String(tabulka));
    t.Open();
    t.First();
    if (t.Eof())
        return QStringLiteral("<no row>");
    const platform::db::TField& f = t.FieldByName(QLatin1String(sloupec));
    return f.IsNull() ? QStringLiteral("<null>") : f.AsString().trimmed();
}

// The element a table's first row loads into.
forest::TObecnyLesniPrvek* PrvekTabulky(forest::TLesniCelek& celek, forest::TOddeleni& odd, const QString& tabulka)
{
    if (tabulka == QLatin1String("LHC.DB"))
        return celek.LHC();
    forest::TObecnyLesniPrvek* nalezeny = nullptr;
    storage::ProjdiOddeleni(odd, [&](forest::TObecnyLesniPrvek& e) {
        const bool ano = (tabulka == QLatin1String("POROST.DB") && e.Is<forest::TPorost>()) ||
                         (tabulka == QLatin1String("PS.DB") && e.Is<forest::TPorostniSkupina>()) ||
                         (tabulka == QLatin1String("ETAZ.DB") && e.Is<forest::TEtaz>()) ||
                         (tabulka == QLatin1String("DREVINA.DB") && e.Is<forest::TDrevina>()) ||
                         (tabulka == QLatin1String("BEZLESI.DB") && e.Is<forest::TBezlesi>()) ||
                         (tabulka == QLatin1String("OST_POZ.DB") && e.Is<forest::TOstatni>()) ||
                         (tabulka == QLatin1String("ZvlSt.DB") && e.Is<forest::TZvlSt>());
        if (ano && !nalezeny)
            nalezeny = &e;
    });
    return nalezeny;
}

// A unit of one compartment 7, subcompartment "a", stand "1" with one
// group, storey, species and non-forest row; each case changes or adds rows.
class MalaSada {
protected:
    void Zaloz()
    {
        storagetest::RegistrujTridy();
        zdroj_ = tmp_.filePath(QStringLiteral("ZDROJ"));
        storagetest::Kopiruj(Sablona(), zdroj_);
        QString chyba;
        ASSERT_TRUE(ovr_.Vytvor(zdroj_, chyba)) << chyba.toStdString();
        Pridej(ovr_, "LHC.DB", {{"ID", 1}, {"LHC_KOD", 100}, {"LHC_NAZ", QStringLiteral("Převody")}});
        Pridej(ovr_, "ODDELENI.DB", {{"VAZBA", 1}, {"ODD", 7}, {"ID", 1}});
        Pridej(ovr_, "DILEC.DB", {{"VAZBA", 1}, {"DIL", QStringLiteral("a")}, {"ID", 1}});
        Pridej(ovr_, "POROST.DB", {{"VAZBA", 1}, {"POR", QStringLiteral("1")}, {"ID", 1}});
        Pridej(ovr_, "PS.DB", {{"VAZBA", 1}, {"PSK", QStringLiteral("7a1")}, {"ID", 1}, {"PSK_P", 2.5}});
        Pridej(ovr_, "ETAZ.DB", {{"VAZBA", 1}, {"ETAZ", QStringLiteral("1")}, {"ID", 1}, {"VEK", 60}});
        Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 1}, {"DR_ZKR", QStringLiteral("SM")}, {"ZAST", 100}});
        Pridej(ovr_, "BEZLESI.DB", {{"VAZBA", 1}, {"ID", 1}, {"BZL", 5}, {"BZL_P", 0.5}});
        Pridej(ovr_, "OST_POZ.DB", {{"VAZBA", 1}, {"ID", 1}, {"OST", 1}, {"OST_P", 0.25}});
    }

    static QString Sablona() { return storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"); }

    // Opens the unit and loads its first compartment; the loader's messages
    // go to `zpravy`.
    forest::TOddeleni* Nacti(QStringList& zpravy)
    {
        ovr_.Zavri();
        forest::TNastaveniCelku nastaveni;
        nastaveni.AdresarCiselniku = storagetest::Ciselnik();
        nastaveni.BezBarev = !barvy_;
        celek_ = std::make_unique<forest::TLesniCelek>(nastaveni);
        QString chyba;
        EXPECT_TRUE(celek_->Otevri(zdroj_, chyba)) << chyba.toStdString();
        return celek_->NactiDalsiOddeleni(zpravy);
    }

    // Saves the header and the compartment whole into a copy of the
    // template set; answers its directory.
    QString Uloz(forest::TOddeleni& odd)
    {
        const QString cil = tmp_.filePath(QStringLiteral("CIL"));
        QString chyba;
        auto ovr = forest::TLesniCelek::OtevriCil(cil, Sablona(), chyba);
        EXPECT_TRUE(ovr && celek_->UlozHlavickuDo(*ovr, chyba) && celek_->UlozOddeleniDo(odd, *ovr, chyba))
            << chyba.toStdString();
        if (ovr)
            ovr->Zavri();
        return cil;
    }

    QTemporaryDir tmp_;
    QString zdroj_;
    bool barvy_ = false; // the unit loads and saves the cells' colours
    storage::TOvr98 ovr_;
    std::unique_ptr<forest::TLesniCelek> celek_;
};

struct TPripad {
    const char* Tabulka;
    const char* Sloupec;
    QVariant Ulozeno;     // invalid: the column is left empty
    const char* Vlastnost;
    const char* Nactena;  // the property's text after loading
    const char* Zapsana;  // the column's text after saving
};

void PrintTo(const TPripad& p, std::ostream* os)
{
    *os << p.Tabulka << " " << p.Sloupec << "=" << p.Ulozeno.toString().toStdString();
}

class ColumnConversions : public MalaSada, public ::testing::TestWithParam<TPripad> {};

TEST_P(ColumnConversions, LoadAndSave)
{
    const TPripad& p = GetParam();
    Zaloz();
    platform::db::TTable& t = ovr_.Tabulka(QLatin1String(p.Tabulka));
    t.First();
    ASSERT_FALSE(t.Eof()) << p.Tabulka;
    t.Edit();
    t.FieldByName(QLatin1String(p.Sloupec)).SetValue(p.Ulozeno.isValid() ? p.Ulozeno : QVariant());
    t.Post();
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TObecnyLesniPrvek* prvek = PrvekTabulky(*celek_, *odd, QLatin1String(p.Tabulka));
    ASSERT_NE(prvek, nullptr) << p.Tabulka;
    EXPECT_EQ(prvek->GetPropertyAsString(QLatin1String(p.Vlastnost)).trimmed().toStdString(), p.Nactena);
    EXPECT_EQ(PrvniHodnota(Uloz(*odd), p.Tabulka, p.Sloupec).toStdString(), p.Zapsana);
}

const TPripad kPripady[] = {
    // The origin of the data: "0" and empty name this program.
    {"LHC.DB", "Puv_Dat", QStringLiteral("0"), "PUVOD_DAT", "Zevlo 98", "Zevlo 98"},
    {"LHC.DB", "Puv_Dat", QVariant(), "PUVOD_DAT", "Zevlo 98", "Zevlo 98"},
    {"LHC.DB", "Puv_Dat", QStringLiteral("ÚHÚL"), "PUVOD_DAT", "ÚHÚL", "ÚHÚL"},
    // The owner flag of the unit: "N" unless the row says otherwise.
    {"LHC.DB", "LHO", QVariant(), "LHO", "N", "N"},
    {"LHC.DB", "LHO", QStringLiteral("A"), "LHO", "A", "A"},
    {"LHC.DB", "MVYCH_DO40", 0.12345678, "MVYCH_DO40", "0.123457", "0.123457"},
    // The stand's forest manager: its number as text, written as a number
    // (the code 0 too); an empty column is none.
    {"POROST.DB", "OLH", 123, "OLH", "123", "123"},
    {"POROST.DB", "OLH", 0, "OLH", "0", "0"},
    {"POROST.DB", "OLH", QVariant(), "OLH", "", "0"},
    // The terrain type: "0" is none; only its digits are written.
    {"PS.DB", "TER_TYP", QStringLiteral("0"), "TER_TYP", "", "0"},
    {"PS.DB", "TER_TYP", QStringLiteral(" 0"), "TER_TYP", "", "0"},
    {"PS.DB", "TER_TYP", QStringLiteral("2a"), "TER_TYP", "2a", "2"},
    {"PS.DB", "TER_TYP", QStringLiteral("x"), "TER_TYP", "x", "0"},
    {"PS.DB", "DAN", QStringLiteral("a"), "DAN", "A", "A"},
    {"PS.DB", "PSK_P0", 1.23456789, "PSK_P0", "1.23", "1.23"},
    {"PS.DB", "PSK_P0", 1.006, "PSK_P0", "1.01", "1.01"},
    // The year of the stock survey is kept in two digits.
    {"ETAZ.DB", "Rok_zjisteni_zasoby", 5, "Rok_zjisteni_zasoby", "2005", "5"},
    {"ETAZ.DB", "Rok_zjisteni_zasoby", 98, "Rok_zjisteni_zasoby", "1998", "98"},
    {"ETAZ.DB", "Rok_zjisteni_zasoby", 0, "Rok_zjisteni_zasoby", "2000", "0"},
    {"ETAZ.DB", "Rok_zjisteni_zasoby", 49, "Rok_zjisteni_zasoby", "2049", "49"},
    {"ETAZ.DB", "Rok_zjisteni_zasoby", 50, "Rok_zjisteni_zasoby", "1950", "50"},
    {"ETAZ.DB", "Rok_zjisteni_zasoby", QVariant(), "Rok_zjisteni_zasoby", "0", "<null>"},
    // The soil-improving species share: an empty column is unset and stays empty.
    {"ETAZ.DB", "MZD", QVariant(), "MZDs", "", "<null>"},
    {"ETAZ.DB", "MZD", QStringLiteral("25"), "MZDs", "25", "25"},
    // A species without immission class is of class 0.
    {"DREVINA.DB", "IMISE", QVariant(), "IMISE", "0", "0"},
    {"DREVINA.DB", "IMISE", QStringLiteral("01"), "IMISE", "0/1", "01"},
    // Remaining land keeps its kind in the two-letter column.
    {"OST_POZ.DB", "Vyuziti", QStringLiteral("K"), "OP_DRUH", "K", "K"},
    {"DREVINA.DB", "Vi", 2.0000004, "Vi", "2", "2"},
    {"DREVINA.DB", "PLOCHA_DREVINY", 0.1234567, "PLOCHA_DREVINY", "0.123457", "0.123457"},
    {"BEZLESI.DB", "BZL_P0", 0.1234567, "BZL_P0", "0.123457", "0.123457"},
    {"BEZLESI.DB", "BZL_V", 0.1234567, "BZL_V", "0.123457", "0.123457"},
};

INSTANTIATE_TEST_SUITE_P(Table, ColumnConversions, ::testing::ValuesIn(kPripady));

} // namespace

namespace {

// Rows that repeat a designation, or bear a bad one: each is reported with
// its link and ID and is not loaded. (A damage kind cannot repeat: it is
// part of the key of its table.)
struct TOpakovanyRadek {
    const char* Tabulka;
    THodnoty Radek;
    const char* Zprava;
};

class RepeatedRows : public MalaSada, public ::testing::Test {
protected:
    void SetUp() override { Zaloz(); }
};

TEST_F(RepeatedRows, AreReportedWithTheirLinkAndId)
{
    const TOpakovanyRadek pripady[] = {
        {"POROST.DB", {{"VAZBA", 1}, {"POR", QStringLiteral("1")}, {"ID", 2}},
         "ODD 7a1 vyskytuje se duplicitní označení porostu.vazba=1  id=2"},
        {"PS.DB", {{"VAZBA", 1}, {"PSK", QStringLiteral("7a1")}, {"ID", 2}},
         "Porost: ODD 7a17a1 vyskytuje se duplicitní označení porostní skupiny.vazba=1  id=2"},
        {"ETAZ.DB", {{"VAZBA", 1}, {"ETAZ", QStringLiteral("1")}, {"ID", 2}},
         "Porost: ODD 7a1 Skup: 7a11 vyskytuje se duplicitní označení etáže.vazba=1  id=2"},
        {"DREVINA.DB", {{"VAZBA", 1}, {"ID", 2}, {"DR_ZKR", QStringLiteral("SM")}, {"ZAST", 5}},
         "Porost: ODD 7a1 Skup: 7a1 Etáž:  1 SM vyskytuje se duplicitní drevina. vazba=1  id=2"},
        {"BEZLESI.DB", {{"VAZBA", 1}, {"ID", 2}, {"BZL", 0}}, "Porost: ODD 7a1 vyskytuje se chybné označení bezlesi."},
        {"PREKRYV.DB", {{"VAZBA", 1}, {"ID", 1}, {"Ktg_str", QStringLiteral("10")}}, nullptr},
        {"PREKRYV.DB", {{"VAZBA", 1}, {"ID", 2}, {"Ktg_str", QStringLiteral("10")}},
         "Porost: ODD 7a110 vyskytuje se duplicitní označení kategorie v překryvu.vazba=1  id=2"},
        {"ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", 1.0}, {"ZVL_STATUT", QStringLiteral("55")}}, nullptr},
        {"ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", 2.0}, {"ZVL_STATUT", QStringLiteral("55")}},
         "Porost: ODD 7a1 vyskytuje se duplicitní označení násobného zvl. statutu \"55\" vazba=1  id=2"},
        {"NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 3}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("BK")}}, nullptr},
        {"NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 4}, {"ID", 2}, {"N_Zkratka_dreviny", QStringLiteral("BK")}},
         "Porost: ODD 7a1 Skup: 7a1 Etáž:  1 BK vyskytuje se duplicitní drevina k zalesnění. vazba=1  id=2"},
    };
    QStringList ocekavane;
    for (const TOpakovanyRadek& p : pripady) {
        Pridej(ovr_, p.Tabulka, p.Radek);
        if (p.Zprava)
            ocekavane << QString::fromUtf8(p.Zprava);
    }
    QStringList zpravy;
    ASSERT_NE(Nacti(zpravy), nullptr);
    zpravy.sort();
    ocekavane.sort();
    EXPECT_EQ(zpravy.join(QLatin1Char('\n')).toStdString(), ocekavane.join(QLatin1Char('\n')).toStdString());
}

// Two non-forest rows with one number in a stand both load: the second
// under the number and a letter, then named by its number again.
TEST_F(RepeatedRows, NonForestNumberTwiceLoadsBoth)
{
    Pridej(ovr_, "BEZLESI.DB", {{"VAZBA", 1}, {"ID", 2}, {"BZL", 5}, {"BZL_P", 0.25}});
    Pridej(ovr_, "BEZLESI.DB", {{"VAZBA", 1}, {"ID", 3}, {"BZL", 5}, {"BZL_P", 0.125}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QLatin1Char('\n')).toStdString();
    QStringList bezlesi;
    storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
        if (e.Is<forest::TBezlesi>())
            bezlesi << QString::number(e.RId()) + QLatin1Char(' ') + e.GetPropertyAsString(QStringLiteral("BZL")) +
                           QLatin1Char(' ') + e.Puvodni_oznaceni();
    });
    EXPECT_EQ(bezlesi, (QStringList{QStringLiteral("1 5 5"), QStringLiteral("2 5 5"), QStringLiteral("3 5 5")}))
        << bezlesi.join(QLatin1Char('\n')).toStdString();
    // All three are saved again.
    const QString cil = Uloz(*odd);
    platform::db::TTable t;
    t.SetDatabaseName(cil);
    t.SetTableName(QStringLiteral("BEZLESI.DB"));
    t.Open();
    int radku = 0;
    for (t.First(); !t.Eof(); t.Next())
        radku += t.FieldByName(QStringLiteral("BZL")).AsInteger() == 5;
    EXPECT_EQ(radku, 3);
}

} // namespace

namespace {

// A species row that fails part-way (its stock under bark needs a column
// the table lacks) is reported, keeps what was read, and loading goes on.
TEST_F(RepeatedRows, SpeciesRowThatFailsIsReportedAndLoadingGoesOn)
{
    ovr_.Zavri();
    QFile::remove(zdroj_ + QStringLiteral("/DREVINA.DB"));
    QFile::remove(zdroj_ + QStringLiteral("/DREVINA.PX"));
    storage::TTabulkaSady stara = *storage::TabulkaSady(QStringLiteral("DREVINA.DB"));
    std::erase_if(stara.Sloupce, [](const storage::TSloupecSady& s) { return s.Jmeno == QLatin1String("DR_ZAS_CELK"); });
    storage::VytvorTabulku(zdroj_, stara);
    QString chyba;
    ASSERT_TRUE(ovr_.Vytvor(zdroj_, chyba)) << chyba.toStdString();
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 1}, {"DR_ZKR", QStringLiteral("SM")}, {"ZAST", 70},
                                {"STAV_ZPRAC", QStringLiteral("5")}});
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 2}, {"DR_ZKR", QStringLiteral("BK")}, {"ZAST", 30}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(zpravy.join(QLatin1Char('\n')).toStdString(),
              "Chyba při načítání dřeviny : Porost: ODD 7a1 Skup: 7a1 Etáž:  1  Drev: SM");
    QStringList dreviny;
    storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
        if (e.Is<forest::TDrevina>())
            dreviny << e.GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed() + QLatin1Char(' ') +
                           e.GetPropertyAsString(QStringLiteral("ZAST"));
    });
    EXPECT_EQ(dreviny, (QStringList{QStringLiteral("SM 70"), QStringLiteral("BK 30")}));
}

} // namespace

namespace {

// The note rows of a stand, ID and line, in key order.
QStringList RadkyPoznamky(platform::db::TTable& t, qint32 vazba)
{
    QStringList radky;
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("VAZBA")).AsInteger() == vazba)
            radky << t.FieldByName(QStringLiteral("ID")).AsString() + QLatin1Char(' ') +
                         t.FieldByName(QStringLiteral("POZNAMKA")).AsString();
    return radky;
}

// A description of three lines over five stored ones: the stand keeps
// three rows numbered from 0, whether its changes are saved or it is saved
// whole.
TEST_F(RepeatedRows, NoteLinesAreNumberedFromZero)
{
    for (int i = 1; i <= 5; ++i)
        Pridej(ovr_, "POR_POZN.DB", {{"VAZBA", 1}, {"ID", i}, {"POZNAMKA", QStringLiteral("stará %1").arg(i)}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TPorost* porost = nullptr;
    storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
        if (auto* p = dynamic_cast<forest::TPorost*>(&e); p && !porost)
            porost = p;
    });
    ASSERT_NE(porost, nullptr);
    ASSERT_EQ(porost->PorText()->Lines.size(), 5);
    porost->PorText()->Lines = {QStringLiteral("první"), QStringLiteral("druhá"), QStringLiteral("třetí")};
    porost->SetBylEditovan(true);
    const QStringList ocekavane = {QStringLiteral("0 první"), QStringLiteral("1 druhá"), QStringLiteral("2 třetí")};
    QString chyba;
    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, *celek_->GetOvr98(), true, chyba)) << chyba.toStdString();
    EXPECT_EQ(RadkyPoznamky(celek_->GetOvr98()->Tabulka(QStringLiteral("POR_POZN.DB")), 1).join(QLatin1Char('|')).toStdString(),
              ocekavane.join(QLatin1Char('|')).toStdString());
    porost->SetBylEditovan(true);
    const QString cil = Uloz(*odd);
    platform::db::TTable t;
    t.SetDatabaseName(cil);
    t.SetTableName(QStringLiteral("POR_POZN.DB"));
    t.Open();
    EXPECT_EQ(RadkyPoznamky(t, porost->RId()).join(QLatin1Char('|')).toStdString(), ocekavane.join(QLatin1Char('|')).toStdString());
}

} // namespace

namespace {

// The stand of the small set, and its statuses as "code ID" with "E" when
// edited and "N" when new.
forest::TPorost* Porost(forest::TOddeleni& odd)
{
    forest::TPorost* porost = nullptr;
    storage::ProjdiOddeleni(odd, [&](forest::TObecnyLesniPrvek& e) {
        if (auto* p = dynamic_cast<forest::TPorost*>(&e); p && !porost)
            porost = p;
    });
    return porost;
}

QString Statusy(forest::TPorost& porost)
{
    QStringList statusy;
    forest::TLesniMnozina* mn = porost.GetZvlStMN();
    for (int i = 0; i < mn->Count(); ++i)
        if (auto* s = dynamic_cast<forest::TObecnyLesniPrvek*>(mn->Element(i)); s && s->Is<forest::TZvlSt>())
            statusy << s->GetPropertyAsString(QStringLiteral("ZVL_STATUT")) + QLatin1Char(' ') +
                           (s->BylNoveVytvoren() ? QStringLiteral("N") : QString::number(s->RId())) +
                           (s->BylEditovan() ? QStringLiteral(" E") : QString());
    return statusy.join(QLatin1Char('|'));
}

// The rows of a table of the stand (VAZBA 1, or all when `vazba` is 0),
// the named columns joined by blanks, in key order.
QString Radky(platform::db::TTable& t, std::initializer_list<const char*> sloupce, qint32 vazba = 0)
{
    QStringList radky;
    for (t.First(); !t.Eof(); t.Next()) {
        if (vazba && t.Fields(0).AsInteger() != vazba)
            continue;
        QStringList casti;
        for (const char* s : sloupce)
            casti << t.FieldByName(QLatin1String(s)).AsString().trimmed();
        radky << casti.join(QLatin1Char(' '));
    }
    return radky.join(QLatin1Char('|'));
}

struct TStatusyPorostu {
    QVariant ZvlStatus;                // the stand row's ZVL_STATUS (invalid: empty)
    std::vector<const char*> Radky;    // ZvlSt rows' codes, IDs 1, 2, ...
    const char* Nactene;               // Statusy() after loading
    bool PorostEditovan;
    const char* Zprava;                // the loader's messages
};

class StandStatuses : public MalaSada, public ::testing::TestWithParam<TStatusyPorostu> {
protected:
    forest::TOddeleni* NactiPripad(const TStatusyPorostu& p, QStringList& zpravy)
    {
        Zaloz();
        platform::db::TTable& t = ovr_.Tabulka(QStringLiteral("POROST.DB"));
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("ZVL_STATUS")).SetValue(p.ZvlStatus);
        t.Post();
        double id = 0;
        for (const char* kod : p.Radky)
            Pridej(ovr_, "ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", ++id}, {"ZVL_STATUT", QString::fromLatin1(kod)}});
        return Nacti(zpravy);
    }
};

// The stand row names the stand's first status: a status row of that code
// fills it; when no row holds it, it stays new, or it gives its code to the
// first status row, which is then edited; the statuses are then in the
// order of their numbers.
TEST_P(StandStatuses, LoadMergesTheStandRowWithTheStatusRows)
{
    const TStatusyPorostu& p = GetParam();
    QStringList zpravy;
    forest::TOddeleni* odd = NactiPripad(p, zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TPorost* porost = Porost(*odd);
    ASSERT_NE(porost, nullptr);
    EXPECT_EQ(Statusy(*porost).toStdString(), p.Nactene);
    EXPECT_EQ(porost->BylEditovan(), p.PorostEditovan);
    EXPECT_EQ(zpravy.join(QLatin1Char('\n')).toStdString(), p.Zprava);
}

const TStatusyPorostu kStatusyPorostu[] = {
    {QVariant(), {}, "", false, ""},
    {QVariant(), {"55"}, "55 1", false, ""},
    {QStringLiteral("55"), {"55"}, "55 1", false, ""},
    {QStringLiteral("5 5"), {"55"}, "55 1", false, ""},
    {QStringLiteral("55"), {}, "55 N", false, ""},
    {QStringLiteral("2"), {"55", "2"}, "2 2|55 1", false, ""},
    {QStringLiteral("10"), {"55", "61"}, "10 1 E|61 2", true, ""},
    {QStringLiteral("55"), {"55", "55"}, "55 1", false,
     "Porost: ODD 7a1 vyskytuje se duplicitní označení násobného zvl. statutu \"55\" vazba=1  id=2"},
};

INSTANTIATE_TEST_SUITE_P(Table, StandStatuses, ::testing::ValuesIn(kStatusyPorostu));

// The status of the stand row is the stand's own.
TEST_F(RepeatedRows, StatusOfTheStandRowIsMarkedAsTheStands)
{
    platform::db::TTable& t = ovr_.Tabulka(QStringLiteral("POROST.DB"));
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("ZVL_STATUS")).SetAsString(QStringLiteral("55"));
    t.Post();
    Pridej(ovr_, "ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", 1.0}, {"ZVL_STATUT", QStringLiteral("55")}});
    Pridej(ovr_, "ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", 2.0}, {"ZVL_STATUT", QStringLiteral("61")}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TPorost* porost = Porost(*odd);
    ASSERT_NE(porost, nullptr);
    QStringList zPorostu;
    for (int i = 0; i < porost->GetZvlStMN()->Count(); ++i)
        if (auto* s = dynamic_cast<forest::TObecnyLesniPrvek*>(porost->GetZvlStMN()->Element(i)))
            zPorostu << s->GetPropertyAsString(QStringLiteral("Z_Porostu"));
    EXPECT_EQ(zPorostu.join(QLatin1Char(' ')).toStdString(), "True False");
}

// A stand row whose status no status row holds: the changes' save writes
// what loading changed (the stand row and the status row that took the
// code, or a new status row), and a whole save writes the stand's first
// status without blanks and its main category as a number.
struct TUlozeniStatusu {
    const char* ZvlStatus;
    std::vector<const char*> Radky;
    const char* Kategorie; // a PREKRYV row's code, or nullptr
    const char* Porost;    // the stand row after the changes' save: ZVL_STATUS KATEGORIE
    const char* ZvlSt;     // the status codes after it, in key order
    const char* Cely;      // the whole save: the stand row, then the status codes
};

class StandStatusSave : public MalaSada, public ::testing::TestWithParam<TUlozeniStatusu> {};

TEST_P(StandStatusSave, ChangesAndWholeSaveWriteTheStandRowAndTheStatusRows)
{
    const TUlozeniStatusu& p = GetParam();
    Zaloz();
    platform::db::TTable& t = ovr_.Tabulka(QStringLiteral("POROST.DB"));
    t.First();
    t.Edit();
    t.FieldByName(QStringLiteral("ZVL_STATUS")).SetAsString(QLatin1String(p.ZvlStatus));
    t.Post();
    double id = 0;
    for (const char* kod : p.Radky)
        Pridej(ovr_, "ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", ++id}, {"ZVL_STATUT", QString::fromLatin1(kod)}});
    if (p.Kategorie)
        Pridej(ovr_, "PREKRYV.DB", {{"VAZBA", 1}, {"ID", 1}, {"Ktg_str", QString::fromLatin1(p.Kategorie)}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    QString chyba;
    storage::TOvr98& ovr = *celek_->GetOvr98();
    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    EXPECT_EQ(Radky(ovr.Tabulka(QStringLiteral("POROST.DB")), {"ZVL_STATUS", "KATEGORIE"}).toStdString(), p.Porost);
    EXPECT_EQ(Radky(ovr.Tabulka(QStringLiteral("ZvlSt.DB")), {"ZVL_STATUT"}).toStdString(), p.ZvlSt);
    const QString cil = Uloz(*odd);
    platform::db::TTable porost;
    porost.SetDatabaseName(cil);
    porost.SetTableName(QStringLiteral("POROST.DB"));
    porost.Open();
    platform::db::TTable zvlst;
    zvlst.SetDatabaseName(cil);
    zvlst.SetTableName(QStringLiteral("ZvlSt.DB"));
    zvlst.Open();
    EXPECT_EQ((Radky(porost, {"ZVL_STATUS", "KATEGORIE"}) + QLatin1Char('|') + Radky(zvlst, {"ZVL_STATUT"})).toStdString(),
              p.Cely);
}

const TUlozeniStatusu kUlozeniStatusu[] = {
    {"10", {"55", "61"}, nullptr, "10 0", "10|61", "10 0|10|61"},
    {"55", {}, "32a", "55 321", "55", "55 321|55"},
    // Nothing changed: nothing is written.
    {"", {"2", "55"}, "10", " ", "2|55", "2 100|2|55"},
};

INSTANTIATE_TEST_SUITE_P(Table, StandStatusSave, ::testing::ValuesIn(kUlozeniStatusu));

} // namespace

namespace {

// The proposal rows of the storey: one row stored, the value it gives the
// storey, its species or its afforestation row, and the column of the row
// of that kind after a whole save.
struct TNavrh {
    THodnoty Radek;
    const char* Prvek; // "etaz", "drevina" or "zalesneni"
    const char* Vlastnost;
    const char* Nactena;
    int Druh;
    const char* Sloupec;
    const char* Zapsana;
};

void PrintTo(const TNavrh& p, std::ostream* os) { *os << p.Prvek << " " << p.Vlastnost; }

forest::TObecnyLesniPrvek* PrvekNavrhu(forest::TOddeleni& odd, const char* druh)
{
    forest::TObecnyLesniPrvek* nalezeny = nullptr;
    storage::ProjdiOddeleni(odd, [&](forest::TObecnyLesniPrvek& e) {
        const QLatin1String d(druh);
        const bool ano = (d == QLatin1String("etaz") && e.Is<forest::TEtaz>()) ||
                         (d == QLatin1String("drevina") && e.Is<forest::TDrevina>()) ||
                         (d == QLatin1String("zalesneni") && e.Is<forest::TZalesneni>());
        if (ano && !nalezeny)
            nalezeny = &e;
    });
    return nalezeny;
}

// The column of the first NAVRH row of that kind in the set at `adresar`.
QString SloupecNavrhu(const QString& adresar, int druh, const char* sloupec)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("NAVRH.DB"));
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger() == druh) {
            const platform::db::TField& f = t.FieldByName(QLatin1String(sloupec));
            return f.IsNull() ? QStringLiteral("<null>") : f.AsString().trimmed();
        }
    return QStringLiteral("<no row>");
}

class ProposalColumns : public MalaSada, public ::testing::TestWithParam<TNavrh> {};

TEST_P(ProposalColumns, LoadAndSave)
{
    const TNavrh& p = GetParam();
    Zaloz();
    Pridej(ovr_, "NAVRH.DB", p.Radek);
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QLatin1Char('\n')).toStdString();
    forest::TObecnyLesniPrvek* prvek = PrvekNavrhu(*odd, p.Prvek);
    ASSERT_NE(prvek, nullptr) << p.Prvek;
    EXPECT_EQ(prvek->GetPropertyAsString(QLatin1String(p.Vlastnost)).trimmed().toStdString(), p.Nactena);
    EXPECT_EQ(SloupecNavrhu(Uloz(*odd), p.Druh, p.Sloupec).toStdString(), p.Zapsana);
}

const TNavrh kNavrhy[] = {
    // Areas of cleaning and afforestation are read to 6 decimals.
    {{{"Vazba", 1}, {"N_Druh_vykonu", 12}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("000")}, {"N_Plocha", 0.1234567}},
     "etaz", "PRO_P", "0.123457", 12, "N_Plocha", "0.123457"},
    {{{"Vazba", 1}, {"N_Druh_vykonu", 3}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("BK")}, {"N_Plocha", 0.1234567},
      {"N_Procento", 100}},
     "zalesneni", "ZAL_P", "0.123457", 3, "N_Plocha", "0.123457"},
    // The felling's urgency is written as its digits.
    {{{"Vazba", 1}, {"N_Druh_vykonu", 10}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")}, {"N_Plocha", 1.5},
      {"N_Nalehavost", QStringLiteral("1a")}, {"N_Objem", 40}},
     "etaz", "TO_NAL", "1a", 10, "N_Nalehavost", "1"},
    {{{"Vazba", 1}, {"N_Druh_vykonu", 10}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")}, {"N_Plocha", 1.5},
      {"N_Objem", 40}},
     "etaz", "TO_NAL", "", 10, "N_Nalehavost", "0"},
    // The thinning's urgency stays as it is.
    {{{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")}, {"N_Plocha", 1.5},
      {"N_Nalehavost", QStringLiteral("1a")}, {"N_Objem", 40}},
     "etaz", "TV_NAL", "1a", 11, "N_Nalehavost", "1a"},
    // A felling of its reason alone keeps its rows.
    {{{"Vazba", 1}, {"N_Druh_vykonu", 10}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")}, {"N_Plocha", 0.0},
      {"Duvod", QStringLiteral("2")}},
     "etaz", "TO_DUVOD", "2", 10, "Duvod", "2"},
    // A thinning of its species' volume alone keeps its rows.
    {{{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")}, {"N_Plocha", 0.0},
      {"N_Objem", 12}},
     "drevina", "DR_TV", "12", 11, "N_Objem", "12"},
    // Volumes stored under bark (the remainder + 5 in STAV_ZPRAC) read over
    // bark and are saved over bark.
    {{{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")}, {"N_Plocha", 1.0},
      {"N_Objem", 100}, {"N_ObjemHa", 50}, {"STAV_ZPRAC", QStringLiteral("5")}},
     "drevina", "DR_TV", "110", 11, "N_Objem", "110"},
    {{{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")}, {"N_Plocha", 1.0},
      {"N_Objem", 100}, {"N_ObjemHa", 50}, {"STAV_ZPRAC", QStringLiteral("5")}},
     "drevina", "N_ObjemHaTV", "55", 11, "N_ObjemHa", "55"},
    {{{"Vazba", 1}, {"N_Druh_vykonu", 10}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")}, {"N_Plocha", 1.0},
      {"N_Objem", 100}, {"STAV_ZPRAC", QStringLiteral("4")}},
     "drevina", "DR_TO", "111", 10, "N_Objem", "111"},
};

INSTANTIATE_TEST_SUITE_P(Table, ProposalColumns, ::testing::ValuesIn(kNavrhy));

class ProposalColours : public MalaSada, public ::testing::Test {};

class FellingRows : public MalaSada, public ::testing::Test {};

// A storey whose felling names only some of its species reports each
// species left out.
TEST_F(FellingRows, ASpeciesWithoutItsFellingRowIsReported)
{
    Zaloz();
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 2}, {"DR_ZKR", QStringLiteral("BK")}, {"ZAST", 0}});
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 10}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")},
                              {"N_Plocha", 1.5}, {"N_Objem", 30}});
    QStringList zpravy;
    ASSERT_NE(Nacti(zpravy), nullptr);
    ASSERT_EQ(zpravy.size(), 1) << zpravy.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(zpravy.front().contains(QStringLiteral("BK"))) << zpravy.front().toStdString();
    EXPECT_TRUE(zpravy.front().endsWith(QStringLiteral(" chybí v TO dřevina. Zruš TO a navrhni jej znovu.")))
        << zpravy.front().toStdString();
}

// The thinning and felling rows colour the species' and the storey's cells
// they describe, and the save writes the colours back from those cells.
TEST_F(ProposalColours, ReadIntoTheCellsAndWrittenFromThem)
{
    barvy_ = true;
    Zaloz();
    const int rucne = forest::BarvaNaCislo(forest::clAqua);
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("SM")},
                              {"N_Plocha", 1.5}, {"N_Objem", 40}, {"N_Objem_br", rucne}, {"N_Procento_br", rucne}});
    // A felling entered by area and volume marks both as typed in.
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 10}, {"ID", 2}, {"N_Zkratka_dreviny", QStringLiteral("SM")},
                              {"N_Plocha", 1.5}, {"N_Objem", 30}, {"ZpZadTV", QStringLiteral("2")}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TObecnyLesniPrvek* drevina = PrvekNavrhu(*odd, "drevina");
    forest::TObecnyLesniPrvek* etaz = PrvekNavrhu(*odd, "etaz");
    ASSERT_TRUE(drevina && etaz);
    EXPECT_EQ(forest::BarvaVlastnosti(drevina, QStringLiteral("DR_TV")), forest::clAqua);
    EXPECT_EQ(forest::BarvaVlastnosti(drevina, QStringLiteral("N_ProcentoTV")), forest::clAqua);
    EXPECT_NE(forest::BarvaVlastnosti(drevina, QStringLiteral("N_ObjemHaTV")), forest::clAqua);
    EXPECT_EQ(forest::BarvaVlastnosti(drevina, QStringLiteral("DR_TO")), forest::clAqua);
    EXPECT_EQ(forest::BarvaVlastnosti(etaz, QStringLiteral("TO_P_Zevlo")), forest::clAqua);
    const QString cil = Uloz(*odd);
    const QString cislo = QString::number(rucne);
    EXPECT_EQ(SloupecNavrhu(cil, 11, "N_Objem_br"), cislo);
    EXPECT_EQ(SloupecNavrhu(cil, 11, "N_Procento_br"), cislo);
    EXPECT_EQ(SloupecNavrhu(cil, 10, "N_Objem_br"), cislo);
    EXPECT_EQ(SloupecNavrhu(cil, 10, "N_Plocha_br"), cislo);
    EXPECT_EQ(SloupecNavrhu(cil, 10, "ZpZadTV"), QStringLiteral("2"));
    // The way of entry follows the typed-in cells: the area alone "3",
    // neither "1".
    const std::pair<bool, const char*> zpusoby[] = {{true, "3"}, {false, "1"}};
    for (const auto& [plochaRucne, zpusob] : zpusoby) {
        forest::NastavBarvuVlastnosti(drevina, QStringLiteral("DR_TO"), forest::clInfoBk);
        forest::NastavBarvuVlastnosti(etaz, QStringLiteral("TO_P_Zevlo"), plochaRucne ? forest::clAqua : forest::clInfoBk);
        QDir(tmp_.filePath(QStringLiteral("CIL"))).removeRecursively();
        EXPECT_EQ(SloupecNavrhu(Uloz(*odd), 10, "ZpZadTV"), QLatin1String(zpusob));
    }
}

} // namespace

namespace {

// A thinning or felling row that fails part-way (its volumes stored under
// bark need columns the table lacks) is reported with its species; the
// storey keeps its values and loading goes on.
TEST_F(RepeatedRows, FellingRowsThatFailAreReportedAndLoadingGoesOn)
{
    ovr_.Zavri();
    QFile::remove(zdroj_ + QStringLiteral("/NAVRH.DB"));
    QFile::remove(zdroj_ + QStringLiteral("/NAVRH.PX"));
    storage::TTabulkaSady stara = *storage::TabulkaSady(QStringLiteral("NAVRH.DB"));
    std::erase_if(stara.Sloupce, [](const storage::TSloupecSady& s) {
        return s.Jmeno == QLatin1String("N_Objem") || s.Jmeno == QLatin1String("N_ObjemHa");
    });
    storage::VytvorTabulku(zdroj_, stara);
    QString chyba;
    ASSERT_TRUE(ovr_.Vytvor(zdroj_, chyba)) << chyba.toStdString();
    Pridej(ovr_, "DREVINA.DB", {{"VAZBA", 1}, {"ID", 2}, {"DR_ZKR", QStringLiteral("BK")}, {"ZAST", 0}});
    for (int druh : {10, 11})
        Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", druh}, {"ID", druh}, {"N_Zkratka_dreviny", QStringLiteral("SM")},
                                  {"N_Plocha", 1.5}, {"STAV_ZPRAC", QStringLiteral("5")}, {"ZpZadTV", QStringLiteral("1")}});
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 11}, {"ID", 12}, {"N_Zkratka_dreviny", QStringLiteral("BK")},
                              {"N_Plocha", 0.0}, {"ZpZadTV", QStringLiteral("2")}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    zpravy.sort();
    EXPECT_EQ(zpravy.join(QLatin1Char('\n')).toStdString(),
              "Chyba při načítání těžby obnovní : Porost: ODD 7a1 Skup: 7a1 Etáž:  1  Drev: SM\n"
              "Chyba při načítání těžby výchovné : Porost: ODD 7a1 Skup: 7a1 Etáž:  1  Drev: SM\n"
              // the felling copy has rows but none for BK
              "Porost: ODD 7a1 Skup: 7a1 Etáž:  1  Drev: BK chybí v TO dřevina. Zruš TO a navrhni jej znovu.");
    forest::TObecnyLesniPrvek* etaz = PrvekNavrhu(*odd, "etaz");
    ASSERT_NE(etaz, nullptr);
    EXPECT_EQ(etaz->GetPropertyAsString(QStringLiteral("TV_P")).toStdString(), "1.5");
    EXPECT_EQ(etaz->GetPropertyAsString(QStringLiteral("TO_P")).toStdString(), "1.5");
    // The next species' row is read.
    QStringList zpusoby;
    storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
        if (e.Is<forest::TDrevina>())
            zpusoby << e.GetPropertyAsString(QStringLiteral("DR_ZKR")).trimmed() + QLatin1Char(' ') +
                           e.GetPropertyAsString(QStringLiteral("ZpZadTV"));
    });
    EXPECT_EQ(zpusoby.join(QLatin1Char('|')).toStdString(), "SM |BK 2");
}

// An afforestation row without its area or share loads with 0 for both,
// unreported.
TEST_F(RepeatedRows, AfforestationRowWithoutValuesLoads)
{
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 3}, {"ID", 1}, {"N_Zkratka_dreviny", QStringLiteral("BK")}});
    Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", 4}, {"ID", 2}, {"N_Zkratka_dreviny", QStringLiteral("DB")},
                              {"N_Plocha", 0.5}, {"N_Procento", 40}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    QStringList zalesneni;
    storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
        if (e.Is<forest::TZalesneni>())
            zalesneni << e.GetPropertyAsString(QStringLiteral("ZAL_DR")).trimmed() + QLatin1Char(' ') +
                             e.GetPropertyAsString(QStringLiteral("ZAL_P")) + QLatin1Char(' ') + e.GetPropertyAsString(QStringLiteral("ZAL_DR_P"));
    });
    EXPECT_EQ(zpravy.join(QLatin1Char('\n')).toStdString(), "");
    EXPECT_EQ(zalesneni.join(QLatin1Char('|')).toStdString(), "BK 0 0|DB 0.5 40");
}

} // namespace

namespace {

// A status row also keeps the number its code's digits make; the loader
// takes the code alone.
TEST_F(RepeatedRows, StatusRowsKeepTheNumberOfTheirCode)
{
    Pridej(ovr_, "ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", 1.0}, {"ZVL_STATUT", QStringLiteral("55")}, {"IZVL_STAT", 7}});
    Pridej(ovr_, "ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", 2.0}, {"ZVL_STATUT", QStringLiteral("E1a")}});
    Pridej(ovr_, "ZvlSt.DB", {{"VAZBA", 1.0}, {"ID", 3.0}, {"ZVL_STATUT", QStringLiteral("X")}});
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TPorost* porost = Porost(*odd);
    ASSERT_NE(porost, nullptr);
    // In the order of their numbers.
    EXPECT_EQ(Statusy(*porost).toStdString(), "X 3|E1a 2|55 1");
    const QString cil = Uloz(*odd);
    platform::db::TTable t;
    t.SetDatabaseName(cil);
    t.SetTableName(QStringLiteral("ZvlSt.DB"));
    t.Open();
    EXPECT_EQ(Radky(t, {"ZVL_STATUT", "IZVL_STAT"}).toStdString(), "X 0|E1a 1|55 55");
}

// Stocks and felling volumes under bark: one species (its code given) with
// a stock or a thinning or felling row as stored, the value over bark it
// reads, and what a whole save with or without UkladatBezKury stores; the
// saved set reads the same value again.
struct TPodKurou {
    const char* Drevina;
    int Druh; // 0: the species' stock; 10 or 11: a felling or thinning row
    int Ulozeno;
    const char* Stav; // STAV_ZPRAC as stored
    bool UkladatPodKurou;
    int Nactena;    // the value over bark
    int Zapsana;    // the value saving stores
    const char* Zbytek; // STAV_ZPRAC saving stores ("<null>" for empty)
};

void PrintTo(const TPodKurou& p, std::ostream* os)
{
    *os << p.Drevina << " " << p.Druh << " " << p.Ulozeno << " '" << p.Stav << "' " << p.UkladatPodKurou;
}

class UnderBark : public MalaSada, public ::testing::TestWithParam<TPodKurou> {
protected:
    void TearDown() override { storage::UkladatBezKury() = false; }

    void ZalozPripad(const TPodKurou& p)
    {
        Zaloz();
        platform::db::TTable& t = ovr_.Tabulka(QStringLiteral("DREVINA.DB"));
        t.First();
        t.Edit();
        t.FieldByName(QStringLiteral("DR_ZKR")).SetAsString(QLatin1String(p.Drevina));
        if (p.Druh == 0) {
            t.FieldByName(QStringLiteral("DR_ZAS_CELK")).SetAsInteger(p.Ulozeno);
            t.FieldByName(QStringLiteral("STAV_ZPRAC")).SetAsString(QLatin1String(p.Stav));
        }
        t.Post();
        if (p.Druh != 0)
            Pridej(ovr_, "NAVRH.DB", {{"Vazba", 1}, {"N_Druh_vykonu", p.Druh}, {"ID", 1},
                                      {"N_Zkratka_dreviny", QLatin1String(p.Drevina)}, {"N_Plocha", 1.0},
                                      {"N_Objem", p.Ulozeno}, {"STAV_ZPRAC", QLatin1String(p.Stav)}});
    }

    static const char* Objem(const TPodKurou& p) { return p.Druh == 0 ? "DR_ZAS_CEL" : p.Druh == 11 ? "DR_TV" : "DR_TO"; }
    static const char* ZbytekDreviny(const TPodKurou& p)
    {
        return p.Druh == 0 ? "DR_STAV_ZPRAC" : p.Druh == 11 ? "TV_STAV_ZPRAC" : "TO_STAV_ZPRAC";
    }
};

TEST_P(UnderBark, LoadSaveAndLoadAgain)
{
    const TPodKurou& p = GetParam();
    ZalozPripad(p);
    QStringList zpravy;
    forest::TOddeleni* odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    forest::TObecnyLesniPrvek* drevina = PrvekNavrhu(*odd, "drevina");
    ASSERT_NE(drevina, nullptr);
    EXPECT_EQ(drevina->GetPropertyAsInteger(QLatin1String(Objem(p))), p.Nactena);
    EXPECT_EQ(drevina->GetPropertyAsString(QLatin1String(ZbytekDreviny(p))).toStdString(), p.Stav);

    storage::UkladatBezKury() = p.UkladatPodKurou;
    const QString cil = Uloz(*odd);
    storage::UkladatBezKury() = false;
    if (p.Druh == 0) {
        EXPECT_EQ(PrvniHodnota(cil, "DREVINA.DB", "DR_ZAS_CELK").toInt(), p.Zapsana);
        EXPECT_EQ(PrvniHodnota(cil, "DREVINA.DB", "STAV_ZPRAC").toStdString(), p.Zbytek);
    } else {
        EXPECT_EQ(SloupecNavrhu(cil, p.Druh, "N_Objem").toInt(), p.Zapsana);
        EXPECT_EQ(SloupecNavrhu(cil, p.Druh, "STAV_ZPRAC").toStdString(), p.Zbytek);
    }
    if (p.UkladatPodKurou) // the species records the remainder it was stored with
        EXPECT_EQ(drevina->GetPropertyAsString(QLatin1String(ZbytekDreviny(p))).toStdString(), p.Zbytek);

    zdroj_ = cil;
    odd = Nacti(zpravy);
    ASSERT_NE(odd, nullptr);
    drevina = PrvekNavrhu(*odd, "drevina");
    ASSERT_NE(drevina, nullptr);
    EXPECT_EQ(drevina->GetPropertyAsInteger(QLatin1String(Objem(p))), p.Nactena);
}

const TPodKurou kPodKurou[] = {
    // Stored over bark and saved so: nothing changes.
    {"SM", 0, 110, "", false, 110, 110, "<null>"},
    // A stock stored under bark is saved over bark without its remainder
    // (kept, the next load would take it under bark once more).
    {"SM", 0, 100, "5", false, 110, 110, "<null>"},
    {"SM", 11, 100, "5", false, 110, 110, "<null>"},
    // Saved under bark: a spruce's 110 is 100 with no remainder ("5"), a
    // beech's 4 is 3 with the remainder -1 ("4").
    {"SM", 0, 110, "", true, 110, 100, "5"},
    {"BK", 0, 4, "", true, 4, 3, "4"},
    {"SM", 11, 110, "", true, 110, 100, "5"},
    {"BK", 10, 4, "", true, 4, 3, "4"},
};

INSTANTIATE_TEST_SUITE_P(Table, UnderBark, ::testing::ValuesIn(kPodKurou));

} // namespace
