#pragma once
// The forest records: the evidence of work done, per stand group and
// storey, with the monthly balance of bark-beetle wood derived from them.
//
// The unit holds all its records in one set sorted by OddDilPorPskEtMinus;
// a storey picks its own records from it by that key (RadkySKlicem).
#include "forest/records/kurovec.h"

#include <memory>
#include <optional>

namespace forest {
class TTabulka;
}

namespace forest {

class TRadekLHEvidence : public TObecnyLesniPrvek {
    VARDO_CLASS(TRadekLHEvidence, TObecnyLesniPrvek)
public:
    qint32 ODD = 0;
    QString DIL;
    QString POR;
    QString StoredPSK;
    QString StoredETAZ;
    qint32 MAJ_KOD = 0;
    qint32 MAJ_DRUH = 0;
    qint32 CisloDokladu = 0;
    QString DruhUkonu;
    qint32 DruhPohybu = 0;
    qint32 Vykon = 0;
    qint32 PodVykon = 0;
    qint32 Rok = 0;
    qint32 Mesic = 0;
    qint32 Den = 0;
    QString Drevina;
    QString JeMZD;
    qint32 RokZadani = 0;
    qint32 MesicZadani = 0;
    qint32 DenZadani = 0;
    qint32 ZadaniHodina = 0;
    qint32 ZadaniMinuta = 0;
    qint32 ZadaniVterina = 0;
    double Plocha = 0;
    double Mnozstvi = 0;
    QString Poznamka;
    qint32 PrirustekHoliny = 0;

    // The stand group as its aligned designation.
    QString GetPSK();
    // The storey as its aligned three-character code; without a stored
    // storey, the part of the stored PSK before its first "/" aligned.
    QString GetETAZ();
    // ODD right-aligned in 4 characters with blanks (with "-" for the Minus
    // form), then DIL, POR, PSK and ETAZ as read. The Minus form is the key
    // of the storey's records.
    QString GetOddDilPorPskEt();
    QString GetOddDilPorPskEtMinus();
    // Sort keys: Vykon (4), PodVykon (3), Rok (5), Mesic (3), Den (3) digits;
    // Rok (5), Mesic (3), Vykon (4); the entry time, year in 5 digits and
    // the rest in 3 each.
    QString GetVykPodvykDat();
    QString GetRokMesicVykon();
    QString GetCasZadani();
    qint32 GetKod() const { return Vykon * 1000 + PodVykon; }
    // From the activity code list of the record's set: "POPIS" and "SRAFA"
    // of the row of Kod, by the code-list lookup (its "*zz..." texts when the
    // list or the row is missing); both empty for a record in no set; Srafa
    // is "*" when the set has no code list.
    QString GetNazevCinnosti();
    QString GetSrafa();
};

// The orders of a set of records: by stand, by date of work, by time of entry.
enum class TtrideniEvidence : quint8 { EvDlePSK, EvDleDatumu, EvDleCasuZadani };

class TRadekLHEvidenceMN : public TLesniMnozina {
    VARDO_CLASS(TRadekLHEvidenceMN, TLesniMnozina)
public:
    TtrideniEvidence Druhtrideni = TtrideniEvidence::EvDlePSK;

    TRadekLHEvidenceMN();
    ~TRadekLHEvidenceMN() override;

    // The activity code list of the records (columns "Kod", "POPIS",
    // "SRAFA"), shared with the sets made from this one.
    const std::shared_ptr<forest::TTabulka>& CiselnikCinnosti() const { return ciselnikCinnosti_; }
    void SetCiselnikCinnosti(std::shared_ptr<forest::TTabulka> table) { ciselnikCinnosti_ = std::move(table); }

    // The bark-beetle balance of the records for the year: made on first
    // use and kept; computed again only for another year than the last.
    TMesicKurovceMN* GetMesiceKurovce(qint32 rok);

    // A new set (the caller's) of the records whose OddDilPorPskEtMinus is
    // `klic`, with this set's code list and no current record, unless this
    // set's current record has that key. This set must be sorted by that key.
    TRadekLHEvidenceMN* RadkySKlicem(const QString& klic);

private:
    void SpocitejKurovce(qint32 rok);

    std::shared_ptr<forest::TTabulka> ciselnikCinnosti_;
    framework::TOwned<TMesicKurovceMN> kurovec_;
    std::optional<qint32> rokKurovce_;
};

} // namespace forest
