#pragma once
// "Kategorie porostů": the list of stand categories KATEGPOR.DB of the
// management-set directory. A row gives a stand (or a whole subcompartment,
// compartment or the unit) its category, special status and protected area;
// the special status, the kind of protection and its zone are kept in step,
// and a row that would repeat the key of another takes the next free ID.
#include "dialogs/forms/tablegrid.h"
#include "programs/melvoj/dialogs/codepickers.h"
#include "platform/db/table.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

namespace melvoj {

// The name of a protected area of a kind ("NP", "EVL", "NP_Z" …) and code;
// empty for a kind without a code list.
using TNazevOchrany = std::function<QString(const QString& druh, qint32 kod)>;

// Posts the table's record; while the post raises (a key violation), ID is
// raised by 1 and the post tried again, until ID reaches 100, when the last
// error is raised.
void PostSeVolnymID(platform::db::TTable& table);
// The posting step of a table's before-post event: `pred` runs, then the
// record is posted with the next free ID and put back into edit mode for the
// post that called the step. `probiha` keeps the step from running again
// for its own post.
void KrokPredUlozenim(platform::db::TTable& table, bool& probiha, const std::function<void()>& pred);
// The red warning label of a table that is not in use.
QLabel* CervenyPopisek(QWidget* parent, const char* name, const QString& text);

class TFSP_KatPor final : public QDialog {
public:
    // `programDir`: where the folder "ciselnik" with the protection code
    // lists lies; `nazev`: the name look-up of the unit's code lists.
    TFSP_KatPor(const QString& programDir, TNazevOchrany nazev, QWidget* parent = nullptr);
    ~TFSP_KatPor() override;

    // Opens KATEGPOR.DB (read-only under the code-list lock), adds the
    // columns it lacks and positions on the nearest row to the stand with
    // ID 0. `samostatne`: the separate tables are in use, so this one is not
    // (the warnings say so). EDatabaseError when the table is missing.
    void Otevri(const QString& adresarPHS, bool zamceno, bool samostatne, const QVariantList& porost);
    // Posts and closes the table; errors are ignored.
    void Uzavri();

    // "Hromadně vyplnit ochrPrir a OchrJmeno dle zvl.st. a  spec. ochr."
    void DoplnHromadne();
    // "Kopíruj řádek tabulky"
    void KopirujRadek();
    // "Kopiruj řádky téhož ozn.  Odd,Dil,Por"
    void KopirujRadkyPorostu();
    // "Připoj další kategpor"
    void PripojDalsi();
    // A picker's choice: code, name and kind into the current row.
    void Vyber(QComboBox* picker, int index);
    // "Setřídit číselníky abecedně" (true) / "… dle čísla" (false).
    void Setrid(bool abecedne);

    void done(int result) override;

    QLabel* LNepouz1;
    QLabel* LNepouz2;
    QLabel* LabCis;
    dialogs::TTableGrid* DBGrid1;
    QPushButton* ButDopln;
    QPushButton* Button1;
    QPushButton* ButKopPorost;
    QPushButton* ButPripoj;
    QPushButton* ButAbec;
    QPushButton* ButDleCisla;
    TVybery Vybery; // CobEVLKat … CobSCHUKat
    platform::db::TTable Table1;

private:
    // The posting step before every post of Table1.
    void PredUlozenim(platform::db::TTable& table);
    // Keeps the special status, kind and zone in step after the column of
    // that label was edited.
    void Synchronizuj(const QString& sloupec);
    void PridejChybejiciSloupce();
    void Zobraz();
    // Inserts a copy of the record of `zdroj` (by position) with ID + 1.
    void VlozKopii(const QVariantList& hodnoty);
    QVariantList HodnotyRadku() const;

    QString programDir_;
    TNazevOchrany nazev_;
    bool vyberPise_ = false;
    bool bezKroku_ = false; // the posting step is detached
};

} // namespace melvoj
