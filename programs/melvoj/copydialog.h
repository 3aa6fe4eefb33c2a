#pragma once
// The dialog that copies the current stand group, or the current stand with
// everything below it, to another place of the open unit. The source stays
// as it is; the copies are new elements that the next save of the
// compartment stores as new rows. A missing target subcompartment or stand
// is created on the way.
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace forest {
class TLHC;
}

namespace melvoj {

class TFDilPorPsk : public QDialog {
public:
    explicit TFDilPorPsk(QWidget* parent = nullptr);

    // The unit whose current elements are copied (not owned).
    forest::TLHC* LHC = nullptr;
    // Makes the compartment of that number current through the window's
    // selector, settling the held one first: false when the held one has
    // to stay (a failed save, or the user kept its changes).
    std::function<bool(const QString& number)> PrepniOddeleni;
    // Whether a compartment of that number exists in the unit.
    std::function<bool(const QString& number)> OddeleniExistuje;
    // 1 after a successful copy, 0 when shown or cancelled.
    int Vysledek = 0;

    // Stand mode: the stand-group fields and their labels hidden, the
    // caption of the stand copy.
    void NastavKopiiPorostu();
    // The source and target fields from the current elements, the source
    // ones read-only, the focus in the target subcompartment.
    void VyplnZAktualnich();

    // The copy of the "Zkopírovat" button.
    void ButOKClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLineEdit* AddEdit(const char* name, int left, int top, int width);
    bool SkupinovyRezim() const;

    QLineEdit* edOdd_;
    QLineEdit* edDil_;
    QLineEdit* edPor_;
    QLineEdit* edPsk_;
    QLineEdit* edOddKam_;
    QLineEdit* edDilKam_;
    QLineEdit* edPorKam_;
    QLineEdit* edPskKam_;
    QLabel* lPsk_;
    QLabel* lPskKam_;
    QPushButton* butOk_;
    bool standMode_ = false;
};

} // namespace melvoj
