#include "programs/pastov/prumerky/okna/pmant.h"

#include "platform/ui/interaction.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pastov::prumerky {

TFPMant::TFPMant(TPrevodnik& prevodnik, QString testovaci, QWidget* parent)
    : QDialog(parent), prevodnik_(prevodnik), testovaci_(std::move(testovaci))
{
    setObjectName(QStringLiteral("FPMant"));
    setWindowTitle(QStringLiteral("Převod dat průměrky"));
    Vstup = new QPlainTextEdit;
    Vstup->setObjectName(QStringLiteral("Memo1"));
    Vystup = new QPlainTextEdit;
    Vystup->setObjectName(QStringLiteral("Memo2"));
    Vystup->setReadOnly(true);
    Format = new QLineEdit;
    Format->setObjectName(QStringLiteral("Edit1"));
    BNactiData = new QPushButton(QStringLiteral("NactiData"));
    BNactiData->setObjectName(QStringLiteral("NactiData"));
    BPrevedData = new QPushButton(QStringLiteral("PrevedData"));
    BPrevedData->setObjectName(QStringLiteral("PrevedData"));
    auto* texty = new QHBoxLayout;
    texty->addWidget(Vstup);
    texty->addWidget(Vystup);
    auto* tlacitka = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{BNactiData, Format, BPrevedData})
        tlacitka->addWidget(w);
    auto* l = new QVBoxLayout(this);
    l->addLayout(texty);
    l->addLayout(tlacitka);
    connect(BNactiData, &QPushButton::clicked, this, [this] {
        const QString soubor = platform::Ui().ChooseFile(QStringLiteral("Data průměrky"), QString(), QStringLiteral("Všechny soubory (*)"));
        NactiData(soubor.isEmpty() ? testovaci_ : soubor);
    });
    connect(BPrevedData, &QPushButton::clicked, this, &TFPMant::PrevedData);
}

void TFPMant::NactiData(const QString& soubor)
{
    if (!prevodnik_.NactiSoubor(soubor)) {
        platform::Ui().Error(QStringLiteral("Soubor %1 nelze přečíst.").arg(soubor));
        return;
    }
    Vstup->setPlainText(prevodnik_.Vstup.join(QLatin1Char('\n')));
}

void TFPMant::PrevedData()
{
    prevodnik_.Vstup = Vstup->toPlainText().split(QLatin1Char('\n'));
    const int format = UrciFormat(prevodnik_.Vstup);
    prevodnik_.Format = format;
    Format->setText(SlovoFormatu(format));
    if (format == kZakladni)
        prevodnik_.PrevedZakladni();
    else if (format == kJednotlive)
        prevodnik_.PrevedJednotlive();
    else if (format == kSouhrn)
        prevodnik_.PrevedSouhrn();
    else
        return;
    Vystup->setPlainText(prevodnik_.Zaznamy.join(QLatin1Char('\n')));
}

} // namespace pastov::prumerky
