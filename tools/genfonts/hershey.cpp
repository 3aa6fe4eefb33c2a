/*
 * Reads a Hershey font file, one glyph a line, and returns the glyphs in file order, which the
 * font builders rely on to find a character by its position. A file that cannot be opened or a
 * damaged line throws, so a caller never gets a partial list.
 */
#include "tools/genfonts/hershey.h"

#include <QFile>

#include <stdexcept>

namespace genfonts {

namespace {

[[noreturn]] void Damaged(const QString& path, int line)
{
    throw std::runtime_error(QStringLiteral("Poškozený soubor znaků %1, řádek %2").arg(path).arg(line).toStdString());
}

// The letter R stands for 0: M is -5 and W is 5.
int Coordinate(char c) { return int(c) - int('R'); }

} // namespace

std::vector<TGlyph> ReadHersheyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("Nelze otevřít soubor znaků %1").arg(path).toStdString());
    std::vector<TGlyph> glyphs;
    int lineNo = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // Blank lines are counted too, so the number in an error matches the file.
        ++lineNo;
        // Only line ends are cut, because a space can be part of the coordinate data.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty())
            continue;
        if (line.size() < 10)
            Damaged(path, lineNo);
        bool ok = false;
        // The count includes the pair of left and right edges, so 1 is a glyph without strokes,
        // and 3 needs at least 14 characters.
        const int pairs = line.mid(5, 3).trimmed().toInt(&ok);
        if (!ok || pairs < 1 || line.size() < 8 + 2 * pairs)
            Damaged(path, lineNo);
        TGlyph glyph;
        glyph.left = Coordinate(line[8]);
        glyph.right = Coordinate(line[9]);
        TStroke stroke;
        for (int i = 1; i < pairs; ++i) {
            const char cx = line[8 + 2 * i];
            const char cy = line[9 + 2 * i];
            // This pair lifts the pen. Several in a row, or one at the start, add no empty stroke.
            if (cx == ' ' && cy == 'R') {
                if (!stroke.empty())
                    glyph.strokes.push_back(std::move(stroke));
                stroke.clear();
                continue;
            }
            stroke.push_back({Coordinate(cx), Coordinate(cy)});
        }
        if (!stroke.empty())
            glyph.strokes.push_back(std::move(stroke));
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

} // namespace genfonts
