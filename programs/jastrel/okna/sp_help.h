#pragma once
// TFSP_Help: how the row of the management-set table is found when
// categories and special statuses overlap.
#include <QWidget>

namespace jastrel {

class TFSP_Help final : public QWidget {
public:
    explicit TFSP_Help(QWidget* parent = nullptr);
};

} // namespace jastrel
