// The rows on which the management-set rules of the entity model evaluate
// their conditions: presentation rows bound to the unit of the storey being
// derived (the rules position the unit and put the positions back).
#include "forest/model/hospsoubor.h"
#include "forest/row/lhcprezcele.h"

namespace forest {
namespace {

class TTovarnaPrezentacnichRadku : public TTovarnaRadkuPodminek {
public:
    framework::TOwned<framework::TElement> NovyRadek(TLHC& lhc) override
    {
        auto* radek = new TLHCPrezCele();
        radek->LHC = &lhc;
        return framework::TOwned<framework::TElement>(radek);
    }
};

} // namespace

void InstalujTovarnuRadku() { NastavTovarnuRadkuPodminek(std::make_unique<TTovarnaPrezentacnichRadku>()); }

} // namespace forest
