#include "forest/model/settings.h"

namespace forest {

TNastaveniModelu& NastaveniModelu()
{
    static TNastaveniModelu nastaveni;
    return nastaveni;
}

} // namespace forest
