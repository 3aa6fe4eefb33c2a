#include "dialogs/tables/sekvenfind.h"

#include "platform/db/table.h"

namespace dialogs {

using platform::db::TBookmark;
using platform::db::TTable;

namespace {

void ReturnTo(TTable& table, const TBookmark& bookmark)
{
    if (table.BookmarkValid(bookmark))
        table.GotoBookmark(bookmark);
}

} // namespace

TTable* TKSekvenFind::SearchedTable() const
{
    TTable* table = dataSource_ ? dataSource_->DataSet() : nullptr;
    if (!table || dataField_.isEmpty() || !table->Active() || !table->FindField(dataField_))
        return nullptr;
    return table;
}

bool TKSekvenFind::Find(const QString& value, bool caseSensitive)
{
    TTable* table = SearchedTable();
    if (!table)
        return false;

    TBookmark bookmark;
    if (toBack_)
        bookmark = table->GetBookmark();
    switch (findStyle_) {
    case TFindStyle::FromTop:
        table->First();
        break;
    case TFindStyle::FromNext:
        if (!table->Bof())
            table->Next();
        break;
    case TFindStyle::FromCurrent:
        break;
    }
    const QString wanted = caseSensitive ? value : value.toUpper();
    if (!toBack_)
        bookmark = table->GetBookmark();

    const auto& field = table->FieldByName(dataField_);
    while (!table->Eof()) {
        const QString text = caseSensitive ? field.AsString() : field.AsString().toUpper();
        if (text == wanted) {
            if (toBack_)
                ReturnTo(*table, bookmark);
            return true;
        }
        table->Next();
    }
    ReturnTo(*table, bookmark);
    return false;
}

int TKSekvenFind::PocetVyskytu(const QString& value)
{
    TTable* table = SearchedTable();
    if (!table)
        return 0;
    const TBookmark bookmark = table->GetBookmark();
    const auto& field = table->FieldByName(dataField_);
    int count = 0;
    for (table->First(); !table->Eof(); table->Next())
        if (field.AsString() == value)
            ++count;
    ReturnTo(*table, bookmark);
    return count;
}

} // namespace dialogs
