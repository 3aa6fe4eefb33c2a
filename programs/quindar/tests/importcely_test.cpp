// The import is whole or leaves the set untouched: a file it refuses
// (not XML, empty, a bad number, a tag of too many attributes) changes no
// byte of the unit and says why in Czech; an import stopped at any write of
// the dataset layer (killed, or out of disk) leaves every table, read back
// with pxlib, as before it or as after the whole file, and the same import
// run again completes.
#include "programs/quindar/tests/beh.h"

#include "platform/db/tests/pxcheck.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>

#include <iostream>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

using namespace quindartest;

// Every file below a directory (but `krome`) with the hash of its bytes,
// one line each.
QStringList Soubory(const QString& adresar, const QString& krome = {})
{
    QStringList soubory;
    QDirIterator it(adresar, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString cesta = it.next();
        if (QDir(adresar).relativeFilePath(cesta) != krome)
            soubory << QDir(adresar).relativeFilePath(cesta) + QLatin1Char(' ') +
                           QString::fromLatin1(QCryptographicHash::hash(Obsah(cesta), QCryptographicHash::Sha256).toHex());
    }
    soubory.sort();
    return soubory;
}

// The sample's first compartment with `porucha` put in place of `co`.
QByteArray SPoruchou(const QByteArray& co, const QByteArray& porucha)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"Windows-1250\" ?>\r\n<DATAISLH>\r\n"
                     "  <LHC LHC_KOD=\"612403\" LHC_NAZ=\"Vzor\"/>\r\n"
                     "  <ODD ODD=\"7\">\r\n"
                     "    <DIL DIL=\"a\">\r\n"
                     "      <POR POR=\"1\">\r\n"
                     "        <PSK PSK=\"1a1\" PSK_P=\"2.00\" LT=\"5K2\"/>\r\n"
                     "      </POR>\r\n"
                     "    </DIL>\r\n"
                     "  </ODD>\r\n"
                     "</DATAISLH>\r\n";
    EXPECT_TRUE(xml.contains(co)) << co.constData();
    return xml.replace(co, porucha);
}

TEST(CelyImport, OdmitnutySouborNechaSaduJakBylaARekneProc)
{
    QByteArray atributy = "<DATAISLH><LHC LHC_KOD=\"1\"/><ODD ODD=\"1\"";
    for (int i = 0; i < 200000; ++i)
        atributy += " A" + QByteArray::number(i) + "=\"1\"";
    atributy += "/></DATAISLH>";
    const struct {
        QByteArray obsah;
        QString duvod;
    } pripady[] = {
        {"", QStringLiteral("je prázdný.")},
        {" \r\n\t\r\n", QStringLiteral("je prázdný.")},
        {"Toto není soubor XML.\r\n", QStringLiteral("není platné XML (řádek 1, sloupec 1): soubor nezačíná prvkem XML.")},
        // Cut inside the second compartment: the first is not kept either.
        {"<DATAISLH><LHC LHC_KOD=\"1\"/><ODD ODD=\"1\"><DIL DIL=\"a\"/></ODD><ODD ODD=\"2\"><DIL DIL=\"a\"",
         QStringLiteral("není platné XML (řádek 1")},
        {"<DATAISLH><LHC LHC_KOD=\"1\" <!-- x --> /></DATAISLH>", QStringLiteral("není platné XML (řádek 1")},
        {"<DATAISLH><LHC LHC_KOD=<1>/></DATAISLH>", QStringLiteral("není platné XML (řádek 1")},
        {"<?xml version=\"1.0\" encoding=\"x-nezname\"?><DATAISLH/>", QStringLiteral("neznámé kódování")},
        // Numbers as the properties they reach take them, named with the
        // line, the element and the attribute.
        {SPoruchou("ODD=\"7\"", "ODD=\"2147483648\""),
         QStringLiteral("(řádek 4, prvek ODD, atribut ODD): hodnota \"2147483648\" je mimo rozsah celého čísla")},
        {SPoruchou("ODD=\"7\"", "ODD=\"99999999999999999999\""),
         QStringLiteral("(řádek 4, prvek ODD, atribut ODD): hodnota \"99999999999999999999\" je mimo rozsah")},
        {SPoruchou("ODD=\"7\"", "ODD=\"1e3\""), QStringLiteral("(řádek 4, prvek ODD, atribut ODD): hodnota \"1e3\" není celé číslo")},
        {SPoruchou("ODD=\"7\"", "ODD=\"2.9\""), QStringLiteral("(řádek 4, prvek ODD, atribut ODD): hodnota \"2.9\" není celé číslo")},
        {SPoruchou("ODD=\"7\"", "ODD=\" 7 \""), QStringLiteral("(řádek 4, prvek ODD, atribut ODD): hodnota \" 7 \" není celé číslo")},
        {SPoruchou("ODD=\"7\"", "ODD=\"0x10\""), QStringLiteral("(řádek 4, prvek ODD, atribut ODD): hodnota \"0x10\" není celé číslo")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"abc\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"abc\" není desetinné číslo")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"NaN\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"NaN\" není desetinné číslo")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"-4.9\""), QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"-4.9\" je záporná")},
        // Beyond what a unit holds, nothing at the four decimals the
        // exchange writes at most, an exponent (the documented form is
        // digits with "."), an empty designation.
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"99999999999999999999\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"99999999999999999999\" je mimo rozsah desetinného čísla")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"1000000000\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"1000000000\" je mimo rozsah desetinného čísla")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"0.000000000000000000000000000001\""),
         QStringLiteral("hodnota \"0.000000000000000000000000000001\" se na 4 desetinná místa zaokrouhlí na nulu")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"0.00004\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"0.00004\" se na 4 desetinná místa zaokrouhlí na nulu")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"1e1\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"1e1\" není desetinné číslo")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"1e400\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"1e400\" není desetinné číslo")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"2.5E-3\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"2.5E-3\" není desetinné číslo")},
        // A line break after the digits is no part of a number.
        {SPoruchou("ODD=\"7\"", "ODD=\"1&#10;\""), QStringLiteral("(řádek 4, prvek ODD, atribut ODD): hodnota \"1\n\" není celé číslo")},
        {SPoruchou("ODD=\"7\"", "ODD=\"1&#13;&#10;\""),
         QStringLiteral("(řádek 4, prvek ODD, atribut ODD): hodnota \"1\r\n\" není celé číslo")},
        {SPoruchou("LHC_KOD=\"612403\"", "LHC_KOD=\"612403&#10;\""),
         QStringLiteral("(řádek 3, prvek LHC, atribut LHC_KOD): hodnota \"612403\n\" není celé číslo")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"2.00&#10;\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"2.00\n\" není desetinné číslo")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"&#10;2.00\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"\n2.00\" není desetinné číslo")},
        // A stand group's area: given, and more than the least the set stores.
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"0.0001\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"0.0001\" není větší než 0.001 ha")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"0.00005\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"0.00005\" není větší než 0.001 ha")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"0.001\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"0.001\" není větší než 0.001 ha")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"0\""), QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"0\" není větší")},
        {SPoruchou("PSK_P=\"2.00\"", "PSK_P=\"\""),
         QStringLiteral("(řádek 7, prvek PSK, atribut PSK_P): hodnota \"\" je prázdná, porostní skupina musí mít výměru.")},
        {SPoruchou("PSK_P=\"2.00\" ", ""), QStringLiteral("neuvádí výměru porostní skupiny (řádek 7, prvek PSK, atribut PSK_P).")},
        {SPoruchou("ODD=\"7\"", "ODD=\"\""), QStringLiteral("obsahuje prázdné označení (řádek 4, prvek ODD, atribut ODD).")},
        {SPoruchou("DIL=\"a\"", "DIL=\" \""), QStringLiteral("obsahuje prázdné označení (řádek 5, prvek DIL, atribut DIL).")},
        {SPoruchou("PSK=\"1a1\"", "PSK=\"\""), QStringLiteral("obsahuje prázdné označení (řádek 7, prvek PSK, atribut PSK).")},
        {SPoruchou("LHC_KOD=\"612403\"", "LHC_KOD=\"6124O3\""),
         QStringLiteral("(řádek 3, prvek LHC, atribut LHC_KOD): hodnota \"6124O3\" není celé číslo")},
        // The parser would take minutes over the tag; it is refused at once.
        {atributy, QStringLiteral("nelze načíst (řádek 1): prvek ODD má více než 1000 atributů.")},
    };
    TCelek celek;
    const QString vstup = QStringLiteral("vstup.xml");
    const QStringList puvodni = Soubory(celek.Koren.path(), vstup);
    for (const auto& p : pripady) {
        QElapsedTimer cas;
        cas.start();
        ZapisSoubor(celek.Koren.filePath(vstup), p.obsah);
        const TBeh odmitnuto = Spust(QStringList{QStringLiteral("--import-xml"), celek.Koren.filePath(vstup),
                                                 celek.Adresar, QStringLiteral("--vymazat")} +
                                     Ciselnik());
        EXPECT_LT(cas.elapsed(), 20000) << p.duvod.toStdString();
        EXPECT_EQ(odmitnuto.Kod, 1) << p.duvod.toStdString();
        EXPECT_TRUE(odmitnuto.Chyby.contains(p.duvod)) << odmitnuto.Chyby.toStdString();
        EXPECT_TRUE(odmitnuto.Chyby.contains(QStringLiteral("Sada celku v adresáři %1 zůstala beze změny.").arg(celek.Adresar)))
            << odmitnuto.Chyby.toStdString();
        EXPECT_EQ(Soubory(celek.Koren.path(), vstup), puvodni) << p.duvod.toStdString();
    }
}

// The code of the unit a set holds and the number of its compartments.
QString KodAOddeleni(const QString& adresar)
{
    QString kod;
    int oddeleni = 0;
    ProjdiCelek(adresar, [&](forest::TObecnyLesniPrvek& e) {
        if (e.Is<forest::TLHC>())
            kod = e.GetPropertyAsString(QStringLiteral("LHC_KOD"));
        oddeleni += e.Is<forest::TOddeleni>();
    });
    return kod + QLatin1Char(' ') + QString::number(oddeleni);
}

// A file of one unit is never read into a set that holds another: only an
// emptied set or the empty template set takes it; refused, nothing changes.
TEST(CelyImport, JinyCelekJenDoVyprazdneneSady)
{
    const auto soubor = [](const QByteArray& kod) {
        return "<DATAISLH><LHC LHC_KOD=\"" + kod + "\" LHC_NAZ=\"Jiny\"/><ODD ODD=\"91\"><DIL DIL=\"a\"><POR POR=\"1\">"
               "<PSK PSK=\"1\" PSK_P=\"2.00\"/></POR></DIL></ODD></DATAISLH>";
    };
    const QString jiny = QStringLiteral("obsahuje jiný lesní celek (612403); celek 612499 do něj nelze uložit.");
    const struct {
        const char* pripad;
        QByteArray kod;
        bool sablona;
        bool vymazat;
        int vysledek;
        QString celek; // the unit's code and compartments after
    } pripady[] = {
        {"týž celek", "612403", false, false, 0, QStringLiteral("612403 5")},
        {"jiný celek", "612499", false, false, 1, QStringLiteral("612403 4")},
        {"jiný celek, --vymazat", "612499", false, true, 0, QStringLiteral("612499 1")},
        {"jiný celek do prázdné sady", "612499", true, false, 0, QStringLiteral("612499 1")},
    };
    for (const auto& p : pripady) {
        TCelek celek(p.sablona);
        const QString vstup = celek.Koren.filePath(QStringLiteral("vstup.xml"));
        ZapisSoubor(vstup, soubor(p.kod));
        const QStringList puvodni = Soubory(celek.Koren.path());
        QStringList prikaz = QStringList{QStringLiteral("--import-xml"), vstup, celek.Adresar} + Ciselnik();
        if (p.vymazat)
            prikaz << QStringLiteral("--vymazat");
        const TBeh beh = Spust(prikaz);
        EXPECT_EQ(beh.Kod, p.vysledek) << p.pripad << "\n" << beh.Chyby.toStdString();
        EXPECT_EQ(beh.Chyby.contains(jiny), p.vysledek == 1) << p.pripad << "\n" << beh.Chyby.toStdString();
        if (p.vysledek == 1) {
            EXPECT_TRUE(beh.Chyby.contains(QStringLiteral("Sada celku v adresáři %1 zůstala beze změny.").arg(celek.Adresar)));
            EXPECT_EQ(Soubory(celek.Koren.path()), puvodni) << p.pripad;
        }
        EXPECT_EQ(KodAOddeleni(celek.Adresar).toStdString(), p.celek.toStdString()) << p.pripad;
    }
}

// quindar in a process of its own, with a fault point armed (`porucha`
// "--zabij" or "--selz" at write `n`) or none (`n` 0).
std::unique_ptr<QProcess> SpustSPoruchou(const QString& porucha, qint64 n, const QStringList& argumenty)
{
    auto p = std::make_unique<QProcess>();
    QStringList a;
    if (n > 0)
        a << porucha << QString::number(n);
    p->start(QStringLiteral(QUINDAR_PORUCHY), a << argumenty);
    return p;
}

TBeh Dokonci(QProcess& p)
{
    p.waitForFinished(120000);
    const int kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return {kod, QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

qint64 PocetZapisu(const TBeh& b)
{
    const QString radek = b.Chyby.trimmed().section(QLatin1Char('\n'), -1);
    return radek.startsWith(QLatin1String("zapisu\t")) ? radek.section(QLatin1Char('\t'), 1).toLongLong() : -1;
}

// Every table of a unit's set and of its management sets (PHS beside it,
// named "PHS/…") as pxlib reads them, and the tables in which two such
// readings differ.
using TObsahSady = dbtest::TTableRows;
QString AdresarPHS(const TCelek& celek) { return celek.Koren.filePath(QStringLiteral("PHS")); }
TObsahSady ObsahSady(const TCelek& celek)
{
    TObsahSady obsah = dbtest::ReadTablesWithPxlib(celek.Adresar);
    for (const auto& [tabulka, radky] : dbtest::ReadTablesWithPxlib(AdresarPHS(celek)))
        obsah[QStringLiteral("PHS/") + tabulka] = radky;
    return obsah;
}
QStringList Rozdilne(const TObsahSady& a, const TObsahSady& b) { return dbtest::DifferingTables(a, b); }

// What the user's next step finds after a stopped import: the unit opened
// (the tables a stopped save wrote with a set it never swapped in go back;
// what a stopped write batch wrote in PHS is put back or, past its commit,
// kept), then every table read back.
TObsahSady PoOtevreni(const TCelek& celek)
{
    forest::RegisterForestEntityClasses();
    {
        forest::TNastaveniCelku nastaveni;
        nastaveni.AdresarCiselniku = kVzorky + QStringLiteral("/CISELNIK");
        forest::TLesniCelek c(nastaveni);
        QString chyba;
        EXPECT_TRUE(c.Otevri(celek.Adresar, chyba)) << chyba.toStdString();
    }
    return ObsahSady(celek);
}

// The sample's export imported into a copy of the sample unit, emptying
// it first: the new set starts from the template set, so before and after
// differ in the rows' IDs at least.
class PreruseneImporty : public ::testing::Test {
protected:
    void SetUp() override
    {
        const TBeh vyvoz = Spust(QStringList{QStringLiteral("--export-xml"), pred_.Adresar, pred_.Cil()} + Ciselnik());
        ASSERT_EQ(vyvoz.Kod, 0) << vyvoz.Chyby.toStdString();
        soubor_ = vyvoz.Vystup.trimmed();
        // The file's management sets differ from those of PHS, so that a
        // set with the other's code lists shows.
        QByteArray xml = Obsah(soubor_);
        const qsizetype hs = xml.indexOf("<HS ");
        ASSERT_GE(hs, 0);
        const qsizetype nazev = xml.indexOf("NAZEV_HS=\"", hs);
        ASSERT_GT(nazev, hs);
        xml.insert(nazev + qsizetype(qstrlen("NAZEV_HS=\"")), "Jiny ");
        ZapisSoubor(soubor_, xml);
        obsahPred_ = PoOtevreni(*Kopie());
        const TBeh cely = Dokonci(*SpustSPoruchou({}, 0, Argumenty(po_)));
        ASSERT_EQ(cely.Kod, 0) << cely.Chyby.toStdString();
        zapisu_ = PocetZapisu(cely);
        ASSERT_GT(zapisu_, 0) << cely.Chyby.toStdString();
        obsahPo_ = PoOtevreni(po_);
        ASSERT_FALSE(Rozdilne(obsahPred_, obsahPo_).isEmpty());
        ASSERT_TRUE(Rozdilne(obsahPred_, obsahPo_).contains(QStringLiteral("PHS/TAB_HS.DB")))
            << Rozdilne(obsahPred_, obsahPo_).join(' ').toStdString();
    }
    QStringList Argumenty(const TCelek& celek) const
    {
        return QStringList{QStringLiteral("--import-xml"), soubor_, celek.Adresar, QStringLiteral("--vymazat")} + Ciselnik();
    }
    // A copy of the set before the import, in a unit directory of its own.
    static std::unique_ptr<TCelek> Kopie() { return std::make_unique<TCelek>(); }
    std::string Popis(const TObsahSady& obsah) const
    {
        return ("od předchozího " + Rozdilne(obsahPred_, obsah).join(' ') + ", od úplného " + Rozdilne(obsahPo_, obsah).join(' '))
            .toStdString();
    }

    TCelek pred_;
    TCelek po_;
    QString soubor_;
    qint64 zapisu_ = 0;
    TObsahSady obsahPred_;
    TObsahSady obsahPo_;
};

TEST_F(PreruseneImporty, ZabitiPriKteremkoliZapisuNechaSaduPredchoziNeboCelou)
{
    // A few imports at once, each into a copy of the set of its own.
    constexpr qint64 kNaraz = 6;
    int predchozich = 0;
    int uplnych = 0;
    for (qint64 prvni = 1; prvni <= zapisu_; prvni += kNaraz) {
        std::vector<std::unique_ptr<TCelek>> celky;
        std::vector<std::unique_ptr<QProcess>> behy;
        for (qint64 n = prvni; n < prvni + kNaraz && n <= zapisu_; ++n) {
            celky.push_back(Kopie());
            behy.push_back(SpustSPoruchou(QStringLiteral("--zabij"), n, Argumenty(*celky.back())));
        }
        for (size_t i = 0; i < behy.size(); ++i) {
            const qint64 n = prvni + qint64(i);
            const TBeh beh = Dokonci(*behy[i]);
            ASSERT_EQ(beh.Kod, 137) << n << beh.Chyby.toStdString();
            const TObsahSady obsah = PoOtevreni(*celky[i]);
            EXPECT_TRUE(obsah == obsahPred_ || obsah == obsahPo_) << "zápis " << n << ": " << Popis(obsah);
            ++(obsah == obsahPred_ ? predchozich : uplnych);
        }
    }
    std::cout << "zabito při " << zapisu_ << " zápisech: " << predchozich << " předchozí, " << uplnych << " úplné\n";
    // Killed between the two renames of a swap without RENAME_EXCHANGE:
    // the set's code lists are committed, the set is not in place.
    {
        const auto celek = Kopie();
        const TBeh beh = Dokonci(*SpustSPoruchou({}, 0, QStringList{QStringLiteral("--dva-kroky"), QStringLiteral("--zabij-mezi")}
                                                           << Argumenty(*celek)));
        ASSERT_EQ(beh.Kod, 137) << beh.Chyby.toStdString();
        EXPECT_EQ(Rozdilne(obsahPred_, PoOtevreni(*celek)).join(' ').toStdString(), "");
    }
    // What a kill left beside the set does not hinder the same import run
    // again, which completes it.
    for (const qint64 n : {qint64(1), zapisu_ / 2, zapisu_}) {
        const auto celek = Kopie();
        ASSERT_EQ(Dokonci(*SpustSPoruchou(QStringLiteral("--zabij"), n, Argumenty(*celek))).Kod, 137);
        const TBeh znovu = Dokonci(*SpustSPoruchou({}, 0, Argumenty(*celek)));
        EXPECT_EQ(znovu.Kod, 0) << n << znovu.Chyby.toStdString();
        EXPECT_EQ(PoOtevreni(*celek), obsahPo_) << n;
    }
}

// Killed after the code lists' commit, before the set is in place; then
// the data folder copied whole (cp -a), the original opened and the import
// run again into it: the original keeps the complete import's set and
// lists, and the copy, when opened, gets its own old lists back into its
// own PHS.
TEST_F(PreruseneImporty, KopieDatPoZabitiVraciSveCiselnikyDoSveSlozky)
{
    const auto celek = Kopie();
    const TBeh zabity = Dokonci(*SpustSPoruchou({}, 0, QStringList{QStringLiteral("--dva-kroky"), QStringLiteral("--zabij-mezi")}
                                                          << Argumenty(*celek)));
    ASSERT_EQ(zabity.Kod, 137) << zabity.Chyby.toStdString();
    const auto kopie = Kopie();
    ASSERT_TRUE(QDir(kopie->Koren.path()).removeRecursively());
    ASSERT_EQ(QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), celek->Koren.path(), kopie->Koren.path()}), 0);
    // the original opened (its set put back in place) and imported into
    EXPECT_EQ(Rozdilne(obsahPred_, PoOtevreni(*celek)).join(' ').toStdString(), "");
    const TBeh znovu = Dokonci(*SpustSPoruchou({}, 0, Argumenty(*celek)));
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby.toStdString();
    EXPECT_EQ(Rozdilne(obsahPo_, PoOtevreni(*celek)).join(' ').toStdString(), "");
    EXPECT_EQ(Rozdilne(obsahPred_, PoOtevreni(*kopie)).join(' ').toStdString(), "");
    EXPECT_EQ(Rozdilne(obsahPo_, ObsahSady(*celek)).join(' ').toStdString(), "");
}

// A full disk at any write: the import says the set stayed unchanged, and
// so it did, its code lists with it.
TEST_F(PreruseneImporty, PlnyDiskNechaSaduJakBylaARekneTo)
{
    constexpr qint64 kNaraz = 6;
    int pripadu = 0;
    int provedenych = 0;
    for (qint64 prvni = 1; prvni <= zapisu_; prvni += kNaraz) {
        std::vector<std::unique_ptr<TCelek>> celky;
        std::vector<std::unique_ptr<QProcess>> behy;
        for (qint64 n = prvni; n < prvni + kNaraz && n <= zapisu_; ++n) {
            celky.push_back(Kopie());
            behy.push_back(SpustSPoruchou(QStringLiteral("--selz"), n, Argumenty(*celky.back())));
        }
        for (size_t i = 0; i < behy.size(); ++i) {
            const qint64 n = prvni + qint64(i);
            const TBeh beh = Dokonci(*behy[i]);
            if (beh.Kod == 0 || beh.Chyby.contains(QStringLiteral("\" provedeno."))) {
                // the write that failed came after the commit point of the
                // code lists (the unit opened anew, or not while the disk
                // stays full): the import is done
                ++provedenych;
                EXPECT_EQ(Rozdilne(obsahPo_, PoOtevreni(*celky[i])).join(' ').toStdString(), "") << n;
                continue;
            }
            ++pripadu;
            ASSERT_EQ(beh.Kod, 1) << n << beh.Chyby.toStdString();
            EXPECT_TRUE(beh.Chyby.contains(QStringLiteral("zůstala beze změny."))) << beh.Chyby.toStdString();
            EXPECT_FALSE(QFileInfo::exists(celky[i]->Adresar + QStringLiteral(".~novy"))) << n;
            EXPECT_EQ(Rozdilne(obsahPred_, PoOtevreni(*celky[i])).join(' ').toStdString(), "") << n;
        }
    }
    std::cout << "plný disk při " << zapisu_ << " zápisech: " << pripadu << " odmítnutých importů, " << provedenych
              << " provedených\n";
}

// An import refused into the template set (the file refused, or a full
// disk while the set beside is written) changes no byte of the target: it
// opens without a header row, and no header is written into it.
TEST(CelyImport, OdmitnutyImportDoSablonyNemeniZadnyBajt)
{
    TCelek sablona(true);
    const QString vstup = sablona.Koren.filePath(QStringLiteral("vstup.xml"));
    const QStringList puvodni = Soubory(sablona.Koren.path());
    for (const QByteArray& obsah : {QByteArray("Toto není soubor XML.\r\n"), SPoruchou("ODD=\"7\"", "ODD=\"1e3\"")}) {
        ZapisSoubor(vstup, obsah);
        const TBeh odmitnuto = Spust(QStringList{QStringLiteral("--import-xml"), vstup, sablona.Adresar} + Ciselnik());
        EXPECT_EQ(odmitnuto.Kod, 1) << odmitnuto.Chyby.toStdString();
        EXPECT_TRUE(odmitnuto.Chyby.contains(QStringLiteral("Sada celku v adresáři %1 zůstala beze změny.").arg(sablona.Adresar)))
            << odmitnuto.Chyby.toStdString();
        QFile::remove(vstup);
        EXPECT_EQ(Soubory(sablona.Koren.path()).join(QLatin1Char('\n')).toStdString(), puvodni.join(QLatin1Char('\n')).toStdString());
    }
    // Out of disk at the first write of the set beside.
    ZapisSoubor(vstup, SPoruchou("ODD=\"7\"", "ODD=\"8\""));
    const TBeh plny = Dokonci(*SpustSPoruchou(QStringLiteral("--selz"), 1,
                                              QStringList{QStringLiteral("--import-xml"), vstup, sablona.Adresar} + Ciselnik()));
    EXPECT_EQ(plny.Kod, 1) << plny.Chyby.toStdString();
    QFile::remove(vstup);
    EXPECT_EQ(Soubory(sablona.Koren.path()).join(QLatin1Char('\n')).toStdString(), puvodni.join(QLatin1Char('\n')).toStdString());
    // And the import that completes fills the set.
    ZapisSoubor(vstup, SPoruchou("ODD=\"7\"", "ODD=\"8\""));
    const TBeh hotovo = Spust(QStringList{QStringLiteral("--import-xml"), vstup, sablona.Adresar} + Ciselnik());
    EXPECT_EQ(hotovo.Kod, 0) << hotovo.Chyby.toStdString();
    EXPECT_EQ(dbtest::ReadWithPxlib(QDir(sablona.Adresar).filePath(QStringLiteral("LHC.DB"))).size(), 1u);
}

} // namespace
