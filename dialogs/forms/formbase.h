#pragma once
// Common ground of the suite's small modal forms: their font, the framed
// bevel that holds their texts, the control focused when they are shown,
// and the public answer field Potvrzeno of the forms that have one.
#include <QDialog>
#include <QFont>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace dialogs {

// Bold 8-point "MS Sans Serif" (the system substitutes a sans-serif face).
QFont FontFormulare(int pointSize = 8);

class TMalyForm : public QDialog {
    Q_OBJECT
public:
    explicit TMalyForm(QWidget* parent = nullptr);

    // The control that has the focus when the form is shown.
    void SetActiveControl(QWidget* control) { activeControl_ = control; }
    QWidget* ActiveControl() const { return activeControl_; }

protected:
    void showEvent(QShowEvent* event) override;

    QLabel* NewLabel(const QString& name, const QString& text);
    QLineEdit* NewEdit(const QString& name);
    QPushButton* NewButton(const QString& name, const QString& text);
    QFrame* NewBevel();

private:
    QWidget* activeControl_ = nullptr;
};

class TPotvrzovaciForm : public TMalyForm {
    Q_OBJECT
public:
    using TMalyForm::TMalyForm;

    // The user confirmed. Closing the form by its close box leaves it false.
    bool Potvrzeno = false;

public slots:
    virtual void FormShow();

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace dialogs
