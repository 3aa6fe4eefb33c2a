#pragma once
// The server sources of a unit: the LHP database (kind 5, "Oracle-LHP")
// and the enterprise schema (kind 9, "GMB-Oracle"), each a pair of unit
// code and identifier in a database named by an alias. The source reads
// the whole walk in one read-only snapshot, so it sees the unit as one
// save left it even when another program saves meanwhile.
#include "unit/core/lesnicelek.h"

#include "storage/oracle/lhpstrom.h"

#include <memory>

namespace platform::db {
class TServerDatabase;
}

namespace forest {

// Kind 5 over a connected database (the source owns it).
std::unique_ptr<TZdrojCelku> VytvorZdrojLHP(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par);
// Kind 9 over a connected database (the source owns it); while bound, the
// unit's code-list container names codes from the schema's code lists.
std::unique_ptr<TZdrojCelku> VytvorZdrojGMB(std::unique_ptr<platform::db::TServerDatabase> db, storage::TParLHC par);
// The row version the unit's header was read with (kind 5), for a save
// back that must not overwrite someone else's; nullopt for other sources.
std::optional<qint32> VerzeZdrojeLHP(const TZdrojCelku& zdroj);

} // namespace forest
