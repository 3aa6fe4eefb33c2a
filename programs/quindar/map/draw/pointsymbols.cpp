/*
 * Draws map symbols as single characters of stroke fonts. Load reads the font list and creates one
 * font and one text object, which every later drawing shares. Draw splits the code, finds the list
 * entry, has LoadSymbolFont bring in the font, and then sets the pen and text before drawing the
 * character. Load and SetDevice must both have been called, or nothing is drawn.
 */
#include "programs/quindar/map/draw/pointsymbols.h"

#include "programs/quindar/map/draw/giscolor.h"
#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/valuescan.h"

#include "framework/kernel/classbuilder.h"
#include "framework/spatial/spaceentity.h"
#include "platform/text/codepage.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TBGIFontFile)
{
    c.Integer("Cislo", &Self::Cislo);
    c.Float("Vyska", &Self::Vyska);
    c.Integer("Rezim", &Self::Rezim);
    c.Float("SilaPera", &Self::SilaPera);
}

VARDO_DESCRIBE(TBGISymbol) {}
VARDO_DESCRIBE(TBrenKSymbols) {}

bool TBGISymbol::LoadSymbolFont(qint32 number, const QString& path)
{
    SetLoadedFlag(true);
    if (number == loadedNumber_ || path == GetName())
        return true;
    const auto known = read_.find(number);
    // An empty entry marks an earlier failed read. The file is not tried again, and returning here
    // leaves the current font in place.
    if (known != read_.end() && !known->second) {
        SetLoadedFlag(false); // read before and failed
        return false;
    }
    DropFont();
    loadedNumber_ = -1;
    // A font read earlier is taken from memory without opening its file.
    if (known != read_.end())
        UseFontData(known->second);
    else if (ReadFontFile(path, true))
        read_[number] = SharedData();
    else {
        read_[number] = nullptr;
        return false;
    }
    loadedNumber_ = number;
    SetName(path);
    return true;
}

// "12 znaky.chr D 2.5 0.3" gives number 12, the name, map units, height 2.5 and pen 0.3. Fields
// are split at blanks, so a file name cannot contain one.
bool ReadFontyLine(const QString& line, TBGIFontFile& entry)
{
    const QStringList fields = TrimValue(line).split(QRegularExpression(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
    if (fields.isEmpty())
        return false;
    bool ok = false;
    entry.Cislo = FirstInteger(fields[0], &ok);
    // value() gives an empty string for a missing field, where indexing would be out of range.
    entry.SetName(fields.value(1));
    const QString mode = fields.value(2).left(1).toUpper();
    // Only the first letter counts, in either case; anything but D or M, also a missing field,
    // means points.
    entry.Rezim = mode == u"D" ? textmode::MapUnits : mode == u"M" ? textmode::Millimetres : textmode::Points;
    entry.Vyska = FirstReal(fields.value(3));
    entry.SilaPera = FirstReal(fields.value(4));
    return entry.Cislo >= 1 && entry.Vyska >= 0.0001;
}

void TBrenKSymbols::Load(const QString& fontyPath)
{
    if (fontyPath.isEmpty())
        return;
    QFile file(fontyPath);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Created only once the file is open, because IsEmpty and Draw take a null symbol_ as "no
    // list".
    symbol_ = new TBGISymbol;
    SetNextElement(symbol_);
    text_ = new TBGIText;
    SetNextElement(text_);
    symbol_->SetText(text_, false);
    while (!file.atEnd()) {
        auto entry = std::make_unique<TBGIFontFile>();
        if (ReadFontyLine(platform::FromCp1250(file.readLine()), *entry))
            SetNextElement(entry.release());
    }
}

void TBrenKSymbols::SetDevice(TDevice* device)
{
    device_ = device;
    if (symbol_)
        symbol_->SetDevice(device);
}

TBGIFontFile* TBrenKSymbols::FindFontFile(qint32 number)
{
    // The font and the text are in the same list, so the cast filters them out. Of entries with
    // equal numbers the first wins.
    for (int i = 0; i < Count(); ++i)
        if (auto* f = dynamic_cast<TBGIFontFile*>(Element(i)); f && f->Cislo == number)
            return f;
    return nullptr;
}

void TBrenKSymbols::Draw(qint32 code, double angle, double x, double y, bool setColor, qint32 colorNumber)
{
    // Code 12065 means font 12, character 65. Codes below 1000 give font 0, which ReadFontyLine
    // does not accept, so they draw nothing.
    TBGIFontFile* entry = symbol_ ? FindFontFile(code / 1000) : nullptr;
    TDevice* device = device_.Get();
    if (!entry || !device)
        return;
    if (!symbol_->LoadSymbolFont(code / 1000, FileInDirectory(ServiceDirectory(), entry->GetName())))
        return;
    if (TDevicePen* pen = device->GetPen()) {
        TDevicePen changed = *pen;
        if (setColor)
            changed.Color = GisColorToColor(colorNumber);
        TPageProjection* p = device->Projection();
        // The pen width is scaled from paper to world size before it goes to device units: 0.3 at
        // a virtual scale of 1000 is 0.3 world units.
        changed.Width = p ? p->WorldDXToDevice(p->GetVirtualScale() * entry->SilaPera / 1000) : 0;
        device->SetPen(changed);
    }
    // The text object is shared by all symbols, so every attribute is set again for each one.
    text_->StartPoint()->SetX(x);
    text_->StartPoint()->SetY(y);
    text_->Height = entry->Vyska;
    text_->WidthCoef = 1.0;
    text_->Direction = angle;
    text_->Slope = 0;
    text_->Distance = 0;
    text_->TextAtrib = textatrib::T30;
    text_->TextMode = entry->Rezim;
    // Only the low eight bits of the character number are used.
    symbol_->DrawString(QString(QChar(char16_t((code % 1000) & 0xFF))));
}

// Takes y before x, the reverse of Draw.
void TBrenKSymbols::DrawSymbolAt(qint32 colorNumber, qint32 code, double angle, double y, double x)
{
    Draw(code, angle, x, y, true, colorNumber);
}

void TBrenKSymbols::DrawPointSymbol(TSpaceEntity* point, qint32 code)
{
    if (point)
        Draw(code, point->Angle, point->GetX(), point->GetY(), false, 0);
}

} // namespace quindar::map
