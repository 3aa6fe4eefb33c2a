#pragma once
// "Číselník hospodářských zásahů": the management sets of the unit's
// management-set container with their rotation, regeneration period and
// intervention thresholds, edited in memory. Nothing reaches disk before the
// closing question; "Ne" asks the opener to read the container again.
#include <QDialog>

#include <functional>

class QPushButton;

namespace forest {
class TCiselVardo;
namespace ui {
class TStringGridMuj;
}
} // namespace forest

namespace melvoj {

class TFSPCisHS final : public QDialog {
public:
    // `ulozit` writes the container's management-set files and tables;
    // false with a Czech message when it could not.
    TFSPCisHS(forest::TCiselVardo& kontejner, std::function<bool(QString& chyba)> ulozit, QWidget* parent = nullptr);
    ~TFSPCisHS() override;

    // The code-list lock: the grid refuses edits and the buttons do nothing.
    void NastavZamceno(bool zamceno);
    // Set after "Ne" to the closing question: the opener reloads the container.
    bool NacistZnovu() const { return nacistZnovu_; }

    // "Přidej řádek", "Zkopíruj řádek", "Uber řádek".
    void PridejRadek();
    void ZkopirujRadek();
    void UberRadek();

    void done(int result) override;

    forest::ui::TStringGridMuj* StGrmHSZasahPhs;
    QPushButton* ButPridHSZasah;
    QPushButton* ButZkopHSZasah;
    QPushButton* ButUbHSZasah;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Obnov();

    forest::TCiselVardo& kontejner_;
    std::function<bool(QString&)> ulozit_;
    bool zamceno_ = false;
    bool uberano_ = false;
    bool nacistZnovu_ = false;
};

} // namespace melvoj
