/*
 * Asks for the login in one modal form and tries to connect until it succeeds or the form is
 * cancelled; the same form object serves each attempt, which is why the typed values are still
 * there next time.
 */
#include "dialogs/lhpdb/prihlaseni.h"

#include "dialogs/forms/databaseforms.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/ui/interaction.h"

#include <QLineEdit>

namespace dialogs {

bool PripojDatabazi(platform::db::TServerDatabase& db, const platform::db::TSession& session, const QString& uzivatel,
                    const QString& alias, QWidget* rodic)
{
    if (db.Connected())
        return true;
    TFVybBase form(rodic);
    form.setWindowTitle(QStringLiteral("Vyběr database LHP :"));
    form.EUserName->setText(uzivatel);
    form.EAlias->setText(alias);
    while (form.exec() == QDialog::Accepted && form.Potvrzeno) {
        platform::db::TServerAlias a;
        QString chyba;
        // The alias read and the connection both report through chyba, so the one message below
        // explains either failure.
        if (platform::db::ReadServerAlias(session, form.EAlias->text().trimmed(), a, chyba)) {
            a.UserName = form.EUserName->text().trimmed();
            const bool ok = db.Connect(a, form.EPassword->text(), chyba);
            if (ok) {
                form.EPassword->clear();
                return true;
            }
        }
        platform::Ui().Error(chyba);
        platform::Ui().Warn(QStringLiteral("Databázi nelze připojit. Zkuste to znovu."));
    }
    form.EPassword->clear();
    return db.Connected();
}

} // namespace dialogs
