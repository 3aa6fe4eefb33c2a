/*
 * Runs a script of text lines against a forest unit built in memory, writing queried values to
 * `out` and messages, questions and errors to `err`. Spust registers the classes, installs the
 * scripted interaction and gives each line to TKalkulator, which splits it, finds the target
 * object and applies the remaining tokens to it in turn. The current element of a level carries
 * over between lines, so a level's parent must be selected first, except directly under LHC. A
 * line that throws is reported and the following ones still run. VypisPoznamky is a separate entry
 * point that lists property notes.
 */
#include "tools/modelcalc/calculator.h"

#include "forest/base/lesnimnozina.h"
#include "forest/base/registrace.h"
#include "forest/codelists/ciselnik.h"
#include "forest/codelists/ciselvardo.h"
#include "forest/codelists/registrace.h"
#include "forest/codelists/tabulkyphs.h"
#include "forest/model/landrows.h"
#include "forest/model/operations.h"
#include "forest/model/propertytable.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/row/kolonkadotazu.h"
#include "forest/row/lhcprezcele.h"
#include "forest/model/settings.h"
#include "forest/model/standgroup.h"
#include "forest/model/standrows.h"
#include "forest/model/unittree.h"
#include "framework/kernel/kernel.h"
#include "framework/model/modeltools.h"
#include "framework/recursors/recursors.h"
#include "platform/ui/interaction.h"

#include <QHash>

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace modelcalc {

using forest::TLesniMnozina;
using framework::TElement;

namespace {

// Messages to the error stream; questions answered from the list in turn.
class TInterakce final : public platform::Interaction {
public:
    TInterakce(QTextStream& err, QStringList odpovedi) : err_(err), odpovedi_(std::move(odpovedi)) {}

    void Inform(const QString& text, const QString&) override { Zprava(text); }
    void Warn(const QString& text, const QString&) override { Zprava(text); }
    void Error(const QString& text, const QString&) override { Zprava(text); }
    platform::Answer Ask(const QString& text, platform::Buttons, platform::Answer, const QString&) override
    {
        // Once the list is used up the answer is "Ne", so a script never waits for input. The
        // offered buttons and the default answer are not consulted.
        const QString odpoved = odpovedi_.isEmpty() ? QStringLiteral("Ne") : odpovedi_.takeFirst();
        err_ << "ASK: " << text << "\n -> " << odpoved << '\n';
        err_.flush();
        return NaOdpoved(odpoved);
    }
    bool AskText(const QString& prompt, QString& value, const QString&) override
    {
        // Text prompts draw from the same list as Ask, so answers must be given in the order in
        // which both kinds of question arise. With none left the prompt counts as cancelled and
        // `value` stays as it was.
        const bool ano = !odpovedi_.isEmpty();
        if (ano)
            value = odpovedi_.takeFirst();
        err_ << "ASK: " << prompt << "\n -> " << (ano ? value : QStringLiteral("Storno")) << '\n';
        err_.flush();
        return ano;
    }
    QString ChooseFile(const QString& caption, const QString&, const QString&, bool) override
    {
        // File and directory prompts only log their caption; they take no answer from the list and
        // choose no path.
        Zprava(caption);
        return {};
    }
    QString ChooseDirectory(const QString& caption, const QString&) override
    {
        Zprava(caption);
        return {};
    }

private:
    void Zprava(const QString& text)
    {
        err_ << "MSG: " << text << '\n';
        err_.flush();
    }
    static platform::Answer NaOdpoved(const QString& odpoved)
    {
        // Case and surrounding spaces do not matter, so " ANO " gives Yes. A text that matches
        // none of the cases below counts as No.
        const QString o = odpoved.trimmed().toLower();
        if (o == QStringLiteral("ano"))
            return platform::Answer::Yes;
        if (o == QStringLiteral("ano všem"))
            return platform::Answer::YesToAll;
        if (o == QStringLiteral("ne všem"))
            return platform::Answer::NoToAll;
        if (o == QStringLiteral("storno"))
            return platform::Answer::Cancel;
        if (o == QStringLiteral("ok"))
            return platform::Answer::Ok;
        return platform::Answer::No;
    }

    QTextStream& err_;
    QStringList odpovedi_;
};

// A level of the tree: its parent level, the key property of its elements
// and its set under the parent's element.
struct TUroven {
    const char* Kod;
    // Null only for the root. Otherwise it must equal some Kod in the table, because JePod uses
    // the looked-up parent without a check.
    const char* Rodic;
    const char* Klic;
    // Empty for the root, so callers test Rodic before calling it.
    std::function<TLesniMnozina*(TElement*)> Mnozina;
};

// Wraps a getter of the concrete parent class P. A parent that is null or of another class gives a
// null set instead of a call on the wrong type.
template <class P, class F>
std::function<TLesniMnozina*(TElement*)> SadaZ(F f)
{
    return [f](TElement* rodic) -> TLesniMnozina* {
        auto* p = dynamic_cast<P*>(rodic);
        return p ? f(*p) : nullptr;
    };
}

const std::vector<TUroven>& Urovne()
{
    using namespace forest;
    static const std::vector<TUroven> urovne = {
        {"LHC", nullptr, "LHC_KOD", {}},
        {"ODD", "LHC", "ODD", SadaZ<TLHC>([](TLHC& e) { return e.GetOddeleniMN(); })},
        {"DIL", "ODD", "DIL", SadaZ<TOddeleni>([](TOddeleni& e) { return e.DilecMN(); })},
        {"POR", "DIL", "POR", SadaZ<TDilec>([](TDilec& e) { return e.GetPorostMN(); })},
        {"PSK", "POR", "PSK", SadaZ<TPorost>([](TPorost& e) { return e.GetPorostniSkupinaMN(); })},
        {"ETAZ", "PSK", "ETAZ", SadaZ<TPorostniSkupina>([](TPorostniSkupina& e) { return e.GetEtazMN(); })},
        {"DR", "ETAZ", "DR_ZKR", SadaZ<TEtaz>([](TEtaz& e) { return e.GetDrevinaMN(); })},
        {"ZAL", "ETAZ", "ZAL_DR", SadaZ<TEtaz>([](TEtaz& e) { return e.GetZalesneniMN(); })},
        {"POSK", "DR", "POSKOZ_D", SadaZ<TDrevina>([](TDrevina& e) { return e.PoskozeniMN(); })},
        {"BZL", "POR", "BZL", SadaZ<TPorost>([](TPorost& e) { return e.GetBezlesiMN(); })},
        {"JP", "POR", "JP", SadaZ<TPorost>([](TPorost& e) { return e.GetJinyPozemekMN(); })},
        {"OST", "POR", "OST", SadaZ<TPorost>([](TPorost& e) { return e.GetOstatniMN(); })},
        {"KTG", "POR", "KATEGORIE", SadaZ<TPorost>([](TPorost& e) { return e.GetKategorie1MN(); })},
        {"ZVL", "POR", "ZVL_STATUT", SadaZ<TPorost>([](TPorost& e) { return e.GetZvlStMN(); })},
    };
    return urovne;
}

const TUroven* NajdiUroven(const QString& kod)
{
    for (const TUroven& u : Urovne())
        if (kod.compare(QLatin1String(u.Kod), Qt::CaseInsensitive) == 0)
            return &u;
    return nullptr;
}

// Whether `nizsi` lies below `vyssi` in the level tree.
bool JePod(const TUroven& nizsi, const TUroven& vyssi)
{
    // Climbs from parent to parent until the root's null. For DR the path is ETAZ, PSK, POR, DIL,
    // ODD, LHC, so DR lies below POR but not below ZAL. A level does not lie below itself.
    for (const char* r = nizsi.Rodic; r; r = NajdiUroven(QLatin1String(r))->Rodic)
        if (qstrcmp(r, vyssi.Kod) == 0)
            return true;
    return false;
}

class TKalkulator {
public:
    TKalkulator(const TNastaveni& nastaveni, QTextStream& out, QTextStream& err)
        : nastaveni_(nastaveni), out_(out), err_(err)
    {
    }
    ~TKalkulator()
    {
        koren_.reset(); // the tree before the tables it refers to
        tabulky_.clear();
    }

    // Executes one script line. The first word selects the kind of target: MN a level's set, ROW a
    // presentation row, SET the model switches, RULE a new member of a code-list set; any other
    // word must be a level code followed by a key. Failures are thrown and leave the effects of
    // tokens already applied in place.
    void Radek(const QString& radek)
    {
        QStringList tokeny = Tokeny(radek);
        if (tokeny.isEmpty() || tokeny.first().startsWith(QLatin1Char('#')))
            return;
        const QString prvni = tokeny.takeFirst();
        if (prvni.compare(QLatin1String("MN"), Qt::CaseInsensitive) == 0) {
            // The set is addressed through the current element of its parent level, and no current
            // element changes. LHC is refused because the root belongs to no set.
            const TUroven* u = tokeny.isEmpty() ? nullptr : NajdiUroven(tokeny.takeFirst());
            if (!u || !u->Rodic)
                throw std::runtime_error("MN vyžaduje úroveň pod LHC");
            TLesniMnozina* mnozina = u->Mnozina(Rodic(*u));
            if (!mnozina)
                throw std::runtime_error("úroveň nemá množinu");
            Provedni(*mnozina, tokeny);
            return;
        }
        if (prvni.compare(QLatin1String("ROW"), Qt::CaseInsensitive) == 0) {
            // A fresh presentation row over the current position of the unit.
            forest::TLHCPrezCele radek;
            // The row is local to this line, so the next ROW line starts from a new one.
            radek.LHC = Koren();
            Provedni(radek, tokeny);
            return;
        }
        if (prvni.compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0) {
            for (const QString& token : tokeny) {
                const int rovno = token.indexOf(QLatin1Char('='));
                // A position of 0 or -1 means an empty name or no '=' at all. Switches earlier on
                // the line have already been applied when a later one is refused.
                if (rovno <= 0 || !forest::NastavPrepinacModelu(token.left(rovno), BezUvozovek(token.mid(rovno + 1))))
                    throw std::runtime_error(("neznámý přepínač nebo hodnota: " + token).toStdString());
            }
            return;
        }
        if (prvni.compare(QLatin1String("RULE"), Qt::CaseInsensitive) == 0) {
            if (tokeny.isEmpty())
                throw std::runtime_error("RULE vyžaduje třídu množiny");
            TLesniMnozina& mnozina = MnozinaKontejneru(tokeny.takeFirst());
            // The new member is requested with the count plus one: in a set of 2 rules it gets
            // "3". It is then picked up as the set's current element.
            mnozina.SetNovyPrvekVzdy(QString::number(mnozina.Count() + 1));
            TElement* pravidlo = mnozina.AktualniPrvek();
            if (!pravidlo)
                throw std::runtime_error("pravidlo nelze vytvořit");
            Provedni(*pravidlo, tokeny);
            return;
        }
        const TUroven* u = NajdiUroven(prvni);
        if (!u)
            throw std::runtime_error(("neznámá úroveň " + prvni).toStdString());
        if (tokeny.isEmpty())
            throw std::runtime_error(("chybí klíč úrovně " + prvni).toStdString());
        // Selecting comes first and makes the element current, creating it if needed, so it stays
        // selected even if one of the later tokens fails.
        TElement* prvek = Prvek(*u, BezUvozovek(tokeny.takeFirst()));
        Provedni(*prvek, tokeny);
    }

private:
    forest::TLHC* Koren()
    {
        // The root is built on first use and then kept for the calculator's lifetime, so a script
        // may start at ODD without an LHC line. The code list gets its directory before the PHS
        // tables are attached to it, and tabulky_ holds those tables.
        if (!koren_) {
            koren_.reset(new forest::TLHCMoje());
            auto* ciselnik = new forest::tciselnik();
            ciselnik->SetAdresarCiselniku(nastaveni_.Ciselnik);
            koren_->SetNextElement(ciselnik);
            auto* kontejner = new forest::TCiselVardo();
            kontejner->SetName(QStringLiteral("CiselVardo"));
            koren_->SetNextElement(kontejner);
            forest::PripojTabulkyPHS(*ciselnik, nastaveni_.Phs, tabulky_);
        }
        return koren_.get();
    }

    // The set of the code-list container whose class has that name.
    TLesniMnozina& MnozinaKontejneru(const QString& trida)
    {
        auto* kontejner = Koren()->FindElementOfClass<forest::TCiselVardo>();
        // A missing container skips the loop and ends in the same error as an unknown class name.
        for (int i = 0; kontejner && i < kontejner->GetCount(); ++i) {
            auto* mnozina = dynamic_cast<TLesniMnozina*>(kontejner->GetElement(i));
            if (mnozina && mnozina->ClassInfo().Name().compare(trida, Qt::CaseInsensitive) == 0)
                return *mnozina;
        }
        throw std::runtime_error(("kontejner číselníků nemá množinu " + trida).toStdString());
    }

    TElement* Rodic(const TUroven& u)
    {
        // The root is created on demand, whereas the other parents must have been selected by an
        // earlier line.
        if (qstrcmp(u.Rodic, "LHC") == 0)
            return Koren();
        // A level without an entry gives an empty reference, which is reported as a missing
        // current element.
        TElement* rodic = aktualni_.value(QLatin1String(u.Rodic)).Get();
        if (!rodic)
            throw std::runtime_error(QStringLiteral("není aktuální prvek úrovně %1").arg(QLatin1String(u.Rodic)).toStdString());
        return rodic;
    }

    // Finds or creates the element with that key, makes it current for its level and forgets the
    // current elements below it. Repeating a line with the same key therefore returns to the
    // existing element instead of adding another.
    TElement* Prvek(const TUroven& u, const QString& klic)
    {
        TElement* prvek = nullptr;
        // There is a single root, so its key is simply overwritten; nothing is searched for or
        // created.
        if (!u.Rodic) {
            prvek = Koren();
            prvek->SetPropertyAsString(QLatin1String(u.Klic), klic);
        } else {
            TLesniMnozina* mnozina = u.Mnozina(Rodic(u));
            // Stored keys have passed through their setter, which may change the text, so the
            // typed key is put into the same form before comparing. Without this a key could miss
            // its own element and a duplicate would be created.
            const QString hledany = PoSetteru(*mnozina, u.Klic, klic);
            for (int i = 0; !prvek && i < mnozina->Count(); ++i) {
                TElement* clen = mnozina->Element(i);
                // Members that are not of the set's element class are passed over; among the rest
                // the first match wins.
                if (clen && clen->InheritsFrom(mnozina->TridaPrvku())
                    && clen->GetPropertyAsString(QLatin1String(u.Klic)) == hledany)
                    prvek = clen;
            }
            if (!prvek) {
                mnozina->SetNovyPrvekVzdy(klic);
                prvek = mnozina->AktualniPrvek();
                if (!prvek)
                    throw std::runtime_error("prvek nelze vytvořit");
                // Writes the typed key through the property setter, the same path PoSetteru takes,
                // so a later search compares like with like.
                prvek->SetPropertyAsString(QLatin1String(u.Klic), klic);
            }
            mnozina->SetAktualniPrvek(prvek);
        }
        const QString kod = QLatin1String(u.Kod);
        aktualni_.insert(kod, prvek);
        // After a new POR line the earlier PSK, ETAZ and DR no longer count, so a following DR
        // line fails instead of landing in the previous stand. Siblings are kept: selecting a ZAL
        // leaves the current DR usable for POSK.
        for (const TUroven& nizsi : Urovne())
            if (JePod(nizsi, u))
                aktualni_.remove(QLatin1String(nizsi.Kod));
        return prvek;
    }

    // The key as an element of the set's member class reads it after its setter.
    QString PoSetteru(TLesniMnozina& mnozina, const char* vlastnost, const QString& klic)
    {
        // A throwaway element does the conversion, so the set itself is not touched. If the class
        // cannot create one, the key is compared as typed.
        framework::TClassRef trida = mnozina.TridaPrvku();
        auto* vzor = trida && trida->CanCreate() ? dynamic_cast<TElement*>(trida->Create()) : nullptr;
        if (!vzor)
            return klic;
        framework::TOwned<TElement> drzeny(vzor);
        vzor->SetPropertyAsString(QLatin1String(vlastnost), klic);
        return vzor->GetPropertyAsString(QLatin1String(vlastnost));
    }

    // Applies the tokens from left to right: ?name prints a property, !name(arguments) runs an
    // operation and name=value sets a property. Order matters, since a query sees the assignments
    // made before it on the same line. The first bad token throws and the rest of the line is not
    // run.
    void Provedni(TElement& prvek, const QStringList& tokeny)
    {
        for (const QString& token : tokeny) {
            if (token.startsWith(QLatin1Char('?'))) {
                const QString jmeno = token.mid(1);
                if (!prvek.HasProperty(jmeno))
                    throw std::runtime_error(("neznámá vlastnost " + jmeno).toStdString());
                out_ << jmeno << '=' << prvek.GetPropertyAsString(jmeno) << '\n';
            } else if (token.startsWith(QLatin1Char('!'))) {
                QString jmeno = token.mid(1);
                QStringList argumenty;
                if (const int z = jmeno.indexOf(QLatin1Char('(')); z >= 0) {
                    if (!jmeno.endsWith(QLatin1Char(')')))
                        throw std::runtime_error(("chybí závorka: " + token).toStdString());
                    // For "Op(a,b)" z is 2 and the size 7, so mid(3, 3) takes "a,b" without the
                    // brackets. An operation written without brackets gets the same empty argument
                    // list as one with "()".
                    argumenty = Argumenty(jmeno.mid(z + 1, jmeno.size() - z - 2));
                    jmeno = jmeno.left(z);
                }
                QString vysledek;
                if (!forest::ProvedOperaci(prvek, jmeno, argumenty, &vysledek))
                    throw std::runtime_error(("neznámá operace " + jmeno).toStdString());
                // An operation with an empty result prints no line.
                if (!vysledek.isEmpty())
                    out_ << jmeno << '=' << vysledek << '\n';
            } else if (const int rovno = token.indexOf(QLatin1Char('=')); rovno > 0) {
                // The first '=' separates name and value, so A=b=c assigns "b=c" to A. A token
                // that starts with '=' has no name and ends in the error below.
                const QString jmeno = token.left(rovno);
                if (!prvek.HasProperty(jmeno))
                    throw std::runtime_error(("neznámá vlastnost " + jmeno).toStdString());
                prvek.SetPropertyAsString(jmeno, BezUvozovek(token.mid(rovno + 1)));
            } else {
                throw std::runtime_error(("nečitelný údaj " + token).toStdString());
            }
            // Flushing after each token keeps results in step with the messages on the other
            // stream, and those printed before a failure are already out.
            out_.flush();
        }
    }

    const TNastaveni& nastaveni_;
    QTextStream& out_;
    QTextStream& err_;
    std::vector<framework::TOwned<forest::TTabulka>> tabulky_;
    framework::TOwned<forest::TLHC> koren_;
    // Keyed by the Kod spelling of the level table, not by the script's, so "por" and "POR" share
    // one entry.
    QHash<QString, framework::TWeakRef<TElement>> aktualni_;
};

// Framework classes come before the forest classes derived from them. Both entry points call this
// before they touch the model.
void RegistrujTridy()
{
    framework::RegisterKernelClasses();
    framework::RegisterRecursorClasses();
    framework::RegisterModelClasses();
    forest::RegisterForestBaseClasses();
    forest::RegisterForestCodelistClasses();
    forest::RegisterForestModelClasses();
    forest::RegisterForestRowClasses();
}

} // namespace

// Splits at white space outside quotes and keeps the quotes, so NAZ="a b" ?X gives two tokens and
// BezUvozovek can still tell quoted text later. Runs of spaces produce no empty tokens. An
// unclosed quote carries the token on to the end of the line.
QStringList Tokeny(const QString& radek)
{
    QStringList tokeny;
    QString token;
    bool vUvozovkach = false;
    bool mame = false;
    for (const QChar c : radek) {
        // A doubled quote inside quoted text flips the state twice, so it needs no case of its own
        // here.
        if (c == QLatin1Char('"'))
            vUvozovkach = !vUvozovkach;
        if (!vUvozovkach && c.isSpace()) {
            if (mame)
                tokeny << token;
            token.clear();
            mame = false;
            continue;
        }
        token += c;
        mame = true;
    }
    if (mame)
        tokeny << token;
    return tokeny;
}

QString BezUvozovek(const QString& text)
{
    QString vysledek;
    bool vUvozovkach = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('"')) {
            // Inside quotes a doubled quote stands for one literal quote: "a""b" becomes a"b. The
            // second of the pair is skipped so that it does not close the text. Outside quotes a
            // pair just opens and closes, leaving nothing.
            vysledek += c;
        } else if (vUvozovkach && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
            vysledek += c;
            ++i;
        } else {
            vUvozovkach = !vUvozovkach;
        }
    }
    return vysledek;
}

QStringList Argumenty(const QString& text)
{
    QStringList casti;
    QString cast;
    bool vUvozovkach = false;
    for (const QChar c : text) {
        if (c == QLatin1Char('"'))
            vUvozovkach = !vUvozovkach;
        // A comma inside quotes belongs to the argument: a,"b,c" gives a and b,c. Quotes are
        // removed only after the split, as the split depends on them.
        if (c == QLatin1Char(',') && !vUvozovkach) {
            casti << BezUvozovek(cast);
            cast.clear();
        } else {
            cast += c;
        }
    }
    // Empty text means no arguments, while "a," means two, the last one empty. A single empty
    // argument is written as a pair of quotes.
    if (!text.isEmpty())
        casti << BezUvozovek(cast);
    return casti;
}

void VypisPoznamky(QTextStream& out)
{
    RegistrujTridy();
    for (framework::TClassRef trida : forest::ForestModelClasses())
        for (const forest::TPropertyNote* n : forest::PropertyNotes(trida)) {
            // Notes that are neither computed nor have a setter topic are left out.
            const bool vypoctena = n->Origin == forest::TOrigin::Computed;
            if (!vypoctena && n->SetterTopic.isEmpty())
                continue;
            const framework::TPropInfo* info = trida->FindPropInfo(n->Name);
            // Gives R, W or RW, and nothing when the class has no property of that name.
            const QString pristup = QString(info && info->CanRead() ? QStringLiteral("R") : QString()) +
                                    (info && info->CanWrite() ? QStringLiteral("W") : QString());
            // A computed property shows its own topic even if it has a setter topic too.
            const QString tema = vypoctena ? n->Topic : n->SetterTopic;
            const forest::TPropertySources zdroje = forest::PropertySources(*n);
            out << trida->Name() << '.' << n->Name << ' ' << tema << ' ' << pristup << " reader=" << zdroje.Reader
                << " writer=" << zdroje.Writer << '\n';
        }
    out.flush();
}

int Spust(const QStringList& radky, const TNastaveni& nastaveni, QTextStream& out, QTextStream& err)
{
    RegistrujTridy();
    TInterakce interakce(err, nastaveni.Odpovedi);
    // SetUi receives a pointer to a local object, so it is reset to null before this function
    // returns.
    platform::SetUi(&interakce);
    int vysledek = 0;
    {
        // The inner block destroys the calculator and its tree while the interaction is still
        // installed, so a message raised during that teardown still has somewhere to go.
        TKalkulator kalkulator(nastaveni, out, err);
        for (int i = 0; i < radky.size(); ++i) {
            try {
                kalkulator.Radek(radky[i]);
            } catch (const std::exception& e) {
                // Lines are numbered from 1 and blank or comment lines count. One failure makes
                // the final result 1, and later successes do not reset it.
                err << "CHYBA: řádek " << (i + 1) << ": " << QString::fromUtf8(e.what()) << '\n';
                vysledek = 1;
            }
            out.flush();
            err.flush();
        }
    }
    platform::SetUi(nullptr);
    return vysledek;
}

} // namespace modelcalc
