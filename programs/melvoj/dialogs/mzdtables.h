#pragma once
// The dialog of the soil-improving and stabilising species (MZD) tables:
// the upper table MEL_DREV.DB and the lower table MelDRVyhl.DB of the
// management-set directory, the lower one created from the built-in rules.
#include "dialogs/forms/tablegrid.h"
#include "platform/db/table.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;
class QWidget;

namespace melvoj {

// One row of the lower table (and of the built-in rules it is made from).
struct TRadekMzd {
    qint32 oHS = 0;
    QString LT;  // forest types, each followed by ","
    QString hDR; // main species; empty for any
    qint32 p = 0;
    QString DR;  // species, each between ","
};

// The forest types of an upper-table row as they are stored: trimmed,
// upper-cased and ending with " X" (" X" alone for any forest type).
QString NormalizujLT(const QString& lt);

class TFSP_MzdHs final : public QDialog {
    Q_OBJECT
public:
    // `vestavene`: the built-in rules "Vytvoř dolní tabulku" writes.
    TFSP_MzdHs(std::vector<TRadekMzd> vestavene, QWidget* parent = nullptr);
    ~TFSP_MzdHs() override;

    // Opens the tables of the directory (EDatabaseError when MEL_DREV.DB
    // is missing); read-only under the code-list lock.
    void Otevri(const QString& adresar, bool zamceno);
    // Posts and closes the tables; errors are ignored.
    void Uzavri();

    // "Zkopiruj soubor": the rows of the current row's set copied to set + 10000.
    void ZkopirujSoubor();
    // "Smaž dolní tabulku" / "Vytvoř dolní tabulku", by the button's caption.
    void DolniTabulka();

    void done(int result) override;

    QLabel* Label1;
    dialogs::TTableGrid* DBGrid1;
    QPushButton* Button1;
    QWidget* Panel2;
    QPushButton* Button2;
    dialogs::TTableGrid* DBGrid2;
    platform::db::TTable Table1;
    platform::db::TTable Table2;

private:
    QString DolniCesta() const;
    void OtevriDolni();
    void SmazDolni();
    void VytvorDolni();
    // Label, grid heights and the lower panel after the tables changed.
    void Rozvrhni();

    std::vector<TRadekMzd> vestavene_;
    QString adresar_;
    bool zamceno_ = false;
};

} // namespace melvoj
