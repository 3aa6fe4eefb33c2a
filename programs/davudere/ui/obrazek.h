#pragma once
// The picture of the main window: a stand seen from a sample point, the
// angle of the relascope opening towards a tree whose stem fills it.
#include <QPixmap>
#include <QSize>

namespace davudere {

QPixmap ObrazekRelaskopu(QSize velikost);

} // namespace davudere
