// Enter finishes a field as Tab does in the five Enter-as-Tab controls; the
// DB controls write only a changed text back into their table.
#include "forest/ui/kedit.h"

#include "platform/db/field.h"
#include "platform/db/table.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace forest::ui;

namespace {

// A form with the control under test between two plain edits.
struct Formular {
    QWidget okno;
    QLineEdit* pred;
    QWidget* ovladac;
    QLineEdit* za;

    explicit Formular(QWidget* testovany)
    {
        auto* layout = new QVBoxLayout(&okno);
        pred = new QLineEdit(&okno);
        ovladac = testovany;
        testovany->setParent(&okno);
        za = new QLineEdit(&okno);
        layout->addWidget(pred);
        layout->addWidget(ovladac);
        layout->addWidget(za);
        okno.show();
        QApplication::setActiveWindow(&okno);
        ovladac->setFocus();
    }
};

struct Pripad {
    const char* jmeno;
    std::function<QWidget*()> vytvor;
};

const Pripad kOvladace[] = {
    {"TKEdit", [] { return new TKEdit; }},
    {"TKMaskEdit", [] { return new TKMaskEdit; }},
    {"TKDBEdit", [] { return new TKDBEdit; }},
    {"TKComboBox", [] { return new TKComboBox; }},
    {"TKDBComboBox", [] { return new TKDBComboBox; }},
};

} // namespace

TEST(KEdit, EnterMovesToTheNextControlAsTabDoes)
{
    for (const Pripad& pripad : kOvladace) {
        for (Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
            Formular f(pripad.vytvor());
            ASSERT_EQ(f.okno.focusWidget(), f.ovladac) << pripad.jmeno;
            QTest::keyClick(f.ovladac, klavesa);
            EXPECT_EQ(f.okno.focusWidget(), f.za) << pripad.jmeno << " key " << klavesa;
        }
    }
}

TEST(KEdit, OtherKeysReachTheControl)
{
    for (const Pripad& pripad : kOvladace) {
        Formular f(pripad.vytvor());
        if (auto* combo = qobject_cast<QComboBox*>(f.ovladac))
            combo->setEditable(true);
        QTest::keyClicks(f.ovladac, "ab");
        QTest::keyClick(f.ovladac, Qt::Key_Backspace);
        const QString text = qobject_cast<QComboBox*>(f.ovladac) ? qobject_cast<QComboBox*>(f.ovladac)->currentText()
                                                               : qobject_cast<QLineEdit*>(f.ovladac)->text();
        EXPECT_EQ(text, "a") << pripad.jmeno;
        EXPECT_EQ(f.okno.focusWidget(), f.ovladac) << pripad.jmeno;
    }
}

TEST(KEdit, AComboWithItsListOpenTakesEnterAsTheChoice)
{
    auto* combo = new TKComboBox;
    combo->addItems({"12 - smrk", "2 - jedle", "3 - borovice"});
    Formular f(combo);
    combo->showPopup();
    QAbstractItemView* seznam = combo->view();
    ASSERT_TRUE(seznam->isVisible());
    seznam->setCurrentIndex(combo->model()->index(1, 0));
    QTest::keyClick(seznam, Qt::Key_Return);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_FALSE(seznam->isVisible());
    EXPECT_EQ(f.okno.focusWidget(), combo);
}

namespace {

struct Tabulka {
    QTemporaryDir dir;
    platform::db::TTable t;
    Tabulka()
    {
        t.SetDatabaseName(dir.path());
        t.SetTableName("POKUS");
        t.FieldDefs().Add("ID", platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add("NAZEV", platform::db::TFieldType::ftString, 20);
        t.IndexDefs().Add("", "ID", platform::db::ixPrimary);
        t.CreateTable();
        t.Open();
        t.Append();
        t.FieldByName("ID").SetAsString("1");
        t.FieldByName("NAZEV").SetAsString("smrk");
        t.Post();
        t.First();
    }
    quint64 Razitko() { return t.ChangeStamp(); }
};

} // namespace

TEST(KDBEdit, ShowsTheFieldAndWritesOnlyAChangedText)
{
    Tabulka tab;
    auto* edit = new TKDBEdit;
    edit->Pole().Pripoj(&tab.t, "NAZEV");
    edit->NactiZPole();
    Formular f(edit);
    EXPECT_EQ(edit->text(), "smrk");

    // Passing through the field without typing writes nothing.
    const quint64 pred = tab.Razitko();
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(tab.Razitko(), pred);

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "jedle");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(tab.t.FieldByName("NAZEV").AsString(), "jedle");
    EXPECT_EQ(f.okno.focusWidget(), f.za);
}

TEST(KDBComboBox, WritesTheChosenTextWhenLeft)
{
    Tabulka tab;
    auto* combo = new TKDBComboBox;
    combo->addItems({"smrk", "jedle"});
    combo->Pole().Pripoj(&tab.t, "NAZEV");
    combo->NactiZPole();
    Formular f(combo);
    EXPECT_EQ(combo->currentText(), "smrk");
    combo->setCurrentIndex(1);
    f.za->setFocus();
    EXPECT_EQ(tab.t.FieldByName("NAZEV").AsString(), "jedle");
}

TEST(KDBEdit, WithoutATableNothingIsWritten)
{
    TKDBEdit edit;
    edit.NactiZPole();
    EXPECT_EQ(edit.text(), "");
    edit.setText("x");
    edit.setModified(true);
    EXPECT_FALSE(edit.ZapisDoPole());
    EXPECT_EQ(edit.text(), "x");
}
