/*
 * Exercises the text window alone and together with its device, with scripted answers in place of
 * dialogs where files or searches are involved. The tests cover component names, line building,
 * both orders of destruction, saving and loading, searching and aborting. Weak references and
 * QPointers are used to observe what has been freed.
 */
#include "framework/textforms/memoformdevice.h"
#include "framework/textforms/stdtxtform.h"

#include "framework/kernel/classes.h"
#include "framework/kernel/tool.h"
#include "platform/office/rtf.h"
#include "platform/ui/scriptedinteraction.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace framework;

// The overload sits in QString's own namespace, where GoogleTest finds it by argument-dependent
// lookup and prints strings readably in failures.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// Stands for the universal interpreter, which the text window finds by
// class name to break its run.
class TUniversalInterpret : public TTool {
    VARDO_CLASS(TUniversalInterpret, TTool)
};

QByteArray Content(const QString& path)
{
    QFile f(path);
    // The marker tells a file that cannot be opened from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A closed window deletes itself through a deferred event, which needs this push because no event
// loop is running.
void FreeDeferred() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

VARDO_DESCRIBE(TUniversalInterpret) {}

TEST(StdtxtForm, ComponentsByName)
{
    QPointer<TStdtxtForm> form = new TStdtxtForm;
    EXPECT_EQ(form->windowTitle(), "StdtxtForm");
    for (const char* name : {"StatusBar", "ToolBar1", "ToolBar2", "cb_WrapLines", "RichEdit", "ActionList1"})
        EXPECT_TRUE(form->findChild<QObject*>(name)) << name;
    const struct {
        const char* name;
        const char* caption;
        const char* hint;
    } actions[] = {{"Open", "Otevřít", "Otevření souboru"},      {"Save", "Uložit", "Uložení do souboru"},
                   {"FindText", "Najít text", "Vyhledání textu"}, {"SetFont", "Změna písma", "Nastavení písma"},
                   {"Abort", "Přerušit", "Přerušení výpisu"},    {"CloseForm", "Zavřít", "Zavření formuláře"}};
    // Separators are recorded as "-", so the comparison covers the grouping as well as the order.
    QStringList onBar;
    for (QAction* a : form->findChild<QToolBar*>("ToolBar1")->actions())
        onBar << (a->isSeparator() ? QString("-") : a->objectName());
    EXPECT_EQ(onBar, QStringList({"Open", "Save", "FindText", "SetFont", "-", "Abort", "-", "CloseForm"}));
    for (const auto& a : actions) {
        QAction* action = form->Action(a.name);
        ASSERT_TRUE(action) << a.name;
        EXPECT_EQ(action->text(), QString::fromUtf8(a.caption));
        EXPECT_EQ(action->toolTip(), QString::fromUtf8(a.hint));
    }
    auto* abortButton = form->findChild<QToolBar*>("ToolBar1")->widgetForAction(form->Action("Abort"));
    EXPECT_EQ(abortButton->toolTip(), QString("Přerušit výpis"));
    EXPECT_EQ(form->findChild<QCheckBox*>("cb_WrapLines")->text(), QString("Zalamovat řádky"));
    // An empty document still has one block.
    EXPECT_EQ(form->Lines(), QStringList{""});
    form->findChild<QCheckBox*>("cb_WrapLines")->setChecked(true);
    EXPECT_EQ(form->RichEdit()->lineWrapMode(), QTextEdit::WidgetWidth);
    delete form;
}

TEST(MemoFormDevice, LinesAndTheRefusedClose)
{
    // Has to come first, since the device is then created by its class name.
    RegisterTextFormClasses();
    TElement* made = CreateElementByName("TMemoFormDevice");
    TWeakRef<TMemoFormDevice> device(dynamic_cast<TMemoFormDevice*>(made));
    ASSERT_TRUE(device.Get());
    QPointer<TStdtxtForm> form = device->Form();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Device(), device.Get());
    EXPECT_TRUE(device->Page()); // a device with page and projection

    // Sets the properties by name, as text and as a number, and checks that they reach the window.
    device->SetPropertyAsString("Caption", "Výpis");
    device->SetPropertyAsInteger("Width", 300);
    EXPECT_EQ(form->windowTitle(), QString("Výpis"));
    EXPECT_EQ(device->GetPropertyAsInteger("Width"), 300);
    device->SetVisible(true);
    EXPECT_TRUE(form->isVisible());

    device->BeginOutput();
    device->WriteText("ab");
    device->WriteLine("c");
    device->WriteText("d");
    // "ab" and "c" join to "abc"; the blank that WriteLine leaves in the new line is replaced by
    // "d".
    EXPECT_EQ(form->Lines(), QStringList({"abc", "d"}));
    EXPECT_TRUE(form->Modified());
    EXPECT_FALSE(form->close()); // output runs
    EXPECT_TRUE(form->isVisible());
    device->EndOutput();

    int asked = 0;
    // Replaces the yes/no dialog, counts the questions and declines to save.
    form->AskSave = [&](const QString& question) {
        ++asked;
        EXPECT_EQ(question, "Obsah souboru byl změněn ... uložit?");
        return false;
    };
    EXPECT_TRUE(form->close());
    // Only one question: the close refused during output returned before asking.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(device.Get(), nullptr); // closing freed the device
    FreeDeferred();
    EXPECT_TRUE(form.isNull());
}

TEST(MemoFormDevice, FreeingTheDeviceLeavesTheWindow)
{
    auto* device = new TMemoFormDevice;
    QPointer<TStdtxtForm> form = device->Form();
    device->WriteLine("zůstane");
    Free(device);
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Device(), nullptr);
    // The blank stays, as no further write replaced it.
    EXPECT_EQ(form->Lines(), QStringList({"zůstane", " "}));
    // Deleting directly sends no close event, so no question about saving appears.
    delete form;
}

TEST(StdtxtForm, SavesPlainOrRichAndOpensBoth)
{
    QTemporaryDir dir;
    platform::ScriptedInteraction ui;
    QPointer<TStdtxtForm> form = new TStdtxtForm;
    form->WriteLine(QString::fromUtf8("Řádek jedna"));
    form->WriteText("dva");

    // The three names cover an upper-case extension, rich text and no extension at all.
    const QString txt = dir.filePath("vypis.TXT"), rtf = dir.filePath("vypis.rtf"), bare = dir.filePath("bez");
    ui.QueuePath(txt);
    form->Save();
    EXPECT_FALSE(form->Modified());
    // The expected bytes are in code page 1250. The letters d and e are escaped as well, because
    // directly after \xE1 they would be read as further hex digits.
    EXPECT_EQ(Content(txt), QByteArray("\xD8\xE1\x64\x65k jedna\r\ndva"));
    EXPECT_EQ(form->SaveDir(), dir.path());
    ui.QueuePath(rtf);
    form->Save();
    EXPECT_TRUE(Content(rtf).startsWith("{\\rtf1"));
    EXPECT_EQ(platform::office::TRtfDocument::LoadFromFile(rtf).Lines(), QStringList({"Řádek jedna", "dva"}));
    ui.QueuePath(bare);
    form->Save();
    EXPECT_EQ(Content(bare + ".txt"), Content(txt)); // the default extension
    // An empty path stands for a cancelled dialog.
    ui.QueuePath(QString()); // cancelled
    form->Save();

    form->Clear();
    EXPECT_EQ(form->Lines(), QStringList{""});
    // Clearing counts as a change, which is why Open() below asks once.
    EXPECT_TRUE(form->Modified());
    int asked = 0;
    form->AskSave = [&](const QString&) { return ++asked, false; };
    ui.QueuePath(rtf);
    form->Open();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(form->Lines(), QStringList({"Řádek jedna", "dva"}));
    EXPECT_FALSE(form->Modified());

    const QString broken = dir.filePath("vadny.rtf");
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // No RTF header, so the loader has to fall back to plain text and warn.
    f.write("obycejny text");
    f.close();
    ui.Clear();
    ui.QueuePath(broken);
    form->Open();
    EXPECT_EQ(form->Lines(), QStringList{"obycejny text"});
    EXPECT_EQ(ui.Texts("warn").size(), 1);
    delete form;
}

TEST(StdtxtForm, SearchStartsAfterTheCaret)
{
    platform::ScriptedInteraction ui;
    QPointer<TStdtxtForm> form = new TStdtxtForm;
    form->WriteLine("alfa beta");
    form->WriteText("gama Beta");
    QTextCursor c = form->RichEdit()->textCursor();
    // The text is "alfa beta" at 0 to 8, the block break at 9 and "gama Beta" from 10. Position 6
    // is the "e" of the first "beta", so a search starts at 7.
    c.setPosition(6); // inside "beta"
    form->RichEdit()->setTextCursor(c);
    EXPECT_EQ(form->statusBar()->currentMessage(), "0/6");

    EXPECT_FALSE(form->Find("alfa")); // only before the caret
    EXPECT_EQ(ui.Texts("inform"), QStringList{"Text alfa Nenalezen !"});
    EXPECT_TRUE(form->Find("BETA")); // the next one, in any letter case
    EXPECT_EQ(form->RichEdit()->textCursor().selectedText(), "Beta");
    // The match lies at 15, and 15 - 10 gives column 5 of block 1.
    EXPECT_EQ(form->statusBar()->currentMessage(), "1/5");
    // The search goes on from 16, past the start of the last match.
    EXPECT_FALSE(form->Find("beta")); // nothing after the last
    // From here FindText() searches from 1 and finds "gama" at 10.
    c.setPosition(0);
    form->RichEdit()->setTextCursor(c);
    ui.QueueText("gama"); // the find dialog
    form->FindText();
    EXPECT_EQ(form->RichEdit()->textCursor().selectedText(), "gama");
    // One message for "alfa" and one for the last "beta"; the successful search adds none.
    EXPECT_EQ(ui.Texts("inform").size(), 2);
    delete form;
}

TEST(StdtxtForm, AbortBreaksTheInterpreterThatOwnsTheDevice)
{
    // Abort() finds the class by its name, so it must be registered first.
    RegisterElementClass(TUniversalInterpret::StaticClass());
    TOwned<TUniversalInterpret> interpret(new TUniversalInterpret);
    auto* device = new TMemoFormDevice;
    QPointer<TStdtxtForm> form = device->Form();
    // Puts the device under the interpreter, where the search for an owner finds it.
    interpret->SetNextElement(device);
    form->WriteLine("vypis");
    form->Abort();
    EXPECT_TRUE(interpret->GetBreakWork());
    // The blank left by WriteLine stays, because Abort() appends its two lines after it instead of
    // going through WriteText.
    EXPECT_EQ(form->Lines(), QStringList({"vypis", " ", "***** Přerušeno uživatelem !!!!!! *****", "  "}));
    interpret.reset();
    delete form;
}
