#pragma once
// The tables of a working copy as pxlib reads them, apart from the
// project's own dataset layer: an independent check of what the editor wrote.
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace melvoj {

struct TPxTable {
    bool opened = false;           // pxlib could open the file
    QStringList columns;           // field names in file order
    std::vector<std::vector<QVariant>> rows;

    // The text of a column (named in any letter case) in the row of that ID
    // ("?" when there is none).
    QString Cell(qint32 id, const QString& column) const;
};

// `directory`/`table` read by pxlib.
TPxTable ReadWithPxlib(const QString& directory, const QString& table);

} // namespace melvoj
