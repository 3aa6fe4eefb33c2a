#pragma once
// The rows of an open server query shown in a table widget of a window.
class QTableWidget;

namespace platform::db {
class TServerQuery;
}

namespace dialogs {

// Replaces the table's rows by the query's (the column names, upper case,
// as its headers); the number of rows shown.
int ZobrazDotaz(QTableWidget* tabulka, platform::db::TServerQuery& q);

} // namespace dialogs
