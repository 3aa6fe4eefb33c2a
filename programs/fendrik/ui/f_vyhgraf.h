#pragma once
// The chart window "Graf": the outlook's chart, its printing and its save
// as a BMP or PNG image, and the memo of the closing messages, which keeps
// the lines of earlier runs.
#include "platform/charts/chart.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace fendrik {

class TFVyhGraf final : public QDialog {
public:
    // `ini` is the program's INI file, which keeps the folder the graph was saved in last.
    explicit TFVyhGraf(QString ini, QWidget* parent = nullptr);

    void ZobrazGraf(platform::charts::TChart graf, const QString& adresarVysledku);

private:
    void Tisk();
    void DoSouboru();

    platform::charts::TChart graf_;
    QString adresar_;
    QString ini_;
    QLabel* Chart1;
    QPlainTextEdit* Memo1;
};

} // namespace fendrik
