#include "programs/sorvek/calculation/worktable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace sorvek {

using platform::db::TFieldType;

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
    try {
        // A damaged table left from before is replaced, whatever its state.
        const QString zaklad = QFileInfo(soubor_).completeBaseName();
        for (const QString& pripona : {QStringLiteral(".DB"), QStringLiteral(".PX")}) {
            const QDir dir(adresar_);
            for (const QString& jmeno : dir.entryList(QDir::Files))
                if (jmeno.compare(zaklad + pripona, Qt::CaseInsensitive) == 0)
                    QFile::remove(dir.filePath(jmeno));
        }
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
    try {
        if (davka_) {
            davka_->Commit();
            davka_.reset();
        }
        tabulka_.Close();
        tabulka_.SetExclusive(false);
    } catch (const std::exception& e) {
        Selhani(e);
    }
    return radku_;
}

} // namespace sorvek
