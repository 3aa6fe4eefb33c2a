#pragma once
// The editor on a working copy of the sample unit, for the window's tests:
// a program directory with vzv.ini, the code lists and the cursor rules, the
// window shown on it, and an independent reader of the tables.
#include "programs/melvoj/f_main.h"
#include "programs/melvoj/unitsession.h"
#include "programs/melvoj/dialogs/tests/whenshown.h"

#include "forest/base/vlastnosti.h"
#include "forest/codelists/databaseclass.h"
#include "forest/model/sets.h"
#include "forest/model/standgroup.h"
#include "forest/model/unittree.h"
#include "forest/ui/comboboxy.h"
#include "forest/ui/jednopole.h"
#include "forest/ui/kurzor.h"
#include "forest/ui/pravidla.h"
#include "forest/ui/stringgridmuj.h"
#include "unit/core/lesnicelek.h"
#include "framework/command/commandline.h"
#include "framework/kernel/kernel.h"
#include "framework/kernel/world.h"
#include "platform/db/field.h"
#include "platform/db/table.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "storage/paradox98/ovr98.h"
#include "platform/text/codepage.h"
#include "platform/ui/scriptedinteraction.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <map>

#include <gtest/gtest.h>

namespace melvoj {

inline const QString kSamples = QStringLiteral(VARDO_SAMPLES_DIR);

// Types the text key by key, also characters that have no key of their own.
inline void TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline void CopyDir(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QFileInfo& f : QDir(from).entryInfoList(QDir::Files))
        ASSERT_TRUE(QFile::copy(f.filePath(), QDir(to).filePath(f.fileName()))) << f.filePath().toStdString();
}

// The world whose object model the cursor-rule scripts build in, as the
// main block of the program creates it.
// It is freed when the tests end, while the application still exists.
class TWorldEnvironment : public ::testing::Environment {
public:
    void TearDown() override { world.reset(); }
    framework::TOwned<framework::TWorld> world;
};

inline void EnsureWorld()
{
    static TWorldEnvironment* environment = nullptr;
    if (!environment) {
        framework::RegisterKernelClasses();
        framework::RegisterCommandClasses();
        environment = new TWorldEnvironment;
        ::testing::AddGlobalTestEnvironment(environment); // owned by the test framework
        environment->world.reset(new framework::TWorld);
    }
}

// A program directory with vzv.ini, the code lists and the cursor rules, and a working copy
// of the sample unit with its management-set directory.
struct TWorkingCopy {
    QTemporaryDir tmp;
    QString program, data, phs;

    explicit TWorkingCopy(const QString& settings = {})
    {
        program = tmp.filePath(QStringLiteral("program"));
        data = tmp.filePath(QStringLiteral("LHC/ZDROJ"));
        phs = tmp.filePath(QStringLiteral("LHC/PHS"));
        CopyDir(kSamples + QStringLiteral("/ZDROJ"), data);
        CopyDir(kSamples + QStringLiteral("/PHS"), phs);
        QDir().mkpath(program);
        QFile::link(kSamples + QStringLiteral("/CISELNIK"), program + QStringLiteral("/ciselnik"));
        QFile::copy(kSamples + QStringLiteral("/PohKurz.kem"), program + QStringLiteral("/PohKurz.kem"));
        EnsureWorld();
        QFile ini(program + QStringLiteral("/vzv.ini"));
        EXPECT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(("[DATABASE]\r\nDATA=" + data + "\r\n" + settings).toUtf8());
    }
};

// The window on the working copy, shown and opened.
struct TEditor {
    std::unique_ptr<TMainForm> form;
    explicit TEditor(const TWorkingCopy& copy)
    {
        form = std::make_unique<TMainForm>(copy.program);
        form->show();
        QApplication::setActiveWindow(form.get());
        for (int i = 0; i < 100 && !form->Session(); ++i)
            QTest::qWait(5);
    }
    template <class T = QWidget>
    T* Get(const char* name) const
    {
        return form->findChild<T*>(QString::fromLatin1(name));
    }
    forest::ui::TStringGridMujJednoPole* Field(const char* name) const
    {
        return Get<forest::ui::TStringGridMujJednoPole>(name);
    }
    // Types a fresh value into a field and leaves it, as a user does.
    void Set(const char* name, const QString& text) const
    {
        auto* field = Field(name);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        TypeText(field, text);
        Get<QPushButton>("ButUlOdd")->setFocus(); // leaving the field writes it
    }
    void Choose(const char* combo, const QString& item) const
    {
        auto* c = Get<QComboBox>(combo);
        const int index = c->findText(item);
        ASSERT_GE(index, 0) << item.toStdString();
        c->setCurrentIndex(index);
        emit c->activated(index);
    }
    QString Shown(const char* name) const { return Field(name)->text(); }
};

// The unit as the tables now hold it, opened apart from the window.
inline std::unique_ptr<TUnitSession> Reopen(const TWorkingCopy& copy)
{
    forest::TNastaveniCelku settings;
    settings.AdresarNastaveni = copy.program;
    settings.AdresarCiselniku = kSamples + QStringLiteral("/CISELNIK");
    settings.BezBarev = false;
    auto session = std::make_unique<TUnitSession>(settings);
    QString error;
    EXPECT_TRUE(session->Open(copy.data, error)) << error.toStdString();
    return session;
}

// A table of the working copy, opened apart from the editor's.
inline std::unique_ptr<platform::db::TTable> OpenTable(const QString& directory, const char* table)
{
    auto t = std::make_unique<platform::db::TTable>();
    t->SetDatabaseName(directory);
    t->SetTableName(QString::fromLatin1(table));
    t->Open();
    return t;
}

inline int Rows(const QString& directory, const char* table) { return OpenTable(directory, table)->RecordCount(); }

// The text of a column in the row of that ID ("?" when there is none).
inline QString Cell(const QString& directory, const char* table, qint32 id, const char* column)
{
    auto t = OpenTable(directory, table);
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName(QStringLiteral("ID")).AsInteger() == id)
            return t->FieldByName(QString::fromLatin1(column)).AsString().trimmed();
    return QStringLiteral("?");
}

inline const char* const kTables[] = {"ODDELENI.DB", "DILEC.DB", "POROST.DB", "PS.DB", "ETAZ.DB", "DREVINA.DB"};

inline std::map<std::string, int> RowCounts(const QString& directory)
{
    std::map<std::string, int> counts;
    for (const char* table : kTables)
        counts[table] = Rows(directory, table);
    return counts;
}

// Where the window stands: compartment, subcompartment and stand, then the stand group.
inline QString Position(const TMainForm& form)
{
    auto text = [&form](TLevel level, const char* property) {
        forest::TObecnyLesniPrvek* e = form.CurrentAt(level);
        return e ? e->GetPropertyAsString(QLatin1String(property)).trimmed() : QStringLiteral("-");
    };
    return text(TLevel::Compartment, "ODD") + text(TLevel::Subcompartment, "DIL") + text(TLevel::Stand, "POR") +
           QLatin1Char(' ') + text(TLevel::StandGroup, "PSK");
}

// Removes a row behind the editor's back, so that saving it must fail.
inline void RemoveRow(const QString& directory, const char* table, qint32 id)
{
    auto t = OpenTable(directory, table);
    for (t->First(); !t->Eof(); t->Next())
        if (t->FieldByName(QStringLiteral("ID")).AsInteger() == id) {
            t->Delete();
            return;
        }
    ADD_FAILURE() << "no row " << id;
}

} // namespace melvoj
