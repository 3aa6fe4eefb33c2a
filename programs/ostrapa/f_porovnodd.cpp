/*
 * Lets the user tick which properties a comparison looks at. The constructor makes a check box per
 * property of the groups that were found and keeps a map from the box to the property it stands
 * for. Ukaz and Prevezmi copy the flags through that map in the two directions, and the buttons
 * combine them with loading and saving the ini file. The caller reads Porovnat() after the dialog
 * closes.
 */
#include "programs/ostrapa/f_porovnodd.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace ostrapa {

TFPorovnOdd::TFPorovnOdd(TNastaveniPorovnani& nastaveni, const QString& ini, QWidget* parent)
    : QDialog(parent), nastaveni_(nastaveni), ini_(ini)
{
    setObjectName(QStringLiteral("FPorovnOdd"));
    setWindowTitle(QStringLiteral("FPorovnOdd"));
    resize(999, 765);
    auto* hlavni = new QVBoxLayout(this);
    auto* plocha = new QWidget;
    auto* sloupce = new QHBoxLayout(plocha);
    // The columns of the groups, left to right, each from the top.
    const std::vector<std::vector<int>> kSloupce{{kSkLHC},
                                                 {kSkOddeleni, kSkDilec, kSkPorost, kSkKategorie, kSkZvlSt},
                                                 {kSkSkupina},
                                                 {kSkEtaz},
                                                 {kSkDrevina},
                                                 {kSkPoskozeni, kSkZalesneni, kSkBezlesi},
                                                 {kSkJinyPozemek, kSkOstatni}};
    for (const std::vector<int>& skupiny : kSloupce) {
        auto* sloupec = new QVBoxLayout;
        for (const int s : skupiny) {
            // A group that was not found gets neither a heading nor boxes, but its column is still
            // added to the row.
            if (!nastaveni_.Nalezena[size_t(s)])
                continue;
            const TPopisSkupiny& popis = PopisySkupin()[size_t(s)];
            auto* nadpis = new QLabel(QString::fromUtf8(popis.Nadpis), plocha);
            QFont tucne = nadpis->font();
            tucne.setBold(true);
            tucne.setPointSize(10);
            nadpis->setFont(tucne);
            sloupec->addWidget(nadpis);
            for (TPorovnavanaVlastnost& v : nastaveni_.Seznamy[size_t(s)]) {
                auto* box = new QCheckBox(v.Jmeno, plocha);
                // Spaces are removed from the prefix and property name together, so the box can be
                // found by a name without gaps.
                box->setObjectName(QString(QLatin1String(popis.Predpona) + v.Jmeno).remove(QLatin1Char(' ')));
                sloupec->addWidget(box);
                // The map points into the vectors of nastaveni_.Seznamy. They must not be resized
                // or replaced while the dialog lives, and the settings object must outlive it.
                boxy_[box] = &v;
            }
        }
        sloupec->addStretch();
        sloupce->addLayout(sloupec);
    }
    auto* svitek = new QScrollArea(this);
    // The content is handed over once its layout is complete, as QScrollArea needs to show it; the
    // scroll area then owns it.
    svitek->setWidget(plocha);
    hlavni->addWidget(svitek);

    auto* tlacitka = new QHBoxLayout;
    const auto tlacitko = [&](const char* jmeno, const QString& titulek, auto akce) {
        auto* b = new QPushButton(titulek, this);
        b->setObjectName(QLatin1String(jmeno));
        connect(b, &QPushButton::clicked, this, akce);
        tlacitka->addWidget(b);
    };
    tlacitko("ButUloz", QStringLiteral("Ulož"), [this] {
        Prevezmi();
        nastaveni_.Uloz(ini_);
    });
    tlacitko("ButNacti", QStringLiteral("Načti"), [this] {
        nastaveni_.Nacti(ini_);
        Ukaz();
    });
    tlacitko("ButZapVse", QStringLiteral("Zapni vše"), [this] {
        for (auto& [box, v] : boxy_)
            box->setChecked(true);
        // Changing a box does not change the settings by itself, so the flags are copied over
        // here.
        Prevezmi();
    });
    tlacitko("ButVypVse", QStringLiteral("Vypni vše"), [this] {
        for (auto& [box, v] : boxy_)
            box->setChecked(false);
        Prevezmi();
    });
    tlacitko("Button1", QStringLiteral("Nic neprováděj a ukonči "), [this] {
        // reject() still ends in done(), so the ticks are saved even though no comparison follows.
        porovnat_ = false;
        reject();
    });
    tlacitko("ButPorovn", QStringLiteral("Porovnej"), [this] {
        porovnat_ = true;
        accept();
    });
    hlavni->addLayout(tlacitka);
}

void TFPorovnOdd::Prevezmi()
{
    for (auto& [box, v] : boxy_)
        v->Porovnavat = box->isChecked();
}

void TFPorovnOdd::Ukaz()
{
    for (auto& [box, v] : boxy_)
        box->setChecked(v->Porovnavat);
}

void TFPorovnOdd::showEvent(QShowEvent* e)
{
    nastaveni_.Nacti(ini_);
    Ukaz();
    // A dialog shown a second time must not report the answer of its previous run.
    porovnat_ = false;
    QDialog::showEvent(e);
}

void TFPorovnOdd::done(int r)
{
    // Every way out saves the choices, the close box too.
    Prevezmi();
    nastaveni_.Uloz(ini_);
    QDialog::done(r);
}

} // namespace ostrapa
