/*
 * Turns a page into a fixed little-endian record and back, and copies page state between objects.
 * Saving gathers the fields in one byte array and hands it over in one piece; loading takes the
 * same fields from the front, so both methods must keep the same order. UseClipRect and
 * CenterOnClipRect are copied by Assign but have no place in the record, so loading leaves them as
 * they were.
 */
#include "framework/devices/page.h"

#include "framework/model/streamitems.h"

#include <QtEndian>

#include <cstring>

namespace framework {
namespace {
// Two 32-bit words (8), two doubles (16) and two rectangles of four 32-bit words (32) make 56.
constexpr int kPageRecordSize = 56;

template <class T>
void Put(QByteArray& out, T value)
{
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

template <class T>
T Take(const char*& in)
{
    // Moves the caller's pointer on, so the order of the calls is the layout; sizeof(T) bytes must
    // remain.
    T value = qFromLittleEndian<T>(in);
    in += sizeof(T);
    return value;
}

void PutRect(QByteArray& out, const TDeviceRect& r)
{
    for (qint32 v : {r.Left, r.Top, r.Right, r.Bottom})
        Put(out, v);
}

TDeviceRect TakeRect(const char*& in)
{
    TDeviceRect r;
    r.Left = Take<qint32>(in);
    r.Top = Take<qint32>(in);
    r.Right = Take<qint32>(in);
    r.Bottom = Take<qint32>(in);
    return r;
}
} // namespace

VARDO_DESCRIBE(T_Page)
{
    c.Integer("Width", &Self::GetWidth, &Self::SetWidth);
    c.Integer("Height", &Self::GetHeight, &Self::SetHeight);
    c.Float("HRes", &Self::GetHRes, &Self::SetHRes);
    c.Float("VRes", &Self::GetVRes, &Self::SetVRes);
}

void T_Page::SetResolution(double hRes, double vRes)
{
    HRes = hRes;
    VRes = vRes;
}

void T_Page::Assign(TPersistent* source)
{
    // A null source or another class leaves this page unchanged.
    auto* other = dynamic_cast<T_Page*>(source);
    if (!other)
        return;
    BackgroundColor = other->BackgroundColor;
    ClipRect = other->ClipRect;
    UseClipRect = other->UseClipRect;
    CenterOnClipRect = other->CenterOnClipRect;
    PageRect = other->PageRect;
    HRes = other->HRes;
    VRes = other->VRes;
}

void T_Page::SaveToWriter(TWriter& writer)
{
    inherited::SaveToWriter(writer);
    QByteArray record;
    Put(record, Reserved);
    Put(record, BackgroundColor);
    Put(record, HRes);
    Put(record, VRes);
    PutRect(record, PageRect);
    PutRect(record, ClipRect);
    WriteRawBytes(writer, record);
}

void T_Page::LoadFromReader(TReader& reader, TEntity& elementTable)
{
    inherited::LoadFromReader(reader, elementTable);
    const QByteArray record = ReadRawBytes(reader, kPageRecordSize);
    const char* in = record.constData();
    Reserved = Take<qint32>(in);
    BackgroundColor = Take<qint32>(in);
    HRes = Take<double>(in);
    VRes = Take<double>(in);
    PageRect = TakeRect(in);
    ClipRect = TakeRect(in);
}

} // namespace framework
