#pragma once
// The selection of a selection form: a query over the unit's tables (or
// over a table the user chooses) shown in the grid `DBGrid1`, with its
// current row.
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QTableWidget;
class QWidget;

namespace platform::db {
class TQuery;
}

namespace brandul {

class TVyber {
public:
    explicit TVyber(QWidget* parent);
    ~TVyber();
    QTableWidget* Grid() const { return grid_; }

    // Runs the statement over the tables of the directory and shows its
    // rows; false (after the message) when it fails.
    bool Otevri(const QString& adresar, const QStringList& sql);
    // "Výběr tabulky": the user's table as the selection; its name goes
    // into the statement quoted.
    bool VyberTabulku(const QString& pocatecniAdresar);

    int Pocet() const;
    // Row n (from 1) becomes current; false when there is none.
    bool NastavRadek(int radek);
    int Radek() const;
    // A column of the current row by name (any letter case), trimmed;
    // nothing when the selection has no such column.
    std::optional<QString> Pole(const char* jmeno) const;

private:
    bool Otevri(std::unique_ptr<platform::db::TQuery> dotaz);
    QTableWidget* grid_ = nullptr;
    std::unique_ptr<platform::db::TQuery> dotaz_;
};

} // namespace brandul
