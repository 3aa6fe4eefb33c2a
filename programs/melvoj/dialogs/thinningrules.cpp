/*
 * Builds thinning rules as rows of a species list, a condition text and 19 percentages, and lets
 * the user view, edit or replace them in a grid. The rows come from two sources, the constant
 * table kVyhlaska13 and the routine SpoctiProcentoTV, which VychoziProbirky mixes into one of four
 * ready-made sets. ZobrazProbirky runs the dialog: Otevri binds Table1 to the directory, a button
 * click goes through NastavVychozi, and the two check boxes end up in volby and in PHS.INI. The
 * grid works on Table1 through a pointer, so it must be detached before that table is replaced or
 * destroyed.
 */
#include "programs/melvoj/dialogs/thinningrules.h"

#include "programs/melvoj/dialogs/codelistdialogs.h"
#include "programs/melvoj/dialogs/dialogy.h"
#include "dialogs/species/thinning.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace melvoj {

using platform::db::TFieldType;
using platform::db::TTable;

namespace {

const char* const kSoubor = "Probir.DB";
const char* const kNovySoubor = "ProbirN.DB"; // the ready-made table is built here first

// The values index kDreviny and kReferencni directly, so all three must keep the same order and
// the same length of five.
enum Skupina { G1, G2, G3, G4, G5 };
// One comma-separated list per group, stored as it stands in the DREVINA field. The last group
// spans two literals that the compiler joins, which is why the first of them ends with a comma.
const char* const kDreviny[] = {
    "SM,SMP,SMC,SMS,SMO,SME,SMX",
    "JD,JDO,JDJ,JDK,JDV,JDX,DG",
    "BO,BOC,BKS,VJ,LMB,BOP,BOX,KOS,BL,MD,MDX",
    "DB,DBS,DBZ,DBC,DBP,DBB,DBX,CER,JL,JLH,JLV,OR,ORC,PL",
    "BK,HB,JV,KL,BB,JVJ,JVX,JS,JSA,JSU,AK,BR,BRP,JR,BRK,MK,TR,STR,HR,JB,LTX,LP,LPV,LPS,OL,OLS,OLZ,OS,TP,TPC,TPX,TPS,"
    "JIV,VR,KS,KJ,PJ,LMX",
};
// The species whose computed percentages a group's rows take (fir rows are
// computed with the spruce code).
const char* const kReferencni[] = {"SM", "SM", "BO", "DB", "BK"};

// Chude and Ostatni split one stocking into two complementary conditions, Loupane adds a damage
// test to it, and Zadne leaves the stocking test on its own.
enum class Stanoviste { Zadne, Chude, Ostatni, Loupane };

// Twelve site letters joined by "or" without outer brackets. Whoever combines or negates the text
// must add the brackets, as Podminka does, or the test would hold for part of the chain only.
const QString kChudeStanoviste = QStringLiteral(
    "(STAN_RADA='J')or(STAN_RADA='X')or(STAN_RADA='Y')or(STAN_RADA='Z')or(STAN_RADA='K')or(STAN_RADA='M')or"
    "(STAN_RADA='I')or(STAN_RADA='C')or(STAN_RADA='W')or(STAN_RADA='N')or(STAN_RADA='A')or(STAN_RADA='F')");

// Stocking 10 stands for the test "(ZAKM>9)".
QString TestZakmeneni(int zakmeneni)
{
    // For example 9 gives "(ZAKM=9)", while 10 gives the open-ended "(ZAKM>9)", which also takes
    // in stockings above 10.
    return zakmeneni >= 10 ? QStringLiteral("(ZAKM>9)") : QStringLiteral("(ZAKM=%1)").arg(zakmeneni);
}

// Builds the text for the PODMINKA field. The longest result is the Ostatni one: 8 characters of
// stocking test, 8 of "and(not(", 202 of site letters and 2 closing brackets make 220, which fits
// the field's 250. Site letters added to the chain use up that reserve at 17 characters each.
QString Podminka(int zakmeneni, Stanoviste stanoviste)
{
    const QString zakm = TestZakmeneni(zakmeneni);
    switch (stanoviste) {
    case Stanoviste::Chude: return zakm + "and(" + kChudeStanoviste + ")";
    case Stanoviste::Ostatni: return zakm + "and(not(" + kChudeStanoviste + "))";
    case Stanoviste::Loupane: return "(" + zakm + "and(POSKOZ_R26>69))";
    case Stanoviste::Zadne: break;
    }
    return zakm;
}

// The compact form of a fixed row: group, stocking and site stand for the species list and the
// condition, which Pevny spells out. Procenta[0] belongs to age 10 and Procenta[18] to age 100.
struct TPevnyRadek {
    Skupina Sk;
    int Zakm;
    Stanoviste St;
    std::array<int, kPocetVekuProbirek> Procenta;
};

// The table after the decree 13/1978.
const TPevnyRadek kVyhlaska13[] = {
    {G1, 10, Stanoviste::Chude, {30, 30, 30, 30, 30, 26, 23, 21, 20, 19, 19, 18, 17, 16, 16, 15, 15, 14, 14}},
    {G1, 9, Stanoviste::Chude, {23, 23, 23, 23, 23, 19, 16, 14, 13, 11, 10, 9, 9, 8, 8, 7, 6, 5, 5}},
    {G1, 8, Stanoviste::Chude, {18, 18, 18, 18, 18, 14, 10, 8, 6, 4, 3, 1, 1, 0, 0, 0, 0, 0, 0}},
    {G1, 7, Stanoviste::Chude, {10, 10, 10, 10, 10, 7, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {G1, 10, Stanoviste::Ostatni, {26, 26, 26, 26, 26, 23, 20, 18, 17, 15, 14, 13, 13, 12, 12, 11, 11, 10, 10}},
    {G1, 9, Stanoviste::Ostatni, {20, 20, 20, 20, 20, 16, 13, 11, 10, 8, 7, 6, 5, 4, 3, 2, 2, 1, 0}},
    {G1, 8, Stanoviste::Ostatni, {13, 13, 13, 13, 13, 10, 7, 5, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {G2, 10, Stanoviste::Zadne, {38, 38, 38, 38, 38, 34, 31, 27, 24, 21, 18, 16, 15, 13, 12, 11, 10, 9, 8}},
    {G2, 9, Stanoviste::Zadne, {32, 32, 32, 32, 32, 28, 24, 20, 17, 14, 12, 10, 9, 7, 6, 5, 4, 3, 2}},
    {G2, 8, Stanoviste::Zadne, {26, 26, 26, 26, 26, 22, 18, 14, 11, 8, 6, 4, 3, 1, 0, 0, 0, 0, 0}},
    {G2, 7, Stanoviste::Zadne, {19, 19, 19, 19, 19, 15, 12, 9, 6, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {G3, 10, Stanoviste::Zadne, {22, 22, 22, 22, 22, 19, 16, 14, 13, 11, 10, 9, 8, 7, 7, 6, 5, 5, 5}},
    {G3, 9, Stanoviste::Zadne, {15, 15, 15, 15, 15, 13, 11, 9, 8, 7, 6, 5, 4, 3, 3, 2, 2, 1, 1}},
    {G3, 8, Stanoviste::Zadne, {8, 8, 8, 8, 8, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {G4, 10, Stanoviste::Zadne, {14, 14, 14, 14, 14, 13, 12, 11, 11, 10, 10, 9, 8, 7, 7, 7, 7, 6, 6}},
    {G4, 9, Stanoviste::Zadne, {11, 11, 11, 11, 11, 10, 9, 8, 7, 6, 6, 5, 4, 3, 3, 2, 2, 2, 2}},
    {G4, 8, Stanoviste::Zadne, {8, 8, 8, 8, 8, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
    {G4, 7, Stanoviste::Zadne, {4, 4, 4, 4, 4, 3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {G5, 10, Stanoviste::Zadne, {32, 32, 32, 32, 32, 29, 27, 25, 23, 21, 19, 18, 17, 15, 14, 13, 12, 11, 11}},
    {G5, 9, Stanoviste::Zadne, {23, 23, 23, 23, 23, 21, 19, 18, 17, 15, 14, 12, 11, 10, 9, 8, 7, 6, 5}},
    {G5, 8, Stanoviste::Zadne, {15, 15, 15, 15, 15, 14, 13, 12, 11, 10, 9, 8, 7, 5, 4, 3, 2, 1, 0}},
    {G5, 7, Stanoviste::Zadne, {9, 9, 9, 9, 9, 7, 6, 5, 5, 4, 4, 3, 3, 1, 1, 0, 0, 0, 0}},
};

// Expands a constant row: group G3 with stocking 9 and no site becomes the G3 species list, the
// condition "(ZAKM=9)" and the same 19 numbers.
TRadekProbirky Pevny(const TPevnyRadek& r)
{
    return {QString::fromLatin1(kDreviny[r.Sk]), Podminka(r.Zakm, r.St), r.Procenta};
}

// The fixed 13/1978 row of a group, stocking and site.
TRadekProbirky PevnyRadek(Skupina sk, int zakm, Stanoviste st)
{
    for (const TPevnyRadek& r : kVyhlaska13)
        if (r.Sk == sk && r.Zakm == zakm && r.St == st)
            return Pevny(r);
    // A combination without a fixed row, such as G3 with stocking 7, gives a row with empty texts
    // and zero percentages. VychoziProbirky asks for stocking 10 only, which is present for each
    // of its six pairs.
    return {};
}

// A row computed by the decree routine for the group's reference species,
// at a share of 100 % (so the share adjustment never applies).
TRadekProbirky Spocteny(Skupina sk, int zakm, Stanoviste st)
{
    // Only Chude changes the arguments of the computation. Loupane rows therefore carry the same
    // percentages as Zadne rows of the same group and stocking, and differ from them in the
    // condition alone.
    const bool chude = st == Stanoviste::Chude;
    TRadekProbirky radek{QString::fromLatin1(kDreviny[sk]), Podminka(zakm, st), {}};
    // k = 1 computes age 10 and k = 19 age 100; the array index is one lower than k.
    for (int k = 1; k <= kPocetVekuProbirek; ++k)
        radek.Procenta[k - 1] = dialogs::SpoctiProcentoTV(QString::fromLatin1(kReferencni[sk]), zakm, 5 * k + 5,
                                                          chude ? QChar('K') : QChar('S'), chude ? 22 : 34, 0, 100);
    return radek;
}

// Appends four rows, for stockings 10, 9, 8 and 7 in that order.
void PridejSpocteneCtyri(std::vector<TRadekProbirky>& radky, Skupina sk, Stanoviste st)
{
    for (int zakm = 10; zakm >= 7; --zakm)
        radky.push_back(Spocteny(sk, zakm, st));
}

// Field names count from 1, so Procenta[0] is stored in procTV1 and Procenta[18] in procTV19.
QString PoleProcent(int k) { return QStringLiteral("procTV%1").arg(k); }

} // namespace

// Returns the rows in the order in which they are to be stored. Nothing is written here, so the
// result can be built in full before a table is touched.
std::vector<TRadekProbirky> VychoziProbirky(TVychoziProbirky tabulka)
{
    std::vector<TRadekProbirky> radky;
    switch (tabulka) {
    case TVychoziProbirky::Vyhlaska13_1978:
        for (const TPevnyRadek& r : kVyhlaska13)
            radky.push_back(Pevny(r));
        break;
    case TVychoziProbirky::Zakm10Dle13Jinak84: {
        // G1 appears twice because its conditions depend on the site, which gives six pairs. One
        // fixed and three computed rows for each make 24.
        const std::pair<Skupina, Stanoviste> skupiny[] = {{G1, Stanoviste::Chude}, {G1, Stanoviste::Ostatni},
                                                          {G2, Stanoviste::Zadne}, {G3, Stanoviste::Zadne},
                                                          {G4, Stanoviste::Zadne}, {G5, Stanoviste::Zadne}};
        for (const auto& [sk, st] : skupiny) {
            radky.push_back(PevnyRadek(sk, 10, st));
            for (int zakm = 9; zakm >= 7; --zakm) {
                TRadekProbirky radek = Spocteny(sk, zakm, st);
                // Two computed G1 rows get fixed values at the youngest ages: stocking 9 takes 20
                // % at ages 10 to 25, and stocking 8 takes 16 % at ages 10 to 20. The later ages
                // keep their computed values.
                if (sk == G1 && st == Stanoviste::Ostatni && zakm == 9)
                    std::fill_n(radek.Procenta.begin(), 4, 20);
                if (sk == G1 && st == Stanoviste::Ostatni && zakm == 8)
                    std::fill_n(radek.Procenta.begin(), 3, 16);
                radky.push_back(radek);
            }
        }
        break;
    }
    case TVychoziProbirky::SmDle13Ostatni84:
        for (const TPevnyRadek& r : kVyhlaska13)
            if (r.Sk == G1)
                radky.push_back(Pevny(r));
        for (Skupina sk : {G2, G3, G4, G5})
            PridejSpocteneCtyri(radky, sk, Stanoviste::Zadne);
        break;
    case TVychoziProbirky::LoupaneDle84:
        // Calls itself once for the 22 fixed rows, then adds four rows for each of the five
        // groups: 22 + 20 = 42.
        radky = VychoziProbirky(TVychoziProbirky::Vyhlaska13_1978);
        for (Skupina sk : {G1, G2, G3, G4, G5})
            PridejSpocteneCtyri(radky, sk, Stanoviste::Loupane);
        break;
    }
    return radky;
}

// Used both for the empty table in Otevri and for the new one in NastavVychozi, so the two cannot
// drift apart. It adds 21 definitions to those already present, so the list must be empty
// beforehand.
void NastavPoleProbirek(TTable& tabulka)
{
    tabulka.FieldDefs().Add(QStringLiteral("DREVINA"), TFieldType::ftString, 250);
    tabulka.FieldDefs().Add(QStringLiteral("PODMINKA"), TFieldType::ftString, 250);
    for (int k = 1; k <= kPocetVekuProbirek; ++k)
        tabulka.FieldDefs().Add(PoleProcent(k), TFieldType::ftInteger);
}

TFSP_Probir::TFSP_Probir(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FSP_Probir"));
    setWindowTitle(QStringLiteral("Probírky"));
    resize(900, 560);
    Label1 = new QLabel(
        QStringLiteral("Jsou uvedená procenta probírek. Změny se projeví po znovuspuštění programu."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    DBGrid1 = new dialogs::TTableGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    Ch_probZTab = new QCheckBox(QStringLiteral("Používat  probírky z horní tabulky"), this);
    Ch_probZTab->setObjectName(QStringLiteral("Ch_probZTab"));
    Ch_ZasetrovatHodnotnePrimesy = new QCheckBox(QStringLiteral("Šetřit hodnotné příměsy"), this);
    Ch_ZasetrovatHodnotnePrimesy->setObjectName(QStringLiteral("Ch_ZasetrovatHodnotnePrimesy"));
    // tlacitka, tabulky and jmena are read with the same index, so entry i of each must describe
    // the same button. The first part of a tlacitka entry is the address of the member that
    // receives the new button.
    const std::pair<QPushButton**, const char*> tlacitka[] = {
        {&Button1, "Probírky dle vyhlášky 13 / 1978"},
        {&Button3, "Probírky zakm.10 dle vyhl.13/1978, zakm 9 a nižší dle  84/1996"},
        {&Button4, "Probírky SM dle vyhl.13/1978, ostatní dřeviny dle 84/1996"},
        {&Button5, "Probírky dle vyhl.13/1978, loupané porosty dle 84/1996"},
    };
    const TVychoziProbirky tabulky[] = {TVychoziProbirky::Vyhlaska13_1978, TVychoziProbirky::Zakm10Dle13Jinak84,
                                        TVychoziProbirky::SmDle13Ostatni84, TVychoziProbirky::LoupaneDle84};
    const char* const jmena[] = {"Button1", "Button3", "Button4", "Button5"};
    auto* buttons = new QVBoxLayout;
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = new QPushButton(QString::fromUtf8(tlacitka[i].second), this);
        b->setObjectName(QString::fromLatin1(jmena[i]));
        *tlacitka[i].first = b;
        // The table kind is captured by value because the array tabulky is gone by the time a
        // button is clicked.
        connect(b, &QPushButton::clicked, this, [this, t = tabulky[i]] { NastavVychozi(t); });
        buttons->addWidget(b, 0, Qt::AlignLeft);
    }
    auto* options = new QVBoxLayout;
    options->addWidget(Ch_probZTab);
    options->addWidget(Ch_ZasetrovatHodnotnePrimesy);
    options->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(buttons, 1);
    bottom->addLayout(options);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(DBGrid1, 1);
    layout->addLayout(bottom);
    Table1.SetName(QStringLiteral("Table1"));
}

// Table1 is a member and is destroyed right after this body, while the grid, a child widget, lives
// until the base destructor runs. Detaching it here keeps it from pointing at a dead table in
// between.
TFSP_Probir::~TFSP_Probir() { DBGrid1->SetTable(nullptr); }

void TFSP_Probir::Otevri(const QString& adresar, bool zamceno)
{
    adresar_ = adresar;
    zamceno_ = zamceno;
    Table1.SetDatabaseName(adresar);
    Table1.SetTableName(QString::fromLatin1(kSoubor));
    Table1.SetReadOnly(zamceno);
    try {
        Table1.Open();
    } catch (const std::exception&) {
        // A table that cannot be opened is made anew, empty.
        if (Table1.Exists())
            throw; // an unreadable file is never overwritten
        // Definitions left from the failed opening are dropped first, so that the new table gets
        // exactly the 21 fields.
        Table1.FieldDefs().Clear();
        NastavPoleProbirek(Table1);
        Table1.CreateTable();
        Table1.Open();
    }
    Zobraz();
}

// Labels "Vek 10" ... "Vek 100" and widths in characters (PODMINKA 50,
// DREVINA 11, the percentages 4); the table's own fields, in its order.
void TFSP_Probir::Zobraz()
{
    // Widths are measured in average characters of the grid's current font, with 8 pixels added
    // for padding.
    const int znak = DBGrid1->fontMetrics().averageCharWidth();
    std::vector<dialogs::TSloupecMrizky> sloupce;
    for (int i = 0; i < Table1.FieldCount(); ++i) {
        const QString pole = Table1.Fields(i).FieldName();
        // A field that matches none of the names below keeps the empty title and the width 0.
        // Names are compared without regard to case.
        dialogs::TSloupecMrizky sloupec{pole, {}, 0};
        if (pole.compare(QLatin1String("PODMINKA"), Qt::CaseInsensitive) == 0)
            sloupec.Sirka = 50 * znak + 8;
        else if (pole.compare(QLatin1String("DREVINA"), Qt::CaseInsensitive) == 0)
            sloupec.Sirka = 11 * znak + 8;
        for (int k = 1; k <= kPocetVekuProbirek; ++k)
            if (pole.compare(PoleProcent(k), Qt::CaseInsensitive) == 0) {
                sloupec.Popis = QStringLiteral("Vek %1").arg(5 * k + 5);
                // The title "Vek 100" may be wider than four characters of data, so the larger of
                // the two widths is taken.
                sloupec.Sirka = qMax(4 * znak, DBGrid1->fontMetrics().horizontalAdvance(sloupec.Popis)) + 8;
            }
        sloupce.push_back(sloupec);
    }
    DBGrid1->SetTable(&Table1, sloupce);
}

void TFSP_Probir::NastavVychozi(TVychoziProbirky tabulka)
{
    // Without an open table that can be modified, as under the lock, the click does nothing and
    // shows no message.
    if (!Table1.Active() || !Table1.CanModify())
        return;
    TTable nova;
    nova.SetDatabaseName(adresar_);
    nova.SetTableName(QString::fromLatin1(kNovySoubor));
    // All rows go into the second file first, so an exception while they are computed or posted
    // leaves Table1 open and untouched.
    try {
        if (nova.Exists())
            nova.DeleteTable(); // the remains of an earlier failure
        NastavPoleProbirek(nova);
        nova.CreateTable();
        nova.Open();
        for (const TRadekProbirky& radek : VychoziProbirky(tabulka)) {
            nova.Append();
            nova.FieldByName(QStringLiteral("DREVINA")).SetAsString(radek.Drevina);
            nova.FieldByName(QStringLiteral("PODMINKA")).SetAsString(radek.Podminka);
            for (int k = 1; k <= kPocetVekuProbirek; ++k)
                nova.FieldByName(PoleProcent(k)).SetAsInteger(radek.Procenta[k - 1]);
            nova.Post();
        }
        nova.Close();
        // The grid lets go of Table1 before it is closed, and the old file goes before the rename
        // because the new table takes over its name.
        DBGrid1->SetTable(nullptr);
        Table1.Close();
        Table1.DeleteTable();
        nova.RenameTable(QString::fromLatin1(kSoubor));
    } catch (const std::exception& error) {
        if (nova.Active())
            nova.Close();
        try {
            if (nova.Exists())
                nova.DeleteTable();
        } catch (const std::exception&) {
        }
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
    // Runs after success and failure alike. Table1 is reopened only if it was closed above, and
    // Zobraz attaches the grid again with fresh columns.
    try {
        Table1.FieldDefs().Clear();
        if (!Table1.Active())
            Table1.Open();
        Zobraz();
    } catch (const std::exception& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
}

void TFSP_Probir::done(int result)
{
    // When MuzeZavrit returns false, the base method is not called and the dialog stays open.
    if (MuzeZavrit({DBGrid1}))
        QDialog::done(result);
}

void TFSP_Probir::Uzavri() { ZavriTabulky({{DBGrid1, &Table1}}); }

// Returns false with volby and PHS.INI unchanged when UkazModalne reports false. Otherwise both
// options are taken from the check boxes.
bool ZobrazProbirky(QWidget* rodic, const TCiselnikyPHS& phs, TVolbyProbirek& volby)
{
    TFSP_Probir dialog(rodic);
    dialog.Ch_probZTab->setChecked(volby.ZTabulky);
    dialog.Ch_ZasetrovatHodnotnePrimesy->setChecked(volby.SetritPrimesi);
    if (!UkazModalne(dialog, [&] { dialog.Otevri(phs.Adresar, phs.Zamceno); }, [&] { dialog.Uzavri(); }))
        return false;
    // volby is updated before the file is written, so a failed write shows a message but the new
    // options still hold in memory and the result is still true.
    volby.ZTabulky = dialog.Ch_probZTab->isChecked();
    volby.SetritPrimesi = dialog.Ch_ZasetrovatHodnotnePrimesy->isChecked();
    try {
        platform::IniFile ini(QDir(phs.Adresar).filePath(QStringLiteral("PHS.INI")));
        const auto ano = [](bool b) { return b ? QStringLiteral("ANO") : QStringLiteral("NE"); };
        ini.WriteString(QStringLiteral("ObecneParametry"), QStringLiteral("probirky_Z_Tabulky"), ano(volby.ZTabulky));
        ini.WriteString(QStringLiteral("ObecneParametry"), QStringLiteral("ZasetrovatHodnotnePrimesy"),
                        ano(volby.SetritPrimesi));
    } catch (const std::exception& error) {
        platform::Ui().Error(QString::fromUtf8(error.what()));
    }
    return true;
}

} // namespace melvoj
