/*
 * Turns a layer script into a PNG or a PDF, or prints a desktop of a model file into a PDF,
 * working on offscreen pictures. RunDrawing parses the options once and hands them to one of two
 * commands, which check their values before they read the input file. Both commands register the
 * classes before they create the main tool and build the content. Bad options come back as the
 * result of BadUse, while later failures travel as TFailure to RunDrawing, which prints the text
 * and returns 1. Printing goes through static settings of the print classes, set before DoIt and
 * cleared after it.
 */
#include "tools/gisinfo/drawing.h"

#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/gisimport/layerscript.h"
#include "programs/quindar/map/draw/desktopinterpreters.h"
#include "programs/quindar/map/draw/imagetools.h"
#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/printing.h"
#include "programs/quindar/map/draw/registration.h"
#include "programs/quindar/map/draw/scriptcreator.h"

#include "framework/canvasdevices/canvasdevice.h"
#include "framework/kernel/application.h"
#include "framework/model/loader.h"
#include "framework/model/modeltools.h"
#include "platform/cli/arguments.h"
#include "platform/fs/paths.h"
#include "platform/text/numbers.h"
#include "script/gis/brenkregisters.h"
#include "script/props/properties.h"

#include <QFileInfo>

#include <optional>

namespace gisinfo {

using namespace framework;
using namespace quindar::map;

namespace {

const platform::cli::TUsage kKresli{
    "Použití: gisinfo --kresli VÝSTUP.png|VÝSTUP.pdf [--size Š,V] [--res BODŮ_NA_METR] [--center X,Y]\n"
    "                 [--scale M | --fit] [--virtual V] [--sluzby ADRESÁŘ] [--data ADRESÁŘ] SKRIPT\n"
    "       gisinfo --tisk VÝSTUP.pdf [--meritko M] [--presah MM] [--stred] [--stranky SEZNAM] MODEL.vrd\n"
    "Nakreslí vrstvy skriptu hlavním nástrojem mapy do obrázku nebo je vytiskne do PDF; --tisk vytiskne\n"
    "první pracovní plochu modelového souboru a vypíše LISTY n.\n",
    1, 1};

// Carries a message for the user up to RunDrawing. The message is in Text(); what() gives just a
// fixed name, so a handler that knows only std::exception loses the reason.
class TFailure : public std::exception {
public:
    explicit TFailure(QString text) : text_(std::move(text)) {}
    const QString& Text() const { return text_; }
    const char* what() const noexcept override { return "gisinfo"; }

private:
    QString text_;
};

// Reads two numbers split by a comma, with spaces around each allowed: "200, 100" gives {200,
// 100}. The text must have exactly two parts, so "1,2,3" and an empty text give nullopt, as does a
// part that is not a number.
std::optional<std::pair<double, double>> Pair(const QString& text)
{
    const QStringList parts = text.split(u',');
    bool ok1 = false, ok2 = false;
    if (parts.size() != 2)
        return std::nullopt;
    const double a = parts[0].trimmed().toDouble(&ok1), b = parts[1].trimmed().toDouble(&ok2);
    if (!ok1 || !ok2)
        return std::nullopt;
    return std::pair{a, b};
}

// A number whole, with a decimal point (the default stream keeps 6 digits).
QString Number(double v) { return platform::FormatGeneral(v, 15, QLatin1Char('.')); }

// Has to run before the main tool is made and before a script or model file is turned into
// objects, which is why both commands call it ahead of those steps.
void RegisterClasses()
{
    script::RegisterPropertyClasses();
    script::gis::RegisterGisClasses();
    quindar::gis::RegisterGisImportClasses();
    RegisterModelClasses();
    RegisterMapDrawClasses();
    RegisterMapMainTool();
}

void Pump()
{
    // Handling a message can queue another, so the queue is gone through repeatedly. The count is
    // fixed; nothing here tests whether the queue has run empty.
    for (int i = 0; i < 50; ++i)
        Application().ProcessMessages();
}

int Draw(const platform::cli::TCommandLine& cmd, QTextStream& out, QTextStream& err)
{
    const QString target = cmd.Value("--kresli");
    const QString suffix = QFileInfo(target).suffix().toLower();
    if (suffix != u"png" && suffix != u"pdf")
        return platform::cli::BadUse(QStringLiteral("Výstup musí být soubor .png nebo .pdf: ") + target, kKresli, err);
    const auto size = Pair(cmd.Value("--size", QStringLiteral("1000,800")));
    // okScale starts as true because its conversion runs only when --scale is given; the other two
    // conversions always run, on a default text if need be, and set their flags themselves.
    bool okRes = false, okVirtual = false, okScale = true;
    const double res = cmd.Value("--res", QStringLiteral("4000")).toDouble(&okRes);
    const double virtualScale = cmd.Value("--virtual", QStringLiteral("5000")).toDouble(&okVirtual);
    // Zero stands for "no scale given". A scale the user gives must be above zero, so the two
    // cannot be confused further down.
    const double scale = cmd.Has("--scale") ? cmd.Value("--scale").toDouble(&okScale) : 0;
    const auto centre = cmd.Has("--center") ? Pair(cmd.Value("--center")) : std::optional<std::pair<double, double>>{};
    // An absent centre is fine but a malformed one is not, hence the test of both Has and the
    // parsed value. The lower bound of 1 also keeps the int conversion of the size from yielding
    // an empty picture: "0,5" is refused, while 200.7 would be cut to 200.
    if (!size || size->first < 1 || size->second < 1 || size->first > 20000 || size->second > 20000 || !okRes ||
        res <= 0 || !okVirtual || virtualScale <= 0 || !okScale || (cmd.Has("--scale") && scale <= 0) ||
        (cmd.Has("--center") && !centre))
        return platform::cli::BadUse(QStringLiteral("Chybný rozměr, rozlišení, střed nebo měřítko."), kKresli, err);
    if (cmd.Has("--scale") && cmd.Has("--fit"))
        return platform::cli::BadUse(QStringLiteral("--scale a --fit se vylučují."), kKresli, err);

    const QString scriptFile = cmd.Positional().front();
    bool readable = false;
    const QStringList lines = quindar::gis::ReadScriptLines(scriptFile, &readable);
    if (!readable)
        throw TFailure(QStringLiteral("Skript %1 nelze přečíst.").arg(scriptFile));

    RegisterClasses();
    auto* tool = new TMainTool;
    TOwned<TWorld> world(script::World());
    // Messages go to err with a prefix, so out carries nothing but the KRESBA line. The handler
    // keeps a reference to err, which must live as long as the tool can report.
    tool->OnText = [&err](const QString& text) { err << "MSG: " << text << '\n'; };
    TOptions* options = tool->GetOptionsObject();
    // Without --data the folder of the script itself is used, so a script next to its blocks works
    // from whatever directory the program is started in.
    options->DataDirectory = cmd.Value("--data", QFileInfo(platform::MapPath(scriptFile)).absolutePath());
    options->SetServiceDirectory(cmd.Value("--sluzby"));

    TOffscreenPicture picture(QSize(int(size->first), int(size->second)));
    tool->SetImage(&picture);
    TImageToolManager* manager = tool->GetImageToolManager();
    if (!manager)
        throw TFailure(QStringLiteral("Kreslení mapy nelze připravit."));
    // The resolution and the page projection are reached through TCanvasDevice, so a device of
    // another kind counts as a failure just like a missing one.
    auto* device = dynamic_cast<TCanvasDevice*>(manager->GetDevice());
    if (!device)
        throw TFailure(QStringLiteral("Kreslení mapy nelze připravit."));
    // The page keeps the stated resolution whenever the picture is laid out
    // anew, so that 1:S is that scale at --res pixels a metre.
    device->SetPixelsPerMetre(res);
    device->Projection()->SetVirtualScale(virtualScale);
    // The whole script, property lines included, as one layer of the map.
    const QString map = QStringLiteral("MAPA"), layer = QStringLiteral("Vrstva 1");
    // The names tie the three steps together: the lines go into the named layer, the layer into
    // the named map, and the map is then shown by its name.
    tool->AddScriptToLayer(layer, lines);
    tool->AddToMap(map, layer);
    tool->ShowMap(map);
    TPageProjection* projection = device->Projection();
    // Centre and scale are set after ShowMap so that they replace the view it leaves. With neither
    // option that view stays, and --fit has no further step of its own.
    if (centre)
        projection->SetCenterPoint({centre->first, centre->second});
    // With --res 4000 and a scale of 10000 a metre takes 4000 / 10000 = 0.4 pixels, so a square of
    // 100 m is 40 pixels wide.
    if (scale > 0)
        projection->SetScale(scale);
    // The bitmap is read just below, so messages queued by the steps above must be handled first.
    Pump();
    if (suffix == u"png") {
        if (!SaveImageAtomically(*picture.Bitmap(), target))
            throw TFailure(QStringLiteral("Obrázek %1 nelze uložit.").arg(target));
    } else {
        // The output file is a static setting, not a property of this print, so it is set before
        // DoIt and emptied afterwards to keep it from applying to a later print.
        TPrint::SetOutputFile(target);
        TOwned<TPrint> print(new TPrint);
        // The print takes its input from the interpreter of the same image tool manager, so the
        // PDF shows the map set up above.
        print->SetInput(manager->GetInterpret());
        print->DoIt();
        TPrint::SetOutputFile({});
        if (print->SheetsPrinted() == 0)
            throw TFailure(QStringLiteral("Mapu nelze vytisknout do %1.").arg(target));
    }
    // The values are read back from the projection rather than from the options, so the line also
    // tells the centre and scale when the user gave none.
    out << "KRESBA " << target << ' ' << Number(projection->Center_X) << ' ' << Number(projection->Center_Y) << ' '
        << Number(projection->Scale) << '\n';
    return 0;
}

int Print(const platform::cli::TCommandLine& cmd, QTextStream& out, QTextStream& err)
{
    const QString target = cmd.Value("--tisk");
    if (QFileInfo(target).suffix().toLower() != u"pdf")
        return platform::cli::BadUse(QStringLiteral("Výstup tisku musí být soubor .pdf: ") + target, kKresli, err);
    bool okScale = true, okOverlap = true;
    // Both flags start as true because an absent option is not converted; its default, scale 1 or
    // overlap 0, then passes the check below.
    const double scale = cmd.Has("--meritko") ? cmd.Value("--meritko").toDouble(&okScale) : 1;
    const int overlap = cmd.Has("--presah") ? cmd.Value("--presah").toInt(&okOverlap) : 0;
    if (!okScale || scale <= 0 || !okOverlap || overlap < 0)
        return platform::cli::BadUse(QStringLiteral("Chybné měřítko nebo přesah."), kKresli, err);
    RegisterClasses();
    auto* tool = new TMainTool;
    TOwned<TWorld> world(script::World());
    tool->OnText = [&err](const QString& text) { err << "MSG: " << text << '\n'; };
    const QString modelFile = cmd.Positional().front();
    TOwned<TElement> model;
    // A load that throws leaves model empty, so it ends in the same message as a load that yields
    // nothing.
    try {
        TLoad load;
        load.FileName = platform::MapPath(modelFile);
        load.DoIt();
        model.reset(load.Output());
    } catch (const std::exception&) {
    }
    if (!model)
        throw TFailure(QStringLiteral("Modelový soubor %1 nelze přečíst.").arg(modelFile));
    // The loaded element may itself be the desktop. If not, its direct children are searched in
    // order and the first desktop of either kind is taken; deeper levels are not looked at.
    TElement* printed = dynamic_cast<TDesktop*>(model.get()) || dynamic_cast<TMultiPageDesktop*>(model.get())
                            ? model.get()
                            : nullptr;
    TEntity* entity = model->AsEntity();
    for (int i = 0; !printed && entity && i < entity->GetCount(); ++i)
        if (dynamic_cast<TDesktop*>(entity->GetElement(i)) || dynamic_cast<TMultiPageDesktop*>(entity->GetElement(i)))
            printed = entity->GetElement(i);
    if (!printed)
        throw TFailure(QStringLiteral("Modelový soubor %1 nemá pracovní plochu.").arg(modelFile));
    QString refusal;
    // Stands in for a user at the print dialog: it fills in the fields, then calls the change
    // handlers so that the dialog takes the new texts in. An error of the page layout is kept in
    // refusal and makes the runner return false. The lambda refers to locals of this function, so
    // it must be cleared before they go.
    TPrintDialogTool::SetRunner([&](TPrintDialogTool& dialog) {
        // Seventeen significant digits let the scale pass through text and come back as the same
        // double.
        dialog.ScaleText = QString::number(scale, 'g', 17);
        dialog.OverlapText = QString::number(overlap);
        dialog.CenterDown = cmd.Has("--stred");
        dialog.OnlyPages = cmd.Has("--stranky");
        dialog.PagesText = cmd.Value("--stranky");
        dialog.ScaleChanged();
        dialog.OverlapChanged();
        dialog.CenterChanged();
        refusal = dialog.Pages() ? dialog.Pages()->Error() : QString();
        return refusal.isEmpty();
    });
    // The interpreter needs a device with a bitmap, and this small picture serves as one; its size
    // is unrelated to the printed page. It is declared before the device and so outlives it.
    TOffscreenPicture screen(QSize(100, 100));
    TOwned<TBitmapDevice> device(new TBitmapDevice);
    device->SetBitmap(screen.Bitmap());
    TOwned<TUniversalInterpret> interpret(new TUniversalInterpret);
    TUniversalInterpret* universal = interpret.get();
    universal->SetScript(CreateMapScript());
    TOwned<TRectEntity> envelope(new TRectEntity);
    envelope->SetNextElement(printed);
    universal->SetInput(envelope.get());
    universal->SetDevice(device.get());
    TPrint::SetOutputFile(target);
    TOwned<TPrint> print(new TPrint);
    print->SetInput(universal);
    print->DoIt();
    TPrint::SetOutputFile({});
    TPrintDialogTool::SetRunner({});
    // The desktop belongs to model and was only lent to the envelope, so it is taken out before
    // the envelope is destroyed.
    envelope->SetElementToRemove(printed);
    // Tested before the sheet count, so that an overlap larger than the page is reported as such
    // and not as an empty print.
    if (!refusal.isEmpty())
        throw TFailure(refusal);
    if (print->SheetsPrinted() == 0)
        throw TFailure(QStringLiteral("Nic se nevytisklo do %1.").arg(target));
    out << "LISTY " << print->SheetsPrinted() << '\n';
    return 0;
}

} // namespace

// The option is looked for at any position, since others may come first, as in --size 200,100
// --kresli OUT.png.
bool IsDrawingCommand(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("--kresli")) || arguments.contains(QStringLiteral("--tisk"));
}

int RunDrawing(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // One table covers both commands; true marks an option that takes a value. If both commands
    // are given, --tisk wins below.
    const platform::cli::TCommandLine cmd(arguments, {{"--kresli", true},  {"--size", true},   {"--res", true},
                                                      {"--center", true},  {"--scale", true},  {"--fit"},
                                                      {"--virtual", true}, {"--sluzby", true}, {"--data", true},
                                                      {"--tisk", true},    {"--meritko", true}, {"--presah", true},
                                                      {"--stred"},         {"--stranky", true}});
    // Both commands take the first positional argument without a test of their own, so this check
    // has to come before them.
    if (auto early = platform::cli::EarlyExit(cmd, kKresli, out, err))
        return *early;
    try {
        return cmd.Has("--tisk") ? Print(cmd, out, err) : Draw(cmd, out, err);
    } catch (const TFailure& failure) {
        err << failure.Text() << '\n';
        return 1;
    }
}

} // namespace gisinfo
