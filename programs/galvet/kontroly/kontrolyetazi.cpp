#include "programs/galvet/kontroly/kontrolyetazi.h"

namespace galvet {

std::span<const TPravidlo> PravidlaEtazi()
{
    return {};
}

} // namespace galvet
