// Short texts of a storey's species, line counts for printing, and the
// stands' descriptive texts taken over from the old data sets.
#include "forest/model/printtexts.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/propertytable.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/stringlist.h"
#include "platform/ui/interaction.h"

namespace forest {
namespace {

// Abbreviation and share are joined without a blank: SM with 60 and BK with 40 give "SM60, BK40".
QString PopisZast(TEtaz& e)
{
    QStringList casti;
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN()))
        casti << d->StoredDR_ZKR + QString::number(d->ZAST);
    return casti.join(QStringLiteral(", "));
}

// The site class of the current species row; of the first row when none is
// current; empty without species.
QString PopisBonVekZakmZast(TEtaz& e)
{
    TDrevina* d = e.GetDrevinaMN()->GetDrevina();
    if (!d) {
        const std::vector<TDrevina*> dreviny = Cleny<TDrevina>(e.GetDrevinaMN());
        d = dreviny.empty() ? nullptr : dreviny.front();
    }
    // With site class 3, age 80 and density 9 the text reads "3 80 9 SM60, BK40". Without species
    // the first and last parts are empty but their separating blanks stay.
    const QString bonita = d ? QString::number(d->BON_A) : QString();
    return bonita + QLatin1Char(' ') + QString::number(e.VEK) + QLatin1Char(' ') + QString::number(e.ZAKM) +
           QLatin1Char(' ') + PopisZast(e);
}

// The first damage shares the line of its species and each further one takes a line of its own:
// species with 0, 1 and 3 damages need 1 + 1 + 3 = 5 lines.
qint32 PocetRadkuDrevin(TEtaz& e)
{
    qint32 pocet = 0;
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN()))
        pocet += 1 + std::max(0, d->PoskozeniMN()->GetCount() - 1);
    return pocet;
}

qint32 PocetPoskozeni(TEtaz& e)
{
    qint32 pocet = 0;
    for (TDrevina* d : Cleny<TDrevina>(e.GetDrevinaMN()))
        pocet += d->PoskozeniMN()->GetCount();
    return pocet;
}

// Zero-based position of the storey in its stand group; -1 when it has no group or is not among
// the group's members.
qint32 IEtaze(TEtaz& e)
{
    TPorostniSkupina* skupina = e.OwnerPorostniSkupina();
    if (!skupina)
        return -1;
    const std::vector<TEtaz*> etaze = Cleny<TEtaz>(skupina->GetEtazMN());
    const auto it = std::find(etaze.begin(), etaze.end(), &e);
    return it == etaze.end() ? -1 : qint32(it - etaze.begin());
}

// Each storey takes one line more than it has species, and a storey without species takes two:
// storeys with 0 and 3 species give 2 + 4 = 6.
qint32 PocetRadkuProPlanPece(TPorostniSkupina& s)
{
    qint32 pocet = 0;
    for (TEtaz* e : Cleny<TEtaz>(s.GetEtazMN())) {
        const int dreviny = e->GetDrevinaMN()->GetCount();
        pocet += dreviny == 0 ? 2 : dreviny + 1;
    }
    return pocet;
}

// Czech plural forms decide the wording: 2 to 4 give "3 části.", 5 and more give "5 částí.". One
// part or fewer gives an empty text.
QString PocetCastiSlovne(TPorostniSkupina& s)
{
    if (s.PocetCasti <= 1)
        return {};
    return QString::number(s.PocetCasti) + (s.PocetCasti <= 4 ? QStringLiteral(" části.") : QStringLiteral(" částí."));
}

QString Klic(const TOwPopisText& t) { return t.Radky.value(0); }
qint32 OddTextu(const TOwPopisText& t) { return dialogs::DigitsToInt(Klic(t).mid(8, 3)); }
QString PorDilTextu(const TOwPopisText& t) { return Klic(t).mid(11, 1); }

} // namespace

void PridejPopisyPorostu(TOddeleni& oddeleni, const std::vector<TOwPopisText*>& texty)
{
    // One introduction for each of the eight text lines; those that continue the previous
    // paragraph get 22 blanks instead of a heading.
    const QString uvody[] = {
        QStringLiteral("Popis porostu: "),     QString(22, QLatin1Char(' ')), QString(22, QLatin1Char(' ')),
        QStringLiteral("Zdravotní stav: "),    QStringLiteral("Plán hosp.opatření: "), QString(22, QLatin1Char(' ')),
        QStringLiteral("Perspektivní záměr: "), QString(22, QLatin1Char(' ')),
    };
    for (TDilec* dilec : Cleny<TDilec>(oddeleni.DilecMN()))
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN())) {
            const TOwPopisText* nalezeny = nullptr;
            for (const TOwPopisText* t : texty) {
                // The key goes no deeper than the subcompartment, so all stands of one
                // subcompartment receive the same record.
                if (OddTextu(*t) != oddeleni.ODD || PorDilTextu(*t) != dilec->DIL)
                    continue;
                // The search goes on after the first hit only to report the surplus records: three
                // matching records give two messages and the first one is used.
                if (!nalezeny)
                    nalezeny = t;
                else
                    platform::Ui().Inform(QStringLiteral("Pro porost ") + Text(*porost, "CeleOznaceni") +
                                          QStringLiteral(" se vyskytuje více textů."));
            }
            if (!nalezeny)
                continue;
            for (int i = 0; i < 8; ++i)
                porost->PorText()->Lines << uvody[i] + nalezeny->Radky.value(i + 1);
        }
}

void InstallPrintTexts()
{
    InstallReader<TEtaz>("PopisZast", PopisZast);
    InstallReader<TEtaz>("PopisBonVekZakmZast", PopisBonVekZakmZast);
    InstallReader<TEtaz>("PocetRadkuDrevVcetnePoskozeni", PocetRadkuDrevin);
    InstallReader<TEtaz>("PocetPoskozeniVEtazi", PocetPoskozeni);
    InstallReader<TEtaz>("IEtaze", IEtaze);
    InstallReader<TPorostniSkupina>("PocetRadkuProPlanPece", PocetRadkuProPlanPece);
    InstallReader<TPorostniSkupina>("PocetCastiSlovne", PocetCastiSlovne);
    // The text is derived from PocetCasti, so a written value is accepted and dropped.
    InstallWriter<TPorostniSkupina, QString>("PocetCastiSlovne", [](TPorostniSkupina&, const QString&) {});
    InstallReader<TOwPopisText>("ODD", [](TOwPopisText& t) { return OddTextu(t); });
    InstallReader<TOwPopisText>("PORDIL", [](TOwPopisText& t) { return PorDilTextu(t); });
}

} // namespace forest
