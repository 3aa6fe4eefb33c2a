// The print window TFRelTel over the printed stand report.
#include "programs/davudere/tisk.h"
#include "programs/davudere/ui/okna.h"

#include "platform/print/report/reportpreview.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>

#include <exception>

namespace davudere {

TFRelTel::TFRelTel(TDavudere& program, QWidget* parent)
    : QWidget(parent, Qt::Window), program_(program), strankovani_(new TFHlasTis(this))
{
    setObjectName(QStringLiteral("FRelTel"));
    setWindowTitle(QStringLiteral("Tisk"));
}

// The member hides the free function of the same name, so the call below has to be qualified with
// the namespace. What the report throws as std::exception ends as a message on the screen.
void TFRelTel::PrintStand(bool komentar, int klic, QWidget* okno)
{
    try {
        davudere::PrintStand(program_, komentar, klic,
                             [okno](platform::print::TReport& r) { platform::print::ShowReportPreview(r, okno); });
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

void TFRelTel::PrintAllStands(bool komentar, QWidget* okno)
{
    try {
        strankovani_->show();
        // The numbering runs in this same thread, so without this call the window just shown would
        // stay unpainted until it is over.
        QCoreApplication::processEvents();
        NumberPages(program_.Tabulky, SablonaSestavy(program_, komentar));
        strankovani_->hide();
        PouzijSestavu(program_, komentar, 0, kVsechnyKlice,
                      [okno](platform::print::TReport& r) { platform::print::ShowReportPreview(r, okno); });
    } catch (const std::exception& e) {
        // The exception may come from the numbering, with the window still up, or from the report
        // after it was hidden; hiding it twice changes nothing.
        strankovani_->hide();
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

} // namespace davudere
