#pragma once
// An index of the elements of an entity under a text key (letter case
// ignored, the first element of a key kept), so that scripts find a map
// object by name and space number without walking the entity. The default
// key is the element's Name followed by its SPACEID.
#include "framework/kernel/element.h"

#include <QMap>

#include <functional>
#include <optional>

namespace quindar::map {

class TElementIndex : public framework::TNameElement {
    VARDO_CLASS(TElementIndex, TNameElement)
public:
    using TKeyMaker = std::function<void(framework::TElement*, QString&)>;
    TElementIndex() { OnAddElement = DefaultKey; }
    static void DefaultKey(framework::TElement* element, QString& key);

    TKeyMaker OnAddElement;
    QString Value;
    void SetEntity(framework::TElement* entity);
    framework::TElement* GetElement();
    qint32 GetCount() const { return keys_ ? qint32(keys_->size()) : 0; }
    qint32 GetElementIndex();
    // Throws for a position beyond the last key.
    void SetElementIndex(qint32 index);
    bool GetSorted() const { return keys_.has_value(); }
    void SetSorted(bool) { Keys(); }
    void Sort() {}

private:
    struct TEntry {
        QString key;
        framework::TWeakRef<framework::TElement> element;
    };
    QMap<QString, TEntry>& Keys();
    // Upper-cased key -> the key as made and its element; kept sorted.
    std::optional<QMap<QString, TEntry>> keys_;
};

} // namespace quindar::map
