#pragma once
// Import of the areas measured in the GIS ("P0110.DBF") into one
// compartment, configured by "P0110NAC.INI" in the program directory and
// carried out by the table transfer; before anything is written, the check
// form "Kontrola načítaných ploch" shows how many table rows belong to each
// element in the scope and which rows belong to none.
#include "forest/base/lesnimnozina.h"
#include "forest/ui/tabulkadoodd.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace forest {
class TOddeleni;
}

namespace forest::ui {

class TStringGridMuj;

// What the import needs of the GIS area-table reader.
class TCteckaP0110 {
public:
    virtual ~TCteckaP0110() = default;
    // Finds the rows of the compartment (scope and designations as the
    // import's); false when the table has none.
    virtual bool VyhledejP0110(int odd, const QString& dil, int rozsah, const QString& psk, const QString& por) = 0;
    // The rows found, resp. those of non-forest, other and remaining land.
    virtual const TRadkyTabulky& Q_P0110() = 0;
    virtual const TRadkyTabulky& Q_P0110BzlJineOst() = 0;
    // Where the table lies (named in messages).
    virtual QString AdresarBrenku() = 0;
};

// A reader over one dBase area table (column "ODDELENI" the compartment).
class TCteckaP0110Dbf : public TCteckaP0110 {
public:
    explicit TCteckaP0110Dbf(QString soubor) : soubor_(std::move(soubor)) {}
    bool VyhledejP0110(int odd, const QString& dil, int rozsah, const QString& psk, const QString& por) override;
    const TRadkyTabulky& Q_P0110() override { return radky_; }
    const TRadkyTabulky& Q_P0110BzlJineOst() override { return radky_; }
    QString AdresarBrenku() override { return soubor_; }

private:
    QString soubor_;
    TRadkyTabulky radky_;
};

// The GIS area-table reader of the storage layer: finds P0110.DBF (the
// stored directory first) and reads its queries; `adresarNastaveni` holds
// vzv.ini.
class TCteckaP0110Gis : public TCteckaP0110 {
public:
    explicit TCteckaP0110Gis(const QString& adresarNastaveni = {});
    ~TCteckaP0110Gis() override;
    bool VyhledejP0110(int odd, const QString& dil, int rozsah, const QString& psk, const QString& por) override;
    const TRadkyTabulky& Q_P0110() override { return radky_; }
    const TRadkyTabulky& Q_P0110BzlJineOst() override { return radkyPlochy_; }
    QString AdresarBrenku() override;

private:
    struct TCtecka;
    std::unique_ptr<TCtecka> ctecka_;
    TRadkyTabulky radky_, radkyPlochy_;
};

// One row of the check form.
class TSumNactP0110 : public TObecnyLesniPrvek {
    VARDO_CLASS(TSumNactP0110, TObecnyLesniPrvek)
public:
    qint32 LOdd = 0;
    QString LDIL, LPOR, LPSK;
    QString JeVZevlu;
    qint32 PocetVP0110 = 0;
};

class TSumNactP0110Mn : public TLesniMnozina {
    VARDO_CLASS(TSumNactP0110Mn, TLesniMnozina)
public:
    TSumNactP0110Mn();
};

// Registers the two classes of the check form (once).
void RegisterAreaImportClasses();

// The check form: the list it shows, filled by `Napln`.
class TFSP_KonNactiPl : public QDialog {
    Q_OBJECT
public:
    explicit TFSP_KonNactiPl(QWidget* parent = nullptr);
    ~TFSP_KonNactiPl() override;
    // Rows from the data in the scope, then the counts of the table rows.
    void Napln(TOddeleni& oddeleni, int rozsah, const TRadkyTabulky& radky);
    TSumNactP0110Mn* Seznam() const { return seznam_.get(); }
    TStringGridMuj* Grid() const { return grid_; }

private:
    framework::TOwned<TSumNactP0110Mn> seznam_;
    TStringGridMuj* grid_ = nullptr;
};

// How the check form is shown (modally by default; tests look at it).
std::function<void(TFSP_KonNactiPl&)>& UkazKontroluPloch();

// Loads the areas into the compartment for the scope (0 compartment, 1 its
// current subcompartment, 2 the current stand, 3 the current stand group).
// `ini` is "P0110NAC.INI"; false when the import stopped (with its
// message). Without rows of the compartment the import stops after the
// message and changes nothing.
bool NactiPlochyZP0110(TOddeleni& oddeleni, int rozsah, TCteckaP0110& ctecka, const QString& ini);

} // namespace forest::ui
