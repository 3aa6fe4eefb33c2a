#pragma once
// The frame of PHS.POM, shared by its reader and its writer: the box
// characters of DOS code page 852 and the lines built from them.
#include <QByteArray>
#include <QList>

namespace dialogs::phspom {

inline constexpr char kSvisla = '\xB3';        // │
inline constexpr char kVodorovna = '\xC4';     // ─
inline constexpr char kLevyHorni = '\xDA';     // ┌
inline constexpr char kPravyHorni = '\xBF';    // ┐
inline constexpr char kLevyDolni = '\xC0';     // └
inline constexpr char kPravyDolni = '\xD9';    // ┘
inline constexpr char kLevaOdbocka = '\xC3';   // ├
inline constexpr char kPravaOdbocka = '\xB4';  // ┤
inline constexpr char kHorniOdbocka = '\xC2';  // ┬
inline constexpr char kDolniOdbocka = '\xC1';  // ┴
inline constexpr char kKriz = '\xC5';          // ┼

// A horizontal frame line: `levy`, then groups of ─ of the widths, the
// groups joined by the joints in turn, then `pravy`.
QByteArray Linka(char levy, const QList<int>& sirky, const QByteArray& spojky, char pravy);

// `pocet` times the width `sirka`.
QList<int> Opakuj(int pocet, int sirka);

// The column widths of the three sections: set number, form and the 42
// intervention cells; the row column and the 21 overview columns; the row
// number, the categories and the species.
QList<int> SloupceZasahu();
QList<int> SloupcePrehledu();
QList<int> SloupceDrevin();

// The line after which each section starts: the row separator of the
// interventions, the header separator of the overview (┬ inside a site-series
// group, ┼ between groups), the top border of the species and categories.
QByteArray OddelovacZasahu();
QByteArray OddelovacZahlaviPrehledu();
QByteArray HorniOkrajDrevin();

} // namespace dialogs::phspom
