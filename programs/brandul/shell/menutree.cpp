#include "programs/brandul/shell/menutree.h"

#include <QMenu>
#include <QMenuBar>

namespace brandul {

namespace {

// The entries of the menu bar, left to right; `submenu` numbers the
// table of items below an entry (0: the entry is a command).
struct TEntry {
    const char* name;
    const char* caption;
    int submenu;
    const char* form; // the selection form the command opens; none: not yet available
};

constexpr TEntry kBar[] = {
    {"BranduldleGMB1", "HK dle GMB", 0, "FVybTisk"},
    {"PlochovtabulkadleGMB1", "Plochová tabulka dle GMB", 0, "FVybPT"},
    {"DoplujcsestavydleGMB1", "Sestavy dle GMB", 1, nullptr},
    {"SestavydleGMBdoXSL1", "Sestavy dle GMB do XLS", 2, nullptr},
    {"BranduldleKORV1", "HK dle KORV", 0, "FVybKORV"},
    {"SepOr1", "SepOr", 0, nullptr},
    {"kolyLHP1", "Úkoly LHP", 3, nullptr},
    {"Uznanporosty1", "Uznané porosty", 4, nullptr},
    {"Plochtabvetnparcel1", "Ploch.tab.vč. parcel", 0, nullptr},
    {"Plnpe1", "Plán péče", 5, nullptr},
    {"Dotace1", "Dotace", 6, nullptr},
};

struct TItem {
    const char* name;
    const char* caption;
    int submenu;
};

// The report, spreadsheet, care-plan and subsidy commands of the submenus.
constexpr TItem kItems[] = {
    {"Provevpoty1", "Proveď výpočty", 1},
    {"PrmrnMZDVpoet1", "Průměrné % MZD Výpočet", 1},
    {"PrmrnMZD1", "Průměrné % MZD Sestava", 1},
    {"NastaveniMZDdleHS1", "Nastaveni MZD dle HS", 1},
    {"NastavenHS1", "Nastavení HS", 1},
    {"Kategorieporost1", "Kategorie porostů", 1},
    {"Oddlnporevrech1", "Oddělení po revírech", 1},
    {"Porostypokategorich1", "Porosty po kategoriích", 1},
    {"Proezvky1", "Prořezávky celkem", 1},
    {"Nalhavproezvky1", "Naléhavé prořezávky", 1},
    {"Probrkydo40letcelkem1", "Probírky do 40 let celkem", 1},
    {"Nalhavprobrkydo40let1", "Naléhavé probírky do 40 let ", 1},
    {"Probrkynad40letcelkem1", "Probírky nad 40 let celkem", 1},
    {"Nalhavprobrkynad40let1", "Naléhavé probírky nad 40 let ", 1},
    {"Hospsoubpodlekategori1", "Hosp.soub. podle kategorií", 1},
    {"PorostydleHSakateg1", "Porosty dle HS a kateg.", 1},
    {"Tbanad2ha1", "Těžba nad 2ha", 1},
    {"Zakmenn6amen1", "Zakmenění 6 a menší", 1},
    {"Holinysindexemvxyz1", "Holiny s indexem v,x,y,z", 1},
    {"Davudereaprmrkovn1", "Davudere a průměrkování", 1},
    {"N1vkstupeveti1", "1. věk.stupeň v etáži", 1},
    {"PrstyBPCPPPMP1", "Přírůsty - BP,CPP,PMP", 1},
    {"Tbyvyadujcvjimku1", "Odchylky těžby obnovní (bez ozn. HS)", 1},
    {"OdchylkytbyobnovnbezoznHS2", "Těžby obnovní pod 80 let (bez ozn. HS)", 1},
    {"Tbyobnovnnad1habezoznHS1", "Těžby obnovní nad 1ha (bez ozn. HS)", 1},
    {"Provevpoty3", "Proveď výpočty", 2},
    {"PrmrnMZDVpoet3", "Průměrné % MZD Výpočet", 2},
    {"PrmrnMZDXLS1", "Průměrné % MZD XLS", 2},
    {"Oddlnporevrech2", "Oddělení po revírech", 2},
    {"Porostypokategorich2", "Porosty po kategoriích", 2},
    {"Proezvkycelkem1", "Prořezávky celkem", 2},
    {"Nalhavproezvky2", "Naléhavé prořezávky", 2},
    {"Probrkydo40letcelkem2", "Probírky do 40 let celkem", 2},
    {"Nalhavprobrkydo40let2", "Naléhavé probírky do 40 let ", 2},
    {"Probrkynad40letcelkem2", "Probírky nad 40 let celkem", 2},
    {"Nalhavprobrkynad40let2", "Naléhavé probírky nad 40 let ", 2},
    {"Hospsoubpodlekategori2", "Hosp.soub. podle kategorií", 2},
    {"PorostydleHSakateg2", "Porosty dle HS a kateg.", 2},
    {"Tbanad2ha2", "Těžba nad 2ha", 2},
    {"Zakmenn6amen2", "Zakmenění 6 a menší", 2},
    {"Holinysindexemvxyz2", "Holiny s indexem v,x,y,z", 2},
    {"Davudereaprmrkovn2", "Davudere a průměrkování", 2},
    {"N1vkstupeveti2", "1. věk.stupeň v etáži", 2},
    {"PrstyBPCPPPMP2", "Přírůsty - BP,CPP,PMP", 2},
    {"drevHmot", "Hmotnatosti středních kmenů", 2},
    {"OchrPrSum", "Sumář lokalit ochrany přírody", 2},
    {"SkOchrPrir", "Výpis lokalit ochrany přírody dle JPRL", 2},
    {"OdchylkytbyobnovnbezoznHS1", "Odchylky těžby obnovní (bez ozn. HS)", 2},
    {"Tbaobnovnnad1habezoznHS1", "Těžba obnovní nad 1 ha  (bez ozn. HS)", 2},
    {"Tbaobnovnpod80letbezoznHS1", "Těžba obnovní pod 80 let  (bez ozn. HS)", 2},
    {"VpiskolLHPmtntba1", "Výpis úkolú LHP - mýtní těžba", 3},
    {"UkProbdo40let1", "Ukoly probírek do 40 let", 3},
    {"Probrkynad40let1", "Probírky nad 40 let", 3},
    {"Proezvky2", "Prořezávky", 3},
    {"Vchovadohromady1", "Výchova dohromady", 3},
    {"VychovaTresan1", "Vychova Tresan", 3},
    {"KubTezDrVek", "Těžby dle drevin a věkových stupňů", 3},
    {"SKubTezDr", "Těžby dle drevin a věkových stupňů  XLS", 3},
    {"VpiskolLHPmtntba2", "Výpis úkolú LHP - mýtní těžba  XLS", 3},
    {"Ukolyprobrekdo40let1", "Ukoly probírek do 40 let XLS", 3},
    {"Probrkynad40letXLS1", "Probírky nad 40 let XLS", 3},
    {"ProezvkyXLS1", "Prořezávky XLS", 3},
    {"Vchovadohromady2", "Výchova dohromady XLS ", 3},
    {"Provevpoty2", "Proveď výpočty", 4},
    {"Vypracovnposudku1", "Žádost o vypracování posudku", 4},
    {"Uznnzdrojeidentifikovanhomaterilu1", "Uznání zdroje identifikovaného materiálu", 4},
    {"Uznnzdrojeselektovanhomaterilu1", "Uznání zdroje selektovaného materiálu", 4},
    {"Ahoj1", "Žádost o vypracování posudku dle Lomdara", 4},
    {"Vpoet1", "Jen probírky ", 5},
    {"Probrkytbyzalesnn1", "Probírky, těžby, zalesnění", 5},
    {"DsledndleVyhl602008sb1", "Důsledně dle vyhl. č.60/2008 sb.", 5},
    {"Vldnnazen1", "Vládní nařízení č.", 6},
};

QAction* AddCommand(QWidget* menu, const char* name, const char* caption)
{
    auto* action = new QAction(QString::fromUtf8(caption), menu);
    action->setObjectName(QString::fromLatin1(name));
    menu->addAction(action);
    return action;
}

} // namespace

void BuildMainMenu(QMenuBar& bar, const std::function<void(const QString& form, const QString& item)>& command)
{
    bar.setObjectName(QStringLiteral("MainMenu1"));
    for (const TEntry& entry : kBar) {
        if (entry.submenu == 0) {
            QAction* action = AddCommand(&bar, entry.name, entry.caption);
            const QString form = entry.form ? QString::fromLatin1(entry.form) : QString();
            const QString name = QString::fromLatin1(entry.name);
            QObject::connect(action, &QAction::triggered, &bar, [command, form, name] { command(form, name); });
            continue;
        }
        auto* menu = new QMenu(QString::fromUtf8(entry.caption), &bar);
        menu->setObjectName(QString::fromLatin1(entry.name));
        bar.addMenu(menu);
        for (const TItem& item : kItems)
            if (item.submenu == entry.submenu) {
                QAction* action = AddCommand(menu, item.name, item.caption);
                const QString name = QString::fromLatin1(item.name);
                QObject::connect(action, &QAction::triggered, &bar, [command, name] { command(QString(), name); });
            }
    }
}

} // namespace brandul
