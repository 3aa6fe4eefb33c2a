#pragma once
// A push button of Sorvek's windows under its instance name, added to a
// layout.
#include <QLayout>
#include <QPushButton>

namespace sorvek {

inline QPushButton* Tlacitko(QWidget* rodic, QLayout* layout, const char* jmeno, const QString& text)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    layout->addWidget(b);
    return b;
}

} // namespace sorvek
