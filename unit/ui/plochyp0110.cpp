/*
 * Imports areas from a P0110 table into the compartment tree. NactiPlochyZP0110 leads the way: it
 * reads the transfer rules from an ini file, lets a TCteckaP0110 collect the rows in memory, shows
 * them against the model in a control window, creates the missing land rows and transfers the
 * values. `rozsah` sets the scope: 0 the compartment, 1 its current subcompartment, 2 the current
 * stand, 3 the current stand group. The current position defines that scope, so it is noted first
 * and restored at the end.
 */
#include "unit/ui/plochyp0110.h"

#include "forest/model/editor.h"

#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/ui/meze.h"
#include "forest/ui/stringgridmuj.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"
#include "storage/gis/brenk.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace forest::ui {

// The control window picks its columns by these property names, so a name changed here must be
// changed in its ZobrazJenSloupce call too.
VARDO_DESCRIBE(TSumNactP0110)
{
    c.Integer("LOdd", &Self::LOdd);
    c.String("LDIL", &Self::LDIL);
    c.String("LPOR", &Self::LPOR);
    c.String("LPSK", &Self::LPSK);
    c.String("JeVZevlu", &Self::JeVZevlu);
    c.Integer("PocetVP0110", &Self::PocetVP0110);
}

VARDO_DESCRIBE(TSumNactP0110Mn) { (void)c; }

TSumNactP0110Mn::TSumNactP0110Mn()
{
    // Napln casts each new element of the set to this class and uses the result unchecked, so the
    // two must agree.
    SetTridaPrvku(&TSumNactP0110::StaticClass());
    SetPredponaName(QStringLiteral("NactP0110"));
}

void RegisterAreaImportClasses()
{
    // The initializer of a function's static runs once, so every window can call this and only the
    // first call registers.
    static const bool registered = [] {
        framework::RegisterElementClass(TSumNactP0110::StaticClass());
        framework::RegisterElementClass(TSumNactP0110Mn::StaticClass());
        return true;
    }();
    (void)registered;
}

namespace {

// Drops inner blanks as well as outer ones: " 1 a" becomes "1a".
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

// A null element gives the empty text, so callers can pass a missing subcompartment, stand or
// group without asking first.
QString Text(framework::TElement* e, const char* vlastnost)
{
    return e ? e->GetPropertyAsString(QLatin1String(vlastnost)).trimmed() : QString();
}

// The current subcompartment, stand and stand group of the compartment.
struct TPozice {
    TDilec* Dilec = nullptr;
    TPorost* Porost = nullptr;
    TPorostniSkupina* Skupina = nullptr;
};

// Goes down from level to level; where one has no current element, the levels below it stay null
// too.
TPozice Aktualni(TOddeleni& odd)
{
    TPozice p;
    p.Dilec = dynamic_cast<TDilec*>(odd.DilecMN()->AktualniPrvek());
    p.Porost = p.Dilec ? dynamic_cast<TPorost*>(p.Dilec->GetPorostMN()->AktualniPrvek()) : nullptr;
    p.Skupina = p.Porost ? dynamic_cast<TPorostniSkupina*>(p.Porost->GetPorostniSkupinaMN()->AktualniPrvek()) : nullptr;
    return p;
}

// The stands of the scope.
std::vector<TPorost*> PorostyRozsahu(TOddeleni& odd, int rozsah, const TPozice& p)
{
    std::vector<TPorost*> porosty;
    // Scopes 2 and 3 both give the current stand; narrowing 3 to one group is left to the callers.
    // Without a current stand the result is empty.
    if (rozsah >= 2) {
        if (p.Porost)
            porosty.push_back(p.Porost);
        return porosty;
    }
    // At scope 1 without a current subcompartment `p.Dilec` is null, matches nothing, and no stand
    // is returned.
    for (TDilec* d : Cleny<TDilec>(odd.DilecMN()))
        if (rozsah == 0 || d == p.Dilec)
            for (TPorost* por : Cleny<TPorost>(d->GetPorostMN()))
                porosty.push_back(por);
    return porosty;
}

// Marks the element and everything below it. A child that is not a TObecnyLesniPrvek is passed
// over together with its own children.
void OznacEditovane(TObecnyLesniPrvek& prvek)
{
    prvek.SetBylEditovan(true);
    for (int i = 0; i < prvek.Count(); ++i)
        if (auto* dite = dynamic_cast<TObecnyLesniPrvek*>(prvek.Element(i)))
            OznacEditovane(*dite);
}

} // namespace

// Selects by the compartment number alone; the narrower designations and the scope are not used
// here, so the rows of the whole compartment are returned at every scope.
bool TCteckaP0110Dbf::VyhledejP0110(int odd, const QString&, int, const QString&, const QString&)
{
    // Emptied before the file is opened, so that a failed read cannot leave rows of an earlier
    // search behind.
    radky_ = {};
    try {
        platform::db::TTable t;
        t.SetTableName(soubor_);
        t.SetTableType(platform::db::TTableType::ttDBase);
        t.Open();
        radky_ = NactiRadky(t, [odd](platform::db::TTable& r) {
            platform::db::TField* f = r.FindField(QStringLiteral("ODDELENI"));
            // The number is compared as text after trimming: " 12" matches 12, "012" does not. A
            // table without the ODDELENI column contributes all its rows.
            return !f || f->AsString().trimmed() == QString::number(odd);
        });
        t.Close();
    } catch (const std::exception& e) {
        // Shown here because the return value cannot tell an unreadable table from one without a
        // matching row: both give false.
        platform::Ui().Error(QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(soubor_, framework::MessageOf(e)));
        return false;
    }
    return !radky_.Radky.empty();
}

struct TCteckaP0110Gis::TCtecka {
    explicit TCtecka(const QString& adresar) : Brenk(adresar) {}
    storage::tBrenkNacti Brenk;
};

TCteckaP0110Gis::TCteckaP0110Gis(const QString& adresarNastaveni)
    : ctecka_(std::make_unique<TCtecka>(adresarNastaveni))
{
}

// Defaulted here and not in the class, because destroying the owned TCtecka needs its full
// definition, which stands above in this source file.
TCteckaP0110Gis::~TCteckaP0110Gis() = default;

QString TCteckaP0110Gis::AdresarBrenku() { return ctecka_->Brenk.AdresarBrenku(); }

bool TCteckaP0110Gis::VyhledejP0110(int odd, const QString& dil, int rozsah, const QString& psk, const QString& por)
{
    radky_ = radkyPlochy_ = {};
    // Mind the order of the designations: this method receives the group before the stand, the
    // call below passes the stand before the group. Both are plain texts, so a swap would compile
    // unnoticed.
    if (!ctecka_->Brenk.VyhledejP0110(odd, dil, por, psk, false, rozsah))
        return false; // the user gave up the search
    radky_ = NactiRadky(ctecka_->Brenk.Q_P0110());
    radkyPlochy_ = radky_; // the land to create is selected from these rows in memory
    return !radky_.Radky.empty();
}

TFSP_KonNactiPl::TFSP_KonNactiPl(QWidget* parent) : QDialog(parent), seznam_(new TSumNactP0110Mn)
{
    RegisterAreaImportClasses();
    setObjectName(QStringLiteral("FSP_KonNactiPl"));
    setWindowTitle(QStringLiteral("Kontrola načítaných ploch"));
    auto* rozlozeni = new QVBoxLayout(this);
    auto* skupina = new QGroupBox(this);
    rozlozeni->addWidget(skupina);
    auto* vnitrni = new QVBoxLayout(skupina);
    grid_ = new TStringGridMuj(skupina);
    grid_->setObjectName(QStringLiteral("StGrmSumNact"));
    grid_->NastavVzhled();
    grid_->VyskaRadkuDleTextu = true;
    grid_->RezimZvyrazneni = 1;
    vnitrni->addWidget(grid_);
    grid_->SetObLesMN(seznam_.get());
    grid_->VytvorSloupce();
    grid_->ZobrazJenSloupce({{"LOdd", "Oddělení", 70},
                             {"LDIL", "Dílec", 70},
                             {"LPOR", "Porost", 70},
                             {"LPSK", "Porostní@$&Skupina", 70},
                             {"JeVZevlu", "Je přítomen@$& v zevlo. datech", 105},
                             {"PocetVP0110", "Počet ploch@$&v mapě", 112}});
    resize(560, 400);
}

TFSP_KonNactiPl::~TFSP_KonNactiPl()
{
    // The list is a member and is destroyed before the QDialog base deletes its child widgets. The
    // grid would outlive the list it points to, so it is detached first.
    grid_->SetObLesMN(nullptr);
}

// Works in two steps: first one line for each member of the scope, marked "ANO", then the table
// rows are counted against those lines. For rows 2, 2 and 9 of a stand that has only group 2, its
// line gains 2 and a new line for 9 appears, marked "NENI!!!" with a count of 1.
void TFSP_KonNactiPl::Napln(TOddeleni& odd, int rozsah, const TRadkyTabulky& radky)
{
    seznam_->Vyprazdni();
    const auto pridej = [this](qint32 cislo, const QString& dil, const QString& por, const QString& psk,
                               const QString& je) {
        // The element just added becomes the current one, which is how the next line gets hold of
        // it. The name is numbered by the count before adding, so the first ends in 0.
        seznam_->SetNovyPrvekVzdy(QStringLiteral("%1 %2").arg(seznam_->PredponaName()).arg(seznam_->Count()));
        auto* r = dynamic_cast<TSumNactP0110*>(seznam_->AktualniPrvek());
        r->LOdd = cislo;
        r->LDIL = dil;
        r->LPOR = por;
        r->LPSK = psk;
        r->JeVZevlu = je;
        return r;
    };
    const TPozice p = Aktualni(odd);
    for (TPorost* por : PorostyRozsahu(odd, rozsah, p)) {
        // The direct owner of a stand is its set of stands; the subcompartment is one level
        // further up.
        auto* dil = dynamic_cast<TDilec*>(por->GetOwner(0) ? por->GetOwner(0)->GetOwner(0) : nullptr);
        const QString d = Text(dil, "DIL"), po = Text(por, "POR");
        for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(por->GetPorostniSkupinaMN()))
            if (rozsah < 3 || s == p.Skupina)
                pridej(odd.ODD, d, po, Text(s, "PSK"), QStringLiteral("ANO"));
        // Scope 3 means a single stand group, so the land rows of its stand are not listed.
        if (rozsah == 3)
            continue;
        for (TBezlesi* b : Cleny<TBezlesi>(por->GetBezlesiMN()))
            pridej(odd.ODD, d, po, QString::number(b->BZL), QStringLiteral("ANO"));
        for (TJinyPozemek* j : Cleny<TJinyPozemek>(por->GetJinyPozemekMN()))
            pridej(odd.ODD, d, po, QString::number(j->JP), QStringLiteral("ANO"));
        for (TOstatni* o : Cleny<TOstatni>(por->GetOstatniMN()))
            pridej(odd.ODD, d, po, QString::number(o->OST), QStringLiteral("ANO"));
    }
    const bool maOdd = radky.MaSloupec(QStringLiteral("ODDELENI"));
    const bool maDil = radky.MaSloupec(QStringLiteral("DILEC"));
    const bool maPor = radky.MaSloupec(QStringLiteral("POROST"));
    const bool maSku = radky.MaSloupec(QStringLiteral("SKUPINA"));
    for (size_t i = 0; i < radky.Radky.size(); ++i) {
        const qint32 cislo = maOdd ? radky.Hodnota(i, QStringLiteral("ODDELENI")).trimmed().toInt() : -1;
        const QString dil = BezMezer(radky.Hodnota(i, QStringLiteral("DILEC")));
        const QString por = BezMezer(radky.Hodnota(i, QStringLiteral("POROST")));
        const QString psk = BezMezer(radky.Hodnota(i, QStringLiteral("SKUPINA")));
        bool nalezen = false;
        for (TSumNactP0110* r : Cleny<TSumNactP0110>(seznam_.get())) {
            // Lines added for unmatched rows take no part in the matching. Two equal rows without
            // a member therefore give two lines of count 1, not one of count 2.
            if (r->JeVZevlu != QLatin1String("ANO"))
                continue;
            // A column that the table lacks is left out of the comparison instead of failing it.
            // Blanks are dropped from both sides.
            if ((!maOdd || r->LOdd == cislo) && (!maDil || BezMezer(r->LDIL) == dil) &&
                (!maPor || BezMezer(r->LPOR) == por) && (!maSku || BezMezer(r->LPSK) == psk)) {
                // The search goes on after a hit: a group and a land row with the same number in
                // one stand both count the row, as the table's designation does not tell them
                // apart.
                ++r->PocetVP0110;
                nalezen = true;
            }
        }
        if (!nalezen)
            pridej(cislo, dil, por, psk, QStringLiteral("NENI!!!"))->PocetVP0110 = 1;
    }
    grid_->NactiDataSVlastnostmi();
}

// Returned by reference so that the way of showing the window can be replaced, for example by a
// function that only inspects it. The default blocks until the window is closed.
std::function<void(TFSP_KonNactiPl&)>& UkazKontroluPloch()
{
    static std::function<void(TFSP_KonNactiPl&)> ukaz = [](TFSP_KonNactiPl& f) { f.exec(); };
    return ukaz;
}

// Returns true only when the transfer has run. Every false return comes before the first clearing
// of numbers and before any land row is created.
bool NactiPlochyZP0110(TOddeleni& odd, int rozsah, TCteckaP0110& ctecka, const QString& ini)
{
    const TPozice pred = Aktualni(odd);
    const QString dil = Text(pred.Dilec, "DIL"), por = Text(pred.Porost, "POR"), psk = Text(pred.Skupina, "PSK");
    NactiMeze();
    TTabulkuDoOdd prenos;
    prenos.cestaNaIniFile = ini;
    prenos.PolozkyVyberuSection = QStringLiteral("PolozkyVyberu_P0110_skupina");
    prenos.podminkypolozekVyberuSection = QStringLiteral("podminkypolozekVyberu_P0110_skupina");
    prenos.plnenePolozkyVObjektechSection = QStringLiteral("plnenePolozkyVObjektech_P0110_skupina");
    prenos.naplneniPolozekSection = QStringLiteral("naplneniPolozek_P0110_skupina");
    prenos.NactiIni();
    // This first check needs only the ini file and so comes before the search. KontrolaIni below
    // needs the table and its directory as well, and can run only once the reader has found rows.
    if (!prenos.PripravPolozky()) {
        platform::Ui().Warn(QStringLiteral("V souboru ") + ini + QStringLiteral(" není v pořádku připojení na tabulku. "));
        return false;
    }
    // The storey areas typed by hand stay when the group areas change.
    NastavPrepocetDleBarevVOddeleni(odd);
    if (!ctecka.VyhledejP0110(odd.ODD, dil, rozsah, psk, por)) {
        // Nothing to import: nothing is emptied, zeroed or marked.
        platform::Ui().Inform(QStringLiteral("Oddělení \"%1\" neni v P0110.").arg(odd.ODD));
        return false;
    }
    prenos.LOdd = &odd;
    prenos.TabHodnot = &ctecka.Q_P0110();
    prenos.cestaNaTabulku = ctecka.AdresarBrenku();
    if (!prenos.KontrolaIni()) {
        platform::Ui().Warn(QStringLiteral("V souboru ") + ini + QStringLiteral(" není v pořádku připojení na tabulku ") +
                            prenos.cestaNaTabulku);
        return false;
    }
    // Done after the last check that can end the import, and only when the rules fill these
    // numbers. The clearing keeps to the scope: at 3 it touches one group and leaves the land rows
    // alone.
    if (prenos.PlniCislaTEL()) {
        const auto vymaz = [](TObecnyLesniPrvek& p) { p.SetPropertyAsString(QStringLiteral("PridejCislo_TEL"), QStringLiteral("VymazVse")); };
        for (TPorost* p : PorostyRozsahu(odd, rozsah, pred)) {
            for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(p->GetPorostniSkupinaMN()))
                if (rozsah < 3 || s == pred.Skupina)
                    vymaz(*s);
            if (rozsah == 3)
                continue;
            for (TBezlesi* b : Cleny<TBezlesi>(p->GetBezlesiMN()))
                vymaz(*b);
            for (TJinyPozemek* j : Cleny<TJinyPozemek>(p->GetJinyPozemekMN()))
                vymaz(*j);
            for (TOstatni* o : Cleny<TOstatni>(p->GetOstatniMN()))
                vymaz(*o);
        }
    }
    {
        // The braces end the window's life before the model changes. It shows the state before the
        // missing land is created, and how it is closed has no influence: the import goes on
        // either way.
        TFSP_KonNactiPl kontrola;
        kontrola.Napln(odd, rozsah, ctecka.Q_P0110());
        UkazKontroluPloch()(kontrola);
    }
    prenos.VytvorChybejiciNelesni(ctecka.Q_P0110BzlJineOst());
    // Points the transfer at the full rows again after the land creation, which was given a row
    // set of its own.
    prenos.TabHodnot = &ctecka.Q_P0110();
    prenos.PrvniPruchod(rozsah, psk, por, dil);
    prenos.Prenes();
    // The position of before, by designations.
    if (pred.Dilec)
        odd.DilecMN()->SetAktualniPrvek(pred.Dilec);
    // Restored from the pointers kept in `pred`, from the top down, and each level only if it had
    // a current element before.
    if (pred.Dilec && pred.Porost)
        pred.Dilec->GetPorostMN()->SetAktualniPrvek(pred.Porost);
    if (pred.Porost && pred.Skupina)
        pred.Porost->GetPorostniSkupinaMN()->SetAktualniPrvek(pred.Skupina);
    // Read again after the restoring, so the marking falls on the element that the scope named at
    // the start.
    const TPozice po = Aktualni(odd);
    TObecnyLesniPrvek* oznacit = rozsah == 0   ? static_cast<TObecnyLesniPrvek*>(&odd)
                                 : rozsah == 1 ? static_cast<TObecnyLesniPrvek*>(po.Dilec)
                                 : rozsah == 2 ? static_cast<TObecnyLesniPrvek*>(po.Porost)
                                               : static_cast<TObecnyLesniPrvek*>(po.Skupina);
    // Null when the scope has no current element, for instance scope 3 in a stand without groups;
    // nothing is marked then.
    if (oznacit)
        OznacEditovane(*oznacit);
    return true;
}

} // namespace forest::ui
