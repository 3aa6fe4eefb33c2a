#pragma once
// Typed value elements: one value of their own type, readable and writable
// as every other type through the conversion matrix of the overrides below
// (the base gives 0, empty, #0 or false and ignores writes). Parameters of
// tools, operands of expressions and string-list items are such elements.
#include "framework/kernel/entity.h"

namespace framework {

enum class TType : quint8 { _Boolean, _Char, _Byte, _Float, _String, _Integer, _Pointer, _Other };
const TEnumInfo& TTypeEnum();

class TTypeElement : public TOwnerElement {
    VARDO_CLASS(TTypeElement, TOwnerElement)
public:
    virtual TType GetTyp() { return TType::_Other; }
    virtual QString GetTypeAsString() { return {}; }
    virtual quint8 GetAsByte() { return 0; }
    virtual void SetAsByte(quint8) {}
    virtual qint32 GetAsInteger() { return 0; }
    virtual void SetAsInteger(qint32) {}
    // 8-bit characters are Windows-1250 codes.
    virtual char GetAsChar() { return 0; }
    virtual void SetAsChar(char) {}
    virtual QString GetAsString() { return {}; }
    virtual void SetAsString(const QString&) {}
    virtual double GetAsFloat() { return 0; }
    virtual void SetAsFloat(double) {}
    virtual bool GetAsBoolean() { return false; }
    virtual void SetAsBoolean(bool) {}
    virtual qint32 GetAsPointer() { return 0; }
    virtual void SetAsPointer(qint32) {}
    virtual QString GetUpperName();
    // A new element of the same value and name; nullptr in the base.
    virtual TTypeElement* CreateCopy() { return nullptr; }
};

// What every typed value element has alike: its one value of type V, made
// bare or from a value, and a copy of the same value and name.
template <class Derived, class V>
class TValueElement : public TTypeElement {
public:
    TValueElement() = default;
    explicit TValueElement(V value) : value_(value) {}
    TTypeElement* CreateCopy() override
    {
        auto* copy = new Derived(value_);
        copy->SetName(this->OwnName());
        return copy;
    }

protected:
    V value_{};
};

class TBooleanElement;
using TBooleanValue = TValueElement<TBooleanElement, bool>;

class TBooleanElement : public TBooleanValue {
    VARDO_CLASS(TBooleanElement, TBooleanValue)
public:
    TType GetTyp() override { return TType::_Boolean; }
    QString GetTypeAsString() override { return QStringLiteral("boolean"); }
    quint8 GetAsByte() override { return value_ ? 1 : 0; }
    void SetAsByte(quint8 b) override { value_ = b != 0; }
    QString GetAsString() override;
    void SetAsString(const QString& s) override;
    bool GetAsBoolean() override { return value_; }
    void SetAsBoolean(bool v) override { value_ = v; }
};

class TCharElement;
using TCharValue = TValueElement<TCharElement, char>;

class TCharElement : public TCharValue {
    VARDO_CLASS(TCharElement, TCharValue)
public:
    TType GetTyp() override { return TType::_Char; }
    QString GetTypeAsString() override { return QStringLiteral("char"); }
    quint8 GetAsByte() override { return quint8(value_); }
    void SetAsByte(quint8 b) override { value_ = char(b); }
    qint32 GetAsInteger() override { return quint8(value_); }
    void SetAsInteger(qint32 i) override;
    char GetAsChar() override { return value_; }
    void SetAsChar(char c) override { value_ = c; }
    QString GetAsString() override;
    void SetAsString(const QString& s) override;
};

class TByteElement;
using TByteValue = TValueElement<TByteElement, quint8>;

class TByteElement : public TByteValue {
    VARDO_CLASS(TByteElement, TByteValue)
public:
    TType GetTyp() override { return TType::_Byte; }
    QString GetTypeAsString() override { return QStringLiteral("byte"); }
    quint8 GetAsByte() override { return value_; }
    void SetAsByte(quint8 b) override { value_ = b; }
    qint32 GetAsInteger() override { return value_; }
    void SetAsInteger(qint32 i) override;
    char GetAsChar() override { return char(value_); }
    void SetAsChar(char c) override { value_ = quint8(c); }
    QString GetAsString() override { return QString::number(value_); }
    void SetAsString(const QString& s) override;
    double GetAsFloat() override { return value_; }
    void SetAsFloat(double x) override;
    bool GetAsBoolean() override { return value_ != 0; }
    void SetAsBoolean(bool v) override { value_ = v ? 1 : 0; }
};

class TFloatElement;
using TFloatValue = TValueElement<TFloatElement, double>;

class TFloatElement : public TFloatValue {
    VARDO_CLASS(TFloatElement, TFloatValue)
public:
    TType GetTyp() override { return TType::_Float; }
    QString GetTypeAsString() override { return QStringLiteral("float"); }
    // Rounded, halves to even; 0 when it does not fit 32 bits.
    qint32 GetAsInteger() override;
    void SetAsInteger(qint32 i) override { value_ = i; }
    // Scientific form of 23 characters: " 2.50000000000000E+0000".
    QString GetAsString() override;
    // A text with "." as decimal separator; other texts leave the value.
    void SetAsString(const QString& s) override;
    double GetAsFloat() override { return value_; }
    void SetAsFloat(double x) override { value_ = x; }
};

class TIntegerListElement;
class TStringElement;
using TStringValue = TValueElement<TStringElement, QString>;

class TStringElement : public TStringValue {
    VARDO_CLASS(TStringElement, TStringValue)
public:
    TStringElement() = default;
    TStringElement(const QString& name, const QString& value) : TStringValue(value) { SetName(name); }
    // From "name = value" as NameIsValue reads it.
    static TStringElement* CreateFromNameValue(const QString& text);

    TType GetTyp() override { return TType::_String; }
    QString GetTypeAsString() override { return QStringLiteral("string"); }
    qint32 GetAsInteger() override;
    void SetAsInteger(qint32 i) override { value_ = QString::number(i); }
    QString GetAsString() override { return value_; }
    void SetAsString(const QString& s) override { value_ = s; }
    double GetAsFloat() override;
    void SetAsFloat(double x) override;
    // A number other than 0, or "TRUE" or "ANO" in any case.
    bool GetAsBoolean() override;
    void SetAsBoolean(bool v) override;

    // Every whole number of the value in text order, read as a line is
    // read (ReadNextInteger); nullptr when there is none. The caller owns
    // the list.
    TIntegerListElement* GetAsIntegerList();

    // The item form: own name + "=" + value.
    QString GetNameIsValue();
    void SetNameIsValue(const QString& text);
};

// A string element holding a path.
class TPathElement : public TStringElement {
    VARDO_CLASS(TPathElement, TStringElement)
public:
    QString Extra() const { return extra_; }
    void SetExtra(const QString& extra) { extra_ = extra; }

private:
    QString extra_;
};

class TIntegerElement;
using TIntegerValue = TValueElement<TIntegerElement, qint32>;

class TIntegerElement : public TIntegerValue {
    VARDO_CLASS(TIntegerElement, TIntegerValue)
public:
    TType GetTyp() override { return TType::_Integer; }
    QString GetTypeAsString() override { return QStringLiteral("integer"); }
    quint8 GetAsByte() override { return value_ >= 0 && value_ <= 255 ? quint8(value_) : 0; }
    void SetAsByte(quint8 b) override { value_ = b; }
    qint32 GetAsInteger() override { return value_; }
    void SetAsInteger(qint32 i) override { value_ = i; }
    QString GetAsString() override { return QString::number(value_); }
    void SetAsString(const QString& s) override;
    double GetAsFloat() override { return value_; }
    void SetAsFloat(double x) override;
    bool GetAsBoolean() override { return value_ != 0; }
    void SetAsBoolean(bool v) override { value_ = v ? 1 : 0; }
    qint32 GetAsPointer() override { return value_; }
    void SetAsPointer(qint32 p) override { value_ = p; }
};

// A reference value as a number; the framework never follows it.
class TPointerElement;
using TPointerValue = TValueElement<TPointerElement, qint32>;

class TPointerElement : public TPointerValue {
    VARDO_CLASS(TPointerElement, TPointerValue)
public:
    TType GetTyp() override { return TType::_Pointer; }
    QString GetTypeAsString() override { return QStringLiteral("pointer"); }
    qint32 GetAsInteger() override { return value_; }
    void SetAsInteger(qint32 i) override { value_ = i; }
    QString GetAsString() override { return QString::number(value_); }
    void SetAsString(const QString& s) override;
    qint32 GetAsPointer() override { return value_; }
    void SetAsPointer(qint32 p) override { value_ = p; }
    qint32 Extra() const { return extra_; }
    void SetExtra(qint32 extra) { extra_ = extra; }

private:
    qint32 extra_ = 0;
};

} // namespace framework
