/*
 * Turns the PHS.POM text into PHS.TXT and keeps the description as CP1250 lines. A failed write is
 * handled in two ways: UlozPhsTxt catches platform::FileError and answers false, while UlozPopis
 * lets it reach the caller, which ends the save in UlozPHS.
 */
#include "programs/jastrel/phs/textphs.h"

#include "dialogs/phspom/phspomframe.h"
#include "dialogs/phspomwriter/phspomwriter.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QFile>

namespace jastrel {

using namespace dialogs::phspom;

QByteArray PhsTxtZPhsPom(const QByteArray& phsPom)
{
    QList<QByteArray> radky = phsPom.split('\n');
    // The newline that ends the last line gives split an empty last element; left in, it would add
    // an empty line to the output.
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    QByteArray txt;
    int dolnichOkraju = 0; // the tables ended so far
    for (QByteArray radek : radky) {
        if (radek.endsWith('\r'))
            radek.chop(1);
        const char prvni = radek.isEmpty() ? '\0' : radek[0];
        if (prvni == kLevyHorni || prvni == kLevyDolni) {
            dolnichOkraju += prvni == kLevyDolni;
            radek.clear(); // borders become empty lines
        } else if (prvni == kLevaOdbocka) {
            // The separators of the overview become empty lines; those
            // before the intervention rows and between the species rows go.
            if (dolnichOkraju != 1)
                continue;
            // With one bottom border passed, a separator becomes an empty line; with 0 or 2 passed
            // it has already been skipped.
            radek.clear();
        } else {
            radek.replace(kSvisla, '\t');
        }
        txt += radek + "\r\n";
    }
    return txt;
}

bool UlozPhsTxt(const forest::TCiselVardo& kontejner, const QString& adresarPHS)
{
    try {
        platform::WriteFileAtomically(platform::ResolveInDir(adresarPHS, QStringLiteral("PHS.TXT")),
                                      PhsTxtZPhsPom(dialogs::ObsahPhsPom(kontejner)));
    } catch (const platform::FileError&) {
        platform::Ui().Warn(QStringLiteral(" PHS.TXT ponechán původní."));
        return false;
    }
    return true;
}

void UlozPopis(const QStringList& popis, const QString& adresarPHS)
{
    // An empty list writes an empty file, which NactiPopis returns as an empty list, not as
    // nullopt.
    QByteArray obsah;
    for (const QString& radek : popis)
        obsah += platform::ToCp1250(radek) + "\r\n";
    platform::WriteFileAtomically(platform::ResolveInDir(adresarPHS, QStringLiteral("PopisPHS.TXT")), obsah);
}

std::optional<QStringList> NactiPopis(const QString& adresarPHS)
{
    QFile soubor(platform::ResolveInDir(adresarPHS, QStringLiteral("PopisPHS.TXT")));
    // A file that exists but cannot be opened also gives nullopt.
    if (!soubor.exists() || !soubor.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = platform::FromCp1250(soubor.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList radky = text.split(QLatin1Char('\n'));
    if (!radky.isEmpty() && radky.last().isEmpty())
        radky.removeLast();
    return radky;
}

} // namespace jastrel
