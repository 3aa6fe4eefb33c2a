// LHP 160 records: the reader's fields, ends and companion names, the
// tree built from one table of records in text and dBase form, and the
// walk over part files.
#include "forest/base/registrace.h"
#include "forest/codelists/registrace.h"
#include "forest/model/landrows.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/zdroj160.h"
#include "framework/kernel/kernel.h"
#include "framework/recursors/recursors.h"
#include "platform/db/table.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"
#include "storage/lhp160/builder.h"
#include "storage/lhp160/popisy.h"
#include "platform/ini/inifile.h"
#include "forest/model/entitybase.h"
#include "storage/lhp160/reader.h"
#include "storage/paradox98/compartment.h"

#include <QDir>
#include <QLocale>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using storage::TUnivStareLHP;
using TPole = std::map<int, const char*>;

// The fields every record of the unit shares: name, unit 612403.
const TPole kUnit = {{1, "ZKUS."}, {2, "6"}, {3, "12"}, {4, "40"}, {5, "3"}, {6, "01"}, {64, "02"}};

// One table of records: compartment, subcompartment, owner (D10, D31),
// group, and the fields of the case.
struct TZaznam {
    // Odd, Dil and Psk go to fields 7, 8 and 16, D10 and D31 to the fields of their number. `Pole`
    // holds the rest, keyed by field number.
    const char* Odd;
    const char* Dil;
    const char* D10;
    const char* D31;
    const char* Psk;
    TPole Pole;
};
// The row order matters: tests pick rows by index and rely on neighbours sharing a subcompartment.
// Rows 0 to 4 are 1a, row 5 is 1b, rows 6 and 7 are 2a and row 8 is 3a. A row inserted in the
// middle shifts all of these.
const std::vector<TZaznam>& Zaznamy()
{
    static const std::vector<TZaznam> z = {
        // part 01
        {"001", "a", "205", "012", "1",
         {{17, "0400"}, {18, "050"}, {19, "021"}, {59, "1"}, {20, "12010"}, {23, "SM "}, {24, "060"}, {32, "00800"},
          {42, "0050"}, {46, "3"}, {33, "01"}, {34, "02"}}},
        {"001", "a", "205", "012", "1", {{17, "0400"}, {18, "050"}, {23, "BK "}, {24, "030"}, {42, "0030"}, {46, "3"}}},
        {"001", "a", "205", "012", "1", {{17, "0400"}, {18, "050"}, {23, "JD "}, {24, "010"}, {42, "0020"}, {46, "3"}}},
        {"001", "a", "101", "000", "2", {{17, "0120"}, {18, "000"}, {48, "50"}, {49, "1"}, {50, "0125"}, {47, "0100"}}},
        {"001", "a", "205", "012", "3", {{17, "0200"}, {18, "030"}, {23, "SM "}, {24, "100"}}},
        {"001", "b", "205", "012", "1", {{17, "0300"}, {18, "040"}, {23, "SM "}, {24, "100"}}},
        {"002", "a", "205", "012", "1", {{17, "0300"}, {18, "060"}, {23, "SM "}, {24, "100"}}},
        // part 03: compartment 2 goes on, then 3
        {"002", "a", "205", "012", "2", {{17, "0100"}, {18, "070"}, {23, "BO "}, {24, "100"}}},
        {"003", "a", "205", "012", "1", {{17, "0500"}, {18, "080"}, {23, "DB "}, {24, "100"}}},
    };
    return z;
}
// Number of rows in part 01, used as the exclusive end of the first part and as the start of the
// second. The cut falls between rows 6 and 7, both of compartment 2, so that this compartment
// spans two files.
constexpr int kVPrvnimDilu = 7;

// Field values of one row, used for both the text and the dBase form so that the two hold the same
// data. Later assignments win: a field in the row's own map replaces a shared or named one of the
// same number.
std::map<int, QString> Hodnoty(const TZaznam& z)
{
    std::map<int, QString> h;
    for (const auto& [n, v] : kUnit)
        h[n] = QLatin1String(v);
    h[7] = QLatin1String(z.Odd);
    h[8] = QLatin1String(z.Dil);
    h[10] = QLatin1String(z.D10);
    h[31] = QLatin1String(z.D31);
    h[16] = QLatin1String(z.Psk);
    for (const auto& [n, v] : z.Pole)
        h[n] = QLatin1String(v);
    return h;
}

// Builds a record by laying each value over 160 blanks, so a field the row doesn't set reads as
// blanks. Positions come from the reader's own Pozice(): field 17 starts at 37, so "0400" replaces
// bytes 36 to 39.
QByteArray Radek(const TZaznam& z)
{
    QByteArray r(160, ' ');
    for (const auto& [n, v] : Hodnoty(z)) {
        const auto [od, sirka] = TUnivStareLHP::Pozice(n);
        // The value is padded or cut to exactly the field's width; any other length would make
        // replace() shift all fields behind it.
        r.replace(od - 1, sirka, platform::ToCp852(v.leftJustified(sirka, QLatin1Char(' '), true)));
    }
    return r;
}

// Returns void because GoogleTest's ASSERT macros need it. A failed open leaves only this helper,
// and the calling test runs on.
void Zapis(const QString& soubor, const QByteArray& obsah)
{
    QFile f(soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
}

// Writes rows od up to but not including do_, each closed by CR LF, which the reader strips again.
// The path is handed back so that the call can stand inside SetJmenoSouboru().
QString TextovySoubor(const QString& soubor, size_t od, size_t do_)
{
    QByteArray obsah;
    for (size_t i = od; i < do_; ++i)
        obsah += Radek(Zaznamy()[i]) + "\r\n";
    Zapis(soubor, obsah);
    return soubor;
}

// A description record: nine lines, a length byte and 88 bytes each.
QByteArray Popis(const QStringList& radky)
{
    // The zero fill gives every line that isn't supplied a length byte of 0, so it reads back as
    // empty.
    QByteArray z(TUnivStareLHP::kDelkaZaznamuPopisu, '\0');
    for (int i = 0; i < radky.size() && i < 9; ++i) {
        // Cut after encoding, so the limit and the length byte both count bytes.
        const QByteArray t = platform::ToCp1250(radky[i]).left(88);
        z[i * 89] = char(t.size());
        z.replace(i * 89 + 1, t.size(), t);
    }
    return z;
}

// Creates a dBase table with the columns D1 to D65, as wide as the text fields, and fills it with
// the rows of part 01. Columns without a value are never assigned, where the text form has blanks;
// the builder has to come to the same tree from both. The table is closed before its path is
// returned, so the reader can open it itself.
QString DbfSoubor(const QString& adresar)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QStringLiteral("STARE.DBF"));
    t.SetTableType(platform::db::TTableType::ttDBase);
    for (int n = 1; n <= 65; ++n)
        t.FieldDefs().Add(QStringLiteral("D%1").arg(n), platform::db::TFieldType::ftString, TUnivStareLHP::Pozice(n).second);
    t.CreateTable();
    t.Open();
    for (size_t i = 0; i < kVPrvnimDilu; ++i) {
        t.Append();
        for (const auto& [n, v] : Hodnoty(Zaznamy()[i]))
            t.FieldByName(QStringLiteral("D%1").arg(n)).SetAsString(v);
        t.Post();
    }
    const QString cesta = t.FilePath();
    t.Close();
    return cesta;
}

// Run before a tree is built or description entities are read. The fixed decimal point lets the
// tests parse values such as ZAL_P as 1.25 whatever was set before.
void Registruj()
{
    forest::RegisterForestEntityClasses();
    platform::SetDecimalSeparator(QLatin1Char('.'));
}

// Every element of the compartments of a reader, as designation and a few values.
QStringList Strom(TUnivStareLHP& c, QStringList& zpravy)
{
    // The unit lives only as long as this call and its compartments hang in its set, so the walk
    // returns strings and no pointers to elements. The loop ends on nullptr, which leaves the
    // reader at its end.
    framework::TOwned<forest::TLHC> lhc(new forest::TLHCMoje());
    QStringList radky;
    while (forest::TOddeleni* odd = storage::NactiOddeleni_LHP(*lhc, c, zpravy))
        storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
            radky << e.ClassName() + QLatin1Char(' ') + e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed();
        });
    return radky;
}

TEST(Lhp160Reader, FieldsOfAShortLineAndTheEnd)
{
    QTemporaryDir tmp;
    // 100 characters end exactly with field 39, which covers positions 97 to 100. Field 40 would
    // start at 101, so it and all later fields must come back empty.
    QByteArray radek(100, '0');
    radek.replace(96, 4, "1234");
    Zapis(tmp.filePath(QStringLiteral("x.txt")), radek + "\r\n" + Radek(Zaznamy()[0]) + "\r\n");
    TUnivStareLHP c;
    c.SetJmenoSouboru(tmp.filePath(QStringLiteral("x.txt")));
    c.Otevri();
    ASSERT_FALSE(c.JeKonec());
    EXPECT_EQ(c.D(39), QStringLiteral("1234"));
    EXPECT_TRUE(c.D(40).isEmpty());
    EXPECT_TRUE(c.D(65).isEmpty());
    c.Dalsi();
    EXPECT_FALSE(c.JeKonec()); // the last record is processed like the others
    EXPECT_EQ(c.D(23), QStringLiteral("SM "));
    c.Dalsi();
    EXPECT_TRUE(c.JeKonec());
    EXPECT_EQ(c.D(23), QStringLiteral("SM ")); // the current line stays
}

TEST(Lhp160Reader, AFileThatDoesNotOpenIsAtItsEndAtOnce)
{
    // Stands in for the user interface and records the messages; it has to exist before Otevri()
    // reports its error.
    platform::ScriptedInteraction ui;
    TUnivStareLHP c;
    c.SetJmenoSouboru(QStringLiteral("/nonexistent/612403.01V"));
    c.Otevri();
    EXPECT_TRUE(c.JeKonec());
    EXPECT_EQ(ui.Texts(QStringLiteral("error")),
              QStringList{QStringLiteral("Nemohu otevřít soubor LHP160 \"/nonexistent/612403.01V\"")});
    QStringList zpravy;
    // A reader already at its end gives nullptr on the first request, so the loop in Strom() never
    // runs its body.
    EXPECT_TRUE(Strom(c, zpravy).isEmpty());
}

TEST(Lhp160Reader, CompanionAndPartNames)
{
    // The extension "160" is cut to its first two characters, "16", before ".tlh" is added.
    EXPECT_EQ(TUnivStareLHP::JmenoPopisu(QStringLiteral("/data/lhp.2024/612403.160")),
              QStringLiteral("/data/lhp.2024/612403.16.tlh")); // a dotted folder is not cut
    EXPECT_EQ(TUnivStareLHP::JmenoPopisu(QStringLiteral("612403.01V")), QStringLiteral("612403.01.tlh"));
    struct TPripad {
        const char* Jmeno;
        bool Ok;
        int Lhc;
        int Dil;
    };
    // The failing names break one rule each: no dot at all, a unit that isn't a number, and a part
    // that is still "x" once its last character is dropped. The numbers are compared only for the
    // names that split.
    for (const TPripad p : {TPripad{"612403.01V", true, 612403, 1}, TPripad{"612403.12V", true, 612403, 12},
                            TPripad{"612403V", false, 0, 0}, TPripad{"abc.01V", false, 0, 0}, TPripad{"1.xV", false, 0, 0}}) {
        int lhc = 0, dil = 0;
        EXPECT_EQ(TUnivStareLHP::RozlozPriponuLHP160(QLatin1String(p.Jmeno), lhc, dil), p.Ok) << p.Jmeno;
        if (p.Ok) {
            EXPECT_EQ(lhc, p.Lhc);
            EXPECT_EQ(dil, p.Dil);
        }
    }
}

TEST(Lhp160Builder, OldSpeciesNumbers)
{
    struct TPripad {
        int Cislo;
        const char* Zkratka;
    };
    for (const TPripad p : {TPripad{1, "SM "}, TPripad{50, "BK "}, TPripad{48, "CER"}, TPripad{99, "SOU"},
                            TPripad{7, "   "}, TPripad{0, "   "}, TPripad{100, "   "}})
        EXPECT_EQ(storage::ZkratkaDrevinyZCisla(p.Cislo), QLatin1String(p.Zkratka)) << p.Cislo;
}

TEST(Lhp160Builder, TheTableOfRecordsGivesItsTree)
{
    Registruj();
    QTemporaryDir tmp;
    TUnivStareLHP c;
    c.SetJmenoSouboru(TextovySoubor(tmp.filePath(QStringLiteral("612403.01V")), 0, kVPrvnimDilu));
    c.Otevri();
    framework::TOwned<forest::TLHC> lhc(new forest::TLHCMoje());
    QStringList zpravy;
    // Takes the current record, so it has to run before NactiOddeleni_LHP() moves the reader on.
    // The folder has no code list, so the name is made from the record itself.
    storage::NactiLHC_LHP(*lhc, c, tmp.path(), zpravy);
    // Fields 2 to 5 put side by side: 6, 12, 40 and 3 give 612403.
    EXPECT_EQ(lhc->LHC_KOD, 612403);
    EXPECT_EQ(lhc->LHC_NAZ, QStringLiteral("Ze staré věty :612403  ZKUS."));
    EXPECT_EQ(lhc->PUVOD_DAT, QStringLiteral("LHP 160"));
    forest::TOddeleni* odd = storage::NactiOddeleni_LHP(*lhc, c, zpravy);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->ODD, 1);
    EXPECT_EQ(c.D(7), QStringLiteral("002")); // the reader stands on the next compartment
    forest::TDilec* dilec = odd->DilecJmenem(QStringLiteral("a"));
    ASSERT_NE(dilec, nullptr);
    std::vector<forest::TPorost*> porosty;
    for (int i = 0; i < dilec->GetPorostMN()->Count(); ++i)
        if (auto* p = dynamic_cast<forest::TPorost*>(dilec->GetPorostMN()->Element(i)))
            porosty.push_back(p);
    // Owners 1, 2, 1: stands a and b, the third run back in a.
    ASSERT_EQ(porosty.size(), 2u);
    EXPECT_EQ(porosty[0]->POR, QStringLiteral("a"));
    EXPECT_EQ(porosty[1]->POR, QStringLiteral("b"));
    // The expected owner fits D31 times 100 plus the last two digits of D10: 012 and 205 give
    // 1205, with the leading 2 as MAJ_DRUH. For 000 and 101 the same rule gives 1.
    EXPECT_EQ(porosty[0]->MAJ_KOD, 1205);
    EXPECT_EQ(porosty[0]->MAJ_DRUH, 2);
    EXPECT_EQ(porosty[1]->MAJ_KOD, 1);
    // Groups 1 and 3. The first three rows share group 1 and differ only in species, so they must
    // not make three groups.
    EXPECT_EQ(porosty[0]->GetPorostniSkupinaMN()->Count(), 2);
    // First storey of the group with this PSK in a stand, or null when the stand has no such
    // group; hence the ASSERT_NE after each call.
    auto etazSkupiny = [](forest::TPorost* p, const char* psk) -> forest::TEtaz* {
        auto* mn = p->GetPorostniSkupinaMN();
        for (int i = 0; i < mn->Count(); ++i)
            if (auto* s = dynamic_cast<forest::TPorostniSkupina*>(mn->Element(i));
                s && s->GetPropertyAsString(QStringLiteral("PSK")).trimmed() == QLatin1String(psk))
                return dynamic_cast<forest::TEtaz*>(s->GetEtazMN()->Element(0));
        return nullptr;
    };
    forest::TEtaz* e = etazSkupiny(porosty[0], "1");
    ASSERT_NE(e, nullptr);
    // Field 59 as the thousands before field 19: 1 and 021 give 1021.
    EXPECT_EQ(e->GetPropertyAsInteger(QStringLiteral("HS")), 1021);
    // Field 20 holds two numbers, "12010": its first three digits are 120 and its last two 10.
    EXPECT_EQ(e->GetPropertyAsInteger(QStringLiteral("OBMYTI")), 120);
    EXPECT_EQ(e->GetPropertyAsInteger(QStringLiteral("OBN_DOBA")), 10);
    EXPECT_NEAR(e->TV_P, 1.0, 1e-9); // 0050 + 0030 + 0020 with urgency 3
    EXPECT_EQ(e->TV_NAL, QStringLiteral("1"));
    EXPECT_EQ(e->TV_POC, 2);
    EXPECT_EQ(e->GetDrevinaMN()->Count(), 3);
    auto* sm = dynamic_cast<forest::TDrevina*>(e->GetDrevinaMN()->Element(0));
    ASSERT_NE(sm, nullptr);
    // Field 32 is 800 for the whole area and field 17 gives the area in hundredths, 0400 for 4.00
    // ha, so a hectare has 800 / 4 = 200.
    EXPECT_EQ(sm->GetPropertyAsInteger(QStringLiteral("DR_ZAS_HA")), 200);
    EXPECT_EQ(sm->PoskozeniMN()->Count(), 1);
    forest::TEtaz* holina = etazSkupiny(porosty[1], "2");
    ASSERT_NE(holina, nullptr);
    EXPECT_EQ(holina->GetDrevinaMN()->Count(), 0); // age 0: afforestation and cleaning only
    ASSERT_EQ(holina->GetZalesneniMN()->Count(), 1);
    auto* z = dynamic_cast<forest::TObecnyLesniPrvek*>(holina->GetZalesneniMN()->Element(0));
    // Field 48 holds the old species number 50, which the species table turns into BK. Field 50,
    // "0125", is in hundredths and becomes 1.25.
    EXPECT_EQ(z->GetPropertyAsString(QStringLiteral("ZAL_DR")).trimmed(), QStringLiteral("BK"));
    EXPECT_DOUBLE_EQ(platform::ParseNumber(z->GetPropertyAsString(QStringLiteral("ZAL_P"))), 1.25);
    // From field 47, "0100", again in hundredths.
    EXPECT_NEAR(holina->PRO_P, 1.0, 1e-9);
}

TEST(Lhp160Builder, TheUnitListGivesNameAndPlanPeriod)
{
    Registruj();
    QTemporaryDir tmp;
    TUnivStareLHP c;
    // One record is enough, as only the header is read here and no compartment is built.
    c.SetJmenoSouboru(TextovySoubor(tmp.filePath(QStringLiteral("612403.01V")), 0, 1));
    c.Otevri();
    framework::TOwned<forest::TLHC> lhc(new forest::TLHCMoje());
    QStringList zpravy;
    storage::NactiLHC_LHP(*lhc, c, QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK"), zpravy);
    EXPECT_EQ(lhc->LHC_NAZ, QStringLiteral("Obecní lesy Nové Město na Moravě")); // not the superseded plan
    EXPECT_EQ(lhc->LHP_OD, QStringLiteral("1.1.2024"));
    EXPECT_EQ(lhc->LHP_DO, QStringLiteral("31.12.2033"));
    EXPECT_TRUE(zpravy.isEmpty());
}

TEST(Lhp160Builder, DescriptionsPerSubcompartmentAndTheDbfFormGivesTheSameTree)
{
    Registruj();
    QTemporaryDir tmp;
    const QString text = TextovySoubor(tmp.filePath(QStringLiteral("612403.01V")), 0, kVPrvnimDilu);
    // One description per subcompartment in order of first appearance: 1a, 1b, 2a.
    QByteArray popisy;
    for (const char* p : {"1a", "1b", "2a"})
        popisy += Popis({QStringLiteral("stav"), QStringLiteral("porost %1").arg(QLatin1String(p))});
    // Has to be on disk before Otevri(), which looks for the companion only once. The name is what
    // JmenoPopisu() makes of "612403.01V".
    Zapis(tmp.filePath(QStringLiteral("612403.01.tlh")), popisy);
    TUnivStareLHP c;
    c.SetJmenoSouboru(text);
    c.Otevri();
    ASSERT_TRUE(c.MaPopis());
    framework::TOwned<forest::TLHC> lhc(new forest::TLHCMoje());
    QStringList zpravy;
    std::map<QString, QString> prvniRadek;
    QStringList zText;
    QString dil; // the walk visits a subcompartment before its stands
    while (forest::TOddeleni* odd = storage::NactiOddeleni_LHP(*lhc, c, zpravy))
        storage::ProjdiOddeleni(*odd, [&](forest::TObecnyLesniPrvek& e) {
            zText << e.ClassName() + QLatin1Char(' ') + e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed();
            // Remembers the subcompartment letter for the stands that follow, as the map key is
            // compartment, subcompartment and stand: "1ab" is stand b of 1a.
            if (auto* d = dynamic_cast<forest::TDilec*>(&e))
                dil = d->DIL;
            if (auto* p = dynamic_cast<forest::TPorost*>(&e))
                prvniRadek[QString::number(odd->ODD) + dil + p->POR] = p->PorText()->Lines.value(0);
        });
    // Stands of one subcompartment share its description.
    EXPECT_EQ(prvniRadek, (std::map<QString, QString>{{QStringLiteral("1aa"), QStringLiteral("Popis porostu: porost 1a")},
                                                      {QStringLiteral("1ab"), QStringLiteral("Popis porostu: porost 1a")},
                                                      {QStringLiteral("1ba"), QStringLiteral("Popis porostu: porost 1b")},
                                                      {QStringLiteral("2aa"), QStringLiteral("Popis porostu: porost 2a")}}));
    TUnivStareLHP dbf;
    dbf.SetJmenoSouboru(DbfSoubor(tmp.path()));
    dbf.Otevri();
    // The companion written above lies in the same folder, but the dBase form returns from
    // Otevri() before looking for one.
    EXPECT_FALSE(dbf.MaPopis());
    QStringList zpravyDbf;
    // Only class names and designations are compared, so the missing descriptions make no
    // difference.
    EXPECT_EQ(Strom(dbf, zpravyDbf), zText);
}

TEST(Lhp160Builder, ARepeatedSubcompartmentIsReportedOnceAndSkipped)
{
    Registruj();
    QTemporaryDir tmp;
    QByteArray obsah;
    for (size_t i : {0, 5, 1, 2}) // 1a, 1b, then 1a again
        obsah += Radek(Zaznamy()[i]) + "\r\n";
    Zapis(tmp.filePath(QStringLiteral("612403.01V")), obsah);
    TUnivStareLHP c;
    c.SetJmenoSouboru(tmp.filePath(QStringLiteral("612403.01V")));
    c.Otevri();
    QStringList zpravy;
    Strom(c, zpravy);
    // Two records belong to the repeated 1a, yet one message is expected: the run is reported as a
    // whole, not record by record.
    EXPECT_EQ(zpravy, QStringList{QStringLiteral("nelze přidat stejný dílec")});
    // The skipped records must still be read past; a reader left standing on them would never let
    // the loop finish.
    EXPECT_TRUE(c.JeKonec());
}

// A unit read from LHP 160 records is valid from today, written as the
// suite writes dates whatever the machine's locale (an English one wrote
// "29 Dec 2026", longer than LHC.DB's LHP_OD holds): load, then save into a
// second-generation set and read the header back.
TEST(Lhp160Builder, TheUnitSavesWithTodayAsItsStartOnAMachineWithoutCzech)
{
    Registruj();
    // Copies the current default locale, so it must be taken before setDefault() and is put back
    // at the end for the tests that follow.
    const QLocale puvodni;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir tmp;
    // A subfolder of its own keeps the source apart from the target set, which is created beside
    // it.
    const QString zdroj = tmp.filePath(QStringLiteral("lhp160"));
    QDir().mkpath(zdroj);
    TextovySoubor(QDir(zdroj).filePath(QStringLiteral("612403.01V")), 0, kVPrvnimDilu);
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = zdroj;
    n.AdresarNastaveni = zdroj;
    forest::TLesniCelek celek(n);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(zdroj, chyba)) << chyba.toStdString();
    // Day and month without leading zeros, so the fourth of July reads "4.7." followed by the
    // year.
    const QString dnes = QStringLiteral("%1.%2.%3")
                             .arg(QDate::currentDate().day())
                             .arg(QDate::currentDate().month())
                             .arg(QDate::currentDate().year());
    EXPECT_EQ(celek.LHC()->LHP_OD, dnes);
    const std::unique_ptr<storage::TOvr98> cil = forest::TLesniCelek::OtevriCil(
        tmp.filePath(QStringLiteral("ZDROJ")), QStringLiteral(VARDO_SAMPLES_DIR "/PRAZDDATA/ZDROJ"), chyba);
    ASSERT_TRUE(cil) << chyba.toStdString();
    EXPECT_TRUE(celek.UlozHlavickuDo(*cil, chyba)) << chyba.toStdString();
    // A fresh header, so the values checked below come from the saved set and not from the unit
    // still in memory.
    framework::TOwned<forest::TLHC> nactena(new forest::TLHCMoje());
    ASSERT_TRUE(storage::NactiLHC_DB98(*nactena, *cil));
    EXPECT_EQ(nactena->LHP_OD, dnes);
    EXPECT_EQ(nactena->LHC_KOD, 612403);
    QLocale::setDefault(puvodni);
}

TEST(Lhp160Reader, DescriptionFilesAreChosenAndReadWhole)
{
    Registruj();
    QTemporaryDir tmp;
    const QString prvni = tmp.filePath(QStringLiteral("a_popisy.tlh"));
    const QString druhy = tmp.filePath(QStringLiteral("B_popisy.tlh"));
    // Two full records and 100 spare bytes, too few for a third.
    Zapis(prvni, Popis({QStringLiteral("      001a"), QStringLiteral("smrková tyčovina")}) +
                     Popis({QStringLiteral("      002b"), QStringLiteral("buková kmenovina")}) + QByteArray(100, 'x'));
    Zapis(druhy, Popis({QStringLiteral("      003c"), QStringLiteral("dubová mlazina")}));
    platform::ScriptedInteraction ui;
    ui.QueuePaths({druhy, prvni}); // marked in any order, taken in the list's
    const QStringList vybrane = storage::VyberSouboryTLH(tmp.path());
    // The sort ignores case: by plain character codes "B" (66) would come before "a" (97) and the
    // order would be reversed.
    EXPECT_EQ(vybrane, QStringList({prvni, druhy}));
    EXPECT_EQ(ui.Texts(QStringLiteral("files")),
              QStringList{QStringLiteral("Vyhledej a označ(vymodři) soubory textů v popisu porostů - TLH .")});
    // The directory of the first chosen file is kept for the next dialog, here the test folder
    // itself.
    EXPECT_EQ(platform::IniFile(tmp.filePath(QStringLiteral("vzv.ini")))
                  .ReadString(QStringLiteral("DATABASE"), QStringLiteral("Popisy_TLH")),
              tmp.path());
    QStringList zpravy;
    const auto popisy = storage::NactiPopisyTLH(QStringList(vybrane) << tmp.filePath(QStringLiteral("chybi.tlh")), zpravy);
    ASSERT_EQ(popisy.size(), 3u); // the cut record at the end of the first file is not one
    // Index 1 is the second line of a description; the first went to the messages too. Entry 1 is
    // the second record of the first file, entry 2 the only record of the second file, so the file
    // order is kept.
    EXPECT_EQ(popisy[1]->Radky.value(1), QStringLiteral("buková kmenovina"));
    EXPECT_EQ(popisy[2]->Radky.value(1), QStringLiteral("dubová mlazina"));
    EXPECT_EQ(zpravy.size(), 4); // three status lines, one missing file

    EXPECT_TRUE(storage::VyberSouboryTLH(tmp.path()).isEmpty()); // cancelled
}

TEST(Lhp160Walk, PartFilesAreWalkedInTurn)
{
    Registruj();
    QTemporaryDir tmp;
    TextovySoubor(tmp.filePath(QStringLiteral("612403.01V")), 0, kVPrvnimDilu);
    // There is no part 02, so the walk has to go by the files that exist and not count up from 1.
    TextovySoubor(tmp.filePath(QStringLiteral("612403.03V")), kVPrvnimDilu, Zaznamy().size());
    EXPECT_EQ(forest::RozpoznejZdroj(tmp.path()), forest::kZdrojLHP160);
    // The keys are padded on the left to three characters, so they sort as text in numeric order;
    // the value is the part number.
    const std::map<QString, int> seznam = forest::SeznamOddeleniLHP160(tmp.path(), 612403);
    // A compartment across parts is listed once, under its first part.
    EXPECT_EQ(seznam, (std::map<QString, int>{{QStringLiteral("  1"), 1}, {QStringLiteral("  2"), 1}, {QStringLiteral("  3"), 3}}));
    forest::TNastaveniCelku n;
    n.AdresarCiselniku = tmp.path();
    n.AdresarNastaveni = tmp.path();
    forest::TLesniCelek celek(n);
    QString chyba;
    ASSERT_TRUE(celek.Otevri(tmp.path(), chyba)) << chyba.toStdString();
    EXPECT_EQ(celek.JakBylNacten(), QStringLiteral("LHP160"));
    QStringList zpravy;
    QList<int> cisla;
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
        cisla << odd->ODD;
    // Compartment 2 comes twice, once from the end of part 01 and once from the start of part 03,
    // since a compartment is built from the records of one file.
    EXPECT_EQ(cisla, (QList<int>{1, 2, 2, 3}));
    EXPECT_TRUE(celek.JeKonecOddeleni());

    // By number: the part that holds it is found; the walk goes on after it.
    struct TPripad {
        const char* Cislo;
        int Odd; // 0: none
    };
    // A leading blank is accepted as in " 1", while an unknown number and a text that isn't one
    // both give nullptr. The first lookup starts with the walk at its end, and 3 before 1 makes
    // the search go back to an earlier part.
    for (const TPripad p : {TPripad{"3", 3}, TPripad{" 1", 1}, TPripad{"9", 0}, TPripad{"x", 0}}) {
        forest::TOddeleni* odd = celek.NactiOddeleniCislo(QLatin1String(p.Cislo), zpravy);
        EXPECT_EQ(odd ? odd->ODD : 0, p.Odd) << p.Cislo;
    }
    // Puts the walk back after compartment 1, whatever position the failed lookups left, so the
    // next one must be 2.
    ASSERT_NE(celek.NactiOddeleniCislo(QStringLiteral("1"), zpravy), nullptr);
    forest::TOddeleni* dalsi = celek.NactiDalsiOddeleni(zpravy);
    EXPECT_EQ(dalsi ? dalsi->ODD : 0, 2);
}

} // namespace
