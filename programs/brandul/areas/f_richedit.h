#pragma once
// The window of the area tables' RTF document: it shows the lines that a
// run has added, while the run builds the document and after it.
#include <QWidget>

class QTextEdit;

namespace platform::office {
class TRtfDocument;
}

namespace brandul::areas {

class TFRichEd final : public QWidget {
public:
    explicit TFRichEd(QWidget* parent = nullptr);
    // Shows the document as it stands.
    void Zobraz(const platform::office::TRtfDocument& dokument);
    QTextEdit* RichEdit1() const { return richEdit1_; }

private:
    QTextEdit* richEdit1_ = nullptr;
};

} // namespace brandul::areas
