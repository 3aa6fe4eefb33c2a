#pragma once
// Showing a selected map object: TChoicedElementInterpret opens the property
// editor on it and, for an object of a GIS block, reads its row of the
// block's attribute table into a record view (the field names and values
// with the record window's measures). The windows themselves are widgets:
// they come through hooks the map's windows install, so that without them
// the interpreter shows nothing and still runs headless.
#include "framework/interpret/interpret.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace quindar::map {

// The record window's content and measures (pixels).
struct TRecordView {
    std::vector<std::pair<QString, QString>> Fields; // name, value as text
    qint32 Left = 0;
    qint32 Top = 0;
    qint32 NameWidth = 100;
    qint32 ValueWidth = 0;
    qint32 Width = 0;
    qint32 Height = 0;
};

// Default row height of the record window's grid.
inline constexpr qint32 kRecordRowHeight = 20;

// The measures for these fields: the value column 10 pixels a character of
// the longest value (at most 400 characters), the window 120 pixels wider;
// its height 20 rows + 28 from 20 fields on, else fields x (row + 1) + 28.
void MeasureRecordView(TRecordView& view);

class TChoicedElementInterpret : public framework::TInterpret {
    VARDO_CLASS(TChoicedElementInterpret, TInterpret)
public:
    bool DontViewProps = false;
    bool DontViewDBF = false;
    qint32 Left = 0;
    qint32 Top = 0;
    void DoIt() override;

    // The record view of a GIS object's attribute row; false when the
    // element is no GIS object or its table or row is missing.
    static bool ReadRecord(framework::TElement* element, TRecordView& view);

    using TPropertiesShower = std::function<void(framework::TElement*, qint32 left, qint32 top)>;
    using TRecordShower = std::function<void(const TRecordView&)>;
    static void SetPropertiesShower(TPropertiesShower shower);
    static void SetRecordShower(TRecordShower shower);
};

} // namespace quindar::map
