/*
 * Builds the windows in which the computed work tables are browsed and edited. An entry function
 * checks that its table was computed, then passes a form name, a table, columns and row conditions
 * to one opener, which reuses an open form of that name or constructs a new one. The form opens a
 * separate table object for each grid and filters the rows again whenever the grid's model reports
 * a change. The navigator acts on the grid of the current page and steps over hidden rows. Forms
 * are found again by object name, so two different forms must not share one.
 */
#include "programs/sorvek/printouts/dataforms.h"

#include "programs/sorvek/printouts/context.h"

#include "dialogs/forms/tablegrid.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"

#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace sorvek {

namespace {

const char* const kNavigator[] = {"Začátek", "Předchozí", "Následující", "Konec", "Vložit řádek",
                                  "Zrušit řádek", "Editace", "Uložit", "Zpět", "Obnovit"};
const char* const kZnacky[] = {"|<", "<", ">", ">|", "+", "-", "^", "✓", "x", "↻"};

// The values index both arrays above and are what the buttons pass to Navigator, so the three
// lists must keep the same order: button 4 is Vlozit, shown as "+" with the hint "Vložit řádek".
enum { Zacatek, Predchozi, Nasledujici, Konec, Vlozit, Zrusit, Editace, Ulozit, Zpet, Obnovit };

// Trimmed, so that padding around a stored code does not defeat a comparison such as the one with
// "C" for table 2.
QString Text(platform::db::TTable& t, const char* pole) { return t.FieldByName(QLatin1String(pole)).AsString().trimmed(); }

TFDataTabulky* Formular(QWidget* okno, const char* jmeno) { return okno->findChild<TFDataTabulky*>(QLatin1String(jmeno)); }

void Ukaz(QDialog* f, const TSestavy& s)
{
    // Replaces the caption given to the constructor, on a new form as well as on a reused one.
    f->setWindowTitle(s.VypLHC_NAZ);
    f->show();
    f->raise();
}

// Creates the form unless one of its name is open; a form that cannot open
// its table shows the layer's message and is not shown.
void Otevri(TSestavy& s, QWidget* okno, const char* jmeno, const QString& titulek, const QString& tabulka,
            const QStringList& sloupce, const std::vector<TFDataTabulky::TMrizka>& mrizky)
{
    TFDataTabulky* f = Formular(okno, jmeno);
    if (!f) {
        try {
            // When the constructor throws, C++ destroys the parts already built and frees the
            // memory, so nothing has to be deleted in the handler and no half-built form stays
            // under the window.
            f = new TFDataTabulky(okno, jmeno, titulek, s.Tabulka(tabulka), sloupce, mrizky);
        } catch (const std::exception& e) {
            s.Hlas(QString::fromUtf8(e.what()));
            return;
        }
    }
    Ukaz(f, s);
}

QStringList Sloupce3()
{
    // Gives 25 column names: three leading ones, VS01 to VS17 and five closing ones. The number is
    // padded to two digits, so 1 becomes "VS01".
    QStringList c = {QStringLiteral("CDr"), QStringLiteral("Drevina"), QStringLiteral("Holina")};
    for (int st = 1; st <= 17; ++st)
        c << QStringLiteral("VS%1").arg(st, 2, 10, QLatin1Char('0'));
    return c << QStringLiteral("Celk") << QStringLiteral("PloProc") << QStringLiteral("Bonita") << QStringLiteral("Zasoba")
             << QStringLiteral("ZasProc");
}

const QStringList kSloupceZasob = {QStringLiteral("Por_Plo"), QStringLiteral("Zas_Jehl"), QStringLiteral("Zas_List"),
                                   QStringLiteral("Zas_Cel")};

} // namespace

TFDataTabulky::TFDataTabulky(QWidget* parent, const char* jmeno, const QString& titulek, const QString& tabulka,
                             const QStringList& sloupce, const std::vector<TMrizka>& mrizky)
    : QDialog(parent, Qt::Window)
{
    setObjectName(QLatin1String(jmeno));
    setWindowTitle(titulek);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    auto* lista = new QHBoxLayout(panel);
    // The bound must match the length of kZnacky and kNavigator, which are read without a check.
    for (int i = 0; i < 10; ++i) {
        auto* b = new QToolButton(panel);
        b->setObjectName(QStringLiteral("DBNavigator1_%1").arg(i));
        b->setText(QString::fromUtf8(kZnacky[i]));
        b->setToolTip(QString::fromUtf8(kNavigator[i]));
        connect(b, &QToolButton::clicked, this, [this, i] { Navigator(i); });
        lista->addWidget(b);
    }
    lista->addStretch();
    l->addWidget(panel);
    // With a single grid the notebook stays null, which Aktualni and the loop below take as the
    // sign that the grid sits directly in the layout.
    if (mrizky.size() > 1) {
        zalozky_ = new QTabWidget(this);
        zalozky_->setObjectName(QStringLiteral("TabbedNotebook1"));
        l->addWidget(zalozky_);
    }
    std::vector<dialogs::TSloupecMrizky> sl;
    for (const QString& c : sloupce)
        sl.push_back({c, QString(), 0});
    for (const TMrizka& m : mrizky) {
        // Each grid gets a table object of its own even when all show the same file, because Omez
        // moves the record position while it tests the rows. The grid receives a bare pointer; the
        // unique_ptr keeps that address valid while the vector grows.
        auto t = std::make_unique<platform::db::TTable>();
        t->SetTableName(tabulka);
        t->SetExclusive(false);
        t->Open();
        auto* grid = new dialogs::TTableGrid(this);
        grid->setObjectName(QLatin1String(m.Jmeno));
        grid->SetTable(t.get(), sl);
        // Pushed together with the table below, so index i means the same grid in mrizky_ and
        // tabulky_; Omez depends on this pairing.
        mrizky_.push_back({grid, m.Podminka});
        tabulky_.push_back(std::move(t));
        if (zalozky_)
            zalozky_->addTab(grid, m.Stranka);
        else
            l->addWidget(grid);
        const auto omez = [this] { Omez(); };
        connect(grid->Model(), &QAbstractItemModel::modelReset, this, omez);
        connect(grid->Model(), &QAbstractItemModel::rowsInserted, this, omez);
        connect(grid->Model(), &QAbstractItemModel::rowsRemoved, this, omez);
        connect(grid->Model(), &QAbstractItemModel::dataChanged, this, omez);
    }
    // The signals were connected after SetTable had filled the grid, so the first filtering has to
    // be called by hand.
    Omez();
    resize(900, 500);
}

// Ends open edits while the tables still exist. The members, tables included, are destroyed right
// after this body, whereas the grids are child widgets and are deleted later by the QWidget base.
TFDataTabulky::~TFDataTabulky()
{
    for (TMrizkaStav& m : mrizky_)
        m.grid->DokonciEditaci();
}

// Page 2 of the notebook gives mrizky_[2]; without a notebook the index is 0. A notebook index of
// -1 is raised to 0, and at() throws if the form was built with no grid.
dialogs::TTableGrid* TFDataTabulky::Aktualni() const
{
    return mrizky_.at(zalozky_ ? size_t(std::max(0, zalozky_->currentIndex())) : 0).grid;
}

// Row r of the model is tested as record r + 1, because record numbers start at 1. Rows past
// RecordCount have no record to test and stay visible: with 5 records and 6 rows, the row at index
// 5 is shown untested. The table is left on the last record tested, so callers must not count on
// its position.
void TFDataTabulky::Omez()
{
    for (size_t i = 0; i < mrizky_.size(); ++i) {
        const TMrizkaStav& m = mrizky_[i];
        platform::db::TTable& t = *tabulky_[i];
        const int zaznamu = t.RecordCount();
        for (int r = 0; r < m.grid->Model()->rowCount(); ++r) {
            bool vidim = true;
            if (m.podminka && r < zaznamu) {
                t.SetRecNo(r + 1);
                vidim = m.podminka(t);
            }
            m.grid->setRowHidden(r, !vidim);
        }
    }
}

// Moves are worked out over the visible rows, kept as ascending model row numbers. With rows 1, 3
// and 4 visible and 3 current, Predchozi goes to 1 and Nasledujici to 4; from 4, Nasledujici stays
// put.
void TFDataTabulky::Navigator(int tlacitko)
{
    dialogs::TTableGrid* g = Aktualni();
    dialogs::TTableGridModel* model = g->Model();
    std::vector<int> viditelne;
    for (int r = 0; r < model->rowCount(); ++r)
        if (!g->isRowHidden(r))
            viditelne.push_back(r);
    // Without a current cell the column is -1 and is raised to 0; the row -1 is then not found, so
    // Predchozi and Nasledujici do nothing.
    const int sloupec = std::max(0, g->currentIndex().column());
    const auto it = std::find(viditelne.begin(), viditelne.end(), g->currentIndex().row());
    // A negative row means there is nowhere to go, and the current cell is kept.
    const auto jdi = [&](int radek) {
        if (radek >= 0)
            g->setCurrentIndex(model->index(radek, sloupec));
    };
    switch (tlacitko) {
    case Zacatek: jdi(viditelne.empty() ? -1 : viditelne.front()); break;
    case Konec: jdi(viditelne.empty() ? -1 : viditelne.back()); break;
    case Predchozi: jdi(it != viditelne.end() && it != viditelne.begin() ? *(it - 1) : -1); break;
    case Nasledujici: jdi(it != viditelne.end() && it + 1 != viditelne.end() ? *(it + 1) : -1); break;
    case Vlozit:
        model->OtevriNovyRadek();
        jdi(model->rowCount() - 1);
        break;
    case Zrusit:
        // The validity test comes first, so no question is asked when no row is current, and any
        // answer but Yes keeps the record.
        if (g->currentIndex().isValid() &&
            platform::Ui().Ask(QStringLiteral("Smazat záznam ?"), platform::Buttons::YesNo, platform::Answer::No) ==
                platform::Answer::Yes)
            model->SmazRadek(g->currentIndex().row());
        break;
    case Editace:
        if (g->currentIndex().isValid())
            g->edit(g->currentIndex());
        break;
    case Ulozit: g->Uloz(); break;
    case Zpet:
    case Obnovit: model->Obnov(); break;
    default: break;
    }
}

void ZobrazDataTabulky1(TSestavy& s, QWidget* okno)
{
    // The check reports a missing calculation itself; no form is created then.
    if (!s.JeVypoctenaTabulka1())
        return s.HlaseniNespocteno();
    // The condition is evaluated again after each edit, so a row whose Plocha is changed to 0
    // disappears from the grid.
    Otevri(s, okno, "FSorvek1D", QStringLiteral("LHP - Základní údaje podle kategorií lesa"), QStringLiteral("TABULKA1.DB"),
           {QStringLiteral("Kateg"), QStringLiteral("Plocha"), QStringLiteral("Zasoba"), QStringLiteral("Tez_Celk"),
            QStringLiteral("Tez_Mytni"), QStringLiteral("Tez_Predmyt"), QStringLiteral("Plo_Prob"), QStringLiteral("Plo_Pro_40"),
            QStringLiteral("Plo_Pror"), QStringLiteral("Zal_hol"), QStringLiteral("Zal_tez")},
           {{"DBGrid1", QString(), [](platform::db::TTable& t) { return t.FieldByName(QStringLiteral("Plocha")).AsFloat() > 0; }}});
}

void ZobrazDataTabulky2(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka2())
        return s.HlaseniNespocteno();
    // The returned condition lives on in the form, long after this function ends. Copying the bare
    // pointer k is enough because the arguments are string literals, which last as long as the
    // program.
    const auto kategorie = [](const char* k) {
        return [k](platform::db::TTable& t) { return Text(t, "Kateg") == QLatin1String(k); };
    };
    Otevri(s, okno, "FSorvek2D", QStringLiteral("LHP -  Základní údaje podle kategorií a věkových stupňů"),
           QStringLiteral("TABULKA2.DB"),
           {QStringLiteral("Vek_st"), QStringLiteral("Zas_Jehl"), QStringLiteral("TO_Jehl"), QStringLiteral("TV_Jehl"),
            QStringLiteral("Plo_Por_Jehl"), QStringLiteral("Zas_List"), QStringLiteral("TO_List"), QStringLiteral("TV_List"),
            QStringLiteral("Plo_Por_List"), QStringLiteral("Plo_Tez"), QStringLiteral("Zakm")},
           {{"DBGrid1", QStringLiteral("Les hospodářský"), kategorie("1")},
            {"DBGrid2", QStringLiteral("Les ochranný"), kategorie("2")},
            {"DBGrid3", QStringLiteral("Les zvláštního určení"), kategorie("3")},
            {"DBGridC", QStringLiteral("Celkem"), kategorie("C")}});
}

// The two variants use different form names and different files, so both can be open side by side.
void ZobrazDataTabulky3(TSestavy& s, QWidget* okno, bool detailni)
{
    if (!s.JeVypoctenaTabulka3())
        return s.HlaseniNespocteno();
    // Choosing the variant again shows the table as it is now.
    const char* jmeno = detailni ? "FSorvek3DDet" : "FSorvek3D";
    if (TFDataTabulky* f = Formular(okno, jmeno)) {
        // Deletion on close is deferred to the event loop, and until then Otevri would still find
        // the old form by its name. The attribute is switched off so that the direct delete below
        // is the only one.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        f->close();
        delete f;
    }
    Otevri(s, okno, jmeno, QStringLiteral("LHP - Základní údaje podle dřevin"),
           detailni ? QStringLiteral("TABDETA3.DB") : QStringLiteral("TABULKA3.DB"), Sloupce3(), {{"DBGrid1", QString(), {}}});
}

void ZobrazDataTabulky4(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka4())
        return s.HlaseniNespocteno();
    // The key columns are joined with the four columns shared with table 5; a change of
    // kSloupceZasob alters both forms.
    Otevri(s, okno, "FSorvek4D", QStringLiteral("LHP - Základní údaje dle kategorií lesa a obmýtí"),
           QStringLiteral("TABULKA4.DB"), QStringList{QStringLiteral("Kategorie"), QStringLiteral("Obmyti")} + kSloupceZasob,
           {{"DBGrid1", QString(), {}}});
}

void ZobrazDataTabulky5(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka5())
        return s.HlaseniNespocteno();
    Otevri(s, okno, "FSorvek5D", QStringLiteral("LHP -  Zákl. údaje dle hosp. způsobů, kategorií a tvarů lesa"),
           QStringLiteral("TABULKA5.DB"), QStringList{QStringLiteral("Kategorie"), QStringLiteral("Tvar_Zp")} + kSloupceZasob,
           {{"DBGrid1", QString(), {}}});
}

void ZobrazDataTabulky6(TSestavy& s, QWidget* okno)
{
    if (!s.JeVypoctenaTabulka6())
        return s.HlaseniNespocteno();
    Otevri(s, okno, "FSorvek6D", QStringLiteral("Výčet zaujatých katastrálních území"), QStringLiteral("TABULKA6.DB"),
           {QStringLiteral("Nazev"), QStringLiteral("Kod"), QStringLiteral("Porostni"), QStringLiteral("Bezlesi"),
            QStringLiteral("Jine_poz"), QStringLiteral("Porostni_v"), QStringLiteral("Bezlesi_v"), QStringLiteral("Jine_poz_v")},
           {{"DBGrid1", QString(), {}}});
}

void ZavriDataTabulek(QWidget* okno)
{
    // findChildren returns a list of its own, so closing forms does not disturb the loop.
    for (TFDataTabulky* f : okno->findChildren<TFDataTabulky*>(QString(), Qt::FindDirectChildrenOnly))
        f->close();
}

} // namespace sorvek
