#pragma once
// "Data z registrační průměrky VADUZ": the species of a VADUZ export mapped
// onto the program's abbreviations and its trees and heights read into the
// notebook's stand.
#include "programs/pastov/prumerky/import.h"
#include "programs/pastov/prumerky/okna/mapovani.h"

#include "programs/pastov/core/porost.h"

namespace pastov::prumerky {

class TPrumvad : public TMapovaniDrevin {
    Q_OBJECT
public:
    TPrumvad(QString ini, QWidget* parent = nullptr);

    void AfterCreate();
    // The file to import and the notebook's class layout; the grid filled
    // with its species. False (with a message) when it cannot be read.
    bool NastavSoubor(const QString& soubor, const TVrstvaTrid& vrstva);

    // The stand built by OK.
    const TManualy225& Porost() const { return porost_; }
    bool PrevzatoZPrumerky = false;

private:
    void Potvrd();

    QString soubor_;
    TVrstvaTrid vrstva_;
    TManualy225 porost_;
};

} // namespace pastov::prumerky
