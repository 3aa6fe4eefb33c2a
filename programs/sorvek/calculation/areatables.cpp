// The area table of the unit: per compartment a group of rows per stand,
// cadastral area and owner with the stand's area in each of the
// compartment's categories and its pieces of land, closed by the
// compartment's sum row; at the end its summary and version A.
#include "programs/sorvek/calculation/areatables.h"
#include "programs/sorvek/calculation/lists.h"
#include "programs/sorvek/calculation/properties.h"
#include "programs/sorvek/calculation/tables.h"

#include "forest/model/lookups.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/unittree.h"

#include <QHash>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace sorvek {

namespace {

// The number of category columns in TABPLOCH.DB. TVerzeA loops over the same columns with its own
// literal 7, so the two must change together.
constexpr int kSloupcuKategorii = 7;

QString Cislovane(const char* pole, int j) { return QLatin1String(pole) + QString::number(j); }

// The columns a row of TABPLOCH.DB sets.
struct TSloupce {
    explicit TSloupce(platform::db::TTable& t)
    {
        const auto p = [&t](const char* jmeno) { return &t.FieldByName(QLatin1String(jmeno)); };
        Podtrz = p("Podtrz"), TOdd = p("TOdd"), Vlastnik = p("Vlastnik"), Katastr = p("Katastr"), Odd = p("Odd");
        Dil = p("Dil"), Por = p("Por"), PorPlo = p("PorPlo"), PorVymera = p("PorVymera"), KodBe = p("KodBe");
        PloBe = p("PloBe"), VymeraBe = p("VymeraBe"), PozBe = p("PozBe"), KodJOP = p("KodJOP"), PloJOP = p("PloJOP");
        VymeraJOP = p("VymeraJOP"), KultJOP = p("KultJOP"), PozJOP = p("PozJOP"), KodOP = p("KodOP");
        CelPlo = p("CelPlo"), CelVymera = p("CelVymera");
        for (int j = 0; j < kSloupcuKategorii; ++j) {
            Kat[size_t(j)] = &t.FieldByName(Cislovane("Kat", j + 1));
            Plo[size_t(j)] = &t.FieldByName(Cislovane("Plo", j + 1));
            Vymera[size_t(j)] = &t.FieldByName(Cislovane("Vymera", j + 1));
        }
    }
    platform::db::TField *Podtrz, *TOdd, *Vlastnik, *Katastr, *Odd, *Dil, *Por, *PorPlo, *PorVymera, *KodBe, *PloBe, *VymeraBe,
        *PozBe, *KodJOP, *PloJOP, *VymeraJOP, *KultJOP, *PozJOP, *KodOP, *CelPlo, *CelVymera;
    std::array<platform::db::TField*, kSloupcuKategorii> Kat{}, Plo{}, Vymera{};
};

// A row of TABPLOCH.DB being filled; its values are kept, as the table
// holds them, for version A.
struct TPlnenyRadek {
    // Every value starts as an invalid QVariant, so a column that is never set reaches version A
    // as empty.
    explicit TPlnenyRadek(const platform::db::TTable& t) : Hodnoty(size_t(t.FieldCount())) {}
    void Nastav(platform::db::TField* pole, const QVariant& x)
    {
        pole->SetValue(x);
        // Null becomes invalid here because TVerzeA tells empty from filled by isValid() alone. A
        // zero stays valid and is written as a value.
        QVariant v = pole->Value();
        Hodnoty[size_t(pole->Index())] = v.isNull() ? QVariant() : std::move(v);
    }
    void Cele(platform::db::TField* pole, qint64 x) { Nastav(pole, QVariant::fromValue(x)); }
    TVerzeA::TRadek Hodnoty;
};

// Gathers and writes one compartment at a time. Zaloz() opens the tables and clears what the last
// unit left, Oddeleni() then runs for each compartment, and Dokonci() closes the tables and writes
// the summary from the sums gathered on the way.
class TPlochoveTabulky : public TSeznamyAPlochy {
public:
    void Zaloz(TStavVypoctu& s) override
    {
        const QString& adresar = s.Nastaveni.AdresarTabulek;
        tabulka_ = std::make_unique<TPracovniTabulka>(adresar, QStringLiteral("TABPLOCH.DB"));
        DefinujPlochovouTabulku(*tabulka_, false);
        tabulka_->Vytvor();
        // Version A is written from the rows as they are appended, not read back.
        QStringList sloupce;
        // The names go in field order, so a position in this list equals the field's Index(),
        // under which TPlnenyRadek stores its values.
        for (int i = 0; i < tabulka_->Tabulka().FieldCount(); ++i)
            sloupce << tabulka_->Tabulka().Fields(i).FieldName();
        verzeA_ = std::make_unique<TVerzeA>(adresar, sloupce);
        // The cached columns point to fields of the previous table and must be dropped whenever
        // tabulka_ is replaced.
        sloupce_.reset();
        sumarLHC_ = TSumar{};
        nazvyKatastru_.clear();
        podtrzeni_ = 0;
    }

    void Oddeleni(TStavVypoctu& s, forest::TOddeleni& odd, const bool& preruseno) override
    {
        TSumar sumarOddeleni;
        TPloTabOddeleni oddeleni;
        Sber(s, odd, preruseno, sumarOddeleni, oddeleni);
        // Nothing was gathered, so the compartment gets no rows, no sum row and no change of
        // Podtrz. The check also keeps std::prev below off an empty map.
        if (sumarOddeleni.empty())
            return;
        // Every addition also feeds the key (kVsechny, kVsechny), which sorts after all others, so
        // the last entry is the compartment's total.
        const TSoucty& g = std::prev(sumarOddeleni.end())->second;
        std::vector<QString> sloupce; // the compartment's categories in order, at most seven
        // An eighth category gets no column, but the stand's total still includes its land, as
        // that is summed separately under KategorieCelkem().
        for (const auto& [kat, zaznam] : g.Kategorie)
            if (kat != KategorieCelkem() && int(sloupce.size()) < kSloupcuKategorii)
                sloupce.push_back(kat);
        for (const auto& [klic, porost] : oddeleni)
            ZapisPorost(odd, std::get<1>(klic), std::get<2>(klic), porost, sloupce);
        // The sum row comes after the stands, since it flips the Podtrz value that the next
        // compartment's rows carry.
        ZapisSoucet(odd, g, sloupce);
    }

    void Dokonci(TStavVypoctu& s) override
    {
        s.Zapsano(tabulka_->Soubor(), tabulka_->Zavri());
        s.Zapsano(QStringLiteral("TABPLOSU.DB"), ZapisSumarPlochoveTabulky(s.Nastaveni.AdresarTabulek, sumarLHC_));
        sumarLHC_ = TSumar{};
        // Version A still holds its last row back at this point; Dokonci() writes it before
        // closing.
        s.Zapsano(QStringLiteral("TABPLOCHA.DB"), verzeA_->Dokonci());
        verzeA_.reset();
    }

private:
    // Keeps the name by code for the whole unit: the first element met with a code decides the
    // name, and later ones are not asked. The member hides the free function of the same name,
    // hence the sorvek:: in the call.
    QString NazevKatastru(framework::TElement& prvek, qint32 kod)
    {
        const auto it = nazvyKatastru_.constFind(kod);
        if (it != nazvyKatastru_.constEnd())
            return *it;
        const QString nazev = sorvek::NazevKatastru(prvek).left(100);
        nazvyKatastru_.insert(kod, nazev);
        return nazev;
    }

    // The stand side of the compartment and its sums, added to the unit's sums too.
    void Sber(TStavVypoctu& s, forest::TOddeleni& odd, const bool& preruseno, TSumar& sumar, TPloTabOddeleni& oddeleni)
    {
        // Books one addition at three levels, for the owner in the cadastral area, for all its
        // owners and for everything, both in the compartment's and in the unit's sums. `pridej`
        // thus runs six times and must do nothing but add to the record it gets.
        const auto kSumam = [&](qint64 katastr, const QString& jmenoKat, qint64 vlastnik, const QString& jmenoVl,
                                const std::function<void(TSoucty&)>& pridej) {
            for (TSumar* cil : {&sumar, &sumarLHC_}) {
                pridej(cil->Soucty(vlastnik, katastr, jmenoKat, jmenoVl));
                pridej(cil->Soucty(kVsechny, katastr, jmenoKat, KategorieCelkem()));
                pridej(cil->Soucty(kVsechny, kVsechny, KategorieCelkem(), KategorieCelkem()));
            }
        };
        for (forest::TDilec* dilec : forest::Cleny<forest::TDilec>(odd.DilecMN()))
            for (forest::TPorost* porost : forest::Cleny<forest::TPorost>(dilec->GetPorostMN())) {
                // The flag is a reference and is read anew at each stand. Once set, the remaining
                // stands are skipped, but those already gathered are still written.
                if (preruseno)
                    continue;
                const TKlicPorostu klic{odd.ODD, CtiText(*dilec, "DIL"), CtiText(*porost, "POR")};
                // Only a message: the key keeps the full labels, so parts AB and AC remain two
                // entries even though their column holds one character.
                if (klic.Dil.size() > 1 || klic.Por.size() > 1)
                    s.Hlas(QStringLiteral("Porost %1%2%3 má delší označení, než pojme plochová tabulka; zapíše se jeho "
                                          "první znak.").arg(klic.Odd).arg(klic.Dil, klic.Por));
                const qint64 vlastnik = CtiCislo(*porost, "MAJ_KOD");
                const QString jmenoVl = CtiText(*porost, "MAJ_NAZ");
                std::vector<QString> kategorie;
                // Blank categories must be left out: a single space is the key of the total, and
                // land booked under it here would count twice there.
                for (forest::TKategorie1* k : forest::Cleny<forest::TKategorie1>(porost->GetKategorie1MN()))
                    if (const QString kat = CtiText(*k, "KATEGORIE").trimmed(); !kat.isEmpty())
                        kategorie.push_back(kat);
                // Each group's area goes in full to every category of the stand and once to the
                // total. With categories A and B, a group of 3.0 gives A 3.0, B 3.0 and a total of
                // 3.0, so the total is not the sum of the categories.
                kategorie.push_back(KategorieCelkem());
                for (forest::TPorostniSkupina* psk : forest::Cleny<forest::TPorostniSkupina>(porost->GetPorostniSkupinaMN())) {
                    if (JeNeu(CtiText(*psk, "PSK")))
                        continue;
                    // The cadastral area comes from the group and the owner from the stand, so one
                    // stand can spread over several entries of `oddeleni`.
                    const qint32 katastr = CtiCislo(*psk, "KU_KOD");
                    const QString jmenoKat = NazevKatastru(*psk, katastr);
                    const double plocha = CtiRealne(*psk, "Plocha"), vymera = CtiRealne(*psk, "Vymera");
                    for (const QString& kat : kategorie) {
                        oddeleni.Porost(vlastnik, katastr, klic).PridejKategorii(kat, plocha, vymera);
                        kSumam(katastr, jmenoKat, vlastnik, jmenoVl,
                               [&](TSoucty& c) { c.PridejKategorii(kat, plocha, vymera); });
                    }
                }
                // Describes one kind of land for the shared loop below: where its pieces are,
                // which fields to read, which sums to raise and which method stores a piece.
                // `Pridej` is null for non-forest land, whose method takes no `kultura` and has a
                // different signature.
                struct TDruhPudy {
                    framework::TEntity* Mnozina;
                    const char *Kod, *Vyuziti;
                    double TSoucty::*Plocha;
                    double TSoucty::*Vymera;
                    void (TPloTabPorost::*Pridej)(qint32, qint32, const QString&, double, double);
                };
                const TDruhPudy druhy[] = {
                    {porost->GetBezlesiMN(), "BZL", "BZL_VYUZ", &TSoucty::BezlesiPlocha, &TSoucty::BezlesiVymera, nullptr},
                    {porost->GetJinyPozemekMN(), "JP", "JP_VYUZ", &TSoucty::JinePlocha, &TSoucty::JineVymera,
                     &TPloTabPorost::PridejJinyPozemek},
                    {porost->GetOstatniMN(), "OST", "OST_VYUZ", &TSoucty::OstatniPlocha, &TSoucty::OstatniVymera,
                     &TPloTabPorost::PridejOstatni}};
                for (const TDruhPudy& druh : druhy) {
                    // A stand may have no set for a kind; that counts as zero pieces.
                    const int pocet = druh.Mnozina ? druh.Mnozina->GetCount() : 0;
                    for (int i = 0; i < pocet; ++i) {
                        framework::TElement* kus = druh.Mnozina->GetElement(i);
                        if (!kus)
                            continue;
                        const qint32 katastr = CtiCislo(*kus, "KU_KOD");
                        const QString jmenoKat = NazevKatastru(*kus, katastr);
                        const double plocha = CtiRealne(*kus, "Plocha"), vymera = CtiRealne(*kus, "Vymera");
                        const qint32 kod = CtiCislo(*kus, druh.Kod);
                        const QString poznamka = CtiText(*kus, druh.Vyuziti);
                        TPloTabPorost& p = oddeleni.Porost(vlastnik, katastr, klic);
                        if (druh.Pridej)
                            (p.*druh.Pridej)(kod, forest::CisloNeboNula(CtiText(*kus, "DRUH_POZ")), poznamka, plocha, vymera);
                        else
                            p.PridejBezlesi(kod, poznamka, plocha, vymera);
                        // Only the land sums grow here, no category. A compartment without forest
                        // land therefore has sums whose Celkem() is nullptr.
                        kSumam(katastr, jmenoKat, vlastnik, jmenoVl, [&](TSoucty& c) {
                            c.*druh.Plocha += plocha;
                            c.*druh.Vymera += vymera;
                        });
                    }
                }
            }
    }

    // Writes one entry of the compartment as PocetRadku() rows. The cadastral area comes before
    // the owner, as in the map's key but the reverse of Porost().
    void ZapisPorost(forest::TOddeleni& odd, qint64 katastr, qint64 vlastnik, const TPloTabPorost& s,
                     const std::vector<QString>& sloupce)
    {
        const std::vector<const TZaznamNeles*> bezlesi = Kusy(s.Bezlesi);
        std::vector<const TZaznamNeles*> jine = Kusy(s.Ostatni);
        // Taken before the other land is appended: positions below this count are remaining land
        // and get the mark in KodOP.
        const size_t ostatnich = jine.size();
        for (const TZaznamNeles* z : Kusy(s.JinePozemky))
            jine.push_back(z);
        // The codes are collected in the same order as the pieces, because row j reads both lists
        // at the same index.
        std::vector<qint32> kodyBezlesi, kodyJinych;
        for (const auto& [kod, z] : s.Bezlesi)
            kodyBezlesi.push_back(kod);
        for (const auto* m : {&s.Ostatni, &s.JinePozemky})
            for (const auto& [kod, z] : *m)
                kodyJinych.push_back(kod);
        const TZaznamKategorie* celkem = s.Celkem();
        // For example, forest land with two non-forest pieces, one remaining and two other pieces
        // gives max(1, 2, 3) = 3 rows. Row 0 holds the categories, the first non-forest and the
        // remaining piece, row 1 the second non-forest and the first other piece, row 2 the last
        // one.
        const int radku = s.PocetRadku();
        for (int j = 0; j < radku; ++j)
            tabulka_->Radek([&](platform::db::TTable& t) {
                const TSloupce& c = Sloupce(t);
                TPlnenyRadek r(t);
                r.Nastav(c.Vlastnik, QString::number(vlastnik));
                r.Nastav(c.Katastr, QString::number(katastr));
                r.Cele(c.Podtrz, podtrzeni_);
                r.Cele(c.TOdd, odd.ODD);
                r.Cele(c.Odd, s.Klic.Odd);
                r.Nastav(c.Dil, s.Klic.Dil);
                r.Nastav(c.Por, s.Klic.Por);
                // The headings go on every row and cover all the compartment's columns, even
                // categories this stand lacks. Version A takes them from the compartment's first
                // row and needs them later for the sum row.
                for (size_t k = 0; k < sloupce.size(); ++k)
                    r.Nastav(c.Kat[k], sloupce[k]);
                // The areas stand on the first row only. Version A collects a group's categories
                // from that row, so areas on a later one would not get their own rows there.
                if (j == 0 && s.MaKategorie == 1) {
                    // A category the stand lacks keeps its area empty rather than zero; version A
                    // makes no category row for an empty area.
                    for (size_t k = 0; k < sloupce.size(); ++k)
                        if (const auto it = s.Kategorie.find(sloupce[k]); it != s.Kategorie.end()) {
                            r.Nastav(c.Plo[k], it->second.Plocha);
                            r.Nastav(c.Vymera[k], it->second.Vymera);
                        }
                    if (celkem) {
                        r.Nastav(c.PorPlo, celkem->Plocha);
                        r.Nastav(c.PorVymera, celkem->Vymera);
                    }
                }
                if (size_t(j) < bezlesi.size()) {
                    r.Cele(c.KodBe, kodyBezlesi[size_t(j)]);
                    r.Nastav(c.PloBe, bezlesi[size_t(j)]->Plocha);
                    r.Nastav(c.VymeraBe, bezlesi[size_t(j)]->Vymera);
                    r.Nastav(c.PozBe, bezlesi[size_t(j)]->Poznamka);
                }
                if (size_t(j) < jine.size()) {
                    const TZaznamNeles& z = *jine[size_t(j)];
                    if (size_t(j) < ostatnich)
                        r.Nastav(c.KodOP, QStringLiteral("Ost"));
                    r.Cele(c.KodJOP, kodyJinych[size_t(j)]);
                    r.Nastav(c.PloJOP, z.Plocha);
                    r.Nastav(c.VymeraJOP, z.Vymera);
                    r.Cele(c.KultJOP, z.Kultura);
                    r.Nastav(c.PozJOP, z.Poznamka);
                }
                if (j == 0) {
                    // The total is forest plus non-forest land; remaining and other land stay out.
                    // Forest of 5.5, non-forest of 0.5 and other land of 2.0 give 6.0.
                    r.Nastav(c.CelPlo, (celkem ? celkem->Plocha : 0) + s.BezlesiPlocha);
                    r.Nastav(c.CelVymera, (celkem ? celkem->Vymera : 0) + s.BezlesiVymera);
                }
                // Must stay last, as it moves the collected values out of `r`.
                verzeA_->Radek(std::move(r.Hodnoty));
            });
    }

    void ZapisSoucet(forest::TOddeleni& odd, const TSoucty& g, const std::vector<QString>& sloupce)
    {
        // Flipped before the row is written, so the sum row differs from its stands and matches
        // the next compartment: stands 0, sum 1, next stands 1, their sum 0. Version A recognises
        // a sum row by this change.
        podtrzeni_ = podtrzeni_ == 0 ? 1 : 0;
        tabulka_->Radek([&](platform::db::TTable& t) {
            const TSloupce& c = Sloupce(t);
            TPlnenyRadek r(t);
            r.Cele(c.Podtrz, podtrzeni_);
            // These words fill the owner and cadastral-area columns, which also makes the sum row
            // a group of its own in version A.
            r.Nastav(c.Vlastnik, QStringLiteral("oddělení"));
            r.Nastav(c.Katastr, QStringLiteral("Součet"));
            r.Cele(c.TOdd, odd.ODD);
            r.Cele(c.Odd, odd.ODD);
            for (size_t k = 0; k < sloupce.size(); ++k) {
                // at() cannot miss here, since `sloupce` was built from the categories of this
                // same `g`. The Kat columns stay empty on this row; version A puts in the headings
                // it remembered.
                const TZaznamKategorie& z = g.Kategorie.at(sloupce[k]);
                r.Nastav(c.Plo[k], z.Plocha);
                r.Nastav(c.Vymera[k], z.Vymera);
            }
            const TZaznamKategorie* celkem = g.Celkem();
            r.Nastav(c.CelPlo, (celkem ? celkem->Plocha : 0) + g.BezlesiPlocha);
            r.Nastav(c.PloBe, g.BezlesiPlocha);
            // Remaining and other land share one set of columns, so their sums are added together.
            r.Nastav(c.PloJOP, g.OstatniPlocha + g.JinePlocha);
            r.Nastav(c.CelVymera, (celkem ? celkem->Vymera : 0) + g.BezlesiVymera);
            r.Nastav(c.VymeraBe, g.BezlesiVymera);
            r.Nastav(c.VymeraJOP, g.OstatniVymera + g.JineVymera);
            verzeA_->Radek(std::move(r.Hodnoty));
        });
    }

    // The pieces in order of code, equal codes in order of insertion. The pointers lead into `m`
    // and are good only while it lives unchanged.
    static std::vector<const TZaznamNeles*> Kusy(const std::multimap<qint32, TZaznamNeles>& m)
    {
        std::vector<const TZaznamNeles*> v;
        for (const auto& [kod, z] : m)
            v.push_back(&z);
        return v;
    }

    // The columns, looked up once while the table is open.
    const TSloupce& Sloupce(platform::db::TTable& t)
    {
        if (!sloupce_)
            sloupce_.emplace(t);
        return *sloupce_;
    }

    std::unique_ptr<TPracovniTabulka> tabulka_;
    std::unique_ptr<TVerzeA> verzeA_;
    std::optional<TSloupce> sloupce_;
    // Sums of the whole unit, growing with each compartment from Zaloz() until Dokonci() writes
    // them as the summary.
    TSumar sumarLHC_;
    QHash<qint32, QString> nazvyKatastru_;
    // Either 0 or 1; the value carries over from one compartment to the next.
    int podtrzeni_ = 0;
};

} // namespace

// Columns that both tables share must keep the same name in each, because TVerzeA finds its target
// fields by the names in TABPLOCH.DB.
void DefinujPlochovouTabulku(TPracovniTabulka& t, bool verzeA)
{
    t.Dlouhe(QStringLiteral("Podtrz")).Dlouhe(QStringLiteral("TOdd")).Text(QStringLiteral("Vlastnik"), 8);
    t.Text(QStringLiteral("Katastr"), 9).Dlouhe(QStringLiteral("Odd")).Text(QStringLiteral("Dil"), 1);
    t.Text(QStringLiteral("Por"), 1).Cislo(QStringLiteral("PorPlo")).Cislo(QStringLiteral("PorVymera"));
    if (verzeA) {
        t.Text(QStringLiteral("Kat"), 3).Cislo(QStringLiteral("Plo")).Cislo(QStringLiteral("Vymera"));
    } else {
        // Three loops keep the columns in blocks, Kat1 to Kat7, then Plo1 to Plo7, then Vymera1 to
        // Vymera7.
        for (int j = 1; j <= kSloupcuKategorii; ++j)
            t.Text(Cislovane("Kat", j), 3);
        for (int j = 1; j <= kSloupcuKategorii; ++j)
            t.Cislo(Cislovane("Plo", j));
        for (int j = 1; j <= kSloupcuKategorii; ++j)
            t.Cislo(Cislovane("Vymera", j));
    }
    t.Dlouhe(QStringLiteral("KodBe")).Cislo(QStringLiteral("PloBe")).Cislo(QStringLiteral("VymeraBe"));
    t.Text(QStringLiteral("PozBe"), 30).Dlouhe(QStringLiteral("KodJOP")).Cislo(QStringLiteral("PloJOP"));
    t.Cislo(QStringLiteral("VymeraJOP")).Dlouhe(QStringLiteral("KultJOP")).Text(QStringLiteral("PozJOP"), 30);
    t.Text(QStringLiteral("KodOP"), 5).Cislo(QStringLiteral("CelPlo")).Cislo(QStringLiteral("CelVymera"));
    static const char* const kDruhy[] = {"RP", "NC", "SK", "LS", "SP", "PR", "OP", "DB", "ZC", "VP", "HP", "ZP", "NP", "DJP"};
    // Each code names two number columns, such as RP and VymeraRP; all the plain ones come before
    // the first with the prefix.
    for (const char* d : kDruhy)
        t.Cislo(QLatin1String(d));
    for (const char* d : kDruhy)
        t.Cislo(QStringLiteral("Vymera") + QLatin1String(d));
    t.Text(QStringLiteral("Katastr_jmeno"), 40).Text(QStringLiteral("Vlastnik_jmeno"), 40);
}

std::unique_ptr<TSeznamyAPlochy> PlochoveTabulky() { return std::make_unique<TPlochoveTabulky>(); }

} // namespace sorvek
