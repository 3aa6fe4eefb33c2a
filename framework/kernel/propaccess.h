#pragma once
// Published properties of any described object by name or number, as text.
// The text forms, one per kind:
//   integer      signed decimal; written: decimal or "$"/"0x" hexadecimal, else 0
//   character    the one-character text; not written
//   enumeration  the member's name (True/False for Booleans); written: a
//                decimal ordinal, else the member name (case ignored), else -1
//   set          the bits as an unsigned decimal; written: a decimal number
//   float        general format, 15 digits, system decimal separator; written
//                with either separator (StrToFloatDotOrComma), empty gives 0
//   string       the string
//   class        the object's handle as a decimal (0 for none); written: a
//                handle, anything else (or an object of another class) nil
//   method       code and data joined by ";"
//   other kinds  empty; not written
// A property without read access reads empty; without write access it is
// not written.
#include "framework/kernel/classinfo.h"

namespace framework {

int GetPropCount(TPersistent* object);
QString GetPropNameByIndex(TPersistent* object, int index);
int FindPropIndex(TPersistent* object, const QString& name);

// The text of a property; "Err Value" ("Err Ord Value" for the ordinal
// kinds) when reading raises.
QString GetPropInfoText(TPersistent* object, const TPropInfo& prop);
// The text of a value read from the property (GetPropValue), as the
// property's text gives it.
QString PropValueText(const TPropInfo& prop, const TPropValue& value);
QString GetPropTextByIndex(TPersistent* object, int index);
QString GetPropText(TPersistent* object, const QString& name);

// Writes a text into a property; a failure is shown as
// "Error filling property <name> by string <text>" and leaves the value.
void SetPropInfoText(TPersistent* object, const TPropInfo& prop, const QString& text);
// The same, but a text that does not convert (or a setter that refuses it)
// raises its error to the caller instead of being shown.
void WritePropInfoText(TPersistent& object, const TPropInfo& prop, const QString& text);
void SetPropTextByIndex(TPersistent* object, int index, const QString& text);
// False when the class has no property of that name.
bool SetPropText(TPersistent* object, const QString& name, const QString& text);

// The object in a readable class-typed property; nullptr otherwise.
TPersistent* GetPropObject(TPersistent* object, const QString& name);
// Stores an object in a writable class-typed property; false when there is none.
bool SetPropObject(TPersistent* object, const QString& name, TPersistent* value);

QString MethodToText(const TMethodValue& method);
TMethodValue TextToMethod(const QString& text);

// The raw value of a property (monostate without read access); writing
// does nothing without write access. The property must belong to the
// object's class.
TPropValue GetPropValue(TPersistent& object, const TPropInfo& prop);
void SetPropValue(TPersistent& object, const TPropInfo& prop, const TPropValue& value);

// The text of an object reference, and the object of such a text.
QString ObjectToText(const TPersistent* object);
TPersistent* TextToObject(const QString& text);

} // namespace framework
