/*
 * Reads a Paradox table through pxlib, independently of the program's own classes, so tests can
 * check saved cells. ReadWithPxlib collects column names and rows; Cell then finds a value by ID.
 */
#include "programs/melvoj/tests/pxtable.h"

#include "platform/db/tests/pxcheck.h"

#include <QDir>
#include <QFile>

extern "C" {
#include <paradox.h>
}

namespace melvoj {

namespace {

// Swallows pxlib's messages; a failed open shows as opened staying false.
void Quiet(pxdoc_t*, int, const char*, void*) {}

} // namespace

QString TPxTable::Cell(qint32 id, const QString& column) const
{
    auto named = [this](const QString& name) -> qsizetype {
        for (qsizetype i = 0; i < columns.size(); ++i)
            if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    const qsizetype key = named(QStringLiteral("ID"));
    const qsizetype at = named(column);
    // A missing column or ID gives "?", which differs from an empty cell's empty text.
    if (key < 0 || at < 0)
        return QStringLiteral("?");
    for (const auto& row : rows)
        if (row[key].toInt() == id)
            return row[at].toString().trimmed();
    return QStringLiteral("?");
}

TPxTable ReadWithPxlib(const QString& directory, const QString& table)
{
    TPxTable result;
    const QString path = QDir(directory).filePath(table);
    PX_boot();
    pxdoc_t* doc = PX_new3(Quiet, nullptr, nullptr, nullptr, nullptr);
    if (PX_open_file(doc, QFile::encodeName(path).constData()) == 0) {
        result.opened = true;
        for (int f = 0; f < PX_get_num_fields(doc); ++f)
            result.columns << QString::fromLatin1(PX_get_field(doc, f)->px_fname);
        PX_close(doc);
    }
    PX_delete(doc);
    // Rows are read by path after the document above is closed.
    if (result.opened)
        result.rows = dbtest::ReadWithPxlib(path);
    return result;
}

} // namespace melvoj
