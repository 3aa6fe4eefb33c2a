#pragma once
// The LHC-number dialog of the renumbering list: the user restricts the
// rows of the overlay table P0444 to some units; an empty grid means all.
#include "programs/brandul/shell/selectionforms.h"

#include <QDialog>
#include <QStringList>

class QTableWidget;

namespace brandul::korv {

class TFSpsLhcP0444 final : public QDialog, public TBatchControls {
public:
    explicit TFSpsLhcP0444(QWidget* parent = nullptr);

    // The user chose "Provést".
    bool Provest() const { return provest_; }
    QTableWidget* StringGrid1() const { return grid_; }
    // The LHC numbers: the digits of every cell of the first column that has any.
    QStringList CislaLHC() const;

    // `StringGrid1=612403,612404` fills the cells from the first row.
    bool NastavZvlastni(const QString& jmeno, const QString& hodnota, QString& chyba) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* grid_ = nullptr;
    bool provest_ = false;
};

// The filter of the overlay rows of those units: "((LHC=n)or(LHC=m))";
// empty without numbers.
QString FiltrLHC(const QStringList& cisla);

} // namespace brandul::korv
