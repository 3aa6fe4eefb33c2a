#pragma once
// The dialog of the unit's thinning-percentage rules: the table Probir.DB
// of the management-set directory (species list, condition, percentage by
// age 10 ... 100), four ready-made tables and the two options of the
// table-based thinning proposal.
#include "dialogs/forms/tablegrid.h"
#include "platform/db/table.h"

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;

namespace melvoj {

constexpr int kPocetVekuProbirek = 19; // ages 10, 15, ..., 100

// One rule: the species it applies to, its condition and the percentage at
// each age 5k + 5 (k = 1 ... 19).
struct TRadekProbirky {
    QString Drevina;
    QString Podminka;
    std::array<int, kPocetVekuProbirek> Procenta{};
};

// The ready-made tables, by the button that writes them.
enum class TVychoziProbirky {
    Vyhlaska13_1978,      // Button1: 22 fixed rows
    Zakm10Dle13Jinak84,   // Button3: 24 rows
    SmDle13Ostatni84,     // Button4: 23 rows
    LoupaneDle84,         // Button5: 42 rows
};
std::vector<TRadekProbirky> VychoziProbirky(TVychoziProbirky tabulka);

// The layout of Probir.DB, set on a table before CreateTable.
void NastavPoleProbirek(platform::db::TTable& tabulka);

class TFSP_Probir final : public QDialog {
    Q_OBJECT
public:
    explicit TFSP_Probir(QWidget* parent = nullptr);
    ~TFSP_Probir() override;

    // Opens Probir.DB of the directory, creating it empty when it cannot be
    // opened; read-only under the code-list lock.
    void Otevri(const QString& adresar, bool zamceno);
    // Replaces the whole table by a ready-made one. The new table is built
    // beside and replaces the old one only when it is whole; on failure the
    // old rows stay and the message is shown.
    void NastavVychozi(TVychoziProbirky tabulka);
    // Posts and closes the table; errors are ignored.
    void Uzavri();

    void done(int result) override;

    QLabel* Label1;
    dialogs::TTableGrid* DBGrid1;
    QCheckBox* Ch_probZTab;
    QCheckBox* Ch_ZasetrovatHodnotnePrimesy;
    QPushButton* Button1;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    platform::db::TTable Table1;

private:
    void Zobraz();

    QString adresar_;
    bool zamceno_ = false;
};

} // namespace melvoj
