#include "unit/core/ulozenicelku.h"

#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/tabulkyspolu.h"
#include "unit/core/zdroj97.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/directories.h"
#include "platform/fs/lockfile.h"
#include "platform/fs/staletemps.h"
#include "platform/ui/interaction.h"
#include "storage/paradox97/ovr97.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <QList>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace forest {

namespace {

// An entry of a set as a walk that follows no link sees it.
struct TIdentita {
    mode_t Druh = 0; // S_IFMT of the entry; 0 for a directory that could not be walked
    dev_t Zarizeni = 0;
    ino_t Uzel = 0;
    off_t Velikost = 0;
    qint64 Zmena = 0; // the content's last change (ns)
    qint64 Stav = 0;  // the entry's last change (ns)
    bool operator==(const TIdentita&) const = default;
};

qint64 Nanosekundy(const timespec& t) { return qint64(t.tv_sec) * 1000000000 + t.tv_nsec; }

TIdentita IdentitaZ(const struct stat& st)
{
    TIdentita i{mode_t(st.st_mode & S_IFMT), st.st_dev, st.st_ino};
    if (!S_ISDIR(st.st_mode)) { // a folder's own times change with any reader's lock file
        i.Velikost = st.st_size;
        i.Zmena = Nanosekundy(st.st_mtim);
        i.Stav = Nanosekundy(st.st_ctim);
    }
    return i;
}

// What to do with an entry of the walk.
enum class TKrok { Dal, Dovnitr, Konec };
// One entry: the directory it lies in (open), its name there, its path
// relative to the walk's start and what lstat says of it.
using TNavsteva = std::function<TKrok(int adresar, const QByteArray& jmeno, const QString& cesta, const struct stat& st)>;

// Walks the directory open as `fd` (`cesta` relative to the start, empty
// for the start) without following a link: each entry is looked at where
// it lies (fstatat), and a directory is entered only when it is still the
// one looked at. `nezmenena` is called with the path of a directory that
// changed so; false when the walk was stopped there or by `navsteva`.
bool Projdi(int fd, const QString& cesta, const TNavsteva& navsteva, const std::function<bool(const QString&)>& nezmenena)
{
    const std::optional<QList<QByteArray>> nalezena = platform::EntryNames(fd);
    if (!nalezena)
        return nezmenena(cesta);
    QList<QByteArray> jmena = *nalezena;
    std::sort(jmena.begin(), jmena.end());
    for (const QByteArray& jmeno : jmena) {
        const QString kde = cesta.isEmpty() ? QFile::decodeName(jmeno) : cesta + QLatin1Char('/') + QFile::decodeName(jmeno);
        struct stat st;
        if (::fstatat(fd, jmeno.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue; // gone since the listing
        const TKrok krok = navsteva(fd, jmeno, kde, st);
        if (krok == TKrok::Konec)
            return false;
        if (krok != TKrok::Dovnitr || !S_ISDIR(st.st_mode))
            continue;
        const int dfd = ::openat(fd, jmeno.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat otevreny;
        const bool tentyz =
            dfd >= 0 && ::fstat(dfd, &otevreny) == 0 && otevreny.st_dev == st.st_dev && otevreny.st_ino == st.st_ino;
        const bool dal = tentyz ? Projdi(dfd, kde, navsteva, nezmenena) : nezmenena(kde);
        if (dfd >= 0)
            ::close(dfd);
        if (!dal)
            return false;
    }
    return true;
}

// The walk of the directory `adresar` itself (through a link only when
// the caller named one); false when it cannot be opened.
bool ProjdiAdresar(const QString& adresar, const TNavsteva& navsteva, const std::function<bool(const QString&)>& nezmenena)
{
    const int fd = ::open(QFile::encodeName(adresar).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool hotovo = Projdi(fd, QString(), navsteva, nezmenena);
    ::close(fd);
    return hotovo;
}

// What a directory holds, every entry as the walk sees it: any other
// program's write changes it, and so does a file put in another's place.
using TOtisk = std::map<QString, TIdentita>;

TOtisk Otisk(const QString& adresar)
{
    TOtisk otisk;
    ProjdiAdresar(
        adresar,
        [&](int, const QByteArray&, const QString& cesta, const struct stat& st) {
            otisk[cesta] = IdentitaZ(st);
            return TKrok::Dovnitr;
        },
        [&](const QString& cesta) {
            otisk[cesta] = TIdentita{};
            return true;
        });
    return otisk;
}

// Copies the set `zdroj` into `cil`. No link inside it is followed: a
// link there (to a user's private file, to a directory) refuses the copy
// with a message naming it, and so does a file or directory that was put
// in the place of the one listed before it is opened; the set stays as it
// was.
bool Kopiruj(const QString& zdroj, const QString& cil, QString& chyba)
{
    if (!QDir().mkpath(cil)) {
        chyba = QStringLiteral("Adresář %1 nelze vytvořit.").arg(cil);
        return false;
    }
    const QString spolu = QFileInfo(AdresarTabulekSpolu(zdroj)).fileName();
    QString duvod;
    const auto nahrazen = [&](const QString& cesta) {
        duvod = QStringLiteral("Adresář %1 nelze přečíst nebo ho mezitím nahradil odkaz či jiný adresář; celek nebyl uložen.")
                    .arg(QDir(zdroj).filePath(cesta));
        return false;
    };
    const bool hotovo = ProjdiAdresar(
        zdroj,
        [&](int adresar, const QByteArray& jmeno, const QString& cesta, const struct stat& st) {
            if (platform::IsTemporaryFileName(QFile::decodeName(jmeno)))
                return TKrok::Dal; // a writer's temporary or a lock is no part of the set
            if (cesta == spolu)
                return TKrok::Dal; // what a save left of the tables written with its set
            const QString odkud = QDir(zdroj).filePath(cesta);
            if (S_ISLNK(st.st_mode)) {
                duvod = QStringLiteral("V adresáři %1 je odkaz %2; odkazy uvnitř sady se nekopírují, celek nebyl uložen. "
                                       "Odkaz odstraňte nebo ho nahraďte souborem.")
                            .arg(zdroj, odkud);
                return TKrok::Konec;
            }
            const QString kam = QDir(cil).filePath(cesta);
            if (S_ISDIR(st.st_mode)) {
                if (QDir().mkpath(kam))
                    return TKrok::Dovnitr;
                duvod = QStringLiteral("Adresář %1 nelze vytvořit.").arg(kam);
                return TKrok::Konec;
            }
            if (!S_ISREG(st.st_mode)) {
                duvod = QStringLiteral("V adresáři %1 je %2, který není souborem ani adresářem; celek nebyl uložen.")
                            .arg(zdroj, odkud);
                return TKrok::Konec;
            }
            int fd = -1;
            try {
                fd = platform::OpenListedFile(adresar, jmeno, st, odkud);
            } catch (const platform::FileError& e) {
                duvod = QString::fromUtf8(e.what()) + QStringLiteral("; celek nebyl uložen.");
                return TKrok::Konec;
            }
            bool zkopirovano = true;
            try {
                platform::CopyFileAtomically(fd, odkud, kam);
            } catch (const platform::FileError&) {
                zkopirovano = false;
            }
            ::close(fd);
            if (!zkopirovano) {
                duvod = QStringLiteral("Soubor %1 nelze zkopírovat do %2.").arg(odkud, cil);
                return TKrok::Konec;
            }
            return TKrok::Dal;
        },
        nahrazen);
    if (!hotovo)
        chyba = duvod.isEmpty() ? QStringLiteral("Adresář %1 nelze přečíst; celek nebyl uložen.").arg(zdroj) : duvod;
    return hotovo;
}

// Forces the files of a directory and the directory itself to the disk, so
// that the swap never puts in place a set whose blocks are still in memory.
void NaDisk(const QString& adresar)
{
    QDirIterator it(adresar, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList cesty{adresar};
    while (it.hasNext())
        cesty << it.next();
    for (const QString& cesta : cesty) {
        const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

// What an earlier save stopped by a kill left beside the target: a set
// that was never swapped in, an old set that was swapped out; a target
// that the two-step swap left missing gets its old set back. A link under
// either name is refused (false with a message naming it), never followed.
bool UklidPredchozi(const QString& cil, QString& chyba)
{
    for (const QString& vedle : {TUlozeniCelku::AdresarVedle(cil), TUlozeniCelku::AdresarStary(cil)})
        if (platform::IsSymbolicLink(vedle)) {
            chyba = QStringLiteral("Vedle adresáře %1 je odkaz %2; celek nebyl uložen. Odkaz odstraňte nebo přejmenujte.")
                        .arg(cil, vedle);
            return false;
        }
    platform::PutBackIfMissing(cil, TUlozeniCelku::AdresarStary(cil));
    // A set beside never swapped in gives back the tables its save wrote
    // with it.
    if (!VratTabulkySpolu(TUlozeniCelku::AdresarVedle(cil), chyba)) {
        chyba += QStringLiteral("; celek nebyl uložen.");
        return false;
    }
    for (const QString& vedle : {TUlozeniCelku::AdresarVedle(cil), TUlozeniCelku::AdresarStary(cil)})
        if (!platform::RemoveDirectoryTree(vedle)) {
            chyba = QStringLiteral("Adresář %1 z předchozího ukládání nelze odstranit: %2; celek nebyl uložen.")
                        .arg(vedle, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    return true;
}

// The unit code of the set's header row when the set holds compartments;
// nothing for a set without them (a template).
std::optional<qint64> KodCelku(platform::db::TTable& lhc, platform::db::TTable& oddeleni)
{
    lhc.First();
    oddeleni.First();
    if (lhc.Eof() || oddeleni.Eof())
        return std::nullopt;
    return qint64(lhc.FieldByName(QStringLiteral("LHC_KOD")).AsFloat());
}

} // namespace

struct TUlozeniCelku::TStav {
    platform::TLockFile Zamek; // beside the target, held while the save lives
    QString Cil;
    QString Vedle;
    TOtisk Puvodni; // the target's files when they were copied
    std::unique_ptr<storage::TOvr98> Ovr98;
    std::unique_ptr<storage::TOvr> Ovr97;
    std::optional<storage::TUkladaniCelku> Ukladani; // ends before its module
    // The set's tables written in one batch: each table's lock once, its
    // blocks once, one sync a file.
    std::optional<platform::db::TWriteBatch> Davka;
    // The first generation's compartment rows by number, read once: the
    // IDs of those the set held, none known for those this save wrote.
    std::optional<std::map<qint64, std::optional<std::vector<qint64>>>> Oddeleni97;
    bool Hotovo = false;
    bool PonechatVedle = false; // it holds tables not yet put back

    platform::db::TTable& Tabulka(const QString& soubor) { return Ovr98 ? Ovr98->Tabulka(soubor) : Ovr97->Tabulka(soubor); }
    // Closes the set beside; the IDs block of the save ends first.
    void Zavri()
    {
        Ukladani.reset();
        Davka.reset();
        Ovr98.reset();
        Ovr97.reset();
    }
    // A message of the layer names the file beside; the user knows the target.
    QString Cesty(QString text) const { return text.replace(Vedle, Cil); }
    // The batch's rows onto the disk, the unused IDs given back first.
    bool ZapisDavku(QString& chyba)
    {
        Ukladani.reset();
        try {
            if (Davka)
                Davka->Commit();
        } catch (const std::exception& e) {
            chyba = Cesty(QString::fromUtf8(e.what()));
            return false;
        }
        return true;
    }
};

TUlozeniCelku::TUlozeniCelku(TLesniCelek& celek) : celek_(celek) {}

TUlozeniCelku::~TUlozeniCelku() { Skonci(); }

void TUlozeniCelku::Skonci()
{
    if (!stav_)
        return;
    if (!stav_->Hotovo) {
        stav_->Zavri();
        if (stav_->Zamek.Held() && !stav_->PonechatVedle)
            platform::RemoveDirectoryTree(stav_->Vedle);
    }
    stav_.reset(); // the lock file goes with it
}

QString TUlozeniCelku::AdresarVedle(const QString& cil) { return cil + QStringLiteral(".~novy"); }

QString TUlozeniCelku::AdresarStary(const QString& cil) { return cil + QStringLiteral(".~stary"); }

QString TUlozeniCelku::ZamekVedle(const QString& cil) { return platform::TLockFile::PathFor(cil); }

bool TUlozeniCelku::ObnovChybejiciCil(const QString& cil)
{
    const bool vraceno = platform::PutBackIfMissing(cil, AdresarStary(cil));
    // The tables a killed save wrote with a set it did not swap in go back,
    // unless a save into the target runs now (the set beside is the
    // resolved target's, as the save writes it).
    const QString resena = platform::ResolvedTarget(cil);
    struct stat st;
    if (!resena.isEmpty() && ::lstat(QFile::encodeName(AdresarTabulekSpolu(AdresarVedle(resena))).constData(), &st) == 0) {
        platform::TLockFile zamek;
        QString chyba;
        if (zamek.Acquire(ZamekVedle(resena), chyba)) {
            if (VratTabulkySpolu(AdresarVedle(resena), chyba))
                platform::RemoveDirectoryTree(AdresarVedle(resena));
            else
                platform::Ui().Warn(chyba);
        }
    }
    return vraceno;
}

bool TUlozeniCelku::Zacni(const QString& cil, const QString& sablona, QString& chyba, bool prazdny)
{
    const bool zacato = ZacniUvnitr(cil, sablona, chyba, prazdny);
    if (!zacato)
        Skonci(); // nothing left beside the target, the lock let go
    return zacato;
}

bool TUlozeniCelku::ZacniUvnitr(const QString& cil, const QString& sablona, QString& chyba, bool prazdny)
{
    Skonci();
    TLHC* lhc = celek_.LHC();
    if (!lhc) {
        chyba = QStringLiteral("Není načten žádný lesní celek.");
        return false;
    }
    stav_ = std::make_unique<TStav>();
    TStav& s = *stav_;
    // A target that is a link (a network folder, say) is the directory it
    // names: the set is written beside that directory and swapped with it.
    s.Cil = platform::ResolvedTarget(cil);
    if (s.Cil.isEmpty()) {
        chyba = QStringLiteral("Adresář %1 je odkaz na adresář, který neexistuje; celek nebyl uložen.").arg(cil);
        return false;
    }
    s.Vedle = AdresarVedle(s.Cil);
    const QString rodic = QFileInfo(s.Cil).path();
    QDir().mkpath(rodic);
    // One whole save into a target at a time: the lock file beside it is
    // held while this save lives and removed when it ends (the system lets
    // a killed save's lock go; its file is taken over by the next save).
    QString proc;
    if (!s.Zamek.Acquire(ZamekVedle(s.Cil), proc)) {
        chyba = proc.isEmpty() ? QStringLiteral("Do adresáře %1 právě ukládá jiný program; zkuste to prosím znovu.").arg(s.Cil)
                               : proc;
        return false;
    }
    if (!UklidPredchozi(s.Cil, chyba))
        return false;
    if (::mkdir(QFile::encodeName(s.Vedle).constData(), 0777) != 0) {
        // made just now, by this save: nothing another program put there
        chyba = QStringLiteral("Adresář %1 nelze vytvořit: %2; celek nebyl uložen.")
                    .arg(s.Vedle, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    const bool drzi = QFileInfo(s.Cil).isDir() && !QDir(s.Cil).isEmpty();
    const bool plny = drzi && !prazdny;
    if (drzi)
        s.Puvodni = Otisk(s.Cil);
    if (plny && !Kopiruj(s.Cil, s.Vedle, chyba))
        return false;
    if (plny && RozpoznejZdroj(s.Cil) == kZdrojParadox97)
        s.Ovr97 = OtevriCil97(s.Vedle, chyba);
    else if (!plny && JeSadaPrvniGenerace(sablona))
        s.Ovr97 = Kopiruj(sablona, s.Vedle, chyba) ? OtevriCil97(s.Vedle, chyba) : nullptr;
    else
        s.Ovr98 = TLesniCelek::OtevriCil(s.Vedle, sablona, chyba);
    if (!s.Ovr97 && !s.Ovr98) {
        chyba = s.Cesty(chyba);
        return false;
    }
    s.Davka.emplace(s.Vedle);
    try {
        const std::optional<qint64> kod = KodCelku(s.Tabulka(QStringLiteral("LHC.DB")), s.Tabulka(QStringLiteral("ODDELENI.DB")));
        if (kod && *kod != lhc->LHC_KOD) {
            chyba = QStringLiteral("Adresář %1 obsahuje jiný lesní celek (%2); celek %3 do něj nelze uložit.")
                        .arg(s.Cil)
                        .arg(*kod)
                        .arg(lhc->LHC_KOD);
            return false;
        }
    } catch (const std::exception& e) {
        chyba = s.Cesty(QStringLiteral("Sadu v adresáři %1 nelze přečíst: %2").arg(s.Cil, QString::fromUtf8(e.what())));
        return false;
    }
    if (!UlozHlavicku(chyba))
        return false;
    if (s.Ovr98)
        s.Ukladani.emplace(*s.Ovr98); // IDs in blocks that span compartments
    return true;
}

bool TUlozeniCelku::UlozHlavicku(QString& chyba)
{
    TStav& s = *stav_;
    const bool ulozeno = s.Ovr98 ? celek_.UlozHlavickuDo(*s.Ovr98, chyba) : UlozHlavickuDo97(*celek_.LHC(), *s.Ovr97, chyba);
    if (!ulozeno)
        chyba = s.Cesty(chyba);
    return ulozeno;
}

bool TUlozeniCelku::UlozOddeleni(TOddeleni& oddeleni, QString& chyba)
{
    TStav& s = *stav_;
    bool ulozeno = false;
    if (s.Ovr98) {
        ulozeno = celek_.UlozOddeleniDo(oddeleni, *s.Ovr98, chyba);
    } else {
        // The compartment of that number goes first: the set is the copy
        // beside the target, given up whole when the save fails.
        try {
            platform::db::TTable& t = s.Ovr97->Tabulka(QStringLiteral("ODDELENI.DB"));
            // The rows of the compartment `odd` (every one for none).
            const auto radky = [&t](std::optional<qint64> odd) {
                std::map<qint64, std::optional<std::vector<qint64>>> podle;
                const platform::db::TField& cislo = t.FieldByName(QStringLiteral("ODD"));
                const platform::db::TField& id = t.FieldByName(QStringLiteral("ID"));
                for (t.First(); !t.Eof(); t.Next())
                    if (!odd || cislo.AsInteger() == *odd) {
                        auto& r = podle[cislo.AsInteger()];
                        if (!r)
                            r.emplace();
                        r->push_back(qint64(id.AsFloat()));
                    }
                return podle;
            };
            if (!s.Oddeleni97)
                s.Oddeleni97 = radky(std::nullopt);
            auto drzene = s.Oddeleni97->find(oddeleni.ODD);
            if (drzene != s.Oddeleni97->end()) {
                // A number this save wrote before is looked for again.
                const std::vector<qint64> ids =
                    drzene->second ? *drzene->second : radky(oddeleni.ODD)[oddeleni.ODD].value_or(std::vector<qint64>());
                for (const qint64 id : ids)
                    s.Ovr97->SmazRadek(QStringLiteral("ODDELENI.DB"), id);
            }
        } catch (const std::exception& e) {
            chyba = s.Cesty(QStringLiteral("Oddělení %1 nelze nahradit: %2").arg(oddeleni.ODD).arg(QString::fromUtf8(e.what())));
            return false;
        }
        ulozeno = UlozOddeleniDo97(oddeleni, *s.Ovr97, chyba);
        if (ulozeno)
            (*s.Oddeleni97)[oddeleni.ODD] = std::nullopt;
    }
    if (!ulozeno)
        chyba = s.Cesty(chyba);
    return ulozeno;
}

bool TUlozeniCelku::Dokonci(QString& chyba, const TZapisSpolu& spolu)
{
    TStav& s = *stav_;
    if (!s.ZapisDavku(chyba))
        return false;
    s.Zavri();
    NaDisk(s.Vedle);
    const bool existuje = QFileInfo(s.Cil).isDir();
    if (existuje && Otisk(s.Cil) != s.Puvodni) {
        chyba = QStringLiteral("Sadu v adresáři %1 mezitím změnil jiný program; celek nebyl uložen.").arg(s.Cil);
        return false;
    }
    // The tables written with the set commit now, what they overwrite kept
    // in the set beside: from here the swap decides for both.
    if (spolu && !spolu([&](const QStringList& tabulky, QString& c) { return ZachovejTabulkySpolu(s.Vedle, tabulky, c); },
                        chyba))
        return false;
    // In one step where the file system can (the old set then beside, and
    // removed); else in two renames through CIL.~stary, and a kill between
    // them leaves the old set there, put back at the next open or save.
    QString stara;
    if (!platform::ExchangeDirectories(s.Vedle, s.Cil, AdresarStary(s.Cil), stara)) {
        chyba = QStringLiteral("Uloženou sadu nelze přesunout do adresáře %1: %2")
                    .arg(s.Cil, QString::fromLocal8Bit(std::strerror(errno)));
        QString vraceni;
        if (!VratTabulkySpolu(s.Vedle, vraceni)) {
            // kept for the next open of the unit or save, which put them back
            s.PonechatVedle = true;
            chyba += QStringLiteral(". ") + vraceni + QStringLiteral("; vrátí je příští otevření celku.");
        }
        return false;
    }
    s.Hotovo = true;
    platform::RemoveDirectoryTree(AdresarTabulekSpolu(s.Cil));
    if (!stara.isEmpty())
        platform::RemoveDirectoryTree(stara);
    NaDisk(QFileInfo(s.Cil).path());
    stav_.reset(); // the lock file goes
    return true;
}

} // namespace forest
