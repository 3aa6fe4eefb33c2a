/*
 * Shows a growing listing in a rich-text editor and lets the user search, save, load or abort it.
 * Output arrives through WriteText and WriteLine, which keep the unfinished line in pending_ and
 * mirror it in the last block of the document. A change to the text sets modified_, and a
 * successful load or save resets it; closing and opening ask about saving while it is set.
 * BeginOutput and EndOutput bracket a run, during which a close is refused. The window and its
 * device refer to each other without owning, so whichever goes first has to detach itself from the
 * other.
 */
#include "framework/textforms/stdtxtform.h"

#include "framework/forms/anonedialog.h"
#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/tool.h"
#include "framework/textforms/memoformdevice.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/filenames.h"
#include "platform/office/rtf.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDialog>
#include <QStatusBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>

namespace framework {

namespace {
const QString kSaveQuestion = QStringLiteral("Obsah souboru byl změněn ... uložit?");
const QString kSaveTitle = QStringLiteral("Uložení protokolu do souboru");
const QString kSaveFilter = QStringLiteral("textový soubor (*.txt);;RTF soubor (*.rtf)");
const QString kOpenFilter = QStringLiteral("Text, RTF (*.txt *.rtf)");
const QString kAbortLine = QStringLiteral("***** Přerušeno uživatelem !!!!!! *****");
} // namespace

TStdtxtForm::TStdtxtForm(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("StdtxtForm"));
    setWindowTitle(QStringLiteral("StdtxtForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    AskSave = [](const QString& question) { return AskYesNo(question); };

    // Parent of the actions and the object Action() searches, so the object names given below are
    // lookup keys and must stay unique within it.
    actionList_ = new QObject(this);
    actionList_->setObjectName(QStringLiteral("ActionList1"));
    QAction* open = AddAction(QStringLiteral("Open"), QStringLiteral("Otevřít"), QStringLiteral("Otevření souboru"));
    QAction* save = AddAction(QStringLiteral("Save"), QStringLiteral("Uložit"), QStringLiteral("Uložení do souboru"));
    QAction* find = AddAction(QStringLiteral("FindText"), QStringLiteral("Najít text"), QStringLiteral("Vyhledání textu"));
    QAction* font = AddAction(QStringLiteral("SetFont"), QStringLiteral("Změna písma"), QStringLiteral("Nastavení písma"));
    QAction* abort = AddAction(QStringLiteral("Abort"), QStringLiteral("Přerušit"), QStringLiteral("Přerušení výpisu"));
    QAction* closeForm =
        AddAction(QStringLiteral("CloseForm"), QStringLiteral("Zavřít"), QStringLiteral("Zavření formuláře"));
    open->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    save->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    find->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    font->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    abort->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
    closeForm->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(open, &QAction::triggered, this, &TStdtxtForm::Open);
    connect(save, &QAction::triggered, this, &TStdtxtForm::Save);
    connect(find, &QAction::triggered, this, &TStdtxtForm::FindText);
    connect(font, &QAction::triggered, this, &TStdtxtForm::SetFont);
    connect(abort, &QAction::triggered, this, &TStdtxtForm::Abort);
    connect(closeForm, &QAction::triggered, this, &QWidget::close);

    auto* toolBar1 = addToolBar(QString());
    toolBar1->setObjectName(QStringLiteral("ToolBar1"));
    toolBar1->addActions({open, save, find, font});
    toolBar1->addSeparator();
    toolBar1->addAction(abort);
    // The button gets its own tool tip, while the action keeps its hint. widgetForAction() finds
    // the button only once the action is on the bar.
    toolBar1->widgetForAction(abort)->setToolTip(QStringLiteral("Přerušit výpis"));
    toolBar1->addSeparator();
    toolBar1->addAction(closeForm);
    auto* toolBar2 = addToolBar(QString());
    toolBar2->setObjectName(QStringLiteral("ToolBar2"));
    wrapLines_ = new QCheckBox(QStringLiteral("Zalamovat řádky"), toolBar2);
    wrapLines_->setObjectName(QStringLiteral("cb_WrapLines"));
    toolBar2->addWidget(wrapLines_);

    richEdit_ = new QTextEdit(this);
    richEdit_->setObjectName(QStringLiteral("RichEdit"));
    richEdit_->setLineWrapMode(QTextEdit::NoWrap);
    setCentralWidget(richEdit_);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));

    // The check box starts unchecked, which matches the NoWrap set above; only a toggle changes
    // the mode.
    connect(wrapLines_, &QCheckBox::toggled, richEdit_,
            [this](bool wrap) { richEdit_->setLineWrapMode(wrap ? QTextEdit::WidgetWidth : QTextEdit::NoWrap); });
    // Fires for changes made by code as well, such as clear() or setPlainText(), so code that
    // loads text has to reset modified_ afterwards.
    connect(richEdit_, &QTextEdit::textChanged, this, [this] { modified_ = true; });
    connect(richEdit_, &QTextEdit::cursorPositionChanged, this, &TStdtxtForm::ShowCaretPosition);
    connect(richEdit_, &QTextEdit::selectionChanged, this, &TStdtxtForm::ShowCaretPosition);
    modified_ = false;
}

// Finds a device only when the window is deleted without having been closed; closeEvent() has
// already set device_ to null and freed the device otherwise.
TStdtxtForm::~TStdtxtForm()
{
    if (TMemoFormDevice* device = device_.Get())
        device->FormGone();
}

QAction* TStdtxtForm::AddAction(const QString& name, const QString& caption, const QString& hint)
{
    auto* action = new QAction(caption, actionList_);
    action->setObjectName(name);
    action->setToolTip(hint);
    action->setStatusTip(hint);
    return action;
}

// Null for an unknown name.
QAction* TStdtxtForm::Action(const QString& name) const { return actionList_->findChild<QAction*>(name); }

TMemoFormDevice* TStdtxtForm::Device() const { return device_.Get(); }

void TStdtxtForm::SetDevice(TMemoFormDevice* device) { device_ = device; }

// Replaces the whole last block by the pending line instead of appending to it. WriteText("ab")
// and then WriteText("c") select "ab" and put "abc" in its place; after a WriteLine the selected
// block holds only its blank, which disappears in the same way.
void TStdtxtForm::WriteText(const QString& text)
{
    pending_ += text;
    QTextCursor cursor(richEdit_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(pending_);
    modified_ = true;
}

// Finishes the line through WriteText and then opens a new block with a single blank in it, which
// the next write replaces. Until then Lines() and a saved file include that blank line. The caret
// moves to the end here, so the view follows the listing line by line and not with each WriteText.
void TStdtxtForm::WriteLine(const QString& text)
{
    WriteText(text);
    pending_.clear();
    QTextCursor cursor(richEdit_->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral(" "));
    richEdit_->setTextCursor(cursor);
    richEdit_->ensureCursorVisible();
}

void TStdtxtForm::BeginOutput()
{
    // Set before the messages are processed, so that a close request waiting among them is already
    // refused. It is a flag and not a counter: one EndOutput ends the run.
    outputRunning_ = true;
    Application().ProcessMessages();
}

void TStdtxtForm::EndOutput() { outputRunning_ = false; }

void TStdtxtForm::Clear()
{
    richEdit_->clear();
    // Without this the next WriteText would bring the old unfinished line back.
    pending_.clear();
}

// One entry for each text block, so an empty document gives one empty string and not an empty
// list.
QStringList TStdtxtForm::Lines() const
{
    QStringList lines;
    for (QTextBlock b = richEdit_->document()->begin(); b.isValid(); b = b.next())
        lines << b.text();
    return lines;
}

bool TStdtxtForm::SaveIfWanted()
{
    // With an empty AskSave nothing is asked and nothing is saved.
    if (modified_ && AskSave && AskSave(kSaveQuestion))
        Save();
    return true;
}

void TStdtxtForm::closeEvent(QCloseEvent* event)
{
    if (outputRunning_) {
        event->ignore();
        return;
    }
    SaveIfWanted();
    // Must be set before the device is freed: the device's clean-up lets the window go unless
    // Closing() tells it that the window is already on its way out.
    closing_ = true;
    event->accept();
    Application().ProcessMessages();
    // Read only after the messages have been processed, since one of them may have freed the
    // device. The reference is dropped before Free(), so that the destructor has no device left to
    // notify.
    if (TMemoFormDevice* device = device_.Get()) {
        device_ = nullptr;
        try {
            // An exception must not leave an event handler, because Qt does not carry it through
            // its event loop.
            Free(device);
        } catch (const std::exception&) {
        }
    }
}

void TStdtxtForm::Open()
{
    SaveIfWanted();
    const QString path =
        platform::Ui().ChooseFile(QStringLiteral("Otevření souboru"), dialogDir_, kOpenFilter, false);
    if (path.isEmpty())
        return;
    // Remembered before loading, so the next dialog starts in this folder even if the file cannot
    // be read.
    dialogDir_ = QFileInfo(path).absolutePath();
    try {
        LoadFromFile(path);
    } catch (const std::exception& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
}

// The file is read completely before the editor is touched, so a failed open leaves the text as it
// was. Any extension other than .rtf counts as plain text in code page 1250.
void TStdtxtForm::LoadFromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::FileError(QStringLiteral("Soubor %1 nelze otevřít.").arg(path).toStdString());
    const QByteArray bytes = file.readAll();
    bool plain = platform::ExtractFileExt(path).compare(QLatin1String(".rtf"), Qt::CaseInsensitive) != 0;
    if (!plain) {
        try {
            platform::office::TRtfDocument::FromRtf(bytes, path).RenderTo(*richEdit_->document());
        } catch (const std::exception&) {
            // Sends the same bytes through the plain-text branch below.
            plain = true;
            platform::Ui().Warn(QStringLiteral("Soubor %1 není čitelný jako RTF, zobrazuje se jako text.").arg(path));
        }
    }
    if (plain)
        richEdit_->setPlainText(platform::FromCp1250(bytes));
    // Filling the editor has just set the flag through textChanged.
    modified_ = false;
}

void TStdtxtForm::Save()
{
    QString path = platform::Ui().ChooseFile(kSaveTitle, dialogDir_, kSaveFilter, true);
    if (path.isEmpty())
        return;
    // Only a name without a suffix gets .txt: "bez" becomes "bez.txt", while "vypis.v2" keeps its
    // suffix and is therefore written as rich text.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".txt");
    dialogDir_ = QFileInfo(path).absolutePath();
    try {
        SaveToFile(path);
    } catch (const std::exception& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
}

void TStdtxtForm::SaveToFile(const QString& path)
{
    if (platform::ExtractFileExt(path).toUpper() == QLatin1String(".TXT")) {
        // Lines are joined with CR LF, with none after the last one.
        platform::WriteFileAtomically(path, platform::ToCp1250(Lines().join(QStringLiteral("\r\n"))));
    } else {
        platform::office::TRtfDocument::FromTextDocument(*richEdit_->document()).SaveToFile(path);
    }
    // Reached only when the write did not throw, so after a failure the text still counts as
    // changed.
    modified_ = false;
}

void TStdtxtForm::FindText()
{
    QString text;
    // An empty entry ends quietly here; Find() itself would report it as not found.
    if (platform::Ui().AskText(QStringLiteral("Hledaný text:"), text, QStringLiteral("Najít text")) && !text.isEmpty())
        Find(text);
}

bool TStdtxtForm::Find(const QString& text)
{
    // The extra one keeps a repeated search from finding the selected match again. With a match
    // selected at 15 the search goes on from 16.
    const int start = richEdit_->textCursor().selectionStart() + 1;
    const int found = richEdit_->document()->toPlainText().indexOf(text, start, Qt::CaseInsensitive);
    // The empty text needs its own test because indexOf() finds an empty string at once.
    if (text.isEmpty() || found < 0) {
        platform::Ui().Inform(QStringLiteral("Text ") + text + QStringLiteral(" Nenalezen !"));
        return false;
    }
    QTextCursor cursor(richEdit_->document());
    // Offsets in the plain text serve as document positions, since each block break takes one
    // character in both.
    cursor.setPosition(found);
    cursor.setPosition(found + int(text.size()), QTextCursor::KeepAnchor);
    richEdit_->setTextCursor(cursor);
    richEdit_->ensureCursorVisible();
    richEdit_->setFocus();
    return true;
}

void TStdtxtForm::SetFont()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, richEdit_->font(), this);
    if (ok)
        richEdit_->setFont(font);
}

// Asks the interpreter that owns the device to stop. The class is looked up by name, so without a
// registered class, a device or such an owner nothing happens.
void TStdtxtForm::Abort()
{
    TMemoFormDevice* device = device_.Get();
    const TClassRef interpret = FindElementClass(QStringLiteral("TUniversalInterpret"));
    if (!device || !interpret)
        return;
    try {
        auto* tool = dynamic_cast<TTool*>(device->FindOwnerByClass(interpret));
        if (!tool)
            return;
        tool->SetBreakWork(true);
        QTextCursor cursor(richEdit_->document());
        cursor.movePosition(QTextCursor::End);
        // The blank second line protects the notice: the next WriteText replaces the last block,
        // which is then the blank one.
        for (const QString& line : {kAbortLine, QStringLiteral("  ")}) {
            cursor.insertBlock();
            cursor.insertText(line);
        }
    } catch (const std::exception&) {
    }
}

// Shows block and column, both counted from 0, for the start of the selection. Position 15 in a
// block 1 that begins at 10 gives "1/5".
void TStdtxtForm::ShowCaretPosition()
{
    const QTextCursor cursor = richEdit_->textCursor();
    const QTextBlock block = richEdit_->document()->findBlock(cursor.selectionStart());
    statusBar()->showMessage(
        QStringLiteral("%1/%2").arg(block.blockNumber()).arg(cursor.selectionStart() - block.position()));
}

} // namespace framework
