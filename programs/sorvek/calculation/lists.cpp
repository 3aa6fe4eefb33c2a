/*
 * Joins the separate list and area-table parts behind one hook object and holds helpers the parts
 * share. The composite passes creation, each compartment and the finish on to its parts in turn. A
 * part can walk a compartment with ProjdiEtaze, which hands over one storey at a time with
 * references to the elements above it. TOznaceniEtaze reads the identifying values of that storey,
 * and NastavOznaceniEtaze later puts them into a table row, so reading the model and filling the
 * row stay separate steps.
 */
#include "programs/sorvek/calculation/lists.h"
#include "programs/sorvek/calculation/properties.h"

#include "programs/sorvek/calculation/tables.h"

#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"

#include <vector>

namespace sorvek {

using forest::Cleny;

namespace {

// The parts of the hook, each called in turn.
class TVsechnySeznamy : public TSeznamyAPlochy {
public:
    TVsechnySeznamy()
    {
        // The push order is the order in which the parts are created, filled and finished, since
        // all three methods loop over the vector from front to back.
        casti_.push_back(PlochoveTabulky());
        casti_.push_back(SeznamVychovy());
        casti_.push_back(SeznamMelDr());
        casti_.push_back(SeznamyDuvTO());
        casti_.push_back(SeznamyZalesneni());
        casti_.push_back(SeznamGenKl());
    }
    void Zaloz(TStavVypoctu& stav) override
    {
        for (auto& c : casti_)
            c->Zaloz(stav);
    }
    void Oddeleni(TStavVypoctu& stav, forest::TOddeleni& oddeleni, const bool& preruseno) override
    {
        for (auto& c : casti_)
            c->Oddeleni(stav, oddeleni, preruseno);
    }
    void Dokonci(TStavVypoctu& stav) override
    {
        for (auto& c : casti_)
            c->Dokonci(stav);
    }

private:
    std::vector<std::unique_ptr<TSeznamyAPlochy>> casti_;
};

} // namespace

std::unique_ptr<TSeznamyAPlochy> VytvorSeznamyAPlochy() { return std::make_unique<TVsechnySeznamy>(); }

void ProjdiEtaze(forest::TOddeleni& oddeleni, const bool& preruseno, bool bezNeu,
                 const std::function<void(const TEtazSeznamu&)>& etaz)
{
    for (forest::TDilec* dilec : Cleny<forest::TDilec>(oddeleni.DilecMN()))
        for (forest::TPorost* porost : Cleny<forest::TPorost>(dilec->GetPorostMN())) {
            // Read through the reference for every stand, so a cancel set during the walk takes
            // effect at the next stand; the storeys of the stand in progress are still delivered.
            if (preruseno)
                continue;
            for (forest::TPorostniSkupina* psk : Cleny<forest::TPorostniSkupina>(porost->GetPorostniSkupinaMN())) {
                if (bezNeu && JeNeu(CtiText(*psk, "PSK")))
                    continue;
                for (forest::TEtaz* e : Cleny<forest::TEtaz>(psk->GetEtazMN()))
                    etaz({*dilec, *porost, *psk, *e});
            }
        }
}

QString PoznamkaZa(const QString& text, const QString& znacka, const QString& dalsi)
{
    const qsizetype od = text.indexOf(znacka);
    if (od < 0)
        return {};
    // With "NMD:" and "DTO:", the text "NMD:BK 20DTO:5" gives zacatek 4 and konec 9, so "BK 20" is
    // returned. Without "DTO:" konec is -1 and the rest of the text is taken.
    const qsizetype zacatek = od + znacka.size();
    const qsizetype konec = text.indexOf(dalsi);
    return konec > zacatek ? text.mid(zacatek, konec - zacatek) : text.mid(zacatek);
}

TOznaceniEtaze::TOznaceniEtaze(const TEtazSeznamu& m)
    : Urad(CtiCislo(m.Skupina, "LES_URAD")), Dil(CtiText(m.Dilec, "DIL")), Por(CtiText(m.Porost, "POR")),
      Skup(CtiText(m.Skupina, "PSK")), Etaz(CtiText(m.Etaz, "ETAZ"))
{
}

void NastavOznaceniEtaze(platform::db::TTable& t, const TStavVypoctu& s, forest::TOddeleni& odd, const TOznaceniEtaze& o,
                         const char* okres)
{
    NastavCele(t, okres, o.Urad);
    NastavText(t, "LHC_KOD", s.VypLHC_KOD);
    NastavCele(t, "Odd", odd.ODD);
    NastavText(t, "Dil", o.Dil);
    NastavText(t, "Por", o.Por);
    NastavText(t, "Skup", o.Skup);
    NastavText(t, "Etaz", o.Etaz);
}

QString Platnost(const TStavVypoctu& s) { return s.VypLHC_OD + QLatin1Char('-') + s.VypLHC_DO; }

} // namespace sorvek
