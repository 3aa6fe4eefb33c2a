#pragma once
// Map spaces: rectangular pieces of the map world with a drawing scale; the
// state map-sheet system of S-JTSK in five scales (1:50000 sheets of
// 25 x 20 km, their quarters 1:25000, 5 x 5 sheets 1:10000, each of 2 x 2
// sheets 1:5000, each of 2 x 2 sheets 1:2000), held one inside the other in
// sheet indexes, so that a sheet is found from a point and its neighbours
// named. Columns and rows count inside the 1:50000 sheet from its maximum
// world x and y.
#include "programs/quindar/map/model/spacetree.h"
#include "programs/quindar/map/model/wcs.h"

namespace quindar::map {

class TSMO;
class TSMO_50;
class TMapsZM;

class TMapSpace : public TSpaceTree {
    VARDO_CLASS(TMapSpace, TSpaceTree)
public:
    qint32 Cislo = 0;
    bool Selected = false;
    QString GetZkratka() const { return zkratka_; }
    // At most 4 characters are kept.
    void SetZkratka(const QString& text) { zkratka_ = text.left(4); }
    QString GetJmeno() { return Name(); }
    void SetJmeno(const QString& name) { SetName(name); }

    virtual double GetPageWidth();
    virtual double GetPageHeight();
    virtual double GetScale() { return 0; }
    virtual void SetScale(double) {}
    TMapSpace* GetTopSheet() { return NeighbourAt(0, 1); }
    TMapSpace* GetBottomSheet() { return NeighbourAt(0, -1); }
    TMapSpace* GetLeftSheet() { return NeighbourAt(-1, 0); }
    TMapSpace* GetRightSheet() { return NeighbourAt(1, 0); }
    QString GetTopMSName() { return NeighbourName(0, 1, false); }
    QString GetBottomMSName() { return NeighbourName(0, -1, false); }
    QString GetLeftMSName() { return NeighbourName(-1, 0, false); }
    QString GetRightMSName() { return NeighbourName(1, 0, false); }
    QString GetTopMSFullName() { return NeighbourName(0, 1, true); }
    QString GetBottomMSFullName() { return NeighbourName(0, -1, true); }
    QString GetLeftMSFullName() { return NeighbourName(-1, 0, true); }
    QString GetRightMSFullName() { return NeighbourName(1, 0, true); }
    virtual TSMO* GetSheetSystem();
    // A new copy with its finer sheets (the reader owns it).
    virtual framework::TElement* GetSelfCopyWithDetail();
    virtual QString GetFullName();
    virtual QString GetColRowText() { return {}; }
    virtual void CreateDetail() {}

    // The 1:50000 sheet enclosing the space (itself or an owner upwards).
    TSMO_50* EnclosingSheet50();

    // After the index: Cislo, Zkratka, Selected and the scale, read back
    // through the scale setter.
    void SaveToWriter(framework::TWriter& writer) override;
    void LoadFromReader(framework::TReader& reader, framework::TEntity& elementTable) override;

protected:
    // The scale a saving records.
    virtual double StoredScale() { return GetScale(); }
    // The sheet of the same class at the point, its name and full name.
    virtual TMapSpace* SheetAt(double, double) { return nullptr; }
    virtual QString NameAt(double, double, bool) { return {}; }
    // Width and height of a sheet of the class (the rectangle's for the base).
    virtual double SheetWidth() { return GetWidth(); }
    virtual double SheetHeight() { return GetHeight(); }
    // A new instance of the class holding the space's values.
    virtual TMapSpace* CopyOfSelf();

private:
    void NeighbourPoint(int dx, int dy, double& x, double& y);
    TMapSpace* NeighbourAt(int dx, int dy);
    QString NeighbourName(int dx, int dy, bool full);
    QString zkratka_;
};

class TUserMapSpace : public TMapSpace {
    VARDO_CLASS(TUserMapSpace, TMapSpace)
public:
    double GetScale() override { return scale_; }
    void SetScale(double scale) override { scale_ = scale; }

private:
    double scale_ = 0;
};

class TZMSpace : public TMapSpace {
    VARDO_CLASS(TZMSpace, TMapSpace)
public:
    // The element "ZM", made on first use.
    TMapsZM* GetZM();
    double GetScale() override;
    // Rounded to a whole number and set on the grid.
    void SetScale(double scale) override;
    double GetAngle();
    double GetRAngle() { return -GetAngle(); }

protected:
    // The grid's scale; a saving makes no grid.
    double StoredScale() override;
};

class TSMO_2 : public TMapSpace {
    VARDO_CLASS(TSMO_2, TMapSpace)
public:
    qint32 Col = 0;
    qint32 Row = 0;
    double GetScale() override { return 2000; }
    QString GetColRowText() override;
    // Col and Row as eight raw bytes (two little-endian 32-bit integers).
    void SaveToWriter(framework::TWriter& writer) override;
    void LoadFromReader(framework::TReader& reader, framework::TEntity& elementTable) override;

protected:
    void WriteColRow(framework::TWriter& writer);
    void ReadColRow(framework::TReader& reader);
    double SheetWidth() override { return 1250; }
    double SheetHeight() override { return 1000; }
    TMapSpace* SheetAt(double x, double y) override;
    QString NameAt(double x, double y, bool full) override;
    TMapSpace* CopyOfSelf() override;
};

class TSMO_5 : public TSMO_2 {
    VARDO_CLASS(TSMO_5, TSMO_2)
public:
    double GetScale() override { return 5000; }
    QString GetColRowText() override;
    virtual TSMO_2* NewSheet2() { return new TSMO_2; }
    // The four 1:2000 sheets (the existing ones reused).
    void CreateDetail() override;
    framework::TElement* GetSelfCopyWithDetail() override;
    // Col and Row once more after the 1:2000 sheet's record; the second
    // copy wins.
    void SaveToWriter(framework::TWriter& writer) override;
    void LoadFromReader(framework::TReader& reader, framework::TEntity& elementTable) override;

protected:
    double SheetWidth() override { return 2500; }
    double SheetHeight() override { return 2000; }
    TMapSpace* SheetAt(double x, double y) override;
    QString NameAt(double x, double y, bool full) override;
};

class TSMO_10 : public TSMO_5 {
    VARDO_CLASS(TSMO_10, TSMO_5)
public:
    double GetScale() override { return 10000; }
    virtual TSMO_5* NewSheet5() { return new TSMO_5; }
    // The four 1:5000 sheets (the existing ones reused).
    void CreateDetail() override;

protected:
    double SheetWidth() override { return 5000; }
    double SheetHeight() override { return 4000; }
    TMapSpace* SheetAt(double x, double y) override;
    QString NameAt(double x, double y, bool full) override;
};

class TSMO_25 : public TSMO_5 {
    VARDO_CLASS(TSMO_25, TSMO_5)
public:
    double GetScale() override { return 25000; }
    QString GetColRowText() override;
    // The 25 1:5000 sheets the sheet covers, as further elements.
    virtual void FillWithSheets5();
    void CreateDetail() override {}
    framework::TElement* GetSelfCopyWithDetail() override;

protected:
    double SheetWidth() override { return 12500; }
    double SheetHeight() override { return 10000; }
    TMapSpace* SheetAt(double x, double y) override;
    QString NameAt(double x, double y, bool full) override;
};

class TSMO_50 : public TSMO_10 {
    VARDO_CLASS(TSMO_50, TSMO_10)
public:
    double GetScale() override { return 50000; }
    QString GetColRowText() override { return {}; }
    virtual TSMO_10* NewSheet10() { return new TSMO_10; }
    virtual TSMO_25* NewSheet25() { return new TSMO_25; }
    virtual void CreateSheets10();
    virtual void CreateSheets25();
    void CreateDetail() override;
    framework::TElement* GetSelfCopyWithDetail10();
    framework::TElement* GetSelfCopyWithDetail25();
    // The 1:10000 sheet of an even column and row, and the 1:5000 sheet of
    // any column and row; none when missing.
    TSMO_10* FindSheet10(qint32 col, qint32 row);
    TSMO_5* FindSheet5(qint32 col, qint32 row);

protected:
    double SheetWidth() override { return 25000; }
    double SheetHeight() override { return 20000; }
    TMapSpace* SheetAt(double x, double y) override;
    QString NameAt(double x, double y, bool full) override;

private:
    TSMO_10* Sheet10(qint32 col, qint32 row);
    framework::TElement* CopyWith(void (TSMO_50::*detail)());
};

class TSMO : public TSMO_50 {
    VARDO_CLASS(TSMO, TSMO_50)
public:
    // The S-JTSK system of the running world.
    TWCS* CoordinateSystem();
    virtual TSMO_50* NewSheet50() { return new TSMO_50; }
    virtual void AddSheet50(TSMO_50* sheet) { InsertSpace(sheet); }
    virtual void AddSheet(TMapSpace* sheet) { InsertSpace(sheet); }
    // Creates, names and indexes the 1:50000 sheet of an S-JTSK column and row.
    virtual TSMO_50* CreateSheet50(qint32 col, qint32 row, const QString& zkratka, const QString& name);
    // A copy of the root (rectangle, names) without its sheets.
    framework::TElement* CreateEnvelope() override;

private:
    framework::TWeakRef<TWCS> wcs_;
};

// The 1:25000 sheet number (1 to 4) of the 1:5000 column and row.
qint32 Sheet25Number(qint32 col, qint32 row);
// Registers the map-space classes (once).
void RegisterMapSpaceClasses();

} // namespace quindar::map
