/*
 * Reads text styles from a file of KEY=value lines, grouped between [STYL] and [END], into a list
 * that can be searched by Druh. SetFileName does the loading at once: it collects values in an
 * open style and hands that style to the list at [END]. SetStyleValue converts each value by its
 * key. A bad real becomes 0, while a bad integer travels as an exception back to SetFileName,
 * which reports it and leaves out that style alone.
 */
#include "programs/quindar/map/draw/textstyles.h"

#include "programs/quindar/map/draw/mapfiles.h"
#include "programs/quindar/map/draw/valuescan.h"

#include "framework/kernel/classbuilder.h"
#include "platform/text/codepage.h"
#include "platform/text/numbers.h"

#include <QFile>
#include <QFileInfo>

#include <memory>

namespace quindar::map {

using namespace framework;

VARDO_DESCRIBE(TTextStyle)
{
    c.Integer("Druh", &Self::Druh);
    c.Integer("Rezim", &Self::Rezim);
    c.Integer("Font", &Self::Font);
    c.Float("Vyska", &Self::Vyska);
    c.Float("Sirka", &Self::Sirka);
    c.Float("Sklon", &Self::Sklon);
    c.Float("Rozestupy", &Self::Rozestupy);
    c.Integer("Barva", &Self::Barva);
    c.Integer("DruhCary", &Self::DruhCary);
    c.Float("SilaPera", &Self::SilaPera);
}

VARDO_DESCRIBE(TTextStyles)
{
    // Assigning this property loads the file, because its setter does the reading.
    c.String("FileName", &Self::GetFileName, &Self::SetFileName);
}

namespace {

// A real with a decimal point or comma; 0 when it does not read.
double StyleReal(const QString& value)
{
    bool ok = false;
    const double v = platform::ParseNumber(value, &ok);
    return ok ? v : 0;
}

quint8 StyleMode(const QString& value)
{
    const QString v = value.toUpper();
    if (v == u"M")
        return 2;
    if (v == u"S")
        return 0;
    return 1; // "D" and anything else: map units
}

// Carries the key and value from StyleInteger up to SetFileName, which knows the file name and
// line number for the message.
class TBadInteger {
public:
    QString key;
    QString value;
};

qint32 StyleInteger(const QString& key, const QString& value)
{
    bool ok = false;
    // The whole value must be a number in range: "12a" and an empty value both fail.
    const qint32 v = value.toInt(&ok);
    if (!ok)
        throw TBadInteger{key, value};
    return v;
}

// Expects the key trimmed and in upper case. An unknown key matches no branch and is ignored.
void SetStyleValue(TTextStyle& s, const QString& key, const QString& value)
{
    if (key == u"NAZEV")
        s.SetName(value);
    else if (key == u"DRUH")
        s.Druh = StyleInteger(key, value);
    else if (key == u"REZIM")
        s.Rezim = StyleMode(value);
    else if (key == u"FONT")
        s.Font = quint8(StyleInteger(key, value));
    else if (key == u"VYSKA")
        s.Vyska = StyleReal(value);
    else if (key == u"SIRKA")
        s.Sirka = StyleReal(value);
    else if (key == u"SKLON")
        s.Sklon = StyleReal(value);
    else if (key == u"ROZESTUPY")
        s.Rozestupy = StyleReal(value);
    else if (key == u"BARVA")
        s.Barva = StyleInteger(key, value);
    else if (key == u"DRUHCARY")
        s.DruhCary = StyleInteger(key, value);
    else if (key == u"SILAPERA")
        s.SilaPera = StyleReal(value);
}

} // namespace

void TTextStyles::SetFileName(const QString& fileName)
{
    // The name is stored even when the file is missing, in which case the list gets no styles and
    // nothing is reported.
    fileName_ = fileName;
    QFile file(fileName);
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return;
    const QString shownName = QFileInfo(fileName).fileName();
    std::unique_ptr<TTextStyle> open;
    bool broken = false; // the open style had a bad value and is left out
    int lineNo = 0;
    while (!file.atEnd()) {
        const QString line = platform::FromCp1250(file.readLine()).remove(u'\n');
        ++lineNo;
        // Only the first equals sign divides the line, so a value may contain others.
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) {
            const QString marker = TrimValue(line).toUpper();
            if (marker == u"[STYL]") {
                // Frees a style that was still open, so one without [END] never reaches the list.
                open.reset(new TTextStyle);
                broken = false;
            } else if (marker == u"[END]" && open) {
                // release() passes ownership to the list, and the reset below then finds nothing
                // to delete. A broken style is not released, so that reset deletes it.
                if (!broken)
                    SetNextElement(open.release());
                open.reset();
            }
            continue;
        }
        // Skips values outside a style and the rest of a broken one, which limits the report to
        // one per style.
        if (!open || broken)
            continue;
        try {
            SetStyleValue(*open, TrimValue(line.left(eq)).toUpper(), TrimValue(line.mid(eq + 1)));
        } catch (const TBadInteger& bad) {
            broken = true;
            // Value and key go in through one arg call, which replaces both places in a single
            // pass. A value that itself contains "%4" therefore stays as written.
            ReportErrorOnce(QStringLiteral("%1, řádek %2: hodnota \"%3\" klíče %4 není celé číslo, styl se vynechá.")
                                .arg(shownName)
                                .arg(lineNo)
                                .arg(bad.value, bad.key));
        }
    }
}

TTextStyle* TTextStyles::FindStyle(qint32 druh)
{
    // With duplicate numbers the first style in the file's order is found. Elements of another
    // class are passed over.
    for (int i = 0; i < Count(); ++i)
        if (auto* s = dynamic_cast<TTextStyle*>(Element(i)); s && s->Druh == druh)
            return s;
    return nullptr;
}

// Gives null when the element at this index is not a text style.
TTextStyle* TTextStyles::Style(int index) { return dynamic_cast<TTextStyle*>(Element(index)); }

} // namespace quindar::map
