// The exchange, book and integer forms of storey, species and unit values.
#include "forest/model/forms.h"

#include "dialogs/utils/texthelpers.h"
#include "forest/model/lookups.h"
#include "forest/model/propertytable.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "framework/kernel/errors.h"
#include "platform/text/numbers.h"
#include "platform/text/rounding.h"

namespace forest {

namespace {

// The urgency codes in the exchange format and as book grades; the stored
// code compared exactly.
struct TNaleh {
    // Compared without trimming, so "4 " is not found.
    const char* Kod;
    // The exchange format knows just 0 and 1 here: code 4 becomes "1", code 5 becomes "0".
    const char* Xml;
    // The book grade from 1 to 3, independent of the exchange value: code 4 is grade 2, code 5 is
    // grade 1.
    const char* Hosp;
};
// Several codes share one exchange value (0, 2, 3 and 5 all give "0"), so a stored code cannot be
// recovered from an exported one.
constexpr TNaleh kNalehavosti[] = {
    {"", "", ""}, {"0", "0", "3"}, {"1", "1", "1"}, {"2", "0", "2"},
    {"3", "0", "3"}, {"4", "1", "2"}, {"5", "0", "1"},
};

// Points into the static table, so the result needs no freeing. Null means an unknown code, which
// both callers turn into an empty text.
const TNaleh* Naleh(const QString& kod)
{
    for (const TNaleh& n : kNalehavosti)
        if (kod == QLatin1String(n.Kod))
            return &n;
    return nullptr;
}
QString NalehXml(const QString& kod)
{
    const TNaleh* n = Naleh(kod);
    return n ? QLatin1String(n->Xml) : QString();
}
QString NalehHosp(const QString& kod)
{
    const TNaleh* n = Naleh(kod);
    return n ? QLatin1String(n->Hosp) : QString();
}
// The code without blanks as a number; 0 when nothing or no number remains.
qint32 NalehCislo(const QString& kod) { return CisloNeboNula(dialogs::DeleteSpaces(kod)); }

// An empty text is -1 (not set); anything else must be a whole number.
void ZapisMZD(TEtaz& e, const QString& text)
{
    if (text.isEmpty()) {
        e.MZD = -1;
        return;
    }
    // Parsed into a local first, so a text that is not a number throws and leaves the stored share
    // as it was. A text of blanks is not empty and throws too.
    bool ok = false;
    const qint32 mzd = text.toInt(&ok);
    if (!ok)
        throw framework::Exception(QStringLiteral("'%1' není platné celé číslo").arg(text));
    e.MZD = mzd;
}

QString PlochaXml(double plocha)
{
    // Only an exact 0 gives an empty text; 0.004 passes this test and is written as 0.00.
    if (plocha == 0)
        return {};
    const double zaokrouhlena = platform::RoundHalfAwayFromZeroTo(plocha, 2);
    // The fixed width pads short numbers with blanks, which are removed again: 1.5 ends as "1.50".
    return dialogs::DeleteSpaces(platform::FormatFixedWidth(zaokrouhlena, 6, 2, QLatin1Char('.')));
}

} // namespace

void InstallForms()
{
    InstallReader<TEtaz>("PRO_NAL_XML", [](TEtaz& e) { return NalehXml(e.PRO_NAL); });
    InstallReader<TEtaz>("TV_NAL_XML", [](TEtaz& e) { return NalehXml(e.TV_NAL); });
    InstallReader<TEtaz>("TO_NAL_XML", [](TEtaz& e) { return NalehXml(e.StoredTO_NAL); });
    InstallReader<TEtaz>("TVYB_NAL_XML", [](TEtaz& e) { return NalehXml(e.TVYB_NAL); });
    // An imported urgency is kept as written.
    InstallFieldWriter<TEtaz>("PRO_NAL_XML", &TEtaz::PRO_NAL);
    InstallFieldWriter<TEtaz>("TV_NAL_XML", &TEtaz::TV_NAL);
    InstallFieldWriter<TEtaz>("TO_NAL_XML", &TEtaz::StoredTO_NAL);
    InstallFieldWriter<TEtaz>("TVYB_NAL_XML", &TEtaz::TVYB_NAL);
    InstallReader<TEtaz>("PRO_NAL_HOSP", [](TEtaz& e) { return NalehHosp(e.PRO_NAL); });
    InstallReader<TEtaz>("TV_NAL_HOSP", [](TEtaz& e) { return NalehHosp(e.TV_NAL); });
    InstallReader<TEtaz>("TO_NAL_HOSP", [](TEtaz& e) { return NalehHosp(e.StoredTO_NAL); });
    InstallReader<TEtaz>("TVYB_NAL_HOSP", [](TEtaz& e) { return NalehHosp(e.TVYB_NAL); });
    InstallReader<TEtaz>("PRO_NALi", [](TEtaz& e) { return NalehCislo(e.PRO_NAL); });
    InstallReader<TEtaz>("TV_NALi", [](TEtaz& e) { return NalehCislo(e.TV_NAL); });

    // Both names share one reader and one writer. "V" reads as 99; a written 99 is stored as "99",
    // which reads as 99 again.
    for (const char* name : {"VYB_STRInt", "VYB_STR_XML"}) {
        InstallReader<TDrevina>(name, [](TDrevina& e) {
            return e.VYB_STR == QLatin1String("V") ? 99 : CisloNeboNula(e.VYB_STR);
        });
        InstallWriter<TDrevina, qint32>(name, [](TDrevina& e, qint32 v) { e.VYB_STR = QString::number(v); });
    }

    // An unset share reads as 0 here, so writing the value back turns "not set" into a real 0.
    // MZDs keeps the two apart.
    InstallReader<TEtaz>("MZDi", [](TEtaz& e) { return e.MZD == -1 ? 0 : e.MZD; });
    InstallWriter<TEtaz, qint32>("MZDi", [](TEtaz& e, qint32 v) { e.MZD = v; });
    InstallReader<TEtaz>("MZDs", [](TEtaz& e) { return e.MZD == -1 ? QString() : QString::number(e.MZD); });
    InstallWriter<TEtaz, QString>("MZDs", ZapisMZD);
    InstallReader<TEtaz>("MZD_xml", [](TEtaz& e) -> QString {
        // A storey that need not have the share exports an empty text even if one is stored; where
        // it must, an unset share is exported as "0".
        if (!e.GetPropertyAsBoolean(QStringLiteral("MusiBytMZD")))
            return {};
        return e.MZD == -1 ? QStringLiteral("0") : QString::number(e.MZD);
    });
    InstallWriter<TEtaz, QString>("MZD_xml", ZapisMZD);

    InstallReader<TEtaz>("ZAL_DRUH_xml", [](TEtaz& e) {
        const QString druh = Text(e, "ZAL_DRUH");
        return druh == QLatin1String("-") ? QString() : druh;
    });
    InstallWriter<TEtaz, QString>("ZAL_DRUH_xml", [](TEtaz& e, const QString& druh) {
        // A blank text is skipped, so an import without the kind leaves the present one in place.
        if (!dialogs::DeleteSpaces(druh).isEmpty())
            e.SetPropertyAsString(QStringLiteral("ZAL_DRUH"), druh);
    });
    // Reads ZAL_P, whereas the writer of the same name sets ZAL_P_Zevlo.
    InstallReader<TEtaz>("ZAL_P_xml", [](TEtaz& e) { return PlochaXml(Realne(e, "ZAL_P")); });
    // The storey's own afforestation area, as its setter spreads it: the
    // rows that follow are read after it.
    InstallWriter<TEtaz, QString>("ZAL_P_xml", [](TEtaz& e, const QString& text) {
        bool ok = false;
        const double plocha = platform::ParseNumber(text.trimmed(), &ok);
        // An empty or unreadable text writes 0, so the previous area does not survive it.
        e.SetPropertyAsString(QStringLiteral("ZAL_P_Zevlo"), platform::FormatGeneral(ok ? plocha : 0.0));
    });
    // Kinds other than 1, 2, 3 and 5 have no letter and give an empty text.
    InstallReader<TEtaz>("ZAL_DRUH_Dorlany", [](TEtaz& e) -> QString {
        const QString druh = dialogs::DeleteSpaces(Text(e, "ZAL_DRUH"));
        if (druh == QLatin1String("1"))
            return QStringLiteral("H");
        if (druh == QLatin1String("2"))
            return QStringLiteral("V");
        if (druh == QLatin1String("3"))
            return QStringLiteral("HP");
        if (druh == QLatin1String("5"))
            return QStringLiteral("P");
        return {};
    });

    // The "0" is supplied on reading; the stored code stays empty.
    InstallReader<TLHC>("KREB_KOD", [](TLHC& e) { return e.StoredKREB_KOD.isEmpty() ? QStringLiteral("0") : e.StoredKREB_KOD; });
    InstallWriter<TLHC, QString>("KREB_KOD", [](TLHC& e, const QString& kod) { e.StoredKREB_KOD = kod; });
}

} // namespace forest
