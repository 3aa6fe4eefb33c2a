#include "programs/sorvek/calculation/worktable.h"

#include "programs/sorvek/calculation/unfinished.h"

#include "platform/db/faultpoints.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/directories.h"
#include "platform/fs/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QScopeGuard>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace sorvek {

using platform::db::TFieldType;

namespace {

std::map<QString, std::chrono::nanoseconds>* casyZapisu = nullptr;
int hloubkaMereni = 0;

// The processor time of the calling thread: what a step costs, whatever
// else runs on the machine.
std::chrono::nanoseconds CasVlakna()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
}

// Adds the processor time of one step of a table to its entry, when measuring.
class TMereni {
public:
    explicit TMereni(const QString& soubor) : meri_(casyZapisu != nullptr)
    {
        if (meri_ && hloubkaMereni++ == 0) {
            soubor_ = &soubor;
            od_ = CasVlakna();
        }
    }
    ~TMereni()
    {
        if (!meri_)
            return;
        --hloubkaMereni;
        if (soubor_ && casyZapisu)
            (*casyZapisu)[*soubor_] += CasVlakna() - od_;
    }

private:
    bool meri_;
    const QString* soubor_ = nullptr;
    std::chrono::nanoseconds od_{0};
};

// The table whose row TPracovniTabulka::Radek is filling.
thread_local TPracovniTabulka* plnena = nullptr;

// The file of the table `zaklad` with `pripona` in `adresar`, as it is
// written there in whatever letter case; empty when there is none.
QString SouborTabulky(const QString& adresar, const QString& zaklad, const QString& pripona)
{
    const QString cesta = platform::ResolveInDir(adresar, zaklad + pripona);
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

// Removes the files of the table from its calculation's folder, open as
// `slozka` (what a calculation stopped earlier left, or what the keying
// kept beside); a link among them goes itself, nothing it names is touched.
void UklidSlozkuVypoctu(int slozka, const QString& zaklad)
{
    const std::optional<QList<QByteArray>> vsechna = platform::EntryNames(slozka);
    if (!vsechna)
        return;
    QList<QByteArray> jmena;
    for (const QByteArray& jmeno : *vsechna)
        if (QFile::decodeName(jmeno).startsWith(zaklad + QLatin1Char('.'), Qt::CaseInsensitive))
            jmena << jmeno;
    for (const QByteArray& jmeno : jmena) {
        struct stat st;
        if (::fstatat(slozka, jmeno.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(st.st_mode))
            ::unlinkat(slozka, jmeno.constData(), 0);
    }
}

// Why `st` (of the name `slozka`, not followed) is not a calculation's
// folder of this user; empty when it is.
QString CiziSlozka(const struct stat& st, const QString& slozka)
{
    const QString nazev = QDir::toNativeSeparators(slozka);
    if (S_ISLNK(st.st_mode))
        return QStringLiteral("na místě složky výpočtu %1 je odkaz").arg(nazev);
    if (!S_ISDIR(st.st_mode))
        return QStringLiteral("na místě složky výpočtu %1 je soubor").arg(nazev);
    if (st.st_uid != ::geteuid())
        return QStringLiteral("složka výpočtu %1 patří jinému uživateli").arg(nazev);
    return {};
}

[[noreturn]] void Odmitni(const QString& duvod)
{
    throw std::runtime_error((duvod + QStringLiteral("; tabulka se nepočítala a na tom místě se nic nezměnilo. Prověřte, co "
                                                     "tam je, odstraňte to a spusťte výpočet znovu."))
                                 .toStdString());
}

[[noreturn]] void SelhaniSlozky(const char* co, const QString& slozka, int chyba)
{
    throw std::runtime_error(QStringLiteral("složku %1 nelze %2: %3")
                                 .arg(QDir::toNativeSeparators(slozka), QLatin1String(co),
                                      QString::fromLocal8Bit(std::strerror(chyba)))
                                 .toStdString());
}

} // namespace

platform::db::TField& PoleRadku(platform::db::TTable& t, const char* pole)
{
    if (plnena && &plnena->tabulka_ == &t)
        return plnena->Pole(pole);
    return t.FieldByName(QLatin1String(pole));
}

platform::db::TField& TPracovniTabulka::Pole(const char* jmeno)
{
    for (const auto& [j, f] : pole_)
        if (j == jmeno)
            return *f;
    platform::db::TField& f = tabulka_.FieldByName(QLatin1String(jmeno));
    pole_.emplace_back(jmeno, &f);
    return f;
}

void MerZapisTabulek(std::map<QString, std::chrono::nanoseconds>* casy)
{
    casyZapisu = casy;
    hloubkaMereni = 0;
}

TPracovniTabulka::TPracovniTabulka(const QString& adresar, const QString& soubor) : adresar_(adresar), soubor_(soubor)
{
    tabulka_.SetName(QFileInfo(soubor).completeBaseName());
    tabulka_.SetDatabaseName(adresar);
    tabulka_.SetTableName(soubor);
    tabulka_.SetTableType(platform::db::TTableType::ttParadox);
}

TPracovniTabulka::~TPracovniTabulka()
{
    try {
        tabulka_.Close();
        davka_.reset();
    } catch (...) {
    }
}

TPracovniTabulka& TPracovniTabulka::Text(const QString& pole, int delka)
{
    tabulka_.FieldDefs().Add(pole, TFieldType::ftString, delka);
    return *this;
}
TPracovniTabulka& TPracovniTabulka::Cislo(const QString& pole)
{
    tabulka_.FieldDefs().Add(pole, TFieldType::ftFloat);
    return *this;
}
TPracovniTabulka& TPracovniTabulka::Kratke(const QString& pole)
{
    tabulka_.FieldDefs().Add(pole, TFieldType::ftSmallint);
    return *this;
}
TPracovniTabulka& TPracovniTabulka::Dlouhe(const QString& pole)
{
    tabulka_.FieldDefs().Add(pole, TFieldType::ftInteger);
    return *this;
}

TPracovniTabulka& TPracovniTabulka::Logicke(const QString& pole)
{
    tabulka_.FieldDefs().Add(pole, TFieldType::ftBoolean);
    return *this;
}
TPracovniTabulka& TPracovniTabulka::Klic(const QString& pole)
{
    tabulka_.IndexDefs().Add(QString(), pole, platform::db::ixPrimary);
    return *this;
}

void TPracovniTabulka::Selhani(const std::exception& e) const
{
    throw EVypocet(QStringLiteral("Tabulku %1 nelze zapsat do %2: %3")
                       .arg(soubor_, QDir::toNativeSeparators(adresar_), QString::fromUtf8(e.what())));
}

void TPracovniTabulka::PripravSlozku(const QString& slozka)
{
    const QByteArray cesta = QFile::encodeName(slozka);
    struct stat st;
    const bool byla = ::lstat(cesta.constData(), &st) == 0;
    if (!byla && errno != ENOENT)
        SelhaniSlozky("prověřit", slozka, errno);
    if (byla)
        if (const QString duvod = CiziSlozka(st, slozka); !duvod.isEmpty())
            Odmitni(duvod);
    platform::db::faults::BeforeWrite(slozka);
    // Made here, not through any link: what is found there afterwards must
    // be the directory made (or the one checked above).
    if (!byla && ::mkdir(cesta.constData(), 0700) != 0)
        SelhaniSlozky("vytvořit", slozka, errno);
    const int fd = ::open(cesta.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat otevrena;
    if (fd < 0 || ::fstat(fd, &otevrena) != 0 || (!byla && ::lstat(cesta.constData(), &st) != 0) ||
        otevrena.st_dev != st.st_dev || otevrena.st_ino != st.st_ino) {
        if (fd >= 0)
            ::close(fd);
        struct stat nyni;
        const QString duvod = ::lstat(cesta.constData(), &nyni) == 0 ? CiziSlozka(nyni, slozka) : QString();
        Odmitni(duvod.isEmpty() ? QStringLiteral("složku výpočtu %1 mezitím nahradilo něco jiného").arg(QDir::toNativeSeparators(slozka))
                                : duvod);
    }
    if (const QString duvod = CiziSlozka(otevrena, slozka); !duvod.isEmpty()) {
        ::close(fd);
        Odmitni(duvod);
    }
    // A folder an earlier calculation left is closed to others and emptied
    // of the table's files.
    if ((otevrena.st_mode & 07777) != 0700)
        ::fchmod(fd, 0700);
    UklidSlozkuVypoctu(fd, QFileInfo(soubor_).completeBaseName());
    ::close(fd);
    zarizeni_ = otevrena.st_dev;
    uzel_ = otevrena.st_ino;
}

void TPracovniTabulka::OverSlozku(const QString& slozka) const
{
    struct stat st;
    if (::lstat(QFile::encodeName(slozka).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_dev != zarizeni_ ||
        st.st_ino != uzel_)
        Odmitni(QStringLiteral("složku výpočtu %1 mezitím nahradilo něco jiného; stará tabulka zůstala, jak byla")
                    .arg(QDir::toNativeSeparators(slozka)));
}

void TPracovniTabulka::Vytvor()
{
    const TMereni mereni(soubor_);
    try {
        // The new table is built in the calculation's folder beside the old
        // one, which stays as it is until the new one is whole.
        const QString slozka = SlozkaVypoctu(QDir(adresar_).filePath(soubor_));
        PripravSlozku(slozka);
        pole_.clear();
        tabulka_.SetDatabaseName(slozka);
        tabulka_.SetExclusive(true);
        tabulka_.CreateTable();
        tabulka_.Open();
        davka_.emplace(tabulka_.FilePath());
    } catch (const std::exception& e) {
        Selhani(e);
    }
}

void TPracovniTabulka::Vymen()
{
    // The index first, then the table: a kill between them leaves the old
    // table with an index the next writable open lays out again, and the
    // folder that says the calculation did not finish.
    const QString slozka = tabulka_.DatabaseName();
    const QString zaklad = QFileInfo(soubor_).completeBaseName();
    OverSlozku(slozka);
    for (const QString& pripona : {QStringLiteral(".PX"), QStringLiteral(".DB")}) {
        const QString nova = SouborTabulky(slozka, zaklad, pripona);
        QString stara = SouborTabulky(adresar_, zaklad, pripona);
        if (nova.isEmpty()) {
            if (!stara.isEmpty()) {
                platform::db::faults::BeforeWrite(stara);
                QFile::remove(stara);
            }
            continue;
        }
        if (stara.isEmpty())
            stara = QDir(adresar_).filePath(QFileInfo(nova).fileName());
        platform::db::faults::BeforeWrite(stara);
        platform::ReplaceFileAtomically(nova, stara);
    }
    platform::db::faults::BeforeWrite(slozka);
    const int fd = ::open(QFile::encodeName(slozka).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_dev == zarizeni_ && st.st_ino == uzel_)
        UklidSlozkuVypoctu(fd, zaklad);
    if (fd >= 0)
        ::close(fd);
    QDir().rmdir(slozka);
    tabulka_.SetDatabaseName(adresar_);
}

void TPracovniTabulka::Radek(const std::function<void(platform::db::TTable&)>& vypln)
{
    const TMereni mereni(soubor_);
    TPracovniTabulka* const drive = std::exchange(plnena, this);
    const auto obnov = qScopeGuard([drive] { plnena = drive; });
    try {
        tabulka_.Append();
        vypln(tabulka_);
        tabulka_.Post();
        ++radku_;
    } catch (const std::exception& e) {
        Selhani(e);
    }
}

int TPracovniTabulka::Zavri(const QString& klic)
{
    const TMereni mereni(soubor_);
    try {
        // The rows and the keying are written into the folder only while it
        // is still the one made ready.
        if (uzel_ != 0 && tabulka_.DatabaseName() != adresar_)
            OverSlozku(tabulka_.DatabaseName());
        if (davka_) {
            davka_->Commit();
            davka_.reset();
        }
        pole_.clear();
        tabulka_.Close();
        tabulka_.SetExclusive(false);
        if (!klic.isEmpty())
            tabulka_.AddIndex(QString(), klic, platform::db::ixPrimary);
        Vymen();
    } catch (const std::exception& e) {
        Selhani(e);
    }
    return radku_;
}

} // namespace sorvek
