// Jastrel's rules without a window: the check's cases, the save with
// TAB_HS, the import of its own PHS.POM and of damaged ones, jastrel --batch.
#include "programs/jastrel/phs/celekphs.h"
#include "programs/jastrel/phs/davka.h"
#include "programs/jastrel/phs/importpom.h"
#include "programs/jastrel/phs/kontrola.h"
#include "programs/jastrel/phs/tabhs.h"
#include "programs/jastrel/phs/textphs.h"
#include "programs/jastrel/phs/ulozeni.h"

#include "forest/codelists/ciselvardo.h"
#include "forest/model/registration.h"
#include "platform/db/field.h"
#include "platform/db/restructure.h"
#include "platform/db/table.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Joins lines into one std::string, so that a failed comparison prints readable text.
std::string T(const QStringList& s) { return s.join('\n').toStdString(); }

// The samples directory is a string literal set by the build. kCiselnik is built from this
// constant and so must stay below it.
const QString kVzorky = QStringLiteral(VARDO_SAMPLES_DIR);
const QString kCiselnik = kVzorky + QStringLiteral("/CISELNIK");

// Copies the files of one directory without its subdirectories. QFile::copy does not overwrite, so
// a file already in the target would stay as it is.
void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

// Adds a new member named by its position, "1" for the first. The name is set before the member
// goes in, while GetCount still gives the old count. Inside the template T means the class, not
// the function above.
template <class T>
T* Pridej(forest::TLesniMnozina* sada)
{
    auto* p = new T;
    p->SetName(QString::number(sada->GetCount() + 1));
    sada->SetNextElement(p);
    return p;
}

// Sets just the number; the member's name remains its position, so set 12 added first is named
// "1".
forest::TCisHs* Zasah(forest::TCiselVardo& k, qint32 cislo)
{
    auto* h = Pridej<forest::TCisHs>(k.CisHs());
    h->CISLO_HS = cislo;
    return h;
}

// Every member of the five sets as text, one line each.
QStringList Sady(forest::TCiselVardo& k)
{
    // The sets follow in a fixed order, the intervention sets last; the test of the overlong cell
    // relies on that when it looks at the last line.
    QStringList s;
    for (int i = 0; i < k.LesTypPhs()->GetCount(); ++i)
    {
        // The static casts here and below need sets that hold members of the one expected class.
        const auto& lt = static_cast<forest::TLesTypPhs*>(k.LesTypPhs()->GetElement(i))->SlLesTyp;
        s << QStringLiteral("LT ") + QStringList(lt.begin(), lt.end()).join('|');
    }
    for (int i = 0; i < k.HospSoubPhs()->GetCount(); ++i) {
        auto* r = static_cast<forest::THospSoubPhs*>(k.HospSoubPhs()->GetElement(i));
        s << QStringLiteral("HS %1 ").arg(r->CisRad1) + QStringList(r->SlHospSoub.begin(), r->SlHospSoub.end()).join('|');
    }
    for (int i = 0; i < k.DrKtgPhs()->GetCount(); ++i) {
        auto* d = static_cast<forest::TDrKtgPhs*>(k.DrKtgPhs()->GetElement(i));
        // Spaces are dropped from the species list, so two lists that differ only in spacing count
        // as equal. The row number is part of the line, so a lost or shifted number shows up.
        s << QStringLiteral("DR %1 %2 %3").arg(d->CisRadku).arg(d->Ktg_ZvlSt, QString(d->ZkrDrev).remove(' '));
    }
    for (int i = 0; i < k.CisHs()->GetCount(); ++i) {
        auto* h = static_cast<forest::TCisHs*>(k.CisHs()->GetElement(i));
        s << QStringLiteral("ZS %1 %2 %3 %4 %5 %6 %7 %8 %9")
                 .arg(h->CISLO_HS)
                 .arg(h->NAZEV_HS.left(30)) // as long as TAB_HS keeps it
                 .arg(h->OBMYTI)
                 .arg(h->OBN_DOBA)
                 .arg(h->MZD)
                 .arg(h->POC_PROR)
                 .arg(h->POC_MYTKLID)
                 .arg(h->ODVOZ_TEZ, h->GetJdeDoSestavDTO());
    }
    return s;
}

// Gives each test its own copy of the sample data in a temporary directory, so that saves and
// damage do not reach the samples or the next test. A test either opens the data itself through
// Otevri or runs the whole batch program through Davka.
class JastrelPHS : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, as the forest classes have to be registered
    // before data are loaded.
    static void SetUpTestSuite() { forest::RegisterForestEntityClasses(); }
    void SetUp() override
    {
        zdroj = QDir(tmp.path()).filePath(QStringLiteral("ZDROJ"));
        phs = QDir(tmp.path()).filePath(QStringLiteral("PHS"));
        Kopiruj(kVzorky + QStringLiteral("/ZDROJ"), zdroj);
        Kopiruj(kVzorky + QStringLiteral("/PHS"), phs);
    }
    // Opens the copied data. EXPECT_TRUE is used because the ASSERT macros need a function that
    // returns void; after a failure the caller still gets the object.
    jastrel::TCelekPHS Otevri()
    {
        jastrel::TCelekPHS c;
        QString chyba;
        EXPECT_TRUE(jastrel::OtevriCelekPHS(zdroj, tmp.path(), kCiselnik, c, chyba)) << chyba.toStdString();
        return c;
    }
    struct TBeh {
        int Kod;
        QString Vystup;
    };
    // Runs the batch with the given switches placed between the common directories and the source
    // directory, which comes last. Returns the exit code and the normal output; the error text is
    // collected but not returned.
    TBeh Davka(const QStringList& volby)
    {
        QString vystup, chyby;
        QTextStream out(&vystup), err(&chyby);
        const int kod = jastrel::SpustDavku(QStringList{QStringLiteral("--batch"), QStringLiteral("--nastaveni"), tmp.path(),
                                                        QStringLiteral("--ciselnik"), kCiselnik} +
                                                volby + QStringList{zdroj},
                                            out, err);
        // QTextStream buffers, so vystup is complete only after the flush.
        out.flush();
        return {kod, vystup};
    }
    // One line for each row of TAB_HS, its fields in column order joined by a bar. The table is
    // opened afresh, so the result is what the file holds now.
    QStringList RadkyTabHS()
    {
        platform::db::TTable t;
        t.SetTableName(QDir(phs).filePath(QStringLiteral("TAB_HS.DB")));
        t.Open();
        QStringList radky;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList r;
            for (int i = 0; i < t.FieldCount(); ++i)
                r << t.Fields(i).AsString();
            radky << r.join('|');
        }
        return radky;
    }

    QTemporaryDir tmp;
    QString zdroj, phs;
};

// One wrong value for nearly every rule of the check, with the messages expected in the order of
// its steps. The sets are built by hand; the code lists are the sample ones.
TEST_F(JastrelPHS, KontrolaNormalizujeAHlasi)
{
    forest::TCiselVardo k;
    Zasah(k, 12);
    Zasah(k, 5);
    Zasah(k, 5);
    Zasah(k, 99); // used by no cell
    // "12 " and "5" are found among the sets, "x1" is not a number and 77 has no set. This one row
    // stands against two species rows, which gives the message about differing row counts.
    auto* r = Pridej<forest::THospSoubPhs>(k.HospSoubPhs());
    r->SlHospSoub[0] = QStringLiteral("12 ");
    r->SlHospSoub[1] = QStringLiteral("x1");
    r->SlHospSoub[2] = QStringLiteral("77");
    r->SlHospSoub[3] = QStringLiteral("5");
    auto* lt = Pridej<forest::TLesTypPhs>(k.LesTypPhs());
    lt->SlLesTyp[0] = QStringLiteral("1a1d");
    // Becomes "1A2X", whose fourth character is not D.
    lt->SlLesTyp[4] = QStringLiteral("1a2x");
    auto* d = Pridej<forest::TDrKtgPhs>(k.DrKtgPhs());
    // Turns into "21b,32a:2/16": both categories and status 2 are in the code lists, 16 is not.
    d->Ktg_ZvlSt = QStringLiteral("21B, 32a:2/16,");
    d->ZkrDrev = QStringLiteral("sm, bk ,XX,");
    auto* d2 = Pridej<forest::TDrKtgPhs>(k.DrKtgPhs());
    // Nothing stands before the colon, so the category is the empty text and the message shows "".
    d2->Ktg_ZvlSt = QStringLiteral(":2");
    auto* sp = Pridej<forest::TSpecPodHSPhs>(k.SpecPodHSPhs());
    // Without spaces this reads 150, over the limit of 100.
    sp->MinZastoupHS = QStringLiteral(" 1 50");
    auto* sp2 = Pridej<forest::TSpecPodHSPhs>(k.SpecPodHSPhs());
    sp2->MinZastoupHS = QStringLiteral("abc");

    platform::ScriptedInteraction ui;
    jastrel::KontrolaPHS(k, jastrel::CiselnikyZAdresare(kCiselnik));
    EXPECT_EQ(r->SlHospSoub[0], QStringLiteral("12"));
    EXPECT_EQ(lt->SlLesTyp[0], QStringLiteral("1A1D"));
    EXPECT_EQ(d->Ktg_ZvlSt, QStringLiteral("21b,32a:2/16"));
    EXPECT_EQ(d->ZkrDrev, QStringLiteral("SM,BK,XX"));
    EXPECT_EQ(sp->MinZastoupHS, QStringLiteral("150"));
    const QStringList ocekavane{
        QStringLiteral("V tabulce HS na řádku 1 ve sloupečku 1 hodnota x1 není čislo."),
        QStringLiteral("V tabulce HS na řádku 1 ve sloupečku 2 hodnota 77 není obsažena v tabulce zásahy v hosp.souborech"),
        QStringLiteral("V tabulce HS je jiný počet řádků než v tabulce dřeviny a ktg. pro HS."),
        QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku 1 dřevina \"XX\" není v číselníku dřevin."),
        QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku 1 zvláštní statut \"16\" není v číselníku zvl.st."),
        QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku 2 kategorie \"\" není v číselníku kategorií."),
        QStringLiteral("Min % HS nesmí být větší než 100. A je \"150\""),
        QStringLiteral("Min % HS musí být číslo nebo prázdný znak. A je \"abc\"."),
        QStringLiteral("V tabulce Lesni typy na řádku 1 ve sloupečku 4 hodnota 1A2X není lesní typ."),
        QStringLiteral("Není chyba jen upozornění. V tabulce zásahy v HS je uveden HS 99, který není použit v tabulce HS dle typů"),
        QStringLiteral("Pozor soubor 5 se opakuje 2x."),
        QStringLiteral("kontrola provedena"),
    };
    // Compares the whole list, so an extra message or a changed order fails as well.
    EXPECT_EQ(T(ui.Texts(QStringLiteral("inform"))), T(ocekavane));
    // Sorted by number.
    EXPECT_EQ(static_cast<forest::TCisHs*>(k.CisHs()->GetElement(0))->CISLO_HS, 5);
}

// Set 0 counts as used because an empty cell has the value 0, so step 6 gives no notice. Step 1
// passes over empty cells and has nothing to report either.
TEST_F(JastrelPHS, NulaJePouzitaBunkouBezCislic)
{
    forest::TCiselVardo k;
    Zasah(k, 0);
    Pridej<forest::THospSoubPhs>(k.HospSoubPhs()); // every cell empty: digits none
    // Keeps the row counts of the two tables equal; without it the check would add a message.
    Pridej<forest::TDrKtgPhs>(k.DrKtgPhs());
    platform::ScriptedInteraction ui;
    jastrel::KontrolaPHS(k, jastrel::CiselnikyZAdresare(kCiselnik));
    EXPECT_EQ(ui.Texts(QStringLiteral("inform")), QStringList{QStringLiteral("kontrola provedena")});
}

TEST(JastrelLesniTyp, Tvary)
{
    for (const char* dobry : {"1A", "1A1", "1A1D", "1A1DX"})
        EXPECT_TRUE(jastrel::JeLesniTyp(QLatin1String(dobry))) << dobry;
    // "1A12" fails on its fourth character and "1AB" on its third. "1a" fails because JeLesniTyp
    // does not change case; KontrolaPHS does that before it calls it.
    for (const char* spatny : {"1", "A1", "12", "1A2X", "1AB", "1A12", "1a"})
        EXPECT_FALSE(jastrel::JeLesniTyp(QLatin1String(spatny))) << spatny;
}

// Saves through the batch and looks at the results on disk: the files in the PHS directory, one
// known row of TAB_HS and the layout of PHS.TXT.
TEST_F(JastrelPHS, UlozeniZapiseSouboryATabHS)
{
    const TBeh b = Davka({QStringLiteral("--uloz")});
    EXPECT_EQ(b.Kod, 0) << b.Vystup.toStdString();
    // The save runs the check first, so the closing line of the check comes just before the
    // message about TAB_HS.
    EXPECT_TRUE(b.Vystup.endsWith(QStringLiteral("kontrola provedena\nUlozeno do číselníku tab_HS.\n")))
        << QString(b.Vystup).replace('\n', '#').toStdString();
    for (const char* soubor : {"PHS.POM", "PHS.TXT", "PopisPHS.TXT", "HsPhs.Vrd", "CisHsPhs.Vrd"})
        EXPECT_TRUE(QFile::exists(QDir(phs).filePath(QLatin1String(soubor)))) << soubor;
    // POC_OBNOVY of rotation 110 and regeneration period 30: (110 - 15) div 10 * 10 + 1.
    EXPECT_TRUE(RadkyTabHS().contains(QStringLiteral("13|Bory na kyselých stanovištích|110|30|91|0|0|5|D|A")))
        << RadkyTabHS().join('\n').toStdString();
    // PHS.TXT: tabs for the lines, no separators between the species rows.
    QFile txt(QDir(phs).filePath(QStringLiteral("PHS.TXT")));
    ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
    const QByteArray t = txt.readAll();
    EXPECT_FALSE(t.contains('\xB3'));
    EXPECT_FALSE(t.contains('\xC4'));
    EXPECT_TRUE(t.contains("\t    1\t   1   \t"));
}

TEST_F(JastrelPHS, TabHSBezSEST_DTOHoZiskaAVyplni)
{
    // Dropping the column sends UlozTabHS through its ALTER TABLE branch.
    platform::db::AlterTable(QDir(phs).filePath(QStringLiteral("TAB_HS.DB")),
                             {platform::db::TAlterOperation::Drop(QStringLiteral("SEST_DTO"))});
    EXPECT_EQ(Davka({QStringLiteral("--uloz")}).Kod, 0);
    const QStringList radky = RadkyTabHS();
    ASSERT_FALSE(radky.isEmpty());
    // The added column is the last one, so the row text ends with its value.
    EXPECT_TRUE(radky.first().endsWith(QLatin1String("|N"))) << radky.first().toStdString();
}

// By the time the repeated number is refused, the old rows have been deleted within the batch.
// Equal rows before and after therefore show that the deletes were undone too.
TEST_F(JastrelPHS, NepovedeneUlozeniTabHSNechaStarouTabulku)
{
    const QStringList pred = RadkyTabHS();
    jastrel::TCelekPHS c = Otevri();
    // The sample sets already hold number 13, so this member is a second one with it.
    Zasah(*c.Kontejner, 13)->NAZEV_HS = QStringLiteral("podruhé"); // a repeated key
    platform::ScriptedInteraction ui;
    EXPECT_FALSE(jastrel::UlozPHS({*c.Kontejner, c.AdresarPHS, {}, jastrel::CiselnikyZAdresare(kCiselnik), {}}));
    EXPECT_TRUE(ui.Texts(QStringLiteral("warn")).contains(QStringLiteral("Pozor PHS není uložen správně. Chyba:10")));
    EXPECT_EQ(T(RadkyTabHS()), T(pred));
}

// Round trip: save, empty the sets, import, compare. The first three sets must come back from
// PHS.POM and the intervention set from TAB_HS.
TEST_F(JastrelPHS, ImportVlastnihoPhsPomDaStejneSady)
{
    ASSERT_EQ(Davka({QStringLiteral("--uloz")}).Kod, 0);
    jastrel::TCelekPHS c = Otevri();
    // Taken before the sets are emptied, as the text to compare with.
    const QStringList pred = Sady(*c.Kontejner);
    c.Kontejner->LesTypPhs()->Vyprazdni();
    c.Kontejner->HospSoubPhs()->Vyprazdni();
    c.Kontejner->DrKtgPhs()->Vyprazdni();
    c.Kontejner->CisHs()->Vyprazdni();
    platform::ScriptedInteraction ui;
    EXPECT_TRUE(jastrel::NactiPhsPomDoEditoru(*c.Kontejner, c.AdresarPHS));
    EXPECT_EQ(T(Sady(*c.Kontejner)), T(pred));
}

// Two kinds of damage: files cut short, where the sets must not change, and files with random
// bytes, where the import just has to return.
TEST_F(JastrelPHS, PoskozenyPhsPomNechaSadyJakBylyANespadne)
{
    ASSERT_EQ(Davka({QStringLiteral("--uloz")}).Kod, 0);
    QFile f(QDir(phs).filePath(QStringLiteral("PHS.POM")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pom = f.readAll();
    jastrel::TCelekPHS c = Otevri();
    const QStringList pred = Sady(*c.Kontejner);
    platform::ScriptedInteraction ui;
    // Every truncation before the last table's end leaves the sets as they were.
    const qsizetype konecDrevin = pom.lastIndexOf('\xC0');
    // Steps of 29 bytes try cuts at many different places without going through each length.
    for (qsizetype delka = 0; delka < konecDrevin; delka += 29) {
        EXPECT_FALSE(jastrel::NactiPhsPom(*c.Kontejner, pom.left(delka), c.AdresarPHS)) << delka;
        // ASSERT stops at the first difference, because the later rounds use the same sets and
        // would only repeat the failure.
        ASSERT_EQ(T(Sady(*c.Kontejner)), T(pred)) << delka;
    }
    // Random damage: any result, no crash, no hang.
    QRandomGenerator nahoda(35);
    for (int i = 0; i < 300; ++i) {
        QByteArray poskozeny = pom;
        // Overwrites one to seven bytes, depending on i; a position may be hit twice.
        for (int j = 0; j < 1 + i % 7; ++j)
            poskozeny[qsizetype(nahoda.bounded(int(poskozeny.size())))] = char(nahoda.bounded(256));
        // Each fifth file is also cut at a random length, which may be 0.
        if (i % 5 == 0)
            poskozeny.truncate(qsizetype(nahoda.bounded(int(poskozeny.size()))));
        // The result is ignored and the sets are not restored, so each import starts from what the
        // one before left.
        jastrel::NactiPhsPom(*c.Kontejner, poskozeny, c.AdresarPHS);
    }
}

// Stops the import inside the third table. The two tables before it have then been read, the third
// set is empty, and the intervention set is untouched.
TEST_F(JastrelPHS, PrvniBunkaNad200ZnakuZastaviImport)
{
    ASSERT_EQ(Davka({QStringLiteral("--uloz")}).Kod, 0);
    QFile f(QDir(phs).filePath(QStringLiteral("PHS.POM")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray pom = f.readAll();
    f.close();
    // Finds the third 0xDA byte by starting each search just behind the previous hit.
    const qsizetype tabulka3 = pom.indexOf('\xDA', pom.indexOf('\xDA', pom.indexOf('\xDA') + 1) + 1);
    const qsizetype prvniRadek = pom.indexOf('\n', tabulka3) + 2; // after the leading │
    // 201 spaces put the first cell one character over the limit of 200.
    pom.insert(prvniRadek, QByteArray(201, ' '));
    jastrel::TCelekPHS c = Otevri();
    const int radkuHS = c.Kontejner->HospSoubPhs()->GetCount();
    Zasah(*c.Kontejner, 777); // TAB_HS is not read: the member stays
    platform::ScriptedInteraction ui;
    EXPECT_FALSE(jastrel::NactiPhsPom(*c.Kontejner, pom, c.AdresarPHS));
    EXPECT_EQ(c.Kontejner->HospSoubPhs()->GetCount(), radkuHS);
    EXPECT_EQ(c.Kontejner->DrKtgPhs()->GetCount(), 0);
    // Member 777 was added last and the intervention sets are printed last, so it has to be the
    // final line.
    EXPECT_TRUE(Sady(*c.Kontejner).last().startsWith(QLatin1String("ZS 777")));
}

// The exit codes: 0 for help, 1 for a directory that does not exist, 2 when no directory is given.
TEST_F(JastrelPHS, DavkaBezDatAPouziti)
{
    QString vystup, chyby;
    QTextStream out(&vystup), err(&chyby);
    EXPECT_EQ(jastrel::SpustDavku({QStringLiteral("--help")}, out, err), 0);
    EXPECT_EQ(jastrel::SpustDavku({QStringLiteral("--batch"), tmp.path() + QStringLiteral("/nic")}, out, err), 1);
    EXPECT_EQ(jastrel::SpustDavku({QStringLiteral("--batch"), QStringLiteral("--uloz")}, out, err), 2);
}

// The switches are given in the reverse of the order in which they must take effect: import,
// check, save.
TEST_F(JastrelPHS, DavkaNactiKontrolaUlozVPoradi)
{
    // Writes the PHS.POM that the second run imports.
    ASSERT_EQ(Davka({QStringLiteral("--uloz")}).Kod, 0);
    const TBeh b = Davka({QStringLiteral("--uloz"), QStringLiteral("--kontrola"), QStringLiteral("--nacti-pom")});
    EXPECT_EQ(b.Kod, 0) << b.Vystup.toStdString();
    // One check comes from --kontrola and one from the save, which checks by itself.
    EXPECT_EQ(b.Vystup.count(QStringLiteral("kontrola provedena")), 2);
    EXPECT_TRUE(b.Vystup.endsWith(QStringLiteral("Ulozeno do číselníku tab_HS.\n")));
}

} // namespace

#include "programs/jastrel/phs/mazanizasahu.h"

namespace {

// Deletes set 21 from two rows. The first row goes from 21, empty, 23, 21 to a lone 23, which is
// then copied to the front; the second row loses its only value.
TEST_F(JastrelPHS, MazaniZasahuVyplniPrvniBunku)
{
    forest::TCiselVardo k;
    auto* r1 = Pridej<forest::THospSoubPhs>(k.HospSoubPhs());
    r1->SlHospSoub[0] = QStringLiteral("21");
    r1->SlHospSoub[2] = QStringLiteral("23");
    r1->SlHospSoub[3] = QStringLiteral("21");
    auto* r2 = Pridej<forest::THospSoubPhs>(k.HospSoubPhs());
    r2->SlHospSoub[0] = QStringLiteral("21");
    platform::ScriptedInteraction ui;
    // This order is needed: refilling first would find both first cells occupied and do nothing.
    jastrel::VymazHSZTabulky(*k.HospSoubPhs(), 21);
    jastrel::DoplnPrvniSloupecHS(*k.HospSoubPhs());
    EXPECT_EQ(r1->SlHospSoub[0], QStringLiteral("23"));
    // Only the first cell is filled again; the other emptied cell stays empty.
    EXPECT_EQ(r1->SlHospSoub[3], QString());
    // Row 1 could be refilled and gives no warning; the number in the text is the position of r2.
    EXPECT_EQ(T(ui.Texts(QStringLiteral("warn"))), "V tabulce HS na řádku 2 není  vyplněn žádný HS.");
}

} // namespace
