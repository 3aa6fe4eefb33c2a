/*
 * Reads a layer script, builds a map model from it and prints the model as tab-separated lines.
 * Spust passes drawing commands on to RunDrawing; otherwise it checks the options, sets up a world
 * with a protocol tool, and runs the script through two creators, the first turning lines into a
 * script object and the second turning that into the model. TWriter then walks the model. With
 * --hierarchie a second tree is built in the object model of the world, printed by the same writer
 * and searched for the given points. Saving comes last and takes the model, not the hierarchy.
 */
#include "tools/gisinfo/gisinfo.h"

#include "tools/gisinfo/drawing.h"
#include "programs/quindar/map/draw/forestfinders.h"

#include "programs/quindar/gisimport/gisimport.h"
#include "programs/quindar/gisimport/layerscript.h"
#include "programs/quindar/gisimport/modelcreator.h"
#include "programs/quindar/gisimport/objectreaders.h"
#include "programs/quindar/gisimport/protocol.h"
#include "programs/quindar/map/model/hierarchy.h"
#include "programs/quindar/map/model/wcs.h"

#include "framework/interpret/interpret.h"
#include "framework/kernel/application.h"
#include "framework/kernel/stringlist.h"
#include "framework/kernel/world.h"
#include "framework/model/modeltools.h"
#include "framework/model/saver.h"
#include "framework/spatial/polyelements.h"
#include "platform/cli/arguments.h"
#include "platform/fs/filenames.h"
#include "platform/fs/paths.h"
#include "platform/text/numbers.h"
#include "script/gis/brenkprops.h"

#include <QFileInfo>

namespace gisinfo {

using namespace framework;
using script::gis::TBrenkProps;

namespace {

const platform::cli::TUsage kPouziti{
    "Použití: gisinfo [--data ADRESÁŘ] [--vyrez MINX,MINY,MAXX,MAXY [--orezat]] [--objekty]\n"
    "                 [--sloupce A,B,...] [--hierarchie [--najdi X,Y]...] [--uloz SOUBOR.vrd] SKRIPT\n"
    "       gisinfo --kresli … | --tisk … (gisinfo --kresli --help)\n"
    "  SKRIPT        vrstvový skript (Windows-1250, řádky KLÍČ=hodnota: ARE, LIN, PNT, TXT, LINSYM, ELEMENT)\n"
    "  --data        adresář, od něhož se čtou relativní cesty skriptu (jinak adresář skriptu)\n"
    "  --vyrez       zájmová oblast v mapových souřadnicích; bloky mimo ni se nečtou\n"
    "  --orezat      objekty se ořežou zájmovou oblastí\n"
    "  --objekty     po každé vrstvě bloku jeden řádek za objekt\n"
    "  --sloupce     na konci řádku objektu sloupce A=hodnota (i sloupce atributové tabulky)\n"
    "  --hierarchie  lesnická hierarchie z plošné vrstvy bloku DET (UZEL úroveň třída jméno obdélník)\n"
    "  --najdi       porostní skupina v bodě X,Y mapy (NAJDI X Y, kódy nebo -); lze opakovat\n"
    "  --uloz        model se uloží jako modelový soubor (.vrd)\n"
    "Výstup UTF-8, pole oddělená tabulátorem; zprávy protokolu na chybovém výstupu jako \"MSG: text\".\n",
    1, 1};

// Fifteen significant digits with a decimal point, so a coordinate such as 1050.123456789 is
// written whole.
QString Num(double v) { return platform::FormatGeneral(v, 15, QLatin1Char('.')); }

// Formats the model and the hierarchy as lines of text. It holds a reference to the stream, which
// must outlive it, and the two choices that shape the output: whether objects are listed, and
// which extra columns end their lines.
class TWriter {
public:
    TWriter(QTextStream& out, bool objects, QStringList columns)
        : out_(out), objects_(objects), columns_(std::move(columns))
    {
    }

    // Goes through the top level in model order. A null model prints nothing, so the caller can
    // pass the result of a failed cast.
    void Model(TEntity* model)
    {
        for (int i = 0; model && i < model->GetCount(); ++i) {
            TElement* e = model->GetElement(i);
            if (auto* layer = dynamic_cast<TInterpretLayer*>(e)) {
                Line({QStringLiteral("VRSTVA"), layer->Name(), layer->LayerType, layer->Path,
                      QString::number(layer->GetCount())});
                // The count printed above covers all children of the layer. A child that is not a
                // block layer becomes null in the cast, and BlockLayer prints nothing for it.
                for (int k = 0; k < layer->GetCount(); ++k)
                    BlockLayer(dynamic_cast<TSpaceEntityString*>(layer->GetElement(k)));
            } else if (e) {
                Line({QStringLiteral("ELEMENT"), e->ClassName(), e->Name()});
            }
        }
    }

    // Prints a node before its children, depth first, with level growing by one at each step down.
    // The node passed in gets no line itself. A child that is not a TRectEntity is passed over
    // along with what lies below it.
    void Tree(TEntity* node, int level)
    {
        for (int i = 0; node && i < node->GetCount(); ++i) {
            auto* child = dynamic_cast<TRectEntity*>(node->GetElement(i));
            // The GEOMETRY child is not a level of the tree; its content is printed below, on the
            // line after its owner.
            if (!child || child->Name() == QLatin1String("GEOMETRY"))
                continue;
            Line({QStringLiteral("UZEL"), QString::number(level), child->ClassName(), child->Name(), Num(child->GetMinX()),
                  Num(child->GetMinY()), Num(child->GetMaxX()), Num(child->GetMaxY())});
            if (auto* geometry = dynamic_cast<TEntity*>(child->FindElementByName(QStringLiteral("GEOMETRY")))) {
                // One line holds the numbers of all members, so members 12 and 15 give GEOMETRY,
                // 12, 15. An empty geometry still gives a line with the word alone.
                QStringList fields{QStringLiteral("GEOMETRY")};
                for (int k = 0; k < geometry->GetCount(); ++k)
                    fields << geometry->GetElement(k)->GetPropertyAsString(QStringLiteral("Cislo"));
                Line(fields);
            }
            Tree(child, level + 1);
        }
    }

private:
    void Line(const QStringList& fields) { out_ << fields.join(QLatin1Char('\t')) << '\n'; }

    void BlockLayer(TSpaceEntityString* layer)
    {
        if (!layer)
            return;
        Line({QStringLiteral("BLOK"), layer->Name(), layer->GetPropertyAsString(QStringLiteral("TYPE")),
              QString::number(layer->GetCount()), Num(layer->GetMinX()), Num(layer->GetMinY()), Num(layer->GetMaxX()),
              Num(layer->GetMaxY())});
        // The BLOK line is written in any case; only the lines for single objects depend on
        // --objekty.
        if (!objects_)
            return;
        for (int i = 0; i < layer->GetCount(); ++i)
            Object(dynamic_cast<TSpaceEntity*>(layer->GetElement(i)));
    }

    // The number of points comes first, so a reader knows how many values follow: three points
    // give 3 and then six numbers, x before y.
    static void Vertices(QStringList& fields, TPolyElement* poly)
    {
        const int n = poly->GetCoordsCount();
        fields << QString::number(n);
        for (int i = 0; i < n; ++i)
            fields << Num(poly->GetCoordX(i)) << Num(poly->GetCoordY(i));
    }

    // Builds one line: five common fields, then fields that depend on the kind of element, then
    // the requested columns. An element that is null or has no TBrenkProps gets no line, because
    // the common fields come from there.
    void Object(TSpaceEntity* e)
    {
        auto* props = e ? dynamic_cast<TBrenkProps*>(e->GetProperties()) : nullptr;
        if (!props)
            return;
        QStringList f{QString(QLatin1Char(props->GetObjectType())), QString::number(props->Cislo),
                      QString::number(props->Druh), QString::number(props->Barva), QString::number(props->Znacka)};
        // The kinds are tried in a fixed order, text, area, line, and whatever is left is written
        // as a point with its position and angle.
        if (auto* text = dynamic_cast<TTextElement*>(e)) {
            // Relies on text elements carrying TBrenkTextProps; the fields below come from that
            // class. The text itself is decoded by the code page stored with it.
            auto* t = static_cast<script::gis::TBrenkTextProps*>(props);
            f << Num(text->GetX()) << Num(text->GetY()) << QString::number(t->TextAtrib) << QString::number(t->TextMode)
              << QString::number(t->BrenkFont) << Num(t->Height) << Num(t->WidthCoef) << Num(t->Direction)
              << Num(t->Slope) << Num(t->Distance) << QString::number(int(t->CodePage))
              << quindar::gis::DecodeBlockText(text->Text, t->CodePage);
        } else if (auto* area = dynamic_cast<TAreaElement*>(e)) {
            // Read from the original element, before shape may be switched to a derived area.
            f << area->GetPropertyAsString(QStringLiteral("PaterNo"));
            TOwned<TAreaElement> plain;
            TAreaElement* shape = area;
            // An area made of lines is first turned into a plain area with holes. That result is
            // owned by plain, so shape is valid only while plain lives. For other areas plain
            // stays empty and shape is the element itself.
            if (auto* chain = dynamic_cast<TPolyLineAreaElement*>(area)) {
                plain.reset(chain->GetAreaWithHoles());
                shape = plain.get();
            }
            Vertices(f, shape);
            // Each hole follows the outer ring as a "|" field, its own point count and its points,
            // so an area with two holes has two such groups.
            if (THolesEntity* holes = shape->GetHoles())
                for (int i = 0; i < holes->GetCount(); ++i)
                    if (auto* hole = dynamic_cast<TPolyElement*>(holes->GetElement(i))) {
                        f << QStringLiteral("|");
                        Vertices(f, hole);
                    }
        } else if (auto* line = dynamic_cast<TPolyLineElement*>(e)) {
            f << QString::number(props->Symbol) << e->GetPropertyAsString(QStringLiteral("LeftArea"))
              << e->GetPropertyAsString(QStringLiteral("RightArea"));
            Vertices(f, line);
        } else {
            f << Num(e->GetX()) << Num(e->GetY()) << Num(e->Angle);
        }
        // The extra columns come last and carry their names, so the fields before them keep their
        // places whatever --sloupce asks for.
        for (const QString& column : columns_)
            f << column + QLatin1Char('=') + e->GetPropertyAsString(column).trimmed();
        Line(f);
    }

    QTextStream& out_;
    bool objects_;
    QStringList columns_;
};

// Once a process: a class registered again gets a further description.
void RegisterClasses()
{
    // A local static is initialised at the first call only, so a second run of Spust in the same
    // process skips the lambda.
    static const bool registered = [] {
        quindar::gis::RegisterGisImportClasses();
        RegisterModelClasses();
        quindar::map::RegisterMapHierarchyTools();
        quindar::map::nodes::RegisterMapNodeClasses();
        return true;
    }();
    (void)registered;
}

// Names the object before it is put under the parent and returns it, so calls can build a tree
// step by step. The return type is TEntity, which is why callers cast back to the class they have
// just created.
TEntity* Named(TEntity* parent, const QString& name, TEntity* made)
{
    made->SetName(name);
    parent->SetNextElement(made);
    return made;
}

// NAJDI X Y and the stand group found at each point ("-" for none).
void FindStandGroups(TRectEntity* hierarchy, const QStringList& points, QTextStream& out)
{
    // One finder serves all the points; its input is set once and only the point changes from
    // round to round.
    TOwned<quindar::map::TGordSkupina> finder(new quindar::map::TGordSkupina);
    finder->SetInput(hierarchy);
    for (const QString& point : points) {
        const QStringList xy = point.split(QLatin1Char(','));
        bool okX = false, okY = false;
        // value() gives an empty text for a missing part, so a short list is not read past its
        // end. The point "5" becomes x 5 and y 0 with okY false, and is answered as NAJDI 5 0 and
        // "-".
        const double x = xy.value(0).trimmed().toDouble(&okX), y = xy.value(1).trimmed().toDouble(&okY);
        out << "NAJDI " << Num(x) << ' ' << Num(y) << '\t';
        if (!okX || !okY || xy.size() != 2) {
            out << "-\n";
            continue;
        }
        finder->X = x;
        finder->Y = y;
        // The finder is reused, so the flag is cleared to keep a hit at the previous point from
        // counting for this one.
        finder->Found = false;
        finder->DoIt();
        out << (finder->Found ? finder->GetOutString() : QStringLiteral("-")) << '\n';
    }
}

} // namespace

int Spust(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Has to come before the parsing below, whose table does not list the options of the drawing
    // commands.
    if (IsDrawingCommand(arguments))
        return RunDrawing(arguments, out, err);
    const platform::cli::TCommandLine cmd(arguments, {{"--data", true},
                                                      {"--vyrez", true},
                                                      {"--orezat"},
                                                      {"--objekty"},
                                                      {"--sloupce", true},
                                                      {"--hierarchie"},
                                                      {"--najdi", true},
                                                      {"--uloz", true}});
    if (auto early = platform::cli::EarlyExit(cmd, kPouziti, out, err))
        return *early;
    // The four numbers stay zero without --vyrez and are handed to the builder like that.
    double area[4] = {0, 0, 0, 0};
    if (cmd.Has("--vyrez")) {
        const QStringList parts = cmd.Value("--vyrez").split(QLatin1Char(','));
        bool ok = parts.size() == 4;
        // The number of parts is tested first, so the index stays in range, and the loop ends at
        // the first bad number: "1,2,x,4" stops at the third part with ok false.
        for (int i = 0; ok && i < 4; ++i)
            area[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok)
            return platform::cli::BadUse(QStringLiteral("Chybný výřez: ") + cmd.Value("--vyrez"), kPouziti, err);
    } else if (cmd.Has("--orezat")) {
        // Clipping needs an area to clip to, so the option is refused when it stands alone.
        return platform::cli::BadUse(QStringLiteral("--orezat patří k --vyrez"), kPouziti, err);
    }
    const QString scriptFile = cmd.Positional().front();
    bool readable = false;
    const QStringList lines = quindar::gis::ReadScriptLines(scriptFile, &readable);
    if (!readable) {
        err << "Skript " << scriptFile << " nelze přečíst.\n";
        return 1;
    }
    // Relative paths start from the folder of the script unless --data names another; the
    // hierarchy reader below uses the same directory.
    const QString dataDir =
        cmd.Value("--data", QFileInfo(platform::MapPath(scriptFile)).absolutePath());

    RegisterClasses();
    TOwned<TWorld> world(new TWorld);
    world->InstallApplicationHooks();
    // The tool is in place before the script is worked on, so that messages from the creators have
    // somewhere to go. They are written to err, which keeps the table on out free of them.
    auto* tool = new quindar::gis::TProtocolTool;
    tool->OnText = [&err](const QString& text) { err << "MSG: " << text << '\n'; };
    world->SetMainTool(tool);
    // The returned value is not used; the call is made for what it does to the world.
    quindar::map::GetWCS(world.get(), quindar::map::kSJTSK);

    // First stage: the lines are handed over one by one in script order, and DoIt makes a single
    // script object of them.
    quindar::gis::TModelScriptCreator creator;
    creator.DataDirectory = dataDir;
    for (const QString& line : lines)
        creator.SetNextLayer(line);
    creator.DoIt();
    TOwned<TElement> script(creator.Output());
    // Second stage: reads the script object and builds the model. The script object is owned here
    // and has to stay alive while the builder has it as input.
    quindar::gis::TModelByScriptCreator builder;
    builder.MinX = area[0];
    builder.MinY = area[1];
    builder.MaxX = area[2];
    builder.MaxY = area[3];
    builder.CutLayer = cmd.Has("--orezat");
    builder.SetInput(script.get());
    builder.DoIt();
    TOwned<TElement> model(builder.Output());
    // Empty names are dropped, so A,,B asks for two columns. Without --sloupce the list is empty
    // and object lines end after their fixed fields.
    TWriter writer(out, cmd.Has("--objekty"),
                   cmd.Has("--sloupce") ? cmd.Value("--sloupce").split(QLatin1Char(','), Qt::SkipEmptyParts) : QStringList());
    writer.Model(dynamic_cast<TEntity*>(model.get()));

    if (cmd.Has("--hierarchie")) {
        // The reader below is given nothing but a directory, so this named structure must be in
        // the object model before it runs. The hierarchy pointer is kept because the tree is
        // printed and searched from there afterwards.
        TEntity* objects = world->GetObjectModel();
        TEntity* data = Named(objects, QStringLiteral("DATA"), new TOwnerEntity);
        Named(data, QStringLiteral("LAYERS"), new TRectEntity);
        auto* hierarchy = static_cast<TRectEntity*>(Named(data, QStringLiteral("HIERARCHY"), new TRectEntity));
        auto* dataModel = static_cast<TStringListElement*>(Named(objects, QStringLiteral("DATAMODEL"), new TStringListElement));
        for (const QString& line : lines) {
            // Splits at the first equals sign, so A=B=C gives the key A and the value B=C. A line
            // without the sign, or starting with it, has no key and is left out.
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                dataModel->AddItem(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
        }
        quindar::map::TGordNacti reader;
        reader.Directory = dataDir;
        reader.DoIt();
        writer.Tree(hierarchy, 1);
        FindStandGroups(hierarchy, cmd.Values("--najdi"), out);
    } else if (cmd.Has("--najdi")) {
        return platform::cli::BadUse(QStringLiteral("--najdi patří k --hierarchie"), kPouziti, err);
    }
    if (cmd.Has("--uloz")) {
        TSave save;
        // The file receives the model printed above. The hierarchy lives in the object model of
        // the world and is not part of what is saved.
        save.FileName = cmd.Value("--uloz");
        save.SetInput(model.get());
        save.DoIt();
    }
    // Queued messages are handled while the world and its tool still exist, and before the flush,
    // so that texts they report still reach err.
    Application().ProcessMessages();
    out.flush();
    err.flush();
    return 0;
}

} // namespace gisinfo
