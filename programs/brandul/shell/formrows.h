#pragma once
// Rows of a selection form's grid: an edit under its component name with
// its label on the left, the row counter moving on; a button under its
// component name; an edit of whole numbers.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/interaction.h"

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

inline QPushButton* PridejTlacitko(QGridLayout& layout, const char* jmeno, const char* popis, int radek, int sloupec)
{
    auto* b = new QPushButton(QString::fromUtf8(popis), layout.parentWidget());
    b->setObjectName(QString::fromLatin1(jmeno));
    b->setAutoDefault(false);
    layout.addWidget(b, radek, sloupec);
    return b;
}

// A whole number typed into the edit: `prazdna` for an empty text or one or
// two blanks; any other text that is no whole number gets the message and
// the edit's text becomes `reset`.
inline void VstupCelehoCisla(QLineEdit* edit, int& hodnota, int prazdna, const QString& chyba, const QString& reset)
{
    const QString text = edit->text();
    if (text.isEmpty() || text == QLatin1String(" ") || text == QLatin1String("  ")) {
        hodnota = prazdna;
        return;
    }
    bool ok = false;
    const int cislo = text.toInt(&ok);
    if (ok) {
        hodnota = cislo;
        return;
    }
    platform::Ui().Error(chyba, QStringLiteral("Brandul"));
    edit->setText(reset);
}

} // namespace brandul
