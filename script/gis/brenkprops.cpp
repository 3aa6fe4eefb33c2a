/*
 * Publishes the fields of a GIS record to the framework and reaches the object's row in a DBF
 * attribute table. An attribute request finds the object register, takes the one table that
 * register owns, opens it under the name built from block, letter and kind, and locates the row by
 * number. Where the object sits, with the name and number derived from it, is cached in place_,
 * which Place() refills once the structure stamp or the entity differs. The table is shared by the
 * register's objects, so GetAttribute() and SetAttribute() count on it already standing at the
 * right row.
 */
#include "script/gis/brenkprops.h"

#include "script/gis/brenkdbf.h"
#include "script/gis/brenkregisters.h"

#include "framework/kernel/classcast.h"
#include "framework/kernel/element.h"
#include "framework/kernel/propaccess.h"
#include "framework/registers/registers.h"
#include "framework/spatial/polyelements.h"

#include <cmath>

namespace script::gis {

using namespace framework;

const TEnumInfo& CodePageEnum()
{
    // The names follow the order of the enumerators, so a stored byte of 2 reads as cpKamenickych.
    static const TEnumInfo info{QStringLiteral("TCodePage"),
                                {QStringLiteral("cpIBM"), QStringLiteral("cpLatin2"), QStringLiteral("cpKamenickych"),
                                 QStringLiteral("cpWindows")}};
    return info;
}

const TEnumInfo& TextAtribEnum()
{
    // A name's position is its bit number: T30 at position 3 stands for 1 << 3 = 8, as in
    // TTextAtribBit.
    static const TEnumInfo info{QStringLiteral("TTextAtrib"),
                                {QStringLiteral("ZrusenT"), QStringLiteral("OkT"), QStringLiteral("txtZmena"),
                                 QStringLiteral("T30")}};
    return info;
}

VARDO_DESCRIBE(TBrenkProps)
{
    // Computed values have a getter only and are not stored. On writing, a name published here
    // wins over a table column of the same name, see SetPropertyAsString().
    c.Char("PhysicalObjectType", &Self::GetPhysicalObjectType).NotStored();
    c.Char("ObjectType", &Self::GetObjectType).NotStored();
    c.Integer("Cislo", &Self::Cislo);
    c.Integer("Druh", &Self::Druh);
    c.Integer("Barva", &Self::Barva);
    c.Integer("Znacka", &Self::Znacka);
    c.Boolean("Vyber", &Self::Vyber);
    c.Integer("Presnost", &Self::Presnost);
    c.Integer("Symbol", &Self::Symbol);
    c.String("DBFName", &Self::GetDBFName).NotStored();
    c.Object("DBFTable", &Self::GetDBFTableObject).NotStored();
}

VARDO_DESCRIBE(TBrenkPointProps) {}

VARDO_DESCRIBE(TBrenkLineProps)
{
    c.Integer("LeftArea", &Self::LeftArea);
    c.Integer("RightArea", &Self::RightArea);
}

VARDO_DESCRIBE(TBrenkAreaProps)
{
    c.Float("Hektars", &Self::GetHektars).NotStored();
    c.Integer("LineNo", &Self::LineNo);
    c.Integer("PaterNo", &Self::PaterNo);
    c.Boolean("HasChildren", &Self::HasChildren);
}

VARDO_DESCRIBE(TBrenkTextProps)
{
    c.Set("TextAtrib", TextAtribEnum(), &Self::TextAtrib);
    c.Object("StartPoint", &Self::GetStartPoint, &Self::SetStartPoint);
    c.Enum("CodePage", CodePageEnum(), &Self::CodePage);
    c.Integer("BrenkFont", &Self::BrenkFont);
    c.Float("Height", &Self::Height);
    c.Float("WidthCoef", &Self::WidthCoef);
    c.Float("Direction", &Self::Direction);
    c.Float("Slope", &Self::Slope);
    c.Float("Distance", &Self::Distance);
    c.Integer("TextMode", &Self::TextMode);
}

char TBrenkProps::GetPhysicalObjectType()
{
    TSpaceEntity* entity = SpaceEntity();
    return entity ? TBlockRegister::LetterOf(entity).at(0).toLatin1() : ' ';
}

// The record is reset in place and not allocated anew, so a reference a caller holds stays valid
// across a nested refill.
TBrenkProps::TPlace& TBrenkProps::Place()
{
    const quint64 stamp = StructureStamp();
    TSpaceEntity* entity = SpaceEntity();
    if (!place_)
        place_ = std::make_unique<TPlace>();
    else if (place_->stamp == stamp && place_->entity == entity)
        return *place_;
    *place_ = TPlace{};
    // Stamp and entity are set before the look-ups below, so an overridden getter called from
    // within them finds the record current instead of refilling it without end.
    place_->stamp = stamp;
    place_->entity = entity;
    place_->objectRegister = inherited::GetObjectRegister();
    TSpaceEntityProps* shared = GetSharedProps();
    // Null when the shared props are of another class; GetDBFName() then gives an empty name.
    place_->first = ClassCast<TBrenkProps>(shared ? shared : this);
    place_->blockName = inherited::GetBlockName();
    return *place_;
}

TEntity* TBrenkProps::GetObjectRegister() { return Place().objectRegister; }

QString TBrenkProps::GetBlockName() { return Place().blockName; }

TBrenkProps* TBrenkProps::FirstProps() { return Place().first; }

QString TBrenkProps::GetDBFName()
{
    TPlace& place = Place();
    if (!place.first || place.blockName.isEmpty())
        return {};
    const char letter = GetObjectType();
    // Druh is a plain field whose change moves no stamp, so kind and letter are compared on each
    // call. The kind comes from the first record, the letter from this one.
    if (place.kind != place.first->Druh || place.letter != letter || place.tableName.isEmpty()) {
        place.kind = place.first->Druh;
        place.letter = letter;
        place.tableName = AttributeTableName(place.blockName, QString(QLatin1Char(letter)), place.kind);
    }
    return place.tableName;
}

qint32 TBrenkProps::GetOrigNo()
{
    TPlace& place = Place();
    if (place.origKnown && place.cislo == Cislo)
        return place.origNo;
    place.origNo = -1;
    TEntity* reg = place.objectRegister;
    TSpaceEntity* entity = SpaceEntity();
    // The range check keeps a negative or too large Cislo away from GetElement(). The element at
    // that index counts only if it owns this entity; otherwise the inherited search decides.
    if (reg && entity && Cislo >= 0 && Cislo < reg->GetCount())
        if (auto* owner = ClassCast<TEntity>(reg->GetElement(Cislo)); owner && entity->IsOwnedBy(owner))
            place.origNo = Cislo;
    if (place.origNo < 0)
        place.origNo = inherited::GetOrigNo();
    place.cislo = Cislo;
    place.origKnown = true;
    return place.origNo;
}

TBrenkDBFTable* TBrenkProps::GetDBFTable()
{
    auto* reg = ClassCast<TBrenkObjectRegister>(GetObjectRegister());
    return reg ? reg->GetTable() : nullptr;
}

TPersistent* TBrenkProps::GetDBFTableObject() { return GetDBFTable(); }

// Opens the table as a side effect; WriteColumn() relies on that.
bool TBrenkProps::HasAttribute(const QString& name)
{
    TBrenkDBFTable* table = GetDBFTable();
    return table && table->OpenTableFile(GetDBFName()) && table->HasField(name);
}

bool TBrenkProps::HasAttributeData()
{
    TBrenkDBFTable* table = GetDBFTable();
    return table && table->OpenAndLocate(GetDBFName(), GetOrigNo());
}

QString TBrenkProps::GetAttribute(const QString& name)
{
    TBrenkDBFTable* table = GetDBFTable();
    return table ? table->GetFieldText(name) : QString();
}

void TBrenkProps::SetAttribute(const QString& name, const QString& text)
{
    if (TBrenkDBFTable* table = GetDBFTable())
        table->SetFieldText(name, text);
}

void TBrenkProps::SetPropertyAsString(const QString& name, const QString& text)
{
    // A name that is neither published nor a column of the table ends in WriteColumn() returning
    // false, with nothing written.
    if (FindPropIndex(this, name) >= 0) {
        inherited::SetPropertyAsString(name, text);
        return;
    }
    WriteColumn(name, text);
}

bool TBrenkProps::WriteColumn(const QString& name, const QString& text)
{
    if (!GetObjectRegister() || !HasAttribute(name))
        return false;
    // HasAttribute() was true, so the table exists and needs no null check here.
    GetDBFTable()->WriteField(GetDBFName(), Cislo, name, text);
    return true;
}

double TBrenkAreaProps::GetHektars()
{
    auto* area = dynamic_cast<TAreaElement*>(SpaceEntity());
    // The sign of the area is dropped: 250 by 100 gives 25000 / 10000 = 2.5. No element, or one
    // that is no area, gives 0.
    return area ? std::fabs(area->GetArea1()) / 10000.0 : 0.0;
}

TCoordinate* TBrenkTextProps::GetStartPoint()
{
    if (!startPoint_)
        startPoint_ = new T2DCoordinate;
    return startPoint_;
}

void TBrenkTextProps::SetStartPoint(TCoordinate* point)
{
    // Without this return, setting the point already held would free it and keep a dangling
    // pointer.
    if (point == startPoint_)
        return;
    TCoordinate* old = startPoint_;
    // The props take ownership of the new point. After a null, the next GetStartPoint() makes a
    // fresh one.
    startPoint_ = point;
    Free(old);
}

void TBrenkTextProps::BeforeDestruction()
{
    TCoordinate* point = startPoint_;
    // Cleared before the point is freed, so the field does not refer to a dying object.
    startPoint_ = nullptr;
    Free(point);
    inherited::BeforeDestruction();
}

} // namespace script::gis
