#include "programs/melvoj/unitsession.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/zaznamy.h"
#include "forest/model/editor.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "unit/ui/gaugeprubeh.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/field.h"
#include "platform/db/types.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/jednotlive.h"
#include "storage/paradox98/ovr98.h"

#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"

#include <algorithm>
#include <vector>

namespace melvoj {

QString PaddedNumber(int number) { return QString::number(number).rightJustified(3, QLatin1Char(' ')); }

int EntryNumber(const QString& entry) { return dialogs::DigitsToInt(entry); }

TUnitSession::TUnitSession(const forest::TNastaveniCelku& settings)
    : progress_(std::make_unique<forest::TGaugeOknoPrubehu>()),
      unit_(std::make_unique<forest::TLesniCelek>(settings))
{
    unit_->OknoPrubehu = progress_.get();
}

TUnitSession::~TUnitSession() = default;

bool TUnitSession::Open(const QString& directory, QString& error)
{
    if (!unit_->Otevri(directory, error))
        return false;
    // Without a management-set directory the sets stay as created, empty
    // (an empty directory would mean the working directory to the reader).
    if (!unit_->PHSNazev().isEmpty())
        unit_->GetPoznNmdDto()->NactiTexty(unit_->PHSNazev());
    RebuildCompartmentList();
    return true;
}

forest::TLHC* TUnitSession::LHC() const { return unit_->LHC(); }

forest::TPoznNmdDto& TUnitSession::StandGroupTexts() const { return *unit_->GetPoznNmdDto(); }

forest::TOddeleni* TUnitSession::Current() const
{
    forest::TLHC* lhc = LHC();
    return lhc ? lhc->AktualniOddeleniKdyzJe() : nullptr;
}

void TUnitSession::RebuildCompartmentList()
{
    list_.clear();
    storage::TOvr98* ovr = unit_->GetOvr98();
    if (!ovr || !LHC())
        return;
    // Only the two columns of each row; a number repeated is listed once
    // (sorted first: a look-up per row would grow with the square).
    std::vector<int> numbers;
    auto& table = ovr->Tabulka(QStringLiteral("ODDELENI.DB"));
    const qint32 unitId = LHC()->RId();
    platform::db::TField& vazba = table.FieldByName(QStringLiteral("VAZBA"));
    platform::db::TField& odd = table.FieldByName(QStringLiteral("ODD"));
    for (table.First(); !table.Eof(); table.Next()) {
        if (unitId != 0 && vazba.AsInteger() != unitId)
            continue;
        const QString text = odd.AsString().trimmed();
        if (!text.isEmpty())
            numbers.push_back(text.toInt());
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (int n : numbers)
        list_ << PaddedNumber(n);
}

void TUnitSession::AddToList(int number)
{
    const QString entry = PaddedNumber(number);
    if (list_.contains(entry))
        return;
    auto at = std::find_if(list_.begin(), list_.end(), [number](const QString& e) { return EntryNumber(e) > number; });
    list_.insert(at, entry);
}

void TUnitSession::RemoveFromList(int number) { list_.removeAll(PaddedNumber(number)); }

void TUnitSession::Release()
{
    forest::TLHC* lhc = LHC();
    if (!lhc)
        return;
    if (BeforeRelease)
        BeforeRelease();
    lhc->GetOddeleniMN()->Vyprazdni();
    deleted_.clear(); // deletions not saved go with the compartment
}

forest::TOddeleni* TUnitSession::Load(int number, QStringList& messages)
{
    forest::TLHC* lhc = LHC();
    storage::TOvr98* ovr = unit_->GetOvr98();
    if (!lhc || !ovr)
        return nullptr;
    Release();
    // The unit loads it with the cell marks and applies its owner changes.
    forest::TOddeleni* odd = unit_->NactiOddeleniCislo(QString::number(number), messages);
    if (odd) {
        lhc->GetOddeleniMN()->SetAktualniPrvek(odd);
        lhc->GetOddeleniMN()->NastavPrvniPrvkyRekurz(); // a loaded compartment shows its first members
    }
    return odd;
}

forest::TOddeleni* TUnitSession::LoadFirst(QStringList& messages)
{
    for (const QString& entry : list_)
        if (forest::TOddeleni* odd = Load(EntryNumber(entry), messages))
            return odd;
    return nullptr;
}

namespace {

// The table that holds the rows of an element's level.
QString TableOf(forest::TObecnyLesniPrvek* element)
{
    if (dynamic_cast<forest::TOddeleni*>(element))
        return QStringLiteral("ODDELENI.DB");
    if (dynamic_cast<forest::TDilec*>(element))
        return QStringLiteral("DILEC.DB");
    if (dynamic_cast<forest::TPorost*>(element))
        return QStringLiteral("POROST.DB");
    if (dynamic_cast<forest::TPorostniSkupina*>(element))
        return QStringLiteral("PS.DB");
    if (dynamic_cast<forest::TEtaz*>(element))
        return QStringLiteral("ETAZ.DB");
    if (dynamic_cast<forest::TDrevina*>(element))
        return QStringLiteral("DREVINA.DB");
    if (dynamic_cast<forest::TKategorie1*>(element))
        return QStringLiteral("PREKRYV.DB");
    if (dynamic_cast<forest::TZvlSt*>(element))
        return QStringLiteral("ZvlSt.DB");
    return {}; // rows without an ID of their own are written again with their parent
}

} // namespace

void TUnitSession::Delete(forest::TObecnyLesniPrvek* element)
{
    if (!element)
        return;
    const QString table = TableOf(element);
    if (table.isEmpty()) {
        // Damage, afforestation and owner rows go with the next write of their parent.
        framework::TEntity* set = element->GetOwnersCount() > 0 ? element->GetOwner(0) : nullptr;
        auto* parent = set && set->GetOwnersCount() > 0 ? dynamic_cast<forest::TObecnyLesniPrvek*>(set->GetOwner(0))
                                                        : nullptr;
        if (parent)
            parent->SetBylEditovan(true);
    } else if (!element->BylNoveVytvoren() && element->RId() > 0) {
        deleted_.push_back({table, element->RId()});
        // The compartment now has a change to save, also for the selector.
        if (forest::TOddeleni* odd = Current())
            odd->SetBylEditovan(true);
    }
    framework::Free(element);
}

bool TUnitSession::DeleteRows(const QString& table, qint32 id, QString& error)
{
    try {
        // False only when the row is not there: a row already gone is deleted.
        storage::SmazZaznamSPodrizenymi(*unit_->GetOvr98(), table, id);
    } catch (const std::exception& e) {
        error = QStringLiteral("Řádek %1 tabulky %2 nelze smazat: %3").arg(id).arg(table, QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

bool TUnitSession::DeleteCompartment(int number, QString& error)
{
    storage::TOvr98* ovr = unit_->GetOvr98();
    if (!ovr || !LHC())
        return false;
    QList<qint32> ids;
    auto& table = ovr->Tabulka(QStringLiteral("ODDELENI.DB"));
    for (table.First(); !table.Eof(); table.Next())
        if (table.FieldByName(QStringLiteral("ODD")).AsString().trimmed() == QString::number(number))
            ids << qint32(table.FieldByName(QStringLiteral("ID")).AsInteger());
    if (ids.isEmpty()) {
        error = QStringLiteral("Oddělení %1 není v tabulce ODDELENI.DB.").arg(number);
        return false;
    }
    forest::TOddeleni* held = Current();
    if (held && held->ODD == number)
        Release();
    for (qint32 id : ids)
        if (!DeleteRows(QStringLiteral("ODDELENI.DB"), id, error))
            return false;
    RemoveFromList(number);
    return true;
}

bool TUnitSession::HasChanges() const
{
    forest::TOddeleni* odd = Current();
    if (!odd)
        return false;
    if (!deleted_.empty() || odd->GetMaSmazanyRekurz())
        return true;
    // Only the elements the store writes count: the model creates helper
    // elements of its own (the organisation levels of a stand) when they
    // are read, and those never reach a table.
    bool changed = false;
    storage::ProjdiOddeleni(*odd, [&changed](forest::TObecnyLesniPrvek& e) {
        changed = changed || e.BylEditovan() || e.BylNoveVytvoren();
    });
    return changed;
}

bool ChangedByAnotherProgram(const QString& error)
{
    return error.contains(QString::fromUtf16(platform::db::kChangedByOtherMessage));
}

bool TUnitSession::Save(QString& error)
{
    forest::TOddeleni* odd = Current();
    storage::TOvr98* ovr = unit_->GetOvr98();
    if (!odd || !ovr) {
        error = QStringLiteral("Není načteno žádné oddělení.");
        return false;
    }
    forest::ui::NastavZpusobyZadani(*odd);
    if (!storage::UlozOddeleniSeSmazanymi(*odd, *ovr, /*bezBarev=*/false, error))
        return false;
    while (!deleted_.empty()) {
        if (!DeleteRows(deleted_.back().table, deleted_.back().id, error))
            return false; // kept for the next save
        deleted_.pop_back();
    }
    return true;
}

QStringList TUnitSession::SeznamOddeleni()
{
    QStringList numbers;
    for (const QString& entry : list_)
        numbers << entry.trimmed();
    return numbers;
}

forest::TOddeleni* TUnitSession::NactiMisto(const QString& cislo, QStringList& zpravy)
{
    // The held one is settled (saved or given up) before it is replaced.
    forest::TOddeleni* held = Current();
    const int before = held ? held->ODD : -1;
    if (forest::TOddeleni* loaded = Load(EntryNumber(cislo), zpravy))
        return loaded;
    if (before >= 0)
        Load(before, zpravy);
    return nullptr;
}

bool TUnitSession::UlozOddeleni(forest::TOddeleni& oddeleni, QString& chyba)
{
    if (&oddeleni != Current()) {
        chyba = QStringLiteral("Oddělení %1 není načteno.").arg(oddeleni.ODD);
        return false;
    }
    if (!Save(chyba))
        return false;
    oddeleni.NulujBylEditovanRekurz();
    return true;
}

} // namespace melvoj
