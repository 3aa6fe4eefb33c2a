#include "programs/melvoj/unitsession.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"
#include "forest/unit/lesnicelek.h"
#include "platform/db/field.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"

#include <algorithm>

namespace melvoj {

QString PaddedNumber(int number) { return QString::number(number).rightJustified(3, QLatin1Char(' ')); }

int EntryNumber(const QString& entry) { return dialogs::DigitsToInt(entry); }

TUnitSession::TUnitSession(const forest::TNastaveniCelku& settings)
    : unit_(std::make_unique<forest::TLesniCelek>(settings))
{
}

TUnitSession::~TUnitSession() = default;

bool TUnitSession::Open(const QString& directory, QString& error)
{
    if (!unit_->Otevri(directory, error))
        return false;
    RebuildCompartmentList();
    return true;
}

forest::TLHC* TUnitSession::LHC() const { return unit_->LHC(); }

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
    QList<int> numbers;
    auto& table = ovr->Tabulka(QStringLiteral("ODDELENI.DB"));
    const qint32 unitId = LHC()->RId();
    for (table.First(); !table.Eof(); table.Next()) {
        if (unitId != 0 && table.FieldByName(QStringLiteral("VAZBA")).AsInteger() != unitId)
            continue;
        const QString text = table.FieldByName(QStringLiteral("ODD")).AsString().trimmed();
        if (!text.isEmpty() && !numbers.contains(text.toInt()))
            numbers << text.toInt();
    }
    std::sort(numbers.begin(), numbers.end());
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
}

forest::TOddeleni* TUnitSession::Load(int number, QStringList& messages)
{
    forest::TLHC* lhc = LHC();
    storage::TOvr98* ovr = unit_->GetOvr98();
    if (!lhc || !ovr)
        return nullptr;
    Release();
    forest::TOddeleni* odd = storage::NactiOddeleniCislo_DB98(QString::number(number), *lhc, *ovr,
                                                             /*bezBarev=*/false, messages);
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

bool TUnitSession::HasChanges() const
{
    forest::TOddeleni* odd = Current();
    return odd && (odd->BylEditovanNeboNoveVytvorenRekurz() || odd->GetMaSmazanyRekurz());
}

bool TUnitSession::Save(QString& error)
{
    forest::TOddeleni* odd = Current();
    storage::TOvr98* ovr = unit_->GetOvr98();
    if (!odd || !ovr) {
        error = QStringLiteral("Není načteno žádné oddělení.");
        return false;
    }
    return storage::UlozZmenyOddeleni_DB98(*odd, *ovr, /*bezBarev=*/false, error);
}

} // namespace melvoj
