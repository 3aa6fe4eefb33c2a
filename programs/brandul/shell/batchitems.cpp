#include "programs/brandul/shell/batchitems.h"

#include "programs/brandul/shell/batchinteraction.h"
#include "programs/brandul/shell/selectionforms.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace brandul {

namespace {

bool ParseFlag(const QString& value, bool& on)
{
    if (value.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        on = true;
    else if (value.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        on = false;
    else
        return false;
    return true;
}

bool SetButtonState(QAbstractButton& button, const QString& value, QString& chyba)
{
    bool on = false;
    if (!ParseFlag(value, on)) {
        chyba = QStringLiteral("Hodnota \"%1\" pro %2 není TRUE ani FALSE.").arg(value, button.objectName());
        return false;
    }
    if (button.isChecked() == on)
        return true;
    if (on || qobject_cast<QCheckBox*>(&button))
        button.click(); // as the user's click, with its handlers
    else
        button.setChecked(false);
    return true;
}

bool SetComboIndex(QComboBox& combo, const QString& value, QString& chyba)
{
    bool ok = false;
    const int index = value.toInt(&ok);
    if (!ok || index < 0 || index >= combo.count()) {
        chyba = QStringLiteral("Seznam %1 nemá položku %2.").arg(combo.objectName(), value);
        return false;
    }
    combo.setCurrentIndex(index);
    return true;
}

} // namespace

bool SetControl(QWidget& form, const QString& name, const QString& value, QString& chyba)
{
    if (auto* special = dynamic_cast<TBatchControls*>(&form)) {
        chyba.clear();
        if (special->NastavZvlastni(name, value, chyba))
            return chyba.isEmpty();
        if (!chyba.isEmpty())
            return false;
    }
    QObject* control = form.findChild<QObject*>(name);
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->isCheckable())
        return SetButtonState(*button, value, chyba);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(value);
        emit edit->textEdited(value);
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(control)) {
        text->setPlainText(value);
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return SetComboIndex(*combo, value, chyba);
    chyba = QStringLiteral("Formulář %1 nemá ovládací prvek %2.").arg(form.objectName(), name);
    return false;
}

bool RunBatchItem(QWidget& form, TBatchInteraction& answers, const QString& item, QString& chyba)
{
    const qsizetype eq = item.indexOf(QLatin1Char('='));
    if (eq > 0) {
        const QString name = item.left(eq);
        const QString value = item.mid(eq + 1);
        if (name == QLatin1String("radek")) {
            auto* rows = dynamic_cast<TBatchControls*>(&form);
            bool ok = false;
            const int row = value.toInt(&ok);
            if (!rows || !ok || row < 1) {
                chyba = QStringLiteral("Řádek \"%1\" nelze vybrat.").arg(value);
                return false;
            }
            return rows->NastavRadek(row, chyba);
        }
        if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot > 0) {
            answers.AddDialogFill(name.left(dot), name.mid(dot + 1), value);
            return true;
        }
        return SetControl(form, name, value, chyba);
    }
    QObject* control = form.findChild<QObject*>(item);
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
        return true;
    }
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->trigger();
        return true;
    }
    chyba = QStringLiteral("Formulář %1 nemá tlačítko ani položku nabídky %2.").arg(form.objectName(), item);
    return false;
}

} // namespace brandul
