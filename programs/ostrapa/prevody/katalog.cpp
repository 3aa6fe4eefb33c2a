/*
 * Holds the fixed table of conversions and turns an entry into a transfer ready to run. A caller
 * looks an entry up by name and passes it to PripravPrevod, which copies the source kinds and
 * target generation and derives the remaining switches from the optional export, import, selection
 * and server parts. The entry itself stays unchanged and can be used again. Directories and
 * program settings have to be filled in afterwards.
 */
#include "programs/ostrapa/prevody/katalog.h"

#include "programs/ostrapa/prevody/server.h"
#include "forest/model/korekce.h"
#include "forest/model/unittree.h"

#include <map>

namespace ostrapa {

// The map is built on the first call and lives until the program ends, so the returned pointer may
// be kept. Names must match exactly, letter case included.
const TDruhPrevodu* NajdiPrevod(const QString& nazev)
{
    using namespace forest;
    // The entries are positional: least argument count, more allowed, source kinds, target
    // generation, closing text, then export, import, selection and server. A field inserted in the
    // middle of TDruhPrevodu would shift them. "vyber" shows why the nullopt fillers are needed:
    // they step over export and import to reach the selection flag. Generation 0 is used by the
    // entries that write no Paradox target: exports, server targets, checks and the cadastre
    // conversions.
    static const std::map<QString, TDruhPrevodu> k{
        {QStringLiteral("97do98"), {2, false, {kZdrojParadox97}, 2, "Operace provedena"}},
        {QStringLiteral("98do97"), {2, false, {kZdrojParadox98}, 1, "Operace provedena"}},
        {QStringLiteral("znovu"), {2, false, {kZdrojParadox98}, 2, "Z zevlu do zevlu načti další LT ukončeno."}},
        {QStringLiteral("tlh"), {3, true, {kZdrojParadox98}, 2, "Načtení popisů porostů z TLH textů provedeno"}},
        {QStringLiteral("export97"), {1, false, {kZdrojParadox97}, 0, "Standard exportován", TDruhExportu::Plava97}},
        {QStringLiteral("export98z97"),
         {1, false, {kZdrojParadox97}, 0, "Zevlu 97 exportován standard 99 ", TDruhExportu::Plava98Z97}},
        {QStringLiteral("export98"), {1, false, {kZdrojParadox98}, 0, "Standard 98 exportován", TDruhExportu::Plava98}},
        {QStringLiteral("export2000"), {1, false, {kZdrojParadox98}, 0, "Standard 2000 exportován", TDruhExportu::Plava2000}},
        {QStringLiteral("export-gmb"),
         {1, false, {kZdrojParadox98}, 0, "Standard 98 pro GMB exportován", TDruhExportu::Plava98Gmb}},
        {QStringLiteral("upravy"), {2, false, {kZdrojParadox98}, 2, "Z zevlu 2000 do zevlu 2000 ukončeno."}},
        {QStringLiteral("p0110"), {3, false, {kZdrojParadox98}, 2, "Z zevlu98 do zevlu98 nacteni P0110 ukončeno."}},
        {QStringLiteral("p0135"), {3, false, {kZdrojParadox98}, 2, "Z zevlu98 do zevlu98 nacteni P0135 ukončeno."}},
        {QStringLiteral("p0110-upravy"), {3, false, {kZdrojParadox98}, 2, "Z zevlu 2000 do zevlu 2000 ukončeno."}},
        {QStringLiteral("podminka"), {2, false, {kZdrojParadox98}, 2, "Z zevlu98 do zevlu98 podle podminek ukončeno."}},
        {QStringLiteral("mzd"), {2, false, {kZdrojParadox98}, 2, "Doplnění MZD ukončeno."}},
        {QStringLiteral("probirky"), {2, false, {kZdrojParadox98}, 2, "Z zevlu do zevlu Doplň probírky ukončeno."}},
        {QStringLiteral("hs"), {2, false, {kZdrojParadox98}, 2, "Z zevlu98 do zevlu98 ukončeno."}},
        {QStringLiteral("texty"), {3, false, {kZdrojParadox98}, 2, "Z zevlu do zevlu TV dle Tamsay ukončeno."}},
        {QStringLiteral("vyber"), {2, false, {kZdrojParadox98}, 2, "", std::nullopt, std::nullopt, true}},
        {QStringLiteral("vyber-mzd"),
         {3, false, {kZdrojParadox98}, 2, "Z zevlu98 do zevlu98 výběr pro vládní nařízení ukončen.", std::nullopt, std::nullopt, true}},
        {QStringLiteral("vyber-dreviny"),
         {3, false, {kZdrojParadox98}, 2, "Z zevlu98 do zevlu98 výběr pro vládní nařízení ukončen.", std::nullopt, std::nullopt, true}},
        {QStringLiteral("lhp160-97"), {2, true, {kZdrojLHP160}, 1, "Operace z věty LHP 160 do zevlu 97 provedena"}},
        {QStringLiteral("lhp160-98"), {2, true, {kZdrojLHP160}, 2, "Operace z věty LHP 160 do zevlu 98 provedena"}},
        {QStringLiteral("rozdeleni"), {3, false, {kZdrojParadox98}, 2, "Z zevlu do zevlu Změna rozdělení ukončeno."}},
        {QStringLiteral("rozdeleni-porostu"), {3, false, {kZdrojParadox98}, 2, "Z zevlu do zevlu Změna rozdělení ukončeno."}},
        {QStringLiteral("hodnoty"), {3, false, {kZdrojParadox98}, 2, "Z zevlu do zevlu načtení hodnot ukončeno."}},
        {QStringLiteral("katastr6"), {1, false, {}, 0, ""}},
        {QStringLiteral("katastr6-p0110"), {1, false, {}, 0, ""}},
        {QStringLiteral("rzm-98"), {3, false, {kZdrojOracleLHP}, 2, "Operace provedena "}},
        {QStringLiteral("97-rzm"), {1, false, {kZdrojParadox97}, 0, "Operace provedena", std::nullopt, std::nullopt, false, "LHP"}},
        {QStringLiteral("plava97-rzm"),
         {1, false, {kZdrojFST97, kZdrojFST98}, 0, "Operace provedena", std::nullopt, TImport{}, false, "LHP"}},
        {QStringLiteral("plava98-rzm"), {1, false, {kZdrojFST98}, 0, "Operace provedena", std::nullopt, TImport{}, false, "LHP"}},
        {QStringLiteral("plava2000-gmb"),
         {1, false, {kZdrojFST2000}, 0, "Operace provedena", std::nullopt, TImport{false, "Do GMB oddeleni "}, false, "GMB"}},
        {QStringLiteral("lhp160-rzm"), {1, true, {kZdrojLHP160}, 0, "Operace provedena", std::nullopt, std::nullopt, false, "LHP"}},
        {QStringLiteral("kontrola-plava"), {1, false, {}, 0, "Operace provedena"}},
        {QStringLiteral("kontrola-lhp160"), {1, true, {}, 0, "Kontrola provedena"}},
        {QStringLiteral("porovnej"), {2, false, {kZdrojParadox98}, 0, "Kontrola rozdílů provedena"}},
        {QStringLiteral("plava97"), {2, false, {kZdrojFST97, kZdrojFST98}, 1, "Operace provedena", std::nullopt, TImport{}}},
        {QStringLiteral("plava98"), {2, false, {kZdrojFST98}, 2, "Operace provedena", std::nullopt, TImport{}}},
        {QStringLiteral("plava2000"),
         {2, false, {kZdrojFST2000}, 2, "Import ze standardu 2000 proveden.", std::nullopt, TImport{true, "Do GMB oddeleni "}}},
    };
    const auto d = k.find(nazev);
    return d == k.end() ? nullptr : &d->second;
}

// Fields not set here keep the defaults of TPrevod.
TPrevod PripravPrevod(const TDruhPrevodu& d)
{
    TPrevod p;
    p.DruhyZdroje = d.DruhyZdroje;
    p.GeneraceCile = d.GeneraceCile;
    // Only the selections leave out empty compartments; the other conversions store them as they
    // come.
    p.VynechatPrazdna = d.Vyber;
    // The source list must be exactly the 97 Paradox set and the target generation 2. In the
    // present table that holds for "97do98" alone; "export97" reads the same source but has
    // generation 0.
    p.DotazNaKuru = d.DruhyZdroje == QList<int>{forest::kZdrojParadox97} && d.GeneraceCile == 2 && !d.Export;
    if (d.Server) {
        p.UlozitCiselniky = false; // the server's code lists are its own
        // The flag is true for "GMB" and false for any other server name, which in the table means
        // "LHP".
        NastavCilServer(p, QLatin1String(d.Server) == QLatin1String("GMB"));
    }
    // For example, "plava98" takes the defaults of TImport, so its target is not added to and the
    // progress text is "Ulozeno oddeleni ", while "plava2000" sets DoplnitCil and reports "Do GMB
    // oddeleni ".
    if (d.Import) {
        p.DoplnitCil = d.Import->DoplnitCil;
        p.UlozitCiselniky = true;
        p.KlicZdroje = QStringLiteral("IS_VKT");
        p.PredponaZdroje.clear();
        p.TextUlozeni = QString::fromUtf8(d.Import->TextUlozeni);
        // A transfer has one step, so a caller that assigns Krok after this drops the
        // recomputation of the stocks.
        p.Krok = PrepoctiZasobyOddeleni;
    }
    return p;
}

// Has the signature of a transfer step. It reports no error and returns true, so it does not stop
// a run; the message parameter is left untouched.
bool PrepoctiZasobyOddeleni(forest::TOddeleni& odd, QString&)
{
    forest::PrepoctiTabulkoveZasobyRekurz(odd);
    return true;
}

} // namespace ostrapa
