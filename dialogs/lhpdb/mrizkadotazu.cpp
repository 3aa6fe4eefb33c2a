/*
 * Fills a table widget from an open query: columns and headers come from its fields, then one pass
 * from the first record makes a text item for every cell.
 */
#include "dialogs/lhpdb/mrizkadotazu.h"

#include "platform/db/server/serverquery.h"

#include <QTableWidget>

namespace dialogs {

int ZobrazDotaz(QTableWidget* tabulka, platform::db::TServerQuery& q)
{
    tabulka->clear();
    tabulka->setColumnCount(q.FieldCount());
    QStringList hlavicky;
    for (int i = 0; i < q.FieldCount(); ++i)
        hlavicky << q.Fields(i).FieldName().toUpper();
    tabulka->setHorizontalHeaderLabels(hlavicky);
    // setItem places an item only in a row that exists.
    tabulka->setRowCount(q.RecordCount());
    int r = 0;
    for (q.First(); !q.Eof(); q.Next(), ++r)
        for (int i = 0; i < q.FieldCount(); ++i)
            tabulka->setItem(r, i, new QTableWidgetItem(q.Fields(i).AsString()));
    return r;
}

} // namespace dialogs
