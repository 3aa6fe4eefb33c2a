#pragma once
// Hollim's windows: the main window "Uznamé porosty" (the run and the
// list) and the list "Seznam uznaných porostů" (the rows of TGENKL.DB, the
// columns the user completes, the printed report and the RTF list).
#include "programs/ctenidat/cteni.h"

#include <QDialog>
#include <QMainWindow>

#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {
class TTableGrid;
}
namespace forest {
class TLesniCelek;
}
namespace platform::db {
class TTable;
}
namespace ctenidat {
class TFRData;
}

namespace hollim {

class TFGKDB final : public QDialog {
public:
    TFGKDB(QString adresarProgramu, QString adresarTabulek, QWidget* parent = nullptr);
    ~TFGKDB() override;

protected:
    void done(int result) override;

private:
    void UkazZaznam();
    // Writes the edited fields into the current record; false after the
    // message when the post fails.
    bool UlozOpravy();
    void ZrusOpravy();
    void Prejdi(int radek);
    void TiskovaSestava();
    void UlozitRtf();

    QString adresarProgramu_;
    QString adresarTabulek_;
    std::unique_ptr<platform::db::TTable> tabulka_;
    dialogs::TTableGrid* DBGrid1;
    // The fields the user completes, by column.
    std::map<QString, QLineEdit*> upravy_;
    // The read-only fields of the side panel, by column.
    std::map<QString, QLabel*> udaje_;
    int radek_ = -1;
    bool zmeneno_ = false;
};

class TFGenKl final : public QMainWindow {
public:
    // `zdroj`: the data directory (empty: vzv.ini [Database] Data).
    TFGenKl(QString adresarProgramu, QString zdroj, QWidget* parent = nullptr);
    ~TFGenKl() override;
    // The unit and the directories, once before the window is shown; false
    // after the Czech message when either fails (the program then ends).
    bool NactiCelek();

private:
    void Vypocet();
    void VypisAUpravy();

    QString adresarProgramu_;
    QString zdroj_;
    ctenidat::TAdresareCteni adresare_;
    std::unique_ptr<forest::TLesniCelek> celek_;
    ctenidat::TCteniDat cteni_;
    QPushButton* BVypocet;
    QPushButton* BVypis;
    ctenidat::TFRData* FRData;
};

} // namespace hollim
