/*
 * Checks the text properties of a query column and the trip of a set of such columns through a
 * model file. One test writes properties by name and reads them back in their normal form. The
 * other creates the set by its class name, fills one column, saves the set with TSave and compares
 * what TLoad brings back. The row classes are registered once for the suite, before either test
 * runs.
 */
#include "forest/row/kolonkadotazu.h"

#include "forest/model/tests/modeltree.h"
#include "framework/kernel/classes.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"

#include <QTemporaryDir>

namespace forest {
namespace {

class QueryColumnTest : public ModelTest {
protected:
    static void SetUpTestSuite()
    {
        ModelTest::SetUpTestSuite();
        RegisterForestRowClasses();
    }
};

TEST_F(QueryColumnTest, Writers)
{
    struct Case {
        const char* property;
        const char* written;
        const char* readBack;
    };
    // One object takes these cases in turn, so their order counts: the unknown name Neni reads
    // back as Float because the case before it left Float there. Case and a leading blank do not
    // matter in " ano".
    const Case cases[] = {
        {"Exportovat", " ano", "ANO"}, {"Exportovat", "Ne", "NE"},        {"Exportovat", "", "NE"},
        {"Exportovat", "x", "NE"},     {"TypeKind_nazev", "Float", "Float"}, {"TypeKind_nazev", "float", "Float"},
        {"TypeKind_nazev", "Neni", "Float"}, {"TypeKind_nazev", "DynArray", "DynArray"},
    };
    TKolonkaDotazu k;
    for (const Case& c : cases) {
        k.SetPropertyAsString(QString::fromLatin1(c.property), QString::fromLatin1(c.written));
        EXPECT_EQ(k.GetPropertyAsString(QString::fromLatin1(c.property)), QString::fromLatin1(c.readBack))
            << c.property << " " << c.written;
    }
    k.SetTypeKind_nazev(QStringLiteral("Float"));
    EXPECT_EQ(k.TypeKind, 4);
    // A number without a name reads as an empty string, whereas an unknown name, as above, leaves
    // the number alone.
    k.TypeKind = 18;
    EXPECT_EQ(k.GetTypeKind_nazev(), QString());
}

TEST_F(QueryColumnTest, DefinitionMembersAndModelFile)
{
    framework::TOwned<framework::TElement> created(framework::CreateElementByName(QStringLiteral("TKolonkaDotazuMN")));
    auto* definice = dynamic_cast<TKolonkaDotazuMN*>(created.get());
    ASSERT_NE(definice, nullptr);
    // Writing NovyPrvek adds a column with the key 1 and makes it current; the key becomes part of
    // its name, KOL_DOT 1.
    definice->SetPropertyAsString(QStringLiteral("NovyPrvek"), QStringLiteral("1"));
    auto* k = dynamic_cast<TKolonkaDotazu*>(definice->AktualniPrvek());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetName(), QStringLiteral("KOL_DOT 1"));
    k->Kolonka = QStringLiteral("ZAST");
    // The quotes and the blank inside them must come back from the file unchanged.
    k->Podminka = QStringLiteral("DR_ZKR = 'SM '");
    k->SetTypeKind_nazev(QStringLiteral("Integer"));
    k->SetExportovat(QStringLiteral("ano"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dotaz.vrd"));
    framework::TOwned<framework::TSave> saver(new framework::TSave(path));
    saver->SetInput(definice);
    saver->DoIt();
    ASSERT_EQ(saver->Error(), 0);
    framework::TOwned<framework::TLoad> loader(new framework::TLoad(path));
    loader->DoIt();
    framework::TOwned<framework::TElement> loaded(loader->Output());
    auto* nova = dynamic_cast<TKolonkaDotazuMN*>(loaded.get());
    ASSERT_NE(nova, nullptr);
    ASSERT_EQ(nova->Count(), 1);
    auto* k2 = dynamic_cast<TKolonkaDotazu*>(nova->Element(0));
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k2->Kolonka, QStringLiteral("ZAST"));
    EXPECT_EQ(k2->Podminka, QStringLiteral("DR_ZKR = 'SM '"));
    // The kind was set by the name Integer; the number behind that name is 1.
    EXPECT_EQ(k2->TypeKind, 1);
    EXPECT_EQ(k2->Exportovat, QStringLiteral("ANO"));
}

} // namespace
} // namespace forest
