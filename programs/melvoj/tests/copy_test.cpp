// Copying the current stand group or stand ("Kop") on a working copy of the
// sample unit: where the copy lands, what is created on the way, the cases
// that keep the dialog open, and the save rules of a compartment switch.
#include "programs/melvoj/copydialog.h"
#include "programs/melvoj/dialogs/tests/whenshown.h"
#include "programs/melvoj/tests/workingcopy.h"

namespace melvoj {
namespace {

// Every stand-group designation of the compartment, as "DIL POR PSK" lines.
QStringList Groups(TMainForm& form)
{
    // One line is made per stand, starting with its subcompartment and stand. A stand without
    // groups still gives a line such as "a x", and no current compartment gives an empty list.
    QStringList lines;
    auto* odd = static_cast<forest::TOddeleni*>(form.CurrentAt(TLevel::Compartment));
    for (int d = 0; odd && d < odd->DilecMN()->GetCount(); ++d) {
        auto* dil = dynamic_cast<forest::TDilec*>(odd->DilecMN()->GetElement(d));
        for (int p = 0; dil && p < dil->GetPorostMN()->GetCount(); ++p) {
            auto* por = dynamic_cast<forest::TPorost*>(dil->GetPorostMN()->GetElement(p));
            if (!por)
                continue;
            lines << dil->DIL + QLatin1Char(' ') + por->POR;
            // The groups are appended to the line just added for this stand, so a new group
            // changes that line instead of adding another.
            for (int g = 0; g < por->GetPorostniSkupinaMN()->GetCount(); ++g)
                if (auto* psk = dynamic_cast<forest::TPorostniSkupina*>(por->GetPorostniSkupinaMN()->GetElement(g)))
                    lines.last() += QLatin1Char(' ') + psk->PSK.trimmed();
        }
    }
    return lines;
}

struct TTarget {
    const char* odd;
    const char* dil;
    const char* por;
    const char* psk; // nullptr: a stand copy
};

// The dialog on the window's current position, filled and run as the
// window opens it, with the target typed in.
int RunCopy(TEditor& editor, const TTarget& target)
{
    // The dialog is never shown: its fields are set and the OK handler is called directly, so the
    // result can be read as soon as the handler returns.
    TFDilPorPsk dialog(editor.form.get());
    dialog.LHC = editor.form->Session()->LHC();
    // The compartment list holds padded numbers, so the typed number has to be padded the same way
    // before the lookup.
    dialog.OddeleniExistuje = [&](const QString& number) {
        return editor.form->Session()->CompartmentList().contains(PaddedNumber(number.toInt()));
    };
    // Switching goes through the window's own ChooseCompartment, which brings in the question
    // about unsaved changes that the switch test answers.
    dialog.PrepniOddeleni = [&](const QString& number) { return editor.form->ChooseCompartment(number); };
    if (!target.psk)
        dialog.NastavKopiiPorostu();
    // Filling from the current position comes before the target is typed; the other way round it
    // could overwrite the typed values.
    dialog.VyplnZAktualnich();
    dialog.findChild<QLineEdit*>(QStringLiteral("EdOddKam"))->setText(QString::fromUtf8(target.odd));
    dialog.findChild<QLineEdit*>(QStringLiteral("EdDilKam"))->setText(QString::fromUtf8(target.dil));
    // setText sends no key events, so a stand such as "3" can be set here although the field
    // ignores a typed digit.
    dialog.findChild<QLineEdit*>(QStringLiteral("EdPorKam"))->setText(QString::fromUtf8(target.por));
    if (target.psk)
        dialog.findChild<QLineEdit*>(QStringLiteral("EdPSKKam"))->setText(QString::fromUtf8(target.psk));
    dialog.ButOKClick();
    // 1 after a copy was made, 0 when the dialog refused the target.
    return dialog.Vysledek;
}

TEST(Copy, LandsWhereTheTargetSaysAndCreatesWhatIsMissing)
{
    struct TCase {
        const char* name;
        TTarget target;
        int result;
        QStringList messages;    // the messages shown, in order
        QStringList changed;     // lines of Groups() that differ afterwards, as they read then
    };
    // The source is group 1a3 of stand 1 a 3 in every case. A refused copy leaves the changed list
    // empty. Copying group 7 into stand a 3 turns its line into "a 3 1a3 1a3b 7", while a new
    // stand x in subcompartment a adds the line "a x 9". In the last case compartment 99 is
    // reported as nonexistent and the copy lands in the current compartment.
    const TCase cases[] = {
        {"group beside its source", {"1", "a", "3", "7"}, 1, {}, {"a 3 1a3 1a3b 7"}},
        {"group onto itself", {"1", "a", "3", "1a3"}, 0,
         {"Zdrojová porostní skupina(odkud) nesmí být totožná s cílovou(kam) porostní skupinou."}, {}},
        {"group onto an existing group", {"1", "a", "2", "1a2"}, 0, {"Porostní skupina 1 a 2 1a2 již existuje."}, {}},
        {"group into a new stand", {"1", "a", "x", "9"}, 1, {"Porost 1 a x neexistuje, vytvořím nový."}, {"a x 9"}},
        {"group into a new subcompartment", {"1", "C", "x", "9"}, 1,
         {"Dílec 1 C neexistuje, vytvořím nový.", "Porost 1 C x neexistuje, vytvořím nový."}, {"C x 9"}},
        {"stand onto itself", {"1", "a", "3", nullptr}, 0,
         {"Zdrojový porost(odkud) nesmí být totožný s cílovým(kam) porostem."}, {}},
        {"stand onto an existing stand", {"1", "a", "2", nullptr}, 0, {"Porost 1 a 2 již existuje."}, {}},
        {"stand with its groups", {"1", "b", "y", nullptr}, 1, {}, {"b y 1a3 1a3b"}},
        {"no target stand", {"1", "a", "", "7"}, 0, {"Vyplň cílový dílec, porost a porostní skupinu."}, {}},
        {"no target subcompartment for a stand", {"1", "", "y", nullptr}, 0, {"Vyplň cílový dílec a porost."}, {}},
        {"target compartment not a number", {"1x", "a", "3", "7"}, 0, {"Číslo oddělení musí být celé číslo."}, {}},
        {"a compartment that does not exist", {"99", "a", "3", "7"}, 1, {"Vybrané oddělení neexistuje."},
         {"a 3 1a3 1a3b 7"}},
    };
    // The scripted interaction stands before the editor, so it is in place for whatever the editor
    // shows while opening.
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts on the stand group 1a3 of an unchanged compartment 1.
        QStringList messages;
        // Loading the compartment again discards the copy the previous case made in memory, which
        // is why one editor can serve all the cases.
        editor.form->Session()->Load(1, messages);
        editor.form->Refresh();
        editor.Choose("CobMunPOR", QStringLiteral("3"));
        ASSERT_EQ(Position(*editor.form), QStringLiteral("1a3 1a3"));
        const QStringList before = Groups(*editor.form);
        // Drops messages from loading and choosing, so that only those of the copy are compared.
        ui.Clear();
        EXPECT_EQ(RunCopy(editor, c.target), c.result);
        // Informs are listed before errors, so the order is checked within each kind but not
        // between the two.
        const QStringList shown = ui.Texts(QStringLiteral("inform")) + ui.Texts(QStringLiteral("error"));
        EXPECT_EQ(shown, c.messages);
        QStringList changed;
        // Only lines that are new or different afterwards are collected; a line that vanished
        // would not be reported.
        for (const QString& line : Groups(*editor.form))
            if (!before.contains(line))
                changed << line;
        EXPECT_EQ(changed, c.changed);
    }
}

TEST(Copy, ASingleStoreyTakesTheNewDesignationAndTheCopyIsNewInEveryRow)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    // Counted before the editor opens, as the base to which the rows of the copy are added.
    auto expected = RowCounts(copy.data);
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    editor.Choose("CobMunPOR", QStringLiteral("3"));
    auto* source = static_cast<forest::TPorostniSkupina*>(editor.form->CurrentAt(TLevel::StandGroup));
    const int storeys = source->GetEtazMN()->PocetPrvku();
    // The rule tested holds for a group with a single storey, so the sample must provide exactly
    // one.
    ASSERT_EQ(storeys, 1);
    auto* etaz = static_cast<forest::TEtaz*>(editor.form->CurrentAt(TLevel::Storey));
    // The species are counted on the source, because the copy should add the same number of rows.
    const int species = etaz->GetDrevinaMN()->PocetPrvku();
    ASSERT_EQ(RunCopy(editor, {"1", "a", "3", "7"}), 1);
    auto* copied = static_cast<forest::TPorostniSkupina*>(editor.form->CurrentAt(TLevel::StandGroup));
    // After a copy the window stands on the new group, so CurrentAt returns the copy and no longer
    // the source.
    ASSERT_NE(copied, source);
    EXPECT_TRUE(copied->BylNoveVytvoren());
    auto* copiedStorey = static_cast<forest::TEtaz*>(editor.form->CurrentAt(TLevel::Storey));
    // The single storey is renamed after its group: copying 1a3 to 7 gives storey 7.
    EXPECT_EQ(copiedStorey->ETAZ.trimmed(), QStringLiteral("7"));
    EXPECT_EQ(source->GetEtazMN()->PocetPrvku(), storeys); // the source is not changed

    // Saved, the copy is one new row of each level it holds, linked to its parent.
    QTest::mouseClick(editor.Get<QPushButton>("ButUlOdd"), Qt::LeftButton);
    // One group and one storey are added, and one row for each species of that storey. The whole
    // map is compared, so an unexpected row in another counted table fails too.
    expected["PS.DB"] += 1;
    expected["ETAZ.DB"] += 1;
    expected["DREVINA.DB"] += species;
    EXPECT_EQ(RowCounts(copy.data), expected);
    // The row id is read after the save, when the new group has its row. The storey's VAZBA must
    // hold this same id, or the saved storey would hang on another parent.
    const qint32 group = copied->RId();
    EXPECT_GT(group, 0);
    EXPECT_EQ(Cell(copy.data, "ETAZ.DB", copiedStorey->RId(), "VAZBA"), QString::number(group));
    editor.form->close();
}

TEST(Copy, AGroupWithTwoStoreysKeepsTheirDesignations)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    editor.Choose("CobMunPOR", QStringLiteral("3"));
    // The added storey is not saved; the copy is made from the group as it stands in memory.
    QTest::mouseClick(editor.Get<QPushButton>("ButPrEtaz"), Qt::LeftButton); // a second storey "xxx"
    // The cast is unchecked, so the element passed in must be a stand group.
    auto designations = [](forest::TObecnyLesniPrvek* group) {
        QStringList names;
        forest::TLesniMnozina* storeys = static_cast<forest::TPorostniSkupina*>(group)->GetEtazMN();
        for (int i = 0; i < storeys->GetCount(); ++i)
            if (auto* etaz = dynamic_cast<forest::TEtaz*>(storeys->GetElement(i)))
                names << etaz->ETAZ.trimmed();
        return names;
    };
    // Taken before the copy, because afterwards the current stand group is the copy.
    const QStringList source = designations(editor.form->CurrentAt(TLevel::StandGroup));
    ASSERT_EQ(source.size(), 2);
    ASSERT_EQ(RunCopy(editor, {"1", "a", "3", "8"}), 1);
    // The group itself takes the target designation 8, while its storeys keep theirs, unlike in
    // the single-storey case.
    EXPECT_EQ(editor.form->CurrentAt(TLevel::StandGroup)->GetPropertyAsString(QStringLiteral("PSK")).trimmed(),
              QStringLiteral("8"));
    EXPECT_EQ(designations(editor.form->CurrentAt(TLevel::StandGroup)), source);
    editor.form->Session()->Release();
}

TEST(Copy, ASwitchToTheTargetCompartmentFollowsTheSaveRules)
{
    using A = platform::Answer;
    struct TCase {
        const char* name;
        std::vector<A> answers;
        bool failing; // the edited row removed behind the editor's back
        int result;
        const char* at;
    };
    // The source is in compartment 1 and the target in 2, so each copy has to leave a compartment
    // with unsaved edits. "2a1 7" reads as compartment 2, subcompartment a, stand 1, group 7.
    const TCase cases[] = {
        {"saved, then copied", {A::Yes}, false, 1, "2a1 7"},
        {"given up, then copied", {A::No}, false, 1, "2a1 7"},
        {"the save fails: nothing is copied", {A::Yes}, true, 0, "1a3 1a3"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedInteraction ui;
        // Each case needs its own files, because one case saves its edit and another removes a
        // row.
        TWorkingCopy copy;
        TEditor editor(copy);
        ASSERT_TRUE(editor.form->Session());
        editor.Choose("CobMunPOR", QStringLiteral("3"));
        // This edit is what makes the switch ask whether to save.
        editor.Set("StGrm1VEK", QStringLiteral("77"));
        // Removing the row of the edited storey from the table leaves the save nothing to update,
        // so it fails.
        if (c.failing)
            RemoveRow(copy.data, "ETAZ.DB", editor.form->CurrentAt(TLevel::Storey)->RId());
        // The answers have to be queued before the copy runs, since the question comes up inside
        // RunCopy.
        for (A a : c.answers)
            ui.QueueAnswer(a);
        EXPECT_EQ(RunCopy(editor, {"2", "a", "1", "7"}), c.result);
        EXPECT_EQ(Position(*editor.form), QLatin1String(c.at));
        if (c.failing) {
            // A failed save must neither switch the compartment nor lose the edit: the position is
            // still 1a3 and the age field still reads 77.
            EXPECT_TRUE(editor.form->Session()->HasChanges()); // the edits are kept
            EXPECT_EQ(editor.form->CurrentAt(TLevel::Storey)->GetPropertyAsString(QStringLiteral("VEK")),
                      QStringLiteral("77"));
        }
        editor.form->Session()->Release();
    }
}

TEST(Copy, TheButtonsOpenTheDialogOnTheCurrentPosition)
{
    platform::ScriptedInteraction ui;
    TWorkingCopy copy;
    TEditor editor(copy);
    ASSERT_TRUE(editor.form->Session());
    editor.Choose("CobMunPOR", QStringLiteral("3"));
    struct TCase {
        const char* button;
        const char* caption;
        bool groupFields;
    };
    // The two buttons share one dialog; only the group copy shows the target group field and its
    // label.
    for (const TCase& c : {TCase{"ButKopPSK", "Kopirování porostní skupiny", true},
                           TCase{"ButKopPor", "Kopírování porostu", false}}) {
        SCOPED_TRACE(c.button);
        // The checks are registered before the click that opens the dialog, and they end by
        // pressing ButCancel so that it closes again.
        WhenShown([&](QDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
            auto edit = [&](const char* name) { return dialog.findChild<QLineEdit*>(QString::fromLatin1(name)); };
            EXPECT_EQ(edit("EdOdd")->text(), QStringLiteral("1"));
            EXPECT_EQ(edit("EdDil")->text(), QStringLiteral("a"));
            EXPECT_EQ(edit("EdPor")->text(), QStringLiteral("3"));
            EXPECT_TRUE(edit("EdOdd")->isReadOnly());
            // The target starts as a copy of the source, so the user changes only what differs.
            EXPECT_EQ(edit("EdPorKam")->text(), QStringLiteral("3"));
            EXPECT_EQ(edit("EdPSKKam")->isVisible(), c.groupFields);
            EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("LPSKKam"))->isVisible(), c.groupFields);
            // Typing starts in the target subcompartment.
            EXPECT_EQ(dialog.focusWidget(), edit("EdDilKam"));
            // What the target fields accept as the user types.
            edit("EdPorKam")->clear();
            // A digit is refused in an empty stand field, which stays empty.
            QTest::keyClicks(edit("EdPorKam"), "5");
            EXPECT_EQ(edit("EdPorKam")->text(), QString());
            // Letters are accepted but folded to one case: lower for the stand, upper for the
            // subcompartment below.
            QTest::keyClicks(edit("EdPorKam"), "Q");
            EXPECT_EQ(edit("EdPorKam")->text(), QStringLiteral("q"));
            edit("EdDilKam")->clear();
            QTest::keyClicks(edit("EdDilKam"), "c");
            EXPECT_EQ(edit("EdDilKam")->text(), QStringLiteral("C"));
            // Enter moves on from the subcompartment and the stand.
            edit("EdDilKam")->setFocus();
            QTest::keyClick(edit("EdDilKam"), Qt::Key_Return);
            EXPECT_EQ(dialog.focusWidget(), edit("EdPorKam"));
            QTest::keyClick(edit("EdPorKam"), Qt::Key_Return);
            // For a stand copy the group field is hidden, so Enter goes straight to the OK button.
            EXPECT_EQ(dialog.focusWidget(), c.groupFields ? edit("EdPSKKam") : dialog.findChild<QWidget*>(QStringLiteral("ButOK")));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("ButCancel")), Qt::LeftButton);
        });
        QTest::mouseClick(editor.Get<QPushButton>(c.button), Qt::LeftButton);
        EXPECT_EQ(Position(*editor.form), QStringLiteral("1a3 1a3")); // cancelled: nothing copied
    }
    // A stand without groups has no group to copy: no dialog.
    static_cast<forest::TPorost*>(editor.form->CurrentAt(TLevel::Stand))->GetPorostniSkupinaMN()->Vyprazdni();
    // The set was emptied directly in the data, so the window has to be refreshed before the
    // button is pressed.
    editor.form->Refresh();
    ui.Clear();
    QTest::mouseClick(editor.Get<QPushButton>("ButKopPSK"), Qt::LeftButton);
    // No dialog check is registered for this click; the single message is the whole expected
    // reaction.
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{QStringLiteral("Porost neobsahuje žádnou skupinu.")});
    editor.form->Session()->Release();
}

} // namespace
} // namespace melvoj
