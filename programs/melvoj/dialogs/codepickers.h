#pragma once
// The nine code-list pickers of the stand-category dialogs: the protected
// areas of eight kinds from the program's "ciselnik" folder and the unit's
// contractually protected areas (CisSCHU.db of the management-set
// directory). Each item's text is the area's name, its data the code.
#include <QString>

#include <functional>
#include <vector>

class QComboBox;
class QGridLayout;
class QWidget;

namespace melvoj {

using TVybery = std::vector<QComboBox*>;

// Builds the pickers with their labels into `mrizka` (three to a row), in
// the order CobEVLKat … CobSCHUKat; `vybrano` gets a picker and the index
// chosen.
TVybery VytvorVybery(QWidget* vlastnik, QGridLayout* mrizka, std::function<void(QComboBox*, int)> vybrano);
// The protection kind a picker writes ("EVL" … "SCHU"); empty for another combo.
QString DruhVyberu(const TVybery& vybery, const QComboBox* vyber);
// Fills the pickers from their code lists; a list that will not open
// leaves its picker empty. Nothing is chosen afterwards.
void NaplnVybery(const TVybery& vybery, const QString& programDir, const QString& adresarPHS);
// Sorts the first eight pickers by name (true) or by code (false); the SCHU
// list keeps its order. Returns the text that says how they are sorted.
QString SetridVybery(const TVybery& vybery, bool abecedne);

} // namespace melvoj
