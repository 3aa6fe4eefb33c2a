#pragma once
// lhcinfo's server options (the aliases file aliases.ini and vzv.ini lie in
// --nastaveni DIR, by default beside the program):
//   --zaloz-schema ALIAS                 both schemas, when missing
//   --uloz-lhp ALIAS [--lhc-kod-id N] [--prepis] ZDROJ
//   --uloz-gmb ALIAS [--prepis] ZDROJ    the unit saved whole into lhp / gmb
//   --z-lhp ALIAS KOD/ID, --z-gmb ALIAS KOD/ID   in place of ZDROJ
//   --lhp ALIAS seznam | smaz KOD/ID | precisluj KOD/ID NOVY/ID | kopiruj KOD/ID CILALIAS NOVY/ID
//   --lhp-cast ALIAS kopiruj|presun|smaz KOD/ID [CIL/ID] CAST [--vrat]
// Headless: never a question or a retry; a Czech message and exit 1 on a
// failure (no connection, no schema, refused pair, bad key).
#include "platform/cli/arguments.h"
#include "storage/oracle/schema.h"

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <memory>
#include <optional>

namespace forest {
class TLesniCelek;
class TOddeleni;
} // namespace forest

namespace platform::db {
class TServerDatabase;
}

// The options lhcinfo's command line declares for the server.
#define LHCINFO_SERVEROVE_VOLBY                                                                                        \
    {"--uloz-lhp", true}, {"--uloz-gmb", true}, {"--z-lhp", true}, {"--z-gmb", true}, {"--lhc-kod-id", true}, {"--prepis"}

namespace lhcinfo {

extern const char* const kPouzitiServeru;

// --zaloz-schema and --lhp, commands of their own; nullopt when the
// arguments hold neither.
std::optional<int> SpustPrikazServeru(const QStringList& argumenty, QTextStream& out, QTextStream& err);

// A connection to the alias's database of the aliases file aliases.ini in
// `nastaveni` (the program's directory when empty), its schema checked;
// nullptr with the reason.
std::unique_ptr<platform::db::TServerDatabase> Pripoj(const QString& nastaveni, const QString& alias,
                                                      std::optional<storage::TSchema> schema, QString& chyba);

// Whether the unit comes from a server (--z-lhp or --z-gmb) in place of ZDROJ.
bool ZdrojZeServeru(const platform::cli::TCommandLine& prikaz);
bool OtevriZeServeru(const platform::cli::TCommandLine& prikaz, forest::TLesniCelek& celek, QString& chyba);

// A whole save into a server schema (--uloz-lhp, --uloz-gmb).
class TCilNaServeru {
public:
    virtual ~TCilNaServeru() = default;
    virtual bool Zacni(forest::TLesniCelek& celek, QString& chyba) = 0;
    virtual bool UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba) = 0;
    virtual bool Dokonci(QString& chyba) = 0;
};
// Nullptr when no server save was asked for (`chyba` empty) or the
// connection failed (`chyba` says why).
std::unique_ptr<TCilNaServeru> CilNaServeru(const platform::cli::TCommandLine& prikaz, QString& chyba);

} // namespace lhcinfo
