// Writes the sample area table P0110.DBF from its CSV source: the columns
// ODDELENI, DILEC, POROST, SKUPINA and CISLO_TEL as texts, PLOCHA as a
// number with two decimals.
//
//   p0110sample SOURCE.csv TARGET.DBF
#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList argumenty = app.arguments();
    if (argumenty.size() != 3) {
        std::fputs("p0110sample SOURCE.csv TARGET.DBF\n", stderr);
        return 2;
    }
    QFile csv(argumenty[1]);
    if (!csv.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Soubor %s nelze přečíst.\n", qPrintable(argumenty[1]));
        return 1;
    }
    const QStringList radky = QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    try {
        QFile::remove(argumenty[2]);
        platform::db::TTable t;
        t.SetTableName(argumenty[2]);
        t.SetTableType(platform::db::TTableType::ttDBase);
        for (const QString& s : radky.value(0).trimmed().split(QLatin1Char(',')))
            t.FieldDefs().Add(s == QLatin1String("PLOCHA")
                                  ? platform::db::TFieldDef{s, platform::db::TFieldType::ftFloat, 10, 2}
                                  : platform::db::TFieldDef{s, platform::db::TFieldType::ftString, 10, 0});
        t.CreateTable();
        t.Open();
        for (qsizetype r = 1; r < radky.size(); ++r) {
            t.Append();
            const QStringList hodnoty = radky[r].trimmed().split(QLatin1Char(','));
            for (int i = 0; i < hodnoty.size() && i < t.FieldCount(); ++i)
                t.Fields(i).SetAsString(hodnoty[i]);
            t.Post();
        }
        t.Close();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
