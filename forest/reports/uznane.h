#pragma once
// The register of recognised (seed) stands: one row per species row of the
// genetic classes asked for, read in memory by the seed-stand workbooks.
#include "forest/reports/sestavy.h"
#include "framework/kernel/entity.h"

namespace forest {

class TUznanePorosty : public TOwnerEntity {
    VARDO_CLASS(TUznanePorosty, TOwnerEntity)
public:
    QString Drevina;
    QString oblastProvenience;
    QString vyskovePasmo;
    qint32 vek = 0;
    qint32 bonita = 0;
    qint32 Zakm = 0;
    qint32 poradoveCisloPorostu = 0;
    QString NoveOznaceniPorSkupiny;
    QString StareOznaceniPorSkupiny;
    double PlochaSkupiny = 0;
    double PlochaDreviny = 0;
    QString FenotypTrida;
    QString EvidCisloUznaneJednotky;
    QString PopisBonVekZakmZast;
    QString PopisZast;
    qint32 PuvodPorostu = 0;
    QString OchranLhuta;
    qint32 NavrhOmezMytTez = 0;
    QString Poznamka;
    qint32 Kraj = 0;
};

class TUznanePorostyMN : public TSestavaMN {
    VARDO_CLASS(TUznanePorostyMN, TSestavaMN)
public:
    TUznanePorostyMN();
    // Genetic classes A and B (and selected stands) when true, C when false.
    bool TiskAB = false;
    // The region filter value, set and applied by the unit.
    qint32 Kraj = 0;
    // The distinct species of the members in member order, joined by ",".
    QString ZkrUznanychDrevin();

protected:
    void Pridej(TOddeleni& odd) override;
};

} // namespace forest
