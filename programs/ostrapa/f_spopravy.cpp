/*
 * Builds a dialog of check boxes in which each box's object name is also the key of its
 * program-wide switch. Showing the dialog loads the boxes through JeZapnuta, a click writes one
 * switch back through Zapni, and done() writes them all again. The two ORP boxes have a second
 * click handler that clears the other one.
 */
#include "programs/ostrapa/f_spopravy.h"

#include "programs/ostrapa/prevody/upravy.h"
#include "platform/ui/interaction.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrapa {

TFSpOpravy::TFSpOpravy(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSpOpravy"));
    setWindowTitle(QStringLiteral("Typy úprav"));
    resize(939, 557);
    auto* hlavni = new QVBoxLayout(this);
    auto* mrizka = new QGridLayout;
    constexpr int kSloupcu = 3;
    int i = 0;
    const auto pridej = [&](const char* jmeno, const char* titulek) {
        auto* box = new QCheckBox(QString::fromUtf8(titulek), this);
        box->setObjectName(QLatin1String(jmeno));
        box->setToolTip(box->text());
        // clicked comes from the user's action and not from setChecked, so loading the boxes in
        // showEvent sets no switch. The handler keeps the bare name pointer, which must therefore
        // outlive the dialog.
        connect(box, &QCheckBox::clicked, this, [jmeno](bool zapnuto) { Zapni(QLatin1String(jmeno), zapnuto); });
        mrizka->addWidget(box, i / kSloupcu, i % kSloupcu);
        ++i;
    };
    for (const TUprava& u : Upravy())
        pridej(u.Jmeno, u.Titulek);
    pridej(kUkladatOdkornena, kUkladatOdkornenaTitulek);
    hlavni->addLayout(mrizka);

    // These boxes are made by the loop above, so the lookup must follow it and the names must
    // match the entries of Upravy(). Their exclusion handlers are connected second and run after
    // the clicked box's own switch is set.
    auto* orp = findChild<QCheckBox*>(QStringLiteral("Ch_ORP"));
    auto* kuAOrp = findChild<QCheckBox*>(QStringLiteral("Ch_KUaORP"));
    connect(kuAOrp, &QCheckBox::clicked, this, [=, this] {
        Vylucuj(kuAOrp, orp,
                QStringLiteral("Tato úprava provádí i doplňování ORP. Vypínám proto samostatnou úpravu \"Doplň pouze ORP\" "));
    });
    connect(orp, &QCheckBox::clicked, this, [=, this] {
        Vylucuj(orp, kuAOrp,
                QStringLiteral("Předpokládám, že požadujete pouze doplňování ORP. Vypínám proto samostatnou úpravu \"Doplň 6-ti míst. KU a ORP\" "));
    });

    auto* tlacitka = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("Spustit úpravy"), this);
    ok->setObjectName(QStringLiteral("ButOK"));
    auto* storno = new QPushButton(QStringLiteral("Zrušit"), this);
    storno->setObjectName(QStringLiteral("ButStorno"));
    connect(ok, &QPushButton::clicked, this, [this] {
        spustit_ = true;
        accept();
    });
    connect(storno, &QPushButton::clicked, this, [this] {
        spustit_ = false;
        reject();
    });
    tlacitka->addStretch();
    tlacitka->addWidget(ok);
    tlacitka->addWidget(storno);
    hlavni->addLayout(tlacitka);
}

// Acts only when both boxes are checked, so unchecking one never touches the other.
void TFSpOpravy::Vylucuj(QCheckBox* zapnuty, QCheckBox* druhy, const QString& zprava)
{
    if (!zapnuty->isChecked() || !druhy->isChecked())
        return;
    platform::Ui().Inform(zprava);
    druhy->setChecked(false);
    // setChecked emits no clicked, so the switch of the cleared box has to be turned off here.
    Zapni(druhy->objectName(), false);
}

void TFSpOpravy::showEvent(QShowEvent* e)
{
    for (QCheckBox* box : findChildren<QCheckBox*>())
        box->setChecked(JeZapnuta(box->objectName()));
    // Forgets the answer of an earlier showing when the same dialog is opened again.
    spustit_ = false;
    QDialog::showEvent(e);
}

void TFSpOpravy::done(int r)
{
    // Every way out keeps the choices, "Zrušit" and the close box too.
    for (QCheckBox* box : findChildren<QCheckBox*>())
        Zapni(box->objectName(), box->isChecked());
    QDialog::done(r);
}

} // namespace ostrapa
