#pragma once
// TColor: the colour integers of the VCL, $00BBGGRR (blue in the high
// byte), plus the system colours ($80000000 | index) and clNone. Every
// conversion to Qt goes through ColorFromTColor.
#include <QColor>

#include <cstdint>

namespace platform::print {

using TColor = std::int32_t;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;
// System colours: the index of the Windows colour in the low byte.
constexpr TColor clBtnFace = static_cast<TColor>(0x8000000F);
constexpr TColor clWindow = static_cast<TColor>(0x80000005);
constexpr TColor clWindowText = static_cast<TColor>(0x80000008);
constexpr TColor clHighlight = static_cast<TColor>(0x8000000D);

// The Qt colour of a TColor; system colours take the classic Windows
// palette, clNone and clDefault are transparent.
QColor ColorFromTColor(TColor color);
// The TColor ($00BBGGRR) of an opaque Qt colour.
TColor TColorFromColor(const QColor& color);
// The components of a plain colour (system colours resolved first).
int GetRValue(TColor color);
int GetGValue(TColor color);
int GetBValue(TColor color);
TColor RGB(int red, int green, int blue);

} // namespace platform::print
