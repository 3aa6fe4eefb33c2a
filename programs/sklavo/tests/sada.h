/*
 * Writes a small database to disk for tests to read back. Constructing TSadaSklava creates the
 * directories, writes the ini and hands field lists and rows to Tabulka, which creates and fills
 * one table per call. The rows form a tree: the link field holds the ID of the row one level up,
 * from unit through compartment, part, stand, stand group and storey down to species and
 * proposals. The paths derive from the one root directory kept in the object.
 */
#pragma once
// A small set of Sklavo's tables written by a test through the dataset
// layer, with fields of several types, and a program directory beside it.
#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QDate>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace sklavotest {

using platform::db::TFieldType;

struct TPole {
    const char* Nazev;
    TFieldType Typ;
    int Velikost = 0;
};

// Values go in by position, so a row needs at least as many values as there are fields, in the
// order of the field list. An empty row list leaves a table that has its fields and no rows.
inline void Tabulka(const QString& adresar, const QString& jmeno, const std::vector<TPole>& pole,
             const std::vector<QVariantList>& radky)
{
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(jmeno);
    for (const TPole& p : pole)
        t.FieldDefs().Add(QLatin1String(p.Nazev), p.Typ, p.Velikost);
    t.CreateTable();
    t.Open();
    for (const QVariantList& r : radky) {
        t.Append();
        for (size_t i = 0; i < pole.size(); ++i)
            t.Fields(int(i)).SetValue(r[qsizetype(i)]);
        t.Post();
    }
    t.Close();
}

constexpr TFieldType S = TFieldType::ftString;
constexpr TFieldType F = TFieldType::ftFloat;
constexpr TFieldType I = TFieldType::ftInteger;
constexpr TFieldType N = TFieldType::ftSmallint;

// Two units; the second (ID 2) holds one compartment with two stands:
// 1a1 category 10a, one storey 95 years of spruce (ZAST "abc": 100 %) and
// an empty share of beech; 1a2 category 21b (left out without the
// inductive etat), 45 years, one proposal of thinning.
class TSadaSklava {
public:
    // Writes the set into `adresar`: prog/ (vzv.ini, Ciselnik) and data/.
    explicit TSadaSklava(QString adresar) : adresar_(std::move(adresar))
    {
        // mkpath also makes missing parents, so the call for prog/Ciselnik creates prog too;
        // ZapisIni needs it, since QFile creates no directories.
        QDir().mkpath(Data());
        QDir().mkpath(Cesta(QStringLiteral("prog/Ciselnik")));
        ZapisIni(QStringLiteral("PATH=") + Data());
        Tabulka(Cesta(QStringLiteral("prog/Ciselnik")), QStringLiteral("CIS_DREV.DB"), {{"CKOD", S, 6}, {"NKOD", N}},
                {{QStringLiteral("SM"), 1}, {QStringLiteral("BK"), 41}});
        Tabulka(Data(), QStringLiteral("LHC.DB"),
                {{"ID", F}, {"LHC_KOD", S, 6}, {"LHC_NAZ", S, 30}, {"LHP_OD", TFieldType::ftDate}, {"LHP_DO", TFieldType::ftDate}},
                {{1, QStringLiteral("111"), QStringLiteral("První"), QDate(2010, 1, 1), QDate(2019, 12, 31)},
                 {2, QStringLiteral("222"), QStringLiteral("Druhý celek"), QDate(2020, 1, 1), QDate(2029, 12, 31)}});
        // Compartment 10 belongs to unit 2 and compartment 11 to unit 1, so the order of IDs is
        // not the order of units.
        Tabulka(Data(), QStringLiteral("ODDELENI.DB"), {{"ID", F}, {"VAZBA", F}, {"ODD", I}}, {{10, 2, 1}, {11, 1, 7}});
        Tabulka(Data(), QStringLiteral("DILEC.DB"), {{"ID", F}, {"VAZBA", F}, {"DIL", S, 1}},
                {{20, 10, QStringLiteral("a")}, {21, 11, QStringLiteral("a")}});
        // Stand 30 stores its category as 10A and stand 32 as 10a, so both spellings occur in the
        // set.
        Tabulka(Data(), QStringLiteral("POROST.DB"),
                {{"ID", F}, {"VAZBA", F}, {"POR", S, 1}, {"KATEGORIE", S, 14}, {"ZVL_STATUS", N}},
                {{30, 20, QStringLiteral("1"), QStringLiteral("10A"), 0}, {31, 20, QStringLiteral("2"), QStringLiteral("21b"), 0},
                 {32, 21, QStringLiteral("1"), QStringLiteral("10a"), 0}});
        Tabulka(Data(), QStringLiteral("PREKRYV.DB"), {{"ID", F}, {"VAZBA", F}, {"Ktg_str", S, 4}}, {});
        Tabulka(Data(), QStringLiteral("ZvlSt.DB"), {{"ID", F}, {"VAZBA", F}, {"ZVL_STATUT", S, 4}}, {});
        Tabulka(Data(), QStringLiteral("PS.DB"), {{"ID", F}, {"VAZBA", F}, {"PSK", S, 3}, {"PSK_P", F}},
                {{40, 30, QStringLiteral("1"), 12.5}, {41, 31, QStringLiteral("1"), 4}, {42, 32, QStringLiteral("1"), 9}});
        // ETAZ_PP is a text field here: storey 50 holds 3 in it beside a stand group of 12.5,
        // while 51 and 52 leave it empty.
        Tabulka(Data(), QStringLiteral("ETAZ.DB"),
                {{"ID", F}, {"VAZBA", F}, {"ETAZ", S, 1}, {"ETAZ_PP", S, 8}, {"ZAKM", N}, {"HS", N}, {"OBMYTI", N},
                 {"OBN_DOBA", N}, {"VEK", N}},
                {{50, 40, QStringLiteral("1"), QStringLiteral("3"), 10, 1, 100, 20, 95},
                 {51, 41, QStringLiteral("1"), QString(), 10, 1, 100, 20, 45},
                 {52, 42, QStringLiteral("1"), QString(), 10, 1, 100, 20, 95}});
        // The stock of 777 hangs under storey 52 and, through 42, 32, 21 and 11, under unit 1; a
        // result for unit 2 that contains it has mixed the units.
        Tabulka(Data(), QStringLiteral("DREVINA.DB"),
                {{"ID", F}, {"VAZBA", F}, {"DR_ZKR", S, 6}, {"ZAST", S, 3}, {"BON_A", N}, {"DR_ZAS_CELK", F}},
                {{60, 50, QStringLiteral("SM"), QStringLiteral("abc"), 24, 1000}, {61, 50, QStringLiteral("BK"), QString(), 24, 50},
                 {62, 51, QStringLiteral("SM"), QStringLiteral("100"), 24, 100}, {63, 52, QStringLiteral("SM"), QStringLiteral("100"), 24, 777}});
        Tabulka(Data(), QStringLiteral("NAVRH.DB"),
                {{"ID", F}, {"Vazba", F}, {"N_Druh_vykonu", N}, {"N_Zkratka_dreviny", S, 6}, {"N_Objem", F}},
                {{70, 51, 11, QStringLiteral("SM"), 12}});
    }
    QString Cesta(const QString& jmeno) const { return QDir(adresar_).filePath(jmeno); }
    QString Program() const { return Cesta(QStringLiteral("prog")); }
    QString Data() const { return Cesta(QStringLiteral("data")); }
    // Just the path: the constructor creates neither the Tabulky directory nor the workbook.
    QString Sesit() const { return QDir(Data()).filePath(QStringLiteral("Tabulky/Sklavo.xlsx")); }
    // WriteOnly truncates the file, so a later call replaces the whole ini with the new Data
    // value.
    void ZapisIni(const QString& data) const
    {
        QFile ini(Cesta(QStringLiteral("prog/vzv.ini")));
        if (!ini.open(QIODevice::WriteOnly))
            ADD_FAILURE() << "vzv.ini";
        ini.write(("[Database]\nData=" + data + "\n").toUtf8());
    }

private:
    // Root of the set; the caller owns the directory, and nothing here removes it.
    QString adresar_;
};

} // namespace sklavotest
