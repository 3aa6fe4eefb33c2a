// How species stocks were entered and their recomputation, each case a
// storey written by hand and worked out from the rules: the yield-table
// and control values, the marker, and the recomputation of a storey's
// stocks by each marker, with the shares and stocking derived from the
// reduced areas.
#include "tools/modelcalc/tests/cases.h"

#include "forest/model/operations.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/ui/interaction.h"

#include <stdexcept>

namespace {

using modelcalc::tests::TPripad;

// A group of 2 ha with storey 1 of stocking 8 on 2 ha.
const QString kSkupina = QStringLiteral("LHC 1\nODD 1\nDIL a\nPOR 1\nPSK 1 PSK_P=2\nETAZ 1 ETAZ_PP=2 ZAKM=8\n");
// Spruce of 30 cm and 25 m: mean stem 0.795 m³ by the tables, 0.84 m³ by the
// equation, yield-table stock 523 m³/ha and basal area 46.47 m²/ha.
const QString kSmrk = QStringLiteral("DR SM TLOUSTKA=30 VYSKA=25 ZAST=50 ");

// The cases start inside storey 1 of kSkupina, so they can go straight to a DR row. A case that
// needs a group of no area opens PSK 2 with its own storey, and the rows after it belong there.
void Over(const std::vector<TPripad>& pripady) { modelcalc::tests::OverPripady(pripady, kSkupina); }

TEST(StockEntry, TableAndControlValuesByMarker)
{
    // Asks for the value per hectare before the total. Each asking can show its own message, so
    // this order also fixes the order of the expected MSG lines.
    const QString hodnoty = QStringLiteral("?KontrolniDR_ZAS_HA ?KontrolniDR_ZAS_CEL");
    // The table value is 0.8 x 50 % x 523 = 209 per hectare and 418 on 2 ha; 418 / 0.795 gives 526
    // stems, and a total of 0 gives none. The control values choose their source by the marker.
    // The stored pairs disagree on purpose, which shows the source taken: with 101 and 3 stored,
    // marker 1 answers 202 for the total, not 3. Marker 2 divides the total, 125 / 2 = 62.5 to 62,
    // and marker 3 takes 127 / 2 = 63.5 to 64. Marker 6 keeps 101 but has 418 as its total.
    Over({
        {"table values: stocking x share x table stock", kSmrk + "?VypoctenaDR_ZAS_HAzTabulek ?VypoctenaDR_ZAS_CELzTabulek ?POCET_KMENUVypocteny DR_ZAS_CEL=418 ?POCET_KMENUVypocteny",
         "VypoctenaDR_ZAS_HAzTabulek=209\nVypoctenaDR_ZAS_CELzTabulek=418\nPOCET_KMENUVypocteny=0\nPOCET_KMENUVypocteny=526\n"},
        {"empty and 0 markers: from the tables", kSmrk + "DR_ZAS_HA=1 DR_ZAS_CEL=3 ZPZADZAS=\" \" " + hodnoty + " ZPZADZAS=0 " + hodnoty,
         "KontrolniDR_ZAS_HA=209\nKontrolniDR_ZAS_CEL=418\nKontrolniDR_ZAS_HA=209\nKontrolniDR_ZAS_CEL=418\n"},
        {"1 and 4: per hectare as stored", kSmrk + "DR_ZAS_HA=101 DR_ZAS_CEL=3 ZPZADZAS=1 " + hodnoty + " ZPZADZAS=4 " + hodnoty,
         "KontrolniDR_ZAS_HA=101\nKontrolniDR_ZAS_CEL=202\nKontrolniDR_ZAS_HA=101\nKontrolniDR_ZAS_CEL=202\n"},
        {"2 and 3: total as stored, per hectare halves to even", kSmrk + "DR_ZAS_HA=1 DR_ZAS_CEL=125 ZPZADZAS=2 " + hodnoty + " ZPZADZAS=3 DR_ZAS_CEL=127 " + hodnoty,
         "KontrolniDR_ZAS_HA=62\nKontrolniDR_ZAS_CEL=125\nKontrolniDR_ZAS_HA=64\nKontrolniDR_ZAS_CEL=127\n"},
        {"6: per hectare as stored, the total from the tables with the message", kSmrk + "DR_ZAS_HA=101 DR_ZAS_CEL=3 ZPZADZAS=6 " + hodnoty,
         "KontrolniDR_ZAS_HA=101\nKontrolniDR_ZAS_CEL=418\n",
         "MSG: Porost: ODD 1a1 Skup:  1  Etáž:  1  Drev: SMChybný zp.zad.zas.-Počítám DR_ZAS_CEL z tabulek.\n"},
        {"5 and other markers: both from the tables with the message", kSmrk + "DR_ZAS_HA=101 ZPZADZAS=5 " + hodnoty,
         "KontrolniDR_ZAS_HA=209\nKontrolniDR_ZAS_CEL=418\n",
         "MSG: Porost: ODD 1a1 Skup:  1  Etáž:  1  Drev: SMChybný zp.zad.zas.-Počítám DR_ZAS_HA z tabulek.\n"
         "MSG: Porost: ODD 1a1 Skup:  1  Etáž:  1  Drev: SMChybný zp.zad.zas.-Počítám DR_ZAS_CEL z tabulek.\n"},
        // A group of no area (its measured area of 0 in use).
        {"2 in a group of no area: from the tables with the message", "PSK 2 PouzivatPlochuJakoVymeru=True\nETAZ 1 ZAKM=8\n" + kSmrk + "DR_ZAS_CEL=125 ZPZADZAS=2 ?KontrolniDR_ZAS_HA",
         "KontrolniDR_ZAS_HA=209\n",
         "MSG: Porost: ODD 1a1 Skup:  2  Etáž:  1  Drev: SMChybný zp.zad.zas.-Počítám DR_ZAS_HA z tabulek.\n"},
        {"small trees: no table values", "DR SM TLOUSTKA=5 VYSKA=4 ZAST=50 ?VypoctenaDR_ZAS_HAzTabulek ?VYCETNI_ZAKLADNATabul DR_ZAS_CEL=20 ?POCET_KMENUVypocteny",
         "VypoctenaDR_ZAS_HAzTabulek=0\nVYCETNI_ZAKLADNATabul=0\nPOCET_KMENUVypocteny=0\n"},
    });
}

TEST(StockEntry, MarkerAndHowTheStoreyWasEntered)
{
    // The stored marker is read without its surrounding spaces, and a text that is no known digit
    // counts as the share. For the storey, marker 5 counts as a free share and 6 as an entered
    // value: 0 with 5 gives 0, 1 with 6 gives 1, and 1 with 0 gives 2. A row with marker 5 takes
    // the remainder before a greater share with marker 0, so beech at 10 is chosen over spruce at
    // 60. A storey without species names no row, hence no second line in that case.
    Over({
        {"digits of the stored marker", "DR SM ZPZADZAS=\" 3 \" ?ZpZadZasT ZPZADZAS=5 ?ZpZadZasT ZPZADZAS=6 ?ZpZadZasT ZPZADZAS=x ?ZpZadZasT ZpZadZasT=DleKrZak ?ZPZADZAS",
         "ZpZadZasT=DleKmenu\nZpZadZasT=dleZastVolne\nZpZadZasT=dleNevim\nZpZadZasT=dleZast\nZPZADZAS=4\n"},
        {"no species: 0", "ETAZ 1 !ZpusobZadaniZasob !DrevinaProDorovnaniZastoupeni", "ZpusobZadaniZasob=0\n"},
        {"shares only: 0; all entered: 1; some: 2",
         "DR SM ZPZADZAS=0\nDR BK ZPZADZAS=5\nETAZ 1 !ZpusobZadaniZasob\nDR SM ZPZADZAS=1\nDR BK ZPZADZAS=6\nETAZ 1 !ZpusobZadaniZasob\nDR BK ZPZADZAS=0\nETAZ 1 !ZpusobZadaniZasob",
         "ZpusobZadaniZasob=0\nZpusobZadaniZasob=1\nZpusobZadaniZasob=2\n"},
        {"the remainder goes to the greatest free share, then to the greatest share, first on ties",
         "DR SM ZPZADZAS=0 ZAST=60\nDR BK ZPZADZAS=5 ZAST=10\nDR JD ZPZADZAS=5 ZAST=10\nETAZ 1 !DrevinaProDorovnaniZastoupeni\nDR BK ZPZADZAS=0\nDR JD ZPZADZAS=0\nETAZ 1 !DrevinaProDorovnaniZastoupeni\nDR SM ZPZADZAS=1\nDR BK ZPZADZAS=1\nDR JD ZPZADZAS=2 ZAST=60\nETAZ 1 !DrevinaProDorovnaniZastoupeni",
         "DrevinaProDorovnaniZastoupeni=BK\nDrevinaProDorovnaniZastoupeni=SM\nDrevinaProDorovnaniZastoupeni=SM\n"},
        {"survey code to markers", "DR SM ZPZADZAS=0\nDR BK ZPZADZAS=0\nETAZ 1 M_Z_ZASOBY=3 !NastavZpZadZasDleM_Z_ZASOBY\nDR SM ?ZPZADZAS\nETAZ 1 M_Z_ZASOBY=8 !NastavZpZadZasDleM_Z_ZASOBY\nDR BK ?ZPZADZAS",
         "ZPZADZAS=4\nZPZADZAS=4\n"},
    });
}

TEST(StockEntry, RecomputingTheStocksOfAStorey)
{
    // The share comes last because the storey's recomputation may rewrite it together with the
    // stocks, unlike the recomputation of a single row.
    const QString radek = QStringLiteral("?DR_ZAS_HA ?DR_ZAS_CEL ?POCET_KMENU ?VYCETNI_ZAKLADNA ?ZAST");
    // Stocks are worked out first, then each row's reduced area as total stock over table stock,
    // and from these the stocking and the shares. Three rows of 50, 50 and 30 m³ at 100 m³/ha take
    // 0.5, 0.5 and 0.3 ha, so 1.3 of 2 ha is 6.5 tenths and rounds to 6. The shares 38, 38 and 23
    // add up to 99, and the missing 1 goes to the first row. When all rows have marker 0, stocking
    // and shares stay as given. An entered basal area is itself recomputed here: 23.24 ends as 23.
    Over({
        {"from the share", kSmrk + "ZPZADZAS=0\nETAZ 1 !VypoctiZasoby ?ZAKM\nDR SM " + radek,
         "ZAKM=8\nDR_ZAS_HA=209\nDR_ZAS_CEL=418\nPOCET_KMENU=526\nVYCETNI_ZAKLADNA=19\nZAST=50\n"},
        {"from the basal area; stocking and share from the reduced area",
         kSmrk + "ZPZADZAS=4 ZAS_TAB_HA=500 VYCETNI_ZAKLADNA=23.24\nETAZ 1 !VypoctiZasoby ?ZAKM\nDR SM " + radek,
         "ZAKM=5\nDR_ZAS_HA=250\nDR_ZAS_CEL=500\nPOCET_KMENU=629\nVYCETNI_ZAKLADNA=23\nZAST=100\n"},
        {"from the stems", kSmrk + "ZPZADZAS=3 ZAS_TAB_HA=500 POCET_KMENU=100\nETAZ 1 !VypoctiZasoby ?ZAKM\nDR SM " + radek,
         "ZAKM=1\nDR_ZAS_HA=42\nDR_ZAS_CEL=84\nPOCET_KMENU=100\nVYCETNI_ZAKLADNA=4\nZAST=100\n"},
        {"from the total, halves to even", kSmrk + "ZPZADZAS=2 ZAS_TAB_HA=500 DR_ZAS_CEL=125\nETAZ 1 !VypoctiZasoby ?ZAKM\nDR SM " + radek,
         "ZAKM=1\nDR_ZAS_HA=62\nDR_ZAS_CEL=125\nPOCET_KMENU=157\nVYCETNI_ZAKLADNA=6\nZAST=100\n"},
        {"per hectare in three rows: stocking 6.5 gives 6, the first greatest share takes the remainder",
         "DR SM ZAS_TAB_HA=100 DR_ZAS_HA=25 ZPZADZAS=1 ZAST=10\nDR BK ZAS_TAB_HA=100 DR_ZAS_HA=25 ZPZADZAS=1 ZAST=10\nDR JD ZAS_TAB_HA=100 DR_ZAS_HA=15 ZPZADZAS=1 ZAST=10\n"
         "ETAZ 1 !VypoctiZasoby ?ZAKM\nDR SM ?ZAST ?DR_ZAS_CEL\nDR BK ?ZAST\nDR JD ?ZAST ?DR_ZAS_CEL",
         "ZAKM=6\nZAST=39\nDR_ZAS_CEL=50\nZAST=38\nZAST=23\nDR_ZAS_CEL=30\n"},
        {"basal area with no table basal area: no stock, not an infinite one",
         "DR SM TLOUSTKA=5 VYSKA=4 ZAST=100 ZPZADZAS=4 ZAS_TAB_HA=500 VYCETNI_ZAKLADNA=20\nETAZ 1 !VypoctiZasoby\nDR SM ?DR_ZAS_HA ?DR_ZAS_CEL ?VYCETNI_ZAKLADNA",
         "DR_ZAS_HA=0\nDR_ZAS_CEL=0\nVYCETNI_ZAKLADNA=20\n"},
        {"mixed with survey code 1: every row from its total",
         "DR SM ZAS_TAB_HA=100 DR_ZAS_CEL=150 ZPZADZAS=1 ZAST=10\nDR BK ZAS_TAB_HA=100 DR_ZAS_CEL=50 ZPZADZAS=0 ZAST=10\nETAZ 1 M_Z_ZASOBY=1 !VypoctiZasoby ?ZAKM\nDR SM ?ZPZADZAS ?DR_ZAS_HA ?ZAST\nDR BK ?ZPZADZAS ?DR_ZAS_HA ?ZAST",
         "ZAKM=10\nZPZADZAS=2\nDR_ZAS_HA=75\nZAST=75\nZPZADZAS=2\nDR_ZAS_HA=25\nZAST=25\n"},
        // Spruce 200 / 500 = 0.4 ha, beech 2 ha x 40 % = 0.8 ha: spruce 33 %,
        // beech takes the rest to 67 % and its stocks from that share.
        {"mixed with survey code 4: entered rows share by reduced area, the free row takes the rest",
         "ETAZ 1 M_Z_ZASOBY=4\nDR SM ZAS_TAB_HA=500 DR_ZAS_HA=100 ZPZADZAS=1 ZAST=40\nDR BK TLOUSTKA=30 VYSKA=25 ZAST=40 ZPZADZAS=0\nETAZ 1 !VypoctiZasoby ?ZAKM\nDR SM ?ZAST ?DR_ZAS_CEL\nDR BK ?ZAST ?DR_ZAS_HA ?VypoctenaDR_ZAS_HAzTabulek ZAST=40 ?VypoctenaDR_ZAS_HAzTabulek",
         "ZAKM=8\nZAST=33\nDR_ZAS_CEL=200\nZAST=67\nDR_ZAS_HA=213\nVypoctenaDR_ZAS_HAzTabulek=213\nVypoctenaDR_ZAS_HAzTabulek=127\n"},
        {"mixed, entered rows of no reduced area: one message a row, their shares kept",
         "ETAZ 1 M_Z_ZASOBY=4 ETAZ_PP=0\nDR SM ZPZADZAS=1 ZAST=50\nDR BK ZPZADZAS=1 ZAST=20\nDR JD ZPZADZAS=0 ZAST=10\nETAZ 1 !VypoctiZasoby\nDR SM ?ZAST\nDR BK ?ZAST\nDR JD ?ZAST",
         "ZAST=50\nZAST=20\nZAST=30\n",
         "MSG: V etáži Porost: ODD 1a1 Skup:  1  Etáž:  1  Drev: SM je zpusob zjištění zasob různý od 0, ale SumaZasoby =0\n"
         "MSG: V etáži Porost: ODD 1a1 Skup:  1  Etáž:  1  Drev: BK je zpusob zjištění zasob různý od 0, ale SumaZasoby =0\n"},
        {"a group below 0.001 ha: nothing changes", "PSK 2 PouzivatPlochuJakoVymeru=True\nETAZ 1 ZAKM=8\n" + kSmrk + "ZPZADZAS=1 DR_ZAS_HA=100 DR_ZAS_CEL=7\nETAZ 1 !VypoctiZasoby ?ZAKM\nDR SM ?DR_ZAS_CEL ?ZAST",
         "ZAKM=8\nDR_ZAS_CEL=7\nZAST=50\n"},
    });
}

// A message that raises, as a user interface may when the run is cancelled.
class TZpravaVyhodi final : public platform::Interaction {
public:
    // The message of the recomputation arrives through Inform, so this is the method that has to
    // raise. The others give neutral answers: No, false or an empty name.
    void Inform(const QString&, const QString&) override { throw std::runtime_error("zrušeno"); }
    void Warn(const QString&, const QString&) override {}
    void Error(const QString&, const QString&) override {}
    platform::Answer Ask(const QString&, platform::Buttons, platform::Answer, const QString&) override
    {
        return platform::Answer::No;
    }
    bool AskText(const QString&, QString&, const QString&) override { return false; }
    QString ChooseFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseDirectory(const QString&, const QString&) override { return {}; }
};

// Checks that a switch turned off for the time of a computation returns to its earlier value also
// when an exception leaves that computation. The storey has one entered row and one free row,
// survey code 4 and an area of 0, which is the combination that brings up the message about
// SumaZasoby.
TEST(StockEntry, TheWithoutBarkSwitchComesBackWhenTheComputationRaises)
{
    // From the second line on, a message raises; the storey's
    // recomputation shows one mid-way (after its rows were recomputed with
    // the switch off, and nested computations turned it off again).
    static TZpravaVyhodi vyhodi;
    // The raising interface is put in place by an operation of the script, so the lines before it
    // run with the usual one. The object is static, so the lambda can use it without a capture and
    // the pointer handed over stays valid after the test returns.
    forest::RegistrujOperaci<forest::TEtaz>("ZpravyVyhazujiTest", [](forest::TEtaz&) { platform::SetUi(&vyhodi); });
    // Reads the switch directly from the model's settings instead of inferring it from a converted
    // stock. It belongs to the LHC, so the script can ask for it on a line of its own after the
    // line that raised.
    forest::RegistrujOperaci<forest::TLHC>("ZasobyBezKuryTest", [](forest::TLHC&) {
        return QString::number(forest::NastaveniModelu().ZasobyBezKury);
    });
    // This test calls Spust itself rather than through OverPripady, so it supplies the code list
    // and PHS directories and can check the exit code, the output and the error text separately.
    modelcalc::TNastaveni nastaveni;
    nastaveni.Ciselnik = QStringLiteral(VARDO_SAMPLES_DIR "/CISELNIK");
    nastaveni.Phs = QStringLiteral(VARDO_SAMPLES_DIR "/PHS");
    QString out, err;
    QTextStream o(&out), e(&err);
    const QString radky = kSkupina + QStringLiteral(
        "ETAZ 1 M_Z_ZASOBY=4 ETAZ_PP=0\nDR SM ZPZADZAS=1 ZAST=50 DR_ZAS_CEL=40\nDR BK ZPZADZAS=0 ZAST=10\n"
        "SET ZasobyBezKury=1\nETAZ 1 !ZpravyVyhazujiTest !VypoctiZasoby\nLHC 1 !ZasobyBezKuryTest\n"
        "SET ZasobyBezKury=0\n");
    EXPECT_EQ(modelcalc::Spust(radky.split(QLatin1Char('\n')), nastaveni, o, e), 1);
    EXPECT_TRUE(err.contains(QStringLiteral("řádek 11: zrušeno"))) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("ZasobyBezKuryTest=1\n"));
    // The settings belong to the whole process, so the last SET line puts the switch off again and
    // later tests start from the state they expect.
    EXPECT_FALSE(forest::NastaveniModelu().ZasobyBezKury);
}

} // namespace
