#include "storage/paradox98/datahelpers.h"

#include "platform/db/table.h"

namespace storage {

namespace {

// Moves the table to the first row whose `pole` is at least the value.
bool NejblizsiRadek(platform::db::TTable& t, const QString& pole, qint32 hodnota)
{
    if (t.IndexFieldNames().compare(pole, Qt::CaseInsensitive) != 0)
        t.SetIndexFieldNames(pole);
    t.FindNearest({hodnota});
    return !t.Eof();
}

} // namespace

TKatastr6 NajdiKatastr6(qint32 stary, platform::db::TTable& prevod, platform::db::TTable* orp)
{
    TKatastr6 k;
    if (NejblizsiRadek(prevod, QStringLiteral("KATUZ"), stary)) {
        k.Nalezen = prevod.FieldByName(QStringLiteral("KATUZ")).AsInteger() == stary;
        k.Katastr6 = qint32(prevod.FieldByName(QStringLiteral("IDENTCIS")).AsInteger());
    }
    if (orp && orp->Active() && !orp->IsEmpty())
        k.ORP = qint32(orp->FieldByName(QStringLiteral("CISORP")).AsInteger()) + 200000;
    return k;
}

qint32 NajdiStaryKatastr(qint32 novy, platform::db::TTable& prevod)
{
    if (!NejblizsiRadek(prevod, QStringLiteral("N_KATUZ"), novy) ||
        prevod.FieldByName(QStringLiteral("N_KATUZ")).AsInteger() != novy)
        return -1;
    return qint32(prevod.FieldByName(QStringLiteral("KATUZ")).AsInteger());
}

qint32 ProbirkoveProcentoZTabulky(qint32 skupina, qint32 zakmeneni, qint32 dekada)
{
    // [group][stocking 7..10][decade 1..9]
    static constexpr qint8 kTabulka[5][4][9] = {
        {{0, 1, 2, 2, 2, 2, 2, 2, 2}, {0, 2, 3, 3, 2, 2, 2, 2, 2}, {0, 7, 4, 3, 3, 3, 3, 2, 2}, {0, 14, 12, 11, 9, 8, 7, 6, 6}},
        {{10, 4, 4, 4, 3, 2, 2, 2, 2}, {29, 4, 4, 4, 4, 3, 3, 3, 2}, {38, 16, 7, 5, 4, 4, 3, 3, 3}, {47, 24, 17, 12, 10, 8, 7, 6, 6}},
        {{4, 4, 5, 5, 4, 3, 3, 3, 2}, {6, 4, 6, 6, 5, 4, 3, 3, 3}, {14, 7, 7, 6, 6, 5, 4, 3, 3}, {19, 15, 14, 12, 11, 10, 9, 8, 8}},
        {{0, 2, 1, 2, 2, 2, 1, 1, 1}, {0, 10, 4, 2, 2, 2, 2, 1, 1}, {0, 16, 13, 10, 6, 4, 2, 1, 1}, {0, 21, 21, 18, 16, 13, 11, 10, 9}},
        {{0, 3, 3, 3, 3, 2, 2, 2, 2}, {0, 8, 3, 4, 3, 3, 2, 2, 2}, {0, 17, 9, 3, 3, 3, 2, 2, 2}, {0, 26, 17, 12, 10, 8, 7, 6, 6}},
    };
    if (zakmeneni < 7 || skupina < 1 || skupina > 5 || dekada < 1)
        return 0;
    return kTabulka[skupina - 1][qMin(zakmeneni, 10) - 7][qMin(dekada, 9) - 1];
}

} // namespace storage
