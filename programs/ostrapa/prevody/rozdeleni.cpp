/*
 * Builds the compartments of a new subdivision out of pieces of the old ones, as a table of old
 * and new designations directs. PripravRozdeleni reads, sorts and thins out the rows into a plan
 * and hooks it into the transfer through p.Dalsi and p.Zaver, so the frame asks for one new
 * compartment at a time. Postav then copies the named parts: whole stands in one mode, single
 * groups and non-forest rows in the other. Two unit objects are at work: the frame's holds the
 * compartment being built, while the plan's own one loads the old compartments.
 */
#include "programs/ostrapa/prevody/rozdeleni.h"

#include "dialogs/utils/designations.h"
#include "forest/model/elementvalues.h"
#include "forest/model/korekcepruchod.h"
#include "forest/model/landrows.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/db/table.h"
#include "unit/core/lesnicelek.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

namespace ostrapa {

namespace {

using namespace forest;

// One row of the table. NDil and NPor are filled for whole stands, Skupina and Cislo for groups;
// Cislo is text that goes into messages.
struct TRadek {
    int Odd = 0;
    QString Dil, Por, Skupina, NDil, NPor, Cislo;
    double Plocha = 0;
    int NOdd = 0;
};

QString BezMezer(QString t) { return t.remove(QLatin1Char(' ')); }

template <class T>
T* Clen(framework::TEntity* mnozina, const std::function<bool(T&)>& plati)
{
    for (int i = 0; mnozina && i < mnozina->GetCount(); ++i)
        if (auto* e = dynamic_cast<T*>(mnozina->GetElement(i)); e && plati(*e))
            return e;
    return nullptr;
}

} // namespace

// Digits and separators are picked out of the text, and a comma among them makes toInt fail, so
// 101.5 stays a group. For whole numbers over 99, 101 is Bezlesi, 500 JinyPozemek and 900 Ostatni.
// 12a gives 12 and is a group, and so is 101/1 because of the slash. cislo is written in each
// case, 0 when no whole number comes out.
TDruhRadku DruhRadku(const QString& skupina, int& cislo)
{
    QString cislice;
    for (const QChar c : skupina)
        if (c.isDigit() || c == QLatin1Char('.') || c == QLatin1Char(','))
            cislice += c == QLatin1Char('.') ? QLatin1Char(',') : c;
    bool cele = false;
    cislo = cislice.toInt(&cele);
    if (!cele || cislo <= 99 || skupina.contains(QLatin1Char('/')) || skupina.contains(QLatin1Char('\\')))
        return TDruhRadku::Skupina;
    return cislo < 500 ? TDruhRadku::Bezlesi : cislo < 900 ? TDruhRadku::JinyPozemek : TDruhRadku::Ostatni;
}

// After AlignPSK the last character decides: c becomes d, a space becomes a, and z or a digit gets
// an a appended. Empty text starts at a.
QString DalsiOznaceniSkupiny(const QString& psk)
{
    QString t = dialogs::AlignPSK(psk);
    if (t.isEmpty())
        return QStringLiteral("a");
    const QChar posledni = t.back();
    if (posledni >= QLatin1Char('a') && posledni < QLatin1Char('z'))
        t.back() = QChar(posledni.unicode() + 1);
    else if (posledni == QLatin1Char(' '))
        t.back() = QLatin1Char('a');
    else
        t += QLatin1Char('a');
    return t;
}

// The accepted rows and the position in them, shared by the closures in p.Dalsi and p.Zaver. The
// iterator Dalsi points into Nova and isn't set back, so one plan serves one run.
class TPlanRozdeleni {
public:
    QString Soubor;
    bool Porosty = false;
    std::map<int, std::vector<TRadek>> Nova; // new compartment -> accepted rows, in source order
    std::map<int, std::vector<TRadek>>::const_iterator Dalsi;
    std::unique_ptr<TLesniCelek> Zdroj; // reads the source's compartments
    QStringList Nenactene; // the messages of the source's compartments that did not load
    TOddeleni* Postav(TLesniCelek& celek, QStringList& zpravy);

private:
    void Skupina(const TRadek& r, TPorost& zdroj, TPorost& cil, QStringList& zpravy);
    void Porost(const TRadek& r, TDilec& zdroj, TDilec& cil, QStringList& zpravy);
    QString Radek(const TRadek& r) const { return QStringLiteral("V tabulce %1 na řádku č.%2").arg(Soubor, r.Cislo); }
    // The number of the old compartment held in zdroj_, -1 for none yet. It is kept between calls,
    // so a new compartment that begins with the same old one doesn't load it again.
    int nacteno_ = -1;
    TOddeleni* zdroj_ = nullptr;
};

void TPlanRozdeleni::Skupina(const TRadek& r, TPorost& zdroj, TPorost& cil, QStringList& zpravy)
{
    int cislo = 0;
    const TDruhRadku druh = DruhRadku(r.Skupina, cislo);
    if (druh != TDruhRadku::Skupina) {
        framework::TEntity* zMn = druh == TDruhRadku::Bezlesi ? static_cast<framework::TEntity*>(zdroj.GetBezlesiMN())
                                 : druh == TDruhRadku::JinyPozemek ? static_cast<framework::TEntity*>(zdroj.GetJinyPozemekMN())
                                                                   : static_cast<framework::TEntity*>(zdroj.GetOstatniMN());
        framework::TEntity* doMn = druh == TDruhRadku::Bezlesi ? static_cast<framework::TEntity*>(cil.GetBezlesiMN())
                                  : druh == TDruhRadku::JinyPozemek ? static_cast<framework::TEntity*>(cil.GetJinyPozemekMN())
                                                                    : static_cast<framework::TEntity*>(cil.GetOstatniMN());
        const char* vlastnost = druh == TDruhRadku::Bezlesi ? "BZL" : druh == TDruhRadku::JinyPozemek ? "JP" : "OST";
        auto* radek = Clen<TObecnyLesniPrvek>(zMn, [&](TObecnyLesniPrvek& e) {
            return e.GetPropertyAsInteger(QLatin1String(vlastnost)) == cislo;
        });
        if (!radek) {
            zpravy << Radek(r) + QStringLiteral(" je SKUPINA %1 která není ve zdroji ani jako %2.")
                                     .arg(r.Skupina, druh == TDruhRadku::Ostatni ? QStringLiteral("Ostatni") : QStringLiteral("bezlesi"));
            return;
        }
        doMn->SetNextElement(radek->KopiePrvku());
        return;
    }
    const QString psk = dialogs::AlignPSK(r.Skupina);
    auto* vzor = Clen<TPorostniSkupina>(zdroj.GetPorostniSkupinaMN(), [&](TPorostniSkupina& s) { return s.PSK == psk; });
    if (!vzor) {
        zpravy << Radek(r) + QStringLiteral(" je SKUPINA %1 která není ve zdroji.").arg(r.Skupina);
        return;
    }
    TPorostniSkupina* kopie = KopieVcetneEtazi(*vzor);
    QString oznaceni = kopie->PSK;
    // Groups from different old stands can meet in one new stand, so the copy needs a free
    // designation. The loop tests before it changes, so a group keeps its own PSK when nothing in
    // cil has it.
    while (Clen<TPorostniSkupina>(cil.GetPorostniSkupinaMN(), [&](TPorostniSkupina& s) { return s.PSK == oznaceni; }))
        oznaceni = DalsiOznaceniSkupiny(oznaceni);
    kopie->SetName(oznaceni);
    kopie->SetPSK(oznaceni);
    cil.GetPorostniSkupinaMN()->SetNextElement(kopie);
}

void TPlanRozdeleni::Porost(const TRadek& r, TDilec& zdroj, TDilec& cil, QStringList& zpravy)
{
    const QString por = BezMezer(r.Por);
    auto* vzor = Clen<TPorost>(zdroj.GetPorostMN(), [&](TPorost& p) { return BezMezer(p.POR) == por; });
    if (!vzor) {
        zpravy << (Porosty ? QStringLiteral("V tabulce %1 v oddělení %2 je DILEC %3 , POROST %4 který není ve zdroji .")
                                 .arg(Soubor)
                                 .arg(r.Odd)
                                 .arg(r.Dil, r.Por)
                           : Radek(r) + QStringLiteral(" je POROST %1 který není ve zdroji .").arg(r.Por));
        return;
    }
    const auto stejny = [&](const QString& oznaceni) {
        return Clen<TPorost>(cil.GetPorostMN(), [&](TPorost& p) { return p.POR == oznaceni; });
    };
    if (!Porosty) {
        // In the group mode several rows share a new stand: the first one creates it, later ones
        // find it by POR and add their group.
        TPorost* novy = stejny(vzor->POR);
        if (!novy) {
            novy = KopieVcetneZvlStAKategorii(*vzor);
            cil.GetPorostMN()->SetNextElement(novy);
        }
        Skupina(r, *vzor, *novy, zpravy);
        return;
    }
    TPorost* kopie = KopieVcetnePodrizenych(*vzor);
    // The groups of the copy record where they came from and the table's new designation: NOdd 12,
    // NDil B and NPor 3 append -12B3 to the old short form. NDil and NPor aren't used to place the
    // stand, which goes under the old DIL.
    const QString stare = vzor->GetPropertyAsString(QStringLiteral("CeleOznaceniKratce")) + QLatin1Char('-') +
                          QString::number(r.NOdd) + r.NDil + r.NPor;
    for (TPorostniSkupina* s : korekce::Skupiny(*kopie))
        s->StareOzn = stare;
    // Runs before the copy joins cil, or the copy would find itself. With stands 1 and 3 already
    // there, a second 3 becomes 2.
    if (stejny(kopie->POR))
        for (int n = 1;; ++n)
            if (!stejny(QString::number(n))) {
                kopie->SetName(QString::number(n));
                kopie->SetPOR(QString::number(n));
                break;
            }
    cil.GetPorostMN()->SetNextElement(kopie);
}

TOddeleni* TPlanRozdeleni::Postav(TLesniCelek& celek, QStringList& zpravy)
{
    if (Dalsi == Nova.end())
        return nullptr;
    const auto& [cislo, radky] = *Dalsi;
    ++Dalsi;
    TOddeleniMN* oddeleni = celek.LHC()->GetOddeleniMN();
    oddeleni->SetNovyPrvekVzdy(QString::number(cislo));
    auto* odd = dynamic_cast<TOddeleni*>(oddeleni->AktualniPrvek());
    odd->SetPropertyAsString(QStringLiteral("ODD"), QString::number(cislo));
    for (const TRadek& r : radky) {
        // The source compartment stays loaded while the rows name it.
        if (r.Odd != nacteno_) {
            // Remembered even when the load gives nothing: the rows that follow for the same
            // compartment are then skipped without another attempt.
            nacteno_ = r.Odd;
            QStringList z;
            const int predtim = Zdroj->PocetNenactenychOddeleni();
            zdroj_ = Zdroj->NactiOddeleniCislo(QString::number(r.Odd), z);
            zpravy << z;
            // A rise of the counter marks a failed load, which p.Zaver later turns into the end of
            // the run; otherwise the messages just go to zpravy.
            if (Zdroj->PocetNenactenychOddeleni() > predtim)
                Nenactene << z;
        }
        TOddeleni* zdroj = zdroj_;
        if (!zdroj)
            continue;
        const QString dil = BezMezer(r.Dil);
        auto* vzor = Clen<TDilec>(zdroj->DilecMN(), [&](TDilec& d) { return BezMezer(d.DIL) == dil; });
        if (!vzor) {
            zpravy << (Porosty ? QStringLiteral("V tabulce %1 v oddělení %2 je DILEC %3 který není ve zdroji.").arg(Soubor).arg(r.Odd).arg(r.Dil)
                               : Radek(r) + QStringLiteral(" je DILEC %1 který není ve zdroji.").arg(r.Dil));
            continue;
        }
        // Rows from several old compartments with the same DIL meet in one new subcompartment,
        // which is copied from the first of them.
        auto* novy = Clen<TDilec>(odd->DilecMN(), [&](TDilec& d) { return d.DIL == vzor->DIL; });
        if (!novy) {
            novy = dynamic_cast<TDilec*>(vzor->KopiePrvku());
            odd->DilecMN()->SetNextElement(novy);
        }
        Porost(r, *vzor, *novy, zpravy);
    }
    return odd;
}

bool PripravRozdeleni(TPrevod& p, const QString& tabulka, bool porosty, std::shared_ptr<TPlanRozdeleni>& plan, QString& chyba)
{
    plan = std::make_shared<TPlanRozdeleni>();
    plan->Soubor = QFileInfo(tabulka).absoluteFilePath();
    plan->Porosty = porosty;
    std::vector<TRadek> radky;
    try {
        platform::db::TTable t;
        t.SetTableName(plan->Soubor);
        t.SetReadOnly(true);
        t.Open();
        const QStringList potrebne = porosty ? QStringList{"ODDELENI", "DILEC", "POROST", "NOddeleni", "NDILEC", "NPOROST", "PLOCHA"}
                                             : QStringList{"ODDELENI", "DILEC", "POROST", "SKUPINA", "PLOCHA", "NOddeleni", "CISLO"};
        QStringList chybi;
        for (const QString& s : potrebne)
            if (!t.FindField(s))
                chybi << s;
        if (!chybi.isEmpty()) {
            chyba = QStringLiteral("V tabulce %1 chybí sloupce %2.").arg(plan->Soubor, chybi.join(QStringLiteral(", ")));
            return false;
        }
        const auto text = [&t](const char* s) { return t.FieldByName(QLatin1String(s)).AsString(); };
        for (t.First(); !t.Eof(); t.Next()) {
            TRadek r;
            r.Odd = text("ODDELENI").trimmed().toInt();
            r.Dil = text("DILEC");
            r.Por = text("POROST");
            r.Plocha = t.FieldByName(QStringLiteral("PLOCHA")).AsFloat();
            QString nOdd = text("NOddeleni");
            // Non-digits are dropped, so 12a gives 12; a cell without digits gives 0, which the
            // selection below leaves out.
            nOdd.remove(QRegularExpression(QStringLiteral("[^0-9]")));
            r.NOdd = nOdd.toInt();
            if (porosty) {
                r.NDil = text("NDILEC");
                r.NPor = text("NPOROST");
            } else {
                r.Skupina = text("SKUPINA");
                r.Cislo = text("CISLO");
            }
            radky.push_back(r);
        }
    } catch (const std::exception& e) {
        chyba = QStringLiteral("Tabulku %1 nelze přečíst: %2").arg(plan->Soubor, QString::fromUtf8(e.what()));
        return false;
    }
    // Whole stands: the areas of one stand and one destination summed.
    if (porosty) {
        std::map<std::tuple<int, QString, QString, int, QString, QString>, TRadek> soucty;
        for (const TRadek& r : radky) {
            // Summing has to come before the sort, as the largest sum picks the destination. Parts
            // of 0.30 and 0.25 going to compartment 12 make 0.55 and win over 0.40 going to 13;
            // unsummed, 13 would win.
            const auto [it, novy] = soucty.try_emplace({r.Odd, r.Dil, r.Por, r.NOdd, r.NDil, r.NPor}, r);
            if (!novy)
                it->second.Plocha += r.Plocha;
        }
        radky.clear();
        for (const auto& [klic, r] : soucty)
            radky.push_back(r);
    }
    // The order of the query: by designation, the largest area first; of
    // rows of one key the first accepted counts.
    std::stable_sort(radky.begin(), radky.end(), [porosty](const TRadek& a, const TRadek& b) {
        const auto ka = std::make_tuple(a.Odd, a.Dil, a.Por, porosty ? QString() : a.Skupina);
        const auto kb = std::make_tuple(b.Odd, b.Dil, b.Por, porosty ? QString() : b.Skupina);
        return ka != kb ? ka < kb : a.Plocha > b.Plocha;
    });
    QString posledni;
    bool prvni = true;
    for (const TRadek& r : radky) {
        const QString klic = QString::number(r.Odd) + r.Dil + r.Por + (porosty ? QString() : r.Skupina);
        // posledni changes on an accepted row, so a rejected one doesn't block its key: 0.50 with
        // NOdd 0 is passed over and the next row, 0.20 to compartment 7, is taken. prvni keeps the
        // empty posledni from being compared at the start.
        if ((!prvni && klic == posledni) || r.Plocha < 0.001 || r.NOdd == 0)
            continue;
        prvni = false;
        posledni = klic;
        plan->Nova[r.NOdd].push_back(r);
    }
    plan->Dalsi = plan->Nova.begin();
    // A copy taken before p.Dalsi is replaced, so the closure neither refers to the caller's p nor
    // holds itself.
    const TPrevod nastaveni = p;
    p.Dalsi = [plan, nastaveni](TLesniCelek& celek, QStringList& zpravy) -> TOddeleni* {
        if (!plan->Zdroj) {
            TVysledek v;
            plan->Zdroj = OtevriZdroj(nastaveni.Zdroj, {kZdrojParadox98}, nastaveni.AdresarProgramu, nastaveni.AdresarCiselniku, {}, v);
            if (!plan->Zdroj) {
                zpravy << v.Chyba;
                return nullptr;
            }
        }
        return plan->Postav(celek, zpravy);
    };
    // A source compartment that did not load would leave its parts out of
    // the new ones: nothing is stored then, the target stays as it was.
    const auto zaver = p.Zaver;
    p.Zaver = [plan, zaver](QString& chyba) {
        if (plan->Zdroj && plan->Zdroj->PocetNenactenychOddeleni() > 0) {
            chyba = plan->Nenactene.join(QLatin1Char('\n'));
            return false;
        }
        // A closing check set earlier still has its say once the loads are in order.
        return !zaver || zaver(chyba);
    };
    return true;
}

} // namespace ostrapa
