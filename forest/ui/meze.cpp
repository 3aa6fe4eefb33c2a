/*
 * Keeps three lower limits in one shared record, loads and stores them in an INI file, and sorts
 * numeric designations by the ranges between them. The dialog reloads the record from the file
 * whenever it is shown; its OK handler replaces the three limits together, saves them, and closes
 * only after a successful save. The three tests read the shared record at the moment of the call,
 * so they follow the latest limits without being told of a change.
 */
#include "forest/ui/meze.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/ui/kresleni.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/strutils.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>

namespace forest::ui {

namespace {

const QString kSekce = QStringLiteral("Global");
const QString kBezlesi = QStringLiteral("SpodniMezBezlesi");
const QString kJine = QStringLiteral("SpodniMezJine");
const QString kOstatni = QStringLiteral("SpodniMezOstatni");

// The number of a plain-number designation; none otherwise.
std::optional<qint64> CisloOznaceni(const QString& oznaceni)
{
    const QString text = oznaceni.trimmed();
    // The comparison turns away signs, inner blanks and letters: "-5" has the digits "5", which
    // differ from the text, so it is no number.
    if (dialogs::DigitsOnly(text) != text)
        return std::nullopt;
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    // An empty text and a digit string too long for 64 bits both fail to convert and give no
    // number, not zero.
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// Converts to 64 bits first so that a number beyond 32 bits is refused instead of cut: 3000000000
// converts, then fails the range check. Negative numbers pass. The result counts only when `ok` is
// true.
int CeleCislo(const QString& text, bool& ok)
{
    const qint64 n = text.trimmed().toLongLong(&ok);
    ok = ok && n >= INT32_MIN && n <= INT32_MAX;
    return int(n);
}

} // namespace

TMezeOznaceni& MezeOznaceni()
{
    // Built with the defaults on the first call; later calls return the same record, so an
    // assignment through the reference changes the limits for the whole program.
    static TMezeOznaceni meze;
    return meze;
}

QString SouborMezi()
{
    return platform::ResolveInDir(platform::MapPath(framework::GetWindowsDir()), QStringLiteral("DUVOZAVU.INI"));
}

void NactiMeze()
{
    const platform::IniFile ini(SouborMezi());
    // The defaults come from a fresh record, not from the limits in force, so a missing key resets
    // its limit instead of keeping the earlier value.
    const TMezeOznaceni vychozi;
    TMezeOznaceni& m = MezeOznaceni();
    m.SpodniMezBezlesi = int(ini.ReadInteger(kSekce, kBezlesi, vychozi.SpodniMezBezlesi));
    m.SpodniMezJine = int(ini.ReadInteger(kSekce, kJine, vychozi.SpodniMezJine));
    m.SpodniMezOstatni = int(ini.ReadInteger(kSekce, kOstatni, vychozi.SpodniMezOstatni));
}

bool UlozMeze(QString& chyba)
{
    // An exception raised while writing becomes the message in `chyba`, so callers only have to
    // check the result.
    try {
        platform::IniFile ini(SouborMezi());
        const TMezeOznaceni& m = MezeOznaceni();
        ini.WriteInteger(kSekce, kBezlesi, m.SpodniMezBezlesi);
        ini.WriteInteger(kSekce, kJine, m.SpodniMezJine);
        ini.WriteInteger(kSekce, kOstatni, m.SpodniMezOstatni);
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Meze nelze uložit do %1: %2").arg(SouborMezi(), framework::MessageOf(e));
        return false;
    }
    return true;
}

bool JeOznaceniBezlesi(const QString& oznaceni)
{
    const auto n = CisloOznaceni(oznaceni);
    // The upper limit belongs to the next kind: with the defaults "100" to "499" pass here and
    // "500" does not.
    return n && *n >= MezeOznaceni().SpodniMezBezlesi && *n < MezeOznaceni().SpodniMezJine;
}

bool JeOznaceniJinehoPozemku(const QString& oznaceni)
{
    const auto n = CisloOznaceni(oznaceni);
    return n && *n >= MezeOznaceni().SpodniMezJine && *n < MezeOznaceni().SpodniMezOstatni;
}

bool JeOznaceniOstatni(const QString& oznaceni)
{
    const auto n = CisloOznaceni(oznaceni);
    // This range has no upper end. A number below the first limit, such as "99" with the defaults,
    // passes none of the three tests.
    return n && *n >= MezeOznaceni().SpodniMezOstatni;
}

TS_OznBZ::TS_OznBZ(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("S_OznBZ"));
    setWindowTitle(QStringLiteral("Nejnižší možná čísla pro označení"));
    setFixedSize(319, 216);
    setFont(PismoSady(QStringLiteral("MS Sans Serif"), 8, true));
    auto* ramecek = new QFrame(this);
    ramecek->setObjectName(QStringLiteral("Bevel1"));
    ramecek->setFrameShape(QFrame::Box);
    ramecek->setGeometry(8, 8, 300, 161);
    const char* popisy[] = {"Bezlesí :", "Jiné :", "Ostatní :"};
    // Holds the addresses of the member pointers, so the loop fills the members themselves. Its
    // order must match the captions above and the order of the limits in showEvent and Potvrd.
    QLineEdit** edity[] = {&Edit1, &Edit2, &Edit3};
    for (int i = 0; i < 3; ++i) {
        auto* popis = new QLabel(QString::fromUtf8(popisy[i]), this);
        popis->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        // The rows stand 40 pixels apart, at 24, 64 and 104, inside the frame that ends at 169.
        popis->move(80, 24 + 40 * i);
        *edity[i] = new QLineEdit(this);
        (*edity[i])->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
        (*edity[i])->setGeometry(176, 24 + 40 * i, 73, 21);
    }
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(64, 180, 77, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Storno"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setGeometry(148, 180, 77, 27);
    HelpBtn = new QPushButton(QStringLiteral("Nápověda"), this);
    HelpBtn->setObjectName(QStringLiteral("HelpBtn"));
    HelpBtn->setGeometry(232, 180, 77, 27);
    HelpBtn->hide();
    connect(OKBtn, &QPushButton::clicked, this, &TS_OznBZ::Potvrd);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

void TS_OznBZ::showEvent(QShowEvent* event)
{
    // Reading the file on each showing drops texts left from a cancelled edit and picks up values
    // written to the file since.
    NactiMeze();
    const TMezeOznaceni& m = MezeOznaceni();
    Edit1->setText(QString::number(m.SpodniMezBezlesi));
    Edit2->setText(QString::number(m.SpodniMezJine));
    Edit3->setText(QString::number(m.SpodniMezOstatni));
    QDialog::showEvent(event);
}

void TS_OznBZ::Potvrd()
{
    int hodnoty[3] = {};
    QLineEdit* edity[] = {Edit1, Edit2, Edit3};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        hodnoty[i] = CeleCislo(edity[i]->text(), ok);
        if (!ok) {
            platform::Ui().Error(QStringLiteral("\"%1\" není platné celé číslo.").arg(edity[i]->text()));
            edity[i]->setFocus();
            return; // no limit has changed
        }
    }
    // The values go in the order of the struct's members, so reordering those members would
    // silently swap the limits.
    MezeOznaceni() = {hodnoty[0], hodnoty[1], hodnoty[2]};
    QString chyba;
    if (!UlozMeze(chyba)) {
        platform::Ui().Error(chyba);
        return;
    }
    accept();
}

} // namespace forest::ui
