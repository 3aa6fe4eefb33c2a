/*
 * Writes the outlook as three workbooks, one per species group, from the same totals. UlozSesity
 * goes through the groups, gives each total a sheet and lets VyplnList fill it. A sheet is a
 * two-row heading followed by one block of seven rows per decade, in which the columns are the
 * total and the single steps. Saving is per workbook, so a failure at a later one leaves the
 * earlier ones already written.
 */
#include "programs/fendrik/sesity.h"

#include "platform/office/officeerror.h"
#include "platform/office/workbook.h"

#include <QDir>
#include <QFile>

namespace fendrik {

using platform::office::TWorkbook;
using platform::office::TWorksheet;

namespace {

// The order is that of the cases in Hodnota, which VyplnList calls with the same index.
const char* const kRadky[] = {"Plocha", "Zásoba", "Těž. obn.", "Těž. vých.", "Přírůst"};

double Hodnota(const TBunkaDekady& b, int radek)
{
    switch (radek) {
    case 0: return b.Plocha;
    case 1: return b.Zasoba;
    case 2: return b.TezObn;
    case 3: return b.TezVych;
    default: return b.Prirust;
    }
}

void VyplnList(TWorksheet& list, const TSumarHS& sumar, int skupina, int dekad, qint32 lhcKod, const QString& lhcNazev)
{
    list.SetNumber(1, 1, lhcKod);
    list.SetText(1, 2, lhcNazev);
    list.SetText(2, 1, QStringLiteral("Obmýtí"));
    list.SetText(2, 2, QString::number(sumar.Obmyti));
    list.SetText(2, 3, QStringLiteral("Obnovní doba"));
    list.SetText(2, 4, QString::number(sumar.ObnDoba));
    for (int k = 0; k < dekad; ++k) {
        // A block is its heading, the column heads and five value rows. The first decade starts at
        // row 3, the second at row 10.
        const int r = 3 + 7 * k;
        list.SetText(r, 1, QString::number(k + 1) + QStringLiteral(". decennium"));
        list.SetText(r + 1, 2, kCelkem);
        // Index 0 is the total in column 2, so step g stands in column 2 + g. The number is padded
        // to four characters, 1 becoming three blanks and "1".
        for (int g = 1; g < kStupnu; ++g)
            list.SetText(r + 1, 2 + g, QStringLiteral("%1").arg(g, 4));
        for (int i = 0; i < 5; ++i) {
            list.SetText(r + 2 + i, 1, QString::fromUtf8(kRadky[i]));
            for (int g = 0; g < kStupnu; ++g) {
                // Indexed by decade, then step, then species group.
                const double x = Hodnota(sumar.Dekady[size_t(k)][size_t(g)][size_t(skupina)], i);
                list.SetNumber(r + 2 + i, 2 + g, x);
                // Cells that hold zero keep the default format; areas show two decimals, volumes
                // none.
                if (x > 0)
                    list.SetNumberFormat({r + 2 + i, 2 + g, r + 2 + i, 2 + g},
                                         i == 0 ? QStringLiteral("#0.00") : QStringLiteral("#0"));
            }
        }
    }
    platform::office::TFontSpec pismo;
    pismo.Name = QStringLiteral("Arial CE");
    pismo.Size = 10;
    // Covers just the written cells: with two decades the last row is 2 + 14 = 16, and the last
    // column is that of step kStupnu - 1.
    list.SetFont({1, 1, 2 + 7 * dekad, 1 + kStupnu}, pismo);
}

} // namespace

QStringList SouborySesitu()
{
    return {QStringLiteral("VyhlJehl.xlsx"), QStringLiteral("VyhlList.xlsx"), QStringLiteral("VyhlCelk.xlsx")};
}

bool UlozSesity(const TVypocet& vypocet, qint32 lhcKod, const QString& lhcNazev, const QString& adresar,
                QString& chyba)
{
    if (!QDir().mkpath(adresar)) {
        chyba = QStringLiteral("Nelze vytvořit adresář %1.").arg(QDir::toNativeSeparators(adresar));
        return false;
    }
    const QStringList soubory = SouborySesitu();
    for (int skupina = 0; skupina < kSkupin; ++skupina) {
        TWorkbook sesit;
        int index = 0;
        for (const auto& [nazev, sumar] : vypocet.Sumary()) {
            ++index;
            // A new workbook already has its first sheet, so the first total takes that one and
            // renames it; the others add theirs.
            TWorksheet& list = index == 1 ? sesit.Sheet(1) : sesit.AddSheet(nazev);
            if (index == 1)
                sesit.RenameSheet(1, nazev);
            VyplnList(list, sumar, skupina, vypocet.Volby().Dekad, lhcKod, lhcNazev);
        }
        const QString cesta = QDir(adresar).filePath(soubory[skupina]);
        // Gives the owner the right to write to a file of an earlier run. The result is ignored,
        // as on a first run there is no file to change.
        QFile::setPermissions(cesta, QFile::permissions(cesta) | QFileDevice::WriteOwner);
        try {
            sesit.Save(cesta);
        } catch (const std::exception& e) {
            chyba = QStringLiteral("Sešit %1 nelze uložit: %2").arg(QDir::toNativeSeparators(cesta), QString::fromUtf8(e.what()));
            return false;
        }
    }
    return true;
}

} // namespace fendrik
