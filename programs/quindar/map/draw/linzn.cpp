// Reading line symbols from linzn.txt.
#include "programs/quindar/map/draw/linesymbols.h"

#include "programs/quindar/map/draw/mapfiles.h"

#include "framework/geometry/measuring.h"
#include "framework/kernel/classbuilder.h"

#include <cmath>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TLinZnacka)
{
    c.Integer("Color", &Self::Color);
    c.Integer("TrueColor", &Self::TrueColor);
    c.Boolean("ByTrueColor", &Self::ByTrueColor);
}
VARDO_DESCRIBE(TPetrklicZn) {}
VARDO_DESCRIBE(TRetezovaZnacka) {}
VARDO_DESCRIBE(TLiniovaZnacka)
{
    c.Boolean("ByTrueColor", &Self::ByTrueColor);
}
VARDO_DESCRIBE(TPaklicNaPetrklic) {}
VARDO_DESCRIBE(TSouborLinZn) {}
VARDO_DESCRIBE(TLinZnLibrary) {}
VARDO_DESCRIBE(TLinioveZnacky) {}

// One font object serves all character links of a reader, so links that follow each other with the
// same font read the file once; a change of font drops the old one first. The path is cleared
// before reading, so a failed load is not taken for a cached one and the next call tries again.
bool TPaklicNaPetrklic::LoadFile(const QString& path)
{
    if (path == path_ && IsLoaded())
        return true;
    DropFont();
    path_.clear();
    if (!ReadFontFile(path, true))
        return false;
    SetLoadedFlag(true);
    path_ = path;
    return true;
}

// Font units are scaled by length / width, then turned: with width 20 and length 5 the scale is
// 0.25, so a stroke end at (8, 4) becomes (2, 1) before the turn.
std::vector<TBodZnacky> TPaklicNaPetrklic::CharacterPoints(quint8 code, double angle, double length)
{
    std::vector<TBodZnacky> points;
    const TStrokeFontData& font = Data();
    if (!IsLoaded() || !font.HasChar(code))
        return points;
    const int width = font.Width(code);
    // A character without width keeps its font units, which avoids a division by zero.
    const double s = width == 0 ? 1.0 : length / width;
    const double sa = std::sin(angle), ca = std::cos(angle);
    for (const TStrokeOp* op = font.Begin(code); op != font.End(code); ++op) {
        const double x = op->x * s, y = op->y * s;
        points.push_back({op->draw, {x * ca - y * sa, x * sa + y * ca}, {}});
    }
    // The turn by the angle would carry the last point off the line, so it is put back at the
    // link's end; its pen flag stays as read.
    if (!points.empty())
        points.back().Point = {length, 0};
    return points;
}

TCteniLiniovychZnacek::TCteniLiniovychZnacek(const QString& fileName, TDevice* device)
    : TCteniParametru(fileName), device_(device)
{
}

// Paper millimetres become map units at the device's scale: 2 at a scale of 5000 gives 10. Without
// a device or projection the number passes unchanged. The conversion happens once, while reading,
// so the symbol keeps the lengths of the scale it was read at.
double TCteniLiniovychZnacek::Millimetres(double v)
{
    TPageProjection* p = device_ ? device_->Projection() : nullptr;
    return p ? v * p->GetVirtualScale() / 1000 : v;
}

TLiniovaZnacka* TCteniLiniovychZnacek::ReadSymbol(qint32 code)
{
    // The symbol's "KOD" must follow its section line at once.
    if (!FindBlock(QStringLiteral("LINIOVAZNACKA"), code, false))
        return nullptr;
    TOwned<TLiniovaZnacka> symbol(new TLiniovaZnacka);
    symbol->Kod = code;
    // The end of file is noted before the line is used, so a last line that arrives together with
    // it is still evaluated. ReadChain and ReadLink work the same way and consume their own END,
    // so an END met here closes the symbol itself.
    for (bool eof = false; !eof;) {
        const TLine line = ReadLine();
        eof = line.Eof;
        if (line.IsSection && line.Value == u"END")
            break;
        if (line.IsSection && line.Value == u"RETEZ") {
            if (TRetezovaZnacka* chain = ReadChain())
                symbol->AddChain(chain);
            continue;
        }
        if (!line.IsValue)
            continue;
        if (line.Key == u"KOD")
            symbol->Kod = ValueAsInteger();
        else if (line.Key == u"NAZEV")
            symbol->Nazev = line.Value.left(30);
        else if (line.Key == u"NAHRADNIZNACKA")
            symbol->NahradniZnacka = ValueAsInteger();
    }
    // A negative code or a symbol without chains counts as undefined, and the owned symbol is
    // freed on return.
    if (symbol->Kod < 0 || symbol->ChainCount() == 0)
        return nullptr;
    return symbol.release();
}

TRetezovaZnacka* TCteniLiniovychZnacek::ReadChain()
{
    TOwned<TRetezovaZnacka> chain(new TRetezovaZnacka);
    for (bool eof = false; !eof;) {
        const TLine line = ReadLine();
        eof = line.Eof;
        if (line.IsSection) {
            if (line.Value == u"END")
                break;
            if (line.Value == u"CLANEK" || line.Value == u"PETRKLIC")
                if (TLinZnacka* link = ReadLink(line.Value == u"PETRKLIC"))
                    chain->AddLink(link);
            continue;
        }
        if (!line.IsValue)
            continue;
        const QString& key = line.Key;
        if (key == u"ZAKLADNIZNACKA")
            chain->ZakladniZnacka = ValueAsInteger();
        else if (key == u"VZDALENOST")
            chain->Gap = Millimetres(ValueAsReal());
        else if (key == u"STRANA") {
            const QString v = line.Value.toUpper();
            const qsizetype l = v.indexOf(u'L'), p = v.indexOf(u'P'), r = v.indexOf(u'R');
            // The side is left when an L comes before the first P or R. "LEVA" gives true, "PRAVA"
            // false, and a text with none of these letters false; -1 stands for a letter not
            // found.
            qsizetype firstRight = p < 0 ? r : r < 0 ? p : std::min(p, r);
            chain->Strana = l >= 0 && (firstRight < 0 || l < firstRight);
        } else if (key == u"BARVA")
            chain->Color = ValueAsInteger();
        else if (key == u"KRESLITPRVNI" || key == u"HARMONIKA") {
            const quint16 flag = key == u"KRESLITPRVNI" ? linkflag::KRESLITPRVNI : linkflag::HARMONIKA;
            // Chains and links use the same bits with different meanings: 0x08 is HARMONIKA here
            // but LAMATMEZERU on a link, so link keys must not be applied to a chain.
            chain->Flags = ValueAsBoolean() ? quint16(chain->Flags | flag) : quint16(chain->Flags & ~flag);
        } else if (key == u"SILA")
            chain->Sila = ValueAsReal();
    }
    // ZakladniZnacka starts at 0, so a chain without links survives unless the file gives it a
    // negative number.
    if (chain->ZakladniZnacka < 0 && chain->LinkCount() == 0)
        return nullptr;
    return chain.release();
}

// Returns whether the key names a flag, and changes that one bit, leaving the defaults of the
// others. A dash link starts at 0x4B; LAMATMEZERU set to false clears 0x08 and leaves 0x43.
bool TCteniLiniovychZnacek::SetLinkFlag(TLinZnacka& link, const QString& key, bool character)
{
    static const std::pair<const char16_t*, quint16> flags[] = {
        {u"CENTROVAT", linkflag::CENTROVAT},       {u"NATACET", linkflag::NATACET},
        {u"LAMATZNACKU", linkflag::LAMATZNACKU},   {u"LAMATMEZERU", linkflag::LAMATMEZERU},
        {u"PRVNIBOD", linkflag::PRVNIBOD},         {u"POSLEDNIBOD", linkflag::POSLEDNIBOD},
        {u"LOMBOD", linkflag::LOMBOD},             {u"LOMBOD0", linkflag::LOMBOD0},
        {u"LOMBOD1", linkflag::LOMBOD1},           {u"KRESLITPOSLEDNI", linkflag::KRESLITPOSLEDNI},
        {u"KRESLITZBYTEK", linkflag::KRESLITZBYTEK}};
    for (const auto& [name, flag] : flags) {
        if (key != QStringView(name))
            continue;
        if (character && flag == linkflag::LAMATMEZERU)
            return true; // dash links only
        link.Flags = ValueAsBoolean() ? quint16(link.Flags | flag) : quint16(link.Flags & ~flag);
        return true;
    }
    return false;
}

TLinZnacka* TCteniLiniovychZnacek::ReadLink(bool character)
{
    TOwned<TLinZnacka> link(character ? new TPetrklicZn : new TLinZnacka);
    auto* petrklic = character ? static_cast<TPetrklicZn*>(link.get()) : nullptr;
    for (bool eof = false; !eof;) {
        const TLine line = ReadLine();
        eof = line.Eof;
        if (line.IsSection && line.Value == u"END")
            break;
        if (!line.IsValue)
            continue;
        const QString& key = line.Key;
        if (key == u"VELIKOST") {
            link->Length = Millimetres(ValueAsReal());
            link->Empty = link->Length < 0.001;
        } else if (key == u"UHEL")
            link->Angle = NormalizeAngle(DegToRad(ValueAsReal()));
        else if (key == u"VZDALENOST")
            link->Gap = Millimetres(ValueAsReal());
        else if (key == u"SILA")
            link->Sila = ValueAsReal();
        else if (petrklic && key == u"SOUBOR")
            petrklic->FontFile = line.Value;
        else if (petrklic && key == u"KOD") {
            const qint32 code = ValueAsInteger();
            // The range is checked before narrowing, since 321 would otherwise wrap to 65 and draw
            // another character. Zero marks an unusable code and drops the link below.
            petrklic->Code = code >= 1 && code <= 255 ? quint8(code) : 0;
        } else
            SetLinkFlag(*link, key, character);
    }
    if (petrklic) {
        if (petrklic->Code == 0 || petrklic->Length <= 0)
            return nullptr;
        // When the font cannot be loaded the link is still returned, without points but with its
        // length and gap, so the spacing of the pattern holds.
        if (characters_.LoadFile(FileInDirectory(ServiceDirectory(), petrklic->FontFile)))
            petrklic->Points = characters_.CharacterPoints(petrklic->Code, petrklic->Angle, petrklic->Length);
        petrklic->GapVector = {petrklic->Gap, 0};
        return link.release();
    }
    // A dash with neither length nor gap would not advance along the line, so it is left out of
    // the chain.
    if (link->Length == 0 && link->Gap == 0)
        return nullptr;
    link->BuildPoints();
    return link.release();
}

void TLinZnLibrary::SetFile(const QString& path)
{
    FreeAll();
    auto* file = new TSouborLinZn;
    file->SetName(path);
    SetNextElement(file);
}

QString TLinZnLibrary::VratSouborCislo(qint32)
{
    return GetCount() > 0 ? GetElement(0)->GetName() : QString();
}

void TLinioveZnacky::SetFileName(const QString& path)
{
    if (!library_) {
        library_ = new TLinZnLibrary;
        SetNextElement(library_);
    }
    library_->SetFile(path);
    // Codes missing from the previous file may be defined in the new one, so they must be looked
    // up again.
    missing_.clear();
}

TLiniovaZnacka* TLinioveZnacky::FindSymbol(qint32 code)
{
    // The list also holds the library element, hence the type check before the code is compared.
    for (int i = 0; i < GetCount(); ++i)
        if (auto* s = dynamic_cast<TLiniovaZnacka*>(GetElement(i)); s && s->Kod == code)
            return s;
    return LoadSymbol(code);
}

TLiniovaZnacka* TLinioveZnacky::LoadSymbol(qint32 code)
{
    if (!library_ || code == 0 || missing_.contains(code))
        return nullptr;
    TCteniLiniovychZnacek reader(library_->VratSouborCislo(code), device_.Get());
    TLiniovaZnacka* symbol = reader.Opened() ? reader.ReadSymbol(code) : nullptr;
    if (!symbol) {
        // A file that cannot be opened marks the code as missing too, which spares opening it
        // again at each lookup until SetFileName clears the set.
        missing_.insert(code);
        return nullptr;
    }
    // The file's KOD line may have changed the number; the requested code is restored so that
    // FindSymbol finds this symbol next time instead of loading it again.
    symbol->Kod = code;
    SetNextElement(symbol);
    return symbol;
}

} // namespace quindar::map
