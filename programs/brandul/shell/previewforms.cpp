#include "programs/brandul/shell/previewforms.h"

#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>

namespace brandul {

namespace {

constexpr int kObrazTabulky = 1500;

void Bila(QWidget& w)
{
    QPalette paleta = w.palette();
    paleta.setColor(QPalette::Window, Qt::white);
    w.setPalette(paleta);
    w.setAutoFillBackground(true);
}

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

} // namespace brandul
