#pragma once
// The GIS forms of the spatial registers: a block's object registers are
// TBrenkObjectRegisters, each owning the attribute table its objects read
// their columns from; their owners are named after the object they hold
// (letter, number, ":", kind: "P123:110").
#include "framework/registers/registers.h"
#include "script/gis/brenkdbf.h"

namespace script::gis {

class TBrenkObjectOwner : public framework::TObjectOwner {
    VARDO_CLASS(TBrenkObjectOwner, TObjectOwner)
public:
    void SetNextElement(framework::TElement* element) override;
};

class TBrenkObjectRegister : public framework::TObjectRegister {
    VARDO_CLASS(TBrenkObjectRegister, TObjectRegister)
public:
    // Made read only on first request; freed with the register.
    framework::TPersistent* GetDBF() override { return GetTable(); }
    TBrenkDBFTable* GetTable();
    framework::TObjectOwner* CreateObjectOwner() override { return new TBrenkObjectOwner; }

protected:
    void BeforeDestruction() override;

private:
    TBrenkDBFTable* table_ = nullptr;
};

class TBrenkBlockRegister : public framework::TBlockRegister {
    VARDO_CLASS(TBrenkBlockRegister, TBlockRegister)
public:
    framework::TObjectRegister* GetObjectRegister(const QString& letter) override;
};

// Registers the GIS record, register and transfer-script classes (once).
void RegisterGisClasses();

} // namespace script::gis
