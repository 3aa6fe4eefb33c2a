/*
 * Looks up what a park page shows of a stand and writes it into cells through TBunkyParku. The
 * ecosystem type is reached along a chain: the stand's first group, its segment storey, that
 * storey's HS, the last three digits, the table row. A link that is missing ends in nullptr, which
 * Vypln takes as nothing to colour. Designations are built one upon another, from the compartment
 * down to the group. StranaParku works out a page's side and whether it is skipped; its
 * `vynechana` and the writer's `zapisovat` are separate flags that nothing here connects.
 */
#include "programs/brandul/book/parkexcel.h"

#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "platform/office/workbook.h"
#include "programs/brandul/book/propertyvalues.h"
#include "programs/brandul/shell/unitwalk.h"
#include "unit/reports/excelvystup.h"

#include <map>

namespace brandul::book::park {

namespace {

// Ekosystem takes the first row with an equal `hs`, so the order of rows is free but the codes
// must stay unique. The palette entries 33 to 46 are unique too: Vypln sets an entry's colour
// along with the cell, and two types on one entry would compete for it.
constexpr TEkosystem kEkosystemy[] = {
    {11, "suťové jilmové javořiny a skeletové a zakrslé smrkové bučiny a bukové smrčiny", 33, 0, 128, 0},
    {12, "Vrchovištní smrčiny", 34, 170, 255, 57},
    {13, "Rašelinný blatkový bor, borová březina a vrchovištní kleč", 35, 168, 168, 105},
    {14, "Luh olše šedé a montánní jasanová olšina", 36, 21, 231, 126},
    {20, "Zonální smrčiny", 37, 255, 255, 20},
    {521, "Kyselé a chudé smrkové bučiny", 38, 210, 126, 21},
    {526, "Jedlové bučiny", 39, 255, 84, 42},
    {546, "Smrkové bučiny na svěžích a hlinitých stanovištích", 40, 126, 189, 210},
    {547, "Obohacené a bohaté smrkové bučiny s javory na skeletovitých svazích", 41, 42, 105, 231},
    {560, "Vlhké a podmáčené smrkové bučiny a smrkové jedliny", 42, 231, 126, 210},
    {720, "Chudé, kyselé a kamenité  bukové smrčiny", 43, 147, 63, 42},
    {740, "Svěží a svahové bukové smrčiny", 44, 84, 21, 147},
    {760, "Smrčiny na oglejených stanovištích horských poloh", 45, 168, 0, 210},
    {780, "Podmáčené a rašelinné smrčiny", 46, 105, 105, 105},
};

// "22" and "32" hold a no-break space before "usměrňujícím".
const std::map<QString, QString>& Segmenty()
{
    // Built at the first call and kept, so the returned reference stays valid. The keys have no
    // blanks, as Segment strips them before the search; the texts are those of the first table.
    static const std::map<QString, QString> segmenty{
        {QStringLiteral("00"), QStringLiteral("Holina jako cílový stav")},
        {QStringLiteral("01"), QStringLiteral("Holina se sledovanou sukcesí")},
        {QStringLiteral("02"), QStringLiteral("Holina k zalesnění")},
        {QStringLiteral("18"), QStringLiteral("Cílové porosty s trvalým managementem")},
        {QStringLiteral("19"), QStringLiteral("Cílové porosty ponechané samovolnému vývoji")},
        {QStringLiteral("21"), QStringLiteral("Přechodné mladé porosty  s usměrňujícím zásahem bez hroubí")},
        {QStringLiteral("22"), QStringLiteral("Přechodné mladé porosty s\u00A0usměrňujícím zásahem s hroubím")},
        {QStringLiteral("23"), QStringLiteral("Přechodné mladé porosty bez zásahu")},
        {QStringLiteral("24"), QStringLiteral("Přechodné porosty středního věku vyžadující zásah")},
        {QStringLiteral("25"), QStringLiteral("Přechodné porosty středního bez zásahu")},
        {QStringLiteral("26"), QStringLiteral("Přechodné dospělé porosty s účelovým výběrem")},
        {QStringLiteral("27"), QStringLiteral("Přechodné dospělé porosty bez zásahu")},
        {QStringLiteral("28"), QStringLiteral("Přechodné vrstevnaté porosty bez zásahu")},
        {QStringLiteral("29"), QStringLiteral("Přechodné vrstevnaté porosty se zásahem")},
        {QStringLiteral("31"), QStringLiteral("Vzdálené mladé porosty s usměrňujícím zásahem bez hroubí")},
        {QStringLiteral("32"), QStringLiteral("Vzdálené mladé porosty s\u00A0usměrňujícím zásahem s hroubím")},
        {QStringLiteral("33"), QStringLiteral("Vzdálené mladé porosty bez zásahu")},
        {QStringLiteral("34"), QStringLiteral("Vzdálené porosty středního věku vyžadující zásah")},
        {QStringLiteral("35"), QStringLiteral("Vzdálené porosty středního věku bez zásahu")},
        {QStringLiteral("36"), QStringLiteral("Vzdálené dospělé porosty s účelovým výběrem")},
        {QStringLiteral("37"), QStringLiteral("Vzdálené dospělé porosty bez zásahu")},
        {QStringLiteral("38"), QStringLiteral("Vzdálené vrstevnaté porosty bez zásahu")},
        {QStringLiteral("39"), QStringLiteral("Vzdálené vrstevnaté porosty se zásahem")},
    };
    return segmenty;
}

// Works on its own copy, so the caller's text is unchanged. It removes plain blanks wherever they
// stand, but not no-break spaces or tabs.
QString BezMezer(QString text) { return text.remove(QLatin1Char(' ')); }

} // namespace

const TEkosystem* Ekosystem(int hs)
{
    // Leading digits above the hundreds are dropped: 4521 and 521 both give 521, and 1020 gives
    // 20.
    const int kod = hs % 1000;
    for (const TEkosystem& e : kEkosystemy)
        if (e.hs == kod)
            return &e;
    return nullptr;
}

QString Segment(const QString& etaz, TSegmenty tabulka)
{
    const QString kod = BezMezer(etaz);
    // The second table's two differences are answered before the shared map is searched. "03" has
    // no entry there, so with TSegmenty::Prvni it gives an empty text.
    if (tabulka == TSegmenty::Druhe) {
        if (kod == QLatin1String("03"))
            return QStringLiteral("Plocha s ponechanými polomy");
        if (kod == QLatin1String("21"))
            return QStringLiteral("Přechodné mladé porosty s usměrňujícím zásahem bez hroubí");
    }
    const auto it = Segmenty().find(kod);
    return it == Segmenty().end() ? QString() : it->second;
}

forest::TEtaz* EtazSegmentu(forest::TPorostniSkupina& skupina)
{
    const auto etaze = Prvky<forest::TEtaz>(skupina.GetEtazMN());
    // Searched from the end, so of the storeys "1", "21", "22", "3" the result is "22". Blanks are
    // taken out before measuring, or "2 " would pass for a two-character code.
    for (auto it = etaze.rbegin(); it != etaze.rend(); ++it)
        if (BezMezer((*it)->ETAZ).size() > 1)
            return *it;
    return etaze.empty() ? nullptr : etaze.front();
}

const TEkosystem* EkosystemPorostu(forest::TPorost& porost)
{
    const auto skupiny = Prvky<forest::TPorostniSkupina>(porost.GetPorostniSkupinaMN());
    forest::TEtaz* etaz = skupiny.empty() ? nullptr : EtazSegmentu(*skupiny.front());
    // A storey without HS reads as 0, which is not in the table, so it ends in nullptr like a
    // stand without groups or storeys.
    return etaz ? Ekosystem(static_cast<int>(CisloVlastnosti(*etaz, "HS"))) : nullptr;
}

QString OznaceniOddeleni(forest::TPorost& porost)
{
    forest::TOddeleni* odd = porost.OwnerOddeleni();
    // Compartment 7 becomes two blanks and "7"; a stand without a compartment gives three blanks.
    // The parts that follow thus start at the fourth character for numbers up to 999.
    return (odd ? QString::number(odd->ODD) : QString()).rightJustified(3, QLatin1Char(' '));
}

QString OznaceniDilce(forest::TPorost& porost)
{
    forest::TDilec* dil = porost.OwnerDilec();
    return OznaceniOddeleni(porost) + (dil ? dil->DIL.trimmed() : QString());
}

QString OznaceniPorostu(forest::TPorost& porost) { return OznaceniDilce(porost) + porost.POR.trimmed(); }

QString OznaceniSkupiny(forest::TPorostniSkupina& skupina)
{
    forest::TPorost* porost = skupina.OwnerPorost();
    return (porost ? OznaceniPorostu(*porost) : QString()) + BezMezer(skupina.PSK);
}

// Looks for the digit anywhere in the text, so "13" has layers 1 and 3; a missing property has
// none.
bool MaVrstvu(forest::TEtaz& etaz, int vrstva) { return Hodnota(etaz, "STR_VRS").contains(QString::number(vrstva)); }

TStranaParku StranaParku(int strana, int jenStrana, int rezim)
{
    TStranaParku s;
    const bool licha = strana % 2 != 0;
    // The second modulo brings a negative remainder into 0 to 7: page -3 gives -3, then 5.
    const int osmina = ((strana % 8) + 8) % 8;
    switch (rezim) {
    case 0: s.prava = false; break;
    // Modes 1 and 2 share the pages out: 1 writes the even ones as left pages, 2 the odd ones as
    // right pages. Mode 3 writes both, the odd ones on the right.
    case 1: s.prava = false, s.vynechana = licha; break;
    case 2: s.prava = true, s.vynechana = !licha; break;
    case 3: s.prava = licha; break;
    case 4: s.prava = true; break;
    // Inner or outer pages; the others skipped (laid out as right pages).
    case 5: s.prava = osmina != 1 && osmina != 5, s.vynechana = osmina % 4 > 1; break;
    // Together with mode 5 this covers each page once. Mode 5 writes 1, 4, 5, 8 with 1 and 5 on
    // the left; mode 6 writes 2, 3, 6, 7 with 3 and 7 on the left.
    case 6: s.prava = osmina != 3 && osmina != 7, s.vynechana = osmina % 4 < 2; break;
    default: break;
    }
    // A single requested page replaces the skipping of the mode, so it is written even where the
    // mode would leave it out; the side still comes from the mode.
    if (jenStrana > 0)
        s.vynechana = strana != jenStrana;
    return s;
}

void TBunkyParku::Text(int radek, int sloupec, const QString& text)
{
    if (!zapisovat)
        return;
    // The "=" test keeps data from being entered as a formula. Other texts take the formula way on
    // purpose, so that "12" arrives as a number.
    if (text.startsWith(QLatin1Char('=')))
        excel_.zapisVExceluText(radek, sloupec, text);
    else
        excel_.zapisVExceluVzorec(radek, sloupec, text);
}

void TBunkyParku::Cislo(int radek, int sloupec, double x)
{
    if (zapisovat)
        excel_.zapisVExceluVzorecCislo(radek, sloupec, x);
}

void TBunkyParku::Pismo(int radek, int sloupec, int od, int delka, double velikost)
{
    // Does not look at `zapisovat` itself; Popisek and Oznaceni return before calling it. The text
    // must already be in the cell, because the kind of the cell decides how the font is set.
    platform::office::TWorkbook* kniha = excel_.AktualniSesit();
    platform::office::TWorksheet* list = kniha ? kniha->SheetByName(QStringLiteral("List1")) : nullptr;
    const platform::office::TCell* bunka = list ? list->Cell(radek, sloupec) : nullptr;
    // Happens when Text was given digits alone: the cell then holds a number, `od` and `delka`
    // cannot apply, and the whole cell turns bold. Starting from the cell's present font keeps its
    // other attributes.
    if (bunka && bunka->Kind != platform::office::TCellKind::Text) {
        // A number has no characters of its own: the cell takes the font.
        platform::office::TFontSpec font = list->Font(radek, sloupec);
        font.Name = QStringLiteral("Arial");
        font.Size = velikost;
        font.Bold = true;
        list->SetFont({radek, sloupec, radek, sloupec}, font);
        return;
    }
    excel_.nastavVExceluPismo(radek, sloupec, od, delka, QStringLiteral("Arial"), velikost, QStringLiteral("Tučné"));
}

void TBunkyParku::Popisek(int radek, int sloupec, const QString& text, int od, int delka)
{
    if (!zapisovat)
        return;
    Text(radek, sloupec, text);
    Pismo(radek, sloupec, od, delka, 8);
}

void TBunkyParku::Oznaceni(int radek, int sloupec, const QString& text, int znaku)
{
    if (!zapisovat)
        return;
    Text(radek, sloupec, text);
    // Character positions count from 1, so `znaku` characters are set from the first one on.
    Pismo(radek, sloupec, 1, znaku, 14);
}

void TBunkyParku::Vypln(const TEkosystem* typ, int radek, int sloupec1, int sloupec2)
{
    if (!zapisovat || !typ)
        return;
    // Both end columns are coloured.
    for (int c = sloupec1; c <= sloupec2; ++c)
        excel_.vybarviVExceluBunku(typ->paleta, radek, c, typ->cervena, typ->zelena, typ->modra);
}

} // namespace brandul::book::park
