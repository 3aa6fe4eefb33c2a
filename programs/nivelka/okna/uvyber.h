#pragma once
// Nivelka's main window TFVyber: the source ("Odkud") and the target ("Kam")
// side by side as lists of compartments, subcompartments, stands or stand
// groups, the target list kept on the element selected in the source list,
// and the copy and delete commands.
#include "programs/nivelka/kopie/moduly.h"
#include "programs/nivelka/kopie/seznam.h"

#include "platform/db/sql/query.h"

#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace nivelka {

class TFNahraj;

// The application's title, set by the program before it makes its main
// window (the main window's own caption carries the version's year).
inline const QString kTitulekAplikace = QStringLiteral("Zevlo - Manager 2003");
void NastavTitulekAplikace();

class TFVyber final : public QWidget {
    Q_OBJECT
public:
    // The modules are created when the window is first shown, from `volby`.
    explicit TFVyber(TVolbyModulu volby, QWidget* parent = nullptr);
    ~TFVyber() override;

    QLabel *Label1, *Label2, *Label3, *Label4, *LFileVersion, *LPopisVerze;
    QPushButton *ButOdd, *ButDl, *ButPor, *ButSkup, *Button1, *ButRadek, *ButCelTab, *ButVse, *ButSmaz, *ButObnov;
    QTableWidget *DBGrid1, *DBGrid2;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool OtevriModuly();
    void ZobrazUroven(TUrovenSeznamu uroven);
    void VyberTabulky();
    void Obnov();
    void Napln(platform::db::TQuery& dotaz, QTableWidget* grid, std::vector<TRadekSeznamu>& radky);
    void NastavCil();
    void Kopiruj(const std::function<void(TKopirovani&)>& prikaz);
    void Smaz();

    TVolbyModulu volby_;
    TModuly moduly_;
    TFNahraj* nahraj_;
    platform::db::TQuery Query1, Query2;
    std::vector<TRadekSeznamu> radky1_, radky2_;
    bool polohovat_ = true; // the target follows the source selection
    bool ukazano_ = false;
};

} // namespace nivelka
