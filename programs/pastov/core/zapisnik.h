#pragma once
// The notebook files (*.Pastov) of the earlier versions: format 3.0 with
// class arrays of any layout, 1.0 and 2.0 with fixed records of 22 classes.
#include "programs/pastov/core/porost.h"

#include <QStringList>

#include <vector>

namespace pastov {

struct TCteniZapisniku {
    TManualy225 Porost;
    // The messages for the user, each as its lines; what was read before a
    // fault stays in the stand.
    std::vector<QStringList> Zpravy;
};

TCteniZapisniku NactiSouborPastov(const QString& soubor);

} // namespace pastov
