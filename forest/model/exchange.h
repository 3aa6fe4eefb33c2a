#pragma once
// The companions of the national XML exchange format: fixed number forms
// with a point, empty texts for 0, the unit code mapped for the state
// forest enterprise (exchange.cpp).
#include <QString>

namespace forest {

// Two decimals with a point, whatever the system's separator.
QString CisloXml(double hodnota);
// The value rounded to hundredths (halves to even), then CisloXml.
QString ZaokrouhleneXml(double hodnota);

// Installs the topic's readers and writers.
void InstallExchange();

} // namespace forest
