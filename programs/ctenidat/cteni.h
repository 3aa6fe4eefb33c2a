#pragma once
// The reading frame of Hollim, Lubrev and Mordan: the program's
// directories from vzv.ini, the result table made anew in "Tabulky" of the
// data directory, and the walk over the unit (whole, or the chosen
// compartments) calling one hook per level. One run at a time.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace forest {
class TDilec;
class TDrevina;
class TEtaz;
class TLesniCelek;
class TOddeleni;
class TPorost;
class TPorostniSkupina;
class TPoskozeni;
class TZalesneni;
} // namespace forest

namespace platform::db {
class TFieldDefs;
class TTable;
} // namespace platform::db

namespace ctenidat {

struct TAdresareCteni {
    QString Program;
    QString Data;
    QString Tabulky;
};

// vzv.ini [Database] Data of `adresarProgramu` (its "PATH=" removed), or
// `zdroj` when given, and the result directory "Tabulky" in it (not yet
// created). False with a Czech message when the key is empty ("V souboru
// vzv.ini chybí [Database] Data."), so that no result goes to the root, or
// when the data directory does not exist.
bool UrciAdresare(const QString& adresarProgramu, const QString& zdroj, TAdresareCteni& adresare, QString& chyba);

// The directories (as UrciAdresare) and the unit of the data directory
// opened with the code lists of `adresarProgramu` ("CISELNIK" there), the
// species volumes under bark when `bezKury`; the result directory is made
// only when the unit opened, so that a folder holding no unit is left as it
// was. nullptr with the Czech message in `chyba` when any of it fails.
std::unique_ptr<forest::TLesniCelek> OtevriCelek(const QString& adresarProgramu, const QString& zdroj, bool bezKury,
                                                 TAdresareCteni& adresare, QString& chyba);

// The template `jmeno` a program prints or writes through (a report, a
// document): the one of `adresarProgramu` (the directory of --nastaveni)
// when it holds one, else the one beside the program, which the build
// writes there; that path also when neither has it.
QString CestaSablony(const QString& adresarProgramu, const QString& jmeno);

// Empty when every template of `jmena` is found as CestaSablony finds it,
// else the Czech message naming the first missing one, so that a job can
// refuse before it writes anything.
QString ChybejiciSablona(const QString& adresarProgramu, const QStringList& jmena);

// What a program does at each level; every hook is empty by default.
class THaky {
public:
    virtual ~THaky() = default;
    virtual void PredOddelenim(forest::TOddeleni&) {}
    virtual void PoOddeleni(forest::TOddeleni&) {}
    virtual void PredDilcem(forest::TDilec&) {}
    virtual void PoDilci(forest::TDilec&) {}
    virtual void PredPorostem(forest::TPorost&) {}
    virtual void PoPorostu(forest::TPorost&) {}
    virtual void PredSkupinou(forest::TPorostniSkupina&) {}
    virtual void PoSkupine(forest::TPorostniSkupina&) {}
    virtual void PredEtazi(forest::TEtaz&) {}
    virtual void PoEtazi(forest::TEtaz&) {}
    virtual void ProDrevinu(forest::TDrevina&) {}
    virtual void ProZalesneni(forest::TZalesneni&) {}
    // Only in the walk of chosen compartments.
    virtual void ProPoskozeni(forest::TPoskozeni&) {}
};

class TCteniDat {
public:
    // `priOddeleni(done, total)` after each compartment, e.g. to move a
    // progress bar and let the window repaint.
    std::function<void(int hotovo, int celkem)> PriOddeleni;

    bool Bezi() const { return bezi_; }

    // The whole unit; false with a Czech message in `zpravy` when a run is
    // already going on (a second one would delete its open table).
    bool ProjdiCelek(forest::TLesniCelek& celek, THaky& haky, QStringList& zpravy);
    // The compartments of the given numbers, in that order, with the
    // subcompartment and damage hooks.
    bool ProjdiOddeleni(forest::TLesniCelek& celek, const QStringList& cisla, THaky& haky, QStringList& zpravy);

private:
    bool Zacni(QStringList& zpravy);
    void ProjdiPorost(forest::TPorost& porost, THaky& haky, bool sPoskozenim);

    bool bezi_ = false;
};

// Deletes and creates the result table `soubor` in `adresar` with the
// fields that `pole` adds, opened for exclusive use; throws the layer's
// error when it cannot.
std::unique_ptr<platform::db::TTable> VytvorTabulku(const QString& adresar, const QString& soubor,
                                                    const std::function<void(platform::db::TFieldDefs&)>& pole);

// A result table filled beside its place ("~" before the name) and put in
// place of the old one only when complete, so that a failed run leaves the
// old table whole.
class TVysledkovaTabulka {
public:
    TVysledkovaTabulka(QString adresar, QString soubor, const std::function<void(platform::db::TFieldDefs&)>& pole);
    ~TVysledkovaTabulka();
    platform::db::TTable& Tabulka() { return *tabulka_; }
    // Closes the table and renames it over the old one.
    void Dokonci();

private:
    QString adresar_;
    QString soubor_;
    std::unique_ptr<platform::db::TTable> tabulka_;
};

} // namespace ctenidat
