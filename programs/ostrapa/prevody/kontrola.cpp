/*
 * Turns two sets of species rows into comparable keys, walks them side by side and stores what
 * only one side has. KontrolaPrunikuSRzm drives the run: KliceZPlava or KliceZLHP160 reads the
 * source, the unit is found in the server database by the code that this reading gave, and the
 * database's rows are exported to a table that NactiKlice reads back. Prunik compares the two
 * lists in memory, so the saved TBKonPLAVA table is a result and not its input. A step that
 * reports failure ends the run with a code and text, and the tables of the later steps are then
 * not written.
 */
#include "programs/ostrapa/prevody/kontrola.h"

#include "dialogs/utils/designations.h"
#include "dialogs/utils/texthelpers.h"
#include "platform/db/server/serverdatabase.h"
#include "platform/db/table.h"
#include "platform/db/tablefiles.h"
#include "storage/fst/fstreader.h"
#include "storage/lhp160/reader.h"
#include "storage/oracle/lhpdatabaze.h"
#include "storage/oracle/tabulkadrevin.h"
#include "tools/lhcinfo/serveroptions.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <tuple>

namespace ostrapa {

namespace {

using platform::db::TFieldType;

// Sorting and matching both go through this one tuple, so they cannot disagree about the key. It
// holds references into `k` and must not outlive it. ODD compares as a number (9 before 10), the
// texts by case, and ID is left out.
auto Poradi(const TKlicDreviny& k) { return std::tie(k.ODD, k.DIL, k.POR, k.PSK, k.ETAZ, k.DR_ZKR); }

// A key table made anew: written under another name, renamed in.
bool UlozKlice(const QString& adresar, const QString& jmeno, const std::vector<TKlicDreviny>& klice, QString& chyba)
{
    // TBKonPLAVA, for example, is first written as TBKonPLAVAN.DB. A leftover of that name from a
    // broken-off run is deleted before the table is created.
    const QString nova = jmeno + QStringLiteral("N.DB");
    try {
        platform::db::DeleteTableFiles(QDir(adresar).filePath(nova));
        platform::db::TTable t;
        t.SetDatabaseName(adresar);
        t.SetTableName(nova);
        t.SetTableType(platform::db::TTableType::ttParadox);
        t.FieldDefs().Add(QStringLiteral("ODD"), TFieldType::ftInteger, 0);
        t.FieldDefs().Add(QStringLiteral("DIL"), TFieldType::ftString, 1);
        t.FieldDefs().Add(QStringLiteral("POR"), TFieldType::ftString, 1);
        t.FieldDefs().Add(QStringLiteral("PSK"), TFieldType::ftString, 20);
        t.FieldDefs().Add(QStringLiteral("ETAZ"), TFieldType::ftString, 3);
        t.FieldDefs().Add(QStringLiteral("DR_ZKR"), TFieldType::ftString, 3);
        t.FieldDefs().Add(QStringLiteral("ID"), TFieldType::ftFloat, 0);
        // ID belongs to the primary key because a primary key must be unique: the same species may
        // occur twice in one storey, and without ID the second Post would clash with the first.
        t.IndexDefs().Add(QString(), QStringLiteral("ODD;DIL;POR;PSK;ETAZ;DR_ZKR;ID"), platform::db::ixPrimary);
        t.CreateTable();
        t.Open();
        for (const TKlicDreviny& k : klice) {
            t.Append();
            t.FieldByName(QStringLiteral("ODD")).SetAsInteger(k.ODD);
            t.FieldByName(QStringLiteral("DIL")).SetAsString(k.DIL);
            t.FieldByName(QStringLiteral("POR")).SetAsString(k.POR);
            t.FieldByName(QStringLiteral("PSK")).SetAsString(k.PSK);
            t.FieldByName(QStringLiteral("ETAZ")).SetAsString(k.ETAZ);
            t.FieldByName(QStringLiteral("DR_ZKR")).SetAsString(k.DR_ZKR);
            t.FieldByName(QStringLiteral("ID")).SetAsFloat(k.ID);
            t.Post();
        }
        t.Close();
        // The old table goes only now, when the new one is written and closed; an error up to this
        // point leaves it as it was. It has to go before the rename, which needs its name.
        platform::db::DeleteTableFiles(QDir(adresar).filePath(jmeno + QStringLiteral(".DB")));
        platform::db::RenameTableFiles(QDir(adresar).filePath(nova), jmeno);
    } catch (const platform::db::EDatabaseError& e) {
        platform::db::DeleteTableFiles(QDir(adresar).filePath(nova));
        chyba = QStringLiteral("Tabulku %1.DB v adresáři %2 nelze vytvořit: %3").arg(jmeno, adresar, e.Message());
        return false;
    }
    return true;
}

// Has no error text of its own: an exception from the table passes to the try block in
// KontrolaPrunikuSRzm. The values in the braces follow the member order of TKlicDreviny; as most
// are strings, a swapped pair would compile unnoticed.
std::vector<TKlicDreviny> NactiKlice(const QString& tabulka)
{
    std::vector<TKlicDreviny> klice;
    platform::db::TTable t;
    t.SetTableName(tabulka);
    t.SetReadOnly(true);
    t.Open();
    for (t.First(); !t.Eof(); t.Next())
        klice.push_back({t.FieldByName(QStringLiteral("ODD")).AsInteger(), t.FieldByName(QStringLiteral("DIL")).AsString(),
                         t.FieldByName(QStringLiteral("POR")).AsString(), t.FieldByName(QStringLiteral("PSK")).AsString(),
                         t.FieldByName(QStringLiteral("ETAZ")).AsString(), t.FieldByName(QStringLiteral("DR_ZKR")).AsString(),
                         t.FieldByName(QStringLiteral("ID")).AsFloat()});
    return klice;
}

// The key rows of PP.FST; the unit's code and LHP_OD from its rows.
bool KliceZPlava(const QString& plava, std::vector<TKlicDreviny>& klice, qint32& kod, QString& lhpOd, QString& chyba,
                 const TPrubeh& pis)
{
    const QString pp = QDir(plava).filePath(QStringLiteral("PP.FST"));
    if (!QFileInfo(plava).isDir() || !QFileInfo(pp).isFile()) {
        chyba = QStringLiteral("Adresář PLAVA \"%1\" neexistuje nebo v něm chybí PP.FST.").arg(plava);
        return false;
    }
    storage::TPrenasecZeStandarduData ctenar(pp);
    if (!ctenar.Chyba().isEmpty()) {
        chyba = ctenar.Chyba();
        return false;
    }
    // Reads from the reader's current row, so it is of use only after NactiDalsiRadek. A column
    // that the file lacks gives an empty text, which toInt turns into 0, and does not stop the
    // reading.
    const auto hodnota = [&](const char* sloupec) {
        const int i = ctenar.PoziceSloupce(QLatin1String(sloupec));
        return i < 0 ? QString() : ctenar.NosicHlavicka().Hodnoty.value(i).trimmed();
    };
    int radek = 0;
    // One row is read before the first test for the end. A file without rows therefore leaves
    // `klice` empty and `kod` at 0.
    for (ctenar.NactiDalsiRadek(); !ctenar.Konec(); ctenar.NactiDalsiRadek()) {
        ++radek;
        if (pis)
            pis(QStringLiteral("Kontroluji radek %1").arg(radek));
        if (radek == 1) {
            kod = hodnota("LHC_KOD").toInt();
            lhpOd = hodnota("LHP_OD");
        }
        // DIL and POR are only trimmed at the ends, the other parts go through DeleteSpaces. The
        // ID is the row's position in the file, counted from 1, which keeps equal keys apart.
        klice.push_back({dialogs::DeleteSpaces(hodnota("ODD")).toInt(), hodnota("DIL"), hodnota("POR"),
                         dialogs::DeleteSpaces(hodnota("PSK")), dialogs::DeleteSpaces(hodnota("ETAZ")),
                         dialogs::DeleteSpaces(hodnota("DR_ZKR")), double(radek)});
    }
    if (pis)
        pis(QStringLiteral("Zkontrolovano radku %1").arg(radek));
    return true;
}

// The key rows of the record files; the unit's code from the first record.
bool KliceZLHP160(const QStringList& soubory, std::vector<TKlicDreviny>& klice, qint32& kod, QString& chyba, const TPrubeh& pis)
{
    // Counts through all files without a restart, so IDs stay unique: files of 10 and 5 records
    // get 1 to 15. It also makes the unit's code come from the first record met, even when the
    // first file is empty.
    int radek = 0;
    for (const QString& s : soubory) {
        if (!QFileInfo(s).isFile()) {
            chyba = QStringLiteral("Soubor \"%1\"starého LHP byl špatně vybrán.").arg(s);
            return false;
        }
        storage::TUnivStareLHP c;
        c.SetJmenoSouboru(s);
        c.Otevri();
        for (; !c.JeKonec(); c.Dalsi()) {
            // The code is four fields joined as text and then read as one number: "1", "2", "03"
            // and "4" give 12034. A blank left inside would make toInt return 0.
            if (radek == 0)
                kod = dialogs::DeleteSpaces(c.D(2) + c.D(3) + c.D(4) + c.D(5)).toInt();
            ++radek;
            if (pis)
                pis(QStringLiteral("Kontrola starého LHP \"%1\" %2%3 %4").arg(s, c.D(7), c.D(8), c.D(16)));
            // The records yield one group text, used for both PSK and ETAZ, and POR is the
            // constant "a". Keys from the database match only if they have the same form.
            const QString skupina = dialogs::DeleteSpaces(dialogs::AlignCode3NoZero(c.D(16)));
            bool cislo = false;
            // A record whose field 18 is no number or is not above zero is still kept as a key
            // row, but with an empty species. It can then match a database row without a species.
            const double zastoupeni = dialogs::DeleteSpaces(c.D(18)).toDouble(&cislo);
            klice.push_back({c.D(7).trimmed().toInt(), c.D(8).trimmed(), QStringLiteral("a"), skupina, skupina,
                             cislo && zastoupeni > 0 ? c.D(23).trimmed() : QString(), double(radek)});
        }
    }
    return true;
}

} // namespace

bool TKlicDreviny::operator<(const TKlicDreviny& b) const
{
    // ID decides only between equal keys, which gives the same order as the primary key of the
    // tables. tuple_cat joins references, so no strings are copied.
    return std::tuple_cat(Poradi(*this), std::tie(ID)) < std::tuple_cat(Poradi(b), std::tie(b.ID));
}

bool TKlicDreviny::Shoda(const TKlicDreviny& b) const { return Poradi(*this) == Poradi(b); }

QStringList TKlicDreviny::Pole() const { return {QString::number(ODD), DIL, POR, PSK, ETAZ, DR_ZKR, QString::number(ID)}; }

// Takes both lists by value because it sorts them; the caller's order stays. Equal keys are paired
// one to one: a key found three times in the source and twice in the database leaves one row, the
// one with the highest ID, in NeniVRzm.
TPrunik Prunik(std::vector<TKlicDreviny> zdroj, std::vector<TKlicDreviny> rzm)
{
    std::sort(zdroj.begin(), zdroj.end());
    std::sort(rzm.begin(), rzm.end());
    TPrunik p;
    size_t z = 0, r = 0;
    // Both lists must be sorted for this walk. With source keys 1, 3 and database keys 1, 2, the
    // 1s pair off, 2 is below 3 and goes to NeniVeZdroji, then the database side is used up and 3
    // goes to NeniVRzm. The bounds are tested before each access, so one side may run out first.
    while (z < zdroj.size() || r < rzm.size()) {
        if (z < zdroj.size() && r < rzm.size() && zdroj[z].Shoda(rzm[r])) {
            ++z;
            ++r;
        } else if (z >= zdroj.size() || (r < rzm.size() && Poradi(rzm[r]) < Poradi(zdroj[z]))) {
            p.NeniVeZdroji.push_back(rzm[r++]);
        } else {
            p.NeniVRzm.push_back(zdroj[z++]);
        }
    }
    return p;
}

QString TitulekNeniVRzm(const TKontrola& k)
{
    return k.Soubory.isEmpty() ? QStringLiteral("Zobrazené řádky jsou v PLAVA, ale nejsou v RZM")
                               : QStringLiteral("Zobrazené řádky jsou ve starém LHP, ale nejsou v RZM");
}

QString TitulekNeniVeZdroji(const TKontrola& k)
{
    return k.Soubory.isEmpty() ? QStringLiteral("Zobrazené řádky jsou v RZM, ale nejsou v PLAVA")
                               : QStringLiteral("Zobrazené řádky jsou v RZM, ale nejsou ve starém LHP");
}

TVysledek KontrolaPrunikuSRzm(const TKontrola& k, TPrunik& prunik, const TPrubeh& prubeh)
{
    const auto pis = [&](const QString& t) {
        if (prubeh)
            prubeh(t);
    };
    // An empty file list selects PLAVA; when both kinds of source are given, the files win. The
    // two caption functions use the same test.
    const bool plava = k.Soubory.isEmpty();
    std::vector<TKlicDreviny> zdroj;
    qint32 kod = 0;
    QString lhpOd, chyba;
    if (plava ? !KliceZPlava(k.Plava, zdroj, kod, lhpOd, chyba, pis) : !KliceZLHP160(k.Soubory, zdroj, kod, chyba, pis))
        return Neuspech(kSpatnyVstup, chyba);
    if (!UlozKlice(k.AdresarProgramu, QStringLiteral("TBKonPLAVA"), zdroj, chyba))
        return Neuspech(kSelhalo, chyba);
    auto db = lhcinfo::Pripoj(k.AdresarProgramu, QStringLiteral("LHP"), storage::TSchema::Lhp, chyba);
    if (!db)
        return Neuspech(kSelhalo, QStringLiteral("V databázi LHC nebudou tabulky otevřeny.\n") + chyba);
    try {
        // The unit by its code, the nearest pair at or after (code, 0).
        storage::TLhpDatabaze lhp(*db);
        const std::vector<storage::TPolozkaLHC> seznam = lhp.SeznamLHC();
        // Takes the first entry in list order that is not before the wanted one. With codes 5, 7
        // and 9 and `kod` 6 it stops at 7, which the next test refuses, naming both codes.
        const auto nalezena = std::find_if(seznam.begin(), seznam.end(), [kod](const storage::TPolozkaLHC& p) {
            return p.Kod > kod || (p.Kod == kod && p.Id >= 0);
        });
        const qint32 nalezenyKod = nalezena == seznam.end() ? 0 : nalezena->Kod;
        if (nalezenyKod != kod || (plava && nalezena->Id != 0)) {
            QString text = QStringLiteral("hledam lhc :%1").arg(kod);
            if (plava)
                text += QStringLiteral(": OD :") + lhpOd;
            text += QStringLiteral(" ale nasel jsem lhc :%1").arg(nalezenyKod);
            return Neuspech(kSpatnyVstup, text);
        }
        if (!storage::VytvorTabulkuDrevinychRad(*db, {nalezena->Kod, nalezena->Id}, k.AdresarProgramu, chyba))
            return Neuspech(kSelhalo, chyba);
        // The file name has to be the one VytvorTabulkuDrevinychRad writes to; nothing passes it
        // between the two.
        const std::vector<TKlicDreviny> rzm = NactiKlice(QDir(k.AdresarProgramu).filePath(QStringLiteral("TBKoRZM1.DB")));
        pis(QStringLiteral("Tvořím tbNeniVRzm"));
        // `prunik` is filled before its tables are saved, so the caller has both lists even when
        // saving one of them fails.
        prunik = Prunik(zdroj, rzm);
        if (!UlozKlice(k.AdresarProgramu, QStringLiteral("NeniVRzm"), prunik.NeniVRzm, chyba))
            return Neuspech(kSelhalo, chyba);
        pis(QStringLiteral("Tvořím TbNeniVPlava "));
        // The table is called NeniVPlava for record files too; only the window captions tell the
        // two sources apart.
        if (!UlozKlice(k.AdresarProgramu, QStringLiteral("NeniVPlava"), prunik.NeniVeZdroji, chyba))
            return Neuspech(kSelhalo, chyba);
    } catch (const std::exception& e) {
        return Neuspech(kSelhalo, QStringLiteral("Kontrola s databází LHC selhala: %1").arg(QString::fromUtf8(e.what())));
    }
    pis(QStringLiteral("Připravuje se kontroly provedeny."));
    return {};
}

} // namespace ostrapa
