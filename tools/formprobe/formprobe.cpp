/*
 * Replays a script of user actions on a form built over real forest data and prints what the user
 * would have seen. Spust reads the script, opens the unit, loads a compartment and passes the
 * lines one by one to a TSonda, which binds controls to levels of the model and drives them by
 * focus, keys and choices. Messages, questions and beeps are caught through process-wide handlers,
 * so only one probe can be active at a time. Results are gathered along the way and written after
 * the last line; a failing line ends the run before that.
 */
#include "tools/formprobe/formprobe.h"

#include "dialogs/questions/questions.h"
#include "dialogs/uiscript/useractions.h"
#include "dialogs/utils/alarm.h"
#include "forest/base/registrace.h"
#include "forest/base/vlastnosti.h"
#include "forest/codelists/registrace.h"
#include "forest/model/registration.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/ui/comboodd.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/kurzor.h"
#include "unit/ui/oddelenicelku.h"
#include "forest/ui/pravidla.h"
#include "forest/ui/stringgridmuj.h"
#include "unit/core/lesnicelek.h"
#include "framework/command/commandline.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/world.h"
#include "framework/recursors/recursors.h"
#include "platform/cli/arguments.h"
#include "platform/text/codepage.h"
#include "platform/ui/interaction.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <functional>
#include <map>
#include <optional>

namespace formprobe {

namespace {

const platform::cli::TUsage kPouziti{"Použití: formprobe --data ADRESÁŘ [--ciselnik ADRESÁŘ] SKRIPT\n"
                                     "Otevře celek z ADRESÁŘE na prvním oddělení v neviditelném formuláři a provede "
                                     "SKRIPT.\n",
                                     1, 1};

using namespace forest;
using namespace forest::ui;

// A line that cannot be carried out.
struct TChybaRadku {
    // Holds the reason alone; Spust puts the number of the line in front of it.
    QString Text;
};

// One line a text: line breaks joined with " | ".
QString Jednoradkove(const QString& text)
{
    // The pattern swallows the whole run of breaks with the blanks around it, so "a \r\n\r\n b"
    // becomes "a | b" with a single separator. That keeps each message on one line of the output.
    static const QRegularExpression zlomy(QStringLiteral("\\s*[\r\n]+\\s*"));
    return QString(text).replace(zlomy, QStringLiteral(" | ")).trimmed();
}

// Records every message and question; questions take the queued answers,
// else their default.
class TZaznam final : public platform::Interaction, public dialogs::TDotazy {
public:
    // Installs itself as the handler for both the general messages and the application's own
    // questions, so both kinds end in one list in the order they came.
    TZaznam()
    {
        platform::SetUi(this);
        dialogs::SetDotazy(this);
    }
    ~TZaznam() override
    {
        // Both handlers are global pointers to this object and must be cleared before it is gone.
        dialogs::SetDotazy(nullptr);
        platform::SetUi(nullptr);
    }
    QStringList Zpravy;
    // First in, first out, and shared by Ask and AnoNe: each yes/no question takes one entry,
    // whichever way it arrives. True means yes.
    QList<bool> Odpovedi;

    void Inform(const QString& text, const QString&) override { Zpravy << Jednoradkove(text); }
    void Warn(const QString& text, const QString&) override { Zpravy << Jednoradkove(text); }
    void Error(const QString& text, const QString&) override { Zpravy << Jednoradkove(text); }
    // A queued answer can only be Yes or No, whatever buttons were offered. Any other answer, such
    // as a cancel, is given only when it is the default and the queue is empty.
    platform::Answer Ask(const QString& text, platform::Buttons, platform::Answer vychozi, const QString& titulek) override
    {
        Zpravy << Jednoradkove(titulek.isEmpty() ? text : titulek + QStringLiteral(" | ") + text);
        if (Odpovedi.isEmpty())
            return vychozi;
        return Odpovedi.takeFirst() ? platform::Answer::Yes : platform::Answer::No;
    }
    // The prompt is recorded and the question counts as not answered; the caller's text is left
    // untouched. No queued answer is used up.
    bool AskText(const QString& prompt, QString&, const QString&) override
    {
        Zpravy << Jednoradkove(prompt);
        return false;
    }
    // An empty name is what a cancelled dialog gives, so the code under the probe sees a user who
    // chose nothing. ChooseDirectory does the same.
    QString ChooseFile(const QString& caption, const QString&, const QString&, bool) override
    {
        Zpravy << Jednoradkove(caption);
        return {};
    }
    QString ChooseDirectory(const QString& caption, const QString&) override
    {
        Zpravy << Jednoradkove(caption);
        return {};
    }

    dialogs::TOdpovedDotazu AnoNe(const dialogs::TDotazAnoNe& d) override
    {
        QStringList casti{d.Titulek};
        // Empty lines are left out, so a question with only Radek1 filled reads "title | text"
        // with no trailing separators.
        for (const QString& r : {d.Radek1, d.Radek2, d.Radek3})
            if (!r.isEmpty())
                casti << r;
        Zpravy << casti.join(QStringLiteral(" | "));
        const bool ano = Odpovedi.isEmpty() ? d.VychoziAno : Odpovedi.takeFirst();
        return {ano, false};
    }
    bool Text(dialogs::TDotazText& d) override
    {
        Zpravy << Jednoradkove(d.Titulek);
        return false;
    }
    // These four are declined, or left as they came, without a record in Zpravy.
    bool Prihlaseni(dialogs::TPrihlaseni&) override { return false; }
    bool VolbaLHC(dialogs::TVolbaLHC&) override { return false; }
    void VolbaODDID(dialogs::TVolbaODDID&) override {}
    bool UkonceniTransakce() override { return false; }
};

// The current element of a set: the first when none is current.
TObecnyLesniPrvek* Aktualni(TLesniMnozina* mnozina)
{
    if (!mnozina)
        return nullptr;
    // This changes the set itself: looking up an element makes the first one current for everyone
    // who uses the set afterwards.
    if (!mnozina->AktualniPrvek() && mnozina->Count() > 0)
        mnozina->SetAktualniPrvek(mnozina->Element(0));
    // Null comes back for an empty set as well as for an element of another type, so callers need
    // one check only.
    return dynamic_cast<TObecnyLesniPrvek*>(mnozina->AktualniPrvek());
}

// The position in this list is the number of steps down from the compartments: ODD is 0 and PSK is
// 3. Mnozina relies on this order matching the nesting of the model.
const QStringList kUrovne = {QStringLiteral("ODD"), QStringLiteral("DIL"), QStringLiteral("POR"),
                             QStringLiteral("PSK"), QStringLiteral("ETAZ"), QStringLiteral("DR")};

// Owns the form and its controls and carries out script lines on them. The unit is only referred
// to and must outlive the probe.
class TSonda {
public:
    TSonda(TLesniCelek& celek) : celek_(celek), oddeleni_(celek)
    {
        formular_.setObjectName(QStringLiteral("FormProbe"));
        rozlozeni_ = new QVBoxLayout(&formular_);
        // The form is the parent of the controls, so they are deleted with it and need no deletion
        // here.
        combo_ = new TComboBoxMujOdd(&formular_);
        combo_->setObjectName(QStringLiteral("CobODD"));
        rozlozeni_->addWidget(combo_);
        combo_->PripojCelek(&oddeleni_);
        // After a change of compartment the bound controls would still show elements of the
        // previous one; Prevaz points them to the new ones.
        QObject::connect(combo_, &TComboBoxMujOdd::Prepnuto, [this] { Prevaz(); });
        pravidla_.LHC = celek_.LHC();
        SetPravidlaKurzoru(&pravidla_);
        dialogs::SetBeepHandler([this] { ++pipnuti_; });
        formular_.resize(640, 480);
        // Qt reports a focus widget only for an active window, so the form is shown and activated
        // before the combo takes the focus. The events are then processed to let this settle
        // before the first script line.
        formular_.show();
        QApplication::setActiveWindow(&formular_);
        combo_->setFocus();
        QApplication::processEvents();
    }
    ~TSonda()
    {
        // The beep handler holds this and the cursor rules point to pravidla_; both are withdrawn
        // while these still exist.
        dialogs::SetBeepHandler({});
        SetPravidlaKurzoru(nullptr);
    }

    void Proved(const QString& radek, const QString& adresarSkriptu);
    void Vypis(QTextStream& out);

private:
    // The set of a level in the held compartment, resp. its current element.
    TLesniMnozina* Mnozina(const QString& uroven)
    {
        // Level names are taken in either case. An unknown name is an error of the script line,
        // while a level with no data gives null.
        const qsizetype hloubka = kUrovne.indexOf(uroven.toUpper());
        if (hloubka < 0)
            throw TChybaRadku{QStringLiteral("neznámá úroveň ") + uroven};
        TLHC* lhc = celek_.LHC();
        TLesniMnozina* mnozina = lhc ? lhc->GetOddeleniMN() : nullptr;
        // Each step takes the current element and goes to its child set, choosing the first
        // element where none is current. PSK takes three steps: compartment, DIL, POR, then the
        // PSK set. An empty set on the way yields no element, so the walk ends with null.
        for (qsizetype i = 0; mnozina && i < hloubka; ++i) {
            TObecnyLesniPrvek* e = Aktualni(mnozina);
            if (auto* odd = dynamic_cast<TOddeleni*>(e))
                mnozina = odd->DilecMN();
            else if (auto* dil = dynamic_cast<TDilec*>(e))
                mnozina = dil->GetPorostMN();
            else if (auto* por = dynamic_cast<TPorost*>(e))
                mnozina = por->GetPorostniSkupinaMN();
            else if (auto* psk = dynamic_cast<TPorostniSkupina*>(e))
                mnozina = psk->GetEtazMN();
            else if (auto* etaz = dynamic_cast<TEtaz*>(e))
                mnozina = etaz->GetDrevinaMN();
            else
                mnozina = nullptr;
        }
        return mnozina;
    }
    TObecnyLesniPrvek* Prvek(const QString& uroven) { return Aktualni(Mnozina(uroven)); }

    QWidget* Ovladac(const QString& jmeno)
    {
        // Searches the whole tree of the form by object name, that is by the NAME given in bind or
        // grid, or CobODD for the compartment combo.
        QWidget* w = formular_.findChild<QWidget*>(jmeno);
        if (!w)
            throw TChybaRadku{QStringLiteral("neznámý ovladač ") + jmeno};
        return w;
    }

    QWidget* Fokus() const
    {
        QWidget* w = QApplication::focusWidget();
        // With nothing focused the form stands in, so the caller gets a widget in either case. The
        // cast is needed because formular_ is const in a const method.
        return w ? w : const_cast<QWidget*>(static_cast<const QWidget*>(&formular_));
    }

    // The controls bound to levels are bound again after a switch.
    void Prevaz()
    {
        // The map is sorted by control name, so the rebinding follows names and not the order of
        // the script.
        for (auto& [jmeno, prevaz] : vazby_)
            prevaz();
    }

    void Svaz(const QStringList& slova);
    void Mrizka(const QStringList& slova);
    void Zamer(const QStringList& slova);
    void Klavesa(const QString& klavesa);
    void Vyber(const QStringList& slova);

    TLesniCelek& celek_;
    TOddeleniCelku oddeleni_;
    TPravidlaZModelu pravidla_;
    // Declared before formular_, so messages are already caught while the form is built and still
    // are while it is destroyed: members go in reverse order, the form with its controls first,
    // then the recorder, the rules and the compartments they use.
    TZaznam zaznam_;
    QWidget formular_;
    QVBoxLayout* rozlozeni_ = nullptr;
    TComboBoxMujOdd* combo_ = nullptr;
    std::map<QString, std::function<void()>> vazby_;
    // Lines of the print command wait here until Vypis, so a script that fails prints none of
    // them.
    QStringList vystup_;
    int pipnuti_ = 0;
};

// Reads type, length and decimals from od onwards; parts that are missing keep the defaults of
// TOmezeniVstupu. "PROP:T:8:2" split at the colons and read with od 1 gives type T, length 8 and 2
// decimals. In bind the three are separate words and od is 4.
TOmezeniVstupu Omezeni(const QStringList& casti, int od)
{
    TOmezeniVstupu o;
    // An empty part, as in "PROP::8", leaves the type as a null character and the length is still
    // read.
    if (casti.size() > od)
        o.TypPolozky = casti[od].isEmpty() ? QChar() : casti[od][0];
    bool ok = true;
    if (casti.size() > od + 1)
        o.PocetZnaku = casti[od + 1].toInt(&ok);
    // Decimals are read only after a valid length; otherwise a good second number would set ok
    // back to true and hide the bad first one.
    if (ok && casti.size() > od + 2)
        o.DesMista = casti[od + 2].toInt(&ok);
    if (!ok)
        throw TChybaRadku{QStringLiteral("délka a desetinná místa jsou celá čísla")};
    return o;
}

void TSonda::Svaz(const QStringList& slova)
{
    // The limits come all three together or not at all: four words without them, seven with them.
    if (slova.size() != 4 && slova.size() != 7)
        throw TChybaRadku{QStringLiteral("bind NAME LEVEL PROPERTY [TYPE LENGTH DECIMALS]")};
    auto* pole = new TStringGridMujJednoPole(&formular_);
    pole->setObjectName(slova[1]);
    pole->JmenoProperty = slova[3];
    pole->Omezeni = Omezeni(slova, 4);
    const QString uroven = slova[2];
    Mnozina(uroven); // the level is checked now
    rozlozeni_->addWidget(pole);
    // Looks the element up again at each call instead of keeping it, because a switch of the
    // compartment replaces the elements below it.
    auto prevaz = [this, pole, uroven] {
        TObecnyLesniPrvek* prvek = Prvek(uroven);
        // The properties are created on demand and must exist before the element is handed to the
        // field and its value is read.
        if (prvek && !prvek->VlastnostiMN())
            prvek->VytvorVlastnosti();
        pole->SetPrvek(prvek);
        pole->NactiHodnotu();
    };
    prevaz();
    // Kept under the control's name for Prevaz to run after each switch.
    vazby_[slova[1]] = prevaz;
    pole->show();
}

void TSonda::Mrizka(const QStringList& slova)
{
    if (slova.size() < 4)
        throw TChybaRadku{QStringLiteral("grid NAME LEVEL PROP[:TYPE:LENGTH:DECIMALS]...")};
    auto* grid = new TStringGridMuj(&formular_);
    grid->setObjectName(slova[1]);
    grid->NastavVzhledEditace();
    rozlozeni_->addWidget(grid);
    const QString uroven = slova[2];
    // Keys are in upper case, so the columns may be written in either case. A property given twice
    // takes the limits of the last mention.
    std::map<QString, TOmezeniVstupu> sloupce;
    for (qsizetype i = 3; i < slova.size(); ++i) {
        const QStringList casti = slova[i].split(QLatin1Char(':'));
        sloupce[casti[0].toUpper()] = Omezeni(casti, 1);
    }
    Mnozina(uroven);
    // The column limits are captured by value, because the function runs long after this method
    // has returned.
    auto prevaz = [this, grid, uroven, sloupce] {
        TLesniMnozina* mnozina = Mnozina(uroven);
        if (mnozina)
            for (int i = 0; i < mnozina->Count(); ++i)
                if (auto* e = dynamic_cast<TObecnyLesniPrvek*>(mnozina->Element(i)); e && !e->VlastnostiMN())
                    e->VytvorVlastnosti();
        grid->SetObLesMN(mnozina);
        // The columns must be created before their descriptions can be changed, and NastavSloupce
        // and the loading come after that so that they work with the changed ones.
        grid->VytvorSloupce();
        TVlastnostiSloupcuMN* popis = grid->SloupceMN();
        for (int i = 0; popis && i < popis->GetCount(); ++i) {
            TVlastnostiSloupcu* s = popis->Sloupec(i);
            // Columns not named in the script are hidden. A name in the script that matches no
            // column is passed over without an error.
            const auto it = sloupce.find(s->JmenoProperty.toUpper());
            s->Viditelny = it != sloupce.end();
            if (s->Viditelny) {
                s->PocetZnaku = it->second.PocetZnaku;
                s->DesMista = it->second.DesMista;
                s->TypPolozky = it->second.TypPolozky;
            }
        }
        grid->NastavSloupce();
        grid->NactiDataSVlastnostmi();
    };
    prevaz();
    vazby_[slova[1]] = prevaz;
    grid->show();
}

void TSonda::Zamer(const QStringList& slova)
{
    if (slova.size() < 2 || slova.size() > 3)
        throw TChybaRadku{QStringLiteral("focus NAME[#PROP] [ROW]")};
    const QString jmeno = slova[1];
    // Only the part before "#" names the control, so "GRID#PROP" looks for GRID. An unknown name
    // is refused before the focus moves.
    QWidget* w = Ovladac(jmeno.section(QLatin1Char('#'), 0, 0)); // a control of the form
    // Tells a row left out from a row given, since the default row is applied only for a bare grid
    // name.
    std::optional<int> radek;
    if (slova.size() == 3) {
        bool ok = false;
        radek = slova[2].toInt(&ok);
        if (!ok)
            throw TChybaRadku{QStringLiteral("mřížka nemá buňku ") + slova.mid(1).join(QLatin1Char(' '))};
    }
    // A grid named without a column: its first column.
    if (auto* grid = qobject_cast<TStringGridMuj*>(w); grid && !jmeno.contains(QLatin1Char('#'))) {
        // Row 0 is refused and the first row is the default: with a RowCount of 4, rows 1 to 3 are
        // accepted.
        const int r = radek.value_or(1);
        if (r < 1 || r >= grid->RowCount())
            throw TChybaRadku{QStringLiteral("mřížka nemá buňku ") + slova.mid(1).join(QLatin1Char(' '))};
        grid->setFocus(Qt::OtherFocusReason);
        grid->SetCell(0, r);
        QApplication::processEvents();
        return;
    }
    // Anything else, including a grid with a named column, is left to the scripted-run functions;
    // Spust reports their TStepError like an error of this class.
    dialogs::uiscript::Focus(dialogs::uiscript::FindTarget(jmeno, radek));
}

// The keys of the form: a user's keys of the scripted runs.
void TSonda::Klavesa(const QString& klavesa) { dialogs::uiscript::PressKeys(klavesa); }

void TSonda::Vyber(const QStringList& slova)
{
    if (slova.size() < 3)
        throw TChybaRadku{QStringLiteral("choose NAME TEXT|#N")};
    auto* combo = qobject_cast<QComboBox*>(Ovladac(slova[1]));
    if (!combo)
        throw TChybaRadku{slova[1] + QStringLiteral(" není výběr")};
    // The words are joined by single spaces, so an item with several spaces in a row can't be
    // found by its text and has to be chosen by its number. "#0" is the first item.
    const QString co = slova.mid(2).join(QLatin1Char(' '));
    int index = -1;
    if (co.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        index = co.mid(1).toInt(&ok);
        // A number that can't be read ends in the same refusal as an item that isn't there.
        if (!ok)
            index = -1;
    } else {
        index = combo->findText(co);
    }
    if (index < 0 || index >= combo->count())
        throw TChybaRadku{QStringLiteral("výběr nemá položku ") + co};
    combo->setFocus(Qt::OtherFocusReason);
    // The compartment combo is not moved here; it gets only the signal below, as from a user's
    // choice, and the switch is left to its own handling.
    if (combo != combo_)
        combo->setCurrentIndex(index);
    // Qt sends activated only for a user's choice, not for setCurrentIndex, so it is emitted by
    // hand to make the handlers run.
    emit combo->activated(index);
    QApplication::processEvents();
}

// Commands are matched in any case, but the setting names and Ano/Ne must be written exactly.
// Blank lines and lines starting with ";" do nothing.
void TSonda::Proved(const QString& radek, const QString& adresarSkriptu)
{
    const QString cisty = radek.trimmed();
    if (cisty.isEmpty() || cisty.startsWith(QLatin1Char(';')))
        return;
    QStringList slova = cisty.split(QRegularExpression(QStringLiteral("\\s+")));
    const QString prikaz = slova[0].toLower();
    if (prikaz == QLatin1String("set")) {
        if (slova.size() < 2)
            throw TChybaRadku{QStringLiteral("set PtatSeNaUkladani|UkladatNaDiskPo VALUE")};
        const QString hodnota = slova.mid(2).join(QLatin1Char(' '));
        if (slova[1] == QLatin1String("PtatSeNaUkladani")) {
            const QString h = hodnota.toLower();
            if (h != QLatin1String("true") && h != QLatin1String("false") && h != QLatin1String("1") &&
                h != QLatin1String("0"))
                throw TChybaRadku{QStringLiteral("PtatSeNaUkladani je true nebo false")};
            PtatSeNaUkladani() = h == QLatin1String("true") || h == QLatin1String("1");
        } else if (slova[1] == QLatin1String("UkladatNaDiskPo")) {
            UkladatNaDiskPo() = hodnota;
        } else {
            throw TChybaRadku{QStringLiteral("neznámé nastavení ") + slova[1]};
        }
    } else if (prikaz == QLatin1String("rules")) {
        if (slova.size() != 2)
            throw TChybaRadku{QStringLiteral("rules FILE")};
        // A relative name is taken from the script's directory, so a script works from whatever
        // directory the probe is started in.
        const QString soubor = QFileInfo(slova[1]).isAbsolute() ? slova[1] : QDir(adresarSkriptu).filePath(slova[1]);
        NactiPohybKurzoru(soubor);
    } else if (prikaz == QLatin1String("bind")) {
        Svaz(slova);
    } else if (prikaz == QLatin1String("grid")) {
        Mrizka(slova);
    } else if (prikaz == QLatin1String("focus")) {
        Zamer(slova);
    } else if (prikaz == QLatin1String("type")) {
        // Taken from the line and not from the split words, so spaces inside the text survive:
        // "type a  b" types both spaces. The 4 is the length of "type".
        const QString text = cisty.mid(4).trimmed();
        if (text.isEmpty())
            throw TChybaRadku{QStringLiteral("type TEXT")};
        dialogs::uiscript::TypeText(text); // key by key
    } else if (prikaz == QLatin1String("key")) {
        if (slova.size() != 2)
            throw TChybaRadku{QStringLiteral("key KEY")};
        Klavesa(slova[1]);
    } else if (prikaz == QLatin1String("answer")) {
        if (slova.size() != 2 || (slova[1] != QLatin1String("Ano") && slova[1] != QLatin1String("Ne")))
            throw TChybaRadku{QStringLiteral("answer Ano|Ne")};
        // Only queued here; the line must stand before the one that raises the question.
        zaznam_.Odpovedi << (slova[1] == QLatin1String("Ano"));
    } else if (prikaz == QLatin1String("choose")) {
        Vyber(slova);
    } else if (prikaz == QLatin1String("save")) {
        // The control with the focus is left first, so that an edit still open in it is dealt with
        // before the compartment is written.
        VyvolejOpusteni(Fokus());
        if (TOddeleni* odd = oddeleni_.AktualniOddeleni()) {
            NastavZpusobyZadani(*odd);
            QString chyba;
            // A failed save does not end the script: the error goes to the recorder and appears as
            // a "message:" line, and the run can still return 0.
            if (!oddeleni_.UlozOddeleni(*odd, chyba))
                platform::Ui().Error(QStringLiteral("Nepodařilo se uložit stávající oddělení.\n") + chyba);
        }
    } else if (prikaz == QLatin1String("print")) {
        if (slova.size() != 3)
            throw TChybaRadku{QStringLiteral("print LEVEL PROP")};
        TObecnyLesniPrvek* prvek = Prvek(slova[1]);
        // A level without an element is no error; it prints an empty value with -1 as the colour.
        const QString text = prvek ? prvek->GetPropertyAsString(slova[2]) : QString();
        const int barva = prvek ? BarvaNaCislo(BarvaVlastnosti(prvek, slova[2])) : -1;
        vystup_ << QStringLiteral("%1.%2 = %3 (%4)").arg(slova[1].toUpper(), slova[2], text).arg(barva);
    } else {
        throw TChybaRadku{QStringLiteral("neznámý příkaz ") + slova[0]};
    }
}

void TSonda::Vypis(QTextStream& out)
{
    // Events still waiting may add messages or beeps or move the focus, so they are handled before
    // anything is written.
    QApplication::processEvents();
    // The output is grouped and not in order of time: the printed values, then the messages, the
    // number of beeps and the focus.
    for (const QString& r : vystup_)
        out << r << '\n';
    for (const QString& z : zaznam_.Zpravy)
        out << "message: " << z << '\n';
    out << "beeps: " << pipnuti_ << '\n';
    // The control with the focus: a grid's editor stands for its grid's cell.
    QWidget* w = QApplication::focusWidget();
    QString jmeno;
    // Climbs from the focused widget to the nearest one with a name. An editor without a name
    // therefore ends at its grid, which gives the key of the current column, or its own name when
    // no column is current. With no focus the name stays empty.
    for (; w && jmeno.isEmpty(); w = w->parentWidget()) {
        if (auto* grid = qobject_cast<TStringGridMuj*>(w))
            jmeno = grid->Col() >= 0 ? grid->KlicBunky(grid->Col()) : grid->objectName();
        else
            jmeno = w->objectName();
    }
    out << "focus: " << jmeno << '\n';
    out.flush();
}

} // namespace

using namespace forest;
using namespace forest::ui;

// Returns 0 after a full run, 1 when the script or the data can't be opened and 2 when a line
// fails. Usage errors return the code of the command-line helpers.
int Spust(const QStringList& argumenty, QTextStream& out, QTextStream& err)
{
    const platform::cli::TCommandLine prikaz(argumenty, {{"--data", true}, {"--ciselnik", true}});
    if (const std::optional<int> konec = platform::cli::EarlyExit(prikaz, kPouziti, out, err))
        return *konec;
    if (!prikaz.Has("--data"))
        return platform::cli::BadUse(QStringLiteral("Chybí --data ADRESÁŘ."), kPouziti, err);
    const QString data = prikaz.Value("--data");
    const QString ciselnik = prikaz.Value("--ciselnik");
    const QString skript = prikaz.Positional().first();
    QFile soubor(skript);
    if (!soubor.open(QIODevice::ReadOnly)) {
        err << "Skript " << skript << " nelze přečíst.\n";
        return 1;
    }
    // "\r\n" stands first in the pattern, so a Windows line end counts as one break. Taken as two
    // it would add empty lines and shift the reported numbers.
    const QStringList radky = QString::fromUtf8(soubor.readAll()).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));

    // The classes are registered before the world is created and the data opened, both of which
    // come below.
    framework::RegisterKernelClasses();
    framework::RegisterCommandClasses();
    framework::RegisterRecursorClasses();
    RegisterForestBaseClasses();
    RegisterForestCodelistClasses();
    RegisterForestModelClasses();
    RegisterCursorRuleClasses();
    // Declared before the unit and the probe, so it is destroyed after both.
    framework::TOwned<framework::TWorld> svet(new framework::TWorld);

    TNastaveniCelku nastaveni;
    nastaveni.AdresarCiselniku = ciselnik;
    TLesniCelek celek(nastaveni);
    QString chyba;
    QStringList zpravy;
    // The compartment is loaded only once the unit has opened. An empty chyba therefore means the
    // unit opened but had no compartment to offer, and the message below says so.
    if (!celek.Otevri(data, chyba) || !celek.NactiDalsiOddeleni(zpravy)) {
        err << (chyba.isEmpty() ? QStringLiteral("V adresáři %1 není žádné oddělení.").arg(data) : chyba) << '\n';
        return 1;
    }
    // Both settings are global; they start from fixed values here so that only the script's set
    // lines change them.
    PtatSeNaUkladani() = false;
    UkladatNaDiskPo().clear();
    TSonda sonda(celek);
    const QString adresarSkriptu = QFileInfo(skript).absolutePath();
    // Blank lines and comments count too, so the reported number is the one an editor shows.
    for (qsizetype i = 0; i < radky.size(); ++i) {
        try {
            sonda.Proved(radky[i], adresarSkriptu);
        } catch (const TChybaRadku& e) {
            err << "řádek " << (i + 1) << ": " << e.Text << '\n';
            return 2;
        } catch (const dialogs::uiscript::TStepError& e) {
            err << "řádek " << (i + 1) << ": " << e.Text << '\n';
            return 2;
        } catch (const std::exception& e) {
            err << "řádek " << (i + 1) << ": " << e.what() << '\n';
            return 2;
        }
    }
    sonda.Vypis(out);
    return 0;
}

} // namespace formprobe
