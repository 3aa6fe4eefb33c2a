/*
 * Lets the user mark description files, then turns their records into text entities. The chooser
 * passes on only a sorted path list, so the reading step also works on paths from elsewhere. The
 * start directory lives in vzv.ini between runs and changes only after a completed choice.
 */
#include "storage/lhp160/popisy.h"

#include "forest/model/entitybase.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"
#include "storage/lhp160/reader.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace storage {

QStringList VyberSouboryTLH(const QString& adresarNastaveni)
{
    platform::IniFile ini(platform::ResolveInDir(adresarNastaveni, QStringLiteral("vzv.ini")));
    QString adresar = platform::MapPath(ini.ReadString(QStringLiteral("DATABASE"), QStringLiteral("Popisy_TLH"),
                                                       QStringLiteral("C:\\")));
    if (!QFileInfo(adresar).isDir())
        adresar = platform::MapPath(QStringLiteral("C:\\"));
    QStringList soubory = platform::Ui().ChooseFiles(
        QStringLiteral("Vyhledej a označ(vymodři) soubory textů v popisu porostů - TLH ."), adresar,
        QStringLiteral("Popisy porostů (*.tlh)"));
    // Leaving before the write keeps the remembered directory when the dialog is cancelled.
    if (soubory.isEmpty())
        return {};
    // In the order of the dialog's list: by file name.
    std::stable_sort(soubory.begin(), soubory.end(), [](const QString& a, const QString& b) {
        // Only the file name counts, not the folder.
        return QFileInfo(a).fileName().compare(QFileInfo(b).fileName(), Qt::CaseInsensitive) < 0;
    });
    ini.WriteString(QStringLiteral("DATABASE"), QStringLiteral("Popisy_TLH"), QFileInfo(soubory.front()).path());
    return soubory;
}

std::vector<framework::TOwned<forest::TOwPopisText>> NactiPopisyTLH(const QStringList& soubory, QStringList& zpravy)
{
    std::vector<framework::TOwned<forest::TOwPopisText>> popisy;
    for (const QString& soubor : soubory) {
        QFile f(soubor);
        if (!f.open(QIODevice::ReadOnly)) {
            zpravy << QStringLiteral("Nemohu otevřít textový soubor \"") + soubor + QLatin1Char('"');
            continue;
        }
        // A read shorter than 801 bytes ends the file, so a cut tail is dropped without a message.
        for (QByteArray z = f.read(TUnivStareLHP::kDelkaZaznamuPopisu); z.size() == TUnivStareLHP::kDelkaZaznamuPopisu;
             z = f.read(TUnivStareLHP::kDelkaZaznamuPopisu)) {
            auto* p = new forest::TOwPopisText();
            for (int r = 0; r < 9; ++r) {
                // Nine slots of 89 bytes make 801; line r = 1 has its length at byte 89 and its
                // text from byte 90.
                const int od = r * 89;
                // Without the unsigned cast a length byte above 127 would turn negative and slip
                // under the cap of 88.
                p->Radky << platform::FromCp1250(z.mid(od + 1, qMin(88, int(static_cast<unsigned char>(z.at(od))))));
            }
            zpravy << p->Radky.value(0);
            popisy.emplace_back(p);
        }
    }
    return popisy;
}

} // namespace storage
