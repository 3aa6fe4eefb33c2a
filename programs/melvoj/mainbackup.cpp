// "Zálohuj": the unit's data directory packed into ZevloData.zip in a
// backup directory the user picks and PHS.INI remembers.
#include "programs/melvoj/f_main.h"

#include "unit/core/lesnicelek.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "platform/zip/backup.h"
#include "programs/melvoj/unitsession.h"

#include <QDir>

namespace melvoj {

// Packs the open unit's data directory into ZevloData.zip and needs a session. The directory kept
// in PHS.INI seeds the dialog, and an empty answer ends the run before anything is written. The
// choice is stored before packing, so it is remembered even if the archive then fails.
void TMainForm::Backup()
{
    if (!session_) {
        ShowNotYetAvailable();
        return;
    }
    const QString caption = QStringLiteral("Melvoj");
    const QString phsIni = PhsIni();
    // The program directory is the start both when there is no PHS.INI path and when the key has
    // no value.
    const QString remembered =
        phsIni.isEmpty() ? programDirectory_
                         : platform::IniFile(phsIni).ReadString(QStringLiteral("DATABASE"),
                                                                QStringLiteral("AdresarProZalohovani"), programDirectory_);
    const QString chosen =
        platform::Ui().ChooseDirectory(QStringLiteral("Najdi adresář do kterého se bude zálohovat."), remembered);
    if (chosen.isEmpty()) {
        platform::Ui().Inform(QStringLiteral("Zálohování nebude provedeno."), caption);
        return;
    }
    platform::Ui().Inform(chosen, caption);
    if (!phsIni.isEmpty())
        platform::IniFile(phsIni).WriteString(QStringLiteral("DATABASE"), QStringLiteral("AdresarProZalohovani"), chosen);
    // mkpath also creates missing parents, so a path that does not exist yet can be chosen.
    QDir().mkpath(chosen);
    // The main window stays where the user has it.
    const QString archive = QDir(chosen).filePath(QStringLiteral("ZevloData.zip"));
    const platform::zip::TPackResult result =
        platform::zip::PackDirectory(session_->Unit().adresarObecnychDatLHP(), archive);
    // A failure shows its cause; only a complete archive is reported as done.
    if (!result.Ok())
        platform::Ui().Error(QStringLiteral("Zálohování neproběhlo v pořádku. ") + platform::zip::FailureCause(result),
                             caption);
    else
        platform::ReportJobDone({archive}, caption, QStringLiteral("Zálohování provedeno."));
}

} // namespace melvoj
