/*
 * Builds the windows that show a finished picture, and joins several page pictures into one.
 * PreviewForm chooses between two layouts by the caption and returns the dialog unshown; the
 * caller owns it and runs it.
 */
#include "programs/brandul/shell/previewforms.h"

#include "programs/brandul/shell/printersetupdialog.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace brandul {

namespace {

constexpr int kObrazTabulky = 1500;

void Bila(QWidget& w)
{
    QPalette paleta = w.palette();
    paleta.setColor(QPalette::Window, Qt::white);
    w.setPalette(paleta);
    // A child widget does not paint its Window colour unless it is told to fill its background.
    w.setAutoFillBackground(true);
}

// The label is made without a parent; the scroll area takes ownership of it in setWidget.
QLabel* Obraz(QWidget& formular, const QImage& picture)
{
    auto* obraz = new QLabel;
    obraz->setObjectName(QStringLiteral("Image1"));
    obraz->setPixmap(QPixmap::fromImage(picture));
    Bila(*obraz);
    return obraz;
}

} // namespace

std::unique_ptr<QDialog> PreviewForm(const QImage& picture, const QString& caption)
{
    auto formular = std::make_unique<QDialog>();
    Bila(*formular);
    auto* layout = new QVBoxLayout(formular.get());
    layout->setContentsMargins(0, 0, 0, 0);
    if (caption == QLatin1String("FPTCanvas")) {
        formular->setObjectName(QStringLiteral("FPTCanvas"));
        formular->setWindowTitle(QStringLiteral("FPTCanvas"));
        QLabel* obraz = Obraz(*formular, picture);
        obraz->setScaledContents(true);
        obraz->setFixedSize(kObrazTabulky, kObrazTabulky);
        auto* posuv = new QScrollArea;
        posuv->setWidget(obraz);
        layout->addWidget(posuv);
        formular->resize(900, 700);
        // The form is its Qt parent and deletes it, so no pointer is kept.
        new TPrinterSetupDialog(formular.get());
        return formular;
    }
    formular->setObjectName(QStringLiteral("FCanvOR"));
    formular->setWindowTitle(caption);
    QLabel* obraz = Obraz(*formular, picture);
    obraz->resize(picture.size());
    auto* posuv = new QScrollArea;
    posuv->setWidget(obraz);
    layout->addWidget(posuv);
    formular->setWindowState(Qt::WindowMaximized);
    return formular;
}

// The width is that of the widest page, the height the sum of all pages plus a gap between
// neighbours. Pages of 800 × 1000 and 600 × 500 give 800 × 1524, the second drawn at y = 1024.
QImage PagesOneBelowAnother(const std::vector<QImage>& pages)
{
    int sirka = 0, vyska = 0;
    for (const QImage& strana : pages) {
        sirka = std::max(sirka, strana.width());
        vyska += strana.height();
    }
    if (pages.size() > 1)
        vyska += kPageGap * static_cast<int>(pages.size() - 1);
    // At least 1 × 1, because an empty list would otherwise give a null image, on which QPainter
    // cannot draw.
    QImage obraz(std::max(sirka, 1), std::max(vyska, 1), QImage::Format_RGB32);
    // The grey shows in the gaps and to the right of narrower pages.
    obraz.fill(Qt::gray);
    QPainter p(&obraz);
    int y = 0;
    for (const QImage& strana : pages) {
        p.drawImage(0, y, strana);
        y += strana.height() + kPageGap;
    }
    return obraz;
}

} // namespace brandul
