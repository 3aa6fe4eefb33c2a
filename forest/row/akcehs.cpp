// Actions of the presentation row on the management set of the current
// storey: the set by the management-set rules and the special rules,
// rotation, regeneration period and management form from the management-set
// code list, and the share of soil-improving and stabilising species.
#include "dialogs/conditions/conditions.h"
#include "dialogs/questions/questions.h"
#include "dialogs/utils/numberhelpers.h"
#include "forest/base/vlastnosti.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pravidlaphs.h"
#include "forest/model/korekce.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/row/lhcprezcele.h"
#include "forest/row/podminky.h"
#include "forest/row/sloupce.h"

namespace forest {

using framework::TElement;
using framework::TPropValue;

namespace {

// Gives nullptr for a missing element and also when its code lists are of another type, so callers
// have to test the result.
TCiselVardo* Ciselniky(TLesniPrvek* prvek)
{
    return prvek ? dynamic_cast<TCiselVardo*>(prvek->GetciselVardo()) : nullptr;
}

// A row whose properties have not been created has no cell colour to read and counts as not blue.
// Blue stands for a value entered by hand, which the actions below do not replace without asking.
bool Modra(TObecnyLesniPrvek* prvek, const char* bunka)
{
    return prvek->VlastnostiMN() && JeModra(BarvaVlastnosti(prvek, QString::fromLatin1(bunka)));
}

// The row of the management-set code list of the storey's HS, made current.
TCisHs* RadekHS(TEtaz* etaz) { return etaz ? ClenCiselnikuHS(*etaz) : nullptr; }

TPropValue MusiBytMZDi(TLHCPrezCele& r, TElement*) { return qint64(CisloV(r.LHC->AktualniEtazVzdy(), "MusiBytMZD")); }

TPropValue MusiBytDTOi(TLHCPrezCele& r, TElement*)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    return qint64(CisloV(etaz, "MusiBytDTO") != 0 && CisloV(etaz, "HS_JdeDoSestavDTO") != 0 ? 1 : 0);
}

void VypoctiObmytiObnDobu(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    TCisHs* radek = RadekHS(etaz);
    // Without a code list row the three values become 0; the old ones are not kept. The storey is
    // marked edited even when the numbers come out the same.
    NastavVlastnost(*etaz, QStringLiteral("OBMYTI"), qint64(radek ? radek->OBMYTI : 0));
    NastavVlastnost(*etaz, QStringLiteral("OBN_DOBA"), qint64(radek ? radek->OBN_DOBA : 0));
    NastavVlastnost(*etaz, QStringLiteral("POC_OBNOVY"), qint64(radek ? CisloV(radek, "POC_OBNOVY") : 0));
    etaz->SetBylEditovan(true);
}

void VypoctiHOSP_ZP(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TCisHs* radek = RadekHS(r.LHC->AktualniEtazVzdy());
    // The fallback here is 1, not 0. The value goes to the stand group, so a run on another storey
    // of the same group overwrites it.
    NastavVlastnost(*r.LHC->AktualniPorostniSkupinaVzdy(), QStringLiteral("HOSP_ZP"), qint64(radek ? radek->HOSP_ZP : 1));
}

// Only raises a flag on the LHC object; no share is computed here, and nothing in this action
// lowers the flag again.
void PocitatMzdDleKestriny(TLHCPrezCele& r, TElement&, const TPropValue&) { r.LHC->VypMzdDleKestriny1 = true; }

// Whether the rule's condition holds on the row at its current position.
bool PlatiPravidlo(TLHCPrezCele& r, TSpecPodHSPhs* pravidlo) { return PodminkaPlati(r, pravidlo->PodminHS); }

// The result passes through three stages: the set given by HSdleJastrelNas, then the special rules
// that may replace it, and last a question if the old set was entered by hand. The special rules
// are weighed by the summed share of the species for which their condition holds.
void VypoctiHospSoub(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    const qint64 stary = CisloV(etaz, "HS");
    qint64 hs = CisloV(etaz, "HSdleJastrelNas");
    if (hs == 0)
        hs = stary; // the rules give no management set: the old one stays (the rules report it)

    std::vector<TSpecPodHSPhs*> pravidla;
    TCiselVardo* c = Ciselniky(etaz);
    if (auto* mn = c ? static_cast<TLesniMnozina*>(c->SpecPodHSPhs()) : nullptr)
        for (int i = 0; i < mn->Count(); ++i)
            if (auto* p = dynamic_cast<TSpecPodHSPhs*>(mn->Element(i)))
                pravidla.push_back(p);
    TLesniMnozina* dreviny = etaz->GetDrevinaMN();
    if (dreviny->Count() == 0) {
        // Without species there are no shares to weigh, so each rule that holds sets the result
        // and the last one in list order wins.
        for (TSpecPodHSPhs* p : pravidla)
            if (PlatiPravidlo(r, p))
                hs = dialogs::DigitsToInt(p->UrciHS);
    } else {
        // The sums are kept on the rules of the code list, which outlive this call. Without the
        // reset, shares from the previous storey would be added in.
        for (TSpecPodHSPhs* p : pravidla)
            p->ZastoupHS = 0;
        for (int i = 0; i < dreviny->Count(); ++i) {
            auto* d = dynamic_cast<TDrevina*>(dreviny->Element(i));
            if (!d)
                continue;
            // The rule conditions are evaluated on the current rows, so the species has to be
            // current before pricti runs. The last species stays current afterwards.
            dreviny->SetAktualniPrvek(d);
            // Adds the share of this species to every rule that holds at the current position and
            // reports whether there was one.
            auto pricti = [&] {
                bool platilo = false;
                for (TSpecPodHSPhs* p : pravidla)
                    if (PlatiPravidlo(r, p)) {
                        p->ZastoupHS += d->ZAST;
                        platilo = true;
                    }
                return platilo;
            };
            TLesniMnozina* poskozeni = d->PoskozeniMN();
            if (poskozeni->Count() == 0) {
                pricti();
                continue;
            }
            // A species counts once, however many damage rows it has. With ZAST 40 and a rule that
            // holds on the second and third damage row, the rule gets 40, not 80. The first damage
            // row on which some rule holds decides for all rules; the later ones are made current
            // but not evaluated.
            bool uz = false;
            for (int k = 0; k < poskozeni->Count(); ++k) {
                poskozeni->SetAktualniPrvek(poskozeni->Element(k));
                if (!uz)
                    uz = pricti();
            }
        }
        if (!pravidla.empty()) {
            bool nektere = false;
            for (TSpecPodHSPhs* p : pravidla)
                if (dialogs::DigitsToInt(p->MinZastoupHS) < p->ZastoupHS) {
                    hs = dialogs::DigitsToInt(p->UrciHS);
                    nektere = true;
                }
            if (!nektere) {
                // When no rule exceeds its own minimum, the one with the largest sum still applies
                // from 50 up. A rule with minimum 60 and sum 55 thus sets the HS. On equal sums
                // the earlier rule is kept.
                TSpecPodHSPhs* nejvetsi = pravidla.front();
                for (TSpecPodHSPhs* p : pravidla)
                    if (p->ZastoupHS > nejvetsi->ZastoupHS)
                        nejvetsi = p;
                if (nejvetsi->ZastoupHS >= 50)
                    hs = dialogs::DigitsToInt(nejvetsi->UrciHS);
            }
        }
    }
    // Written before the question is asked; a refusal further down puts the old number back.
    NastavVlastnost(*etaz, QStringLiteral("HS"), hs);
    if (hs == stary)
        return;
    etaz->SetBylEditovan(true);
    if (!Modra(etaz, "HS"))
        return;
    dialogs::TDotazAnoNe dotaz;
    dotaz.Titulek = QStringLiteral("Dotaz na změnu hospodářského souboru.");
    dotaz.Radek1 = QStringLiteral("Hospodářský soubor %1 byl zadán ručně, ale dle Jastrel zde má být soubor %2.")
                       .arg(stary)
                       .arg(hs);
    dotaz.Radek2 = QStringLiteral("Ma se soubor %1 přepsat na %2?").arg(stary).arg(hs);
    dotaz.VychoziAno = true;
    // After consent the cell turns from blue to yellow, so the new number no longer counts as
    // entered by hand.
    if (dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
        NastavBarvuVlastnosti(etaz, QStringLiteral("HS"), clYellow);
    else
        NastavVlastnost(*etaz, QStringLiteral("HS"), stary);
}

void DoplnMZD(TLHCPrezCele& r, TElement&, const TPropValue&)
{
    TEtaz* etaz = r.LHC->AktualniEtazVzdy();
    // A hand-entered value is given up only with consent. A refusal leaves both the value and its
    // colour, while a yes turns the cell white before the new value is worked out.
    if (Modra(etaz, "MZDs")) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz");
        dotaz.Radek1 = QStringLiteral("V etáži už je MZD zadáno ručně.");
        dotaz.Radek2 = QStringLiteral("Mám jej zrušit a navrhnout dle PHS?");
        if (!dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            return;
        NastavBarvuVlastnosti(etaz, QStringLiteral("MZDs"), clWhite);
    }
    if (CisloV(etaz, "MusiBytMZD") != 0) {
        const qint64 dleHS = CisloV(etaz, "MZDDleHS");
        // Compares first, so that a share already equal to MZDDleHS does not mark the storey
        // edited.
        if (CisloV(etaz, "MZDi") != dleHS) {
            NastavVlastnost(*etaz, QStringLiteral("MZD"), dleHS);
            etaz->SetBylEditovan(true);
        }
    } else {
        // Where no MZD is required the text form is emptied, which differs from writing a share of
        // 0.
        NastavVlastnost(*etaz, QStringLiteral("MZDs"), QString());
    }
}

} // namespace

// The two MusiByt columns are values computed by their rules; the rest are actions that change the
// storey, its stand group or the LHC object.
void SloupceAkciHS(std::vector<TSloupec>& v)
{
    v.push_back(Sloupec("MusiBytMZDi", Int, TUroven::Radek).Pravidlo(&MusiBytMZDi));
    v.push_back(Sloupec("MusiBytDTOi", Int, TUroven::Radek).Pravidlo(&MusiBytDTOi));
    v.push_back(Akce("VypoctiHospSoub", &VypoctiHospSoub));
    v.push_back(Akce("VypoctiObmytiObnDobu", &VypoctiObmytiObnDobu));
    v.push_back(Akce("VypoctiHOSP_ZP", &VypoctiHOSP_ZP));
    v.push_back(Akce("DoplnMZD", &DoplnMZD));
    v.push_back(Akce("PocitatMzdDleKestriny", &PocitatMzdDleKestriny));
}

} // namespace forest
