#pragma once
// Mordan's windows: the main window "Mordanitulace hospodářské knihy" (the
// run of the recapitulation) and "Sestavy - excel", which shows the
// written workbook TMordan.xlsx.
#include "programs/ctenidat/ui/okno.h"
#include "programs/mordan/sesit.h"

#include <QDialog>

namespace mordan {

class TFRVystup final : public QDialog {
public:
    // The caption is the file's path; the window owns the workbook it shows.
    explicit TFRVystup(TSestavy sestavy, QWidget* parent = nullptr);

private:
    platform::office::TWorkbook sesit_;
};

class TFMMordan final : public ctenidat::TOknoCteni {
public:
    // `zdroj`: the data directory (empty: vzv.ini [Database] Data).
    TFMMordan(QString adresarProgramu, QString zdroj, QWidget* parent = nullptr);

private:
    void Vypocet();

    QPushButton* BVypocet;
};

} // namespace mordan
