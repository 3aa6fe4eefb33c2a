// Qt's own dialogs speak Czech once the program loaded Qt's translations.
#include "platform/ui/qttranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(QtTranslations, FileDialogShowsCzechTexts)
{
    ASSERT_TRUE(platform::InstallQtTranslations(*qApp));
    EXPECT_TRUE(platform::InstallQtTranslations(*qApp)); // a second call changes nothing
    QFileDialog dialog(nullptr, QStringLiteral("Otevřít"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QStringList texts;
    for (QAbstractButton* b : buttons->buttons())
        texts << b->text().remove(QLatin1Char('&'));
    EXPECT_TRUE(texts.contains(QStringLiteral("Zrušit"))) << texts.join(", ").toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Otevřít"))) << texts.join(", ").toStdString();
    QStringList labels;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        labels << l->text();
    for (const char* english : {"Look in:", "File name:", "Files of type:"})
        EXPECT_FALSE(labels.contains(QLatin1String(english))) << english;
}
