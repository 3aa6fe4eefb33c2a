#pragma once
// The national-park edition's book in a workbook, the second layout: every
// stand group on a page of its own with the stand heading repeated, several
// pages on one sheet of the output: four in two rows of two (template
// HK_NPD2008B), or two one below the other with the park's records part
// (template HK_NPD2008E, whose right pages copy the model rows 35 to 55).
// Pages are not measured against a page height.
#include "programs/brandul/book/bookworkbook.h"

namespace forest {
class TExcelVystup;
class TPorostniSkupina;
} // namespace forest

namespace brandul::book {

class TKnihaProPark2 final : public TKnihaVSesitu {
public:
    TKnihaProPark2(forest::TExcelVystup& excel, bool zaznamy, int rezim);

    static QString Sablona(bool zaznamy) { return zaznamy ? QStringLiteral("HK_NPD2008E") : QStringLiteral("HK_NPD2008B"); }
    // The model rows above the output, which the closing step deletes:
    // with the records part they hold the right page's rows up to 55.
    static int RadkuVzoru(bool zaznamy) { return zaznamy ? 56 : 68; }

    void ZapisPorost(forest::TPorost& porost, int& strana, const std::function<void(const QString&)>& info) override;
    void Zaver() override;
    int PrvniVolnyRadek() const { return radek_; }
    int CastListu() const { return cast_; }

private:
    void Hlavicka(forest::TPorost& porost, const std::function<void(const QString&)>& info);
    void Skupina(forest::TPorostniSkupina& skupina, const std::function<void(const QString&)>& info);
    void DalsiStrana(int strana, const std::function<void(const QString&)>& info);

    forest::TExcelVystup& excel_;
    bool zaznamy_;
    int rezim_;
    int radek_;
    int cast_ = 1;         // where the next page goes on the sheet, 1 to 4
    bool kopirovat_ = true; // whether the next page copies its model rows
    int sloupce_ = 0;      // column offset 0, 10 or 15
    int vzory_ = 0;        // model-row offset 0 or 34
};

} // namespace brandul::book
