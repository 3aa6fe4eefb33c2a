#pragma once
// One work table of the calculation, rebuilt from nothing: the fields
// defined, the Paradox table created anew in the calculation's folder beside
// the old one (unfinished.h) and held exclusively while its rows are
// appended in order (in memory, written once when it is closed), then moved
// over the old table's .PX and .DB, the folder removed last. Until then the
// old table stays as it was, and a kill or a failure leaves the folder,
// which says that the table's calculation did not finish. A failure names
// the table.
//
// The folder is this run's own: made new (mode 0700) or, when an earlier
// calculation of this user left it, a plain directory of this user that is
// cleaned of the table's files. Anything else at its name (a link, a file,
// another user's directory) refuses the table and is never followed or
// touched, and the folder must still be that directory when the new files
// move out of it.
#include "platform/db/table.h"
#include "platform/db/writebatch.h"

#include <QString>

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace sorvek {

// A failed calculation step; what() is the Czech message for the user.
class EVypocet : public std::runtime_error {
public:
    explicit EVypocet(const QString& zprava) : std::runtime_error(zprava.toStdString()) {}
    QString Zprava() const { return QString::fromStdString(what()); }
};

class TPracovniTabulka {
public:
    // `soubor` as "TABULKA1.DB".
    TPracovniTabulka(const QString& adresar, const QString& soubor);
    ~TPracovniTabulka();
    TPracovniTabulka& Text(const QString& pole, int delka);
    TPracovniTabulka& Cislo(const QString& pole);    // floating-point
    TPracovniTabulka& Kratke(const QString& pole);   // 16-bit integer
    TPracovniTabulka& Dlouhe(const QString& pole);   // 32-bit integer
    TPracovniTabulka& Logicke(const QString& pole);
    // A primary index over the leading `pole` ("A;B"), created with the table.
    TPracovniTabulka& Klic(const QString& pole);
    // Deletes the old files and creates the table anew, open exclusively.
    void Vytvor();
    // Appends one row filled by `vypln` (fields left alone stay empty).
    void Radek(const std::function<void(platform::db::TTable&)>& vypln);
    // Closes the table, with `klic` ("A;B") first giving it the primary
    // index over those leading fields, which sorts the rows written, and
    // puts it in the old table's place; the number of rows written.
    int Zavri(const QString& klic = {});
    bool Otevrena() const { return tabulka_.Active(); }
    // The table, for finding its fields once before the rows.
    const platform::db::TTable& Tabulka() const { return tabulka_; }
    const QString& Soubor() const { return soubor_; }

private:
    friend platform::db::TField& PoleRadku(platform::db::TTable& t, const char* pole);
    [[noreturn]] void Selhani(const std::exception& e) const;
    // Moves the new table's files from the calculation's folder over the
    // old ones and removes the folder.
    void Vymen();
    platform::db::TField& Pole(const char* jmeno);
    // The calculation's folder ready for the new table (see above); throws
    // with the Czech reason when it is not this user's own directory.
    void PripravSlozku(const QString& slozka);
    // Throws unless the folder is still the directory PripravSlozku made ready.
    void OverSlozku(const QString& slozka) const;
    platform::db::TTable tabulka_;
    // The identity of the calculation's folder made ready.
    dev_t zarizeni_ = 0;
    ino_t uzel_ = 0;
    // The fields found by name while the table is open.
    std::vector<std::pair<const char*, platform::db::TField*>> pole_;
    // The rows go to the file once, when the table is closed.
    std::optional<platform::db::TWriteBatch> davka_;
    QString adresar_, soubor_;
    int radku_ = 0;
};

// While set, the processor time each work table spends being created,
// filled with its rows, closed and keyed is added to `*casy` under its file name (for
// the benchmarks); nullptr ends it. Work done for one table inside another's
// step counts to the outer one.
void MerZapisTabulek(std::map<QString, std::chrono::nanoseconds>* casy);

// The field of that name of `t`. In a row being filled by
// TPracovniTabulka::Radek the field is found once for each name (the
// literal's address is the key: a name must not be a passing buffer).
platform::db::TField& PoleRadku(platform::db::TTable& t, const char* pole);

// Sets a field by name.
inline void Nastav(platform::db::TTable& t, const char* pole, double x) { PoleRadku(t, pole).SetAsFloat(x); }
inline void NastavText(platform::db::TTable& t, const char* pole, const QString& x) { PoleRadku(t, pole).SetAsString(x); }
inline void NastavCele(platform::db::TTable& t, const char* pole, qint64 x) { PoleRadku(t, pole).SetAsInteger(x); }

} // namespace sorvek
