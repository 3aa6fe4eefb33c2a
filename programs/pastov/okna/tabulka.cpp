/*
 * Shows the notebook's stand as a summary grid, takes the area and the table stocks typed there,
 * recomputes the summary and stores the stand. The grid and the area edit feed the computation:
 * Zobraz fills them from the stand, Vypocitej reads them back into it, computes and refills the
 * grid. Printing and the workbook refuse to run without a computed summary. The stand lives in the
 * shared notebook, so the description dialog changes the same data and the edits are refreshed
 * after it.
 */
#include "programs/pastov/okna/tabulka.h"

#include "programs/pastov/core/mrizka.h"
#include "programs/pastov/core/souhrn.h"
#include "programs/pastov/core/stopa.h"
#include "programs/pastov/core/texty.h"
#include "programs/pastov/okna/porosty.h"
#include "programs/pastov/okna/program.h"
#include "programs/pastov/okna/prvky.h"
#include "programs/pastov/okna/vystupy.h"

#include "platform/ini/inifile.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QCheckBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pastov {
namespace {

// Grid column, counted from 0, that Vypocitej reads back as table stocks; it has to stay in step
// with the columns MrizkaSouhrnu delivers.
constexpr int kSloupecTabZasoby = 7;

} // namespace

TTabulka::TTabulka(TProgram& program, TFPastovSest& sestava, TFFormOne& sesit, TFPopisPor& popis, QWidget* parent)
    : QDialog(parent), program_(program), sestava_(sestava), sesit_(sesit), popis_(popis)
{
    Stopa(QStringLiteral("TTabulka.AfterCreate - begin"));
    setObjectName(QStringLiteral("Tabulka"));
    setWindowTitle(QStringLiteral(" Souhrn "));
    mrizka_ = new QTableWidget(this);
    mrizka_->setObjectName(QStringLiteral("Telegram"));
    mrizka_->setColumnCount(11);
    Stopa(QStringLiteral("TTabulka.AfterCreate - With Telegram.rows[0]"));
    mrizka_->setHorizontalHeaderLabels(HlavickaSouhrnu());
    const int sirky[] = {42, 31, 56, 54, 29, 30, 47, 63, 79, 81, 79};
    for (int i = 0; i < 11; ++i)
        mrizka_->setColumnWidth(i, sirky[i] + 10);
    // Only the table stocks of the species rows can be edited.
    connect(mrizka_, &QTableWidget::currentCellChanged, this, [this](int radek, int sloupec) {
        const int druhu = int(program_.Zapisnik.Porost.Dreviny.size());
        // Sends the selection back to the stocks column on the nearest species row: with 3
        // species, a click on row 5, column 2 lands on row 2, column 7. The move raises the signal
        // again, but the second pass finds an allowed cell and stops. The inner max keeps the row
        // at 0 when the stand has no species.
        if (radek >= 0 && (sloupec != kSloupecTabZasoby || radek >= druhu))
            mrizka_->setCurrentCell(std::min(std::max(radek, 0), std::max(druhu - 1, 0)), kSloupecTabZasoby);
    });
    plocha_ = new QLineEdit(this);
    plocha_->setObjectName(QStringLiteral("Edit1"));
    zakmeneni_ = new QLineEdit(this);
    zakmeneni_->setObjectName(QStringLiteral("Edit2"));
    zakmeneni_->setReadOnly(true);
    koment_ = new QCheckBox(QStringLiteral("S komentářem"), this);
    koment_->setObjectName(QStringLiteral("CBSKoment"));
    connect(koment_, &QCheckBox::clicked, this, [this](bool c) { program_.Zapisnik.TiskSKomentarem = c; });
    auto* oznaceni = new QHBoxLayout;
    const std::pair<const char*, const char*> edity[] = {{"ELHC_KOD", "LHC_KOD"}, {"EODD", "ODD"}, {"EDilec", "DIL"},
                                                         {"EPor", "POR"},          {"EPSK", "PSK"}, {"EEtaz", "ETAZ"}};
    for (const auto& [jmeno, popisek] : edity) {
        QLineEdit* e = Edit(this, jmeno, true);
        oznaceni->addWidget(new QLabel(QLatin1String(popisek), this));
        oznaceni->addWidget(e);
        oznaceni_.push_back(e);
    }
    auto* vypocet = Tlacitko(this, "BVypocet", QStringLiteral("Výpočet a uložení do databáze"));
    auto* tisk = Tlacitko(this, "BTisk", QStringLiteral("Tisk"));
    auto* excel = Tlacitko(this, "VystExcel", QStringLiteral("Výstup do excelu"));
    auto* navrat = Tlacitko(this, "Button1", QStringLiteral("Návrat"));
    auto* popisTl = Tlacitko(this, "BPopis", QStringLiteral("Popis prorostu"));
    connect(vypocet, &QPushButton::clicked, this, &TTabulka::Vypocitej);
    connect(tisk, &QPushButton::clicked, this, [this] {
        if (!program_.Zapisnik.Porost.Souhrn)
            platform::Ui().Inform(QStringLiteral("Nejdřív je potřeba vypočítat tabulku !"));
        else
            sestava_.TiskPorostu(program_.Zapisnik.Drzeni.KlicZazn);
    });
    connect(excel, &QPushButton::clicked, this, [this] {
        if (!program_.Zapisnik.Porost.Souhrn) {
            platform::Ui().Inform(QStringLiteral("Nejdřív je potřeba vypočítat tabulku !"));
            return;
        }
        std::vector<QStringList> m;
        // Row 0 stands for the header, which is not among the grid's own rows, hence the <= and
        // the r - 1: 29 grid rows give 30 lines. Cells without an item become empty text, so each
        // line keeps the full number of columns.
        for (int r = 0; r <= mrizka_->rowCount(); ++r) {
            QStringList radek;
            for (int s = 0; s < mrizka_->columnCount(); ++s) {
                if (r == 0)
                    radek << mrizka_->horizontalHeaderItem(s)->text();
                else
                    radek << (mrizka_->item(r - 1, s) ? mrizka_->item(r - 1, s)->text() : QString());
            }
            m.push_back(radek);
        }
        sesit_.VyplnSesit(plocha_->text(), zakmeneni_->text(), m);
    });
    connect(navrat, &QPushButton::clicked, this, &QDialog::accept);
    connect(popisTl, &QPushButton::clicked, this, [this] {
        // The answer is not needed: the texts are rewritten from the stand either way, so an area
        // typed here but not yet computed gives way to the stand's.
        popis_.Uprav();
        ZobrazOznaceni();
        plocha_->setText(platform::FormatGeneral(program_.Zapisnik.Porost.Plocha));
    });
    auto* l = new QVBoxLayout(this);
    l->addLayout(oznaceni);
    l->addWidget(mrizka_);
    auto* f = new QFormLayout;
    f->addRow(QStringLiteral("Plocha (ha)"), plocha_);
    f->addRow(QStringLiteral("Zakmenění"), zakmeneni_);
    l->addLayout(f);
    l->addWidget(koment_);
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {vypocet, tisk, excel, popisTl, navrat})
        tlacitka->addWidget(b);
    l->addLayout(tlacitka);
    NactiPolohu(*this, program_, "TelegramLeva", "TelegramHorni");
    resize(760, 420);
    Stopa(QStringLiteral("TTabulka.AfterCreate - end"));
}

TTabulka::~TTabulka()
{
    UlozPolohu(*this, program_, "TelegramLeva", "TelegramHorni");
}

// The grid grows with the stand: its species, the totals row and at least
// the 30 rows of the designed window.
void TTabulka::NaplnMrizku(bool vypocteno)
{
    const std::vector<QStringList> m = MrizkaSouhrnu(program_.Zapisnik.Porost, vypocteno);
    mrizka_->setRowCount(std::max(int(m.size()) - 1, 29));
    mrizka_->clearContents();
    for (std::size_t r = 1; r < m.size(); ++r)
        for (int s = 0; s < m[r].size(); ++s)
            mrizka_->setItem(int(r) - 1, s, new QTableWidgetItem(m[r][s]));
}

void TTabulka::ZobrazOznaceni()
{
    UkazOznaceni(program_.Zapisnik.Porost, oznaceni_);
}

void TTabulka::Zobraz()
{
    koment_->setChecked(program_.Zapisnik.TiskSKomentarem);
    plocha_->setText(platform::FormatFixedWidth(program_.Zapisnik.Porost.Plocha, 8, 2).trimmed());
    zakmeneni_->clear();
    // Has to come before Vypocitej, which reads the stocks from the grid; otherwise the cells of
    // the stand shown before would be written into this one. The area edit is set earlier for the
    // same reason.
    NaplnMrizku(false);
    if (program_.Zapisnik.Porost.Plocha > 0)
        Vypocitej();
    program_.Zapisnik.P.ZmenaOznaceni = true;
    ZobrazOznaceni();
    show();
    raise();
}

bool TTabulka::Vypocitej()
{
    TStavZapisniku& z = program_.Zapisnik;
    double plocha = 0;
    // Read into a local first, so a text that is not a number leaves the stand, the grid and the
    // database as they were.
    if (!platform::ReadPlainDecimal(plocha_->text(), QString(platform::DecimalSeparator()), &plocha)) {
        platform::Ui().Error(QStringLiteral("Chyba v zadání plochy"));
        plocha_->setFocus();
        return false;
    }
    z.Porost.Plocha = plocha;
    for (int k = 0; k < int(z.Porost.Dreviny.size()); ++k) {
        const QTableWidgetItem* i = mrizka_->item(k, kSloupecTabZasoby);
        z.Porost.Dreviny[std::size_t(k)].TabZasoba = TextNaCislo(i ? i->text() : QString(), 0);
    }
    // Comes after the area and the stocks have been put into the stand, and before
    // NaplnMrizku(true), which takes its figures from the same stand.
    const double zakm = VypocitejSouhrn(z.Porost);
    NaplnMrizku(true);
    // Shown in tenths: a result of 0.85 appears as 8.5.
    zakmeneni_->setText(platform::FormatFixedWidth(10 * zakm, 5, 1).trimmed());
    UlozPorostZapisniku(program_.Db, z.Porost, z.Drzeni, true);
    return true;
}

} // namespace pastov
