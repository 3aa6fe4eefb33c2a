#pragma once
// A whole save of the unit into a target set. The set is written beside
// the target (a copy of the set it holds, else the template set) and
// swapped in when every compartment is written, so the target holds the
// set as before the save or the complete new one, whatever stops the save.
// No link is followed: a target that is a link is the directory it names,
// and a link planted beside it under the names of the save, or inside the
// set, refuses the save (named in its message) and nothing is copied
// through it; so does a file of the set that another program puts a link or
// another file in the place of while it is copied, and any change of the
// target's entries (type, identity, size, times) before the swap.
#include <QString>
#include <QStringList>

#include <functional>

#include <memory>

namespace forest {

class TLesniCelek;
class TOddeleni;

class TUlozeniCelku {
public:
    explicit TUlozeniCelku(TLesniCelek& celek);
    ~TUlozeniCelku(); // a save not finished leaves the target untouched
    TUlozeniCelku(const TUlozeniCelku&) = delete;
    TUlozeniCelku& operator=(const TUlozeniCelku&) = delete;

    // Prepares the set beside `cil` and writes the header into it. A `cil`
    // that holds a first-generation set gets that layout, any other one the
    // second generation (an empty or missing `cil` starts from the template
    // set `sablona`). Refused when `cil` holds another unit. False with a
    // Czech message (the save is then over); `cil` is never touched here.
    // With `prazdny` the new set starts from `sablona` (of either
    // generation) instead of a copy of what `cil` holds: the target is
    // emptied when the save completes.
    bool Zacni(const QString& cil, const QString& sablona, QString& chyba, bool prazdny = false);
    // Writes one compartment whole, in place of the compartment of its
    // number that the target holds (in the first generation its overlap
    // rows stay behind, unread, as the module's deletion leaves them). False with a Czech message naming the
    // element and the file; the whole save is then to be given up.
    bool UlozOddeleni(TOddeleni& oddeleni, QString& chyba);
    // Writes the unit's header into the set beside again, for a header
    // that changed since Zacni (an import reads it from its file). False
    // with a Czech message; the whole save is then to be given up.
    bool UlozHlavicku(QString& chyba);
    // Tables of another directory written with the set (tabulkyspolu.h):
    // the function posts them in a write batch of their own and, before
    // that batch commits, hands the table files it changed to `zachovej`,
    // which keeps them in the set beside. False (with a Czech message)
    // when they cannot be written: the batch is then given up.
    using TZachovej = std::function<bool(const QStringList& tabulky, QString& chyba)>;
    using TZapisSpolu = std::function<bool(const TZachovej& zachovej, QString& chyba)>;
    // Puts the written set in place of the target, the tables `spolu`
    // writes committed just before the swap. False with a Czech message
    // when it cannot; the target and those tables then stay as before.
    bool Dokonci(QString& chyba, const TZapisSpolu& spolu = {});

    // The directory written beside `cil`, the old set on its way out where
    // the swap takes two renames, and the lock file that keeps a second
    // whole save out of `cil` while one runs (removed when the save ends).
    static QString AdresarVedle(const QString& cil);
    static QString AdresarStary(const QString& cil);
    static QString ZamekVedle(const QString& cil);
    // A target that a save stopped between its two renames left missing
    // gets its old set back (the open of a unit and every save call it).
    // Whether it was put back.
    static bool ObnovChybejiciCil(const QString& cil);

private:
    bool ZacniUvnitr(const QString& cil, const QString& sablona, QString& chyba, bool prazdny);
    // The save ended: a set beside not swapped in removed, the lock let go.
    void Skonci();
    struct TStav;
    TLesniCelek& celek_;
    std::unique_ptr<TStav> stav_;
};

} // namespace forest
