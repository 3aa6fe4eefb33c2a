// The cursor rules read from the object model, the scripts that build them
// and the move of the cursor by a target key.
#include "forest/ui/pravidla.h"

#include "forest/row/lhcprezcele.h"
#include "forest/ui/tests/pokusneprvky.h"
#include "framework/command/commandline.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/stringlist.h"
#include "framework/kernel/world.h"
#include "platform/text/codepage.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace forest::ui;

namespace {

// Remembers the commands instead of running them on a row.
class TZapisovanaPravidla : public TPravidlaZModelu {
public:
    // Commands in the order they were run, repeats included. The list grows until a test clears
    // it, so a check after several calls sees the commands of them all.
    QStringList Provedene;
    void ProvedAkci(const QString& prikaz) override { Provedene << prikaz; }
};

// Base of the rule tests. gtest builds a new fixture for each test, so the message recorder, the
// script directory and the world start empty and no rules carry over from one test to the next.
class PravidlaTest : public ::testing::Test {
protected:
    // The classes have to be registered before a script is loaded, because CreateElement names
    // them by text. SetUp runs before each test, so the registrations are repeated within one
    // process.
    void SetUp() override
    {
        framework::RegisterKernelClasses();
        framework::RegisterCommandClasses();
        RegisterCursorRuleClasses();
        world.reset(new framework::TWorld);
    }

    // Writes the text in code page 1250 into the temporary directory and returns its path. A
    // second call with the same name overwrites the file. The QFile closes on return, so the
    // content is on disk before a loader opens it. The open is checked with EXPECT because the
    // bare return in ASSERT does not compile in a function that returns a value.
    QString Skript(const QString& jmeno, const QString& text)
    {
        const QString cesta = dir.filePath(jmeno);
        QFile f(cesta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(platform::ToCp1250(text));
        return cesta;
    }

    // The rules of control EditDruh: a forward rule that never holds, an
    // ordinary rule whose condition cannot be read, and actions.
    QString ZakladniPravidla()
    {
        // The nesting carries the meaning: under PohybKurzoru stands the control's key, under the
        // key its conditions and actions, and under a condition the target, such as Grid#DRUH. An
        // action's name is its command, and a trailing "%" lets a second element carry the same
        // command. The script goes back to WORLD.ObjectModel before it opens PohybKurzoru again
        // for EditZakm. Many tests rely on EditZakm jumping to Grid#DRUH as the sign that these
        // rules are in force.
        return Skript("PohKurz.kem",
                      "ActiveElement = WORLD.ObjectModel\n"
                      "CreateElement(TPohybKurzoru, PohybKurzoru)\n"
                      "ActiveElement = PohybKurzoru\n"
                      "CreateElement(TOkynkoTlacitko, EditDruh)\n"
                      "ActiveElement = EditDruh\n"
                      "CreateElement(TPodminkaSkoku, A)\n"
                      "A.Podminka = '1 = 2::NAPRED'\n"
                      "CreateElement(TPodminkaSkoku, B)\n"
                      "B.Podminka = '((('\n"
                      "CreateElement(TAkcePoEntru, PridejDrevinu)\n"
                      "PridejDrevinu.Podminka = 'vzdy'\n"
                      "CreateElement(TAkcePoEntru, PridejDrevinu%)\n"
                      "PridejDrevinu%.Podminka = ' Vzdy '\n"
                      "CreateElement(TAkcePoEntru, VypoctiZasoby)\n"
                      "VypoctiZasoby.Podminka = '1 = 2'\n"
                      "CreateElement(TAkcePoEntruIhned, ObnovObrazovku%)\n"
                      "ObnovObrazovku%.Podminka = 'VZDY'\n"
                      "CreateElement(TAkcePoExitu, VypoctiZasoby%)\n"
                      "VypoctiZasoby%.Podminka = '1 = 1'\n"
                      "ActiveElement = WORLD.ObjectModel\n"
                      "ActiveElement = PohybKurzoru\n"
                      "CreateElement(TOkynkoTlacitko, EditZakm)\n"
                      "ActiveElement = EditZakm\n"
                      "CreateElement(TPodminkaSkoku, Vzdy)\n"
                      "Vzdy.Podminka = '  vzdy  '\n"
                      "ActiveElement = Vzdy\n"
                      "CreateElement(TOkynkoTlacitko, Grid#DRUH)\n");
    }

    // Members are destroyed in reverse order: the world first, then the directory with its
    // scripts, and last the recorder of messages.
    platform::ScriptedInteraction ui;
    QTemporaryDir dir;
    framework::TOwned<framework::TWorld> world;
};

} // namespace

TEST_F(PravidlaTest, WithoutTheModelEveryKeyHasNoRules)
{
    TZapisovanaPravidla p;
    // kBezPravidel means that the key has no list at all. An empty string means that a list exists
    // but gave no target, and the other tests depend on the two staying distinct.
    for (auto pruchod : {TPravidlaKurzoru::TPruchod::PredAkcemi, TPravidlaKurzoru::TPruchod::Bezny})
        EXPECT_EQ(p.CilSkoku("EditDruh", pruchod), kBezPravidel);
    EXPECT_FALSE(p.ProvedAkcePoEntru("EditDruh"));
    EXPECT_FALSE(p.ProvedAkcePoExitu("EditDruh"));
    EXPECT_TRUE(p.Provedene.isEmpty());
}

TEST_F(PravidlaTest, PassesActionsAndConditions)
{
    ASSERT_TRUE(NactiPohybKurzoru(ZakladniPravidla())) << ui.Texts("error").join("\n").toStdString();
    TZapisovanaPravidla p;
    using P = TPravidlaKurzoru::TPruchod;
    // the forward rule fails and the ordinary rule ends the before-pass
    // unread; the ordinary pass stops at the forward rule at once
    EXPECT_EQ(p.CilSkoku("EditDruh", P::PredAkcemi), "");
    // The key is written in lower case on purpose: the lookup of a control ignores case.
    EXPECT_EQ(p.CilSkoku("editdruh", P::Bezny), "");
    // No message proves that the condition '(((' of B was not evaluated in either pass, since
    // evaluating it would inform the user.
    EXPECT_TRUE(ui.Texts("inform").isEmpty());
    // a key that has no list
    EXPECT_EQ(p.CilSkoku("EditNeni", P::Bezny), kBezPravidel);
    // "  vzdy  " always jumps; no forward rule: the before-pass is empty
    EXPECT_EQ(p.CilSkoku("EditZakm", P::Bezny), "Grid#DRUH");
    EXPECT_EQ(p.CilSkoku("EditZakm", P::PredAkcemi), "");

    // every action whose condition holds runs, the "%" dropped
    EXPECT_TRUE(p.ProvedAkcePoEntru("EditDruh"));
    // Two of the three Enter actions run: 'vzdy' and ' Vzdy ' hold whatever their case and outer
    // blanks, while '1 = 2' keeps VypoctiZasoby out. The names reach ProvedAkci already without
    // the "%".
    EXPECT_EQ(p.Provedene, QStringList({"PridejDrevinu", "PridejDrevinu"}));
    // Without this the final comparison would also find the two PridejDrevinu entries.
    p.Provedene.clear();
    bool obnovit = false;
    // ObnovObrazovku has two effects here: it is passed on as a command like the others and it
    // sets obnovit, which starts as false so that the change shows.
    EXPECT_TRUE(p.ProvedAkcePoEntruIhned("EditDruh", obnovit));
    EXPECT_TRUE(obnovit);
    EXPECT_TRUE(p.ProvedAkcePoExitu("EditDruh"));
    EXPECT_EQ(p.Provedene, QStringList({"ObnovObrazovku", "VypoctiZasoby"}));
    // EditZakm has a list but no exit action, which gives the same false as a key without rules.
    EXPECT_FALSE(p.ProvedAkcePoExitu("EditZakm"));
}

TEST_F(PravidlaTest, AConditionThatCannotBeReadStopsTheWalk)
{
    // B would jump to Cil without condition, so the empty result can only come from the walk
    // ending at A. The message quotes the condition as it was written and appears once.
    ASSERT_TRUE(NactiPohybKurzoru(Skript("p.kem", "ActiveElement = WORLD.ObjectModel\n"
                                                  "CreateElement(TPohybKurzoru, PohybKurzoru)\n"
                                                  "ActiveElement = PohybKurzoru\n"
                                                  "CreateElement(TOkynkoTlacitko, E)\n"
                                                  "ActiveElement = E\n"
                                                  "CreateElement(TPodminkaSkoku, A)\n"
                                                  "A.Podminka = '((('\n"
                                                  "CreateElement(TPodminkaSkoku, B)\n"
                                                  "B.Podminka = 'vzdy'\n"
                                                  "ActiveElement = B\n"
                                                  "CreateElement(TOkynkoTlacitko, Cil)\n")));
    TPravidlaZModelu p;
    EXPECT_EQ(p.CilSkoku("E", TPravidlaKurzoru::TPruchod::Bezny), "");
    EXPECT_EQ(ui.Texts("inform"), QStringList({"Nedokážu vyhodnotit podminku \"(((\"."}));
}

TEST_F(PravidlaTest, ARealCommandSetsTheRowsProperty)
{
    // Starting from true makes the first command's effect visible. The setting is reached through
    // a function outside the fixture, so a new fixture does not reset it; the second command
    // leaves it true again.
    forest::NastaveniRadku().ZobrazovatPoskozeni = true;
    TPravidlaZModelu p;
    // This uses the real ProvedAkci, which accepts a name with its "%" signs still attached, here
    // two of them.
    p.ProvedAkci("NastavNeZobrazovatPoskozeni%%");
    EXPECT_FALSE(forest::NastaveniRadku().ZobrazovatPoskozeni);
    p.ProvedAkci("NastavZobrazovatPoskozeni");
    EXPECT_TRUE(forest::NastaveniRadku().ZobrazovatPoskozeni);
}

TEST_F(PravidlaTest, ScriptErrorsNameTheFileAndTheLine)
{
    const QString cesta = Skript("Chybny.kem", "ActiveElement = WORLD.ObjectModel\n"
                                               "ActiveElement = Neni\n"
                                               "CreateElement(TPohybKurzoru, PohybKurzoru)\n");
    EXPECT_FALSE(NactiPohybKurzoru(cesta));
    // The message gives the file name without its directory, the line counted from 1 and the text
    // of that line.
    EXPECT_EQ(ui.Texts("error"),
              QStringList({"Soubor Chybny.kem, řádek.č.2:\r\n\"ActiveElement = Neni\"\r\r\nChyba: Chyba .. Nemohu "
                           "nalézt objekt Neni"}));
    EXPECT_TRUE(PohybKurzoruVModelu()); // a code-5 error ends only its line
    ui.Clear();
    // A file that cannot be found also fails with exactly one message; the recorder was cleared
    // above so that the count stands for this call alone.
    EXPECT_FALSE(NactiPohybKurzoru(dir.filePath("neni.kem")));
    EXPECT_EQ(ui.Texts("error").size(), 1);
}

TEST_F(PravidlaTest, AFailingDataSourceScriptKeepsTheRulesInForce)
{
    // The rules in force come from the program's loader; the replacements below go through
    // NahradPohybKurzoru, which must take over a script whole or leave the model as it was.
    ASSERT_TRUE(NactiPohybKurzoru(ZakladniPravidla()));
    TPravidlaZModelu p;
    // The first two lines succeed and the third fails, so a half-built PohybKurzoru exists when
    // the error comes. It must not reach the model, and neither may Navic from the last line.
    const QString phs = Skript("phs.kem", "ActiveElement = WORLD.ObjectModel\n"
                                          "CreateElement(TPohybKurzoru, PohybKurzoru)\n"
                                          "Neni.Name = 'x'\n"
                                          "CreateElement(TOwnerEntity, Navic)\n");
    EXPECT_FALSE(NahradPohybKurzoru(phs));
    ASSERT_EQ(ui.Texts("error").size(), 1);
    EXPECT_TRUE(ui.Texts("error")[0].startsWith("Soubor phs.kem, řádek.č.3:")) << ui.Texts("error")[0].toStdString();
    EXPECT_EQ(p.CilSkoku("EditZakm", TPravidlaKurzoru::TPruchod::Bezny), "Grid#DRUH");
    EXPECT_EQ(world->GetObjectModel()->GetCount(), 1); // only the earlier rules

    // a sound script replaces them
    ui.Clear();
    const QString nova = Skript("nova.kem", "ActiveElement = WORLD.ObjectModel\n"
                                            "CreateElement(TPohybKurzoru, PohybKurzoru)\n"
                                            "ActiveElement = PohybKurzoru\n"
                                            "CreateElement(TOkynkoTlacitko, EditZakm)\n");
    EXPECT_TRUE(NahradPohybKurzoru(nova));
    // EditZakm now has a list without conditions, hence the empty string, while EditDruh was not
    // in the new script and has no list. The old rules are replaced, not merged, and the count
    // stays at one.
    EXPECT_EQ(p.CilSkoku("EditZakm", TPravidlaKurzoru::TPruchod::Bezny), "");
    EXPECT_EQ(p.CilSkoku("EditDruh", TPravidlaKurzoru::TPruchod::Bezny), kBezPravidel);
    EXPECT_EQ(world->GetObjectModel()->GetCount(), 1);
}

TEST_F(PravidlaTest, MovingTheCursorByName)
{
    // The combo box is hidden after the window is shown, so it alone is invisible. Activating the
    // window and processing events lets the focus settle on the first edit; the later checks
    // compare against it.
    QWidget okno;
    auto* layout = new QVBoxLayout(&okno);
    auto* prvni = new QLineEdit(&okno);
    prvni->setObjectName("EditPrvni");
    auto* popis = new QLabel("popis", &okno);
    popis->setObjectName("Popis");
    auto* skryty = new QComboBox(&okno);
    skryty->setObjectName("CobSkryty");
    skryty->addItems({"a", "b"});
    for (QWidget* w : {static_cast<QWidget*>(prvni), static_cast<QWidget*>(popis), static_cast<QWidget*>(skryty)})
        layout->addWidget(w);
    okno.show();
    skryty->hide();
    QApplication::setActiveWindow(&okno);
    prvni->setFocus();
    QApplication::processEvents();

    // A label is found by name but cannot take the cursor, so the user is told and the focus stays
    // where it was.
    PresunKurzor(&okno, "Popis", false);
    EXPECT_EQ(ui.Texts("inform"), QStringList({"Nastavovaná kontrola \"Popis\" neni typu TWinControl"}));
    EXPECT_EQ(QApplication::focusWidget(), prvni);
    // An empty target, which is what rules without a jump return, and an unknown name both leave
    // the focus alone.
    PresunKurzor(&okno, "", false);
    PresunKurzor(&okno, "Nikdo", false);
    EXPECT_EQ(QApplication::focusWidget(), prvni);
    // The name matches regardless of case, and the hidden combo box is made visible, since a
    // hidden widget cannot receive the focus.
    PresunKurzor(&okno, "cobskryty", false);
    EXPECT_TRUE(skryty->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), skryty);
}

TEST_F(PravidlaTest, TheDataSourcesRulesReplaceTheProgramsAtStart)
{
    QDir(dir.path()).mkpath("program");
    QDir(dir.path()).mkpath("PHS");
    // QFile::copy does not overwrite, so the target names must be new in their directories. The
    // copy below in PHS is named in lower case and is still found.
    QFile::copy(ZakladniPravidla(), dir.filePath("program/PohKurz.kem"));
    TPravidlaZModelu p;
    // no rules in the PHS directory: the program's
    EXPECT_TRUE(NactiPravidlaEditoru(dir.filePath("program"), dir.filePath("PHS")));
    EXPECT_EQ(p.CilSkoku("EditZakm", TPravidlaKurzoru::TPruchod::Bezny), "Grid#DRUH");
    // the PHS directory's replace them
    QFile::copy(Skript("x.kem", "ActiveElement = WORLD.ObjectModel\n"
                                "CreateElement(TPohybKurzoru, PohybKurzoru)\n"),
                dir.filePath("PHS/pohkurz.kem"));
    // The second load needs a model without the first load's rules. The new world takes the
    // member's place and the old one is then released through novy, so the fixture goes on owning
    // exactly one.
    framework::TOwned<framework::TWorld> novy(new framework::TWorld);
    world.swap(novy);
    novy.reset();
    EXPECT_TRUE(NactiPravidlaEditoru(dir.filePath("program"), dir.filePath("PHS")));
    // The PHS script builds a PohybKurzoru without controls, so a missing list for EditZakm shows
    // that the program's file was not read in addition.
    EXPECT_EQ(p.CilSkoku("EditZakm", TPravidlaKurzoru::TPruchod::Bezny), kBezPravidel);
    EXPECT_EQ(world->GetObjectModel()->GetCount(), 1);
}

// A data source's script sees a model of its own: it may build rules, but
// neither name other classes (a string list that saves itself), nor reach
// the program's objects through a handle, nor run other scripts; it ends
// with an error, writes nothing, and the rules in force stay.
TEST_F(PravidlaTest, ADataSourceScriptReachesOnlyItsOwnRuleModel)
{
    // Vystup stands for an object of the program. Its handle is the text form of the object, which
    // a script could write into a property to get at it, as two of the cases try.
    auto* vystup = new framework::TStringListElement;
    vystup->SetName("Vystup");
    vystup->SetNextValue("program");
    world->GetObjectModel()->SetNextElement(vystup);
    const QString handle = framework::ObjectToText(vystup);
    const QString unik = QDir(dir.path()).absoluteFilePath("mimo/unik.txt");
    QDir(dir.path()).mkpath("mimo");
    // Each case starts from a valid beginning that leaves PohybKurzoru active and holding a rule
    // R, so the error comes from the case's own lines.
    const QString zacatek = "ActiveElement = WORLD.ObjectModel\n"
                            "CreateElement(TPohybKurzoru, PohybKurzoru)\n"
                            "ActiveElement = PohybKurzoru\n"
                            "CreateElement(TPodminkaSkoku, R)\n";
    // Target of the CALL case. It has to exist, so that the refusal concerns the call and not a
    // missing file.
    Skript("zapis.kem", "ActiveElement = WORLD.ObjectModel\nSeznam.SaveToFile = '" + unik + "'\n");
    const struct {
        QString radky;
        QString chyba;
    } pripady[] = {
        {"CreateElement(TStringListElement, Seznam)\nSeznam.NextValue = 'x'\nSeznam.SaveToFile = '" + unik + "'\n",
         "Skript nemá přístup ke třídě TStringListElement"},
        {"R.Podminka = '" + handle + "'\nR.Podminka.SaveToFile = '" + unik + "'\n",
         "Skript nemá přístup k objektu mimo svůj model"},
        {"ActiveElement = WORLD\nObjectModel.Vystup.SaveToFile = '" + unik + "'\n", "Nemohu nalézt element Vystup"},
        {"ActiveElement = SELF.ActiveElement\n", "Skript nemá přístup k objektu mimo svůj model"},
        {"CALL(" + dir.filePath("zapis.kem") + ")\n", "Skript nemá přístup k volání CALL"},
        {"R.ElementToFree = '" + handle + "'\n", "Skript nemá přístup k property ElementToFree"},
        {"x:TStringListElement;\n", "Skript nemá přístup ke třídě TStringListElement"},
    };
    // Rules must be in force before the loop, or there would be nothing to show as kept. The cases
    // reuse the file name PohKurz.kem, which is harmless because the rules were already read from
    // it.
    ASSERT_TRUE(NactiPohybKurzoru(ZakladniPravidla()));
    for (const auto& pripad : pripady) {
        ui.Clear();
        EXPECT_FALSE(NahradPohybKurzoru(Skript("PohKurz.kem", zacatek + pripad.radky))) << pripad.radky.toStdString();
        const QStringList chyby = ui.Texts("error");
        ASSERT_EQ(chyby.size(), 1) << pripad.radky.toStdString();
        // Only the end is compared, because the start of the message holds the line number and
        // text, which differ between the cases.
        EXPECT_TRUE(chyby[0].endsWith("Chyba: " + pripad.chyba)) << chyby[0].toStdString();
        EXPECT_FALSE(QFile::exists(unik)) << pripad.radky.toStdString();
        TPravidlaZModelu p;
        EXPECT_EQ(p.CilSkoku("EditZakm", TPravidlaKurzoru::TPruchod::Bezny), "Grid#DRUH");
        EXPECT_EQ(world->GetObjectModel()->FindElementByName("Vystup"), vystup);
        // The two elements are Vystup and the PohybKurzoru loaded before the loop; nothing of the
        // refused script was added.
        EXPECT_EQ(world->GetObjectModel()->GetCount(), 2);
    }
    // The program's own script still reaches the whole model.
    EXPECT_TRUE(NactiPohybKurzoru(Skript("program.kem", "ActiveElement = WORLD.ObjectModel\n"
                                                        "Vystup.SaveToFile = '" + unik + "'\n")));
    EXPECT_TRUE(QFile::exists(unik));
}

// A rules script over the bounds (its building would take minutes) is
// refused whole with a message, at once; one at the bounds runs. Refused
// from the data source, the rules in force stay.
TEST_F(PravidlaTest, ARulesScriptOverTheBoundsIsRefusedWithAMessage)
{
    // Builds three heading lines, one line for each control numbered from 0, and then the extra
    // bytes. The line count is therefore ovladacu + 3 when navic is empty.
    const auto skript = [&](const char* jmeno, int ovladacu, const QByteArray& navic = {}) {
        QString text = "ActiveElement = WORLD.ObjectModel\nCreateElement(TPohybKurzoru, PohybKurzoru)\nActiveElement = PohybKurzoru\n";
        for (int i = 0; i < ovladacu; ++i)
            text += QStringLiteral("CreateElement(TOkynkoTlacitko, Edit%1)\n").arg(i);
        return Skript(jmeno, text + QString::fromLatin1(navic));
    };
    const QString zprava = QStringLiteral("je na pravidla pohybu kurzoru příliš velký (smí mít nejvýše 10000 řádků a 1024 kB); "
                                          "nebyl načten.");
    ASSERT_TRUE(NactiPohybKurzoru(ZakladniPravidla()));
    TPravidlaZModelu p;
    struct TPripad {
        const char* Jmeno;
        int Ovladacu;
        QByteArray Navic;
    };
    // The first script has 200,003 lines and, at some 40 bytes a line, also exceeds the size
    // bound. The second has just 14 lines, 3 + 10 + 1, but one of them holds 1,100 kB of
    // semicolons, so the size alone must refuse it.
    for (const TPripad& pripad : {TPripad{"radky.kem", 200000, {}}, TPripad{"bajty.kem", 10, QByteArray(1100 * 1024, ';') + '\n'}}) {
        ui.Clear();
        QElapsedTimer t;
        t.start();
        EXPECT_FALSE(NahradPohybKurzoru(skript(pripad.Jmeno, pripad.Ovladacu, pripad.Navic)));
        // The measured time includes writing the script, so the bound is generous; it still tells
        // a refusal up front from minutes of building.
        EXPECT_LT(t.elapsed(), 10000) << pripad.Jmeno;
        ASSERT_EQ(ui.Texts("error").size(), 1) << pripad.Jmeno;
        EXPECT_EQ(ui.Texts("error")[0], QStringLiteral("Soubor %1 ").arg(QLatin1String(pripad.Jmeno)) + zprava);
        EXPECT_EQ(p.CilSkoku("EditZakm", TPravidlaKurzoru::TPruchod::Bezny), "Grid#DRUH") << pripad.Jmeno;
    }
    // At the bounds: 10,000 lines.
    ui.Clear();
    // 9,997 controls and the three heading lines make exactly 10,000 lines of about 410 kB, within
    // both bounds. The last control is Edit9996, so finding its list below shows that the script
    // ran to its end.
    EXPECT_TRUE(NahradPohybKurzoru(skript("mez.kem", 10000 - 3)));
    EXPECT_TRUE(ui.Texts("error").isEmpty());
    EXPECT_EQ(p.CilSkoku("Edit9996", TPravidlaKurzoru::TPruchod::Bezny), "");
}
