#include "programs/quindar/xml/nacitani.h"

#include "forest/model/landrows.h"
#include "forest/model/pripravaxml.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"
#include "unit/core/lesnicelek.h"
#include "unit/core/ulozenicelku.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace quindar {

namespace {

using framework::TElement;

QString Oznaceni(TElement& prvek)
{
    const QString cele = prvek.HasProperty(QStringLiteral("CeleOznaceni"))
                             ? prvek.GetPropertyAsString(QStringLiteral("CeleOznaceni"))
                             : QString();
    return cele;
}

// The list an element of that name goes into, its entity's class, the
// attribute that names its entity and the message of a failure.
struct TClen {
    const char* Jmeno;
    const framework::TClassInfo& (*Trida)();
    const char* Oznaceni;
    const char* Chyba;
};
constexpr TClen kClenove[] = {
    {"DIL", &forest::TDilec::StaticClass, "DIL", "chyba při načítání dilce: "},
    {"POR", &forest::TPorost::StaticClass, "POR", "chyba při načítání porostu: "},
    {"KAT", &forest::TKategorie1::StaticClass, "KATEGORIE", "chyba při načítání kategorie: "},
    {"PSK", &forest::TPorostniSkupina::StaticClass, "PSK", "chyba při načítání  por.skupiny: "},
    {"ETZ", &forest::TEtaz::StaticClass, "ETAZ", "chyba při načítání Etaze: "},
    {"DRV", &forest::TDrevina::StaticClass, "DR_ZKR", "chyba při načítání dreviny: "},
    {"POS", &forest::TPoskozeni::StaticClass, "DR_ZKR", "chyba při načítání poškození: "},
    {"ZAL", &forest::TZalesneni::StaticClass, "DR_ZAL", "chyba při načítání zalesnení: "},
    {"BZL", &forest::TBezlesi::StaticClass, "BZL", "chyba při načítání bezlesí: "},
    {"JP", &forest::TJinyPozemek::StaticClass, "JP", "chyba při načítání jiného pozemku: "},
    {"OP", &forest::TOstatni::StaticClass, "OST", "chyba při načítání ostatního pozemku: "},
};

const TClen* Clen(const QString& jmeno)
{
    for (const TClen& c : kClenove)
        if (jmeno == QLatin1String(c.Jmeno))
            return &c;
    return nullptr;
}

// The class of the entity an element of that name fills; nullptr for the
// elements whose data the import does not take.
const framework::TClassInfo* TridaPrvku(const QString& jmeno)
{
    if (jmeno == QLatin1String("LHC"))
        return &forest::TLHC::StaticClass();
    if (jmeno == QLatin1String("ODD"))
        return &forest::TOddeleni::StaticClass();
    const TClen* clen = Clen(jmeno);
    return clen ? &clen->Trida() : nullptr;
}

// The property an attribute is set into: attribute + "_XML" when the class
// has it, else the attribute's own name (nullptr: passed over).
const framework::TPropInfo* VlastnostAtributu(const framework::TClassInfo& trida, const QString& atribut)
{
    const framework::TPropInfo* vlastnost = trida.FindPropInfo(atribut + QStringLiteral("_XML"));
    return vlastnost ? vlastnost : trida.FindPropInfo(atribut);
}

enum class TCislo { Neni, Cele, Cele64, Desetinne };

TCislo CisloDruhu(const framework::TPropInfo& vlastnost)
{
    switch (vlastnost.Kind) {
    case framework::TTypeKind::tkInteger:
        return TCislo::Cele;
    case framework::TTypeKind::tkInt64:
        return TCislo::Cele64;
    case framework::TTypeKind::tkFloat:
        return TCislo::Desetinne;
    default:
        return TCislo::Neni;
    }
}

// The number an attribute's value must be: the kind of the property it
// reaches, or for an exchange form held as text (PSK_P_XML, ZAL_P_xml) the
// kind of the stored value of the attribute's own name that it stands for.
TCislo CisloAtributu(const framework::TClassInfo& trida, const QString& atribut)
{
    const framework::TPropInfo* vlastnost = VlastnostAtributu(trida, atribut);
    if (!vlastnost)
        return TCislo::Neni;
    const TCislo druh = CisloDruhu(*vlastnost);
    if (druh != TCislo::Neni || vlastnost->Name.compare(atribut, Qt::CaseInsensitive) == 0)
        return druh;
    const framework::TPropInfo* ulozena = trida.FindPropInfo(atribut);
    return ulozena ? CisloDruhu(*ulozena) : TCislo::Neni;
}

// The decimals the unit holds: below kNejvetsiDesetinne, so that the
// finest step the exchange writes (kDesetinnychMist decimals) stays exact
// and the unit's rounding to hundredths holds it.
constexpr double kNejvetsiDesetinne = 1e9;
constexpr int kDesetinnychMist = 4;

// Why a value is not the number it must be; empty when it is one.
QString ChybaCisla(const QString& hodnota, TCislo druh)
{
    // The whole text is the number: "$" alone would also take a final line
    // break ("5&#10;").
    static const QRegularExpression cele(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+")));
    static const QRegularExpression desetinne(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]+(\\.[0-9]+)?")));
    if (hodnota.isEmpty() || druh == TCislo::Neni)
        return {};
    if (hodnota.startsWith(QLatin1Char('-')) && ChybaCisla(hodnota.mid(1), druh).isEmpty())
        return QStringLiteral("je záporná");
    if (druh == TCislo::Desetinne) {
        if (!desetinne.match(hodnota).hasMatch())
            return QStringLiteral("není desetinné číslo (číslice, desetinná tečka)");
        const double x = hodnota.toDouble();
        if (!(x < kNejvetsiDesetinne))
            return QStringLiteral("je mimo rozsah desetinného čísla (méně než %1)").arg(qint64(kNejvetsiDesetinne));
        if (x > 0 && platform::RoundHalfAwayFromZeroTo(x, kDesetinnychMist) == 0)
            return QStringLiteral("se na %1 desetinná místa zaokrouhlí na nulu").arg(kDesetinnychMist);
        return {};
    }
    if (!cele.match(hodnota).hasMatch())
        return QStringLiteral("není celé číslo");
    const qint64 nejvice = druh == TCislo::Cele ? std::numeric_limits<qint32>::max() : std::numeric_limits<qint64>::max();
    bool ok = false;
    const qulonglong n = hodnota.toULongLong(&ok);
    return ok && n <= qulonglong(nejvice) ? QString() : QStringLiteral("je mimo rozsah celého čísla (nejvýše %1)").arg(nejvice);
}

// The stand group's area and the least the set stores of it (a smaller
// one leaves the group at the area it starts with).
const QString kPlochaSkupiny = QStringLiteral("PSK_P");
constexpr double kNejmensiPlochaSkupiny = 0.001;

// Why a stand group's area (a decimal number, or empty) is none the set
// can store; empty when it is one.
QString ChybaPlochySkupiny(const QString& hodnota)
{
    if (hodnota.trimmed().isEmpty())
        return QStringLiteral("je prázdná, porostní skupina musí mít výměru");
    if (hodnota.toDouble() <= kNejmensiPlochaSkupiny)
        return QStringLiteral("není větší než %1 ha, nejmenší výměra, kterou sada uloží").arg(kNejmensiPlochaSkupiny);
    return {};
}

// The attribute that names the entity of an element (empty: none): OP is
// named by OST, by OP when it has no OST.
QString AtributOznaceni(const QString& jmeno, framework::TStringListElement& atributy)
{
    if (jmeno == QLatin1String("ODD"))
        return jmeno;
    const TClen* clen = Clen(jmeno);
    if (!clen)
        return {};
    if (jmeno == QLatin1String("OP") && atributy.FindItem(QStringLiteral("OST")) == nullptr)
        return QStringLiteral("OP");
    return QLatin1String(clen->Oznaceni);
}

forest::TLesniMnozina* SeznamClena(forest::TLHC& lhc, const QString& jmeno)
{
    if (jmeno == QLatin1String("DIL"))
        return lhc.AktualniOddeleniVzdy()->DilecMN();
    if (jmeno == QLatin1String("POR"))
        return lhc.AktualniDilecVzdy()->GetPorostMN();
    if (jmeno == QLatin1String("KAT"))
        return lhc.AktualniPorostVzdy()->GetKategorie1MN();
    if (jmeno == QLatin1String("PSK"))
        return lhc.AktualniPorostVzdy()->GetPorostniSkupinaMN();
    if (jmeno == QLatin1String("ETZ"))
        return lhc.AktualniPorostniSkupinaVzdy()->GetEtazMN();
    if (jmeno == QLatin1String("DRV"))
        return lhc.AktualniEtazVzdy()->GetDrevinaMN();
    if (jmeno == QLatin1String("POS"))
        return lhc.AktualniDrevinaVzdy()->PoskozeniMN();
    if (jmeno == QLatin1String("ZAL"))
        return lhc.AktualniEtazVzdy()->GetZalesneniMN();
    if (jmeno == QLatin1String("BZL"))
        return lhc.AktualniPorostVzdy()->GetBezlesiMN();
    if (jmeno == QLatin1String("JP"))
        return lhc.AktualniPorostVzdy()->GetJinyPozemekMN();
    return lhc.AktualniPorostVzdy()->GetOstatniMN();
}

} // namespace

void KontrolujCisla(const QString& jmeno, framework::TStringListElement& atributy, const QString& soubor, int radek)
{
    const framework::TClassInfo* trida = TridaPrvku(jmeno);
    if (!trida)
        return;
    // A damage row has no designation of its own: the writer leaves its
    // DR_ZKR empty.
    const QString oznaceni = jmeno == QLatin1String("POS") ? QString() : AtributOznaceni(jmeno, atributy);
    bool plochaSkupiny = false;
    for (int i = 0; i < atributy.GetCount(); ++i) {
        const QString atribut = atributy.GetItemName(i);
        const QString hodnota = atributy.GetValue(i);
        const bool jePlochaSkupiny =
            jmeno == QLatin1String("PSK") && atribut.compare(kPlochaSkupiny, Qt::CaseInsensitive) == 0;
        plochaSkupiny = plochaSkupiny || jePlochaSkupiny;
        if (!oznaceni.isEmpty() && atribut.compare(oznaceni, Qt::CaseInsensitive) == 0 && hodnota.trimmed().isEmpty())
            throw std::runtime_error(QStringLiteral("Soubor %1 obsahuje prázdné označení (řádek %2, prvek %3, atribut %4).")
                                         .arg(soubor)
                                         .arg(radek)
                                         .arg(jmeno, atribut)
                                         .toStdString());
        QString chyba = ChybaCisla(hodnota, CisloAtributu(*trida, atribut));
        if (chyba.isEmpty() && jePlochaSkupiny)
            chyba = ChybaPlochySkupiny(hodnota);
        if (!chyba.isEmpty())
            throw std::runtime_error(QStringLiteral("Soubor %1 obsahuje chybné číslo (řádek %2, prvek %3, atribut %4): "
                                                    "hodnota \"%5\" %6.")
                                         .arg(soubor)
                                         .arg(radek)
                                         .arg(jmeno, atribut, hodnota, chyba)
                                         .toStdString());
    }
    // A stand group's area is what the set cannot do without: a group the
    // file gives none would be stored with the area a new group starts with.
    if (jmeno == QLatin1String("PSK") && !plochaSkupiny)
        throw std::runtime_error(QStringLiteral("Soubor %1 neuvádí výměru porostní skupiny (řádek %2, prvek %3, atribut %4).")
                                     .arg(soubor)
                                     .arg(radek)
                                     .arg(jmeno, kPlochaSkupiny)
                                     .toStdString());
}

void NactiAtributy(TElement& prvek, framework::TStringListElement& atributy)
{
    const framework::TClassInfo& trida = prvek.ClassInfo();
    // A stand's owner name adds the owner the code lists lack under the
    // stand's kind and code: it is set after every other attribute, the
    // kind (written after the name) among them.
    const auto jeMajitel = [](const framework::TPropInfo& v) {
        return v.Name.compare(QLatin1String("MAJ_NAZ_xml"), Qt::CaseInsensitive) == 0;
    };
    QList<std::pair<int, const framework::TPropInfo*>> poradi, majitele;
    for (int i = 0; i < atributy.GetCount(); ++i)
        if (const framework::TPropInfo* vlastnost = VlastnostAtributu(trida, atributy.GetItemName(i)))
            (jeMajitel(*vlastnost) ? majitele : poradi).append({i, vlastnost});
    poradi += majitele;
    for (const auto& [i, vlastnost] : poradi) {
        const QString hodnota = atributy.GetValue(i);
        // An empty number is no value: passed over as an absent attribute
        // (so is an empty owner name: no owner to add).
        if (hodnota.isEmpty() && (CisloDruhu(*vlastnost) != TCislo::Neni || jeMajitel(*vlastnost)))
            continue;
        try {
            framework::WritePropInfoText(prvek, *vlastnost, hodnota);
        } catch (...) {
            const QString oznaceni = Oznaceni(prvek);
            platform::Ui().Warn(QStringLiteral("Do vlastnosti \"%1\" prvku %2 nejde načíst hodnota \"%3\".")
                                    .arg(vlastnost->Name,
                                         oznaceni.isEmpty() ? QStringLiteral("jménem \"%1\"").arg(prvek.Name())
                                                            : QStringLiteral("označení \"%1\"").arg(oznaceni),
                                         hodnota));
        }
    }
}

TNacitaniXML::TNacitaniXML(forest::TLesniCelek& celek, QSet<qint32> ulozena, forest::TUlozeniCelku& ulozeni,
                           std::function<void(const QString&)> hlaseni)
    : celek_(celek), ulozeni_(ulozeni), ulozena_(std::move(ulozena)), hlaseni_(std::move(hlaseni))
{
}

void TNacitaniXML::Hlas(const QString& text)
{
    if (hlaseni_)
        hlaseni_(text);
    else
        platform::Ui().Warn(text);
}

void TNacitaniXML::Prvek(const QString& jmeno, framework::TStringListElement& atributy, int hloubka)
{
    if (preskakovana_ >= 0) {
        if (hloubka > preskakovana_)
            return;
        preskakovana_ = -1;
    }
    if (jmeno == QLatin1String("LHC"))
        NactiLHC(atributy);
    else if (jmeno == QLatin1String("ODD"))
        NactiOddeleni(atributy, hloubka);
    else if (Clen(jmeno))
        NactiClen(jmeno, atributy);
}

void TNacitaniXML::NactiLHC(framework::TStringListElement& atributy)
{
    forest::TLHC& lhc = *celek_.LHC();
    NactiAtributy(lhc, atributy);
    lhc.SetRId(1);
    QString chyba;
    if (!ulozeni_.UlozHlavicku(chyba))
        throw std::runtime_error(chyba.toStdString());
}

bool TNacitaniXML::UlozDrzene(QString& chyba)
{
    forest::TOddeleni* oddeleni = drzene_;
    drzene_ = nullptr;
    if (!oddeleni)
        return true;
    if (!ulozeni_.UlozOddeleni(*oddeleni, chyba))
        return false;
    ulozena_.insert(oddeleni->ODD);
    return true;
}

void TNacitaniXML::NactiOddeleni(framework::TStringListElement& atributy, int hloubka)
{
    QString chyba;
    if (!UlozDrzene(chyba))
        throw std::runtime_error(chyba.toStdString());
    const QString text = atributy.GetValueByName(QStringLiteral("ODD")).trimmed();
    const qint32 cislo = text.toInt();
    if (ulozena_.contains(cislo)) {
        // A compartment the set holds is not appended a second time.
        Hlas(QStringLiteral("Oddělení %1 ve zdroji již je, nebylo načteno.").arg(cislo));
        preskakovana_ = hloubka;
        return;
    }
    forest::TOddeleniMN* seznam = celek_.LHC()->GetOddeleniMN();
    seznam->SetNovyPrvekVzdy(text);
    auto* oddeleni = seznam->Aktualni<forest::TOddeleni>();
    if (!oddeleni)
        return;
    NactiAtributy(*oddeleni, atributy);
    drzene_ = oddeleni;
}

void TNacitaniXML::NactiClen(const QString& jmeno, framework::TStringListElement& atributy)
{
    const TClen* clen = Clen(jmeno);
    forest::TLHC& lhc = *celek_.LHC();
    if (!drzene_ && jmeno != QLatin1String("DIL"))
        lhc.AktualniOddeleniVzdy();
    forest::TLesniMnozina* seznam = SeznamClena(lhc, jmeno);
    seznam->SetNovyPrvekVzdy(atributy.GetValueByName(AtributOznaceni(jmeno, atributy)).trimmed());
    TElement* prvek = seznam->AktualniPrvek();
    if (!prvek)
        return;
    if (!drzene_)
        drzene_ = lhc.GetOddeleni();
    try {
        NactiAtributy(*prvek, atributy);
    } catch (const std::exception&) {
        Hlas(QLatin1String(clen->Chyba) + Oznaceni(*prvek));
        return;
    }
    if (auto* drevina = dynamic_cast<forest::TDrevina*>(prvek)) {
        try {
            forest::DopocitejUdaje(*drevina);
        } catch (const std::exception&) {
            Hlas(QStringLiteral("chyba při dopořítávání údajů dreviny: ") + Oznaceni(*prvek));
        }
    } else if (jmeno == QLatin1String("ZAL")) {
        DopocitejZalesneni(*prvek);
    }
}

void TNacitaniXML::DopocitejZalesneni(TElement& radek)
{
    auto* zalesneni = dynamic_cast<forest::TZalesneni*>(&radek);
    forest::TEtaz* etaz = zalesneni ? zalesneni->OwnerEtaz() : nullptr;
    if (!etaz)
        return;
    const auto kroky = [&] {
        if (zalesneni->ZAL_P < 0.0001) {
            const double plocha = platform::ParseNumber(etaz->GetPropertyAsString(QStringLiteral("ZAL_P_Zevlo")));
            zalesneni->SetPropertyAsString(
                QStringLiteral("ZAL_P"),
                platform::FormatGeneral(std::round(plocha * zalesneni->ZAL_DR_P - 0.00001) / 100));
        }
        // A row that carries its own kind keeps it (a storey may plant one
        // species in another way than the rest).
        if (zalesneni->ZAL_DRUH.trimmed().isEmpty())
            zalesneni->ZAL_DRUH = etaz->GetPropertyAsString(QStringLiteral("ZAL_DRUH"));
        forest::DorovnejPlochyZalesneni(*etaz);
    };
    try {
        kroky();
    } catch (const std::exception&) {
        Hlas(QStringLiteral("chyba při dopočítávání zalesnění: ") + Oznaceni(radek));
        kroky();
    }
}

bool TNacitaniXML::UlozPosledni(QString& chyba) { return UlozDrzene(chyba); }

} // namespace quindar
