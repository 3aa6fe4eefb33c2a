// The options dialog of the map's main tool through message 88: its fields,
// the folder dialog behind ". . .", OK and Storno.
#include "programs/quindar/map/ui/optionsdialog.h"
#include "programs/quindar/map/ui/selectdir.h"

#include "programs/quindar/map/draw/maintool.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/registration.h"

#include "platform/fs/paths.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "programs/quindar/map/ui/tests/whenshown.h"

#include <gtest/gtest.h>

using namespace quindar::map;
using namespace framework;

namespace {

using maptest::WhenShown;

// Opens the options dialog by sending message 88 to a TMainTool and works it from a step
// registered beforehand with WhenShown. The step looks up fields and buttons by object name,
// checks or fills them and presses a button that closes the form. Once Send returns, the test
// compares the TOptions object with what the step did. The fixture gives the options a temporary
// working folder and a data folder that does not exist, so both outcomes of the folder check can
// be reached.
QLineEdit* Edit(QWidget& form, const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); }
// The button must exist, since the lookup result is used at once. click() runs the connected
// handlers before it returns and does nothing on a disabled button.
void Press(QWidget& form, const char* name) { form.findChild<QPushButton*>(QString::fromLatin1(name))->click(); }

class OptionsDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterMapDrawClasses();
        RegisterMapMainTool();
        RegisterMapUiClasses();
    }
    // Leaves two real folders on disk, while DataDirectory names a missing one. The service folder
    // goes through its setter, which ServiceDirectory() reflects as well; the other two are plain
    // fields.
    void SetUp() override
    {
        tool_ = new TMainTool;
        QDir(dir_.path()).mkdir(QStringLiteral("znacky"));
        QDir(dir_.path()).mkdir(QStringLiteral("data"));
        options_ = tool_->GetOptionsObject();
        options_->WorkingDirectory = dir_.path();
        options_->SetServiceDirectory(dir_.filePath(QStringLiteral("znacky")));
        options_->DataDirectory = QStringLiteral("/zadna/slozka");
    }
    // The fixture never deletes tool_ itself; it frees the script world instead. The service
    // directory is readable through a free function, so it is cleared to keep a later test from
    // starting with a path into this test's removed folder.
    void TearDown() override
    {
        Free(script::World());
        SetServiceDirectory({});
    }
    // Posts the message and runs the event loop twenty times, so that events posted while handling
    // earlier ones get their turn too. Register the WhenShown step before calling this.
    void Send(qint32 code)
    {
        tool_->PostMsg(code, tool_, nullptr);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }
    QTemporaryDir dir_;
    TMainTool* tool_ = nullptr;
    TOptions* options_ = nullptr;
};

TEST_F(OptionsDialog, FieldsShowTheFoldersAndOnlyTwoAreChosen)
{
    struct TField {
        const char* name;
        QString label;
        QString text;
        bool enabled;
        bool chooser;
    };
    const TField fields[] = {
        {"ed_Working", QStringLiteral("Pracovní:"), dir_.path(), false, false},
        {"ed_Start", QStringLiteral("Spouštěcí:"), QDir::cleanPath(platform::ProgramDir()), false, false},
        {"ed_Service", QStringLiteral("Značky:"), dir_.filePath(QStringLiteral("znacky")), true, true},
        {"ed_Data", QStringLiteral("Data:"), QStringLiteral("/zadna/slozka"), true, true},
    };
    // The expectations sit inside the step, so without this flag the test would pass if the dialog
    // never opened.
    bool shown = false;
    WhenShown<TF_Options>([&](TF_Options& form) {
        shown = true;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Možnosti"));
        for (const TField& f : fields) {
            QLineEdit* edit = Edit(form, f.name);
            ASSERT_NE(edit, nullptr) << f.name;
            EXPECT_EQ(edit->text(), f.text) << f.name;
            EXPECT_EQ(edit->isEnabled(), f.enabled) << f.name;
            QLabel* label = nullptr;
            // A label belongs to a field through its buddy, so the caption is found without
            // knowing the label's object name.
            for (QLabel* l : form.findChildren<QLabel*>())
                if (l->buddy() == edit)
                    label = l;
            ASSERT_NE(label, nullptr) << f.name;
            EXPECT_EQ(label->text(), f.label);
            // Field and button share a suffix: ed_Service gives b_Service, which must exist, and
            // ed_Working gives b_Working, which must not.
            QString button = QString::fromLatin1(f.name).replace(QStringLiteral("ed_"), QStringLiteral("b_"));
            auto* chooser = form.findChild<QPushButton*>(button);
            EXPECT_EQ(chooser != nullptr, f.chooser) << f.name;
            if (chooser)
                EXPECT_EQ(chooser->text(), QStringLiteral(". . ."));
        }
        Press(form, "CancelBtn");
    });
    Send(88);
    EXPECT_TRUE(shown);
}

TEST_F(OptionsDialog, TheFolderDialogStartsOnTheFieldsFolderOrEmptiesAFieldNamingNone)
{
    const QString data = dir_.filePath(QStringLiteral("data"));
    const QString znacky = dir_.filePath(QStringLiteral("znacky"));
    QString startedOn;
    // A mark that differs from the expected empty text, so a step that never ran cannot pass for
    // an emptied field.
    QString dataFieldWhenChosen = QStringLiteral("-");
    WhenShown<TF_Options>([&](TF_Options& form) {
        // An existing folder: the dialog opens there; Storno keeps the field.
        WhenShown<Tf_SelectDir>([&](Tf_SelectDir& chooser) {
            startedOn = chooser.Folder();
            Press(chooser, "CancelBtn");
        });
        Press(form, "b_Service");
        EXPECT_EQ(QDir(startedOn), QDir(znacky));
        EXPECT_EQ(Edit(form, "ed_Service")->text(), znacky);
        // No such folder: the field is emptied, then the choice fills it.
        WhenShown<Tf_SelectDir>([&](Tf_SelectDir& chooser) {
            dataFieldWhenChosen = Edit(form, "ed_Data")->text();
            chooser.SetFolder(data);
            Press(chooser, "OKBtn");
        });
        Press(form, "b_Data");
        EXPECT_EQ(dataFieldWhenChosen, QString());
        EXPECT_EQ(QDir(Edit(form, "ed_Data")->text()), QDir(data));
        Press(form, "CancelBtn");
    });
    Send(88);
    // The data field held the chosen folder when the form was cancelled, yet the stored option
    // keeps its old value.
    EXPECT_EQ(options_->DataDirectory, QStringLiteral("/zadna/slozka")) << "Storno changes nothing";
}

TEST_F(OptionsDialog, OkStoresTheFoldersStornoNothing)
{
    const QString data = dir_.filePath(QStringLiteral("data"));
    const struct {
        const char* button;
        QString service;
        QString data;
    } cases[] = {
        {"CancelBtn", dir_.filePath(QStringLiteral("znacky")), QStringLiteral("/zadna/slozka")},
        {"OKBtn", dir_.path(), data},
    };
    for (const auto& c : cases) {
        WhenShown<TF_Options>([&](TF_Options& form) {
            Edit(form, "ed_Service")->setText(dir_.path());
            Edit(form, "ed_Data")->setText(data);
            Press(form, c.button);
        });
        Send(88);
        EXPECT_EQ(options_->GetServiceDirectory(), c.service) << c.button;
        EXPECT_EQ(ServiceDirectory(), c.service) << c.button << ": through the setter";
        EXPECT_EQ(options_->DataDirectory, c.data) << c.button;
        EXPECT_EQ(options_->WorkingDirectory, dir_.path()) << c.button;
    }
}

} // namespace
