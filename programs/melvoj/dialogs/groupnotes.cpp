/*
 * Builds a modal form with three editable combos, each tied to one list of stored texts, and
 * returns the three chosen texts to the caller. Two paths of data run side by side. The insert and
 * delete buttons change a list and write it to disk at once, while the texts themselves reach the
 * caller only after the save button has passed the length check. ZobrazTextySkupiny drives the
 * whole sequence: fill the combos, mark what is missing, run the dialog, then copy the result.
 */
#include "programs/melvoj/dialogs/groupnotes.h"

#include "programs/melvoj/dialogs/dialogy.h"
#include "forest/codelists/zaznamy.h"
#include "forest/ui/comboboxy.h"
#include "platform/print/font.h"
#include "platform/ui/interaction.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace melvoj {

namespace {
constexpr int kNejvyssiSoucetDelek = 255;
// The property through which the combos are both filled from the sets and written back to them, so
// the two directions have to use the same name.
const QString kVlastnost = QStringLiteral("VybTxt");

template <typename T>
T* Prvek(QWidget* parent, const char* name, int left, int top, int width, int height = 25)
{
    auto* w = new T(parent);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(left, top, width, height);
    return w;
}

QPushButton* Tlacitko(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    auto* b = Prvek<QPushButton>(parent, name, left, top, width);
    b->setText(text);
    return b;
}

QLabel* Popisek(QWidget* parent, const char* name, const QString& text, int left, int top)
{
    auto* l = Prvek<QLabel>(parent, name, left, top, 530, 20);
    l->setText(text);
    return l;
}

QComboBox* Combo(QWidget* parent, const char* name, int top)
{
    auto* c = Prvek<QComboBox>(parent, name, 0, top, 753);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert); // Enter moves on, it adds nothing
    return c;
}
} // namespace

TFSpPskTxt::TFSpPskTxt(forest::TPoznNmdDto& texty, const QString& adresarPHS, QWidget* parent)
    : QDialog(parent), texty_(texty), adresar_(adresarPHS)
{
    setObjectName(QStringLiteral("FSpPskTxt"));
    setWindowTitle(QStringLiteral("Poznámka u porostní skupiny"));
    setGeometry(104, 145, 774, 297);
    LabPozn = Popisek(this, "LabPozn", QStringLiteral("Poznámka:"), 8, 8);
    CombPozn = Combo(this, "CombPozn", 27);
    ButVlozPozn = Tlacitko(this, "ButVlozPozn", QStringLiteral("Vlož pozn."), 544, 0, 95);
    ButVymazPozn = Tlacitko(this, "ButVymazPozn", QStringLiteral("Vymaž pozn."), 648, 0, 103);
    LabNMD = Popisek(this, "LabNMD", QStringLiteral("Důvod nedodržení MZD(NMD):"), 8, 80);
    CombNMD = Combo(this, "CombNMD", 104);
    ButVlozNMD = Tlacitko(this, "ButVlozNMD", QStringLiteral("Vlož NMD"), 544, 76, 95);
    ButVymazNMD = Tlacitko(this, "ButVymazNMD", QStringLiteral("Vymaž NMD"), 648, 76, 103);
    LabDTO = Popisek(this, "LabDTO", QStringLiteral("Důvod těžby obnovní -DTO (u težeb pod 80 let nebo nad 1ha): "), 8, 160);
    CombDTO = Combo(this, "CombDTO", 184);
    ButVlozDTO = Tlacitko(this, "ButVlozDTO", QStringLiteral("Vlož DTO"), 544, 157, 95);
    ButVymazDTO = Tlacitko(this, "ButVymazDTO", QStringLiteral("Vymaž DTO"), 648, 157, 103);
    ButUloz = Tlacitko(this, "ButUloz", QStringLiteral("Ulož"), 56, 224, 89);
    ButNeukl = Tlacitko(this, "ButNeukl", QStringLiteral("Neukládat"), 424, 224, 95);
    // Push buttons in a QDialog are auto-default, so Enter in a combo could click one of them;
    // here Enter is meant to move the focus.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // The window in 8-point type, its texts and buttons in 12-point.
    const QString face = platform::print::SubstituteFontFamily(QStringLiteral("MS Sans Serif"));
    setFont(QFont(face, 8));
    // Direct children only: the inner parts of a combo take their font from the combo. The
    // explicit font on each child overrides the 8-point one it would inherit from the dialog.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        w->setFont(QFont(face, 12));

    const struct {
        QComboBox* combo;
        forest::TVybTextMN* sada;
        QPushButton* vloz;
        QPushButton* vymaz;
    } rady[] = {{CombPozn, texty.Poznamky(), ButVlozPozn, ButVymazPozn},
                {CombNMD, texty.NMD(), ButVlozNMD, ButVymazNMD},
                {CombDTO, texty.DTO(), ButVlozDTO, ButVymazDTO}};
    for (const auto& rada : rady) {
        forest::ui::NaplnComboZMnoziny(*rada.combo, *rada.sada, kVlastnost);
        rada.combo->lineEdit()->installEventFilter(this);
        // The lambda copies `rada`, since the table it comes from ends with the constructor while
        // the pointers in it stay valid as long as the dialog.
        connect(rada.vloz, &QPushButton::clicked, this, [this, rada] { Vloz(rada.combo, rada.sada); });
        connect(rada.vymaz, &QPushButton::clicked, this, [this, rada] { Vymaz(rada.combo, rada.sada); });
    }
    connect(ButUloz, &QPushButton::clicked, this, &TFSpPskTxt::Uloz);
    // Discards only the three texts. Entries already inserted into or deleted from the lists were
    // saved at that moment and stay so.
    connect(ButNeukl, &QPushButton::clicked, this, [this] {
        ulozeno_ = 0;
        reject();
    });
}

// A dialog shown a second time must not still report the save of its first showing.
void TFSpPskTxt::showEvent(QShowEvent* event)
{
    ulozeno_ = 0;
    QDialog::showEvent(event);
}

// Enter leads from the note to NMD, from there to DTO and then to the save button. Returning true
// consumes the key, so it does nothing else; from other objects it passes on to QDialog.
bool TFSpPskTxt::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget* dalsi = watched == CombPozn->lineEdit() ? static_cast<QWidget*>(CombNMD)
                             : watched == CombNMD->lineEdit() ? static_cast<QWidget*>(CombDTO)
                             : watched == CombDTO->lineEdit() ? static_cast<QWidget*>(ButUloz)
                                                              : nullptr;
            if (dalsi) {
                dalsi->setFocus();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// The words are appended to whatever the label holds, so one call per label is expected. With
// several labels marked, the focus ends in the combo of the last call.
void TFSpPskTxt::OznacChybejici(QLabel* label, QComboBox* combo)
{
    label->setText(label->text() + QStringLiteral(" Nutno doplnit!"));
    QFont font = label->font();
    font.setPointSize(10);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: red"));
    combo->setFocus();
}

// Copies the combo's entries into its set, then saves the texts through the shared container, so a
// list change does not wait for the save button.
void TFSpPskTxt::UlozSady(QComboBox* combo, forest::TVybTextMN* sada)
{
    forest::ui::ZCombaDoMnoziny(*combo, *sada, kVlastnost);
    texty_.UlozTexty(adresar_);
}

void TFSpPskTxt::Vloz(QComboBox* combo, forest::TVybTextMN* sada)
{
    const QString text = combo->currentText();
    combo->addItem(text);
    combo->setEditText(text);
    UlozSady(combo, sada);
}

// The typed text is put back after the removal, because removing the current item would change the
// edit field; the user can thus insert it again. Only the first match goes, and it has to match in
// full. With no match the list stays as it was but is still saved.
void TFSpPskTxt::Vymaz(QComboBox* combo, forest::TVybTextMN* sada)
{
    const QString text = combo->currentText();
    const int i = combo->findText(text, Qt::MatchFixedString); // without regard to case
    if (i >= 0) {
        combo->removeItem(i);
        combo->setEditText(text);
    }
    UlozSady(combo, sada);
}

// The limit is on the three texts together: 100 + 100 + 55 = 255 characters pass, one more brings
// the warning and leaves the dialog open with the texts untouched.
void TFSpPskTxt::Uloz()
{
    const qsizetype soucet = CombPozn->currentText().size() + CombNMD->currentText().size() + CombDTO->currentText().size();
    if (soucet > kNejvyssiSoucetDelek) {
        platform::Ui().Warn(QStringLiteral("Součet délek textů nesmí být vyšší než 255"));
        return;
    }
    ulozeno_ = 1;
    accept();
}

bool ZobrazTextySkupiny(QWidget* rodic, forest::TPoznNmdDto& texty, const QString& adresarPHS, TTextySkupiny& hodnoty,
                        std::initializer_list<TChybejiciText> chybi)
{
    TFSpPskTxt dialog(texty, adresarPHS, rodic);
    dialog.CombPozn->setEditText(hodnoty.Poznamka);
    dialog.CombNMD->setEditText(hodnoty.NMD);
    dialog.CombDTO->setEditText(hodnoty.DTO);
    // Marking follows the prefilling and precedes exec(), so the user meets the labels already
    // red.
    for (const TChybejiciText text : chybi) {
        switch (text) {
        case TChybejiciText::Poznamka: dialog.OznacChybejici(dialog.LabPozn, dialog.CombPozn); break;
        case TChybejiciText::NMD: dialog.OznacChybejici(dialog.LabNMD, dialog.CombNMD); break;
        case TChybejiciText::DTO: dialog.OznacChybejici(dialog.LabDTO, dialog.CombDTO); break;
        case TChybejiciText::Zadny: break;
        }
    }
    dialog.exec();
    // Closing the window by other means than the save button leaves the flag at 0, and `hodnoty`
    // then keeps the caller's texts unchanged.
    if (dialog.Ulozeno() != 1)
        return false;
    hodnoty = {dialog.CombPozn->currentText(), dialog.CombNMD->currentText(), dialog.CombDTO->currentText()};
    return true;
}

} // namespace melvoj
