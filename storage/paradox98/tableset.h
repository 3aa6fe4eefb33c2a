#pragma once
// The second-generation table set of one forest management unit, declared
// once: every table with its typed columns, primary key, parent table and ID
// counter, the views of the proposal table and the per-unit tables of the
// management-set directory. Creation, the table creators, the loaders and
// the sample generator all read this declaration; there is no second layout.
#include <QString>
#include <QStringList>

#include <vector>

namespace storage {

// A column as the table stores it: A<n> alpha, S short, I long integer,
// F number (double), D date.
struct TSloupecSady {
    QString Jmeno;
    QChar Typ;
    int Velikost = 0;
};

enum class TSkupinaTabulek { Data, Phs };

struct TTabulkaSady {
    QString Soubor;        // "POROST.DB"
    QString Rodic;         // the parent table's file; empty for none
    QString Oznaceni;      // the designation column; empty for none
    QString Citac;         // the ID counter's name; empty when the rows get no ID
    QStringList Klic;      // leading columns of the primary index
    std::vector<TSloupecSady> Sloupce;
    TSkupinaTabulek Skupina = TSkupinaTabulek::Data;

    const TSloupecSady* Sloupec(const QString& jmeno) const;
    // The file name without extension: "POROST".
    QString Jmeno() const;
};

// A view of NAVRH.DB: the proposals of a storey whose kind lies in the range.
struct TPohledNavrhu {
    QString Komponenta; // TB_TEZOB ...
    int DruhOd;
    int DruhDo;
};

// The unit's tables in load order (parents before children), then the
// per-stand tables of the management-set directory.
const std::vector<TTabulkaSady>& TabulkySady();
// The table of that file name (any letter case, with or without ".DB").
const TTabulkaSady* TabulkaSady(const QString& soubor);
const std::vector<TPohledNavrhu>& PohledyNavrhu();
// The child tables of a table, in declaration order.
std::vector<const TTabulkaSady*> PodrizeneTabulky(const QString& soubor);

// Creates the table `decl` empty in `adresar` (replacing nothing: fails with
// EDatabaseError when it exists).
void VytvorTabulku(const QString& adresar, const TTabulkaSady& decl);
// Creates every table of a group that is missing in `adresar`; answers the
// files created.
QStringList VytvorChybejiciTabulky(const QString& adresar, TSkupinaTabulek skupina);

} // namespace storage
