#pragma once
// The management-set text file PHS.POM: the management-set editor writes
// the rules as a box-drawn text report (frames in DOS code page 852, codes
// in Windows-1250) and the data layer reads it back into fixed tables.
//
// The file has three framed sections:
//  1. interventions per management set: one row per set with its number,
//     its management form and 42 cells (two per age column) of a letter and
//     a value;
//  2. the overview: forest-type codes per column (2 to 4 characters) over
//     up to 30 rows of set numbers, one per column;
//  3. the species and categories of the overview rows: per rule its row
//     number, a list of category items ("code" or "code:status") and a list
//     of species codes, both ","-separated and continued on further lines.
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace dialogs {

inline constexpr int kPhsMaxSouboru = 200;
inline constexpr int kPhsBunekZasahu = 42;
inline constexpr int kPhsMaxLesnichTypu = 150;
inline constexpr int kPhsRadkuPrehledu = 30;
inline constexpr int kPhsSloupcuPrehledu = 30;
inline constexpr int kPhsSloupcuVSouboru = 21; // columns the file draws
inline constexpr int kPhsMaxKategorii = 20;
inline constexpr int kPhsIndexuDrevin = 85;
inline constexpr int kPhsKonecSeznamu = 999;

// Set list: position 0 holds 0, positions 1.. the set numbers of section 1
// in file order, the position after the last set 999.
struct Tseznhs {
    std::array<int, kPhsMaxSouboru + 1> Cislo{};
};

// The management form of the set at each position (1..200; 0 unused).
struct typ_vt {
    std::array<int, kPhsMaxSouboru + 1> Forma{};
};

// One cell of section 1: an intervention kind and its value.
struct TZasah {
    char Pismeno = 0;
    std::int8_t Hodnota = 0;
};

// The 42 cells of the set at each position (1..200; 0 unused).
struct typ_vv {
    std::array<std::array<TZasah, kPhsBunekZasahu>, kPhsMaxSouboru + 1> Zasahy{};
};

struct TLesniTypSloupce {
    QString Kod;             // 2 to 4 characters, upper case
    std::int8_t Sloupec = 0; // 1..21
};

// Forest-type codes of section 2: all four-character codes, then all
// three-character codes, then all two-character codes, each in file order,
// so that a walk meets the more specific code first. At most 150.
struct typ_polsloup {
    QList<TLesniTypSloupce> Typy;
};

// For overview row r (1..30) and column c (1..30): the position of its set
// in the set list; 0 when the cell holds 0 (index 0 unused).
struct typ_polCisHS {
    std::array<std::array<std::uint8_t, kPhsSloupcuPrehledu + 1>, kPhsRadkuPrehledu + 1> Pozice{};
};

// A category item of section 3.
struct TKategorieStatus {
    QString Kod = QStringLiteral("XXX"); // up to 3 characters
    QString Status = QStringLiteral(" "); // up to 2 characters; a blank when none
};

// For category item k (1..20) and species index d (0..84): the overview row
// of the rule; 0 when none.
struct typ_polcisRad {
    std::array<std::array<std::int8_t, kPhsIndexuDrevin>, kPhsMaxKategorii + 1> Radek{};
};

// Everything one reading fills.
struct TPhsPom {
    Tseznhs SeznamHS;
    typ_vt Formy;
    typ_vv Zasahy;
    typ_polsloup LesniTypy;
    typ_polCisHS Prehled;
    // The distinct category items in order of first appearance (1..20; 0 unused);
    // entries not filled hold "XXX" and a blank.
    std::array<TKategorieStatus, kPhsMaxKategorii + 1> Kategorie{};
    int PocetKategorii = 0;
    typ_polcisRad DrevinyRadky;
};

// The file cannot be read or breaks the layout; what() is a Czech message.
// The tables keep what was read before the fault.
class TPhsPomError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads "PHS.POM" (any letter case) in phsDir into the tables. A set number
// of the overview that section 1 does not list is reported through
// platform::Ui() ("V seznamu neni soubor " + number) and stored as 0.
// Throws TPhsPomError.
void NactiPHSPom(const QString& phsDir, TPhsPom& tabulky);

} // namespace dialogs
