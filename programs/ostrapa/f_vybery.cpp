/*
 * Holds three modal choices whose answers are read from the widgets by object name. The selection
 * dialog returns its fields as a map of texts, the dialog of conditional changes returns five
 * texts in one structure, and ZvolTridu runs a radio button window itself and returns a number.
 * The two dialog classes only collect input: their buttons record the decision in a flag and close
 * the window, and the texts are read separately through Kriteria() or Podminka().
 */
#include "programs/ostrapa/f_vybery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ostrapa {

namespace {

struct TPolozka {
    const char* Jmeno;
    const char* Popis;
};

// The order here is the order of the rows. Jmeno becomes the object name of the edit and then its
// key in Kriteria(), so renaming an entry also changes the key that readers of the criteria must
// use. Popis holds UTF-8 text and needs fromUtf8.
const TPolozka kEdity[] = {
    {"Ed_LES_URAD", "Číslo okresního úřadu :"},
    {"Ed_ORG_UR1", "Číslo ORG_UR1(závod,správa) :"},
    {"Ed_ORG_UR2", "Číslo ORG_UR2 (polesí,revír) :"},
    {"Ed_org_UR3", "Číslo ORG_UR3(úsek) :"},
    {"Ed_KU_KOD", "Číslo katastru :"},
    {"Ed_KU_REVIR", "Číslo  revíru dle k.u.  :"},
    {"Ed_OLH", "Číslo OLH :"},
    {"Ed_KAT_PAR_KOD", "KAT_PAR_KOD :"},
    {"Ed_Kategorie", "Kategorie včetně překryvu:"},
    {"Ed_ZVL_STATUT", "Zvl.st.  včetně překryvu:"},
    {"Ed_ZVL_STATUTbezprekryvu", "Zvl.st.  bez překryvu:"},
};

} // namespace

TS_UrOkr::TS_UrOkr(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("S_UrOkr"));
    setWindowTitle(QStringLiteral("S_UrOkr"));
    auto* hlavni = new QVBoxLayout(this);
    hlavni->addWidget(new QLabel(QStringLiteral("1) Pokud nechceš podle hodnoty vybírat ponech *"), this));
    auto* formular = new QFormLayout;
    // Adds one row whose edit starts with "*", the value the label above describes as no selection
    // by that field. The edit is a direct child of the dialog, which Kriteria() relies on to find
    // it.
    const auto edit = [&](const char* jmeno, const QString& popis) {
        auto* e = new QLineEdit(QStringLiteral("*"), this);
        e->setObjectName(QLatin1String(jmeno));
        formular->addRow(popis, e);
    };
    for (const TPolozka& p : kEdity)
        edit(p.Jmeno, QStringLiteral("1) ") + QString::fromUtf8(p.Popis));
    auto* ochrana = new QComboBox(this);
    ochrana->setObjectName(QStringLiteral("CombOchrPrir"));
    // Being editable, the box also takes a value outside the list. The first item, "*", is current
    // at the start, in line with the edits.
    ochrana->setEditable(true);
    ochrana->addItems({"*", "EVL", "NPP", "NPR", "PO", "CHKO", "NP", "PP", "PR", "SCHU"});
    formular->addRow(QStringLiteral("Ochrana přírody:"), ochrana);
    edit("Ed_SpecOchr", QStringLiteral("SpecOchr"));
    edit("Ed_Zona", QStringLiteral("Zona"));
    hlavni->addLayout(formular);
    auto* evl = new QCheckBox(QStringLiteral("Vybrat mýtné porosty  EVL,PO a zvlst 55,56  pro  soubory  JD,BK,DB,TP ost.list a pařezin"), this);
    evl->setObjectName(QLatin1String(kVybiratEVL));
    hlavni->addWidget(evl);
    auto* ok = new QPushButton(QStringLiteral("Vybrat"), this);
    ok->setObjectName(QStringLiteral("OKBtn"));
    auto* storno = new QPushButton(QStringLiteral("Opustit"), this);
    storno->setObjectName(QStringLiteral("CancelBtn"));
    connect(ok, &QPushButton::clicked, this, [this] {
        vybrat_ = true;
        accept();
    });
    connect(storno, &QPushButton::clicked, this, [this] {
        vybrat_ = false;
        reject();
    });
    hlavni->addWidget(ok);
    hlavni->addWidget(storno);
}

// Returns 15 entries: the 13 named edits, the combo box and the check box. Texts are passed on as
// typed, without trimming, so an untouched field gives "*" and a cleared one an empty string.
TKriteria TS_UrOkr::Kriteria() const
{
    TKriteria k;
    // The search is recursive and also reaches the line edit inside the editable combo box. The
    // parent test leaves that one out; its text is taken from the combo box below.
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && e->parent() == this)
            k.Hodnoty[e->objectName()] = e->text();
    k.Hodnoty[QStringLiteral("CombOchrPrir")] = findChild<QComboBox*>(QStringLiteral("CombOchrPrir"))->currentText();
    k.Hodnoty[QLatin1String(kVybiratEVL)] =
        findChild<QCheckBox*>(QLatin1String(kVybiratEVL))->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return k;
}

TFSP_PodmUpr::TFSP_PodmUpr(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSP_PodmUpr"));
    setWindowTitle(QStringLiteral("FSP_PodmUpr"));
    auto* hlavni = new QVBoxLayout(this);
    // Makes one titled frame with its edits. They are children of the group box and not of the
    // dialog, so they can be found only by a recursive search, which findChild does by default.
    const auto ramec = [&](const QString& titulek, std::initializer_list<std::pair<const char*, const char*>> edity) {
        auto* skupina = new QGroupBox(titulek, this);
        auto* formular = new QFormLayout(skupina);
        for (const auto& [jmeno, popis] : edity) {
            auto* e = new QLineEdit(skupina);
            e->setObjectName(QLatin1String(jmeno));
            formular->addRow(QString::fromUtf8(popis), e);
        }
        hlavni->addWidget(skupina);
    };
    ramec(QStringLiteral("Úprava podle podmímek"), {{"EdPodm", "Podminka :"},
                                                    {"EdProperty", "Jméno vlastnosti: "},
                                                    {"EdHodnot", "Hodnota, kterou bude vlastnost vyplněna"}});
    ramec(QStringLiteral("Nahrazení části textu"),
          {{"EdNahrazovany", "Nahrazovnaný text :"}, {"EdCimNahradit", "Text, kterým bude nahrazen :"}});
    auto* ok = new QPushButton(QStringLiteral("Provést změny"), this);
    ok->setObjectName(QStringLiteral("ButOK"));
    auto* storno = new QPushButton(QStringLiteral("Storno"), this);
    storno->setObjectName(QStringLiteral("ButStor"));
    connect(ok, &QPushButton::clicked, this, [this] {
        provest_ = true;
        accept();
    });
    connect(storno, &QPushButton::clicked, this, &QDialog::reject);
    hlavni->addWidget(ok);
    hlavni->addWidget(storno);
}

// A name given here must match one set in the constructor, because the result of findChild is used
// without a null test.
TPodminka TFSP_PodmUpr::Podminka() const
{
    const auto text = [this](const char* jmeno) { return findChild<QLineEdit*>(QLatin1String(jmeno))->text(); };
    // The values are matched to the members of TPodminka by position. All five are texts, so
    // swapping two of them would still compile and silently exchange their meaning.
    return {text("EdPodm"), text("EdProperty"), text("EdHodnot"), text("EdNahrazovany"), text("EdCimNahradit")};
}

// Shows two choices when dreviny is true and four otherwise, and returns the 1-based position of
// the checked one. The result of exec() is not consulted: closing the window takes the current
// choice, which is 1 if nothing was changed.
int ZvolTridu(bool dreviny, QWidget* parent)
{
    QDialog okno(parent);
    okno.setObjectName(QStringLiteral("FSPSedlanVyb"));
    okno.setWindowTitle(QStringLiteral("FSPSedlanVyb"));
    auto* hlavni = new QVBoxLayout(&okno);
    auto* skupina = new QGroupBox(QStringLiteral("RadioGroup1"), &okno);
    auto* radky = new QVBoxLayout(skupina);
    const QStringList tridy = dreviny ? QStringList{QStringLiteral("soucet zastoupení jehličnanů, DBC a AK <10"),
                                                    QStringLiteral("soucet zastoupení jehličnanů, DBC a AK >50")}
                                      : QStringList{QStringLiteral("Třída I. Navýšený podíl od 5 do15 %"),
                                                    QStringLiteral("Třída II. Navýšený podíl od 15 do 25 %"),
                                                    QStringLiteral("Třída III. Navýšený podíl od 25 do 35 %"),
                                                    QStringLiteral("Třída IV. Navýšený podíl nad 35 %")};
    std::vector<QRadioButton*> tlacitka;
    for (int i = 0; i < tridy.size(); ++i) {
        auto* b = new QRadioButton(tridy[i], skupina);
        b->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        // Buttons with the same parent exclude each other, and checking the first means that one
        // is selected from the start.
        b->setChecked(i == 0);
        radky->addWidget(b);
        tlacitka.push_back(b);
    }
    hlavni->addWidget(skupina);
    okno.exec();
    // The window is a local object, so its buttons still exist here after it has closed. With the
    // third button checked, i is 2 and the result is 3.
    int trida = 0;
    for (size_t i = 0; i < tlacitka.size(); ++i)
        if (tlacitka[i]->isChecked())
            trida = int(i) + 1; // a later button wins
    return trida;
}

} // namespace ostrapa
