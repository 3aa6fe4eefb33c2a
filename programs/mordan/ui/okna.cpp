/*
 * Runs the recapitulation from a button and shows the resulting workbook. TFMMordan::Vypocet walks
 * the unit with THakyMordan, which fills the table, finishes the table and has ZapisSestavy build
 * and save the workbook from it. The TSestavy that comes back is moved into a modal TFRVystup,
 * which keeps the workbook for as long as it is shown.
 */
#include "programs/mordan/ui/okna.h"

#include "programs/mordan/rekapitulace.h"

#include "dialogs/launch/launch.h"
#include "forest/model/unittree.h"
#include "platform/office/sheetview.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace mordan {

namespace {

const QString kTitulek = QStringLiteral("Mordanitulace hospodářské knihy");

using ctenidat::Tlacitko;

} // namespace

TFRVystup::TFRVystup(TSestavy sestavy, QWidget* parent) : QDialog(parent), sesit_(std::move(sestavy.Sesit))
{
    setObjectName(QStringLiteral("FRVystup"));
    setWindowTitle(QDir::toNativeSeparators(sestavy.Cesta));
    // The view is built over the member, because sestavy.Sesit has already been moved from; only
    // sestavy.Cesta is still usable in this constructor.
    auto* kniha = new platform::office::TSheetView(sesit_);
    kniha->setObjectName(QStringLiteral("F1Book1"));
    QPushButton* konec = Tlacitko(QStringLiteral("&Konec"), "BKonecVystupu");
    connect(konec, &QPushButton::clicked, this, &QDialog::accept);
    auto* dole = new QHBoxLayout;
    dole->addStretch();
    dole->addWidget(konec);
    auto* l = new QVBoxLayout(this);
    l->addWidget(kniha, 1);
    l->addLayout(dole);
    resize(760, 520);
}

TFMMordan::TFMMordan(QString adresarProgramu, QString zdroj, QWidget* parent)
    : TOknoCteni(std::move(adresarProgramu), std::move(zdroj), true, parent)
{
    setObjectName(QStringLiteral("FMMordan"));
    setWindowTitle(kTitulek);
    auto* panel = new QWidget;
    BVypocet = Tlacitko(QStringLiteral("&Výpočet"), "BVypocet");
    QPushButton* konec = Tlacitko(QStringLiteral("&Konec"), "BKonec");
    QPushButton* oProgramu = Tlacitko(QStringLiteral("O programu"), "BOProgramu");
    auto* l = new QHBoxLayout(panel);
    for (QPushButton* b : {BVypocet, konec, oProgramu})
        l->addWidget(b);
    setCentralWidget(panel);
    connect(BVypocet, &QPushButton::clicked, this, &TFMMordan::Vypocet);
    connect(konec, &QPushButton::clicked, this, &QWidget::close);
    connect(oProgramu, &QPushButton::clicked, this, [] { dialogs::SpustZitmar(); });
}

void TFMMordan::Vypocet()
{
    QStringList zpravy;
    // Filled only at the end of the job, so it stays empty when the run does not get that far; the
    // check of spusten has to come before any use of it.
    std::optional<TSestavy> sestavy;
    const bool spusten = Spust(BVypocet, [&] {
        ctenidat::TVysledkovaTabulka tabulka(adresare_.Tabulky, QStringLiteral("TMORDAN.DB"), PoleTabulky);
        THakyMordan haky(tabulka.Tabulka(), celek_->LHC()->LHC_KOD, celek_->LHC()->LHC_NAZ);
        cteni_.ProjdiCelek(*celek_, haky, zpravy);
        // The table must be in place before ZapisSestavy, which reads it back to build the
        // workbook.
        tabulka.Dokonci();
        sestavy = ZapisSestavy(haky);
    });
    if (!spusten)
        return;
    if (!zpravy.isEmpty())
        platform::Ui().Warn(zpravy.join(QLatin1Char('\n')), kTitulek);
    platform::ReportJobDone({QDir(adresare_.Tabulky).filePath(QStringLiteral("TMORDAN.DB")), sestavy->Cesta}, kTitulek);
    // The path is taken for the report above, before the move. exec returns only once the window
    // is closed, so the temporary lives long enough.
    TFRVystup(std::move(*sestavy), this).exec();
}

} // namespace mordan
