/*
 * Moves the editor's settings and last position between structs and INI files. Switches are stored
 * as words, so AnoNe and IsAno convert them on the way out and in, while the two choice settings
 * stay raw strings that are interpreted only when Policy or AreaLevel is called. Each Read and
 * Write opens its own IniFile on the path given, so no INI object is kept between calls.
 */
#include "programs/melvoj/settings.h"

#include "platform/ini/inifile.h"

namespace melvoj {

namespace {

const QString kDatabase = QStringLiteral("DATABASE");

} // namespace

// Blanks inside the word go too, so " a n o " counts as on. Everything else, an empty string or
// "1" included, is off.
bool IsAno(const QString& value)
{
    QString text = value.toUpper();
    text.remove(QLatin1Char(' '));
    return text == QLatin1String("ANO");
}

QString AnoNe(bool on) { return on ? QStringLiteral("ANO") : QStringLiteral("NE"); }

TSavePolicy TEditorSettings::Policy() const
{
    static const std::pair<const char*, TSavePolicy> kPolicies[] = {
        {"Oddeleni", TSavePolicy::Oddeleni}, {"Dilci", TSavePolicy::Dilci},
        {"Porostu", TSavePolicy::Porostu},   {"PorSkupine", TSavePolicy::PorSkupine},
        {"JenTlacit", TSavePolicy::JenTlacit},
    };
    // The comparison is case-sensitive: "Dilci" selects a policy, "dilci" falls through to None.
    for (const auto& [name, policy] : kPolicies)
        if (UkladatNaDiskPo == QLatin1String(name))
            return policy;
    return TSavePolicy::None;
}

// The names are lower case here, unlike those in Policy, and must match exactly. The default
// "oddeleni" has no branch of its own and gives 0.
int TEditorSettings::AreaLevel() const
{
    if (NacitatPlochyNajednouDo == QLatin1String("dilec"))
        return 1;
    if (NacitatPlochyNajednouDo == QLatin1String("porost"))
        return 2;
    if (NacitatPlochyNajednouDo == QLatin1String("skupina"))
        return 3;
    return 0;
}

TEditorSettings TEditorSettings::Read(const QString& vzvIni)
{
    const platform::IniFile ini(vzvIni);
    TEditorSettings s;
    auto text = [&](const char* key, const QString& fallback) {
        return ini.ReadString(kDatabase, QLatin1String(key), fallback);
    };
    // The default goes through the same text conversion as a stored value. A key that is present
    // with an unknown word therefore reads as false, even where the default is true.
    auto flag = [&](const char* key, bool fallback) { return IsAno(text(key, AnoNe(fallback))); };
    s.UkladatNaDiskPo = text("UkladatNaDiskPo", s.UkladatNaDiskPo);
    s.NacitatPlochyNajednouDo = text("NacitatPlochyNajednouDo", s.NacitatPlochyNajednouDo);
    text("NacitatOddeleni", QStringLiteral("PostupneRychle")); // read, and replaced by "NarazCele"
    s.PtatSeNaUkladani = flag("PtatSeNaUkladani", true);
    s.ZablokovatZmenyVPHS = flag("ZablokovatZmenyVPHS", false);
    s.nesklepStOzn = flag("nesklepStOzn", false);
    s.nesklepOchrPrir = flag("nesklepOchrPrir", false);
    s.UkladatMZD999 = flag("UkladatMZD999", false);
    s.DoplnujTextyZKategPor = flag("DoplnujTextyZKategPor", false);
    return s;
}

void TEditorSettings::Write(const QString& vzvIni) const
{
    platform::IniFile ini(vzvIni);
    ini.WriteString(kDatabase, QStringLiteral("NacitatPlochyNajednouDo"), NacitatPlochyNajednouDo);
    ini.WriteString(kDatabase, QStringLiteral("UkladatNaDiskPo"), UkladatNaDiskPo);
    // The constant is written whatever the member NacitatOddeleni holds.
    ini.WriteString(kDatabase, QStringLiteral("NacitatOddeleni"), QStringLiteral("NarazCele"));
    ini.WriteString(kDatabase, QStringLiteral("PtatSeNaUkladani"), AnoNe(PtatSeNaUkladani));
    ini.WriteString(kDatabase, QStringLiteral("doplnujTextyZKategPor"), AnoNe(DoplnujTextyZKategPor));
    ini.WriteString(kDatabase, QStringLiteral("ZablokovatZmenyVPHS"), AnoNe(ZablokovatZmenyVPHS));
    ini.WriteString(kDatabase, QStringLiteral("nesklepStOzn"), AnoNe(nesklepStOzn));
    ini.WriteString(kDatabase, QStringLiteral("nesklepOchrPrir"), AnoNe(nesklepOchrPrir));
    ini.WriteString(kDatabase, QStringLiteral("UkladatMZD999"), AnoNe(UkladatMZD999));
}

TLastPosition TLastPosition::Read(const QString& phsIni, const QString& section)
{
    const platform::IniFile ini(phsIni);
    TLastPosition p;
    p.Oddeleni = ini.ReadString(section, QStringLiteral("Aktual_ODDELENI"), QStringLiteral("0"));
    p.Dilec = ini.ReadString(section, QStringLiteral("Aktual_DILEC"));
    p.Porost = ini.ReadString(section, QStringLiteral("Aktual_POROST"));
    p.Skupina = ini.ReadString(section, QStringLiteral("Aktual_SKUPINA"));
    return p;
}

void TLastPosition::Write(const QString& phsIni, const QString& section) const
{
    platform::IniFile ini(phsIni);
    ini.WriteString(section, QStringLiteral("Aktual_ODDELENI"), Oddeleni);
    ini.WriteString(section, QStringLiteral("Aktual_DILEC"), Dilec);
    ini.WriteString(section, QStringLiteral("Aktual_POROST"), Porost);
    ini.WriteString(section, QStringLiteral("Aktual_SKUPINA"), Skupina);
    // Read does not fill this member, so without the test a position read and written back would
    // replace the stored numbering with an empty value.
    if (!Katastr6mist9Mist.isEmpty())
        ini.WriteString(QStringLiteral("ObecneParametry"), QStringLiteral("Katastr6mist9Mist"), Katastr6mist9Mist);
}

} // namespace melvoj
