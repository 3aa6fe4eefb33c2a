// The sample unit loaded through the unit object and compared with its
// readable description (the CSV sources), independent of the savers.
#include "forest/base/obecnylesniprvek.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/tests/fixture.h"

#include <QFile>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

namespace {

using forest::TObecnyLesniPrvek;

// Rows of a source CSV that satisfy `vyber` (the header left out).
int RadkuCsv(const QString& tabulka, const std::function<bool(const QStringList&)>& vyber = {})
{
    // The macro is a string literal joined to "/unit/" at compile time. `tabulka` is the file name
    // without its ending and keeps the caller's case, so "ZvlSt" has to be spelled like the file
    // where the file system tells cases apart.
    QFile f(QStringLiteral(VARDO_SAMPLE_SOURCES_DIR "/unit/") + tabulka + QStringLiteral(".csv"));
    // EXPECT rather than ASSERT, since the ASSERT macros need a function that returns void.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tabulka.toStdString();
    QTextStream in(&f);
    in.readLine(); // the header
    int n = 0;
    while (!in.atEnd()) {
        // The line is cut at each comma and quotes mean nothing here, so a selector may count on a
        // column number only if no field before it holds a comma.
        const QStringList radek = in.readLine().split(QLatin1Char(','));
        // Without a selector each line counts, a blank one too, because splitting it gives one
        // empty field. The test for an empty function has to come first: calling one throws.
        if (!vyber || vyber(radek))
            ++n;
    }
    return n;
}

// What one reading of the sample leaves behind. The unit object is gone when NactiVzorek returns,
// so the tests work on these copied names, texts and colours and not on elements.
struct TNacteny {
    std::map<QString, int> Pocty;
    // Elements with the same designation overwrite each other, and the one visited last stays;
    // `Opakovani` tells where this happened.
    std::map<QString, QStringList> Vlastnosti;      // designation -> stored properties
    std::map<QString, forest::TBarva> BarvaZastoupeni; // species designation -> colour of ZAST
    std::map<QString, int> Opakovani;                 // designation -> elements that bear it
};

// Reads the whole sample unit, one compartment after another, and collects its elements. The
// checks on messages, end of data and source type run in each test that calls it.
TNacteny NactiVzorek(bool barvy)
{
    storagetest::RegistrujTridy();
    forest::TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = storagetest::Ciselnik();
    // The setting is a negative one: BezBarev true means no colours, hence the inversion.
    nastaveni.BezBarev = !barvy;
    forest::TLesniCelek celek(nastaveni);
    QString chyba;
    EXPECT_TRUE(celek.Otevri(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), chyba)) << chyba.toStdString();
    TNacteny n;
    QStringList zpravy;
    // Each compartment is walked before the next is asked for; a null pointer ends the loop.
    while (forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy))
        storage::ProjdiOddeleni(*odd, [&](TObecnyLesniPrvek& e) {
            // "Moje" is removed wherever it stands in the class name, so an element of a class
            // TDrevinaMoje would be counted as TDrevina, the name the expected counts use.
            ++n.Pocty[e.ClassName().remove(QStringLiteral("Moje"))];
            // Only the ends are trimmed. The double spaces inside a designation stay, and the keys
            // in the tests have to repeat them, as in "Etáž:  1  Drev: SM".
            const QString oznaceni = e.GetPropertyAsString(QStringLiteral("CeleOznaceni")).trimmed();
            n.Vlastnosti[oznaceni] = storage::UlozeneVlastnosti(e);
            ++n.Opakovani[oznaceni];
            // Here the full class name is tested by its beginning, so an ending after TDrevina
            // does not matter.
            if (e.ClassName().startsWith(QLatin1String("TDrevina")))
                n.BarvaZastoupeni[oznaceni] = forest::BarvaVlastnosti(&e, QStringLiteral("ZAST"));
        });
    EXPECT_TRUE(zpravy.isEmpty()) << zpravy.join(QLatin1Char('\n')).toStdString();
    // The loop stops at any null answer; this confirms that the unit itself reports the end of its
    // compartments.
    EXPECT_TRUE(celek.JeKonecOddeleni());
    EXPECT_EQ(celek.DruhZdrojeDat(), 2);
    EXPECT_EQ(celek.JakBylNacten(), QStringLiteral("Zevlo98-Paradox"));
    return n;
}

TEST(SampleUnit, CountsPerClassMatchTheDescription)
{
    const TNacteny n = NactiVzorek(false);
    // Columns count from 0. A damage row is left out only when columns 6 and 7 are both exactly
    // "0"; a row too short to have them gives empty strings and is counted.
    auto nenulove = [](const QStringList& r) { return r.value(6) != QLatin1String("0") || r.value(7) != QLatin1String("0"); };
    // Of the proposal rows, those with up to 7 in column 5 count as afforestation: 7 is in, 8 is
    // out. Text that is no number converts to 0 and is in as well.
    auto zalesneni = [](const QStringList& r) { return r.value(5).toInt() <= 7; };
    const std::pair<const char*, int> ocekavane[] = {
        {"TOddeleni", RadkuCsv(QStringLiteral("ODDELENI"))},
        {"TDilec", RadkuCsv(QStringLiteral("DILEC"))},
        {"TPorost", RadkuCsv(QStringLiteral("POROST"))},
        {"TPorostniSkupina", RadkuCsv(QStringLiteral("PS"))},
        {"TEtaz", RadkuCsv(QStringLiteral("ETAZ"))},
        {"TDrevina", RadkuCsv(QStringLiteral("DREVINA"))},
        {"TZalesneni", RadkuCsv(QStringLiteral("NAVRH"), zalesneni)},
        {"TPoskozeni", RadkuCsv(QStringLiteral("POSKOZ"), nenulove)},
        {"TBezlesi", RadkuCsv(QStringLiteral("BEZLESI"))},
        {"TJinyPozemek", RadkuCsv(QStringLiteral("JINE_POZ"))},
        {"TOstatni", RadkuCsv(QStringLiteral("OST_POZ"))},
        {"TKategorie1", RadkuCsv(QStringLiteral("PREKRYV"))},
        {"TZvlSt", RadkuCsv(QStringLiteral("ZvlSt"))},
    };
    for (const auto& [trida, pocet] : ocekavane) {
        // A class that never occurred has no entry and stands for 0, which agrees with a source
        // table holding only its header.
        auto it = n.Pocty.find(QLatin1String(trida));
        EXPECT_EQ(it == n.Pocty.end() ? 0 : it->second, pocet) << trida;
    }
    // The description's own figures: 4 compartments, 25 stands.
    EXPECT_EQ(n.Pocty.at(QStringLiteral("TOddeleni")), 4);
    EXPECT_EQ(n.Pocty.at(QStringLiteral("TPorost")), 25);
}

TEST(SampleUnit, ValuesByProperty)
{
    const TNacteny n = NactiVzorek(true);
    struct TPripad {
        const char* Oznaceni;
        const char* Hodnota;
    };
    const TPripad pripady[] = {
        // the stand group's area and the storey's thinning from its proposal rows
        {"Porost: ODD 1a1 Skup: 1a1", "PSK_P=4.9"},
        {"Porost: ODD 1a1 Skup: 1a1", "PSK_TEXT=Skupina zasahuje do prameniště Svratky."},
        {"Porost: ODD 1a1 Skup: 1a1 Etáž:  1", "TV_P=4.9"},
        {"Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM", "DR_TV=44"},
        {"Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM", "DR_ZAS_CEL=852"},
        // two note lines of a stand, Czech text
        {"Porost: ODD 2a1", "POR_TEXT_Vse=Porost v ochranném pásmu vodního zdroje. Výskyt tetřívka – omezit těžbu v době toku."},
        // the clearing's afforestation rows
        {"Porost: ODD 4a2 Skup: 4a2 Etáž:  0  Zales: JD", "ZAL_DRUH=5"},
        {"Porost: ODD 4a2 Skup: 4a2 Etáž:  0  Zales: SM", "ZAL_P=1.56"},
        {"Porost: ODD 4a2 Skup: 4a2 Etáž:  0", "VEK=0"},
    };
    for (const TPripad& p : pripady) {
        // The designations hold Czech letters, so the literals are decoded as UTF-8; Latin-1 would
        // garble "Etáž" and the key would not be found.
        auto it = n.Vlastnosti.find(QString::fromUtf8(p.Oznaceni));
        // ASSERT, because the next check dereferences the iterator.
        ASSERT_NE(it, n.Vlastnosti.end()) << p.Oznaceni;
        // The list is searched for a whole entry, so "TV_P=4.9" is not satisfied by "TV_P=4.95" or
        // by a longer property name ending in TV_P.
        EXPECT_TRUE(it->second.contains(QString::fromUtf8(p.Hodnota)))
            << p.Oznaceni << " " << p.Hodnota << "\n" << it->second.join(QLatin1Char(' ')).toStdString();
    }
    // The beech and its dead standing part in one storey.
    EXPECT_EQ(n.Opakovani.at(QStringLiteral("Porost: ODD 2b1 Skup: 2b1 Etáž:  1  Drev: BK")), 2);
    // Colours: ZAST_br 5 reads as typed in by hand (aqua), 0 as the default.
    EXPECT_EQ(n.BarvaZastoupeni.at(QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM")), forest::clAqua);
    EXPECT_EQ(n.BarvaZastoupeni.at(QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: BO")), forest::clInfoBk);
}

} // namespace
