#pragma once
// ALTER TABLE <table> ADD [COLUMN] <name> <type>, DROP [COLUMN] <name>, ...
// as the local SQL of Paradox and dBase tables has it, turned into the
// restructure operations of the dataset layer.
//
// Type names (any letter case): CHAR(n), CHARACTER(n), VARCHAR(n),
// SMALLINT, INTEGER, INT, AUTOINC, FLOAT[(p[,s])], NUMERIC[(p[,s])],
// DECIMAL(p,s), BCD, MONEY, CURRENCY, BOOLEAN, LOGICAL, DATE, TIME,
// TIMESTAMP, DATETIME, BLOB[(n[,subtype])], MEMO, FMTMEMO, GRAPHIC, OLE,
// BYTES(n), VARBYTES(n). BLOB subtypes: 1 memo, 2 binary, 3 formatted
// memo, 4 OLE, 5 graphic.
#include "platform/db/restructure.h"
#include "platform/db/sql/sqllexer.h"
#include "platform/db/tablefiles.h"

namespace platform::db::sql {

struct TAlterStatement {
    QString table; // as written, without quotes
    struct Clause {
        bool add = true;
        QString name;
        QString typeName; // upper case
        QList<int> typeArguments;
    };
    std::vector<Clause> clauses;
};

// EDatabaseError with a Czech message when the statement is malformed.
TAlterStatement ParseAlterTable(const std::vector<TToken>& tokens);

// The field a type name stands for in a table of this format;
// EDatabaseError for an unknown type name.
TFieldDef FieldDefOfType(const QString& name, const QString& typeName, const QList<int>& arguments,
                         TTableFormat format);

std::vector<TAlterOperation> AlterOperations(const TAlterStatement& statement, TTableFormat format);

} // namespace platform::db::sql
