/*
 * Shows the debug sheet of a projected species row and holds up the projection until the user lets
 * it go on. Zacni clears the stop flag and opens the window empty; Ukaz is then called row by row,
 * refills the workbook and waits in a modal loop. F1Book1 is built on sesit_ itself, so the
 * workbook is replaced by assignment and the view refreshed afterwards.
 */
#include "programs/fendrik/ui/f_ladeni.h"

#include "programs/fendrik/ladicilist.h"
#include "programs/fendrik/vypocet.h"

#include "platform/office/sheetview.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendrik {

namespace {

QPushButton* Tlacitko(const QString& text, const char* jmeno)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

} // namespace

TFLadeni::TFLadeni(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FLadeni"));
    setWindowTitle(QStringLiteral("Ladici vystup"));
    F1Book1 = new platform::office::TSheetView(sesit_);
    F1Book1->setObjectName(QStringLiteral("F1Book1"));
    Edit1 = new QLineEdit(QStringLiteral("1"));
    Edit1->setObjectName(QStringLiteral("Edit1"));
    QPushButton* pokracuj = Tlacitko(QStringLiteral("Pokracuj"), "BPokracuj");
    QPushButton* schranka = Tlacitko(QStringLiteral("ToClip"), "BToClip");
    QPushButton* konec = Tlacitko(QStringLiteral("Konec ladeni"), "BKonecLadeni");
    connect(pokracuj, &QPushButton::clicked, this, &QDialog::accept);
    connect(schranka, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(TextListu()); });
    // The flag is set before accept(), because Ukaz reads it as soon as exec() returns. Pokracuj
    // leaves it false, so debugging stays on for the next row.
    connect(konec, &QPushButton::clicked, this, [this] {
        konecLadeni_ = true;
        accept();
    });
    auto* dole = new QHBoxLayout;
    dole->addWidget(new QLabel(QStringLiteral("Od záznamu:")));
    dole->addWidget(Edit1);
    for (QPushButton* b : {pokracuj, schranka, konec})
        dole->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addWidget(F1Book1, 1);
    l->addLayout(dole);
    resize(900, 600);
}

void TFLadeni::Zacni()
{
    konecLadeni_ = false;
    sesit_ = platform::office::TWorkbook();
    F1Book1->Refresh();
    show();
}

bool TFLadeni::Ukaz(const TVstupDreviny& radek, int drevTab, const TVypocet& vypocet)
{
    bool cislo = false;
    const int od = Edit1->text().trimmed().toInt(&cislo);
    // Rows before the wanted number pass unshown and count as "go on": with 5 in Edit1, rows 1 to
    // 4 return true at once. A text such as "abc" lowers the bound to 0.
    if (vypocet.PocetRadku() < (cislo ? od : 0))
        return true;
    // Starts from an empty workbook, since a row with fewer cohorts would otherwise keep the lower
    // lines of the row shown before it.
    sesit_ = platform::office::TWorkbook();
    VyplnLadiciList(sesit_.Sheet(1), radek, drevTab, vypocet);
    F1Book1->Refresh();
    // Shown without modality by Zacni: hidden first, so that it opens modal.
    hide();
    exec();
    return !konecLadeni_;
}

QString TFLadeni::TextListu()
{
    platform::office::TWorksheet& list = sesit_.Sheet(1);
    const platform::office::TCellRef posledni = list.LastUsedCell();
    QStringList radky;
    for (int r = 1; r <= posledni.Row; ++r) {
        QStringList bunky;
        for (int s = 1; s <= posledni.Column; ++s) {
            // A numeric cell is taken as a number before its text is tried. QString::number writes
            // six significant digits, so 1234.5678 is copied as 1234.57.
            const std::optional<double> x = list.Number(r, s);
            bunky << (x ? QString::number(*x) : list.Text(r, s));
        }
        radky << bunky.join(QLatin1Char('\t'));
    }
    return radky.join(QLatin1Char('\n'));
}

} // namespace fendrik
