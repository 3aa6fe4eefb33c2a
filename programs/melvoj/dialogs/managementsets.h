#pragma once
// "Číselník hospodářských zásahů": the management sets of the unit's
// management-set container with their rotation, regeneration period and
// intervention thresholds, edited in memory. Nothing reaches disk before the
// closing question. "Ano" writes the container's management-set files and the
// text report PHS.POM into the management-set directory, then has the opener
// rewrite TAB_HS; "Ne" asks the opener to read the container again.
#include <QDialog>
#include <QString>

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
    // `phsAdresar` is the management-set directory; `ulozitTabHS` rewrites
    // the management-set table TAB_HS, false with a Czech message when it
    // could not.
    TFSPCisHS(forest::TCiselVardo& kontejner, QString phsAdresar, std::function<bool(QString& chyba)> ulozitTabHS,
              QWidget* parent = nullptr);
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
    // The container's files, PHS.POM and TAB_HS; false with a Czech message.
    bool Uloz(QString& chyba);

    forest::TCiselVardo& kontejner_;
    QString phsAdresar_;
    std::function<bool(QString&)> ulozitTabHS_;
    bool zamceno_ = false;
    bool uberano_ = false;
    bool nacistZnovu_ = false;
};

} // namespace melvoj
