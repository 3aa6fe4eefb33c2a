/*
 * Works out which species count as soil-improving for a storey and what minimum share it needs,
 * and installs the answers as readers on TZalesneni and TEtaz. MelDrev opens and orders the
 * MEL_DREV table, Omez narrows it to a management set, and ProRadkyUrovne hands over the rows
 * whose LT text fits the forest type at one of three levels. If that table is missing or has no
 * rows, JeMelioracni and MZDDleHS turn to the built-in rows through ZakladniMZD. The queries share
 * the table's range and cursor, so a query must set its range before it walks the rows.
 */
#include "forest/model/mzd.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/pristup.h"
#include "forest/model/inputs.h"
#include "forest/model/members.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "platform/db/table.h"

#include <array>
#include <vector>

namespace forest {
namespace {

// The built-in table: forest types (each followed by a comma), the main
// species the row is for (empty: any), the minimum MZD share in percent and
// the MZD species (a comma before and after each). Row 84 lacks its final
// comma, as the rules were issued.
struct TRadekMZD {
    const char* LT;
    const char* HlavniDrevina;
    qint32 Podil;
    // The outer commas are needed: ZakladniMZDObsahuje looks for a code between commas, so that LP
    // is not found inside LPV nor DB inside DBZ.
    const char* Dreviny;
};
// Row order counts. Among rows that fit equally well ZakladniMZD keeps the last, so moving a row
// can change a result: the two-character type 3K with no main species fits rows 11, 27 and 32 and
// gets row 32, 25 percent.
constexpr TRadekMZD kZakladniMZD[] = {
    {"0M,0K,0C,0Q,0P,0O,", "", 5, ",BK,DB,DBZ,JR,JD,DBC,BR,"}, // 1
    {"1M,", "", 15, ",DB,DBZ,BR,HB,LP,LPV,JD,DBC,"}, // 2
    {"0N,", "", 10, ",BK,BR,DB,DBZ,JD,"}, // 3
    {"1L,2L,", "", 15, ",LP,LPV,JV,KL,JL,JLV,JLH,HB,BB,BRK,DB,DBZ,TP,ORC,"}, // 4
    {"1U,", "", 15, ",JL,JLV,JLH,LP,LPV,OL,VR,OS,DB,DBZ,TP,"}, // 5
    {"3U,", "", 15, ",BK,JV,KL,JL,JLV,JLH,LP,LPV,JD,OL,DB,DBZ,JS,"}, // 6
    {"1N,2N,1C,2C,3N4,4N4,2M9,2K9,3M9,4M9,", "", 30, ",BK,DB,DBZ,LP,LPV,HB,JD,BR,"}, // 7
    {"1N,2N,1C,2C,3N4,4N4,2M9,2K9,3M9,4M9,", "DB", 30, ",BK,LP,LPV,HB,BR,JD,DB,DBZ,"}, // 8
    {"1A,2A,2S9,2B9,2D9,", "", 30, ",BK,DB,DBZ,LP,LPV,JV,KL,HB,JS,JD,BRK,BB,TS,"}, // 9
    {"1A,2A,2S9,2B9,2D9,", "DB", 30, ",BK,LP,LPV,JV,KL,HB,JS,JL,JLV,JLH,JD,BRK,BB,TS,DB,DBZ,"}, // 10
    {"1K,2K,1I,2I,2M,3M,4M,1S0,1S1,1S6,2S6,1S7,2S7,2S0,3K0,3K5,3I5,", "", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,BR,DG,"}, // 11
    {"1K,2K,1I,2I,2M,3M,4M,1S0,1S1,1S6,2S6,1S7,2S7,2S0,3K0,3K5,3I5,", "DB", 25, ",BK,LP,LPV,HB,JD,DB,DBZ,"}, // 12
    {"1H,2H,1B,2B,1D,2D,1W,2W,1V,2V,1O,2O,1S,2S,", "", 20, ",BK,LP,LPV,HB,JV,KL,JS,JL,JLV,JLH,JD,JDO,TR,BRK,BB,DB,DBZ,"}, // 13
    {"1P,2P,1Q,2Q,3Q,4Q,3P,5Q,", "", 20, ",BK,DB,DBZ,BR,JD,OS,"}, // 14
    {"1P,2P,1Q,2Q,3Q,4Q,3P,5Q,", "DB", 20, ",BK,DB,DBZ,BR,JD,OS,"}, // 15
    {"1T9,", "", 65, ",DB,DBZ,BR,OL,"}, // 16
    {"1T,", "", 75, ",DB,DBZ,BR,OL,"}, // 17
    {"1G,", "", 90, ",OL,VR,"}, // 18
    {"3L,5L,", "", 70, ",JV,KL,OL,JS,"}, // 19
    {"3C,4C,5C,", "", 30, ",BK,DB,DBZ,LP,LPV,JD,HB,JV,KL,BRK,TR,"}, // 20
    {"3C,4C,5C,", "BO", 30, ",BK,DB,DBZ,LP,LPV,JD,HB,"}, // 21
    {"3A3,3A9,4A9,5A9,3W9,3W4,4W4,4W9,", "", 30, ",BK,DB,DBZ,LP,LPV,JV,KL,JS,JL,JLV,JLH,JD,HB,BRK,TR,"}, // 22
    {"3W,4W,5W,", "", 70, ",BK,DB,DBZ,JV,KL,JS,LP,LPV,JD,JL,JLV,JLH,HB,BRK,TR,"}, // 23
    {"0T,0G,", "", 5, ",DB,DBZ,JD,BR,OS,"}, // 24
    {"2T,3T,5T,", "", 10, ",DB,DBZ,JD,BR,OS,"}, // 25
    {"3R,5R,", "", 5, ",BR,"}, // 26
    {"3N,4N,3K9,4K9,", "", 30, ",BK,JD,LP,LPV,DB,DBZ,DG,"}, // 27
    {"3N,4N,3K9,4K9,", "BO", 30, ",BK,DB,DBZ,LP,LPV,JD,"}, // 28
    {"3N,4N,3K9,4K9,", "BK", 30, ",BK,DB,DBZ,JD,LP,LPV,"}, // 29
    {"3F,4F,3A,4A,3S9,4S9,3B6,3B9,4B9,3D6,3D9,4D9,", "", 30, ",BK,JD,JV,KL,JS,JL,JLV,JLH,LP,LPV,HB,DG,"}, // 30
    {"3F,4F,3A,4A,3S9,4S9,3B6,3B9,4B9,3D6,3D9,4D9,", "BK", 30, ",BK,JD,JV,KL,JS,JL,JLV,JLH,LP,LPV,HB,"}, // 31
    {"3K,4K,3I,4I,5M1,5M2,5M3,5M5,5K5,5K6,5I4,", "", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,DG,"}, // 32
    {"3K,4K,3I,4I,5M1,5M2,5M3,5M5,5K5,5K6,5I4,", "BO", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,"}, // 33
    {"3K,4K,3I,4I,5M1,5M2,5M3,5M5,5K5,5K6,5I4,", "BK", 25, ",BK,DB,DBZ,LP,LPV,HB,JD,"}, // 34
    {"3S,4S,3B,4B,3D,4D,3H,4H,", "", 25, ",BK,JD,LP,LPV,JV,KL,JS,JL,JLV,JLH,DB,DBZ,JDO,HB,TR,"}, // 35
    {"3S,4S,3B,4B,3D,4D,3H,4H,", "BK", 25, ",BK,DB,DBZ,JD,LP,LPV,JV,KL,JS,JL,JLV,JLH,HB,TR,JDO,"}, // 36
    {"3S,4S,3B,4B,3D,4D,3H,4H,", "DB", 25, ",BK,LP,LPV,JD,JV,KL,JS,JL,JLV,JLH,HB,TR,JDO,DB,DBZ,"}, // 37
    {"3V,4V,3O,", "", 25, ",BK,JD,DB,DBZ,LP,LPV,JV,KL,JS,JL,JLV,JLH,JDO,HB,"}, // 38
    {"3V,4V,3O,", "DB", 25, ",BK,LP,LPV,HB,JV,KL,JS,JL,JLV,JLH,JD,DB,DBZ,"}, // 39
    {"3V,4V,3O,", "BK", 25, ",BK,DB,DBZ,JD,LP,LPV,JV,KL,JS,JL,JLV,JLH,HB,"}, // 40
    {"4O,4P,", "", 25, ",BK,JD,DB,DBZ,LP,LPV,OS,JDO,"}, // 41
    {"4O,4P,", "BO", 25, ",BK,DB,DBZ,JD,LP,LPV,BR,OS,"}, // 42
    {"4O,4P,", "DB", 25, ",BK,JD,LP,LPV,"}, // 43
    {"5N,6N,5M9,5K9,6K9,", "", 30, ",BK,JD,JV,KL,LP,LPV,DG,"}, // 44
    {"5N,6N,5M9,5K9,6K9,", "BK", 30, ",BK,JD,JV,KL,LP,LPV,DG,"}, // 45
    {"5S9,6S9,5B9,6B9,6B6,5D9,5F,6F,5A,6A,", "", 30, ",BK,JD,JV,KL,JS,JL,JLV,JLH,LP,LPV,DG,"}, // 46
    {"5S9,6S9,5B9,6B9,6B6,5D9,5F,6F,5A,6A,", "BK", 30, ",BK,JD,JV,KL,JS,JL,JLV,JLH,LP,LPV,"}, // 47
    {"5U,", "", 30, ",BK,JL,JLV,JLH,LP,LPV,JD,JV,KL,JS,"}, // 48
    {"5K,6K,5I,6I,6M,", "", 25, ",BK,JD,LP,LPV,DG,"}, // 49
    {"5S,6S,5B,6B,5D,6D,5H,6H,", "", 25, ",BK,JD,JV,KL,JL,JLV,JLH,LP,LPV,JS,JDO,TR,"}, // 50
    {"5S,6S,5B,6B,5D,6D,5H,6H,", "BK", 25, ",BK,JD,JV,KL,JL,JLV,JLH,LP,LPV,JS,JDO,"}, // 51
    {"5V,6V,", "", 25, ",BK,JD,JV,KL,JL,JLV,JLH,LP,LPV,JS,JDO,"}, // 52
    {"5O,6O,5P,6P,6Q,", "", 25, ",BK,JD,JDO,BR,OS,"}, // 53
    {"2G,3G,4G,3V9,3V8,4V9,4V8,", "", 20, ",BK,JD,DB,DBZ,JV,KL,LP,LPV,OL,OS,"}, // 54
    {"2G,3G,4G,3V9,3V8,4V9,4V8,", "DB", 20, ",BK,JD,JV,KL,LP,LPV,DB,DBZ,"}, // 55
    {"5G,6G,", "", 15, ",BK,JD,JV,KL,OL,OS,"}, // 56
    {"5V9,6V9,5V7,6V7,6V8,", "", 20, ",BK,JD,JV,KL,OL,OS,"}, // 57
    {"0G9,0G8,", "", 5, ",JD,DB,DBZ,BR,OL,OS,"}, // 58
    {"4R,", "", 5, ",BR,JD,"}, // 59
    {"7M9,7K9,7S9,7N,7F,7A,", "", 15, ",BK,JD,JV,KL,JR,"}, // 60
    {"7M,7K,", "", 15, ",BK,JD,JR,"}, // 61
    {"7S,7B,", "", 15, ",BK,JD,JR,JV,KL,"}, // 62
    {"7V,7O,7P,7Q,", "", 10, ",BK,JD,JR,JV,KL,BR,"}, // 63
    {"8V,8O,8P,", "", 5, ",JD,JR,"}, // 64
    {"6T,7T,7G,7V9,8V9,", "", 5, ",JD,JR,"}, // 65
    {"8Q,8T,8G,7R,6R,", "", 5, ",BR,JD,JR,"}, // 66
    {"0X,", "", 10, ",BK,DB,DBZ,HB,LP,LPV,DBP,BRK,MK,BB,"}, // 67
    {"0Z,", "", 5, ",BK,BR,DB,DBZ,JD,"}, // 68
    {"0Y,", "", 5, ",BK,BR,DB,DBZ,JD,"}, // 69
    {"1X,", "", 90, ",DB,DBZ,DBP,HB,LP,LPV,BB,BRK,MK,BR,JV,KL,JS,JL,JLV,JLH,"}, // 70
    {"2X,", "", 90, ",BK,DB,DBZ,HB,LP,LPV,JV,KL,JS,JL,JLV,JLH,BRK,MK,BB,TS,"}, // 71
    {"3X,4X,", "", 80, ",BK,DB,DBZ,LP,LPV,HB,JV,KL,JS,JL,JLV,JLH,JD,BRK,MK,BB,TS,"}, // 72
    {"1Z,", "", 70, ",DB,DBZ,HB,LP,LPV,BR,BRK,MK,"}, // 73
    {"2Z,2Y,", "", 60, ",BK,DB,DBZ,LP,LPV,BR,HP,"}, // 74
    {"3Z,4Z,3Y,4Y,", "", 30, ",BK,DB,DBZ,JD,BR,"}, // 75
    {"5Z,6Z,5Y,6Y,", "", 30, ",BK,JD,BR,JR,JV,KL,"}, // 76
    {"7Y,7Z,", "", 10, ",BK,JD,BR,JR,"}, // 77
    {"8Y,", "", 5, ",BR,JR,"}, // 78
    {"1J,", "", 95, ",DB,DBZ,JV,KL,HB,LP,LPV,JL,JLV,JLH,BRK,MK,BB,TS,TR,JS,"}, // 79
    {"3J,", "", 90, ",BK,JV,KL,LP,LPV,DB,DBZ,HB,JS,JL,JLV,JLH,BRK,MK,TS,JD,"}, // 80
    {"5J,", "", 60, ",BK,JV,KL,JD,JL,JLV,JLH,LP,LPV,JS,"}, // 81
    {"6L,", "", 70, ",BK,OLS,JV,KL,JS,OL,JD,"}, // 82
    {"0R,", "", 5, ",BRP,BL,"}, // 83
    {"0R5,0R6", "", 1, ",BRP,KOS,"}, // 84
    {"8R,", "", 1, ",BRP,KOS,JR,"}, // 85
    {"9R,", "", 0, ",BRP,JR,"}, // 86
    {"8Z,8N,8F,8A,8M,8K,8S,", "", 0, ",BK,JR,BR,JV,KL,"}, // 87
    {"9K,9Z,9Y,", "", 0, ",JR,"}, // 88
};
static_assert(std::size(kZakladniMZD) == 88);

} // namespace

// Built once, on the first call, and not changed afterwards, so the addresses of the rows stay
// valid. ZakladniMZD relies on this when it keeps pointers to rows and reads the chosen one after
// its loop.
const std::vector<TZakladniRadek>& ZakladniRadky()
{
    static const std::vector<TZakladniRadek> radky = [] {
        std::vector<TZakladniRadek> r;
        for (const TRadekMZD& radek : kZakladniMZD)
            r.push_back({QString::fromLatin1(radek.LT), QString::fromLatin1(radek.HlavniDrevina), radek.Podil,
                         QString::fromLatin1(radek.Dreviny)});
        return r;
    }();
    return radky;
}

namespace {

// "contains as a substring": an empty text is contained nowhere.
bool Obsahuje(const QString& text, const QString& cast) { return !cast.isEmpty() && text.contains(cast); }

// The levels at which a MEL_DREV row applies to a storey on forest type G.
enum class TUroven { Presna, Skupinova, Obecna };
constexpr std::array kUrovne = {TUroven::Presna, TUroven::Skupinova, TUroven::Obecna};

// For g = 3K9, a text holding 3K9 fits at Presna, one holding 3K and a blank at Skupinova, and a
// blank text or a lone X at Obecna. The levels are tested separately, so one row can fit at two of
// them.
bool Plati(TUroven uroven, const QString& ltRadku, const QString& g)
{
    switch (uroven) {
    case TUroven::Presna:
        // An empty g, from a storey without a stand group, fits no row here, because Obsahuje
        // rejects an empty search text.
        return Obsahuje(ltRadku, g);
    case TUroven::Skupinova:
        // The added blank ends the group code. Without it 3K would also be found in 3K9, and a row
        // for one type would pass as a row for the whole group.
        return Obsahuje(ltRadku, g.left(2) + QLatin1Char(' '));
    case TUroven::Obecna: {
        const QString bezMezer = dialogs::DeleteSpaces(ltRadku);
        return bezMezer.isEmpty() || bezMezer == QLatin1String("X");
    }
    }
    return false;
}

// The MEL_DREV table of the storey's unit, open and in the order of its
// management set and first species; nullptr when there is none.
platform::db::TTable* MelDrev(TEtaz& etaz)
{
    tciselnik* ciselnik = CiselnikPrvku(&etaz);
    TTabulka* tabulka = ciselnik ? ciselnik->Tabulka(TCis::TB_Mel_Drev) : nullptr;
    if (!tabulka)
        return nullptr;
    platform::db::TTable& t = tabulka->Table();
    if (!t.Active())
        t.Open();
    const QString poradi = QStringLiteral("Cislo_HS;Mel_DR1");
    // Omez gives its range as pairs of set number and species, so the table must be ordered by
    // these two fields in this order. The order is set again just when it differs, case aside.
    if (t.IndexFieldList().join(QLatin1Char(';')).compare(poradi, Qt::CaseInsensitive) != 0)
        t.SetIndexFieldNames(poradi);
    return &t;
}

// Limits the table to the management sets od..do; true when rows remain.
bool Omez(platform::db::TTable& t, qint32 od, qint32 po)
{
    // The second values span the species from AAA to ZZZ. With od equal to po, a row whose Mel_DR1
    // is blank sorts before AAA and stays out, even if its later species columns are filled.
    t.SetRange({od, QStringLiteral("AAA")}, {po, QStringLiteral("ZZZ")});
    t.First();
    return !t.Eof();
}

// The species of the current row: Mel_dr1 to Mel_dr10, blanks removed,
// upper-cased, the empty ones left out.
QStringList DrevinyRadku(platform::db::TTable& t)
{
    QStringList dreviny;
    for (int i = 1; i <= 10; ++i) {
        const QString d = dialogs::DeleteSpaces(t.FieldByName(QStringLiteral("Mel_dr%1").arg(i)).AsString()).toUpper();
        if (!d.isEmpty())
            dreviny << d;
    }
    return dreviny;
}

// Each row of the storey's management set that applies at the level.
template <class F>
void ProRadkyUrovne(platform::db::TTable& t, TUroven uroven, const QString& g, F udelej)
{
    // Goes back to the first row on each call, since the walk for the previous level left the
    // cursor at the end. The callback gets the live table and must not move its cursor, or rows
    // would be skipped.
    for (t.First(); !t.Eof(); t.Next())
        if (Plati(uroven, t.FieldByName(QStringLiteral("LT")).AsString(), g))
            udelej(t);
}

QString LesniTyp(TEtaz& etaz)
{
    TPorostniSkupina* skupina = etaz.OwnerPorostniSkupina();
    return skupina ? skupina->LT : QString();
}

// A species counts when it stands in a fitting row at any level; a miss at the exact level does
// not end the search. MZDDleHS differs: there the first level with a value decides.
bool JeMelioracni(TZalesneni& z)
{
    TEtaz* etaz = z.OwnerEtaz();
    if (!etaz)
        return ZakladniMZDObsahuje(z.GetZAL_DR(), QString(), QStringLiteral("xxx"));
    const QString g = LesniTyp(*etaz);
    platform::db::TTable* t = MelDrev(*etaz);
    // The wide range asks whether the table holds rows at all. This tells an empty table, which
    // leads to the built-in rows, from a management set without rows of its own, which ends as
    // false.
    if (!t || !Omez(*t, -1, 1000))
        return ZakladniMZDObsahuje(z.GetZAL_DR(), g, DrevinaSMaxZast(*etaz));
    Omez(*t, etaz->HS, etaz->HS);
    const QString drevina = dialogs::DeleteSpaces(z.GetZAL_DR());
    for (TUroven uroven : kUrovne) {
        bool je = false;
        // The "or" keeps an earlier hit; without it the last row of the level would decide alone.
        ProRadkyUrovne(*t, uroven, g, [&](platform::db::TTable& r) { je = je || DrevinyRadku(r).contains(drevina); });
        if (je)
            return true;
    }
    return false;
}

// Gathers the species of all three levels, narrowest first, and keeps repeats: BK,JD from an exact
// row and BK from a group row give BK,JD,BK. A missing table gives an empty text; the built-in
// rows are not used here.
QString VsechnyMZDr(TEtaz& etaz)
{
    platform::db::TTable* t = MelDrev(etaz);
    if (!t)
        return {};
    Omez(*t, etaz.HS, etaz.HS);
    const QString g = LesniTyp(etaz);
    QStringList vsechny;
    for (TUroven uroven : kUrovne)
        ProRadkyUrovne(*t, uroven, g, [&](platform::db::TTable& r) { vsechny << DrevinyRadku(r); });
    return vsechny.join(QLatin1Char(','));
}

// The narrowest level with a fitting row decides, and within it the last row in table order. If
// the exact rows hold 20 and then 30, the result is 30, and a group row with 25 is not read.
qint32 MZDDleHS(TEtaz& etaz)
{
    const QString g = LesniTyp(etaz);
    platform::db::TTable* t = MelDrev(etaz);
    if (!t || !Omez(*t, -10000, 10000))
        return ZakladniMZD(g, DrevinaSMaxZast(etaz)).Podil;
    Omez(*t, etaz.HS, etaz.HS);
    // 999 means that no row has fitted yet. Zero could not serve, because a row may ask for a
    // share of 0 and must still stop the search before the wider levels.
    qint32 vysledek = 999;
    for (TUroven uroven : kUrovne) {
        ProRadkyUrovne(*t, uroven, g, [&](platform::db::TTable& r) { vysledek = r.FieldByName(QStringLiteral("MZD")).AsInteger(); });
        if (vysledek != 999)
            break;
    }
    // No fitting row gives 0 here, while the built-in branch above passes on -1 when none of its
    // rows fits.
    return vysledek == 999 ? 0 : vysledek;
}

} // namespace

// Prefers the type itself to its group, and within either a row for the main species to one for
// any species. Type 3K9 with BK gets row 29, 30 percent, although group rows 32 and 34 fit too;
// 3K1 with BO fits through its group alone and gets row 33, 25 percent.
TZakladniMZD ZakladniMZD(const QString& lt, const QString& hlavniDrevina)
{
    const QString l = dialogs::DeleteSpaces(lt);
    // A three-character type has a group: its first two characters and a comma. Other lengths get
    // xx, which stands in no row, so the group search finds nothing.
    const QString p = l.size() == 3 ? l.left(2) + QLatin1Char(',') : QStringLiteral("xx");
    const TZakladniRadek *a = nullptr, *b = nullptr, *c = nullptr, *d = nullptr;
    for (const TZakladniRadek& radek : ZakladniRadky()) {
        const bool proDrevinu = Obsahuje(radek.HlavniDrevina, hlavniDrevina);
        if (Obsahuje(radek.LT, l)) {
            if (proDrevinu)
                a = &radek;
            else if (radek.HlavniDrevina.isEmpty())
                d = &radek;
        }
        if (Obsahuje(radek.LT, p)) {
            if (proDrevinu)
                b = &radek;
            else if (radek.HlavniDrevina.isEmpty())
                c = &radek;
        }
    }
    const TZakladniRadek* zvoleny = a ? a : d ? d : b ? b : c;
    if (!zvoleny)
        return {};
    return {zvoleny->Dreviny, zvoleny->Podil};
}

// The code is stripped of blanks, upper-cased and put between commas, so bk is found as BK. An
// empty code gives false, as does a type without a row, whose list is empty.
bool ZakladniMZDObsahuje(const QString& drevina, const QString& lt, const QString& hlavniDrevina)
{
    return ZakladniMZD(lt, hlavniDrevina)
        .Dreviny.contains(QLatin1Char(',') + dialogs::DeleteSpaces(drevina).toUpper() + QLatin1Char(','));
}

void InstallMzd()
{
    InstallReader<TZalesneni>("ZAL_DRjeMelioracni", JeMelioracni);
    // A storey without afforestation rows reads 100, one whose rows hold no counting species reads
    // 0. Rows of 20, 70 and 10 percent, of which the first and last count, give 30; the
    // percentages are added as they stand, without scaling.
    InstallReader<TEtaz>("MZDzeZales", [](TEtaz& e) -> qint32 {
        const auto rady = Cleny<TZalesneni>(e.GetZalesneniMN());
        if (rady.empty())
            return 100;
        qint32 soucet = 0;
        for (TZalesneni* z : rady)
            if (JeMelioracni(*z))
                soucet += z->ZAL_DR_P;
        return soucet;
    });
    InstallReader<TEtaz>("VsechnyMZDr", VsechnyMZDr);
    InstallReader<TEtaz>("MZDDleHS", MZDDleHS);
}

} // namespace forest
