/*
 * Finds the differences between two data sets and collects them as rows, in memory and in a table
 * file. PorovnejZdroje opens both sources, compares their table files, then reads their
 * compartments in step; a pair with one number goes to PorovnejOddeleni, which descends the
 * hierarchy level by level through Uroven. Elements are paired by name: a missing one gives a
 * single row, a matched one a row for each differing property. The caller prepares the settings
 * (constructor, then Nacti) and the table (Vytvor) beforehand, and the collected rows reach the
 * file when Zapis commits the batch.
 */
#include "programs/ostrapa/prevody/porovnani.h"

#include "programs/ostrapa/prevody/adresare.h"
#include "forest/model/korekcepruchod.h"
#include "forest/model/landrows.h"
#include "forest/model/registration.h"
#include "forest/model/standrows.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/table.h"
#include "platform/db/writebatch.h"
#include "platform/ini/inifile.h"
#include "unit/core/lesnicelek.h"

#include <QDir>
#include <QFileInfo>

#include <functional>
#include <optional>
#include <set>
#include <unordered_map>

namespace ostrapa {

using namespace forest;

namespace {

// The order is that of TPoleRozdilu: an enum value indexes this array, kDelky, a row and the
// columns of the created table, so all four must change together.
const char* const kPole[17] = {"Poznamka", "Odd", "Dil", "Por", "Ktg", "ZvlSt", "Skup", "Etaz", "drev",
                               "Posk", "Zales", "Bzl", "Jine", "Ost", "Vlastnost", "Hodnota1", "Hodnota2"};
// Text widths of the columns. The zero belongs to Odd, the one integer column, which is defined
// without a width.
const int kDelky[17] = {250, 0, 1, 1, 3, 3, 16, 3, 3, 3, 3, 3, 3, 3, 20, 250, 250};

QString Hodnota(framework::TElement& e, const char* vlastnost) { return e.GetPropertyAsString(QLatin1String(vlastnost)); }

// The location fields of a row about the element, from it and its owners.
TRadekRozdilu Misto(framework::TElement& e)
{
    // Fields that do not apply stay empty strings. The function returns as soon as nothing deeper
    // can apply: a compartment has just its number, a subcompartment adds DIL, a stand adds POR.
    TRadekRozdilu r;
    auto* prvek = dynamic_cast<TLesniPrvek*>(&e);
    if (auto* odd = dynamic_cast<TOddeleni*>(&e)) {
        r[kOdd] = QString::number(odd->ODD);
        return r;
    }
    // The owners are reached through TLesniPrvek; an element of another kind gives an empty
    // location.
    if (!prvek)
        return r;
    if (TOddeleni* odd = prvek->OwnerOddeleni())
        r[kOdd] = QString::number(odd->ODD);
    if (auto* dil = dynamic_cast<TDilec*>(&e)) {
        r[kDil] = dil->DIL;
        return r;
    }
    if (TDilec* dil = prvek->OwnerDilec())
        r[kDil] = dil->DIL;
    if (auto* por = dynamic_cast<TPorost*>(&e)) {
        r[kPor] = por->POR;
        return r;
    }
    if (TPorost* por = prvek->OwnerPorost())
        r[kPor] = por->POR;
    // The branches exclude each other, so at most one of these five codes is filled. Chybi depends
    // on that when it moves the code into the single group column.
    if (auto* k = dynamic_cast<TKategorie1*>(&e))
        r[kKtg] = k->KATEGORIE;
    else if (auto* z = dynamic_cast<TZvlSt*>(&e))
        r[kZvlSt] = z->ZVL_STATUT;
    else if (auto* b = dynamic_cast<TBezlesi*>(&e))
        r[kBzl] = QString::number(b->BZL);
    else if (auto* j = dynamic_cast<TJinyPozemek*>(&e))
        r[kJine] = QString::number(j->JP);
    else if (auto* o = dynamic_cast<TOstatni*>(&e))
        r[kOst] = QString::number(o->OST);
    // A stand group names itself, an element below it names its owner. Without an owning group the
    // column stays empty.
    if (TPorostniSkupina* psk = dynamic_cast<TPorostniSkupina*>(&e) ? static_cast<TPorostniSkupina*>(&e) : prvek->OwnerPorostniSkupina())
        r[kSkup] = psk->PSK;
    TEtaz* etaz = dynamic_cast<TEtaz*>(&e);
    TDrevina* drevina = dynamic_cast<TDrevina*>(&e);
    // A TZalesneni belongs to a storey, a TPoskozeni to a species. For damage the species is
    // therefore taken from the owner and the storey then from the species, which fills Posk, drev
    // and Etaz; a TZalesneni fills Zales and Etaz and leaves drev empty.
    if (auto* z = dynamic_cast<TZalesneni*>(&e)) {
        etaz = z->OwnerEtaz();
        r[kZales] = z->GetZAL_DR();
    } else if (auto* p = dynamic_cast<TPoskozeni*>(&e)) {
        drevina = p->OwnerDrevina();
        r[kPosk] = QString::number(p->POSKOZ_D);
    }
    if (drevina) {
        etaz = etaz ? etaz : drevina->OwnerEtaz();
        r[kDrev] = Hodnota(*drevina, "DR_ZKR");
    }
    if (etaz)
        r[kEtaz] = etaz->ETAZ;
    return r;
}

// The row about an element that the other source lacks. The category,
// special-status and land rows of a stand carry their code as the group.
TRadekRozdilu Chybi(framework::TElement& e, const QString& chybiVe, const QString& spojka = QStringLiteral(" ve zdroji "))
{
    // Only rows about missing elements move the code: a TBezlesi with BZL 101 gives Skup 101 and
    // an empty Bzl. Rows from PorovnejVlastnosti use Misto directly and keep the code in its own
    // column.
    TRadekRozdilu r = Misto(e);
    for (const TPoleRozdilu kod : {kKtg, kZvlSt, kBzl, kJine, kOst})
        if (!r[kod].isEmpty()) {
            r[kSkup] = r[kod];
            r[kod].clear();
        }
    const QString predpona = dynamic_cast<TDilec*>(&e) ? QStringLiteral("Dílec ") : QString();
    r[kPoznamka] = predpona + korekce::CeleOznaceni(e) + spojka + chybiVe + QStringLiteral(" chybí.");
    return r;
}

using TDale = std::function<void(framework::TElement&, framework::TElement&)>;

// The counterpart in `jiny` of every element of `seznam`, in its order
// (nullptr when there is none). Names match with letter case ignored, and
// elements of one name pair up in their order: the first of a name with the
// first of that name on the other side, the second with the second (a
// storey may hold a species and its dead-standing part under one code).
std::vector<framework::TElement*> Protejsky(framework::TEntity& seznam, framework::TEntity& jiny)
{
    // Groups the other side by case-folded name; within one name the vector keeps the list order,
    // which the pairing by rank needs.
    std::unordered_map<QString, std::vector<framework::TElement*>> podleJmena;
    for (int i = 0; i < jiny.GetCount(); ++i)
        if (framework::TElement* e = jiny.GetElement(i))
            podleJmena[e->Name().toCaseFolded()].push_back(e);
    // Counts how many elements of each name have been met so far. With A, a, B against a, B the
    // first A takes a, the second a asks for index 1 and gets nullptr, and B takes B.
    std::unordered_map<QString, size_t> poradi;
    std::vector<framework::TElement*> protejsky;
    for (int i = 0; i < seznam.GetCount(); ++i) {
        framework::TElement* e = seznam.GetElement(i);
        framework::TElement* protejsek = nullptr;
        if (e) {
            const QString jmeno = e->Name().toCaseFolded();
            const size_t k = poradi[jmeno]++;
            if (const auto it = podleJmena.find(jmeno); it != podleJmena.end() && k < it->second.size())
                protejsek = it->second[k];
        }
        // A null element gets an entry too, so the result is as long as the list and Uroven can
        // index it by position.
        protejsky.push_back(protejsek);
    }
    return protejsky;
}

// One level: the elements of source 2 that source 1 lacks, then every
// element of source 1, compared with its match or reported.
void Uroven(framework::TEntity* m1, framework::TEntity* m2, const std::vector<TPorovnavanaVlastnost>& seznam,
            TTabulkaRozdilu& rozdily, const QString& nazev1, const QString& nazev2, const TDale& dale = {},
            const QString& spojka1 = QStringLiteral(" ve zdroji "))
{
    // When either list is absent the level ends without a row, whatever the other list holds.
    if (!m1 || !m2)
        return;
    // Pairing by rank gives the same pairs from either side, so an element reported in this pass
    // cannot turn up as a match in the second one.
    const std::vector<framework::TElement*> v1 = Protejsky(*m2, *m1);
    for (int i = 0; i < m2->GetCount(); ++i)
        if (framework::TElement* e2 = m2->GetElement(i); e2 && !v1[size_t(i)])
            rozdily.Pridej(Chybi(*e2, nazev1));
    const std::vector<framework::TElement*> v2 = Protejsky(*m1, *m2);
    for (int i = 0; i < m1->GetCount(); ++i) {
        framework::TElement* e1 = m1->GetElement(i);
        if (!e1)
            continue;
        framework::TElement* e2 = v2[size_t(i)];
        if (!e2) {
            // The missing element gets one row and its descendants none, because the descent below
            // runs for matched pairs only.
            rozdily.Pridej(Chybi(*e1, nazev2, spojka1));
            continue;
        }
        PorovnejVlastnosti(*e1, *e2, seznam, rozdily);
        // Levels without children pass no function; an empty std::function throws when it is
        // called, hence the test.
        if (dale)
            dale(*e1, *e2);
    }
}

// The cast is not checked at run time: T must be the element class of the list being walked. Each
// lambda in PorovnejOddeleni names the class of the list it is passed to.
template <class T>
T& Jako(framework::TElement& e)
{
    return static_cast<T&>(e);
}

} // namespace

// The entries stand in the order of TSkupina, since the settings find a group's description by the
// same index as its list. Sekce is also the key under which choices are stored: under a changed
// name Nacti would find none of them and switch the group's properties on.
const std::array<TPopisSkupiny, kSkupin>& PopisySkupin()
{
    static const std::array<TPopisSkupiny, kSkupin> k{{
        {"TLHCMoje", "LHC", "LHC", "LHC ", "Nenalezen typ TLHCMoje"},
        {"TOddeleniMoje", "Oddeleni", "Oddělení", "ODD ", "Nenalezen typ TOddeleniMoje."},
        {"TDilecMoje", "Dilec", "Dílec", "DIL ", "Nenalezen typ TDilecMoje."},
        {"TPorostMoje", "Porost", "Porost", "POR ", "Nenalezen typ TPorostMoje."},
        {"TPorostniSkupinaMoje", "PorostniSkupina", "Por.skupina", "PSK ", "Nenalezen typ TPorostniSkupinaMoje."},
        {"TEtazMoje", "Etaz", "Etáž", "ETAZ ", "Nenalezen typ TEtazMoje."},
        {"TDrevina", "Drevina", "Dřevina", "DR ", "Nenalezen typ TDrevina."},
        {"TPoskozeni", "Poskozeni", "Poškození", "POSK ", "Nenalezen typ TPoskozeni."},
        {"TZalesneni", "Zalesneni", "Zalesnění", "ZAL ", "Nenalezen typ  TZalesneni."},
        {"TKategorie1", "Kategorie", "Kategorie", "Ktg ", "Nenalezen typ  TKategorie1."},
        {"TZvlSt", "ZvlSt", "Zvl.stat.", "ZvlSt ", "Nenalezen typ  TZvlSt ."},
        {"TJinyPozemek", "JinyPozemek", "Jiný pozemek", "JP ", "Nenalezen typ TJinyPozemek ."},
        {"TBezlesi", "Bezlesi", "Bezlesí", "BZL ", "Nenalezen typ TBezlesi ."},
        {"TOstatni", "Ostatni", "Ostatní", "OST ", "Nenalezen typ TOstatni ."},
    }};
    return k;
}

// Entries start switched off, so a list that Nacti or the caller has not touched compares nothing.
// The order of the class's properties is kept and becomes the order of the difference rows of one
// element.
std::vector<TPorovnavanaVlastnost> VytvorSeznamVlastnosti(const framework::TVardoClass& trida)
{
    // The names are matched exactly, letter case included.
    static const std::set<QString> kVynechat{"Name", "RId", "Vazba", "KontrolaP0110", "PouzivatPlochuJakoVymeru",
                                             "PlochaDleP0110", "VymeraDleP0110", "Plocha0", "Vymera", "Plocha"};
    std::vector<TPorovnavanaVlastnost> seznam;
    for (int i = 1; i < trida.PropCount(); ++i) {
        const framework::TPropInfo* info = trida.GetPropInfo(i);
        if (!info->IsNeverStored() && !kVynechat.count(info->Name))
            seznam.push_back({info->Name, false});
    }
    return seznam;
}

// The classes must be registered before they are looked up. One that is not found leaves an empty
// list, so Nacti, Uloz and the comparison pass over its group without a test of their own, and its
// message goes to Chyby.
TNastaveniPorovnani::TNastaveniPorovnani()
{
    RegisterForestEntityClasses();
    for (int s = 0; s < kSkupin; ++s) {
        const TPopisSkupiny& popis = PopisySkupin()[size_t(s)];
        framework::TVardoClasses* registr = framework::ObjectClasses();
        framework::TVardoClass* trida = registr ? registr->FindClassDescription(QLatin1String(popis.Trida)) : nullptr;
        Nalezena[size_t(s)] = trida != nullptr;
        if (trida)
            Seznamy[size_t(s)] = VytvorSeznamVlastnosti(*trida);
        else
            Chyby << QString::fromUtf8(popis.Chyba);
    }
}

// The default ANO is what switches a missing key on. Each class has its own section, so a property
// name shared by two classes is switched separately in each. For example "ano" reads as on, "NE"
// or "1" as off.
void TNastaveniPorovnani::Nacti(const QString& ini)
{
    const platform::IniFile soubor(ini);
    for (int s = 0; s < kSkupin; ++s)
        for (TPorovnavanaVlastnost& v : Seznamy[size_t(s)])
            v.Porovnavat = soubor.ReadString(QLatin1String(PopisySkupin()[size_t(s)].Sekce), v.Jmeno, QStringLiteral("ANO")).toUpper() ==
                           QLatin1String("ANO");
}

void TNastaveniPorovnani::Uloz(const QString& ini) const
{
    // Each write rewrites the file: only the keys whose text changes are written.
    platform::IniFile soubor(ini);
    for (int s = 0; s < kSkupin; ++s)
        for (const TPorovnavanaVlastnost& v : Seznamy[size_t(s)]) {
            const QString sekce = QLatin1String(PopisySkupin()[size_t(s)].Sekce);
            const QString hodnota = v.Porovnavat ? QStringLiteral("ANO") : QStringLiteral("NE");
            // The stored text is compared exactly here, unlike in Nacti: "ano" counts as on there
            // but is rewritten as "ANO". A missing key is written even when its value equals the
            // default, so after saving the file lists each property of the classes found.
            if (!soubor.ValueExists(sekce, v.Jmeno) || soubor.ReadString(sekce, v.Jmeno) != hodnota)
                soubor.WriteString(sekce, v.Jmeno, hodnota);
        }
}

// The constructor and destructor are defined here because the header only declares TTable and
// TWriteBatch, and unique_ptr needs the complete types to delete them.
TTabulkaRozdilu::TTabulkaRozdilu() = default;
TTabulkaRozdilu::~TTabulkaRozdilu() = default;

bool TTabulkaRozdilu::Vytvor(const QString& adresar, QString& chyba)
{
    // Starting anew drops the rows in memory as well, so Radky and the new empty file agree from
    // the beginning.
    Radky.clear();
    tabulka_ = std::make_unique<platform::db::TTable>();
    tabulka_->SetDatabaseName(adresar);
    tabulka_->SetTableName(QStringLiteral("Rozdily.DB"));
    try {
        if (tabulka_->Exists())
            tabulka_->DeleteTable();
        for (int i = 0; i < 17; ++i)
            tabulka_->FieldDefs().Add(QLatin1String(kPole[i]),
                                      i == kOdd ? platform::db::TFieldType::ftInteger : platform::db::TFieldType::ftString, kDelky[i]);
        tabulka_->CreateTable();
        tabulka_->Open();
        // The rows go to the file at once when the comparison ends, not row by row.
        davka_ = std::make_unique<platform::db::TWriteBatch>(tabulka_->FilePath());
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku rozdílů Rozdily.DB nelze vytvořit v adresáři %1: %2").arg(adresar, QString::fromUtf8(e.what()));
        // Without the table the object still collects: Pridej then only adds to Radky, and Soubor
        // returns an empty string.
        tabulka_.reset();
        return false;
    }
    return true;
}

QString TTabulkaRozdilu::Soubor() const { return tabulka_ ? tabulka_->FilePath() : QString(); }

void TTabulkaRozdilu::Pridej(const TRadekRozdilu& radek)
{
    // The row is kept whole here; the cut to the column widths below concerns the file only. A
    // value of 300 characters stays complete in Radky and gets its first 250 in the table.
    Radky.push_back(radek);
    if (!tabulka_)
        return;
    // Empty texts are skipped, so their fields stay unset in the new record. The compartment
    // number has width 0 and is cut at 20 instead, as left(0) would turn "12" into an empty text.
    tabulka_->Append();
    // The fields were defined in the order of kPole.
    for (int i = 0; i < 17; ++i)
        if (!radek[size_t(i)].isEmpty())
            tabulka_->Fields(i).SetAsString(radek[size_t(i)].left(kDelky[i] > 0 ? kDelky[i] : 20));
    tabulka_->Post();
}

bool TTabulkaRozdilu::Zapis(QString& chyba)
{
    // With no batch there is nothing to commit, which counts as success. This is also what a
    // second call meets after the rows were written.
    if (!davka_)
        return true;
    try {
        // Moving the batch into a local ends its life with this block, whether Commit returns or
        // throws, so one batch is committed at most once.
        const std::unique_ptr<platform::db::TWriteBatch> davka = std::move(davka_);
        davka->Commit();
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku rozdílů %1 nelze zapsat: %2").arg(QDir::toNativeSeparators(Soubor()), QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void KontrolaPoliTabulek(platform::db::TTable& prvni, platform::db::TTable& druha, TTabulkaRozdilu& rozdily)
{
    // Reports the fields of `a` that `b` lacks, under the file name of `b`. Fields are looked up
    // by name alone; a different type or width gives no row.
    const auto chybejici = [&](platform::db::TTable& a, platform::db::TTable& b) {
        for (int i = 0; i < a.FieldCount(); ++i)
            if (!b.FindField(a.Fields(i).FieldName())) {
                TRadekRozdilu r;
                r[kPoznamka] = QStringLiteral("V tabulce ") + QFileInfo(b.FilePath()).fileName() + QStringLiteral(" chybí pole ") +
                               a.Fields(i).FieldName();
                rozdily.Pridej(r);
            }
    };
    // The check is one-sided, so it runs in both directions.
    chybejici(prvni, druha);
    chybejici(druha, prvni);
}

void PorovnejTabulkyAdresaru(const QString& prvni, const QString& druhy, TTabulkaRozdilu& rozdily)
{
    const auto tabulky = [](const QString& adresar) {
        return QDir(adresar).entryList({QStringLiteral("*.DB"), QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    };
    const auto otevri = [](const QString& adresar, const QString& jmeno) {
        auto t = std::make_unique<platform::db::TTable>();
        t->SetDatabaseName(adresar);
        t->SetTableName(jmeno);
        t->SetReadOnly(true);
        t->Open();
        return t;
    };
    const auto chybi = [&](const QString& jmeno, const QString& adresar) {
        TRadekRozdilu r;
        r[kPoznamka] = QStringLiteral("Tabulka \"%1\" chybí v adresáři %2").arg(jmeno, adresar);
        rozdily.Pridej(r);
    };
    // The names of the second directory are listed once and serve both passes: the search for a
    // match here and the tables missing from the first directory at the end.
    const QStringList v2 = tabulky(druhy);
    for (const QString& jmeno : tabulky(prvni)) {
        if (!v2.contains(jmeno, Qt::CaseInsensitive)) {
            chybi(jmeno, druhy);
            continue;
        }
        // Opening or reading may throw. The failure becomes a row of its own and the loop goes on,
        // so one unreadable table does not end the comparison of the others.
        try {
            auto a = otevri(prvni, jmeno);
            auto b = otevri(druhy, jmeno);
            KontrolaPoliTabulek(*a, *b, rozdily);
        } catch (const std::exception& e) {
            TRadekRozdilu r;
            r[kPoznamka] = QStringLiteral("Tabulku %1 nelze porovnat: %2").arg(jmeno, QString::fromUtf8(e.what()));
            rozdily.Pridej(r);
        }
    }
    // The second pass only reports absences; tables present in both directories were compared
    // above.
    const QStringList v1 = tabulky(prvni);
    for (const QString& jmeno : v2)
        if (!v1.contains(jmeno, Qt::CaseInsensitive))
            chybi(jmeno, prvni);
}

void PorovnejVlastnosti(framework::TElement& e1, framework::TElement& e2, const std::vector<TPorovnavanaVlastnost>& seznam,
                        TTabulkaRozdilu& rozdily)
{
    // The rows take their location from `e1`, so `e2` must be its counterpart for them to describe
    // both.
    const framework::TClassInfo& trida = e1.ClassInfo();
    const bool stejnaTrida = &trida == &e2.ClassInfo();
    for (const TPorovnavanaVlastnost& v : seznam) {
        if (!v.Porovnavat)
            continue;
        // The lookup by name is repeated only when the class changes; within one level it is
        // reused from element to element. The result is stored through mutable members of a const
        // list, so two comparisons must not use one list at the same time.
        if (v.Trida != &trida) {
            v.Trida = &trida;
            v.Info = trida.FindPropInfo(v.Jmeno);
        }
        // Equal raw values give equal texts: only a difference is formatted,
        // from the values read, each read once.
        std::optional<std::pair<QString, QString>> texty;
        // Raw values are compared only when both elements have the same class, because the
        // looked-up Info belongs to the class of `e1` and must not be applied to another one.
        if (stejnaTrida && v.Info && v.Info->CanRead()) {
            try {
                const framework::TPropValue a = framework::GetPropValue(e1, *v.Info);
                const framework::TPropValue b = framework::GetPropValue(e2, *v.Info);
                if (a == b)
                    continue;
                texty.emplace(framework::PropValueText(*v.Info, a), framework::PropValueText(*v.Info, b));
            } catch (...) {
                // the texts below tell the error as the property shows it
            }
        }
        // Reached for different classes, for a property that is unknown or not readable, and after
        // an exception above. An unknown property gives an empty text for `e1`, and for `e2` too
        // when the classes agree, so it makes no row; with different classes `e2` is asked by
        // name.
        if (!texty)
            texty.emplace(v.Info ? framework::GetPropInfoText(&e1, *v.Info) : QString(),
                          stejnaTrida ? (v.Info ? framework::GetPropInfoText(&e2, *v.Info) : QString())
                                      : e2.GetPropertyAsString(v.Jmeno));
        const auto& [h1, h2] = *texty;
        // Different raw values may still be shown as the same text, and the text decides.
        if (h1 == h2)
            continue;
        TRadekRozdilu r = Misto(e1);
        r[kVlastnost] = v.Jmeno;
        r[kHodnota1] = h1;
        r[kHodnota2] = h2;
        rozdily.Pridej(r);
    }
}

void PorovnejOddeleni(TOddeleni& o1, TOddeleni& o2, const TNastaveniPorovnani& n, TTabulkaRozdilu& rozdily,
                      const QString& nazev1, const QString& nazev2)
{
    const auto& s = n.Seznamy;
    PorovnejVlastnosti(o1, o2, s[kSkOddeleni], rozdily);
    // Binds the property list of the group and both source names, so the lambdas below state only
    // the two lists, the group and the next step down.
    const auto uroven = [&](framework::TEntity* m1, framework::TEntity* m2, int skupina, const TDale& dale = {},
                            const QString& spojka = QStringLiteral(" ve zdroji ")) {
        Uroven(m1, m2, s[size_t(skupina)], rozdily, nazev1, nazev2, dale, spojka);
    };
    // The steps are defined from the deepest level up, since each captures the one below by
    // reference. They stay valid because the whole walk runs inside this function.
    const TDale drevina = [&](framework::TElement& a, framework::TElement& b) {
        uroven(Jako<TDrevina>(a).PoskozeniMN(), Jako<TDrevina>(b).PoskozeniMN(), kSkPoskozeni);
    };
    const TDale etaz = [&](framework::TElement& a, framework::TElement& b) {
        uroven(Jako<TEtaz>(a).GetDrevinaMN(), Jako<TEtaz>(b).GetDrevinaMN(), kSkDrevina, drevina);
        uroven(Jako<TEtaz>(a).GetZalesneniMN(), Jako<TEtaz>(b).GetZalesneniMN(), kSkZalesneni);
    };
    const TDale skupina = [&](framework::TElement& a, framework::TElement& b) {
        uroven(Jako<TPorostniSkupina>(a).GetEtazMN(), Jako<TPorostniSkupina>(b).GetEtazMN(), kSkEtaz, etaz);
    };
    // The order of these calls is the order of the rows of one stand: categories, special status
    // and the land rows first, then the stand groups with everything below them.
    const TDale porost = [&](framework::TElement& a, framework::TElement& b) {
        auto& p1 = Jako<TPorost>(a);
        auto& p2 = Jako<TPorost>(b);
        uroven(p1.GetKategorie1MN(), p2.GetKategorie1MN(), kSkKategorie);
        uroven(p1.GetZvlStMN(), p2.GetZvlStMN(), kSkZvlSt);
        uroven(p1.GetBezlesiMN(), p2.GetBezlesiMN(), kSkBezlesi);
        uroven(p1.GetJinyPozemekMN(), p2.GetJinyPozemekMN(), kSkJinyPozemek);
        uroven(p1.GetOstatniMN(), p2.GetOstatniMN(), kSkOstatni);
        uroven(p1.GetPorostniSkupinaMN(), p2.GetPorostniSkupinaMN(), kSkSkupina, skupina);
    };
    const TDale dilec = [&](framework::TElement& a, framework::TElement& b) {
        uroven(Jako<TDilec>(a).GetPorostMN(), Jako<TDilec>(b).GetPorostMN(), kSkPorost, porost,
               QStringLiteral(" kkk1 ve zdroji "));
    };
    // Starts the descent: each matched subcompartment is walked to the bottom before the next one
    // is taken.
    uroven(o1.DilecMN(), o2.DilecMN(), kSkDilec, dilec);
}

namespace {

// The comparison, its rows appended to `rozdily` (not yet written).
TVysledek PorovnejCelky(const TPorovnani& p, const TNastaveniPorovnani& nastaveni, TTabulkaRozdilu& rozdily,
                        QString& nazev1, QString& nazev2, const TPrubeh& prubeh)
{
    // Refused before anything is opened; `nazev1` and `nazev2` are then left as the caller passed
    // them.
    if (StejnyAdresar(p.Zdroj1, p.Zdroj2))
        return Neuspech(kSpatnyVstup, kStejnyAdresarPorovnani);
    TVysledek v;
    // When a source cannot be opened the pointer is null and `v` is returned as OtevriZdroj left
    // it. The same `v` goes to both calls and later gathers the messages of the reading.
    std::unique_ptr<TLesniCelek> c1 =
        OtevriZdroj(p.Zdroj1, {kZdrojParadox98}, p.AdresarProgramu, p.AdresarCiselniku, prubeh, v);
    if (!c1)
        return v;
    std::unique_ptr<TLesniCelek> c2 =
        OtevriZdroj(p.Zdroj2, {kZdrojParadox98}, p.AdresarProgramu, p.AdresarCiselniku, prubeh, v);
    if (!c2)
        return v;
    nazev1 = c1->ZdrojNazev();
    nazev2 = c2->ZdrojNazev();
    PorovnejTabulkyAdresaru(p.Zdroj1, p.Zdroj2, rozdily);

    // The loop below is a merge of two sequences and needs both sources to hand out compartments
    // in ascending number; a null pointer marks the end of one.
    TOddeleni* a = c1->NactiDalsiOddeleni(v.Zpravy);
    TOddeleni* b = c2->NactiDalsiOddeleni(v.Zpravy);
    const auto chybi = [&](TOddeleni& o, const QString& zdroj) {
        TRadekRozdilu r;
        r[kOdd] = QString::number(o.ODD);
        r[kPoznamka] = QStringLiteral("Oddělení %1 ve zdroji %2 zcela chybí.").arg(o.ODD).arg(zdroj);
        rozdily.Pridej(r);
    };
    // With 1, 3 in the first source and 1, 2, 3 in the second, 1 is compared, then 2 is below 3,
    // so it is reported missing from the first source and only the second one advances, and then 3
    // meets 3.
    while (a || b) {
        if (a && b && a->ODD == b->ODD) {
            if (prubeh)
                prubeh(QStringLiteral("Porovnávám oddělení %1").arg(a->ODD));
            PorovnejOddeleni(*a, *b, nastaveni, rozdily, nazev1, nazev2);
            // Counts the compartments compared, not those that one source lacks.
            ++v.Oddeleni;
            a = c1->NactiDalsiOddeleni(v.Zpravy);
            b = c2->NactiDalsiOddeleni(v.Zpravy);
        } else if (b && (!a || b->ODD < a->ODD)) {
            chybi(*b, nazev1);
            b = c2->NactiDalsiOddeleni(v.Zpravy);
        } else {
            // Here `a` is never null: either `b` has run out, or both exist and `a` has the lower
            // number.
            chybi(*a, nazev2);
            a = c1->NactiDalsiOddeleni(v.Zpravy);
        }
    }
    // Compartments that either source counts as not read turn the result into a failure carrying
    // the collected messages. The rows found so far stay in `rozdily`.
    if (c1->PocetNenactenychOddeleni() + c2->PocetNenactenychOddeleni() > 0)
        return Neuspech(kSelhalo, v.Zpravy.join(QLatin1Char('\n')));
    return v;
}

} // namespace

TVysledek PorovnejZdroje(const TPorovnani& p, const TNastaveniPorovnani& nastaveni, TTabulkaRozdilu& rozdily,
                         QString& nazev1, QString& nazev2, const TPrubeh& prubeh)
{
    const TVysledek v = PorovnejCelky(p, nastaveni, rozdily, nazev1, nazev2, prubeh);
    // Whatever the comparison found is written, also when it ended early.
    QString chyba;
    // A failed write replaces the result of the comparison, even a successful one, because the
    // table would not hold the rows.
    if (!rozdily.Zapis(chyba))
        return Neuspech(kSelhalo, chyba);
    return v;
}

} // namespace ostrapa
