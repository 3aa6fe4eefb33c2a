#include "framework/command/commandline.h"

#include "framework/kernel/kernel.h"
#include "platform/text/codepage.h"
#include "platform/ui/scriptedinteraction.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace framework;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// A tool the scripts call: Result := A + B (positional arguments 0 and 1).
class TSecti : public TResultTool {
    VARDO_CLASS(TSecti, TResultTool)
public:
    qint32 A = 0;
    qint32 B = 0;
    QString GetArgumentName(int index) override { return index == 0 ? "A" : index == 1 ? "B" : QString(); }
    void DoIt() override
    {
        TResultTool::DoIt();
        Result = QString::number(A + B);
        SetOutput(Input());
    }
};

// A main tool that counts the end-of-script requests.
class THlavniNastroj : public TTechnology {
    VARDO_CLASS(THlavniNastroj, TTechnology)
public:
    int Requests = 0;
    void HandleMessage3(TVardoMessage*&, bool& handled) override
    {
        ++Requests;
        handled = true;
    }
};

} // namespace

VARDO_DESCRIBE(TSecti)
{
    c.Integer("A", &Self::A);
    c.Integer("B", &Self::B);
}
VARDO_DESCRIBE(THlavniNastroj) {}

namespace {

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterKernelClasses();
        RegisterCommandClasses();
        static bool registered = false;
        if (!registered)
            RegisterElementClass(TSecti::StaticClass());
        registered = true;
        world.reset(new TWorld);
        world->InstallApplicationHooks();
        cl.reset(new TCommandLine);
    }

    // Runs one line; its result lines joined by "|".
    QString Run(const QString& line)
    {
        cl->SetLine(line);
        cl->DoIt();
        return cl->GetResults().join("|");
    }

    void WriteScript(const QString& fileName, const QString& text)
    {
        QFile file(dir.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(platform::ToCp1250(text));
    }

    TEntity* Model() { return world->GetObjectModel(); }

    QTemporaryDir dir;
    TOwned<TWorld> world;
    TOwned<TCommandLine> cl;
};

} // namespace

TEST_F(CommandLineTest, LinesAndTheirResults)
{
    EXPECT_EQ(cl->GetActiveElement(), world.get());
    cl->SetByDDE(true);
    const QString no = "Soubor , řádek.č.1:\r\n\"%1\"\r\r\nChyba: %2";
    const struct {
        const char* line;
        QString expected;
    } cases[] = {
        {"Name", "TWorld"},
        {"ActiveElement = ObjectModel", ""},
        {"Name", "Object model"},
        {"ActiveElement = WORLD", ""},
        {"ActiveElement = WORLD.ObjectModel", ""},
        {"CreateElement(TOwnerEntity, Les)", "0"},
        {"ActiveElement = Les", ""},
        {"CreateElement(StringElement, A)", "0"},
        {"CreateElement(TStringElement, B)", "0"},
        {"A.Value = \"jedna \"", "jedna "},
        {"B.Value = A.Value", "jedna "},
        {"ELEMENT.Value", "jedna |jedna "},
        {"ELEMENT.Value = 'dva'", "dva"},
        {"ELEMENT.Value", "dva|dva"},
        {"Name = Count", "2"},
        {"Name", "2"},
        {"Name = \"Les\"", "Les"},
        // variables
        {"x:TStringElement;", "0"},
        {"x = FindElementByName(B)", ""},
        {"x.Value", "dva"},
        {"X:TOwnerEntity;", "0"},
        // creating, freeing, tools
        {"NextElement = CREATE(TStringElement, C)", ""},
        {"C.Value = 'tri'", "tri"},
        {"Count", "3"},
        {"C.FREE()", ""},
        {"Count", "2"},
        {"Name = Secti(\"1\", B:'2')", "3"},
        {"Name = \"Les\"", "Les"},
        {"; Name = 'komentar'", ""},
        {"Name", "Les"},
        // errors that end the line
        {"ActiveElement", "ERROR 3: Chyba .. nastavení aktivního elementu: ActiveElement"},
        {"ActiveElement = ELEMENT.Name",
         "ERROR 4: Chyba .. jako aktivní element nelze přiřadit seznam (klíčové slovo ELEMENT nahraďte názvem "
         "property): ActiveElement = ELEMENT.Name"},
        {"ActiveElement = Neni", "ERROR 5: Chyba .. Nemohu nalézt objekt Neni"},
        {"z:TStringElement;", "0"},
        {"Name = z", "ERROR 6: výsledný objekt na pravé straně výrazu je chybný Name = z"},
        {"A.ELEMENT.Value = 'x'",
         "x|ERROR 7: Chyba .. Základ seznamu na levé straně není entita (nebo je objekt poškozen) : "
         "A.ELEMENT.Value = 'x'"},
        {"x = 'abc'", "abc|ERROR 8: Chyba .. objekt na pravé straně výrazu není element: x = 'abc'"},
        {"VAR = 'a'", "a|ERROR 9: Chyba .. Chybný objekt nebo properta na levé straně výrazu : VAR = 'a'"},
        // errors raised inside a path or a call
        {"Neni.Value = 'x'", "ERROR 2: " + no.arg("Neni.Value = 'x'", "Nemohu nalézt element Neni")},
        {"Name = Neznama(1)", "ERROR 2: " + no.arg("Name = Neznama(1)", "chybná funkce: Neznama")},
        {"Name = FindElementByName(A",
         "ERROR 2: " + no.arg("Name = FindElementByName(A", "Syntaktická chyba - na pozici 20 očekávám  \")\"")},
        {"Name = FindElementByName(A)(",
         "ERROR 2: "
             + no.arg("Name = FindElementByName(A)(", "Syntaktická chyba - na pozici 21 očekávám očekávám \".\" nebo nic")},
        {"A.DOIT()", "ERROR 2: " + no.arg("A.DOIT()", "Objekt na pozici 6 není Tool")},
        {"A.FREEALL()", "ERROR 2: " + no.arg("A.FREEALL()", "Objekt na pozici 9 není Entita")},
        {"Name = CREATE(TNeni, q)", "ERROR 2: " + no.arg("Name = CREATE(TNeni, q)", "Vardo nenašel třídu TNeni")},
        {"y:TNeni;", "ERROR 2: " + no.arg("y:TNeni;", "Neexistující třída: TNeni")},
        {"Name", "Les"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Run(QString::fromUtf8(c.line)), c.expected) << c.line;

    TEntity* les = static_cast<TEntity*>(Model()->FindElementByName("Les"));
    ASSERT_TRUE(les);
    EXPECT_EQ(les->GetCount(), 2);
    EXPECT_EQ(cl->GetVars()->GetCount(), 2); // X declared twice is one variable, and Z
    EXPECT_EQ(cl->GetActualVar()->Name(), "X"); // named last by "x = 'abc'"
}

TEST_F(CommandLineTest, ScriptWithGoodAndFailingLines)
{
    platform::ScriptedInteraction ui;
    WriteScript("PohKurz.kem",
                "; pravidla kurzoru\r\n"
                "ActiveElement = WORLD.ObjectModel\r\n"
                "CreateElement(TOwnerEntity, PohybKurzoru)\r\n"
                "ActiveElement = PohybKurzoru\r\n"
                "CreateElement(TOwnerEntity, EditDruh)\r\n"
                "ActiveElement = Neni\r\n"
                "*\r\n"
                "CreateElement(TOwnerEntity, Skryty)\r\n"
                "*\r\n"
                "\r\n"
                "EditDruh.Name = \"Řízení\"\r\n"
                "Neni.Name = 'x'\r\n"
                "CreateElement(TOwnerEntity, Nevytvoren)\r\n");
    cl->SetActualDirectory(dir.path());
    cl->SetFileName("pohkurz.KEM"); // found whatever its letter case
    cl->DoIt();

    auto* rules = dynamic_cast<TEntity*>(Model()->FindElementByName("PohybKurzoru"));
    ASSERT_TRUE(rules);
    ASSERT_EQ(rules->GetCount(), 1); // neither the commented nor the line after the failure
    EXPECT_EQ(rules->GetElement(0)->Name(), "Řízení");
    EXPECT_EQ(ui.Texts("error"),
              QStringList({"Chyba .. Nemohu nalézt objekt Neni",
                           "Soubor pohkurz.KEM, řádek.č.12:\r\n\"Neni.Name = 'x'\"\r\r\nChyba: Nemohu nalézt element Neni"}));
    EXPECT_TRUE(cl->GetLine().isEmpty());

    // a missing file: a message box, or with ByDDE a result line; nothing runs
    ui.Clear();
    cl->SetFileName("nenalezeny.kem");
    cl->DoIt();
    const QString missing = "Skriptový soubor " + dir.path() + "\\nenalezeny.kem nenalezen !";
    EXPECT_EQ(ui.Texts("error"), QStringList({missing}));
    cl->SetByDDE(true);
    cl->DoIt();
    EXPECT_EQ(cl->GetResults(), QStringList({"ERROR 1: " + missing}));
}

TEST_F(CommandLineTest, CallsAndSmartMode)
{
    platform::ScriptedInteraction ui;
    WriteScript("druhy.kem", "CreateElement(TOwnerEntity, Zavolany)\n");
    WriteScript("prvni.kem",
                "ActiveElement = WORLD.ObjectModel\n"
                "CALL(" + dir.filePath("druhy.kem") + ")\n"
                "CreateElement(TOwnerEntity, Druhy)\n"
                "Neni.Name = 'x'\n"
                "CreateElement(TOwnerEntity, Nevytvoren)\n");
    auto* main = new THlavniNastroj;
    world->SetMainTool(main);

    cl->SetSmartMode(true);
    cl->SetFileName(dir.filePath("prvni.kem"));
    cl->DoIt();
    EXPECT_TRUE(cl->Busy());
    EXPECT_EQ(Model()->GetCount(), 0); // the lines run from the event loop
    for (int i = 0; i < 50 && (cl->Busy() || main->Requests == 0); ++i)
        QCoreApplication::processEvents();
    EXPECT_FALSE(cl->Busy());
    EXPECT_EQ(main->Requests, 1);
    EXPECT_TRUE(Model()->FindElementByName("Zavolany"));
    EXPECT_TRUE(Model()->FindElementByName("Druhy"));
    EXPECT_FALSE(Model()->FindElementByName("Nevytvoren"));
    ASSERT_EQ(ui.Texts("error").size(), 1);
    EXPECT_TRUE(ui.Texts("error")[0].contains("řádek.č.4:")) << ui.Texts("error")[0].toStdString();
}
