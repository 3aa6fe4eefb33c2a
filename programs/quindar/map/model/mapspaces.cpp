/*
 * Divides map sheets into finer ones, finds and names the sheet at a point, and streams the
 * spaces. Creation runs downwards: a sheet computes its children's rectangles from its own maximum
 * corner and files them in its index. Lookup first climbs the owners to the TSMO root, then
 * descends by point to the wanted depth. Names need only the 1:50000 sheet, since column, row and
 * quarter come from arithmetic. A sheet with no path of owners to the root finds no system, which
 * matters for fresh copies.
 */
#include "programs/quindar/map/model/mapspaces.h"

#include "programs/quindar/map/model/mapszm.h"

#include "framework/kernel/classes.h"
#include "framework/model/streamitems.h"

#include <QtEndian>


#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_set>

namespace quindar::map {

using namespace framework;

namespace {
QString N(qint32 n) { return QString::number(n); }

// The element itself or the first owner upwards (breadth first) that the test accepts.
template <class T, class F>
T* Upward(TElement* element, F&& accepts)
{
    // An element can have several owners, so one ancestor may be reached by several paths; the set
    // visits it once and also ends the search if ownership forms a ring.
    std::unordered_set<TElement*> seen;
    std::vector<TElement*> pending{element};
    for (size_t next = 0; next < pending.size(); ++next) {
        TElement* e = pending[next];
        if (!e || !seen.insert(e).second)
            continue;
        if (auto* hit = dynamic_cast<T*>(e); hit && accepts(hit))
            return hit;
        for (int i = 0; i < e->GetOwnersCount(); ++i)
            pending.push_back(e->GetOwner(i));
    }
    return nullptr;
}

template <class T>
T* Upward(TElement* element)
{
    return Upward<T>(element, [](T*) { return true; });
}

// The 1:50000 sheet upwards; the system root is none.
TSMO_50* Sheet50Upward(TElement* element)
{
    // TSMO derives from TSMO_50, so the cast alone would accept the root as well.
    return Upward<TSMO_50>(element, [](TSMO_50* sheet) { return !dynamic_cast<TSMO*>(sheet); });
}

// Halves to the even number, as the sheet arithmetic rounds.
qint32 Whole(double v) { return qint32(std::nearbyint(v)); }

void SetBox(TRectEntity* r, double minX, double minY, double maxX, double maxY)
{
    TRectangle* rect = r->GetRectangle();
    // Drops the old extent first, as including points only widens a rectangle.
    rect->Reset();
    rect->IncludePoint(minX, minY);
    rect->IncludePoint(maxX, maxY);
}

// Column and row of a point inside a 1:50000 sheet, by 5000-scale steps.
void ColRowIn(TSMO_50* sheet, double x, double y, qint32& c, qint32& r)
{
    // The offset runs from the maximum corner and the integer division drops the remainder: a
    // point 6700 below the maximum x and 4300 below the maximum y gives column 2, row 2.
    c = Whole(sheet->GetMaxX() - x) / 2500;
    r = Whole(sheet->GetMaxY() - y) / 2000;
}

// Takes a 1:5000 column or row to that of its 1:10000 sheet: 7 gives 6, and 6 stays 6.
qint32 Even(qint32 v) { return v % 2 ? v - 1 : v; }

// The first indexed sheet of the class with that column and row.
template <class T>
T* FindIndexed(TSpaceTree* tree, qint32 col, qint32 row)
{
    // Compares the stored Col and Row, not positions, so gaps in the index do no harm.
    for (int i = 0; i < tree->GetColumnCount(); ++i) {
        TSpaces* column = tree->GetColumn(i);
        for (int k = 0; column && k < column->GetCount(); ++k)
            if (auto* s = dynamic_cast<T*>(column->GetElement(k)); s && s->Col == col && s->Row == row)
                return s;
    }
    return nullptr;
}

// The 1:50000 sheet of the system at the point, with the point's column and row in it.
TSMO_50* Sheet50At(TMapSpace* space, double x, double y, qint32& c, qint32& r)
{
    auto* sheet = dynamic_cast<TSMO_50*>(FindAtDepth(space->GetSheetSystem(), 1, x, y));
    // The column and row are written only when a sheet is found, so callers test the result before
    // using them.
    if (sheet)
        ColRowIn(sheet, x, y, c, r);
    return sheet;
}

// A neighbour's name: the 1:50000 sheet's abbreviation (or full name) and the tail.
QString SheetName(TSMO_50* sheet, const QString& tail, bool full)
{
    return full ? sheet->GetFullName() + QStringLiteral("  ") + tail : sheet->GetZkratka() + QLatin1Char(' ') + tail;
}

// Both arguments count from the maximum corner, so a = 0 is the half with the larger x. The pair
// (1, 0) gives 1, (0, 0) gives 2, (1, 1) gives 3 and (0, 1) gives 4.
qint32 Quarter2000(qint32 a, qint32 b)
{
    if (a == 0)
        return b == 0 ? 2 : 4;
    return b == 0 ? 1 : 3;
}
} // namespace

// Columns from 5 up lie in the half with the smaller x: column 7, row 2 gives 1, and column 3, row
// 6 gives 4. CreateSheets25 must number its quarters the same way, since TSMO_25::SheetAt searches
// by this number.
qint32 Sheet25Number(qint32 c, qint32 r)
{
    if (c > 4)
        return r < 5 ? 1 : 3;
    return r < 5 ? 2 : 4;
}

VARDO_DESCRIBE(TMapSpace)
{
    c.String("Jmeno", &Self::GetJmeno, &Self::SetJmeno).NotStored();
    c.String("Zkratka", &Self::GetZkratka, &Self::SetZkratka);
    c.String("FullName", &Self::GetFullName).NotStored();
    c.String("ColRowText", &Self::GetColRowText).NotStored();
    c.Integer("Cislo", &Self::Cislo);
    c.Boolean("Selected", &Self::Selected).Default(0);
    c.Float("Scale", &Self::GetScale, &Self::SetScale);
    c.String("TopMSName", &Self::GetTopMSName).NotStored();
    c.String("BottomMSName", &Self::GetBottomMSName).NotStored();
    c.String("LeftMSName", &Self::GetLeftMSName).NotStored();
    c.String("RightMSName", &Self::GetRightMSName).NotStored();
    c.String("TopMSFullName", &Self::GetTopMSFullName).NotStored();
    c.String("BottomMSFullName", &Self::GetBottomMSFullName).NotStored();
    c.String("LeftMSFullName", &Self::GetLeftMSFullName).NotStored();
    c.String("RightMSFullName", &Self::GetRightMSFullName).NotStored();
    // Each read builds a new copy with its sheets, so read it once and keep the result.
    c.Object("SelfCopyWithDetail", &Self::GetSelfCopyWithDetail).NotStored();
    c.Float("PageWidth", &Self::GetPageWidth).NotStored();
    c.Float("PageHeight", &Self::GetPageHeight).NotStored();
}
VARDO_DESCRIBE(TUserMapSpace) {}
VARDO_DESCRIBE(TZMSpace)
{
    c.Float("Angle", &Self::GetAngle, nullptr).NotStored();
    c.Float("RAngle", &Self::GetRAngle).NotStored();
}
VARDO_DESCRIBE(TSMO_2)
{
    c.Integer("Col", &Self::Col);
    c.Integer("Row", &Self::Row);
}
VARDO_DESCRIBE(TSMO_5) {}
VARDO_DESCRIBE(TSMO_10) {}
VARDO_DESCRIBE(TSMO_25) {}
VARDO_DESCRIBE(TSMO_50)
{
    c.Object("SelfCopyWithDetail10", &Self::GetSelfCopyWithDetail10).NotStored();
    c.Object("SelfCopyWithDetail25", &Self::GetSelfCopyWithDetail25).NotStored();
}
VARDO_DESCRIBE(TSMO) {}

double TMapSpace::GetPageWidth()
{
    const double s = GetScale();
    // A space without a scale gets 0 instead of a division by zero. A 1:5000 sheet, 2500 wide,
    // gives 0.5.
    return s ? GetWidth() / s : 0;
}

double TMapSpace::GetPageHeight()
{
    const double s = GetScale();
    return s ? GetHeight() / s : 0;
}

TSMO* TMapSpace::GetSheetSystem() { return Upward<TSMO>(this); }

TSMO_50* TMapSpace::EnclosingSheet50() { return Sheet50Upward(this); }

QString TMapSpace::GetFullName()
{
    TSMO_50* sheet = EnclosingSheet50();
    return sheet ? sheet->Name() + QStringLiteral("  ") + GetColRowText() : QString();
}

void TMapSpace::NeighbourPoint(int dx, int dy, double& x, double& y)
{
    // One nominal sheet size from the centre lands in the middle of the neighbour, away from
    // borders that two sheets share.
    x = GetCenterX() + dx * SheetWidth();
    y = GetCenterY() + dy * SheetHeight();
}

TMapSpace* TMapSpace::NeighbourAt(int dx, int dy)
{
    // An exception during the lookup counts as having no neighbour.
    try {
        double x = 0, y = 0;
        NeighbourPoint(dx, dy, x, y);
        return SheetAt(x, y);
    } catch (...) {
        return nullptr;
    }
}

QString TMapSpace::NeighbourName(int dx, int dy, bool full)
{
    try {
        double x = 0, y = 0;
        NeighbourPoint(dx, dy, x, y);
        return NameAt(x, y, full);
    } catch (...) {
        return {};
    }
}

TMapSpace* TMapSpace::CopyOfSelf()
{
    // Creating through the runtime class info gives the copy the derived class, so its own
    // CreateDetail runs later. The copy has no owner yet.
    auto* copy = static_cast<TMapSpace*>(ClassInfo().Create());
    copy->Assign(this);
    copy->SetName(OwnName());
    copy->SetZkratka(GetZkratka());
    copy->Cislo = Cislo;
    return copy;
}

TElement* TMapSpace::GetSelfCopyWithDetail()
{
    TMapSpace* copy = CopyOfSelf();
    copy->CreateDetail();
    return copy;
}

TMapsZM* TZMSpace::GetZM()
{
    // A child "ZM" of another class does not count; a new grid is then added beside it.
    if (auto* found = dynamic_cast<TMapsZM*>(FindElementByName(QStringLiteral("ZM"))))
        return found;
    auto* zm = new TMapsZM;
    zm->SetName(QStringLiteral("ZM"));
    SetNextElement(zm);
    return zm;
}

// Even a read makes the grid when it is missing, which is why saving goes through StoredScale.
double TZMSpace::GetScale() { return GetZM()->Scale; }
void TZMSpace::SetScale(double scale) { GetZM()->Scale = qint32(std::nearbyint(scale)); }
double TZMSpace::GetAngle() { return GetZM()->GetAngle(); }

double TZMSpace::StoredScale()
{
    auto* zm = dynamic_cast<TMapsZM*>(FindElementByName(QStringLiteral("ZM")));
    return zm ? zm->Scale : 0;
}

void TMapSpace::SaveToWriter(framework::TWriter& writer)
{
    inherited::SaveToWriter(writer);
    // The order and types of these items are the stream format; LoadFromReader must read the same
    // sequence.
    writer.WriteInteger(Cislo);
    writer.WriteString(zkratka_);
    framework::WriteBooleanItem(writer, Selected);
    framework::WriteFloatItem(writer, StoredScale());
}

void TMapSpace::LoadFromReader(framework::TReader& reader, framework::TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    Cislo = reader.ReadInteger();
    SetZkratka(reader.ReadString());
    Selected = framework::ReadBooleanItem(reader);
    // The virtual setter decides what happens: the fixed-scale sheets ignore the value,
    // TUserMapSpace keeps it, and TZMSpace rounds it onto its grid, making the grid if needed.
    SetScale(framework::ReadFloatItem(reader));
}

void TSMO_2::WriteColRow(framework::TWriter& writer)
{
    QByteArray bytes(8, '\0');
    // The byte order is the same on every processor: Col 3 and Row 7 become 03 00 00 00 07 00 00
    // 00.
    qToLittleEndian<qint32>(Col, bytes.data());
    qToLittleEndian<qint32>(Row, bytes.data() + 4);
    framework::WriteRawBytes(writer, bytes);
}

void TSMO_2::ReadColRow(framework::TReader& reader)
{
    const QByteArray bytes = framework::ReadRawBytes(reader, 8);
    // The zeroed buffer covers a short read: missing bytes count as zero, and nothing is read past
    // the end of the data.
    std::array<char, 8> raw{};
    std::copy_n(bytes.constData(), std::min<qsizetype>(bytes.size(), 8), raw.begin());
    Col = qFromLittleEndian<qint32>(raw.data());
    Row = qFromLittleEndian<qint32>(raw.data() + 4);
}

void TSMO_2::SaveToWriter(framework::TWriter& writer)
{
    inherited::SaveToWriter(writer);
    WriteColRow(writer);
}

void TSMO_2::LoadFromReader(framework::TReader& reader, framework::TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    ReadColRow(reader);
}

void TSMO_5::SaveToWriter(framework::TWriter& writer)
{
    // The coarser sheet classes and the root inherit this, so their records hold the pair twice
    // too. Saving and loading must both keep the two copies, or all that follows is read from the
    // wrong place.
    inherited::SaveToWriter(writer);
    WriteColRow(writer);
}

void TSMO_5::LoadFromReader(framework::TReader& reader, framework::TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    ReadColRow(reader);
}

QString TSMO_2::GetColRowText()
{
    // Without an owner the search starts from null and the text is empty. Below sheet 3-7, Cislo 2
    // gives "3-7 / 2".
    auto* sheet5 = Upward<TSMO_5>(GetOwnersCount() ? GetOwner(0) : nullptr);
    return sheet5 ? sheet5->GetColRowText() + QStringLiteral(" / ") + N(Cislo) : QString();
}

TMapSpace* TSMO_2::CopyOfSelf()
{
    auto* copy = static_cast<TSMO_2*>(TMapSpace::CopyOfSelf());
    // A copied 1:10000 sheet numbers and places its children from these values, so they must be
    // carried over.
    copy->Col = Col;
    copy->Row = Row;
    return copy;
}

// Depth counts the nesting below the root: 1 for 1:50000, 2 for 1:10000, 3 for 1:5000 and 4 for
// 1:2000. The 1:25000 sheets have no depth of their own.
TMapSpace* TSMO_2::SheetAt(double x, double y) { return dynamic_cast<TMapSpace*>(FindAtDepth(GetSheetSystem(), 4, x, y)); }

QString TSMO_2::NameAt(double x, double y, bool full)
{
    qint32 c = 0, r = 0;
    TSMO_50* sheet = Sheet50At(this, x, y, c, r);
    if (!sheet)
        return {};
    // The rest inside the 1:5000 sheet picks the quarter. Offsets of 6700 and 4300 give c = 2 and
    // r = 2, leaving 1700 and 300, so a = 1, b = 0 and the name ends in "2-2 / 1".
    const qint32 a = Whole((sheet->GetMaxX() - 2500.0 * c) - x) / 1250;
    const qint32 b = Whole((sheet->GetMaxY() - 2000.0 * r) - y) / 1000;
    return SheetName(sheet, N(c) + QLatin1Char('-') + N(r) + QStringLiteral(" / ") + N(Quarter2000(a, b)), full);
}

QString TSMO_5::GetColRowText() { return N(Col) + QLatin1Char('-') + N(Row); }

void TSMO_5::CreateDetail()
{
    for (qint32 a = 0; a < 2; ++a)
        for (qint32 b = 0; b < 2; ++b) {
            // Col and Row of a 1:2000 sheet are 0 or 1 within its 1:5000 sheet, not counted in the
            // 1:50000 sheet.
            if (FindIndexed<TSMO_2>(this, a, b))
                continue;
            TSMO_2* sheet = NewSheet2();
            const double maxX = GetMaxX() - 1250.0 * a, maxY = GetMaxY() - 1000.0 * b;
            SetBox(sheet, maxX - 1250, maxY - 1000, maxX, maxY);
            sheet->Col = a;
            sheet->Row = b;
            sheet->Cislo = Quarter2000(a, b);
            sheet->SetName(Name() + QStringLiteral(" / ") + N(sheet->Cislo));
            sheet->SetZkratka(GetZkratka());
            InsertSpace(sheet);
        }
}

TElement* TSMO_5::GetSelfCopyWithDetail()
{
    TElement* copy = TMapSpace::GetSelfCopyWithDetail();
    // Blanked only after the detail is made, because the 1:2000 sheets build their names from
    // Name().
    copy->SetName(QStringLiteral(" "));
    return copy;
}

TMapSpace* TSMO_5::SheetAt(double x, double y) { return dynamic_cast<TMapSpace*>(FindAtDepth(GetSheetSystem(), 3, x, y)); }

QString TSMO_5::NameAt(double x, double y, bool full)
{
    qint32 c = 0, r = 0;
    TSMO_50* sheet = Sheet50At(this, x, y, c, r);
    return sheet ? SheetName(sheet, N(c) + QLatin1Char('-') + N(r), full) : QString();
}

void TSMO_10::CreateDetail()
{
    // Relies on an even Col and Row, as Sheet10 sets them, so that parity tells the half. Sheet
    // 6-2 holds 6-2, 6-3, 7-2 and 7-3, and column 7 starts 2500 below the maximum x.
    for (qint32 c = Col; c <= Col + 1; ++c)
        for (qint32 r = Row; r <= Row + 1; ++r) {
            if (FindIndexed<TSMO_5>(this, c, r))
                continue;
            TSMO_5* sheet = NewSheet5();
            const double maxX = c % 2 ? GetMaxX() - 2500 : GetMaxX();
            const double maxY = r % 2 ? GetMaxY() - 2000 : GetMaxY();
            SetBox(sheet, maxX - 2500, maxY - 2000, maxX, maxY);
            sheet->Col = c;
            sheet->Row = r;
            sheet->SetName(GetZkratka() + QLatin1Char(' ') + N(c) + QLatin1Char('-') + N(r));
            sheet->SetZkratka(GetZkratka());
            InsertSpace(sheet);
        }
}

TMapSpace* TSMO_10::SheetAt(double x, double y) { return dynamic_cast<TMapSpace*>(FindAtDepth(GetSheetSystem(), 2, x, y)); }

QString TSMO_10::NameAt(double x, double y, bool full)
{
    qint32 c = 0, r = 0;
    TSMO_50* sheet = Sheet50At(this, x, y, c, r);
    return sheet ? SheetName(sheet, N(Even(c)) + QLatin1Char('-') + N(Even(r)), full) : QString();
}

QString TSMO_25::GetColRowText() { return QStringLiteral("25-") + N(Cislo); }

void TSMO_25::FillWithSheets5()
{
    TSMO* system = GetSheetSystem();
    // A point 10 units inside the minimum corner avoids the border shared with neighbouring
    // sheets.
    auto* sheet50 = system ? dynamic_cast<TSMO_50*>(system->FindAt(GetMinX() + 10, GetMinY() + 10)) : nullptr;
    if (!sheet50)
        return;
    // Col and Row are 0 or 5, so a quarter with Col 5 covers columns 5 to 9. The sheets are looked
    // up, not created; missing ones are left out.
    for (qint32 i = 0; i < 5; ++i)
        for (qint32 j = 0; j < 5; ++j)
            if (TSMO_5* sheet = sheet50->FindSheet5(Col + i, Row + j))
                SetNextElement(sheet);
}

TElement* TSMO_25::GetSelfCopyWithDetail()
{
    TMapSpace* copy = CopyOfSelf();
    // FillWithSheets5 reaches the system through the owners, so the copy hangs under the root for
    // that moment. Without a root it comes back with no 1:5000 sheets.
    if (TSMO* system = GetSheetSystem())
        system->SetNextElement(copy);
    static_cast<TSMO_25*>(copy)->FillWithSheets5();
    if (TSMO* system = GetSheetSystem())
        system->SetElementToRemove(copy);
    copy->SetName(QStringLiteral(" "));
    return copy;
}

TMapSpace* TSMO_25::SheetAt(double x, double y)
{
    qint32 c = 0, r = 0;
    TSMO_50* sheet = Sheet50At(this, x, y, c, r);
    if (!sheet)
        return nullptr;
    // The quarters are direct elements of the 1:50000 sheet, so they are searched by number; the
    // result is null until CreateSheets25 has added them.
    const qint32 n = Sheet25Number(c, r);
    for (int i = 0; i < sheet->GetCount(); ++i)
        if (auto* s = dynamic_cast<TSMO_25*>(sheet->GetElement(i)); s && s->Cislo == n)
            return s;
    return nullptr;
}

QString TSMO_25::NameAt(double x, double y, bool full)
{
    qint32 c = 0, r = 0;
    TSMO_50* sheet = Sheet50At(this, x, y, c, r);
    if (!sheet)
        return {};
    const QString tail = QStringLiteral("25-") + N(Sheet25Number(c, r));
    // No blank is added: GetFullName of a 1:50000 sheet already ends in two, and the short form
    // matches the names CreateSheets25 gives.
    return (full ? sheet->GetFullName() : sheet->GetZkratka()) + tail;
}

TSMO_10* TSMO_50::FindSheet10(qint32 col, qint32 row) { return FindIndexed<TSMO_10>(this, col, row); }

TSMO_5* TSMO_50::FindSheet5(qint32 col, qint32 row)
{
    // Sheet 7-3 is sought in the 1:10000 sheet 6-2, so both that sheet and its detail must exist.
    TSMO_10* sheet10 = FindSheet10(Even(col), Even(row));
    return sheet10 ? FindIndexed<TSMO_5>(sheet10, col, row) : nullptr;
}

TSMO_10* TSMO_50::Sheet10(qint32 col, qint32 row)
{
    col = Even(col);
    row = Even(row);
    if (TSMO_10* found = FindSheet10(col, row))
        return found;
    TSMO_10* sheet = NewSheet10();
    // Column 7, row 3 have become 6 and 2 here, so the box starts 15000 below the maximum x and
    // 4000 below the maximum y.
    const double maxX = GetMaxX() - (col / 2) * 5000.0, maxY = GetMaxY() - (row / 2) * 4000.0;
    SetBox(sheet, maxX - 5000, maxY - 4000, maxX, maxY);
    sheet->Col = col;
    sheet->Row = row;
    sheet->SetName(GetZkratka() + QLatin1Char(' ') + N(col) + QLatin1Char('-') + N(row));
    sheet->SetZkratka(GetZkratka());
    InsertSpace(sheet);
    return sheet;
}

void TSMO_50::CreateSheets10()
{
    // Four pairs round to each 1:10000 sheet; the first creates it and the others find it, so 100
    // calls leave 25 sheets.
    for (qint32 c = 0; c < 10; ++c)
        for (qint32 r = 0; r < 10; ++r)
            Sheet10(c, r);
}

void TSMO_50::CreateSheets25()
{
    const double minX = GetMinX(), minY = GetMinY(), maxX = GetMaxX(), maxY = GetMaxY();
    // The order of the parts sets Cislo and must agree with Sheet25Number. The column and row are
    // the quarter's first 1:5000 ones, from which FillWithSheets5 counts.
    const struct {
        double x0, x1, y0, y1;
        qint32 col, row;
    } parts[] = {{minX, minX + 12500, minY + 10000, maxY, 5, 0},
                 {minX + 12500, maxX, minY + 10000, maxY, 0, 0},
                 {minX, minX + 12500, minY, minY + 10000, 5, 5},
                 {minX + 12500, maxX, minY, minY + 10000, 0, 5}};
    qint32 n = 0;
    for (const auto& p : parts) {
        TSMO_25* sheet = NewSheet25();
        SetBox(sheet, p.x0, p.y0, p.x1, p.y1);
        sheet->Col = p.col;
        sheet->Row = p.row;
        sheet->Cislo = ++n;
        sheet->SetName(GetZkratka() + QStringLiteral("25-") + N(n));
        sheet->SetZkratka(GetZkratka());
        // Inserting at the front leaves the quarters in the order 4, 3, 2, 1 ahead of earlier
        // elements, so find them by Cislo, not by position.
        if (GetCount() == 0)
            SetNextElement(sheet);
        else
            InsertElement(0, sheet);
    }
}

void TSMO_50::CreateDetail()
{
    CreateSheets10();
    CreateSheets25();
}

// The pointers passed name virtual methods, so an override in a derived class still runs. The
// detail goes into the copy and leaves this sheet's index unchanged.
TElement* TSMO_50::CopyWith(void (TSMO_50::*detail)())
{
    auto* copy = static_cast<TSMO_50*>(CopyOfSelf());
    (copy->*detail)();
    copy->SetName(QStringLiteral(" "));
    return copy;
}

TElement* TSMO_50::GetSelfCopyWithDetail10() { return CopyWith(&TSMO_50::CreateSheets10); }
TElement* TSMO_50::GetSelfCopyWithDetail25() { return CopyWith(&TSMO_50::CreateSheets25); }

TMapSpace* TSMO_50::SheetAt(double x, double y) { return dynamic_cast<TMapSpace*>(FindAtDepth(GetSheetSystem(), 1, x, y)); }

QString TSMO_50::NameAt(double x, double y, bool full)
{
    auto* sheet = dynamic_cast<TSMO_50*>(FindAtDepth(GetSheetSystem(), 1, x, y));
    // Only the full form reports a missing sheet with a word; the short form stays empty.
    if (!sheet)
        return full ? QStringLiteral("Není") : QString();
    return full ? sheet->GetFullName() : sheet->Name();
}

TWCS* TSMO::CoordinateSystem()
{
    // The weak reference becomes empty when the coordinate system is destroyed, so it is tested on
    // each call and fetched again.
    if (!wcs_.Get())
        wcs_ = GetWCS(CurrentWorld(), kSJTSK);
    return wcs_.Get();
}

TElement* TSMO::CreateEnvelope()
{
    // Makes a plain TSMO even when called on a derived root, unlike CopyOfSelf.
    auto* copy = new TSMO;
    copy->Assign(this);
    copy->SetName(OwnName());
    copy->SetZkratka(GetZkratka());
    copy->Cislo = Cislo;
    return copy;
}

TSMO_50* TSMO::CreateSheet50(qint32 col, qint32 row, const QString& zkratka, const QString& name)
{
    TSMO_50* sheet = NewSheet50();
    T2DCoordinate a, b;
    // Column 30, row 50 spans 750000 to 775000 and 1000000 to 1020000 in S-JTSK. Without a
    // coordinate system these values are used unconverted.
    a.SetX(col * 25000.0);
    a.SetY(row * 20000.0);
    b.SetX(col * 25000.0 + 25000);
    b.SetY(row * 20000.0 + 20000);
    if (TWCS* wcs = CoordinateSystem()) {
        wcs->CoordinateToWorld(&a);
        wcs->CoordinateToWorld(&b);
    }
    // The conversion may reverse an axis, so minimum and maximum are picked afresh.
    SetBox(sheet, std::min(a.GetX(), b.GetX()), std::min(a.GetY(), b.GetY()), std::max(a.GetX(), b.GetX()),
           std::max(a.GetY(), b.GetY()));
    sheet->SetName(name);
    sheet->SetZkratka(zkratka);
    // Indexed last, when the rectangle and names are complete.
    AddSheet50(sheet);
    return sheet;
}

void RegisterMapSpaceClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set first, so a nested call returns at once.
    done = true;
    for (const TClassInfo* cls :
         {&TSpaceTree::StaticClass(), &TSpaceMatrix::StaticClass(), &TSpaces::StaticClass(),
          &TMapSpace::StaticClass(), &TUserMapSpace::StaticClass(), &TZMSpace::StaticClass(),
          &TSMO_2::StaticClass(), &TSMO_5::StaticClass(), &TSMO_10::StaticClass(), &TSMO_25::StaticClass(),
          &TSMO_50::StaticClass(), &TSMO::StaticClass()})
        RegisterElementClass(*cls);
}

} // namespace quindar::map
