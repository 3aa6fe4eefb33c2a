/*
 * Prints the stand database as a report, lists that report on screen for inspection, and saves the
 * notebook's stand as a workbook. Printing passes a key range through one shared routine, while
 * showing the report dialog renumbers the pages first and then lists the rows. Both work on the
 * layout kept in program_.Rozvrh. A std::exception from building the report, reading rows or
 * saving ends here as an error box.
 */
#include "programs/pastov/okna/vystupy.h"

#include "programs/pastov/core/poradi.h"
#include "programs/pastov/core/stopa.h"
#include "programs/pastov/okna/prvky.h"
#include "programs/pastov/okna/program.h"
#include "programs/pastov/vystupy/sesit.h"
#include "programs/pastov/vystupy/sestava.h"

#include "platform/print/report/reportpreview.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"

#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>
#include <set>

namespace pastov {

// Builds empty widgets and reads no data; the contents come with showEvent.
TFPastovSest::TFPastovSest(TProgram& program, QWidget* parent) : QDialog(parent), program_(program)
{
    Stopa(QStringLiteral("TFPastovSest.FormCreate"));
    setObjectName(QStringLiteral("FPastovSest"));
    setWindowTitle(QStringLiteral("FPastovSest"));
    resize(900, 500);
    auto* l = new QVBoxLayout(this);
    rozvrh_ = new QLabel(this);
    rozvrh_->setObjectName(QStringLiteral("LRozvrh"));
    rozvrh_->setWordWrap(true);
    l->addWidget(rozvrh_);
    radky_ = new QTableWidget(this);
    radky_->setObjectName(QStringLiteral("DBGrid1"));
    radky_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->addWidget(radky_, 1);
    auto* zavrit = Tlacitko(this, "BZavrit", QStringLiteral("Zavřít"));
    connect(zavrit, &QPushButton::clicked, this, &QDialog::accept);
    l->addWidget(zavrit, 0, Qt::AlignRight);
}

// The lists are refilled at each show, so a reopened window follows the current database.
void TFPastovSest::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    UkazNahled();
}

// Works in two stages with separate error handling: a failed renumbering leaves both parts empty,
// while a failed reading of rows keeps the layout line already shown.
void TFPastovSest::UkazNahled()
{
    rozvrh_->clear();
    radky_->clear();
    radky_->setRowCount(0);
    radky_->setColumnCount(0);
    // An alias, not a copy: the same object is handed to PrecislujPodleSablony below, and a copy
    // taken here would miss what that call changes.
    const TRozvrhSestavy& r = program_.Rozvrh;
    QString sablona;
    try {
        sablona = PrecislujPodleSablony(program_.Db, program_.Adresar, program_.Zapisnik.TiskSKomentarem, program_.Rozvrh);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
        return;
    }
    // Merges the group numbers of headers and footers, sorted and without repeats: headers {1, 2}
    // and footers {2, 3} give groups 1, 2 and 3.
    std::set<int> cisla;
    for (const auto* m : {&r.HlavickaSkupiny, &r.PatickaSkupiny})
        for (const auto& [n, vyska] : *m)
            cisla.insert(n);
    // A group that has just one of the two bands gets height 0 for the other.
    const auto vyska = [](const std::map<int, int>& m, int n) { return m.count(n) ? m.at(n) : 0; };
    QStringList skupiny;
    for (const int n : cisla)
        skupiny << QStringLiteral("skupina %1: hlavička %2, patička %3")
                       .arg(n)
                       .arg(vyska(r.HlavickaSkupiny, n))
                       .arg(vyska(r.PatickaSkupiny, n));
    QStringList sekce;
    for (const int v : r.Sekce)
        sekce << QString::number(v);
    rozvrh_->setText(QStringLiteral("%1: výška stránky %2, horní rezerva %3, dolní rezerva %4, sekce %5; %6")
                         .arg(QFileInfo(sablona).fileName())
                         .arg(r.VyskaStranky)
                         .arg(r.HorniRezerva)
                         .arg(r.DolniRezerva)
                         .arg(sekce.join(QLatin1Char(' ')), skupiny.join(QStringLiteral("; "))));
    // Must follow the renumbering above, so that the rows are listed with the new pages.
    try {
        const TRadkySestavy radky = RadkySestavy(program_.Db, kPrvniKlic, kPosledniKlic);
        radky_->setColumnCount(int(radky.Sloupce.size()));
        radky_->setHorizontalHeaderLabels(radky.Sloupce);
        radky_->setRowCount(int(radky.Radky.size()));
        for (int i = 0; i < int(radky.Radky.size()); ++i)
            for (int j = 0; j < int(radky.Radky[std::size_t(i)].size()); ++j)
                radky_->setItem(i, j, new QTableWidgetItem(radky.Radky[std::size_t(i)][j].toString()));
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

void TFPastovSest::TiskPorostu(int klic)
{
    Tiskni(klic, klic);
}

void TFPastovSest::TiskDatabaze()
{
    Tiskni(kPrvniKlic, kPosledniKlic);
}

// The preview opens inside the callback, while the report passed by reference exists. Its parent
// is the dialog's own parent, because the dialog is not shown when printing.
void TFPastovSest::Tiskni(int od, int do_)
{
    try {
        PripravSestavu(program_.Db, program_.Adresar, program_.Zapisnik.TiskSKomentarem, od, do_, program_.Rozvrh,
                       [this](platform::print::TReport& r) { platform::print::ShowReportPreview(r, parentWidget()); });
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
    }
}

// The explicit hide() keeps this child widget from appearing together with its parent.
TFFormOne::TFFormOne(TProgram& program, QWidget* parent) : QWidget(parent), program_(program)
{
    Stopa(QStringLiteral("TFFormOne.FormCreate"));
    setObjectName(QStringLiteral("FFormOne"));
    setWindowTitle(QStringLiteral("Tabulka výsledků"));
    hide();
}

void TFFormOne::VyplnSesit(const QString& plocha, const QString& zakmeneni, const std::vector<QStringList>& mrizka)
{
    const TStavZapisniku& z = program_.Zapisnik;
    TObsahSesitu obsah;
    // A pointer into the notebook, not a copy, so the stand must stay unchanged until the workbook
    // is built.
    obsah.Porost = &z.Porost;
    obsah.SirkaTlSt = z.SirkaTlSt();
    obsah.PrvniTlSt = z.PrvniTlSt();
    obsah.PocTlStForm = z.PocTlStForm();
    obsah.Plocha = plocha;
    obsah.Zakmeneni = zakmeneni;
    obsah.Mrizka = mrizka;
    // The question starts in the folder of the last workbook (kept in Pastov.INI).
    const QFileInfo navrh(
        NavrhSesitu(program_.AdresarSesitu, program_.Adresar, z.Porost.KodPorostu.isEmpty() ? z.Porost.Klic() : z.Porost.KodPorostu));
    // The proposed file name comes from the stand code, or from Klic() when the code is empty.
    const QString soubor =
        platform::ChooseRememberedFile({program_.Ini(), QStringLiteral("Sesit")}, QStringLiteral("Uložení zápisníku a souhrnu do excelu"),
                                       navrh.absolutePath(), QStringLiteral("Sešit Excelu (*.xlsx)"), true, navrh.fileName());
    if (soubor.isEmpty()) {
        platform::Ui().Inform(QStringLiteral(" Uložení do excelu NEPROBĚHLO !!!"));
        return;
    }
    // Remembered before saving, so the folder is kept even if the save fails; a cancelled choice
    // leaves it as it was.
    program_.AdresarSesitu = QFileInfo(soubor).absolutePath();
    try {
        // The pastov:: qualifier is needed, since the bare name would find this method instead of
        // the free function.
        pastov::VyplnSesit(obsah).Save(soubor);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()));
        return;
    }
    platform::ReportJobDone({soubor});
}

} // namespace pastov
