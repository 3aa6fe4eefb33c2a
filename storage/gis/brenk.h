#pragma once
// The GIS area tables: the measured areas of the map polygons that the map
// program exports as dBase tables P0110.DBF and P0135.DBF. tBrenkNacti
// finds such a table (asking for its directory when the stored one does not
// serve), remembers where it was found (vzv.ini [DATABASE] BRENK) and opens
// queries over it filtered to one compartment or a smaller part.
//
// The table is named in the statements by its quoted path and every value
// is a bound parameter, the compartment number bound as the type of the
// table's ODDELENI column.
#include "platform/db/sql/query.h"

#include <QString>

#include <memory>

namespace storage {

class tBrenkNacti {
public:
    // Status of the last search.
    enum TStav { Nalezena = 0, NelzeOtevrit = 1, ChybiPlocha = 2, ChybiOddeleni = 3, ChybiCislo = 4 };

    // `adresarNastaveni` holds vzv.ini (the program's directory when empty).
    explicit tBrenkNacti(QString adresarNastaveni = {});
    ~tBrenkNacti();
    tBrenkNacti(const tBrenkNacti&) = delete;
    tBrenkNacti& operator=(const tBrenkNacti&) = delete;

    // Searches P0110.DBF for the compartment `odd` (level 0), its
    // subcompartment (1), stand (2) or stand group (3, blanks removed),
    // trying the stored directory first unless `dialog` asks for the
    // directory dialog; a table that does not serve is reported and the
    // user asked whether to look for another. False when the user gave up.
    bool VyhledejP0110(int odd, const QString& dil, const QString& por, const QString& skupina, bool dialog,
                       int uroven);
    // The same for P0135.DBF, always at the compartment level.
    bool VyhledejP0135(int odd, bool dialog);
    // Rows of one stand group of `AdresarBrenku` into Q_P0110BzlJineOstPoKatastrech.
    void VyhledejQ_P0110BzlJineOstPoKatastrech(const QString& odd, const QString& dil, const QString& por,
                                               const QString& skupina);
    // The distinct compartment numbers of `AdresarBrenku` into Q_P0110ODD.
    void vyhledejQ_P0110ODD();

    platform::db::TQuery& Q_P0110();
    platform::db::TQuery& Q_P0110BzlJineOst();
    platform::db::TQuery& Q_P0110BzlJineOstPoKatastrech();
    platform::db::TQuery& Q_P0135();
    platform::db::TQuery& Q_P0110ODD();

    // The one table searched by every later search, whatever its name (a
    // command that names its table): no stored path read, no directory
    // question, nothing kept in vzv.ini. Empty: the search as above.
    void SetTabulka(const QString& soubor) { tabulka_ = soubor; }

    // A table that only lacks the compartment searched for makes the
    // search false at once, without the question (a caller whose user has
    // already declined another table for a missing compartment).
    void SetBezOtazkyNaOddeleni(bool bez) { bezOtazkyNaOddeleni_ = bez; }

    const QString& AdresarBrenku() const { return adresarBrenku_; }
    void SetAdresarBrenku(const QString& cesta) { adresarBrenku_ = cesta; }
    TStav Stav() const { return stav_; }

private:
    struct THledani {
        const char* Soubor;     // "P0110.DBF"
        const char* Vychozi;    // the setting's default
        platform::db::TQuery& (tBrenkNacti::*Dotaz)();
    };
    bool Vyhledej(const THledani& h, int odd, const QString& dil, const QString& por, const QString& skupina,
                  bool dialog, int uroven);
    void Pokus(const THledani& h, int odd, const QString& dil, const QString& por, const QString& skupina,
               bool dialog, int uroven);
    // Opens the query of `h` over the table `cesta`; the status says how it served.
    void Otevri(const THledani& h, const QString& cesta, int odd, const QString& dil, const QString& por,
                const QString& skupina, int uroven);
    QString Nastaveni() const;
    QString UlozenaCesta(const char* vychozi) const;
    void UlozCestu(const QString& cesta) const;
    platform::db::TQuery& Dotaz(std::unique_ptr<platform::db::TQuery>& q, const char* jmeno);

    QString adresarNastaveni_;
    QString adresarBrenku_;
    QString zkousena_;
    QString tabulka_;
    TStav stav_ = Nalezena;
    bool zruseno_ = false;
    bool bezOtazkyNaOddeleni_ = false;
    std::unique_ptr<platform::db::TQuery> p0110_, bzlJineOst_, poKatastrech_, p0135_, p0110Odd_;
};

// Binds `hodnota` to the parameter as the type of the table's column
// `sloupec` (a number column gets a number, a text column the text).
void NastavJakoSloupec(platform::db::TParam& parametr, const QString& tabulka, const QString& sloupec,
                       const QString& hodnota);

} // namespace storage
