/*
 * Shows a chosen element in up to two steps: the installed properties hook gets the element
 * itself, then the installed record hook gets a view filled from its attribute row. The hooks are
 * shared by the whole process and may be empty, in which case their step shows nothing. ReadRecord
 * can also be called alone, as it needs neither hook.
 */
#include "programs/quindar/map/draw/recordview.h"

#include "script/gis/brenkdbf.h"
#include "script/gis/brenkprops.h"

#include "framework/spatial/spaceentity.h"
#include "platform/db/table.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>

using namespace framework;

namespace quindar::map {

VARDO_DESCRIBE(TChoicedElementInterpret)
{
    c.Boolean("DontViewProps", &Self::DontViewProps);
    c.Boolean("DontViewDBF", &Self::DontViewDBF);
    c.Integer("Left", &Self::Left);
    c.Integer("Top", &Self::Top);
}

namespace {
TChoicedElementInterpret::TPropertiesShower& PropertiesShower()
{
    // A function-local static is built on first use, so a hook can be installed during start-up
    // whatever the order of static initialisation.
    static TChoicedElementInterpret::TPropertiesShower shower;
    return shower;
}
TChoicedElementInterpret::TRecordShower& RecordShower()
{
    static TChoicedElementInterpret::TRecordShower shower;
    return shower;
}

// The wait cursor while the table is read, restored on every way out.
class TWaitCursor {
public:
    TWaitCursor()
    {
        // Override cursors form a stack and need a GUI application, so the destructor pops one
        // only if this object pushed it.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            set_ = true;
        }
    }
    ~TWaitCursor()
    {
        if (set_)
            QGuiApplication::restoreOverrideCursor();
    }

private:
    bool set_ = false;
};
} // namespace

void TChoicedElementInterpret::SetPropertiesShower(TPropertiesShower shower) { PropertiesShower() = std::move(shower); }
void TChoicedElementInterpret::SetRecordShower(TRecordShower shower) { RecordShower() = std::move(shower); }

void MeasureRecordView(TRecordView& view)
{
    constexpr qint32 kMaxChars = 400;
    qint32 longest = 0;
    for (const auto& field : view.Fields)
        longest = std::max<qint32>(longest, qint32(field.second.size()));
    view.NameWidth = 100;
    // Three fields with a longest value of 12 characters give a value column of 120, a width of
    // 240 and a height of 3 * 21 + 28 = 91. From 20 fields on the height stays at 428.
    view.ValueWidth = 10 * std::min(longest, kMaxChars);
    view.Width = view.ValueWidth + 120;
    const qint32 fields = qint32(view.Fields.size());
    view.Height = fields >= 20 ? 20 * kRecordRowHeight + 28 : fields * (kRecordRowHeight + 1) + 28;
}

bool TChoicedElementInterpret::ReadRecord(TElement* element, TRecordView& view)
{
    auto* space = dynamic_cast<TSpaceEntity*>(element);
    auto* props = space ? dynamic_cast<script::gis::TBrenkProps*>(space->GetProperties()) : nullptr;
    if (!props)
        return false;
    TWaitCursor wait;
    script::gis::TBrenkDBFTable table;
    // The row is looked for only once the object's table has opened.
    const bool found = table.OpenForObject(props->GetBlockName(), QString(QLatin1Char(props->GetObjectType())),
                                           props->Cislo, props->Druh) &&
                       table.OpenForElement(element);
    // The view is written only when the row is found, so on failure the caller's fields and
    // measures stay as they were; Left and Top are the caller's in both cases.
    if (found) {
        platform::db::TTable& t = table.Table();
        view.Fields.clear();
        for (int i = 0; i < t.FieldCount(); ++i)
            view.Fields.emplace_back(t.Fields(i).FieldName(), t.Fields(i).AsString());
        MeasureRecordView(view);
    }
    table.Close();
    return found;
}

void TChoicedElementInterpret::DoIt()
{
    TElement* element = Input();
    if (!element)
        return;
    // The two flags are independent: DontViewProps skips just this step, and the record step below
    // still runs.
    if (!DontViewProps && PropertiesShower())
        PropertiesShower()(element, Left, Top);
    if (DontViewDBF)
        return;
    TRecordView view;
    view.Left = Left;
    view.Top = Top;
    if (ReadRecord(element, view) && RecordShower())
        RecordShower()(view);
}

} // namespace quindar::map
