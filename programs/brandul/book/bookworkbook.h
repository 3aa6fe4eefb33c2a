#pragma once
// A layout of the management book in a workbook: the selection form hands
// it the stands one by one and ends the run with its closing step.
#include <QString>

#include <functional>

namespace forest {
class TPorost;
}

namespace brandul::book {

class TKnihaVSesitu {
public:
    virtual ~TKnihaVSesitu() = default;
    // Appends the stand's pages; `strana` grows by the pages begun.
    // `info` shows the progress texts of the layout.
    virtual void ZapisPorost(forest::TPorost& porost, int& strana, const std::function<void(const QString&)>& info) = 0;
    // Removes the template's model rows, so that the sheet begins with the first page.
    virtual void Zaver() = 0;
};

} // namespace brandul::book
