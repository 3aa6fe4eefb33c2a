#pragma once
// "Data z registrační průměrky HAGLOV ": a stand's caliper records mapped
// onto the program's species and read into tally records, then stored
// under a new key; and the Vornask mapping window, which no command opens.
#include "programs/pastov/prumerky/formaty.h"
#include "programs/pastov/prumerky/import.h"
#include "programs/pastov/prumerky/okna/mapovani.h"

#include "programs/pastov/core/porost.h"

#include <functional>

namespace pastov::prumerky {

class TFMantSerial;

// Where an import's stand goes: the notebook's class layout, and the stand
// database, which stores it under a new key of the stand list and answers it.
struct TCilImportu {
    TVrstvaTrid Vrstva;
    std::function<int(const TManualy225& porost)> UlozNovyPorost;
};

class TPrumerka : public TMapovaniDrevin {
    Q_OBJECT
public:
    TPrumerka(QString ini, TCilImportu cil, QWidget* parent = nullptr);

    void AfterCreate();
    // The file's stands found: one is converted and listed at once (the
    // single-stand mark), several are converted for the storing window.
    // False when the file cannot be read.
    bool NactiSouborPrumerky(const QString& soubor);
    // The serial reader shown; with OK and a dump read, its records
    // converted. True when records came.
    bool CteniZPortu(TFMantSerial& ctecka);
    // The grid filled from records.
    void NaplnDreviny(const QStringList& zaznamy);
    // The stand of the storing window that OK takes (several stands).
    void NastavPorost(int index) { indexPorostu_ = index; }

    TPrevodnik& Prevodnik() { return prevodnik_; }
    bool JedenPorost() const { return jedenPorost_; }
    bool ZPortu() const { return zPortu_; }
    // The stand OK read and stored, with the key it got.
    const TManualy225& Porost() const { return porost_; }
    int Klic() const { return klic_; }
    bool PrevzatoZPrumerky = false;

private:
    void Potvrd();
    QStringList ZaznamyPorostu() const;

    TCilImportu cil_;
    TPrevodnik prevodnik_;
    bool jedenPorost_ = false;
    bool zPortu_ = false;
    int indexPorostu_ = 0;
    TManualy225 porost_;
    int klic_ = 0;
};

class TFPrumVornask : public TMapovaniDrevin {
    Q_OBJECT
public:
    explicit TFPrumVornask(QString ini, QWidget* parent = nullptr);
    // Column 1 from [KodyDrevin] for the names in column 0.
    void Ukaz(const QStringList& jmena);
};

} // namespace pastov::prumerky
