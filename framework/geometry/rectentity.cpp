#include "framework/geometry/rectentity.h"

#include "framework/kernel/classcast.h"
#include "framework/kernel/classes.h"
#include "framework/model/streamitems.h"

namespace framework {

VARDO_DESCRIBE(TRectEntity)
{
    c.Integer("Index", &Self::index_);
    c.Float("MinX", &Self::GetMinX, &Self::SetMinX);
    c.Float("MinY", &Self::GetMinY, &Self::SetMinY);
    c.Float("MaxX", &Self::GetMaxX, &Self::SetMaxX).NotStored();
    c.Float("MaxY", &Self::GetMaxY, &Self::SetMaxY).NotStored();
    c.Boolean("IsValid", &Self::GetIsValid).NotStored();
    c.Float("Width", &Self::GetWidth, &Self::SetWidth);
    c.Float("Height", &Self::GetHeight, &Self::SetHeight);
    c.Float("CenterX", &Self::GetCenterX).NotStored();
    c.Float("CenterY", &Self::GetCenterY).NotStored();
    c.Float("X", &Self::GetX, &Self::SetX).NotStored();
    c.Float("Y", &Self::GetY, &Self::SetY).NotStored();
    c.Float("RelRefX", &Self::GetRelRefX, &Self::SetRelRefX).NotStored();
    c.Float("RelRefY", &Self::GetRelRefY, &Self::SetRelRefY).NotStored();
    c.Float("DeltaRefX", &Self::GetDeltaRefX, &Self::SetDeltaRefX).NotStored();
    c.Float("DeltaRefY", &Self::GetDeltaRefY, &Self::SetDeltaRefY).NotStored();
    c.Float("AbsRefX", &Self::GetX, &Self::SetAbsRefX);
    c.Float("AbsRefY", &Self::GetY, &Self::SetAbsRefY);
    c.String("HorizAllign", &Self::GetHorizAllign, &Self::SetHorizAllign).NotStored();
    c.String("VertAllign", &Self::GetVertAllign, &Self::SetVertAllign).NotStored();
    c.Integer("RefPosition", &Self::GetRefPosition, &Self::SetRefPosition).NotStored().TypeName(
        QStringLiteral("TRefPosition"));
    c.Action("DeltaX", &Self::SetDeltaX);
    c.Action("DeltaY", &Self::SetDeltaY);
    c.Action("UpdateNoReset", &Self::SetUpdateNoReset);
}

VARDO_DESCRIBE(TSelectedElement)
{
    c.String("SelectName", &Self::GetSelectName).NotStored();
}

const TEnumInfo& PenStyleEnum()
{
    static const TEnumInfo info{QStringLiteral("TPenStyle"),
                                {QStringLiteral("psSolid"), QStringLiteral("psDash"), QStringLiteral("psDot"),
                                 QStringLiteral("psDashDot"), QStringLiteral("psDashDotDot"),
                                 QStringLiteral("psClear"), QStringLiteral("psInsideFrame")}};
    return info;
}

const TEnumInfo& BrushStyleEnum()
{
    static const TEnumInfo info{QStringLiteral("TBrushStyle"),
                                {QStringLiteral("bsSolid"), QStringLiteral("bsClear"), QStringLiteral("bsHorizontal"),
                                 QStringLiteral("bsVertical"), QStringLiteral("bsFDiagonal"),
                                 QStringLiteral("bsBDiagonal"), QStringLiteral("bsCross"),
                                 QStringLiteral("bsDiagCross")}};
    return info;
}

const TEnumInfo& FontStylesEnum()
{
    static const TEnumInfo info{QStringLiteral("TFontStyles"),
                                {QStringLiteral("fsBold"), QStringLiteral("fsItalic"), QStringLiteral("fsUnderline"),
                                 QStringLiteral("fsStrikeOut")}};
    return info;
}

VARDO_DESCRIBE(TDrawRectangle)
{
    c.Integer("PenColor", &Self::PenColor).TypeName(QStringLiteral("TColor"));
    c.Enum("PenStyle", PenStyleEnum(), &Self::PenStyle);
    c.Float("PenWidth", &Self::PenWidth);
    c.Integer("BrushColor", &Self::BrushColor).TypeName(QStringLiteral("TColor"));
    c.Enum("BrushStyle", BrushStyleEnum(), &Self::BrushStyle);
}

VARDO_DESCRIBE(TText)
{
    c.String("Text", &Self::Text);
    c.Float("Orientation", &Self::Orientation);
    c.Integer("Color", &Self::Color).TypeName(QStringLiteral("TColor"));
    c.String("FontName", &Self::FontName);
    c.Set("FontStyle", FontStylesEnum(), &Self::FontStyle);
    c.Integer("Charset", &Self::Charset).TypeName(QStringLiteral("TFontCharset"));
}

namespace {
constexpr double kTiny = 1e-20;
} // namespace

TRectangle* TRectEntity::GetRectangle()
{
    if (!rectangle_)
        rectangle_.reset(new TRectangle());
    return rectangle_.get();
}

void TRectEntity::SetRectangle(TRectangle* rectangle)
{
    if (rectangle != rectangle_.get())
        rectangle_.reset(rectangle);
}

T2DCoordinate* TRectEntity::GetRelRefPoint()
{
    if (!relRef_)
        relRef_.reset(new T2DCoordinate());
    return relRef_.get();
}

void TRectEntity::MoveBy(double dx, double dy) { GetRectangle()->MoveBy(dx, dy); }

void TRectEntity::SetRelRefX(double rel)
{
    if (rel == GetRelRefX())
        return;
    const double oldDelta = GetDeltaRefX();
    GetRelRefPoint()->SetX(rel);
    MoveBy(oldDelta - GetDeltaRefX(), 0);
}

void TRectEntity::SetRelRefY(double rel)
{
    if (rel == GetRelRefY())
        return;
    const double oldDelta = GetDeltaRefY();
    GetRelRefPoint()->SetY(rel);
    MoveBy(0, oldDelta - GetDeltaRefY());
}

void TRectEntity::SetRelRef(double relX, double relY)
{
    if (relX == GetRelRefX() && relY == GetRelRefY())
        return;
    const double oldX = GetDeltaRefX();
    const double oldY = GetDeltaRefY();
    GetRelRefPoint()->SetX(relX);
    GetRelRefPoint()->SetY(relY);
    MoveBy(oldX - GetDeltaRefX(), oldY - GetDeltaRefY());
}

void TRectEntity::SetDeltaRefX(double delta)
{
    const double width = GetWidth();
    SetRelRefX(delta == 0 || width < kTiny ? 0 : delta / width);
}

void TRectEntity::SetDeltaRefY(double delta)
{
    const double height = GetHeight();
    SetRelRefY(delta == 0 || height < kTiny ? 0 : delta / height);
}

void TRectEntity::ModelValuesOmitted(const std::vector<const TPropInfo*>& omitted)
{
    // A zero size first (a vertical or level line), so that the reference
    // point is restored on the rectangle as it was saved.
    for (const TPropInfo* prop : omitted) {
        if (prop->Name == QLatin1String("Width"))
            SetWidth(0);
        else if (prop->Name == QLatin1String("Height"))
            SetHeight(0);
    }
    for (const TPropInfo* prop : omitted) {
        if (prop->Name == QLatin1String("AbsRefX"))
            SetAbsRefX(0);
        else if (prop->Name == QLatin1String("AbsRefY"))
            SetAbsRefY(0);
    }
}

void TRectEntity::SetAbsRefX(double x)
{
    GetRectangle()->PrepareForValues();
    const double width = GetWidth();
    GetRelRefPoint()->SetX(width < kTiny ? 0 : (x - GetMinX()) / width);
}

void TRectEntity::SetAbsRefY(double y)
{
    GetRectangle()->PrepareForValues();
    const double height = GetHeight();
    GetRelRefPoint()->SetY(height < kTiny ? 0 : (y - GetMinY()) / height);
}

void TRectEntity::SetX(double x)
{
    if (GetIsValid())
        MoveBy(x - GetX(), 0);
    else
        GetRectangle()->SetXRange(x, x);
}

void TRectEntity::SetY(double y)
{
    if (GetIsValid())
        MoveBy(0, y - GetY());
    else
        GetRectangle()->SetYRange(y, y);
}

void TRectEntity::SetWidth(double width)
{
    GetRectangle()->PrepareForValues();
    const double x = GetX();
    SetMaxX(GetMinX() + width);
    SetAbsRefX(x);
}

void TRectEntity::SetHeight(double height)
{
    GetRectangle()->PrepareForValues();
    const double y = GetY();
    SetMaxY(GetMinY() + height);
    SetAbsRefY(y);
}

QString TRectEntity::GetHorizAllign()
{
    const double rel = GetRelRefX();
    if (rel == 0)
        return QStringLiteral("LEFT");
    if (rel == 0.5)
        return QStringLiteral("CENTER");
    if (rel == 1)
        return QStringLiteral("RIGHT");
    return QStringLiteral("OTHER");
}

QString TRectEntity::GetVertAllign()
{
    const double rel = GetRelRefY();
    if (rel == 0)
        return QStringLiteral("DOWN");
    if (rel == 0.5)
        return QStringLiteral("CENTER");
    if (rel == 1)
        return QStringLiteral("TOP");
    return QStringLiteral("OTHER");
}

void TRectEntity::SetHorizAllign(const QString& word)
{
    const QString w = word.toUpper();
    if (w == QLatin1String("LEFT"))
        SetRelRefX(0);
    else if (w == QLatin1String("CENTER"))
        SetRelRefX(0.5);
    else if (w == QLatin1String("RIGHT"))
        SetRelRefX(1);
}

void TRectEntity::SetVertAllign(const QString& word)
{
    const QString w = word.toUpper();
    if (w == QLatin1String("DOWN"))
        SetRelRefY(0);
    else if (w == QLatin1String("CENTER"))
        SetRelRefY(0.5);
    else if (w == QLatin1String("TOP"))
        SetRelRefY(1);
}

namespace {
// The relative value of grid row or column 0, 1, 2.
constexpr double kGrid[3] = {0, 0.5, 1};
} // namespace

qint32 TRectEntity::GetRefPosition()
{
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < 3; ++row)
            if (GetRelRefX() == kGrid[column] && GetRelRefY() == kGrid[row])
                return column * 3 + row + 1;
    return 0;
}

void TRectEntity::SetRefPosition(qint32 position)
{
    if (position < 1 || position > 9)
        return;
    SetRelRef(kGrid[(position - 1) / 3], kGrid[(position - 1) % 3]);
}

void TRectEntity::SetUpdateNoReset(bool include)
{
    if (include)
        IncludeElements();
    else
        GetRectangle()->Reset();
}

void TRectEntity::IncludeElement(TElement* element)
{
    if (auto* coordinate = ClassCast<TCoordinate>(element)) {
        GetRectangle()->IncludeCoordinate(coordinate);
    } else if (auto* entity = ClassCast<TRectEntity>(element)) {
        if (entity->GetIsValid())
            GetRectangle()->IncludeRectangle(entity->GetRectangle());
    }
}

void TRectEntity::AddElementAndInclude(TElement* element)
{
    IncludeElement(element);
    SetNextElement(element);
}

void TRectEntity::IncludeElements()
{
    const int count = GetCount();
    for (int i = 0; i < count; ++i)
        IncludeElement(GetElement(i));
}

void TRectEntity::RecalcRectangle()
{
    GetRectangle()->Reset();
    IncludeElements();
}

bool TRectEntity::LiesWithin(double minX, double minY, double maxX, double maxY)
{
    return GetMinX() >= minX && GetMaxX() <= maxX && GetMinY() >= minY && GetMaxY() <= maxY;
}

bool TRectEntity::ContainsPointInclusive(double x, double y)
{
    return GetMinX() <= x && x <= GetMaxX() && GetMinY() <= y && y <= GetMaxY();
}

double TRectEntity::GetLongerSide() { return std::max(GetWidth(), GetHeight()); }

bool TRectEntity::ContainsRect(double minX, double minY, double maxX, double maxY)
{
    return GetMinX() <= minX && GetMaxX() >= maxX && GetMinY() <= minY && GetMaxY() >= maxY;
}

void TRectEntity::Assign(TPersistent* source)
{
    auto* other = dynamic_cast<TRectEntity*>(source);
    if (!other)
        return;
    index_ = other->index_;
    SetRectangle(other->GetRectangle()->Duplicate());
}

int TRectEntity::GetSize()
{
    int size = inherited::GetSize();
    if (rectangle_)
        size += rectangle_->GetSize();
    if (relRef_)
        size += relRef_->GetSize();
    return size;
}

TElement* TRectEntity::CreateEnvelope()
{
    auto* envelope = dynamic_cast<TRectEntity*>(inherited::CreateEnvelope());
    if (envelope)
        envelope->GetRectangle()->Assign(GetRectangle());
    return envelope;
}

void TRectEntity::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    GetRectangle()->WriteValues(writer);
}

void TRectEntity::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    GetRectangle()->ReadValues(reader);
}

QString TSelectedElement::GetSelectName()
{
    try {
        TElement* e = selected_.Get();
        return e ? e->Name() : QString();
    } catch (...) {
        return QString();
    }
}

TElement* TDrawRectangle::CreateEnvelope()
{
    auto* envelope = dynamic_cast<TDrawRectangle*>(inherited::CreateEnvelope());
    if (envelope) {
        envelope->PenWidth = PenWidth;
        envelope->PenColor = PenColor;
        envelope->PenStyle = PenStyle;
        envelope->BrushColor = BrushColor;
        envelope->BrushStyle = BrushStyle;
    }
    return envelope;
}

void TText::IncludeElements() { SetHeight(GetHeight()); }

TElement* TText::CreateEnvelope()
{
    auto* envelope = dynamic_cast<TText*>(inherited::CreateEnvelope());
    if (envelope) {
        envelope->Text = Text;
        envelope->FontName = FontName;
        envelope->FontStyle = FontStyle;
        envelope->Charset = Charset;
        envelope->Color = Color;
        envelope->Orientation = Orientation;
        envelope->SetHeight(GetHeight());
    }
    return envelope;
}

void TText::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    writer.WriteString(Text);
    WriteFloatItem(writer, Orientation);
    WriteFloatItem(writer, GetHeight());
}

void TText::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    Text = reader.ReadString();
    Orientation = ReadFloatItem(reader);
    SetHeight(ReadFloatItem(reader));
}

void RegisterGeometryClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterElementClass(T2DCoordinate::StaticClass());
    RegisterElementClass(T3DCoordinate::StaticClass());
    RegisterElementClass(TRectangle::StaticClass());
    RegisterElementClass(TDrawRectangle::StaticClass());
    RegisterElementClass(TText::StaticClass());
    RegisterElementClass(TRectEntity::StaticClass());
    RegisterElementClass(TSelectedElement::StaticClass());
}

} // namespace framework
