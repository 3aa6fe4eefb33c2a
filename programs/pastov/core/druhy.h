#pragma once
// The species tables of Pastov: per field abbreviation its Czech name, its
// curve species, its group ("j" conifer, "l" broadleaf), its table species
// and its species number. The order is the order of the species dialog.
#include <QString>
#include <QStringList>

#include <span>

namespace pastov {

struct TDruh {
    const char* Zkratka;
    const char* JmCs;   // nullptr: not offered in the species dialog
    const char* Pastov; // curve species
    const char* JL;
    const char* Tab;    // table species of the table stock
    int Kod;            // 0: no species number
};

// Every abbreviation of any of the tables, in their order.
std::span<const TDruh> Druhy();

// The tables as NAME=VALUE lines, in their own order and with their own lines.
enum class ETabulka { JmCs, Pastov, JL, Tab, Kod };
QStringList Tabulka(ETabulka tabulka);

// The value of an abbreviation in a table (letter case ignored), trimmed;
// empty when the table has no line for it.
QString Hodnota(ETabulka tabulka, const QString& zkratka);

// The abbreviations of the species dialog, and line for line their curve
// species.
QStringList DrevZkratky();
QStringList DrevJako();

// The abbreviation of a species number; empty when no line carries it.
QString ZkratkaDleKodu(int kod);

} // namespace pastov
