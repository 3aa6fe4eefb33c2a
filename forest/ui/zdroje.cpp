/*
 * Keeps a short list of recently used data directories and does the file work behind data sources:
 * filling a new one from templates, and taking a table out to a working copy and back.
 * ZapamatujZdroj reads the unit from the directory before it touches the list, then updates,
 * appends or reuses one entry. The table helpers form a pair: both derive the working directory
 * and file names from their arguments, so they need equal ones, and the same process when no
 * directory is given. Copies run through KopirujSoubor, and failures end as text in `chyba` or
 * `chyby` or in a message to the user.
 */
#include "forest/ui/zdroje.h"

#include "dialogs/questions/questions.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"
#include "platform/text/dates.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace forest::ui {

// The texts are the keys by which ZapamatujZdroj searches the list, so renaming one here means
// changing it there too. The two NotStored values are computed from MDateTime, which alone carries
// the time.
VARDO_DESCRIBE(TZdroje)
{
    c.Integer("LHC_KOD", &Self::LHC_KOD);
    c.String("LHC_NAZ", &Self::LHC_NAZ);
    c.String("ZDROJ_ADR", &Self::ZDROJ_ADR);
    c.Float("MDateTime", &Self::MDateTime);
    c.String("SDateTime", &Self::GetSDateTime).NotStored();
    c.Float("DateTimeJakoMinusFloat", &Self::GetDateTimeJakoMinusFloat).NotStored();
}

VARDO_DESCRIBE(TZdrojeMN) { (void)c; }

TZdrojeMN::TZdrojeMN()
{
    // ZapamatujZdroj casts the list's elements to TZdroje and treats a failed cast as no entry, so
    // the element class has to be this one.
    SetTridaPrvku(&TZdroje::StaticClass());
    SetPredponaName(QStringLiteral("Zdroje"));
}

void RegisterDataSourceClasses()
{
    // A local static is initialised once, on the first call, so later calls register nothing
    // again.
    static const bool registered = [] {
        framework::RegisterElementClass(TZdroje::StaticClass());
        framework::RegisterElementClass(TZdrojeMN::StaticClass());
        return true;
    }();
    (void)registered;
}

namespace {
const QDateTime kPocatek(QDate(1899, 12, 30), QTime(0, 0));
constexpr double kMsZaDen = 86400000.0;

// The path is cleaned first, so that a root written in a roundabout way, such as "/data/..", is
// still recognised as "/".
bool JeKoren(const QString& adresar)
{
    const QString cesta = QDir::cleanPath(platform::MapPath(adresar));
    return QDir(cesta).isRoot() || cesta == QLatin1String("/");
}

// Copies one file over the target through a temporary file.
bool KopirujSoubor(const QString& zdroj, const QString& cil, QString& chyba)
{
    // The source is read whole into memory before the target is replaced, so a source that cannot
    // be opened leaves the target alone. `chyba` is set only on failure.
    QFile f(zdroj);
    if (!f.open(QIODevice::ReadOnly)) {
        chyba = QStringLiteral("Soubor %1 nelze přečíst.").arg(zdroj);
        return false;
    }
    try {
        platform::WriteFileAtomically(cil, f.readAll());
    } catch (const std::exception& e) {
        chyba = framework::MessageOf(e);
        return false;
    }
    return true;
}

// The file beside `soubor` with the other extension, whatever its letter case.
QString SPriponou(const QString& soubor, const QString& pripona)
{
    // completeBaseName cuts only the last extension: "a.b.db" with ".px" looks for "a.b.px" in the
    // same directory.
    const QFileInfo info(soubor);
    return platform::ResolveInDir(info.path(), info.completeBaseName() + pripona);
}

// The files that belong to a Paradox table besides the table file itself.
const QStringList kPriponySouboruTabulky{QStringLiteral(".px"), QStringLiteral(".mb")};

// Where the working copy of a table is made: the given directory, else a
// directory of this process beside the table. It lies on the data's own file
// system (so the copy goes back by a rename) and never in the program's
// directory, which may be read-only or shared by several users.
QString PracovniAdresar(const QString& tabulka, const QString& adresar)
{
    if (!adresar.isEmpty())
        return adresar;
    // The process number keeps two running programs from sharing a working copy. It also means
    // that a copy made without `adresar` can be found again only by the process that made it.
    return QDir(QFileInfo(tabulka).path())
        .filePath(QStringLiteral(".pracovni-kopie-%1").arg(QCoreApplication::applicationPid()));
}

// Results of the removals are ignored, so a table without ".px" or ".mb" needs no special case.
void SmazPracovniKopii(const QString& adresar, const QString& jmeno)
{
    QFile::remove(platform::ResolveInDir(adresar, jmeno + QStringLiteral(".db")));
    for (const QString& pripona : kPriponySouboruTabulky)
        QFile::remove(platform::ResolveInDir(adresar, jmeno + pripona));
}

} // namespace

double CasNaDny(const QDateTime& cas) { return double(kPocatek.msecsTo(cas)) / kMsZaDen; }

// The conversion to qint64 cuts towards zero, so half a millisecond is added away from zero to
// round to the nearest one. For example -1.6 ms becomes -2.1 and is cut to -2; without the half it
// would give -1. A value of 2.25 days is 194400000 ms.
QDateTime DnyNaCas(double dny) { return kPocatek.addMSecs(qint64(dny * kMsZaDen + (dny >= 0 ? 0.5 : -0.5))); }

QString TZdroje::GetSDateTime() const
{
    // Zero stands for an entry with no time yet; without the test it would be shown as a date in
    // 1899.
    return MDateTime == 0 ? QString() : platform::DateTimeText(DnyNaCas(MDateTime));
}

QString SouborZdroju(const QString& adresarProgramu)
{
    return platform::ResolveInDir(adresarProgramu, QStringLiteral("ZdrojeAdr.Vrd"));
}

bool ZapamatujZdroj(TZdrojeMN& zdroje, const QString& adresar, const QDateTime& kdy, QString& chyba)
{
    // The directory is checked before any entry changes.
    const QString lhc = platform::ResolveInDir(platform::MapPath(adresar.trimmed()), QStringLiteral("LHC.DB"));
    if (!QFileInfo::exists(lhc)) {
        chyba = QStringLiteral("V adresáři %1 není tabulka LHC.DB.").arg(adresar.trimmed());
        return false;
    }
    // These values stay when the table is empty or lacks the field: such a directory is still
    // accepted, with code 0 and an empty name.
    qint32 kod = 0;
    QString nazev;
    try {
        platform::db::TTable t;
        t.SetTableName(lhc);
        t.Open();
        // Only the first row is read; the unit's code and name are taken from it.
        t.First();
        if (!t.Eof()) {
            if (platform::db::TField* f = t.FindField(QStringLiteral("LHC_KOD")))
                kod = qint32(f->AsInteger());
            if (platform::db::TField* f = t.FindField(QStringLiteral("LHC_NAZ")))
                nazev = f->AsString().trimmed();
        }
        t.Close();
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(lhc, framework::MessageOf(e));
        return false;
    }
    TZdroje* zdroj = dynamic_cast<TZdroje*>(zdroje.PrvekPodleHodnotyProperty(QStringLiteral("ZDROJ_ADR"), adresar));
    // With three entries listed the new one is named "Zdroje 4". At kNejviceZdroju entries nothing
    // is added and the search below picks one to overwrite.
    if (!zdroj && zdroje.Count() < kNejviceZdroju) {
        zdroje.SetNovyPrvekVzdy(QStringLiteral("Zdroje %1").arg(zdroje.Count() + 1));
        zdroj = dynamic_cast<TZdroje*>(zdroje.AktualniPrvek());
    }
    // The time is negated in this property, so the largest value belongs to the oldest entry: of
    // 45000 and 45010 days, -45000 wins. An entry whose time is still 0 beats both and is reused
    // first.
    if (!zdroj)
        zdroj = dynamic_cast<TZdroje*>(zdroje.PrvekSNejvetsiHodnotou(QStringLiteral("DateTimeJakoMinusFloat")));
    if (!zdroj) {
        chyba = QStringLiteral("Zdroj dat nelze zapamatovat.");
        return false;
    }
    // All four stored fields are set together, so a reused entry keeps nothing of the directory it
    // described before.
    zdroj->ZDROJ_ADR = adresar.trimmed();
    zdroj->LHC_KOD = kod;
    zdroj->LHC_NAZ = nazev;
    zdroj->MDateTime = CasNaDny(kdy);
    return true;
}

bool KopirujVsechnySoubory(const QString& zdroj, const QString& cil, QStringList& chyby)
{
    const QString z = platform::MapPath(zdroj), c = platform::MapPath(cil);
    if (!QFileInfo(z).isDir()) {
        chyby << QStringLiteral("Adresář %1 neexistuje.").arg(zdroj);
        return false;
    }
    if (!QDir().mkpath(c)) {
        chyby << QStringLiteral("Adresář %1 nelze vytvořit.").arg(cil);
        return false;
    }
    bool vse = true;
    // Qt leaves hidden files out unless asked, hence the extra flags. Subdirectories are not
    // entered. A file that fails adds its message and the loop goes on, so one call reports all
    // the failures.
    for (const QFileInfo& f : QDir(z).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        QString chyba;
        if (!KopirujSoubor(f.filePath(), QDir(c).filePath(f.fileName()), chyba)) {
            chyby << chyba;
            vse = false;
        }
    }
    return vse;
}

QString KopirujTabulkuDoAdresareExe(const QString& tabulka, const QString& adresar)
{
    const QString zdroj = platform::MapPath(tabulka);
    const QString cilAdr = PracovniAdresar(zdroj, adresar);
    if (!QDir().mkpath(cilAdr)) {
        platform::Ui().Error(QStringLiteral("Adresář %1 nelze vytvořit.").arg(cilAdr));
        return {};
    }
    const QString jmeno = QFileInfo(zdroj).completeBaseName();
    const QString cil = QDir(cilAdr).filePath(jmeno + QStringLiteral(".db"));
    QString chyba;
    if (!KopirujSoubor(zdroj, cil, chyba)) {
        platform::Ui().Error(QStringLiteral("Tabulku %1 nelze zkopírovat do %2: %3").arg(tabulka, cilAdr, chyba));
        return {};
    }
    // A missing ".px" or ".mb" is normal and skipped; one that exists but cannot be copied fails
    // the whole call.
    for (const QString& pripona : kPriponySouboruTabulky) {
        const QString soubor = SPriponou(zdroj, pripona);
        if (QFileInfo::exists(soubor) && !KopirujSoubor(soubor, QDir(cilAdr).filePath(jmeno + pripona), chyba)) {
            // The ".db" is already copied at this point. It is removed too, because
            // PresunTabulkuZAdresareExe takes its presence as the sign of a usable copy.
            SmazPracovniKopii(cilAdr, jmeno);
            platform::Ui().Error(
                QStringLiteral("Soubor %1 tabulky %2 nelze zkopírovat do %3: %4").arg(pripona, tabulka, cilAdr, chyba));
            return {};
        }
    }
    return cil;
}

bool PresunTabulkuZAdresareExe(const QString& tabulka, QString& chyba, const QString& adresar)
{
    const QString cil = platform::MapPath(tabulka);
    const QString zAdr = PracovniAdresar(cil, adresar);
    const QString jmeno = QFileInfo(cil).completeBaseName();
    const QString kopie = platform::ResolveInDir(zAdr, jmeno + QStringLiteral(".db"));
    if (!QFileInfo::exists(kopie)) {
        chyba = QStringLiteral("V adresáři %1 není kopie tabulky %2.").arg(zAdr, tabulka);
        return false;
    }
    // The index and blob files first, the table last. Each file is replaced by
    // a rename; when one cannot follow, the files already replaced get their
    // old bytes back, so the table stays as it was.
    struct TPuvodni {
        // What is needed to undo one replacement: a file that did not exist before is removed
        // again, any other gets `obsah` written back.
        QString cesta;
        bool existoval = false;
        QByteArray obsah;
    };
    QList<TPuvodni> nahrazene;
    const auto vratZpet = [&nahrazene] {
        for (const TPuvodni& p : nahrazene) {
            // The exception is caught per file, so one failed restore does not keep the remaining
            // files from being restored.
            try {
                if (p.existoval)
                    platform::WriteFileAtomically(p.cesta, p.obsah);
                else
                    QFile::remove(p.cesta);
            } catch (const std::exception&) {
            }
        }
    };
    QStringList pripony = kPriponySouboruTabulky;
    pripony << QStringLiteral(".db");
    for (const QString& pripona : pripony) {
        const QString pracovni = platform::ResolveInDir(zAdr, jmeno + pripona);
        if (!QFileInfo::exists(pracovni))
            continue;
        TPuvodni puvodni;
        // The table goes to the very path given, while its companions are looked up beside it in
        // their existing letter case.
        puvodni.cesta = pripona == QLatin1String(".db") ? cil : SPriponou(cil, pripona);
        QFile stary(puvodni.cesta);
        puvodni.existoval = stary.exists();
        // The old bytes of the ".db" are not kept: it comes last, so no later step can fail and
        // call for its return. This spares holding a large table in memory.
        if (puvodni.existoval && pripona != QLatin1String(".db")) {
            if (!stary.open(QIODevice::ReadOnly)) {
                chyba = QStringLiteral("Soubor %1 nelze přečíst.").arg(puvodni.cesta);
                vratZpet();
                return false;
            }
            puvodni.obsah = stary.readAll();
        }
        if (!KopirujSoubor(pracovni, puvodni.cesta, chyba)) {
            vratZpet();
            return false;
        }
        // Noted only after the replacement succeeded, so a rollback touches just the files that
        // were really changed.
        nahrazene << puvodni;
    }
    SmazPracovniKopii(zAdr, jmeno);
    if (adresar.isEmpty())
        QDir().rmdir(zAdr); // the private directory goes when nothing else is in it
    return true;
}

bool SmazSouboryAdresare(const QString& adresar, QString& chyba)
{
    // The blank path is refused because an empty QDir path means the current directory, whose
    // files would be deleted.
    if (adresar.trimmed().isEmpty() || JeKoren(adresar)) {
        chyba = QStringLiteral("Adresář \"%1\" nelze vyprázdnit.").arg(adresar);
        return false;
    }
    bool vse = true;
    const QDir dir(platform::MapPath(adresar));
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (!QFile::remove(f.filePath())) {
            chyba = QStringLiteral("Soubor %1 nelze smazat.").arg(f.filePath());
            vse = false;
        }
    return vse;
}

QString VolnyNazevAdresare(const QString& jmeno)
{
    // If "Data(1)" is a directory and "Data(2)" is not, the result is "Data(2)". Nothing is
    // created here; the caller does that.
    for (int i = 1;; ++i) {
        const QString kandidat = jmeno + QStringLiteral("(%1)").arg(i);
        if (!QFileInfo(platform::MapPath(kandidat)).isDir())
            return kandidat;
    }
}

// A reference is returned so that the chooser can be replaced by assignment, for instance where no
// dialog can be shown; the replacement then serves every later call.
TVyberPHS& VyberSablonyPHS()
{
    static TVyberPHS vyber = [](const QString& start, const QString& titulek) {
        const QString adr = platform::Ui().ChooseDirectory(titulek, start);
        return adr.isEmpty() ? kNicSeNavybralo : adr;
    };
    return vyber;
}

bool ZalozNovyZdroj(const QString& adresar, const QString& adresarProgramu)
{
    const QString cil = platform::MapPath(adresar);
    if (platform::ExistsInDir(cil, QStringLiteral("oddeleni.db"))) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz na přepsání zdroje");
        dotaz.Radek1 = QStringLiteral("Adresář ") + adresar + QStringLiteral(" už obsahuje .DB soubory.");
        dotaz.Radek2 = QStringLiteral("Mám je přepsat ?");
        if (!dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            return false;
    }
    QStringList chyby;
    // PHS is a sibling of the new source, not part of it: for "/data/zdroj" it is "/data/PHS", so
    // sources under one parent share it.
    QDir rodic(cil);
    rodic.cdUp();
    const QString phs = rodic.filePath(QStringLiteral("PHS"));
    if (!QFileInfo(platform::ResolveInDir(rodic.path(), QStringLiteral("PHS"))).isDir()) {
        const QString sablona = VyberSablonyPHS()(QDir(adresarProgramu).filePath(QStringLiteral("PRAZDDATA/PHS")),
                                                  QStringLiteral("U nově založeného zdroje chybí adresář PHS. Vyhledej PHS"));
        // The directory is made even when the choice was cancelled. It then stays empty, and this
        // does not count as an error.
        if (!QDir().mkpath(phs))
            chyby << QStringLiteral("Adresář %1 nelze vytvořit.").arg(phs);
        else if (sablona != kNicSeNavybralo)
            KopirujVsechnySoubory(sablona, phs, chyby);
    }
    // Runs even after a PHS failure, so the message below lists the problems of both copies
    // together.
    KopirujVsechnySoubory(QDir(adresarProgramu).filePath(QStringLiteral("PRAZDDATA/ZDROJ")), cil, chyby);
    if (!chyby.isEmpty()) {
        platform::Ui().Error(QStringLiteral("Nový zdroj dat %1 není úplný:\n").arg(adresar) + chyby.join(QLatin1Char('\n')));
        return false;
    }
    return true;
}

} // namespace forest::ui
