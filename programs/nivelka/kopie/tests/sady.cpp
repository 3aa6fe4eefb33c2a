/*
 * Builds small table sets on disk and prints them back as text that tests can compare. A set
 * starts as a plain copy of template directories. The two starting points that need rows, one with
 * an LHC row and one with the whole source unit, are filled through a module once a process and
 * from then on copied as files. Rows are appended parent first, because each append returns the ID
 * that the children link to. Printing follows the same links down from LHC and then compares row
 * counts to report what the walk did not reach.
 */
#include "programs/nivelka/kopie/tests/sady.h"

#include "platform/db/field.h"
#include "platform/db/table.h"
#include "storage/paradox98/ovr98.h"
#include "storage/paradox98/tableset.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace nivelkatest {

using platform::db::TTable;

QString Vzorky() { return QStringLiteral(VARDO_SAMPLES_DIR); }

namespace {

// Takes the files directly in `zdroj`, not its subdirectories. QFile::copy does not overwrite, so
// `cil` should not hold files of these names yet.
void Kopiruj(const QString& zdroj, const QString& cil)
{
    QDir().mkpath(cil);
    for (const QFileInfo& f : QDir(zdroj).entryInfoList(QDir::Files))
        QFile::copy(f.filePath(), QDir(cil).filePath(f.fileName()));
}

QString Radek(TTable& t, int hloubka)
{
    QString radek = QString(hloubka * 2, QLatin1Char(' ')) + t.TableName();
    for (int i = 0; i < t.FieldCount(); ++i) {
        const QString jmeno = t.Fields(i).FieldName();
        // IDs and links stay out of the text because sets of equal content may number their rows
        // differently. A null field is skipped, so a column appears only where it has a value.
        if (jmeno.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0 ||
            jmeno.compare(QLatin1String("VAZBA"), Qt::CaseInsensitive) == 0 || t.Fields(i).IsNull())
            continue;
        radek += QLatin1Char(' ') + jmeno + QLatin1Char('=') + t.Fields(i).AsString();
    }
    return radek;
}

// The rows below `id` of each child table of `soubor`, each followed by its own rows.
QStringList Pod(storage::TOvr98& ovr, const QString& soubor, qint32 id, int hloubka, QMap<QString, int>& dosazeno)
{
    QStringList vse;
    for (const storage::TTabulkaSady* dite : storage::PodrizeneTabulky(soubor)) {
        TTable& t = ovr.Tabulka(dite->Soubor);
        // The rows are gathered first so that they can be sorted, and so that the range is
        // cancelled before the walk goes deeper.
        std::vector<std::pair<QString, qint32>> radky;
        t.SetRange({id}, {id});
        for (t.First(); !t.Eof(); t.Next()) {
            const platform::db::TField* f = t.FindField(QStringLiteral("ID"));
            // 0 stands for a table without an ID column. Nothing can link to its rows, so the walk
            // stops there.
            radky.emplace_back(Radek(t, hloubka), f ? qint32(f->AsInteger()) : 0);
        }
        t.CancelRange();
        // The counts add up over all calls of one walk; Obsah later sets them against the tables'
        // full record counts.
        dosazeno[dite->Soubor] += int(radky.size());
        // Sorting by text makes the result independent of the order of appending; the ID decides
        // only between rows of equal text.
        std::sort(radky.begin(), radky.end());
        for (const auto& [text, radekId] : radky) {
            vse << text;
            if (radekId)
                vse << Pod(ovr, dite->Soubor, radekId, hloubka + 1, dosazeno);
        }
    }
    return vse;
}

// The empty set with its LHC row, made once a process and copied for each use.
const QString& PrazdnaSLHC()
{
    // Declared before the path, so the directory exists when the lambda runs, and it stays until
    // the process ends. The lambda's module is destroyed on return, before any copy of the files
    // is made.
    static QTemporaryDir vzor;
    static const QString adresar = [] {
        const QString a = QDir(vzor.path()).filePath(QStringLiteral("ZDROJ"));
        Kopiruj(Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), a);
        auto ovr = Modul(a);
        TTable& lhc = ovr->Tabulka(QStringLiteral("LHC.DB"));
        lhc.Append();
        lhc.FieldByName(QStringLiteral("ID")).SetValue(ovr->NoveID(QStringLiteral("LHC")));
        lhc.FieldByName(QStringLiteral("LHC_KOD")).SetValue(601);
        lhc.Post();
        return a;
    }();
    return adresar;
}

} // namespace

QString PrazdnaSada(const QString& koren, const QString& jmeno, bool sRadkemLHC)
{
    const QString adresar = QDir(koren).filePath(jmeno + QStringLiteral("/ZDROJ"));
    Kopiruj(sRadkemLHC ? PrazdnaSLHC() : Vzorky() + QStringLiteral("/PRAZDDATA/ZDROJ"), adresar);
    Kopiruj(Vzorky() + QStringLiteral("/PRAZDDATA/PHS"), QDir(koren).filePath(jmeno + QStringLiteral("/PHS")));
    return adresar;
}

// Throws with the module's own message when the set can't be opened, so callers never get a null
// pointer.
std::unique_ptr<storage::TOvr98> Modul(const QString& adresar)
{
    auto ovr = std::make_unique<storage::TOvr98>();
    QString chyba;
    if (!ovr->Vytvor(adresar, chyba))
        throw std::runtime_error(chyba.toStdString());
    return ovr;
}

// Reads the first LHC row, so the set must have one: PrazdnaSada called with `sRadkemLHC` false
// does not provide it.
qint32 IdLHC(storage::TOvr98& ovr)
{
    TTable& lhc = ovr.Tabulka(QStringLiteral("LHC.DB"));
    lhc.First();
    return qint32(lhc.FieldByName(QStringLiteral("ID")).AsInteger());
}

// `tabulka` must be the name of a declared table. A table without a counter gets no ID and the
// answer is 0, which must not be used as the link of another row.
qint32 Pridej(storage::TOvr98& ovr, const char* tabulka, qint32 vazba, THodnoty hodnoty)
{
    const storage::TTabulkaSady* decl = storage::TabulkaSady(QLatin1String(tabulka));
    TTable& t = ovr.Tabulka(decl->Soubor);
    t.Append();
    t.FieldByName(QStringLiteral("VAZBA")).SetValue(vazba);
    qint32 id = 0;
    if (!decl->Citac.isEmpty()) {
        id = ovr.NoveID(decl->Citac);
        t.FieldByName(QStringLiteral("ID")).SetValue(id);
    }
    // Set after the link and the ID, so a value given for either column would replace the one
    // above. QVariant reads a char literal as UTF-8, which the accented notes rely on.
    for (const auto& [sloupec, hodnota] : hodnoty)
        t.FieldByName(QLatin1String(sloupec)).SetValue(hodnota);
    t.Post();
    return id;
}

void NaplnZdroj(const QString& adresar)
{
    auto o = Modul(adresar);
    storage::TOvr98& ovr = *o;
    // Lives as long as the filling does and, being declared after the module, is destroyed before
    // it.
    storage::TBezUdalostiDrevin bez(ovr);
    const qint32 odd1 = Pridej(ovr, "ODDELENI.DB", IdLHC(ovr), {{"ODD", 1}});
    const qint32 dilA = Pridej(ovr, "DILEC.DB", odd1, {{"DIL", "a"}});
    const qint32 por1 = Pridej(ovr, "POROST.DB", dilA, {{"POR", "1"}, {"MAJ_KOD", 3}});
    Pridej(ovr, "POR_POZN.DB", por1, {{"POZNAMKA", "první řádek poznámky"}});
    Pridej(ovr, "POR_POZN.DB", por1, {{"POZNAMKA", "druhý řádek poznámky"}});
    Pridej(ovr, "PREKRYV.DB", por1, {{"Ktg_str", "21b"}});
    Pridej(ovr, "ZvlSt.DB", por1, {{"ZVL_STATUT", "2"}});
    const qint32 psk1 = Pridej(ovr, "PS.DB", por1, {{"PSK", " 1"}, {"PSK_P", 2.5}});
    Pridej(ovr, "PS_POZN.DB", psk1, {{"POZNAMKA", "skupina, první řádek"}});
    Pridej(ovr, "PS_POZN.DB", psk1, {{"POZNAMKA", "skupina, druhý řádek"}});
    const qint32 etaz = Pridej(ovr, "ETAZ.DB", psk1, {{"ETAZ", " 1 "}, {"VEK", 85}});
    const qint32 dr = Pridej(ovr, "DREVINA.DB", etaz, {{"DR_ZKR", "SM"}, {"ZAST", 100}});
    Pridej(ovr, "POSKOZ.DB", dr, {{"Druh_poskozeni", 3}, {"Stupen_poskozeni", 2}});
    Pridej(ovr, "NAVRH.DB", etaz, {{"N_Druh_vykonu", 10}, {"N_Zkratka_dreviny", "SM"}, {"N_Objem", 40}});
    Pridej(ovr, "BEZLESI.DB", por1, {{"BZL", 1}, {"BZL_DRUH", "B"}});
    Pridej(ovr, "JINE_POZ.DB", por1, {{"JP", 2}, {"JP_DRUH", "J"}});
    Pridej(ovr, "OST_POZ.DB", por1, {{"OST", 3}, {"OST_DRUH", "O"}});
    const qint32 dilB = Pridej(ovr, "DILEC.DB", odd1, {{"DIL", "b"}});
    const qint32 por2 = Pridej(ovr, "POROST.DB", dilB, {{"POR", "2"}});
    Pridej(ovr, "PS.DB", por2, {{"PSK", " 2"}});
    // Designations a, 1 and " 1" repeat those under compartment 1, so only the compartment and
    // PSK_P (4.0 against 2.5) tell the two groups apart. A row copied under the wrong parent
    // therefore shows in the text.
    const qint32 odd2 = Pridej(ovr, "ODDELENI.DB", IdLHC(ovr), {{"ODD", 2}});
    const qint32 dil2 = Pridej(ovr, "DILEC.DB", odd2, {{"DIL", "a"}});
    const qint32 por21 = Pridej(ovr, "POROST.DB", dil2, {{"POR", "1"}});
    Pridej(ovr, "PS.DB", por21, {{"PSK", " 1"}, {"PSK_P", 4.0}});
}

// Only the ZDROJ directory comes from the filled set; PHS is taken from the template, as the
// filling does not touch it.
QString NaplnenaSada(const QString& koren, const QString& jmeno)
{
    static QTemporaryDir vzor;
    static const QString naplnena = [] {
        const QString a = PrazdnaSada(vzor.path(), QStringLiteral("zdroj"));
        NaplnZdroj(a);
        return a;
    }();
    const QString adresar = QDir(koren).filePath(jmeno + QStringLiteral("/ZDROJ"));
    Kopiruj(naplnena, adresar);
    Kopiruj(Vzorky() + QStringLiteral("/PRAZDDATA/PHS"), QDir(koren).filePath(jmeno + QStringLiteral("/PHS")));
    return adresar;
}

QStringList Obsah(const QString& adresar)
{
    auto ovr = Modul(adresar);
    QMap<QString, int> dosazeno;
    QStringList vse;
    TTable& lhc = ovr->Tabulka(QStringLiteral("LHC.DB"));
    // The LHC row itself is not printed; its children start at level 0.
    for (lhc.First(); !lhc.Eof(); lhc.Next())
        vse << Pod(*ovr, QStringLiteral("LHC.DB"), qint32(lhc.FieldByName(QStringLiteral("ID")).AsInteger()), 0, dosazeno);
    for (const storage::TTabulkaSady& decl : storage::TabulkySady())
        if (decl.Skupina == storage::TSkupinaTabulek::Data && !decl.Rodic.isEmpty()) {
            const int pocet = ovr->Tabulka(decl.Soubor).RecordCount();
            // If the row of stand 2 were deleted but its group left behind, PS.DB would hold 3
            // rows with 2 reached, giving "PS.DB: 1 řádků bez rodiče".
            if (pocet != dosazeno.value(decl.Soubor))
                vse << QStringLiteral("%1: %2 řádků bez rodiče").arg(decl.Soubor).arg(pocet - dosazeno.value(decl.Soubor));
        }
    return vse;
}

} // namespace nivelkatest
