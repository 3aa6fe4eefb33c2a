#include "programs/pastov/prumerky/okna/prumvad.h"
#include "programs/pastov/prumerky/chyba.h"
#include "programs/pastov/prumerky/vaduz.h"

#include "platform/ui/interaction.h"

#include <QPushButton>
#include <QTableWidget>

namespace pastov::prumerky {

TPrumvad::TPrumvad(QString ini, QWidget* parent) : TMapovaniDrevin(std::move(ini), QStringLiteral("PrumerkaVaduz"), parent)
{
    setObjectName(QStringLiteral("Prumvad"));
    setWindowTitle(QStringLiteral("Data z registrační průměrky VADUZ"));
    connect(OKBtn, &QPushButton::clicked, this, &TPrumvad::Potvrd);
    connect(UlozKodDrev, &QPushButton::clicked, this, &TPrumvad::UlozKody);
}

void TPrumvad::AfterCreate()
{
    NactiPolohu();
    PrevzatoZPrumerky = false;
}

bool TPrumvad::NastavSoubor(const QString& soubor, const TVrstvaTrid& vrstva)
{
    soubor_ = soubor;
    vrstva_ = vrstva;
    try {
        NaplnMrizku(JmenaVaduz(soubor), false);
    } catch (const EPrumerka& e) {
        platform::Ui().Error(e.Zprava());
        return false;
    }
    return true;
}

void TPrumvad::Potvrd()
{
    const EKontrola k = KontrolaPrirazeni(Seznam, Zkratky());
    if (k == EKontrola::Prazdny) {
        platform::Ui().Error(ZpravaKontroly(k));
        reject(); // nothing is taken
        return;
    }
    if (k == EKontrola::Neprirazeno) {
        platform::Ui().Error(ZpravaKontroly(k));
        return;
    }
    if (k == EKontrola::Duplicita) {
        platform::Ui().Error(ZpravaDuplicityVaduz());
        return;
    }
    PrevzatoZPrumerky = false;
    try {
        porost_ = CtiVaduz(soubor_, Jmena(), Zkratky(), vrstva_);
    } catch (const EPrumerka& e) {
        platform::Ui().Error(e.Zprava());
        return;
    }
    PrevzatoZPrumerky = true;
    accept();
}

} // namespace pastov::prumerky
