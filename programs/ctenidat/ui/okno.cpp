#include "programs/ctenidat/ui/okno.h"

#include "dialogs/uiscript/application.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"

#include <QApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include <cstring>

namespace ctenidat {

namespace {

platform::cli::TCommandLine PrikazOkna(const QStringList& argumenty)
{
    return platform::cli::TCommandLine(argumenty, {{"--nastaveni", true}});
}

bool Davka(int argc, char** argv)
{
    QStringList argumenty;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--batch") == 0)
            return true;
        argumenty << QString::fromLocal8Bit(argv[i]);
    }
    const platform::cli::TCommandLine prikaz = PrikazOkna(argumenty);
    return prikaz.HelpAsked() || !prikaz.Ok() || prikaz.Positional().size() > 1;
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
        ProgressBar1->setRange(0, std::max(1, celkem));
        ProgressBar1->setValue(hotovo);
        QApplication::processEvents();
    };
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

int SpustProgram(int argc, char** argv, const TDavka& davka, const TOkno& okno,
                 const std::function<bool(QWidget&)>& priprav)
{
    if (Davka(argc, argv)) {
        // Reports and fonts go through the GUI; a run without a window
        // needs no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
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
