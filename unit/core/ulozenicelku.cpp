#include "unit/core/ulozenicelku.h"

#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/zdroj97.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "storage/paradox97/ovr97.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <map>
#include <optional>
#include <vector>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace forest {

namespace {

QString AdresarStary(const QString& cil) { return cil + QStringLiteral(".~stary"); }

// What a directory's files are: any other program's write changes it.
using TOtisk = std::map<QString, std::pair<qint64, qint64>>;

TOtisk Otisk(const QString& adresar)
{
    TOtisk otisk;
    QDirIterator it(adresar, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        otisk[QDir(adresar).relativeFilePath(f.filePath())] = {f.size(), f.lastModified().toMSecsSinceEpoch()};
    }
    return otisk;
}

bool Kopiruj(const QString& zdroj, const QString& cil, QString& chyba)
{
    if (!QDir().mkpath(cil)) {
        chyba = QStringLiteral("Adresář %1 nelze vytvořit.").arg(cil);
        return false;
    }
    QDirIterator it(zdroj, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f = it.nextFileInfo();
        const QString kam = QDir(cil).filePath(QDir(zdroj).relativeFilePath(f.absoluteFilePath()));
        const bool hotovo = f.isDir() ? QDir().mkpath(kam) : QFile::copy(f.filePath(), kam);
        if (!hotovo) {
            chyba = QStringLiteral("Soubor %1 nelze zkopírovat do %2.").arg(f.filePath(), cil);
            return false;
        }
    }
    return true;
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
        const int fd = ::open(QFile::encodeName(cesta).constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
}

bool Prejmenuj(const QString& z, const QString& na)
{
    return std::rename(QFile::encodeName(z).constData(), QFile::encodeName(na).constData()) == 0;
}

// Exchanges two directories in one step; false when the file system cannot.
bool Vymen(const QString& a, const QString& b)
{
    return ::renameat2(AT_FDCWD, QFile::encodeName(a).constData(), AT_FDCWD, QFile::encodeName(b).constData(),
                       RENAME_EXCHANGE) == 0;
}

// What an earlier save stopped by a kill left beside the target: a set
// that was never swapped in, an old set that was swapped out; a target
// that the two-step swap left missing gets its old set back.
void UklidPredchozi(const QString& cil)
{
    if (!QFileInfo::exists(cil) && QFileInfo(AdresarStary(cil)).isDir())
        Prejmenuj(AdresarStary(cil), cil);
    QDir(TUlozeniCelku::AdresarVedle(cil)).removeRecursively();
    QDir(AdresarStary(cil)).removeRecursively();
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
    ~TStav()
    {
        if (Zamek >= 0)
            ::close(Zamek); // the lock goes with it
    }
    int Zamek = -1; // the lock file beside the target, held
    QString Cil;
    QString Vedle;
    TOtisk Puvodni; // the target's files when they were copied
    std::unique_ptr<storage::TOvr98> Ovr98;
    std::unique_ptr<storage::TOvr> Ovr97;
    std::optional<storage::TUkladaniCelku> Ukladani; // ends before its module
    // The set's tables written in one batch: each table's lock once, its
    // blocks once, one sync a file.
    std::optional<platform::db::TWriteBatch> Davka;
    bool Hotovo = false;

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

TUlozeniCelku::~TUlozeniCelku()
{
    if (!stav_ || stav_->Hotovo)
        return;
    stav_->Zavri();
    QDir(stav_->Vedle).removeRecursively();
}

QString TUlozeniCelku::AdresarVedle(const QString& cil) { return cil + QStringLiteral(".~novy"); }

QString TUlozeniCelku::ZamekVedle(const QString& cil) { return cil + QStringLiteral(".~zamek"); }

bool TUlozeniCelku::Zacni(const QString& cil, const QString& sablona, QString& chyba, bool prazdny)
{
    TLHC* lhc = celek_.LHC();
    if (!lhc) {
        chyba = QStringLiteral("Není načten žádný lesní celek.");
        return false;
    }
    stav_ = std::make_unique<TStav>();
    TStav& s = *stav_;
    s.Cil = QDir::cleanPath(QFileInfo(cil).absoluteFilePath());
    s.Vedle = AdresarVedle(s.Cil);
    // One whole save into a target at a time: the lock file beside it is
    // held while this save lives (the system lets it go with a killed one).
    QDir().mkpath(QFileInfo(s.Cil).path());
    const int zamek = ::open(QFile::encodeName(ZamekVedle(s.Cil)).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (zamek < 0 || ::flock(zamek, LOCK_EX | LOCK_NB) != 0) {
        if (zamek >= 0)
            ::close(zamek);
        chyba = QStringLiteral("Do adresáře %1 právě ukládá jiný program; zkuste to prosím znovu.").arg(s.Cil);
        stav_.reset(); // what lies beside the target is the other save's
        return false;
    }
    s.Zamek = zamek;
    UklidPredchozi(s.Cil);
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
            std::vector<qint64> radky;
            for (t.First(); !t.Eof(); t.Next())
                if (t.FieldByName(QStringLiteral("ODD")).AsInteger() == oddeleni.ODD)
                    radky.push_back(qint64(t.FieldByName(QStringLiteral("ID")).AsFloat()));
            for (const qint64 id : radky)
                s.Ovr97->SmazRadek(QStringLiteral("ODDELENI.DB"), id);
        } catch (const std::exception& e) {
            chyba = s.Cesty(QStringLiteral("Oddělení %1 nelze nahradit: %2").arg(oddeleni.ODD).arg(QString::fromUtf8(e.what())));
            return false;
        }
        ulozeno = UlozOddeleniDo97(oddeleni, *s.Ovr97, chyba);
    }
    if (!ulozeno)
        chyba = s.Cesty(chyba);
    return ulozeno;
}

bool TUlozeniCelku::Dokonci(QString& chyba)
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
    bool vymeneno = false;
    if (!existuje || QDir(s.Cil).isEmpty()) {
        QDir().rmdir(s.Cil);
        vymeneno = Prejmenuj(s.Vedle, s.Cil);
    } else if (Vymen(s.Vedle, s.Cil)) {
        vymeneno = true;
        QDir(s.Vedle).removeRecursively(); // now the old set
    } else if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) {
        // Two renames: a kill between them leaves the old set beside the
        // missing target, put back by the next save.
        vymeneno = Prejmenuj(s.Cil, AdresarStary(s.Cil)) && Prejmenuj(s.Vedle, s.Cil);
        if (vymeneno)
            QDir(AdresarStary(s.Cil)).removeRecursively();
        else if (!QFileInfo::exists(s.Cil))
            Prejmenuj(AdresarStary(s.Cil), s.Cil);
    }
    if (!vymeneno) {
        chyba = QStringLiteral("Uloženou sadu nelze přesunout do adresáře %1: %2")
                    .arg(s.Cil, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    s.Hotovo = true;
    NaDisk(QFileInfo(s.Cil).path());
    return true;
}

} // namespace forest
