/*
 * Asks which backup to make and returns the answer as a fixed code. Pressing a button stores its
 * code and accepts the dialog; leaving it by other means keeps the default answer the object was
 * created with.
 */
#include "programs/ostrapa/f_dotnazal.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrapa {

TFDotNaZal::TFDotNaZal(const TTextyZalohy& texty, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDotNaZal"));
    setWindowTitle(kDotazZaloha);
    auto* hlavni = new QVBoxLayout(this);
    auto* popis = new QLabel(QStringLiteral("Převedená data jsou v adresáři:"), this);
    popis->setObjectName(QStringLiteral("Label1"));
    auto* adresar = new QLabel(texty.Adresar, this);
    adresar->setObjectName(QStringLiteral("Label2"));
    hlavni->addWidget(popis);
    hlavni->addWidget(adresar);
    const auto tlacitko = [&](const char* jmeno, const QString& titulek, const QString& odpoved) {
        auto* b = new QPushButton(titulek, this);
        b->setObjectName(QLatin1String(jmeno));
        // An empty caption in TTextyZalohy hides its button, so that backup cannot be chosen.
        b->setVisible(!titulek.isEmpty());
        // The code is captured by value because the lambda's parameters are gone when the click
        // comes.
        connect(b, &QPushButton::clicked, this, [this, odpoved] {
            odpoved_ = odpoved;
            accept();
        });
        hlavni->addWidget(b);
    };
    tlacitko("ButBezZal", QStringLiteral("Původní zdroj smazat"), kBezZalohy);
    tlacitko("ButZal1", texty.Zal1, kZaloha1);
    tlacitko("ButZalX", texty.ZalX, kZalohaX);
}

QString ZeptejSeNaZalohu(const TTextyZalohy& texty, QWidget* parent)
{
    TFDotNaZal dotaz(texty, parent);
    dotaz.exec();
    return dotaz.Odpoved();
}

} // namespace ostrapa
