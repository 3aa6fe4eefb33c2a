#pragma once
// TFDtbVyb: the window over one unit of the LHP database in which the user
// picks a part (a compartment, stand, stand group, non-forest or other-land
// element) and copies it into another unit, moves it there or deletes it.
// Every change runs in one transaction that the user ends ("Ukonči
// transakci"): written for good or rolled back. While the window is open it
// holds the unit's lock, so a second window over the same unit is refused
// and another program's save of it waits and then gives up.
//
// The destination viewer ("Kontrola …", the button "LHC do něhož se
// kopíruje") is a second window of this kind over the destination unit
// that reads through this window's connection, inside its open
// transaction, so it shows the copies before they are written for good.
#include "storage/oracle/lhpcasti.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace platform::db {
class TServerDatabase;
class TSession;
} // namespace platform::db

namespace dialogs {

class TFDtbVyb : public QDialog {
    Q_OBJECT
public:
    TFDtbVyb(const platform::db::TSession& session, QString alias, QWidget* parent = nullptr);
    ~TFDtbVyb() override;

    // Connects (the alias's password or libpq's; else the login form),
    // takes the unit's lock and starts the transaction. False with the
    // message shown when the unit is open elsewhere or no connection comes.
    bool Otevri(const storage::TParLHC& lhc, const QString& nazev);

    QLabel* LLHC_KOD;
    QLabel* LLHC_KOD_ID;
    QLabel* LLHC_NAZ;
    QLabel* LLHC_KODcopy;
    QLabel* LLHC_KOD_IDCopy;
    QLabel* LLHC_NAZcopy;
    QLabel* LOdd;    // the compartment whose ODD_ID is assigned
    QLabel* LODD_ID; // the ODD_ID the copies take; empty keeps the source's
    QLabel* LMazano;
    QLineEdit* InfoEdit;
    QTableWidget* DBVyber;
    QTextEdit* RichEdit1;
    QPushButton* ButODD;
    QPushButton* ButPOR;
    QPushButton* ButPSK;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* ButCopy;
    QPushButton* ButMove;
    QPushButton* ButDelete;
    QPushButton* ButDeleteBezBZL;
    QPushButton* ButDestinLHC;
    QPushButton* ButTrans;

    platform::db::TServerDatabase& Databaze() const { return *db_; }
    // The destination viewer while it is open.
    TFDtbVyb* Kontrola() const { return kontrola_; }

public slots:
    void ButODDClick();
    void ButPORClick();
    void ButPSKClick();
    void Button1Click();
    void Button2Click();
    void ButCopyClick();
    void ButMoveClick();
    void ButDeleteClick();
    void ButDeleteBezBZLClick();
    void ButDestinLHCClick();
    void ButTransClick();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Coming to the front shows the selection afresh.
    void changeEvent(QEvent* event) override;

private:
    // The viewer of the opener's destination, on the opener's connection.
    TFDtbVyb(TFDtbVyb& opener, const storage::TParLHC& lhc, const QString& nazev);
    void Sestav();
    void Popisky(const storage::TParLHC& lhc, const QString& nazev);
    // The selection list of a kind, shown in DBVyber.
    void Vyber(storage::TDruhCasti druh);
    std::optional<storage::TCastLHC> VybranaCast() const;
    bool VyberCilovyLHC();
    // Asks for the ODD_ID the copies of the compartment take when the
    // destination has the compartment's number already.
    void PriradOddId(const storage::TCastLHC& cast);
    std::optional<qint32> DejOddId() const;
    void Kopie(bool presun);
    void Smaz(bool plne);
    void NabidniSmazaniPorostu(const storage::TCastLHC& cast);
    void UkonciTransakci();
    void Stav(const QString& text);

    const platform::db::TSession& session_;
    QString alias_;
    std::unique_ptr<platform::db::TServerDatabase> vlastniDb_; // none in a viewer
    platform::db::TServerDatabase* db_;
    storage::TParLHC lhc_;
    std::optional<storage::TParLHC> cil_;
    std::optional<storage::TDruhCasti> druh_;
    bool zamceno_ = false;
    QPointer<TFDtbVyb> kontrola_;
    bool jeKontrola_ = false;
};

} // namespace dialogs
