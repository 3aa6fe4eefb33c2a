#pragma once
// The dialogs of the data editor, each behind one entry function that the
// main window calls: it creates the dialog, shows it modally and frees it.
// Messages and questions go through platform::Ui(); a dialog that cannot be
// opened says why and the function answers false.
#include <QString>
#include <QVariant>

#include <initializer_list>

#include <vector>

class QWidget;

namespace forest {
class TPoznNmdDto;
}

namespace melvoj {

// Where the per-unit code lists are: the management-set directory and the
// code-list lock ("Zablokovat změny v číselnících "): with the lock on, every
// table opens read-only.
struct TCiselnikyPHS {
    QString Adresar;
    bool Zamceno = false;
};

// "Majetky" over MAJETKY.DB, positioned on the nearest owner to `majKod`
// (the owner number of the current stand; no positioning when invalid).
bool ZobrazMajetky(QWidget* rodic, const TCiselnikyPHS& phs, const QVariant& majKod);
// "Odborní lesní hospodáři" over OLH.DB.
bool ZobrazOLH(QWidget* rodic, const TCiselnikyPHS& phs);
// "Katastry" over KATASTRY.DB, positioned on the nearest cadastral area to
// `kuKod` (that of the current stand group; invalid without one: the first row).
bool ZobrazKatastry(QWidget* rodic, const TCiselnikyPHS& phs, const QVariant& kuKod);
// "Číselník správ a revírů" over ORGUR1.DB, ORGUR2.DB and ORGUR3.DB (the
// last one created when missing).
bool ZobrazOrgUr(QWidget* rodic, const TCiselnikyPHS& phs);
// "PLT dle  LT" over PLT_LT.DB (created when missing) and "Smluvně chráněná
// území" over CisSCHU.db; the code-list lock does not apply to them.
bool ZobrazPLT_LT(QWidget* rodic, const QString& adresarPHS);
bool ZobrazSmluvneChranenaUzemi(QWidget* rodic, const QString& adresarPHS);
struct TRadekMzd;
// "Meliorační a zpevňující dřeviny dle hospodářských souborů a les. typů"
// over MEL_DREV.DB and MelDRVyhl.DB; `vestavene` are the built-in rules that
// "Vytvoř dolní tabulku" writes into a new lower table.
bool ZobrazMzdHs(QWidget* rodic, const TCiselnikyPHS& phs, std::vector<TRadekMzd> vestavene);
// The three texts of a stand group.
struct TTextySkupiny {
    QString Poznamka;
    QString NMD;
    QString DTO;
};
// Which texts the caller marks as missing (the focus goes to the last one marked).
enum class TChybejiciText { Zadny, Poznamka, NMD, DTO };
// "Poznámka u porostní skupiny": edits `hodnoty`; true (the texts changed
// to what the user left) after "Ulož", false otherwise (`hodnoty` as they
// were). The lists of `texty` changed by its buttons are saved into
// `adresarPHS` at once, whatever closes the dialog.
bool ZobrazTextySkupiny(QWidget* rodic, forest::TPoznNmdDto& texty, const QString& adresarPHS, TTextySkupiny& hodnoty,
                        std::initializer_list<TChybejiciText> chybi = {});
// The two options of the thinning rules (PHS.INI [ObecneParametry]
// "probirky_Z_Tabulky" and "ZasetrovatHodnotnePrimesy").
struct TVolbyProbirek {
    bool ZTabulky = false;      // proposals take their percentages from Probir.DB
    bool SetritPrimesi = false; // valuable admixtures are spared
};
// "Probírky" over Probir.DB (created empty when missing): `volby` set into
// the dialog's boxes and copied back after it closed, then both keys written
// to PHS.INI of the directory ("ANO" / "NE"). False when the table cannot
// be opened (reported; nothing written).
bool ZobrazProbirky(QWidget* rodic, const TCiselnikyPHS& phs, TVolbyProbirek& volby);
// "Co je nového ?": the release notes.
void ZobrazCoJeNoveho(QWidget* rodic);

} // namespace melvoj
