#include "platform/ui/columnwidths.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableView>

#include <algorithm>

namespace platform {

void WidenColumnsToHeaders(QTableView& view)
{
    QHeaderView* header = view.horizontalHeader();
    QAbstractItemModel* model = view.model();
    if (!header || !model)
        return;
    for (int c = 0; c < model->columnCount(); ++c) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.text = model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        option.section = c;
        option.fontMetrics = header->fontMetrics();
        const QSize caption = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header);
        const int needed = std::max(caption.width(), option.fontMetrics.horizontalAdvance(option.text) + 8);
        if (view.columnWidth(c) < needed)
            view.setColumnWidth(c, needed);
    }
}

} // namespace platform
