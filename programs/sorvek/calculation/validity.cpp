/*
 * Turns the header's start and end texts into two years, and into a message when either had to be
 * replaced. Both texts go through the same parser, which yields no year instead of failing. The
 * caller passes the result on to the message function, which relies on its correction flag.
 */
#include "programs/sorvek/calculation/validity.h"

#include <QDate>
#include <QRegularExpression>

#include <optional>

namespace sorvek {
namespace {

// The year of a date "d.M.yyyy", or of a year alone as the imported units
// carry it; none for any other text.
std::optional<int> Rok(const QString& text)
{
    const QString datum = text.trimmed();
    static const QRegularExpression jenRok(QStringLiteral("^\\d{4}$"));
    if (jenRok.match(datum).hasMatch())
        return datum.toInt();
    if (const QDate d = QDate::fromString(datum, QStringLiteral("d.M.yyyy")); d.isValid())
        return d.year();
    return std::nullopt;
}

} // namespace

TPlatnost PlatnostCelku(const QString& od, const QString& do_, int letos)
{
    TPlatnost p;
    const std::optional<int> zacatek = Rok(od);
    const std::optional<int> konec = Rok(do_);
    p.Od = zacatek.value_or(letos);
    // Counted from the start already settled above: with both texts unreadable and letos 2024, the
    // years are 2024 and 2033.
    p.Do = konec.value_or(p.Od + 9);
    // An empty text yields no year either, so it counts as corrected.
    p.Opravena = !zacatek || !konec;
    return p;
}

TPlatnost PlatnostCelku(const QString& od, const QString& do_)
{
    return PlatnostCelku(od, do_, QDate::currentDate().year());
}

QString HlaseniPlatnosti(const QString& od, const QString& do_, const TPlatnost& platnost)
{
    if (!platnost.Opravena)
        return {};
    return QStringLiteral("Chybná platnost !") + od + QLatin1Char('-') + do_ + QLatin1Char('\n') +
           QStringLiteral("Program ji opravil na ") + QString::number(platnost.Od) + QLatin1Char('-') +
           QString::number(platnost.Do);
}

} // namespace sorvek
