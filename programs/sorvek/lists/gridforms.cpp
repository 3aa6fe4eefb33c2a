/*
 * Builds windows over the computed work tables, finding them again by object name and a marker
 * property instead of keeping a registry. ZobrazSeznam checks that the table is there, then reuses
 * an open window or has Naplnit fill a new one from the matching kMrizky row. Editable grids work
 * on tables that the window itself keeps open, while read-only views hold text copied once.
 * Closing posts the edits first and then detaches the grids and closes the tables, an order that
 * ZavriFormulareSeznamu relies on to release the files.
 */
#include "programs/sorvek/lists/gridforms.h"

#include "programs/sorvek/lists/reportdata.h"
#include "programs/sorvek/printouts/context.h"

#include "dialogs/forms/tablegrid.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>
#include <vector>

namespace sorvek {

namespace {

using dialogs::TSloupecMrizky;

// A list form: its tables open while it is, each edit posted.
class TFormularSeznamu : public QWidget {
public:
    // The object name tells the lists apart and the property marks the class: ZobrazSeznam and
    // ZavriFormulareSeznamu recognise these windows by them alone. With WA_DeleteOnClose a pointer
    // to the form must not be kept past its closing.
    explicit TFormularSeznamu(const QString& jmeno)
    {
        setObjectName(jmeno);
        setAttribute(Qt::WA_DeleteOnClose);
        setProperty("sorvekSeznam", true);
        resize(900, 500);
    }

    // Opens the table and ties a new grid to it. The form keeps the table in tabulky_, while the
    // grid is a Qt child that the caller may place in a layout or a tab. An exception from Open
    // leaves before the grid exists, and ZobrazSeznam turns it into a message.
    dialogs::TTableGrid* Mrizka(const QString& adresar, const QString& soubor, std::vector<TSloupecMrizky> sloupce)
    {
        auto t = std::make_unique<platform::db::TTable>();
        t->SetTableName(platform::ResolveInDir(adresar, soubor));
        t->Open();
        auto* g = new dialogs::TTableGrid(this);
        // The grid gets a bare pointer. Moving the unique_ptr into tabulky_ below, or the vector
        // growing later, does not change the table's address, so that pointer stays good until
        // Pust.
        g->SetTable(t.get(), std::move(sloupce));
        // TBHolina.DB gives the object name DB_TBHolina.
        g->setObjectName(QStringLiteral("DB_") + QFileInfo(soubor).completeBaseName());
        mrizky_.push_back(g);
        tabulky_.push_back(std::move(t));
        return g;
    }

    // Rows shown as read only (the afforestation kinds and the species).
    QTableView* Pohled(const TDataSestavy& data, const std::vector<TSloupecMrizky>& sloupce)
    {
        // The model is sized up front, so a table without rows still shows its column headings. It
        // holds plain text and no link to the table: later edits in a grid do not reach this view
        // until the form is built anew.
        auto* m = new QStandardItemModel(int(data.Radky.size()), int(sloupce.size()), this);
        for (size_t c = 0; c < sloupce.size(); ++c) {
            // A column without a caption of its own is headed by its field name.
            m->setHeaderData(int(c), Qt::Horizontal, sloupce[c].Popis.isEmpty() ? sloupce[c].Pole : sloupce[c].Popis);
            for (size_t r = 0; r < data.Radky.size(); ++r)
                m->setItem(int(r), int(c), new QStandardItem(data.Hodnota(data.Radky[r], sloupce[c].Pole).toString()));
        }
        auto* v = new QTableView(this);
        v->setModel(m);
        v->setEditTriggers(QAbstractItemView::NoEditTriggers);
        return v;
    }

    // Appends to the caption already there, so a new form needs its base title set first.
    void PripojPopis(const QString& pripona) { setWindowTitle(windowTitle() + QStringLiteral(" - ") + pripona); }

    // Needed besides closeEvent for a form destroyed without being closed, as when Naplnit throws.
    // It has to run here: tabulky_ is destroyed before the QWidget base deletes the child grids,
    // which would otherwise still point to freed tables.
    ~TFormularSeznamu() override { Pust(); }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Edits are posted while the tables are still attached; after Pust the list of grids is
        // empty and there would be nothing to save.
        for (dialogs::TTableGrid* g : mrizky_)
            g->Uloz();
        Pust();
        QWidget::closeEvent(e);
    }

private:
    // The grids let go of their tables, which are closed.
    void Pust()
    {
        // Grids are detached before the tables close, so none is left pointing to a closed or
        // freed table. Both lists end up empty, which makes the second call, from the destructor
        // after closeEvent, do nothing.
        for (dialogs::TTableGrid* g : mrizky_)
            g->SetTable(nullptr);
        mrizky_.clear();
        for (auto& t : tabulky_)
            t->Close();
        tabulky_.clear();
    }


    // Not owned: the grids belong to Qt's parent chain, and Pust only forgets them.
    std::vector<dialogs::TTableGrid*> mrizky_;
    std::vector<std::unique_ptr<platform::db::TTable>> tabulky_;
};

// Makes grid columns from pairs of field name and caption. Field names are read as Latin-1 and
// captions as UTF-8, since captions carry Czech letters; a null caption becomes an empty string,
// which Pohled replaces with the field name.
std::vector<TSloupecMrizky> Sloupce(std::initializer_list<std::pair<const char*, const char*>> s)
{
    std::vector<TSloupecMrizky> v;
    for (const auto& [pole, popis] : s)
        v.push_back({QLatin1String(pole), popis ? QString::fromUtf8(popis) : QString(), 0});
    return v;
}

// Jmeno becomes the form's object name and so must differ between rows, or one list would bring
// forward another's window.
struct TPopisMrizky {
    TMrizkaSeznamu Seznam;
    const char* Jmeno;
    const char* Titulek;
    const char* Tabulka;
};

// ZobrazSeznam uses the row it finds without a null check, so a new TMrizkaSeznamu value needs a
// row here as well as a case in Naplnit. The title of the Vychova row is replaced by the unit's
// name before the form is shown.
const TPopisMrizky kMrizky[] = {
    {TMrizkaSeznamu::MelDr, "FMelDrevD", "Zastoupení melioračních dřevin", "TBMelDr1.DB"},
    {TMrizkaSeznamu::DuvTO, "FDuvTez", "Mimořádné těžby", "TBDuvTO.DB"},
    {TMrizkaSeznamu::DuvTO_N, "FDuvTez_N", "Mimořádné těžby", "TBDuvTO_N.DB"},
    {TMrizkaSeznamu::Zalesneni, "FHolina", "Zalesnění", "TBHolina.DB"},
    {TMrizkaSeznamu::GenKl, "FGenKlas", "Genetická klasifikace", "TBGenKl.DB"},
    {TMrizkaSeznamu::Vychova, "FTVychod", "Minimální plošný rozsah výchovy do 40 let", "TABVYCHO.DB"}};

// Shared by the editable grid and the three views by kind, so that their columns stay the same.
std::vector<TSloupecMrizky> SloupceZalesneni()
{
    return Sloupce({{"Odd", nullptr}, {"Dil", nullptr}, {"Por", nullptr}, {"Skup", nullptr}, {"Zp_zal", nullptr},
                    {"PlochZal", nullptr}, {"Drev", nullptr}, {"Procento", nullptr}, {"PlochDrev", nullptr},
                    {"LHC_KOD", nullptr}, {"LHC_NAZ", nullptr}, {"Platnost", nullptr}, {"StareOzn", nullptr}});
}

// Lays out the form for one list. Exceptions from opening or reading a table pass through to
// ZobrazSeznam, which discards the half-built form.
void Naplnit(TFormularSeznamu& f, const TPopisMrizky& popis, const QString& adresar)
{
    auto* l = new QVBoxLayout(&f);
    const QString tabulka = QLatin1String(popis.Tabulka);
    switch (popis.Seznam) {
    case TMrizkaSeznamu::MelDr:
        l->addWidget(f.Mrizka(adresar, tabulka,
                              Sloupce({{"OKRES", nullptr}, {"LHC_KOD", nullptr}, {"Odd", nullptr}, {"Dil", nullptr},
                                       {"Por", nullptr}, {"Skup", nullptr}, {"Etaz", nullptr}, {"ETAZ_PS", nullptr},
                                       {"LHC_NAZ", nullptr}, {"HS", nullptr}, {"LT", nullptr}, {"PrcZkRzh", nullptr},
                                       {"MZD", nullptr}, {"MZDDleHS", nullptr}, {"Proc_HS", nullptr}, {"Proc_Skut", nullptr},
                                       {"Ploch_HS", nullptr}, {"Ploch_Skut", nullptr}, {"Poznamka", nullptr}, {"PSK_P", nullptr}})));
        break;
    case TMrizkaSeznamu::DuvTO:
    case TMrizkaSeznamu::DuvTO_N:
        l->addWidget(f.Mrizka(adresar, tabulka,
                              Sloupce({{"Okres", nullptr}, {"Odd", nullptr}, {"Dil", nullptr}, {"Por", nullptr},
                                       {"Skup", "Skupina"}, {"Etaz", "Etáž"}, {"HS", nullptr}, {"VEK", nullptr},
                                       {"DuvTO", "Dův. těžb."}, {"PlochTO", "Pl. těž."}, {"Poznamka", "Poznámka"},
                                       {"LHC_KOD", nullptr}, {"LHC_NAZ", nullptr}, {"Okr_nazev", nullptr},
                                       {"Paragraf", nullptr}, {"Platnost", nullptr}, {"StareOzn", nullptr}})));
        break;
    case TMrizkaSeznamu::GenKl:
        l->addWidget(f.Mrizka(adresar, tabulka,
                              Sloupce({{"Okres", nullptr}, {"Majetek", nullptr}, {"LesObl", "lesObl"}, {"Odd", nullptr},
                                       {"Dil", nullptr}, {"Por", nullptr}, {"Skup", nullptr}, {"Drev", "Dřev"},
                                       {"GenKl", "Fenot.tř"}, {"VybStr", "Výb.strom"}, {"Vek", "Věk"}, {"Plocha", nullptr},
                                       {"PlDrev", nullptr}, {"HospSoub", nullptr}, {"ZasobaDrev", nullptr}, {"ObnTez", nullptr},
                                       {"LHC_NAZ", nullptr}, {"LHC_KOD", nullptr}, {"Platnost", nullptr}, {"StareOzn", nullptr},
                                       {"LT", nullptr}, {"LVS", nullptr}})));
        break;
    case TMrizkaSeznamu::Vychova: {
        dialogs::TTableGrid* g = f.Mrizka(adresar, tabulka,
                                          Sloupce({{"POddel", "Oddel"}, {"Dilec", nullptr}, {"Porost", nullptr}, {"PorSk", nullptr},
                                                   {"Etaz", nullptr}, {"PloPor", nullptr}, {"Prorez", nullptr}, {"Probir", nullptr},
                                                   {"Naleh", nullptr}, {"PocZas", nullptr}}));
        // The navigator: moving, inserting, deleting, saving and refreshing rows.
        auto* navigator = new QHBoxLayout;
        // The layout does not own a click's action: connect stores a copy that lives on after this
        // function returns. The actions below therefore capture by value, and the form as context
        // object ends the connection when it is destroyed.
        const auto tlacitko = [&](const char* napoveda, const char* text, const std::function<void()>& akce) {
            auto* b = new QPushButton(QString::fromUtf8(text), &f);
            b->setToolTip(QString::fromUtf8(napoveda));
            QObject::connect(b, &QPushButton::clicked, &f, akce);
            navigator->addWidget(b);
        };
        // Moves to a row kept within the table and stays in the current column. With 10 rows, Next
        // on row 9 asks for 10 and is held at 9. Without a current cell row and column are -1, so
        // Next goes to row 0 and the column is raised to 0. An empty table is left alone, as clamp
        // needs an upper bound not below the lower one.
        const auto naRadek = [g](int radek) {
            const int pocet = g->model()->rowCount();
            if (pocet > 0)
                g->setCurrentIndex(g->model()->index(std::clamp(radek, 0, pocet - 1), std::max(g->currentIndex().column(), 0)));
        };
        tlacitko("Začátek", "|<", [=] { naRadek(0); });
        tlacitko("Předchozí", "<", [=] { naRadek(g->currentIndex().row() - 1); });
        tlacitko("Následující", ">", [=] { naRadek(g->currentIndex().row() + 1); });
        tlacitko("Konec", ">|", [=] { naRadek(g->model()->rowCount() - 1); });
        tlacitko("Vložit řádek", "+", [=] { g->Model()->OtevriNovyRadek(); });
        tlacitko("Zrušit řádek", "-", [=] { g->Model()->SmazRadek(g->currentIndex().row()); });
        tlacitko("Editace", "^", [=] { g->edit(g->currentIndex()); });
        tlacitko("Uložit", "OK", [=] { g->Uloz(); });
        tlacitko("Zpět", "X", [=] { g->Model()->Obnov(); });
        tlacitko("Obnovit", "R", [=] { g->Model()->Obnov(); });
        navigator->addStretch();
        l->addLayout(navigator);
        l->addWidget(g);
        break;
    }
    case TMrizkaSeznamu::Zalesneni: {
        auto* stranky = new QTabWidget(&f);
        // Reads the table afresh and keeps the rows whose Zp_zal is among the given kinds; a row
        // with no valid value there is left out. A row of kind 3, for instance, shows under "Z
        // těžby" and again under "Vše".
        const auto druhy = [&](std::initializer_list<int> d) {
            const std::vector<int> v(d);
            return NactiTabulku(adresar, tabulka, [v](const TDataSestavy& data, const QVariantList& r) {
                const QVariant zp = data.Hodnota(r, QStringLiteral("Zp_zal"));
                return zp.isValid() && std::find(v.begin(), v.end(), zp.toInt()) != v.end();
            });
        };
        dialogs::TTableGrid* vse = f.Mrizka(adresar, tabulka, SloupceZalesneni());
        stranky->addTab(f.Pohled(druhy({1, 4}), SloupceZalesneni()), QStringLiteral("Holina"));
        stranky->addTab(f.Pohled(druhy({2}), SloupceZalesneni()), QStringLiteral("Vylepšení"));
        stranky->addTab(f.Pohled(druhy({3, 5}), SloupceZalesneni()), QStringLiteral("Z těžby"));
        stranky->addTab(vse, QStringLiteral("Vše"));
        TDataSestavy poDrevinach = NactiTabulku(adresar, QStringLiteral("TBZalDre.DB"));
        // Sorted before Pohled copies the rows, because the view keeps the order it is given.
        SeradPodleKodu(poDrevinach);
        stranky->addTab(f.Pohled(poDrevinach, Sloupce({{"DREV", nullptr}, {"LHC_KOD", nullptr}, {"LHC_NAZ", nullptr},
                                                        {"PlochHol", nullptr}, {"PlochVyl", nullptr}, {"PlochTez", nullptr},
                                                        {"PlochCel", nullptr}, {"Platnost", nullptr}, {"Jehl", nullptr},
                                                        {"Kod", nullptr}, {"ProcPloHol", nullptr}, {"ProcPloVyl", nullptr},
                                                        {"ProcPloTez", nullptr}, {"ProcPloCel", nullptr}})),
                        QStringLiteral("Po dřevinách"));
        // The editable grid is the fourth tab, so it has to be selected for the form to open on
        // it.
        stranky->setCurrentWidget(vse);
        l->addWidget(stranky);
        break;
    }
    }
}

} // namespace

QWidget* ZobrazSeznam(TMrizkaSeznamu seznam, const TParametrySestav& p, const QString& vypLhcNaz, QString& chyba)
{
    chyba.clear();
    const TPopisMrizky* popis = nullptr;
    for (const TPopisMrizky& m : kMrizky)
        if (m.Seznam == seznam)
            popis = &m;
    const QString tabulka = QLatin1String(popis->Tabulka);
    const bool vychova = seznam == TMrizkaSeznamu::Vychova;
    TOtevrenyCelek vypocteny;
    // The thinning table must have been computed for the open unit, compared with trimming; for
    // the other lists it is enough that the file exists.
    const bool spocteno = vychova ? SpoctenoProCelek(p, QStringLiteral("VYCH"), tabulka, true, &vypocteny)
                                  : QFileInfo::exists(platform::ResolveInDir(p.AdresarTabulek, tabulka));
    if (!spocteno) {
        chyba = kNespocteno;
        return nullptr;
    }
    // The property test comes before the cast, which itself checks nothing at run time; the
    // constructor above sets that property.
    TFormularSeznamu* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String(popis->Jmeno) && w->property("sorvekSeznam").toBool())
            f = static_cast<TFormularSeznamu*>(w);
    if (!f) {
        // Held by unique_ptr until it is filled: if Naplnit throws, the form is destroyed and the
        // tables it had opened are closed. After release the form frees itself on closing.
        auto novy = std::make_unique<TFormularSeznamu>(QLatin1String(popis->Jmeno));
        novy->setWindowTitle(QString::fromUtf8(popis->Titulek));
        try {
            Naplnit(*novy, *popis, p.AdresarTabulek);
        } catch (const std::exception& e) {
            chyba = QStringLiteral("Tabulku %1 nelze otevřít: %2").arg(tabulka, QString::fromUtf8(e.what()));
            return nullptr;
        }
        f = novy.release();
    }
    // A reused form passes through here too, so an open thinning form takes the name just read
    // from Sorvek.ini.
    if (vychova)
        f->setWindowTitle(vypocteny.Nazev);
    else
        f->PripojPopis(vypLhcNaz);
    f->show();
    f->raise();
    return f;
}

void ZavriFormulareSeznamu()
{
    // topLevelWidgets returns a list of its own, so closing windows does not disturb the loop.
    // close() runs closeEvent before it returns, so the tables are let go by then, though the form
    // objects are deleted later by the event loop.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->property("sorvekSeznam").toBool())
            w->close();
}

} // namespace sorvek
