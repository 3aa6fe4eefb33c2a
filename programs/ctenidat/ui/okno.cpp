/*
 * Starts a program as a command or as a main window, and runs the walks of that window.
 * SpustProgram decides from the raw arguments before any QApplication exists. In the window
 * NactiCelek has to succeed first; Spust then passes a walk to TFRData, which ties it to the
 * progress bar through PriOddeleni. Events are handled during the walk, so clicks can arrive while
 * it is still on the stack.
 */
#include "programs/ctenidat/ui/okno.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"
#include "platform/ui/interaction.h"
#include "unit/core/lesnicelek.h"

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>


namespace ctenidat {

namespace {

platform::cli::TCommandLine PrikazOkna(const QStringList& argumenty)
{
    return platform::cli::TCommandLine(argumenty, {{"--nastaveni", true}});
}

bool Davka(int argc, char** argv, int zdrojuOkna)
{
    const QStringList argumenty = platform::cli::Arguments(argc, argv);
    // Looked for before parsing, because PrikazOkna declares only --nastaveni.
    if (argumenty.contains(QStringLiteral("--batch")))
        return true;
    const platform::cli::TCommandLine prikaz = PrikazOkna(argumenty);
    // With `zdrojuOkna` 1, no directory or one opens the window, and two go to the command.
    return prikaz.HelpAsked() || !prikaz.Ok() || prikaz.Positional().size() > zdrojuOkna;
}

} // namespace

TFRData::TFRData(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FRData"));
    setWindowTitle(QStringLiteral("Čtení dat"));
    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    (new QVBoxLayout(this))->addWidget(ProgressBar1);
    resize(360, 60);
}

void TFRData::Behem(TCteniDat& cteni, const std::function<void()>& beh)
{
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    show();
    QApplication::processEvents();
    cteni.PriOddeleni = [this](int hotovo, int celkem) {
        // QProgressBar shows a busy indicator for the range 0 to 0, so a total of 0 is raised to
        // 1.
        ProgressBar1->setRange(0, std::max(1, celkem));
        ProgressBar1->setValue(hotovo);
        QApplication::processEvents();
    };
    // A destructor does this so that it also happens when `beh` throws. The callback holds a
    // pointer to this window and must not outlive the walk.
    struct TKonec {
        TFRData& okno;
        TCteniDat& cteni;
        ~TKonec()
        {
            cteni.PriOddeleni = nullptr;
            okno.close();
        }
    } konec{*this, cteni};
    beh();
}

// The button has no parent yet; the caller has to place it in a layout or own it.
QPushButton* Tlacitko(const QString& text, const char* jmeno)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

TOknoCteni::TOknoCteni(QString adresarProgramu, QString zdroj, bool bezKury, QWidget* parent)
    : QMainWindow(parent), adresarProgramu_(std::move(adresarProgramu)), zdroj_(std::move(zdroj)), bezKury_(bezKury),
      FRData(new TFRData(this))
{
}

// Defined here, where TLesniCelek is complete, because unique_ptr deletes it.
TOknoCteni::~TOknoCteni() = default;

bool TOknoCteni::NactiCelek()
{
    QString chyba;
    // A failure leaves celek_ null, and Spust then refuses to run.
    celek_ = OtevriCelek(adresarProgramu_, zdroj_, bezKury_, adresare_, chyba);
    if (!celek_) {
        platform::Ui().Error(chyba, windowTitle());
        return false;
    }
    PoNacteni();
    return true;
}

bool TOknoCteni::Spust(QWidget* tlacitko, const std::function<void()>& beh)
{
    if (!celek_ || cteni_.Bezi())
        return false;
    tlacitko->setEnabled(false);
    // Enables the button again on return or exception, after Behem has closed the reading window.
    struct TZnovu {
        QWidget* t;
        ~TZnovu() { t->setEnabled(true); }
    } znovu{tlacitko};
    FRData->Behem(cteni_, beh);
    return true;
}

int SpustProgram(int argc, char** argv, const TDavka& davka, const TOkno& okno,
                 const std::function<bool(QWidget&)>& priprav, int zdrojuOkna)
{
    if (Davka(argc, argv, zdrojuOkna)) {
        // Reports and fonts go through the GUI; a run without a window
        // needs no display.
        platform::cli::ChooseWindowlessPlatform();
        // The constructor loads the platform plugin, so the choice above must come first.
        QApplication app(argc, argv);
        return platform::cli::RunCommand(davka);
    }
    return dialogs::uiscript::RunMainWindow(
        argc, argv,
        [&okno] {
            const platform::cli::TCommandLine prikaz = PrikazOkna(QCoreApplication::arguments().mid(1));
            return okno(prikaz.Value("--nastaveni", QCoreApplication::applicationDirPath()), prikaz.Positional().value(0));
        },
        priprav);
}

} // namespace ctenidat
