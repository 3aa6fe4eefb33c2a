#pragma once
// TFU_DTB_LES ("Seznam LHC"): the window over the LHP database: it logs in,
// lists the units and offers the operations on a whole unit (delete, copy
// into another LHP database, renumber: each run by storage::TLhpDatabaze in
// one transaction), the part window "LHC výběry" and the two read-only aids
// for apostrophes in stand-group texts.
#include "storage/oracle/lhpdatabaze.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextEdit;

namespace platform::db {
class TServerDatabase;
class TSession;
} // namespace platform::db

namespace dialogs {

class TFU_DTB_LES : public QDialog {
    Q_OBJECT
public:
    TFU_DTB_LES(const platform::db::TSession& session, QWidget* parent = nullptr);
    ~TFU_DTB_LES() override;

    platform::db::TServerDatabase& LHP_DATABASE() const { return *db_; }
    // The current unit of the list; none when the list is empty.
    std::optional<storage::TPolozkaLHC> AktualniLHC() const;

    QTableWidget* GU_LHC;
    QTableWidget* DBGrid1; // the stand groups of the apostrophe aids, in place of GU_LHC
    QLineEdit* Edit1;
    QTextEdit* RichEdit1;
    QPushButton* Button6;
    QPushButton* ButLHCVybery;
    QPushButton* Button5;
    QPushButton* ButCopyLHC;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button7;

public slots:
    // Logs in ("LHP" proposed as user name and alias) and lists the units,
    // keeping the position; "Databáze LHC nebude otevřena." when refused.
    bool OtevriSeznamLHC();
    // Moves the list to the first unit at or after the pair.
    void PresunNaLHC(qint32 kod, qint32 id);
    void ButLHCVyberyClick();
    void Button5Click();
    void ButCopyLHCClick();
    void Button3Click();
    // "VybČárka": the stand groups whose text holds an apostrophe, shown in
    // DBGrid1 and listed in RichEdit1; pressed again, the unit list again.
    void Button4Click();
    // "OprČarka": selects each of those stand groups alone in DBGrid1 and
    // closes it again, then shows the unit list; nothing is changed.
    void Button7Click();

private:
    // The new pair asked with TFVybLHCID until it is free in `lhp`.
    std::optional<storage::TParLHC> NovyPar(storage::TLhpDatabaze& lhp, const storage::TParLHC& navrh, const QString& zprava);
    void Stav(const QString& text);
    // DBGrid1 in place of the unit list, or the list back.
    void ZobrazSkupiny(bool skupiny);

    const platform::db::TSession& session_;
    std::unique_ptr<platform::db::TServerDatabase> db_;
    std::vector<storage::TPolozkaLHC> seznam_;
};

} // namespace dialogs
