// The management book's print settings from PHS.ini: defaults, flags,
// numbers, the page mode and the heading language.
#include "forest/model/obsahphsini.h"
#include "forest/model/tests/modeltree.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace forest {
namespace {

// Each case writes a small PHS.ini into a temporary directory, loads it and compares the resulting
// settings and messages. Nacti overwrites the same file and clears the recorded messages on every
// call, so a case sees only its own keys and the defaults of the rest. The test for a missing file
// calls the loader directly instead.
class ObsahPhsIniTest : public ModelTest {
protected:
    framework::TOwned<TObsahPhsIni> Nacti(const QStringList& radky)
    {
        const QString soubor = QDir(tmp.path()).filePath(QStringLiteral("PHS.ini"));
        QFile f(soubor);
        // Truncate removes the previous case's keys. EXPECT is used because ASSERT cannot return
        // from a function that yields a value.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(("[Hosp_Kniha]\n" + radky.join(QLatin1Char('\n')) + "\n").toLatin1());
        // Closing flushes the buffered text, which the loader needs because it opens the file by
        // its path.
        f.close();
        ui.Clear();
        return framework::TOwned<TObsahPhsIni>(NactiObsahPhsIni(soubor));
    }
    QTemporaryDir tmp;
    platform::ScriptedInteraction ui;
};

const QString kDvaRezimy = QString::fromUtf8(
    "Z parametrů \"Jednostr_jako_leve\",\"Jen_leve_stranky\",\"Jen_prave_stranky\",\"Oboustranne\","
    "\"Jednostr_jako_prave\"  může mít ANO jen jeden.");

TEST_F(ObsahPhsIniTest, WithoutTheFileEveryValueIsItsDefault)
{
    framework::TOwned<TObsahPhsIni> obsah(NactiObsahPhsIni(QDir(tmp.path()).filePath(QStringLiteral("zadny.ini"))));
    QStringList hodnoty;
    // Only properties declared by the class itself are listed, not inherited ones. The joined text
    // fixes their order as well as their defaults, so a new property must be added to it.
    for (const framework::TPropInfo* p : TObsahPhsIni::StaticClass().Props())
        if (p->Owner == &TObsahPhsIni::StaticClass())
            hodnoty << p->Name + QLatin1Char('=') + obsah->GetPropertyAsString(p->Name);
    EXPECT_EQ(hodnoty.join(QLatin1Char(' ')),
              QStringLiteral("Strana1=0 Strana_Pozadovana_k_tisku=0 PenWidth3=0 TisknoutMajitele=True "
                             "TisknoutNasobnost=True mistoDilcePorost=False dilecIPorost=True tiskniEvidenciGMB=False "
                             "tiskniEvidenciObce=False levaPrava=0 tisknoutDruh_maj=True tisknoutOdb_hosp=True "
                             "tisknoutPlDrZal=True Zhustene=True mistoRelSchw=True vymeru=False nasobneZasahy=True "
                             "t0vimisich=True AniDilecAniPorost=True"));
    // Checked separately because the language is not among the listed properties.
    EXPECT_EQ(obsah->Jazyk, 0);
    EXPECT_TRUE(ui.Events().isEmpty());
}

TEST_F(ObsahPhsIniTest, PageModeFromTheFivePageKeys)
{
    // Each row gives the file's lines, the expected mode and whether the conflict message appears.
    // With no key the default of Jednostr_jako_leve gives mode 0, and turning it off with no other
    // yes gives 4. Two yes values cause the message, but a mode is still set.
    const std::tuple<QStringList, int, bool> pripady[] = {
        {{}, 0, false},
        {{"Jednostr_jako_leve=NE"}, 4, false},
        {{"Jednostr_jako_leve=NE", "Oboustranne=ANO"}, 3, false},
        {{"Jen_prave_stranky=ANO"}, 2, true}, // the default "ANO" of Jednostr_jako_leve counts
        {{"Jednostr_jako_leve=NE", "Jen_leve_stranky=TRUE", "Jednostr_jako_prave=ANO"}, 4, true},
        {{"Jednostr_jako_leve=ne", "Jen_leve_stranky=ano"}, 4, false},
    };
    for (const auto& [radky, rezim, hlaseni] : pripady) {
        auto obsah = Nacti(radky);
        EXPECT_EQ(obsah->levaPrava, rezim) << radky.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(ui.Texts(QStringLiteral("inform")), hlaseni ? QStringList{kDvaRezimy} : QStringList())
            << radky.join(QLatin1Char(' ')).toStdString();
    }
}

TEST_F(ObsahPhsIniTest, FlagsNumbersAndLanguage)
{
    struct TPripad {
        const char* radek;
        const char* vlastnost;
        const char* hodnota;
    };
    // An empty value is not the same as a missing key: "Tisk_Majitele=" gives False although the
    // default is True. Numbers are made from all the digits found, so "a1b2" gives 12, and text
    // without digits gives 0.
    const TPripad pripady[] = {
        {"Tisk_Vymera=TRUE", "vymeru", "True"},
        {"Tisk_Vymera=ano", "vymeru", "False"}, // the test is on an upper-case first letter
        {"Tisk_Vymera=Ano", "vymeru", "True"},
        {"Tisk_Majitele=", "TisknoutMajitele", "False"},
        {"Tisk_Majitele=NE", "TisknoutMajitele", "False"},
        {"Cislovat_od_strany=12a", "Strana1", "12"},
        {"Cislovat_od_strany=a1b2", "Strana1", "12"},
        {"Tisknout_jen_stranu=x", "Strana_Pozadovana_k_tisku", "0"},
        {"TloustkaSilneCary= 3 ", "PenWidth3", "3"},
        {"Tisk_Nasobnost_Zasahu=NE", "t0vimisich", "False"}, // follows nasobneZasahy
        {"Tisk_Nasobnost_Zasahu=NE", "nasobneZasahy", "False"},
        {"Tisk_VEvidenciGMB_DilecPorost=NE", "AniDilecAniPorost", "False"},
        {"Zhusteny_Tisk=T", "Zhustene", "True"},
    };
    for (const TPripad& p : pripady) {
        auto obsah = Nacti({QString::fromLatin1(p.radek)});
        EXPECT_EQ(Get(obsah.get(), p.vlastnost), QString::fromLatin1(p.hodnota)) << p.radek;
    }
    // The temporary object lives to the end of the statement, so its language can be read
    // directly.
    EXPECT_EQ(Nacti({"Jazyk=anglicky"})->Jazyk, 2);
    EXPECT_EQ(Nacti({"Jazyk=NEMECKY"})->Jazyk, 1);
    EXPECT_EQ(Nacti({"Jazyk=latinsky"})->Jazyk, 0);
    // Nacti clears the messages, so only the last load is covered here: an unknown language falls
    // back to 0 and is reported.
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")),
              QStringList{QString::fromUtf8("String \"latinsky\" není názvem jazyka.")});
}

} // namespace
} // namespace forest
