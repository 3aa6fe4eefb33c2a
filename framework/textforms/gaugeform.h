#pragma once
// The one-bar progress window: no caption, a fixed client area of 461 x 19
// centred on the screen, the bar "ProgressBar" from 0 to 100. While shown
// the busy cursor is on; closing turns it off and frees the form.
#include <QWidget>

class QProgressBar;

namespace framework {

class TF_gaugeForm : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool DoCloseQuery READ DoCloseQuery WRITE SetDoCloseQuery)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(int Progress READ Progress WRITE SetProgress)
public:
    explicit TF_gaugeForm(QWidget* parent = nullptr);
    // Closes the form first when it is shown.
    ~TF_gaugeForm() override;

    bool DoCloseQuery() const { return doCloseQuery_; }
    void SetDoCloseQuery(bool value) { doCloseQuery_ = value; }
    int MaxValue() const;
    void SetMaxValue(int value);
    int Progress() const;
    void SetProgress(int value);
    QProgressBar* ProgressBar() const { return bar_; }

protected:
    void showEvent(QShowEvent* event) override;
    // Sets DoCloseQuery; always allowed.
    void closeEvent(QCloseEvent* event) override;

private:
    void EndBusyCursor();

    QProgressBar* bar_;
    bool doCloseQuery_ = false;
    bool busyCursor_ = false;
};

} // namespace framework
