#pragma once
// The second-generation table set of one forest management unit, declared
// once: every table with its typed columns, primary key, parent table and ID
// counter, the views of the proposal table and the per-unit tables of the
// management-set directory. Creation, the table creators, the loaders and
// the sample generator all read this declaration; there is no second layout.
#include "platform/db/types.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace storage {

// The installation's edition: some columns belong to one edition only.
struct TEdice {
    bool NarodniPark = false; // VerzeProNarodniPark
    bool Kravnik = false;     // VerzeProKravnik
};

// A column as the table stores it: A<n> alpha, S short, I long integer,
// F number (double), D date.
struct TSloupecSady {
    enum class TPro { Vsechny, NarodniPark, Kravnik };
    QString Jmeno;
    QChar Typ;
    int Velikost = 0;
    TPro Pro = TPro::Vsechny; // the edition whose sets hold the column

    bool PatriDo(const TEdice& edice) const;
    // The column as the dataset layer creates it.
    platform::db::TFieldDef Definice() const;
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
// A table declared in code: its columns as "NAME:TYPE,..." with TYPE A<n>,
// S, I, F or D, ":NP" or ":K" after the type naming the edition (national
// park, Kravnik) whose sets alone hold the column; the key columns
// separated by ";".
std::vector<TSloupecSady> SloupceDeklarace(const char* text);
TTabulkaSady DeklaraceTabulky(const char* soubor, const char* rodic, const char* oznaceni, const char* citac,
                              const char* klic, const char* sloupce, TSkupinaTabulek skupina = TSkupinaTabulek::Data);

const std::vector<TTabulkaSady>& TabulkySady();
// The table of that file name (any letter case, with or without ".DB").
const TTabulkaSady* TabulkaSady(const QString& soubor);
const std::vector<TPohledNavrhu>& PohledyNavrhu();
// Tables of the management-set directory that the set expects and never
// creates, each with only the columns that the upgrades add to it.
const std::vector<TTabulkaSady>& DoplnkyTabulekPHS();
// The child tables of a table, in declaration order.
std::vector<const TTabulkaSady*> PodrizeneTabulky(const QString& soubor);

// Creates the table `decl` empty in `adresar` with the columns of that
// edition (by default none of the columns that one edition alone holds).
void VytvorTabulku(const QString& adresar, const TTabulkaSady& decl, const TEdice& edice = {});
// Creates every table of a group that is missing in `adresar`; answers the
// files created.
QStringList VytvorChybejiciTabulky(const QString& adresar, TSkupinaTabulek skupina, const TEdice& edice = {});

} // namespace storage
