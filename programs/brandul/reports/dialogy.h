#pragma once
// The small modal forms of the report commands: the question for the
// region, phenotype class and species of the recognised stands
// (TFdotazComb), the number question (TFdotazNaCislo) and the form that
// builds the unit's owner list (TFVySepOr). Their callers create, show,
// read and free them.
#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace forest {
class TLesniCelek;
}

namespace brandul::reports {

class TFdotazComb : public QDialog {
public:
    explicit TFdotazComb(QWidget* parent = nullptr);

    bool Odpoved = false;     // the answer is yes
    bool ProVsechny = false;  // the answer holds for the following questions

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QComboBox* ComboBox1;
    QGroupBox* RadioGroup1;
    QRadioButton* RadButAB;
    QRadioButton* RadButC;
    QLabel* Label5;
    QLineEdit* EdDrev;
    QLabel* Label6;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* ButAnoVsem;
    QPushButton* ButNeVsem;

    // The control focused at the showing (CancelBtn as designed).
    void SetActiveControl(QWidget* control) { active_ = control; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Odpovez(bool odpoved, bool proVsechny);
    QWidget* active_ = nullptr;
};

// The regions of the question, "0-Nerozlišovat" first.
QStringList KrajeDotazu();
// The region of a combo text: the digits before its first "-" (0: all).
qint32 KrajZTextu(const QString& text);

class TFdotazNaCislo : public QDialog {
public:
    explicit TFdotazNaCislo(QWidget* parent = nullptr);
    QLabel* Label1;
    QLineEdit* EdCislo;  // "0" at first
    QPushButton* OKBtn;
};

class TFVySepOr : public QDialog {
public:
    explicit TFVySepOr(QWidget* parent = nullptr);
    forest::TLesniCelek* Celek = nullptr;
    QPushButton* Button1;
};

} // namespace brandul::reports
