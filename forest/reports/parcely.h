#pragma once
// The parcels of the stand groups read from a table the user picks, for
// the area table with parcels: one row a record, merged per stand and
// parcel.
#include "forest/reports/sestavy.h"
#include "framework/kernel/entity.h"

namespace platform::db {
class TTable;
}

namespace forest {

class TParcelyDlePorSkupin : public TOwnerEntity {
    VARDO_CLASS(TParcelyDlePorSkupin, TOwnerEntity)
public:
    qint32 NOdd = 0;
    QString NDil;
    QString NPor;
    QString NPorSkup;
    QString NPoznamka;
    double NPlocha = 0;
    QString NKategorie;
    qint32 NKU_KOD = 0;
    qint32 NKATPAR_KOD = 0;
    QString NPAR_SKU_KN;
    QString NPARCIS;
    QString NPARPOD;
    QString NPKCIS;
    QString NPKPOD;
    qint32 NPARCAST = 0;
    double NPARVYM = 0;
    double NDETVYM = 0;
    QString NPUPFL;
    QString NPARZAR;
    QString NKVALITA;
    QString NDRUH_POZ;
    qint32 NMAJ_DRUH = 0;
    qint32 NMAJ_KOD = 0;
    // The sort key of the merge.
    QString OddDilPorPsKuParcMinus() const;
    // The number before the first "/" of the group as text when it is 100
    // or more, else three blanks.
    QString TrojmCisloZNPorSkup() const;
};

class TParcelyDlePorSkupinMN : public TSestavaMN {
    VARDO_CLASS(TParcelyDlePorSkupinMN, TSestavaMN)
public:
    TParcelyDlePorSkupinMN();
    // A member per record of the open table from its first record; columns
    // the table lacks are left empty. The table stays open.
    void NactiZTabulky(platform::db::TTable& tabulka);
    // A new set (the caller's): consecutive members of one parcel of one
    // stand summed into one, those below 0.002 ha left out.
    TParcelyDlePorSkupinMN* SloucitParcely();
};

} // namespace forest
