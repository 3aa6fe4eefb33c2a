// Saving what changed: exactly the changed rows are written, an unchanged
// compartment writes nothing, and edits after a whole save land.
#include "forest/base/lesnimnozina.h"
#include "forest/base/vlastnosti.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "unit/core/lesnicelek.h"
#include "platform/db/table.h"
#include "storage/paradox98/compartment.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"
#include "platform/db/tests/pxcheck.h"
#include "storage/paradox98/tests/fixture.h"
#include "storage/paradox98/tests/zmenyskupiny.h"

#include <QDir>
#include <QProcess>

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using TObsah = std::map<QString, QStringList>; // table -> its rows, sorted

TObsah Obsah(storage::TOvr98& ovr)
{
    TObsah obsah;
    for (const storage::TTabulkaSady& d : storage::TabulkySady()) {
        if (d.Skupina != storage::TSkupinaTabulek::Data)
            continue;
        platform::db::TTable& t = ovr.Tabulka(d.Soubor);
        QStringList radky;
        for (t.First(); !t.Eof(); t.Next()) {
            QStringList pole;
            for (int i = 0; i < t.FieldCount(); ++i)
                pole << t.Fields(i).AsString();
            radky << pole.join(QLatin1Char('|'));
        }
        radky.sort();
        obsah[d.Soubor] = radky;
    }
    return obsah;
}

// Per table: rows gone and rows new.
std::map<QString, std::pair<int, int>> Rozdil(const TObsah& pred, const TObsah& po)
{
    std::map<QString, std::pair<int, int>> rozdil;
    for (const auto& [tabulka, radky] : pred) {
        const QStringList& nove = po.at(tabulka);
        int pryc = 0;
        int pridane = 0;
        for (const QString& r : radky)
            pryc += radky.count(r) > nove.count(r) ? 1 : 0;
        for (const QString& r : nove)
            pridane += nove.count(r) > radky.count(r) ? 1 : 0;
        if (pryc || pridane)
            rozdil[tabulka] = {pryc, pridane};
    }
    return rozdil;
}

using storagetest::Najdi;

class Incremental : public ::testing::Test {
protected:
    void SetUp() override
    {
        storagetest::RegistrujTridy();
        dir_ = tmp_.filePath(QStringLiteral("ZDROJ"));
        storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), dir_);
        nastaveni_.AdresarCiselniku = storagetest::Ciselnik();
    }
    // The copy (or the set in `adresar`) opened; its first compartment loaded.
    forest::TOddeleni* PrvniOddeleni(forest::TLesniCelek& celek, const QString& adresar = {})
    {
        QString chyba;
        EXPECT_TRUE(celek.Otevri(adresar.isEmpty() ? dir_ : adresar, chyba)) << chyba.toStdString();
        QStringList zpravy;
        return celek.NactiDalsiOddeleni(zpravy);
    }

    QTemporaryDir tmp_;
    QString dir_;
    forest::TNastaveniCelku nastaveni_;
};

TEST_F(Incremental, UnchangedWritesNothingAndChangesTouchExactlyTheirRows)
{
    forest::TLesniCelek celek(nastaveni_);
    forest::TOddeleni* odd = PrvniOddeleni(celek);
    ASSERT_TRUE(odd);
    QString chyba;
    storage::TOvr98& ovr = *celek.GetOvr98();
    const TObsah pred = Obsah(ovr);
    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    EXPECT_TRUE(Rozdil(pred, Obsah(ovr)).empty());

    // A species value, a damage row of that species, a new stand group.
    auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
    ASSERT_TRUE(smrk);
    smrk->SetPropertyAsString(QStringLiteral("ZAST"), QStringLiteral("55"));
    smrk->SetBylEditovan(true);
    forest::TLesniMnozina* poskozeni = dynamic_cast<forest::TDrevina*>(smrk)->PoskozeniMN();
    poskozeni->SetNovyPrvek(QStringLiteral("9"));
    auto* posk = dynamic_cast<forest::TObecnyLesniPrvek*>(poskozeni->AktualniPrvek());
    ASSERT_TRUE(posk);
    posk->SetPropertyAsString(QStringLiteral("POSKOZ_D"), QStringLiteral("9"));
    posk->SetPropertyAsString(QStringLiteral("POSKOZ_R"), QStringLiteral("1"));
    auto* porost = dynamic_cast<forest::TPorost*>(Najdi(*odd, QStringLiteral("Porost: ODD 1a1")));
    ASSERT_TRUE(porost);
    porost->GetPorostniSkupinaMN()->SetNovyPrvek(QStringLiteral("1a1c"));
    auto* skupina = dynamic_cast<forest::TObecnyLesniPrvek*>(porost->GetPorostniSkupinaMN()->AktualniPrvek());
    ASSERT_TRUE(skupina);
    skupina->SetPropertyAsString(QStringLiteral("PSK"), QStringLiteral("1a1c"));
    skupina->SetPropertyAsString(QStringLiteral("PSK_P"), QStringLiteral("0.5"));

    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    const std::map<QString, std::pair<int, int>> ocekavany = {
        {QStringLiteral("DREVINA.DB"), {1, 1}}, // the one species row changed
        {QStringLiteral("POSKOZ.DB"), {0, 1}},  // one damage row added
        {QStringLiteral("PS.DB"), {0, 1}},      // one group added
        {QStringLiteral("ID.DB"), {1, 1}},      // its counter moved on
    };
    EXPECT_EQ(Rozdil(pred, Obsah(ovr)), ocekavany);
    EXPECT_GT(skupina->RId(), 0); // the new group knows its row
    // Saved once, the same changes are not written again.
    const TObsah po = Obsah(ovr);
    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    EXPECT_TRUE(Rozdil(po, Obsah(ovr)).empty());
}

TEST_F(Incremental, EditsAfterAWholeSaveLand)
{
    const QString cil = tmp_.filePath(QStringLiteral("CIL"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), cil);
    QString chyba;
    {
        forest::TLesniCelek celek(nastaveni_);
        ASSERT_TRUE(celek.Otevri(dir_, chyba)) << chyba.toStdString();
        storage::TOvr98 ovr;
        ASSERT_TRUE(ovr.Vytvor(cil, chyba));
        storage::UlozLHC_DB98(*celek.LHC(), ovr);
        QStringList zpravy;
        forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
        ASSERT_TRUE(storage::UlozOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
        // Every element learnt its new row: the edit of a child is found.
        auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
        ASSERT_TRUE(smrk);
        smrk->SetPropertyAsString(QStringLiteral("VYSKA"), QStringLiteral("31"));
        smrk->SetBylEditovan(true);
        ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba)) << chyba.toStdString();
    }
    forest::TLesniCelek znovu(nastaveni_);
    forest::TOddeleni* odd = PrvniOddeleni(znovu, cil);
    ASSERT_TRUE(odd);
    auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
    ASSERT_TRUE(smrk);
    EXPECT_EQ(smrk->GetPropertyAsString(QStringLiteral("VYSKA")), QStringLiteral("31"));
}

// A row that is gone from the table: the save names it, answers false and
// leaves the set as it was.
TEST_F(Incremental, MissingRowIsNamedAndNothingIsWritten)
{
    forest::TLesniCelek celek(nastaveni_);
    forest::TOddeleni* odd = PrvniOddeleni(celek);
    ASSERT_TRUE(odd);
    QString chyba;
    storage::TOvr98& ovr = *celek.GetOvr98();
    auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
    auto* bk = Najdi(*odd, QStringLiteral("Porost: ODD 1a2 Skup: 1a2 Etáž:  1  Drev: SM"));
    ASSERT_TRUE(smrk && bk);
    bk->SetPropertyAsString(QStringLiteral("ZAST"), QStringLiteral("41"));
    bk->SetBylEditovan(true);
    smrk->SetBylEditovan(true);
    smrk->SetRId(987654); // its row cannot be found
    const TObsah pred = Obsah(ovr);
    EXPECT_FALSE(storage::UlozZmenyOddeleni_DB98(*odd, ovr, true, chyba));
    EXPECT_TRUE(chyba.contains(QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"))) << chyba.toStdString();
    EXPECT_TRUE(Rozdil(pred, Obsah(ovr)).empty());
}


// Only the rows that changed are written: one thinning row of the storey
// (the other species' row stays as it was), one note line added.
TEST_F(Incremental, AnEditedGroupRewritesOnlyTheRowsThatChanged)
{
    TObsah pred;
    {
        forest::TLesniCelek celek(nastaveni_);
        ASSERT_TRUE(PrvniOddeleni(celek));
        pred = Obsah(*celek.GetOvr98());
    }
    QString chyba;
    ASSERT_TRUE(storagetest::UlozZmenySkupiny(dir_, storagetest::Ciselnik(), chyba)) << chyba.toStdString();
    forest::TLesniCelek celek(nastaveni_);
    ASSERT_TRUE(PrvniOddeleni(celek));
    const std::map<QString, std::pair<int, int>> rozdil = Rozdil(pred, Obsah(*celek.GetOvr98()));
    EXPECT_EQ(rozdil.at(QStringLiteral("NAVRH.DB")), std::make_pair(1, 1));
    EXPECT_EQ(rozdil.at(QStringLiteral("PS_POZN.DB")), std::make_pair(0, 1));
    // Saved again without a change, nothing moves.
    ASSERT_TRUE(storagetest::UlozZmenySkupiny(dir_, storagetest::Ciselnik(), chyba)) << chyba.toStdString();
}

// Every table of a directory as pxlib reads it, a set of rows per table,
// after the layer's next writable open has caught up with what a kill cut
// short (the header counts of the post under way).
using TRadkyPxlib = std::map<QString, std::multiset<QString>>;

TRadkyPxlib RadkyPxlib(const QString& adresar)
{
    TRadkyPxlib obsah;
    for (const QFileInfo& f : QDir(adresar).entryInfoList({QStringLiteral("*.DB")}, QDir::Files)) {
        platform::db::TTable t;
        t.SetDatabaseName(adresar);
        t.SetTableName(f.fileName());
        t.Open();
    }
    for (const QFileInfo& f : QDir(adresar).entryInfoList({QStringLiteral("*.DB")}, QDir::Files))
        for (const std::vector<QVariant>& r : dbtest::ReadWithPxlib(f.filePath())) {
            QStringList pole;
            for (const QVariant& v : r)
                pole << v.toString();
            obsah[f.fileName().toUpper()].insert(pole.join(QLatin1Char('|')));
        }
    return obsah;
}

struct TBehZmen {
    int Kod;
    QString Chyby;
};

TBehZmen UlozZmenyVProcesu(const QString& data, const QString& porucha, qint64 n)
{
    QProcess p;
    QStringList a{data, storagetest::Ciselnik()};
    if (n > 0)
        a << porucha << QString::number(n);
    p.start(QStringLiteral(STORAGE_ZMENY_PORUCHY), a);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

// A save stopped at any of its writes, by a kill or by a disk that stays
// full from there on, never loses a row that the edit did not change, and
// leaves no row that is neither the old one nor the new one. A full disk
// whose undo cannot put every row back says so.
TEST_F(Incremental, AnEditSavedUpToAnyWriteLosesNoUntouchedRow)
{
    const QString pred = tmp_.filePath(QStringLiteral("pred"));
    storagetest::Kopiruj(dir_, pred);
    const TBehZmen cely = UlozZmenyVProcesu(dir_, {}, 0);
    ASSERT_EQ(cely.Kod, 0) << cely.Chyby.toStdString();
    const qint64 zapisu = cely.Chyby.trimmed().section(QLatin1Char('\t'), -1).toLongLong();
    ASSERT_GT(zapisu, 0) << cely.Chyby.toStdString();
    const TRadkyPxlib stare = RadkyPxlib(pred);
    const TRadkyPxlib nove = RadkyPxlib(dir_);
    for (const QString porucha : {QStringLiteral("--zabij"), QStringLiteral("--selz")})
        for (qint64 n = 1; n <= zapisu; ++n) {
            const QString data = tmp_.filePath(QStringLiteral("beh"));
            QDir(data).removeRecursively();
            storagetest::Kopiruj(pred, data);
            const TBehZmen b = UlozZmenyVProcesu(data, porucha, n);
            const TRadkyPxlib obsah = RadkyPxlib(data);
            for (const auto& [tabulka, radky] : stare) {
                const std::multiset<QString>& ted = obsah.count(tabulka) ? obsah.at(tabulka) : std::multiset<QString>();
                const std::multiset<QString>& po = nove.at(tabulka);
                for (const QString& r : radky)
                    if (po.count(r))
                        EXPECT_TRUE(ted.count(r)) << porucha.toStdString() << " " << n << " " << tabulka.toStdString()
                                                  << " ztratil " << r.toStdString() << "\n" << b.Chyby.toStdString();
                for (const QString& r : ted)
                    EXPECT_TRUE(radky.count(r) || po.count(r)) << porucha.toStdString() << " " << n << " "
                                                               << tabulka.toStdString() << " má " << r.toStdString();
            }
            if (porucha == QLatin1String("--selz") && b.Kod == 1 && obsah != stare)
                EXPECT_TRUE(b.Chyby.contains(QStringLiteral("nepodařilo vrátit"))) << n << b.Chyby.toStdString();
        }
}


// A set of the older layout (no marking columns) gets them at its first
// incremental save with colours, and the typed value keeps its colour.
TEST_F(Incremental, AnIncrementalSaveWithColoursAddsTheMarkingColumns)
{
    const QString cil = tmp_.filePath(QStringLiteral("STARA"));
    QDir().mkpath(cil);
    storage::VytvorSaduPredUpravami(cil);
    QString chyba;
    {
        forest::TLesniCelek celek(nastaveni_);
        ASSERT_TRUE(celek.Otevri(dir_, chyba)) << chyba.toStdString();
        auto ovr = forest::TLesniCelek::OtevriCil(cil, {}, chyba);
        ASSERT_TRUE(ovr) << chyba.toStdString();
        ASSERT_TRUE(celek.UlozHlavickuDo(*ovr, chyba)) << chyba.toStdString();
        QStringList zpravy;
        forest::TOddeleni* odd = celek.NactiDalsiOddeleni(zpravy);
        ASSERT_TRUE(odd && celek.UlozOddeleniDo(*odd, *ovr, chyba)) << chyba.toStdString();
        ASSERT_FALSE(ovr->Tabulka(QStringLiteral("DREVINA.DB")).FindField(QStringLiteral("ZAST_br")));
    }
    forest::TNastaveniCelku barvy = nastaveni_;
    barvy.BezBarev = false;
    forest::TLesniCelek celek(barvy);
    forest::TOddeleni* odd = PrvniOddeleni(celek, cil);
    ASSERT_TRUE(odd);
    auto* smrk = Najdi(*odd, QStringLiteral("Porost: ODD 1a1 Skup: 1a1 Etáž:  1  Drev: SM"));
    ASSERT_TRUE(smrk);
    smrk->SetPropertyAsString(QStringLiteral("ZAST"), QStringLiteral("57"));
    smrk->ZajistiVlastnosti();
    forest::NastavBarvuVlastnosti(smrk, QStringLiteral("ZAST"), forest::clAqua);
    smrk->SetBylEditovan(true);
    ASSERT_TRUE(storage::UlozZmenyOddeleni_DB98(*odd, *celek.GetOvr98(), false, chyba)) << chyba.toStdString();
    platform::db::TTable& dreviny = celek.GetOvr98()->Tabulka(QStringLiteral("DREVINA.DB"));
    ASSERT_TRUE(dreviny.Locate(QStringLiteral("ID"), {smrk->RId()}));
    ASSERT_TRUE(dreviny.FindField(QStringLiteral("ZAST_br")));
    EXPECT_EQ(dreviny.FieldByName(QStringLiteral("ZAST_br")).AsInteger(), 5);
}

} // namespace

namespace {

const QString kSkupinaA = QStringLiteral("Porost: ODD 1a1 Skup: 1a1");

// A copy of the sample set in `tmp`; answers its directory.
QString KopieVzorku(const QTemporaryDir& tmp)
{
    const QString data = tmp.filePath(QStringLiteral("ZDROJ"));
    storagetest::Kopiruj(storagetest::Vzorky() + QStringLiteral("/ZDROJ"), data);
    return data;
}

// Compartment 1 of the set in `data`, loaded as Melvoj loads it (by its
// number, its rows remembered); nullptr (and `chyba`) unless it holds the
// group kSkupinaA.
forest::TOddeleni* OddeleniJakoMelvoj(forest::TLesniCelek& celek, const QString& data, QString& chyba)
{
    QStringList zpravy;
    forest::TOddeleni* odd = celek.Otevri(data, chyba) ? celek.NactiOddeleniCislo(QStringLiteral("1"), zpravy) : nullptr;
    return odd && Najdi(*odd, kSkupinaA) ? odd : nullptr;
}

// Gives the group kSkupinaA of `odd` a value and saves the compartment's changes.
bool UlozZmenuSkupiny(forest::TLesniCelek& celek, forest::TOddeleni& odd, const char* vlastnost, const QString& hodnota,
                      QString& chyba)
{
    forest::TObecnyLesniPrvek* s = Najdi(odd, kSkupinaA);
    s->SetPropertyAsString(QLatin1String(vlastnost), hodnota);
    s->SetBylEditovan(true);
    return storage::UlozZmenyOddeleni_DB98(odd, *celek.GetOvr98(), true, chyba);
}

} // namespace

// Two programs holding one compartment: B saves a group's text while A
// holds the compartment as it was; A's later save of its own change keeps
// B's text (also on a second save), and A's change of the same text is
// refused, B's text staying.
TEST_F(Incremental, ALaterSaveKeepsAnotherProgramsChangeOfTheSameRow)
{
    const QString& skupinaA = kSkupinaA;
    struct TKrok {
        const char* vlastnost; // A's change
        const char* hodnota;
    };
    struct TPripad {
        const char* nazev;
        std::vector<TKrok> kroky; // A's saves, one after another
        bool odmitnuto;           // the last save refused
    };
    const TPripad pripady[] = {
        {"another field, saved twice: both changes stay", {{"PSK_P", "3.33"}, {"PSK_P", "4.44"}}, false},
        {"the same field: refused", {{"TxtNepis", "Zapsáno zde"}}, true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir tmp;
        const QString data = KopieVzorku(tmp);
        QString chyba;
        const auto oddeleniV = [&](forest::TLesniCelek& celek) { return OddeleniJakoMelvoj(celek, data, chyba); };
        const auto ulozZmenu = [&](forest::TLesniCelek& celek, forest::TOddeleni& odd, const char* vlastnost,
                                   const char* hodnota) {
            return UlozZmenuSkupiny(celek, odd, vlastnost, QString::fromUtf8(hodnota), chyba);
        };
        forest::TLesniCelek a(nastaveni_);
        forest::TOddeleni* oddA = oddeleniV(a);
        ASSERT_TRUE(oddA) << chyba.toStdString();
        {
            forest::TLesniCelek b(nastaveni_);
            forest::TOddeleni* oddB = oddeleniV(b);
            ASSERT_TRUE(oddB) << chyba.toStdString();
            ASSERT_TRUE(ulozZmenu(b, *oddB, "TxtNepis", "Zapsáno jinde")) << chyba.toStdString();
        }
        bool ulozeno = true;
        for (const TKrok& k : p.kroky)
            if (!(ulozeno = ulozZmenu(a, *oddA, k.vlastnost, k.hodnota)))
                break;
        EXPECT_EQ(ulozeno, !p.odmitnuto) << chyba.toStdString();
        if (p.odmitnuto)
            EXPECT_TRUE(chyba.contains(QStringLiteral("Záznam mezitím změnil jiný program."))) << chyba.toStdString();

        platform::db::TTable& ps = a.GetOvr98()->Tabulka(QStringLiteral("PS.DB"));
        const int id = ps.FieldByName(QStringLiteral("ID")).Index();
        const int text = ps.FieldByName(QStringLiteral("TXTNEPIS")).Index();
        const int plocha = ps.FieldByName(QStringLiteral("PSK_P")).Index();
        bool nalezen = false;
        for (const std::vector<QVariant>& radek : dbtest::ReadWithPxlib(ps.FilePath()))
            if (radek[size_t(id)].toInt() == Najdi(*oddA, skupinaA)->RId()) {
                nalezen = true;
                EXPECT_EQ(radek[size_t(text)].toString().toStdString(), "Zapsáno jinde");
                if (!p.odmitnuto)
                    EXPECT_DOUBLE_EQ(radek[size_t(plocha)].toDouble(), QString::fromUtf8(p.kroky.back().hodnota).toDouble());
            }
        EXPECT_TRUE(nalezen);
    }
}

// Two programs holding one compartment: B adds a note line to a group and
// saves while A holds the compartment as it was. A's later save of the
// group keeps B's line, which A never knew; a line of A's own that A
// removed is deleted.
TEST_F(Incremental, ALaterSaveKeepsANoteLineAnotherProgramAdded)
{
    const QString radekB = QStringLiteral("Řádek přidaný jiným programem");
    struct TPripad {
        const char* nazev;
        const char* vlastnost; // A's change: the group's area, or its note without its last line
        bool odeberePosledni;
    };
    const TPripad pripady[] = {
        {"A changes the area", "PSK_P", false},
        {"A removes its own last line", "PSK_TEXT", true},
    };
    for (const TPripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QTemporaryDir tmp;
        const QString data = KopieVzorku(tmp);
        QString chyba;
        forest::TLesniCelek a(nastaveni_);
        forest::TOddeleni* oddA = OddeleniJakoMelvoj(a, data, chyba);
        ASSERT_TRUE(oddA) << chyba.toStdString();
        const QString text = Najdi(*oddA, kSkupinaA)->GetPropertyAsString(QStringLiteral("PSK_TEXT"));
        QStringList radkyA = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
        ASSERT_FALSE(radkyA.isEmpty()) << "the group needs a note of its own";
        const qint32 cisloB = qint32(radkyA.size()); // B's line follows A's last one
        {
            forest::TLesniCelek b(nastaveni_);
            forest::TOddeleni* oddB = OddeleniJakoMelvoj(b, data, chyba);
            ASSERT_TRUE(oddB) << chyba.toStdString();
            ASSERT_TRUE(UlozZmenuSkupiny(b, *oddB, "PSK_TEXT", (radkyA + QStringList{radekB}).join(QLatin1Char('\n')), chyba))
                << chyba.toStdString();
        }
        const QString odebrany = p.odeberePosledni ? radkyA.takeLast() : QString();
        const QString hodnota = p.odeberePosledni ? radkyA.join(QLatin1Char('\n')) : QStringLiteral("3.33");
        ASSERT_TRUE(UlozZmenuSkupiny(a, *oddA, p.vlastnost, hodnota, chyba)) << chyba.toStdString();

        platform::db::TTable& pozn = a.GetOvr98()->Tabulka(QStringLiteral("PS_POZN.DB"));
        const int vazba = pozn.FieldByName(QStringLiteral("VAZBA")).Index();
        const int id = pozn.FieldByName(QStringLiteral("ID")).Index();
        const int poznamka = pozn.FieldByName(QStringLiteral("POZNAMKA")).Index();
        std::map<qint32, std::string> radky; // the group's note rows on disk, by line number
        for (const std::vector<QVariant>& r : dbtest::ReadWithPxlib(pozn.FilePath()))
            if (r[size_t(vazba)].toInt() == Najdi(*oddA, kSkupinaA)->RId())
                radky[r[size_t(id)].toInt()] = r[size_t(poznamka)].toString().toStdString();
        std::map<qint32, std::string> ocekavane{{cisloB, radekB.toStdString()}};
        for (qint32 cislo = 0; cislo < radkyA.size(); ++cislo)
            ocekavane[cislo] = radkyA[cislo].left(80).toStdString();
        EXPECT_EQ(radky, ocekavane) << "A removed: " << odebrany.toStdString();
    }
}

// A refused save is undone over what this program wrote only. A holds the
// compartment and changes the group's area and the storey's age; while A's
// save writes (the group's row already posted, the storey's about to be),
// B saves the group's text and the same storey's age. A's storey post is
// refused, and its undo gives the group back its area but keeps B's text,
// and leaves B's age: B's confirmed change stays whole.
TEST_F(Incremental, ARefusedSaveUndoesOnlyWhatItWrote)
{
    const QString etazA = kSkupinaA + QStringLiteral(" Etáž:  1");
    QTemporaryDir tmp;
    const QString data = KopieVzorku(tmp);
    QString chyba;
    forest::TLesniCelek a(nastaveni_), b(nastaveni_);
    forest::TOddeleni* const oddA = OddeleniJakoMelvoj(a, data, chyba);
    forest::TOddeleni* const oddB = oddA ? OddeleniJakoMelvoj(b, data, chyba) : nullptr;
    ASSERT_TRUE(oddB && Najdi(*oddA, etazA) && Najdi(*oddB, etazA)) << chyba.toStdString();
    // A row read back with pxlib.
    const auto radek = [&](const char* tabulka, qint32 id) {
        platform::db::TTable& t = a.GetOvr98()->Tabulka(QLatin1String(tabulka));
        const int sloupecId = t.FieldByName(QStringLiteral("ID")).Index();
        for (std::vector<QVariant>& r : dbtest::ReadWithPxlib(t.FilePath()))
            if (r[size_t(sloupecId)].toInt() == id)
                return r;
        ADD_FAILURE() << tabulka << " " << id;
        return std::vector<QVariant>(size_t(t.FieldCount()));
    };
    platform::db::TTable& ps = a.GetOvr98()->Tabulka(QStringLiteral("PS.DB"));
    const size_t sloupecPlochy = size_t(ps.FieldByName(QStringLiteral("PSK_P")).Index());
    const double plocha = radek("PS.DB", Najdi(*oddA, kSkupinaA)->RId())[sloupecPlochy].toDouble();

    for (const auto& [prvek, vlastnost, hodnota] : {std::tuple{kSkupinaA, "PSK_P", "3.33"}, std::tuple{etazA, "VEK", "77"}}) {
        forest::TObecnyLesniPrvek* e = Najdi(*oddA, prvek);
        e->SetPropertyAsString(QLatin1String(vlastnost), QLatin1String(hodnota));
        e->SetBylEditovan(true);
    }
    platform::db::TTable& etazeA = a.GetOvr98()->Tabulka(QStringLiteral("ETAZ.DB"));
    bool bUlozil = false;
    etazeA.BeforePost = [&](platform::db::TTable&) {
        if (bUlozil)
            return;
        bUlozil = true;
        for (const auto& [prvek, vlastnost, hodnota] :
             {std::tuple{kSkupinaA, "TxtNepis", "Zapsáno jinde"}, std::tuple{etazA, "VEK", "88"}}) {
            forest::TObecnyLesniPrvek* e = Najdi(*oddB, prvek);
            e->SetPropertyAsString(QLatin1String(vlastnost), QString::fromUtf8(hodnota));
            e->SetBylEditovan(true);
        }
        QString chybaB;
        EXPECT_TRUE(storage::UlozZmenyOddeleni_DB98(*oddB, *b.GetOvr98(), false, chybaB)) << chybaB.toStdString();
    };
    EXPECT_FALSE(storage::UlozZmenyOddeleni_DB98(*oddA, *a.GetOvr98(), false, chyba));
    etazeA.BeforePost = nullptr;
    ASSERT_TRUE(bUlozil);
    EXPECT_TRUE(chyba.contains(QStringLiteral("Záznam mezitím změnil jiný program."))) << chyba.toStdString();

    const std::vector<QVariant> skupina = radek("PS.DB", Najdi(*oddA, kSkupinaA)->RId());
    EXPECT_EQ(skupina[size_t(ps.FieldByName(QStringLiteral("TXTNEPIS")).Index())].toString().toStdString(), "Zapsáno jinde");
    EXPECT_EQ(skupina[sloupecPlochy].toDouble(), plocha);
    const std::vector<QVariant> etaz = radek("ETAZ.DB", Najdi(*oddA, etazA)->RId());
    EXPECT_EQ(etaz[size_t(etazeA.FieldByName(QStringLiteral("VEK")).Index())].toInt(), 88);
}
