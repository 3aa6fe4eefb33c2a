/*
 * Supplies a percentage from a constant in-memory table and answers whether a selection has area
 * rows in the database. The two functions share no state. The look-up is pure arithmetic on its
 * arguments, while the area check rewrites and runs the caller's query, so any SQL or result that
 * query held before is lost.
 */
#include "storage/paradox98/datahelpers.h"

#include "platform/db/sql/query.h"

namespace storage {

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
    // Values too low give 0, while a high stocking or decade is clamped in the index below. Group
    // 2, stocking 12, decade 3 reads kTabulka[1][3][2], which is 17.
    if (zakmeneni < 7 || skupina < 1 || skupina > 5 || dekada < 1)
        return 0;
    return kTabulka[skupina - 1][qMin(zakmeneni, 10) - 7][qMin(dekada, 9) - 1];
}

namespace {

// Closes the query however the scope is left.
struct TZavriDotaz {
    platform::db::TQuery& dotaz;
    ~TZavriDotaz() { dotaz.Close(); }
};

} // namespace

bool VyberMaPlochy(platform::db::TQuery& dotaz, qint32 lhcKod, qint32 lhcKodId, const QString& dil, const QString& por,
                   qint32 oddId, qint32 odd)
{
    // One filled value is enough to narrow the count, and the other is then compared as an empty
    // string.
    const bool uzsi = !dil.isEmpty() || !por.isEmpty();
    TZavriDotaz zavri{dotaz};
    for (const char* tabulka : {"POROST_SKUP", "BEZLESI", "JINE_POZ"}) {
        dotaz.Close();
        dotaz.SQL().clear();
        dotaz.SQL() << QStringLiteral("select count(*) from %1").arg(QLatin1String(tabulka))
                    << QStringLiteral("where LHC_KOD = :LHC_KOD and LHC_KOD_ID = :LHC_KOD_ID and ODD = :ODD and ODD_ID = :ODD_ID");
        // The DIL and POR parameters exist only when this line is added, so the binding below has
        // to test the same flag.
        if (uzsi)
            dotaz.SQL() << QStringLiteral("and DIL = :DIL and POR = :POR");
        dotaz.ParamByName(QStringLiteral("LHC_KOD")).SetAsInteger(lhcKod);
        dotaz.ParamByName(QStringLiteral("LHC_KOD_ID")).SetAsInteger(lhcKodId);
        dotaz.ParamByName(QStringLiteral("ODD")).SetAsInteger(odd);
        dotaz.ParamByName(QStringLiteral("ODD_ID")).SetAsInteger(oddId);
        if (uzsi) {
            dotaz.ParamByName(QStringLiteral("DIL")).SetAsString(dil);
            dotaz.ParamByName(QStringLiteral("POR")).SetAsString(por);
        }
        // A count without grouping yields exactly one row, so the first field can be read without
        // an end-of-data test.
        dotaz.Open();
        if (dotaz.Fields(0).AsInteger() > 0)
            return true;
    }
    return false;
}

} // namespace storage
