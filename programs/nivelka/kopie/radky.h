#pragma once
// Rows copied from a source table into a target table: the values of one
// source row, the columns matched by name, the missing columns of the target
// asked about and added.
#include "programs/nivelka/kopie/rozhodovani.h"

#include "platform/db/types.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <stdexcept>
#include <vector>

namespace platform::db {
class TField;
class TTable;
} // namespace platform::db

namespace nivelka {

// The values of one source row in the order of its table's fields.
struct TZaznam {
    qint32 Id = 0;
    std::vector<QVariant> Hodnoty;
};

// The values of the current row of `t`.
TZaznam AktualniZaznam(const platform::db::TTable& t);
// The same with the table's ID field given (nullptr: none).
TZaznam AktualniZaznam(const platform::db::TTable& t, const platform::db::TField* id);
// The rows of `t` whose VAZBA (its leading key column) is `vazba`, in table order.
std::vector<TZaznam> RadkyPod(platform::db::TTable& t, qint32 vazba);

// The type text of a column for "ALTER TABLE … ADD"; "Neznámý" for a type
// that has none.
QString TypSloupce(const platform::db::TFieldDef& sloupec);
inline const QString kNeznamyTyp = QStringLiteral("Neznámý");

// Thrown after "Ano" to the missing-column question: the command gives up
// what it wrote, the columns are added and the command runs again.
class TDoplnSloupce : public std::runtime_error {
public:
    TDoplnSloupce(std::vector<platform::db::TFieldDef> chybejici, QString cilSoubor)
        : std::runtime_error("doplnit sloupce"), Chybejici(std::move(chybejici)), CilSoubor(std::move(cilSoubor))
    {
    }
    std::vector<platform::db::TFieldDef> Chybejici; // in the source table's order
    QString CilSoubor;                              // the target table's file
};

class TKopirovaniRadku {
public:
    explicit TKopirovaniRadku(TRozhodovani& rozhodovani) : rozhodovani_(rozhodovani) {}

    // Inserts into `cil` a row holding the values of `zaznam` (a row of
    // `zdroj`), lets `doplnit` set the row's own values (VAZBA, ID, a new
    // designation) and posts it. A column `cil` lacks is named in a message
    // and asked about: "Ne" ends the command (TKonecPrikazu), "Ano" throws
    // TDoplnSloupce. A value that cannot be assigned is named and ends the
    // command. Nothing stays inserted when it fails.
    void Kopiruj(platform::db::TTable& zdroj, const TZaznam& zaznam, platform::db::TTable& cil,
                 const std::function<void(platform::db::TTable&)>& doplnit);

private:
    struct TMapa {
        quint64 ZdrojSerial = 0, CilSerial = 0;
        std::vector<int> Cile; // the target field of each source field, -1 when missing
    };
    const TMapa& Mapa(platform::db::TTable& zdroj, platform::db::TTable& cil);

    TRozhodovani& rozhodovani_;
    std::map<std::pair<const platform::db::TTable*, const platform::db::TTable*>, TMapa> mapy_;
};

// Adds `chybejici` to the table `cilSoubor` of the directory `adresar` (the
// table closed) in one statement "ALTER TABLE NAME ADD …", the columns in
// the order in which one by one from the last they would be added. A column
// of an unknown type is named and nothing is added (TKonecPrikazu).
void DoplnChybejiciSloupce(const std::vector<platform::db::TFieldDef>& chybejici, const QString& adresar,
                           const QString& cilSoubor, TRozhodovani& rozhodovani);

} // namespace nivelka
