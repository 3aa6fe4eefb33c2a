#pragma once
// The modal yes/no question of the text-output forms: the question stands
// on the second line of a read-only text box, above the buttons "Ano" and "Ne".
#include <QDialog>

class QFrame;
class QPlainTextEdit;
class QPushButton;

namespace framework {

class TAnoNeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAnoNeDialog(QWidget* parent = nullptr);

    // Adds a line below the text box's lines.
    void AddLine(const QString& text);

    QPlainTextEdit* Memo() const { return memo_; }
    QPushButton* AnoButton() const { return ano_; }
    QPushButton* NeButton() const { return ne_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFrame* bevel_;
    QPlainTextEdit* memo_;
    QPushButton* ano_;
    QPushButton* ne_;
};

// Shows the dialog with the question; true when the user chose "Ano".
bool AskYesNo(const QString& text);

} // namespace framework
