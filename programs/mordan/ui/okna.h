#pragma once
// Mordan's windows: the main window "Mordanitulace hospodářské knihy" (the
// run of the recapitulation) and "Sestavy - excel", which shows the
// written workbook TMordan.xlsx.
#include "programs/ctenidat/cteni.h"
#include "programs/mordan/sesit.h"

#include <QDialog>
#include <QMainWindow>

#include <memory>

class QPushButton;

namespace forest {
class TLesniCelek;
}

namespace ctenidat {
class TFRData;
}

namespace mordan {

class TFRVystup final : public QDialog {
public:
    // The caption is the file's path; the window owns the workbook it shows.
    explicit TFRVystup(TSestavy sestavy, QWidget* parent = nullptr);

private:
    platform::office::TWorkbook sesit_;
};

class TFMMordan final : public QMainWindow {
public:
    // `zdroj`: the data directory (empty: vzv.ini [Database] Data).
    TFMMordan(QString adresarProgramu, QString zdroj, QWidget* parent = nullptr);
    ~TFMMordan() override;
    // The unit and the directories, once before the window is shown; false
    // after the Czech message when either fails (the program then ends).
    bool NactiCelek();

private:
    void Vypocet();

    QString adresarProgramu_;
    QString zdroj_;
    ctenidat::TAdresareCteni adresare_;
    std::unique_ptr<forest::TLesniCelek> celek_;
    ctenidat::TCteniDat cteni_;
    QPushButton* BVypocet;
    ctenidat::TFRData* FRData;
};

} // namespace mordan
