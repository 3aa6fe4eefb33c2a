#pragma once
// The outputs of Pastov from its windows: the stock report of a stand or of
// the database in the preview window, and the result workbook saved where
// the user chooses.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QLabel;
class QTableWidget;

namespace pastov {

struct TProgram;

// The report window: not shown for printing. Shown (the test view of the
// tuning window) it reads the layout of the template, numbers the pages of
// every computed stand and lists the layout values and the report's rows
// of the whole database with their pages.
class TFPastovSest final : public QDialog {
public:
    TFPastovSest(TProgram& program, QWidget* parent);
    // The report of one stand ("Tento porost") or of every stand ("Celá
    // databáze") in the preview; a failure is shown, nothing printed.
    void TiskPorostu(int klic);
    void TiskDatabaze();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Tiskni(int od, int do_);
    void UkazNahled();
    TProgram& program_;
    QLabel* rozvrh_;
    QTableWidget* radky_;
};

class TFFormOne final : public QWidget {
public:
    TFFormOne(TProgram& program, QWidget* parent);
    // Builds the workbook of the notebook's stand with the summary's area,
    // stocking and grid, and saves it where the user chooses.
    void VyplnSesit(const QString& plocha, const QString& zakmeneni, const std::vector<QStringList>& mrizka);

private:
    TProgram& program_;
};

} // namespace pastov
