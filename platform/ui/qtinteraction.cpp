#include "platform/ui/qtinteraction.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>
#include <QFontMetrics>
#include <QScreen>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QString CaptionOr(const QString& caption, const QString& fallback)
{
    return caption.isEmpty() ? fallback : caption;
}

// Where a file or folder question opens: the place given when it is there
// (a file's own folder when the file is not), else its nearest folder that
// is; without any place, or with only the root left, the user's home.
QString StartPlace(const QString& start)
{
    if (start.isEmpty())
        return QDir::homePath();
    const QFileInfo given(start);
    if (given.exists())
        return given.isDir() && given.absoluteFilePath() == QDir::rootPath() ? QDir::homePath() : start;
    QDir dir(given.absolutePath());
    while (!dir.exists() && !dir.isRoot() && dir.cdUp()) {
    }
    if (!dir.exists() || dir.isRoot())
        return QDir::homePath();
    // A file that is not there yet keeps its name in the folder that is.
    return given.fileName().isEmpty() ? dir.path() : dir.filePath(given.fileName());
}

// The title a box's title bar shows. Qt puts the application's display
// name, when the program has set one, after every window's own title
// ("Informace — Zevlo - Manager 2003"), but a message box makes itself only
// as wide as its own title; a window manager then shortens the whole title
// in the middle ("Informa… er 2003"). The box given the whole title sizes
// itself for it, and Qt, finding the name already at its end, adds nothing.
QString WholeTitle(const QString& caption)
{
    const QString name = QGuiApplication::applicationDisplayName();
    if (name.isEmpty() || name == QCoreApplication::applicationName() || caption.endsWith(name))
        return caption;
    return caption + QStringLiteral(" \u2014 ") + name;
}

// The message box wraps its text at about this width.
constexpr int kTextWidth = 500;

// Puts the text into the box so that the box stays within the screen: a
// text too tall for it shows its beginning, and the whole text scrolls in
// the box's details.
void SetText(QMessageBox& box, QWidget* parent, const QString& text)
{
    QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const int room = screen ? screen->availableGeometry().height() / 3 : 250;
    const QFontMetrics metrics(box.font());
    const auto height = [&](const QString& t) {
        return metrics.boundingRect(QRect(0, 0, kTextWidth, 1 << 20), Qt::TextWordWrap, t).height();
    };
    if (height(text) <= room) {
        box.setText(text);
        return;
    }
    // The longest beginning (cut at a blank) that fits the room.
    qsizetype fits = 0;
    for (qsizetype low = 0, high = text.size(); low <= high;) {
        const qsizetype middle = (low + high) / 2;
        if (height(text.left(middle) + QStringLiteral(" …")) <= room) {
            fits = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    const qsizetype blank = text.lastIndexOf(QLatin1Char(' '), fits);
    box.setText(text.left(blank > fits / 2 ? blank : fits) + QStringLiteral(" …"));
    box.setDetailedText(text);
}

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, WholeTitle(caption), QString(), QMessageBox::NoButton, parent);
    SetText(box, parent, text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

void QtInteraction::Inform(const QString& text, const QString& caption)
{
    Show(parent_, QMessageBox::Information, CaptionOr(caption, QStringLiteral("Informace")), text);
}

void QtInteraction::Warn(const QString& text, const QString& caption)
{
    Show(parent_, QMessageBox::Warning, CaptionOr(caption, QStringLiteral("Upozornění")), text);
}

void QtInteraction::Error(const QString& text, const QString& caption)
{
    Show(parent_, QMessageBox::Critical, CaptionOr(caption, QStringLiteral("Chyba")), text);
}

Answer QtInteraction::Ask(const QString& text, Buttons buttons, Answer defaultAnswer, const QString& caption)
{
    QMessageBox box(QMessageBox::Question, WholeTitle(CaptionOr(caption, QStringLiteral("Dotaz"))), QString(),
                    QMessageBox::NoButton, parent_);
    SetText(box, parent_, text);
    QList<std::pair<QPushButton*, Answer>> map;
    auto add = [&](const QString& label, QMessageBox::ButtonRole role, Answer a) {
        QPushButton* b = box.addButton(label, role);
        b->setObjectName(label);
        map.append({b, a});
        if (a == defaultAnswer)
            box.setDefaultButton(b);
    };
    switch (buttons) {
    case Buttons::OkCancel:
        add(QStringLiteral("OK"), QMessageBox::AcceptRole, Answer::Ok);
        add(QStringLiteral("Storno"), QMessageBox::RejectRole, Answer::Cancel);
        break;
    default:
        add(QStringLiteral("Ano"), QMessageBox::YesRole, Answer::Yes);
        add(QStringLiteral("Ne"), QMessageBox::NoRole, Answer::No);
        if (buttons == Buttons::YesNoAll) {
            add(QStringLiteral("Ano všem"), QMessageBox::YesRole, Answer::YesToAll);
            add(QStringLiteral("Ne všem"), QMessageBox::NoRole, Answer::NoToAll);
        }
        if (buttons == Buttons::YesNoCancel)
            add(QStringLiteral("Storno"), QMessageBox::RejectRole, Answer::Cancel);
        break;
    }
    box.exec();
    for (const auto& [button, answer] : map)
        if (box.clickedButton() == button)
            return answer;
    return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

bool QtInteraction::AskText(const QString& prompt, QString& value, const QString& caption)
{
    bool ok = false;
    const QString t = QInputDialog::getText(parent_, CaptionOr(caption, QStringLiteral("Zadání")), prompt,
                                            QLineEdit::Normal, value, &ok);
    if (ok)
        value = t;
    return ok;
}

QString QtInteraction::ChooseFile(const QString& caption, const QString& startDir, const QString& filter,
                                  bool forSaving)
{
    return forSaving ? QFileDialog::getSaveFileName(parent_, caption, StartPlace(startDir), filter)
                     : QFileDialog::getOpenFileName(parent_, caption, StartPlace(startDir), filter);
}

QStringList QtInteraction::ChooseFiles(const QString& caption, const QString& startDir, const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent_, caption, StartPlace(startDir), filter);
}

QString QtInteraction::ChooseDirectory(const QString& caption, const QString& startDir)
{
    return QFileDialog::getExistingDirectory(parent_, caption, StartPlace(startDir));
}

} // namespace platform
