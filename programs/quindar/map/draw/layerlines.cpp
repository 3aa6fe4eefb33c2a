/*
 * Edits the rows of a layer script as plain text. Key and Value split the current row at its first
 * "=", and most edits build a new row from these two parts and store it through Rewrite. The row
 * operations keep the current index on a row that exists after a deletion or a move. ToItems
 * finally turns the rows that are not empty into a list of names and values.
 */
#include "programs/quindar/map/draw/layerlines.h"

#include "framework/kernel/stringlist.h"

#include <QFileInfo>

namespace quindar::map {

namespace {
// For these extensions the layer is the folder that holds the file, not the file itself.
const QStringList kBlockFiles = {QStringLiteral("ARE"), QStringLiteral("LIN"), QStringLiteral("PNT"),
                                 QStringLiteral("TBX"), QStringLiteral("TTX"), QStringLiteral("CRD")};

QString KindOfExtension(const QString& ext)
{
    if (ext == u"ARE" || ext == u"SHP")
        return QStringLiteral("ARE");
    if (ext == u"PNT")
        return QStringLiteral("PNT");
    if (ext == u"TBX" || ext == u"TTX")
        return QStringLiteral("TXT");
    for (const char* raster : {"RAS", "RAK", "TIF", "CIT", "BMP"})
        if (ext == QLatin1String(raster))
            return QStringLiteral("RAS");
    // LIN and CRD end here, and so does every extension not named above.
    return QStringLiteral("LIN");
}

int LastSeparator(const QString& path) { return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')); }

QString WithoutTrailingSeparator(QString path)
{
    // One character is left in any case, so a root such as "/" stays.
    while (path.size() > 1 && (path.endsWith(u'\\') || path.endsWith(u'/')))
        path.chop(1);
    return path;
}
} // namespace

QString LayerLineForFile(const QString& filePath)
{
    const QString ext = QFileInfo(filePath).suffix().toUpper();
    const int sep = LastSeparator(filePath);
    // C:\maps\roads\data.lin gives LIN=C:\maps\roads, while C:\maps\plan.shp keeps its file name
    // and gives ARE=C:\maps\plan.shp.
    const QString path = kBlockFiles.contains(ext) && sep >= 0 ? filePath.left(sep) : filePath;
    return KindOfExtension(ext) + u'=' + WithoutTrailingSeparator(path);
}

TLayerLines::TLayerLines(QStringList lines) : rows_(std::move(lines))
{
    while (rows_.size() < kLayerRows)
        rows_.append(QString());
}

void TLayerLines::SetCurrent(int row)
{
    if (row >= 0 && row < rows_.size())
        current_ = row;
}

QString TLayerLines::Key() const
{
    const QString& line = rows_[current_];
    const int eq = line.indexOf(u'=');
    return (eq < 0 ? line : line.left(eq)).trimmed();
}

QString TLayerLines::Value() const
{
    const QString& line = rows_[current_];
    const int eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1).trimmed();
}

// The "=" is written even between two empty parts, so a rewritten row no longer counts as empty
// for AddFile and ToItems.
void TLayerLines::Rewrite(const QString& key, const QString& value) { Line() = key + u'=' + value; }

void TLayerLines::AddFile(const QString& filePath)
{
    int row = current_;
    while (row < rows_.size() && !rows_[row].isEmpty())
        ++row;
    if (row == rows_.size())
        rows_.append(QString());
    current_ = row;
    Line() = LayerLineForFile(filePath);
}

void TLayerLines::TogglePlus()
{
    const QString v = Value();
    Rewrite(Key(), v.startsWith(u'+') ? v.mid(1) : u'+' + v);
}

void TLayerLines::Wildcard()
{
    QString v = Value();
    if (v.startsWith(u'+'))
        v.remove(0, 1);
    const int dot = v.lastIndexOf(u'.');
    // A dot counts only behind the last separator: C:\maps.old\roads.shp becomes *.shp, but
    // C:\maps.old\roads becomes a bare *.
    Rewrite(Key(), u'*' + (dot > LastSeparator(v) ? v.mid(dot) : QString()));
}

void TLayerLines::ShortenPath()
{
    const QString v = Value();
    const bool plus = v.startsWith(u'+');
    Rewrite(Key(), (plus ? QStringLiteral("+") : QString()) + v.mid(LastSeparator(v) + 1));
}

void TLayerLines::ToggleSelection(QChar emptyKey)
{
    const QString key = Key();
    // A key with neither mark in front is left as it is.
    if (key.isEmpty())
        Rewrite(QString(emptyKey), Value());
    else if (key.startsWith(u'!'))
        Rewrite(u'-' + key.mid(1), Value());
    else if (key.startsWith(u'-'))
        Rewrite(u'!' + key.mid(1), Value());
}

void TLayerLines::SetKey(const QString& key) { Rewrite(key, Value()); }

int TLayerLines::ColorToEdit() const
{
    bool ok = false;
    const int color = Value().toInt(&ok);
    return ok ? color : 0;
}

void TLayerLines::SetColor(int color) { Rewrite(QStringLiteral("@COLOR"), QString::number(color)); }

void TLayerLines::ToggleBoolean(const QString& key)
{
    // The old value is read whatever key it stood under, so a row of another kind becomes TRUE
    // unless its value was already that word.
    const bool wasTrue = Value().compare(u"TRUE", Qt::CaseInsensitive) == 0;
    Rewrite(key, wasTrue ? QStringLiteral("FALSE") : QStringLiteral("TRUE"));
}

void TLayerLines::SetSymbol() { Rewrite(QStringLiteral("@SYMBOL"), QStringLiteral("0")); }

// The index stays, so the new empty row is current and the old one moves below it.
void TLayerLines::InsertRow() { rows_.insert(current_, QString()); }

void TLayerLines::DeleteRow()
{
    // The last row is emptied and not removed, because the current index needs a row to point at.
    if (rows_.size() == 1) {
        rows_[0].clear();
        return;
    }
    rows_.removeAt(current_);
    if (current_ >= rows_.size())
        current_ = int(rows_.size()) - 1;
}

void TLayerLines::MoveUp()
{
    if (current_ == 0)
        return;
    rows_.swapItemsAt(current_, current_ - 1);
    --current_;
}

void TLayerLines::MoveDown()
{
    if (current_ + 1 >= rows_.size())
        return;
    rows_.swapItemsAt(current_, current_ + 1);
    ++current_;
}

framework::TStringListElement* TLayerLines::ToItems() const
{
    auto* list = new framework::TStringListElement;
    for (const QString& row : rows_) {
        if (row.isEmpty())
            continue;
        // The parts go out untrimmed, unlike those from Key and Value: "A = b" gives "A " and "
        // b".
        const int eq = row.indexOf(u'=');
        if (eq < 0)
            list->AddItem(row, QString());
        else
            list->AddItem(row.left(eq), row.mid(eq + 1));
    }
    return list;
}

} // namespace quindar::map
