#pragma once
// Fendrik's main window "Výhledy těžeb": the unit's identity, the options,
// the computation with its progress, and the chart at its end. One
// computation at a time: a click while one runs does nothing.
#include "programs/fendrik/nastaveni.h"

#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;

namespace forest {
class TLesniCelek;
}

namespace fendrik {

class TFLadeni;
class TFOptions;
class TFVyhGraf;

class TFVyhMenu final : public QWidget {
public:
    explicit TFVyhMenu(QString adresarProgramu, QWidget* parent = nullptr);
    ~TFVyhMenu() override;

    // Reads the settings and opens the unit; false after the message.
    bool Spust();
    bool Bezi() const { return bezi_; }

private:
    void VypocetClick();
    void Timer1Timer();

    QString adresarProgramu_;
    TAdresare adresare_;
    std::unique_ptr<forest::TLesniCelek> celek_;
    bool bezi_ = false;
    QString hlaska_;
    QString pruchod_;
    int oddeleni_ = 0;
    // Switched on by the hidden "L" until the debug window's "Konec ladeni".
    bool ladeni_ = false;

    QLineEdit* ECestaData;
    QLineEdit* ELHCNaz;
    QLineEdit* ELHCKod;
    QLineEdit* ELHPOD;
    QPushButton* Vypocet;
    QWidget* PanelDole;
    QLineEdit* Hlaska;
    QProgressBar* ProgressBar1;
    QLabel* EOVypoctu;
    QTimer* Timer1;
    TFOptions* options_;
    TFVyhGraf* graf_;
    TFLadeni* ladeniOkno_;
};

} // namespace fendrik
