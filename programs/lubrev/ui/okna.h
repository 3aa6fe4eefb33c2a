#pragma once
// Lubrev's windows: the main window "Venkovní zápisník" (the unit's
// compartments to choose, the notebook run, its print and Word document),
// the reading window "Čtení dat", the options "Nastavení" and the Word
// progress window "MS Word".
#include "programs/ctenidat/cteni.h"

#include <QDialog>
#include <QMainWindow>

#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;

namespace forest {
class TLesniCelek;
}
namespace ctenidat {
class TFRData;
}

namespace lubrev {

// The progress window of a Word export: two centred lines, the warning,
// a status line and "Přeruš", which asks the export to stop.
class TFInfo final : public QDialog {
public:
    explicit TFInfo(QWidget* parent = nullptr);
    void NastavRadky(const QString& prvni, const QString& druhy);
    bool Preruseno() const { return preruseno_; }

private:
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label4;
    bool preruseno_ = false;
};

// "Nastavení": the damage maximum.
class TFOptions final : public QDialog {
public:
    explicit TFOptions(QWidget* parent = nullptr);
    // The number in EPocPosk (2 when it is not one), written back.
    int PocetPoskozeni();

private:
    QLineEdit* EPocPosk;
};

class TFMenu final : public QMainWindow {
public:
    // `zdroj`: the data directory (empty: vzv.ini [Database] Data).
    TFMenu(QString adresarProgramu, QString zdroj, QWidget* parent = nullptr);
    ~TFMenu() override;
    // Before the window is shown: the unit of the data directory opens, or
    // its Czech message is shown and false ends the program (a folder
    // without data does not open an empty list).
    bool Spust();

private:
    void Vyber();
    void Zpracovani();
    void Tisk();
    void DokumentWord();

    QString adresarProgramu_;
    QString zdroj_;
    ctenidat::TAdresareCteni adresare_;
    std::unique_ptr<forest::TLesniCelek> celek_;
    ctenidat::TCteniDat cteni_;
    QLabel* STLHC;
    QListWidget* LBOdd;
    QAction* vyber_;
    QAction* zpracovani_;
    QMenu* sestavy_;
    ctenidat::TFRData* FRData;
    TFOptions* options_;
};

} // namespace lubrev
