// Enter in a grid cell whose control has 20 rules (19 forward rules whose
// conditions fail, then one that holds) against Enter in the same cell
// without rules (the baseline: the grid's own move to the next column).
#include "forest/ui/pravidla.h"
#include "forest/ui/stringgridmuj.h"

#include "forest/base/registrace.h"
#include "framework/command/commandline.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/models.h"
#include "framework/kernel/world.h"
#include "platform/ui/scriptedinteraction.h"

#include "bench/common/benchmain.h"

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

// Three integers make the three visible columns: A is column 0, B column 1 and C column 2. The
// check at the end of Enter depends on this order.
class TBenchPrvek : public forest::TObecnyLesniPrvek {
    VARDO_CLASS(TBenchPrvek, TObecnyLesniPrvek)
public:
    qint32 A = 1;
    qint32 B = 2;
    qint32 C = 3;
};

class TBenchMnozina : public forest::TLesniMnozina {
    VARDO_CLASS(TBenchMnozina, TLesniMnozina)
public:
    TBenchMnozina()
    {
        SetTridaPrvku(&TBenchPrvek::StaticClass());
        SetPredponaName("B");
    }
};

} // namespace

VARDO_DESCRIBE(TBenchPrvek)
{
    c.Integer("A", &Self::A);
    c.Integer("B", &Self::B);
    c.Integer("C", &Self::C);
}
VARDO_DESCRIBE(TBenchMnozina) {}

namespace {

using namespace forest::ui;

// The rules of cell GridPokus#A: 19 forward rules that fail, then one to C.
void VytvorPravidla(framework::TWorld& svet)
{
    // The rules form a tree of named objects in the world's model: the root named kPohybKurzoru,
    // below it the cell, below that its rules, and below each rule its target cell.
    auto* koren = new TPohybKurzoru;
    koren->SetName(kPohybKurzoru);
    svet.GetObjectModel()->SetNextElement(koren);
    auto* bunka = new TOkynkoTlacitko;
    // The part before # is the grid's objectName and the part after it the column's property.
    // TFormular must therefore name its grid GridPokus, or the rules would belong to another
    // control.
    bunka->SetName("GridPokus#A");
    koren->SetNextElement(bunka);
    for (int i = 0; i < 20; ++i) {
        auto* pravidlo = new TPodminkaSkoku;
        pravidlo->SetName(QStringLiteral("R%1").arg(i));
        // For i = 0 the text is "0 = 1 :: NAPRED" and for i = 18 "18 = 19 :: NAPRED", two unequal
        // numbers each time. Only i = 19 gets the condition "vzdy".
        pravidlo->Podminka = i < 19 ? QStringLiteral("%1 = %2 :: NAPRED").arg(i).arg(i + 1) : QStringLiteral("vzdy::NAPRED");
        bunka->SetNextElement(pravidlo);
        auto* cil = new TOkynkoTlacitko;
        // The failing rules have the same target as the last one, so the rules differ in their
        // condition and name only.
        cil->SetName("GridPokus#C");
        pravidlo->SetNextElement(cil);
    }
}

// A shown window with a focused grid of 50 rows. The grid is a Qt child of okno, which deletes it,
// hence the plain pointer.
struct TFormular {
    QWidget okno;
    framework::TOwned<TBenchMnozina> mnozina{new TBenchMnozina};
    TStringGridMuj* grid;
    TFormular()
    {
        for (int i = 0; i < 50; ++i)
            mnozina->SetNovyPrvekVzdy(QString::number(i));
        grid = new TStringGridMuj(&okno);
        grid->setObjectName("GridPokus");
        grid->NastavVzhledEditace();
        grid->SetObLesMN(mnozina.get());
        grid->VytvorSloupce();
        auto* s = grid->SloupceMN();
        // Inherited properties are hidden, so that the visible columns are A, B and C.
        for (int i = 0; i < s->GetCount(); ++i)
            s->Sloupec(i)->Viditelny = QStringList({"A", "B", "C"}).contains(s->Sloupec(i)->JmenoProperty);
        grid->NastavSloupce();
        grid->NactiDataSVlastnostmi();
        okno.resize(400, 300);
        okno.show();
        QApplication::setActiveWindow(&okno);
        grid->setFocus();
    }
};

// Runs the same form and key press for both cases; sPravidly decides only whether the model gets
// rules and which column is expected at the end.
void Enter(benchmark::State& state, bool sPravidly)
{
    platform::ScriptedInteraction ui;
    framework::TOwned<framework::TWorld> svet(new framework::TWorld);
    TPravidlaZModelu pravidla;
    if (sPravidly)
        VytvorPravidla(*svet);
    SetPravidlaKurzoru(&pravidla);
    TFormular f;
    for (auto _ : state) {
        // Puts the cursor back on A in each iteration. Without this the next Enter would start
        // from the cell the last one reached, which has no rules.
        f.grid->SetCell(0, 1);
        QTest::keyClick(f.grid, Qt::Key_Return);
        // Events queued by the key press are handled inside the timed loop, so their cost counts
        // as part of the Enter.
        QApplication::processEvents();
    }
    // Proves that the measured path was the intended one: from column 0 the rule jumps to C,
    // column 2, while the grid's own move ends on B, column 1. Only the last iteration is checked.
    if (f.grid->Col() != (sPravidly ? 2 : 1)) {
        const QString zprava = QStringLiteral("the cursor stands in column %1: %2")
                                   .arg(f.grid->Col())
                                   .arg(ui.Texts("inform").join(QLatin1Char(' ')));
        state.SkipWithError(zprava.toStdString().c_str());
    }
    // pravidla is a local object, so the registered pointer must be cleared before it goes out of
    // scope, also after a failed check.
    SetPravidlaKurzoru(nullptr);
}

void BM_EnterWithoutRules(benchmark::State& state) { Enter(state, false); }
BENCHMARK(BM_EnterWithoutRules)->Unit(benchmark::kMillisecond);

void BM_EnterWith20Rules(benchmark::State& state) { Enter(state, true); }
BENCHMARK(BM_EnterWith20Rules)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The class registration is passed as a callback, so it runs when SpustBenchmarky calls it and
    // not before.
    return bench::SpustBenchmarky<QApplication>(argc, argv, [] {
        framework::RegisterKernelClasses();
        framework::RegisterCommandClasses();
        forest::RegisterForestBaseClasses();
        RegisterCursorRuleClasses();
    });
}
