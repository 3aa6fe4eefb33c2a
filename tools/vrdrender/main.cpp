// vrdrender: draws the spatial entities of a model file to PNG or PDF.
//
//   vrdrender MODEL OUT [--size W,H] [--res PPM] [--center X,Y]
//             [--scale S | --fit] [--angle RAD] [--tile]
//
// Areas are filled black with their holes, polylines drawn 1 px black,
// points as 3 x 3 pixels, texts in black, on white. OUT ending in .png is an
// image of W x H pixels (default 1000,800) at PPM pixels a metre on both
// axes (default 4000); OUT ending in .pdf is the printer's page as a PDF.
// Without --scale the drawing is fitted to the page. Messages of the run go
// to stderr; the exit status is 1 when nothing was written, 2 for bad usage.
#include "framework/kernel/application.h"
#include "framework/kernel/message.h"
#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/cli/headless.h"
#include "tools/vrdrender/render.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {
const platform::cli::TUsage kUsage{"Použití: vrdrender MODEL VÝSTUP [--size W,H] [--res PPM] [--center X,Y] [--scale S | --fit]\n"
                                   "                   [--angle RAD] [--tile]\n"
                                   "Nakreslí prostorové entity souboru modelu do PNG nebo PDF.\n",
                                   2, 2};

bool ParsePair(const QString& text, double& a, double& b)
{
    const QStringList parts = text.split(QLatin1Char(','));
    bool okA = false, okB = false;
    if (parts.size() == 2) {
        a = parts[0].toDouble(&okA);
        b = parts[1].toDouble(&okB);
    }
    return okA && okB;
}

// False on a bad value of an option.
bool ParseArguments(const platform::cli::TCommandLine& cmd, QString& model, QString& out,
                    vrdrender::TRenderOptions& options)
{
    bool ok = true;
    if (cmd.Has("--size")) {
        double w = 0, h = 0;
        ok = ParsePair(cmd.Value("--size"), w, h) && w >= 1 && h >= 1 && w <= 32000 && h <= 32000;
        options.Size = QSize(int(w), int(h));
    }
    if (ok && cmd.Has("--res")) {
        options.PixelsPerMetre = cmd.Value("--res").toDouble(&ok);
        ok = ok && options.PixelsPerMetre > 0;
    }
    if (ok && cmd.Has("--center")) {
        double x = 0, y = 0;
        ok = ParsePair(cmd.Value("--center"), x, y);
        options.Center = framework::TWorldPoint{x, y};
    }
    // --fit (the default) and --scale: the one given last counts.
    if (ok && cmd.Has("--scale") && cmd.LastOf({"--scale", "--fit"}) == QLatin1String("--scale")) {
        options.Scale = cmd.Value("--scale").toDouble(&ok);
        ok = ok && *options.Scale > 0;
    }
    if (ok && cmd.Has("--angle"))
        options.Angle = cmd.Value("--angle").toDouble(&ok);
    options.Tile = cmd.Has("--tile");
    model = cmd.Positional()[0];
    out = cmd.Positional()[1];
    return ok;
}

int Run(const QStringList& args)
{
    const platform::cli::TCommandLine cmd(args, {{"--size", true},
                                                 {"--res", true},
                                                 {"--center", true},
                                                 {"--scale", true},
                                                 {"--fit"},
                                                 {"--angle", true},
                                                 {"--tile"}});
    QTextStream usageOut(stdout), usageErr(stderr);
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, usageOut, usageErr))
        return *exit;
    QString model, out;
    vrdrender::TRenderOptions options;
    if (!ParseArguments(cmd, model, out, options))
        return platform::cli::BadUse({}, kUsage, usageErr);
    framework::Application().SetMessageHook([](framework::TVardoMessage*& message, bool& handled) {
        if (message->Receiver())
            message->Receiver()->HandleMessage(message, handled);
        else if (auto* text = dynamic_cast<framework::TVardoTextMessage*>(message);
                 text && text->Message() == framework::msg::ErrorText)
            std::fprintf(stderr, "%s\n", text->GetText().toUtf8().constData());
        framework::Free(message);
        message = nullptr;
    });
    vrdrender::RegisterRenderClasses();
    vrdrender::RenderFile(model, out, options);
    QCoreApplication::processEvents();
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    platform::cli::ChooseWindowlessPlatform();
    QApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Run(QCoreApplication::arguments().mid(1)); });
}
