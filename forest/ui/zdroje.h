#pragma once
// The data sources of the suite: the list of the last ones chosen
// ("ZdrojeAdr.Vrd" in the program directory, at most 9), new data
// directories filled from the templates "PRAZDDATA/ZDROJ" and
// "PRAZDDATA/PHS" under the program directory, and the file helpers around
// them. Every copy goes through a temporary file and a rename, so no
// half-written table is left; failures are reported, never passed over.
#include "forest/base/lesnimnozina.h"

#include <QDateTime>
#include <QStringList>

#include <functional>

namespace forest::ui {

// One remembered data source.
class TZdroje : public TObecnyLesniPrvek {
    VARDO_CLASS(TZdroje, TObecnyLesniPrvek)
public:
    qint32 LHC_KOD = 0;
    QString LHC_NAZ;
    QString ZDROJ_ADR;
    double MDateTime = 0; // days since 30 December 1899, as the model file keeps it

    QString GetSDateTime() const;
    double GetDateTimeJakoMinusFloat() const { return -MDateTime; }
};

class TZdrojeMN : public TLesniMnozina {
    VARDO_CLASS(TZdrojeMN, TLesniMnozina)
public:
    TZdrojeMN();
};

// Registers TZdroje and TZdrojeMN (once).
void RegisterDataSourceClasses();

inline constexpr int kNejviceZdroju = 9;
inline const QString kNicSeNavybralo = QStringLiteral("NicSeNavybralo");

// The model-file time of a moment, and back.
double CasNaDny(const QDateTime& cas);
QDateTime DnyNaCas(double dny);

// The list file in the program directory.
QString SouborZdroju(const QString& adresarProgramu);

// Takes the chosen directory into the list: the listed entry of that
// directory (compared trimmed and upper-cased) is updated, else a new entry
// is appended while fewer than 9 are listed, else the entry used longest
// ago is reused. Only a directory that holds "LHC.DB" is taken: false with
// the list unchanged otherwise. The entry learns the unit's code and name
// and the time `kdy`.
bool ZapamatujZdroj(TZdrojeMN& zdroje, const QString& adresar, const QDateTime& kdy, QString& chyba);

// Copies every file of `zdroj` into `cil`, overwriting; false with the
// files that could not be copied (the others are copied).
bool KopirujVsechnySoubory(const QString& zdroj, const QString& cil, QStringList& chyby);

// Copies the Paradox table (and its ".px" and ".mb" when it has them) into
// `adresar` under its table name with ".db"; without `adresar`, into a
// directory of this process beside the table, on the data's own file system
// (the program's directory may be read-only or shared). The path of the
// copy, empty with a Czech message when it failed.
QString KopirujTabulkuDoAdresareExe(const QString& tabulka, const QString& adresar = {});
// Puts that copy back over the table (the ".px" and ".mb" first, the table
// last, each replaced by a rename) and deletes it there; false with a Czech
// message, the table and its files left as they were, when it failed.
bool PresunTabulkuZAdresareExe(const QString& tabulka, QString& chyba, const QString& adresar = {});

// Deletes every file of the directory (subdirectories stay); refuses an
// empty path and a root directory. False when it refused or a file stayed.
bool SmazSouboryAdresare(const QString& adresar, QString& chyba);

// The first of name(1), name(2), … that is not an existing directory.
QString VolnyNazevAdresare(const QString& jmeno);

// How a new source without a PHS directory lets the user pick the PHS
// template (by default the directory chooser); kNicSeNavybralo: cancelled.
using TVyberPHS = std::function<QString(const QString& start, const QString& titulek)>;
TVyberPHS& VyberSablonyPHS();

// Fills a new data directory from the templates under `adresarProgramu`.
// A directory that already holds "oddeleni.db" is overwritten only after
// "Ano". False when the user kept the directory or a copy failed (reported).
bool ZalozNovyZdroj(const QString& adresar, const QString& adresarProgramu);

} // namespace forest::ui
