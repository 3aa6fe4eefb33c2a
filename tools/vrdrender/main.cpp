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
#include "tools/vrdrender/render.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {
const char kUsage[] = "usage: vrdrender MODEL OUT [--size W,H] [--res PPM] [--center X,Y] [--scale S | --fit]\n"
                      "                 [--angle RAD] [--tile]\n";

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

bool ParseArguments(const QStringList& args, QString& model, QString& out, vrdrender::TRenderOptions& options)
{
    QStringList positional;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--size") && hasValue) {
            double w = 0, h = 0;
            ok = ParsePair(args[++i], w, h) && w >= 1 && h >= 1 && w <= 32000 && h <= 32000;
            options.Size = QSize(int(w), int(h));
        } else if (a == QLatin1String("--res") && hasValue) {
            options.PixelsPerMetre = args[++i].toDouble(&ok);
            ok = ok && options.PixelsPerMetre > 0;
        } else if (a == QLatin1String("--center") && hasValue) {
            double x = 0, y = 0;
            ok = ParsePair(args[++i], x, y);
            options.Center = framework::TWorldPoint{x, y};
        } else if (a == QLatin1String("--scale") && hasValue) {
            options.Scale = args[++i].toDouble(&ok);
            ok = ok && *options.Scale > 0;
        } else if (a == QLatin1String("--fit")) {
            options.Scale.reset();
        } else if (a == QLatin1String("--angle") && hasValue) {
            options.Angle = args[++i].toDouble(&ok);
        } else if (a == QLatin1String("--tile")) {
            options.Tile = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            ok = false;
        } else {
            positional << a;
        }
        if (!ok)
            return false;
    }
    if (positional.size() != 2)
        return false;
    model = positional[0];
    out = positional[1];
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QString model, out;
    vrdrender::TRenderOptions options;
    if (!ParseArguments(app.arguments().mid(1), model, out, options)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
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
    try {
        vrdrender::RenderFile(model, out, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", framework::MessageOf(e).toUtf8().constData());
        return 1;
    }
    QCoreApplication::processEvents();
    return 0;
}
