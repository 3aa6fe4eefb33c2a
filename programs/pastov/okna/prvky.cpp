/*
 * Gives the windows their shared building blocks: parented buttons and edits with object names,
 * the stand designation spread over a row of edits, and window coordinates kept in one INI file.
 * The path of that file is put together in a single method, so reading and writing a position meet
 * in the same place.
 */
#include "programs/pastov/okna/prvky.h"

#include "programs/pastov/okna/program.h"

#include "platform/ini/inifile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

namespace pastov {

QString TProgram::Ini() const
{
    return QDir(Adresar).filePath(QStringLiteral("Pastov.INI"));
}

QPushButton* Tlacitko(QWidget* rodic, const char* jmeno, const QString& text, const QString& napoveda)
{
    auto* b = new QPushButton(text, rodic);
    b->setObjectName(QLatin1String(jmeno));
    b->setToolTip(napoveda);
    return b;
}

QLineEdit* Edit(QWidget* rodic, const char* jmeno, bool jenCteni)
{
    auto* e = new QLineEdit(rodic);
    e->setObjectName(QLatin1String(jmeno));
    e->setReadOnly(jenCteni);
    return e;
}

void UkazOznaceni(const TManualy225& p, const std::vector<QLineEdit*>& edity)
{
    const QString hodnoty[] = {QString::number(p.Lhc), QString::number(p.Odd), p.Dil, p.Por, p.Psk, p.Etaz};
    // Stops at the shorter of the two lists: four edits would show Lhc, Odd, Dil and Por, and a
    // seventh would stay untouched.
    for (std::size_t i = 0; i < edity.size() && i < std::size(hodnoty); ++i)
        edity[i]->setText(hodnoty[i]);
}

void NactiPolohu(QWidget& okno, const TProgram& program, const char* leva, const char* horni)
{
    if (!QFile::exists(program.Ini()))
        return;
    const platform::IniFile ini(program.Ini());
    // The present coordinate is the default, so a missing key leaves that axis where it is.
    okno.move(int(ini.ReadInteger(QStringLiteral("PracPlo"), QLatin1String(leva), okno.x())),
              int(ini.ReadInteger(QStringLiteral("PracPlo"), QLatin1String(horni), okno.y())));
}

void UlozPolohu(const QWidget& okno, const TProgram& program, const char* leva, const char* horni)
{
    try {
        platform::IniFile ini(program.Ini());
        ini.WriteInteger(QStringLiteral("PracPlo"), QLatin1String(leva), okno.x());
        ini.WriteInteger(QStringLiteral("PracPlo"), QLatin1String(horni), okno.y());
    } catch (const std::exception&) {
        // A program directory that cannot be written keeps the old place.
    }
}

} // namespace pastov
