// The batch runs over a form: controls set as a user would, buttons and
// menu items clicked, dialogs filled and answered, print jobs and previews
// written to numbered files, and the exit codes.
#include "programs/brandul/shell/batch.h"
#include "programs/brandul/shell/outputs.h"
#include "programs/brandul/shell/selectionforms.h"
#include "programs/brandul/shell/tests/sampleunit.h"

#include "platform/ini/inifile.h"
#include "platform/print/printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace brandul {
namespace {

// What the test form saw, read after the run.
struct TSeen {
    QString font;
    bool endJob = false;
    bool checked = false;
    QString edited;
    int combo = -1;
    QString dialogText;
    int row = 0;
    bool closed = false;
};
// The forms are created through a registered factory, so a test holds no pointer to them; their
// handlers leave their results here instead.
TSeen g_seen;

class TTestForm final : public TVyberovyFormular {
public:
    // Each child gets an object name, by which the batch items in the tests refer to it.
    explicit TTestForm(QWidget* parent) : TVyberovyFormular(parent)
    {
        setObjectName(QStringLiteral("FVybZkouska"));
        auto* check = new QCheckBox(this);
        check->setObjectName(QStringLiteral("CheckBox1"));
        // Qt emits clicked for a click but not for setChecked, so the flag shows that the box was
        // really clicked.
        connect(check, &QCheckBox::clicked, this, [](bool on) { g_seen.checked = on; });
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("Edit1"));
        connect(edit, &QLineEdit::textChanged, this, [](const QString& t) { g_seen.edited = t; });
        auto* combo = new QComboBox(this);
        combo->setObjectName(QStringLiteral("ComboBox1"));
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // Connected after the items are added, since filling an empty combo box already selects
        // entry 0; combo thus stays -1 until something else is chosen.
        connect(combo, &QComboBox::currentIndexChanged, this, [](int i) { g_seen.combo = i; });
        AddButton("ButTisk", [this] {
            BeginPrintJob(platform::print::TPrinterOrientation::poLandscape);
            platform::print::Printer().Canvas().TextOut(100, 100, QStringLiteral("Zkušební strana"));
            // With the flag off the job stays open, and the next click of this button would draw
            // into the same job.
            FinishPrintAction(endJob_);
        });
        AddButton("ButNahled", [] {
            QImage picture(40, 30, QImage::Format_RGB32);
            picture.fill(Qt::white);
            ShowPreview(picture, QStringLiteral("Náhled"));
        });
        // The dialog exists only while this handler runs, and exec blocks until it is answered. A
        // value for its field therefore has to be given before the item that clicks the button.
        AddButton("ButDialog", [this] {
            QDialog dialog(this);
            dialog.setObjectName(QStringLiteral("TFDotaz"));
            auto* text = new QLineEdit(&dialog);
            text->setObjectName(QStringLiteral("Edit9"));
            auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
            // Both captions are set explicitly, because Qt's standard ones depend on the platform
            // and the translation.
            buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
            buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Storno"));
            connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
            connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(text);
            layout->addWidget(buttons);
            // The text is taken only on acceptance, so an empty dialogText after a run means that
            // the dialog was not accepted with a text.
            if (dialog.exec() == QDialog::Accepted)
                g_seen.dialogText = text->text();
        });
    }
    void Priprav(const TPredaniFormulari& predani) override
    {
        g_seen.font = predani.font;
        // One copy steers ButTisk, the other is for the test to read.
        g_seen.endJob = endJob_ = predani.ukoncovatTisk;
    }
    bool NastavRadek(int radek, QString& chyba) override
    {
        // The form pretends to have three rows: radek=3 is recorded, while radek=4 gets the
        // refusal and message of the base class.
        if (radek > 3)
            return TVyberovyFormular::NastavRadek(radek, chyba);
        g_seen.row = radek;
        return true;
    }

protected:
    void PriZavreni() override { g_seen.closed = true; }

private:
    template <typename F>
    void AddButton(const char* name, F click)
    {
        auto* button = new QPushButton(QString::fromLatin1(name), this);
        button->setObjectName(QString::fromLatin1(name));
        connect(button, &QPushButton::clicked, this, click);
    }
    bool endJob_ = true;
};

class BatchRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The record is global, so what an earlier test left must be wiped. Registering again in
        // each test merely replaces the same factory.
        g_seen = {};
        RegisterSelectionForm(QStringLiteral("FVybZkouska"),
                              [](QWidget* parent) { return std::make_unique<TTestForm>(parent); });
    }
    // The output state lives as long as the process; without this reset, batch mode and its file
    // names would carry over into the next test.
    void TearDown() override { EndBatchOutputs(); }
    int Run(QStringList args)
    {
        // Prepending works backwards: the finished list reads --batch, --data, the sample's data
        // directory, then the test's own arguments.
        args.prepend(unit_.data);
        args.prepend(QStringLiteral("--data"));
        args.prepend(QStringLiteral("--batch"));
        return RunBatch(args, unit_.bin);
    }
    QString Out(const char* name) const { return unit_.dir.path() + QLatin1Char('/') + QLatin1String(name); }
    testing::TSampleUnit unit_;
};

TEST_F(BatchRun, SetsControlsAsAUserAndClosesTheFormLast)
{
    // Written before the run, so that the font can reach the form only through the settings file.
    platform::IniFile(unit_.VzvIni()).WriteString(QStringLiteral("DATABASE"), QStringLiteral("FontHospKnihy"),
                                                  QStringLiteral("Tahoma CE"));
    EXPECT_EQ(Run({QStringLiteral("FVybZkouska"), QStringLiteral("CheckBox1=TRUE"), QStringLiteral("Edit1=12"),
                   QStringLiteral("ComboBox1=2"), QStringLiteral("radek=3")}),
              0);
    EXPECT_EQ(g_seen.font, QStringLiteral("Tahoma CE"));
    EXPECT_TRUE(g_seen.endJob);
    EXPECT_TRUE(g_seen.checked);
    EXPECT_EQ(g_seen.edited, QStringLiteral("12"));
    // The item names the entry by its index from 0, so 2 is the third one, "c".
    EXPECT_EQ(g_seen.combo, 2);
    EXPECT_EQ(g_seen.row, 3);
    EXPECT_TRUE(g_seen.closed);
}

TEST_F(BatchRun, EachJobAndPreviewGoesToItsNumberedFile)
{
    // Each click of ButTisk begins and ends a job of its own, so the two clicks take the numbers 1
    // and 2. Previews are counted separately and begin at 1 as well.
    EXPECT_EQ(Run({QStringLiteral("--pdf"), Out("kniha.pdf"), QStringLiteral("--png"), Out("nahled.png"),
                   QStringLiteral("FVybZkouska"), QStringLiteral("ButTisk"), QStringLiteral("ButTisk"),
                   QStringLiteral("ButNahled"), QStringLiteral("ButNahled")}),
              0);
    for (const char* name : {"kniha.pdf", "kniha-2.pdf", "nahled.png", "nahled-2.png"})
        EXPECT_GT(QFileInfo(Out(name)).size(), 0) << name;
    // A third file would mean that some click had used up more than one number.
    EXPECT_FALSE(QFileInfo::exists(Out("kniha-3.pdf")));
}

TEST_F(BatchRun, AJobLeftOpenIsEndedAtTheEnd)
{
    EXPECT_EQ(Run({QStringLiteral("--pdf"), Out("kniha.pdf"), QStringLiteral("FVybZkouska"),
                   QStringLiteral("ButTisk")}),
              0);
    // A job still open here would be joined by the next print in this process, which would then
    // get no file of its own.
    EXPECT_FALSE(platform::print::Printer().Printing());
    EXPECT_GT(QFileInfo(Out("kniha.pdf")).size(), 0);
}

TEST_F(BatchRun, DialogsAreFilledAndAnswered)
{
    EXPECT_EQ(Run({QStringLiteral("--answer"), QStringLiteral("OK"), QStringLiteral("FVybZkouska"),
                   QStringLiteral("TFDotaz.Edit9=612403,612404"), QStringLiteral("ButDialog")}),
              0);
    EXPECT_EQ(g_seen.dialogText, QStringLiteral("612403,612404"));
    // Both runs share one record; without clearing it the first run's text would still be there
    // for the last check.
    g_seen.dialogText.clear();
    // The same dialog with no --answer: the run has to end with code 3 and must not accept the
    // dialog.
    EXPECT_EQ(Run({QStringLiteral("FVybZkouska"), QStringLiteral("TFDotaz.Edit9=1"), QStringLiteral("ButDialog")}), 3);
    EXPECT_TRUE(g_seen.dialogText.isEmpty());
}

TEST_F(BatchRun, BadItemsAndDataGiveTheirExitCodes)
{
    struct TCase {
        QStringList args;
        int code;
    };
    // An unknown form or option gives 2, and an item that cannot be carried out gives 1.
    // ComboBox1=7 lies beyond the indexes 0 to 2, radek=4 beyond the form's three rows, and
    // radek=x is no number. The last case must succeed with 0.
    const TCase cases[] = {
        {{QStringLiteral("FVybNic")}, 2},
        {{QStringLiteral("FVybZkouska"), QStringLiteral("NicTakovehoJmena")}, 1},
        {{QStringLiteral("FVybZkouska"), QStringLiteral("Nic=1")}, 1},
        {{QStringLiteral("FVybZkouska"), QStringLiteral("CheckBox1=ANO")}, 1},
        {{QStringLiteral("FVybZkouska"), QStringLiteral("ComboBox1=7")}, 1},
        {{QStringLiteral("FVybZkouska"), QStringLiteral("radek=4")}, 1},
        {{QStringLiteral("FVybZkouska"), QStringLiteral("radek=x")}, 1},
        {{QStringLiteral("--neznama"), QStringLiteral("FVybZkouska")}, 2},
        {{QStringLiteral("FVybHkPt"), QStringLiteral("Provevpoty1")}, 0},
    };
    // The arguments are printed with a failure, as the line number is the same for every case.
    for (const TCase& c : cases)
        EXPECT_EQ(Run(c.args), c.code) << c.args.join(QLatin1Char(' ')).toStdString();
    // These two call RunBatch directly, because Run would put in the sample's data directory: the
    // first names neither data nor form, the second a directory the test has not made.
    EXPECT_EQ(RunBatch({QStringLiteral("--batch")}, unit_.bin), 2);
    EXPECT_EQ(RunBatch({QStringLiteral("--batch"), QStringLiteral("--data"), Out("nic"), QStringLiteral("FVybHkPt")},
                       unit_.bin),
              1);
}

TEST_F(BatchRun, TheMainWindowsClosingWritesTheFont)
{
    EXPECT_EQ(Run({QStringLiteral("FVybHkPt"), QStringLiteral("Ed_Font=Verdana CE")}), 0);
    // The file is read again after the run has returned, so the new font must have been written by
    // then.
    EXPECT_EQ(platform::IniFile(unit_.VzvIni()).ReadString(QStringLiteral("DATABASE"), QStringLiteral("FontHospKnihy")),
              QStringLiteral("Verdana CE"));
}

} // namespace
} // namespace brandul
