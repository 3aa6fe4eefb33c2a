/*
 * Copies the rows of a container's list on construction and rebuilds the list from those copies on
 * destruction, so the container must outlive the object.
 */
#include "programs/quindar/xml/mzdzaloha.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/cishs.h"
#include "forest/model/members.h"

namespace quindar {

TZalohaMZD::TZalohaMZD(forest::TCiselVardo* kontejner) : kontejner_(kontejner)
{
    if (!kontejner_ || !kontejner_->MZDHospSoub())
        return;
    // Values are copied, not row pointers, because the destructor empties the list before
    // refilling it.
    for (forest::TMZDHospSoub* r : forest::Cleny<forest::TMZDHospSoub>(kontejner_->MZDHospSoub()))
        radky_.push_back({r->Name(), r->CISLO_HS, r->MZD, r->DR_ZKR, r->LT_SLT});
}

TZalohaMZD::~TZalohaMZD()
{
    // A list that was missing at construction but exists now ends up empty, as radky_ holds
    // nothing.
    if (!kontejner_ || !kontejner_->MZDHospSoub())
        return;
    forest::TMZDHospSoubMN* seznam = kontejner_->MZDHospSoub();
    seznam->Vyprazdni();
    for (const TRadek& r : radky_) {
        auto* radek = new forest::TMZDHospSoub;
        radek->SetName(r.Jmeno);
        radek->CISLO_HS = r.CISLO_HS;
        radek->MZD = r.MZD;
        radek->DR_ZKR = r.DR_ZKR;
        radek->LT_SLT = r.LT_SLT;
        seznam->SetNextElement(radek);
    }
}

} // namespace quindar
