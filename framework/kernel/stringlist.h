#pragma once
// String lists: TStringList, a plain list of lines that properties can
// refer to, and TStringListElement, an entity of name = value items
// (TStringElements) that serves as a parameter list or an INI-like section
// and answers its item names as properties.
#include "framework/kernel/typedvalues.h"

namespace framework {

// Lines as an object (for properties of class kind).
class TStringList : public TPersistent {
    VARDO_CLASS(TStringList, TPersistent)
public:
    TStringList() = default;
    explicit TStringList(QStringList lines) : Lines(std::move(lines)) {}
    QStringList Lines;
};

// Integers in the element graph (TIntegerElements). A sorted list keeps
// its values in ascending order; one without duplicates adds a value once.
class TIntegerListElement : public TOwnerEntity {
    VARDO_CLASS(TIntegerListElement, TOwnerEntity)
public:
    qint32 Extra() const { return extra_; }
    void SetExtra(qint32 extra) { extra_ = extra; }

    bool Serazeny = false;
    bool Duplicity = true;
    // Unsorted: appended. Sorted: inserted before the first greater value
    // (appended when there is none), unless duplicates are not allowed and
    // the value is there already. Answers the element added, nullptr when none.
    TElement* AddValue(qint32 value);
    bool ContainsValue(qint32 value);
    // The comma-separated parts of the text that are whole numbers (blanks
    // around them ignored), each added as AddValue adds it.
    void AddValuesFromText(const QString& text);

private:
    qint32 extra_ = 0;
};

class TStringListElement : public TOwnerEntity {
    VARDO_CLASS(TStringListElement, TOwnerEntity)
public:
    TStringListElement() = default;
    // As NextStringList.
    explicit TStringListElement(const QStringList& lines) { SetNextStringList(lines); }

    // Items by position; names are own names, compared after ASCII upper-casing.
    TElement* GetItem(int index) { return GetElement(index); }
    QString GetValue(int index);
    void SetValue(int index, const QString& text);
    QString GetItemName(int index);
    QString GetItemUpperName(int index) { return AsciiUpperName(GetItemName(index)); }
    void SetItemName(int index, const QString& name);
    TElement* FindItem(const QString& name);
    QString GetValueByName(const QString& name);
    qint32 GetIntegerByName(const QString& name);
    void SetValueByName(const QString& name, const QString& text);
    TStringElement* AddItem(const QString& name, const QString& value);

    void SetNextValue(const QString& text);
    void SetNextName(const QString& text);
    void SetNextNameIsValue(const QString& text);
    void SetNextStringList(const QStringList& lines);
    void SetNextStringListObject(TStringList* list);
    // Adds the lines of the file when it exists (Windows-1250).
    void SetLoadFromFile(const QString& fileName);
    // Writes one line per item, name=value, as a text file (CR LF, Windows-1250).
    void SetSaveToFile(const QString& fileName);
    // The items' values as one text each, in order.
    QStringList Values();
    // The same as a new list object (the caller owns it).
    TStringList* GetValuesAsStringList() { return new TStringList(Values()); }
    // Every item whose value holds "=" is split there: the trimmed text
    // before the first "=" becomes its name, the trimmed rest its value.
    void SplitNameValues();

    // Fills the items' values from the element's properties named by the
    // items; an item named "-Name" takes the value with its sign turned.
    void SetElement(TElement* element);

    // Published properties first; then the items of that name.
    QString GetPropertyAsString(const QString& name) override;
    void SetPropertyAsString(const QString& name, const QString& text) override;

private:
    static QString AsciiUpperName(const QString& name);
};

// A property list: the values of an element's properties joined into a key.
class TPropertyList : public TStringListElement {
    VARDO_CLASS(TPropertyList, TStringListElement)
public:
    QString GetCatenation();
    QString Delimiter() const { return delimiter_; }
    void SetDelimiter(const QString& delimiter) { delimiter_ = delimiter; }

private:
    QString delimiter_;
};

} // namespace framework
