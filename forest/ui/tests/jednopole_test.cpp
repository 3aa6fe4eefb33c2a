// The single field and the code-list combo boxes.
#include "forest/ui/comboboxy.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/kresleni.h"
#include "forest/ui/kurzor.h"
#include "forest/ui/stringgridmuj.h"

#include "dialogs/utils/alarm.h"
#include "forest/ui/tests/pokusneprvky.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace forest;
using namespace forest::ui;
using forest::ui::testing::Pridej;
using forest::ui::testing::TPokusnaMnozina;
using forest::ui::testing::TPokusnyPrvek;

namespace {

QString Desetinne(QString text) { return text.replace('.', platform::DecimalSeparator()); }

// A form with one single field bound to an element's property.
struct Formular {
    platform::ScriptedInteraction ui;
    int pipnuti = 0;
    QWidget okno;
    framework::TOwned<TPokusnaMnozina> mnozina{new TPokusnaMnozina};
    TPokusnyPrvek* prvek;
    TStringGridMujJednoPole* pole;
    QLineEdit* za;

    explicit Formular(const QString& property, TOmezeniVstupu omezeni = {})
    {
        dialogs::SetBeepHandler([this] { ++pipnuti; });
        prvek = Pridej(*mnozina, 123, "smrk", 3.5);
        prvek->VytvorVlastnosti();
        auto* layout = new QVBoxLayout(&okno);
        pole = new TStringGridMujJednoPole(&okno);
        pole->setObjectName("PolePokus");
        pole->SetPrvek(prvek);
        pole->JmenoProperty = property;
        pole->Omezeni = omezeni;
        pole->NactiHodnotu();
        za = new QLineEdit(&okno);
        layout->addWidget(pole);
        layout->addWidget(za);
        okno.show();
        QApplication::setActiveWindow(&okno);
        pole->setFocus();
        pole->end(false);
    }
    ~Formular() { dialogs::SetBeepHandler({}); }
};

} // namespace

TEST(JednoPole, ShowsThePropertyAsText)
{
    Formular f("NAZEV");
    EXPECT_EQ(f.pole->text(), "smrk");
    f.pole->JmenoProperty = "NENI";
    EXPECT_EQ(f.pole->StringProperty(), "*");
    f.pole->JmenoProperty = "PLOCHA";
    f.pole->DoubleWidth = 8;
    f.pole->DoublePrec = 2;
    EXPECT_EQ(f.pole->StringProperty(), Desetinne("    3.50"));
    f.pole->SetPrvek(nullptr);
    EXPECT_EQ(f.pole->StringProperty(), "");
}

TEST(JednoPole, ATextTooWideForTheFieldTakesSmallerSizesOfTheFontDownToSeven)
{
    TStringGridMujJednoPole pole;
    pole.setFont(PismoSady(QStringLiteral("Arial CE"), 10, true));
    pole.resize(25, 19);
    pole.show();
    const auto misto = [&pole] { return pole.width() - 4; }; // the edit keeps 2 pixels either side
    const auto sirka = [&pole] { return QFontMetrics(pole.font()).horizontalAdvance(pole.text()); };
    struct Pripad {
        const char* text;
        bool zmensen; // shown smaller than the form's size
    };
    for (const Pripad& p : {Pripad{"1", false}, Pripad{"100", true}, Pripad{"7", false}, Pripad{"2023", true}}) {
        pole.setText(QString::fromLatin1(p.text));
        EXPECT_LE(sirka(), misto()) << p.text;
        EXPECT_EQ(pole.font().pointSize() < 10, p.zmensen) << p.text;
        EXPECT_EQ(pole.PismoPole().pointSize(), 10) << p.text;
    }
    // Never below 7 points: a text that does not fit even then keeps that size.
    pole.setText(QStringLiteral("123456789"));
    EXPECT_EQ(pole.font().pointSize(), 7);
    // A wider field gives the size back; a new font of the form is taken as such.
    pole.resize(200, 19);
    EXPECT_EQ(pole.font().pointSize(), 10);
    pole.setFont(PismoSady(QStringLiteral("Arial CE"), 12, true));
    EXPECT_EQ(pole.font().pointSize(), 12);
    EXPECT_EQ(pole.PismoPole().pointSize(), 12);
}

TEST(JednoPole, TypingEnterEscapeAndTheMark)
{
    struct Pripad {
        const char* jmeno;
        const char* property;
        TOmezeniVstupu omezeni;
        std::vector<std::variant<const char*, Qt::Key>> kroky;
        QString hodnota;
        int pipnuti;
        TBarva barva;
        int zapisuNazvu;
    };
    const Pripad pripady[] = {
        {"Enter without typing writes nothing", "NAZEV", {}, {Qt::Key_Return}, "smrk", 0, clInfoBk, 0},
        {"typed and written on Enter", "NAZEV", {}, {"y", Qt::Key_Return}, "smrky", 0, clAqua, 1},
        {"Escape restores the value", "NAZEV", {}, {"y", Qt::Key_Escape, Qt::Key_Return}, "smrk", 0, clInfoBk, 0},
        {"a digit beyond the length is discarded", "KOD", {3, 0, 'I'}, {"4", Qt::Key_Return}, "123", 0, clInfoBk, 0},
        {"Backspace still works", "KOD", {3, 0, 'I'}, {"4", Qt::Key_Backspace, Qt::Key_Return}, "12", 0, clAqua, 0},
        {"too many decimals are refused", "PLOCHA", {0, 2, 'F'}, {"45", Qt::Key_Return}, "3.54", 32, clAqua, 0},
        {"a refused text leaves the value unmarked", "PLOCHA", {0, 1, 'F'}, {"4", Qt::Key_Return}, "3.5", 32,
         clInfoBk, 0},
        {"dollar marks and acts as Enter", "NAZEV", {}, {"$"}, "smrk", 0, clAqua, 0},
    };
    for (const Pripad& p : pripady) {
        Formular f(p.property, p.omezeni);
        for (const auto& k : p.kroky) {
            if (std::holds_alternative<const char*>(k))
                QTest::keyClicks(f.pole, std::get<const char*>(k));
            else
                QTest::keyClick(f.pole, std::get<Qt::Key>(k));
        }
        EXPECT_EQ(f.prvek->GetPropertyAsString(p.property), Desetinne(p.hodnota)) << p.jmeno;
        EXPECT_EQ(f.pipnuti, p.pipnuti) << p.jmeno;
        EXPECT_EQ(BarvaVlastnosti(f.prvek, p.property), p.barva) << p.jmeno;
        EXPECT_EQ(TPokusnyPrvek::ZapisuNazvu, p.zapisuNazvu) << p.jmeno;
    }
}

TEST(JednoPole, AFormattedNumberIsNotWrittenBackWhenLeft)
{
    Formular f("PLOCHA");
    f.prvek->PLOCHA = 3.456;
    f.pole->DoubleWidth = 8;
    f.pole->DoublePrec = 2;
    f.pole->NactiHodnotu();
    f.za->setFocus();
    f.pole->setFocus();
    QTest::keyClick(f.pole, Qt::Key_Return);
    f.za->setFocus();
    EXPECT_DOUBLE_EQ(f.prvek->PLOCHA, 3.456);
    EXPECT_EQ(PosledniOpusteneOkynko(), "PolePokus");
}

TEST(ComboBoxMuj, SearchAndSortByCode)
{
    TComboBoxMuj combo;
    combo.addItems({"12 - smrk", "2 - jedle"});
    struct Hledany : TComboBoxMuj {
        QString co;
        QString HledanyStr() const override { return co; }
    } hledany;
    hledany.addItems({"12 - smrk", "2 - jedle"});
    hledany.co = "2";
    hledany.Hledej();
    EXPECT_EQ(hledany.currentIndex(), 1);
    EXPECT_EQ(hledany.HodnotaPolozky(), "2");
    hledany.co = "Blbina";
    hledany.Hledej();
    EXPECT_EQ(hledany.currentIndex(), 0);
    combo.SetridPolozky(0, true);
    EXPECT_EQ(combo.itemText(0), "2 - jedle");
    combo.SetridPolozky(1, true);
    EXPECT_EQ(combo.itemText(0), "2 - jedle");
    combo.SetridPolozky(2, false);
    EXPECT_EQ(combo.itemText(0), "2 - jedle");
    combo.SetridPolozky(2, true);
    EXPECT_EQ(combo.itemText(0), "12 - smrk");
}

namespace {

struct Ciselnik {
    QTemporaryDir dir;
    platform::db::TTable t;
    Ciselnik()
    {
        t.SetDatabaseName(dir.path());
        t.SetTableName("DRUHY");
        t.FieldDefs().Add("KOD", platform::db::TFieldType::ftInteger);
        t.FieldDefs().Add("NAZEV", platform::db::TFieldType::ftString, 20);
        t.FieldDefs().Add("ZKR", platform::db::TFieldType::ftString, 4);
        t.IndexDefs().Add("", "KOD", platform::db::ixPrimary);
        t.CreateTable();
        t.Open();
        const char* radky[][2] = {{"SM", "smrk"}, {"JD", "jedle"}, {"BK", "buk"}};
        int kod = 1;
        for (auto& r : radky) {
            t.Append();
            t.FieldByName("KOD").SetAsString(QString::number(kod++));
            t.FieldByName("ZKR").SetAsString(r[0]);
            t.FieldByName("NAZEV").SetAsString(r[1]);
            t.Post();
        }
    }
};

} // namespace

TEST(ComboBoxMuj, FillsFromATableAndKeepsTheOtherColumnWithItsItems)
{
    platform::ScriptedInteraction ui;
    Ciselnik c;
    TComboBoxMuj combo;
    combo.setObjectName("CobDR");
    combo.NastavZpPrevodu(TComboBoxMuj::dleJinehoSloupce);
    combo.NactiZTabulky(c.t, "NAZEV");
    EXPECT_EQ(ui.Texts("warn"),
              QStringList({"V číselníku \"CobDR\" je ZpPrevodu=dleJinehoSloupce. Nelze použít NactiZTabulky."}));
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.currentIndex(), 0);

    ui.Clear();
    combo.NactiZTabulkyIJinySloupec(c.t, "NAZEV", "ZKR");
    EXPECT_TRUE(ui.Events().isEmpty());
    combo.SetridPolozky(2, true);
    EXPECT_EQ(combo.itemText(0), "buk");
    combo.setCurrentIndex(0);
    EXPECT_EQ(combo.HodnotaPolozky(), "BK");

    TComboBoxMuj druhy;
    druhy.setObjectName("CobKOD");
    druhy.NactiZTabulkyIJinySloupec(c.t, "NAZEV", "KOD");
    EXPECT_EQ(ui.Texts("warn"),
              QStringList({"V číselníku \"CobKOD\" není ZpPrevodu=dleJinehoSloupce. Nelze použít IJinySloupec."}));
}

TEST(ComboBoxCiselnik, WritesOnlyAChangedValueAndMarksIt)
{
    Formular f("NAZEV");
    auto* combo = new TComboBoxCiselnik(&f.okno);
    combo->NastavZpPrevodu(TComboBoxMuj::celyText);
    combo->addItems({"jedle", "smrk"});
    combo->PripojKPoli(f.pole);
    combo->showPopup();
    EXPECT_EQ(combo->currentIndex(), 1); // the field's value
    combo->hidePopup();
    emit combo->activated(1);
    EXPECT_EQ(TPokusnyPrvek::ZapisuNazvu, 0);
    EXPECT_EQ(BarvaVlastnosti(f.prvek, "NAZEV"), clInfoBk);
    combo->setCurrentIndex(0);
    emit combo->activated(0);
    EXPECT_EQ(f.prvek->GetNAZEV(), "jedle");
    EXPECT_EQ(f.pole->text(), "jedle");
    EXPECT_EQ(BarvaVlastnosti(f.prvek, "NAZEV"), clAqua);
    EXPECT_TRUE(f.prvek->BylEditovan());
    EXPECT_TRUE(f.pole->isVisible());
}

TEST(ComboBoxCiselnikProTabulku, WritesTheRecordAndAlwaysReenablesTableEvents)
{
    platform::ScriptedInteraction ui;
    Ciselnik c;
    TComboBoxCiselnikProTabulku combo;
    combo.addItems({"77 - modrín", "78 - douglaska"});
    combo.Tabulka = &c.t;
    combo.sloupecTabulkyProVkl = "ZKR";
    combo.sloupecTabulkyProCelyNaz = "NAZEV";
    c.t.First();
    combo.setCurrentIndex(1);
    emit combo.activated(1);
    EXPECT_EQ(c.t.FieldByName("ZKR").AsString(), "78");
    EXPECT_EQ(c.t.FieldByName("NAZEV").AsString(), "78 - douglaska");
    EXPECT_TRUE(PovolitUdalostiTabulek());

    combo.sloupecTabulkyProZnacku = "NENI";
    emit combo.activated(1);
    EXPECT_TRUE(PovolitUdalostiTabulek());
    EXPECT_EQ(ui.Texts("error").size(), 1);
    EXPECT_EQ(c.t.State(), platform::db::TDataSetState::dsBrowse);
}

TEST(ComboBoxCiselnikProGrid, AnUnchangedChoiceMarksNothing)
{
    platform::ScriptedInteraction ui;
    QWidget okno;
    framework::TOwned<TPokusnaMnozina> mnozina{new TPokusnaMnozina};
    Pridej(*mnozina, 1, "smrk", 1)->VytvorVlastnosti();
    auto* grid = new TStringGridMuj(&okno);
    grid->NastavVzhledEditace();
    grid->SetObLesMN(mnozina.get());
    grid->VytvorSloupce();
    grid->NactiData();
    grid->SetCell(grid->SloupecProperty("NAZEV"), 1);
    auto* combo = new TComboBoxCiselnikProGrid(&okno);
    combo->Grid = grid;
    combo->JmenoHlProperty = "NAZEV";
    combo->NastavZpPrevodu(TComboBoxMuj::dlePomlcky);
    combo->addItems({"smrk - ztepilý", "jedle - bělokorá"});
    combo->Hledej();
    EXPECT_EQ(combo->currentIndex(), 0);
    emit combo->activated(0);
    auto* prvek = dynamic_cast<TPokusnyPrvek*>(grid->PrvekRadku(1));
    EXPECT_EQ(BarvaVlastnosti(prvek, "NAZEV"), clInfoBk);
    EXPECT_EQ(TPokusnyPrvek::ZapisuNazvu, 0);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(prvek->GetNAZEV(), "jedle");
    EXPECT_EQ(BarvaVlastnosti(prvek, "NAZEV"), clAqua);
}

TEST(ComboBoxMujName, ChoosesTheCurrentElementByShortName)
{
    framework::TOwned<TPokusnaMnozina> mnozina{new TPokusnaMnozina};
    Pridej(*mnozina, 1, "smrk", 1);
    Pridej(*mnozina, 2, "jedle", 1);
    mnozina->SetJmenoAktualnihoPrvku("1");
    TComboBoxMujName combo;
    combo.SetObLesMN(mnozina.get());
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(1), "2");
    EXPECT_EQ(combo.currentText(), "1");
    combo.setCurrentIndex(1);
    emit combo.activated(1);
    EXPECT_EQ(mnozina->JmenoAktualnihoPrvku(), "2");
}

TEST(ComboBoxMuj, ItemsFromAndIntoASet)
{
    framework::TOwned<TPokusnaMnozina> mnozina{new TPokusnaMnozina};
    Pridej(*mnozina, 1, "smrk", 1);
    Pridej(*mnozina, 2, "jedle", 1);
    QComboBox combo;
    NaplnComboZMnoziny(combo, *mnozina, "NAZEV");
    ASSERT_EQ(combo.count(), 2);
    combo.addItem("buk");
    ZCombaDoMnoziny(combo, *mnozina, "NAZEV");
    ASSERT_EQ(mnozina->GetCount(), 3);
    EXPECT_EQ(mnozina->GetElement(2)->GetPropertyAsString("NAZEV"), "buk");
}

TEST(JednoPole, LeavingCalledDirectlyWritesTheTypedText)
{
    Formular f("NAZEV");
    QTest::keyClicks(f.pole, "y");
    EXPECT_EQ(f.prvek->GetNAZEV(), "smrk");
    VyvolejOpusteni(f.pole);
    EXPECT_EQ(f.prvek->GetNAZEV(), "smrky");
    EXPECT_FALSE(f.pole->Zmeneno);
    EXPECT_EQ(f.okno.focusWidget(), f.pole);
    VyvolejOpusteni(f.za); // not a data-entry control: nothing happens
    EXPECT_EQ(TPokusnyPrvek::ZapisuNazvu, 1);
}

TEST(Rozvrzeni, CentreAndPlaceBelow)
{
    QWidget a, b;
    a.setGeometry(10, 20, 100, 30);
    b.setGeometry(0, 0, 40, 10);
    EXPECT_EQ(StredOvladace(a), 60);
    NastavStredOvladace(b, StredOvladace(a));
    UmistiPod(b, a);
    EXPECT_EQ(b.pos(), QPoint(40, 50));
}
