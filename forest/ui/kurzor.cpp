/*
 * Moves the keyboard focus to a control named by a text target, and holds the replaceable cursor
 * rules and a few switches shared by the whole program. A target is a control name, optionally
 * followed by "#" and a property that selects a grid column. The rules object supplies such
 * targets through CilSkoku, and PresunKurzor carries them out. The shared values are returned by
 * reference, so callers both read and set them through the same function.
 */
#include "forest/ui/kurzor.h"

#include "forest/ui/jednopole.h"
#include "forest/ui/stringgridmuj.h"

#include "platform/ui/interaction.h"

#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace forest::ui {

QString TPravidlaKurzoru::CilSkoku(const QString&, TPruchod pruchod)
{
    // Both answers of these default rules leave the cursor alone: PresunKurzor returns at once for
    // either.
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
    // Without installed rules the defaults answer, so callers need no null check. The installed
    // object is not owned and must outlive its use; setting nullptr brings the defaults back.
    return instalovana ? *instalovana : zadna;
}

void SetPravidlaKurzoru(TPravidlaKurzoru* pravidla) { instalovana = pravidla; }

namespace {

// The first control of that name (any letter case), the form itself
// first, then its components in order. A component of that name that is
// no input control (a label) is reported and the search goes on.
QWidget* OvladacJmenem(QWidget* formular, const QString& jmeno)
{
    const QString hledane = jmeno.toUpper();
    QList<QObject*> kandidati{formular};
    kandidati += formular->findChildren<QObject*>();
    for (QObject* o : kandidati) {
        if (o->objectName().toUpper() != hledane)
            continue;
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !qobject_cast<QLabel*>(w))
            return w;
        platform::Ui().Inform(QStringLiteral("Nastavovaná kontrola \"") + jmeno + QStringLiteral("\" neni typu TWinControl"));
    }
    return nullptr;
}

} // namespace

void PresunKurzor(QWidget* formular, const QString& cil, bool rozbalit)
{
    if (!formular || cil.isEmpty() || cil == kBezPravidel)
        return;
    const QString jmeno = cil.section(QLatin1Char('#'), 0, 0);
    // Everything after the first "#" is the property: "Mrizka#Vyska" gives "Mrizka" and "Vyska";
    // without "#" it is empty.
    const QString property = cil.section(QLatin1Char('#'), 1);
    QWidget* ovladac = OvladacJmenem(formular, jmeno);
    if (!ovladac)
        return;
    // A hidden control cannot take the focus, so it is shown first.
    if (ovladac->isHidden() && ovladac != formular)
        ovladac->show();
    if (auto* grid = qobject_cast<TStringGridMuj*>(ovladac)) {
        // The row of the set's current element, the column of the property.
        const int radek = grid->RadekAktualnihoPrvku() > 0 ? grid->RadekAktualnihoPrvku() : grid->Row();
        const int sloupec = property.isEmpty() ? grid->Col() : grid->SloupecProperty(property);
        if (radek > 0 && sloupec >= 0) {
            const bool puvodne = grid->ZpracovavatVyber;
            // Selection handling is off only while the cell is set; the former value is put back,
            // since the caller may have turned it off already.
            grid->ZpracovavatVyber = false;
            grid->SetCell(sloupec, radek);
            grid->ZpracovavatVyber = puvodne;
        }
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

// Halves are rounded down here and in NastavStredOvladace alike, so setting the centre just read
// does not move the control: x = 10 and width 25 give 22, and 22 − 12 is 10 again.
int StredOvladace(const QWidget& ovladac) { return ovladac.x() + ovladac.width() / 2; }

void NastavStredOvladace(QWidget& ovladac, int x) { ovladac.move(x - ovladac.width() / 2, ovladac.y()); }

// Positions are relative to the parent, so both controls need the same one.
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
