#pragma once
// The question forms: TdotazF1 asks yes or no in three lines (optionally
// "Ano všem" / "Ne všem" for a series of like questions), TFdotazZad asks
// for one or two texts. Both start with the focus on CancelBtn, so Enter
// answers "Ne" / "Storno" unless the caller moves the focus; Enter in an
// edit of TFdotazZad applies.
#include "dialogs/forms/formbase.h"

class QCheckBox;

namespace dialogs {

class TdotazF1 : public TPotvrzovaciForm {
    Q_OBJECT
public:
    explicit TdotazF1(QWidget* parent = nullptr);

    bool ProVsechny = false; // the answer holds for the rest of the series

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* OKBtn;      // "Ano"
    QPushButton* CancelBtn;  // "Ne"
    QPushButton* ButAnoVsem; // hidden unless the caller shows it
    QPushButton* ButNeVsem;  // hidden unless the caller shows it

public slots:
    void FormShow() override;
    void OKBtnClick();
    void CancelBtnClick();
    void ButAnoVsemClick();
    void ButNeVsemClick();
    // Lets the windows below repaint before the caller goes on.
    void FormClose();
};

class TFdotazZad : public TPotvrzovaciForm {
    Q_OBJECT
public:
    explicit TFdotazZad(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit2;
    QPushButton* OKBtn;     // "Aplikuj"
    QPushButton* CancelBtn; // "Storno"
    QCheckBox* CheckBox1;

public slots:
    void OKBtnClick();
    void CancelBtnClick();
};

} // namespace dialogs
