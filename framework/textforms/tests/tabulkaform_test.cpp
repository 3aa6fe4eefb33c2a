#include "framework/textforms/tabulkaform.h"

#include "framework/textforms/tableitemmodel.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;
using platform::db::TFieldType;
using platform::db::TTable;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

class TabulkaFormTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TTable t;
        t.SetDatabaseName(dir.path());
        t.SetTableName("ORGUR1.DB");
        t.FieldDefs().Add("KOD", TFieldType::ftSmallint);
        t.FieldDefs().Add("NAZEV", TFieldType::ftString, 20);
        t.IndexDefs().Add("", "KOD", platform::db::ixPrimary);
        t.CreateTable();
        t.Open();
        for (int i = 1; i <= 3; ++i) {
            t.Append();
            t.Fields(0).SetAsString(QString::number(i * 10));
            t.Fields(1).SetAsString("Útvar " + QString::number(i));
            t.Post();
        }
        table.SetDatabaseName(dir.path());
        table.SetTableName("orgur1");
        table.Open();
    }

    // NAZEV of the record with this KOD, read through a table of its own.
    QString StoredName(int kod)
    {
        TTable other;
        other.SetDatabaseName(dir.path());
        other.SetTableName("ORGUR1.DB");
        other.Open();
        return other.FindKey({kod}) ? other.FieldByName("NAZEV").AsString() : QString("<none>");
    }

    QTemporaryDir dir;
    TTable table;
};

} // namespace

TEST_F(TabulkaFormTest, ComponentsAndEditsPostedOnRowChange)
{
    TTabulkaForm form;
    EXPECT_EQ(form.windowTitle(), "Tabulka");
    EXPECT_EQ(form.size(), QSize(538, 409));
    ASSERT_EQ(form.findChild<QLabel*>("Label1"), form.Label1());
    ASSERT_EQ(form.findChild<QTableView*>("DBGrid1"), form.DBGrid1());
    EXPECT_EQ(form.DBGrid1()->geometry(), QRect(8, 32, 513, 345));
    form.Label1()->setText("Organizační úrovně");
    form.SetDataSource(&table);

    QAbstractItemModel* m = form.DBGrid1()->model();
    ASSERT_EQ(m->rowCount(), 3);
    ASSERT_EQ(m->columnCount(), 2);
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "NAZEV");
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), QString("Útvar 2"));
    EXPECT_TRUE(m->flags(m->index(1, 1)) & Qt::ItemIsEditable);

    QItemSelectionModel* sel = form.DBGrid1()->selectionModel();
    sel->setCurrentIndex(m->index(1, 1), QItemSelectionModel::ClearAndSelect);
    EXPECT_TRUE(m->setData(m->index(1, 1), "Lesní správa"));
    EXPECT_EQ(m->data(m->index(1, 1)).toString(), QString("Lesní správa"));
    EXPECT_EQ(StoredName(20), "Útvar 2"); // not posted while the row is current
    sel->setCurrentIndex(m->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(StoredName(20), "Útvar 2"); // another column of the same row
    sel->setCurrentIndex(m->index(2, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(StoredName(20), "Lesní správa");

    // An edit in another row posts the pending one; closing posts the last.
    EXPECT_TRUE(m->setData(m->index(0, 1), "První"));
    EXPECT_TRUE(m->setData(m->index(2, 1), "Třetí"));
    EXPECT_EQ(StoredName(10), "První");
    EXPECT_EQ(StoredName(30), "Útvar 3");
    form.done(QDialog::Accepted);
    EXPECT_EQ(StoredName(30), "Třetí");
}

TEST_F(TabulkaFormTest, AFailedPostIsReportedAndTheTableKeptAsItWas)
{
    platform::ScriptedInteraction ui;
    TTabulkaForm form;
    form.SetDataSource(&table);
    TTableItemModel* m = form.Model();
    EXPECT_TRUE(m->setData(m->index(0, 0), "20")); // the key of another record
    EXPECT_FALSE(m->submit());
    EXPECT_EQ(m->PendingRow(), -1);
    const QStringList errors = ui.Texts("error");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Změny řádku 1 nebyly uloženy")) << errors[0].toStdString();
    EXPECT_EQ(StoredName(10), "Útvar 1");
    EXPECT_EQ(StoredName(20), "Útvar 2");
    EXPECT_EQ(m->data(m->index(0, 0)).toString(), "10");
}
