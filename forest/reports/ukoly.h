#pragma once
// The plan task lists by administration unit and district, and the planned
// felling volumes by species and age class.
#include "forest/reports/seznametazi.h"

namespace forest {

class TUkoly : public TSeznEtazi {
    VARDO_CLASS(TUkoly, TSeznEtazi)
public:
    qint32 NSprava = 0;
    qint32 NRevir = 0;
    qint32 NVEK = 0;
    qint32 NPROC_HS = 0;
    qint32 NZAS_CEL = 0;
    double NPlochaTezby = 0;
    qint32 NObjemTezby = 0;
    qint32 NNalehavost = 0;
    qint32 NNasobnost = 0;
    QString NTypZasahu;
    QString NSpravaRevir() const;
};

// The five task sets: one row class, one table layout.
class TUkolyMN : public TSestavaMN {
    VARDO_CLASS(TUkolyMN, TSestavaMN)
public:
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
    // The rows of one storey (Ukol for each).
    virtual void PridejUkoly(const TPoziceEtaze&) {}
    // A task row of the storey with its intervention values.
    void Ukol(const TPoziceEtaze& p, double plocha, qint32 objem, const QString& nalehavost, qint32 nasobnost,
              const QString& zasah = {});
    // Thinnings of any age, resp. up to or over 40 years.
    void Vychova(const TPoziceEtaze& p);
    QString nazevPrubehu_;
    bool sloupecZasahu_ = false;
};

class TUkolyTezbyMN : public TUkolyMN {
    VARDO_CLASS(TUkolyTezbyMN, TUkolyMN)
public:
    TUkolyTezbyMN();

protected:
    void PridejUkoly(const TPoziceEtaze& p) override;
};

class TUkolyTVMN : public TUkolyMN {
    VARDO_CLASS(TUkolyTVMN, TUkolyMN)
public:
    TUkolyTVMN();

protected:
    void PridejUkoly(const TPoziceEtaze& p) override;
};

class TUkolyTVDo40MN : public TUkolyMN {
    VARDO_CLASS(TUkolyTVDo40MN, TUkolyMN)
public:
    TUkolyTVDo40MN();

protected:
    void PridejUkoly(const TPoziceEtaze& p) override;
};

class TUkolyTVNad40MN : public TUkolyMN {
    VARDO_CLASS(TUkolyTVNad40MN, TUkolyMN)
public:
    TUkolyTVNad40MN();

protected:
    void PridejUkoly(const TPoziceEtaze& p) override;
};

class TUkolyProrezMN : public TUkolyMN {
    VARDO_CLASS(TUkolyProrezMN, TUkolyMN)
public:
    TUkolyProrezMN();

protected:
    void PridejUkoly(const TPoziceEtaze& p) override;
};

class TKubikyTezbyDleDrevin : public framework::TOwnerEntity {
    VARDO_CLASS(TKubikyTezbyDleDrevin, TOwnerEntity)
public:
    QString Drev;
    qint32 Vek_st = 0;
    qint32 Objem_TezSkut = 0;
    qint32 ObjemTezDleProc = 0;
    double PrumTloustka = 0;
    double PrumTloustkaSpoc = 0;
};

class TKubikyTezbyDleDrevinMN : public TSestavaMN {
    VARDO_CLASS(TKubikyTezbyDleDrevinMN, TSestavaMN)
public:
    TKubikyTezbyDleDrevinMN();
    TTabulkaSestavy Tabulka() override;

protected:
    void Pridej(TOddeleni& odd) override;
};

} // namespace forest
