#pragma once
// The forms of the server-database work: the login (TFVybBase), the choice
// of a forest management unit by its two numbers (TFVybLHCID), the choice
// of a compartment identification (TFVyODDID) and the end of a transaction
// (TFUkonTrans). The caller fills the controls, shows the form modally and
// reads the answer from Potvrzeno and the controls.
#include "dialogs/forms/formbase.h"

class QAbstractItemModel;
class QTableView;

namespace dialogs {

class TFVybBase : public TPotvrzovaciForm {
    Q_OBJECT
public:
    explicit TFVybBase(QWidget* parent = nullptr);

    QLabel* Label3;
    QLineEdit* EAlias;
    QLabel* Label1;
    QLineEdit* EUserName;
    QLabel* Label2;
    QLineEdit* EPassword; // shows an asterisk for each character
    QPushButton* ButOK;
    QPushButton* ButStorno;

public slots:
    void ButOKClick();
    void ButStornoClick();
};

class TFVybLHCID : public TPotvrzovaciForm {
    Q_OBJECT
public:
    explicit TFVybLHCID(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* ELHC_KOD;
    QLabel* Label2;
    QLineEdit* ELHC_KOD_ID;
    QPushButton* ButOK;
    QPushButton* ButStorno;

public slots:
    // Trims both texts; closes confirmed when both are whole numbers,
    // otherwise says "Zadání není v pořádku." and stays open.
    void ButOKClick();
    void ButStornoClick();
};

class TFVyODDID : public TMalyForm {
    Q_OBJECT
public:
    explicit TFVyODDID(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* LODD; // the compartment number
    QLabel* Label2;
    QTableView* DBGrid1; // the existing identifications
    QLabel* Label3;
    QLineEdit* EODD_IDNove; // the identification to use
    QPushButton* Button1;

    // The rows DBGrid1 shows (not owned).
    void SetDataSource1(QAbstractItemModel* model);

public slots:
    void Button1Click();
};

class TFUkonTrans : public TPotvrzovaciForm {
    Q_OBJECT
public:
    explicit TFUkonTrans(QWidget* parent = nullptr);

    QPushButton* ButOK;     // make the changes for good
    QPushButton* ButStorno; // make none of them

public slots:
    void ButOKClick();
    void ButStornoClick();
};

} // namespace dialogs
