#pragma once
// Row operations on a data module's tables: inserting a child row under the
// current row of its parent with a new ID, finding an element's row, and
// emptying tables.
#include <QString>

namespace forest {
class TObecnyLesniPrvek;
}
namespace platform::db {
class TTable;
}

namespace storage {

class TOvr98;

// Inserts a row into the table or view `komponenta` ("POROST.DB",
// "TB_NAVRH"): its VAZBA is the ID of the current row of the parent table,
// it takes a new ID from the table's counter (POSKOZ.DB rows get none),
// kind 11 in TB_NAVRH and 10 in TB_TEZOB, is posted and put back into edit
// mode for the caller to fill. ZvlSt.DB is created first when missing.
void PridejRadek_DB98(TOvr98& ovr, const QString& komponenta);

inline void PridejOddeleni_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("ODDELENI.DB")); }
inline void PridejDilec_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("DILEC.DB")); }
inline void PridejPorost_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("POROST.DB")); }
inline void PridejPS_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("PS.DB")); }
inline void PridejPorPozn_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("POR_POZN.DB")); }
inline void PridejPsPozn_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("PS_POZN.DB")); }
inline void PridejEtaz_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("ETAZ.DB")); }
inline void PridejDrevinu_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("DREVINA.DB")); }
inline void PridejNavrh_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("Tb_navrh1")); }
inline void PridejNavrhTV_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("TB_NAVRH")); }
inline void PridejNavrhTO_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("TB_TEZOB")); }
inline void PridejPrekryv_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("PREKRYV.DB")); }
inline void PridejZvlSt_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("ZvlSt.DB")); }
inline void PridejPoskozeni_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("POSKOZ.DB")); }
inline void PridejJinePoz_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("JINE_POZ.DB")); }
inline void PridejOstPoz_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("OST_POZ.DB")); }
inline void PridejBezlesi_DB98(TOvr98& o) { PridejRadek_DB98(o, QStringLiteral("BEZLESI.DB")); }

// Moves the table or view `komponenta` onto the element's row, found by the
// element's `Vazba`, `RId` and `Puvodni_oznaceni` as the table is keyed:
// compartments, subcompartments and stands by their designation exactly,
// stand groups and storeys with blanks trimmed on both sides, the land rows
// by the number in the designation, damage by its kind, overlaps, species
// and special statuses by ID, afforestation (Tb_navrh1) by kind and ID.
// True when the table now stands on that row.
bool NajdiRadek_DB98(TOvr98& ovr, const QString& komponenta, forest::TObecnyLesniPrvek& prvek);

inline bool NajdiOddeleni_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("ODDELENI.DB"), p); }
inline bool NajdiDilec_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("DILEC.DB"), p); }
inline bool NajdiPorost_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("POROST.DB"), p); }
inline bool NajdiPS_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("PS.DB"), p); }
inline bool NajdiEtaz_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("ETAZ.DB"), p); }
inline bool NajdiBezlesi_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("BEZLESI.DB"), p); }
inline bool NajdiOstPoz_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("OST_POZ.DB"), p); }
inline bool NajdiJinePoz_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("JINE_POZ.DB"), p); }
inline bool NajdiPoskozeni_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("POSKOZ.DB"), p); }
inline bool NajdiPrekryv_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("PREKRYV.DB"), p); }
inline bool NajdiDrevinu_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("DREVINA.DB"), p); }
inline bool NajdiZvlSt_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("ZvlSt.DB"), p); }
inline bool NajdiZalesneni_DB98(TOvr98& o, forest::TObecnyLesniPrvek& p) { return NajdiRadek_DB98(o, QStringLiteral("Tb_navrh1"), p); }

// Walks TB_NAVRH, resp. TB_TEZOB, from its first row to the proposal of the
// species' code (`DR_ZKR`) and kind 11, resp. 10; true when found.
bool NajdiNavrhTV_DB98(TOvr98& ovr, forest::TObecnyLesniPrvek& drevina);
bool NajdiNavrhTO_DB98(TOvr98& ovr, forest::TObecnyLesniPrvek& drevina);

// True when ODDELENI.DB holds, under the header row, the compartment with
// that number (blanks removed, read as an integer); the table then stands on it.
bool ExistujeOddeleni_DB98(TOvr98& ovr, const QString& cislo);

// The current row's ID and VAZBA into the element's `RId` and `Vazba`.
void NactiIdVazbu_DB98(forest::TObecnyLesniPrvek& prvek, platform::db::TTable& t);

// Opens the table when closed, posts a pending edit or insert, and deletes
// its rows (those of its range) from the last one until it is empty.
void VyprazdniTabulku(platform::db::TTable& t);

// The range step, then every proposal of the current storey of that kind
// deleted: tending fellings, cleanings, regeneration fellings.
void SmazNavrhyTV(TOvr98& ovr);
void SmazProrezavky(TOvr98& ovr);
void SmazTezbyObnovni(TOvr98& ovr);

} // namespace storage
