#pragma once
// "Typy úprav": one check box per correction of the corrections runs and
// the storage switch that saves volumes under bark. The boxes show the
// program-wide switches when the window opens and set them when clicked and
// when it closes; "Spustit úpravy" starts the run, "Zrušit" keeps the
// choices without starting it.
#include <QDialog>

class QCheckBox;

namespace ostrapa {

class TFSpOpravy final : public QDialog {
public:
    explicit TFSpOpravy(QWidget* parent = nullptr);
    // True when left by "Spustit úpravy".
    bool Spustit() const { return spustit_; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    // The two ORP corrections exclude each other: the one checked last stays.
    void Vylucuj(QCheckBox* zapnuty, QCheckBox* druhy, const QString& zprava);
    bool spustit_ = false;
};

} // namespace ostrapa
