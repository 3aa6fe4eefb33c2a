#pragma once
// Rows of a selection form's grid: an edit under its component name with
// its label on the left, the row counter moving on.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace brandul {

inline QLineEdit* PridejPole(QGridLayout& layout, int& radek, const char* jmeno, const char* popis, const char* text)
{
    QWidget* formular = layout.parentWidget();
    auto* edit = new QLineEdit(QString::fromUtf8(text), formular);
    edit->setObjectName(QString::fromLatin1(jmeno));
    layout.addWidget(new QLabel(QString::fromUtf8(popis), formular), radek, 0);
    layout.addWidget(edit, radek++, 1);
    return edit;
}

} // namespace brandul
