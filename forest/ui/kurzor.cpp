#include "forest/ui/kurzor.h"

#include "forest/ui/jednopole.h"
#include "forest/ui/stringgridmuj.h"

#include <QComboBox>
#include <QWidget>

namespace forest::ui {

QString TPravidlaKurzoru::CilSkoku(const QString&, TPruchod pruchod)
{
    return pruchod == TPruchod::Bezny ? kBezPravidel : QString();
}

bool TPravidlaKurzoru::ProvedAkcePoEntruIhned(const QString&) { return false; }
bool TPravidlaKurzoru::ProvedAkcePoEntru(const QString&) { return false; }
bool TPravidlaKurzoru::ProvedAkcePoExitu(const QString&) { return false; }

namespace {
TPravidlaKurzoru* instalovana = nullptr;
} // namespace

TPravidlaKurzoru& PravidlaKurzoru()
{
    static TPravidlaKurzoru zadna;
    return instalovana ? *instalovana : zadna;
}

void SetPravidlaKurzoru(TPravidlaKurzoru* pravidla) { instalovana = pravidla; }

void PresunKurzor(QWidget* formular, const QString& cil, bool rozbalit)
{
    if (!formular || cil.isEmpty() || cil == kBezPravidel)
        return;
    const QString jmeno = cil.section(QLatin1Char('#'), 0, 0);
    const QString property = cil.section(QLatin1Char('#'), 1);
    QWidget* ovladac = formular->objectName() == jmeno ? formular : formular->findChild<QWidget*>(jmeno);
    if (!ovladac)
        return;
    if (auto* grid = qobject_cast<TStringGridMuj*>(ovladac); grid && !property.isEmpty()) {
        const int sloupec = grid->SloupecProperty(property);
        if (sloupec >= 0 && grid->Row() > 0)
            grid->SetCell(sloupec, grid->Row());
    }
    ovladac->setFocus(Qt::OtherFocusReason);
    if (auto* combo = qobject_cast<QComboBox*>(ovladac); combo && rozbalit)
        combo->showPopup();
}

void VyvolejOpusteni(QWidget* ovladac)
{
    if (auto* grid = qobject_cast<TStringGridMuj*>(ovladac))
        grid->Opusteni();
    else if (auto* pole = qobject_cast<TStringGridMujJednoPole*>(ovladac))
        pole->Opusteni();
}

int StredOvladace(const QWidget& ovladac) { return ovladac.x() + ovladac.width() / 2; }

void NastavStredOvladace(QWidget& ovladac, int x) { ovladac.move(x - ovladac.width() / 2, ovladac.y()); }

void UmistiPod(QWidget& ovladac, const QWidget& jiny) { ovladac.move(ovladac.x(), jiny.y() + jiny.height()); }

QString& PosledniOpusteneOkynko()
{
    static QString klic;
    return klic;
}

bool& PtatSeNaUkladani()
{
    static bool ptat = false;
    return ptat;
}

bool& PovolitUdalostiTabulek()
{
    static bool povolit = true;
    return povolit;
}

} // namespace forest::ui
