/*
 * Checks the management-set rules in one pass, cleaning cell texts in place and sending each
 * finding to the user as a message. The code lists come in as three look-up functions, so the
 * check itself does not know where the codes are stored; CiselnikyZAdresare builds such functions
 * over database tables that are opened at the first look-up. The order of steps matters: cells are
 * stripped and upper- or lower-cased before they are tested, and the intervention set is sorted
 * before neighbours are compared for repeats.
 */
#include "programs/jastrel/phs/kontrola.h"

#include "dialogs/utils/numberhelpers.h"
#include "forest/codelists/ciselvardo.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ui/interaction.h"

#include <memory>

namespace jastrel {

namespace {

void Zprava(const QString& text) { platform::Ui().Inform(text); }

// Spaces inside the text go as well, so " 1 50" becomes "150". Tabs and other white space stay.
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

// Takes off one comma at most: "SM,BK," becomes "SM,BK", while "SM,," keeps one comma.
QString BezKoncoveCarky(QString text)
{
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

// The whole text must be a number in the range of int. "x1", an empty text and an overflowing
// number give nullopt.
std::optional<int> CeleCislo(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Lists the members of class T in the set's order and passes over members of other classes. A null
// set gives an empty list, so callers need no test of their own. The pointers are to the set's own
// members, so changes made through them stay in the set.
template <class T>
QList<T*> Clenove(forest::TLesniMnozina* sada)
{
    QList<T*> clenove;
    for (int i = 0; sada && i < sada->GetCount(); ++i)
        if (auto* c = dynamic_cast<T*>(sada->GetElement(i)))
            clenove << c;
    return clenove;
}

QString Uvozovky(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

void KontrolaDrevinPHS(const QString& seznam, int radek, const TCiselnikyPHS& c)
{
    // Empty parts are skipped, so an empty list or a doubled comma gives no message here.
    for (const QString& polozka : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!c.Drevina(polozka))
            Zprava(QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku %1 dřevina %2 není v číselníku dřevin.")
                       .arg(radek)
                       .arg(Uvozovky(polozka)));
}

// Entries are separated by commas; each is one or more categories, then optionally a colon and
// special statuses, both joined by slashes. "21b,32a:2/16" looks up categories 21b and 32a, then
// statuses 2 and 16.
void KontrolaKategoriiPHS(const QString& seznam, int radek, const TCiselnikyPHS& c)
{
    for (const QString& polozka : seznam.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const qsizetype dvojtecka = polozka.indexOf(QLatin1Char(':'));
        const QString kategorie = dvojtecka < 0 ? polozka : polozka.left(dvojtecka);
        const QString statusy = dvojtecka < 0 ? QString() : polozka.mid(dvojtecka + 1);
        // This split keeps empty parts on purpose of the test below: ":2" has an empty category
        // and is reported as "".
        for (const QString& kod : kategorie.split(QLatin1Char('/')))
            if (kod.isEmpty() || !c.Kategorie(kod))
                Zprava(QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku %1 kategorie %2 není v číselníku kategorií.")
                           .arg(radek)
                           .arg(Uvozovky(kod)));
        // Splitting an empty text would give one empty code, so without this an entry with no
        // statuses would be reported.
        if (statusy.isEmpty())
            continue;
        for (const QString& kod : statusy.split(QLatin1Char('/')))
            if (kod.isEmpty() || !c.ZvlastniStatut(kod))
                Zprava(QStringLiteral("V tabulce kateg. a dřeviny pro HS na řádku %1 zvláštní statut %2 není v číselníku zvl.st.")
                           .arg(radek)
                           .arg(Uvozovky(kod)));
    }
}

// Whether a cell of the management-set table holds the number (the value
// of a cell's digits, 0 when it has none).
bool JeHSPouzitVTabulce(forest::THospSoubPhsMN* tabulka, qint32 cislo)
{
    // The comparison takes the digits of a cell, unlike CeleCislo: "x1" counts as a use of set 1
    // here, although step 1 reports it as not a number.
    for (const forest::THospSoubPhs* r : Clenove<forest::THospSoubPhs>(tabulka))
        for (const QString& bunka : r->SlHospSoub)
            if (dialogs::DigitsToInt(bunka) == cislo)
                return true;
    return false;
}

// Returns a function that owns its table through a shared pointer. Copies of the function share
// the one table, which stays alive as long as any of them does.
std::function<bool(const QString&)> Hledani(const QString& adresar, const char* soubor, const char* sloupec)
{
    auto tabulka = std::make_shared<platform::db::TTable>();
    tabulka->SetDatabaseName(adresar);
    tabulka->SetTableName(QLatin1String(soubor));
    tabulka->SetReadOnly(true);
    const QString pole = QLatin1String(sloupec);
    return [tabulka, pole](const QString& kod) {
        try {
            // Opening happens inside the try, so a table that cannot be opened makes the code
            // count as not found. The next look-up then tries to open it again.
            if (!tabulka->Active())
                tabulka->Open();
            // The check upper-cases species and lower-cases categories, so the search must not
            // depend on how the code list writes them.
            return tabulka->Locate(pole, {kod}, platform::db::loCaseInsensitive);
        } catch (const std::exception&) {
            return false; // no table, or a code that the column cannot hold
        }
    };
}

} // namespace

TCiselnikyPHS CiselnikyZAdresare(const QString& adresar)
{
    return {Hledani(adresar, "CIS_DREV.DB", "CKOD"), Hledani(adresar, "Kategori.db", "Kod"),
            Hledani(adresar, "ZVL_STAT.DB", "Kod")};
}

bool JeLesniTyp(const QString& t)
{
    // The length is tested first, because t[0] and t[1] may be read only when they exist.
    if (t.size() < 2 || !t[0].isDigit() || t[1] < QLatin1Char('A') || t[1] > QLatin1Char('Z'))
        return false;
    if (t.size() >= 3 && !t[2].isDigit())
        return false;
    // "1A1" and "1A1D" pass, "1A1X" does not.
    return t.size() < 4 || t[3] == QLatin1Char('D');
}

void KontrolaPHS(forest::TCiselVardo& kontejner, const TCiselnikyPHS& ciselniky)
{
    forest::THospSoubPhsMN* tabulkaHS = kontejner.HospSoubPhs();
    forest::TCisHsMN* zasahy = kontejner.CisHs();
    // 1. The management-set table: numbers of the intervention set.
    int radek = 0;
    // Rows are counted from 1 and columns from 0 in the messages.
    for (forest::THospSoubPhs* r : Clenove<forest::THospSoubPhs>(tabulkaHS)) {
        ++radek;
        for (int s = 0; s < forest::kPocetSloupcuPhs; ++s) {
            QString& bunka = r->SlHospSoub[size_t(s)];
            // bunka refers to the cell itself, so the text without spaces is what the table keeps.
            bunka = BezMezer(bunka);
            if (bunka.isEmpty())
                continue;
            const std::optional<int> cislo = CeleCislo(bunka);
            const QString misto = QStringLiteral("V tabulce HS na řádku %1 ve sloupečku %2 hodnota %3").arg(radek).arg(s).arg(bunka);
            // The parsed number is turned back into text for the search, so a cell "012" looks for
            // set 12. Without an intervention set each number is reported as missing.
            if (!cislo)
                Zprava(misto + QStringLiteral(" není čislo."));
            else if (!zasahy || !zasahy->PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"), QString::number(*cislo)))
                Zprava(misto + QStringLiteral(" není obsažena v tabulce zásahy v hosp.souborech"));
        }
    }
    // 2. One species-and-category row per row of the table.
    const QList<forest::TDrKtgPhs*> dreviny = Clenove<forest::TDrKtgPhs>(kontejner.DrKtgPhs());
    // radek still holds the number of management-set rows here; it is reset only afterwards.
    if (radek != dreviny.size())
        Zprava(QStringLiteral("V tabulce HS je jiný počet řádků než v tabulce dřeviny a ktg. pro HS."));
    // 3. Species and categories.
    radek = 0;
    for (forest::TDrKtgPhs* d : dreviny) {
        ++radek;
        // Spaces go before the comma, since in "sm, " the comma is last only once the space is
        // gone.
        d->ZkrDrev = BezKoncoveCarky(BezMezer(d->ZkrDrev.toUpper()));
        KontrolaDrevinPHS(d->ZkrDrev, radek, ciselniky);
        d->DrevPodpur = BezKoncoveCarky(BezMezer(d->DrevPodpur.toUpper()));
        KontrolaDrevinPHS(d->DrevPodpur, radek, ciselniky);
        d->Ktg_ZvlSt = BezKoncoveCarky(BezMezer(d->Ktg_ZvlSt.toLower()));
        KontrolaKategoriiPHS(d->Ktg_ZvlSt, radek, ciselniky);
    }
    // 4. Special conditions: the minimum share.
    for (forest::TSpecPodHSPhs* p : Clenove<forest::TSpecPodHSPhs>(kontejner.SpecPodHSPhs())) {
        p->MinZastoupHS = BezMezer(p->MinZastoupHS);
        if (p->MinZastoupHS.isEmpty())
            continue;
        const std::optional<int> cislo = CeleCislo(p->MinZastoupHS);
        if (!cislo)
            Zprava(QStringLiteral("Min % HS musí být číslo nebo prázdný znak. A je ") + Uvozovky(p->MinZastoupHS) +
                   QLatin1Char('.'));
        else if (*cislo > 100)
            Zprava(QStringLiteral("Min % HS nesmí být větší než 100. A je ") + Uvozovky(p->MinZastoupHS));
    }
    // 5. Forest types.
    radek = 0;
    for (forest::TLesTypPhs* t : Clenove<forest::TLesTypPhs>(kontejner.LesTypPhs())) {
        ++radek;
        for (int s = 0; s < forest::kPocetSloupcuPhs; ++s) {
            QString& bunka = t->SlLesTyp[size_t(s)];
            // Upper case comes before the test because JeLesniTyp refuses small letters: "1a1d" is
            // stored and accepted as "1A1D".
            bunka = BezMezer(bunka).toUpper();
            if (!bunka.isEmpty() && !JeLesniTyp(bunka))
                Zprava(QStringLiteral("V tabulce Lesni typy na řádku %1 ve sloupečku %2 hodnota %3 není lesní typ.")
                           .arg(radek)
                           .arg(s)
                           .arg(bunka));
        }
    }
    // 6. Intervention sets no table cell uses.
    for (const forest::TCisHs* h : Clenove<forest::TCisHs>(zasahy))
        if (!JeHSPouzitVTabulce(tabulkaHS, h->CISLO_HS))
            Zprava(QStringLiteral("Není chyba jen upozornění. V tabulce zásahy v HS je uveden HS %1, který není použit v tabulce HS dle typů")
                       .arg(h->CISLO_HS));
    // 7.-8. Sorted by number; neighbours of one number repeat it.
    if (zasahy) {
        // Equal numbers become neighbours only after the sort, and the list below must be taken
        // after it to see the new order.
        zasahy->SetridPodleCiselneProperty(QStringLiteral("CISLO_HS"), true);
        const QList<forest::TCisHs*> serazene = Clenove<forest::TCisHs>(zasahy);
        // A number held by three members gives two messages, one for each equal pair.
        for (qsizetype i = 1; i < serazene.size(); ++i)
            if (serazene[i]->CISLO_HS == serazene[i - 1]->CISLO_HS)
                Zprava(QStringLiteral("Pozor soubor %1 se opakuje 2x.").arg(serazene[i]->CISLO_HS));
    }
    Zprava(QStringLiteral("kontrola provedena"));
}

} // namespace jastrel
