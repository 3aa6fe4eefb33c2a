// The stocks and the felling plan through the exchange: the sample unit
// exported and imported back gives Sorvek the sample's own tables, and its
// species rows (DREVINA) and proposals (NAVRH), read with pxlib, come back
// row for row, the volumes within the rounding of the whole cubic metres
// under bark that the file holds; the file is read under bark as the
// window's "V XML odkorněno" reads it, or over bark with --s-kurou.
#include "programs/quindar/tests/beh.h"

#include "programs/melvoj/tests/pxtable.h"

#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"

#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <functional>

#include <unistd.h>

#include <gtest/gtest.h>

namespace {

using namespace quindartest;

// One row of DREVINA or NAVRH: the designation of its storey, its
// columns but the links and the hand-entry marks, and its volumes apart.
struct TRadek {
    QString Klic;
    QList<double> Objemy;
    bool operator<(const TRadek& r) const { return Klic < r.Klic; }
};

// Whether two readings hold the same rows, the volumes off by `tolerance`
// at most; the rows that differ are listed.
QStringList Rozdily(const QList<TRadek>& a, const QList<TRadek>& b, double tolerance)
{
    QStringList rozdily;
    if (a.size() != b.size())
        rozdily << QStringLiteral("%1 řádků proti %2").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
        bool stejne = a[i].Klic == b[i].Klic && a[i].Objemy.size() == b[i].Objemy.size();
        for (qsizetype j = 0; stejne && j < a[i].Objemy.size(); ++j)
            stejne = std::abs(a[i].Objemy[j] - b[i].Objemy[j]) <= tolerance;
        if (!stejne) {
            QStringList va, vb;
            for (double v : a[i].Objemy)
                va << QString::number(v);
            for (double v : b[i].Objemy)
                vb << QString::number(v);
            rozdily << a[i].Klic + QLatin1Char(' ') + va.join(QLatin1Char(',')) + QStringLiteral("  /  ") + b[i].Klic +
                           QLatin1Char(' ') + vb.join(QLatin1Char(','));
        }
    }
    return rozdily;
}

qsizetype Sloupec(const melvoj::TPxTable& t, const QString& jmeno)
{
    for (qsizetype i = 0; i < t.columns.size(); ++i)
        if (t.columns[i].compare(jmeno, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The storeys of a set by their ID: "ODD DIL POR PSK ETAZ".
QHash<qint64, QString> Etaze(const QString& data)
{
    QHash<qint64, QString> cesta;
    const struct {
        const char* tabulka;
        const char* oznaceni;
    } urovne[] = {{"ODDELENI.DB", "ODD"}, {"DILEC.DB", "DIL"}, {"POROST.DB", "POR"}, {"PS.DB", "PSK"}, {"ETAZ.DB", "ETAZ"}};
    QHash<qint64, QString> nadrazene;
    for (const auto& u : urovne) {
        const melvoj::TPxTable t = melvoj::ReadWithPxlib(data, QLatin1String(u.tabulka));
        EXPECT_TRUE(t.opened) << u.tabulka;
        QHash<qint64, QString> tyto;
        for (const auto& r : t.rows) {
            const QString rodic = nadrazene.value(r[Sloupec(t, QStringLiteral("VAZBA"))].toLongLong());
            tyto.insert(r[Sloupec(t, QStringLiteral("ID"))].toLongLong(),
                        rodic + QLatin1Char(' ') + r[Sloupec(t, QLatin1String(u.oznaceni))].toString().trimmed());
        }
        nadrazene = tyto;
    }
    return nadrazene;
}

// The columns of a table that the exchange carries, and of them the
// volumes in whole cubic metres (compared within one of the unit's
// rounding under bark). An empty number is 0, as the savers write it.
struct TSloupce {
    QString Tabulka;
    QStringList Hodnoty;
    QStringList Objemy;
    // The columns a row of that kind of proposal does not carry (the file
    // has no thinning percentage and no thinning volume per hectare).
    std::function<QStringList(const QString& druh)> Bez = [](const QString&) { return QStringList(); };
};

const TSloupce kDrevina{QStringLiteral("DREVINA.DB"),
                        {QStringLiteral("DR_ZKR"), QStringLiteral("ZAST"), QStringLiteral("TLOUSTKA"), QStringLiteral("VYSKA"),
                         QStringLiteral("BON_A"), QStringLiteral("PROC_SOUS"), QStringLiteral("DR_KVAL"),
                         QStringLiteral("PLOCHA_DREVINY"), QStringLiteral("IMISE")},
                        {QStringLiteral("DR_ZAS_HA"), QStringLiteral("DR_ZAS_CELK")}};
const TSloupce kNavrh{QStringLiteral("NAVRH.DB"),
                      {QStringLiteral("N_Druh_vykonu"), QStringLiteral("N_Zkratka_dreviny"), QStringLiteral("N_Nalehavost"),
                       QStringLiteral("N_Plocha"), QStringLiteral("N_Procento"), QStringLiteral("Pocet_Zasahu"),
                       QStringLiteral("Duvod"), QStringLiteral("Druh")},
                      {QStringLiteral("N_Objem"), QStringLiteral("N_ObjemHa")},
                      [](const QString& druh) {
                          return druh == QLatin1String("11") ? QStringList{QStringLiteral("N_Procento"), QStringLiteral("N_ObjemHa")}
                                                             : QStringList();
                      }};

// An urgency in the exchange's own code: the stored codes 0, 2, 3 and 5 are
// "0" there, 1 and 4 "1".
QString NalehavostVeVymene(const QString& kod)
{
    if (kod.isEmpty())
        return kod;
    return kod == QLatin1String("1") || kod == QLatin1String("4") ? QStringLiteral("1") : QStringLiteral("0");
}

// The rows of a table in storey and ID order.
QList<TRadek> Radky(const QString& data, const TSloupce& sloupce)
{
    const QHash<qint64, QString> etaze = Etaze(data);
    const melvoj::TPxTable t = melvoj::ReadWithPxlib(data, sloupce.Tabulka);
    EXPECT_TRUE(t.opened) << sloupce.Tabulka.toStdString();
    struct TSerazeny {
        QString Etaz;
        qint64 Id;
        TRadek Radek;
    };
    std::vector<TSerazeny> radky;
    const qsizetype druhVykonu = Sloupec(t, QStringLiteral("N_Druh_vykonu"));
    for (const auto& r : t.rows) {
        TSerazeny s{etaze.value(r[Sloupec(t, QStringLiteral("VAZBA"))].toLongLong(), QStringLiteral("?")),
                    r[Sloupec(t, QStringLiteral("ID"))].toLongLong(),
                    {}};
        const QStringList bez = sloupce.Bez(druhVykonu < 0 ? QString() : r[druhVykonu].toString());
        const auto text = [&](const QString& jmeno) {
            static const QStringList kTexty{QStringLiteral("DR_ZKR"), QStringLiteral("IMISE"), QStringLiteral("N_Zkratka_dreviny"),
                                            QStringLiteral("N_Nalehavost"), QStringLiteral("Duvod"), QStringLiteral("Druh")};
            const QVariant v = r[Sloupec(t, jmeno)];
            if (!v.isValid() || v.isNull())
                return kTexty.contains(jmeno) ? QString() : QStringLiteral("0");
            return v.toString().trimmed();
        };
        QStringList casti{s.Etaz};
        for (const QString& jmeno : sloupce.Hodnoty) {
            if (bez.contains(jmeno))
                continue;
            QString hodnota = text(jmeno);
            if (jmeno == QLatin1String("N_Nalehavost"))
                hodnota = NalehavostVeVymene(hodnota);
            casti << jmeno + QLatin1Char('=') + hodnota;
        }
        for (const QString& jmeno : sloupce.Objemy)
            s.Radek.Objemy << (bez.contains(jmeno) ? 0.0 : text(jmeno).toDouble());
        s.Radek.Klic = casti.join(QLatin1Char(' '));
        radky.push_back(s);
    }
    std::stable_sort(radky.begin(), radky.end(), [](const TSerazeny& a, const TSerazeny& b) {
        return a.Etaz != b.Etaz ? a.Etaz < b.Etaz : a.Id < b.Id;
    });
    QList<TRadek> vysledek;
    for (const TSerazeny& s : radky)
        vysledek << s.Radek;
    return vysledek;
}

// Sorvek in a folder of programs of its own (it writes its settings
// there), beside the sample code lists: table 1's row "Cel" after its
// calculation, its columns `sloupce` (stock, regeneration and thinning
// fellings unless told).
QString Tabulka1(const QString& data, const QString& koren, const QStringList& volby = {},
                 const QStringList& sloupce = {QStringLiteral("Zasoba"), QStringLiteral("Tez_Mytni"), QStringLiteral("Tez_Predmyt")})
{
    const QString bin = QDir(koren).filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString sorvek = QDir(bin).filePath(QStringLiteral("sorvek"));
    const QString puvodni = QStringLiteral(VARDO_BIN_DIR) + QStringLiteral("/sorvek");
    if (!QFileInfo::exists(sorvek) && ::link(QFile::encodeName(puvodni).constData(), QFile::encodeName(sorvek).constData()) != 0)
        EXPECT_TRUE(QFile::copy(puvodni, sorvek));
    QFile::link(kVzorky + QStringLiteral("/CISELNIK"), QDir(bin).filePath(QStringLiteral("CISELNIK")));
    QProcess p;
    p.start(sorvek, QStringList{QStringLiteral("--batch"), data, QStringLiteral("--program"), bin, QStringLiteral("--vypocet"),
                                QStringLiteral("--bez-xls"), QStringLiteral("--bez-rtf")} +
                        volby);
    EXPECT_TRUE(p.waitForFinished(180000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const melvoj::TPxTable t = melvoj::ReadWithPxlib(QDir(data).filePath(QStringLiteral("Tabulky")), QStringLiteral("TABULKA1.DB"));
    for (const auto& r : t.rows)
        if (r[Sloupec(t, QStringLiteral("Kateg"))].toString().trimmed() == QLatin1String("Cel")) {
            QStringList hodnoty;
            for (const QString& sloupec : sloupce)
                hodnoty << sloupec + QLatin1Char(' ') +
                               (Sloupec(t, sloupec) < 0 ? QStringLiteral("?") : r[size_t(Sloupec(t, sloupec))].toString());
            return hodnoty.join(QLatin1Char(' '));
        }
    return QStringLiteral("no row Cel");
}

// The sample exported (`volby`: the export's), imported into the empty
// template set (`volbyImportu`); the imported unit's directory.
struct TTamAZpet {
    TCelek Vzorek;
    TCelek Prazdny{true};
    QString Xml;
    TBeh Import;
    TTamAZpet(const QStringList& volby, const QStringList& volbyImportu)
    {
        const TBeh vyvoz = Spust(QStringList{QStringLiteral("--export-xml"), Vzorek.Adresar, Vzorek.Cil()} + volby + Ciselnik());
        EXPECT_EQ(vyvoz.Kod, 0) << vyvoz.Chyby.toStdString();
        Xml = vyvoz.Vystup.trimmed();
        Import = Spust(QStringList{QStringLiteral("--import-xml"), Xml, Prazdny.Adresar} + volbyImportu + Ciselnik());
        EXPECT_EQ(Import.Kod, 0) << Import.Chyby.toStdString();
    }
};

TEST(ImportXml, ZasobyATezbyTamAZpetDavajiTabulkyVzorku)
{
    const TTamAZpet t({}, {});
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(t.Import.Vystup.trimmed(), QStringLiteral("Načtení ze souboru \"%1\" provedeno. Výměnný formát nenese procento "
                                                        "výchovy, způsob zadání těžeb ani vlastní kódy naléhavosti (jen jejich "
                                                        "kódy formátu); ty nebyly načteny. Zásoby a objemy těžeb souboru "
                                                        "vzaty jako odkorněné (bez kůry).")
                                             .arg(QFileInfo(t.Xml).fileName()));
    // Spruce of 1a1 as the file writes it: 852 m3 over bark, 775 under.
    EXPECT_TRUE(Obsah(t.Xml).contains(" DR_ZAS_CEL=\"775\" ")) << Obsah(t.Xml).left(3000).constData();

    // Every species row and every proposal, the cleaning and the
    // afforestation of kind 5 among them.
    const QList<TRadek> navrhy = Radky(t.Vzorek.Adresar, kNavrh);
    EXPECT_EQ(navrhy.size(), 71);
    for (const TSloupce* sloupce : {&kDrevina, &kNavrh})
        EXPECT_EQ(Rozdily(Radky(t.Vzorek.Adresar, *sloupce), Radky(t.Prazdny.Adresar, *sloupce), 1).join('\n').toStdString(), "")
            << sloupce->Tabulka.toStdString();


    // Exported again: the same file, stocks and fellings alike; only the
    // table stock, which the import computes for each species row (the
    // sample stores none), is new.
    const TBeh znovu = Spust(QStringList{QStringLiteral("--export-xml"), t.Prazdny.Adresar, t.Prazdny.Cil()} + Ciselnik());
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby.toStdString();
    const QStringList prvni = BezTabulkoveZasoby(t.Xml), druhy = BezTabulkoveZasoby(znovu.Vystup.trimmed());
    ASSERT_EQ(druhy.size(), prvni.size());
    for (qsizetype i = 0; i < prvni.size(); ++i)
        EXPECT_EQ(druhy[i].toStdString(), prvni[i].toStdString()) << "řádek " << i + 1;

    // Sorvek last: its calculation writes the unit's etat into the header.
    EXPECT_EQ(Tabulka1(t.Prazdny.Adresar, t.Prazdny.Koren.path()).toStdString(), "Zasoba 50661 Tez_Mytni 2265 Tez_Predmyt 747");
}

TEST(ImportXml, SouborSKurouSeCteSKurou)
{
    // Written over bark and read so: every volume comes back exactly.
    const TTamAZpet t({QStringLiteral("--s-kurou")}, {QStringLiteral("--s-kurou")});
    ASSERT_FALSE(HasFailure());
    EXPECT_TRUE(t.Import.Vystup.trimmed().endsWith(QStringLiteral("Zásoby a objemy těžeb souboru vzaty jako s kůrou.")))
        << t.Import.Vystup.toStdString();
    EXPECT_TRUE(Obsah(t.Xml).contains(" DR_ZAS_CEL=\"852\" "));
    for (const TSloupce* sloupce : {&kDrevina, &kNavrh})
        EXPECT_EQ(Rozdily(Radky(t.Vzorek.Adresar, *sloupce), Radky(t.Prazdny.Adresar, *sloupce), 0).join('\n').toStdString(), "")
            << sloupce->Tabulka.toStdString();
}

// lhcinfo's owners of a set: kind, code and name of each.
QStringList Majitele(const QString& data)
{
    QProcess p;
    p.start(QStringLiteral(VARDO_BIN_DIR) + QStringLiteral("/lhcinfo"),
            QStringList{QStringLiteral("--majitele")} + Ciselnik() + QStringList{data});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList majitele;
    for (const QString& radek : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (radek.startsWith(QLatin1String("Majitel\t")))
            majitele << radek.section(QLatin1Char('\t'), 1, 3);
    return majitele;
}

// The unit's header values and the stands' organisational unit and forest
// region, one line each.
QStringList HlavickaAPorosty(const QString& data)
{
    QStringList hodnoty;
    ProjdiCelek(data, [&](forest::TObecnyLesniPrvek& e) {
        QStringList jmena;
        if (e.Is<forest::TLHC>())
            jmena = QStringList{QStringLiteral("LHC_KOD"), QStringLiteral("ETAT"), QStringLiteral("TEZ_PROC"), QStringLiteral("NOR_PAS"),
                                QStringLiteral("LHC_PN_PRO"), QStringLiteral("LHP_LIC"), QStringLiteral("LHP_Z_OD"), QStringLiteral("LHP_Z_DO")};
        else if (e.Is<forest::TPorost>())
            jmena = QStringList{QStringLiteral("POR"), QStringLiteral("MAJ_DRUH"), QStringLiteral("ORG_UROVEN"), QStringLiteral("LES_OBL")};
        QStringList radek;
        for (const QString& jmeno : jmena)
            radek << jmeno + QLatin1Char('=') + e.GetPropertyAsString(jmeno).trimmed();
        if (!radek.isEmpty())
            hodnoty << radek.join(QLatin1Char(' '));
    });
    return hodnoty;
}

// The unit's header, its owners and the stands' site data go through the
// exchange and come back: the same owners, table 1's owner columns as the
// sample's, and a second export that is the first.
TEST(ImportXml, HlavickaMajiteleAUdajePorostuTamAZpet)
{
    const TTamAZpet t({}, {});
    ASSERT_FALSE(HasFailure());
    const QStringList vzorek = HlavickaAPorosty(t.Vzorek.Adresar);
    ASSERT_TRUE(vzorek.first().contains(QStringLiteral(" ETAT=5620 TEZ_PROC=18 NOR_PAS=12 LHC_PN_PRO=3 "))) << vzorek.first().toStdString();
    EXPECT_EQ(HlavickaAPorosty(t.Prazdny.Adresar), vzorek);
    const QStringList majitele = Majitele(t.Vzorek.Adresar);
    EXPECT_EQ(majitele.size(), 5);
    EXPECT_EQ(Majitele(t.Prazdny.Adresar), majitele);
    // A copy of the template set, whose code lists hold no owner: each is
    // added with its kind and name.
    QTemporaryDir sablona;
    for (const char* adresar : {"ZDROJ", "PHS"})
        Kopiruj(kVzorky + QStringLiteral("/PRAZDDATA/") + QLatin1String(adresar), sablona.filePath(QLatin1String(adresar)));
    ASSERT_TRUE(melvoj::ReadWithPxlib(sablona.filePath(QStringLiteral("PHS")), QStringLiteral("MAJETKY.DB")).rows.empty());
    const TBeh doSablony = Spust(QStringList{QStringLiteral("--import-xml"), t.Xml, sablona.filePath(QStringLiteral("ZDROJ"))} + Ciselnik());
    ASSERT_EQ(doSablony.Kod, 0) << doSablony.Chyby.toStdString();
    EXPECT_EQ(Majitele(sablona.filePath(QStringLiteral("ZDROJ"))), majitele);

    const TBeh znovu = Spust(QStringList{QStringLiteral("--export-xml"), t.Prazdny.Adresar, t.Prazdny.Cil()} + Ciselnik());
    ASSERT_EQ(znovu.Kod, 0) << znovu.Chyby.toStdString();
    const QStringList prvni = QString::fromLatin1(Obsah(t.Xml)).split(QLatin1Char('\n'));
    const QStringList druhy = QString::fromLatin1(Obsah(znovu.Vystup.trimmed())).split(QLatin1Char('\n'));
    ASSERT_EQ(druhy.size(), prvni.size());
    for (qsizetype i = 0; i < prvni.size(); ++i)
        EXPECT_EQ(druhy[i].toStdString(), prvni[i].toStdString()) << "řádek " << i + 1;

    // Sorvek last: its calculation writes the unit's etat into the header.
    EXPECT_EQ(Tabulka1(t.Prazdny.Adresar, t.Prazdny.Koren.path(), {}, {QStringLiteral("Stat"), QStringLiteral("Prav_os")}).toStdString(),
              "Stat 67.15 Prav_os 34.6");
}

} // namespace
