#pragma once
// Sklavo's windows: the main window "Těžební procenta" with the unit's
// identity and the menu, the LHC choice, the list of management-set
// entries, an entry's details by age degree, and the progress and
// printing windows.
#include "programs/sklavo/beh.h"
#include "programs/sklavo/tisk.h"

#include <QDialog>
#include <QMainWindow>
#include <QPointer>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTableWidget;
class QTimer;

namespace sklavo {

// "Čtení databáze" with the gauge and "Zruš".
class TFEtHlas final : public QDialog {
public:
    explicit TFEtHlas(QWidget* parent = nullptr);
    // Shown with its cancel flag cleared.
    void Zobraz();
    void Nastav(int hodnota, int maximum);
    bool Zruseno() const { return zruseno_; }

private:
    QProgressBar* Gauge1;
    bool zruseno_ = false;
};

// "Tiskárna": the page being prepared; while shown it takes the focus back
// whenever it loses it.
class TFEtHTisk final : public QDialog {
public:
    explicit TFEtHTisk(QWidget* parent = nullptr);
    void Strana(int strana);

private:
    QLabel* strana_;
};

class TFEtDetHS;

// "Těžební procenta - seznam hospodářských souborů".
class TFEtSezHS final : public QWidget {
public:
    TFEtSezHS(TBehSklava& beh, QWidget* parent = nullptr);
    ~TFEtSezHS() override;

    // The computation with its progress window; the list shown after it.
    void SpoctiProcenta(bool induktivni);
    // Fills the grid and shows the window; "Dosud nebyl proveden výpočet"
    // for an empty list.
    void ZobrazSeznam();
    // Closes every detail window and empties the grid.
    void ZrusSeznam();
    void OtevriDetail();
    TFEtDetHS* Detail(size_t index) const;
    TSestava Sestava() const;
    TFEtHTisk& OknoTisku() { return *tisk_; }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    void Tiskni(bool vse);

    TBehSklava& beh_;
    QTableWidget* Grid;
    TFEtHlas* hlas_;
    TFEtHTisk* tisk_;
    QTimer* Timer1;
    int oddeleni_ = 0;
    int celkem_ = 0;
    std::vector<QPointer<TFEtDetHS>> detaily_;
};

// The six sums of an entry by age degree, with "Tisk".
class TFEtDetHS final : public QWidget {
public:
    TFEtDetHS(TFEtSezHS& seznam, const TZaznamHS& zaznam, const QString& titulek, QWidget* parent = nullptr);

private:
    void Tisk();

    TFEtSezHS& seznam_;
    const TZaznamHS& zaznam_;
};

// "Výběr LHC": the units of LHC.DB; "Vybrat" hands the current row's ID
// to `priVyberu` and closes, "Zavřít" closes without a change.
class TFVybLHC final : public QDialog {
public:
    TFVybLHC(const std::vector<TRadekLHC>& radky, std::function<void(qint64)> priVyberu, QWidget* parent = nullptr);

private:
    QTableWidget* Grid;
};

// "Těžební procenta".
class TFEtMenu final : public QMainWindow {
public:
    explicit TFEtMenu(QString adresarProgramu, QWidget* parent = nullptr);
    ~TFEtMenu() override;
    // Settings, LHC.DB and the choice of the unit; false after the message.
    bool Spust();

protected:
    void keyPressEvent(QKeyEvent* udalost) override;

private:
    void UmistiSeznam();
    void ZobrazCelek();
    void Napoveda();

    QString adresarProgramu_;
    TBehSklava beh_;
    QLineEdit* ECestaData;
    QLineEdit* ELHCNaz;
    QLineEdit* ELHCKod;
    QLineEdit* ELHPOD;
    QLabel* Label5;
    QCheckBox* CBInduktivni;
    TFEtSezHS* seznam_;
};

} // namespace sklavo
