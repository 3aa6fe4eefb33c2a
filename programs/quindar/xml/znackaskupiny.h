#pragma once
// The stand-group symbol code of the map exports: a base by stocking and
// the age classes of the oldest storeys.
#include <vector>

namespace forest {
class TPorostniSkupina;
}

namespace quindar {

struct TEtazZnacky {
    int VEK = 0;
    int ZAKM = 0;
};

// The code of storeys in list order; 10100 without storeys.
int ZnackaSkupiny(const std::vector<TEtazZnacky>& etaze);
// The same for a stand group (10100 for none).
int ZnackaSkupiny(forest::TPorostniSkupina* skupina);

} // namespace quindar
