#pragma once
// The backup question "Dotaz na zálohování" after a run into its own
// source: which of the three buttons was pressed ("BEZZAL", "ZAL1",
// "ZALX"); the close box answers "ZALX".
#include "programs/ostrapa/prevody/zaloha.h"

#include <QDialog>

namespace ostrapa {

class TFDotNaZal final : public QDialog {
public:
    TFDotNaZal(const TTextyZalohy& texty, QWidget* parent = nullptr);
    const QString& Odpoved() const { return odpoved_; }

private:
    QString odpoved_ = kZalohaX;
};

// Shows the question modally and answers the button pressed.
QString ZeptejSeNaZalohu(const TTextyZalohy& texty, QWidget* parent);

} // namespace ostrapa
