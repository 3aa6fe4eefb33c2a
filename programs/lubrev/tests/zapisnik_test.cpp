// Lubrev's field notebook: the hooks on stands built by the test (rows,
// continuation and filler rows, damages), the Word document from the
// template on tables written by the test, and the command on the sample
// unit with Lubrev.DB and Lubrev.docx read back.
#include "programs/lubrev/davka.h"
#include "programs/lubrev/dokument.h"
#include "programs/lubrev/sablona.h"
#include "programs/lubrev/tisk.h"
#include "programs/lubrev/zapisnik.h"

#include "forest/model/registration.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/stringlist.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/office/docx.h"
#include "platform/print/tests/pdfcheck.h"
#include "programs/ctenidat/tests/vzorek.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace lubrev;

namespace {

// One stand "12a1" of the test: its groups, storeys, species and damages.
struct TStavba {
    forest::TLHC Lhc;
    forest::TPorost Porost;
    // The vectors keep every entity handed to the hooks alive until the stand itself goes away.
    // Moving a unique_ptr into them, or growing a vector, does not change the address of the
    // entity it owns.
    std::vector<std::unique_ptr<forest::TPorostniSkupina>> Skupiny;
    std::vector<std::unique_ptr<forest::TEtaz>> Etaze;
    std::vector<std::unique_ptr<forest::TDrevina>> Dreviny;
    std::vector<std::unique_ptr<forest::TPoskozeni>> Poskozeni;

    TStavba()
    {
        // Projdi builds a new stand at each call, so this registration runs many times within one
        // test process.
        forest::RegisterForestEntityClasses();
        Lhc.LHC_KOD = 612403;
        Lhc.LHC_NAZ = QStringLiteral("Celek");
        Porost.POR = QStringLiteral("1");
        // Two lines here must come out in POR_TEXT as one text with a line end after each of them,
        // the last one included: "první\r\ndruhý\r\n".
        Porost.PorText()->Lines = {QStringLiteral("první"), QStringLiteral("druhý")};
    }
};

// The walk of the hooks over a stand of `etazi` storeys (one group of
// 0.5 ha), each of `drevin` species of 50 m3 with `poskozeni` damages on
// its last species; the rows of Lubrev.DB as maps of column to text.
std::vector<std::map<QString, QString>> Projdi(int skupin, int etazi, int drevin, int poskozeni, int maximum = 2,
                                               const QString& terenniTyp = QStringLiteral("3"))
{
    QTemporaryDir dir;
    std::vector<std::map<QString, QString>> radky;
    // Declared outside the block below, so the hooks and the table are destroyed before the
    // entities they worked with.
    TStavba s;
    {
        auto t = ctenidat::VytvorTabulku(dir.path(), QStringLiteral("Lubrev.DB"), PoleTabulky);
        THakyLubrev h(*t, s.Lhc, maximum);
        // The hooks depend on the order of calls: stand, group, storey, then each species followed
        // at once by its own damages, then the end of the storey and at last the end of the stand.
        // A new hook call has to keep this nesting.
        h.PredPorostem(s.Porost);
        for (int k = 0; k < skupin; ++k) {
            auto psk = std::make_unique<forest::TPorostniSkupina>();
            psk->PSK = QStringLiteral("1");
            psk->StoredPlocha = 0.5;
            psk->TER_TYP = terenniTyp;
            h.PredSkupinou(*psk);
            for (int l = 0; l < etazi; ++l) {
                auto et = std::make_unique<forest::TEtaz>();
                // The first storey is 40 years old, the second 41 and so on, so a row can be
                // traced to its storey. A continuation row has to repeat the age of the storey it
                // continues.
                et->VEK = 40 + l;
                et->ZAKM = 9;
                h.PredEtazi(*et);
                for (int m = 0; m < drevin; ++m) {
                    auto d = std::make_unique<forest::TDrevina>();
                    // Even positions are SM and odd ones BK. With seven species the fifth (m = 4)
                    // is SM, the sixth (m = 5) is BK and the seventh (m = 6) is SM with ZAST 16.
                    d->SetDR_ZKR(m % 2 ? QStringLiteral("BK") : QStringLiteral("SM"));
                    d->ZAST = 10 + m;
                    d->StoredDR_ZAS_CEL = 50;
                    h.ProDrevinu(*d);
                    // Damages belong to the species reported just before them, so they are sent
                    // right after ProDrevinu and before the next storey begins.
                    if (m == drevin - 1)
                        for (int b = 0; b < poskozeni; ++b) {
                            auto p = std::make_unique<forest::TPoskozeni>();
                            // Type and extent carry the damage's order: the first damage is 10 and
                            // 20, the second 11 and 21, the third 12 and 22. That shows which
                            // damage landed in which slot.
                            p->POSKOZ_D = 10 + b;
                            p->POSKOZ_R = 20 + b;
                            h.ProPoskozeni(*p);
                            s.Poskozeni.push_back(std::move(p));
                        }
                    s.Dreviny.push_back(std::move(d));
                }
                // The storey is closed while `et` still owns it; after the move on the next line
                // the pointer is null and could not be dereferenced.
                h.PoEtazi(*et);
                s.Etaze.push_back(std::move(et));
            }
            s.Skupiny.push_back(std::move(psk));
        }
        h.PoPorostu(s.Porost);
        // The counter of the hooks has to include continuation and filler rows, since the program
        // reports it as the number of rows written.
        EXPECT_EQ(h.Radku(), t->RecordCount());
        // The table is read only after PoPorostu, because the number of filler rows is known only
        // when the whole stand has been walked.
        for (t->First(); !t->Eof(); t->Next()) {
            std::map<QString, QString> r;
            for (int i = 0; i < t->FieldCount(); ++i)
                if (!t->Fields(i).IsNull())
                    r[t->Fields(i).FieldName()] = t->Fields(i).AsString();
            radky.push_back(r);
        }
        t->Close();
    }
    return radky;
}

// Gives a null QString for a column that was not written. Qt treats null and empty strings as
// equal, so comparing with QString() accepts both.
QString Hodnota(const std::map<QString, QString>& r, const char* sloupec)
{
    const auto i = r.find(QLatin1String(sloupec));
    return i == r.end() ? QString() : i->second;
}

} // namespace

TEST(Lubrev, TabulkaAPocetPoskozeni)
{
    platform::db::TFieldDefs pole;
    PoleTabulky(pole);
    // An assertion, not an expectation, because the indexes up to 59 below need all sixty
    // definitions.
    ASSERT_EQ(pole.Count(), 60);
    EXPECT_EQ(pole[0].Name, QStringLiteral("LHC"));
    // Fixed positions pin the order of columns: fifteen of them come before the first species
    // slot, and the second damage value of slot 5 closes the row.
    EXPECT_EQ(pole[15].Name, QStringLiteral("DR_ZKR_1"));
    EXPECT_EQ(pole[59].Name, QStringLiteral("POSKOZ_R_5"));
    EXPECT_EQ(PocetPoskozeni(QStringLiteral("3")), 3);
    // Text that is not a number falls back to 2, which is also the value the options dialog starts
    // with.
    EXPECT_EQ(PocetPoskozeni(QStringLiteral("x")), 2);
}

TEST(Lubrev, RadkyPorostu)
{
    struct TPripad {
        const char* nazev;
        int skupin, etazi, drevin, poskozeni;
        int radku;           // with the fillers
        int zaznamu;         // rows with a stand group
    };
    // Rows of a stand are filled up to a multiple of three: 1 becomes 3, 3 stays 3, 4 becomes 6.
    // Seven species need two rows (5 + 2), and one filler makes three. A stand without groups has
    // no rows, so it gets no fillers either.
    const TPripad pripady[] = {
        {"jedna etáž a dvě výplně", 1, 1, 1, 0, 3, 1},
        {"tři etáže bez výplně", 1, 3, 1, 0, 3, 3},
        {"čtyři etáže a dvě výplně", 1, 4, 1, 0, 6, 4},
        {"sedm dřevin: pokračovací řádek", 1, 1, 7, 0, 3, 2},
        {"porost bez skupin", 0, 0, 0, 0, 0, 0},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const auto radky = Projdi(p.skupin, p.etazi, p.drevin, p.poskozeni);
        // The count has to hold before the rows are examined; the trace above names the case that
        // failed.
        ASSERT_EQ(int(radky.size()), p.radku);
        int zaznamu = 0;
        for (const auto& r : radky) {
            // The columns of the stand and the unit are written into filler rows too, so these
            // checks run over every row. Only an empty PSK tells a filler from a record.
            EXPECT_EQ(Hodnota(r, "KOD_POR"), QStringLiteral("01"));
            EXPECT_EQ(Hodnota(r, "POR_TEXT"), QStringLiteral("první\r\ndruhý\r\n"));
            EXPECT_EQ(Hodnota(r, "LHC"), QStringLiteral("612403"));
            zaznamu += Hodnota(r, "PSK").isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(zaznamu, p.zaznamu);
    }
    // Species 1 to 5 fill the first row, with a stock of 5 x 50 = 250. Species 6 and 7 go to slots
    // 1 and 2 of the second row, whose stock is 2 x 50 = 100, and its slot 3 stays empty.
    const auto sedm = Projdi(1, 1, 7, 0);
    EXPECT_EQ(Hodnota(sedm[0], "DR_ZKR_5"), QStringLiteral("SM"));
    EXPECT_EQ(Hodnota(sedm[0], "ZASOBA"), QStringLiteral("250"));
    EXPECT_EQ(Hodnota(sedm[1], "DR_ZKR_1"), QStringLiteral("BK"));
    EXPECT_EQ(Hodnota(sedm[1], "ZAST_2"), QStringLiteral("16"));
    EXPECT_EQ(Hodnota(sedm[1], "DR_ZKR_3"), QString());
    EXPECT_EQ(Hodnota(sedm[1], "ZASOBA"), QStringLiteral("100")); // its own species only
    EXPECT_EQ(Hodnota(sedm[1], "VEK"), QStringLiteral("40"));
    EXPECT_EQ(Hodnota(sedm[0], "TT"), QStringLiteral("3"));
    EXPECT_EQ(Hodnota(Projdi(1, 1, 1, 0, 2, QStringLiteral("3a"))[0], "TT"), QString()); // not an integer: empty
}

TEST(Lubrev, Poskozeni)
{
    // Three damages, maximum 2: the first in the species' slot, the second
    // in the next one without species, the third left out.
    const auto tri = Projdi(1, 1, 1, 3);
    EXPECT_EQ(Hodnota(tri[0], "POSKOZ_D_1"), QStringLiteral("10"));
    EXPECT_EQ(Hodnota(tri[0], "POSKOZ_R_1"), QStringLiteral("20"));
    EXPECT_EQ(Hodnota(tri[0], "POSKOZ_D_2"), QStringLiteral("11"));
    EXPECT_EQ(Hodnota(tri[0], "DR_ZKR_2"), QString());
    EXPECT_EQ(Hodnota(tri[0], "POSKOZ_D_3"), QString());
    // With a maximum of 3 the third damage, 10 + 2 = 12, gets a slot as well, so the limit and not
    // the row width dropped it above.
    EXPECT_EQ(Hodnota(Projdi(1, 1, 1, 3, 3)[0], "POSKOZ_D_3"), QStringLiteral("12"));
    // Five species, the fifth with two damages: the second opens a continuation row.
    const auto pet = Projdi(1, 1, 5, 2);
    EXPECT_EQ(Hodnota(pet[0], "POSKOZ_D_5"), QStringLiteral("10"));
    EXPECT_EQ(Hodnota(pet[1], "POSKOZ_D_1"), QStringLiteral("11"));
    EXPECT_EQ(Hodnota(pet[1], "DR_ZKR_1"), QString());
    // The row opened by a damage still carries its stand group, so it counts as a record and not
    // as a filler, although it names no species.
    EXPECT_EQ(Hodnota(pet[1], "PSK"), QStringLiteral("1"));
}

namespace {

// Lubrev.DB written by the test: `radky` rows of stand group "1" (an empty
// stand group for a filler), 0.5 ha, ZASOBA 250, SM in slot 1 and a
// damage only in slot 2.
void TabulkaZapisniku(const QString& adresar, const QStringList& skupiny, double pskP = 0.5)
{
    // Creating the table again in the same directory replaces the earlier one; the document test
    // relies on this when it calls the function twice.
    auto t = ctenidat::VytvorTabulku(adresar, QStringLiteral("Lubrev.DB"), PoleTabulky);
    int i = 0;
    for (const QString& psk : skupiny) {
        t->Append();
        t->FieldByName(QStringLiteral("LHCNaz")).SetAsString(QStringLiteral("Celek"));
        t->FieldByName(QStringLiteral("ODD")).SetAsInteger(12);
        t->FieldByName(QStringLiteral("DIL_P")).SetAsFloat(3.25);
        // The number grows for fillers as well, so the code names the position of the row: the
        // fourth row is 12a4 whatever stands before it.
        t->FieldByName(QStringLiteral("KOD_POR")).SetAsString(QStringLiteral("12a%1").arg(++i));
        // A filler keeps the columns of the unit and the compartment and leaves the group, stock,
        // species and damage null.
        if (!psk.isEmpty()) {
            t->FieldByName(QStringLiteral("PSK")).SetAsString(psk);
            t->FieldByName(QStringLiteral("PSK_P")).SetAsFloat(pskP);
            t->FieldByName(QStringLiteral("ZASOBA")).SetAsInteger(250);
            t->FieldByName(QStringLiteral("DR_ZKR_1")).SetAsString(QStringLiteral("SM"));
            // Slot 2 has a damage but no species, the form the hooks give to the second damage of
            // the species in slot 1.
            t->FieldByName(QStringLiteral("POSKOZ_D_2")).SetAsInteger(7);
        }
        t->Post();
    }
    // Closed here, so that the code under test opens the finished table by itself.
    t->Close();
}

} // namespace

TEST(Lubrev, DokumentWord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sablona = QDir(dir.path()).filePath(QStringLiteral("LBform.docx"));
    ZapisSablonu(sablona);
    const QString vysledek = QDir(dir.path()).filePath(QStringLiteral("Lubrev.docx"));
    QString chyba;

    // Four rows make two pages of three: record, filler and record on the first, one record on the
    // second.
    TabulkaZapisniku(dir.path(), {QStringLiteral("1"), QString(), QStringLiteral("2"), QStringLiteral("3")});
    QStringList strany;
    TPrubehDokumentu prubeh;
    prubeh.PriStrance = [&](const QString& s) { strany << s; };
    ASSERT_EQ(ZapisDoWordu(sablona, dir.path(), prubeh, chyba), TVysledekDokumentu::Zapsan) << chyba.toStdString();
    // The progress callback comes once for each page and names the page's first row, hence 12a1
    // and 12a4 but not the rows between them.
    EXPECT_EQ(strany, (QStringList{QStringLiteral("Porost: 12a1"), QStringLiteral("Porost: 12a4")}));
    auto d = platform::office::TDocxDocument::Load(vysledek);
    // Each page is one header table and three record tables, so two pages give 2 x 4 = 8. Tables,
    // rows and cells are counted from 1.
    ASSERT_EQ(d.TableCount(), 8);
    EXPECT_EQ(d.CellText(1, 1, 2), QStringLiteral("Celek"));
    EXPECT_EQ(d.CellText(1, 2, 2), QStringLiteral("12"));
    // The area is padded on the left to six characters, while the group area below has no padding.
    EXPECT_EQ(d.CellText(1, 3, 2), QStringLiteral("  3.25"));
    EXPECT_EQ(d.CellText(2, 2, 1), QStringLiteral("1"));
    EXPECT_EQ(d.CellText(2, 3, 2), QStringLiteral("0.50"));
    // Stock per hectare, computed from the row: 250 / 0.5 = 500.
    EXPECT_EQ(d.CellText(2, 3, 4), QStringLiteral("500"));
    // Species slots start at table row 5, so slot 1 is row 5, slot 2 is row 6 and slot 3 is row 7.
    EXPECT_EQ(d.CellText(2, 5, 1), QStringLiteral("SM"));
    EXPECT_EQ(d.CellText(2, 6, 8), QStringLiteral("7")); // a damage without species
    EXPECT_EQ(d.CellText(2, 6, 1), QString());
    EXPECT_EQ(d.CellText(2, 7, 1), QString());
    EXPECT_EQ(d.CellText(3, 2, 1), QString()); // the filler's table stays empty
    EXPECT_EQ(d.CellText(4, 2, 1), QStringLiteral("2"));
    // Page 2 starts with table 5, its header, so its first record is table 6. Tables 7 and 8 have
    // no row of Lubrev.DB behind them and stay blank.
    EXPECT_EQ(d.CellText(6, 2, 1), QStringLiteral("3")); // page 2: its header and first record
    EXPECT_EQ(d.CellText(7, 2, 1), QString());

    // PSK_P 0: stock per hectare 0; an old result is replaced; an
    // interruption keeps what was written.
    TabulkaZapisniku(dir.path(), {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")}, 0);
    // The request to stop is there from the beginning, yet one full page is expected, so the
    // writer has to finish the first page before it obeys.
    prubeh.Preruseno = [] { return true; };
    ASSERT_EQ(ZapisDoWordu(sablona, dir.path(), prubeh, chyba), TVysledekDokumentu::Prerusen);
    d = platform::office::TDocxDocument::Load(vysledek);
    // One page of 1 + 3 tables; the eight tables of the previous result must be gone.
    EXPECT_EQ(d.TableCount(), 4);
    EXPECT_EQ(d.CellText(2, 3, 4), QStringLiteral("0"));

    // A damaged template: a message, the old result kept.
    QFile poskozena(sablona);
    ASSERT_TRUE(poskozena.open(QIODevice::WriteOnly | QIODevice::Truncate));
    poskozena.write("neni to docx");
    poskozena.close();
    // The empty braces pass a progress object with no callbacks set.
    EXPECT_EQ(ZapisDoWordu(sablona, dir.path(), {}, chyba), TVysledekDokumentu::Chyba);
    EXPECT_FALSE(chyba.isEmpty());
    // Still the four tables of the interrupted run, so a failed run must not touch the result
    // before the template has been read.
    EXPECT_EQ(platform::office::TDocxDocument::Load(vysledek).TableCount(), 4);
}

// The unit's whole name (LHC_NAZ holds 40 characters) reaches the table, the
// printed notebook and the document; the printed stand line names the area
// it shows as the subcompartment's.
TEST(Lubrev, TheWholeUnitNameAndTheSubcompartmentAreaAreNamed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString nazev = QStringLiteral("Lesní hospodářský celek Horní Vltavice 2");
    // Guards the test's own data: with a shorter name a column that cuts the text could go
    // unnoticed.
    ASSERT_EQ(nazev.size(), 40);
    {
        TStavba s;
        // Set before the hooks are built, because they receive the unit in their constructor.
        s.Lhc.LHC_NAZ = nazev;
        auto t = ctenidat::VytvorTabulku(dir.path(), QStringLiteral("Lubrev.DB"), PoleTabulky);
        THakyLubrev h(*t, s.Lhc, 2);
        h.PredPorostem(s.Porost);
        // Plain locals are enough here, as no hook is called after PoPorostu and all of them live
        // until the end of the block.
        forest::TPorostniSkupina psk;
        psk.PSK = QStringLiteral("1");
        psk.StoredPlocha = 0.5;
        h.PredSkupinou(psk);
        forest::TEtaz et;
        h.PredEtazi(et);
        forest::TDrevina d;
        d.SetDR_ZKR(QStringLiteral("SM"));
        h.ProDrevinu(d);
        h.PoEtazi(et);
        h.PoPorostu(s.Porost);
        // The single record comes first and the fillers follow it, so the first row is the one
        // with the stand group.
        t->First();
        EXPECT_EQ(t->FieldByName(QStringLiteral("LHCNaz")).AsString(), nazev);
        t->Close();
    }
    const QDir d(dir.path());
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUBREV_PTS), d.filePath(QStringLiteral("lubrev.pts"))));
    const QString pdf = d.filePath(QStringLiteral("zapisnik.pdf"));
    QString chyba;
    // The table lies directly in the temporary directory, so the same path serves for the template
    // and for the table.
    ASSERT_TRUE(TiskniZapisnik(dir.path(), dir.path(), pdf, chyba)) << chyba.toStdString();
    // simplified() turns each run of spaces and line ends into one space, so a name broken over
    // two printed lines is still found whole.
    const QString text = platform::print::testing::PdfText(pdf).simplified();
    EXPECT_TRUE(text.contains(nazev)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Plocha dílce"))) << text.toStdString();
    const QString sablona = d.filePath(QStringLiteral("LBform.docx"));
    ZapisSablonu(sablona);
    ASSERT_EQ(ZapisDoWordu(sablona, dir.path(), {}, chyba), TVysledekDokumentu::Zapsan) << chyba.toStdString();
    EXPECT_EQ(platform::office::TDocxDocument::Load(d.filePath(QStringLiteral("Lubrev.docx"))).CellText(1, 1, 2), nazev);
}

// A template missing from --nastaveni and from beside the (test) program:
// its message and exit 1 before anything is written.
TEST(Lubrev, AMissingTemplateWritesNothing)
{
    struct TPripad {
        const char* Volba;
        const char* Sablona;
    };
    // Each option needs its own template: the document needs LBform.docx and the print needs
    // lubrev.pts. The cases run separately, so that each message can be checked for the right file
    // name.
    for (const TPripad p : {TPripad{"--word", "LBform.docx"}, TPripad{"--tisk", "lubrev.pts"}}) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        ctenidattest::PripravAdresar(dir);
        const QDir d(dir.path());
        const QString pdf = d.filePath(QStringLiteral("zapisnik.pdf"));
        QStringList argumenty{QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path(), QLatin1String(p.Volba)};
        // The print option takes the path of the PDF as its value, while --word stands alone.
        if (QLatin1String(p.Volba) == QLatin1String("--tisk"))
            argumenty << pdf;
        QString vystup, chyby;
        QTextStream out(&vystup), err(&chyby);
        EXPECT_EQ(SpustDavku(argumenty, out, err), 1) << p.Volba;
        out.flush();
        err.flush();
        EXPECT_TRUE(chyby.contains(QLatin1String(p.Sablona))) << chyby.toStdString();
        EXPECT_TRUE(chyby.contains(QStringLiteral("nic nebylo zapsáno"))) << chyby.toStdString();
        // Not even the row count is printed. This differs from a run that finds nothing to write,
        // which ends with 0 and prints "LUBREV\t0".
        EXPECT_TRUE(vystup.isEmpty());
        // Templates have to be looked up before the table is created; a later check would leave
        // Lubrev.DB behind a failed run.
        EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("ZDROJ/Tabulky/Lubrev.DB")))) << p.Volba;
        EXPECT_FALSE(QFileInfo::exists(pdf));
    }
}

// A run with nothing to write (no compartment chosen, compartments without
// stand rows, a table without rows for the document) says so and writes no
// file; a table of an earlier run stays as it was.
TEST(Lubrev, ARunWithNothingToWriteWritesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    // Both templates are in place, so an empty result can come only from the chosen compartments
    // and not from a missing file.
    ZapisSablonu(d.filePath(QStringLiteral("LBform.docx")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUBREV_PTS), d.filePath(QStringLiteral("lubrev.pts"))));
    const QString tabulky = d.filePath(QStringLiteral("ZDROJ/Tabulky"));
    const QString pdf = d.filePath(QStringLiteral("zapisnik.pdf"));
    struct TPripad {
        const char* Oddeleni;
        QString Zprava;
    };
    // An empty list and a lone comma contain no compartment number at all. 999 is a valid number,
    // but no stand row is found for it, so it gets the other message.
    const TPripad pripady[] = {
        {"", ZpravaBezOddeleni()},
        {",", ZpravaBezOddeleni()},
        {"999", ZpravaBezRadku()},
    };
    for (const TPripad& p : pripady) {
        QString vystup, chyby;
        QTextStream out(&vystup), err(&chyby);
        // Nothing to write is not an error: the exit code is 0 and the reason goes to the error
        // stream, even though the document and the PDF were asked for.
        EXPECT_EQ(SpustDavku({QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path(), QStringLiteral("--oddeleni"),
                              QLatin1String(p.Oddeleni), QStringLiteral("--word"), QStringLiteral("--tisk"), pdf},
                             out, err),
                  0)
            << p.Oddeleni;
        out.flush();
        err.flush();
        EXPECT_TRUE(chyby.contains(p.Zprava)) << p.Oddeleni << ": " << chyby.toStdString();
        EXPECT_EQ(vystup, QStringLiteral("LUBREV\t0\n")) << p.Oddeleni;
        EXPECT_FALSE(QFileInfo::exists(QDir(tabulky).filePath(QStringLiteral("Lubrev.DB")))) << p.Oddeleni;
        EXPECT_FALSE(QFileInfo::exists(QDir(tabulky).filePath(QStringLiteral("Lubrev.docx")))) << p.Oddeleni;
        EXPECT_FALSE(QFileInfo::exists(pdf)) << p.Oddeleni;
    }
    // The table of an earlier run stays as it was.
    {
        QString vystup, chyby;
        QTextStream out(&vystup), err(&chyby);
        ASSERT_EQ(SpustDavku({QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path(), QStringLiteral("--oddeleni"),
                              QStringLiteral("1")},
                             out, err),
                  0);
        const QFileInfo drive(QDir(tabulky).filePath(QStringLiteral("Lubrev.DB")));
        ASSERT_TRUE(drive.exists());
        // Read inside a lambda, so that the file is closed again before the next run works with
        // the same directory.
        const QByteArray obsah = [&] {
            QFile f(drive.filePath());
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        EXPECT_EQ(SpustDavku({QStringLiteral("--batch"), QStringLiteral("--nastaveni"), dir.path(), QStringLiteral("--oddeleni"),
                              QStringLiteral("999")},
                             out, err),
                  0);
        QFile f(drive.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Compared byte for byte, because a table rewritten with the same number of rows would
        // pass a weaker check.
        EXPECT_EQ(f.readAll(), obsah);
    }
    // An empty table: no document.
    ctenidat::VytvorTabulku(dir.path(), QStringLiteral("Lubrev.DB"), PoleTabulky)->Close();
    QString chyba;
    EXPECT_EQ(ZapisDoWordu(d.filePath(QStringLiteral("LBform.docx")), dir.path(), {}, chyba), TVysledekDokumentu::Prazdny);
    EXPECT_TRUE(chyba.contains(QStringLiteral("nebyl zapsán"))) << chyba.toStdString();
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("Lubrev.docx"))));
}

TEST(Lubrev, DavkaNaVzorku)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ctenidattest::PripravAdresar(dir);
    const QDir d(dir.path());
    ZapisSablonu(d.filePath(QStringLiteral("LBform.docx")));
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    // "Tisk" before any table: nothing to print.
    const QString pdf = d.filePath(QStringLiteral("zapisnik.pdf"));
    QString chyba;
    // The report template is not in the directory yet. The message about nothing to print is
    // expected all the same, because the check for the table comes before the template is loaded.
    EXPECT_FALSE(TiskniZapisnik(dir.path(), d.filePath(QStringLiteral("ZDROJ/Tabulky")), pdf, chyba));
    EXPECT_EQ(chyba, QStringLiteral("Není co tisknout !"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUBREV_PTS), d.filePath(QStringLiteral("lubrev.pts"))));
    // The options stand in a different order than in the other tests, with --batch in the middle,
    // so the parsing must not depend on position.
    ASSERT_EQ(SpustDavku({QStringLiteral("--word"), QStringLiteral("--nastaveni"), dir.path(), QStringLiteral("--batch"),
                          QStringLiteral("--tisk"), pdf},
                         out, err),
              0)
        << chyby.toStdString();
    EXPECT_GE(platform::print::testing::PdfPageCount(pdf), 1);
    const QString text = platform::print::testing::PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Venkovní zápisník")));
    EXPECT_TRUE(text.contains(QStringLiteral("Porost 1a1"))) << text.left(2000).toStdString();
    out.flush();
    ASSERT_TRUE(vystup.startsWith(QStringLiteral("LUBREV\t")));
    // Takes the text after the tab. toInt() gives 0 for anything that is not a number, and the
    // next assertion stops on that.
    const int radku = vystup.section(QLatin1Char('\t'), 1).trimmed().toInt();
    ASSERT_GT(radku, 0);
    // Every stand is filled up to whole groups of three rows, so their sum is divisible by three
    // too.
    EXPECT_EQ(radku % 3, 0);

    platform::db::TTable t;
    t.SetDatabaseName(d.filePath(QStringLiteral("ZDROJ/Tabulky")));
    t.SetTableName(QStringLiteral("Lubrev.DB"));
    t.Open();
    EXPECT_EQ(t.RecordCount(), radku);
    EXPECT_EQ(t.FieldCount(), 60);
    t.Close();
    const QString docx = d.filePath(QStringLiteral("ZDROJ/Tabulky/Lubrev.docx"));
    // Three rows make one page of four tables, for example 30 rows give 40 tables. The division is
    // exact because the row count was checked above.
    EXPECT_EQ(platform::office::TDocxDocument::Load(docx).TableCount(), 4 * radku / 3);
    // An independent reader: the Debian interpreter with its packages.
    const QString python = QStringLiteral("/usr/bin/python3");
    {
        QProcess p;
        p.start(python, {QStringLiteral("-c"),
                         QStringLiteral("import sys,docx; print(len(docx.Document(sys.argv[1]).tables))"), docx});
        p.waitForFinished(20000);
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed().toInt(), 4 * radku / 3);
    }

    // One compartment only; a damage maximum that is not a number is refused.
    vystup.clear();
    ASSERT_EQ(SpustDavku({QStringLiteral("--nastaveni"), dir.path(), QStringLiteral("--batch"), QStringLiteral("--oddeleni"),
                          QStringLiteral("1")},
                         out, err),
              0)
        << chyby.toStdString();
    out.flush();
    EXPECT_LT(vystup.section(QLatin1Char('\t'), 1).trimmed().toInt(), radku);
    // The command line refuses a value that is not a number with exit code 2, whereas
    // PocetPoskozeni alone would turn it into 2 damages. A missing template gives 1.
    EXPECT_EQ(SpustDavku({QStringLiteral("--nastaveni"), dir.path(), QStringLiteral("--batch"), QStringLiteral("--poskozeni"),
                          QStringLiteral("x")},
                         out, err),
              2);
}
