#include "programs/brandul/shell/commands.h"

#include "platform/ui/interaction.h"
#include "programs/brandul/shell/f_vybhkpt.h"

#include <QAbstractButton>
#include <QHash>
#include <QMenuBar>

namespace brandul {

namespace {

QHash<QString, TPrikazOkna>& Prikazy()
{
    static QHash<QString, TPrikazOkna> prikazy;
    return prikazy;
}

bool g_bezi = false;

// Disables the window's menu and buttons while a command runs and restores
// them however it ends.
class TBlokOkna {
public:
    explicit TBlokOkna(TFVybHkPt& okno) : menu_(okno.menuBar())
    {
        g_bezi = true;
        menu_->setEnabled(false);
        for (QAbstractButton* b : okno.findChildren<QAbstractButton*>())
            if (b->isEnabled()) {
                b->setEnabled(false);
                tlacitka_.push_back(b);
            }
    }
    ~TBlokOkna()
    {
        menu_->setEnabled(true);
        for (QAbstractButton* b : tlacitka_)
            b->setEnabled(true);
        g_bezi = false;
    }
    TBlokOkna(const TBlokOkna&) = delete;
    TBlokOkna& operator=(const TBlokOkna&) = delete;

private:
    QMenuBar* menu_;
    std::vector<QAbstractButton*> tlacitka_;
};

} // namespace

void RegisterMainCommand(const QString& name, TPrikazOkna prikaz) { Prikazy().insert(name, std::move(prikaz)); }

bool MainCommandRegistered(const QString& name) { return Prikazy().contains(name); }

bool MainCommandRunning() { return g_bezi; }

QString CommandRunningMessage() { return QStringLiteral("Probíhá jiný příkaz, počkejte na jeho dokončení."); }

bool RunMainCommand(TFVybHkPt& okno, const QString& name)
{
    const auto it = Prikazy().constFind(name);
    if (it == Prikazy().constEnd())
        return false;
    if (g_bezi) {
        platform::Ui().Warn(CommandRunningMessage(), QStringLiteral("Brandul"));
        return true;
    }
    const TPrikazOkna prikaz = it.value();
    TBlokOkna blok(okno);
    try {
        prikaz(okno);
    } catch (const std::exception& e) {
        platform::Ui().Error(QString::fromUtf8(e.what()), QStringLiteral("Brandul"));
    }
    return true;
}

} // namespace brandul
