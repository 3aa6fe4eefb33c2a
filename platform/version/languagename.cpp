#include "platform/version/versioninfo.h"

#include <QLocale>

namespace platform {
namespace {

struct LanguageEntry {
    quint16 id; // Windows language identifier: sublanguage << 10 | primary
    QLocale::Language language;
    QLocale::Territory territory;
};

// The languages the suite's files and their neighbours carry. An identifier
// with only its primary language (sublanguage 0) names the language alone.
constexpr LanguageEntry kLanguages[] = {
    {0x0405, QLocale::Czech, QLocale::CzechRepublic},
    {0x041B, QLocale::Slovak, QLocale::Slovakia},
    {0x0415, QLocale::Polish, QLocale::Poland},
    {0x040E, QLocale::Hungarian, QLocale::Hungary},
    {0x0407, QLocale::German, QLocale::Germany},
    {0x0C07, QLocale::German, QLocale::Austria},
    {0x0409, QLocale::English, QLocale::UnitedStates},
    {0x0809, QLocale::English, QLocale::UnitedKingdom},
    {0x040C, QLocale::French, QLocale::France},
    {0x0410, QLocale::Italian, QLocale::Italy},
    {0x0419, QLocale::Russian, QLocale::Russia},
    {0x0422, QLocale::Ukrainian, QLocale::Ukraine},
    {0x0424, QLocale::Slovenian, QLocale::Slovenia},
    {0x041A, QLocale::Croatian, QLocale::Croatia},
};

} // namespace

QString VersionLanguageName(quint16 language)
{
    const quint16 primary = language & 0x3FF;
    for (const LanguageEntry& entry : kLanguages) {
        if (entry.id == language)
            return QStringLiteral("%1 (%2)").arg(QLocale::languageToString(entry.language),
                                                 QLocale::territoryToString(entry.territory));
    }
    if (language == primary) {
        for (const LanguageEntry& entry : kLanguages) {
            if ((entry.id & 0x3FF) == primary)
                return QLocale::languageToString(entry.language);
        }
    }
    return QStringLiteral("Language Neutral");
}

} // namespace platform
