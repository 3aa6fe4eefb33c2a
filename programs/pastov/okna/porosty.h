#pragma once
// The windows between the notebook and the stand database: the stand list
// "Seznam porostů" (pick, release, filter), the stand description "Popis
// porostu (skupiny, etáže)" and the storing list of caliper stands
// "Ukládání porostů do databáze".
#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTreeWidget;

namespace pastov {

struct TProgram;

class TFVybPor final : public QDialog {
public:
    TFVybPor(TProgram& program, QWidget* parent);
    // Shows the list modally; true when the user picked a stand (the
    // notebook's key then names it).
    bool Vyber();
    // Keys of the rows as shown.
    std::vector<int> Klice() const { return klice_; }

private:
    void Napln();
    void Zrus();

    TProgram& program_;
    QTableWidget* mrizka_;
    QCheckBox* vypoctene_;
    QCheckBox* nevypoctene_;
    QPushButton* vyber_;
    std::vector<int> klice_;
    bool vybrano_ = false;
};

class TFPopisPor final : public QDialog {
public:
    TFPopisPor(TProgram& program, QWidget* parent);
    // Shows the description modally; true when the designation changed.
    bool Uprav();

private:
    void Ok();

    TProgram& program_;
    QLineEdit* lhc_;
    QLineEdit* odd_;
    QLineEdit* dil_;
    QLineEdit* por_;
    QLineEdit* psk_;
    QLineEdit* etaz_;
    QLineEdit* nazev_;
    QLineEdit* datum_;
    QLineEdit* ozn_;
    QLineEdit* vek_;
    QLineEdit* plocha_;
    QPlainTextEdit* koment_;
};

// The stands found in a caliper file, each stored on request through
// `uloz` (answers whether it was stored); a stored one is marked "Ano".
class TFSeznPor final : public QDialog {
public:
    TFSeznPor(QWidget* parent);
    void Ukaz(const QStringList& porosty, const std::function<bool(int)>& uloz);

private:
    QTreeWidget* seznam_;
    std::function<bool(int)> uloz_;
};

} // namespace pastov
