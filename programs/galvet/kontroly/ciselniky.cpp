#include "programs/galvet/kontroly/ciselniky.h"

namespace galvet {

std::span<const TPravidlo> PravidlaCiselniku()
{
    return {};
}

} // namespace galvet
