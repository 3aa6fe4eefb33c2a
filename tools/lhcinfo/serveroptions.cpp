/*
 * Connects the command line to the database server: it creates the schemas, lists, deletes,
 * renumbers and copies units or their parts, opens a unit from the server and saves one there.
 * SpustPrikazServeru handles the commands that stand alone and returns no value when none is
 * present, so that the caller goes on with its ordinary work. OtevriZeServeru and CilNaServeru
 * serve that ordinary work, one as its source and the other as its target. All of them connect
 * through Pripoj, and they parse unit keys before connecting. Failures travel as a text in chyba,
 * with database exceptions turned into the same text where they are caught.
 */
#include "tools/lhcinfo/serveroptions.h"

#include "forest/model/unittree.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/session.h"
#include "platform/db/types.h"
#include "storage/oracle/chybyora.h"
#include "storage/oracle/gmbstrom.h"
#include "storage/oracle/lhpcasti.h"
#include "storage/oracle/lhpdatabaze.h"
#include "storage/oracle/schema.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/recognition.h"
#include "unit/core/zdrojserver.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>

namespace lhcinfo {

const char* const kPouzitiServeru =
    "         lhcinfo --zaloz-schema ALIAS\n"
    "         lhcinfo --uloz-lhp ALIAS [--lhc-kod-id N] [--prepis] ZDROJ | --uloz-gmb ALIAS [--prepis] ZDROJ\n"
    "         lhcinfo --z-lhp ALIAS KOD/ID | --z-gmb ALIAS KOD/ID  (místo ZDROJ)\n"
    "         lhcinfo --lhp ALIAS seznam | smaz KOD/ID | precisluj KOD/ID NOVY/ID | kopiruj KOD/ID CILALIAS NOVY/ID\n"
    "         lhcinfo --lhp-cast ALIAS kopiruj|presun|smaz KOD/ID [CIL/ID] CAST [--vrat]\n"
    "           CAST: ODD, ODD/DIL/POR, ODD/DIL/POR/PSK, ODD/DIL/POR/BZL:n, ODD/DIL/POR/JP:n\n"
    "Aliasy databází serveru jsou v aliases.ini v adresáři --nastaveni.\n";

namespace {

using storage::TParLHC;

const platform::cli::TUsage kPouziti{kPouzitiServeru, 0, 6};

// An empty setting means the program's own directory. Pripoj uses the result both to find
// aliases.ini and to place the record of server errors, so the two stay together.
QString AdresarNastaveni(const QString& nastaveni)
{
    return nastaveni.isEmpty() ? QCoreApplication::applicationDirPath() : nastaveni;
}

} // namespace

// Returns an open connection owned by the caller, or null with the reason in chyba. When a schema
// is named, the connection is given out only if the database has it; nullopt skips that check.
std::unique_ptr<platform::db::TServerDatabase> Pripoj(const QString& nastaveni, const QString& alias, std::optional<storage::TSchema> schema,
                                                      QString& chyba)
{
    platform::db::TSession session;
    session.SetConfigFile(QDir(AdresarNastaveni(nastaveni)).filePath(QStringLiteral("aliases.ini")));
    platform::db::TServerAlias a;
    if (!platform::db::ReadServerAlias(session, alias, a, chyba))
        return nullptr;
    auto db = std::make_unique<platform::db::TServerDatabase>();
    if (!db->Connect(a, {}, chyba))
        return nullptr;
    // Set up before the schema check, so that the check already runs on a connection whose errors
    // are recorded.
    storage::ZaznamenavejChybyORA(*db, AdresarNastaveni(nastaveni));
    // The schema check queries the server and may throw. Catching it here lets callers test only
    // for null, as they call this function outside their own try blocks.
    try {
        if (schema && !storage::MaSchema(*db, *schema, chyba))
            return nullptr;
    } catch (const platform::db::EDatabaseError& e) {
        chyba = e.Message();
        return nullptr;
    }
    return db;
}

namespace {

// "KOD/ID", both whole numbers.
std::optional<TParLHC> Par(const QString& text, QString& chyba)
{
    // Nine digits at most keep both numbers within int, since 999999999 is below 2147483647, so
    // the conversions below cannot overflow. " 12/3 " gives the pair 12 and 3 after trimming,
    // while "12/" and "12/3/4" are refused.
    static const QRegularExpression tvar(QStringLiteral("^(-?\\d{1,9})/(-?\\d{1,9})$"));
    const QRegularExpressionMatch m = tvar.match(text.trimmed());
    if (!m.hasMatch()) {
        chyba = QStringLiteral("Chybný klíč LHC „%1“: KOD/ID musí být celá čísla.").arg(text);
        return std::nullopt;
    }
    return TParLHC{m.captured(1).toInt(), m.captured(2).toInt()};
}

// Prints the message and gives the answer 1, so that a failing branch can do both in a single
// return.
int Chyba(const QString& zprava, QTextStream& err)
{
    err << zprava << '\n';
    return 1;
}

// Runs one operation on whole units. The argument count and the keys are checked before the
// connection is opened, so a mistyped command never reaches the server.
int Lhp(const QString& nastaveni, const QStringList& p, QTextStream& out, QTextStream& err)
{
    // p: ALIAS OPERATION ARGS...
    if (p.size() < 2)
        return platform::cli::BadUse({}, kPouziti, err);
    QString chyba;
    const QString& operace = p[1];
    // The counts include the alias and the operation itself: "A smaz 5/1" is 3 and "A kopiruj 5/1
    // B 6/1" is 5. An unknown operation gives -1, which also selects the message naming it below.
    const qsizetype potreba = operace == QLatin1String("seznam") ? 2 : operace == QLatin1String("smaz") ? 3
                              : operace == QLatin1String("precisluj")                                  ? 4
                              : operace == QLatin1String("kopiruj")                                    ? 5
                                                                                                       : -1;
    if (potreba < 0 || p.size() != potreba)
        return platform::cli::BadUse(potreba < 0 ? QStringLiteral("Neznámá operace --lhp: %1").arg(operace) : QString(), kPouziti, err);
    std::optional<TParLHC> par, novy;
    if (p.size() > 2 && !(par = Par(p[2], chyba)))
        return Chyba(chyba, err);
    // The new pair is the last argument in both operations that have one: p[3] for precisluj, but
    // p[4] for kopiruj, where p[3] is the target alias.
    if (p.size() > 3 && !(novy = Par(p.last(), chyba)))
        return Chyba(chyba, err);
    auto db = Pripoj(nastaveni, p[0], storage::TSchema::Lhp, chyba);
    if (!db)
        return Chyba(chyba, err);
    storage::TLhpDatabaze lhp(*db);
    try {
        if (operace == QLatin1String("seznam")) {
            for (const storage::TPolozkaLHC& l : lhp.SeznamLHC())
                out << l.Kod << '\t' << l.Id << '\t' << l.Nazev << '\n';
            return 0;
        }
        if (operace == QLatin1String("smaz"))
            return lhp.Smaz(*par, chyba) ? 0 : Chyba(chyba, err);
        if (operace == QLatin1String("precisluj"))
            return lhp.Precisluj(*par, *novy, chyba) ? 0 : Chyba(chyba, err);
        // A copy within one alias reuses the open connection and leaves cilDb null. Null therefore
        // means a failed connection only when the aliases differ, which the next test takes into
        // account.
        auto cilDb = p[3] == p[0] ? nullptr : Pripoj(nastaveni, p[3], storage::TSchema::Lhp, chyba);
        if (p[3] != p[0] && !cilDb)
            return Chyba(chyba, err);
        storage::TLhpDatabaze cil(cilDb ? *cilDb : *db);
        return lhp.Kopiruj(*par, cil, *novy, chyba) ? 0 : Chyba(chyba, err);
    } catch (const platform::db::EDatabaseError& e) {
        return Chyba(e.Message(), err);
    }
}

// --lhp-cast ALIAS kopiruj|presun|smaz KOD/ID [CIL/ID] CAST: one
// transaction, committed, or rolled back with --vrat.
int CastLhp(const QString& nastaveni, const QStringList& p, bool vrat, QTextStream& err)
{
    if (p.size() < 2)
        return platform::cli::BadUse({}, kPouziti, err);
    const QString& operace = p[1];
    const bool smaz = operace == QLatin1String("smaz");
    // Deleting takes no target pair, so it has four arguments, as in "A smaz 5/1 12", and the
    // other two operations have five, as in "A kopiruj 5/1 6/1 12".
    if ((!smaz && operace != QLatin1String("kopiruj") && operace != QLatin1String("presun")) || p.size() != (smaz ? 4 : 5))
        return platform::cli::BadUse({}, kPouziti, err);
    QString chyba;
    const std::optional<TParLHC> zdroj = Par(p[2], chyba);
    // For deletion the source stands in as the target, so the check below works for all three
    // operations. Par writes to chyba only when it fails, so a good target does not erase the
    // message about a bad source.
    const std::optional<TParLHC> cil = smaz ? zdroj : Par(p[3], chyba);
    storage::TCastLHC cast;
    if (!zdroj || !cil || !storage::TCastLHC::Rozeber(p.last(), cast, chyba))
        return Chyba(chyba, err);
    auto db = Pripoj(nastaveni, p[0], storage::TSchema::Lhp, chyba);
    if (!db)
        return Chyba(chyba, err);
    try {
        // Opened before the part is touched, so that everything the operation does is kept or
        // dropped as one.
        db->StartTransaction();
        storage::TCastiLHC casti(*db);
        const bool ok = smaz ? casti.Smaz(*zdroj, cast, chyba)
                        : operace == QLatin1String("kopiruj") ? casti.Kopiruj(*zdroj, *cil, cast, chyba)
                                                               : casti.Presun(*zdroj, *cil, cast, chyba);
        // With --vrat a successful operation is undone as well but still answers 0, which makes it
        // a trial run. A failed operation is rolled back whether or not --vrat is given.
        if (!ok || vrat)
            db->Rollback();
        else
            db->Commit();
        return ok ? 0 : Chyba(chyba, err);
    } catch (const platform::db::EDatabaseError& e) {
        return Chyba(e.Message(), err);
    }
}

// The save of a whole unit into lhp under its pair.
class TCilLHP : public TCilNaServeru {
public:
    // `zeStejneDatabaze`: the unit was read (--z-lhp) from this alias.
    TCilLHP(std::unique_ptr<platform::db::TServerDatabase> db, QString kodId, bool prepis, bool zeStejneDatabaze)
        : db_(std::move(db)), kodId_(std::move(kodId)), prepis_(prepis), zeStejneDatabaze_(zeStejneDatabaze)
    {
    }

    // Has to be called before UlozOddeleni and Dokonci, which use the ulozeni_ created here
    // without testing it. The unit's header must be loaded already, since the target pair is taken
    // from it.
    bool Zacni(forest::TLesniCelek& celek, QString& chyba) override
    {
        forest::TLHC& lhc = *celek.LHC();
        // The unit's own pair is the default and --lhc-kod-id replaces only its second half: unit
        // 5/1 saved with the value 2 goes to 5/2.
        TParLHC par{lhc.LHC_KOD, lhc.LHC_KOD_ID};
        if (!kodId_.isEmpty()) {
            bool ok = false;
            par.Id = kodId_.toInt(&ok);
            if (!ok) {
                chyba = QStringLiteral("Chybné --lhc-kod-id „%1“: musí být celé číslo.").arg(kodId_);
                return false;
            }
        }
        // A unit read from this pair of the LHP database goes back only
        // over the version it was read with.
        std::optional<qint32> verze;
        // The version is passed on only when the unit came from this very alias and returns to the
        // pair it was read from. A unit read as 5/1 and saved as 5/2 therefore goes without a
        // version, because the one it was read with belongs to another record.
        if (zeStejneDatabaze_ && celek.DruhZdrojeDat() == forest::kZdrojOracleLHP && celek.Zdroj() && lhc.LHC_KOD == par.Kod &&
            lhc.LHC_KOD_ID == par.Id)
            verze = forest::VerzeZdrojeLHP(*celek.Zdroj());
        ulozeni_ = std::make_unique<storage::TUlozeniLHP>(*db_, par);
        return ulozeni_->Zacni(lhc, prepis_, verze, chyba);
    }
    bool UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba) override { return ulozeni_->UlozOddeleni(oddeleni, chyba); }
    bool Dokonci(QString& chyba) override { return ulozeni_->Dokonci(chyba); }

private:
    // Declared before ulozeni_, which works on this connection. Members are destroyed in reverse
    // order, so the save object goes first and its connection outlives it; keep this order.
    std::unique_ptr<platform::db::TServerDatabase> db_;
    QString kodId_;
    bool prepis_;
    bool zeStejneDatabaze_;
    std::unique_ptr<storage::TUlozeniLHP> ulozeni_;
};

// The export of a whole unit into gmb under its pair.
class TCilGMB : public TCilNaServeru {
public:
    TCilGMB(std::unique_ptr<platform::db::TServerDatabase> db, bool prepis) : db_(std::move(db)), prepis_(prepis) {}

    // Creates the export that the next two methods use, so it has to come first. The pair is the
    // one in the unit's header, with no option to change it, and no version is passed.
    bool Zacni(forest::TLesniCelek& celek, QString& chyba) override
    {
        forest::TLHC& lhc = *celek.LHC();
        ulozeni_ = std::make_unique<storage::TUlozeniGMB>(*db_, TParLHC{lhc.LHC_KOD, lhc.LHC_KOD_ID});
        return ulozeni_->Zacni(lhc, prepis_, chyba);
    }
    bool UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba) override { return ulozeni_->UlozOddeleni(oddeleni, chyba); }
    bool Dokonci(QString& chyba) override { return ulozeni_->Dokonci(chyba); }

private:
    // As in the class above, the connection stands before the export that uses it so that it is
    // destroyed later.
    std::unique_ptr<platform::db::TServerDatabase> db_;
    bool prepis_;
    std::unique_ptr<storage::TUlozeniGMB> ulozeni_;
};

} // namespace

// An empty result means that the arguments hold no stand-alone server command; any value is the
// final answer of the program. The raw list is searched first, so an ordinary command line is not
// parsed against the options declared here.
std::optional<int> SpustPrikazServeru(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    if (!argumenty.contains(QLatin1String("--zaloz-schema")) && !argumenty.contains(QLatin1String("--lhp")) &&
        !argumenty.contains(QLatin1String("--lhp-cast")))
        return std::nullopt;
    const platform::cli::TCommandLine prikaz(argumenty, {{"--nastaveni", true},
                                                         {"--ciselnik", true},
                                                         {"--zaloz-schema", true},
                                                         {"--lhp", true},
                                                         {"--lhp-cast", true},
                                                         {"--vrat"}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    const QString nastaveni = prikaz.Value("--nastaveni");
    if (prikaz.Has("--zaloz-schema")) {
        if (!prikaz.Positional().isEmpty() || prikaz.Has("--lhp"))
            return platform::cli::BadUse({}, kPouziti, err);
        QString chyba;
        // No schema is asked for, because this command is the one that creates them and the usual
        // check would refuse a new database.
        auto db = Pripoj(nastaveni, prikaz.Value("--zaloz-schema"), std::nullopt, chyba);
        if (!db || !storage::ZalozSchemata(*db, chyba))
            return Chyba(chyba, err);
        return 0;
    }
    // The alias is the option's own value and the rest are positional arguments. Joining them puts
    // the alias at p[0], so "--lhp A smaz 5/1" arrives as A, smaz, 5/1.
    if (prikaz.Has("--lhp-cast"))
        return CastLhp(nastaveni, QStringList{prikaz.Value("--lhp-cast")} + prikaz.Positional(), prikaz.Has("--vrat"), err);
    return Lhp(nastaveni, QStringList{prikaz.Value("--lhp")} + prikaz.Positional(), out, err);
}

bool ZdrojZeServeru(const platform::cli::TCommandLine& prikaz) { return prikaz.Has("--z-lhp") || prikaz.Has("--z-gmb"); }

// Opens the unit from the server in place of a source directory. The alias comes with the option,
// so exactly one positional argument, the key, may remain. On false the reason is in chyba.
bool OtevriZeServeru(const platform::cli::TCommandLine& prikaz, forest::TLesniCelek& celek, QString& chyba)
{
    const bool lhp = prikaz.Has("--z-lhp");
    const QStringList& pozicni = prikaz.Positional();
    if (pozicni.size() != 1) {
        chyba = QStringLiteral("Za --z-lhp a --z-gmb patří ALIAS a KOD/ID.");
        return false;
    }
    const std::optional<TParLHC> par = Par(pozicni.first(), chyba);
    if (!par)
        return false;
    auto db = Pripoj(prikaz.Value("--nastaveni"), prikaz.Value(lhp ? "--z-lhp" : "--z-gmb"),
                     lhp ? storage::TSchema::Lhp : storage::TSchema::Gmb, chyba);
    if (!db)
        return false;
    // Only the chosen branch is evaluated, so the connection is moved once. It passes to the
    // created source and must not be used here afterwards.
    return lhp ? celek.OtevriZeServeru(forest::kZdrojOracleLHP, forest::VytvorZdrojLHP(std::move(db), *par), chyba)
               : celek.OtevriZeServeru(forest::kZdrojOracleGMB, forest::VytvorZdrojGMB(std::move(db), *par), chyba);
}

// Null has two meanings: without a save option chyba is left untouched, while after a failed
// connection it holds the reason. The caller has to look at chyba to tell them apart.
std::unique_ptr<TCilNaServeru> CilNaServeru(const platform::cli::TCommandLine& prikaz, QString& chyba)
{
    if (!prikaz.Has("--uloz-lhp") && !prikaz.Has("--uloz-gmb"))
        return nullptr;
    const bool lhp = prikaz.Has("--uloz-lhp");
    const QString alias = prikaz.Value(lhp ? "--uloz-lhp" : "--uloz-gmb");
    auto db = Pripoj(prikaz.Value("--nastaveni"), alias, lhp ? storage::TSchema::Lhp : storage::TSchema::Gmb, chyba);
    if (!db)
        return nullptr;
    if (!lhp)
        return std::make_unique<TCilGMB>(std::move(db), prikaz.Has("--prepis"));
    // The last argument is true only when the unit was read by --z-lhp under the same alias text.
    // It allows TCilLHP to use the version the unit was read with.
    return std::make_unique<TCilLHP>(std::move(db), prikaz.Value("--lhc-kod-id"), prikaz.Has("--prepis"),
                                     prikaz.Has("--z-lhp") && prikaz.Value("--z-lhp") == alias);
}

} // namespace lhcinfo
