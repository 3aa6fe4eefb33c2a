/*
 * Supplies the changes made to one loaded compartment, as functions, lambdas or a callable object
 * that all fit TKrok. KrokPodminky and KrokHS return lambdas that hold copies of their settings,
 * so the steps may outlive the arguments they were made from. ZkontrolujPodminku vets the texts
 * that KrokPodminky later uses without checking them again. Returning false with a text in `chyba`
 * reports a failed step; KrokPodminky and TTextyPorostu turn standard exceptions into that form,
 * the other steps let them through.
 */
#include "programs/ostrapa/prevody/kroky.h"

#include "programs/ostrapa/prevody/probirky.h"
#include "forest/codelists/tabulka.h"
#include "forest/model/korekce.h"
#include "forest/model/korekcepruchod.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/row/lhcprezcele.h"
#include "framework/kernel/errors.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <QFileInfo>

namespace ostrapa {

namespace {

bool Prazdne(const QString& text) { return text.trimmed().isEmpty(); }

const QString kNeprobehlo = QStringLiteral("Doplnění podmínek neproběhlo.");

} // namespace

QString ZkontrolujPodminku(const TPodminka& p)
{
    const int vyplnenych = int(!Prazdne(p.Podminka)) + int(!Prazdne(p.Vlastnost)) + int(!Prazdne(p.Hodnota));
    if (!Prazdne(p.Nahrazovany) && vyplnenych > 0)
        return kNeprobehlo + QStringLiteral(" Pokud vyplníte políčko \"Nahrazovnaný text\" nesmí být vyplněno nic z rámečku "
                                            "\"Úprava podle podmímek\" .");
    // The three condition fields go together: none or all. A condition and a property without a
    // value count 2 and are refused.
    if (vyplnenych == 0 || vyplnenych == 3)
        return {};
    return kNeprobehlo + QStringLiteral(" Nebyly vyplněny všechny údaje.");
}

TKrok KrokPodminky(const TPodminka& p)
{
    return [p](forest::TOddeleni& odd, QString& chyba) {
        try {
            // The replacement takes precedence and returns before the condition texts are looked
            // at.
            if (!p.Nahrazovany.isEmpty()) {
                forest::NahradVTextech(odd, p.Nahrazovany, p.CimNahradit);
                return true;
            }
            forest::TLHC* lhc = odd.OwnerLHC();
            // A compartment without an owning unit passes unchanged and counts as success.
            if (!lhc)
                return true;
            // `radek` is given only the unit, so the compartment to work on must be made the
            // unit's current one beforehand.
            lhc->GetOddeleniMN()->SetAktualniPrvek(&odd);
            framework::TOwned<forest::TLHCPrezCele> radek(new forest::TLHCPrezCele);
            radek->LHC = lhc;
            radek->NastavVlastnostDlePodminky(p.Podminka, p.Vlastnost, p.Hodnota);
            return true;
        } catch (const std::exception& e) {
            chyba = QStringLiteral("Úprava podle podmínky v oddělení %1 selhala: %2").arg(odd.ODD).arg(framework::MessageOf(e));
            return false;
        }
    };
}

bool DoplnMZDKdeChybi(forest::TOddeleni& odd, QString&)
{
    forest::DoplnChybejiciMZD(odd);
    return true;
}

bool KrokProbirek(forest::TOddeleni& odd, QString&)
{
    DoplnModeloveProbirky(odd);
    return true;
}

TKrok KrokHS(const TPrubeh& prubeh)
{
    return [prubeh](forest::TOddeleni& odd, QString&) {
        const QString cislo = QString::number(odd.ODD);
        const auto pis = [&](const char* text) {
            if (prubeh)
                prubeh(QString::fromUtf8(text) + cislo);
        };
        pis("Srovnávám dřevin oddělení ");
        // Sorting and deleting come before the loop over storeys, so Etaze(odd) no longer lists
        // the deleted ones and the rules see the adjusted rows.
        forest::SrovnejDreviny(odd);
        forest::SmazSkupinyAEtazeXXX(odd);
        pis("Mažu MZD oddělení ");
        forest::SmazNadbytecneMZD(odd);
        pis("UpravHSdleJastrel ");
        for (forest::TEtaz* etaz : forest::korekce::Etaze(odd)) {
            const QString stary = etaz->GetPropertyAsString(QStringLiteral("HS"));
            const qint32 novy = etaz->GetPropertyAsString(QStringLiteral("HSdleJastrelNas")).toInt();
            // The comparison is made on text: an old " 45 " equals a new 45 and is skipped, while
            // "045" differs and is rewritten as "45". An empty or non-numeric result of the rules
            // reads as 0 and leaves HS alone.
            if (novy == 0 || QString::number(novy) == stary.trimmed())
                continue; // the rules give none (and report it) or the same
            etaz->SetPropertyAsString(QStringLiteral("HS"), QString::number(novy));
            platform::Ui().Inform(forest::korekce::CeleOznaceni(*etaz) + QLatin1Char(' ') + stary + QStringLiteral("  ") +
                                  QString::number(novy));
        }
        return true;
    };
}

// Defined here and not in the header, where TTabulka is only declared: unique_ptr needs the
// complete type to delete it.
TTextyPorostu::TTextyPorostu() = default;
TTextyPorostu::~TTextyPorostu() = default;

bool TTextyPorostu::Otevri(const QString& tabulka, QString& chyba)
{
    if (!QFileInfo(tabulka).isFile()) {
        chyba = QStringLiteral("Tabulka textů porostů \"%1\" neexistuje.").arg(tabulka);
        return false;
    }
    try {
        tabulka_ = std::make_unique<forest::TTabulka>(QFileInfo(tabulka).absolutePath(), QFileInfo(tabulka).fileName());
        platform::db::TTable& t = tabulka_->Table();
        t.SetReadOnly(true);
        t.Open();
        QStringList chybi;
        // Gathers all absent columns first, so that one message names them together.
        for (const char* s : {"ODD", "DIL", "POR", "POR_TEXT_string"})
            if (!t.FindField(QLatin1String(s)))
                chybi << QLatin1String(s);
        if (!chybi.isEmpty()) {
            chyba = QStringLiteral("V tabulce textů porostů \"%1\" chybí sloupce %2.").arg(tabulka, chybi.join(QStringLiteral(", ")));
            tabulka_.reset();
            return false;
        }
        // Set only after the column check, because the index order names three of those columns.
        t.SetIndexFieldNames(QStringLiteral("ODD;DIL;POR"));
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku textů porostů \"%1\" nelze otevřít: %2").arg(tabulka, framework::MessageOf(e));
        tabulka_.reset();
        return false;
    }
    return true;
}

// Uses `tabulka_` without testing it, so Otevri must have returned true first. The one opened
// table serves every compartment.
bool TTextyPorostu::operator()(forest::TOddeleni& odd, QString& chyba)
{
    try {
        forest::NactiTextyPorostu(odd, *tabulka_);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Texty porostů oddělení %1 nelze načíst: %2").arg(odd.ODD).arg(framework::MessageOf(e));
        return false;
    }
    return true;
}

} // namespace ostrapa
