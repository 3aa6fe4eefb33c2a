/*
 * Loads the growth tables into a fixed array and interpolates stand stock from it. The array is
 * addressed by table, site class, age row and column of the earlier age, with -1 marking an empty
 * cell. Filling has a set order: Vyprazdni, then Vloz for each record, then Dokonci, after which
 * the queries may be used. NactiRustoveTabulky runs this sequence on RustTab.DB and leaves the
 * tables empty when it fails.
 */
#include "programs/tezprocenta/rustovetabulky.h"

#include "platform/db/table.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <exception>

namespace tezprocenta {

void TRustoveTabulky::Vyprazdni()
{
    // Fills the four-dimensional array as one flat run of doubles. The site index limits below
    // start reversed, highest at 0 and lowest at 100, so that the first Vloz can set both.
    std::fill(&hodnoty_[0][0][0][0], &hodnoty_[0][0][0][0] + sizeof(hodnoty_) / sizeof(double), -1.0);
    std::fill(&prvniVek_[0][0], &prvniVek_[0][0] + kTabulek * kBonitnichTrid, 0);
    std::fill(nejvyssi_, nejvyssi_ + kTabulek, 0);
    std::fill(nejnizsi_, nejnizsi_ + kTabulek, 100);
}

// The four index functions return positions from 1, and their clamps send values beyond either end
// to the edge position.
int TRustoveTabulky::VekovyRadek(int vek) { return std::clamp(vek / 10, 1, kVekovychRadku); }
// Lands on the odd columns of the five-year grid: age 30 gives column 5 here and in
// PetiletySloupec, while 35 gives 5 here and 6 there.
int TRustoveTabulky::DesetiletySloupec(int vekPred) { return std::clamp(2 * (vekPred / 10) - 1, 1, kSloupcu); }
int TRustoveTabulky::PetiletySloupec(int vekPred) { return std::clamp(vekPred / 5 - 1, 1, kSloupcu); }
// Two neighbouring site indexes share a class: 24 and 25 both give 7.
int TRustoveTabulky::BonitniTrida(int bonita) { return std::clamp(bonita / 2 - 5, 1, kBonitnichTrid); }

void TRustoveTabulky::Vloz(int tabulka, int bonita, int vek, int vekPred, double zHrH)
{
    // Also drops records of species without a table, for which TabulkaSkupiny returns -1.
    if (vekPred <= 0 || tabulka < 0 || tabulka >= kTabulek)
        return;
    nejvyssi_[tabulka] = std::max(nejvyssi_[tabulka], bonita);
    nejnizsi_[tabulka] = std::min(nejnizsi_[tabulka], bonita);
    // A second record that falls into the same cell overwrites the first.
    hodnoty_[tabulka][BonitniTrida(bonita) - 1][VekovyRadek(vek) - 1][PetiletySloupec(vekPred) - 1] = zHrH;
}

// Finds for each table and class the lowest age row holding any value and stores its age in years,
// or 0 if there is none. The break leaves just the column loop; the condition on prvniVek_ ends
// the row loop.
void TRustoveTabulky::Dokonci()
{
    for (int t = 0; t < kTabulek; ++t)
        for (int k = 1; k <= kBonitnichTrid; ++k) {
            prvniVek_[t][k - 1] = 0;
            for (int r = 1; r <= kVekovychRadku && prvniVek_[t][k - 1] == 0; ++r)
                for (int c = 1; c <= kSloupcu; ++c)
                    if (Hodnota(t, k, r, c) > -1) {
                        prvniVek_[t][k - 1] = 10 * r;
                        break;
                    }
        }
}

// Moves the site index into the range actually loaded for this table, so that a stand beyond it
// uses the nearest loaded site index.
int TRustoveTabulky::Trida(int tabulka, int bonita) const
{
    if (bonita > nejvyssi_[tabulka])
        bonita = nejvyssi_[tabulka];
    if (bonita < nejnizsi_[tabulka])
        bonita = nejnizsi_[tabulka];
    return BonitniTrida(bonita);
}

double TRustoveTabulky::Interpoluj(double a, double b, double od, double po, double x)
{
    // The order matters: a missing start becomes 0 first, then a missing end copies the start.
    // With both missing the result is 0.
    if (a == -1)
        a = 0;
    if (b == -1)
        b = a;
    // This also avoids dividing by zero, because callers pass equal bounds when both positions are
    // the same cell.
    if (b == a)
        return a;
    return a + (b - a) / (po - od) * (x - od);
}

double TRustoveTabulky::ZasobaZRustoveTabulky(int tabulka, int bonita, int vek, int vekPred) const
{
    if (bonita == 0 || tabulka < 0 || tabulka >= kTabulek)
        return 0;
    const int r1 = VekovyRadek(vek);
    const int r2 = VekovyRadek(vek + 10);
    const int c1 = DesetiletySloupec(vekPred);
    // At the edge rows r1 and r2 can coincide. Keeping the column too makes both reads hit one
    // cell; otherwise two different values would meet with od equal to po.
    const int c2 = r2 == r1 ? c1 : DesetiletySloupec(vekPred + 10);
    const int k = Trida(tabulka, bonita);
    // For age 45 and earlier age 35, unless a clamp cuts in, the cells are row 4, column 5 and row
    // 5, column 7, and the result lies halfway between them.
    return Interpoluj(Hodnota(tabulka, k, r1, c1), Hodnota(tabulka, k, r2, c2), 10.0 * r1, 10.0 * r2, vek);
}

double TRustoveTabulky::ZasobaMladehoPorostu(int tabulka, int bonita, int vekPred) const
{
    if (bonita == 0 || tabulka < 0 || tabulka >= kTabulek)
        return 0;
    const int c1 = PetiletySloupec(vekPred);
    const int c2 = PetiletySloupec(vekPred + 5);
    const int k = Trida(tabulka, bonita);
    // Stays in the first age row that has values and moves along the earlier age alone. A class
    // without values has age 0, which gives row 1 with empty cells and so a stock of 0.
    const int r = VekovyRadek(prvniVek_[tabulka][k - 1]);
    // Column c stands for the earlier age 5c + 5. At age 12 the columns are 1 and 2, for 10 and 15
    // years, and the value lies two fifths of the way.
    return Interpoluj(Hodnota(tabulka, k, r, c1), Hodnota(tabulka, k, r, c2), 5.0 * c1 + 5, 5.0 * c2 + 5, vekPred);
}

int TRustoveTabulky::PrvniVek(int tabulka, int bonita) const
{
    if (tabulka < 0 || tabulka >= kTabulek)
        return 0;
    return prvniVek_[tabulka][Trida(tabulka, bonita) - 1];
}

// Matches the whole abbreviation, ignoring case and outer spaces, so "SMP" gives -1.
int TabulkaSkupiny(const QString& zkratka)
{
    const QString z = zkratka.trimmed().toUpper();
    if (z == QLatin1String("SM"))
        return 0;
    if (z == QLatin1String("BO"))
        return 1;
    if (z == QLatin1String("DB"))
        return 2;
    if (z == QLatin1String("BK"))
        return 3;
    return -1;
}

namespace {

// The first of the column names that the table has; empty when none.
QString Sloupec(platform::db::TTable& t, std::initializer_list<const char*> jmena)
{
    // The order of the names is the order of preference when a table has more than one of them.
    for (const char* jmeno : jmena)
        if (t.FindField(QString::fromLatin1(jmeno)))
            return QString::fromLatin1(jmeno);
    return {};
}

} // namespace

bool NactiRustoveTabulky(const QString& adresarCiselniku, TRustoveTabulky& tabulky, QString& chyba)
{
    // Clearing comes first, so the early returns below leave no values from a previous load.
    tabulky.Vyprazdni();
    const QString soubor = QDir(adresarCiselniku).filePath(QStringLiteral("RustTab.DB"));
    if (!QFileInfo::exists(soubor)) {
        chyba = QStringLiteral("Chybí tabulka růstových tabulek %1.").arg(QDir::toNativeSeparators(soubor));
        return false;
    }
    try {
        platform::db::TTable t;
        t.SetDatabaseName(adresarCiselniku);
        t.SetTableName(QStringLiteral("RustTab.DB"));
        t.SetReadOnly(true);
        t.Open();
        const QString zkr = Sloupec(t, {"DR_ZKR", "DR_SKUP"});
        const QString bon = Sloupec(t, {"BONITA", "BON_A"});
        const QString vekPred = Sloupec(t, {"VEK_PRED", "VEK2"});
        const QString vek = Sloupec(t, {"VEK"});
        const QString zasoba = Sloupec(t, {"Z_HR_H"});
        if (zkr.isEmpty() || bon.isEmpty() || vekPred.isEmpty() || vek.isEmpty() || zasoba.isEmpty()) {
            chyba = QStringLiteral("Tabulce RustTab.DB chybí sloupce DR_ZKR, BONITA, VEK, VEK_PRED a Z_HR_H.");
            return false;
        }
        for (t.First(); !t.Eof(); t.Next()) {
            const int vp = int(t.FieldByName(vekPred).AsInteger());
            if (vp <= 0)
                continue;
            tabulky.Vloz(TabulkaSkupiny(t.FieldByName(zkr).AsString()), int(t.FieldByName(bon).AsInteger()),
                         int(t.FieldByName(vek).AsInteger()), vp, t.FieldByName(zasoba).AsFloat());
        }
    } catch (const std::exception& e) {
        // An error can strike midway through the records; the part already inserted is thrown
        // away.
        tabulky.Vyprazdni();
        chyba = QStringLiteral("Tabulku RustTab.DB nelze přečíst: %1").arg(QString::fromUtf8(e.what()));
        return false;
    }
    // Has to follow the last record, as it searches the filled array for the first ages.
    tabulky.Dokonci();
    return true;
}

} // namespace tezprocenta
