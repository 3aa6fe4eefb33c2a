#pragma once
// What the national-park layouts of the book in a workbook share: the
// forest ecosystem type of a management set with its palette colour, the
// stand-type segment of a stand group, the group's segment storey, the
// page table of the plain layout, and the cell writer that puts texts and
// numbers as Excel takes them from a formula, labels with their value in
// bold and designations in large bold.
#include <QString>

namespace forest {
class TEtaz;
class TExcelVystup;
class TPorost;
class TPorostniSkupina;
} // namespace forest

namespace brandul::book::park {

struct TEkosystem {
    int hs; // the last three digits of the management set
    const char* nazev;
    int paleta; // the workbook palette's entry
    int cervena, zelena, modra;
};
// The ecosystem type of a management set code; nullptr for another code.
const TEkosystem* Ekosystem(int hs);

// The two segment tables: the later layout adds "03" and writes "21" with one blank.
enum class TSegmenty { Prvni, Druhe };
// The segment of a storey designation (blanks removed); empty for another code.
QString Segment(const QString& etaz, TSegmenty tabulka);

// The last storey whose designation without blanks is longer than one
// character, else the first storey; nullptr for a group without storeys.
forest::TEtaz* EtazSegmentu(forest::TPorostniSkupina& skupina);
// The ecosystem type of the segment storey of the stand's first group.
const TEkosystem* EkosystemPorostu(forest::TPorost& porost);
// The compartment number padded with blanks to 3 characters, and the
// designations of the stand's subcompartment, the stand and a group.
QString OznaceniOddeleni(forest::TPorost& porost);
QString OznaceniDilce(forest::TPorost& porost);
QString OznaceniPorostu(forest::TPorost& porost);
QString OznaceniSkupiny(forest::TPorostniSkupina& skupina);
// The tree layers "1" to "4" of the storey's STR_VRS.
bool MaVrstvu(forest::TEtaz& etaz, int vrstva);

// The page of the plain layout for page number P, only-page O and side mode M.
struct TStranaParku {
    bool prava = true;      // column offset 10 and model-row offset 34
    bool vynechana = false; // laid out and measured, nothing written
};
TStranaParku StranaParku(int strana, int jenStrana, int rezim);

// Cells on "List1" of the current workbook; `zapisovat` off writes nothing.
class TBunkyParku {
public:
    explicit TBunkyParku(forest::TExcelVystup& excel) : excel_(excel) {}
    bool zapisovat = true;

    // A text as Excel takes it from a formula: a number becomes a number.
    // A text from the data that begins with "=" stays a text.
    void Text(int radek, int sloupec, const QString& text);
    void Cislo(int radek, int sloupec, double x);
    // A label and its value; the characters from `od` (over `delka`) in Arial bold 8.
    void Popisek(int radek, int sloupec, const QString& text, int od, int delka = 1024);
    // A designation; its first `znaku` characters in Arial bold 14.
    void Oznaceni(int radek, int sloupec, const QString& text, int znaku);
    // The ecosystem's colour into its palette entry and the cells from
    // `sloupec1` to `sloupec2` of the row; nothing without a type.
    void Vypln(const TEkosystem* typ, int radek, int sloupec1, int sloupec2);
    forest::TExcelVystup& Excel() { return excel_; }

private:
    void Pismo(int radek, int sloupec, int od, int delka, double velikost);
    forest::TExcelVystup& excel_;
};

} // namespace brandul::book::park
