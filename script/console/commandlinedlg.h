#pragma once
// The KEM console: an editor for script text that runs it either line by
// line with the command language ("Proveď") or compiles it as a KEM
// program into the object model ("Compile", under the name PROGRAM) and
// runs that on its script thread ("RUN !"). It keeps its window placement
// and the ten recent files in the program's own INI file.
#include "framework/kernel/element.h"
#include "script/console/watchform.h"

#include <QPointer>
#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

namespace framework {
class TCommandLine;
class TWorld;
} // namespace framework

namespace script {

class TKemProgramElement;

class TCommandLineDlg : public QWidget {
public:
    static constexpr int RecentFileCount = 10;

    // `iniFile`: the program's own settings file (ProgramIniFileName).
    TCommandLineDlg(framework::TWorld* world, const QString& iniFile);
    ~TCommandLineDlg() override;

    void SetConsoleElement(framework::TElement* element);
    framework::TElement* ConsoleElement() const { return element_.Get(); }

    void Eval();
    void Open();
    void OpenAndRun();
    void Save();
    void ToggleWatches();
    void Compile();
    void Run();

    QPlainTextEdit* Script() const { return cmemo_; }
    QPlainTextEdit* Results() const { return rmemo_; }
    QCheckBox* SortBox() const { return sort_; }
    QCheckBox* NoDupBox() const { return noDup_; }
    TWatchForm* Watches() const { return watches_; }
    const QStringList& RecentFiles() const { return recent_; }
    TKemProgramElement* ProgramElement() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ReadSettings();
    void WriteSettings();
    void Remember(const QString& file);
    void StopProgram();

    framework::TWeakRef<framework::TWorld> world_;
    QString iniFile_;
    framework::TWeakRef<framework::TElement> element_;
    framework::TOwned<framework::TCommandLine> commands_;
    QStringList recent_;
    QString openDir_;
    QString lastFile_;
    QPointer<TWatchForm> watches_;
    QPlainTextEdit* cmemo_;
    QPlainTextEdit* rmemo_;
    QCheckBox* sort_;
    QCheckBox* noDup_;
    bool closed_ = false;
};

// Opens a console on the element (the main tool's request 71).
TCommandLineDlg* OpenKemConsole(framework::TWorld* world, framework::TElement* element, const QString& iniFile);

} // namespace script

namespace script {
// Makes the main tool open this console on its request 71.
void InstallKemConsole();
} // namespace script
