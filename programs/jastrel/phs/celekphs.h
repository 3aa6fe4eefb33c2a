#pragma once
// The unit whose management-set rules the editor edits: opened from its
// data directory, its PHS directory, its rules loaded as the window shows
// them, its description.

#include <QString>
#include <QStringList>

#include <memory>

namespace forest {
class TCiselVardo;
class TLesniCelek;
} // namespace forest

namespace jastrel {

struct TCelekPHS {
    std::unique_ptr<forest::TLesniCelek> Celek;
    forest::TCiselVardo* Kontejner = nullptr;
    QString AdresarPHS;
    QString AdresarCiselniku;
    QStringList Popis;
    TCelekPHS();
    ~TCelekPHS();
    TCelekPHS(TCelekPHS&&) noexcept;
    TCelekPHS& operator=(TCelekPHS&&) noexcept;
};

// Opens the unit in `zdroj` for writing (settings from `nastaveni`, code
// lists from `ciselnik`, default CISELNIK beside the program) and loads its
// rules when HsPhs.Vrd is there (else the sets stay empty) and its
// description. False with a Czech message: a directory without data ("V
// adresáři … nejsou data LHP."), a unit without a PHS directory.
bool OtevriCelekPHS(const QString& zdroj, const QString& nastaveni, const QString& ciselnik, TCelekPHS& celek,
                    QString& chyba);

} // namespace jastrel
