#pragma once
// Fendrik's debug window "Ladici vystup": the debug sheet of one species
// row at a time during the projection, from the row number in Edit1 on.
#include "programs/fendrik/vstup.h"

#include "platform/office/workbook.h"

#include <QDialog>

class QLineEdit;

namespace platform::office {
class TSheetView;
}

namespace fendrik {

class TVypocet;

class TFLadeni final : public QDialog {
public:
    explicit TFLadeni(QWidget* parent = nullptr);
    // The window shown empty, once, when a run with debugging starts.
    void Zacni();
    // The row's sheet shown modally when its number is at least Edit1's (0
    // when that is not a number); false when "Konec ladeni" ended debugging.
    bool Ukaz(const TVstupDreviny& radek, int drevTab, const TVypocet& vypocet);
    // The sheet as text, cells separated by tabs, rows by line breaks.
    QString TextListu();

private:
    platform::office::TWorkbook sesit_;
    platform::office::TSheetView* F1Book1;
    QLineEdit* Edit1;
    bool konecLadeni_ = false;
};

} // namespace fendrik
