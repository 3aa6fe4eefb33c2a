/*
 * Opens a unit's data, walks its tree while calling the caller's hooks, and builds result tables.
 * OtevriCelek settles the folders and opens the unit, which then goes to ProjdiCelek or
 * ProjdiOddeleni; both hand each stand to ProjdiPorost. The flag bezi_ keeps a second walk from
 * starting on the same reader while one runs. A result table is filled under a temporary name and
 * takes its real one in Dokonci.
 */
#include "programs/ctenidat/cteni.h"

#include "forest/model/members.h"
#include "forest/model/registration.h"
#include "forest/model/settings.h"
#include "platform/text/numbers.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "unit/core/lesnicelek.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ctenidat {

using namespace forest;

// A template in the program directory wins over the one beside the executable. The second path is
// returned without a check that the file is there, so the caller has to test it.
QString CestaSablony(const QString& adresarProgramu, const QString& jmeno)
{
    if (!adresarProgramu.isEmpty() && platform::ExistsInDir(adresarProgramu, jmeno))
        return platform::ResolveInDir(adresarProgramu, jmeno);
    return platform::ResolveInDir(QCoreApplication::applicationDirPath(), jmeno);
}

// Gives the message for the first template that is missing, or an empty string when all are found.
// A folder of that name counts as missing. As the message says that nothing was written, the check
// belongs before any output.
QString ChybejiciSablona(const QString& adresarProgramu, const QStringList& jmena)
{
    for (const QString& jmeno : jmena)
        if (const QString cesta = CestaSablony(adresarProgramu, jmeno); !QFileInfo(cesta).isFile())
            return QStringLiteral("Šablona „%1“ nebyla nalezena (ani v adresáři „%2“); nic nebylo zapsáno.")
                .arg(QDir::toNativeSeparators(cesta), QDir::toNativeSeparators(adresarProgramu));
    return {};
}

// A given source wins; vzv.ini is read only when it is empty. The result folder is worked out but
// not created: D:/DATA gives D:/DATA/Tabulky.
bool UrciAdresare(const QString& adresarProgramu, const QString& zdroj, TAdresareCteni& adresare, QString& chyba)
{
    adresare.Program = adresarProgramu;
    QString data = zdroj;
    if (data.isEmpty()) {
        const platform::IniFile ini(QDir(adresarProgramu).filePath(QStringLiteral("vzv.ini")));
        data = platform::DataPathSetting(ini.ReadString(QStringLiteral("Database"), QStringLiteral("Data")));
    }
    if (data.isEmpty()) {
        chyba = QStringLiteral("V souboru vzv.ini chybí [Database] Data.");
        return false;
    }
    adresare.Data = data;
    adresare.Tabulky = QDir(data).filePath(QStringLiteral("Tabulky"));
    if (!QFileInfo(data).isDir()) {
        chyba = QStringLiteral("Adresář dat %1 neexistuje.").arg(QDir::toNativeSeparators(data));
        return false;
    }
    return true;
}

bool VytvorAdresarVysledku(const TAdresareCteni& adresare, QString& chyba)
{
    // mkpath also succeeds when the directory already exists, so repeated runs pass.
    if (QDir().mkpath(adresare.Tabulky))
        return true;
    chyba = QStringLiteral("Nelze vytvořit adresář výsledků %1.").arg(QDir::toNativeSeparators(adresare.Tabulky));
    return false;
}

namespace {

// Clears the running flag however the walk ends (a hook may throw).
struct TKonecBehu {
    // Refers to the reader's own flag, so the reader must outlive the walk.
    bool& bezi;
    ~TKonecBehu() { bezi = false; }
};

} // namespace

std::unique_ptr<TLesniCelek> OtevriCelek(const QString& adresarProgramu, const QString& zdroj, bool bezKury,
                                         TAdresareCteni& adresare, QString& chyba)
{
    if (!UrciAdresare(adresarProgramu, zdroj, adresare, chyba))
        return nullptr;
    forest::RegisterForestEntityClasses();
    // The separator and the bark setting below hold for the whole process, not just for the unit
    // being opened.
    platform::SetDecimalSeparator(QLatin1Char('.'));
    forest::NastaveniModelu().ZasobyBezKury = bezKury;
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarNastaveni = adresarProgramu;
    // The first spelling that exists is kept, which matters where file names are case-sensitive.
    // If none exists, the directory stays empty in the settings.
    for (const char* jmeno : {"CISELNIK", "Ciselnik", "ciselnik"})
        if (nastaveni.AdresarCiselniku.isEmpty() && QFileInfo(QDir(adresarProgramu).filePath(QLatin1String(jmeno))).isDir())
            nastaveni.AdresarCiselniku = QDir(adresarProgramu).filePath(QLatin1String(jmeno));
    auto celek = std::make_unique<TLesniCelek>(nastaveni);
    // The result directory only once the folder is known to hold a unit.
    if (!celek->Otevri(adresare.Data, chyba) || !VytvorAdresarVysledku(adresare, chyba))
        return nullptr;
    return celek;
}

// Sets the flag only when no walk is running. The guard that clears it must be created after this
// has returned true; otherwise a refused call, made from a hook for instance, would clear the flag
// of the walk still running.
bool TCteniDat::Zacni(QStringList& zpravy)
{
    if (bezi_) {
        zpravy << QStringLiteral("Čtení dat již probíhá.");
        return false;
    }
    bezi_ = true;
    return true;
}

// Hooks are nested like the tree, each opening one paired with a closing one. A storey with two
// species gives PredEtazi, ProDrevinu twice, its ProZalesneni calls, then PoEtazi. With
// sPoskozenim, the damage of a species follows it before the next species.
void TCteniDat::ProjdiPorost(TPorost& porost, THaky& haky, bool sPoskozenim)
{
    haky.PredPorostem(porost);
    for (TPorostniSkupina* psk : Cleny<TPorostniSkupina>(porost.GetPorostniSkupinaMN())) {
        haky.PredSkupinou(*psk);
        for (TEtaz* etaz : Cleny<TEtaz>(psk->GetEtazMN())) {
            haky.PredEtazi(*etaz);
            for (TDrevina* d : Cleny<TDrevina>(etaz->GetDrevinaMN())) {
                haky.ProDrevinu(*d);
                if (sPoskozenim)
                    for (TPoskozeni* p : Cleny<TPoskozeni>(d->PoskozeniMN()))
                        haky.ProPoskozeni(*p);
            }
            for (TZalesneni* z : Cleny<TZalesneni>(etaz->GetZalesneniMN()))
                haky.ProZalesneni(*z);
            haky.PoEtazi(*etaz);
        }
        haky.PoSkupine(*psk);
    }
    haky.PoPorostu(porost);
}

// Returns false only when a walk is already running; trouble in loading shows in zpravy alone.
// This walk calls no hooks for the DilecMN level and leaves damage out.
bool TCteniDat::ProjdiCelek(TLesniCelek& celek, THaky& haky, QStringList& zpravy)
{
    if (!Zacni(zpravy))
        return false;
    const TKonecBehu konec{bezi_};
    const QStringList* seznam = celek.GetSeznamOddeleni();
    // The total serves the progress call alone; without a list it is 0 and the walk still runs.
    const int celkem = seznam ? int(seznam->size()) : 0;
    int hotovo = 0;
    for (TOddeleni* odd = celek.ZacniProchazeni(zpravy); odd; odd = celek.NactiDalsiOddeleni(zpravy)) {
        haky.PredOddelenim(*odd);
        for (TDilec* dil : Cleny<TDilec>(odd->DilecMN()))
            for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
                ProjdiPorost(*por, haky, false);
        haky.PoOddeleni(*odd);
        if (PriOddeleni)
            PriOddeleni(++hotovo, celkem);
        // Asked before the loop steps on, so the loader is not called again after the last
        // compartment.
        if (celek.JeKonecOddeleni())
            break;
    }
    return true;
}

// Takes the compartments in the caller's order and, unlike the walk of the whole unit, includes
// damage and the hooks around each member of DilecMN.
bool TCteniDat::ProjdiOddeleni(TLesniCelek& celek, const QStringList& cisla, THaky& haky, QStringList& zpravy)
{
    if (!Zacni(zpravy))
        return false;
    const TKonecBehu konec{bezi_};
    int hotovo = 0;
    for (const QString& cislo : cisla) {
        TOddeleni* odd = celek.NactiOddeleniCislo(cislo.trimmed(), zpravy);
        // A number that does not load is skipped without a hook or a progress call. Of three
        // numbers with one missing, the last progress is 2 of 3.
        if (!odd)
            continue;
        haky.PredOddelenim(*odd);
        for (TDilec* dil : Cleny<TDilec>(odd->DilecMN())) {
            haky.PredDilcem(*dil);
            for (TPorost* por : Cleny<TPorost>(dil->GetPorostMN()))
                ProjdiPorost(*por, haky, true);
            haky.PoDilci(*dil);
        }
        haky.PoOddeleni(*odd);
        if (PriOddeleni)
            PriOddeleni(++hotovo, int(cisla.size()));
    }
    return true;
}

// The field definitions must be complete before CreateTable, and exclusive use is set before Open.
// The caller owns the open table.
std::unique_ptr<platform::db::TTable> VytvorTabulku(const QString& adresar, const QString& soubor,
                                                    const std::function<void(platform::db::TFieldDefs&)>& pole)
{
    auto t = std::make_unique<platform::db::TTable>();
    t->SetDatabaseName(adresar);
    t->SetTableName(soubor);
    t->FieldDefs().Clear();
    pole(t->FieldDefs());
    t->CreateTable();
    t->SetExclusive(true);
    t->Open();
    return t;
}

namespace {

// For example "kniha.db" becomes "~kniha.db" in the same directory.
QString Docasny(const QString& soubor) { return QStringLiteral("~") + soubor; }

} // namespace

// The table is created from the members, as the parameters have been moved from by then. So
// adresar_ and soubor_ must stay declared before tabulka_.
TVysledkovaTabulka::TVysledkovaTabulka(QString adresar, QString soubor,
                                       const std::function<void(platform::db::TFieldDefs&)>& pole)
    : adresar_(std::move(adresar)), soubor_(std::move(soubor)), tabulka_(VytvorTabulku(adresar_, Docasny(soubor_), pole))
{
}

TVysledkovaTabulka::~TVysledkovaTabulka()
{
    if (!tabulka_)
        return;
    // Not completed: the partial table is removed, the old one stays.
    try {
        if (tabulka_->Active())
            tabulka_->Close();
        tabulka_->DeleteTable();
    } catch (const std::exception&) {
    }
}

// To be called once, after the last row. The old table goes first so that its name is free for the
// rename.
void TVysledkovaTabulka::Dokonci()
{
    tabulka_->Close();
    platform::db::TTable stara;
    stara.SetDatabaseName(adresar_);
    stara.SetTableName(soubor_);
    if (stara.Exists())
        stara.DeleteTable();
    tabulka_->RenameTable(soubor_);
    // With the pointer empty, the destructor leaves the finished table alone.
    tabulka_.reset();
}

} // namespace ctenidat
