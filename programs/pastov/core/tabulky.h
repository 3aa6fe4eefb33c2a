#pragma once
// The five tables of Pastov's stand database: their files, their columns
// and keys, and their creation and removal in a data directory.
#include "platform/db/types.h"

#include <QString>

#include <array>

namespace pastov {

enum class ETabulkaDb { Por, Dre, Tlo, Ses, Vys };

// "pastovpor" ... as the tables are named in the directory checks' order
// of creation: pastovpor, pastovdre, pastovtlo, pastovses, pastovvys.
inline constexpr std::array<ETabulkaDb, 5> kTabulkyDb{ETabulkaDb::Por, ETabulkaDb::Dre, ETabulkaDb::Tlo,
                                                      ETabulkaDb::Ses, ETabulkaDb::Vys};

// The table's file ("PastovPor.db").
QString SouborTabulky(ETabulkaDb t);
// Its columns with their types and its primary key (pastovpor by KLIC,
// pastovdre by KLIC and DR_ZKR, the others without a key).
platform::db::TFieldDefs SloupceTabulky(ETabulkaDb t);
platform::db::TIndexDefs KlicTabulky(ETabulkaDb t);

// Creates the five tables in `adresar`; a table already there stays (as a
// creation that fails is passed over). Answers how many were created.
int VytvorTabulky(const QString& adresar);
// Removes the five tables (with their companion files) from `adresar`;
// a table that cannot be removed is passed over.
void ZrusTabulky(const QString& adresar);

} // namespace pastov
