#pragma once
// "Ktg, zvlst a ochr. prir.": the separate per-stand tables of categories,
// special status and the nine kinds of nature protection, one tab each,
// over the data module's open tables. While the dialog is open every post of
// them fills the protected area's name from its code list and takes the
// next free ID on a clashing key; the tables' own handling comes back when
// it closes.
#include "programs/melvoj/dialogs/codepickers.h"
#include "programs/melvoj/dialogs/standcategories.h"

#include "dialogs/forms/tablegrid.h"
#include "platform/db/table.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace melvoj {

class TFSpKtgZvlOchr final : public QDialog {
public:
    // `tabulka`: the data module's open table of a file name (nullptr when it
    // has none; that tab stays empty).
    TFSpKtgZvlOchr(std::function<platform::db::TTable*(const QString& soubor)> tabulka, TNazevOchrany nazev,
                   bool pouzivaSe, QWidget* parent = nullptr);
    ~TFSpKtgZvlOchr() override;

    // The grid of a tab by its name ("DBG_PorKTG" …).
    dialogs::TTableGrid* Mrizka(const QString& jmeno) const;

    // Fills the nine pickers: the protected areas from the program's
    // "ciselnik" folder, the contractually protected ones from CisSCHU.db of
    // the management-set directory.
    void PripravVybery(const QString& programDir, const QString& adresarPHS);
    // A picker's choice: code and name into the current row of its table.
    void Vyber(QComboBox* picker, int index);

    void done(int result) override;

    QLabel* LNepouz1;
    QLabel* LNepouz2;
    QLabel* LabCis;
    QPushButton* ButAbec;
    QPushButton* ButDleCisla;
    TVybery Vybery; // CobEVLKat … CobSCHUKat
    QTabWidget* Stranky;

private:
    // The posting step of the separate tables.
    void PredUlozenim(platform::db::TTable& table, const QString& druh, const QString& sloupecKodu);

    struct TStranka {
        dialogs::TTableGrid* Mrizka;
        platform::db::TTable* Tabulka;
        platform::db::TDataSetNotifyEvent Puvodni; // the table's own handler, given back on closing
    };
    std::vector<TStranka> stranky_;
    TNazevOchrany nazev_;
    bool bezKroku_ = false;
};

} // namespace melvoj
