// The published properties of every forest entity class against the
// catalogue (catalogue.txt): names and order, types, access, what is written
// to model files and where each value comes from; then the behaviour the
// catalogue promises: aliases share their value, computed properties answer
// their neutral value until their topic installs a function, and writes that
// go straight into a field land there.
#include "forest/base/registrace.h"
#include "forest/model/entitybase.h"
#include "forest/model/propertytable.h"
#include "forest/model/registration.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <iostream>

#include "forest/model/tests/printers.h"

#include <gtest/gtest.h>


namespace forest {
namespace {

using framework::TClassRef;
using framework::TOwned;
using framework::TPropInfo;
using framework::TTypeKind;

struct TExpectedProperty {
    QString Name, Type, Origin, Access;
    QStringList Options;
    bool Has(const QString& option) const { return Options.contains(option); }
    QString Option(const QString& key) const
    {
        for (const QString& o : Options)
            if (o.startsWith(key + QLatin1Char('=')))
                return o.mid(key.size() + 1);
        return {};
    }
};

struct TExpectedClass {
    QString Name, Parent;
    std::vector<TExpectedProperty> Properties;
};

std::vector<TExpectedClass> ReadCatalogue()
{
    QFile file(QStringLiteral(VARDO_CATALOGUE));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << VARDO_CATALOGUE;
    std::vector<TExpectedClass> classes;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (f[0] == QLatin1String("class")) {
            classes.push_back({f[1], f[3], {}});
            continue;
        }
        EXPECT_GE(f.size(), 4) << line.toStdString();
        classes.back().Properties.push_back({f[0], f[1], f[2], f[3], f.mid(4)});
    }
    return classes;
}

const std::vector<TExpectedClass>& Catalogue()
{
    static const std::vector<TExpectedClass> catalogue = ReadCatalogue();
    return catalogue;
}

// Classes that libraries above the model register; a property refers to
// the base class in their place while they are not registered.
const QHash<QString, QString> kNotYetBuilt = {{QStringLiteral("TCiselVardo"), QStringLiteral("TOwnerEntity")}};

class CatalogueTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        framework::RegisterKernelClasses();
        RegisterForestBaseClasses();
        RegisterForestModelClasses();
    }

    static TClassRef ClassNamed(const QString& name)
    {
        for (TClassRef cls : ForestModelClasses())
            if (cls->Name() == name)
                return cls;
        return nullptr;
    }

    // The property names a class publishes, by the catalogue: the parent's
    // list, a redeclared name in its ancestor's place, the others after it.
    static QStringList ExpectedNames(const QString& className)
    {
        const TExpectedClass* expected = nullptr;
        for (const TExpectedClass& c : Catalogue())
            if (c.Name == className)
                expected = &c;
        if (!expected) { // a class of the framework or the forest base: as it publishes
            QStringList names;
            const TClassRef cls = framework::FindElementClass(className);
            if (cls)
                for (const TPropInfo* p : cls->Props())
                    names << p->Name;
            return names;
        }
        QStringList names = ExpectedNames(expected->Parent);
        for (const TExpectedProperty& p : expected->Properties) {
            if (p.Has(QStringLiteral("redeclared"))) {
                EXPECT_TRUE(names.contains(p.Name)) << p.Name.toStdString();
                continue;
            }
            names << p.Name;
        }
        return names;
    }

    // An instance of the class or of a registered descendant.
    static framework::TOwned<framework::TElement> Instance(TClassRef cls)
    {
        TClassRef concrete = cls->CanCreate() ? cls : nullptr;
        for (int i = 0; !concrete && i < framework::ObjectClasses()->Count(); ++i) {
            TClassRef candidate = framework::ObjectClasses()->Description(i)->ElementClass();
            if (candidate && candidate->InheritsFrom(cls) && candidate->CanCreate())
                concrete = candidate;
        }
        EXPECT_TRUE(concrete) << cls->Name().toStdString();
        return framework::TOwned<framework::TElement>(
            concrete ? dynamic_cast<framework::TElement*>(concrete->Create()) : nullptr);
    }
};

void ExpectType(const TPropInfo& info, const QString& type)
{
    const std::string where = info.Name.toStdString();
    if (type == QLatin1String("Integer")) {
        EXPECT_EQ(info.Kind, TTypeKind::tkInteger) << where;
        EXPECT_EQ(info.TypeName, QStringLiteral("Integer")) << where;
    } else if (type == QLatin1String("Double")) {
        EXPECT_EQ(info.Kind, TTypeKind::tkFloat) << where;
        EXPECT_EQ(info.TypeName, QStringLiteral("Double")) << where;
    } else if (type == QLatin1String("String")) {
        EXPECT_EQ(info.Kind, TTypeKind::tkLString) << where;
    } else if (type == QLatin1String("Boolean") || type.startsWith(QLatin1String("TZp"))) {
        EXPECT_EQ(info.Kind, TTypeKind::tkEnumeration) << where;
        EXPECT_EQ(info.TypeName, type) << where;
    } else {
        ASSERT_EQ(info.Kind, TTypeKind::tkClass) << where;
        ASSERT_TRUE(info.RefClass()) << where;
        const QString declared = info.RefClass()->Name();
        if (kNotYetBuilt.contains(type) && !framework::FindElementClass(type))
            EXPECT_EQ(declared, kNotYetBuilt.value(type)) << where;
        else
            EXPECT_EQ(declared, type) << where;
    }
}

void ExpectNote(const TPropertyNote* note, const TExpectedProperty& p)
{
    const std::string where = p.Name.toStdString();
    ASSERT_TRUE(note) << where;
    if (p.Origin == QLatin1String("field")) {
        EXPECT_EQ(note->Origin, TOrigin::Field) << where;
    } else if (p.Origin.startsWith(QLatin1String("alias="))) {
        EXPECT_EQ(note->Origin, TOrigin::Alias) << where;
        EXPECT_EQ(note->AliasOf, p.Origin.mid(6)) << where;
    } else {
        EXPECT_EQ(note->Origin, TOrigin::Computed) << where;
        EXPECT_EQ(note->Topic, p.Origin) << where;
    }
    QString setter = p.Option(QStringLiteral("set"));
    if (setter.isEmpty())
        setter = p.Option(QStringLiteral("setter"));
    EXPECT_EQ(note->SetterTopic, setter) << where;
    EXPECT_EQ(note->WritesTo, p.Option(QStringLiteral("writes"))) << where;
}

TEST_F(CatalogueTest, EveryClassPublishesTheCatalogueInOrder)
{
    ASSERT_EQ(ForestModelClasses().size(), Catalogue().size());
    size_t checked = 0;
    for (size_t i = 0; i < Catalogue().size(); ++i) {
        const TExpectedClass& expected = Catalogue()[i];
        SCOPED_TRACE(expected.Name.toStdString());
        const TClassRef cls = ForestModelClasses()[i];
        ASSERT_EQ(cls->Name(), expected.Name);
        ASSERT_TRUE(cls->Parent());
        EXPECT_EQ(cls->Parent()->Name(), expected.Parent);

        QStringList names;
        for (const TPropInfo* p : cls->Props())
            names << p->Name;
        EXPECT_EQ(names, ExpectedNames(expected.Name));

        for (const TExpectedProperty& p : expected.Properties) {
            const TPropInfo* info = cls->FindPropInfo(p.Name);
            ASSERT_TRUE(info) << p.Name.toStdString();
            EXPECT_EQ(info->Owner, cls) << p.Name.toStdString();
            ExpectType(*info, p.Type);
            EXPECT_EQ(info->CanRead(), p.Access != QLatin1String("w")) << p.Name.toStdString();
            EXPECT_EQ(info->CanWrite(), p.Access != QLatin1String("r")) << p.Name.toStdString();
            const bool stored = p.Origin == QLatin1String("field") || p.Has(QStringLiteral("stored"));
            EXPECT_EQ(!info->IsNeverStored(), stored) << p.Name.toStdString();
            ExpectNote(FindPropertyNote(cls, p.Name), p);
            ++checked;
        }
        EXPECT_EQ(PropertyNotes(cls).size(), expected.Properties.size());
    }
    EXPECT_GT(checked, 700u);
}

TEST_F(CatalogueTest, RegisteredClassesAddNoPropertiesOutsideTheCatalogue)
{
    // The loaders' classes, the sets and the rest publish what their catalogue
    // ancestor publishes, nothing of their own.
    const QStringList baseClasses = {QStringLiteral("TObecnyLesniPrvek"),    QStringLiteral("TLesniMnozina"),
                                     QStringLiteral("TVlastnosti"),          QStringLiteral("TVlastnostiMN"),
                                     QStringLiteral("TVlastnostiSloupcu"),   QStringLiteral("TVlastnostiSloupcuMN")};
    int forestClasses = 0;
    for (int i = 0; i < framework::ObjectClasses()->Count(); ++i) {
        const TClassRef cls = framework::ObjectClasses()->Description(i)->ElementClass();
        if (!cls || !cls->InheritsFrom(&TObecnyLesniPrvek::StaticClass()) || baseClasses.contains(cls->Name()))
            continue;
        ++forestClasses;
        if (ClassNamed(cls->Name()))
            continue;
        for (const TPropInfo* p : cls->Props())
            EXPECT_NE(p->Owner, cls) << cls->Name().toStdString() << "." << p->Name.toStdString();
    }
    EXPECT_EQ(forestClasses, 45);
}

TEST_F(CatalogueTest, AliasesReadAndWriteTheOneValue)
{
    int pairs = 0;
    for (const TExpectedClass& expected : Catalogue()) {
        const TClassRef cls = ClassNamed(expected.Name);
        for (const TExpectedProperty& p : expected.Properties) {
            if (!p.Origin.startsWith(QLatin1String("alias=")))
                continue;
            const QString target = p.Origin.mid(6).section(QLatin1Char('.'), -1);
            const TPropertyNote* targetNote = FindPropertyNote(cls, target);
            if (targetNote && targetNote->Origin == TOrigin::Computed)
                continue; // the alias holds the value that the computed name reads
            auto element = Instance(cls);
            ASSERT_TRUE(element);
            const std::string where = expected.Name.toStdString() + "." + p.Name.toStdString();
            const QString first = p.Type == QLatin1String("String") ? QStringLiteral("A1") : QStringLiteral("7");
            const QString second = p.Type == QLatin1String("String") ? QStringLiteral("B2") : QStringLiteral("9");
            element->SetPropertyAsString(p.Name, first);
            EXPECT_EQ(element->GetPropertyAsString(target), first) << where;
            element->SetPropertyAsString(target, second);
            EXPECT_EQ(element->GetPropertyAsString(p.Name), second) << where;
            ++pairs;
        }
    }
    EXPECT_GE(pairs, 60);
}

TEST_F(CatalogueTest, ComputedPropertiesAnswerNeutralValuesUntilTheirTopicInstallsThem)
{
    for (const TExpectedClass& expected : Catalogue()) {
        const TClassRef cls = ClassNamed(expected.Name);
        auto element = Instance(cls);
        ASSERT_TRUE(element);
        for (const TExpectedProperty& p : expected.Properties) {
            const TPropertyNote* note = FindPropertyNote(cls, p.Name);
            if (note->Origin != TOrigin::Computed || note->InstalledHere || note->Reader)
                continue;
            const std::string where = expected.Name.toStdString() + "." + p.Name.toStdString();
            const TPropInfo& info = *cls->FindPropInfo(p.Name);
            if (p.Access == QLatin1String("w")) {
                // Reads as a property that does not exist.
                EXPECT_EQ(element->GetPropertyAsString(p.Name), element->GetPropertyAsString(QStringLiteral("Zadna")))
                    << where;
                continue;
            }
            const framework::TPropValue value = framework::GetPropValue(*element, info);
            EXPECT_EQ(value, detail::NeutralValue(info.Kind)) << where;
            // A written value is not answered back, nor does it change the
            // neutral answer (a direct writer stores into its field only).
            if (p.Access == QLatin1String("rw") && p.Type == QLatin1String("Integer")) {
                element->SetPropertyAsString(p.Name, QStringLiteral("5"));
                EXPECT_EQ(element->GetPropertyAsString(p.Name), QStringLiteral("0")) << where;
            }
        }
    }
}

TEST_F(CatalogueTest, DirectWritersStoreIntoTheirField)
{
    int fields = 0;
    for (const TExpectedClass& expected : Catalogue()) {
        const TClassRef cls = ClassNamed(expected.Name);
        for (const TExpectedProperty& p : expected.Properties) {
            const QString target = p.Option(QStringLiteral("writes"));
            const TPropertyNote* targetNote = FindPropertyNote(cls, target);
            if (target.isEmpty() || !targetNote || targetNote->Origin != TOrigin::Field)
                continue;
            auto element = Instance(cls);
            element->SetPropertyAsString(p.Name, QStringLiteral("42"));
            EXPECT_EQ(element->GetPropertyAsString(target), QStringLiteral("42"))
                << expected.Name.toStdString() << "." << p.Name.toStdString();
            ++fields;
        }
    }
    EXPECT_GE(fields, 7);
}

// Puts back what a property had installed when the test is done, so that
// the topics' own functions stay for the other tests.
class TKeepInstalled {
public:
    TKeepInstalled(TClassRef cls, const char* name)
        : note_(const_cast<TPropertyNote*>(FindPropertyNote(cls, QString::fromLatin1(name)))),
          reader_(note_->Reader), writer_(note_->Writer)
    {
    }
    ~TKeepInstalled()
    {
        note_->Reader = reader_;
        note_->Writer = writer_;
    }

private:
    TPropertyNote* note_;
    decltype(TPropertyNote::Reader) reader_;
    decltype(TPropertyNote::Writer) writer_;
};

TEST_F(CatalogueTest, InstalledFunctionsAnswerForTheirProperty)
{
    TKeepInstalled keepSouse(&TLesniPrvek::StaticClass(), "SouseCelkem");
    TKeepInstalled keepCislo(&TNasobny_LongInt::StaticClass(), "CISLO_LongInt");
    InstallReader<TLesniPrvek>("SouseCelkem", [](TLesniPrvek& e) { return e.KontrolaP0110 * 2; });
    InstallWriter<TNasobny_LongInt, qint32>("CISLO_LongInt", [](TNasobny_LongInt& e, qint32 cislo) {
        e.CISLO_LongInt = cislo + 1000;
    });
    auto element = Instance(&TLesniPlosnyPrvek::StaticClass());
    element->SetPropertyAsString(QStringLiteral("KontrolaP0110"), QStringLiteral("21"));
    EXPECT_EQ(element->GetPropertyAsString(QStringLiteral("SouseCelkem")), QStringLiteral("42"));
    TOwned<TNasobny_LongInt> item(new TNasobny_LongInt());
    item->SetPropertyAsString(QStringLiteral("CISLO_LongInt"), QStringLiteral("7"));
    EXPECT_EQ(item->CISLO_LongInt, 1007);

    // Only computed properties take readers, only they and fields with a
    // setter take writers, and the entity classes' own accessors stay theirs.
    EXPECT_THROW(InstallReader<TLesniPrvek>("KontrolaP0110", [](TLesniPrvek&) { return 1; }), std::logic_error);
    EXPECT_THROW(InstallReader<TLesniPrvek>("Zadna", [](TLesniPrvek&) { return 1; }), std::logic_error);
    EXPECT_THROW((InstallWriter<TLesniPlosnyPrvek, double>("Vymera", [](TLesniPlosnyPrvek&, double) {})),
                 std::logic_error);
    EXPECT_THROW((InstallWriter<TLesniPrvek, qint32>("TezbyCelkem", [](TLesniPrvek&, qint32) {})),
                 std::logic_error);
    EXPECT_THROW(InstallReader<TLesniPlosnyPrvek>("EVL_KODmn", [](TLesniPlosnyPrvek&) { return 1; }),
                 std::logic_error);
}

} // namespace
} // namespace forest

namespace forest {
namespace {

// The topics whose code is built: each of their computed properties has its
// reader, and its writer when it can be written (a property that several
// topics compute counts once all of them are built). Left: the accessors and
// the compartment corrections.
const QStringList kBuiltTopics = {"designations", "categories", "areas", "stocks", "mzd",   "protection", "volumes",
                                  "codes",        "names",      "forms", "owners", "texts", "derived", "book"};

TEST_F(CatalogueTest, BuiltTopicsInstallEveryFunctionOfTheirProperties)
{
    int checked = 0;
    for (const TExpectedClass& expected : Catalogue()) {
        const TClassRef cls = ClassNamed(expected.Name);
        for (const TExpectedProperty& p : expected.Properties) {
            const TPropertyNote* note = FindPropertyNote(cls, p.Name);
            const std::string where = expected.Name.toStdString() + "." + p.Name.toStdString();
            const QStringList topics = note->Topic.split(QLatin1Char('+'), Qt::SkipEmptyParts);
            const bool computedByBuilt = note->Origin == TOrigin::Computed && !note->InstalledHere &&
                                         !topics.isEmpty() &&
                                         std::all_of(topics.begin(), topics.end(),
                                                     [](const QString& t) { return kBuiltTopics.contains(t); });
            const bool setByBuilt = kBuiltTopics.contains(note->SetterTopic) && note->WritesTo.isEmpty();
            if (computedByBuilt && p.Access != QLatin1String("w")) {
                EXPECT_TRUE(note->Reader) << where;
                ++checked;
            }
            if ((computedByBuilt && p.Access != QLatin1String("r") && note->WritesTo.isEmpty()) || setByBuilt) {
                EXPECT_TRUE(note->Writer) << where << " (writer)";
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 100);
}

} // namespace
} // namespace forest

namespace forest {
namespace {

// Every computed property outside the accessors (the values of the entity
// classes' own accessors, filled by their own issue) answers through an
// installed function: a reader when it is read, a writer when it is written
// (or its direct writer into a field). The accessors are the only
// exceptions; what is missing is listed. `kStillToCome` names the
// functions that a topic still owes; they are listed, not failed.
const QStringList kStillToCome = {};

TEST_F(CatalogueTest, EveryComputedValueOutsideTheAccessorsIsInstalled)
{
    QStringList missing, toCome;
    int accessors = 0;
    for (const TExpectedClass& expected : Catalogue()) {
        const TClassRef cls = ClassNamed(expected.Name);
        for (const TExpectedProperty& p : expected.Properties) {
            const TPropertyNote* note = FindPropertyNote(cls, p.Name);
            if (note->Origin != TOrigin::Computed || note->InstalledHere)
                continue;
            if (note->Topic == QLatin1String("accessors")) {
                ++accessors;
                continue;
            }
            const QString where = expected.Name + QLatin1Char('.') + p.Name;
            QStringList lacks;
            if (p.Access != QLatin1String("w") && !note->Reader)
                lacks << where + QStringLiteral(" (reader)");
            if (p.Access != QLatin1String("r") && !note->Writer && note->WritesTo.isEmpty())
                lacks << where + QStringLiteral(" (writer)");
            for (const QString& l : lacks)
                (kStillToCome.contains(l) ? toCome : missing) << l;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.size() << " missing:\n"
                                   << missing.join(QLatin1Char('\n')).toStdString();
    if (!toCome.isEmpty())
        std::cout << "still to come: " << toCome.join(QStringLiteral(", ")).toStdString() << "\n";
    EXPECT_GT(accessors, 0);
}

} // namespace
} // namespace forest

namespace forest {
namespace {

// The writers that other topics' values are read back through.
const QStringList kWritersReadBack = {
    "TPorostniSkupina.PSK_P",     "TPorostniSkupina.PSK_P_Zevlo", "TPorostniSkupina.PSK_P_XML",
    "TPorostniSkupina.PSK_P0_XML", "TPorostniSkupina.PSK_V_XML",  "TBezlesi.BZL_P_XML",
    "TBezlesi.BZL_P0_XML",        "TBezlesi.BZL_V_XML",           "TJinyPozemek.JP_P_XML",
    "TJinyPozemek.JP_P0_XML",     "TJinyPozemek.JP_V_XML",        "TOstatni.OST_P_XML",
    "TOstatni.OST_P0_XML",        "TOstatni.OST_V_XML",           "TOstatni.OP_P_XML",
    "TOstatni.OP_P0_XML",         "TOstatni.OP_V_XML",            "TPorost.POR_TEXT_Vse",
    "TPorost.POR_TEXT_Xml",       "TEtaz.ZAL_P_xml"};

// No accessor, and none of those writers, answers through the neutral
// fallback: every half that is read or written has its function (what is
// left is listed by name, as `modelcalc --notes` prints it).
TEST_F(CatalogueTest, NoAccessorAnswersNeutral)
{
    QStringList neutral;
    int accessors = 0;
    for (const TExpectedClass& expected : Catalogue()) {
        const TClassRef cls = ClassNamed(expected.Name);
        for (const TExpectedProperty& p : expected.Properties) {
            const TPropertyNote* note = FindPropertyNote(cls, p.Name);
            const QString where = expected.Name + QLatin1Char('.') + p.Name;
            const bool accessor = note->Topic.split(QLatin1Char('+')).contains(QLatin1String("accessors"));
            const bool readBack = kWritersReadBack.contains(where);
            if (!accessor && !readBack)
                continue;
            accessors += accessor;
            const TPropertySources sources = PropertySources(*note);
            if (accessor && sources.Reader == QLatin1String("neutral"))
                neutral << where + QStringLiteral(" reader");
            if (sources.Writer == QLatin1String("neutral"))
                neutral << where + QStringLiteral(" writer");
        }
    }
    EXPECT_TRUE(neutral.isEmpty()) << neutral.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(accessors, 200);
}

} // namespace
} // namespace forest
