#pragma once
// What Pastov's windows build alike: named buttons and edits, the six
// designation edits filled from the stand, and a window's place kept in
// Pastov.INI [PracPlo].
#include "programs/pastov/core/porost.h"

#include <QString>

#include <vector>

class QLineEdit;
class QPushButton;
class QWidget;

namespace pastov {

struct TProgram;

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text, const QString& napoveda = {});
QLineEdit* Edit(QWidget* rodic, const char* jmeno, bool jenCteni = false);

// LHC_KOD, ODD, DIL, POR, PSK and ETAZ of the stand into the six edits.
void UkazOznaceni(const TManualy225& porost, const std::vector<QLineEdit*>& edity);

// The window's place from [PracPlo] `leva`/`horni` when Pastov.INI exists,
// and back there (a program directory that cannot be written keeps the
// old place).
void NactiPolohu(QWidget& okno, const TProgram& program, const char* leva, const char* horni);
void UlozPolohu(const QWidget& okno, const TProgram& program, const char* leva, const char* horni);

} // namespace pastov
