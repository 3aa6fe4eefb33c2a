/*
 * Shows a report in a modal preview from inside the callback of SestavSestavu, so the report is
 * displayed while the call that built it is still running.
 */
#include "programs/sorvek/lists/preview.h"

#include "platform/print/report/reportpreview.h"

namespace sorvek {

bool NahledSestavy(const QString& sestava, const TParametrySestav& p, QWidget* rodic, QString& chyba)
{
    bool ukazano = true;
    const bool sestaveno = SestavSestavu(
        sestava, p,
        [&](platform::print::TReport& r) {
            // The callback returns nothing, so a failed Prepare leaves its message in chyba and
            // clears ukazano, which turns the answer to false even when sestaveno is true.
            try {
                r.Prepare();
            } catch (const std::exception& e) {
                chyba = QString::fromUtf8(e.what());
                ukazano = false;
                return;
            }
            const TFormularSestavy f = FormularSestavy(sestava);
            platform::print::TReportPreview nahled(r, rodic);
            nahled.setObjectName(f.Jmeno);
            nahled.setWindowTitle(f.Titulek);
            nahled.setWindowState(nahled.windowState() | Qt::WindowMaximized);
            nahled.exec();
        },
        chyba);
    return sestaveno && ukazano;
}

} // namespace sorvek
