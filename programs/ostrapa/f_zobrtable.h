#pragma once
// "Tabulka rozdílů": the rows of the difference table of the last
// comparison with the names of both sources.
#include "programs/ostrapa/prevody/porovnani.h"

#include <QDialog>

namespace ostrapa {

class TFZobrTable final : public QDialog {
public:
    TFZobrTable(const TTabulkaRozdilu& rozdily, const QString& nazev1, const QString& nazev2, QWidget* parent = nullptr);
};

} // namespace ostrapa
