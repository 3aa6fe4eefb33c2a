// The data-entry grid over a forest set: editing checks, Enter steps,
// marks, write-back of changed texts only, drawing and row operations.
#include "forest/ui/stringgridmuj.h"

#include "dialogs/utils/alarm.h"
#include "forest/ui/kresleni.h"
#include "forest/ui/kurzor.h"
#include "forest/ui/tests/pokusneprvky.h"
#include "platform/print/color.h"
#include "platform/text/numbers.h"
#include "platform/ui/scriptedinteraction.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QHeaderView>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <memory>
#include <variant>

using namespace forest;
using namespace forest::ui;
using forest::ui::testing::Pridej;
using forest::ui::testing::TPokusnaMnozina;
using forest::ui::testing::TPokusnyPrvek;

namespace {

// Positions of the three visible columns in the grid, counted from 0. Rows count from 1 in the
// tests, because row 0 is the header. The numbers hold only while all three columns are shown.
enum Sloupec { cKOD = 0, cNAZEV = 1, cPLOCHA = 2 };

// A form with an editing grid over three elements and an edit after it.
struct Formular {
    platform::ScriptedInteraction ui;
    int pipnuti = 0;
    QWidget okno;
    framework::TOwned<TPokusnaMnozina> mnozina{new TPokusnaMnozina};
    TStringGridMuj* grid;
    QLineEdit* za;

    Formular()
    {
        // Counts the beeps instead of sounding them. The handler holds a pointer to this form,
        // which is why the destructor has to take it back.
        dialogs::SetBeepHandler([this] { ++pipnuti; });
        // These become grid rows 1 to 3, and the tests refer to their values by row. Pridej also
        // zeroes the counter of name writes, so a test counts from the finished form.
        Pridej(*mnozina, 123, "smrk", 1.25);
        Pridej(*mnozina, 7, "jedle", 0.5);
        Pridej(*mnozina, 8, "buk", 2);
        okno.setObjectName("FormPokus");
        auto* layout = new QVBoxLayout(&okno);
        grid = new TStringGridMuj(&okno);
        grid->setObjectName("GridPokus");
        grid->NastavVzhledEditace();
        grid->SetObLesMN(mnozina.get());
        grid->VytvorSloupce();
        auto* sloupce = grid->SloupceMN();
        // The form shows three of the class's columns.
        for (int i = 0; i < sloupce->GetCount(); ++i)
            sloupce->Sloupec(i)->Viditelny = QStringList({"KOD", "NAZEV", "PLOCHA"}).contains(sloupce->Sloupec(i)->JmenoProperty);
        // KOD, NAZEV and PLOCHA are the last three columns of the class, after the inherited ones,
        // so they are addressed from the end of the column set. With a count of 10, KOD would be
        // column 7.
        grid->NastavSloupce();
        const auto sloupec = [&](int c) { return sloupce->Sloupec(sloupce->GetCount() - 3 + c); };
        // Three characters are exactly the length of 123 in row 1, so one more digit there is
        // already too long.
        sloupec(cKOD)->PocetZnaku = 3;
        sloupec(cKOD)->TypPolozky = 'I';
        sloupec(cPLOCHA)->TypPolozky = 'F';
        sloupec(cPLOCHA)->DesMista = 2;
        // The columns are applied a second time because their length, type and decimals were
        // changed after the first call; the data is loaded after that.
        grid->NastavSloupce();
        grid->NactiDataSVlastnostmi();
        za = new QLineEdit(&okno);
        layout->addWidget(grid);
        layout->addWidget(za);
        okno.resize(400, 200);
        okno.show();
        // Key and focus tests need an active window with the focus in the grid. The cursor then
        // starts on KOD in the first data row.
        QApplication::setActiveWindow(&okno);
        grid->setFocus();
        grid->SetCell(0, 1);
    }
    // Without this, a beep after the form is gone would write to its destroyed counter.
    ~Formular() { dialogs::SetBeepHandler({}); }

    // Gives null when the row's element is missing or of another class, so callers must ask for an
    // existing data row.
    TPokusnyPrvek* Prvek(int radek) { return dynamic_cast<TPokusnyPrvek*>(grid->PrvekRadku(radek)); }
    // Opens the editor of the cell with the cursor at the end of its text.
    QLineEdit* Edituj(int sloupec, int radek)
    {
        // Moving first commits whatever was being edited in the cell left behind. The editor is
        // then looked up among the viewport's children, and the result is null when the cell did
        // not open one.
        grid->SetCell(sloupec, radek);
        grid->edit(grid->currentIndex());
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        if (editor) {
            // Qt selects the whole text when it opens a line editor, and the first key typed would
            // replace it. With the selection gone and the cursor at the end, typed keys are
            // appended.
            editor->deselect();
            editor->end(false);
        }
        return editor;
    }
    TBarva Barva(int radek, const char* property) { return BarvaVlastnosti(Prvek(radek), property); }
};

// One step typed into the open editor: text key by key, or a key.
using Krok = std::variant<const char*, Qt::Key>;

void Napis(QWidget* w, const std::vector<Krok>& kroky)
{
    // The steps all go to the same widget, so a key that closes the editor, Return or Escape, has
    // to be the last one.
    for (const Krok& k : kroky) {
        if (std::holds_alternative<const char*>(k))
            QTest::keyClicks(w, std::get<const char*>(k));
        else
            QTest::keyClick(w, std::get<Qt::Key>(k));
    }
}

} // namespace

TEST(StringGridMuj, TypingIntoTheEditor)
{
    struct Pripad {
        const char* jmeno;
        int sloupec;
        std::vector<Krok> kroky;
        const char* property;
        QString hodnota; // the property's text afterwards
        int pipnuti;
        TBarva barva;    // of the cell afterwards
    };
    // The keys continue the values of row 1. KOD: 123 plus "4" would have four digits, so the 4 is
    // dropped silently. PLOCHA: four Backspaces empty "1.25"; in "12,345" the 5 would be a third
    // decimal, so it is refused with an alarm and 12.34 remains. Typing "5" after 1.25 fails in
    // the same way and leaves the value and its mark untouched.
    const Pripad pripady[] = {
        {"a digit beyond the length is discarded", cKOD, {"4", Qt::Key_Return}, "KOD", "123", 0, clInfoBk},
        {"Backspace still works", cKOD, {"4", Qt::Key_Backspace, Qt::Key_Return}, "KOD", "12", 0, clAqua},
        {"too many decimals are refused", cPLOCHA, {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
                                                    Qt::Key_Backspace, "12,345", Qt::Key_Return},
         "PLOCHA", "12.34", dialogs::kAlarmBeepCount, clAqua},
        {"a decimal comma", cPLOCHA, {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
                                      "12,34", Qt::Key_Return},
         "PLOCHA", "12.34", 0, clAqua},
        {"a decimal point", cPLOCHA, {Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace, Qt::Key_Backspace,
                                      "12.34", Qt::Key_Return},
         "PLOCHA", "12.34", 0, clAqua},
        {"a refused text leaves the cell unmarked", cPLOCHA, {"5", Qt::Key_Return}, "PLOCHA", "1.25",
         dialogs::kAlarmBeepCount, clInfoBk},
        {"Escape restores the value and its mark", cNAZEV, {"ek", Qt::Key_Escape}, "NAZEV", "smrk", 0, clInfoBk},
        {"letters in a whole-number column are dropped", cKOD, {Qt::Key_Backspace, "x", Qt::Key_Return}, "KOD",
         "12", 0, clAqua},
    };
    for (const Pripad& p : pripady) {
        // A new form for each case, so that beeps, marks and values do not carry over from the
        // case before.
        Formular f;
        QLineEdit* editor = f.Edituj(p.sloupec, 1);
        ASSERT_TRUE(editor) << p.jmeno;
        Napis(editor, p.kroky);
        // The table writes decimals with a point, while the property's text uses the separator of
        // the system.
        const QString hodnota = QString(p.hodnota).replace('.', platform::DecimalSeparator());
        EXPECT_EQ(f.Prvek(1)->GetPropertyAsString(p.property), hodnota) << p.jmeno;
        EXPECT_EQ(f.pipnuti, p.pipnuti) << p.jmeno;
        EXPECT_EQ(f.Barva(1, p.property), p.barva) << p.jmeno;
        EXPECT_EQ(f.grid->Cells(p.sloupec, 1), f.Prvek(1)->GetPropertyAsString(p.property)) << p.jmeno;
        // The aqua mark and the edited flag go together: a refused, discarded or cancelled input
        // sets neither.
        EXPECT_EQ(f.Prvek(1)->BylEditovan(), p.barva == clAqua) << p.jmeno;
    }
}

TEST(StringGridMuj, EnterWithoutRulesMovesToTheNextColumnOrStaysOnTheLast)
{
    Formular f;
    // Without rules the cursor steps from column 0 to 1 to 2 and then stays there; it neither
    // wraps to the next row nor leaves the grid.
    QTest::keyClick(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->Col(), cNAZEV);
    QTest::keyClick(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->Col(), cPLOCHA);
    QTest::keyClick(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.grid->Col(), cPLOCHA);
    EXPECT_EQ(f.grid->Row(), 1);
    EXPECT_EQ(f.okno.focusWidget(), f.grid);
    // Enter from the editor steps the same way.
    QLineEdit* editor = f.Edituj(cKOD, 2);
    // Row 2 holds 7 and the key is appended to it, which makes 70.
    QTest::keyClicks(editor, "0");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(f.Prvek(2)->KOD, 70);
    EXPECT_EQ(f.grid->Col(), cNAZEV);
    EXPECT_EQ(f.grid->Row(), 2);
}

TEST(StringGridMuj, EnterInTheLastColumnClosesTheEditorAndTheNextKeysGoToTheNextCell)
{
    Formular f;
    QLineEdit* editor = f.Edituj(cPLOCHA, 1);
    ASSERT_TRUE(editor);
    // The value goes from 1.25 to 1.2 and, with the 7, to 1.27.
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClicks(editor, "7");
    QTest::keyClick(editor, Qt::Key_Return);
    // Closed at once, before the event loop comes round to deleting it.
    EXPECT_EQ(f.grid->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(f.okno.focusWidget(), f.grid);
    EXPECT_EQ(f.Prvek(1)->GetPropertyAsString("PLOCHA"), QString("1.27").replace('.', platform::DecimalSeparator()));
    // The next cell's editor gets the keys; the cell left keeps its value.
    editor = f.Edituj(cKOD, 2);
    ASSERT_TRUE(editor);
    QTest::keyClicks(editor, "0");
    f.grid->SetCell(cNAZEV, 2); // a focus change commits the cell left first
    EXPECT_EQ(f.Prvek(2)->KOD, 70);
    EXPECT_EQ(f.grid->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(f.Prvek(1)->GetPropertyAsString("PLOCHA"), QString("1.27").replace('.', platform::DecimalSeparator()));
}

TEST(StringGridMuj, DollarTogglesTheMarkAndActsAsEnter)
{
    Formular f;
    QTest::keyClick(f.grid, Qt::Key_Dollar);
    EXPECT_EQ(f.Barva(1, "KOD"), clAqua);
    EXPECT_TRUE(f.Prvek(1)->BylEditovan());
    EXPECT_EQ(f.grid->Col(), cNAZEV);
    // The "$" also stepped to the next column, so the cursor has to come back before the same cell
    // is toggled again.
    f.grid->SetCell(cKOD, 1);
    QLineEdit* editor = f.Edituj(cKOD, 1);
    QTest::keyClicks(editor, "$");
    // The second toggle gives yellow, not the initial colour, and the character itself does not
    // enter the number, which stays 123.
    EXPECT_EQ(f.Barva(1, "KOD"), clYellow);
    EXPECT_EQ(f.Prvek(1)->KOD, 123);
    EXPECT_EQ(f.grid->Col(), cNAZEV);
}

TEST(StringGridMuj, UntouchedValuesAreNeverWrittenBack)
{
    Formular f;
    // Enter through every cell and leave the grid: no setter runs.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.grid, Qt::Key_Return);
    // The cursor crosses the name column once more, and then the focus loss, the explicit write
    // and the posted messages get their chance to write. The setter's counter shows that none of
    // them did.
    f.grid->SetCell(cNAZEV, 3);
    f.za->setFocus();
    f.grid->ZapisData();
    QApplication::processEvents();
    EXPECT_EQ(TPokusnyPrvek::ZapisuNazvu, 0);
    EXPECT_FALSE(f.Prvek(1)->BylEditovan());

    // A second reload with nothing changed writes no cell.
    QSignalSpy zmeny(f.grid->model(), &QAbstractItemModel::dataChanged);
    // The spy was connected after the first load, so it sees only what these two reloads change.
    f.grid->NactiData();
    f.grid->ObnovData();
    EXPECT_EQ(zmeny.count(), 0);

    // A changed element changes only its own cell.
    f.Prvek(2)->SetNAZEV("jedle bělokorá");
    f.grid->NactiData();
    // The spy's count is cumulative; going from 0 to 1 means that a single cell was reported.
    EXPECT_EQ(zmeny.count(), 1);
    EXPECT_EQ(f.grid->Cells(cNAZEV, 2), "jedle bělokorá");
}

TEST(StringGridMuj, LeavingAnEditedCellWritesItAndRecordsTheLastField)
{
    Formular f;
    QLineEdit* editor = f.Edituj(cNAZEV, 2);
    QTest::keyClicks(editor, "x");
    // Leaving the grid closes the editor and takes the focus away, yet the setter runs once, not
    // once for each of these.
    f.za->setFocus();
    EXPECT_EQ(f.Prvek(2)->GetNAZEV(), "jedlex");
    EXPECT_EQ(TPokusnyPrvek::ZapisuNazvu, 1);
    // The grid's name and the property joined by "#" form the same kind of key that the cursor
    // rules use.
    EXPECT_EQ(PosledniOpusteneOkynko(), "GridPokus#NAZEV");
    EXPECT_EQ(f.mnozina->AktualniPrvek(), f.Prvek(2));
}

namespace {

QImage Snimek(Formular& f)
{
    f.grid->viewport()->repaint();
    return f.grid->viewport()->grab().toImage();
}

QColor BarvaBunky(const QImage& snimek, TStringGridMuj& g, int sloupec, int radek)
{
    // The tests count rows from 1 with the header as 0, while the model's data rows start at 0.
    // The pixel lies two points inside the lower left corner, where it shows the background rather
    // than the text.
    const QRect r = g.visualRect(g.model()->index(radek - 1, sloupec));
    return snimek.pixelColor(r.left() + 2, r.bottom() - 2);
}

} // namespace

TEST(StringGridMuj, HighlightModeTwoPaintsOnlyTheCurrentRowWhileFocused)
{
    Formular f;
    f.grid->RezimZvyrazneni = 2;
    f.grid->SetCell(cNAZEV, 2);
    // TColor keeps blue in its highest byte, so 0x800000 is half-strength blue, not dark red.
    const QColor navy = platform::print::ColorFromTColor(0x800000);
    QImage snimek = Snimek(f);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(BarvaBunky(snimek, *f.grid, c, 2), navy) << c;
        EXPECT_NE(BarvaBunky(snimek, *f.grid, c, 1), navy) << c;
        EXPECT_NE(BarvaBunky(snimek, *f.grid, c, 3), navy) << c;
    }
    // The same cell is sampled after the focus moves to the edit, so the difference comes from the
    // focus alone.
    f.za->setFocus();
    snimek = Snimek(f);
    EXPECT_NE(BarvaBunky(snimek, *f.grid, cNAZEV, 2), navy);
}

TEST(StringGridMuj, CellColoursAndTheRedErrorMark)
{
    Formular f;
    NastavBarvuVlastnosti(f.Prvek(1), "KOD", clAqua);
    // The three rows try a positive, a zero and a negative error value; a red mark is expected for
    // the positive one only.
    NastavChybuVlastnosti(f.Prvek(1), "NAZEV", 3);
    NastavChybuVlastnosti(f.Prvek(2), "NAZEV", 0);
    NastavChybuVlastnosti(f.Prvek(3), "NAZEV", -1);
    const QImage snimek = Snimek(f);
    EXPECT_EQ(BarvaBunky(snimek, *f.grid, cKOD, 1), platform::print::ColorFromTColor(clAqua));
    // Looks for pure red along the middle line of the cell, in its right 15 per cent. For a cell
    // 100 points wide starting at 0 it checks x from 85 to 98.
    const auto maCervenou = [&](int radek) {
        const QRect r = f.grid->visualRect(f.grid->model()->index(radek - 1, cNAZEV));
        for (int x = r.left() + r.width() * 85 / 100; x < r.right(); ++x)
            if (snimek.pixelColor(x, r.center().y()) == QColor(Qt::red))
                return true;
        return false;
    };
    EXPECT_TRUE(maCervenou(1));
    EXPECT_FALSE(maCervenou(2));
    EXPECT_FALSE(maCervenou(3));
}

TEST(StringGridMuj, WithoutASetOnlyTheHeaderRemains)
{
    platform::ScriptedInteraction ui;
    // Without a set the row operations, the write and the reloads have nothing to work on and must
    // leave the grid as it is.
    TStringGridMuj grid;
    grid.NactiData();
    EXPECT_EQ(grid.RowCount(), 1);
    grid.PridejRadek();
    grid.KopirujRadek();
    grid.SmazAktualniRadek();
    grid.ZapisData();
    grid.ObnovData();
    EXPECT_EQ(grid.RowCount(), 1);
    EXPECT_TRUE(grid.PouzeCteni());
    // The read-only state is held by the set, so without one the grid stays read-only whatever is
    // requested.
    grid.SetPouzeCteni(false);
    EXPECT_FALSE(grid.Editovani());
}

TEST(StringGridMuj, RowOperations)
{
    Formular f;
    // RowCount includes the header: three elements give 4, and deleting the last one gives 3 with
    // the cursor moved up to row 2. Two additions make 5 and put the cursor on the new row 4.
    f.grid->SetCell(cKOD, 3);
    f.grid->SmazAktualniRadek(); // the last of three
    EXPECT_EQ(f.grid->RowCount(), 3);
    EXPECT_EQ(f.grid->Row(), 2);
    f.grid->PridejRadek();
    f.grid->PridejRadek();
    EXPECT_EQ(f.grid->RowCount(), 5);
    EXPECT_EQ(f.grid->Row(), 4);
    f.grid->SetCell(cKOD, 2);
    f.grid->SmazAktualniRadek(); // a middle row keeps the row index
    EXPECT_EQ(f.grid->Row(), 2);
    EXPECT_EQ(f.mnozina->GetCount(), 3);
    f.grid->SetCell(cKOD, 1);
    // Three elements are left, so the copy of row 1 is appended as row 4, takes over the cursor
    // and counts as newly created.
    f.grid->KopirujRadek();
    EXPECT_EQ(f.grid->RowCount(), 5);
    EXPECT_EQ(f.grid->Row(), 4);
    EXPECT_EQ(f.grid->Cells(cNAZEV, 4), "smrk");
    EXPECT_TRUE(f.Prvek(4)->BylNoveVytvoren());
}

TEST(StringGridMuj, OnlyShownElementsAndHiddenColumns)
{
    Formular f;
    Pridej(*f.mnozina, 9, "dub", 1);
    Pridej(*f.mnozina, 10, "lípa", 1);
    // The elements are indexed from 0, so 1 and 3 are "jedle" and "dub"; they become grid rows 1
    // and 2.
    for (int i = 0; i < f.mnozina->GetCount(); ++i)
        dynamic_cast<TObecnyLesniPrvek*>(f.mnozina->GetElement(i))->SetZobrazitVGridu(i == 1 || i == 3);
    f.grid->JenVybranePrvky = true;
    EXPECT_TRUE(f.grid->JenZobrazovane);
    // Hiding KOD shifts the others to the left: NAZEV becomes column 0 and PLOCHA column 1, so the
    // column constants do not apply below.
    f.grid->SloupceMN()->Sloupec(f.grid->SloupceMN()->GetCount() - 3)->Viditelny = false;
    f.grid->NastavSloupce();
    f.grid->NactiData();
    EXPECT_EQ(f.grid->RowCount(), 3);
    EXPECT_EQ(f.grid->ColCount(), 2);
    EXPECT_EQ(f.grid->Cells(0, 1), "jedle");
    EXPECT_EQ(f.grid->Cells(0, 2), "dub");
    // A hidden column has no position and gives -1. The property name is matched regardless of
    // case.
    EXPECT_EQ(f.grid->SloupecProperty("kod"), -1);
    EXPECT_EQ(f.grid->SloupecProperty("plocha"), 1);
}

TEST(StringGridMuj, ReadOnlyThroughTheSetsLock)
{
    Formular f;
    // The cursor starts in the last column because locking moves it: afterwards it stands on
    // NAZEV.
    f.grid->SetCell(cPLOCHA, 1);
    f.grid->SetPouzeCteni(true);
    EXPECT_TRUE(f.mnozina->PouzeCteni());
    EXPECT_TRUE(f.grid->PouzeCteni());
    EXPECT_FALSE(f.grid->Editovani());
    EXPECT_EQ(f.grid->Col(), cNAZEV);
    // Qt's own request to edit must also be turned down while the set is locked, not just the
    // keys.
    f.grid->edit(f.grid->currentIndex());
    EXPECT_EQ(f.grid->viewport()->findChild<QLineEdit*>(), nullptr);
    f.grid->SetPouzeCteni(false);
    EXPECT_FALSE(f.mnozina->PouzeCteni());
    EXPECT_TRUE(f.grid->Editovani());
}

namespace {

// Rules that send the cursor from the code to the edit after the grid and
// record the posted listener messages' actions.
struct Pravidla : TPravidlaKurzoru {
    QStringList exity;
    QString CilSkoku(const QString& klic, TPruchod pruchod) override
    {
        // Answers for one cell in the ordinary pass; other keys and the pass before the actions go
        // to the base class.
        if (klic == "GridPokus#KOD" && pruchod == TPruchod::Bezny)
            return "EditZa";
        return TPravidlaKurzoru::CilSkoku(klic, pruchod);
    }
    bool ProvedAkcePoExitu(const QString& klic) override
    {
        exity << klic;
        return false;
    }
};

} // namespace

TEST(StringGridMuj, RulesChooseTheTargetAndReceiveThePostedMessages)
{
    Formular f;
    Pravidla pravidla;
    // The grid reaches the rules through this pointer. It has to be cleared before the test ends,
    // because pravidla is a local object.
    SetPravidlaKurzoru(&pravidla);
    f.za->setObjectName("EditZa");
    QTest::keyClick(f.grid, Qt::Key_Return);
    EXPECT_EQ(f.okno.focusWidget(), f.za);
    EXPECT_TRUE(pravidla.exity.isEmpty()); // posted, not yet delivered
    QApplication::processEvents();
    // One Enter posts three exit messages: the cell's key twice and then the grid's own name. They
    // arrive in this order once the events are processed.
    EXPECT_EQ(pravidla.exity, QStringList({"GridPokus#KOD", "GridPokus#KOD", "GridPokus"}));
    SetPravidlaKurzoru(nullptr);
}

TEST(Kresleni, CentredAndRightAlignedText)
{
    // The middle of 10 and 21 is 15.5; less half of the width 4 that is 13.5, cut to 13.
    EXPECT_EQ(XNaStred(10, 21, 4), 13);
    QImage obraz(100, 20, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setPen(Qt::black);
    TextVpravo(p, 90, 2, "II");
    p.end();
    // Nothing is drawn within the last letter "I" before the right edge.
    const int sirkaI = QFontMetrics(QFont()).horizontalAdvance('I');
    // The strip begins one letter's width before x = 90: for a letter 4 points wide it runs from
    // 88 to the image's edge at 99.
    for (int x = 91 - sirkaI + 1; x < 100; ++x)
        for (int y = 0; y < 20; ++y)
            ASSERT_EQ(obraz.pixelColor(x, y), QColor(Qt::white)) << x;
}

TEST(StringGridMuj, RowsGrowToFitTheirTextAndShrinkBackWhenItChanges)
{
    Formular f;
    f.grid->VyskaRadkuDleTextu = true;
    // The narrow column forces the long name to wrap, and "@$&" adds a line break of its own.
    f.grid->setColumnWidth(cNAZEV, 60);
    f.Prvek(1)->SetNAZEV("smrk ztepilý s dlouhým popisem porostu@$&druhý řádek");
    f.grid->NactiData();
    const int vychozi = f.grid->rowHeight(0);
    // The height taken above is still the default after the reload. The row grows once it has been
    // painted and the events processed; rowHeight counts data rows from 0, so row 1 of the tests
    // is 0 here.
    f.grid->viewport()->grab();
    QApplication::processEvents();
    EXPECT_GT(f.grid->rowHeight(0), vychozi);
    EXPECT_EQ(f.grid->rowHeight(1), vychozi);
    f.Prvek(1)->SetNAZEV("smrk");
    f.grid->NactiData();
    // After the shorter text the reload alone restores the default height, without another
    // painting.
    EXPECT_EQ(f.grid->rowHeight(0), f.grid->verticalHeader()->defaultSectionSize());
}

TEST(StringGridMuj, CaptionsBreakAtTheLineMarker)
{
    Formular f;
    f.grid->SloupceMN()->Sloupec(f.grid->SloupceMN()->GetCount() - 3)->Nadpis = "Kód@$&dřeviny";
    // The caption was changed in the column set; this call carries it into header row 0, where the
    // marker becomes a line break.
    f.grid->NastavSloupce();
    EXPECT_EQ(f.grid->Cells(cKOD, 0), "Kód\ndřeviny");
}
