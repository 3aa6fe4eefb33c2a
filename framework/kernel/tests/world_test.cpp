// The world, its system register and models, tools and technologies.
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/world.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace framework;

namespace {

std::vector<std::pair<qint32, QString>> g_reports; // code, text of what reached the main tool

class TRecordingTool : public TTechnology {
    VARDO_CLASS(TRecordingTool, TTechnology)
public:
    void HandleMessage(TVardoMessage*& message, bool& handled) override
    {
        auto* text = dynamic_cast<TVardoTextMessage*>(message);
        g_reports.emplace_back(message->Message(), text ? text->GetText() : QString());
        inherited::HandleMessage(message, handled);
    }
};
VARDO_DESCRIBE(TRecordingTool) {}

// Output := a new integer one above the input's.
class TIncrement : public TTool {
    VARDO_CLASS(TIncrement, TTool)
public:
    bool Closable = true;
    bool CanClose() override { return Closable; }
    void DoIt() override
    {
        TTool::DoIt();
        auto* in = dynamic_cast<TTypeElement*>(Input());
        auto* out = new TIntegerElement(in ? in->GetAsInteger() + 1 : 0);
        SetNextElement(out);
        SetOutput(out);
    }
    void Break() { RequestBreak(); }
};
VARDO_DESCRIBE(TIncrement) {}

class World : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterKernelClasses();
        RegisterElementClass(TIncrement::StaticClass());
        g_reports.clear();
        world.reset(new TWorld);
        world->InstallApplicationHooks();
        mainTool = new TRecordingTool;
        mainTool->SetName(QStringLiteral("Main"));
        world->SetMainTool(mainTool);
    }
    static void Deliver() { QCoreApplication::processEvents(); }
    TOwned<TWorld> world;
    TRecordingTool* mainTool = nullptr;
};

} // namespace

TEST_F(World, HoldsItsPartsAndPublishesThem)
{
    EXPECT_EQ(world->GetSystemRegister()->Name(), "System register");
    EXPECT_EQ(world->GetObjectModel()->Name(), "Object model");
    EXPECT_EQ(world->GetPropertyAsString(QStringLiteral("ObjectClasses")), ObjectToText(ObjectClasses()));
    EXPECT_EQ(world->GetPropertyAsString(QStringLiteral("MainTool")), ObjectToText(mainTool));
    world->SetPropertyAsString(QStringLiteral("ApplicTitle"), QStringLiteral("Melvoj"));
    EXPECT_EQ(Application().Title(), "Melvoj");
    EXPECT_TRUE(world->GetPropertyAsString(QStringLiteral("ApplicDir")).endsWith(QLatin1Char('/')));

    const TWeakRef<TRecordingTool> first(mainTool);
    world->SetMainTool(new TRecordingTool); // the first main tool is freed
    EXPECT_FALSE(first);
}

TEST_F(World, RegisterFindsTheMostSpecificModel)
{
    TRegisterClassModels* models = world->GetSystemRegister()->GetClassModels();
    EXPECT_EQ(models, world->GetSystemRegister()->FindElementByName(QStringLiteral("CLASS MODELS")));
    models->SetPropertyAsString(QStringLiteral("NewClassName"), QStringLiteral("TEntity"));
    models->SetPropertyAsString(QStringLiteral("NewClassName"), QStringLiteral("TNameElement"));
    models->SetNewClassName(QStringLiteral("TElement")); // moves both below it
    ASSERT_EQ(models->GetItems()->GetCount(), 1);
    auto* elementModel = static_cast<TInheritanceModel*>(models->GetItem(0));
    EXPECT_EQ(elementModel->Name(), "TElement");
    EXPECT_EQ(elementModel->GetItems()->GetCount(), 2);
    EXPECT_EQ(elementModel->ClassName(), "TRegisterClassModel");

    EXPECT_EQ(models->FindModel(&TOwnerEntity::StaticClass())->Name(), "TEntity");
    EXPECT_EQ(models->FindModel(&TVardoMessage::StaticClass())->Name(), "TElement");
    models->SetFindClassName(QStringLiteral("TOwnerEntity"));
    EXPECT_EQ(models->GetActualClassName(), "TEntity");
    EXPECT_EQ(models->ActualClassModel()->Name(), "TEntity");

    models->SetFindClassName(QStringLiteral("TNic"));
    EXPECT_EQ(models->Error(), 2);
    TOwned<TRegisterClassModels> empty(new TRegisterClassModels);
    empty->SetFindClassName(QStringLiteral("TEntity"));
    EXPECT_EQ(empty->Error(), 1);
    EXPECT_EQ(empty->GetPropertyAsString(QStringLiteral("ActualClassName")), "NIL");
    EXPECT_EQ(empty->Error(), 3);
    EXPECT_TRUE(empty->GetIsError());
}

TEST_F(World, ToolModelBuildsATechnology)
{
    TOwned<TToolModel> model(new TToolModel);
    model->SetName(QStringLiteral("Řetěz"));
    model->SetElementClassName(QStringLiteral("TSeqTechnology"));
    model->SetNewPropertyName(QStringLiteral("Error"));
    model->GetLastPropertyModel()->SetValue(QStringLiteral("4"));
    for (const char* name : {"Krok 1", "Krok 2", "Krok 3"}) {
        model->SetNewToolName(QString::fromUtf8(name));
        model->GetLastToolModel()->SetElementClassName(QStringLiteral("TIncrement"));
    }
    model->SetNewToolName(QStringLiteral("Špatný"));
    model->GetLastToolModel()->SetElementClassName(QStringLiteral("TEntity"));
    model->SetNewToolName(QStringLiteral("Neznámý"));
    model->GetLastToolModel()->SetElementClassName(QStringLiteral("TNic"));

    TTool* built = mainTool->CreateToolFromModel(model.get());
    auto* chain = dynamic_cast<TSeqTechnology*>(built);
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->Name(), "Řetěz");
    EXPECT_EQ(chain->Error(), 4);
    ASSERT_EQ(chain->ToolCount(), 3);

    TOwned<TIntegerElement> start(new TIntegerElement(10));
    chain->SetInput(start.get());
    chain->DoIt();
    auto* out = dynamic_cast<TIntegerElement*>(chain->Output());
    ASSERT_NE(out, nullptr);
    EXPECT_EQ(out->GetAsInteger(), 13);
    EXPECT_EQ(chain->Input(), chain->Output());
    EXPECT_EQ(chain->GetActiveIndex(), 2);

    Deliver();
    std::vector<QString> texts;
    for (const auto& [code, text] : g_reports)
        if (code == msg::ErrorText)
            texts.push_back(text);
    EXPECT_EQ(texts, (std::vector<QString>{"Class: TEntity is not a Tool", "Unknown class: TNic"}));
}

TEST_F(World, SelectionRunsTheChosenToolOrTheElseTool)
{
    auto* select = new TSelectTechnology;
    mainTool->AddTool(select);
    select->AddTool(new TIncrement);
    select->AddTool(new TIncrement);
    TOwned<TIntegerElement> start(new TIntegerElement(1));
    select->SetInput(start.get());
    select->SetSelIndex(5);
    select->DoIt(); // no else tool: nothing
    EXPECT_EQ(select->Output(), nullptr);
    auto* fallback = new TIncrement;
    select->SetElseTool(fallback);
    select->DoIt();
    EXPECT_EQ(fallback->Output(), select->Output());
    EXPECT_NE(select->Output(), nullptr);
    select->SetSelIndex(1);
    select->DoIt();
    EXPECT_EQ(static_cast<TTool*>(select->GetTool(1))->Output(), select->Output());
}

TEST_F(World, ClosedSubToolIsFreedByItsTechnology)
{
    auto* closing = new TIncrement;
    auto* stubborn = new TIncrement;
    stubborn->Closable = false;
    const TWeakRef<TIncrement> closingAlive(closing), stubbornAlive(stubborn);
    mainTool->AddTool(closing);
    mainTool->AddTool(stubborn);
    EXPECT_FALSE(mainTool->CanClose());
    closing->Close();
    stubborn->Close(); // refuses
    Deliver();
    EXPECT_FALSE(closingAlive);
    EXPECT_TRUE(stubbornAlive);
}

TEST_F(World, ProgressAndBreakFlags)
{
    auto* tool = new TIncrement;
    mainTool->AddTool(tool);
    tool->ShowProgress(5); // before StartProgress: nothing
    tool->StartProgress(QStringLiteral("Počítám"), 0, 10);
    tool->ShowProgress(5);
    tool->ShowProgressText(QStringLiteral("půlka"));
    tool->EndProgress();
    Deliver();
    std::vector<qint32> codes;
    for (const auto& [code, text] : g_reports)
        codes.push_back(code);
    EXPECT_EQ(codes, (std::vector<qint32>{10, 11, 13, 12}));

    tool->Break();
    EXPECT_TRUE(tool->GetBreakWork());
    tool->SetPropertyAsBoolean(QStringLiteral("BreakWork"), false);
    EXPECT_FALSE(tool->GetBreakWork());
    tool->SetBreakWork(true);
    EXPECT_TRUE(tool->GetPropertyAsBoolean(QStringLiteral("BreakWork")));
}

TEST_F(World, ParametersByName)
{
    auto* tool = new TIncrement;
    mainTool->AddTool(tool);
    auto* first = new TStringElement(QStringLiteral("Soubor"), QStringLiteral("a.vrd"));
    auto* second = new TStringElement(QStringLiteral("Soubor"), QStringLiteral("b.vrd"));
    tool->SetPropertyAsInteger(QStringLiteral("NextParameter"), HandleOf(first));
    tool->SetParameter(QStringLiteral("Soubor"), second);
    EXPECT_EQ(tool->GetParameter(QStringLiteral("soubor")), second);
    EXPECT_EQ(tool->GetParameters()->CountOfClass(&TStringElement::StaticClass()), 1);
    tool->FreeParameter(second);
    EXPECT_EQ(tool->GetParameter(QStringLiteral("Soubor")), nullptr);
    tool->SetInput(nullptr);
    SetArgument(tool, 0, QStringLiteral("x")); // the base has no positional arguments
}
