#include "programs/brandul/areas/worktables.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/office/workbook.h"
#include "unit/reports/excelvystup.h"

#include <QDir>
#include <QFileInfo>

namespace brandul::areas {

namespace {

using platform::db::TFieldType;

bool Ciselne(TFieldType typ)
{
    switch (typ) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftAutoInc:
    case TFieldType::ftFloat:
    case TFieldType::ftCurrency:
    case TFieldType::ftBCD:
        return true;
    default:
        return false;
    }
}

} // namespace

bool ZapisPoKatast(const QString& adresar, const std::vector<TZaznamPoKatastrech>& zaznamy, QString& chyba)
{
    if (!QDir().mkpath(adresar)) {
        chyba = QStringLiteral("Není vytvořen adresář ") + adresar;
        return false;
    }
    try {
        platform::db::TTable t;
        t.SetDatabaseName(adresar);
        t.SetTableName(QStringLiteral("PoKatast.db"));
        t.FieldDefs().Add(QStringLiteral("Les_URAD"), TFieldType::ftString, 20);
        t.FieldDefs().Add(QStringLiteral("KATASTR"), TFieldType::ftString, 20);
        for (const char* pole : {"POR_PUD", "Bezlesi", "les_Poz", "Jin_Poz", "PUPFL", "Ostat"})
            t.FieldDefs().Add(QString::fromLatin1(pole), TFieldType::ftFloat);
        t.CreateTable();
        t.Open();
        for (const TZaznamPoKatastrech& z : zaznamy) {
            t.Append();
            t.FieldByName(QStringLiteral("Les_URAD")).SetAsString(z.Les_URAD.left(20));
            t.FieldByName(QStringLiteral("KATASTR")).SetAsString(z.KATASTR.left(20));
            const double hodnoty[] = {z.POR_PUD, z.Bezlesi, z.les_Poz, z.Jin_Poz, z.PUPFL, z.Ostat};
            const char* const pole[] = {"POR_PUD", "Bezlesi", "les_Poz", "Jin_Poz", "PUPFL", "Ostat"};
            for (int i = 0; i < 6; ++i)
                t.FieldByName(QString::fromLatin1(pole[i])).SetAsFloat(hodnoty[i]);
            t.Post();
        }
        t.Close();
    } catch (const std::exception& e) {
        chyba = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

bool NaplnSesitZTabulky(const QString& tabulka, platform::office::TWorkbook& sesit, QString& chyba)
{
    platform::db::TTable t;
    try {
        t.SetDatabaseName(QFileInfo(tabulka).absolutePath());
        t.SetTableName(QFileInfo(tabulka).fileName());
        t.SetReadOnly(true);
        t.Open();
    } catch (const std::exception& e) {
        chyba = QString::fromLocal8Bit(e.what());
        return false;
    }
    if (t.RecordCount() > kRadkuListu) {
        chyba = QStringLiteral("Počet řádků zobrazované tabulky nesmí být vyšší než %1").arg(kRadkuListu);
        return false;
    }
    if (t.FieldCount() > 26) {
        chyba = QStringLiteral("Počet sloupců zobrazované tabulky nesmí být vyšší než %1").arg(26);
        return false;
    }
    platform::office::TWorksheet& list = sesit.Sheet(1);
    for (int c = 0; c < t.FieldCount(); ++c)
        list.SetText(1, c + 1, t.Fields(c).FieldName());
    int radek = 2;
    for (t.First(); !t.Eof(); t.Next(), ++radek)
        for (int c = 0; c < t.FieldCount(); ++c) {
            const platform::db::TField& pole = t.Fields(c);
            if (pole.IsNull())
                continue;
            if (Ciselne(pole.DataType()))
                list.SetNumber(radek, c + 1, pole.AsFloat());
            else
                list.SetText(radek, c + 1, pole.AsString());
        }
    return true;
}

void ZapisPoKatastrDoSablony(forest::TExcelVystup& excel, const std::vector<TZaznamPoKatastrech>& zaznamy)
{
    const QString zacatek = QStringLiteral("Zacatek");
    int i = 1;
    for (const TZaznamPoKatastrech& z : zaznamy) {
        excel.zapisVExceluTextOdJmena(zacatek, i, 1, z.Les_URAD);
        excel.zapisVExceluTextOdJmena(zacatek, i, 2, z.KATASTR);
        const double hodnoty[] = {z.POR_PUD, z.Bezlesi, z.les_Poz, z.Jin_Poz, z.PUPFL, z.Ostat};
        for (int k = 0; k < 6; ++k)
            excel.zapisVExceluCisloOdJmena(zacatek, i, 3 + k, hodnoty[k]);
        const QString urad = QString(z.Les_URAD).remove(QLatin1Char(' '));
        if (urad == QLatin1String("Celkem") || urad == QLatin1String("Celkem:")) {
            excel.podtrhniVExceluOdJmena(zacatek, i, -1, 4, 14);
            excel.podtrhniVExceluOdJmena(zacatek, i - 1, -1, 4, 14);
        }
        ++i;
    }
}

} // namespace brandul::areas
