/*
 * Runs a command on the target inside a write batch and repeats it when it stops for missing
 * columns. The command talks to a TOpakovani wrapped round the caller's TRozhodovani, which
 * records answers and counts messages for the next run. Leaving the try block without Commit gives
 * the batch up; the remaining standard exceptions become a TVysledekPrikazu and end the loop. The
 * replay goes by order alone, so a command has to ask the same things in the same order each time
 * it runs.
 */
#include "programs/nivelka/kopie/prikaz.h"

#include "programs/nivelka/kopie/radky.h"

#include "platform/db/writebatch.h"
#include "storage/paradox98/ovr98.h"

#include <QSet>

#include <exception>
#include <variant>
#include <vector>

namespace nivelka {

namespace {

// Passes everything on to the user, and on a repeated run answers from what
// the user answered in the runs before.
class TOpakovani final : public TRozhodovani {
public:
    explicit TOpakovani(TRozhodovani& uzivatel) : uzivatel_(uzivatel) {}

    void ZacniBeh()
    {
        pozice_ = 0;
        zpravVBehu_ = 0;
    }

    void Zprava(const QString& text) override
    {
        // Messages are told apart by their number within the run, not by their text: after three
        // were shown, a repeated run passes on only its fourth.
        if (++zpravVBehu_ > zpravZobrazeno_) {
            uzivatel_.Zprava(text);
            zpravZobrazeno_ = zpravVBehu_;
        }
    }

    TOdpovedKonfliktu Konflikt(const TKonflikt& konflikt, QString& oznaceni) override
    {
        if (pozice_ < zaznam_.size()) {
            // std::get throws when the recorded answer is of the other kind; SpustPrikaz then
            // reports an error instead of using an answer to a different question.
            const auto& [odpoved, text] = std::get<TOdpovedSOznacenim>(zaznam_[pozice_++]);
            oznaceni = text;
            return odpoved;
        }
        const TOdpovedKonfliktu odpoved = uzivatel_.Konflikt(konflikt, oznaceni);
        zaznam_.emplace_back(TOdpovedSOznacenim{odpoved, oznaceni});
        ++pozice_;
        return odpoved;
    }

    bool Otazka(const QString& titulek, const QString& radek, bool vychoziAno) override
    {
        if (pozice_ < zaznam_.size())
            return std::get<bool>(zaznam_[pozice_++]);
        const bool ano = uzivatel_.Otazka(titulek, radek, vychoziAno);
        zaznam_.emplace_back(ano);
        ++pozice_;
        return ano;
    }

private:
    using TOdpovedSOznacenim = std::pair<TOdpovedKonfliktu, QString>;
    TRozhodovani& uzivatel_;
    std::vector<std::variant<TOdpovedSOznacenim, bool>> zaznam_;
    size_t pozice_ = 0;
    int zpravVBehu_ = 0;
    int zpravZobrazeno_ = 0;
};

QString Text(const std::exception& e) { return QString::fromUtf8(e.what()); }

} // namespace

TVysledekPrikazu SpustPrikaz(storage::TOvr98& kam, TRozhodovani& rozhodovani,
                             const std::function<void(TRozhodovani&)>& prikaz)
{
    TOpakovani opakovani(rozhodovani);
    QSet<QString> doplnene; // table and column, each added once
    for (;;) {
        opakovani.ZacniBeh();
        try {
            // Inside the try, so that a throw ends the batch before a handler runs; outside the
            // inner block, so that both guards have ended before Commit.
            platform::db::TWriteBatch davka(kam.Adresar());
            {
                storage::TBezUdalostiDrevin bezUdalosti(kam);
                storage::TZasobaID zasoba(kam);
                prikaz(opakovani);
            }
            davka.Commit();
            return TVysledekPrikazu::Hotovo;
        } catch (const TDoplnSloupce& d) {
            for (const auto& sloupec : d.Chybejici) {
                const QString klic = d.CilSoubor.toUpper() + QLatin1Char('.') + sloupec.Name.toUpper();
                // A column already added and still reported missing would repeat the command
                // without end.
                if (doplnene.contains(klic)) {
                    opakovani.Zprava(QStringLiteral("Sloupec %1 nelze do tabulky %2 doplnit.").arg(sloupec.Name, d.CilSoubor));
                    return TVysledekPrikazu::Chyba;
                }
                doplnene.insert(klic);
            }
            TVysledekPrikazu vysledek = TVysledekPrikazu::Hotovo;
            // The restructuring needs the table closed, and by now the batch is gone, so the new
            // columns stay even if the next run fails.
            kam.UlozAZavriTabulky();
            try {
                DoplnChybejiciSloupce(d.Chybejici, kam.Adresar(), d.CilSoubor, opakovani);
            } catch (const TKonecPrikazu&) {
                vysledek = TVysledekPrikazu::Ukonceno;
            } catch (const std::exception& e) {
                opakovani.Zprava(Text(e));
                vysledek = TVysledekPrikazu::Chyba;
            }
            // Done after a failure as well, before the result is looked at, so the caller gets the
            // module back usable.
            kam.PrejmenujDatabazi(kam.Adresar()); // the tables opened again
            if (vysledek != TVysledekPrikazu::Hotovo)
                return vysledek;
        } catch (const TKonecPrikazu&) {
            return TVysledekPrikazu::Ukonceno;
        } catch (const TBezOdpovedi&) {
            return TVysledekPrikazu::BezOdpovedi;
        } catch (const TChybnaOdpoved& e) {
            opakovani.Zprava(Text(e));
            return TVysledekPrikazu::ChybnaOdpoved;
        } catch (const std::exception& e) {
            opakovani.Zprava(Text(e));
            return TVysledekPrikazu::Chyba;
        }
    }
}

} // namespace nivelka
