/*
 * Moves the editor from one compartment to another and settles unsaved changes on the way.
 * PrepniNa checks the number, has VyridOddeleni save, discard or keep the held compartment, and
 * loads the chosen one unless the outcome is Zustat. VyridOddeleni asks MaNeulozeneZmeny whether
 * there is anything to settle and calls NastavZpusobyZadani just before a save. The steps share
 * the edited flags and the cell colours of the rows, so flags must be read before colouring and
 * colours before saving.
 */
#include "forest/ui/comboodd.h"

#include "dialogs/questions/questions.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/korekce.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "forest/ui/kurzor.h"
#include "platform/ui/interaction.h"

#include <QPointer>

#include <functional>

namespace forest::ui {

QString CisloOddeleni(TOddeleni& oddeleni) { return QString::number(oddeleni.ODD); }

// One string for the whole program, created on the first call; callers change the policy through
// the returned reference.
QString& UkladatNaDiskPo()
{
    static QString politika;
    return politika;
}

namespace {

// Every element below `e` that is a forest element, sets walked through.
void ProjdiPod(framework::TElement& e, const std::function<void(TObecnyLesniPrvek&)>& krok)
{
    // `e` itself is not passed to `krok`, so a caller interested in it has to check it separately.
    // An element that is not an entity has no children to walk and ends the recursion.
    auto* entita = dynamic_cast<framework::TEntity*>(&e);
    if (!entita)
        return;
    for (int i = 0; i < entita->Count(); ++i) {
        framework::TElement* dite = entita->Element(i);
        if (!dite)
            continue;
        if (auto* prvek = dynamic_cast<TObecnyLesniPrvek*>(dite); prvek && !dynamic_cast<TLesniMnozina*>(dite))
            krok(*prvek);
        ProjdiPod(*dite, krok);
    }
}

bool Rucne(TObecnyLesniPrvek& prvek, const char* vlastnost)
{
    // The blue colour of the cell is what tells a typed value from a computed one here, so the
    // colours must still be in place when the modes are filled.
    return JeModra(BarvaVlastnosti(&prvek, QLatin1String(vlastnost)));
}

// The last of the hand-typed cells in `poradi` decides; none changes nothing.
void PodleRucnich(TObecnyLesniPrvek& prvek, const char* cil, std::initializer_list<std::pair<const char*, const char*>> poradi)
{
    for (const auto& [vlastnost, zpusob] : poradi)
        if (Rucne(prvek, vlastnost))
            prvek.SetPropertyAsString(QLatin1String(cil), QLatin1String(zpusob));
}

} // namespace

bool MaNeulozeneZmeny(TOddeleni& oddeleni)
{
    // With no flag set anywhere only a deletion can count. A set flag may belong to an
    // organisation level alone, which is why the rows are then looked at one by one.
    if (oddeleni.BylEditovanNeboNoveVytvorenRekurz() == false)
        return oddeleni.GetMaSmazanyRekurz();
    // The organisation levels of a stand are columns of its row, made anew
    // on each load: they are a change only through their stand.
    bool zmena = oddeleni.BylEditovan() || oddeleni.BylNoveVytvoren();
    ProjdiPod(oddeleni, [&zmena](TObecnyLesniPrvek& prvek) {
        if (!dynamic_cast<TOrg_Uroven*>(&prvek))
            zmena = zmena || prvek.BylEditovan() || prvek.BylNoveVytvoren();
    });
    return zmena || oddeleni.GetMaSmazanyRekurz();
}

void NastavZpusobyZadani(TOddeleni& oddeleni)
{
    ProjdiPod(oddeleni, [](TObecnyLesniPrvek& prvek) {
        if (auto* etaz = dynamic_cast<TEtaz*>(&prvek)) {
            TLesniMnozina* dreviny = etaz->GetDrevinaMN();
            // The typed cell is on the storey but the mode is kept on the first element of its
            // GetDrevinaMN; with none there, nothing is recorded.
            if (dreviny && dreviny->Count() > 0 && Rucne(*etaz, "TO_P_Zevlo"))
                if (auto* prvni = dynamic_cast<TDrevina*>(dreviny->Element(0)))
                    prvni->ZpZadTO = QStringLiteral("2");
        } else if (auto* zal = dynamic_cast<TZalesneni*>(&prvek)) {
            PodleRucnich(*zal, "ZpZadZal", {{"ZAL_DR_P", "1"}, {"ZAL_P_st", "2"}});
        } else if (auto* dr = dynamic_cast<TDrevina*>(&prvek)) {
            // The pairs stand in rising precedence: with both DR_ZAS_HA and ZAST typed by hand,
            // "dleVsHA" is set first and then overwritten by "dleZast".
            PodleRucnich(*dr, "ZpZadZasT",
                         {{"DR_ZAS_HA", "dleVsHA"},
                          {"DR_ZAS_CEL", "dleVsCel"},
                          {"POCET_KMENU", "DleKmenu"},
                          {"VYCETNI_ZAKLADNA", "DleKrZak"},
                          {"ZAST", "dleZast"}});
            PodleRucnich(*dr, "ZpZadTVT", {{"N_ProcentoTV", "TVDleProc"}, {"N_ObjemHaTV", "TVDleHA"}, {"DR_TV", "TVDleCEL"}});
        }
    });
}

TVyrizeniOddeleni VyridOddeleni(TCelekOddeleni& celek, TOddeleni& oddeleni, bool ulozit)
{
    if (!MaNeulozeneZmeny(oddeleni))
        return TVyrizeniOddeleni::Ulozeno;
    const QString cislo = CisloOddeleni(oddeleni);
    if (!ulozit || UkladatNaDiskPo() == kJenTlacit) {
        // No save is due: the changes go only when the user says so.
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz na uložení.");
        dotaz.Radek1 = QStringLiteral("V oddělení %1 jsou neuložené změny.").arg(cislo);
        dotaz.Radek2 = QStringLiteral("Mají se zahodit ?");
        dotaz.VychoziAno = false;
        return dialogs::Dotazy().AnoNe(dotaz).Potvrzeno ? TVyrizeniOddeleni::Zahozeno : TVyrizeniOddeleni::Zustat;
    }
    // "No" means something else here than in the question above: there it keeps the edits and
    // stays, here it gives them up and moves on.
    if (PtatSeNaUkladani()) {
        dialogs::TDotazAnoNe dotaz;
        dotaz.Titulek = QStringLiteral("Dotaz na uložení.");
        dotaz.Radek1 = QStringLiteral("V oddělení %1 byly provedeny změny .").arg(cislo);
        dotaz.Radek2 = QStringLiteral("Mají se změny uložit ?");
        dotaz.VychoziAno = true;
        if (!dialogs::Dotazy().AnoNe(dotaz).Potvrzeno)
            return TVyrizeniOddeleni::Zahozeno;
    }
    // Has to precede the save, so that the modes are written together with the values they
    // describe.
    NastavZpusobyZadani(oddeleni);
    QString chyba;
    if (celek.UlozOddeleni(oddeleni, chyba))
        return TVyrizeniOddeleni::Ulozeno;
    platform::Ui().Error(QStringLiteral("Nepodařilo se uložit stávající oddělení.")
                         + (chyba.isEmpty() ? QString() : QStringLiteral("\n") + chyba));
    return TVyrizeniOddeleni::Zustat;
}

TComboBoxMujOdd::TComboBoxMujOdd(QWidget* parent) : QComboBox(parent)
{
    connect(this, qOverload<int>(&QComboBox::activated), this, &TComboBoxMujOdd::Vybrano);
}

void TComboBoxMujOdd::PripojCelek(TCelekOddeleni* celek)
{
    celek_ = celek;
    // While menim_ is set Vybrano ignores the list, so refilling it cannot start a switch.
    menim_ = true;
    clear();
    if (celek_) {
        addItems(celek_->SeznamOddeleni());
        setCurrentIndex(count() > 0 ? 0 : -1);
    }
    menim_ = false;
    UkazDrzene();
}

void TComboBoxMujOdd::UkazDrzene()
{
    TOddeleni* drzene = celek_ ? celek_->AktualniOddeleni() : nullptr;
    // With nothing held the selection stays, for example on item 0 after PripojCelek, although no
    // compartment has been loaded.
    if (!drzene)
        return;
    menim_ = true;
    const int i = findText(CisloOddeleni(*drzene));
    if (i >= 0)
        setCurrentIndex(i);
    menim_ = false;
}

void TComboBoxMujOdd::Vybrano(int index)
{
    if (!menim_ && index >= 0)
        PrepniNa(itemText(index));
}

TVyrizeniOddeleni TComboBoxMujOdd::PrepniNa(const QString& cislo)
{
    if (!celek_)
        return TVyrizeniOddeleni::Zustat;
    TOddeleni* drzene = celek_->AktualniOddeleni();
    const QString hledane = cislo.trimmed();
    if (drzene && CisloOddeleni(*drzene) == hledane)
        return TVyrizeniOddeleni::Ulozeno;
    // The source is asked again instead of searching the items, so a compartment that has vanished
    // since the list was filled is caught before the held one is touched.
    if (!celek_->SeznamOddeleni().contains(hledane)) {
        platform::Ui().Inform(QStringLiteral("Vybrané oddělení neexistuje."));
        UkazDrzene();
        return TVyrizeniOddeleni::Zustat;
    }
    QWidget* formular = window();
    // The pointer becomes null if the widget is destroyed during the questions or the load, so the
    // focus is returned only to a living widget.
    const QPointer<QWidget> fokus = formular->focusWidget();
    formular->setEnabled(false);
    TVyrizeniOddeleni vyrizeni = TVyrizeniOddeleni::Ulozeno;
    if (drzene) {
        VyvolejOpusteni(formular->focusWidget()); // the field being typed in writes its text first
        vyrizeni = VyridOddeleni(*celek_, *drzene, ZeptatSeNaUlozeni);
    }
    if (vyrizeni != TVyrizeniOddeleni::Zustat) {
        QStringList zpravy;
        // A successful load frees the held compartment, so `drzene` must not be used from here on.
        TOddeleni* nove = celek_->NactiMisto(hledane, zpravy);
        for (const QString& z : zpravy)
            platform::Ui().Warn(z);
        if (!nove) {
            platform::Ui().Inform(QStringLiteral("Vybrané oddělení neexistuje."));
            // Overrides even Zahozeno: the held compartment is still current with its edits, so
            // the caller must not act as if the move had happened.
            vyrizeni = TVyrizeniOddeleni::Zustat;
        } else {
            // The colours mark the values typed by hand. They are derived
            // from what was loaded, so a compartment the user has not
            // touched still has nothing to save.
            const bool zmeny = MaNeulozeneZmeny(*nove);
            if (ObarviZadaneHodnoty(*nove)) // a computed value also marked as typed in
                platform::Ui().Warn(QStringLiteral("Konflikt v barvách"));
            // Flags are reset only when nothing was waiting to be saved before the colouring;
            // changes that came with the load keep theirs.
            if (!zmeny)
                nove->NulujBylEditovanRekurz();
        }
    }
    // The form is enabled before the focus is returned, because a disabled widget cannot take it.
    formular->setEnabled(true);
    if (fokus)
        fokus->setFocus(Qt::OtherFocusReason); // disabling the form took it away
    // Runs for every outcome. After a refusal or a failed load it puts the selector back from the
    // number the user picked to the compartment still held.
    UkazDrzene();
    if (vyrizeni != TVyrizeniOddeleni::Zustat)
        emit Prepnuto();
    formular->update();
    return vyrizeni;
}

} // namespace forest::ui
