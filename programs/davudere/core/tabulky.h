#pragma once
// Davudere's tables: the two connections (the reference tables beside the
// program, the four data tables in the data directory), the settings file
// Davudere.ini, the check of a data directory, a fresh table set and the
// upgrade of older sets.
#include "platform/db/session.h"

#include <QString>
#include <QVariant>

namespace platform::db {
class TTable;
}

namespace davudere {

inline constexpr const char* kRelPor = "RelPor.DB";
inline constexpr const char* kRelZap = "RelZap.DB";
inline constexpr const char* kRelVys = "RelVys.DB";
inline constexpr const char* kRelSest = "RelSest.DB";
inline constexpr const char* kRelDrev = "Rel_drev.DB";
inline constexpr const char* kRelKoef = "Rel_Koef.DB";

// The state of a data directory: complete when RelPor.db, RelPor.px,
// RelZap.db, RelVys.db and RelSest.db all exist, empty when none does and
// no other table lies there (a fresh set is then made, so it counts as
// complete too; the program's reference tables are no other tables).
// Foreign when it holds none of the set but other tables (a unit's, another
// program's): neither complete nor empty, and no set is laid there. A
// directory that does not exist is none of these.
struct TStavAdresare {
    bool Uplny = false;
    bool Prazdny = false;
    bool Cizi = false;
};
TStavAdresare CheckDataDirectory(const QString& adresar);
// The refusal of a foreign directory.
QString ZpravaCizihoAdresare(const QString& adresar);

// Deletes the four tables (and RelPor's index) of the directory and
// creates them empty in their first layout.
void CreateDavudereTables(const QString& adresar);

// The unit code and name that new stands get.
struct TVychoziLhc {
    QVariant LhcKod;
    QString LhcNaz;
};

// Adds the columns older sets lack (STRANKA, SVAH with 0, OPRAVNY_KOEF with
// 1, KODPOROSTU), sets every stand's code and answers the unit of the first
// used stand.
TVychoziLhc UpgradeDavudereTables(const QString& adresar);

// The stand code of the table's current row: LHC_KOD, ODD, DIL, POR, PSK
// and ETAZ as text, joined, every blank removed.
QString KodPorostu(const platform::db::TTable& relPor);

// Davudere.ini in the program directory.
struct TNastaveni {
    bool Existuje = false;   // the file was there
    QString Path;            // [DataBase] Path, the program directory by default
    bool Stanoviska = true;  // [Data] Vkladani equals "Stanoviska"
};
TNastaveni CtiNastaveni(const QString& adresarProgramu);
void ZapisCestu(const QString& adresarProgramu, const QString& adresarDat);
void ZapisVkladani(const QString& adresarProgramu, bool stanoviska);

// The connections "DBDavudere" (program directory) and "DBRelData" (data
// directory). One pair in a process, as the tables name them.
class TSpojeni {
public:
    TSpojeni();
    ~TSpojeni();
    TSpojeni(const TSpojeni&) = delete;
    TSpojeni& operator=(const TSpojeni&) = delete;

    // Points both connections at their directories (closing them first).
    void Nastav(const QString& adresarProgramu, const QString& adresarDat);
    const QString& AdresarProgramu() const { return program_; }
    const QString& AdresarDat() const { return data_; }

    platform::db::TDatabase& Davudere() { return davudere_; }
    platform::db::TDatabase& RelData() { return relData_; }

    // The default unit of new stands (set by the upgrade and the stand list).
    TVychoziLhc Vychozi;

private:
    platform::db::TDatabase davudere_;
    platform::db::TDatabase relData_;
    QString program_;
    QString data_;
};

// The start-up of a data directory once chosen: the connections pointed at
// it, a fresh set created when it is empty, the upgrade, Path written.
void OtevriAdresarDat(TSpojeni& spojeni, const QString& adresarProgramu, const QString& adresarDat,
                      const TStavAdresare& stav);

// Names of the connections as the tables use them.
inline constexpr const char* kDBDavudere = "DBDavudere";
inline constexpr const char* kDBRelData = "DBRelData";

} // namespace davudere
