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
    explicit TFVyhGraf(QWidget* parent = nullptr);

    void ZobrazGraf(platform::charts::TChart graf, const QString& adresarVysledku);

private:
    void Tisk();
    void DoSouboru();

    platform::charts::TChart graf_;
    QString adresar_;
    QLabel* Chart1;
    QPlainTextEdit* Memo1;
};

} // namespace fendrik
