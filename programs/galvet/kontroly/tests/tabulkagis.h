#pragma once
// A small GIS area table (P0110.DBF, P0135.DBF) written by a test.
#include "platform/db/table.h"

#include <QList>
#include <QStringList>

namespace galvet {

// Area columns are numbers, every other column a text.
inline void TabulkaGIS(const QString& adresar, const char* soubor, const QStringList& sloupce, const QList<QStringList>& radky)
{
    static const QStringList cisla = {"PLOCHA", "VYMERA", "CISLO", "PROCENTO"};
    platform::db::TTable t;
    t.SetDatabaseName(adresar);
    t.SetTableName(QString::fromLatin1(soubor));
    t.SetTableType(platform::db::TTableType::ttDBase);
    for (const QString& s : sloupce)
        if (cisla.contains(s))
            t.FieldDefs().Add(s, platform::db::TFieldType::ftFloat);
        else
            t.FieldDefs().Add(s, platform::db::TFieldType::ftString, 12);
    t.CreateTable();
    t.Open();
    for (const QStringList& radek : radky) {
        t.Append();
        for (int i = 0; i < sloupce.size(); ++i)
            if (cisla.contains(sloupce[i]))
                t.FieldByName(sloupce[i]).SetAsFloat(radek[i].toDouble());
            else
                t.FieldByName(sloupce[i]).SetAsString(radek[i]);
        t.Post();
    }
    t.Close();
}

} // namespace galvet
