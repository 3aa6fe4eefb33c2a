// The compartment number field: typing a free number renumbers the held
// compartment in the store at once; typing the number of another
// compartment shows that one instead.
#include "programs/melvoj/f_main.h"

#include "dialogs/questions/questions.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/unittree.h"
#include "forest/ui/jednopole.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/field.h"
#include "platform/ui/interaction.h"
#include "programs/melvoj/unitsession.h"
#include "storage/paradox98/ovr98.h"

namespace melvoj {

namespace {

// Compares the compartment number as it was on entering the field with the text on leaving it, and
// acts only on a real change. A free number is written straight to the compartment's row and to
// the compartment list. A number already in the list leads to saving the held compartment under
// its old number and loading the other one.
const QString kCaption = QStringLiteral("Melvoj");

QString WithoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

} // namespace

void TMainForm::RememberCompartmentNumber()
{
    // Blanks are dropped here and in the comparison later, so that spacing alone never counts as a
    // new number.
    rememberedNumber_ = WithoutBlanks(panel_->findChild<QWidget*>(QStringLiteral("StGrm1ODD"))->property("text").toString());
}

void TMainForm::CompartmentNumberLeft()
{
    auto* field = panel_->findChild<forest::ui::TStringGridMujJednoPole*>(QStringLiteral("StGrm1ODD"));
    auto* odd = static_cast<forest::TOddeleni*>(CurrentAt(TLevel::Compartment));
    const QString typed = WithoutBlanks(field->text());
    if (!session_ || !odd || typed == rememberedNumber_ || typed.isEmpty())
        return;
    // The old number comes from the remembered text, because the field has by now written the new
    // one into the compartment.
    const int before = rememberedNumber_.toInt();
    const int now = typed.toInt();
    const QString nowEntry = PaddedNumber(now);
    if (!session_->CompartmentList().contains(nowEntry)) {
        // A free number: the compartment's row takes it at once.
        auto& table = session_->Unit().GetOvr98()->Tabulka(QStringLiteral("ODDELENI.DB"));
        // Only a compartment that already has a row can be renumbered here. If 12 becomes a free
        // 15, its row gets ODD 15, and the list loses 12 and gains 15.
        if (odd->RId() > 0 && table.Locate(QStringLiteral("ID"), {odd->RId()})) {
            table.Edit();
            table.FieldByName(QStringLiteral("ODD")).SetAsInteger(now);
            // The mark of the cell is stored next to its value, so both columns change in the same
            // edit.
            table.FieldByName(QStringLiteral("ODD_br"))
                .SetAsInteger(forest::BarvaNaCislo(forest::BarvaVlastnosti(odd, QStringLiteral("ODD"))));
            table.Post();
            odd->SetODD(now);
            session_->RemoveFromList(before);
            session_->AddToList(now);
            // Without this, leaving the field again would compare with the old number and start
            // another renumbering.
            rememberedNumber_ = typed;
        } else {
            platform::Ui().Error(QStringLiteral("Nelze nastavit oddeleni %1.").arg(odd->ODD), kCaption);
        }
        Refresh();
        return;
    }
    // Another compartment has the number: this one keeps its own, and
    // after saving it the other one is shown.
    odd->SetODD(before);
    dialogs::TDotazAnoNe question;
    question.Titulek = QStringLiteral("Dotaz na uložení.");
    question.Radek1 = QStringLiteral("V oddělení %1 byly provedeny změny .").arg(nowEntry);
    question.Radek2 = QStringLiteral("Mají se změny uložit ?");
    question.VychoziAno = true;
    if (settings_.PtatSeNaUkladani && !dialogs::Dotazy().AnoNe(question).Potvrzeno) {
        Refresh();
        return;
    }
    QString error;
    if (!session_->Save(error)) {
        platform::Ui().Error(QStringLiteral("Oddělení %1 již je v seznamu a zároveň nemohu uložit oddělení %2.")
                                 .arg(nowEntry)
                                 .arg(before),
                             kCaption);
        Refresh();
        return;
    }
    platform::Ui().Inform(QStringLiteral("Oddělení %1 již je v seznamu. Zobrazuji stávající oddělení.").arg(nowEntry),
                          kCaption);
    // Runs only after a successful save, because loading replaces the held compartment.
    QStringList messages;
    session_->Load(now, messages);
    Refresh();
    // The field now shows the other compartment, so its number becomes the base for the next
    // comparison. It has to follow Refresh, which fills the field.
    RememberCompartmentNumber();
}

} // namespace melvoj
