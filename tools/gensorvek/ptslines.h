#pragma once
// The lines of a report template (.pts), as the report layer reads them.
#include <QString>
#include <QStringList>

namespace gensorvek {

// One line of a template: its fields joined, those with commas or quotes quoted.
QString Radek(const QStringList& pole);
// A text item of band `pasmo`; `velikost` 0 keeps the report's font size.
QString Text(const QString& pasmo, int x, int y, int sirka, const QString& text, const QString& styl = {},
             int velikost = 0, const QString& zarovnani = QStringLiteral("L"));
// A field item printing `vyraz` with `maska`; `zalomit` wraps it and lets the band grow.
QString Pole(const QString& pasmo, int x, int y, int sirka, const QString& vyraz, const QString& maska,
             const QString& zarovnani = QStringLiteral("R"), bool zalomit = false);
// A horizontal line.
QString Cara(const QString& pasmo, int x, int y, int sirka);

} // namespace gensorvek
