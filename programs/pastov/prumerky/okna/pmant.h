#pragma once
// The caliper converter's test view: a file's lines on the left, their
// records on the right, the format found in between. Shown only from the
// hidden tuning window.
#include "programs/pastov/prumerky/formaty.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace pastov::prumerky {

class TFPMant : public QDialog {
    Q_OBJECT
public:
    // `testovaci`: the file loaded when the file question is cancelled.
    TFPMant(TPrevodnik& prevodnik, QString testovaci, QWidget* parent = nullptr);

    void NactiData(const QString& soubor);
    void PrevedData();

    QPlainTextEdit* Vstup = nullptr;
    QPlainTextEdit* Vystup = nullptr;
    QLineEdit* Format = nullptr;
    QPushButton* BNactiData = nullptr;
    QPushButton* BPrevedData = nullptr;

private:
    TPrevodnik& prevodnik_;
    QString testovaci_;
};

} // namespace pastov::prumerky
