/*
 * Edits one property of a forest element in a line edit and keeps the text, the cell colour and
 * the edited flag in step. NactiHodnotu loads the value and remembers the colour and flag for
 * Escape; ZmenaTextu checks each edit and marks the element at once; ZapisHodnotu stores the text
 * only on Enter or when the focus leaves. Between them prijaty_ holds the last accepted text, and
 * Zmeneno says that there is typing to store and exit actions to run. Without an element the field
 * is empty and passes its keys on.
 */
#include "forest/ui/jednopole.h"

#include "dialogs/utils/alarm.h"
#include "forest/ui/kedit.h"
#include "forest/ui/kresleni.h"
#include "forest/ui/kurzor.h"
#include "framework/kernel/propaccess.h"
#include "framework/kernel/strutils.h"
#include "platform/print/color.h"
#include "platform/ui/interaction.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

namespace forest::ui {

TStringGridMujJednoPole::TStringGridMujJednoPole(QWidget* parent) : QLineEdit(parent)
{
    setFont(PismoSady(QStringLiteral("Arial CE"), 10, true));
    setFrame(false);
    // textEdited comes only from the user's editing, so a setText marks nothing as typed;
    // textChanged comes from both, so the font is fitted after a load too.
    connect(this, &QLineEdit::textEdited, this, &TStringGridMujJednoPole::ZmenaTextu);
    connect(this, &QLineEdit::textChanged, this, &TStringGridMujJednoPole::PrizpusobPismo);
    NastavBarvy();
}

void TStringGridMujJednoPole::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    // PrizpusobPismo sets the font itself and ends up here again. Without the guard the reduced
    // font would become the base one and the text could never grow back.
    if (event->type() == QEvent::FontChange && !meniPismo_) {
        pismoPole_ = font();
        PrizpusobPismo();
    }
}

void TStringGridMujJednoPole::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    PrizpusobPismo();
}

// Takes one step down and returns false at the limit, which ends the caller's loop. For a limit of
// 7 points, a 10-pixel font still shrinks (30 > 28) but a 9-pixel one does not (27 <= 28).
bool ZmensiPismo(QFont& pismo, int nejmensiBody)
{
    if (pismo.pointSize() > 0) {
        if (pismo.pointSize() <= nejmensiBody)
            return false;
        pismo.setPointSize(pismo.pointSize() - 1);
        return true;
    }
    // A point is 4/3 of a pixel on the 96-dpi screens the sizes are meant for.
    if (pismo.pixelSize() <= 0 || pismo.pixelSize() * 3 <= nejmensiBody * 4)
        return false;
    pismo.setPixelSize(pismo.pixelSize() - 1);
    return true;
}

void TStringGridMujJednoPole::PrizpusobPismo()
{
    constexpr int kNejmensiBody = 7;
    QStyleOptionFrame volby;
    initStyleOption(&volby);
    const QMargins okraje = textMargins();
    // The edit keeps 2 pixels free on either side of its text.
    const int mistoTextu = style()->subElementRect(QStyle::SE_LineEditContents, &volby, this).width() - okraje.left() -
                           okraje.right() - 4;
    // Starts from the full-size font each time, so the text grows again once it is shorter or the
    // field wider. The loop shrinks in its condition; a text too wide even at 7 points stays at
    // that size.
    QFont pismo = pismoPole_;
    while (QFontMetrics(pismo).horizontalAdvance(text()) > mistoTextu && ZmensiPismo(pismo, kNejmensiBody)) {
    }
    if (pismo == font())
        return;
    meniPismo_ = true;
    setFont(pismo);
    meniPismo_ = false;
}

QString TStringGridMujJednoPole::StringProperty() const
{
    TObecnyLesniPrvek* prvek = Prvek();
    if (!prvek)
        return {};
    const int index = framework::FindPropIndex(prvek, JmenoProperty);
    // An unknown property name shows as "*", which tells it apart from an empty value.
    if (index < 0)
        return QStringLiteral("*");
    const QString text = framework::GetPropTextByIndex(prvek, index);
    // A width of -1 shows the text unchanged; any other value reformats it as a number, so what
    // the field shows can differ from the property's own text.
    if (DoubleWidth == -1)
        return text;
    return framework::FormatFloatWidth(DoubleWidth, DoublePrec, framework::StrToFloatDotOrComma(text));
}

void TStringGridMujJednoPole::SetStringProperty(const QString& text)
{
    if (Prvek())
        framework::SetPropText(Prvek(), JmenoProperty, text);
}

// Has to be called whenever the element or property changes: Escape restores the colour and flag
// remembered here, and they must belong to the present value.
void TStringGridMujJednoPole::NactiHodnotu()
{
    Zmeneno = false;
    if (Prvek()) {
        nactenaBarva_ = BarvaVlastnosti(Prvek(), JmenoProperty);
        nactenoEditovan_ = Prvek()->BylEditovan();
    }
    prijaty_ = StringProperty();
    setText(prijaty_);
    NastavBarvy();
}

void TStringGridMujJednoPole::ObnovJeLiVidet()
{
    if (isVisible()) {
        NactiHodnotu();
        update();
    }
}

void TStringGridMujJednoPole::ZapisHodnotu()
{
    // Zmeneno is not cleared by storing, because Opusteni still needs it to decide on the exit
    // actions.
    if (!Zmeneno || !Prvek() || text() == StringProperty())
        return;
    SetStringProperty(text());
    // The field shows what was stored.
    prijaty_ = StringProperty();
    setText(prijaty_);
}

void TStringGridMujJednoPole::SetPouzeCteni(bool pouzeCteni)
{
    // A field without an element is read-only whatever the caller asks. Turning on read-only with
    // an element present does not reload, so the shown text stays.
    pouzeCteni_ = Prvek() ? pouzeCteni : true;
    setReadOnly(pouzeCteni_);
    if (!Prvek() || !pouzeCteni_)
        NactiHodnotu();
}

void TStringGridMujJednoPole::ZmenaTextu(const QString& text)
{
    // The edit is already in the widget at this point, for example after a paste, so refusing it
    // means putting back the last accepted text.
    if (!TextPovolen(Omezeni, text, true)) {
        dialogs::AlarmBeep();
        emit Odmitnuto();
        setText(prijaty_);
        // kurzor_ was taken before the key was handled; the limit keeps it within the restored
        // text.
        setCursorPosition(std::min<int>(kurzor_, prijaty_.size()));
        return;
    }
    // Compared with the last accepted text, not the stored one: typing "123" over "12" and
    // deleting the 3 leaves the value marked, though ZapisHodnotu then finds nothing to store.
    if (text != prijaty_ && Prvek()) {
        // Only an accepted change marks the value as typed by hand.
        NastavBarvuVlastnosti(Prvek(), JmenoProperty, clAqua);
        Prvek()->SetBylEditovan(true);
        Zmeneno = true;
        NastavBarvy();
    }
    prijaty_ = text;
}

void TStringGridMujJednoPole::keyPressEvent(QKeyEvent* event)
{
    if (!Prvek()) {
        event->ignore();
        return;
    }
    kurzor_ = cursorPosition();
    if (event->key() == Qt::Key_Escape) {
        // The typing is discarded with the mark it set.
        if (Zmeneno) {
            // The mark is put back before NactiHodnotu, which clears Zmeneno and reads the colour
            // and flag anew.
            NastavBarvuVlastnosti(Prvek(), JmenoProperty, nactenaBarva_);
            Prvek()->SetBylEditovan(nactenoEditovan_);
        }
        NactiHodnotu();
        return;
    }
    if (JeEnter(event)) {
        ZpracujEnter();
        return;
    }
    const QString znaky = event->text();
    if (znaky.size() == 1 && znaky.at(0).isPrint() && !isReadOnly()) {
        const QChar znak = znaky.at(0);
        // "$" never reaches the text. It switches the value's mark between blue and yellow, counts
        // as an edit and then acts as Enter.
        if (znak == QLatin1Char('$')) {
            NastavBarvuVlastnosti(Prvek(), JmenoProperty,
                                  JeModra(BarvaVlastnosti(Prvek(), JmenoProperty)) ? clYellow : clAqua);
            Prvek()->SetBylEditovan(true);
            Zmeneno = true;
            NastavBarvy();
            ZpracujEnter();
            return;
        }
        // A typed character replaces the selected text, so the check needs the selection's length
        // as well. A refused key is dropped here without the beep of ZmenaTextu.
        const qsizetype vybrano = hasSelectedText() ? selectedText().size() : 0;
        if (!ZnakPovolen(Omezeni, znak, text().size(), vybrano))
            return;
    }
    QLineEdit::keyPressEvent(event);
}

void TStringGridMujJednoPole::ZpracujEnter()
{
    // Stored first, so the rules and actions below work with the new value.
    ZapisHodnotu();
    TPravidlaKurzoru& pravidla = PravidlaKurzoru();
    const QString jmeno = objectName();
    QString cil = pravidla.CilSkoku(jmeno, TPravidlaKurzoru::TPruchod::PredAkcemi);
    // Runs once control is back in the event loop, after the cursor has moved; it is dropped if
    // the field is destroyed before that.
    QTimer::singleShot(0, this, [this] { Posluchac(QString()); });
    if (pravidla.ProvedAkcePoEntruIhned(jmeno)) {
        window()->update();
        QTimer::singleShot(0, this, [this] { Posluchac(QStringLiteral("refresh")); });
    }
    if (cil.isEmpty())
        cil = pravidla.CilSkoku(jmeno, TPravidlaKurzoru::TPruchod::Bezny);
    if (cil == kBezPravidel)
        cil.clear(); // a single field has no default move
    // Moving the cursor takes the focus from this field and so calls Opusteni. The exit actions
    // are held back meanwhile because Posluchac runs them afterwards.
    SpoustetAkcePoExitu = false;
    PresunKurzor(window(), cil, false);
    SpoustetAkcePoExitu = true;
    if (qobject_cast<QComboBox*>(window()->focusWidget()))
        PresunKurzor(window(), cil, true);
}

void TStringGridMujJednoPole::Posluchac(const QString& zprava)
{
    // Both results are taken before the test, so the exit actions run even when the entry actions
    // already call for a repaint.
    const bool entry = PravidlaKurzoru().ProvedAkcePoEntru(objectName());
    const bool exit = PravidlaKurzoru().ProvedAkcePoExitu(objectName());
    if (entry || exit || zprava == QLatin1String("refresh"))
        window()->update();
}

void TStringGridMujJednoPole::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    NastavBarvy();
}

void TStringGridMujJednoPole::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    Opusteni();
}

void TStringGridMujJednoPole::Opusteni()
{
    PosledniOpusteneOkynko() = objectName();
    // The value is stored before the exit actions, so they see what was typed.
    if (!isReadOnly())
        ZapisHodnotu();
    if (Zmeneno && SpoustetAkcePoExitu) {
        // Cleared before the actions run, so that leaving the field again without a new edit does
        // not repeat them.
        Zmeneno = false;
        if (PravidlaKurzoru().ProvedAkcePoExitu(objectName()))
            window()->update();
    }
    NastavBarvy();
}

void TStringGridMujJednoPole::NastavBarvy()
{
    QPalette paleta = palette();
    const bool aktivni = hasFocus();
    // The focus colours cover the value's own colour, so the mark of a typed value is visible only
    // while the field is not focused.
    const TBarva pozadi = !Prvek() ? clInfoBk : aktivni ? TBarva(0x800000) : BarvaVlastnosti(Prvek(), JmenoProperty);
    paleta.setColor(QPalette::Base, platform::print::ColorFromTColor(pozadi));
    paleta.setColor(QPalette::Text, aktivni && Prvek() ? QColor(Qt::yellow) : QColor(Qt::black));
    setPalette(paleta);
    setAlignment(PoziceTisku == TPoziceTisku::naPravo     ? Qt::AlignRight | Qt::AlignVCenter
                 : PoziceTisku == TPoziceTisku::uprostred ? Qt::AlignHCenter | Qt::AlignVCenter
                                                          : Qt::AlignLeft | Qt::AlignVCenter);
}

void TStringGridMujJednoPole::paintEvent(QPaintEvent* event)
{
    // The base class paints first; otherwise it would cover the error mark.
    QLineEdit::paintEvent(event);
    const qint32 chyba = Prvek() ? ChybaVlastnosti(Prvek(), JmenoProperty) : 0;
    if (chyba <= 0)
        return;
    QPainter p(this);
    KresliZnackuChyby(p, rect(), chyba);
}

} // namespace forest::ui
