#include "forest/base/souboryvrd.h"

#include "framework/kernel/application.h"
#include "framework/kernel/entity.h"
#include "framework/kernel/errors.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/filenames.h"
#include "platform/fs/staletemps.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace forest {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

void KeepResponsive() { framework::Application().ProcessMessages(); }

[[noreturn]] void Fail(const QString& what, const QString& path)
{
    throw framework::Exception(what + QLatin1Char(' ') + Quoted(path) + QLatin1Char('.'));
}

std::function<void()>& StepHook()
{
    static std::function<void()> hook;
    return hook;
}

// Before every change of a file on disk, so that a test can end the process
// there.
void Step()
{
    if (StepHook())
        StepHook()();
}

void RemoveIfExists(const QString& path)
{
    Step();
    if (QFileInfo::exists(path) && !QFile::remove(path))
        Fail(QStringLiteral("Nelze smazat soubor"), path);
}

// Puts a copy of `source` in place of `target` in one step: a hard link
// (where the file system has none, a copy) made beside the target is
// renamed over it, so that the target holds its old or its new content at
// every moment and the source stays where it is.
void ReplaceWithCopy(const QString& source, const QString& target)
{
    const QString temporary = platform::TemporaryNameBeside(target);
    RemoveIfExists(temporary);
    Step();
    if (::link(QFile::encodeName(source).constData(), QFile::encodeName(temporary).constData()) != 0) {
        const int error = errno;
        if (error != EPERM && error != EOPNOTSUPP && error != ENOSYS && error != EMLINK && error != EXDEV)
            Fail(QStringLiteral("Nelze zkopírovat soubor"), source);
        if (!QFile::copy(source, temporary)) {
            QFile::remove(temporary);
            Fail(QStringLiteral("Nelze zkopírovat soubor"), source);
        }
    }
    Step();
    if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        Fail(QStringLiteral("Nelze přejmenovat soubor"), temporary);
    }
    // A rename between two links of one file (a save that ended midway can
    // leave two backups linked) does nothing and leaves the source name.
    ::unlink(QFile::encodeName(temporary).constData());
}

// Backup k becomes backup k+1, from the oldest kept one down to the file
// itself, which becomes backup 1 and stays in place until the new file
// replaces it. Each backup is replaced by its successor in one step, so a
// save that ends anywhere leaves every backup there (two neighbours may
// then hold the same version); a backup whose predecessor is missing is
// removed.
void ShiftBackups(const QString& soubor, int count)
{
    for (int k = count - 1; k >= 0; --k) {
        const QString source = JmenoZalohy(soubor, k);
        const QString target = JmenoZalohy(soubor, k + 1);
        if (QFileInfo::exists(source))
            ReplaceWithCopy(source, target);
        else
            RemoveIfExists(target);
        KeepResponsive();
    }
}

} // namespace

QString JmenoZalohy(const QString& soubor, int k)
{
    if (k == 0)
        return soubor;
    const QString ext = platform::ExtractFileExt(soubor);
    return soubor.left(soubor.size() - ext.size()) + QString::number(k) + ext;
}

framework::TElement* NactiSouborVrd(const QString& soubor, bool hlasitChybejici)
{
    if (!QFileInfo::exists(soubor)) {
        if (hlasitChybejici)
            platform::Ui().Error(QStringLiteral("Soubor ") + Quoted(soubor) + QStringLiteral(" neexistuje."));
        return nullptr;
    }
    KeepResponsive();
    framework::TElement* root = nullptr;
    QString why;
    try {
        framework::TOwned<framework::TLoad> loader(new framework::TLoad);
        loader->FileName = soubor;
        loader->DoIt();
        root = loader->Output();
    } catch (const std::exception& error) {
        why = framework::MessageOf(error);
    }
    KeepResponsive();
    if (!root) {
        platform::Ui().Error(QStringLiteral("Soubor ") + Quoted(soubor) + QStringLiteral(" nejde načíst jako Vrd.") +
                             (why.isEmpty() ? QString() : QLatin1Char('\n') + why));
        return nullptr;
    }
    if (!root->Is<framework::TOwnerEntity>())
        platform::Ui().Error(QStringLiteral("Soubor ") + Quoted(soubor) + QStringLiteral(" neobsahuje TOwnerEntity."));
    return root;
}

bool UlozSouborVrd(framework::TElement* prvek, const QString& soubor, int pocetZaloh)
{
    QString fresh;
    QString marker = QStringLiteral("1");
    try {
        KeepResponsive();
        const QString dir = platform::ExtractFileDir(soubor);
        if (!dir.isEmpty() && !QDir().mkpath(dir))
            Fail(QStringLiteral("Nelze vytvořit adresář"), dir);

        marker = QStringLiteral("2"); // the new file, beside the old one
        platform::RemoveStaleTemporaries(dir);
        Step();
        fresh = platform::TemporaryNameBeside(soubor);
        {
            framework::TOwned<framework::TSave> saver(new framework::TSave);
            saver->FileName = fresh;
            saver->SetInput(prvek);
            saver->DoIt();
        }
        KeepResponsive();

        marker = QStringLiteral("3");
        ShiftBackups(soubor, pocetZaloh);

        marker = QStringLiteral("4");
        Step();
        platform::ReplaceFileAtomically(fresh, soubor);
        KeepResponsive();
        return true;
    } catch (const std::exception& error) {
        if (!fresh.isEmpty())
            QFile::remove(fresh);
        platform::Ui().Error(QStringLiteral("Chyba při ukládání do bloku ") + Quoted(soubor) + QStringLiteral("  č.") +
                             marker + QLatin1Char('\n') + framework::MessageOf(error));
        return false;
    }
}

void SetKrokUkladaniProTesty(std::function<void()> krok) { StepHook() = std::move(krok); }

void SetStariOpustenychSouboruProTesty(std::chrono::seconds stari) { platform::SetStaleTemporaryAgeForTests(stari); }

} // namespace forest
