/*
 * Runs the table search with the file-search window as its chooser. Both entry points go through
 * VOkne and differ only in the table description they pass.
 */
#include "unit/services/vyhledanitabulekui.h"

#include "forest/ui/vyhlsoub.h"
#include "platform/fs/paths.h"
#include "unit/services/vyhledanitabulek.h"

namespace forest::ui {

namespace {

QString VOkne(const THledanaTabulka& tabulka, const QString& adresarProgramu)
{
    return VyhledejTabulku(tabulka, adresarProgramu.isEmpty() ? platform::ProgramDir() : adresarProgramu,
                           [](const QString& start, const QString& titulek, const QString& maska) {
                               // The window reports a cancel as kNicSeNavybralo, but
                               // VyhledejTabulku recognises one only by the empty text.
                               const QString vybrany = VyberAdresarDleMasky(start, titulek, maska, true);
                               return vybrany == kNicSeNavybralo ? QString() : vybrany;
                           });
}

} // namespace

QString VyhledejNavrat(const QString& adresarProgramu) { return VOkne(TabulkaNavratu(), adresarProgramu); }
QString VyhledejPrekryvParcel(const QString& adresarProgramu) { return VOkne(TabulkaPrekryvuParcel(), adresarProgramu); }

} // namespace forest::ui
