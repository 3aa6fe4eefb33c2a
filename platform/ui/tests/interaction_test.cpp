/*
 * Checks the scripted interaction through Ui() and the Qt one through real windows. The Qt calls
 * block in a modal event loop, so each test first queues a zero timer; its callback runs inside
 * that loop, reads the open window, and closes it so that the call returns. Values are captured by
 * reference and compared after the window is gone. The tests need a running QApplication and a
 * screen.
 */
#include "platform/ui/qtinteraction.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform;

TEST(Interaction, ScriptedAnswersAndRecords)
{
    // The constructor installs the object, so the Ui() calls below reach it, and the destructor
    // restores the quiet implementation.
    ScriptedInteraction ui;
    ui.QueueAnswer(Answer::No);
    ui.QueueText("LHC 1");
    EXPECT_FALSE(Ui().AskYesNo("Uložit?"));
    EXPECT_TRUE(Ui().AskYesNo("Znovu?")); // queue empty: the default
    QString value;
    EXPECT_TRUE(Ui().AskText("Název:", value));
    EXPECT_EQ(value, "LHC 1");
    Ui().Error("Soubor nelze otevřít");
    // Both questions are recorded, the one answered from the queue and the one answered by
    // default.
    EXPECT_EQ(ui.Texts("ask"), (QStringList{"Uložit?", "Znovu?"}));
    EXPECT_EQ(ui.Texts("error"), QStringList{"Soubor nelze otevřít"});
}

TEST(Interaction, QtQuestionHasCzechButtonsAndDefault)
{
    QtInteraction qt;
    QStringList labels;
    QString defaultLabel;
    // The timer must be set before Ask, which does not return until a button is pressed.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            labels.append(b->text());
        defaultLabel = box->defaultButton()->text();
        // Ask gives each button its label as object name, which is what findChild looks for here.
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("Ano všem")), Qt::LeftButton);
    });
    EXPECT_EQ(qt.Ask("Přepsat?", Buttons::YesNoAll, Answer::No), Answer::YesToAll);
    // The order of buttons() is not part of what is tested, so the labels are sorted before they
    // are compared.
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"Ano", "Ano všem", "Ne", "Ne všem"}));
    EXPECT_EQ(defaultLabel, "Ne");
}

namespace {

// An interaction that offers only the single file choice.
class SingleFileInteraction final : public Interaction {
public:
    // Returned by ChooseFile; left empty, it stands for a cancelled choice.
    QString file;
    void Inform(const QString&, const QString&) override {}
    void Warn(const QString&, const QString&) override {}
    void Error(const QString&, const QString&) override {}
    Answer Ask(const QString&, Buttons, Answer a, const QString&) override { return a; }
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString&, const QString&, bool) override { return file; }
    QString ChooseDirectory(const QString&, const QString&) override { return {}; }
};

} // namespace

TEST(Interaction, SeveralFilesAreChosenAtOnce)
{
    ScriptedInteraction ui;
    ui.QueuePaths({"/d/b.tlh", "/d/a.tlh"});
    // The paths come back in the order queued, b before a, not sorted.
    EXPECT_EQ(Ui().ChooseFiles("Vyber", "/d", "*.tlh"), (QStringList{"/d/b.tlh", "/d/a.tlh"}));
    EXPECT_TRUE(Ui().ChooseFiles("Vyber", "/d", "*.tlh").isEmpty()); // nothing queued: cancelled
    EXPECT_EQ(ui.Texts("files"), (QStringList{"Vyber", "Vyber"}));

    // Without a multiple choice the one file chosen, or nothing.
    SingleFileInteraction single;
    // Called on the object itself, since this class does not install itself and Ui() is still the
    // scripted one. The inherited ChooseFiles turns the empty path into an empty list, not a list
    // with one empty string.
    EXPECT_TRUE(single.ChooseFiles("Vyber", "/d", "*.tlh").isEmpty());
    single.file = "/d/a.tlh";
    EXPECT_EQ(single.ChooseFiles("Vyber", "/d", "*.tlh"), QStringList{"/d/a.tlh"});
}

// A message as long as a list of 1600 numbers opens no taller than the
// screen; its whole text stays in the box's details. A short one is shown
// as it is.
TEST(Interaction, LongMessageStaysWithinTheScreen)
{
    // The numbers alone make 5293 digits (9 + 180 + 2700 + 2404), and 1599 separators of two
    // characters bring the list to 8491 characters.
    QStringList numbers;
    for (int i = 1; i <= 1600; ++i)
        numbers << QString::number(i);
    const QString longText = QStringLiteral("Cílový zdroj X již obsahuje oddělení %1; převod nebyl proveden.")
                                 .arg(numbers.join(QStringLiteral(", ")));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    struct TCase {
        QString text;
        bool shortened;
    };
    for (const TCase& c : {TCase{longText, true}, TCase{QStringLiteral("Oddělení uloženo."), false}}) {
        QtInteraction qt;
        QRect shown;
        QString text, details;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // The frame geometry includes the title bar and borders where the platform reports
            // them, so the whole window is measured, not just its contents.
            shown = box->frameGeometry();
            text = box->text();
            details = box->detailedText();
            // Closes the box without a click on its button, which is enough because Error returns
            // nothing.
            box->accept();
        });
        qt.Error(c.text);
        EXPECT_LE(shown.height(), area.height());
        EXPECT_TRUE(area.contains(shown)) << shown.y() << "+" << shown.height();
        if (c.shortened) {
            EXPECT_LT(text.size(), c.text.size());
            EXPECT_TRUE(text.endsWith(QStringLiteral(" …")));
            // The two characters taken off are the blank and the ellipsis that SetText adds; what
            // is left must be an unchanged beginning of the message.
            EXPECT_TRUE(c.text.startsWith(text.chopped(2)));
            EXPECT_EQ(details, c.text);
        } else {
            EXPECT_EQ(text, c.text);
            EXPECT_TRUE(details.isEmpty());
        }
    }
}

// A program that names itself (Qt puts the name after every window title)
// gets message boxes whose title bar holds their whole title with the
// name; without a name the title is the box's own.
TEST(Interaction, MessageBoxTitleIsShownWhole)
{
    struct TCase {
        QString name;
        QString caption;
        QString title;
    };
    // The last case sets an empty name. Qt then reports the application's plain name as the
    // display name, and WholeTitle leaves the caption alone when the two are equal.
    const TCase cases[] = {
        {QStringLiteral("Zevlo - Manager 2003"), QString(), QStringLiteral("Informace \u2014 Zevlo - Manager 2003")},
        {QStringLiteral("Zevlo - Manager 2003"), QStringLiteral("Kopírování"),
         QStringLiteral("Kopírování \u2014 Zevlo - Manager 2003")},
        {QString(), QString(), QStringLiteral("Informace")},
    };
    for (const TCase& c : cases) {
        QGuiApplication::setApplicationDisplayName(c.name);
        // Inform and Ask build their boxes separately, so each case runs through both.
        for (const bool question : {false, true}) {
            QtInteraction qt;
            QString title;
            int width = 0;
            QTimer::singleShot(0, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                title = box->windowTitle();
                width = box->width();
                box->reject();
            });
            if (question)
                qt.Ask(QStringLiteral("Ano?"), Buttons::YesNo, Answer::No, c.caption);
            else
                qt.Inform(QStringLiteral("Hotovo."), c.caption);
            // The cases hold the titles for Inform. Without a caption Ask falls back to a
            // different word, so "Informace — Zevlo - Manager 2003" becomes "Dotaz — Zevlo -
            // Manager 2003"; a given caption is the same for both.
            const QString expected = question && c.caption.isEmpty()
                                         ? QString(c.title).replace(QStringLiteral("Informace"), QStringLiteral("Dotaz"))
                                         : c.title;
            EXPECT_EQ(title, expected);
            const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
            // Compares the box with the title's text width alone, in the font Qt keeps for such
            // title bars; window buttons are not counted.
            EXPECT_GE(width, titleFont.horizontalAdvance(expected)) << expected.toStdString();
        }
    }
    // The display name belongs to the whole process and would otherwise carry over into later
    // tests.
    QGuiApplication::setApplicationDisplayName(QString());
}

// A folder question opens where it is told when that folder is there, in
// the nearest folder that is when it is not, and in the home folder
// without any place or with only the root left — never at "/".
TEST(Interaction, FolderQuestionOpensInAFolderThatIsThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // In the second case neither level exists: the search starts at "chybi", climbs once and stops
    // at the temporary folder. The last case climbs from "/neni-tu-nic" to the root, which is
    // replaced by the home folder, as is the root given directly.
    const struct {
        QString Given;
        QString Opened;
    } cases[] = {
        {dir.path(), dir.path()},
        {dir.filePath("chybi/hloubeji"), dir.path()},
        {QString(), QDir::homePath()},
        {QStringLiteral("/"), QDir::homePath()},
        {QStringLiteral("/neni-tu-nic/ani-tady"), QDir::homePath()},
    };
    QtInteraction qt;
    for (const auto& c : cases) {
        QString opened;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            opened = dialog->directory().absolutePath();
            dialog->reject();
        });
        // The dialog was rejected, so the result must be empty, wherever it opened.
        EXPECT_TRUE(qt.ChooseDirectory(QStringLiteral("Složka"), c.Given).isEmpty());
        // Canonical paths make the comparison hold when the temporary or home folder is reached
        // through a symbolic link.
        EXPECT_EQ(QDir(opened).canonicalPath(), QDir(c.Opened).canonicalPath()) << c.Given.toStdString();
    }
}
