/*
 * Writes the diagnostic files, with the existence of the "prumzakm" directory as the switch that
 * turns them on. Adresar answers that question for the writing methods, which return quietly when
 * it gives an empty path. The log and the average stockings are written within a single call.
 * PROBPROC.DB instead stays open in probProc_ between ZalozProbProc and ZavriProbProc, and takes
 * rows from PridejProbProc in between.
 */
#include "programs/sorvek/calculation/diagnostics.h"

#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/text/dates.h"

#include <QDateTime>
#include <QFileInfo>

namespace sorvek {

TDiagnostika::TDiagnostika(const QString& adresarProgramu, const QString& lhcKod)
    : program_(adresarProgramu), lhcKod_(lhcKod)
{
}

TDiagnostika::~TDiagnostika() = default;

// The directory is never created here. An empty program path is answered at once, so that no
// directory is looked up relative to nothing, and a plain file called "prumzakm" counts as absent.
QString TDiagnostika::Adresar() const
{
    if (program_.isEmpty())
        return {};
    const QString adresar = platform::ResolveInDir(program_, QStringLiteral("prumzakm"));
    return QFileInfo(adresar).isDir() ? adresar : QString();
}

void TDiagnostika::Cas(const QString& popis)
{
    const QString adresar = Adresar();
    if (adresar.isEmpty())
        return;
    // The lines are kept in log_ and the whole file is rewritten at each call, so the second call
    // writes two lines. A call made while the directory is absent returns before this and its line
    // is not kept.
    log_ << popis + platform::DateTimeText(QDateTime::currentDateTime());
    try {
        platform::WriteFileAtomically(platform::ResolveInDir(adresar, QStringLiteral("CasVyp.txt")),
                                      (log_.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLocal8Bit());
    } catch (const std::exception& e) {
        // The failure is rethrown as EVypocet, so a log that cannot be written ends the
        // calculation with this message.
        throw EVypocet(QStringLiteral("Soubor CasVyp.txt nelze zapsat: %1").arg(QString::fromUtf8(e.what())));
    }
}

// Must run when the averages are complete, after the walk over the compartments. The second
// argument of Bunka picks the deductive half, and degree 20 also holds the older stands, because
// the driver caps the degree there.
void TDiagnostika::UlozPrumZakm(THSDrevPrIntVek& prumery, const std::array<QString, 100>& zkratky)
{
    const QString adresar = Adresar();
    if (adresar.isEmpty())
        return;
    TPracovniTabulka t(adresar, QStringLiteral("PRUMZAKM.DB"));
    t.Text(QStringLiteral("LHC_KOD"), 6).Text(QStringLiteral("KatHS"), 10).Text(QStringLiteral("DR_ZKR"), 3);
    t.Dlouhe(QStringLiteral("DrCis")).Dlouhe(QStringLiteral("VekSt"));
    for (const char* pole : {"Plocha", "RedPlocha", "PrumZakm", "PrumZakmEt"})
        t.Cislo(QLatin1String(pole));
    t.Vytvor();
    for (const auto& blok : prumery.Bloky())
        for (int kod = 0; kod < 100; ++kod)
            for (int st = 0; st <= 20; ++st) {
                const THSDrevPrIntVek::TBunka& b = blok->Bunka(kod, true, st);
                // A block has 2100 cells, 100 codes by 21 degrees; those without an area give no
                // row.
                if (b.Plocha <= 0)
                    continue;
                t.Radek([&](platform::db::TTable& r) {
                    NastavText(r, "LHC_KOD", lhcKod_);
                    NastavText(r, "KatHS", blok->Hs);
                    NastavText(r, "DR_ZKR", zkratky[size_t(kod)]);
                    NastavCele(r, "DrCis", kod);
                    NastavCele(r, "VekSt", st);
                    Nastav(r, "Plocha", b.Plocha);
                    Nastav(r, "RedPlocha", b.RedPlocha);
                    Nastav(r, "PrumZakm", b.PrumZakm);
                    Nastav(r, "PrumZakmEt", b.PrumZakmEt);
                });
            }
    t.Zavri();
}

// Whether the table exists is decided here, before the walk. ZapisujeProbProc reports it, and the
// driver prepares row data only when it is true.
void TDiagnostika::ZalozProbProc()
{
    const QString adresar = Adresar();
    if (adresar.isEmpty())
        return;
    probProc_ = std::make_unique<TPracovniTabulka>(adresar, QStringLiteral("PROBPROC.DB"));
    TPracovniTabulka& t = *probProc_;
    t.Text(QStringLiteral("LHC_KOD"), 6).Dlouhe(QStringLiteral("ODD")).Text(QStringLiteral("DIL"), 1);
    t.Text(QStringLiteral("POR"), 1).Text(QStringLiteral("PSK"), 15).Text(QStringLiteral("ETAZ"), 3);
    t.Text(QStringLiteral("Kat"), 3).Dlouhe(QStringLiteral("ZvlSt")).Text(QStringLiteral("EtKat"), 6);
    t.Text(QStringLiteral("OdvEtatu"), 4).Text(QStringLiteral("HS"), 4).Dlouhe(QStringLiteral("U"));
    t.Dlouhe(QStringLiteral("O")).Dlouhe(QStringLiteral("VEK")).Dlouhe(QStringLiteral("VEK_ST"));
    t.Cislo(QStringLiteral("ETAZ_PP")).Text(QStringLiteral("DR_ZKR"), 3).Text(QStringLiteral("DR_SPOL"), 3);
    t.Dlouhe(QStringLiteral("BONITA"));
    for (const char* pole : {"PRUM_ZAKM", "PRUM_ZAK_E", "ETAZ_ZAKM", "PSK_ZAKM", "DR_ZAS_CEL", "DR_TO", "PROB_PROC", "VYSLEDEK"})
        t.Cislo(QLatin1String(pole));
    t.Vytvor();
}

void TDiagnostika::PridejProbProc(const TRadekProbirky& p)
{
    // The directory is asked for each row; a table it had no directory for
    // when phase 2 began gets no rows.
    if (!probProc_ || Adresar().isEmpty())
        return;
    probProc_->Radek([&](platform::db::TTable& r) {
        NastavText(r, "LHC_KOD", lhcKod_);
        NastavCele(r, "ODD", p.Odd);
        NastavText(r, "DIL", p.Dil);
        NastavText(r, "POR", p.Por);
        NastavText(r, "PSK", p.Psk);
        NastavText(r, "ETAZ", p.Etaz);
        NastavText(r, "Kat", p.Kat);
        NastavCele(r, "ZvlSt", p.ZvlSt);
        NastavText(r, "EtKat", p.EtKat);
        NastavText(r, "OdvEtatu", p.Deduktivni ? QStringLiteral("Ded") : QStringLiteral("Ind"));
        NastavText(r, "HS", p.Hs);
        NastavCele(r, "U", p.U);
        NastavCele(r, "O", p.O);
        NastavCele(r, "VEK", p.Vek);
        NastavCele(r, "VEK_ST", p.VekSt);
        Nastav(r, "ETAZ_PP", p.EtazPP);
        NastavText(r, "DR_ZKR", p.DrZkr);
        NastavText(r, "DR_SPOL", p.DrSpol);
        NastavCele(r, "BONITA", p.Bonita);
        Nastav(r, "PRUM_ZAKM", p.PrumZakm);
        Nastav(r, "ETAZ_ZAKM", p.EtazZakm);
        Nastav(r, "PSK_ZAKM", p.PskZakm);
        Nastav(r, "DR_ZAS_CEL", p.Zasoba);
        Nastav(r, "DR_TO", p.ObnovniTezba);
        // The percentage is the result over the volume: 15 of 200 gives 7.5. With no volume the
        // field is left unset, which avoids a division by zero.
        if (p.Zasoba > 0)
            Nastav(r, "PROB_PROC", p.Vysledek / p.Zasoba * 100);
        Nastav(r, "VYSLEDEK", p.Vysledek);
    });
}

// May be called without a table. After the reset ZapisujeProbProc is false and PridejProbProc does
// nothing, so it has to follow the last row.
void TDiagnostika::ZavriProbProc()
{
    if (probProc_)
        probProc_->Zavri();
    probProc_.reset();
}

} // namespace sorvek
