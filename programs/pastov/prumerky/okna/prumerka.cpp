#include "programs/pastov/prumerky/okna/prumerka.h"
#include "programs/pastov/prumerky/okna/mantserial.h"

#include "programs/pastov/core/texty.h"
#include "platform/ui/interaction.h"

#include <QPushButton>
#include <QTableWidget>

namespace pastov::prumerky {

TPrumerka::TPrumerka(QString ini, TCilImportu cil, QWidget* parent)
    : TMapovaniDrevin(std::move(ini), QStringLiteral("PrumerkaHaglov"), parent), cil_(std::move(cil))
{
    setObjectName(QStringLiteral("Prumerka"));
    setWindowTitle(QStringLiteral("Data z registrační průměrky HAGLOV "));
    connect(OKBtn, &QPushButton::clicked, this, &TPrumerka::Potvrd);
    connect(UlozKodDrev, &QPushButton::clicked, this, &TPrumerka::UlozKody);
}

void TPrumerka::AfterCreate()
{
    NactiPolohu();
    PrevzatoZPrumerky = false;
}

bool TPrumerka::NactiSouborPrumerky(const QString& soubor)
{
    jedenPorost_ = false;
    if (!NactiRadky(soubor, prevodnik_.Soubor))
        return false;
    prevodnik_.NajdiPorosty(prevodnik_.Soubor);
    if (prevodnik_.Porosty.size() == 1) {
        jedenPorost_ = true;
        prevodnik_.NactiSoubor(soubor);
        NaplnDreviny(prevodnik_.Zaznamy);
    } else {
        prevodnik_.PrevedPorosty();
    }
    return true;
}

bool TPrumerka::CteniZPortu(TFMantSerial& ctecka)
{
    jedenPorost_ = false;
    zPortu_ = false;
    if (ctecka.exec() != QDialog::Accepted || !ctecka.DataPrectena())
        return false;
    prevodnik_.Soubor = ctecka.DecodeMantaxDump();
    prevodnik_.PrevedPorosty();
    zPortu_ = true;
    return true;
}

void TPrumerka::NaplnDreviny(const QStringList& zaznamy)
{
    NaplnMrizku(JmenaDrevin(zaznamy, jedenPorost_), true);
}

QStringList TPrumerka::ZaznamyPorostu() const
{
    if (jedenPorost_)
        return prevodnik_.Zaznamy;
    if (indexPorostu_ < 0 || indexPorostu_ >= static_cast<int>(prevodnik_.Porosty.size()))
        return {};
    const TInfoData& p = prevodnik_.Porosty[static_cast<size_t>(indexPorostu_)];
    return prevodnik_.Soubor.mid(p.Prvni, p.Posledni - p.Prvni + 1);
}

void TPrumerka::Potvrd()
{
    const QStringList jmena = Jmena();
    const QStringList zkratky = Zkratky();
    const EKontrola k = KontrolaPrirazeni(Seznam.isEmpty() ? QStringList() : jmena, zkratky);
    if (k == EKontrola::Prazdny) {
        // nothing is taken: the window closes as cancelled
        platform::Ui().Error(ZpravaKontroly(k));
        reject();
        return;
    }
    if (k == EKontrola::Neprirazeno) {
        platform::Ui().Error(ZpravaKontroly(k));
        return;
    }
    if (k == EKontrola::Duplicita
        && platform::Ui().Ask(ZpravaKontroly(k), platform::Buttons::YesNo) != platform::Answer::Yes)
        return;
    // The records are counted in the layout they keep: the class table's
    // for a class-table file taken by several stands, else the notebook's.
    TVrstvaTrid vrstva = cil_.Vrstva;
    if (!jedenPorost_ && prevodnik_.Format == kSouhrn && prevodnik_.SirkaTridy >= 1 && prevodnik_.NejmensiStred < 1000)
        vrstva = {prevodnik_.SirkaTridy, prevodnik_.NejmensiStred};
    if (jedenPorost_)
        PrevzatoZPrumerky = false;
    porost_ = CtiZaznamy(ZaznamyPorostu(), jmena, zkratky, vrstva);
    if (jedenPorost_) {
        PrevzatoZPrumerky = true;
    } else {
        for (TManual225& d : porost_.Dreviny)
            d.Vypocteno = false;
    }
    RozlozOznaceniPorostu(porost_);
    // A failing store ends here with its message; the window stays.
    klic_ = cil_.UlozNovyPorost ? cil_.UlozNovyPorost(porost_) : 0;
    accept();
}

TFPrumVornask::TFPrumVornask(QString ini, QWidget* parent)
    : TMapovaniDrevin(std::move(ini), QString(), parent)
{
    setObjectName(QStringLiteral("FPrumVornask"));
    setWindowTitle(QStringLiteral("Data z registrační průměrky Vornask"));
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TFPrumVornask::Ukaz(const QStringList& jmena)
{
    NaplnMrizku(jmena, false);
}

} // namespace pastov::prumerky
