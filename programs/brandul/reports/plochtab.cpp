/*
 * Writes a workbook that sets the parcels of each stand beside the stand's own areas, with a
 * subtotal for each compartment and a total for the plan. TParcelyTabulky loads, sorts and merges
 * the parcel rows; PlochTabSParcelami() checks the input and the template, and TZapis does the
 * writing. TZapis walks the rows in runs of one compartment, loads that compartment from the
 * database and keeps a current output row and a current block, one block for each stand. The rows
 * must therefore come sorted by compartment and stand, and the compartment must stay loaded until
 * its subtotal is written.
 */
#include "programs/brandul/reports/plochtab.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/model/bookvalues.h"
#include "forest/model/categories.h"
#include "forest/model/entitybase.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/reports/parcely.h"
#include "forest/reports/sestavy.h"
#include "platform/db/table.h"
#include "platform/ui/interaction.h"
#include "programs/brandul/reports/okno.h"
#include "programs/brandul/shell/commands.h"
#include "programs/brandul/shell/f_vybhkpt.h"
#include "programs/brandul/shell/outputs.h"
#include "unit/core/lesnicelek.h"
#include "unit/reports/excelvystup.h"
#include "unit/services/vyhledanitabulek.h"
#include "unit/services/vyhledanitabulekui.h"

#include <QDir>
#include <QFileInfo>

#include <set>

namespace brandul::reports {

namespace {

using forest::TParcelyDlePorSkupin;
using forest::sestavy::Cislo;
using forest::sestavy::CeleCislo;
using forest::sestavy::Text;

constexpr int kRadekParcely = 9;     // the template's line of the table
constexpr int kRadekSouctu = 16;     // the two rows of a subtotal, 16 and 17
constexpr double kVyskaRadku = 12.75;  // points of one text line

// Used for comparing and looking up names, since the table's values may contain spaces; the cells
// get the texts as they are.
QString Bez(const QString& s) { return dialogs::DeleteSpaces(s); }

// "NPARCIS/NPARPOD", the number alone when the subdivision is "0" or
// empty (a table without the column), nothing when the number is "0".
QString CisloParcely(const QString& cislo, const QString& pod)
{
    if (Bez(cislo) == QLatin1String("0"))
        return {};
    // For example "120" with "3" gives "120/3", while "120" with "0" gives "120".
    return Bez(pod) != QLatin1String("0") && !Bez(pod).isEmpty() ? cislo + QLatin1Char('/') + pod : cislo;
}

// The members of a set of rows below a stand.
template <class T>
std::vector<framework::TElement*> Cleny(T* mnozina)
{
    // A null set gives an empty list and null elements are left out, so callers can loop over the
    // result without tests.
    std::vector<framework::TElement*> cleny;
    for (int i = 0; mnozina && i < mnozina->GetCount(); ++i)
        if (framework::TElement* e = mnozina->GetElement(i))
            cleny.push_back(e);
    return cleny;
}

double PlochaJinychPozemku(forest::TOddeleni& odd)
{
    double plocha = 0;
    // Goes down from sections to stands to their other land. The casts are unchecked and rely on
    // each set holding elements of its own type.
    for (framework::TElement* d : Cleny(odd.DilecMN()))
        for (framework::TElement* p : Cleny(static_cast<forest::TDilec*>(d)->GetPorostMN()))
            for (framework::TElement* jp : Cleny(static_cast<forest::TPorost*>(p)->GetJinyPozemekMN()))
                plocha += Cislo(*jp, "Plocha");
    return plocha;
}

// Serves one workbook only: the row, the previous parcel and the sums start from the values below
// and are not reset. ZapisPlochTab() therefore makes a new object for each call.
class TZapis {
public:
    TZapis(forest::TLesniCelek& celek, forest::TExcelVystup& excel, QStringList& zpravy)
        : celek_(celek), x_(excel), zpravy_(zpravy)
    {
    }

    int Zapis(const std::vector<TParcelyDlePorSkupin*>& radky);

private:
    forest::TPorost* Porost(const TParcelyDlePorSkupin& r);
    std::vector<TParcelyDlePorSkupin*> PlatneRadky(const std::vector<TParcelyDlePorSkupin*>& skupina);
    // Copies template rows to the current output row without moving radek_; the caller advances it
    // first.
    void KopirujRadek(int vzor, int pocet = 1)
    {
        double vyska = 0;
        x_.kopirujVExceluRadky(vzor, vzor + pocet - 1, radek_, true, vyska);
    }
    // Draws under the row above the current one, so radek_ must already stand on the first row of
    // the new block.
    void Cara() { x_.podtrhniVExcelu(radek_ - 1, 1, 3, 19); }
    void ZapisParcelu(const TParcelyDlePorSkupin& r);
    void ZapisPorostParcel(const TParcelyDlePorSkupin& r);
    void ZapisSoucetOddeleni(int radek);
    void ZapisSoucetLHC(int radek);

    forest::TLesniCelek& celek_;
    forest::TExcelVystup& x_;
    QStringList& zpravy_;
    // Valid until PlatneRadky() empties the compartments for the next run.
    forest::TOddeleni* odd_ = nullptr;
    // Last parcel written, null until the first one. It points into the caller's rows, which must
    // outlive the writing.
    const TParcelyDlePorSkupin* predchozi_ = nullptr;
    // Last row used. The template's own rows reach to 30, so output begins at 31, which is also
    // the first block's start.
    int radek_ = 30;
    int zacatekBloku_ = 31;
    // Parcel rows in the current block, compared with the number of rows the stand's other lists
    // need.
    int radkuBloku_ = 0;
    // Grow by one compartment at each subtotal and make up the plan's total.
    double sumaPSK_ = 0, sumaBezlesi_ = 0, sumaJP_ = 0, sumaPUPFL_ = 0;
};

forest::TPorost* TZapis::Porost(const TParcelyDlePorSkupin& r)
{
    forest::TDilecMN* dilce = odd_ ? odd_->DilecMN() : nullptr;
    if (!dilce)
        return nullptr;
    // The lookup works by setting the current element of the section set and then of the stand
    // set, so it changes what Aktualni() returns on both. A missing level gives null.
    dilce->SetJmenoAktualnihoPrvku(Bez(r.NDil));
    auto* dil = dilce->Aktualni<forest::TDilec>();
    forest::TPorostMN* porosty = dil ? dil->GetPorostMN() : nullptr;
    if (!porosty)
        return nullptr;
    porosty->SetJmenoAktualnihoPrvku(Bez(r.NPor));
    return porosty->Aktualni<forest::TPorost>();
}

// The rows of one compartment whose stand the unit has; the missing
// compartment or stands are named once each.
std::vector<TParcelyDlePorSkupin*> TZapis::PlatneRadky(const std::vector<TParcelyDlePorSkupin*>& skupina)
{
    const qint32 cislo = skupina.front()->NOdd;
    // One compartment held at a time (a compartment loaded before, too).
    if (forest::TLHC* lhc = celek_.LHC())
        lhc->GetOddeleniMN()->Vyprazdni();
    // Replaces the old pointer at once, as the emptying above may have invalidated it.
    odd_ = celek_.NactiOddeleniCislo(QString::number(cislo), zpravy_);
    if (!odd_) {
        zpravy_ << QStringLiteral("Oddělení %1 není v databázi.").arg(cislo);
        return {};
    }
    std::vector<TParcelyDlePorSkupin*> platne;
    std::set<QString> chybejici;
    for (TParcelyDlePorSkupin* r : skupina) {
        // Only rows whose stand is found go on, which lets the later steps look the stand up again
        // in the same compartment.
        if (Porost(*r)) {
            platne.push_back(r);
            continue;
        }
        const QString porost = QStringLiteral("%1 %2 %3").arg(cislo).arg(Bez(r->NDil), Bez(r->NPor));
        // insert() reports whether the name is new, so a stand with five parcels is named in one
        // message and not in five.
        if (chybejici.insert(porost).second)
            zpravy_ << QStringLiteral("Porost %1 není v databázi.").arg(porost);
    }
    return platne;
}

void TZapis::ZapisParcelu(const TParcelyDlePorSkupin& r)
{
    const TParcelyDlePorSkupin* p = predchozi_;
    // The cadastral code appears on the first parcel of a stand and again when it changes, and is
    // left out of the repeated rows between.
    if (!p || r.NKU_KOD != p->NKU_KOD || r.NOdd != p->NOdd || r.NPor != p->NPor || r.NDil != p->NDil)
        x_.zapisVExceluCislo(radek_, 1, false, r.NKU_KOD);
    x_.zapisVExceluText(radek_, 5, r.NDRUH_POZ);
    x_.zapisVExceluText(radek_, 2, CisloParcely(r.NPARCIS, r.NPARPOD));
    x_.zapisVExceluText(radek_, 3, CisloParcely(r.NPKCIS, r.NPKPOD));
    x_.zapisVExceluCislo(radek_, 4, false, r.NPARVYM);
}

void TZapis::ZapisPorostParcel(const TParcelyDlePorSkupin& r)
{
    forest::TPorost* por = Porost(r);
    if (!por)
        return;
    const std::vector<framework::TElement*> bezlesi = Cleny(por->GetBezlesiMN());
    const std::vector<framework::TElement*> jine = Cleny(por->GetJinyPozemekMN());
    const std::vector<framework::TElement*> ostatni = Cleny(por->GetOstatniMN());
    // The lists beside the parcels may be longer than the parcels. With 2 parcel rows and a count
    // of 4, two more rows are added at the block's end; with fewer entries than parcels the loop
    // does not run. radek_ must still be the block's last row here.
    for (int n = CeleCislo(*por, "NejvyssiPocetzBzlJPOst") - radkuBloku_; n > 0; --n) {
        ++radek_;
        KopirujRadek(kRadekParcely);
    }
    // From here on everything is written from the block's first row downwards, beside parcels that
    // are already there.
    const int s = zacatekBloku_;
    x_.zapisVExceluCislo(s, 6, false, r.NOdd);
    x_.zapisVExceluText(s, 7, r.NDil);
    x_.zapisVExceluText(s, 8, r.NPor);
    x_.zapisVExceluText(s, 9, forest::KategorieVcetnePrekryvu(*por));
    const double porP = Cislo(*por, "POR_P");
    x_.zapisVExceluCislo(s, 10, false, porP);
    // Column 14 is the stand area together with the treeless area, as in the subtotals.
    x_.zapisVExceluCislo(s, 14, false, porP + forest::PlochaBezlesi(*por));
    x_.zapisVExceluCislo(s, 18, false, Cislo(*por, "PlochaPUPFL"));
    // A long use text makes its row as high as its lines.
    auto radky = [&](const std::vector<framework::TElement*>& cleny, int sloupec, const char* cislo, const char* vyuziti,
                     int sirka) {
        for (size_t j = 0; j < cleny.size(); ++j) {
            const int radek = s + int(j);
            x_.zapisVExceluText(radek, sloupec, Text(*cleny[j], cislo));
            // The third list has no use text and no area column, so it ends with its number.
            if (!vyuziti)
                continue;
            x_.zapisVExceluCislo(radek, sloupec + 1, false, Cislo(*cleny[j], "Plocha"));
            const QString text = Text(*cleny[j], vyuziti);
            x_.zapisVExceluText(radek, sloupec + 2, text);
            if (text.size() > sirka) {
                double vyska = 0;
                // The quotient is whole, plus one line: 25 characters at a width of 10 make 3
                // lines, or 38.25 points. An exact 20 also makes 3, which leaves a spare line.
                x_.nastavVExceluVyskuRadku(radek, true, vyska, (text.size() / sirka + 1) * kVyskaRadku, kVyskaRadku);
            }
        }
    };
    radky(bezlesi, 11, "BZL", "BZL_VYUZ", 10);
    radky(jine, 15, "JP", "JP_VYUZ", 16);
    radky(ostatni, 19, "OST", nullptr, 0);
    // The caller copies the next block's first row itself without counting it, so the count starts
    // at 1 and not at 0.
    radkuBloku_ = 1;
}

void TZapis::ZapisSoucetOddeleni(int radek)
{
    // The areas are those of the whole compartment, including stands without any parcel in the
    // table, so they can exceed the sum of the blocks above.
    const double porP = forest::PorostniPudaOddeleni(*odd_);
    const double bezlesi = forest::PlochaBezlesi(*odd_);
    const double jine = PlochaJinychPozemku(*odd_);
    const double pupfl = Cislo(*odd_, "PlochaPUPFL");
    x_.zapisVExceluCislo(radek, 6, false, odd_->ODD);
    x_.zapisVExceluCislo(radek, 10, false, porP);
    x_.zapisVExceluCislo(radek, 12, false, bezlesi);
    x_.zapisVExceluCislo(radek, 14, false, porP + bezlesi);
    x_.zapisVExceluCislo(radek, 16, false, jine);
    x_.zapisVExceluCislo(radek, 18, false, pupfl);
    // Each compartment is added once, when its subtotal is written. Compartments that were skipped
    // are missing from the plan's total.
    sumaPSK_ += porP;
    sumaBezlesi_ += bezlesi;
    sumaJP_ += jine;
    sumaPUPFL_ += pupfl;
}

void TZapis::ZapisSoucetLHC(int radek)
{
    // The total uses the same pattern rows as a subtotal, where this column holds the
    // compartment's number, so it is emptied.
    x_.zapisVExceluText(radek, 6, QString());
    x_.zapisVExceluText(radek, 1, QStringLiteral("Celkem za LHC"));
    x_.zapisVExceluCislo(radek, 10, false, sumaPSK_);
    x_.zapisVExceluCislo(radek, 12, false, sumaBezlesi_);
    x_.zapisVExceluCislo(radek, 14, false, sumaPSK_ + sumaBezlesi_);
    x_.zapisVExceluCislo(radek, 16, false, sumaJP_);
    x_.zapisVExceluCislo(radek, 18, false, sumaPUPFL_);
}

int TZapis::Zapis(const std::vector<TParcelyDlePorSkupin*>& radky)
{
    if (forest::TLHC* lhc = celek_.LHC()) {
        x_.zapisVExceluText(3, 1, QString::number(lhc->LHC_KOD) + QLatin1Char(' ') + lhc->LHC_NAZ);
        x_.zapisVExceluText(3, 12, QStringLiteral("Platnost:") + lhc->LHP_OD + QStringLiteral("  - ") + lhc->LHP_DO);
    }
    int zapsano = 0;
    for (size_t i = 0; i < radky.size();) {
        size_t konec = i;
        // Takes neighbouring rows with the same number. Unsorted input would split a compartment
        // into two runs and count its areas twice.
        while (konec < radky.size() && radky[konec]->NOdd == radky[i]->NOdd)
            ++konec;
        const std::vector<TParcelyDlePorSkupin*> platne =
            PlatneRadky(std::vector<TParcelyDlePorSkupin*>(radky.begin() + qsizetype(i), radky.begin() + qsizetype(konec)));
        // Moved on before the skip below; otherwise a compartment without valid rows would repeat
        // forever.
        i = konec;
        if (platne.empty())
            continue;
        // Tells whether a compartment has been written, not whether one has been read, so skipped
        // ones at the start leave the first block at row 31.
        const bool dalsiOddeleni = predchozi_ != nullptr;
        if (dalsiOddeleni) {
            // Below the subtotal of the compartment before: a new block.
            radek_ += 2;
            // The two rows of the last subtotal are passed. With 2 parcels in one stand and 1 in
            // the next, and no added rows, the parcels take 31 to 33, the subtotal 34 and 35, and
            // the next compartment starts at 36.
            KopirujRadek(kRadekParcely);
            Cara();
            zacatekBloku_ = radek_;
        }
        for (size_t k = 0; k < platne.size(); ++k) {
            const TParcelyDlePorSkupin& r = *platne[k];
            if (k == 0 && dalsiOddeleni) {
                // The block's first line is the row just copied.
            } else if (k > 0 && (r.NPor != predchozi_->NPor || r.NDil != predchozi_->NDil)) {
                // The finished stand is written first, because it may add rows below its parcels
                // and so decides where the next block starts.
                ZapisPorostParcel(*predchozi_);
                ++radek_;
                KopirujRadek(kRadekParcely);
                Cara();
                zacatekBloku_ = radek_;
            } else {
                ++radek_;
                // Also runs for the very first parcel, which takes the count from 0 to 1.
                ++radkuBloku_;
                KopirujRadek(kRadekParcely);
            }
            ZapisParcelu(r);
            // Set after ZapisParcelu(), which still compares with the parcel before.
            predchozi_ = &r;
            ++zapsano;
        }
        // The last stand has no following row to trigger its writing, so it is closed here, before
        // the subtotal.
        ZapisPorostParcel(*predchozi_);
        ++radek_;
        KopirujRadek(kRadekSouctu, 2);
        ZapisSoucetOddeleni(radek_);
    }
    ++radek_;
    KopirujRadek(kRadekSouctu, 2);
    ZapisSoucetLHC(radek_);
    radek_ += 2;
    // The template's rows are removed at the very end, as rows 9, 16 and 17 are the patterns
    // copied until then.
    x_.smazVExceluRadky(8, 30, radek_);
    if (forest::TLHC* lhc = celek_.LHC())
        lhc->GetOddeleniMN()->Vyprazdni();
    // Counts parcel rows, without the rows added for longer lists and without subtotals.
    return zapsano;
}

// The directory of a file search in a batch run: the answer's directory
// when it names a file.
QString VyberAdresareDavky(const QString& start, const QString& titulek, const QString&)
{
    // An empty answer is returned as it is; an answer naming a file gives the directory that holds
    // it.
    const QString odpoved = platform::Ui().ChooseDirectory(titulek, start);
    if (odpoved.isEmpty() || QFileInfo(odpoved).isDir())
        return odpoved;
    return QFileInfo(odpoved).absolutePath();
}

void PlochTabSParcelami(TFVybHkPt& okno)
{
    forest::TLesniCelek& celek = CelekOkna(okno);
    // A batch run must not wait for the search dialog, so it uses the search with the directory
    // callback instead.
    const QString cesta = BatchOutputsOn()
                              ? forest::VyhledejTabulku(forest::TabulkaPrekryvuParcel(), okno.ProgramDirectory(), VyberAdresareDavky)
                              : forest::ui::VyhledejPrekryvParcel(okno.ProgramDirectory());
    if (cesta.isEmpty())
        return;
    if (!QFileInfo(cesta).isFile()) {
        ReportJobNotDone(QStringLiteral("Vybraná tabulka \"%1\" neexistuje.").arg(cesta));
        return;
    }
    // Owns the rows, so it has to stay alive until ZapisPlochTab() has returned.
    TParcelyTabulky parcely(cesta);
    if (parcely.Radky().empty()) {
        ReportJobNotDone(QStringLiteral("Tabulka %1 neobsahuje žádné parcely.").arg(cesta));
        return;
    }
    const QString sablona = forest::NajdiSablonu(AdresarSablonKnih(), QStringLiteral("PlochTab"));
    if (sablona.isEmpty()) {
        ReportJobNotDone(QStringLiteral("Chybí šablona PlochTab.xltx v adresáři %1.").arg(AdresarSablonKnih()));
        return;
    }
    // Created after the checks, so that a refused input or a missing template does not touch the
    // progress line.
    TPrubehVOkne prubeh(okno);
    forest::TExcelVystup excel;
    excel.Hlaseni = [](const QString& z) { platform::Ui().Warn(z); };
    excel.otevriVExcelu(sablona, true);
    // A first save under "zzz" comes before the writing, so a workbook that cannot be saved there
    // ends the command before the long part.
    if (!excel.AktualniSesit() || !excel.ulozVypocetVExcelu(celek.ZdrojNazev(), QStringLiteral("zzz")))
        return;
    QStringList zpravy;
    ZapisPlochTab(celek, excel, parcely.Radky(), zpravy);
    // Missing compartments and stands are reported together and do not stop the save; the workbook
    // then holds the parcels that were found.
    if (!zpravy.isEmpty())
        platform::Ui().Warn(zpravy.join(QLatin1Char('\n')));
    if (excel.ulozVypocetVExcelu(celek.ZdrojNazev(), QStringLiteral("PlochTab")))
        OfferWrittenFiles({forest::TExcelVystup::CestaVypoctu(celek.ZdrojNazev(), QStringLiteral("PlochTab"))});
}

} // namespace

// Keeps both sets alive together. Members are destroyed in reverse order, so the merged set goes
// before the loaded one.
struct TParcelyTabulky::TSady {
    framework::TOwned<forest::TParcelyDlePorSkupinMN> nactene;
    framework::TOwned<forest::TParcelyDlePorSkupinMN> sloucene;
};

TParcelyTabulky::TParcelyTabulky(const QString& cesta) : sady_(std::make_unique<TSady>())
{
    platform::db::TTable tabulka;
    tabulka.SetTableName(cesta);
    tabulka.SetTableType(platform::db::TTableType::ttDBase);
    tabulka.Open();
    sady_->nactene.reset(new forest::TParcelyDlePorSkupinMN);
    sady_->nactene->NactiZTabulky(tabulka);
    tabulka.Close();
    // Sorted before the merging, and in the order by which TZapis later forms its runs and blocks.
    sady_->nactene->SetridPodleProperty(QStringLiteral("OddDilPorPsKuParcMinus"), true);
    sady_->sloucene.reset(sady_->nactene->SloucitParcely());
    for (int i = 0; i < sady_->sloucene->GetCount(); ++i)
        if (auto* r = dynamic_cast<TParcelyDlePorSkupin*>(sady_->sloucene->GetElement(i)))
            radky_.push_back(r);
}

// Defined here, where TSady is a complete type, as the unique_ptr needs for deleting it.
TParcelyTabulky::~TParcelyTabulky() = default;

int ZapisPlochTab(forest::TLesniCelek& celek, forest::TExcelVystup& excel, const std::vector<TParcelyDlePorSkupin*>& radky,
                  QStringList& zpravy)
{
    return TZapis(celek, excel, zpravy).Zapis(radky);
}

void RegisterParcelCommands() { RegisterMainCommand(QStringLiteral("Plochtabvetnparcel1"), PlochTabSParcelami); }

} // namespace brandul::reports
