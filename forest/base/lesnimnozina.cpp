#include "forest/base/lesnimnozina.h"

#include "dialogs/utils/texthelpers.h"
#include "framework/kernel/classcast.h"
#include "framework/kernel/errors.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QSet>

namespace forest {

using framework::TElement;

namespace {
const QString kPrvekNeni = QStringLiteral("PrvekNeni");

// Property texts are compared trimmed and upper-cased.
QString Normalized(const QString& text) { return dialogs::TrimControlChars(text).toUpper(); }

// The numeric value of a property text; a text that is no number raises.
double NumericValue(TElement* element, const QString& property)
{
    const QString text = element->GetPropertyAsString(property);
    bool ok = false;
    const double value = platform::ParseNumber(text, &ok);
    if (!ok)
        throw framework::Exception(QLatin1Char('"') + text + QStringLiteral("\" není platné číslo (vlastnost ") +
                                   property + QStringLiteral(")."));
    return value;
}
} // namespace

VARDO_DESCRIBE(TLesniMnozina)
{
    c.Integer("PoradiAktualnihoPrvku", &Self::PoradiAktualnihoPrvku).NotStored();
    c.String("JmenoAktualnihoPrvku", &Self::JmenoAktualnihoPrvku, &Self::SetJmenoAktualnihoPrvku).NotStored();
    c.String("JmenoStarehoPrvku", &Self::JmenoStarehoPrvku_);
    c.Object("AktualniPrvek", &Self::AktualniPrvek, &Self::SetAktualniPrvek).NotStored();
    c.Object("AktualniPrvekVzdy", &Self::AktualniPrvekVzdy).NotStored();
    c.Object("AktualniPrvekVzdyN", &Self::AktualniPrvekVzdyN).NotStored();
    c.Object("AktualniPrvekKdyzJe", &Self::AktualniPrvekKdyzJe).NotStored();
    c.Action("NovyPrvek", &Self::SetNovyPrvek);
    c.Action("NovyPrvekVzdy", &Self::SetNovyPrvekVzdy);
    c.Action("NovyNeboAktualniPrvek", &Self::SetNovyNeboAktualniPrvek);
    c.Integer("PocetPrvku", &Self::PocetPrvku).NotStored();
    c.Boolean("NechavatJenJedenPrvek", &Self::NechavatJenJedenPrvek_);
    c.String("PredponaName", &Self::PredponaName_);
    c.String("AdresaVrdu", &Self::AdresaVrdu_);
    c.Boolean("KontrolovatSdileni", &Self::KontrolovatSdileni_);
    c.Boolean("PouzeCteni", &Self::PouzeCteni_, &Self::SetPouzeCteni).NotStored();
}

TLesniMnozina::TLesniMnozina() { SetHistorie(QStringLiteral("h")); }

// The current element.

QString TLesniMnozina::Klic(TElement* prvek) { return prvek->Name().mid(PredponaName_.size() + 1); }

TElement* TLesniMnozina::PrvekPodleKlice(const QString& klic) { return FindElementByName(JmenoClena(klic)); }

void TLesniMnozina::SetAktualniPrvek(TElement* prvek)
{
    JmenoStarehoPrvku_ = JmenoAktualnihoPrvku();
    aktualni_ = prvek;
}

qint32 TLesniMnozina::PoradiAktualnihoPrvku()
{
    TElement* current = AktualniPrvek();
    return current ? IndexOfElement(current) : 0;
}

bool TLesniMnozina::AktualniJeClenem()
{
    TElement* current = AktualniPrvek();
    return current && IndexOfElement(current) >= 0;
}

QString TLesniMnozina::JmenoAktualnihoPrvku()
{
    if (!AktualniJeClenem())
        return kPrvekNeni;
    try {
        return Klic(AktualniPrvek());
    } catch (const std::exception&) {
        return kPrvekNeni;
    }
}

void TLesniMnozina::SetJmenoAktualnihoPrvku(const QString& klic) { SetAktualniPrvek(PrvekPodleKlice(klic)); }

TElement* TLesniMnozina::AktualniPrvekVzdy()
{
    if (!AktualniPrvek())
        SetNovyNeboAktualniPrvek(QStringLiteral("Vzdy"));
    return AktualniPrvek();
}

TElement* TLesniMnozina::AktualniPrvekVzdyN()
{
    if (!AktualniPrvek()) {
        if (GetCount() > 0)
            aktualni_ = GetElement(0);
        else
            SetNovyNeboAktualniPrvek(QStringLiteral("Vzdy"));
    }
    return AktualniPrvek();
}

TElement* TLesniMnozina::AktualniPrvekKdyzJe()
{
    if (GetCount() == 0) {
        aktualni_ = nullptr;
        return nullptr;
    }
    if (!AktualniPrvek())
        aktualni_ = GetElement(GetLastIndex());
    return AktualniPrvek();
}

void TLesniMnozina::DalsiPrvek()
{
    if (GetCount() == 0)
        return;
    TElement* current = AktualniPrvek();
    const int index = current ? IndexOfElement(current) : -1;
    if (index < GetLastIndex())
        SetAktualniPrvek(GetElement(index + 1));
}

void TLesniMnozina::PredchoziPrvek()
{
    if (GetCount() == 0)
        return;
    TElement* current = AktualniPrvek();
    const int index = current ? IndexOfElement(current) : -1;
    if (index > 0)
        SetAktualniPrvek(GetElement(index - 1));
}

namespace {
void FirstChildrenCurrent(TObecnyLesniPrvek* element)
{
    if (auto* set = framework::ClassCast<TLesniMnozina>(element); set && set->GetCount() > 0)
        set->SetAktualniPrvek(set->GetElement(0));
    for (int i = 0; i < element->GetCount(); ++i)
        if (auto* child = framework::ClassCast<TObecnyLesniPrvek>(element->GetElement(i)))
            FirstChildrenCurrent(child);
}
} // namespace

void TLesniMnozina::NastavPrvniPrvkyRekurz() { FirstChildrenCurrent(this); }

// Adding members.

void TLesniMnozina::SetNextElement(TElement* element)
{
    if (!element)
        return;
    if (!element->InheritsFrom(tridaPrvku_)) {
        platform::Ui().Error(QStringLiteral("Prvek \"") + element->Name() + QStringLiteral("\" neni typem pro mnozinu \"") +
                             Name() + QLatin1Char('"'));
        return;
    }
    aktualni_ = element;
    if (const QString name = element->Name(); !name.startsWith(PredponaName_))
        element->SetName(JmenoClena(name));
    if (NechavatJenJedenPrvek_)
        UvolniPrvkyTridy(tridaPrvku_);
    inherited::SetNextElement(element);
    // The element is now a member and current: the old current key it
    // leaves behind is its own.
    JmenoStarehoPrvku_ = Klic(element);
    aktualni_ = element;
}

namespace {
TElement* NewMember(framework::TClassRef cls)
{
    framework::TOwned<framework::TPersistent> object(cls->Create());
    auto* element = framework::ClassCast<TElement>(object.get());
    if (!element)
        throw framework::Exception(QStringLiteral("Třídu ") + cls->Name() +
                                   QStringLiteral(" nelze vytvořit jako prvek množiny."));
    object.release();
    return element;
}
} // namespace

void TLesniMnozina::SetNovyPrvek(const QString& klic)
{
    if (PrvekPodleKlice(klic)) {
        SetAktualniPrvek(nullptr);
        return;
    }
    TElement* member = NewMember(tridaPrvku_);
    member->SetName(JmenoClena(klic));
    SetNextElement(member);
}

void TLesniMnozina::SetNovePrvky(const QStringList& klice)
{
    if (NechavatJenJedenPrvek_) { // each new member frees the others
        for (const QString& klic : klice)
            TLesniMnozina::SetNovyPrvek(klic);
        return;
    }
    // The names are told apart as FindElementByName tells them.
    QSet<QString> jmena;
    for (int i = 0; i < GetCount(); ++i)
        if (TElement* e = GetElement(i))
            jmena.insert(e->Name().toCaseFolded());
    for (const QString& klic : klice) {
        const QString jmeno = JmenoClena(klic);
        const QString klicJmena = jmeno.toCaseFolded();
        if (jmena.contains(klicJmena)) {
            SetAktualniPrvek(nullptr);
            continue;
        }
        jmena.insert(klicJmena);
        TElement* member = NewMember(tridaPrvku_);
        member->SetName(jmeno);
        SetNextElement(member);
    }
}

void TLesniMnozina::SetNovyPrvekVzdy(const QString& jmeno)
{
    TElement* member = NewMember(tridaPrvku_);
    member->SetName(jmeno);
    SetNextElement(member);
}

void TLesniMnozina::SetNovyNeboAktualniPrvek(const QString& klic)
{
    SetJmenoAktualnihoPrvku(klic);
    if (!AktualniPrvek())
        SetNovyPrvek(klic);
}

void TLesniMnozina::Vyprazdni()
{
    while (GetCount() > 0)
        FreeElement(GetElement(GetLastIndex()));
    SetAktualniPrvek(nullptr);
}

// Queries.

qint32 TLesniMnozina::PocetPrvku() { return CountOfClass(tridaPrvku_); }

qint32 TLesniMnozina::PocetZobrazovanych()
{
    qint32 count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (auto* e = framework::ClassCast<TObecnyLesniPrvek>(GetElement(i)); e && e->Zobrazovat())
            ++count;
    return count;
}

double TLesniMnozina::SumaProperty(const QString& jmenoProperty)
{
    double sum = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (TElement* e = GetElement(i); e && e->HasProperty(jmenoProperty))
            sum += NumericValue(e, jmenoProperty);
    return sum;
}

QString TLesniMnozina::SpojHodnotyProperty(const QString& jmenoProperty, const QString& oddelovac)
{
    QStringList parts;
    for (int i = 0; i < GetCount(); ++i) {
        TElement* e = GetElement(i);
        if (!e || !e->HasProperty(jmenoProperty))
            continue;
        const QString text = e->GetPropertyAsString(jmenoProperty);
        if (!dialogs::DeleteSpaces(text).isEmpty())
            parts.append(text);
    }
    return parts.join(oddelovac);
}

TElement* TLesniMnozina::PrvekSNejvetsiHodnotou(const QString& jmenoProperty)
{
    TElement* best = nullptr;
    double max = -1e21;
    for (int i = 0; i < GetCount(); ++i) {
        TElement* e = GetElement(i);
        if (!e)
            continue;
        const double value = NumericValue(e, jmenoProperty);
        if (value > max) {
            max = value;
            best = e;
        }
    }
    return best;
}

qint32 TLesniMnozina::PocetPrvkuSHodnotou(const QString& jmenoProperty, const QString& hodnota)
{
    const QString wanted = Normalized(hodnota);
    qint32 count = 0;
    for (int i = 0; i < GetCount(); ++i)
        if (TElement* e = GetElement(i); e && Normalized(e->GetPropertyAsString(jmenoProperty)) == wanted)
            ++count;
    return count;
}

TElement* TLesniMnozina::PrvekPodleHodnotyProperty(const QString& jmenoProperty, const QString& hodnota)
{
    const QString wanted = Normalized(hodnota);
    TElement* found = nullptr;
    try {
        if (TElement* current = AktualniPrvek()) {
            try {
                if (Normalized(current->GetPropertyAsString(jmenoProperty)) == wanted)
                    return current;
            } catch (const std::exception&) {
                // the current element is only the first guess
            }
        }
        try {
            for (int i = 0; i < GetCount(); ++i)
                if (TElement* e = GetElement(i); e && Normalized(e->GetPropertyAsString(jmenoProperty)) == wanted)
                    found = e;
        } catch (const std::exception&) {
            platform::Ui().Error(QStringLiteral("chyba PrvekPodleHodnotyProperty \"") + jmenoProperty + hodnota +
                                 QLatin1Char('"'));
        }
    } catch (const std::exception&) {
        platform::Ui().Error(QStringLiteral("chyba v PrvekPodleHodnotyProperty"));
    }
    return found;
}

bool TLesniMnozina::JePrvekPodleHodnotyProperty(const QString& jmenoProperty, const QString& hodnota)
{
    return PrvekPodleHodnotyProperty(jmenoProperty, hodnota) != nullptr;
}

QString TLesniMnozina::PropertaPrvkuPodleHodnotyProperty(const QString& klicovaProperty, const QString& hodnota,
                                                         const QString& vyslednaProperty)
{
    if (GetCount() == 0)
        return QStringLiteral("*0");
    const QString wanted = Normalized(hodnota);
    TElement* found = nullptr;
    for (int i = 0; i < GetCount(); ++i)
        if (TElement* e = GetElement(i); e && Normalized(e->GetPropertyAsString(klicovaProperty)) == wanted)
            found = e;
    return found ? found->GetPropertyAsString(vyslednaProperty) : QStringLiteral("*");
}

bool TLesniMnozina::ObsahujePrvek(TElement* prvek) { return prvek && IndexOfElement(prvek) >= 0; }

// Setting values.

void TLesniMnozina::NastavVsemPropertu(const QString& jmenoProperty, const QString& hodnota)
{
    for (int i = 0; i < GetCount(); ++i)
        if (TElement* e = GetElement(i))
            e->SetPropertyAsString(jmenoProperty, hodnota);
}

void TLesniMnozina::NastavPropertuZeSeznamu(const QString& jmenoProperty, const QString& seznam, QChar oddelovac)
{
    const bool isName = jmenoProperty.compare(QLatin1String("NAME"), Qt::CaseInsensitive) == 0;
    const QStringList pieces = seznam.split(oddelovac);
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        const bool last = i == pieces.size() - 1;
        if (last && pieces[i].isEmpty())
            break; // nothing after the last separator
        const QString value = isName ? JmenoClena(pieces[i]) : pieces[i];
        if (GetCount() < i + 1)
            SetNextElement(NewMember(tridaPrvku_));
        if (i < GetCount())
            GetElement(int(i))->SetPropertyAsString(jmenoProperty, value);
    }
}

void TLesniMnozina::NastavJmenaZeSeznamu(const QString& seznam, QChar oddelovac)
{
    NastavPropertuZeSeznamu(QStringLiteral("NAME"), seznam, oddelovac);
}

} // namespace forest
