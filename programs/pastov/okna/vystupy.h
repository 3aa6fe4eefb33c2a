#pragma once
// The outputs of Pastov from its windows: the stock report of a stand or of
// the database in the preview window, and the result workbook saved where
// the user chooses.
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace pastov {

struct TProgram;

class TFPastovSest final : public QWidget {
public:
    TFPastovSest(TProgram& program, QWidget* parent);
    // The report of one stand ("Tento porost") or of every stand ("Celá
    // databáze") in the preview; a failure is shown, nothing printed.
    void TiskPorostu(int klic);
    void TiskDatabaze();

private:
    void Tiskni(int od, int do_);
    TProgram& program_;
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
