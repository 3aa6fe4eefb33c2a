#include "script/console/commandlinedlg.h"

#include "framework/command/commandline.h"
#include "framework/kernel/modellock.h"
#include "framework/kernel/tool.h"
#include "framework/kernel/world.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"
#include "script/console/programelement.h"
#include "script/console/watchform.h"
#include "script/kem/kemcompiler.h"
#include "script/kem/kemerrors.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QVBoxLayout>

namespace script {

namespace {

const QString filter = QStringLiteral("VARDO script (*.KEM *.TXT *.kem *.txt)");

} // namespace

TCommandLineDlg::TCommandLineDlg(framework::TWorld* world, const QString& iniFile)
    : world_(world), iniFile_(iniFile), commands_(new framework::TCommandLine), cmemo_(new QPlainTextEdit),
      rmemo_(new QPlainTextEdit), sort_(new QCheckBox(QStringLiteral("Sort"))),
      noDup_(new QCheckBox(QStringLiteral("No Duplicity")))
{
    setWindowTitle(QStringLiteral("K.E.M. Dialog"));
    setAttribute(Qt::WA_DeleteOnClose);
    cmemo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    cmemo_->installEventFilter(this);
    auto* splitter = new QSplitter;
    splitter->addWidget(cmemo_);
    splitter->addWidget(rmemo_);
    auto* buttons = new QHBoxLayout;
    const auto button = [&](const QString& text, const QString& hint, void (TCommandLineDlg::*action)()) {
        auto* b = new QPushButton(text);
        b->setToolTip(hint);
        connect(b, &QPushButton::clicked, this, action);
        buttons->addWidget(b);
        return b;
    };
    button(QStringLiteral("Proveď"), QStringLiteral("Interpretuje příkazy v sekci K.E.M. a výsledek zobrazí vpravo."),
           &TCommandLineDlg::Eval);
    button(QStringLiteral("Otevřít a provést"), QStringLiteral("Načte soubor KEM a rovnou jej provede"),
           &TCommandLineDlg::OpenAndRun);
    button(QStringLiteral("Otevřít"), QStringLiteral("Načte soubor KEM "), &TCommandLineDlg::Open);
    button(QStringLiteral("Uložit"), QStringLiteral("Uložení příkazů v sekci K.E.M. do souboru"), &TCommandLineDlg::Save);
    auto* close = new QPushButton(QStringLiteral("Zavřít"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(close);
    buttons->addWidget(sort_);
    buttons->addWidget(noDup_);
    button(QStringLiteral("Sledování"), QString(), &TCommandLineDlg::ToggleWatches);
    button(QStringLiteral("Compile"), QString(), &TCommandLineDlg::Compile);
    button(QStringLiteral("RUN !"), QString(), &TCommandLineDlg::Run);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
    layout->addLayout(buttons);
    ReadSettings();
}

TCommandLineDlg::~TCommandLineDlg()
{
    if (!closed_) {
        StopProgram();
        delete watches_.data();
    }
}

void TCommandLineDlg::SetConsoleElement(framework::TElement* element)
{
    element_ = element;
    commands_->SetActiveElement(element);
}

void TCommandLineDlg::ReadSettings()
{
    const platform::IniFile ini(iniFile_);
    const QString s = QStringLiteral("KEMFForm");
    move(ini.ReadInteger(QStringLiteral("KEMForm"), QStringLiteral("Left"), 0), ini.ReadInteger(s, QStringLiteral("Top"), 0));
    resize(ini.ReadInteger(s, QStringLiteral("Width"), 200), ini.ReadInteger(s, QStringLiteral("Height"), 200));
    openDir_ = ini.ReadString(s, QStringLiteral("OpenDir"));
    for (int i = 0; i < RecentFileCount; ++i) {
        const QString key = QString::number(i);
        if (ini.ValueExists(s, key))
            recent_ << ini.ReadString(s, key);
    }
}

void TCommandLineDlg::WriteSettings()
{
    platform::IniFile ini(iniFile_);
    const QString s = QStringLiteral("KEMFForm");
    ini.EraseSection(s);
    ini.WriteInteger(QStringLiteral("KEMForm"), QStringLiteral("Left"), pos().x());
    ini.WriteInteger(s, QStringLiteral("Top"), pos().y());
    ini.WriteInteger(s, QStringLiteral("Height"), height());
    ini.WriteInteger(s, QStringLiteral("Width"), width());
    ini.WriteString(s, QStringLiteral("OpenDir"), openDir_);
    for (int i = 0; i < recent_.size(); ++i)
        ini.WriteString(s, QString::number(i), recent_[i]);
}

void TCommandLineDlg::Remember(const QString& file)
{
    if (recent_.contains(file))
        return;
    if (recent_.size() >= RecentFileCount)
        recent_.removeFirst();
    recent_ << file;
}

bool TCommandLineDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cmemo_ && event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F9) {
        Eval();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TCommandLineDlg::Eval()
{
    rmemo_->clear();
    commands_->SetLine(QString());
    commands_->GetScriptLines() = cmemo_->toPlainText().split(u'\n');
    commands_->DoIt();
    QStringList results = commands_->GetResults();
    if (noDup_->isChecked())
        results.removeDuplicates();
    if (sort_->isChecked())
        results.sort();
    rmemo_->setPlainText(results.join(u'\n'));
    cmemo_->setFocus();
    if (watches_) {
        try {
            watches_->RefreshWatches();
        } catch (const std::exception&) {
            // A watch that fails is left as it was.
        }
    }
}

void TCommandLineDlg::Open()
{
    if (openDir_.isEmpty())
        openDir_ = platform::ProgramDir();
    const QString file = platform::Ui().ChooseFile(QStringLiteral("Oteření scriptu VARDOu"), openDir_, filter);
    if (file.isEmpty())
        return;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        platform::Ui().Error(QStringLiteral("Soubor ") + file + QStringLiteral(" nelze přečíst."));
        return;
    }
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r"));
    cmemo_->setPlainText(platform::FromCp1250(f.readAll()).replace(breaks, QStringLiteral("\n")));
    Remember(file);
    openDir_ = QFileInfo(file).absolutePath();
    lastFile_ = file;
    setWindowTitle(QStringLiteral("KEM: ") + file);
    cmemo_->document()->setModified(false);
}

void TCommandLineDlg::OpenAndRun()
{
    Open();
    Eval();
}

void TCommandLineDlg::Save()
{
    const QString start = lastFile_.isEmpty() ? openDir_ : lastFile_;
    const QString file = platform::Ui().ChooseFile(QStringLiteral("Uložení scriptu VARDOu do souboru"), start, filter, true);
    if (file.isEmpty())
        return;
    QString text = cmemo_->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    try {
        platform::WriteFileAtomically(file, platform::ToCp1250(text));
    } catch (const platform::FileError& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
        return;
    }
    cmemo_->document()->setModified(false);
    Remember(file);
    lastFile_ = file;
    setWindowTitle(QStringLiteral("KEM: ") + file);
}

void TCommandLineDlg::ToggleWatches()
{
    if (watches_) {
        delete watches_.data();
        return;
    }
    watches_ = new TWatchForm;
    watches_->setAttribute(Qt::WA_DeleteOnClose);
    watches_->SetActiveElement(element_.Get());
    watches_->show();
}

TKemProgramElement* TCommandLineDlg::ProgramElement() const
{
    framework::TWorld* world = world_.Get();
    return world ? dynamic_cast<TKemProgramElement*>(world->GetObjectModel()->FindElementByName(QStringLiteral("PROGRAM")))
                 : nullptr;
}

// Stops a run of the compiled program and waits for it: compiling and
// closing free the program.
void TCommandLineDlg::StopProgram()
{
    if (TKemProgramElement* program = ProgramElement())
        program->Execution()->StopAndWait();
}

void TCommandLineDlg::Compile()
{
    framework::TWorld* world = world_.Get();
    if (!world)
        return;
    StopProgram();
    if (TKemProgramElement* previous = ProgramElement())
        world->GetObjectModel()->FreeElement(previous);
    try {
        TProgramCompiler compiler;
        framework::TOwned<framework::TTool> progress(new framework::TTool);
        compiler.SetProgressTool(progress.get());
        compiler.SetText(cmemo_->toPlainText().split(u'\n'));
        std::unique_ptr<TKemProgram> program = compiler.Compile();
        world->GetObjectModel()->SetNextElement(new TKemProgramElement(std::move(program), world));
    } catch (const TCompilerError& error) {
        platform::Ui().Error(QStringLiteral("%1 %2 %3").arg(error.Message()).arg(error.SourceLine() + 1).arg(error.Column()));
    }
}

void TCommandLineDlg::Run()
{
    TKemProgramElement* program = ProgramElement();
    if (!program) {
        platform::Ui().Error(QStringLiteral("Blbost"));
        return;
    }
    TKemExecution* execution = program->Execution();
    if (execution->Running()) {
        platform::Ui().Inform(QStringLiteral("Program již běží."));
        return;
    }
    execution->OnFinished = [](const TKemRunResult& result) {
        if (result.End == TKemRunResult::TEnd::Error && !result.ReportedToDebugger)
            platform::Ui().Error(RunErrorText(result));
    };
    framework::InstallMainThreadModelLock();
    execution->Start();
}

void TCommandLineDlg::closeEvent(QCloseEvent* event)
{
    if (cmemo_->document()->isModified()
        && platform::Ui().AskYesNo(QStringLiteral("Text scriptu byl modifikován ... chcete jej uložit do souboru ?")))
        Save();
    StopProgram();
    delete watches_.data();
    WriteSettings();
    closed_ = true;
    event->accept();
}

TCommandLineDlg* OpenKemConsole(framework::TWorld* world, framework::TElement* element, const QString& iniFile)
{
    auto* console = new TCommandLineDlg(world, iniFile);
    console->SetConsoleElement(element);
    console->show();
    return console;
}

} // namespace script

#include "script/shell/maintool.h"

namespace script {

void InstallKemConsole()
{
    TMainTool::SetConsoleOpener(
        [](framework::TElement* data) { OpenKemConsole(World(), data, ProgramIniFileName()); });
}

} // namespace script
