/*
 * Presents a finished outlook as a chart with closing messages, and prints or saves that chart on
 * request. ZobrazGraf stores the chart and the results directory before it enters the modal loop,
 * because Tisk and DoSouboru work from these members while the window is open. A later run
 * replaces the chart in the same window.
 */
#include "programs/fendrik/ui/f_vyhgraf.h"

#include "platform/print/printer.h"
#include "platform/ui/interaction.h"
#include "platform/ui/jobdone.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace fendrik {

TFVyhGraf::TFVyhGraf(QString ini, QWidget* parent) : QDialog(parent), ini_(std::move(ini))
{
    setObjectName(QStringLiteral("FVyhGraf"));
    setWindowTitle(QStringLiteral("Graf"));
    Chart1 = new QLabel;
    Chart1->setObjectName(QStringLiteral("Chart1"));
    Chart1->setMinimumSize(640, 400);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(80);
    auto* konec = new QPushButton(QStringLiteral("&Konec"));
    konec->setObjectName(QStringLiteral("BKonecGrafu"));
    auto* tisk = new QPushButton(QStringLiteral("Tisk"));
    tisk->setObjectName(QStringLiteral("BTisk"));
    auto* soubor = new QPushButton(QStringLiteral("Do souboru"));
    soubor->setObjectName(QStringLiteral("BDoSouboru"));
    connect(konec, &QPushButton::clicked, this, &QDialog::accept);
    connect(tisk, &QPushButton::clicked, this, &TFVyhGraf::Tisk);
    connect(soubor, &QPushButton::clicked, this, &TFVyhGraf::DoSouboru);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Chart1, 1);
    l->addWidget(Memo1);
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {konec, tisk, soubor})
        tlacitka->addWidget(b);
    l->addLayout(tlacitka);
}

void TFVyhGraf::ZobrazGraf(platform::charts::TChart graf, const QString& adresarVysledku)
{
    graf_ = std::move(graf);
    adresar_ = adresarVysledku;
    // Rendered once, at the minimum size of the label. The label does not scale its pixmap, so a
    // larger window only gains empty space around the picture.
    Chart1->setPixmap(QPixmap::fromImage(graf_.Render(640, 400)));
    Memo1->appendPlainText(QStringLiteral("Výpočet ukončen !"));
    Memo1->appendPlainText(QStringLiteral("Výsledky jsou v adresáři") + QDir::toNativeSeparators(adresarVysledku));
    Memo1->appendPlainText(QStringLiteral("v souborech VyhlCelk.xlsx, VyhlJehl.xlsx, VyhlList.xlsx"));
    exec();
}

void TFVyhGraf::Tisk()
{
    // A failure to print is reported here, since an exception must not leave a slot and pass
    // through Qt's event loop.
    try {
        graf_.Print(platform::print::Printer());
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()), windowTitle());
    }
}

void TFVyhGraf::DoSouboru()
{
    // The folder of an earlier save is kept in ini_ under "Graf" and comes before adresar_: after
    // a save to obrazky/vyhled.png the next dialog offers obrazky/Fendrik.bmp.
    QString soubor = platform::ChooseRememberedFile(
        {ini_, QStringLiteral("Graf")}, QStringLiteral("Do souboru"),
        adresar_, QStringLiteral("Rastrový obrázek (*.bmp);;Obrázek PNG (*.png);;Všechny soubory (*)"), true,
        QStringLiteral("Fendrik.bmp"));
    if (soubor.isEmpty())
        return;
    // A bare name gets an extension, "vyhled" becoming "vyhled.bmp". A name that has one, such as
    // "vyhled.png", is left as typed.
    if (QFileInfo(soubor).suffix().isEmpty())
        soubor += QStringLiteral(".bmp");
    try {
        graf_.SaveToFile(soubor);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()), windowTitle());
        // Leaves before the report below, which would otherwise name a file that was not written.
        return;
    }
    platform::ReportJobDone({soubor}, windowTitle());
}

} // namespace fendrik
