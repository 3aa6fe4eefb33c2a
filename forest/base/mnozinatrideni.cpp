// Sorting the members of a set by a property and searching a sorted set.
#include "forest/base/lesnimnozina.h"

#include "dialogs/utils/czechletters.h"
#include "dialogs/utils/texthelpers.h"
#include "platform/ui/interaction.h"

#include <algorithm>
#include <vector>

namespace forest {

using framework::TElement;

namespace {

// The sort key of a text: without diacritics, trimmed.
QString TextKey(const QString& text) { return dialogs::TrimControlChars(dialogs::StripDiacritics(text)); }

// Bisection over `count` keys sorted ascending: the index of the last key
// that is not greater than the value, 0 when even the first one is greater,
// -1 for no keys. keyGreater(i) tells whether key i is greater.
template <class KeyGreater>
int LastNotGreater(int count, KeyGreater keyGreater)
{
    if (count == 0)
        return -1;
    const int last = count - 1;
    int r = 0;
    int n = count;
    while (n > 1) {
        n = (n + 1) / 2;
        if (r + n > last)
            r = count - n - 1;
        if (!keyGreater(r + n))
            r += n;
    }
    return r;
}

template <class K>
struct TSortItem {
    TElement* Element;
    K Key;
};

// The members in sorted order: taken from the last to the first, each one
// placed behind the last item whose key is not greater than its own, so
// that equal keys end up in the reverse of their order in the set. The
// bisection cannot tell whether the first item's key is greater, so that
// case compares with the first item, by the same key.
template <class K, class KeyOf>
std::vector<TElement*> AscendingOrder(TLesniMnozina& set, KeyOf keyOf)
{
    std::vector<TSortItem<K>> items;
    for (int i = set.GetLastIndex(); i >= 0; --i) {
        TElement* e = set.GetElement(i);
        const TSortItem<K> item{e, keyOf(e)};
        const int p = LastNotGreater(int(items.size()), [&](int j) { return item.Key < items[size_t(j)].Key; });
        size_t at = 0;
        if (p > 0)
            at = size_t(p) + 1;
        else if (p == 0)
            at = item.Key < items.front().Key ? 0 : 1;
        items.insert(items.begin() + qsizetype(at), item);
    }
    std::vector<TElement*> order;
    for (const TSortItem<K>& item : items)
        order.push_back(item.Element);
    return order;
}

// Takes the members out of the set and adds them back in the given order
// (from the last when descending). Children of another class than the
// member class go back through the plain add.
void Rebuild(TLesniMnozina& set, std::vector<TElement*> order, bool vzestupne)
{
    for (TElement* e : order)
        set.SetElementToRemove(e);
    if (!vzestupne)
        std::reverse(order.begin(), order.end());
    for (TElement* e : order) {
        if (e->InheritsFrom(set.TridaPrvku()))
            set.SetNextElement(e);
        else
            set.TObecnyLesniPrvek::SetNextElement(e);
    }
}

// Sorting needs the property on the first member.
bool CanSortBy(TLesniMnozina& set, const QString& property)
{
    if (set.GetCount() == 0)
        return false;
    if (set.GetElement(0)->HasProperty(property))
        return true;
    platform::Ui().Error(QStringLiteral("V prvcích množiny ") + set.Name() + QStringLiteral(" není properta \"") +
                         property + QLatin1Char('"'));
    return false;
}

} // namespace

void TLesniMnozina::SetridPodleProperty(const QString& jmenoProperty, bool vzestupne)
{
    if (!CanSortBy(*this, jmenoProperty))
        return;
    const auto key = [&](TElement* e) { return TextKey(e->GetPropertyAsString(jmenoProperty)); };
    Rebuild(*this, AscendingOrder<QString>(*this, key), vzestupne);
}

void TLesniMnozina::SetridPodleCiselneProperty(const QString& jmenoProperty, bool vzestupne)
{
    if (!CanSortBy(*this, jmenoProperty))
        return;
    const auto value = [&](TElement* e) { return e->GetPropertyAsInteger(jmenoProperty); };
    Rebuild(*this, AscendingOrder<qint32>(*this, value), vzestupne);
}

qint32 TLesniMnozina::PoziceProHodnotu(const QString& jmenoProperty, const QString& hodnota)
{
    const QString value = TextKey(hodnota);
    return LastNotGreater(GetCount(),
                          [&](int i) { return TextKey(GetElement(i)->GetPropertyAsString(jmenoProperty)) > value; });
}

qint32 TLesniMnozina::PoziceProCislo(const QString& jmenoProperty, qint32 cislo)
{
    return LastNotGreater(GetCount(), [&](int i) { return GetElement(i)->GetPropertyAsInteger(jmenoProperty) > cislo; });
}

void TLesniMnozina::PridejPrvkySHodnotou(const QString& jmenoProperty, const QString& hodnota, framework::TEntity* cil)
{
    int i = PoziceProHodnotu(jmenoProperty, hodnota);
    if (i < 0 || !cil)
        return;
    const auto equal = [&](int j) { return GetElement(j)->GetPropertyAsString(jmenoProperty) == hodnota; };
    while (i > 0 && equal(i))
        --i;
    if (!equal(i))
        ++i;
    for (; i < GetCount() && equal(i); ++i)
        cil->SetNextElement(GetElement(i));
}

TLesniMnozina::TRozsah TLesniMnozina::RozsahPrvkuSCislem(const QString& jmenoProperty, qint32 cislo)
{
    TRozsah range;
    const int n = PoziceProCislo(jmenoProperty, cislo);
    if (n < 0)
        return range;
    const auto value = [&](int j) { return GetElement(j)->GetPropertyAsInteger(jmenoProperty); };
    const qint32 found = value(n);
    if (found == cislo) {
        int start = n;
        while (start > 0 && value(start - 1) == cislo)
            --start;
        int end = n;
        while (end < GetLastIndex() && value(end + 1) == cislo)
            ++end;
        range.Zacatek = start;
        range.Pocet = end - start + 1;
    } else if (found < cislo) {
        int start = n;
        while (start < GetCount() && value(start) < cislo)
            ++start;
        range.Zacatek = start;
    } else {
        range.Zacatek = n;
    }
    return range;
}

} // namespace forest
