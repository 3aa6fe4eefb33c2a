#pragma once
// The small windows of Pastov: the species choice "Nová dřevina", the
// tuning window "Ladeni" and the status window "FStav".
#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QCheckBox;
class QPlainTextEdit;

namespace pastov {

struct TProgram;

// "Nová dřevina": every abbreviation of the species dialog, the first
// chosen; "Vybrat" confirms.
class TVyberNoveDrev final : public QDialog {
public:
    TVyberNoveDrev(TProgram& program, QWidget* parent);
    ~TVyberNoveDrev() override;
    QString Vybrana() const;

private:
    TProgram& program_;
    QComboBox* seznam_;
};

// "Ladeni": the species tables, the notebook's counts, key and flags;
// "Sestava" shows the report window (`sestava`), "Prumerka" the caliper
// formats (not available until the caliper readers come).
class TLadeni final : public QDialog {
public:
    TLadeni(TProgram& program, std::function<void()> sestava, QWidget* parent);
    // The counts, key and flags as the notebook holds them now.
    void Obnov();

private:
    TProgram& program_;
    QLineEdit* pocetZaznamu_;
    QLineEdit* pocetDrevin_;
    QLineEdit* klic_;
    std::vector<QCheckBox*> priznaky_;
};

// "FStav": a memo and "Konec"; shown by no command.
class TFStav final : public QDialog {
public:
    explicit TFStav(QWidget* parent);
};

} // namespace pastov
