// The compartment corrections as operations of TOddeleni by name, for the
// data-transfer program's scripts and the tools. Tables come as paths of
// table files, opened read-only; Boolean arguments as "True"/"False",
// "Ano"/"Ne" or "1"/"0".
#include "forest/codelists/tabulka.h"
#include "forest/model/korekce.h"
#include "forest/model/operations.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"

#include <QFileInfo>

#include <memory>

namespace forest {
namespace {

// Fills the registry of named operations with the correction functions, wrapping each in a lambda
// that turns text arguments into what the function takes. Functions without arguments and
// functions with one switch come from two static tables; those needing texts, tables or a result
// are registered one by one. Tables are opened for a single call and closed by their owning
// pointer when the lambda ends. Results go back as text, so a flag becomes "1" or "0" and the
// statistics a row of numbers.
bool Pravda(const QString& text)
{
    // Only the first letter decides for words, so "true", "Ano" and "a" are true. Digits need an
    // exact match: "1" is true, "10" is false. Empty text, which is also what a missing argument
    // yields, is false.
    const QString t = text.trimmed().toUpper();
    return t.startsWith(QLatin1Char('T')) || t.startsWith(QLatin1Char('A')) || t == QLatin1String("1");
}

// The table of the path, open for reading; nullptr for an empty path.
std::unique_ptr<TTabulka> OtevriTabulku(const QString& cesta)
{
    // Blanks alone count as an empty path too. Callers therefore test just the pointer to learn
    // whether a table was given.
    if (cesta.trimmed().isEmpty())
        return nullptr;
    // The table takes directory and file name separately: "/data/obce.db" becomes "/data" and
    // "obce.db". A relative path is resolved against the current directory of the process.
    const QFileInfo soubor(cesta);
    auto tabulka = std::make_unique<TTabulka>(soubor.absolutePath(), soubor.fileName());
    // Set before Open, so that the table is already read-only when it is opened.
    tabulka->Table().SetReadOnly(true);
    tabulka->Table().Open();
    return tabulka;
}

// Pravda reads both results back correctly, so one operation's answer can serve as the switch of
// another.
QString Ano(bool hodnota) { return hodnota ? QStringLiteral("1") : QStringLiteral("0"); }

using TKorekce = void (*)(TOddeleni&);

} // namespace

// Must run before a script asks for one of these operations by name. The strings are what scripts
// use, so renaming a function here must leave its string alone.
void InstallKorekce()
{
    // A correction that takes only the compartment and returns nothing needs just a row here; the
    // loop below registers it.
    static const std::pair<const char*, TKorekce> kBezArgumentu[] = {
        {"ZajistiDilecAPorost", ZajistiDilecAPorost},
        {"DilceDlePorostu", DilceDlePorostu},
        {"PorostyDleDilcu", PorostyDleDilcu},
        {"SrovnejDreviny", SrovnejDreviny},
        {"SetridZalesneniDleProcenta", SetridZalesneniDleProcenta},
        {"ZajistiCastiParcel", ZajistiCastiParcel},
        {"SmazSkupinyAEtazeXXX", SmazSkupinyAEtazeXXX},
        {"UberNulyVOznaceni", UberNulyVOznaceni},
        {"OznaceniSkupinZEtazi", OznaceniSkupinZEtazi},
        {"SmazZnakRovnaSe", SmazZnakRovnaSe},
        {"UpravPrevzataData", UpravPrevzataData},
        {"DoplnPoznamkyDleKategPor", DoplnPoznamkyDleKategPor},
        {"DoplnKategoriePorostu", DoplnKategoriePorostu},
        {"DoplnZvlSt", DoplnZvlSt},
        {"DoplnZvlStBezModrych", DoplnZvlStBezModrych},
        {"PridejZvlSt", PridejZvlSt},
        {"DoplnOchranuPrirody", DoplnOchranuPrirody},
        {"OdstranNuloveKodyOchrany", OdstranNuloveKodyOchrany},
        {"DoplnPLTzLT", DoplnPLTzLT},
        {"DoplnNPAZonyDleZvlSt", DoplnNPAZonyDleZvlSt},
        {"DoplnDANDleKategorie", DoplnDANDleKategorie},
        {"DoplnORPzKatastru", DoplnORPzKatastru},
        {"DoplnObmytiAObnovuDleHS", DoplnObmytiAObnovuDleHS},
        {"DoplnHospZpusobDleHS", DoplnHospZpusobDleHS},
        {"UrciHSDlePHS", UrciHSDlePHS},
        {"UpravPocatekObnovy", UpravPocatekObnovy},
        {"OpravDuvodTezby", OpravDuvodTezby},
        {"SmazProbirkyDeduktivni", SmazProbirkyDeduktivni},
        {"SmazProbirkyMimoPtaciOblasti", SmazProbirkyMimoPtaciOblasti},
        {"SmazProbirkyMimo7a56", SmazProbirkyMimo7a56},
        {"SmazProbirkyNad40", SmazProbirkyNad40},
        {"PrevedZpZadZasEtaziNaDreviny", PrevedZpZadZasEtaziNaDreviny},
        {"UpravZasobyVymladkovehoDubu", UpravZasobyVymladkovehoDubu},
        {"PrepoctiZasobyDleTabulek", PrepoctiZasobyDleTabulek},
        {"SnizZasobyZonaAB", SnizZasobyZonaAB},
        {"SnizZasobyZonaC", SnizZasobyZonaC},
        {"DoplnImiseDlePasma", DoplnImiseDlePasma},
        {"DoplnImiseDlePasma3", DoplnImiseDlePasma3},
        {"DoplnMZDDleHS", DoplnMZDDleHS},
        {"DoplnMZDDleHSBezModrych", DoplnMZDDleHSBezModrych},
        {"DoplnChybejiciMZD", DoplnChybejiciMZD},
        {"SmazNadbytecneMZD", SmazNadbytecneMZD},
        {"PrepoctiProbirkyZProcenta", PrepoctiProbirkyZProcenta},
        {"UpravTezbyCelychSkupin", UpravTezbyCelychSkupin},
        {"OpravBileKubikyTezeb", OpravBileKubikyTezeb},
        {"NavrhniProbirky", NavrhniProbirky},
        {"SpravOdkornenaData", SpravOdkornenaData},
        {"DoplnPlochuHolinDoZalesneni", DoplnPlochuHolinDoZalesneni},
        {"DoplnPlochuTezbyDoZalesneni", DoplnPlochuTezbyDoZalesneni},
        {"DoplnPlochyProbirek", DoplnPlochyProbirek},
    };
    // The init capture copies the function pointer into the lambda, because a structured binding
    // cannot portably be captured by its plain name in C++17.
    for (const auto& [jmeno, korekce] : kBezArgumentu)
        RegistrujOperaci<TOddeleni>(QString::fromLatin1(jmeno), [korekce = korekce](TOddeleni& o) { korekce(o); });

    using TBoolKorekce = void (*)(TOddeleni&, bool);
    static const std::pair<const char*, TBoolKorekce> kSPrepinacem[] = {
        {"DoplnTerenniSkupiny", DoplnTerenniSkupiny},
        {"DoplnLVS", DoplnLVS},
        {"DoplnSLTBezlesiAJine", DoplnSLTBezlesiAJine},
        {"DoplnLTBezlesiAJine", DoplnLTBezlesiAJine},
    };
    for (const auto& [jmeno, korekce] : kSPrepinacem)
        RegistrujOperaci<TOddeleni>(QString::fromLatin1(jmeno), [korekce = korekce](TOddeleni& o, const QStringList& a) {
            // QStringList::value gives an empty string when the argument is missing, so the switch
            // is then off.
            korekce(o, Pravda(a.value(0)));
        });

    RegistrujOperaci<TOddeleni>(QStringLiteral("NahradVTextech"), [](TOddeleni& o, const QStringList& a) {
        // The searched text comes first and the replacement second; a missing replacement arrives
        // as an empty string.
        NahradVTextech(o, a.value(0), a.value(1));
    });
    RegistrujOperaci<TOddeleni>(QStringLiteral("NactiTextyPorostu"), [](TOddeleni& o, const QStringList& a) {
        // With an empty path the operation quietly does nothing. The table stays open until the
        // end of the if statement, which covers the whole call.
        if (auto t = OtevriTabulku(a.value(0)))
            NactiTextyPorostu(o, *t);
    });
    RegistrujOperaci<TOddeleni>(QStringLiteral("DoplnORPzKatastru6"), [](TOddeleni& o, const QStringList& a) {
        auto katastry = OtevriTabulku(a.value(0));
        auto obce = OtevriTabulku(a.value(1));
        // Both tables are required, and with either path empty the compartment stays unchanged.
        if (katastry && obce)
            DoplnORPzKatastru6(o, *katastry, *obce);
    });
    RegistrujOperaci<TOddeleni>(QStringLiteral("PrevedKatastryDle2001"), [](TOddeleni& o, const QStringList& a) {
        if (auto t = OtevriTabulku(a.value(0)))
            PrevedKatastryDle2001(o, *t);
    });
    RegistrujOperaci<TOddeleni>(QStringLiteral("PrevedKatastry9Na6"), [](TOddeleni& o, const QStringList& a) {
        auto prevod = OtevriTabulku(a.value(0));
        auto orp = OtevriTabulku(a.value(1));
        // Only the first table is required. Without the second the function gets a null pointer,
        // and without the first the answer is "0" and no conversion is run.
        return prevod ? Ano(PrevedKatastry9Na6(o, *prevod, orp.get())) : Ano(false);
    });
    RegistrujOperaci<TOddeleni>(QStringLiteral("ObarviZadaneHodnoty"),
                                [](TOddeleni& o) { return Ano(ObarviZadaneHodnoty(o)); });
    RegistrujOperaci<TOddeleni>(QStringLiteral("StatistikaKorovychZasob"), [](TOddeleni& o) {
        QStringList cisla;
        // The numbers follow the index order of the statistics: the cases of the stock per hectare
        // first, those of the total stock from position 5. Scripts depend on that order.
        for (qint64 c : StatistikaKorovychZasob(o))
            cisla << QString::number(c);
        return cisla.join(QLatin1Char(' '));
    });
    // Registered for the general forest element, not just the compartment, so it can start at a
    // lower level. The answer is the earlier bark setting, not a sign of success.
    RegistrujOperaci<TObecnyLesniPrvek>(QStringLiteral("PrepoctiTabulkoveZasobyRekurz"),
                                        [](TObecnyLesniPrvek& p) { return Ano(PrepoctiTabulkoveZasobyRekurz(p)); });
}

} // namespace forest
