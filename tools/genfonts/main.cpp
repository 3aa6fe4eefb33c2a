// genfonts: the stroke fonts of the map from the Hershey glyphs.
//
//   genfonts --glyfy DIR --vystup DIR
//
// Writes the text fonts (Bold, Euro, Goth, Lcom, Litt, Sans, Scri, Simp,
// Trip, Tscr; ".CHR" in code page 437, ".LVF" in 852, ".KVF" in Kamenický)
// and the symbol fonts ZNACKY1.CHR and ZNACKY2.CHR into the output
// directory, each file written beside and renamed in.
#include "tools/genfonts/compose.h"

#include "platform/cli/arguments.h"
#include "platform/cli/guard.h"
#include "platform/fs/atomicfile.h"

#include <QCoreApplication>
#include <QDir>

#include <utility>

namespace {

const platform::cli::TUsage kUsage{"Použití: genfonts --glyfy ADRESÁŘ --vystup ADRESÁŘ\n"
                                   "Vytvoří vektorové fonty mapy (.CHR, .LVF, .KVF) a fonty značek z Hersheyho znaků.\n",
                                   0, 0};

// Each text font and the Hershey file it is made of.
const std::pair<const char*, const char*> kTextFonts[] = {
    {"Bold", "futuram"}, {"Euro", "rowmand"}, {"Goth", "gothiceng"}, {"Lcom", "timesr"},  {"Litt", "rowmans"},
    {"Sans", "futural"}, {"Scri", "scripts"}, {"Simp", "rowmans"},   {"Trip", "rowmant"}, {"Tscr", "scriptc"}};

const std::pair<const char*, const char*> kSymbolFonts[] = {{"ZNACKY1", "markers"}, {"ZNACKY2", "symbolic"}};

int Generate(const QStringList& args)
{
    QTextStream out(stdout), err(stderr);
    const platform::cli::TCommandLine cmd(args, {{"--glyfy", true}, {"--vystup", true}});
    if (const std::optional<int> exit = platform::cli::EarlyExit(cmd, kUsage, out, err))
        return *exit;
    if (!cmd.Has("--glyfy") || !cmd.Has("--vystup"))
        return platform::cli::BadUse(QStringLiteral("Chybí --glyfy nebo --vystup."), kUsage, err);
    const QDir glyphs(cmd.Value("--glyfy"));
    const QDir target(cmd.Value("--vystup"));
    QDir().mkpath(target.path());
    using genfonts::TCodePage;
    const std::pair<TCodePage, const char*> pages[] = {
        {TCodePage::Ibm437, ".CHR"}, {TCodePage::Latin2, ".LVF"}, {TCodePage::Kamenicky, ".KVF"}};
    for (const auto& [name, source] : kTextFonts) {
        const auto shapes = genfonts::ReadHersheyFile(glyphs.filePath(QString::fromLatin1(source) + ".jhf"));
        for (const auto& [page, extension] : pages)
            platform::WriteFileAtomically(
                target.filePath(QString::fromLatin1(name) + extension),
                genfonts::BuildBgiFile(genfonts::BuildTextFont(shapes, page, QByteArray(name).toUpper())));
    }
    for (const auto& [name, source] : kSymbolFonts) {
        const auto shapes = genfonts::ReadHersheyFile(glyphs.filePath(QString::fromLatin1(source) + ".jhf"));
        platform::WriteFileAtomically(target.filePath(QString::fromLatin1(name) + ".CHR"),
                                      genfonts::BuildBgiFile(genfonts::BuildSymbolFont(shapes, "ZNAC")));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return platform::cli::RunReportingErrors([] { return Generate(QCoreApplication::arguments().mid(1)); });
}
