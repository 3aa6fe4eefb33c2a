#pragma once
// A table of the dataset layer as an object with published properties, so
// that the code-list object can publish its tables and scripts and paths
// can reach them by name. The object owns its table.
#include "framework/kernel/classbuilder.h"
#include "platform/db/table.h"

#include <memory>

namespace forest {

using framework::TPersistent;

class TTabulka : public TPersistent {
    VARDO_CLASS(TTabulka, TPersistent)
public:
    TTabulka();
    // A closed table of that directory (or database name) and file.
    TTabulka(const QString& databaseName, const QString& tableName);

    platform::db::TTable& Table() const { return *table_; }
    platform::db::TTable* operator->() const { return table_.get(); }

    QString DatabaseName() const { return table_->DatabaseName(); }
    QString TableName() const { return table_->TableName(); }
    bool Active() const { return table_->Active(); }

private:
    std::unique_ptr<platform::db::TTable> table_ = std::make_unique<platform::db::TTable>();
};

} // namespace forest
