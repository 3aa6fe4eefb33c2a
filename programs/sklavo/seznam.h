#pragma once
// The columns of Sklavo's list of management-set entries, as the list
// window, the printed list and the command without a window show them.
#include "programs/sklavo/zaznam.h"

#include <QStringList>

namespace sklavo {

inline constexpr int kSloupcuSeznamu = 15;

// The titles and widths (characters) of the list's columns.
QStringList TitulkySeznamu();
int ZnakuSloupce(int sloupec);

// (placed − from the percentages) / from the percentages × 100: 0 when both
// are equal, 999.99 when the value from the percentages is not above 0,
// never above 999.99.
double Odchylka(double umistena, double zProcent);
// The deviation of the workbook: 999.99 also when both are 0.
double OdchylkaSesitu(double umistena, double zProcent);

// The texts of the 15 columns of entry `index`; the share of the area is
// taken against the last entry of the list.
QStringList RadekSeznamu(const TSeznamHS& seznam, size_t index);

} // namespace sklavo
