#pragma once
// What the window and the headless run share: the program directory and its
// code lists, the unit opened from a data directory, and the settings of a
// calculation of that unit.
#include "programs/sorvek/calculation/driver.h"
#include "programs/sorvek/calculation/validity.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace forest {
class TLesniCelek;
}

namespace sorvek {

class TSestavy;

struct TVolby {
    bool SKurou = false;       // volumes over bark
    bool DoExcelu = true;
    bool DoRTF = true;
    int Induktivni32e = -1;    // -1: as Sorvek.ini says
};

class TRelace {
public:
    // `program`: the program's directory (vzv.ini, Ciselnik, prumzakm).
    explicit TRelace(QString program);
    ~TRelace();
    // The code-list directory, or the Czech message why there is none.
    bool NajdiCiselnik(QString& chyba);
    // Opens the unit of `data`: false with the Czech message.
    bool Otevri(const QString& data, QString& chyba);
    // The message of the open unit's corrected validity; empty when its
    // dates were right.
    const QString& HlaseniPlatnosti() const { return hlaseniPlatnosti_; }
    // Deletes the work tables and Sorvek.ini of the open unit.
    void ZrusPracovniSoubory() const;
    // vzv.ini [DATABASE] "DATA_OBECNE", where the directory choice starts.
    QString DataObecne() const;
    // The settings of a calculation of the open unit.
    TNastaveniVypoctu Nastaveni(const TVolby& volby) const;
    forest::TLesniCelek& Celek() { return *celek_; }
    // The context of the printouts of the open unit, filled anew: the
    // directories, the unit's code, name and validity years, the language.
    TSestavy& Sestavy();
    const QString& Data() const { return data_; }
    const QString& Program() const { return program_; }

private:
    QString program_, ciselnik_, data_;
    TPlatnost platnost_;
    QString hlaseniPlatnosti_;
    bool verzeProKravnik_ = false; // read once, when the unit is opened
    std::unique_ptr<forest::TLesniCelek> celek_;
    std::unique_ptr<TSestavy> sestavy_;
};

} // namespace sorvek
