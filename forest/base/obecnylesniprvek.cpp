#include "forest/base/obecnylesniprvek.h"

#include "forest/base/lesnimnozina.h"
#include "forest/base/sluzby.h"
#include "forest/base/vlastnosti.h"

#include "framework/kernel/classcast.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "platform/text/rounding.h"
#include "platform/ui/interaction.h"

namespace forest {

using framework::TClassRef;
using framework::TElement;
using framework::TEntity;

VARDO_DESCRIBE(TObecnyLesniPrvek)
{
    c.String("Puvodni_oznaceni", &Self::Puvodni_oznaceni_).NotStored();
    c.Integer("RId", &Self::RId_);
    c.Integer("Vazba", &Self::Vazba_);
    c.Boolean("BylNoveVytvoren", &Self::BylNoveVytvoren).NotStored();
    c.Boolean("BylEditovan", &Self::BylEditovan_, &Self::SetBylEditovan).NotStored();
    c.Boolean("BylEditovanNeboNoveVytvorenRekurz", &Self::BylEditovanNeboNoveVytvorenRekurz).NotStored();
    c.Boolean("MaSmazany", &Self::GetMaSmazany).NotStored();
    c.Boolean("MaSmazanyRekurz", &Self::GetMaSmazanyRekurz).NotStored();
    c.Object("Ciselnik", &Self::GetCiselnik).NotStored().TypeName(kTridaCiselniku).Info().RefClassOf =
        &TridaCiselnikuNeboZaklad;
    c.Object("ciselVardoOwnEnt", &Self::GetciselVardoOwnEnt).NotStored();
    c.Object("LHCOwnEnt", &Self::GetLHCOwnEnt).NotStored();
    c.Integer("LHC_KODOwnEnt", &Self::GetLHC_KODOwnEnt).NotStored();
    c.Object("SeznamExportStandard", &Self::GetSeznamExportStandard).NotStored().TypeName(kTridaSeznamuPolozek)
        .Info().RefClassOf = &TridaSeznamuPolozekNeboZaklad;
}

// Change kinds.

QString TypZmenyNaText(quint8 typ)
{
    switch (typ) {
    case 0:
        return QStringLiteral("nezmenilse");
    case 1:
        return QStringLiteral("bylNoveZaveden");
    case 2:
        return QStringLiteral("BudeSmazan");
    default:
        return {};
    }
}

quint8 TextNaTypZmeny(const QString& text)
{
    const QString lower = text.toLower();
    if (lower == QLatin1String("budesmazan"))
        return 2;
    if (lower == QLatin1String("bylnovezaveden"))
        return 1;
    if (lower == QLatin1String("nezmenilse"))
        return 0;
    platform::Ui().Error(QStringLiteral("Neznám typZmeny =\"") + lower + QLatin1Char('"'));
    return 0;
}

// Owners and look-ups.

std::vector<TObecnyLesniPrvek*> TObecnyLesniPrvek::LesniVlastnici()
{
    std::vector<TObecnyLesniPrvek*> owners;
    for (int i = 0; i < GetOwnersCount(); ++i)
        if (TEntity* owner = GetOwner(i); owner && owner->Is<TObecnyLesniPrvek>())
            owners.push_back(static_cast<TObecnyLesniPrvek*>(owner));
    return owners;
}

namespace {

// The last child that satisfies the test, as an owner entity. Classes are
// told by their descriptions: these walks run on every code-list look-up,
// and a dynamic cast on these deep hierarchies costs far more.
template <class Test>
TOwnerEntity* LastChild(TEntity& entity, Test test)
{
    for (int i = entity.GetCount() - 1; i >= 0; --i)
        if (TElement* child = entity.GetElement(i); child && child->Is<TOwnerEntity>() && test(child))
            return static_cast<TOwnerEntity*>(child);
    return nullptr;
}

// The first owner's answer that is not nullptr.
template <class Ask>
TOwnerEntity* FirstOwnerAnswer(TObecnyLesniPrvek& element, Ask ask)
{
    for (int i = 0; i < element.GetOwnersCount(); ++i)
        if (TEntity* owner = element.GetOwner(i); owner && owner->Is<TObecnyLesniPrvek>())
            if (TOwnerEntity* found = ask(static_cast<TObecnyLesniPrvek*>(owner)))
                return found;
    return nullptr;
}

// The last owner's answer, nullptr included.
template <class Ask>
TOwnerEntity* LastOwnerAnswer(TObecnyLesniPrvek& element, Ask ask)
{
    TOwnerEntity* found = nullptr;
    for (TObecnyLesniPrvek* owner : element.LesniVlastnici())
        found = ask(owner);
    return found;
}

} // namespace

// The walks below run for every code-list name of every element, so each
// element keeps its answer until the model's structure changes. The stamp
// is read before the walk: a walk that itself changed the structure is not
// kept.
template <class Hledej>
TOwnerEntity* TObecnyLesniPrvek::Zapamatovany(TNalezenyPrvek& pamet, TClassRef trida, Hledej hledej)
{
    const quint64 razitko = framework::StructureStamp();
    if (pamet.razitko == razitko && pamet.trida == trida)
        return pamet.prvek;
    TOwnerEntity* prvek = hledej();
    pamet = {razitko, trida, prvek};
    return prvek;
}

TOwnerEntity* TObecnyLesniPrvek::GetCiselnik()
{
    const TClassRef trida = TridaCiselniku();
    if (!trida)
        return nullptr;
    return Zapamatovany(ciselnik_, trida, [this, trida]() -> TOwnerEntity* {
        // A set holds members of its member class only: it is looked into
        // only when a code-list object could be one.
        const bool mnozinaBezCiselniku = Is<TLesniMnozina>() && [this, trida] {
            const TClassRef clen = static_cast<TLesniMnozina*>(this)->TridaPrvku();
            return clen && !trida->InheritsFrom(clen) && !clen->InheritsFrom(trida);
        }();
        if (!mnozinaBezCiselniku)
            if (TOwnerEntity* own = LastChild(*this, [trida](TElement* e) { return e->InheritsFrom(trida); }))
                return own;
        return FirstOwnerAnswer(*this, [](TObecnyLesniPrvek* o) { return o->GetCiselnik(); });
    });
}

TOwnerEntity* TObecnyLesniPrvek::GetciselVardoOwnEnt()
{
    return Zapamatovany(ciselVardo_, nullptr, [this]() -> TOwnerEntity* {
        if (TOwnerEntity* own =
                LastChild(*this, [](TElement* e) { return e->Name() == QLatin1String("CiselVardo"); }))
            return own;
        return FirstOwnerAnswer(*this, [](TObecnyLesniPrvek* o) { return o->GetciselVardoOwnEnt(); });
    });
}

TOwnerEntity* TObecnyLesniPrvek::GetLHCOwnEnt()
{
    return Zapamatovany(lhc_, nullptr, [this]() -> TOwnerEntity* {
        if (TOwnerEntity* own = LastChild(*this, [](TElement* e) { return e->Name() == QLatin1String("TLHC"); }))
            return own;
        return LastOwnerAnswer(*this, [](TObecnyLesniPrvek* o) { return o->GetLHCOwnEnt(); });
    });
}

TOwnerEntity* TObecnyLesniPrvek::GetSeznamExportStandard()
{
    if (auto* own = dynamic_cast<TOwnerEntity*>(FindElementByName(QStringLiteral("SeznamExportStandard"))))
        return own;
    return LastOwnerAnswer(*this, [](TObecnyLesniPrvek* o) { return o->GetSeznamExportStandard(); });
}

qint32 TObecnyLesniPrvek::GetLHC_KODOwnEnt()
{
    TOwnerEntity* lhc = GetLHCOwnEnt();
    return lhc ? lhc->GetPropertyAsInteger(QStringLiteral("LHC_KOD")) : -1;
}

bool TObecnyLesniPrvek::ExportovatSloupec(const QString& sloupec)
{
    TOwnerEntity* seznam = GetSeznamExportStandard();
    if (!seznam)
        return false;
    seznam->SetPropertyAsString(QStringLiteral("AktualniPolozka"), sloupec);
    return seznam->GetPropertyAsBoolean(QStringLiteral("AktualniJeVSeznamuAMaAno"));
}

TEntity* TObecnyLesniPrvek::NajdiVlastnikaTridy(TClassRef trida)
{
    for (int i = 0; i < GetOwnersCount(); ++i)
        if (TEntity* owner = GetOwner(i); owner && owner->InheritsFrom(trida))
            return owner;
    for (int i = 0; i < GetOwnersCount(); ++i)
        if (TEntity* owner = GetOwner(i); owner && owner->Is<TObecnyLesniPrvek>())
            if (TEntity* found = static_cast<TObecnyLesniPrvek*>(owner)->NajdiVlastnikaTridy(trida))
                return found;
    return nullptr;
}

TLesniMnozina* TObecnyLesniPrvek::NadrazenaMnozina()
{
    return static_cast<TLesniMnozina*>(NajdiVlastnikaTridy(&TLesniMnozina::StaticClass()));
}

quint8 TObecnyLesniPrvek::DruhZdrojeDat()
{
    if (druhZdroje_ != kDruhZdrojeNenastaven)
        return druhZdroje_;
    const std::vector<TObecnyLesniPrvek*> owners = LesniVlastnici();
    for (TObecnyLesniPrvek* owner : owners)
        if (owner->druhZdroje_ != kDruhZdrojeNenastaven)
            return druhZdroje_ = owner->druhZdroje_;
    for (TObecnyLesniPrvek* owner : owners)
        if (const quint8 druh = owner->DruhZdrojeDat(); druh != kDruhZdrojeNenastaven)
            return druhZdroje_ = druh;
    return kDruhZdrojeNenastaven;
}

// Edit state.

bool TObecnyLesniPrvek::GetMaSmazanyRekurz()
{
    if (BylNoveVytvoren())
        return false;
    if (GetMaSmazany())
        return true;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* child = framework::ClassCast<TObecnyLesniPrvek>(GetElement(i)); child && child->GetMaSmazanyRekurz())
            return true;
    return false;
}

bool TObecnyLesniPrvek::BylEditovanNeboNoveVytvorenRekurz()
{
    if (BylEditovan_ || BylNoveVytvoren())
        return true;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* child = framework::ClassCast<TObecnyLesniPrvek>(GetElement(i));
            child && child->BylEditovanNeboNoveVytvorenRekurz())
            return true;
    return false;
}

void TObecnyLesniPrvek::NulujBylEditovanRekurz()
{
    BylEditovan_ = false;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* child = framework::ClassCast<TObecnyLesniPrvek>(GetElement(i)))
            child->NulujBylEditovanRekurz();
}

// Cell properties.

std::vector<const framework::TPropInfo*> VlastnostiZaLastIndex(const framework::TClassInfo& trida)
{
    std::vector<const framework::TPropInfo*> props;
    const int last = trida.FindProp(QStringLiteral("LastIndex"));
    for (int i = last + 1; last >= 0 && i < trida.PropCount(); ++i)
        props.push_back(&trida.Prop(i));
    return props;
}

void TObecnyLesniPrvek::VytvorVlastnosti()
{
    QStringList jmena;
    for (const framework::TPropInfo* prop : VlastnostiZaLastIndex(ClassInfo()))
        jmena.append(prop->Name);
    VytvorVlastnostiSJmeny(jmena);
}

void TObecnyLesniPrvek::VytvorVlastnostiSJmeny(const QStringList& jmena)
{
    if (vlastnosti_)
        platform::Ui().Warn(QStringLiteral("Pozor, Vlastnosti už jsou vytvořené"));
    auto* set = new TVlastnostiMN;
    vlastnosti_ = set;
    inherited::SetNextElement(set); // a child, never a member of a set
    set->SetNovePrvky(jmena);
}

TVlastnostiMN* TObecnyLesniPrvek::VlastnostiMN() const { return vlastnosti_.Get(); }

void TObecnyLesniPrvek::ZajistiVlastnosti()
{
    if (!vlastnosti_)
        VytvorVlastnosti();
}

void TObecnyLesniPrvek::BeforeDestruction()
{
    if (TVlastnostiMN* set = vlastnosti_.Get())
        framework::Free(set);
    inherited::BeforeDestruction();
}

TObecnyLesniPrvek* TObecnyLesniPrvek::KopiePrvku()
{
    auto* copy = dynamic_cast<TObecnyLesniPrvek*>(framework::CloneElement(this));
    if (!copy)
        return nullptr;
    if (vlastnosti_) {
        copy->VytvorVlastnosti();
        for (const framework::TPropInfo* prop : VlastnostiZaLastIndex(ClassInfo()))
            NastavBarvuVlastnosti(copy, prop->Name, BarvaVlastnosti(this, prop->Name));
    }
    copy->RId_ = -1;
    copy->Vazba_ = -1;
    copy->OznacJakoNovy();
    return copy;
}

// Children.

void TObecnyLesniPrvek::UvolniPrvkyTridy(TClassRef trida)
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (i >= GetCount())
            continue;
        if (TElement* child = GetElement(i); child && child->InheritsFrom(trida))
            FreeElement(child);
    }
}

void TObecnyLesniPrvek::UvolniVseRekurz()
{
    for (int i = GetCount() - 1; i >= 0; --i) {
        if (i >= GetCount())
            continue;
        TElement* child = GetElement(i);
        if (auto* forest = framework::ClassCast<TObecnyLesniPrvek>(child))
            forest->UvolniVseRekurz();
        FreeElement(child);
    }
}

qint64 TObecnyLesniPrvek::SumaPropertyRekurz(const QString& jmenoProperty)
{
    return platform::RoundHalfEven(SoucetPropertyPodstromu(this, jmenoProperty));
}

// Free helpers.

void JmenaVelkymiPismenyRekurz(TEntity* entita)
{
    if (!entita)
        return;
    for (int i = 0; i < entita->GetCount(); ++i) {
        TElement* child = entita->GetElement(i);
        if (!child)
            continue;
        child->SetName(child->Name().toUpper());
        if (TEntity* sub = child->AsEntity())
            JmenaVelkymiPismenyRekurz(sub);
    }
}

framework::TStringListElement* StringsNaStringListElement(const QStringList* radky)
{
    if (!radky)
        return nullptr;
    auto* list = new framework::TStringListElement;
    for (const QString& line : *radky)
        list->AddItem(line, line);
    return list;
}

void PridejBezDuplicit(QStringList& seznam, const QString& text)
{
    if (!seznam.contains(text, Qt::CaseInsensitive))
        seznam.append(text);
}

void PridejNazevAHodnotu(QStringList& seznam, const QString& nazev, const QString& hodnota)
{
    const QString padded = nazev.rightJustified(3, QLatin1Char(' '));
    for (const QString& line : seznam) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(padded, Qt::CaseInsensitive) == 0)
            return;
    }
    seznam.append(padded + QLatin1Char('=') + hodnota);
}

} // namespace forest
