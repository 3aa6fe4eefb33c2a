#include "forest/base/souboryvrd.h"

#include "framework/kernel/application.h"
#include "framework/kernel/entity.h"
#include "framework/kernel/errors.h"
#include "framework/model/loader.h"
#include "framework/model/saver.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/filenames.h"
#include "platform/ui/interaction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace forest {

namespace {

QString Quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

void KeepResponsive() { framework::Application().ProcessMessages(); }

[[noreturn]] void Fail(const QString& what, const QString& path)
{
    throw framework::Exception(what + QLatin1Char(' ') + Quoted(path) + QLatin1Char('.'));
}

void RemoveIfExists(const QString& path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        Fail(QStringLiteral("Nelze smazat soubor"), path);
}

// Backup k-1 becomes backup k, from the oldest kept one down to backup 1,
// which becomes a copy of the present file (so that the file itself stays
// in place until the new one replaces it).
void ShiftBackups(const QString& soubor, int count)
{
    for (int k = count - 1; k >= 1; --k) {
        const QString source = JmenoZalohy(soubor, k);
        const QString target = JmenoZalohy(soubor, k + 1);
        RemoveIfExists(target);
        if (QFileInfo::exists(source) && !QFile::rename(source, target))
            Fail(QStringLiteral("Nelze přejmenovat soubor"), source);
        KeepResponsive();
    }
    if (count >= 1 && QFileInfo::exists(soubor)) {
        const QString first = JmenoZalohy(soubor, 1);
        RemoveIfExists(first);
        if (!QFile::copy(soubor, first))
            Fail(QStringLiteral("Nelze zkopírovat soubor"), soubor);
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
    const QString fresh = platform::TemporaryNameBeside(soubor);
    QString marker = QStringLiteral("1");
    try {
        KeepResponsive();
        const QString dir = platform::ExtractFileDir(soubor);
        if (!dir.isEmpty() && !QDir().mkpath(dir))
            Fail(QStringLiteral("Nelze vytvořit adresář"), dir);

        marker = QStringLiteral("2"); // the new file, beside the old one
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
        platform::ReplaceFileAtomically(fresh, soubor);
        KeepResponsive();
        return true;
    } catch (const std::exception& error) {
        QFile::remove(fresh);
        platform::Ui().Error(QStringLiteral("Chyba při ukládání do bloku ") + Quoted(soubor) + QStringLiteral("  č.") +
                             marker + QLatin1Char('\n') + framework::MessageOf(error));
        return false;
    }
}

} // namespace forest
