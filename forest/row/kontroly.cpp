// Checks, cell colours and notices of the presentation row.
#include "forest/row/lhcprezcele.h"
#include "forest/row/sloupce.h"

namespace forest {

void SloupceKontrol(std::vector<TSloupec>&) {}

} // namespace forest
