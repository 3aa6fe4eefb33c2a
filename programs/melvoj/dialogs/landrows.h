#pragma once
// "Bezlesí, jiné pozemky, ostatní ": the non-forest, other and remaining
// land rows of the current stand in three row grids, with the main window's
// keyboard rules: a row "0" is added on entering an empty grid or by Down on
// the last row, Ctrl+Del deletes after a question, leaving a grid frees the
// rows still designated 0, and the nature-protection column opens its dialog.
#include <QDialog>

#include <functional>
#include <vector>

namespace forest {
class TLesniMnozina;
class TObecnyLesniPrvek;
namespace ui {
class TComboBoxCiselnikProGrid;
class TStringGridMuj;
class TStringGridMujJednoPole;
} // namespace ui
} // namespace forest

namespace melvoj {

class TFBzl2000 final : public QDialog {
public:
    // What the dialog needs of the window: the current position, how a
    // stored row is deleted (kept for the next save), and how the
    // nature-protection dialog opens for a row.
    struct TOkoli {
        forest::TObecnyLesniPrvek* Oddeleni = nullptr;
        forest::TObecnyLesniPrvek* Dilec = nullptr;
        forest::TObecnyLesniPrvek* Porost = nullptr;
        bool Dorlany = false; // the national-park edition shows the management regime
        QString ProgramDir;   // where the folder "ciselnik" lies
        std::function<void(forest::TObecnyLesniPrvek*)> Smazat;
        std::function<void(forest::TObecnyLesniPrvek&)> OchranaPrirody;
    };
    explicit TFBzl2000(TOkoli okoli, QWidget* parent = nullptr);
    ~TFBzl2000() override;

    void Obnov();
    // Adds row "0" to the grid's list; false (with the message) when there
    // is no stand or the row exists already.
    bool PridejRadek(forest::ui::TStringGridMuj* grid);
    void VstupDoGridu(forest::ui::TStringGridMuj* grid);
    void OpusteniGridu(forest::ui::TStringGridMuj* grid);
    // Double-click on the kind column: an invalid kind is emptied, then the picker opens.
    void OtevriVyber(forest::ui::TStringGridMuj* grid);

    void done(int result) override;

    forest::ui::TStringGridMuj* stGrmBezlesi;
    forest::ui::TStringGridMuj* stGrmJinyPozemek;
    forest::ui::TStringGridMuj* stGrmOstatni;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int Index(forest::ui::TStringGridMuj* grid) const;
    forest::TLesniMnozina* Sada(forest::ui::TStringGridMuj* grid) const;
    void Klavesa(forest::ui::TStringGridMuj* grid, int key, bool ctrl);
    void VybranaBunka(forest::ui::TStringGridMuj* grid, int row, int column);

    TOkoli okoli_;
    std::vector<forest::ui::TStringGridMujJednoPole*> pozice_;
    std::vector<forest::ui::TStringGridMuj*> gridy_;
    std::vector<forest::ui::TComboBoxCiselnikProGrid*> vybery_;
    bool obsluha_ = true; // the grids' enter, exit and selection handling is attached
};

} // namespace melvoj
