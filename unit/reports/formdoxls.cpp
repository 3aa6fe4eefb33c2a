/*
 * Builds the dialog around the workbook it owns: the view and Kniha() share that one book, so
 * after the sheet is changed through Kniha(), Obnov() has to be called to show it.
 */
#include "unit/reports/formdoxls.h"

#include "platform/office/sheetview.h"

#include <QVBoxLayout>

namespace forest {

TformDoXLS::TformDoXLS(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("formDoXLS"));
    setWindowTitle(QStringLiteral("formDoXLS"));
    resize(696, 480);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    pohled_ = new platform::office::TSheetView(kniha_, this);
    pohled_->setObjectName(QStringLiteral("F1Book1"));
    rozvrzeni->addWidget(pohled_);
}

TKnihaTabulky TformDoXLS::Kniha() { return {kniha_.Sheet(1)}; }

void TformDoXLS::Obnov() { pohled_->Refresh(); }

} // namespace forest
