// What the editor's session holds of the unit beside its compartments: the
// selectable texts of the stand groups, read when the unit is opened.
#include "programs/melvoj/tests/workingcopy.h"

#include "forest/codelists/zaznamy.h"

namespace melvoj {
namespace {

// The code lists are reached through the copy's program directory, where TWorkingCopy links
// "ciselnik" to the samples, and not straight from the samples as Reopen does.
forest::TNastaveniCelku SettingsOf(const TWorkingCopy& copy)
{
    forest::TNastaveniCelku settings;
    settings.AdresarNastaveni = copy.program;
    settings.AdresarCiselniku = copy.program + QStringLiteral("/ciselnik");
    settings.BezBarev = false;
    return settings;
}

// The order of the set is kept, so comparing the lists checks the sequence of the texts as well as
// their wording.
QStringList TextsOf(forest::TVybTextMN& set)
{
    QStringList out;
    for (int i = 0; i < set.PocetPrvku(); ++i)
        out << set.GetElement(i)->GetPropertyAsString("VybTxt");
    return out;
}

void Add(forest::TVybTextMN& set, const QString& text)
{
    auto* item = new forest::TVybText;
    item->VybTxt = text;
    set.SetNextElement(item);
}

TEST(Session, OpeningReadsTheStandGroupTextsOfTheManagementSet)
{
    TWorkingCopy copy;
    {
        // The writing object is gone before the session opens, so the session can take the texts
        // only from what was stored in copy.phs. Open is given only copy.data; neither it nor the
        // settings name that directory.
        forest::TPoznNmdDto texts;
        Add(*texts.Poznamky(), QStringLiteral("Porost poškozen větrem."));
        Add(*texts.NMD(), QStringLiteral("Prořezávka odložena"));
        // Two texts out of alphabetical order, so the last check would also notice a set that was
        // sorted or cut to one element.
        Add(*texts.DTO(), QStringLiteral("Výchova"));
        Add(*texts.DTO(), QStringLiteral("Probírka"));
        texts.UlozTexty(copy.phs);
    }
    TUnitSession session(SettingsOf(copy));
    QString error;
    ASSERT_TRUE(session.Open(copy.data, error)) << error.toStdString();
    forest::TPoznNmdDto& texts = session.StandGroupTexts();
    EXPECT_EQ(&texts, session.Unit().GetPoznNmdDto()); // the unit's own sets
    EXPECT_EQ(TextsOf(*texts.Poznamky()), QStringList{QStringLiteral("Porost poškozen větrem.")});
    EXPECT_EQ(TextsOf(*texts.NMD()), QStringList{QStringLiteral("Prořezávka odložena")});
    EXPECT_EQ(TextsOf(*texts.DTO()), (QStringList{QStringLiteral("Výchova"), QStringLiteral("Probírka")}));
}

TEST(Session, AManagementSetWithoutTextFilesGivesThreeEmptySets)
{
    TWorkingCopy copy;
    // The results of the removals are ignored, so a file that the samples do not have is no
    // failure.
    for (const char* file : {"VybPozn.Vrd", "VybNMD.Vrd", "VybDTO.Vrd"})
        QFile::remove(platform::ResolveInDir(copy.phs, QLatin1String(file)));
    TUnitSession session(SettingsOf(copy));
    QString error;
    // Missing text files must not make Open fail; the three sets must exist all the same, as the
    // loop below dereferences them.
    ASSERT_TRUE(session.Open(copy.data, error)) << error.toStdString();
    const forest::TPoznNmdDto& texts = session.StandGroupTexts();
    for (forest::TVybTextMN* set : {texts.Poznamky(), texts.NMD(), texts.DTO()})
        EXPECT_EQ(set->PocetPrvku(), 0);
}

} // namespace
} // namespace melvoj
