#pragma once
// The text forms of the national XML exchange format: attribute values
// escaped so that every conformant reader gets them back, numbers with a
// point, coordinates and angles of the map objects, and the three header
// lines of a file.
#include <QString>

namespace quindar {

// How a text value is written.
struct TDruhTextu {
    // A typed "&" stays a character (written "&amp;") instead of " a ".
    bool ZachovatAmpersand = false;
    // The line separator "@$&" of a multi-line text stays as it is.
    bool OddelovacRadku = false;
};

// A text value: "&" becomes " a " (unless kept), then every character that
// an attribute in double quotes cannot hold as it is gets its reference:
// "&" "&amp;", "'" "&apos;", a double quote "&quot;", "<" "&lt;", ">"
// "&gt;", CR "&#13;", LF "&#10;", TAB "&#9;".
QString TextXml(const QString& hodnota, TDruhTextu druh = {});
// Any value escaped as it is (no " a " rule): the values of GIS properties.
QString EscapeXml(const QString& hodnota);
// A floating-point value read as text: "," becomes "."; one written with an
// exponent is written in digits (below 0.00005: "0").
QString CisloXmlZTextu(const QString& hodnota);

// A coordinate: its absolute value with six decimals and a point.
QString SouradniceXml(double hodnota);
// A vertex: Y, "$", X.
QString BodXml(double x, double y);
// The reference point of a map object: |X| "$" |Y| with three decimals.
QString BodObjektuXml(double x, double y);
// An angle in radians brought into 0 to 2π (a negative one counted from
// 2π back), two decimals.
QString UhelXml(double uhel);
// The angle of a point symbol laid on a line: the line's angle plus π/2,
// reduced by whole turns (a negative sum stays negative), two decimals.
QString UhelZnackyZLinie(double uhelLinie);

// The three header lines (without line ends): the XML declaration, the
// processing instruction with the information-system year and LHP or LHO,
// the document type naming "<kod>.dtd".
QString DeklaraceXml();
QString InstrukceIslh(const QString& typPlava, bool osnova);
QString DoctypeXml(qint32 kod);

} // namespace quindar
