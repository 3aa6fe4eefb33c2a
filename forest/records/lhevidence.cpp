/*
 * Turns the plain fields of evidence records into aligned designations, key and sort texts, and
 * sums them into a monthly balance. A record reads its activity texts through the set it belongs
 * to, which holds the code list. The set keeps one balance and the year it was computed for, and
 * refills the same rows when another year is asked for. RadkySKlicem picks out records by the key
 * text that the records build themselves, so any change to that text also changes which records
 * are found.
 */
#include "forest/records/lhevidence.h"

#include "forest/records/rowkeys.h"
#include "dialogs/utils/designations.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/ciselnik.h"
#include "platform/text/rounding.h"

namespace forest {

namespace {

// The names stand in the order of the TtrideniEvidence enumerators; keep both lists in step.
const framework::TEnumInfo& TrideniEvidenceEnum()
{
    static const framework::TEnumInfo info{
        QStringLiteral("TtrideniEvidence"),
        {QStringLiteral("EvDlePSK"), QStringLiteral("EvDleDatumu"), QStringLiteral("EvDleCasuZadani")}};
    return info;
}

// The text of `sloupec` in the row of the activity code list whose "Kod" is `kod`.
QString HodnotaCinnosti(forest::TTabulka* ciselnik, const QString& kod, const QString& sloupec)
{
    return forest::tciselnik::HodnotaZCiselniku(ciselnik, QStringLiteral("Kod"), kod, false, sloupec);
}

// Activities of the bark-beetle balance: wood that came (700) and wood that
// was processed (111 with sub-activity 5).
bool JePrirustekKurovce(const TRadekLHEvidence& r) { return r.Vykon == 700; }
bool JeUbytekKurovce(const TRadekLHEvidence& r) { return r.Vykon == 111 && r.PodVykon == 5; }

} // namespace

VARDO_DESCRIBE(TRadekLHEvidence)
{
    c.Integer("ODD", &Self::ODD);
    c.String("DIL", &Self::DIL);
    c.String("POR", &Self::POR);
    // PSK and ETAZ are read through a getter but written to the stored field, so the property
    // shows the aligned text while StoredPSK keeps what was typed.
    c.String("PSK", &Self::GetPSK, &Self::StoredPSK);
    c.String("ETAZ", &Self::GetETAZ, &Self::StoredETAZ);
    c.Integer("MAJ_KOD", &Self::MAJ_KOD);
    c.Integer("MAJ_DRUH", &Self::MAJ_DRUH);
    c.Integer("CisloDokladu", &Self::CisloDokladu);
    c.String("DruhUkonu", &Self::DruhUkonu);
    c.Integer("DruhPohybu", &Self::DruhPohybu);
    c.Integer("Vykon", &Self::Vykon);
    c.Integer("PodVykon", &Self::PodVykon);
    c.Integer("Rok", &Self::Rok);
    c.Integer("Mesic", &Self::Mesic);
    c.Integer("Den", &Self::Den);
    c.String("Drevina", &Self::Drevina);
    c.String("JeMZD", &Self::JeMZD);
    c.Integer("RokZadani", &Self::RokZadani);
    c.Integer("MesicZadani", &Self::MesicZadani);
    c.Integer("DenZadani", &Self::DenZadani);
    c.Integer("ZadaniHodina", &Self::ZadaniHodina);
    c.Integer("ZadaniMinuta", &Self::ZadaniMinuta);
    c.Integer("ZadaniVterina", &Self::ZadaniVterina);
    c.Float("Plocha", &Self::Plocha);
    c.Float("Mnozstvi", &Self::Mnozstvi);
    c.String("Poznamka", &Self::Poznamka);
    c.Integer("PrirustekHoliny", &Self::PrirustekHoliny);
    c.String("OddDilPorPskEt", &Self::GetOddDilPorPskEt).NotStored();
    c.String("OddDilPorPskEtMinus", &Self::GetOddDilPorPskEtMinus).NotStored();
    c.String("VykPodvykDat", &Self::GetVykPodvykDat).NotStored();
    c.String("RokMesicVykon", &Self::GetRokMesicVykon).NotStored();
    c.String("CasZadani", &Self::GetCasZadani).NotStored();
    c.Integer("Kod", &Self::GetKod).NotStored();
    c.String("NazevCinnosti", &Self::GetNazevCinnosti).NotStored();
    c.String("Srafa", &Self::GetSrafa).NotStored();
}

VARDO_DESCRIBE(TRadekLHEvidenceMN)
{
    c.Enum("Druhtrideni", TrideniEvidenceEnum(), &Self::Druhtrideni);
}

// TRadekLHEvidence

QString TRadekLHEvidence::GetPSK() { return dialogs::AlignPSK(StoredPSK); }

// A storey of blanks counts as none. With StoredPSK "1a/2" the storey is then " 1a"; a stored "2"
// gives " 2 ".
QString TRadekLHEvidence::GetETAZ()
{
    if (StoredETAZ.trimmed().isEmpty())
        return dialogs::AlignedCode3(dialogs::CopyBeforeFirst(StoredPSK, QLatin1Char('/')));
    return dialogs::AlignedCode3(StoredETAZ);
}

QString TRadekLHEvidence::GetOddDilPorPskEt()
{
    return CisloOddeleni(ODD, QLatin1Char(' ')) + DIL + POR + GetPSK() + GetETAZ();
}

// Built from the getters and not from the stored texts, so groups typed "1a/2" and "1a\2" get the
// same key.
QString TRadekLHEvidence::GetOddDilPorPskEtMinus()
{
    return CisloOddeleni(ODD, QLatin1Char('-')) + DIL + POR + GetPSK() + GetETAZ();
}

// Zeros on the left make text order follow number order: month 3 becomes "003" and sorts before
// "012", where plain "3" would sort after "12".
QString TRadekLHEvidence::GetVykPodvykDat()
{
    return CislicePevne(Vykon, 4) + CislicePevne(PodVykon, 3) + CislicePevne(Rok, 5) + CislicePevne(Mesic, 3) +
           CislicePevne(Den, 3);
}

QString TRadekLHEvidence::GetRokMesicVykon()
{
    return CislicePevne(Rok, 5) + CislicePevne(Mesic, 3) + CislicePevne(Vykon, 4);
}

QString TRadekLHEvidence::GetCasZadani()
{
    return CislicePevne(RokZadani, 5) + CislicePevne(MesicZadani, 3) + CislicePevne(DenZadani, 3) +
           CislicePevne(ZadaniHodina, 3) + CislicePevne(ZadaniMinuta, 3) + CislicePevne(ZadaniVterina, 3);
}

QString TRadekLHEvidence::GetNazevCinnosti()
{
    auto* set = dynamic_cast<TRadekLHEvidenceMN*>(NadrazenaMnozina());
    if (!set)
        return {};
    // A null code list goes into the lookup too, which answers with a marker text such as
    // "*zz1*700000"; GetSrafa handles that case itself.
    return HodnotaCinnosti(set->CiselnikCinnosti().get(), QString::number(GetKod()), QStringLiteral("POPIS"));
}

QString TRadekLHEvidence::GetSrafa()
{
    auto* set = dynamic_cast<TRadekLHEvidenceMN*>(NadrazenaMnozina());
    if (!set)
        return {};
    if (!set->CiselnikCinnosti())
        return QStringLiteral("*");
    return HodnotaCinnosti(set->CiselnikCinnosti().get(), QString::number(GetKod()), QStringLiteral("SRAFA"));
}

// TRadekLHEvidenceMN

TRadekLHEvidenceMN::TRadekLHEvidenceMN()
{
    SetTridaPrvku(&TRadekLHEvidence::StaticClass());
    SetPredponaName(QStringLiteral("R_LHEVID"));
}

TRadekLHEvidenceMN::~TRadekLHEvidenceMN() = default;

// The rows stay owned by this set and are refilled in place: a pointer obtained for 2004 shows the
// figures of 2010 after a call for 2010. Records added or changed later do not show while the same
// year is asked for.
TMesicKurovceMN* TRadekLHEvidenceMN::GetMesiceKurovce(qint32 rok)
{
    if (!kurovec_) {
        kurovec_.reset(new TMesicKurovceMN);
        kurovec_->ZalozMesice();
    }
    // An empty rokKurovce_ differs from every year, so the first call computes.
    if (rokKurovce_ != rok)
        SpocitejKurovce(rok);
    return kurovec_.get();
}

// Works in three passes: clear the rows, gather the records, then chain the closing states. It
// needs kurovec_ to exist with its 13 rows.
void TRadekLHEvidenceMN::SpocitejKurovce(qint32 rok)
{
    TMesicKurovceMN& mesice = *kurovec_;
    for (int m = 0; m < TMesicKurovceMN::kPocetRadku; ++m) {
        TMesicKurovce* radek = mesice.GetMesic(m);
        radek->KonecnyStav = radek->Prirustek = radek->Ubytek = 0;
    }
    rokKurovce_ = rok;

    TMesicKurovce* pocatek = mesice.GetMesic(0);
    for (int i = 0; i < Count(); ++i) {
        auto* r = dynamic_cast<TRadekLHEvidence*>(Element(i));
        if (!r)
            continue;
        // Each record is rounded before it is added, so two records of 0.5 add 0 and not 1.
        const auto mnozstvi = static_cast<qint32>(platform::RoundHalfEven(r->Mnozstvi));
        // Earlier years go into the opening state by year alone. Since December work is not moved
        // on either, 20 December 2003 belongs to 2003 in both the balance of 2003 and the opening
        // state of 2004.
        if (r->Rok < rok) {
            if (JePrirustekKurovce(*r))
                pocatek->KonecnyStav += mnozstvi;
            else if (JeUbytekKurovce(*r))
                pocatek->KonecnyStav -= mnozstvi;
        } else if (r->Rok == rok) {
            // Work in the second half of a month counts in the next one.
            const int mesic = r->Den > 15 && r->Mesic < 12 ? r->Mesic + 1 : r->Mesic;
            // Row 0 is kept out of reach here, so that a record whose month comes out as 0 cannot
            // change the opening state.
            TMesicKurovce* radek = mesic >= 1 && mesic <= 12 ? mesice.GetMesic(mesic) : nullptr;
            if (!radek)
                continue;
            if (JePrirustekKurovce(*r))
                radek->Prirustek += mnozstvi;
            else if (JeUbytekKurovce(*r))
                radek->Ubytek += mnozstvi;
        }
    }
    // The months must go upwards, as each closing state starts from the finished one before it: 7
    // with an increase of 1 gives 8, and a further 5 gives 13.
    for (int m = 1; m < TMesicKurovceMN::kPocetRadku; ++m) {
        TMesicKurovce* radek = mesice.GetMesic(m);
        radek->KonecnyStav = mesice.GetMesic(m - 1)->KonecnyStav + radek->Prirustek - radek->Ubytek;
    }
}

TRadekLHEvidenceMN* TRadekLHEvidenceMN::RadkySKlicem(const QString& klic)
{
    auto* radky = new TRadekLHEvidenceMN;
    // The new set receives the same record objects, not copies, so an edit made through it changes
    // the record of this set.
    PridejPrvkySHodnotou(QStringLiteral("OddDilPorPskEtMinus"), klic, radky);
    // Cleared first, so that a record is current only when the check below sets it.
    radky->SetAktualniPrvek(nullptr);
    radky->SetCiselnikCinnosti(ciselnikCinnosti_);
    if (auto* aktualni = dynamic_cast<TRadekLHEvidence*>(AktualniPrvek());
        aktualni && Count() > 0 && aktualni->GetOddDilPorPskEtMinus() == klic)
        radky->SetAktualniPrvek(aktualni);
    return radky;
}

} // namespace forest
