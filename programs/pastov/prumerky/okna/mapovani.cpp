#include "programs/pastov/prumerky/okna/mapovani.h"
#include "programs/pastov/prumerky/import.h"

#include "programs/pastov/core/druhy.h"
#include "platform/ini/inifile.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace pastov::prumerky {

namespace {

constexpr int kRadkuMrizky = 90;

QPushButton* Tlacitko(const QString& text, const char* jmeno)
{
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(jmeno));
    return b;
}

} // namespace

TMapovaniDrevin::TMapovaniDrevin(QString ini, QString poloha, QWidget* parent)
    : QDialog(parent), ini_(std::move(ini)), poloha_(std::move(poloha))
{
    StringGrid1 = new QTableWidget(0, 2);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setColumnWidth(0, 110);
    StringGrid1->setColumnWidth(1, 55);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setSelectionMode(QAbstractItemView::NoSelection);
    ZkratPrum = new QListWidget;
    ZkratPrum->setObjectName(QStringLiteral("ZkratPrum"));
    ZkratPrum->hide();
    OKBtn = Tlacitko(QStringLiteral("OK"), "OKBtn");
    CancelBtn = Tlacitko(QStringLiteral("Zrušit"), "CancelBtn");
    UlozKodDrev = Tlacitko(QStringLiteral("Uložit kódy dřev."), "UlozKodDrev");
    auto* mrizka = new QHBoxLayout;
    mrizka->addWidget(StringGrid1);
    mrizka->addWidget(ZkratPrum);
    auto* tlacitka = new QHBoxLayout;
    for (QPushButton* b : {OKBtn, CancelBtn, UlozKodDrev})
        tlacitka->addWidget(b);
    auto* l = new QVBoxLayout(this);
    l->addLayout(mrizka);
    l->addLayout(tlacitka);
    connect(StringGrid1, &QTableWidget::cellClicked, this, [this](int radek, int) { VyberBunku(radek); });
    connect(ZkratPrum, &QListWidget::itemClicked, this, [this](QListWidgetItem* polozka) {
        ZkratPrum->hide();
        Prirad(radekVyberu_, polozka->text());
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TMapovaniDrevin::~TMapovaniDrevin()
{
    if (poloha_.isEmpty())
        return;
    try {
        platform::IniFile f(ini_);
        f.WriteInteger(QStringLiteral("PracPlo"), poloha_ + QStringLiteral("Leva"), x());
        f.WriteInteger(QStringLiteral("PracPlo"), poloha_ + QStringLiteral("Horni"), y());
    } catch (const std::exception&) {
        // the place is a convenience: a read-only directory keeps the old one
    }
}

void TMapovaniDrevin::NactiPolohu()
{
    if (poloha_.isEmpty() || !QFileInfo::exists(ini_))
        return;
    const platform::IniFile f(ini_);
    move(static_cast<int>(f.ReadInteger(QStringLiteral("PracPlo"), poloha_ + QStringLiteral("Leva"), x())),
         static_cast<int>(f.ReadInteger(QStringLiteral("PracPlo"), poloha_ + QStringLiteral("Horni"), y())));
}

void TMapovaniDrevin::NaplnMrizku(const QStringList& jmena, bool zname)
{
    Seznam = jmena;
    StringGrid1->clearContents();
    StringGrid1->setRowCount(std::max<int>(1, std::min<int>(static_cast<int>(jmena.size()), kRadkuMrizky)));
    ZkratPrum->clear();
    ZkratPrum->hide();
    if (jmena.isEmpty())
        return;
    StringGrid1->setRowCount(static_cast<int>(jmena.size()));
    ZkratPrum->addItems(DrevZkratky());
    const QStringList zkratky = PrirazeniZIni(jmena, ini_, zname);
    for (int r = 0; r < jmena.size(); ++r) {
        StringGrid1->setItem(r, 0, new QTableWidgetItem(jmena[r]));
        StringGrid1->setItem(r, 1, new QTableWidgetItem(zkratky.value(r)));
    }
    ZkratPrum->clearSelection();
    StringGrid1->setCurrentCell(-1, -1);
}

QStringList TMapovaniDrevin::Jmena() const
{
    QStringList j;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        j << (StringGrid1->item(r, 0) ? StringGrid1->item(r, 0)->text() : QString());
    return j;
}

QStringList TMapovaniDrevin::Zkratky() const
{
    QStringList z;
    for (int r = 0; r < StringGrid1->rowCount(); ++r)
        z << (StringGrid1->item(r, 1) ? StringGrid1->item(r, 1)->text() : QString());
    return z;
}

void TMapovaniDrevin::Prirad(int radek, const QString& zkratka)
{
    if (radek < 0 || radek >= StringGrid1->rowCount())
        return;
    StringGrid1->setItem(radek, 1, new QTableWidgetItem(zkratka));
}

void TMapovaniDrevin::VyberBunku(int radek)
{
    radekVyberu_ = radek;
    ZkratPrum->show();
}

void TMapovaniDrevin::UlozKody()
{
    UlozPrirazeni(ini_, Jmena(), Zkratky());
}

} // namespace pastov::prumerky
