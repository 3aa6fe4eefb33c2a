#pragma once
// The grid of printer sheets over a desktop: sheet rectangles of the
// printer's page size at the print scale, overlapping by the given amount,
// numbered row by row from the bottom left, optionally centred on the
// desktop. An overlap as large as the sheet is refused ("Přesah je větší
// než stránka."), and so is a grid of more than kMaxPrintPages sheets.
#include "framework/devices/device.h"
#include "framework/geometry/rectentity.h"

namespace quindar::map {

inline constexpr qint64 kMaxPrintPages = 100000;

class TPrintPages : public framework::TRectEntity {
    VARDO_CLASS(TPrintPages, TRectEntity)
public:
    void SetPrinted(framework::TRectEntity* element);
    framework::TRectEntity* Printed() const { return printed_.Get(); }
    void SetPrinter(framework::TDevice* device);
    double GetScale() const { return scale_ > 0 ? scale_ : 1; }
    void SetScale(double scale);
    double GetOverlap() const { return overlap_; }
    void SetOverlap(double overlap);
    bool GetCenter() const { return center_; }
    void SetCenter(bool center);
    bool GetOnePage() const { return onePage_; }
    void SetOnePage(bool onePage) { onePage_ = onePage; }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    // The refusal of the last grid; empty when it was made.
    const QString& Error() const { return error_; }

    int PageCount();
    framework::TDrawRectangle* Page(int index);
    virtual void ClearPages();
    virtual void CenterPages();
    void Recompute();

private:
    framework::TRectEntity* Pages();
    framework::TWeakRef<framework::TRectEntity> printed_;
    framework::TWeakRef<framework::TDevice> printer_;
    framework::TRectEntity* pages_ = nullptr;
    int columns_ = 0;
    int rows_ = 0;
    double scale_ = 1;
    double overlap_ = 0;
    bool center_ = false;
    bool onePage_ = false;
    QString error_;
};

} // namespace quindar::map
