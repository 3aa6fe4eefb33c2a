#pragma once
// The key check of a source against the LHP database: the species rows of
// a PLAVA PP.FST or of old LHP 160 records as key rows (TBKonPLAVA.DB), the
// database's species rows of the same unit (TBKoRZM1.DB), both walked in
// key order; the rows found on one side only go into NeniVRzm.DB and
// NeniVPlava.DB. Nothing in the source or the database changes. The tables
// lie in the program's directory and are made anew on every run.
#include "programs/ostrapa/prevody/ramec.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ostrapa {

struct TKlicDreviny {
    qint32 ODD = 0;
    QString DIL, POR, PSK, ETAZ, DR_ZKR;
    double ID = 0;
    // The key order of the tables (ID last).
    bool operator<(const TKlicDreviny& b) const;
    // Equal keys (ID not compared).
    bool Shoda(const TKlicDreviny& b) const;
    QStringList Pole() const;
};

// The rows of the source missing in the database and those of the
// database missing in the source; both lists in key order.
struct TPrunik {
    std::vector<TKlicDreviny> NeniVRzm, NeniVeZdroji;
};
TPrunik Prunik(std::vector<TKlicDreviny> zdroj, std::vector<TKlicDreviny> rzm);

struct TKontrola {
    QString AdresarProgramu; // aliases.ini; the key tables go there
    QString Plava;           // the PLAVA directory (the check of PLAVA) …
    QStringList Soubory;     // … or the LHP 160 record files
};

// The captions of the two windows of the result.
QString TitulekNeniVRzm(const TKontrola& k);
QString TitulekNeniVeZdroji(const TKontrola& k);

// Runs the check; the rows of both sides in `prunik`.
TVysledek KontrolaPrunikuSRzm(const TKontrola& k, TPrunik& prunik, const TPrubeh& prubeh = {});

} // namespace ostrapa
