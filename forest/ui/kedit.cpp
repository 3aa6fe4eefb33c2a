/*
 * Recognises the Enter key for the edit controls and carries text between a control and one field
 * of a table's current row; the field is looked up by name on each call, so Pripoj may run before
 * the table is opened.
 */
#include "forest/ui/kedit.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <QKeyEvent>

#include <exception>

namespace forest::ui {

bool JeEnter(const QKeyEvent* event)
{
    const int klavesa = event->key();
    // Shift and the keypad flag are let through, since Qt sets KeypadModifier for the keypad's
    // Enter; Ctrl or Alt disqualifies the key.
    return (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

void TPoleTabulky::Pripoj(platform::db::TTable* tabulka, const QString& pole)
{
    tabulka_ = tabulka;
    pole_ = pole;
}

QString TPoleTabulky::Text() const
{
    if (!tabulka_ || !tabulka_->Active() || tabulka_->IsEmpty())
        return {};
    platform::db::TField* pole = tabulka_->FindField(pole_);
    return pole ? pole->AsString() : QString();
}

bool TPoleTabulky::Zapis(const QString& text)
{
    if (!tabulka_ || !tabulka_->Active())
        return false;
    platform::db::TField* pole = tabulka_->FindField(pole_);
    if (!pole)
        return false;
    if (pole->AsString() == text)
        return true;
    try {
        tabulka_->Edit();
        pole->SetAsString(text);
        tabulka_->Post();
        return true;
    } catch (const std::exception& e) {
        // A failed Post can leave the row in edit state; Cancel drops the change before the
        // message is shown.
        if (tabulka_->State() != platform::db::TDataSetState::dsBrowse)
            tabulka_->Cancel();
        platform::Ui().Error(QStringLiteral("Hodnotu pole %1 se nepodařilo zapsat: %2")
                                 .arg(pole_, QString::fromUtf8(e.what())));
        return false;
    }
}

} // namespace forest::ui
