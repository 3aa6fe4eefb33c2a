#pragma once
// The check run over one forest management unit: the unit opened, the error
// table created anew beside its tables, every compartment loaded in turn
// and walked, then (code 116) every compartment of the GIS table P0110
// looked for in the data. Progress goes to the status line.
#include "programs/galvet/kontroly/povolene.h"

#include <QString>

#include <atomic>
#include <functional>

namespace galvet {

struct TVolbyBehu {
    QString Zdroj;            // the unit's data directory
    QString AdresarNastaveni; // vzv.ini
    QString AdresarCiselniku; // code lists; empty: beside the program
    QString AdresarBrenku;    // P0110/P0135; empty: vzv.ini [DATABASE] BRENK
    bool BezTabulekGIS = false; // no directory of the GIS tables known: code 116 has no table to read
};

enum class TVysledekBehu { Provedeny, Preruseny, ChybaBehu, ZadnyCelek };

struct TBeh {
    // The status line; every text of the run is shown at once.
    std::function<void(const QString&)> Stav;
    // The enabled set, collected again before each compartment and before
    // the P0110 step (the window's boxes may change meanwhile).
    std::function<EnabledChecks()> Povolene;
    // Set by "Přerušení kontrol"; looked at before each compartment and
    // before the P0110 step, cleared when the run ends interrupted.
    std::atomic<bool>* Preruseni = nullptr;
};

// Runs the checks; `chyba` holds the message of a run ended by an error
// (the rows written until then stay) or of a unit that cannot be opened.
TVysledekBehu SpustKontroly(const TVolbyBehu& volby, const TBeh& beh, QString& chyba);

} // namespace galvet
