/*
 * Keeps the column lists of the five database tables as constants and turns them into the field
 * and key definitions from which the table files are created. VytvorTabulky and ZrusTabulky walk
 * kTabulkyDb and handle each table on its own, so a database error on one does not keep the others
 * from their turn. Tables already present are skipped, so creation can be repeated to fill in
 * missing ones.
 */
#include "programs/pastov/core/tabulky.h"

#include "platform/db/table.h"
#include "platform/fs/paths.h"

#include <QDir>

namespace pastov {
namespace {

using platform::db::TFieldType;

// Velikost is given for text and memo columns; the numeric and logical ones leave it at 0.
struct TSloupec {
    const char* Jmeno;
    TFieldType Typ;
    int Velikost = 0;
};

// Short aliases so that a column entry below reads as name, type and size on one line.
constexpr TFieldType I = TFieldType::ftInteger;
constexpr TFieldType S = TFieldType::ftSmallint;
constexpr TFieldType L = TFieldType::ftBoolean;
constexpr TFieldType A = TFieldType::ftString;
constexpr TFieldType N = TFieldType::ftFloat;
constexpr TFieldType M = TFieldType::ftMemo;

// KlicTabulky refers to KLIC and DR_ZKR by their text, so renaming either column here means
// changing the key there as well.
const std::initializer_list<TSloupec> kPor{
    {"KLIC", I}, {"USED", L}, {"LHC_KOD", I}, {"LHC_NAZ", A, 80}, {"ODD", S}, {"DIL", A, 1}, {"POR", A, 1},
    {"PSK", A, 15}, {"ETAZ", A, 3}, {"PLOCHA", N}, {"VEK", I}, {"POC_DREV", S}, {"POPIS", A, 80}, {"KOMENT", M, 1},
    {"KODPOROSTU", A, 30}, {"DATUM", A, 16}, {"VYPOCTENO", L}, {"SOUHRN", L}};
// KLIC and DR_ZKR together form the primary key, so a species can stand only once under one stand
// key.
const std::initializer_list<TSloupec> kDre{
    {"KLIC", I}, {"DR_ZKR", A, 3}, {"DR_VYP", A, 3}, {"DR_TAB", A, 3}, {"Pastov", S}, {"TLOUSTKA", N},
    {"VYPOC_TL", L}, {"VYSKA", N}, {"VYPOCTENO", L}, {"TAB_ZAS", N}, {"TL_INTERVAL", S}, {"POCET_TL", S},
    {"TL_MIN", N}};
// Without a primary key, rows with the same KLIC and DR_ZKR may repeat and differ in TLOUSTKA.
const std::initializer_list<TSloupec> kTlo{{"KLIC", I},     {"DR_ZKR", A, 3}, {"TLOUSTKA", N},
                                           {"CETNOST", N},  {"OBJEMJ", N},    {"OBJEMC", N}};
// STRANKA is the column PrecislujStranky looks up by name and fills with the page number; the
// number of rows under one KLIC also enters its height sum.
const std::initializer_list<TSloupec> kSes{
    {"KLIC", I},       {"PLOCHA", N},     {"ZAKM", N},       {"DR_ZKR", A, 3},    {"DR_KOD", S},   {"POR_V_ZAP", S},
    {"DR_ZAKM", N},    {"DR_PLO", N},     {"DR_PLO_RED", N}, {"DR_PLO_RHA", N},   {"DR_ZAST", N},  {"JEHL", L},
    {"VYSKA", N},      {"TLOUSTKA", N},   {"Pastov", N},     {"GHA", N},          {"DR_G", N},     {"ZTJ", N},
    {"ZTL", N},        {"ZT", N},         {"ZHA", N},        {"ZHA_JEHL", N},     {"ZHA_LIST", N}, {"DR_ZAS_J", N},
    {"DR_ZAS_L", N},   {"DR_ZAS_CEL", N}, {"STRANKA", S}};
const std::initializer_list<TSloupec> kVys{{"KLIC", I}, {"DR_ZKR", A, 3}, {"TLOUSTKA", N}, {"VYSKA", N}};

} // namespace

QString SouborTabulky(ETabulkaDb t)
{
    switch (t) {
    case ETabulkaDb::Por: return QStringLiteral("PastovPor.db");
    case ETabulkaDb::Dre: return QStringLiteral("PastovDre.db");
    case ETabulkaDb::Tlo: return QStringLiteral("PastovTlo.db");
    case ETabulkaDb::Ses: return QStringLiteral("PastovSes.db");
    case ETabulkaDb::Vys: return QStringLiteral("PastovVys.db");
    }
    // Reached only for a value outside the enumeration, which gets an empty name.
    return {};
}

platform::db::TFieldDefs SloupceTabulky(ETabulkaDb t)
{
    // Starting at kPor keeps the pointer valid even for a value that matches no case.
    const std::initializer_list<TSloupec>* sloupce = &kPor;
    switch (t) {
    case ETabulkaDb::Por: sloupce = &kPor; break;
    case ETabulkaDb::Dre: sloupce = &kDre; break;
    case ETabulkaDb::Tlo: sloupce = &kTlo; break;
    case ETabulkaDb::Ses: sloupce = &kSes; break;
    case ETabulkaDb::Vys: sloupce = &kVys; break;
    }
    platform::db::TFieldDefs defs;
    for (const TSloupec& s : *sloupce)
        defs.Add(QLatin1String(s.Jmeno), s.Typ, s.Velikost);
    return defs;
}

platform::db::TIndexDefs KlicTabulky(ETabulkaDb t)
{
    // The primary key is added with an empty index name, and a semicolon separates the columns of
    // a compound key. Tlo, Ses and Vys match neither test and get an empty list, which creates
    // them without a key.
    platform::db::TIndexDefs klic;
    if (t == ETabulkaDb::Por)
        klic.Add(QString(), QStringLiteral("KLIC"), platform::db::ixPrimary);
    else if (t == ETabulkaDb::Dre)
        klic.Add(QString(), QStringLiteral("KLIC;DR_ZKR"), platform::db::ixPrimary);
    return klic;
}

int VytvorTabulky(const QString& adresar)
{
    // Counts creations that went through. With Por and Dre already there and the rest created the
    // answer is 3; 0 can mean that all were present or that the creations failed.
    int vytvoreno = 0;
    for (const ETabulkaDb t : kTabulkyDb) {
        // A table that is there already stays, as the creation statement
        // fails on it.
        if (platform::ExistsInDir(adresar, SouborTabulky(t)))
            continue;
        try {
            // A fresh table object for each file, so no definitions carry over from the previous
            // one. Directory, name, columns and key must all be set before CreateTable.
            platform::db::TTable tabulka;
            tabulka.SetDatabaseName(adresar);
            tabulka.SetTableName(SouborTabulky(t));
            tabulka.FieldDefs() = SloupceTabulky(t);
            tabulka.IndexDefs() = KlicTabulky(t);
            tabulka.CreateTable();
            ++vytvoreno;
        } catch (const platform::db::EDatabaseError&) {
            // Each creation runs on its own; one that fails is passed over.
        }
    }
    return vytvoreno;
}

void ZrusTabulky(const QString& adresar)
{
    // Nothing is reported back; a caller that must know whether a table is gone has to look for
    // its file.
    for (const ETabulkaDb t : kTabulkyDb) {
        if (!platform::ExistsInDir(adresar, SouborTabulky(t)))
            continue;
        try {
            platform::db::TTable tabulka;
            tabulka.SetDatabaseName(adresar);
            tabulka.SetTableName(SouborTabulky(t));
            tabulka.DeleteTable();
        } catch (const platform::db::EDatabaseError&) {
            // Each removal runs on its own; one that fails is passed over.
        }
    }
}

} // namespace pastov
