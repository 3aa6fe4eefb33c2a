/*
 * Builds the whole window of the difference table in its constructor: labels with both source
 * names on top, a read-only grid of the rows below, and the path of the stored table at the
 * bottom. The texts are copied into labels and cells, so the window keeps no reference to the
 * table it was given and does not follow later changes to it.
 */
#include "programs/ostrapa/f_zobrtable.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace ostrapa {

TFZobrTable::TFZobrTable(const TTabulkaRozdilu& rozdily, const QString& nazev1, const QString& nazev2, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FZobrTable"));
    setWindowTitle(QStringLiteral("Tabulka rozdílů"));
    resize(1003, 480);
    auto* hlavni = new QVBoxLayout(this);
    // Makes a label with an object name, so that it can be found by that name; the caller still
    // has to add it to the layout.
    const auto popisek = [&](const char* jmeno, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(jmeno));
        return l;
    };
    hlavni->addWidget(popisek("Label1", QStringLiteral("Zdroj1 :\"%1\"").arg(nazev1)));
    hlavni->addWidget(popisek("Label2", QStringLiteral("Zdroj2 :\"%1\"").arg(nazev2)));
    // The order of these captions is the order of the fields in a row. The column indexes used for
    // the widths below count in the same order, so a column cannot be moved here alone.
    static const char* const kSloupce[17] = {"Poznamka", "Odd", "Dil", "Por", "Ktg", "ZvlSt", "Skup", "Etaz", "drev",
                                             "Posk", "Zales", "Bzl", "Jine", "Ost", "Vlastnost", "Hodnota1", "Hodnota2"};
    auto* mrizka = new QTableWidget(int(rozdily.Radky.size()), 17, this);
    mrizka->setObjectName(QStringLiteral("DBGrid1"));
    for (int c = 0; c < 17; ++c)
        mrizka->setHorizontalHeaderItem(c, new QTableWidgetItem(QLatin1String(kSloupce[c])));
    // Field c of a row goes to column c, so a row must hold at least 17 fields. The grid takes
    // ownership of the items.
    for (size_t r = 0; r < rozdily.Radky.size(); ++r)
        for (int c = 0; c < 17; ++c)
            mrizka->setItem(int(r), c, new QTableWidgetItem(rozdily.Radky[r][size_t(c)]));
    // The cells only display the comparison; an edit would not get back to the stored table.
    mrizka->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Columns without a width here keep the default one.
    mrizka->setColumnWidth(kPoznamka, 207);
    mrizka->setColumnWidth(kOdd, 33);
    mrizka->setColumnWidth(kSkup, 77);
    mrizka->setColumnWidth(kVlastnost, 81);
    mrizka->setColumnWidth(kHodnota1, 138);
    mrizka->setColumnWidth(kHodnota2, 146);
    hlavni->addWidget(mrizka);
    auto* tab = popisek("LabelTab", QStringLiteral("Tabulka uložena v :\"%1\"").arg(rozdily.Soubor()));
    // The font is changed in a copy and set back, as the label hands out its own font only for
    // reading.
    QFont tucne = tab->font();
    tucne.setBold(true);
    tab->setFont(tucne);
    hlavni->addWidget(tab);
}

} // namespace ostrapa
