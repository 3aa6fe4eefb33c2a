#pragma once
// Hollim's windows: the main window "Uznamé porosty" (the run and the
// list) and the list "Seznam uznaných porostů" (the rows of TGENKL.DB, the
// columns the user completes, the printed report and the RTF list).
#include "programs/ctenidat/ui/okno.h"

#include <QDialog>

#include <map>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {
class TTableGrid;
}
namespace platform::db {
class TTable;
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

class TFGenKl final : public ctenidat::TOknoCteni {
public:
    // `zdroj`: the data directory (empty: vzv.ini [Database] Data).
    TFGenKl(QString adresarProgramu, QString zdroj, QWidget* parent = nullptr);

private:
    // "Výpis a úpravy" only when a table of an earlier run stands.
    void PoNacteni() override;
    void Vypocet();
    void VypisAUpravy();

    QPushButton* BVypocet;
    QPushButton* BVypis;
};

} // namespace hollim
