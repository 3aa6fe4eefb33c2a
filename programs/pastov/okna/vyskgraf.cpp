/*
 * Fits a height curve to the measured diameters and heights of a record and shows points, curve
 * and mean stem in a table and a chart. Ukaz rebuilds the chart on each call, asks StredniVyska
 * for the model and the mean height, has BodyKrivky sample the model and then runs the dialog. The
 * record is written only after OK, so cancelling leaves it unchanged.
 */
#include "programs/pastov/okna/vyskgraf.h"

#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace pastov {
namespace {

QString G(double v)
{
    // Four significant digits: 23.456 comes out as 23.46, with the dot then exchanged for the
    // platform's separator.
    return QString::asprintf("%8.4g", v).trimmed().replace(QLatin1Char('.'), platform::DecimalSeparator());
}

} // namespace

// Turns a fitted model into points for the chart. Only the straight line and the three curves
// tried below have a shape to draw; for other results, such as "jeden" or "prumer", the list stays
// empty.
std::vector<QPointF> BodyKrivky(const TStredniVyska& v, const std::vector<TMereni>& mereni)
{
    std::vector<QPointF> body;
    const bool primka = v.Model == QLatin1String("primka");
    std::optional<EModel> model;
    for (EModel m : {EModel::Michajlov, EModel::Levakovic, EModel::Neslund})
        if (v.Model == JmenoModelu(m))
            model = m;
    if (!primka && !model)
        return body;
    double nejvetsi = 0;
    for (const TMereni& m : mereni)
        nejvetsi = std::max(nejvetsi, m.Tloustka);
    // The curve runs a fifth past the thickest stem, but at least to 50: a largest diameter of 30
    // gives 36 and so 50, with a step of 0.86, while 60 gives 72 and a step of 1.3. The floor also
    // keeps the step positive when there are no measurements.
    const double konec = std::max(1.2 * nejvetsi, 50.0);
    const double krok = (konec - 7.0) / 50;
    const TVector c{v.C0, v.C1};
    for (int i = 0; i <= 50; ++i) {
        const double x = 7.0 + i * krok;
        // The tolerance keeps the last point when rounding puts 7.0 + 50 * krok a hair above
        // konec.
        if (x > konec + 1e-9)
            break;
        const double h = primka ? v.C0 + v.C1 * x : double(Vyska(*model, c, x));
        if (h >= 0)
            body.emplace_back(x, h);
    }
    return body;
}

TFVyskGraf::TFVyskGraf(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FVyskGraf"));
    setWindowTitle(QStringLiteral("Výškový grafikon"));
    mrizka_ = new QTableWidget(this);
    mrizka_->setObjectName(QStringLiteral("StringGrid1"));
    mrizka_->setColumnCount(3);
    mrizka_->setHorizontalHeaderLabels({QString(), QStringLiteral("d[cm]"), QStringLiteral("h[m]")});
    mrizka_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    obraz_ = new QLabel(this);
    obraz_->setObjectName(QStringLiteral("Chart1"));
    obraz_->setMinimumSize(420, 320);
    model_ = new QLabel(this);
    model_->setObjectName(QStringLiteral("Label4"));
    tloustka_ = new QLineEdit(this);
    tloustka_->setObjectName(QStringLiteral("EGrTloustka"));
    vyska_ = new QLineEdit(this);
    vyska_->setObjectName(QStringLiteral("EGrVyska"));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("BitBtn2"));
    auto* zavrit = new QPushButton(QStringLiteral("Zavřít"), this);
    zavrit->setObjectName(QStringLiteral("BitBtn1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(zavrit, &QPushButton::clicked, this, &QDialog::reject);
    auto* l = new QHBoxLayout(this);
    l->addWidget(mrizka_);
    auto* vpravo = new QVBoxLayout;
    vpravo->addWidget(obraz_);
    vpravo->addWidget(model_);
    vpravo->addWidget(new QLabel(QStringLiteral("Stření kmen"), this));
    auto* kmen = new QHBoxLayout;
    kmen->addWidget(new QLabel(QStringLiteral("tloušťka"), this));
    kmen->addWidget(tloustka_);
    kmen->addWidget(new QLabel(QStringLiteral("výška"), this));
    kmen->addWidget(vyska_);
    vpravo->addLayout(kmen);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(ok);
    tlacitka->addWidget(zavrit);
    vpravo->addLayout(tlacitka);
    l->addLayout(vpravo);
}

bool TFVyskGraf::Ukaz(TManual225& zaznam, double stredniTloustka)
{
    const std::size_t n = zaznam.Vysky.size();
    mrizka_->setRowCount(int(std::max<std::size_t>(n, 1)));
    vyska_->clear();
    graf_ = {};
    graf_.Title = QStringLiteral("Výškový grafikon");
    graf_.BottomAxis.Title = QStringLiteral("tloušťka [cm]");
    graf_.LeftAxis.Title = QStringLiteral("výška [m]");
    platform::charts::TChartSeries& zmerene =
        graf_.AddSeries(QStringLiteral("změřené"), platform::print::clRed, platform::charts::TSeriesStyle::Cross);
    std::vector<TMereni> mereni;
    for (std::size_t i = 0; i < n; ++i) {
        const TTloustkaVyska& p = zaznam.Vysky[i];
        mrizka_->setItem(int(i), 0, new QTableWidgetItem(QString::number(i + 1)));
        mrizka_->setItem(int(i), 1, new QTableWidgetItem(platform::FormatGeneral(p.Tloustka)));
        // The record's heights are divided by 10 for the h[m] column, the chart and the fit alike,
        // so 230 becomes 23.
        mrizka_->setItem(int(i), 2, new QTableWidgetItem(platform::FormatGeneral(p.Vyska / 10)));
        zmerene.AddXY(p.Tloustka, p.Vyska / 10);
        mereni.push_back({p.Tloustka, p.Vyska / 10});
    }
    // Without heights there is nothing to fit, so the dialog is not opened.
    if (n == 0)
        return false;
    // The mean-stem diameter of the fit; written into the record only on OK.
    const double x0 = stredniTloustka > 0         ? stredniTloustka
                      : zaznam.KruhovaTloustka > 0 ? zaznam.KruhovaTloustka
                                                   : zaznam.StredniTloustka;
    // The first positive diameter wins: with an argument of 0 and a KruhovaTloustka of 24.6 the
    // height is asked for at 24.6, and the record's own StredniTloustka counts only when neither
    // of them is above 0.
    const TStredniVyska v = StredniVyska(x0, mereni);
    // Each series is filled before the next is added, so no reference from AddSeries is used after
    // a later call that might move the series.
    platform::charts::TChartSeries& vyrovnane =
        graf_.AddSeries(QStringLiteral("vyrovnané"), platform::print::clGreen, platform::charts::TSeriesStyle::Line);
    vyrovnane.Width = 2;
    for (const QPointF& b : BodyKrivky(v, mereni))
        vyrovnane.AddXY(b.x(), b.y());
    const bool jmenovany = v.Model != QLatin1String("primka") && v.Model != QLatin1String("jeden")
                           && v.Model != QLatin1String("prumer");
    model_->setVisible(jmenovany);
    model_->setText(jmenovany ? v.Model : QString());
    tloustka_->setText(G(x0));
    if (v.Model == QLatin1String("prumer"))
        platform::Ui().Inform(QStringLiteral("Ke změřeným výškám chybí tloušťky.\nStřední výšku nelze stanovit!\n"
                                             "Bude nahrazena aritmetickým průměrem."));
    vysledna_ = v.Vyska;
    platform::charts::TChartSeries& kmen =
        graf_.AddSeries(QStringLiteral("střední kmen"), platform::print::clBlue, platform::charts::TSeriesStyle::Circle);
    kmen.ShowInLegend = vysledna_ > 0;
    // Without a positive height the point and its legend entry are left out, and vyska_ stays
    // empty as cleared at the start.
    if (vysledna_ > 0) {
        kmen.AddXY(x0, vysledna_);
        vyska_->setText(G(vysledna_));
    }
    obraz_->setPixmap(QPixmap::fromImage(graf_.Render(420, 320)));
    if (exec() != QDialog::Accepted)
        return false;
    // The record gets the values at full precision, not the four-digit texts in the edits.
    zaznam.StredniTloustka = x0;
    zaznam.StredniVyska = vysledna_;
    return true;
}

} // namespace pastov
