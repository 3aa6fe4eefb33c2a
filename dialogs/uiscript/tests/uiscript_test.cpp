// Scripted runs on a small window: steps reach its widgets and those of a
// modal dialog that a step opens, questions take the queued answers, and
// what cannot be done ends the run with an ERROR line.
#include "dialogs/uiscript/uiscript.h"

#include "platform/ui/interaction.h"
#include "platform/ui/windowfit.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QFile>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace dialogs::uiscript {
namespace {

// Makes a child of `parent`, gives it the object name by which the steps address it, and appends
// it to the parent's layout. The parent must already have a layout, since layout() is used
// unchecked; TWindow and its dialogs therefore create their QVBoxLayout before the first Add.
template <class T>
T* Add(QWidget* parent, const char* name)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    parent->layout()->addWidget(w);
    return w;
}

// A window with a field, a label, a combo box, a two-row table, a button that
// asks, one that informs and one that opens a modal dialog with a field.
class TWindow : public QWidget {
public:
    TWindow()
    {
        setObjectName(QStringLiteral("MainForm"));
        setWindowTitle(QStringLiteral("Okno"));
        new QVBoxLayout(this);
        // A dialog of the window that is not shown, made first: its buttons
        // come first among the window's children.
        auto* hidden = new QDialog(this);
        hidden->setObjectName(QStringLiteral("Skryty"));
        new QVBoxLayout(hidden);
        // Made without a parent because the lambdas of the hidden dialog's buttons already capture
        // the pointer; the addWidget further down gives it to the window, which then owns it.
        // Nearly all outcomes of a click are read back from this label by "show Vysledek".
        auto* result = new QLabel;
        auto* hiddenTwin = Add<QPushButton>(hidden, "Dvojce");
        // Two buttons share the name Dvojce and write different texts, so the label tells which of
        // them a click reached: "okno" is the window's own, "skrytý dialog" the wrong one.
        connect(hiddenTwin, &QPushButton::clicked, [result] { result->setText(QStringLiteral("skrytý dialog")); });
        // No widget outside the hidden dialog has this name, so a step that names it has to end
        // with an ERROR instead of falling back to the hidden button.
        auto* hiddenOnly = Add<QPushButton>(hidden, "Ukryte");
        connect(hiddenOnly, &QPushButton::clicked, [result] { result->setText(QStringLiteral("skrytý dialog")); });
        auto* hiddenAction = new QAction(hidden);
        hiddenAction->setObjectName(QStringLiteral("SkrytaAkce"));
        hidden->addAction(hiddenAction);
        Add<QLineEdit>(this, "Pole");
        result->setObjectName(QStringLiteral("Vysledek"));
        layout()->addWidget(result);
        auto* twin = Add<QPushButton>(this, "Dvojce");
        connect(twin, &QPushButton::clicked, [result] { result->setText(QStringLiteral("okno")); });
        auto* combo = Add<QComboBox>(this, "Vyber");
        // The blanks around "a" are needed: "choose Vyber a" has to match the trimmed text, while
        // "show Vyber" still logs the item as it is, "Vyber= a ".
        combo->addItems({QStringLiteral(" a "), QStringLiteral("b")});
        auto* table = Add<QTableWidget>(this, "tab");
        table->setColumnCount(1);
        table->setRowCount(2);
        // The header text is what a step gives after the #. Rows in steps count from 1, so
        // "tab#KOD 2" is item (1, 0) with "y", and "tab#KOD 3" is a missing cell.
        table->setHorizontalHeaderLabels({QStringLiteral("KOD")});
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("x")));
        table->setItem(1, 0, new QTableWidgetItem(QStringLiteral("y")));
        auto* ask = Add<QPushButton>(this, "Zeptej");
        connect(ask, &QPushButton::clicked, [result] {
            // The line break in the question becomes " | " in the log. Answer::Yes passed here is
            // not what an unanswered question gets in a scripted run: the expected log then ends
            // with "Ne".
            const auto a = platform::Ui().Ask(QStringLiteral("Uložit?\nDruhý řádek"), platform::Buttons::YesNo,
                                              platform::Answer::Yes, QStringLiteral("Otázka"));
            result->setText(a == platform::Answer::Yes ? QStringLiteral("Ano") : QStringLiteral("Ne"));
        });
        auto* inform = Add<QPushButton>(this, "Informuj");
        connect(inform, &QPushButton::clicked, [] { platform::Ui().Inform(QStringLiteral("Hotovo.")); });
        auto* open = Add<QPushButton>(this, "Otevri");
        connect(open, &QPushButton::clicked, [this, result] {
            // The dialog lives on the stack and exec() runs an event loop of its own, so the steps
            // that follow the click must go on inside that nested loop. The label changes only
            // after an accept, and the field is read before the dialog goes out of scope.
            QDialog dialog(this);
            dialog.setObjectName(QStringLiteral("Dialog"));
            dialog.setWindowTitle(QStringLiteral("Dialog"));
            new QVBoxLayout(&dialog);
            auto* field = Add<QLineEdit>(&dialog, "DPole");
            auto* ok = Add<QPushButton>(&dialog, "DOk");
            connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
            if (dialog.exec() == QDialog::Accepted)
                result->setText(field->text());
        });
    }
};

// Code stays -1 when the run never reports its end, which matches no expected code, so a timeout
// shows up as a failure.
struct TRun {
    QStringList Log;
    int Code = -1;
};

// Runs the steps in this process on a new TWindow, so no text or selection carries over from one
// script to the next.
TRun RunScript(const QString& script)
{
    TWindow window;
    window.show();
    QApplication::setActiveWindow(&window);
    QBuffer log;
    log.open(QIODevice::WriteOnly);
    TRun run;
    {
        // The runner writes to `log` by way of the open buffer; the inner block ends it before the
        // log is read and before the window and the buffer go.
        TUiScript steps(script.split(QLatin1Char('\n')), log);
        QEventLoop loop;
        steps.Start([&](int code) {
            run.Code = code;
            // A script such as "click Otevri" ends while dialog.exec() is still running inside
            // loop.exec(). Without the reject that nested loop would go on and the outer one could
            // not return.
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
            // Quitting by a timer lets the callback return first, and it also works if the end is
            // reported before loop.exec() has begun, when a direct quit would be lost.
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit); // a run that hangs fails, not the suite
        loop.exec();
    }
    run.Log = QString::fromUtf8(log.data()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return run;
}

TEST(UiScript, StepsLogDialogsAndShownTexts)
{
    struct Case {
        const char* Name;
        const char* Script;
        QStringList Log;
        int Code;
    };
    // Logs are compared whole, so a step that still ran after an ERROR would show. The keys case,
    // traced: "ab" typed, Home and Delete leave "b", x gives "xb", End and Backspace leave "x".
    // "wait 20" after DOk gives the dialog's exec() time to return and fill the label.
    const Case cases[] = {
        {"a fresh edit, then the field and the window caption",
         "set Pole původní\nset Pole Žďár 7\nshow Pole\nshow MainForm",
         {"Pole=Žďár 7", "MainForm=Okno"}, 0},
        {"a question takes the queued button",
         "answer Ne\nclick Zeptej\nshow Vysledek\n\n# a comment\nanswer ano\nclick Zeptej\nshow Vysledek",
         {"DIALOG Otázka | Uložit? | Druhý řádek | Ne", "Vysledek=Ne", "DIALOG Otázka | Uložit? | Druhý řádek | Ano",
          "Vysledek=Ano"},
         0},
        {"a message is closed with OK", "click Informuj", {"DIALOG Informace | Hotovo. | OK"}, 0},
        {"the widgets of a modal dialog are reached",
         "click Otevri\nshow Dialog\nset DPole x1\nclick DOk\nwait 20\nshow Vysledek", {"Dialog=Dialog", "Vysledek=x1"}, 0},
        {"an item by its trimmed text and a table cell by its column",
         "choose Vyber a\nshow Vyber\nshow tab#KOD 2\nshow tab#KOD", {"Vyber= a ", "tab#KOD 2=y", "tab#KOD=x"}, 0},
        {"keys with modifiers and single characters",
         "focus Pole\ntype ab\nkey Home Delete\nkey x End Backspace\nshow Pole", {"Pole=x"}, 0},
        {"a missing widget ends the run", "click Nic\nshow Pole", {"ERROR řádek 1: není ovladač Nic"}, 1},
        {"a missing cell", "show tab#KOD 3", {"ERROR řádek 1: mřížka tab nemá buňku KOD 3"}, 1},
        {"an unknown key", "focus Pole\nkey Alt+Foo", {"ERROR řádek 2: neznámá klávesa Alt+Foo"}, 1},
        {"an unknown step", "press Pole", {"ERROR řádek 1: neznámý krok press"}, 1},
        {"a question without an answer refuses and ends the run",
         "click Zeptej\nshow Vysledek",
         {"DIALOG Otázka | Uložit? | Druhý řádek | Ne", "ERROR dotaz „Otázka“ nemá odpověď"}, 1},
        {"an answer that is no button of the question",
         "answer Storno\nclick Zeptej",
         {"DIALOG Otázka | Uložit? | Druhý řádek | Ne", "ERROR odpověď „Storno“ není tlačítkem dotazu „Otázka“"}, 1},
        {"a dialog left open at the end", "click Otevri", {"ERROR zůstal otevřený dialog „Dialog“"}, 1},
        {"a name of a window's hidden dialog is not the window's", "click Dvojce\nshow Vysledek", {"Vysledek=okno"}, 0},
        {"a name found only in a hidden dialog is found nowhere", "click Ukryte\nshow Vysledek",
         {"ERROR řádek 1: není ovladač Ukryte"}, 1},
        {"an action of a hidden dialog neither", "click SkrytaAkce", {"ERROR řádek 1: není ovladač SkrytaAkce"}, 1},
    };
    for (const Case& c : cases) {
        const TRun run = RunScript(QString::fromUtf8(c.Script));
        EXPECT_EQ(run.Log, c.Log) << c.Name;
        EXPECT_EQ(run.Code, c.Code) << c.Name;
    }
}

} // namespace
} // namespace dialogs::uiscript

namespace dialogs::uiscript {
namespace {

// A window opened during a run past the screen ends the run with an ERROR
// naming it; fitted to the screen as the programs fit their windows, it
// passes.
TEST(UiScript, AWindowPastTheScreenFailsTheRun)
{
    // The pass without fitting must come first: the fitting is installed on the application, and
    // nothing here takes it off again.
    for (const bool fitted : {false, true}) {
        SCOPED_TRACE(fitted ? "fitted" : "as made");
        QWidget big;
        big.setObjectName(QStringLiteral("Velke"));
        big.setWindowTitle(QStringLiteral("Velké okno"));
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // On a screen 800 wide the window becomes 900 wide, and its button starts at x = 800,
        // wholly in the part past the edge.
        big.resize(area.width() + 100, 300);
        (new QPushButton(QStringLiteral("Konec"), &big))->setGeometry(area.width(), 250, 80, 24);
        if (fitted)
            platform::InstallWindowFitting(*qApp);
        // The timer fires only once the loop in RunScript runs, so the window opens during the run
        // and not before it; "wait 50" keeps the run going until then.
        QTimer::singleShot(0, &big, [&big] { big.show(); });
        const TRun run = RunScript("wait 50\nshow Pole");
        if (fitted) {
            EXPECT_EQ(run.Code, 0) << run.Log.join('\n').toStdString();
        } else {
            EXPECT_EQ(run.Code, 1);
            ASSERT_FALSE(run.Log.isEmpty());
            // Only the start of the line, with the window's title and object name, is compared;
            // what follows "na " is left open.
            EXPECT_TRUE(run.Log.first().startsWith(QStringLiteral("ERROR okno „Velké okno“ (Velke) na ")))
                << run.Log.join('\n').toStdString();
        }
    }
}

} // namespace
} // namespace dialogs::uiscript

namespace dialogs::uiscript {
namespace {

// A scripted run begins with the program: a message before the main window
// is logged, a question there takes the answers that open the script, and
// one without an answer fails the run, as does a program that ends before
// the steps ran.
TEST(UiScript, MessagesBeforeTheMainWindowAreLoggedAndAnswered)
{
    struct Case {
        const char* Name;
        const char* Script;
        QStringList Log;
    };
    // A comment line before "answer" does not stop it from counting as an opening answer, but a
    // "show" does, so the second script's question gets "Ne". The steps themselves never run here,
    // hence the closing ERROR in the first case.
    const Case cases[] = {
        {"a message, then a question answered by the first step",
         "# úvod\nanswer Ano\nshow Pole",
         {"DIALOG Fendrik | V adresáři nejsou data. | OK", "DIALOG Dotaz | Pokračovat? | Ano",
          "ERROR program skončil před posledním krokem"}},
        {"a question without a leading answer", "show Pole\nanswer Ano",
         {"DIALOG Fendrik | V adresáři nejsou data. | OK", "DIALOG Dotaz | Pokračovat? | Ne",
          "ERROR dotaz „Dotaz“ nemá odpověď"}},
    };
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("steps.txt"));
    const QString logName = dir.filePath(QStringLiteral("run.log"));
    for (const Case& c : cases) {
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.Script);
        // Closing flushes the steps to disk before the scripted run begins.
        f.close();
        qputenv("VARDO_UI_SCRIPT", script.toUtf8());
        qputenv("VARDO_UI_LOG", logName.toUtf8());
        ASSERT_TRUE(BeginScriptedRun()) << c.Name;
        platform::Ui().Error(QStringLiteral("V adresáři nejsou data."), QStringLiteral("Fendrik"));
        // Without a title the question is logged as "Dotaz"; its result is not needed, as the log
        // shows the answer taken.
        platform::Ui().Ask(QStringLiteral("Pokračovat?"));
        // True is expected in both cases, and both end with an ERROR line. The log is read only
        // after this call, when the line about the unfinished steps has been written.
        EXPECT_TRUE(EndScriptedRun()) << c.Name;
        qunsetenv("VARDO_UI_SCRIPT");
        qunsetenv("VARDO_UI_LOG");
        QFile log(logName);
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_EQ(QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts), c.Log) << c.Name;
    }
}

} // namespace
} // namespace dialogs::uiscript
