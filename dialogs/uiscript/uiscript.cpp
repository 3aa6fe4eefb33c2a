#include "dialogs/uiscript/uiscript.h"

#include "dialogs/questions/questions.h"
#include "dialogs/uiscript/useractions.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <optional>

namespace dialogs::uiscript {

namespace {

// The words of a line with where each begins, so that a step's text keeps its blanks.
struct TWords {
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

bool IsStep(const QString& line)
{
    const QString t = line.trimmed();
    return !t.isEmpty() && !t.startsWith(QLatin1Char('#')) && !t.startsWith(QLatin1Char(';'));
}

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

bool Same(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

} // namespace

class TUiScript::TImpl final : public platform::Interaction {
public:
    TImpl(TUiScript& owner, const QStringList& lines, QIODevice& log)
        : owner_(owner), lines_(lines), log_(log), previousUi_(&platform::Ui()), previousDotazy_(&dialogs::Dotazy())
    {
        platform::SetUi(this);
        dialogs::SetDotazy(nullptr); // the questions of the forms go through Ui() as well
    }
    ~TImpl() override
    {
        dialogs::SetDotazy(previousDotazy_);
        platform::SetUi(previousUi_);
    }

    void Start(std::function<void(int)> done)
    {
        done_ = std::move(done);
        Schedule(0);
    }
    bool Failed() const { return failed_; }
    bool Finished() const { return finished_; }
    bool StepsLeft() const
    {
        for (qsizetype i = next_; i < lines_.size(); ++i)
            if (IsStep(lines_[i]))
                return true;
        return false;
    }

    void Fail(const QString& text)
    {
        Log(QStringLiteral("ERROR ") + text);
        failed_ = true;
        End();
    }

    // --- Messages and questions -------------------------------------------

    void Inform(const QString& text, const QString& caption) override
    {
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
        Dialog(shown, text, ButtonText(refusal));
        Fail(answer ? QStringLiteral("odpověď „%1“ není tlačítkem dotazu „%2“").arg(*answer, shown)
                    : QStringLiteral("dotaz „%1“ nemá odpověď").arg(shown));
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
        if (Same(*answer, QStringLiteral("Storno"))) {
            Dialog(shown, prompt, QStringLiteral("Storno"));
            return false;
        }
        if (!Same(*answer, QStringLiteral("OK")))
            value = *answer;
        Dialog(shown, prompt + QLatin1Char('\n') + value, QStringLiteral("OK"));
        return true;
    }
    // The answer is the path chosen; "Storno" chooses none.
    QString ChooseFile(const QString& caption, const QString& startDir, const QString&, bool) override
    {
        return ChoosePath(caption, startDir);
    }
    QString ChooseDirectory(const QString& caption, const QString& startDir) override
    {
        return ChoosePath(caption, startDir);
    }

private:
    void Log(const QString& line)
    {
        log_.write((line + QLatin1Char('\n')).toUtf8());
        if (auto* file = qobject_cast<QFile*>(&log_))
            file->flush();
    }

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
        if (!answers_.isEmpty() && Same(answers_.first(), QStringLiteral("OK")))
            answers_.removeFirst();
        Dialog(caption, text, QStringLiteral("OK"));
    }

    std::optional<QString> TakeAnswer()
    {
        if (answers_.isEmpty())
            return std::nullopt;
        return answers_.takeFirst();
    }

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
        QTimer::singleShot(ms, &owner_, [this] { Step(); });
    }

    void End()
    {
        if (finished_)
            return;
        finished_ = true;
        if (done_)
            done_(failed_ ? 1 : 0);
    }

    void Step()
    {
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
            if (QWidget* modal = QApplication::activeModalWidget())
                Fail(QStringLiteral("zůstal otevřený dialog „%1“").arg(modal->windowTitle()));
            End();
            return;
        }
        const qsizetype number = next_ + 1;
        const TWords words(lines_[next_++]);
        const QString command = words.Words[0].toLower();
        if (command == QLatin1String("wait")) {
            bool ok = true;
            const int ms = words.Words.size() > 1 ? words.Words[1].toInt(&ok) : 100;
            if (!ok || ms < 0)
                Fail(QStringLiteral("řádek %1: wait [MS]").arg(number));
            else
                Schedule(ms);
            return;
        }
        Schedule(0); // before the step: a dialog it opens runs the next steps
        const bool wasBusy = busy_;
        QWidget* const modalBefore = modalOfBusy_;
        busy_ = true;
        modalOfBusy_ = QApplication::activeModalWidget();
        try {
            Do(command, words);
        } catch (const TStepError& e) {
            Fail(QStringLiteral("řádek %1: %2").arg(number).arg(e.Text));
        } catch (const std::exception& e) {
            Fail(QStringLiteral("řádek %1: %2").arg(number).arg(QString::fromUtf8(e.what())));
        }
        busy_ = wasBusy;
        modalOfBusy_ = modalBefore;
    }

    // NAME at word `i`: an object name, or "grid#PROPERTY ROW"; `i` moves past it.
    static TTarget Target(const TWords& w, qsizetype& i, QString* written = nullptr)
    {
        if (i >= w.Words.size())
            throw TStepError{QStringLiteral("chybí jméno ovladače")};
        const QString name = w.Words[i++];
        std::optional<int> row;
        QString asWritten = name;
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
            Click(Target(w, i));
        } else if (command == QLatin1String("choose")) {
            const TTarget target = Target(w, i);
            Choose(target, Rest(w, i, "choose NAME ITEM"));
        } else if (command == QLatin1String("answer")) {
            answers_ << Rest(w, 1, "answer CAPTION");
        } else if (command == QLatin1String("show")) {
            QString written;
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
    qsizetype next_ = 0;
    bool busy_ = false;
    QWidget* modalOfBusy_ = nullptr;
    bool failed_ = false;
    bool finished_ = false;
};

TUiScript::TUiScript(const QStringList& lines, QIODevice& log) : impl_(std::make_unique<TImpl>(*this, lines, log)) {}
TUiScript::~TUiScript() = default;

void TUiScript::Start(std::function<void(int)> done) { impl_->Start(std::move(done)); }
bool TUiScript::Failed() const { return impl_->Failed(); }
bool TUiScript::Finished() const { return impl_->Finished(); }
bool TUiScript::StepsLeft() const { return impl_->StepsLeft(); }
void TUiScript::Fail(const QString& text) { impl_->Fail(text); }

int RunEventLoop()
{
    const QString script = qEnvironmentVariable("VARDO_UI_SCRIPT");
    if (script.isEmpty())
        return QApplication::exec();
    const QString logName = qEnvironmentVariable("VARDO_UI_LOG");
    QFile log(logName);
    const bool opened = logName.isEmpty() ? log.open(stderr, QIODevice::WriteOnly)
                                          : log.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!opened) {
        std::fprintf(stderr, "Protokol %s nelze zapsat.\n", qPrintable(logName));
        return 1;
    }
    QFile steps(script);
    if (!steps.open(QIODevice::ReadOnly)) {
        log.write(QStringLiteral("ERROR skript %1 nelze přečíst\n").arg(script).toUtf8());
        return 1;
    }
    const QStringList lines = QString::fromUtf8(steps.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    TUiScript run(lines, log);
    run.Start([](int code) { QCoreApplication::exit(code); });
    const int code = QApplication::exec();
    // The program ended (its main window closed) before the script did.
    if (!run.Finished() && run.StepsLeft())
        run.Fail(QStringLiteral("program skončil před posledním krokem"));
    return run.Failed() ? 1 : code;
}

} // namespace dialogs::uiscript
