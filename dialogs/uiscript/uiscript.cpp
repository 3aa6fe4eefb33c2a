/*
 * Plays text steps against the program's live widgets and answers its messages and questions in
 * the user's place. RunEventLoop starts the run inside QApplication::exec; from then on each step
 * is a zero-delay timer call that parses one line, schedules its successor and then acts, so a
 * step blocked in a modal dialog still lets later ones run. Answers wait in a queue that questions
 * draw from in order. Errors end in Fail, which ends the run and passes the exit code to the
 * callback given to Start. BeginScriptedRun must come before EndScriptedRun, and the log has to
 * outlive the run that writes to it.
 */
#include "dialogs/uiscript/uiscript.h"

#include "dialogs/questions/questions.h"
#include "dialogs/uiscript/cuttexts.h"
#include "dialogs/uiscript/useractions.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <optional>

namespace dialogs::uiscript {

namespace {

// The words of a line with where each begins, so that a step's text keeps its blanks.
struct TWords {
    // Words and Starts run in parallel. For "type  a  b" they hold type, a, b and 0, 6, 9, so
    // From(1) cuts the line at 6 and gives "a  b" with both inner blanks, which joining the words
    // would lose.
    QStringList Words;
    QList<qsizetype> Starts;
    QString Line;

    explicit TWords(const QString& line) : Line(line)
    {
        static const QRegularExpression word(QStringLiteral("\\S+"));
        for (auto it = word.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            Words << m.captured();
            Starts << m.capturedStart();
        }
    }
    // The rest of the line from word `i` on; empty when there is none.
    QString From(qsizetype i) const { return i < Words.size() ? Line.mid(Starts[i]).trimmed() : QString(); }
};

// A line that passes has at least one word, which is why callers may read Words[0] unchecked after
// it. Leading blanks do not matter: "   # note" is still a comment.
bool IsStep(const QString& line)
{
    const QString t = line.trimmed();
    return !t.isEmpty() && !t.startsWith(QLatin1Char('#')) && !t.startsWith(QLatin1Char(';'));
}

// The caption serves twice: Ask compares the script's answer with it and writes it to the log as
// the pressed button. Changing one therefore changes what scripts must say.
QString ButtonText(platform::Answer a)
{
    using platform::Answer;
    switch (a) {
    case Answer::Yes:
        return QStringLiteral("Ano");
    case Answer::No:
        return QStringLiteral("Ne");
    case Answer::YesToAll:
        return QStringLiteral("Ano všem");
    case Answer::NoToAll:
        return QStringLiteral("Ne všem");
    case Answer::Cancel:
        return QStringLiteral("Storno");
    case Answer::Ok:
        return QStringLiteral("OK");
    }
    return {};
}

// Lists what a script may answer to each kind of question. Ask also derives its refusal from this
// list, so a new kind needs its Cancel or No here.
std::vector<platform::Answer> Offered(platform::Buttons buttons)
{
    using platform::Answer;
    switch (buttons) {
    case platform::Buttons::OkCancel:
        return {Answer::Ok, Answer::Cancel};
    case platform::Buttons::YesNo:
        return {Answer::Yes, Answer::No};
    case platform::Buttons::YesNoCancel:
        return {Answer::Yes, Answer::No, Answer::Cancel};
    case platform::Buttons::YesNoAll:
        return {Answer::Yes, Answer::No, Answer::YesToAll, Answer::NoToAll};
    }
    return {};
}

// Blanks around the text and letter case are ignored, so "ANO " answers a button "Ano"; accents
// still count.
bool Same(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// The program's own windows and dialogs (not menus, tool tips or popups).
bool IsOwnWindow(const QWidget& w)
{
    if (!w.isWindow() || !w.isVisible())
        return false;
    const Qt::WindowType type = w.windowType();
    return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool;
}

// Why a shown window does not lie wholly on its screen's work area; empty
// when it does.
QString OffTheScreen(const QWidget& w)
{
    const QScreen* screen = w.screen();
    if (!screen)
        return {};
    // The work area leaves out task bars, and the frame includes the title bar, so a window whose
    // contents fit can still be reported. With an area of 1920×1040 at 0,0, a frame at 1800,100 of
    // 300×200 reaches x = 2099 and is out; touching the edge is allowed.
    const QRect area = screen->availableGeometry();
    const QRect frame = w.frameGeometry();
    if (area.contains(frame))
        return {};
    return QStringLiteral("okno „%1“ (%2) na %3,%4 o %5×%6 přesahuje obrazovku %7×%8")
        .arg(w.windowTitle(), w.objectName())
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.width())
        .arg(area.height());
}

// Watches every window the program shows during a run: each must open
// wholly on the screen.
class TScreenWatch final : public QObject {
public:
    // A filter on the application object sees the events of its widgets, so new windows need no
    // registration. The `fail` callback is called straight from Check and may lead back into
    // CheckAll.
    explicit TScreenWatch(std::function<void(const QString&)> fail) : fail_(std::move(fail))
    {
        qApp->installEventFilter(this);
    }
    // Checks the windows shown now.
    void CheckAll()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            Check(w);
    }

protected:
    // The filter runs before the window itself handles the event, hence the zero timer. By the
    // time it fires the window may be gone: the QPointer is then null and Check returns. Using the
    // watch as the timer's context drops the call if the watch is destroyed first.
    bool eventFilter(QObject* object, QEvent* event) override
    {
        // Checked once the show is done and the window placed.
        if (event->type() == QEvent::Show && object->isWidgetType() && static_cast<QWidget*>(object)->isWindow())
            QTimer::singleShot(0, this, [this, w = QPointer<QWidget>(static_cast<QWidget*>(object))] { Check(w); });
        // The event is only observed; returning true would keep the window from getting it.
        return false;
    }

private:
    void Check(QWidget* w)
    {
        if (!w || !IsOwnWindow(*w))
            return;
        // The first entry is an empty string when the window lies on the screen, so the loop below
        // skips empty ones.
        QStringList faults{OffTheScreen(*w)};
        // VARDO_UI_CHECK_TEXTS=1: every text of the window must show whole.
        if (qEnvironmentVariableIntValue("VARDO_UI_CHECK_TEXTS") != 0)
            for (const QString& cut : CutTexts(*w))
                faults << QStringLiteral("okno „%1“ (%2): useknutý text %3").arg(w->windowTitle(), w->objectName(), cut);
        for (const QString& fault : faults)
            if (!fault.isEmpty() && !reported_.contains(fault)) {
                // Recorded before it is reported, because fail_ ends the run and End checks all
                // windows again. In the other order that inner check would find the same fault
                // unrecorded and log it twice.
                reported_ << fault;
                fail_(fault);
            }
    }
    std::function<void(const QString&)> fail_;
    // Holds whole messages, position and size included, so a window that is moved and shown badly
    // again counts as a new fault.
    QStringList reported_;
};

} // namespace

// Is both the step runner and the Interaction that forms talk to, so that questions and steps
// share one answer queue.
class TUiScript::TImpl final : public platform::Interaction {
public:
    // The previous handlers are read in the initialiser list, before the body replaces them;
    // reading them later would save this object as its own predecessor.
    TImpl(TUiScript& owner, const QStringList& lines, QIODevice& log)
        : owner_(owner), lines_(lines), log_(log), previousUi_(&platform::Ui()), previousDotazy_(&dialogs::Dotazy())
    {
        platform::SetUi(this);
        dialogs::SetDotazy(nullptr); // the questions of the forms go through Ui() as well
    }
    // Puts back what the constructor found. Overlapping runs would have to end in reverse order of
    // their creation, or a handler of a run already gone would be restored.
    ~TImpl() override
    {
        dialogs::SetDotazy(previousDotazy_);
        platform::SetUi(previousUi_);
    }

    void Start(std::function<void(int)> done)
    {
        // From here on TakeAnswer no longer reads ahead in the script; `answer` lines are queued
        // by Step in their turn.
        started_ = true;
        done_ = std::move(done);
        screenWatch_ = std::make_unique<TScreenWatch>([this](const QString& fault) { Fail(fault); });
        // Windows shown before the watch existed raised no event it could see, so they are checked
        // once here, from the event loop.
        QTimer::singleShot(0, screenWatch_.get(), [this] { screenWatch_->CheckAll(); });
        Schedule(0);
    }
    bool Failed() const { return failed_; }
    bool Finished() const { return finished_; }
    // Looks from next_ on, so the step being carried out does not count as left.
    bool StepsLeft() const
    {
        for (qsizetype i = next_; i < lines_.size(); ++i)
            if (IsStep(lines_[i]))
                return true;
        return false;
    }

    // May be called again after the end: the line is still logged and failed_ set, but End calls
    // done_ only once. It returns to its caller, so code after a Fail goes on running.
    void Fail(const QString& text)
    {
        Log(QStringLiteral("ERROR ") + text);
        failed_ = true;
        End();
    }

    // --- Messages and questions -------------------------------------------

    void Inform(const QString& text, const QString& caption) override
    {
        // The three kinds of message differ here only in the caption used when the caller gives
        // none.
        Message(caption.isEmpty() ? QStringLiteral("Informace") : caption, text);
    }
    void Warn(const QString& text, const QString& caption) override
    {
        Message(caption.isEmpty() ? QStringLiteral("Upozornění") : caption, text);
    }
    void Error(const QString& text, const QString& caption) override
    {
        Message(caption.isEmpty() ? QStringLiteral("Chyba") : caption, text);
    }
    platform::Answer Ask(const QString& text, platform::Buttons buttons, platform::Answer, const QString& caption) override
    {
        // The default answer the caller passes is not used; the script has to name a button. For
        // YesNoAll "ne všem" gives NoToAll, while for YesNo it fits nothing, so the question is
        // refused with No and the run fails.
        const auto offered = Offered(buttons);
        // Without a fitting answer nothing is consented to.
        const platform::Answer refusal =
            std::find(offered.begin(), offered.end(), platform::Answer::Cancel) != offered.end()
                ? platform::Answer::Cancel
                : platform::Answer::No;
        const QString shown = caption.isEmpty() ? QStringLiteral("Dotaz") : caption;
        const std::optional<QString> answer = TakeAnswer();
        if (answer)
            for (platform::Answer a : offered)
                if (Same(*answer, ButtonText(a))) {
                    Dialog(shown, text, ButtonText(a));
                    return a;
                }
        // Logged before Fail, so that the log shows the question and then the error it caused.
        Dialog(shown, text, ButtonText(refusal));
        Fail(answer ? QStringLiteral("odpověď „%1“ není tlačítkem dotazu „%2“").arg(*answer, shown)
                    : QStringLiteral("dotaz „%1“ nemá odpověď").arg(shown));
        // The form that asked still waits for a result and continues with the refusal, although
        // the run has ended.
        return refusal;
    }
    // An answer that is no button is typed into the text and confirmed.
    bool AskText(const QString& prompt, QString& value, const QString& caption) override
    {
        const QString shown = caption.isEmpty() ? QStringLiteral("Dotaz") : caption;
        const std::optional<QString> answer = TakeAnswer();
        if (!answer) {
            Dialog(shown, prompt, QStringLiteral("Storno"));
            Fail(QStringLiteral("dotaz „%1“ nemá odpověď").arg(shown));
            return false;
        }
        // Cancelling leaves `value` as the caller set it.
        if (Same(*answer, QStringLiteral("Storno"))) {
            Dialog(shown, prompt, QStringLiteral("Storno"));
            return false;
        }
        // "OK" accepts the text already in the field; any other answer replaces it. With a preset
        // "10", the answer "OK" keeps 10 and the answer "25" makes it 25.
        if (!Same(*answer, QStringLiteral("OK")))
            value = *answer;
        Dialog(shown, prompt + QLatin1Char('\n') + value, QStringLiteral("OK"));
        return true;
    }
    // The answer is the path chosen; "Storno" chooses none.
    QString ChooseFile(const QString& caption, const QString& startDir, const QString&, bool) override
    {
        // The file filter and the last flag are ignored, and the path is not checked for
        // existence; it goes to the caller as the script wrote it.
        return ChoosePath(caption, startDir);
    }
    QString ChooseDirectory(const QString& caption, const QString& startDir) override
    {
        return ChoosePath(caption, startDir);
    }

private:
    void Log(const QString& line)
    {
        // Each record is flushed when the log is a file, so the lines written so far are there
        // even if the program ends abruptly.
        log_.write((line + QLatin1Char('\n')).toUtf8());
        if (auto* file = qobject_cast<QFile*>(&log_))
            file->flush();
    }

    // Keeps a dialog on one log line. Caption "Dotaz", text "Uložit?", a blank line and " Změny ",
    // with button "Ano", gives "DIALOG Dotaz | Uložit? | Změny | Ano".
    void Dialog(const QString& caption, const QString& text, const QString& pressed)
    {
        QStringList parts{caption};
        for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
            if (!line.trimmed().isEmpty())
                parts << line.trimmed();
        parts << pressed;
        Log(QStringLiteral("DIALOG ") + parts.join(QStringLiteral(" | ")));
    }

    // A message box is closed with OK; a queued "OK" is its answer.
    void Message(const QString& caption, const QString& text)
    {
        // Only the front of the queue is looked at. If it is "Ano", it stays for the question it
        // was meant for; the message is closed without using an answer.
        if (!answers_.isEmpty() && Same(answers_.first(), QStringLiteral("OK")))
            answers_.removeFirst();
        Dialog(caption, text, QStringLiteral("OK"));
    }

    // Takes answers in the order they were queued. No value means that there was none, which
    // callers treat as an error, unlike a "Storno".
    std::optional<QString> TakeAnswer()
    {
        if (answers_.isEmpty() && !started_)
            TakeLeadingAnswers();
        if (answers_.isEmpty())
            return std::nullopt;
        return answers_.takeFirst();
    }

    // Before the main window is shown the steps have not begun: a question
    // then takes the `answer` steps that open the script.
    void TakeLeadingAnswers()
    {
        // Moves next_ past what it takes, so Step will not queue the same answers again. All
        // answers up to the first other step are taken at once.
        while (next_ < lines_.size()) {
            if (!IsStep(lines_[next_])) {
                ++next_;
                continue;
            }
            const TWords words(lines_[next_]);
            // An `answer` without text is left in place; Step reaches it later and fails with its
            // line number.
            if (words.Words[0].toLower() != QLatin1String("answer") || words.From(1).isEmpty())
                return;
            answers_ << words.From(1);
            ++next_;
        }
    }

    // An empty result stands for no choice, both for "Storno" and for a missing answer; only the
    // latter fails the run.
    QString ChoosePath(const QString& caption, const QString& startDir)
    {
        const std::optional<QString> answer = TakeAnswer();
        if (!answer) {
            Dialog(caption, startDir, QStringLiteral("Storno"));
            Fail(QStringLiteral("výběr „%1“ nemá odpověď").arg(caption));
            return {};
        }
        const bool cancelled = Same(*answer, QStringLiteral("Storno"));
        Dialog(caption, cancelled ? startDir : *answer, cancelled ? QStringLiteral("Storno") : QStringLiteral("OK"));
        return cancelled ? QString() : *answer;
    }

    // --- The steps ---------------------------------------------------------

    void Schedule(int ms)
    {
        // The owner is the timer's context, so a step still pending when the TUiScript is
        // destroyed is dropped instead of running on a deleted object.
        QTimer::singleShot(ms, &owner_, [this] { Step(); });
    }

    void End()
    {
        if (finished_)
            return;
        // Set before the last window check, since a fault found there calls Fail and so End again,
        // which must return at once.
        finished_ = true;
        if (screenWatch_)
            screenWatch_->CheckAll();
        // Comes after the check so that a fault found by it still makes the code 1. Neither
        // callback nor watch exists when the run fails before Start; RunEventLoop then learns of
        // it through Failed().
        if (done_)
            done_(failed_ ? 1 : 0);
    }

    void Step()
    {
        // A timer set before the run ended may still fire; nothing more is done then.
        if (finished_)
            return;
        // A step that is still being carried out lets the next wait, unless
        // it opened a modal dialog whose widgets the next one reaches.
        if (busy_ && QApplication::activeModalWidget() == modalOfBusy_) {
            Schedule(10);
            return;
        }
        while (next_ < lines_.size() && !IsStep(lines_[next_]))
            ++next_;
        if (next_ >= lines_.size()) {
            // Logs the error and ends the run with 1; the End below then has no effect.
            if (QWidget* modal = QApplication::activeModalWidget())
                Fail(QStringLiteral("zůstal otevřený dialog „%1“").arg(modal->windowTitle()));
            End();
            return;
        }
        // Lines are counted from 1 in messages. next_ moves on before the step runs, because the
        // step may open a dialog whose event loop calls Step again, and that call must read the
        // following line.
        const qsizetype number = next_ + 1;
        const TWords words(lines_[next_++]);
        const QString command = words.Words[0].toLower();
        if (command == QLatin1String("wait")) {
            bool ok = true;
            // Without a number the pause is 100 ms. This branch returns before the zero timer
            // below; otherwise the next step would not wait.
            const int ms = words.Words.size() > 1 ? words.Words[1].toInt(&ok) : 100;
            if (!ok || ms < 0)
                Fail(QStringLiteral("řádek %1: wait [MS]").arg(number));
            else
                Schedule(ms);
            return;
        }
        Schedule(0); // before the step: a dialog it opens runs the next steps
        // Saved because Step nests. A click made with no modal opens dialog D: modalOfBusy_ is
        // null while D is active, so the next step runs inside D. When it is done, true and null
        // are restored, and after D closes further steps wait until the click has returned.
        const bool wasBusy = busy_;
        QWidget* const modalBefore = modalOfBusy_;
        busy_ = true;
        modalOfBusy_ = QApplication::activeModalWidget();
        try {
            Do(command, words);
            waitingStep_ = -1;
        } catch (const TStepError& e) {
            // A window the previous step opens may show a moment later (a
            // dialog opened from a queued call): the step is tried again
            // until it has waited long enough, then it fails.
            if (e.NotShown && StillWaitingFor(number)) {
                next_ = number - 1;
                busy_ = wasBusy;
                modalOfBusy_ = modalBefore;
                return;
            }
            waitingStep_ = -1;
            Fail(QStringLiteral("řádek %1: %2").arg(number).arg(e.Text));
        } catch (const std::exception& e) {
            Fail(QStringLiteral("řádek %1: %2").arg(number).arg(QString::fromUtf8(e.what())));
        }
        busy_ = wasBusy;
        modalOfBusy_ = modalBefore;
    }

    // Whether the step on line `number` may wait on for its control to show.
    bool StillWaitingFor(qsizetype number)
    {
        constexpr int kWaitForWindowMs = 2000;
        // The first failure of a line starts the clock; later tries of that line only read it. A
        // step that succeeds resets waitingStep_ to -1, which no line number equals.
        if (waitingStep_ != number) {
            waitingStep_ = number;
            waitingSince_.start();
        }
        return waitingSince_.elapsed() < kWaitForWindowMs;
    }

    // NAME at word `i`: an object name, or "grid#PROPERTY ROW"; `i` moves past it.
    static TTarget Target(const TWords& w, qsizetype& i, QString* written = nullptr)
    {
        if (i >= w.Words.size())
            throw TStepError{QStringLiteral("chybí jméno ovladače")};
        const QString name = w.Words[i++];
        std::optional<int> row;
        QString asWritten = name;
        // A number after a grid name is taken as the row. "grid#P 3 abc" gives row 3 and leaves
        // `i` at "abc"; in "grid#P abc" the word is no number, so the row stays open and `i` still
        // points at "abc".
        if (name.contains(QLatin1Char('#')) && i < w.Words.size()) {
            bool ok = false;
            const int r = w.Words[i].toInt(&ok);
            if (ok) {
                row = r;
                asWritten += QLatin1Char(' ') + w.Words[i++];
            }
        }
        if (written)
            *written = asWritten;
        return FindTarget(name, row);
    }

    // For steps that need text: reports the usage when nothing is left on the line.
    static QString Rest(const TWords& w, qsizetype i, const char* usage)
    {
        const QString rest = w.From(i);
        if (rest.isEmpty())
            throw TStepError{QString::fromUtf8(usage)};
        return rest;
    }

    void Do(const QString& command, const TWords& w)
    {
        qsizetype i = 1;
        if (command == QLatin1String("set")) {
            // The target is resolved before anything is touched, so a retried step has had no
            // effect yet. The text may be empty, which only clears the field. The closing Tab
            // leaves the control as a user would, so that its handling of a finished entry runs.
            const TTarget target = Target(w, i);
            const QString text = w.From(i);
            Focus(target);
            ClearEdit();
            TypeText(text);
            PressKeys(QStringLiteral("Tab"));
        } else if (command == QLatin1String("focus")) {
            Focus(Target(w, i));
        } else if (command == QLatin1String("type")) {
            TypeText(Rest(w, 1, "type TEXT"));
        } else if (command == QLatin1String("key")) {
            PressKeys(Rest(w, 1, "key KEYS"));
        } else if (command == QLatin1String("click")) {
            // Does not return while a modal dialog opened by the click is open; later steps then
            // run from within this call.
            Click(Target(w, i));
        } else if (command == QLatin1String("choose")) {
            const TTarget target = Target(w, i);
            Choose(target, Rest(w, i, "choose NAME ITEM"));
        } else if (command == QLatin1String("answer")) {
            // Only queued here, so it has to stand before the step that raises the question.
            answers_ << Rest(w, 1, "answer CAPTION");
        } else if (command == QLatin1String("show")) {
            QString written;
            // Logged as the script wrote it, with the row if one was given, for example "grid#P
            // 3=text".
            const TTarget target = Target(w, i, &written);
            Log(written + QLatin1Char('=') + ShownText(target));
        } else if (command == QLatin1String("close")) {
            CloseWindow(Target(w, i));
        } else {
            throw TStepError{QStringLiteral("neznámý krok ") + w.Words[0]};
        }
    }

    TUiScript& owner_;
    QStringList lines_;
    QIODevice& log_;
    platform::Interaction* previousUi_;
    dialogs::TDotazy* previousDotazy_;
    std::function<void(int)> done_;
    QStringList answers_;
    // Index, from 0, of the next line to read; also moved on by TakeLeadingAnswers.
    qsizetype next_ = 0;
    bool started_ = false;
    bool busy_ = false;
    qsizetype waitingStep_ = -1;
    QElapsedTimer waitingSince_;
    // The modal widget that was active when the running step began. It is only compared, not
    // dereferenced, so it may outlive the dialog.
    QWidget* modalOfBusy_ = nullptr;
    bool failed_ = false;
    bool finished_ = false;
    std::unique_ptr<TScreenWatch> screenWatch_;
};

TUiScript::TUiScript(const QStringList& lines, QIODevice& log) : impl_(std::make_unique<TImpl>(*this, lines, log)) {}
// Defined here because the unique_ptr needs the complete TImpl to delete it.
TUiScript::~TUiScript() = default;

void TUiScript::Start(std::function<void(int)> done) { impl_->Start(std::move(done)); }
bool TUiScript::Failed() const { return impl_->Failed(); }
bool TUiScript::Finished() const { return impl_->Finished(); }
bool TUiScript::StepsLeft() const { return impl_->StepsLeft(); }
void TUiScript::Fail(const QString& text) { impl_->Fail(text); }

namespace {

// The scripted run of the program: begun at its start, its steps run by
// the message loop.
struct TScriptedRun {
    // Declared before Run so that it is destroyed after it; the run keeps a reference to this
    // file.
    QFile Log;
    std::unique_ptr<TUiScript> Run;
    // Also true when the log or the script could not be opened; Run is then null, which counts as
    // a failed run.
    bool Begun = false;
};

TScriptedRun& Scripted()
{
    static TScriptedRun run;
    return run;
}

} // namespace

bool ScriptedRunAsked() { return !qEnvironmentVariableIsEmpty("VARDO_UI_SCRIPT"); }

bool BeginScriptedRun()
{
    TScriptedRun& s = Scripted();
    if (s.Begun || !ScriptedRunAsked())
        return false;
    // Set before the files are opened, so that a failure below is still a begun run and
    // EndScriptedRun reports it.
    s.Begun = true;
    const QString script = qEnvironmentVariable("VARDO_UI_SCRIPT");
    const QString logName = qEnvironmentVariable("VARDO_UI_LOG");
    s.Log.setFileName(logName);
    const bool opened = logName.isEmpty() ? s.Log.open(stderr, QIODevice::WriteOnly)
                                          : s.Log.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!opened) {
        std::fprintf(stderr, "Protokol %s nelze zapsat.\n", qPrintable(logName));
        return true;
    }
    QFile steps(script);
    if (!steps.open(QIODevice::ReadOnly)) {
        s.Log.write(QStringLiteral("ERROR skript %1 nelze přečíst\n").arg(script).toUtf8());
        s.Log.flush();
        return true;
    }
    // "\r\n" comes first in the pattern so that it counts as one break; otherwise such a file
    // would double its line numbers. A final line end gives an empty last line, which IsStep
    // skips.
    const QStringList lines = QString::fromUtf8(steps.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // From this line on the run answers Ui().
    s.Run = std::make_unique<TUiScript>(lines, s.Log);
    return true;
}

bool EndScriptedRun()
{
    TScriptedRun& s = Scripted();
    if (!s.Begun)
        return false;
    // Stays true when no run was created, that is, when the log or script could not be opened.
    bool failed = true;
    if (s.Run) {
        // The program ended (its main window closed, or it never came up) before the script did.
        if (!s.Run->Finished() && s.Run->StepsLeft())
            s.Run->Fail(QStringLiteral("program skončil před posledním krokem"));
        failed = s.Run->Failed();
    }
    // The run goes first: it writes to the log and gives back the previous handlers.
    s.Run.reset();
    s.Log.close();
    s.Begun = false;
    return failed;
}

int RunEventLoop()
{
    if (!ScriptedRunAsked())
        return QApplication::exec();
    // False when the program began the run earlier itself; it then stays open for the program's
    // own EndScriptedRun call.
    const bool ownRun = BeginScriptedRun();
    TUiScript* run = Scripted().Run.get();
    int code = 1;
    // A run whose log or script cannot be opened, or that failed before the
    // main window came up, ends at once.
    if (run && !run->Failed()) {
        run->Start([](int result) { QCoreApplication::exit(result); });
        code = QApplication::exec();
        // The loop can also end without the script, for instance when the last window is closed;
        // steps left over make that a failure.
        if (!run->Finished() && run->StepsLeft())
            run->Fail(QStringLiteral("program skončil před posledním krokem"));
    }
    // Read before EndScriptedRun, which deletes the object `run` points to.
    const bool failed = !run || run->Failed();
    if (ownRun)
        EndScriptedRun();
    return failed ? 1 : code;
}

} // namespace dialogs::uiscript
