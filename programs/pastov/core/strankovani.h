#pragma once
// The paging of the printed stand reports: the layout values read from a
// report template, and the page on which every computed stand falls,
// written into its summary rows (STRANKA of pastovses) so that the report
// breaks its pages there.
#include <QString>

#include <array>
#include <map>

namespace pastov {

class TDatabaze;

// The layout values of a template in its own units. The page values stay
// as they were when a template has no page line; the group heights stay
// from template to template (the program keeps one for its run).
struct TRozvrhSestavy {
    int VyskaStranky = 0;
    int HorniRezerva = 0;
    int DolniRezerva = 0;
    std::array<int, 5> Sekce{};
    std::map<int, int> HlavickaSkupiny;
    std::map<int, int> PatickaSkupiny;
};

// Reads the layout lines ("I,2", "I,3,n", "I,4,n") of the template file;
// std::runtime_error naming the file when it cannot be read.
void CtiRozvrh(const QString& sablona, TRozvrhSestavy& rozvrh);
// The same from the template's text.
void CtiRozvrhZTextu(const QString& text, TRozvrhSestavy& rozvrh);

// Numbers the pages over every used and computed stand in the order of the
// report and writes each stand's page into its summary rows (in one write
// batch). std::runtime_error when the layout has no group 1: the template
// cannot be paged.
void PrecislujStranky(TDatabaze& db, const TRozvrhSestavy& rozvrh, const QString& sablona);

} // namespace pastov
