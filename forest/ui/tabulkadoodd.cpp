/*
 * Carries values from table rows into the element tree of one compartment, LOdd, as an ini file
 * directs. NactiRadky copies a table or query into memory as text; NactiIni loads four sections
 * whose lines pair up by position, PripravPolozky splits the sources and KontrolaIni checks the
 * result against the element classes and TabHodnot. PrvniPruchod then sets the starting values and
 * Prenes walks the tree once per row, so they must run in that order. VytvorChybejiciNelesni adds
 * elements the rows name but the tree lacks. All passes read the current row through radky_ and
 * radek_, which must be set before Odpovida or Napln.
 */
#include "forest/ui/tabulkadoodd.h"

#include "forest/model/elementvalues.h"
#include "forest/model/landrows.h"
#include "forest/model/members.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/ui/meze.h"
#include "framework/kernel/errors.h"
#include "framework/kernel/propaccess.h"
#include "platform/db/field.h"
#include "platform/db/sql/query.h"
#include "platform/db/sql/queryfield.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"
#include "platform/ui/interaction.h"

#include <QFile>
#include <QRegularExpression>

#include <map>
#include <set>

namespace forest::ui {

namespace {

// These words are compared exactly with ini text that has been through Normalizuj, so they must
// stay in capitals and without spaces.
const QString kTabField = QStringLiteral("TAB_FIELD");
const QString kConst = QStringLiteral("CONST");
const QString kSum = QStringLiteral("SUM");
// A property filled by its own rules under SUM: its starting value is the text "VymazVse" instead
// of 0, and each row's text is handed over as it is instead of being added up.
const QString kPridejCisloTel = QStringLiteral("PRIDEJCISLO_TEL");

// Drops whitespace inside the text too, not just at its ends, and raises the case: " 12 a" becomes
// "12A". Keys, values and element marks are all compared in this form.
QString Normalizuj(const QString& text)
{
    QString vysledek = text;
    static const QRegularExpression mezery(QStringLiteral("\\s+"));
    return vysledek.remove(mezery).toUpper();
}

// A temporary element of the kind's class (nullptr for an unknown kind).
framework::TOwned<framework::TPersistent> PrvekDruhu(const QString& druh)
{
    // The keys are the normalised kind names. They have to cover the kinds in kDruhyObjektu,
    // because KontrolaIni uses the element made here to look up property names.
    static const std::map<QString, const framework::TClassInfo*> tridy = {
        {"ODDELENI", &TOddeleni::StaticClass()},    {"DILEC", &TDilec::StaticClass()},
        {"POROST", &TPorost::StaticClass()},        {"POROSTNISKUPINA", &TPorostniSkupina::StaticClass()},
        {"BEZLESI", &TBezlesi::StaticClass()},      {"JINYPOZEMEK", &TJinyPozemek::StaticClass()},
        {"OSTATNI", &TOstatni::StaticClass()},      {"ETAZ", &TEtaz::StaticClass()},
        {"ZALESNENI", &TZalesneni::StaticClass()},  {"DREVINA", &TDrevina::StaticClass()},
        {"POSKOZENI", &TPoskozeni::StaticClass()}};
    const auto it = tridy.find(druh);
    return framework::TOwned<framework::TPersistent>(it == tridy.end() ? nullptr : it->second->Create());
}

// The result is normalised, so whatever it is compared with must be normalised as well.
QString Oznaceni(TObecnyLesniPrvek& prvek, const char* vlastnost)
{
    return Normalizuj(prvek.GetPropertyAsString(QLatin1String(vlastnost)));
}

} // namespace

// Case and outer spaces are ignored, and the first match wins when a heading occurs twice. −1
// means there is no such column.
int TRadkyTabulky::Sloupec(const QString& jmeno) const
{
    for (int i = 0; i < Sloupce.size(); ++i)
        if (Sloupce[i].compare(jmeno.trimmed(), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// An unknown column, a row past the end and a row shorter than the headings all give an empty
// text, the same as an empty cell. A caller that must tell them apart asks for the column first,
// as KontrolaIni does.
QString TRadkyTabulky::Hodnota(size_t radek, const QString& sloupec) const
{
    const int i = Sloupec(sloupec);
    return i >= 0 && radek < Radky.size() ? Radky[radek].value(i) : QString();
}

namespace {

// The rows of a table or a query, those `vybrat` accepts.
template <class D>
TRadkyTabulky RadkyDatasetu(D& data, const std::function<bool(D&)>& vybrat)
{
    // Headings and cells are gathered in the same field order, so an index found by Sloupec is
    // valid in each row.
    TRadkyTabulky radky;
    for (int i = 0; i < data.FieldCount(); ++i)
        radky.Sloupce << data.Fields(i).FieldName();
    // Moves the dataset's own cursor: it starts from the first record wherever it stood and is
    // left at the end. `vybrat` sees the dataset standing on the record it judges; an empty
    // function accepts every record.
    for (data.First(); !data.Eof(); data.Next()) {
        if (vybrat && !vybrat(data))
            continue;
        QStringList radek;
        // A null field becomes an empty text so that the later cells keep their positions.
        for (int i = 0; i < data.FieldCount(); ++i)
            radek << (data.Fields(i).IsNull() ? QString() : data.Fields(i).AsString().trimmed());
        radky.Radky.push_back(radek);
    }
    return radky;
}

} // namespace

TRadkyTabulky NactiRadky(platform::db::TTable& tabulka, const std::function<bool(platform::db::TTable&)>& vybrat)
{
    return RadkyDatasetu(tabulka, vybrat);
}

// The query is taken whole; any choice of rows belongs in its SQL.
TRadkyTabulky NactiRadky(platform::db::TQuery& dotaz) { return RadkyDatasetu<platform::db::TQuery>(dotaz, {}); }

void TTabulkuDoOdd::Zprava(const QString& text) const { platform::Ui().Warn(text); }

// Returns the lines in file order, which matters because the sections are matched line against
// line. "Dilec = Dil" gives the key "DILEC" and the value "DIL". Since values are normalised too,
// a constant also loses its spaces and small letters. A missing file or section gives a warning
// and an empty list.
std::vector<TTabulkuDoOdd::TRadek> TTabulkuDoOdd::Sekce(const QString& sekce) const
{
    // Read line by line: a section repeats its keys (one object, several items).
    std::vector<TRadek> radky;
    QFile f(cestaNaIniFile);
    bool nalezena = false;
    if (f.open(QIODevice::ReadOnly)) {
        static const QRegularExpression konecRadku(QStringLiteral("\r\n|\r|\n"));
        bool uvnitr = false;
        for (const QString& surovy : platform::FromCp1250(f.readAll()).split(konecRadku)) {
            const QString radek = surovy.trimmed();
            if (radek.startsWith(QLatin1Char('['))) {
                // A heading without its closing bracket matches nothing and so ends the section
                // being read. If the same heading comes twice, the lines of both parts are joined
                // in one list.
                uvnitr = radek.endsWith(QLatin1Char(']')) &&
                         radek.mid(1, radek.size() - 2).trimmed().compare(sekce, Qt::CaseInsensitive) == 0;
                nalezena = nalezena || uvnitr;
                continue;
            }
            // Blank lines and lines starting with ";" are left out before anything is counted, so
            // they don't shift the pairing, and the row numbers in KontrolaIni's messages count
            // only the lines that remain.
            if (!uvnitr || radek.isEmpty() || radek.startsWith(QLatin1Char(';')))
                continue;
            // Only the first "=" divides the line; later ones stay in the value. A line without
            // one becomes a key with an empty value.
            const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
            TRadek r;
            r.Klic = Normalizuj(rovnitko < 0 ? radek : radek.left(rovnitko));
            r.Hodnota = Normalizuj(rovnitko < 0 ? QString() : radek.mid(rovnitko + 1));
            radky.push_back(r);
        }
    }
    // A section that is present but empty passes without a warning; only its heading is looked
    // for.
    if (!nalezena)
        Zprava(QStringLiteral("Chybí soubor \"") + cestaNaIniFile + QStringLiteral("\" nebo v něm sekce \"") + sekce +
               QStringLiteral("\"."));
    return radky;
}

void TTabulkuDoOdd::NactiIni()
{
    const platform::IniFile ini(cestaNaIniFile);
    const QString kopirovat = ini.ReadString(QStringLiteral("KopirovatSkupinyPodleTabulky"),
                                             QStringLiteral("KopirovatSkupiny"), QStringLiteral("NE"));
    // Any answer beginning with a capital A or T turns the copying on; everything else, the
    // default "NE" included, leaves it off.
    KopirovatSkupiny = kopirovat.startsWith(QLatin1Char('A')) || kopirovat.startsWith(QLatin1Char('T'));
    // vyber_ pairs with podminky_ and plnene_ with naplneni_: line i of the first names a kind and
    // its property, line i of the second the table column or source for it.
    vyber_ = Sekce(PolozkyVyberuSection);
    podminky_ = Sekce(podminkypolozekVyberuSection);
    plnene_ = Sekce(plnenePolozkyVObjektechSection);
    naplneni_ = Sekce(naplneniPolozekSection);
}

// Fills Druh and Zdroj, which KontrolaIni and Napln read, so it has to run after NactiIni and
// before them. "CONST:5" gives CONST and "5"; "PLOCHA" without a colon gives TAB_FIELD and
// "PLOCHA". The loop goes on after a bad line so that each one is reported.
bool TTabulkuDoOdd::PripravPolozky()
{
    bool vPoradku = true; // any bad line makes the whole answer false
    for (TRadek& r : naplneni_) {
        const qsizetype dvojtecka = r.Hodnota.indexOf(QLatin1Char(':'));
        r.Druh = dvojtecka < 0 ? kTabField : r.Hodnota.left(dvojtecka);
        r.Zdroj = dvojtecka < 0 ? r.Hodnota : r.Hodnota.mid(dvojtecka + 1);
        if (r.Druh != kTabField && r.Druh != kConst && r.Druh != kSum) {
            Zprava(QStringLiteral("V souboru ") + cestaNaIniFile + QStringLiteral(", na pravé straně sekce ") +
                   naplneniPolozekSection + QStringLiteral(" je u položky \"") + r.Klic +
                   QStringLiteral("\" před dvojtečkou nesmyslný údaj \"") + r.Druh +
                   QStringLiteral("\". Může být jen TAB_FIELD,CONST,SUM."));
            vPoradku = false;
        }
    }
    return vPoradku;
}

// Stops at the first bad line, and the filling sections are looked at only when the selecting ones
// pass. TabHodnot must be loaded beforehand, since column names are looked up in it.
bool TTabulkuDoOdd::KontrolaIni()
{
    // Checks one pair of sections: a known kind, a property that kind has, the same property on
    // the left of the partner line, and an existing column. With `plneni` the column comes from
    // Zdroj, otherwise from the plain value.
    const auto zkontroluj = [this](const std::vector<TRadek>& objekty, const QString& sekceObjektu,
                                   const std::vector<TRadek>& sloupce, const QString& sekceSloupcu, bool plneni) {
        for (size_t n = 0; n < objekty.size(); ++n) {
            const TRadek& o = objekty[n];
            const QString cislo = QString::number(n + 1);
            if (!kDruhyObjektu.contains(o.Klic)) {
                Zprava(QStringLiteral("V souboru ") + cestaNaIniFile + QStringLiteral(" sekci ") + sekceObjektu +
                       QStringLiteral(" je na řádku ") + cislo + QStringLiteral(" chybně levá strana \"") + o.Klic +
                       QStringLiteral("\". Může být jen ") + kDruhyObjektu.join(QLatin1Char(',')) +
                       QStringLiteral("."));
                return false;
            }
            // An element is created just to ask for its property and is released at the end of the
            // turn. A kind without a class is reported by the same message as an unknown property.
            framework::TOwned<framework::TPersistent> vzor = PrvekDruhu(o.Klic);
            if (!vzor || framework::FindPropIndex(vzor.get(), o.Hodnota) < 0) {
                Zprava(QStringLiteral("V souboru ") + cestaNaIniFile + QStringLiteral(", na pravé straně sekce ") +
                       sekceObjektu + QStringLiteral(" je polozka \"") + o.Hodnota +
                       QStringLiteral("\", která není žádnou lesnicku vlastostí prvku ") + o.Klic +
                       QStringLiteral("."));
                return false;
            }
            // The position alone makes the pair, so a line added to or removed from one section
            // shifts all the pairs after it; this comparison catches that. Surplus lines at the
            // end of the second section are not looked at here, and the passes ignore them as
            // well.
            if (n >= sloupce.size() || sloupce[n].Klic != o.Hodnota) {
                Zprava(QStringLiteral("V souboru ") + cestaNaIniFile + QStringLiteral(" na řádku ") + cislo +
                       QStringLiteral(" není levá strana sekce ") + sekceSloupcu +
                       QStringLiteral(" rovna pravé straně sekce ") + sekceObjektu);
                return false;
            }
            const TRadek& s = sloupce[n];
            // A CONST source is the value itself, not a column name, so it is not looked up in the
            // table.
            const bool zTabulky = !plneni || s.Druh == kTabField || s.Druh == kSum;
            const QString sloupec = plneni ? s.Zdroj : s.Hodnota;
            if (zTabulky && !(TabHodnot && TabHodnot->MaSloupec(sloupec))) {
                Zprava(QStringLiteral("V souboru ") + cestaNaIniFile + QStringLiteral(", na pravé straně sekce ") +
                       sekceSloupcu + QStringLiteral(" je polozka ") + sloupec +
                       QStringLiteral(", která není v tabulce ") + cestaNaTabulku + QStringLiteral("."));
                return false;
            }
        }
        return true;
    };
    return zkontroluj(vyber_, PolozkyVyberuSection, podminky_, podminkypolozekVyberuSection, false) &&
           zkontroluj(plnene_, plnenePolozkyVObjektechSection, naplneni_, naplneniPolozekSection, true);
}

// The columns come in file order, joined by commas: two DILEC lines with the columns A and B give
// "A,B". VytvorKolo takes the first one as the main column of the kind.
QString TTabulkuDoOdd::PolePodminekObjektu(const QString& objekt) const
{
    QStringList sloupce;
    for (size_t i = 0; i < vyber_.size() && i < podminky_.size(); ++i)
        if (vyber_[i].Klic == Normalizuj(objekt))
            sloupce << podminky_[i].Hodnota;
    return sloupce.join(QLatin1Char(','));
}

// Looks at the target properties only, so it answers as soon as NactiIni has run.
bool TTabulkuDoOdd::PlniCislaTEL() const
{
    for (const TRadek& r : plnene_)
        if (r.Hodnota == kPridejCisloTel)
            return true;
    return false;
}

QString TTabulkuDoOdd::Hodnota(const QString& sloupec) const
{
    return radky_ ? radky_->Hodnota(radek_, sloupec) : QString();
}

// All conditions of the kind must hold together, and a kind with no condition line matches every
// row. The initialising pass accepts everything, because its values do not depend on any row.
bool TTabulkuDoOdd::Odpovida(TObecnyLesniPrvek& prvek, const QString& druh, TPruchod pruchod) const
{
    if (pruchod == TPruchod::Inicializace)
        return true;
    for (size_t i = 0; i < vyber_.size() && i < podminky_.size(); ++i)
        if (vyber_[i].Klic == druh &&
            Normalizuj(prvek.GetPropertyAsString(vyber_[i].Hodnota)) != Normalizuj(Hodnota(podminky_[i].Hodnota)))
            return false;
    return true;
}

// What is written depends on the pass: Identifikace copies the row's condition columns into the
// element, Inicializace sets constants and clears sums, Prenos brings in the table values.
void TTabulkuDoOdd::Napln(TObecnyLesniPrvek& prvek, const QString& druh, TPruchod pruchod)
{
    if (pruchod == TPruchod::Identifikace) {
        // Writes exactly the properties Odpovida compares, so that a newly created element is
        // found again by the next row that names it.
        for (size_t i = 0; i < vyber_.size() && i < podminky_.size(); ++i)
            if (vyber_[i].Klic == druh)
                prvek.SetPropertyAsString(vyber_[i].Hodnota, Hodnota(podminky_[i].Hodnota));
        return;
    }
    for (size_t i = 0; i < plnene_.size() && i < naplneni_.size(); ++i) {
        if (plnene_[i].Klic != druh)
            continue;
        const QString& vlastnost = plnene_[i].Hodnota;
        const TRadek& n = naplneni_[i];
        const bool cislaTel = vlastnost == kPridejCisloTel;
        // TAB_FIELD properties are left alone here: an element no row matches keeps the value it
        // had.
        if (pruchod == TPruchod::Inicializace) {
            if (n.Druh == kConst)
                prvek.SetPropertyAsString(vlastnost, n.Zdroj);
            else if (n.Druh == kSum)
                prvek.SetPropertyAsString(vlastnost, cislaTel ? QStringLiteral("VymazVse") : QStringLiteral("0"));
        } else if (n.Druh == kTabField) {
            // Overwrites, so when several rows match the element, the last one stays.
            prvek.SetPropertyAsString(vlastnost, Hodnota(n.Zdroj));
        } else if (n.Druh == kSum) {
            if (cislaTel) {
                prvek.SetPropertyAsString(vlastnost, Hodnota(n.Zdroj));
            } else {
                // The running total is kept in the property itself. From the starting 0, matching
                // rows with "1.5" and "2" leave 3.5, and a row with an unreadable number adds
                // nothing. Without the initialising pass the rows would be added to the old value.
                bool ok = false;
                double pricist = platform::ParseNumber(Hodnota(n.Zdroj).trimmed(), &ok);
                if (!ok)
                    pricist = 0; // not a number: counts as 0
                // `ok` is used again here and now tells whether the present value could be read;
                // an unreadable one also counts as 0.
                const double stavajici = platform::ParseNumber(prvek.GetPropertyAsString(vlastnost).trimmed(), &ok);
                prvek.SetPropertyAsString(vlastnost, platform::FormatGeneral((ok ? stavajici : 0) + pricist));
            }
        }
    }
}

// Adds to the stand a copy of the group that NajdiSkupinuDleTake finds for this mark. Nothing
// happens when the mark is blank, the stand is not in a TPorostMN, or no pattern is found.
void TTabulkuDoOdd::KopirujSkupinu(TPorost& porost, const QString& psk)
{
    if (psk.trimmed().isEmpty())
        return;
    // The pattern is searched for in the set that owns the stand, so it may lie in a neighbouring
    // stand.
    auto* porosty = dynamic_cast<TPorostMN*>(porost.GetOwner(0));
    if (!porosty)
        return;
    bool jedinecna = true, chyba = false;
    TPorostniSkupina* vzor = NajdiSkupinuDleTake(porosty, psk.trimmed(), jedinecna, chyba);
    if (!vzor)
        return;
    TPorostniSkupina* kopie = KopieVcetneEtazi(*vzor);
    // The copy takes the mark from the row, whatever the pattern is called.
    kopie->SetName(psk.trimmed());
    kopie->SetPSK(psk.trimmed());
    porost.GetPorostniSkupinaMN()->SetNextElement(kopie);
}

// Walks the tree from the compartment down for the current row; an element that does not match
// cuts off everything below it. `rozsah` narrows the walk: 0 takes the whole compartment, 1 only
// the section `dil`, 2 also only the stand `por`, 3 also only the group `psk`. The last limit does
// not apply to the stand's non-forest areas.
void TTabulkuDoOdd::ZpracujRadek(TPruchod pruchod, int rozsah, const QString& dil, const QString& por,
                                 const QString& psk)
{
    if (!LOdd || !Odpovida(*LOdd, QStringLiteral("ODDELENI"), pruchod))
        return;
    Napln(*LOdd, QStringLiteral("ODDELENI"), pruchod);
    // The column with the group mark is the partner of the first selecting line whose property is
    // PSK, whatever kind that line belongs to.
    const QString sloupecSkupiny = [this] {
        for (size_t i = 0; i < vyber_.size() && i < podminky_.size(); ++i)
            if (vyber_[i].Hodnota == QLatin1String("PSK"))
                return podminky_[i].Hodnota;
        return QString();
    }();
    for (TDilec* dilec : Cleny<TDilec>(LOdd->DilecMN())) {
        if (rozsah >= 1 && Oznaceni(*dilec, "DIL") != Normalizuj(dil))
            continue;
        if (!Odpovida(*dilec, QStringLiteral("DILEC"), pruchod))
            continue;
        Napln(*dilec, QStringLiteral("DILEC"), pruchod);
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN())) {
            if (rozsah >= 2 && Oznaceni(*porost, "POR") != Normalizuj(por))
                continue;
            if (!Odpovida(*porost, QStringLiteral("POROST"), pruchod))
                continue;
            Napln(*porost, QStringLiteral("POROST"), pruchod);
            std::vector<TPorostniSkupina*> skupiny;
            for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost->GetPorostniSkupinaMN()))
                if (rozsah < 3 || Oznaceni(*s, "PSK") == Normalizuj(psk))
                    skupiny.push_back(s);
            // Each area is kept with its kind name, because Odpovida and Napln find their ini
            // lines by that name and not by the class.
            std::vector<std::pair<TObecnyLesniPrvek*, QString>> plochy;
            for (TBezlesi* b : Cleny<TBezlesi>(porost->GetBezlesiMN()))
                plochy.emplace_back(b, QStringLiteral("BEZLESI"));
            for (TJinyPozemek* j : Cleny<TJinyPozemek>(porost->GetJinyPozemekMN()))
                plochy.emplace_back(j, QStringLiteral("JINYPOZEMEK"));
            for (TOstatni* o : Cleny<TOstatni>(porost->GetOstatniMN()))
                plochy.emplace_back(o, QStringLiteral("OSTATNI"));
            // Copying belongs to the transfer only; in the initialising pass Odpovida accepts
            // everything and would say nothing about the row.
            if (KopirovatSkupiny && pruchod == TPruchod::Prenos) {
                bool nekdo = false;
                for (TPorostniSkupina* s : skupiny)
                    nekdo = nekdo || Odpovida(*s, QStringLiteral("POROSTNISKUPINA"), pruchod);
                for (const auto& [p, druh] : plochy)
                    nekdo = nekdo || Odpovida(*p, druh, pruchod);
                // One matching group or area is enough to prevent a copy, so a row that describes
                // a non-forest area does not produce a group.
                if (!nekdo)
                    KopirujSkupinu(*porost, Hodnota(sloupecSkupiny));
                if (rozsah < 3) { // the copy is one of the stand's groups now
                    skupiny = Cleny<TPorostniSkupina>(porost->GetPorostniSkupinaMN());
                }
            }
            // A copy made just above is in the list when `rozsah` is below 3, so it is filled from
            // the same row that called for it.
            for (TPorostniSkupina* s : skupiny) {
                if (!Odpovida(*s, QStringLiteral("POROSTNISKUPINA"), pruchod))
                    continue;
                Napln(*s, QStringLiteral("POROSTNISKUPINA"), pruchod);
                for (TEtaz* etaz : Cleny<TEtaz>(s->GetEtazMN())) {
                    if (!Odpovida(*etaz, QStringLiteral("ETAZ"), pruchod))
                        continue;
                    Napln(*etaz, QStringLiteral("ETAZ"), pruchod);
                    for (TDrevina* dr : Cleny<TDrevina>(etaz->GetDrevinaMN())) {
                        if (!Odpovida(*dr, QStringLiteral("DREVINA"), pruchod))
                            continue;
                        Napln(*dr, QStringLiteral("DREVINA"), pruchod);
                        for (TPoskozeni* p : Cleny<TPoskozeni>(dr->PoskozeniMN()))
                            if (Odpovida(*p, QStringLiteral("POSKOZENI"), pruchod))
                                Napln(*p, QStringLiteral("POSKOZENI"), pruchod);
                    }
                    for (TZalesneni* z : Cleny<TZalesneni>(etaz->GetZalesneniMN()))
                        if (Odpovida(*z, QStringLiteral("ZALESNENI"), pruchod))
                            Napln(*z, QStringLiteral("ZALESNENI"), pruchod);
                }
            }
            for (const auto& [p, druh] : plochy)
                if (Odpovida(*p, druh, pruchod))
                    Napln(*p, druh, pruchod);
        }
    }
}

// The marks come in the order group, stand, section, the reverse of ZpracujRadek. Must run before
// Prenes, which adds to the sums cleared here.
void TTabulkuDoOdd::PrvniPruchod(int rozsah, const QString& psk, const QString& por, const QString& dil)
{
    const QString sloupec = [this] {
        for (size_t i = 0; i < vyber_.size() && i < podminky_.size(); ++i)
            if (vyber_[i].Hodnota == QLatin1String("PSK"))
                return podminky_[i].Hodnota;
        return QString();
    }();
    // Copying needs the group mark from the table; without that column it is switched off, which
    // also holds for the later Prenes.
    if (KopirovatSkupiny && !(TabHodnot && TabHodnot->MaSloupec(sloupec)))
        KopirovatSkupiny = false;
    radky_ = TabHodnot;
    // The row number is only a formality in this pass, since neither matching nor starting values
    // read the table.
    radek_ = 0;
    ZpracujRadek(TPruchod::Inicializace, rozsah, dil, por, psk);
}

// Each row walks the whole compartment and may fill several elements, just as several rows may add
// to one element.
void TTabulkuDoOdd::Prenes()
{
    radky_ = TabHodnot;
    for (radek_ = 0; TabHodnot && radek_ < TabHodnot->Radky.size(); ++radek_)
        ZpracujRadek(TPruchod::Prenos, 0, {}, {}, {});
    if (!KopirovatSkupiny || !LOdd)
        return;
    // The "také::" declarations have served: each goes up to its ";".
    static const QRegularExpression take(QStringLiteral("tak[eé]::[^;]*;"), QRegularExpression::CaseInsensitiveOption);
    // Done only after the last row, since any row may still ask for a pattern. "také::12a;text"
    // becomes "text"; a declaration without its ";" stays.
    for (TDilec* dilec : Cleny<TDilec>(LOdd->DilecMN()))
        for (TPorost* porost : Cleny<TPorost>(dilec->GetPorostMN()))
            for (TPorostniSkupina* s : Cleny<TPorostniSkupina>(porost->GetPorostniSkupinaMN()))
                s->PSK_TEXT.remove(take);
}

// One round for one kind of non-forest area: picks the distinct rows of the compartment, then goes
// down section, stand and area, using what exists and creating what does not.
void TTabulkuDoOdd::VytvorKolo(const QString& druh, const TRadkyTabulky& radky)
{
    const QString sloupecOdd = PolePodminekObjektu(QStringLiteral("ODDELENI")).section(QLatin1Char(','), 0, 0);
    QStringList sloupce;
    for (const char* d : {"ODDELENI", "DILEC", "POROST"})
        sloupce += PolePodminekObjektu(QLatin1String(d)).split(QLatin1Char(','), Qt::SkipEmptyParts);
    sloupce += PolePodminekObjektu(druh).split(QLatin1Char(','), Qt::SkipEmptyParts);
    sloupce << QStringLiteral("SKUPINA");
    sloupce.removeDuplicates();
    // The distinct rows of those columns within the compartment.
    TRadkyTabulky vyber;
    vyber.Sloupce = sloupce;
    std::set<QStringList> videne;
    for (size_t r = 0; r < radky.Radky.size(); ++r) {
        // The comparison is made on text, so the column must hold the compartment number as plain
        // digits; spaces around it do not matter.
        if (Normalizuj(radky.Hodnota(r, sloupecOdd)) != Normalizuj(QString::number(LOdd->ODD)))
            continue;
        QStringList hodnoty;
        for (const QString& s : sloupce)
            hodnoty << radky.Hodnota(r, s);
        // Only the identifying columns are compared, so ten rows that differ just in other columns
        // give a single pass through the tree.
        if (videne.insert(hodnoty).second)
            vyber.Radky.push_back(hodnoty);
    }
    const auto jeDruhu = [&druh](const QString& cislo) {
        return druh == QLatin1String("BEZLESI") ? JeOznaceniBezlesi(cislo)
               : druh == QLatin1String("JINYPOZEMEK") ? JeOznaceniJinehoPozemku(cislo)
                                                       : JeOznaceniOstatni(cislo);
    };
    // From here Hodnota reads the local selection, which has only the columns gathered above. The
    // pointer must be turned back before `vyber` ceases to exist.
    radky_ = &vyber;
    const QString sloupecDilu = PolePodminekObjektu(QStringLiteral("DILEC")).section(QLatin1Char(','), 0, 0);
    const QString sloupecPor = PolePodminekObjektu(QStringLiteral("POROST")).section(QLatin1Char(','), 0, 0);
    for (radek_ = 0; radek_ < vyber.Radky.size(); ++radek_) {
        if (!jeDruhu(Hodnota(QStringLiteral("SKUPINA"))) || !Odpovida(*LOdd, QStringLiteral("ODDELENI"), TPruchod::Prenos))
            continue;
        // Made current, or created and identified from the row.
        const auto aktualniNeboNovy = [this](TLesniMnozina* mnozina, const QString& druhPrvku,
                                             const QString& jmeno) -> TObecnyLesniPrvek* {
            // Asked as in the transfer pass, because Inicializace would accept the first element
            // whatever the row says.
            for (TObecnyLesniPrvek* e : Cleny<TObecnyLesniPrvek>(mnozina))
                if (Odpovida(*e, druhPrvku, TPruchod::Prenos)) {
                    mnozina->SetAktualniPrvek(e);
                    return e;
                }
            mnozina->SetNovyPrvekVzdy(jmeno);
            auto* novy = dynamic_cast<TObecnyLesniPrvek*>(mnozina->AktualniPrvek());
            // Without this the new element would not carry the row's marks, and the next row for
            // the same place would create another.
            if (novy)
                Napln(*novy, druhPrvku, TPruchod::Identifikace);
            return novy;
        };
        // Without a condition for sections any existing one matches, so "-" is used only when the
        // compartment has none yet.
        const QString dil = sloupecDilu.isEmpty() ? QStringLiteral("-") : Hodnota(sloupecDilu);
        auto* dilec = dynamic_cast<TDilec*>(aktualniNeboNovy(LOdd->DilecMN(), QStringLiteral("DILEC"), dil));
        if (!dilec)
            throw framework::Exception(QStringLiteral("Dílec %1 nelze založit.").arg(dil));
        if (dilec->DIL.isEmpty())
            dilec->SetDIL(dil);
        const QString por = sloupecPor.isEmpty() ? QStringLiteral("-") : Hodnota(sloupecPor);
        auto* porost = dynamic_cast<TPorost*>(aktualniNeboNovy(dilec->GetPorostMN(), QStringLiteral("POROST"), por));
        if (!porost)
            throw framework::Exception(QStringLiteral("Porost %1 nelze založit.").arg(por));
        // Gives the stand its mark when the identification left it blank, as was done for the
        // section above.
        if (porost->GetPropertyAsString(QStringLiteral("POR")).trimmed().isEmpty())
            porost->SetPOR(por);
        TLesniMnozina* plochy = druh == QLatin1String("BEZLESI")       ? static_cast<TLesniMnozina*>(porost->GetBezlesiMN())
                                : druh == QLatin1String("JINYPOZEMEK") ? static_cast<TLesniMnozina*>(porost->GetJinyPozemekMN())
                                                                        : static_cast<TLesniMnozina*>(porost->GetOstatniMN());
        // The exception ends the round for this kind; what the earlier rows created stays in the
        // tree.
        if (!aktualniNeboNovy(plochy, druh, Hodnota(QStringLiteral("SKUPINA"))))
            throw framework::Exception(QStringLiteral("Plochu %1 nelze založit.").arg(Hodnota(QStringLiteral("SKUPINA"))));
    }
    radky_ = TabHodnot;
}

// Returns true only when all three rounds went through; without a compartment nothing is tried.
bool TTabulkuDoOdd::VytvorChybejiciNelesni(const TRadkyTabulky& radky)
{
    if (!LOdd)
        return false;
    bool vsechna = true;
    for (const char* druh : {"BEZLESI", "JINYPOZEMEK", "OSTATNI"}) {
        try {
            VytvorKolo(QLatin1String(druh), radky);
        } catch (const std::exception& e) {
            // The round is reported; the next round still runs.
            Zprava(QStringLiteral("Chybějící plochy druhu %1 nelze založit: %2")
                       .arg(QLatin1String(druh), framework::MessageOf(e)));
            vsechna = false;
        }
    }
    // A round that ended by an exception skipped its own reset, and radky_ would still point to
    // its destroyed selection.
    radky_ = TabHodnot;
    return vsechna;
}

} // namespace forest::ui
