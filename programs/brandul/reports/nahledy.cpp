/*
 * Binds menu items to print previews of work tables that an earlier computation left in the unit's
 * directory. Nahledy() holds one entry for each preview, and RegisterPreviewCommands() turns every
 * entry into a command that runs Nahled() with it. Nahled() takes the form, fills the headings
 * from the plan, applies the entry's own settings, opens the Paradox table and hands both to
 * ZobrazSestavu(). Captions that need a look at the data are set after the table is open and
 * before the report is shown. Several entries share a form, so what distinguishes them has to be
 * set on every run.
 */
#include "programs/brandul/reports/nahledy.h"

#include "dialogs/utils/numberhelpers.h"
#include "dialogs/utils/texthelpers.h"
#include "forest/codelists/cishs.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/pristup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/reports/formulare.h"
#include "programs/brandul/reports/okno.h"
#include "programs/brandul/shell/commands.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "unit/core/lesnicelek.h"

#include <functional>

namespace brandul::reports {

namespace {

using platform::db::TTable;
using TNastaveni = std::function<void(TFormularSestavy&)>;

// The management sets that do not go into the felling-reason reports.
QString NeuvedeneHS(forest::TLHC* lhc)
{
    // Either step may yield null, when the plan has no such code list or the code list no sets;
    // the caption then ends after its fixed text.
    forest::TCiselVardo* ciselnik = forest::CiselVardoPrvku(lhc);
    forest::TCisHsMN* hs = ciselnik ? ciselnik->CisHs() : nullptr;
    return hs ? hs->GetHScoNejdouDoSestavDTO() : QString();
}

// The entries are filled by position, so a new field belongs at the end, with a default. An empty
// nastaveni is legal and is skipped by Nahled(). The pointers must refer to literals, because the
// command reads them long after registration.
struct TNahled {
    const char* polozka;   // the menu item
    const char* formular;  // the report form
    const char* soubor;    // the work table
    TNastaveni nastaveni;  // the member's own captions and bands
    bool hlidane = false;  // a table that cannot be opened gets the guard's message
    bool ukoly = false;    // a task list with its year columns
};

TNastaveni Probirky(const char* titulek, const char* sloupec)
{
    // Six entries share the form QRProbEt and differ in these two captions, so both are set every
    // time. The lambda keeps bare pointers, which is enough for literals but not for the text of a
    // temporary.
    return [titulek, sloupec](TFormularSestavy& f) {
        f.NastavPopisek(QStringLiteral("QRLabel1"), QString::fromUtf8(titulek));
        f.NastavPopisek(QStringLiteral("QRLabel8"), QString::fromUtf8(sloupec));
    };
}

TNastaveni KategorieHS(bool radky)
{
    // Two entries use the same form and table; one lists the rows, the other the sums alone. Both
    // values of radky write every property, so neither layout depends on what the form showed
    // before.
    return [radky](TFormularSestavy& f) {
        platform::print::TReport& s = f.Sestava();
        f.NastavPopisek(QStringLiteral("QRLabel1"),
                        radky ? QStringLiteral("Por.skupiny a etáže po hospodářských souborech a kategoriích")
                              : QStringLiteral("Hospodářské soubory po kategoriích"));
        s.Detail.Present = radky;
        s.PageHeader.Present = radky;
        // The group band: 20 pixels of the screen form, none for the sums only.
        if (!s.Groups.empty()) {
            s.Groups.front().Header.Present = radky;
            // Pixels at 96 to the inch become millimetres: 20 * 25.4 / 96 is about 5.29. The
            // product is already a double, so the division does not truncate.
            s.Groups.front().Header.Height = radky ? 20 * 25.4 / 96 : 0;
        }
    };
}

TNastaveni TitulekUkolu(const char* titulek)
{
    return [titulek](TFormularSestavy& f) { f.NastavPopisek(QStringLiteral("QRLabNaz"), QString::fromUtf8(titulek)); };
}

// The second layout of the thinning tasks: its controls move 50 pixels to
// the right at its first use in the run.
void VychovaTresan(TFormularSestavy& f)
{
    const QString titulek = QStringLiteral("Výpis úkolů LHP - výchova ");
    // Read before the next statement overwrites it, because the decision to shift compares the old
    // caption with the new one.
    const QString puvodni = f.Popisek(QStringLiteral("QRLabNaz"));
    f.NastavPopisek(QStringLiteral("QRLabNaz"), titulek);
    // PosunVse() adds to the positions, so a second call would push the controls another 50
    // pixels, about 13.2 mm. The mark on the form prevents that when the preview is opened again.
    if (puvodni != titulek && !f.Posunut()) {
        f.PosunVse(50 * 25.4 / 96);
        f.OznacPosunuti();
    }
}

const std::vector<TNahled>& Nahledy()
{
    // Built at the first call and kept to the end of the program. The registered commands hold
    // references into this vector, so it must stay static and must not grow after registration.
    static const std::vector<TNahled> nahledy{
        {"Oddlnporevrech1", "QROddOrU", "OddOrgUr.db", {}},
        {"Porostypokategorich1", "QRPorKtg", "PorPoKtg.db", {}},
        {"Proezvky1", "QRProbEt", "Pror.db", Probirky("Prořezávky celkem :", "Pl.prořezávky")},
        {"Nalhavproezvky1", "QRProbEt", "ProrNal.db", Probirky("Naléhavé prořezávky :", "Pl.prořezávky")},
        {"Probrkydo40letcelkem1", "QRProbEt", "Do40.db", Probirky("Probírky do 40 let celkem :", "Pl.probírky")},
        {"Nalhavprobrkydo40let1", "QRProbEt", "Do40Nal.db", Probirky("Naléhavé probírky do 40 let :", "Pl.probírky")},
        {"Probrkynad40letcelkem1", "QRProbEt", "Nad40.db", Probirky("Probírky nad 40 let celkem :", "Pl.probírky")},
        {"Nalhavprobrkynad40let1", "QRProbEt", "Nad40Nal.db", Probirky("Nalehavé probírky nad 40 let :", "Pl.probírky")},
        {"Hospsoubpodlekategori1", "QR_KtgHS", "EtKtgHS.db", KategorieHS(false)},
        {"PorostydleHSakateg1", "QR_KtgHS", "EtKtgHS.db", KategorieHS(true)},
        {"Tbanad2ha1", "QRVelTez", "VEL_TEZB.db", {}},
        {"Zakmenn6amen1", "QR_Zakm6", "MytZakm6.db", {}},
        {"Holinysindexemvxyz1", "QRHol_XY", "Hol_vxyz.db", {}},
        {"Davudereaprmrkovn1", "QRZpZZas", "ZpZZasob.db", {}},
        {"N1vkstupeveti1", "QR_EtSt1", "VicEtSt1.db", {}},
        {"PrstyBPCPPPMP1", "QR_Priru", "Prirusty.db", {}},
        {"KubTezDrVek", "QRZasDrVek", "KubTezDr.db", {}},
        {"Tbyvyadujcvjimku1", "QRDuvTez", "DUV_TEZBVse.db", {}, true},
        {"OdchylkytbyobnovnbezoznHS2", "QRDuvTezPod80", "DUV_TEZBPod80.db", {}, true},
        {"Tbyobnovnnad1habezoznHS1", "QRDuvTez1Ha", "DUV_TEZB1ha.db", {}, true},
        {"VpiskolLHPmtntba1", "QrUkoTez", "ukolyTez.db", {}, false, true},
        {"UkProbdo40let1", "QrUkoVych", "ukDo40.db", TitulekUkolu("Výpis úkolů LHP - probírky do 40 let"), false, true},
        {"Probrkynad40let1", "QrUkoVych", "ukNad40.db", TitulekUkolu("Výpis úkolů LHP - probírky nad 40 let"), false, true},
        {"Proezvky2", "QrUkoVych", "UkPror.db", TitulekUkolu("Výpis úkolů LHP - prořezávky"), false, true},
        {"Vchovadohromady1", "QrUkoVych", "ukTV.db", TitulekUkolu("Výpis úkolů LHP - výchova "), false, true},
        {"VychovaTresan1", "QrUkVyTre", "ukTV.db", {}, false, true},
    };
    return nahledy;
}

void NastavPrirusty(TFormularSestavy& f, TTable& tabulka)
{
    // Null when the table has no such column, which is a valid case that selects the plain
    // headings.
    platform::db::TField* pole = tabulka.FindField(QStringLiteral("Bez_Kury"));
    tabulka.First();
    // Needs an open table placed on its first record. With the column present but no records the
    // value stays empty, and the headings become the "s k." ones.
    const QString prvni = pole && !tabulka.Eof() ? pole->AsString() : QString();
    const QStringList nadpisy = NadpisyPrirustu(pole != nullptr, prvni);
    f.NastavPopisek(QStringLiteral("QRLabBPsk"), nadpisy[0]);
    f.NastavPopisek(QStringLiteral("QRLabPMPsk"), nadpisy[1]);
    f.NastavPopisek(QStringLiteral("QRLabCPPsk"), nadpisy[2]);
}

void Nahled(TFVybHkPt& okno, const TNahled& n)
{
    // Comes first because it throws when no unit is open, before any form is touched.
    forest::TLesniCelek& celek = CelekOkna(okno);
    forest::TLHC* lhc = celek.LHC();
    const QString soubor = QString::fromLatin1(n.soubor);
    TFormularSestavy& f = Formular(QString::fromLatin1(n.formular));
    f.NastavPopisek(QStringLiteral("QRLabel_LHC"), TextLHC(lhc));
    f.NastavPopisek(QStringLiteral("QRLabel_plat"), TextPlatnosti(lhc));
    // The same flag that guards the opening below also marks the forms that carry this caption.
    if (n.hlidane)
        f.NastavPopisek(QStringLiteral("QRLabel_NeuvHS"), QStringLiteral("Neuvedené HS: ") + NeuvedeneHS(lhc));
    if (n.nastaveni)
        n.nastaveni(f);
    if (n.ukoly) {
        // Ten year captions, QRLabel8 to QRLabel17: a plan starting "1.1.2005" puts 2005 into the
        // first and 2014 into the last. Without a plan the text is empty and the captions count
        // from 0 to 9.
        const qint32 rok = PrvniRokUkolu(lhc ? lhc->LHP_OD : QString());
        for (int i = 0; i < 10; ++i)
            f.NastavPopisek(QStringLiteral("QRLabel%1").arg(8 + i), QString::number(rok + i));
    }
    TTable tabulka;
    tabulka.SetTableName(CestaVypoctu(celek, soubor));
    tabulka.SetTableType(platform::db::TTableType::ttParadox);
    if (n.hlidane) {
        // For the guarded entries a failed opening ends in a message naming the table and no
        // preview. For the others the exception passes on to whoever called the command.
        try {
            tabulka.Open();
        } catch (const std::exception&) {
            platform::Ui().Error(QStringLiteral("Nebyl proveden výpočet nebo nemohu otevřít tabulku ") + soubor);
            return;
        }
    } else {
        tabulka.Open();
    }
    // Must follow the opening, since the headings depend on the first record.
    if (soubor == QLatin1String("Prirusty.db"))
        NastavPrirusty(f, tabulka);
    // Tested by menu item and not by table, because ukTV.db also serves Vchovadohromady1, whose
    // layout must not move.
    if (QLatin1String(n.polozka) == QLatin1String("VychovaTresan1"))
        VychovaTresan(f);
    // The table stays open while the report reads it and is closed afterwards.
    ZobrazSestavu(f, tabulka);
    tabulka.Close();
}

} // namespace

qint32 PrvniRokUkolu(const QString& lhpOd) { return dialogs::DigitsToInt(dialogs::CopyAfterLast(lhpOd, QLatin1Char('.'))); }

QStringList NadpisyPrirustu(bool maPoleBezKury, const QString& prvniHodnota)
{
    if (!maPoleBezKury)
        return {QStringLiteral("Běžný přírůst"), QStringLiteral("PMP"), QStringLiteral("CPP")};
    // Spaces around the value do not matter but letter case does: " ANO " matches, "ano" falls
    // through to the last set. Each branch returns three texts, which NastavPrirusty() indexes
    // without a check.
    if (prvniHodnota.trimmed() == QLatin1String("ANO"))
        return {QStringLiteral("Běžný přírůst b.k."), QStringLiteral("PMP b.k."), QStringLiteral("CPP b.k.")};
    return {QStringLiteral("Běžný přírůst s k."), QStringLiteral("PMP s k."), QStringLiteral("CPP s k.")};
}

void RegisterPreviewCommands()
{
    // The lambda's reference is to the vector's element and not to the loop variable, so it stays
    // valid after the loop.
    for (const TNahled& n : Nahledy())
        RegisterMainCommand(QString::fromLatin1(n.polozka), [&n](TFVybHkPt& okno) { Nahled(okno, n); });
}

} // namespace brandul::reports
