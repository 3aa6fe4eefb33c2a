#pragma once
// Importing the lines of an exchange data file (LHC.FST, PP.FST, PSK.FST,
// BZL.FST, JP.FST) onto the entity tree of a unit. Per line the caller runs
// the positioning pass (the designations select or create the compartment,
// subcompartment, stand, group, storey, species, non-forest and other-land
// rows; the unit values), then the value pass (the values of the current
// elements), then advances the reader. LHC.FST takes the first pass only.
#include <QChar>
#include <QString>
#include <QStringList>

namespace storage {
class TPrenasecZeStandarduData;
}

namespace forest {

class TBezlesi;
class TEtaz;
class TJinyPozemek;
class TLHC;
class TPorost;
class TPorostniSkupina;

class TImportStandardPP_FST {
public:
    // Copied into the unit's PUVOD_DAT when a line carries LHC_KOD.
    QString PUVOD_DAT_PP;
    // The multiple-value separator of the file.
    QChar Oddelovac = QLatin1Char('&');
    // "LHC.FST", "PP.FST", "PSK.FST", "BZL.FST" or "JP.FST": routes columns.
    QString JmenoTextFile;
    // True: the ODD column never creates or switches the compartment.
    bool NevytvaretNoveOddeleni = false;
    // The unit's source kind (3 routes the owner of JP.FST to the stand).
    int DruhZdrojeDat = 0;
    TLHC* LesniCelek = nullptr;

    // One pass over the reader's current line.
    void Zpracuj(const storage::TPrenasecZeStandarduData& radek, bool nastavuj);
    // Both passes (only the first for LHC.FST).
    void Importuj(const storage::TPrenasecZeStandarduData& radek);

    // Values that did not convert ("PP.FST, řádek 3, sloupec VEK: ..."),
    // collected for one message; the property keeps its previous value.
    const QStringList& Chyby() const { return chyby_; }

private:
    void Nastav(const QString& sloupec, const QString& hodnota);
    void Hodnota(const QString& sloupec, const QString& hodnota);
    bool Cislo(const QString& sloupec, const QString& hodnota, QString& vysledek);
    void Zalesneni(const QString& sloupec, const QString& hodnota);

    // The elements the value pass of one line writes to: found (or made)
    // on first use and kept for the rest of the line, as the line's
    // designations do not change during the pass.
    struct TCileRadku {
        TPorost* Porost = nullptr;
        TPorostniSkupina* Skupina = nullptr;
        TEtaz* Etaz = nullptr;
        TBezlesi* Bezlesi = nullptr;
        TJinyPozemek* JinyPozemek = nullptr;
    };
    TPorost* Porost();
    TPorostniSkupina* Skupina();
    TEtaz* Etaz();
    TBezlesi* Bezlesi();
    TJinyPozemek* JinyPozemek();

    QStringList chyby_;
    int radek_ = 0;
    TCileRadku cile_;
    bool jp_ = false;  // the line is of JP.FST
    bool bzl_ = false; // the line is of BZL.FST
};

} // namespace forest
