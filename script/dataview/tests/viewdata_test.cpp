#include "platform/db/field.h"
#include "platform/db/table.h"
#include "script/dataview/viewdata.h"

#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace script {
namespace {

using platform::db::TFieldType;

TEST(ViewData, ShowsTheRecordsAndNavigates)
{
    QTemporaryDir dir;
    platform::db::TTable t;
    t.SetDatabaseName(dir.path());
    t.SetTableName(QStringLiteral("POKUS.DB"));
    t.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftFloat);
    t.FieldDefs().Add(QStringLiteral("NAZEV"), TFieldType::ftString, 20);
    t.CreateTable();
    t.Open();
    for (const auto& [id, name] : {std::pair{1.0, "jedna"}, {2.0, "dva"}, {3.0, "tři"}}) {
        t.Append();
        t.Fields(0).SetAsFloat(id);
        t.Fields(1).SetAsString(QString::fromUtf8(name));
        t.Post();
    }
    auto* viewer = new TF_ViewData(t);
    QAbstractItemModel* model = viewer->Grid()->model();
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("NAZEV"));
    EXPECT_EQ(model->index(2, 1).data().toString(), QStringLiteral("tři"));
    EXPECT_EQ(model->index(0, 0).data().toString(), QStringLiteral("1"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Prohlížení zdroje dat"));
    EXPECT_EQ(viewer->CurrentRow(), 0);
    viewer->Next();
    viewer->Next();
    viewer->Next();
    EXPECT_EQ(viewer->CurrentRow(), 2) << "the last record stops the navigator";
    viewer->Prior();
    EXPECT_EQ(viewer->CurrentRow(), 1);
    viewer->First();
    EXPECT_EQ(viewer->CurrentRow(), 0);
    viewer->Last();
    EXPECT_EQ(viewer->CurrentRow(), 2);
    delete viewer;
}

} // namespace
} // namespace script
