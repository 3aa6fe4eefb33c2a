#pragma once
// Short texts of a storey's species, line counts for printing, and the
// stands' descriptive texts taken over from the old data sets
// (printtexts.cpp).
#include <vector>

namespace forest {

class TOddeleni;
class TOwPopisText;

// Appends to every stand of the compartment the lines of the first record
// of its compartment and subcompartment; each further record is reported.
void PridejPopisyPorostu(TOddeleni& oddeleni, const std::vector<TOwPopisText*>& texty);

// Installs the topic's readers and operations.
void InstallPrintTexts();

} // namespace forest
