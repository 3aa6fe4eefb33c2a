#include "forest/ui/pravidla.h"

#include "dialogs/conditions/conditions.h"
#include "forest/row/lhcprezcele.h"
#include "framework/command/commandline.h"
#include "framework/kernel/classbuilder.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/models.h"
#include "framework/kernel/world.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <vector>

namespace forest::ui {

VARDO_DESCRIBE(TPohybKurzoru) { (void)c; }
VARDO_DESCRIBE(TOkynkoTlacitko) { (void)c; }
VARDO_DESCRIBE(TPodminkaSkoku) { c.String("Podminka", &Self::Podminka); }
VARDO_DESCRIBE(TAkcePoExitu) { (void)c; }
VARDO_DESCRIBE(TAkcePoEntru) { (void)c; }
VARDO_DESCRIBE(TAkcePoEntruIhned) { (void)c; }

namespace {

// The six rule classes, in the order they are registered.
const std::vector<framework::TClassRef>& TridyPravidel()
{
    static const std::vector<framework::TClassRef> tridy{
        &TOkynkoTlacitko::StaticClass(), &TPodminkaSkoku::StaticClass(),   &TPohybKurzoru::StaticClass(),
        &TAkcePoExitu::StaticClass(),    &TAkcePoEntru::StaticClass(),      &TAkcePoEntruIhned::StaticClass(),
    };
    return tridy;
}

} // namespace

void RegisterCursorRuleClasses()
{
    static const bool registered = [] {
        for (framework::TClassRef trida : TridyPravidel())
            framework::RegisterElementClass(*trida);
        return true;
    }();
    (void)registered;
}

namespace {

using framework::TElement;
using framework::TEntity;

QString BezMezer(const QString& text)
{
    QString vysledek = text;
    vysledek.remove(QLatin1Char(' '));
    return vysledek;
}

framework::TObjectModel* ObjektovyModel()
{
    framework::TVardoClasses* registr = framework::ObjectClasses();
    auto* svet = registr ? dynamic_cast<framework::TWorld*>(registr->FindOwnerByClass(&framework::TWorld::StaticClass()))
                         : nullptr;
    return svet ? svet->GetObjectModel() : nullptr;
}

// The rule list of a control key, nullptr when there is none.
TEntity* PravidlaOvladace(const QString& klic)
{
    TPohybKurzoru* koren = PohybKurzoruVModelu();
    return koren ? dynamic_cast<TEntity*>(koren->FindElementByName(klic)) : nullptr;
}

std::vector<TElement*> Prvky(TEntity& entita)
{
    std::vector<TElement*> prvky;
    for (int i = 0; i < entita.Count(); ++i)
        if (TElement* e = entita.Element(i))
            prvky.push_back(e);
    return prvky;
}

QString Prikaz(QString jmeno)
{
    while (jmeno.endsWith(QLatin1Char('%')))
        jmeno.chop(1);
    return jmeno;
}

} // namespace

TPohybKurzoru* PohybKurzoruVModelu()
{
    framework::TObjectModel* model = ObjektovyModel();
    return model ? dynamic_cast<TPohybKurzoru*>(model->FindElementByName(kPohybKurzoru)) : nullptr;
}

bool TPravidlaZModelu::PodminkaPlati(const QString& podminka)
{
    if (BezMezer(podminka).toUpper() == QLatin1String("VZDY"))
        return true;
    framework::TOwned<framework::TCondition> podm = dialogs::CreateCondition(podminka);
    framework::TOwned<TLHCPrezCele> radek(new TLHCPrezCele);
    radek->LHC = LHC;
    return dialogs::ConditionHolds(radek.get(), podm.get());
}

void TPravidlaZModelu::ProvedAkci(const QString& prikaz)
{
    framework::TOwned<TLHCPrezCele> radek(new TLHCPrezCele);
    radek->LHC = LHC;
    radek->SetPropertyAsBoolean(Prikaz(prikaz), true);
}

QString TPravidlaZModelu::CilSkoku(const QString& klic, TPruchod pruchod)
{
    TEntity* pravidla = PravidlaOvladace(klic);
    if (!pravidla)
        return kBezPravidel;
    for (TElement* e : Prvky(*pravidla)) {
        if (&e->ClassInfo() != &TPodminkaSkoku::StaticClass())
            continue;
        auto& pravidlo = static_cast<TPodminkaSkoku&>(*e);
        const qsizetype oddelovac = pravidlo.Podminka.indexOf(QStringLiteral("::"));
        const QString podminka = oddelovac < 0 ? pravidlo.Podminka : pravidlo.Podminka.left(oddelovac);
        const QString smer = oddelovac < 0 ? QString() : BezMezer(pravidlo.Podminka.mid(oddelovac + 2)).toUpper();
        const bool napred = smer == QLatin1String("NAPRED");
        // A control's forward rules count only while they lead its list,
        // its ordinary rules only while they lead it.
        if (napred != (pruchod == TPruchod::PredAkcemi))
            return {};
        bool plati = false;
        try {
            plati = PodminkaPlati(podminka);
        } catch (const std::exception&) {
            platform::Ui().Inform(QStringLiteral("Nedokážu vyhodnotit podminku \"") + podminka + QStringLiteral("\"."));
            return {};
        }
        if (plati) {
            for (TElement* cil : Prvky(pravidlo))
                if (cil->InheritsFrom(&TOkynkoTlacitko::StaticClass()))
                    return cil->Name();
            return {};
        }
    }
    return {};
}

bool TPravidlaZModelu::ProvedAkce(const QString& klic, framework::TClassRef trida, bool* obnovObrazovku)
{
    TEntity* pravidla = PravidlaOvladace(klic);
    if (!pravidla)
        return false;
    bool probehlo = false;
    for (TElement* e : Prvky(*pravidla)) {
        if (&e->ClassInfo() != trida)
            continue;
        if (!PodminkaPlati(static_cast<TPodminkaSkoku&>(*e).Podminka))
            continue;
        const QString prikaz = Prikaz(e->Name());
        ProvedAkci(prikaz);
        probehlo = true;
        if (obnovObrazovku && BezMezer(prikaz).toLower() == QLatin1String("obnovobrazovku"))
            *obnovObrazovku = true;
    }
    return probehlo;
}

bool TPravidlaZModelu::ProvedAkcePoEntruIhned(const QString& klic, bool& obnovObrazovku)
{
    obnovObrazovku = false;
    return ProvedAkce(klic, &TAkcePoEntruIhned::StaticClass(), &obnovObrazovku);
}

bool TPravidlaZModelu::ProvedAkcePoEntruIhned(const QString& klic)
{
    bool obnovit = false;
    return ProvedAkcePoEntruIhned(klic, obnovit);
}

bool TPravidlaZModelu::ProvedAkcePoEntru(const QString& klic)
{
    return ProvedAkce(klic, &TAkcePoEntru::StaticClass(), nullptr);
}

bool TPravidlaZModelu::ProvedAkcePoExitu(const QString& klic)
{
    return ProvedAkce(klic, &TAkcePoExitu::StaticClass(), nullptr);
}

namespace {

// What a data source's rules script sees: a world of its own whose object
// model holds only what the script builds. It may name only the rule
// classes, write only their conditions and names and call only the
// built-ins that make, find and free elements; a script that came with the
// data reaches neither the program's objects nor a file.
class TRozsahPravidel : public framework::TCommandScope {
public:
    TRozsahPravidel() : svet_(new framework::TOwnerEntity)
    {
        svet_->SetName(QStringLiteral("WORLD"));
        auto* model = new framework::TObjectModel;
        model->SetName(QStringLiteral("ObjectModel"));
        svet_->SetNextElement(model);
        model_ = model;
    }

    framework::TPersistent* World() override { return svet_.get(); }
    // The model the script built in; nullptr when the script freed it.
    framework::TObjectModel* Model() const { return model_.Get(); }

    bool AllowsClass(framework::TClassRef trida) override
    {
        const auto& tridy = TridyPravidel();
        return std::find(tridy.begin(), tridy.end(), trida) != tridy.end();
    }

    bool Contains(framework::TPersistent* objekt) override
    {
        auto* prvek = dynamic_cast<TElement*>(objekt);
        for (int krok = 0; prvek && krok < 100000; ++krok) {
            if (prvek == svet_.get())
                return true;
            prvek = prvek->GetOwnersCount() > 0 ? prvek->GetOwner(0) : nullptr;
        }
        return false;
    }

    bool AllowsWrite(framework::TPersistent*, const QString& vlastnost) override
    {
        const QString jmeno = vlastnost.trimmed().toUpper();
        return jmeno == QLatin1String("PODMINKA") || jmeno == QLatin1String("NAME");
    }

    bool AllowsCall(const QString& volani) override
    {
        static const QStringList povolena{QStringLiteral("CREATEELEMENT"), QStringLiteral("FINDELEMENTBYNAME"),
                                          QStringLiteral("FINDELEMENTBYCLASS"), QStringLiteral("FREE"),
                                          QStringLiteral("FREEALL")};
        return povolena.contains(volani);
    }

private:
    framework::TOwned<framework::TOwnerEntity> svet_;
    framework::TWeakRef<framework::TObjectModel> model_;
};

// The largest rules script that is run: its building grows with the square
// of its elements, and the rules of every control of the editor take a few
// thousand lines.
constexpr qint64 kNejviceRadku = 10000;
constexpr qint64 kNejviceBajtu = 1024 * 1024;

// Runs the script line by line; every error names the file and the line.
// With `doPrvniChyby` the script ends at its first error. A scope confines
// the script to it. A script over the bounds is refused whole, with a
// message, before anything of it runs.
bool SpustSkript(const QString& soubor, bool doPrvniChyby, framework::TCommandScope* rozsah = nullptr)
{
    RegisterCursorRuleClasses();
    QFile f(platform::MapPath(soubor));
    if (!f.open(QIODevice::ReadOnly)) {
        platform::Ui().Error(QStringLiteral("Skriptový soubor ") + soubor + QStringLiteral(" nenalezen !"));
        return false;
    }
    const QString jmeno = QFileInfo(soubor).fileName();
    const auto prilisVelky = [&jmeno] {
        platform::Ui().Error(QStringLiteral("Soubor %1 je na pravidla pohybu kurzoru příliš velký (smí mít nejvýše %2 řádků "
                                            "a %3 kB); nebyl načten.")
                                 .arg(jmeno)
                                 .arg(kNejviceRadku)
                                 .arg(kNejviceBajtu / 1024));
        return false;
    };
    if (f.size() > kNejviceBajtu)
        return prilisVelky();
    static const QRegularExpression konecRadku(QStringLiteral("\r\n|\r|\n"));
    const QStringList radky = platform::FromCp1250(f.readAll()).split(konecRadku);
    if (radky.size() > kNejviceRadku + 1) // the text after the last line end counts as no line
        return prilisVelky();
    framework::TOwned<framework::TCommandLine> prikazy(new framework::TCommandLine);
    prikazy->SetByDDE(true);
    if (rozsah)
        prikazy->SetScope(rozsah);
    bool vsechnyProsly = true;
    auto ohlas = [&](int i, const QString& text) {
        platform::Ui().Error(QStringLiteral("Soubor ") + jmeno + QStringLiteral(", řádek.č.") + QString::number(i + 1)
                             + QStringLiteral(":\r\n\"") + radky[i] + QStringLiteral("\"\r\r\nChyba: ") + text);
        vsechnyProsly = false;
    };
    static const QRegularExpression chyba(QStringLiteral("^ERROR \\d+: "));
    for (int i = 0; i < radky.size(); ++i) {
        if (radky[i].isEmpty())
            continue;
        try {
            prikazy->ExecuteLine(radky[i]);
        } catch (const std::exception& e) {
            ohlas(i, framework::MessageOf(e));
            return false; // raised inside a path or a call: the script ends
        }
        for (const QString& vysledek : prikazy->GetResults())
            if (chyba.match(vysledek).hasMatch())
                ohlas(i, QString(vysledek).remove(chyba));
        if (!vsechnyProsly && doPrvniChyby)
            return false;
    }
    return vsechnyProsly;
}

} // namespace

bool NactiPohybKurzoru(const QString& soubor) { return SpustSkript(soubor, false); }

bool NahradPohybKurzoru(const QString& soubor)
{
    framework::TObjectModel* model = ObjektovyModel();
    if (!model)
        return false;
    // The script builds its rules in a model of its own; only when it ran
    // without an error do they replace the rules in force.
    TRozsahPravidel rozsah;
    if (!SpustSkript(soubor, true, &rozsah))
        return false;
    if (TPohybKurzoru* puvodni = PohybKurzoruVModelu())
        model->FreeElement(puvodni);
    framework::TObjectModel* vlastni = rozsah.Model();
    if (auto* nove = vlastni ? dynamic_cast<TPohybKurzoru*>(vlastni->FindElementByName(kPohybKurzoru)) : nullptr) {
        vlastni->SetElementToRemove(nove);
        model->SetNextElement(nove);
    }
    return true;
}

bool NactiPravidlaEditoru(const QString& adresarProgramu, const QString& adresarPHS)
{
    static const QString kSoubor = QStringLiteral("PohKurz.kem");
    bool proslo = NactiPohybKurzoru(platform::ResolveInDir(adresarProgramu, kSoubor));
    if (!adresarPHS.isEmpty() && platform::ExistsInDir(adresarPHS, kSoubor))
        proslo = NahradPohybKurzoru(platform::ResolveInDir(adresarPHS, kSoubor)) && proslo;
    return proslo;
}

} // namespace forest::ui
