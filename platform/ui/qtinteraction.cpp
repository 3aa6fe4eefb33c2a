#include "platform/ui/qtinteraction.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QString CaptionOr(const QString& caption, const QString& fallback)
{
    return caption.isEmpty() ? fallback : caption;
}

void Show(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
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
    QMessageBox box(QMessageBox::Question, CaptionOr(caption, QStringLiteral("Dotaz")), text,
                    QMessageBox::NoButton, parent_);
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
    return forSaving ? QFileDialog::getSaveFileName(parent_, caption, startDir, filter)
                     : QFileDialog::getOpenFileName(parent_, caption, startDir, filter);
}

QStringList QtInteraction::ChooseFiles(const QString& caption, const QString& startDir, const QString& filter)
{
    return QFileDialog::getOpenFileNames(parent_, caption, startDir, filter);
}

QString QtInteraction::ChooseDirectory(const QString& caption, const QString& startDir)
{
    return QFileDialog::getExistingDirectory(parent_, caption, startDir);
}

} // namespace platform
