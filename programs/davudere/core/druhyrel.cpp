/*
 * Loads the species table into memory twice, in table order for looking up a number and sorted by
 * number for display.
 */
#include "programs/davudere/core/druhyrel.h"

#include "programs/davudere/core/tabulky.h"

#include "platform/db/table.h"

#include <algorithm>

namespace davudere {

void TDrevinyRel::Nacti(const QString& adresarProgramu)
{
    tabulka_.clear();
    platform::db::TTable t;
    t.SetDatabaseName(adresarProgramu);
    t.SetTableName(QString::fromLatin1(kRelDrev));
    t.SetReadOnly(true);
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
        tabulka_.push_back({t.FieldByName(QStringLiteral("CKOD")).AsString().trimmed(),
                            int(t.FieldByName(QStringLiteral("NKOD")).AsInteger()),
                            t.FieldByName(QStringLiteral("POPIS_CS")).AsString()});
    t.Close();
    poradi_ = tabulka_;
    // The stable sort keeps species with equal numbers in table order.
    std::stable_sort(poradi_.begin(), poradi_.end(), [](const TDruhRel& a, const TDruhRel& b) { return a.Nkod < b.Nkod; });
}

int TDrevinyRel::Cislo(const QString& ckod) const
{
    // Codes were trimmed on loading and are compared exactly, so `ckod` must come without spaces
    // and in the same letter case.
    for (const TDruhRel& d : tabulka_)
        if (d.Ckod == ckod)
            return d.Nkod;
    return 0;
}

} // namespace davudere
