#pragma once
// pastovcalc's caliper commands: the layouts and stands of a caliper file,
// its import into tally records, the Mantax dump, its tree list and the
// serial line.
#include "programs/pastov/core/porost.h"

#include <QStringList>
#include <QTextStream>

#include <functional>

namespace pastovcalc {

struct TVolbyPrumerky {
    QString Mapovani;   // the INI of [KodyDrevin]
    int Sirka = 4;      // the class layout of the records
    double Prvni = 10;
    bool Vysky = true;  // the serial decoder's "$1" for a tree with a height
    QString Port;       // mantax
    QString Nastaveni;  // mantax: the INI of [Mantax_SerialPort]
    int Cekani = 3;     // mantax: seconds of quiet that end a transfer
    QString Vystup;     // mantax: where the dataprum files go
    // import --uloz: stores a stand under a new key and answers it;
    // empty without --uloz.
    std::function<int(const pastov::TManualy225& porost)> Uloz;
};

int Prumerka(const QStringList& args, QTextStream& out, QTextStream& err);
int Import(const QStringList& args, const TVolbyPrumerky& volby, QTextStream& out, QTextStream& err);
int Dump(const QStringList& args, const TVolbyPrumerky& volby, QTextStream& out, QTextStream& err);
int Treelist(const QStringList& args, const TVolbyPrumerky& volby, QTextStream& out, QTextStream& err);
int Mantax(const TVolbyPrumerky& volby, QTextStream& out, QTextStream& err);

} // namespace pastovcalc
