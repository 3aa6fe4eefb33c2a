#pragma once
// One value of a running KEM program, of one of the kinds of the
// framework's typed values. An element reference is held as the element's
// handle, so a program that keeps a reference to an element freed meanwhile
// reads nil instead of freed memory.
#include "framework/kernel/typedvalues.h"

#include <optional>

namespace script {

using framework::TType;

struct TKemValue {
    TType Kind = TType::_Other;
    bool B = false;
    char C = 0;       // a Windows-1250 code
    quint8 Byte = 0;
    double F = 0;
    QString S;
    qint32 I = 0;
    qint32 Ref = 0;   // element handle (0: nil)
    QString TypeName; // declared class of a reference
    int Slot = -1;    // a by-reference parameter: the absolute slot it stands for

    static TKemValue Boolean(bool v) { TKemValue x; x.Kind = TType::_Boolean; x.B = v; return x; }
    static TKemValue Char(char v) { TKemValue x; x.Kind = TType::_Char; x.C = v; return x; }
    static TKemValue Float(double v) { TKemValue x; x.Kind = TType::_Float; x.F = v; return x; }
    static TKemValue String(QString v) { TKemValue x; x.Kind = TType::_String; x.S = std::move(v); return x; }
    static TKemValue Integer(qint32 v) { TKemValue x; x.Kind = TType::_Integer; x.I = v; return x; }
    static TKemValue Reference(framework::TPersistent* object, const QString& typeName = {});
    // The initial value of a variable of that kind.
    static TKemValue Initial(TType kind, const QString& typeName);

    framework::TPersistent* Object() const;
    bool IsNumeric() const { return Kind == TType::_Byte || Kind == TType::_Float || Kind == TType::_Integer; }
    bool IsIntegral() const { return Kind == TType::_Byte || Kind == TType::_Integer; }
    double AsFloat() const;
    qint32 AsInteger() const; // floats rounded half to even, 0 beyond 32 bits
    QString AsText() const;
    char AsChar() const;
};

using TMaybeValue = std::optional<TKemValue>;

// The declared kind accepts a value of the actual kind.
bool IsAssignable(TType declared, TType actual);
// The value converted to a slot's kind.
TKemValue ConvertTo(TType kind, const TKemValue& value, const QString& typeName);
QString CharText(char c);
char TextChar(const QString& text);
// Windows-1250 bytes compared unsigned: <0, 0, >0.
int CompareBytes(const QString& a, const QString& b);

// The set of kinds a node can yield, one bit per kind 0..7.
struct TKinds {
    quint8 Bits = 0;
    bool CanBe(TType k) const { return (Bits >> int(k)) & 1; }
    bool CanBe(int k) const { return (Bits >> k) & 1; }
    void Set(TType k, bool on = true) { if (on) Bits |= quint8(1u << int(k)); }
    bool Any() const { return Bits != 0; }
    bool Integral() const { return CanBe(TType::_Byte) || CanBe(TType::_Integer); }
    bool Numeric() const { return Integral() || CanBe(TType::_Float); }
    bool Textual() const { return CanBe(TType::_Char) || CanBe(TType::_String); }
    static TKinds Of(TType k) { TKinds x; x.Set(k); return x; }
    // Kinds 0..6: what a value known only at run time may be.
    static TKinds AnyValue() { TKinds x; x.Bits = 0x7F; return x; }
};

} // namespace script
