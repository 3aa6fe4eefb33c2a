/*
 * Converts column values on their way between a table row and an element's property, through one
 * constant table keyed by file and column name. A caller looks a column up with PrevodSloupce and
 * uses the functions of the entry found: one pair for reading, one for writing, each as text and,
 * where given, directly as a number. A number function has to give what its text twin would,
 * because either route may be taken for the same column. Writing may also read other properties of
 * the element, so those must be set before the row is stored.
 */
#include "storage/paradox98/sloupceprevody.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/base/obecnylesniprvek.h"
#include "forest/codelists/ciselnik.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "storage/paradox98/podkurou.h"

namespace storage {

namespace {

using forest::TObecnyLesniPrvek;

// The number-to-text step of both NaSetiny and NaSestDesetin, so rounded values are printed in one
// format.
QString Cislo(double x) { return platform::FormatGeneral(x); }

// Areas, shares and the like are read to 6 decimals; an empty or unreadable
// text stays as it is (the property then refuses or ignores it).
QString Sest(const QString& ulozeno) { return NaSestDesetin(ulozeno); }

// Used for reading only: its columns have no writing function, so the property's text is stored in
// the case it has.
QString Velka(const QString& ulozeno) { return ulozeno.toUpper(); }

// The origin of the data: "0" or nothing means this program's own format.
QString PuvodDat(const QString& ulozeno)
{
    // Blanks are trimmed for the test only: " 0 " gives "Zevlo 98", while any other text is
    // returned with its blanks.
    return ulozeno.trimmed().isEmpty() || ulozeno.trimmed() == QLatin1String("0") ? QStringLiteral("Zevlo 98")
                                                                                 : ulozeno;
}

// Also supplies the value when a header table has no LHO column at all, see NactiChybejiciSloupce.
QString Lho(const QString& ulozeno) { return ulozeno.trimmed().isEmpty() ? QStringLiteral("N") : ulozeno; }

// The terrain type "0" is none.
QString TerenniTyp(const QString& ulozeno)
{
    // Only a single zero counts, with or without blanks around it; "00" is kept.
    return dialogs::DeleteSpaces(ulozeno) == QLatin1String("0") ? QString() : ulozeno;
}

// The result stays text because TER_TYP is a character column; OLH and IZVL_STAT are integer
// columns and go through CisloZCislic instead.
std::optional<QString> Cislice(TObecnyLesniPrvek&, const QString& hodnota) { return dialogs::DigitsOnly(hodnota); }

// The number the digits of a code make ("2a" 2, none 0).
std::optional<QString> CisloZCislic(TObecnyLesniPrvek&, const QString& hodnota)
{
    return QString::number(dialogs::DigitsToInt(hodnota));
}

std::optional<QString> Orezane(TObecnyLesniPrvek&, const QString& hodnota) { return hodnota.trimmed(); }

// The area at survey to a multiple of 0.01, halves away from zero.
std::optional<QString> NaSetiny(TObecnyLesniPrvek&, const QString& hodnota)
{
    bool ok = false;
    const double x = platform::ParseNumber(hodnota, &ok);
    // An unreadable area is handed on unchanged instead of being replaced by a zero.
    if (!ok)
        return hodnota;
    return Cislo(dialogs::RoundToPower(-2, x));
}

// The number twin of NaSetiny. An integer is widened to double first, so both kinds of number end
// as a double; an empty value or a text gives nullopt and goes the text way.
std::optional<framework::TPropValue> NaSetinyCislem(TObecnyLesniPrvek&, const framework::TPropValue& hodnota)
{
    if (const double* x = std::get_if<double>(&hodnota))
        return dialogs::RoundToPower(-2, *x);
    if (const qint64* n = std::get_if<qint64>(&hodnota))
        return dialogs::RoundToPower(-2, double(*n));
    return std::nullopt;
}

// The site type, or when none is stored the first two characters of the
// forest type.
std::optional<QString> Slt(TObecnyLesniPrvek& prvek, const QString& hodnota)
{
    // A stored type wins even when it disagrees with the forest type; blanks alone count as none.
    if (!hodnota.trimmed().isEmpty())
        return hodnota;
    // Takes LT as the element holds it at the time of writing: "3K1" gives "3K", and an empty LT
    // gives an empty text.
    return prvek.GetPropertyAsString(QStringLiteral("LT")).trimmed().left(2);
}

// The year of the stock survey is kept in two digits: below 50 it is of
// this century, from 50 to 99 of the last one. No year stays none.
qint64 CelyRok(qint64 rok)
{
    // The two tests do not add up: 7 becomes 2007 and is then above 99, 98 becomes 1998, and 1998
    // passes both unchanged. A stored 0 is the year 2000, so an absent year has to be caught
    // before this call.
    if (rok < 50)
        rok += 2000;
    if (rok >= 50 && rok <= 99)
        rok += 1900;
    return rok;
}

QString RokCteni(const QString& ulozeno)
{
    if (ulozeno.trimmed().isEmpty())
        return {};
    bool ok = false;
    const qint64 rok = platform::ParseInteger(ulozeno, &ok);
    if (!ok)
        return ulozeno;
    return QString::number(CelyRok(rok));
}

// Only an integer takes the direct route; an empty value goes through RokCteni, which keeps it
// empty.
std::optional<framework::TPropValue> RokCislem(const framework::TPropValue& ulozeno)
{
    if (const qint64* rok = std::get_if<qint64>(&ulozeno))
        return CelyRok(*rok);
    return std::nullopt;
}

// The year in two digits (see RokCteni).
qint64 DvojcifernyRok(qint64 rok)
{
    // 2007 gives 7, 2000 gives 0 and 1998 gives 98; a year already in two digits is left alone.
    // CelyRok restores exactly the years 1950 to 2049.
    if (rok > 1999)
        rok -= 2000;
    else if (rok > 1000)
        rok -= 1900;
    return rok;
}

std::optional<QString> RokZapis(TObecnyLesniPrvek&, const QString& hodnota)
{
    bool ok = false;
    const qint64 rok = platform::ParseInteger(hodnota, &ok);
    // An unreadable, zero or negative year leaves the stored column untouched.
    if (!ok || rok <= 0)
        return std::nullopt;
    return QString::number(DvojcifernyRok(rok));
}

std::optional<framework::TPropValue> RokZapisCislem(TObecnyLesniPrvek&, const framework::TPropValue& hodnota)
{
    const qint64* rok = std::get_if<qint64>(&hodnota);
    if (!rok)
        return std::nullopt;
    // The empty TPropValue means that the column is left as it is. Returning nullopt here would
    // instead send the number to RokZapis.
    return *rok <= 0 ? framework::TPropValue() : framework::TPropValue(DvojcifernyRok(*rok));
}

// The stand's main category as its number ("10" 100, "32a" 321).
std::optional<QString> KategorieCislem(TObecnyLesniPrvek&, const QString& hodnota)
{
    return QString::number(forest::tciselnik::KategorieNaCislo(hodnota));
}

// Special-status codes are kept without blanks.
QString BezMezer(const QString& ulozeno) { return dialogs::DeleteSpaces(ulozeno); }

// Blanks are removed on writing as well as on reading, so rows stored with blanks lose them at the
// next write.
std::optional<QString> BezMezerZapis(TObecnyLesniPrvek&, const QString& hodnota) { return dialogs::DeleteSpaces(hodnota); }

// The immission class "0/1" is stored in two characters as "01".
std::optional<QString> Imise(TObecnyLesniPrvek&, const QString& hodnota)
{
    // Blanks are ignored in the comparison only, other classes are stored as given. The entry has
    // no reading function, so "01" comes back as "01".
    return dialogs::DeleteSpaces(hodnota) == QLatin1String("0/1") ? QStringLiteral("01") : hodnota;
}

// The species' stocks are stored over bark, or under bark with the
// remainder of the whole stock in STAV_ZPRAC while UkladatBezKury is on
// (the species then records that remainder too).
std::optional<QString> ZasobaUlozena(TObecnyLesniPrvek& prvek, const QString& hodnota)
{
    bool ok = false;
    const qint64 objem = platform::ParseInteger(hodnota, &ok);
    if (!ok)
        return hodnota;
    // The species code is passed along because the stored volume depends on it; the volume must
    // fit in 32 bits.
    return QString::number(UkladanyObjem(qint32(objem), prvek.GetPropertyAsString(QStringLiteral("DR_ZKR"))));
}

std::optional<framework::TPropValue> ZasobaUlozenaCislem(TObecnyLesniPrvek& prvek, const framework::TPropValue& hodnota)
{
    const qint64* objem = std::get_if<qint64>(&hodnota);
    if (!objem)
        return std::nullopt;
    return qint64(UkladanyObjem(qint32(*objem), prvek.GetPropertyAsString(QStringLiteral("DR_ZKR"))));
}

// The incoming text is ignored: the state is made anew from the whole stock and the species, so
// both must be current in the element.
std::optional<QString> StavZasoby(TObecnyLesniPrvek& prvek, const QString&)
{
    const QString stav = UkladanyStav(prvek.GetPropertyAsInteger(QStringLiteral("DR_ZAS_CEL")),
                                      prvek.GetPropertyAsString(QStringLiteral("DR_ZKR")));
    // Keeps the element in step with the row just made. Because of this side effect the entry has
    // no number function.
    if (UkladatBezKury())
        prvek.SetPropertyAsString(QStringLiteral("DR_STAV_ZPRAC"), stav);
    return stav;
}

// A pair of file and column may appear once only, since the first match wins. Reading and writing
// can differ: a PSK_P0 stored as 1.2345678 is read as 1.234568 and written as 1.23. The closing
// true marks columns that are written but not loaded.
constexpr TPrevodSloupce kPrevody[] = {
    {"LHC.DB", "Puv_Dat", PuvodDat, nullptr, nullptr, nullptr, "PUVOD_DAT"},
    {"LHC.DB", "LHO", Lho, nullptr, nullptr, nullptr, "LHO"},
    {"LHC.DB", "MVYCH_DO40", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"POROST.DB", "OLH", nullptr, nullptr, CisloZCislic, nullptr, nullptr},
    {"PS.DB", "TER_TYP", TerenniTyp, nullptr, Cislice, nullptr, nullptr},
    {"PS.DB", "PSK_P", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"PS.DB", "PSK_P0", Sest, SestDesetinCislem, NaSetiny, NaSetinyCislem, nullptr},
    {"PS.DB", "PSK_V", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"PS.DB", "DAN", Velka, nullptr, nullptr, nullptr, nullptr},
    {"PS.DB", "LT", Velka, nullptr, nullptr, nullptr, nullptr},
    {"PS.DB", "SLT", nullptr, nullptr, Slt, nullptr, nullptr},
    {"BEZLESI.DB", "LT", Velka, nullptr, nullptr, nullptr, nullptr},
    {"BEZLESI.DB", "SLT", nullptr, nullptr, Slt, nullptr, nullptr},
    {"ETAZ.DB", "ETAZ_PP", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"ETAZ.DB", "ETAZ_PS", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"ETAZ.DB", "Rok_zjisteni_zasoby", RokCteni, RokCislem, RokZapis, RokZapisCislem, nullptr},
    {"DREVINA.DB", "DR_ZKR", nullptr, nullptr, Orezane, nullptr, nullptr},
    {"DREVINA.DB", "DR_ZAS_HA", nullptr, nullptr, ZasobaUlozena, ZasobaUlozenaCislem, nullptr},
    {"DREVINA.DB", "DR_ZAS_CELK", nullptr, nullptr, ZasobaUlozena, ZasobaUlozenaCislem, nullptr},
    {"DREVINA.DB", "STAV_ZPRAC", nullptr, nullptr, StavZasoby, nullptr, nullptr},
    {"DREVINA.DB", "IMISE", nullptr, nullptr, Imise, nullptr, nullptr},
    {"DREVINA.DB", "VYCETNI_ZAKLADNA", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"DREVINA.DB", "Vi", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"DREVINA.DB", "PLOCHA_DREVINY", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"BEZLESI.DB", "BZL_P0", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"BEZLESI.DB", "BZL_P", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"BEZLESI.DB", "BZL_V", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"JINE_POZ.DB", "JP_P0", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"JINE_POZ.DB", "JP_P", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"JINE_POZ.DB", "JP_V", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"OST_POZ.DB", "OST_P0", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"OST_POZ.DB", "OST_P", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"OST_POZ.DB", "OST_V", Sest, SestDesetinCislem, nullptr, nullptr, nullptr},
    {"POROST.DB", "KATEGORIE", nullptr, nullptr, KategorieCislem, nullptr, nullptr, true},
    {"POROST.DB", "ZVL_STATUS", BezMezer, nullptr, BezMezerZapis, nullptr, nullptr},
    {"ZvlSt.DB", "IZVL_STAT", nullptr, nullptr, CisloZCislic, nullptr, nullptr, true},
};

// Compares whole names including the extension: "etaz.db" finds the entries of ETAZ.DB, "ETAZ"
// does not.
bool StejnyNazev(const QString& a, const char* b)
{
    const QLatin1String druhy(b);
    return a.compare(druhy, Qt::CaseInsensitive) == 0;
}

} // namespace

// For example 0.12345678 becomes 0.123457.
QString NaSestDesetin(const QString& ulozeno)
{
    bool ok = false;
    const double x = platform::ParseNumber(ulozeno, &ok);
    return ok ? Cislo(dialogs::Round6(x)) : ulozeno;
}

std::optional<framework::TPropValue> SestDesetinCislem(const framework::TPropValue& ulozeno)
{
    if (const double* x = std::get_if<double>(&ulozeno))
        return dialogs::Round6(*x);
    if (const qint64* n = std::get_if<qint64>(&ulozeno))
        return dialogs::Round6(double(*n));
    return std::nullopt;
}

// The pointer leads into the constant table, so it stays valid for the whole run and is not to be
// freed.
const TPrevodSloupce* PrevodSloupce(const QString& soubor, const QString& sloupec)
{
    for (const TPrevodSloupce& p : kPrevody)
        if (StejnyNazev(sloupec, p.Sloupec) && StejnyNazev(soubor, p.Soubor))
            return &p;
    return nullptr;
}

// Acts for PUVOD_DAT and LHO of LHC.DB, which then become "Zevlo 98" and "N". An entry that names
// such a property must have a Cti, as it is called here without a test.
void NactiChybejiciSloupce(const QString& soubor, const platform::db::TTable& t, TObecnyLesniPrvek& prvek)
{
    for (const TPrevodSloupce& p : kPrevody)
        if (p.VlastnostBezSloupce && StejnyNazev(soubor, p.Soubor) && !t.FindField(QLatin1String(p.Sloupec)))
            prvek.SetPropertyAsString(QLatin1String(p.VlastnostBezSloupce), p.Cti(QString()));
}

} // namespace storage
