#pragma once
// The GIS attribute record of a map object: the fixed values every object
// of a GIS block carries (number, kind, colour, symbol, ...) and, as further
// properties, the columns of its row in the attribute table of its block,
// kind letter and kind number. One subclass per object kind adds the values
// of its records.
#include "framework/spatial/spaceentity.h"

#include <memory>

namespace script::gis {

class TBrenkDBFTable;

// The code page of the texts of a block (stored as one byte 0 to 3).
enum class TCodePage : quint8 { cpIBM, cpLatin2, cpKamenickych, cpWindows };
const framework::TEnumInfo& CodePageEnum();

// The bits of a text's attribute byte.
enum TTextAtribBit : quint8 { ZrusenT = 1, OkT = 2, txtZmena = 4, T30 = 8 };
const framework::TEnumInfo& TextAtribEnum();

class TBrenkProps : public framework::TSpaceEntityProps {
    VARDO_CLASS(TBrenkProps, TSpaceEntityProps)
public:
    // The letter of the spatial element's class: B, T, L, P or X; a blank
    // without an element.
    char GetPhysicalObjectType();
    virtual char GetObjectType() { return GetPhysicalObjectType(); }
    // Block name, "\", kind letter, Druh in four digits, ".DBF"; empty when
    // the owner's first props are no GIS record or the block has no name.
    virtual QString GetDBFName();
    // The attribute table of the object register, when it has one.
    virtual TBrenkDBFTable* GetDBFTable();
    framework::TPersistent* GetDBFTableObject();

    qint32 GetSpaceID() override { return Cislo; }
    // The object register, the block name and the table name are kept while
    // the structure stamp reads the same (no owner, list or name changed
    // since): an attribute read asks for them several times.
    framework::TEntity* GetObjectRegister() override;
    QString GetBlockName() override;
    // The register holds an object at its number: looked at there first.
    qint32 GetOrigNo() override;
    bool HasAttribute(const QString& name) override;
    bool HasAttributeData() override;
    QString GetAttribute(const QString& name) override;
    void SetAttribute(const QString& name, const QString& text) override;
    // A published property as the framework writes it; otherwise a column
    // of the attribute table, written into the object's row and posted.
    void SetPropertyAsString(const QString& name, const QString& text) override;

    qint32 Cislo = 0;
    qint16 Druh = 0;
    qint16 Barva = 0;
    qint16 Znacka = 0;
    bool Vyber = false;
    quint8 Presnost = 0;
    qint16 Symbol = 0;

private:
    // Where the object sits, as found at `stamp` for `entity`.
    struct TPlace {
        quint64 stamp = 0;
        framework::TSpaceEntity* entity = nullptr;
        framework::TEntity* objectRegister = nullptr;
        TBrenkProps* first = nullptr;
        QString blockName;
        // The table name for the kind letter `letter` and the first record's kind `kind`.
        QString tableName;
        char letter = 0;
        qint32 kind = -1;
        // The object number for Cislo `cislo`.
        qint32 origNo = -1;
        qint32 cislo = -1;
        bool origKnown = false;
    };
    TPlace& Place();
    TBrenkProps* FirstProps();
    bool WriteColumn(const QString& name, const QString& text);
    // Made on the first attribute read: most objects are never asked.
    std::unique_ptr<TPlace> place_;
};

class TBrenkPointProps : public TBrenkProps {
    VARDO_CLASS(TBrenkPointProps, TBrenkProps)
public:
    char GetObjectType() override { return 'B'; }
};

class TBrenkLineProps : public TBrenkProps {
    VARDO_CLASS(TBrenkLineProps, TBrenkProps)
public:
    char GetObjectType() override { return 'L'; }
    qint32 LeftArea = 0;
    qint32 RightArea = 0;
    // The line record's link block, kept as read.
    QByteArray Links;
};

class TBrenkAreaProps : public TBrenkProps {
    VARDO_CLASS(TBrenkAreaProps, TBrenkProps)
public:
    char GetObjectType() override { return 'P'; }
    // The area of the element (a plain or line-bounded area) / 10000.
    double GetHektars();
    qint32 LineNo = 0;
    qint32 PaterNo = 0;
    bool HasChildren = false;
};

class TBrenkTextProps : public TBrenkProps {
    VARDO_CLASS(TBrenkTextProps, TBrenkProps)
public:
    char GetObjectType() override { return 'T'; }
    // Made as a 2-D coordinate on first reading; the props own it.
    framework::TCoordinate* GetStartPoint();
    void SetStartPoint(framework::TCoordinate* point);

    quint8 TextAtrib = 0;
    TCodePage CodePage = TCodePage::cpIBM;
    quint8 BrenkFont = 0;
    double Height = 0;
    double WidthCoef = 0;
    double Direction = 0;
    double Slope = 0;
    double Distance = 0;
    quint8 TextMode = 0;

protected:
    void BeforeDestruction() override;

private:
    framework::TCoordinate* startPoint_ = nullptr;
};

} // namespace script::gis
