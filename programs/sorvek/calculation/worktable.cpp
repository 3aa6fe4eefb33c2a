#include "programs/sorvek/calculation/worktable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <time.h>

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

void TPracovniTabulka::PridejKlic(const QString& pole)
{
    const TMereni mereni(soubor_);
    try {
        tabulka_.AddIndex(QString(), pole, platform::db::ixPrimary);
    } catch (const std::exception& e) {
        Selhani(e);
    }
}

void TPracovniTabulka::Selhani(const std::exception& e) const
{
    throw EVypocet(QStringLiteral("Tabulku %1 nelze zapsat do %2: %3")
                       .arg(soubor_, QDir::toNativeSeparators(adresar_), QString::fromUtf8(e.what())));
}

void TPracovniTabulka::Vytvor()
{
    const TMereni mereni(soubor_);
    try {
        // A damaged table left from before is replaced, whatever its state.
        const QString zaklad = QFileInfo(soubor_).completeBaseName();
        const QDir dir(adresar_);
        for (const QString& jmeno : dir.entryList({zaklad + QStringLiteral(".*")}, QDir::Files))
            for (const QString& pripona : {QStringLiteral(".DB"), QStringLiteral(".PX")})
                if (jmeno.compare(zaklad + pripona, Qt::CaseInsensitive) == 0)
                    QFile::remove(dir.filePath(jmeno));
        pole_.clear();
        tabulka_.SetExclusive(true);
        tabulka_.CreateTable();
        tabulka_.Open();
        davka_.emplace(tabulka_.FilePath());
    } catch (const std::exception& e) {
        Selhani(e);
    }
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

int TPracovniTabulka::Zavri()
{
    const TMereni mereni(soubor_);
    try {
        if (davka_) {
            davka_->Commit();
            davka_.reset();
        }
        pole_.clear();
        tabulka_.Close();
        tabulka_.SetExclusive(false);
    } catch (const std::exception& e) {
        Selhani(e);
    }
    return radku_;
}

} // namespace sorvek
