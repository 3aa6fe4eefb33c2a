#pragma once
// The text window: a rich-text viewer and editor in which the user watches a
// listing grow, aborts the interpreter that writes it, searches, changes the
// font and saves the text as plain text (.txt) or rich text (any other
// extension). Its components carry the names scripts know them by.
#include "framework/kernel/persistent.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QCheckBox;
class QTextEdit;

namespace framework {

class TMemoFormDevice;

class TStdtxtForm : public QMainWindow {
    Q_OBJECT
public:
    explicit TStdtxtForm(QWidget* parent = nullptr);
    ~TStdtxtForm() override;

    // The pending line grows by the text and stands in the last line.
    void WriteText(const QString& text);
    // Ends the pending line; the next write goes to a new line.
    void WriteLine(const QString& text);
    // While output runs the form cannot be closed.
    void BeginOutput();
    void EndOutput();
    // Empties the text and the pending line.
    void Clear();
    QStringList Lines() const;

    bool Closing() const { return closing_; }
    bool Modified() const { return modified_; }
    bool OutputRunning() const { return outputRunning_; }
    TMemoFormDevice* Device() const;
    void SetDevice(TMemoFormDevice* device);
    QTextEdit* RichEdit() const { return richEdit_; }
    QAction* Action(const QString& name) const;
    QString SaveDir() const { return dialogDir_; }

    // The actions.
    void Open();
    void Save();
    void FindText();
    void SetFont();
    void Abort();
    // Searches from one character after the selection start to the end;
    // tells the user when the text is not found.
    bool Find(const QString& text);
    // Plain text for ".txt" in any letter case, rich text otherwise; throws
    // on failure (the old file stays).
    void SaveToFile(const QString& path);
    // A rich-text file that cannot be read as such is shown as text, with a
    // warning.
    void LoadFromFile(const QString& path);

    // The question before changes are lost ("Ano" saves them); the yes/no
    // dialog unless a test puts its own answer here.
    std::function<bool(const QString& question)> AskSave;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* AddAction(const QString& name, const QString& caption, const QString& hint);
    void ShowCaretPosition();
    bool SaveIfWanted();

    QTextEdit* richEdit_;
    QCheckBox* wrapLines_;
    QObject* actionList_;
    QString pending_;
    QString dialogDir_;
    bool closing_ = false;
    bool modified_ = false;
    bool outputRunning_ = false;
    TWeakRef<TMemoFormDevice> device_;
};

} // namespace framework
