#include "framework/geometry/coordinate.h"

#include "framework/model/streamitems.h"

namespace framework {

VARDO_DESCRIBE(TCoordinate)
{
    c.Integer("CS", &Self::cs_);
    c.Float("X", &Self::GetX, &Self::SetX);
    c.Float("Y", &Self::GetY, &Self::SetY);
    c.Float("Z", &Self::GetZ, &Self::SetZ);
}

VARDO_DESCRIBE(T2DCoordinate) {}
VARDO_DESCRIBE(T3DCoordinate) {}

TCoordinate* TCoordinate::Duplicate()
{
    auto* copy = static_cast<TCoordinate*>(ClassInfo().Create());
    copy->SetX(GetX());
    copy->SetY(GetY());
    copy->SetZ(GetZ());
    copy->cs_ = cs_;
    return copy;
}

TWorldRect TCoordinate::GetExtent() { return {GetX(), GetY(), GetX(), GetY()}; }

TElement* TCoordinate::CreateEnvelope()
{
    auto* envelope = static_cast<TCoordinate*>(inherited::CreateEnvelope());
    if (envelope) {
        envelope->SetX(GetX());
        envelope->SetY(GetY());
        envelope->SetZ(GetZ());
    }
    return envelope;
}

void TCoordinate::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    writer.WriteInteger(cs_);
}

void TCoordinate::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    cs_ = quint8(reader.ReadInteger());
}

void T2DCoordinate::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    WriteRawDouble(writer, x_);
    WriteRawDouble(writer, y_);
}

void T2DCoordinate::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    x_ = ReadRawDouble(reader);
    y_ = ReadRawDouble(reader);
}

void T3DCoordinate::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    WriteFloatItem(writer, z_);
}

void T3DCoordinate::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    z_ = ReadFloatItem(reader);
}

} // namespace framework
