/*
 * Converts the description of a stand between its typed fields and the texts edited in a window.
 * Writing back parses the area into a local first, so a refused area changes nothing, while an
 * unreadable integer simply becomes 0.
 */
#include "programs/pastov/core/popis.h"

#include "platform/text/numbers.h"

namespace pastov {
namespace {

int CeleCislo(const QString& text)
{
    bool ok = false;
    const qint64 v = platform::ParseInteger(text, &ok);
    return ok ? int(v) : 0;
}

} // namespace

TPopisPorostu PopisPorostu(const TManualy225& p)
{
    TPopisPorostu t;
    t.Lhc = QString::number(p.Lhc);
    t.Odd = QString::number(p.Odd);
    t.Dil = p.Dil;
    t.Por = p.Por;
    t.Psk = p.Psk;
    t.Etaz = p.Etaz;
    t.Nazev = p.NazevLhc;
    t.Datum = p.Datum;
    t.Oznaceni = p.Oznaceni;
    t.Vek = QString::number(p.Vek);
    t.Plocha = platform::FormatGeneral(p.Plocha);
    t.Komentar = p.Komentar;
    return t;
}

bool ZapisPopisPorostu(const TPopisPorostu& t, TManualy225& p)
{
    // The area first: a typo in it leaves the stand as it was.
    double plocha = 0;
    if (!platform::ReadPlainDecimal(t.Plocha, QString(platform::DecimalSeparator()), &plocha))
        return false;
    // Nothing below can refuse the input, so the stand is not left half written. Only the
    // description is assigned: the species, the summary mark and KodPorostu keep their values.
    p.Lhc = CeleCislo(t.Lhc);
    p.Odd = CeleCislo(t.Odd);
    p.Vek = CeleCislo(t.Vek);
    p.Dil = t.Dil;
    p.Por = t.Por;
    p.Psk = t.Psk;
    p.Etaz = t.Etaz;
    p.NazevLhc = t.Nazev;
    p.Datum = t.Datum;
    p.Oznaceni = t.Oznaceni;
    p.Komentar = t.Komentar;
    p.Plocha = plocha;
    return true;
}

} // namespace pastov
