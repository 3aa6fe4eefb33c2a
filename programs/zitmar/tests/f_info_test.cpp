#include "programs/zitmar/f_info.h"

#include "framework/version/fileversion.h"
#include "platform/ui/scriptedinteraction.h"

#include <QDesktopServices>
#include <QDropEvent>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

using zitmar::TForm1;

namespace {

QString Text(const TForm1& form, const char* label)
{
    const auto* l = form.findChild<QLabel*>(QLatin1String(label));
    EXPECT_NE(l, nullptr) << label;
    return l ? l->text() : QString();
}

struct Shown {
    QString product, company, version, description, copyright;
};

Shown ShownFields(const TForm1& form)
{
    return {Text(form, "FileName"), Text(form, "Company"), Text(form, "FileVersion"),
            Text(form, "FileDescription"), Text(form, "Copyright")};
}

void ExpectShown(const TForm1& form, const Shown& expected)
{
    const Shown shown = ShownFields(form);
    EXPECT_EQ(shown.product, expected.product);
    EXPECT_EQ(shown.company, expected.company);
    EXPECT_EQ(shown.version, expected.version);
    EXPECT_EQ(shown.description, expected.description);
    EXPECT_EQ(shown.copyright, expected.copyright);
}

Shown VersionOf(const QString& file)
{
    framework::TFileVersion v;
    v.SetFileName(file);
    return {v.ProductName(), v.CompanyName(), v.FileVersion(), v.FileDescription(), v.LegalCopyright()};
}

QString WriteFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QTimer* Timer(const TForm1& form)
{
    return form.findChild<QTimer*>("Timer1");
}

// Receives the addresses that the panel hands to the desktop.
class AddressCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

} // namespace

TEST(Zitmar, ShowsTheProgramItWasStartedWith)
{
    TForm1 form({ZITMAR_PROGRAM});
    ExpectShown(form, VersionOf(ZITMAR_PROGRAM));
    EXPECT_EQ(Text(form, "FileName"), "Zitmar");
    EXPECT_EQ(Text(form, "FileVersion"), SUITE_VERSION);
    EXPECT_EQ(Text(form, "FileDescription"), "Informační panel");
    EXPECT_FALSE(Text(form, "Company").isEmpty());
    EXPECT_FALSE(Text(form, "Copyright").isEmpty());
    EXPECT_EQ(Text(form, "Label2"), "verze:");
    EXPECT_EQ(Text(form, "Label3"), "©");
    EXPECT_TRUE(Timer(form)->isActive());
    EXPECT_EQ(Timer(form)->interval(), 5000);

    TForm1 kept({ZITMAR_PROGRAM, "1"});
    EXPECT_EQ(Text(kept, "FileName"), "Zitmar");
    EXPECT_FALSE(Timer(kept)->isActive());
}

TEST(Zitmar, PlaceholdersEmptyFieldsAndEmptyEntries)
{
    TForm1 blank({});
    ExpectShown(blank, {"VARDO", "Company", "verze", "Description", "Copy"});
    EXPECT_TRUE(Timer(blank)->isActive());

    QTemporaryDir tmp;
    TForm1 none({WriteFile(tmp, "notes.txt", "no version\n")});
    ExpectShown(none, {"", "", "", "", ""});

    TForm1 sample({ZITMAR_SAMPLE});
    EXPECT_EQ(Text(sample, "FileName"), "No ProductName");
    EXPECT_EQ(Text(sample, "FileVersion"), "4.0.16.0");
}

TEST(Zitmar, DroppedFilesShowTheLast)
{
    QTemporaryDir tmp;
    const QString text = WriteFile(tmp, "notes.txt", "no version\n");
    TForm1 form({ZITMAR_PROGRAM, "1"});
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(ZITMAR_PROGRAM), QUrl::fromLocalFile(text), QUrl::fromLocalFile(ZITMAR_SAMPLE)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&form, &drop);
    EXPECT_TRUE(drop.isAccepted());
    ExpectShown(form, VersionOf(ZITMAR_SAMPLE));
    EXPECT_EQ(Text(form, "FileName"), "No ProductName");
}

TEST(Zitmar, TheTimerClosesThePanel)
{
    TForm1 form({});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Timer(form)->setInterval(20);
    QTRY_VERIFY_WITH_TIMEOUT(!form.isVisible(), 2000);
    EXPECT_FALSE(Timer(form)->isActive());
}

TEST(Zitmar, CloseLabelPressesItsBevelAndCloses)
{
    TForm1 form({ZITMAR_PROGRAM, "1"});
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* label = form.findChild<QLabel*>("Label4");
    auto* bevel = form.findChild<QFrame*>("Bevel2");
    ASSERT_TRUE(label && bevel);
    EXPECT_EQ(label->text(), "Zavřít");
    QTest::mousePress(label, Qt::LeftButton);
    EXPECT_EQ(bevel->frameShadow(), QFrame::Sunken);
    QTest::mouseRelease(label, Qt::LeftButton);
    EXPECT_EQ(bevel->frameShadow(), QFrame::Raised);
    EXPECT_FALSE(form.isVisible());
}

TEST(Zitmar, AddressLabelOpensTheConfiguredWebAddressOnly)
{
    QTemporaryDir tmp;
    AddressCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "Open");
    QDesktopServices::setUrlHandler("file", &catcher, "Open");
    platform::ScriptedInteraction ui;

    TForm1 form({}, WriteFile(tmp, "Zitmar.ini", "[Vyrobce]\r\nAdresa=https://les.example/lhp\r\n"));
    auto* address = form.findChild<QLabel*>("Label1");
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->text(), "https://les.example/lhp");
    EXPECT_EQ(address->geometry().right() + 1, 503 - 8); // grown to the left from its corner
    QTest::mouseClick(address, Qt::LeftButton);
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl("https://les.example/lhp")});

    TForm1 local({}, WriteFile(tmp, "Local.ini", "[Vyrobce]\r\nAdresa=/usr/bin/env\r\n"));
    QTest::mouseClick(local.findChild<QLabel*>("Label1"), Qt::LeftButton);
    EXPECT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(ui.Texts("warn"), QStringList{"Adresu „/usr/bin/env“ nelze otevřít."});

    TForm1 unset({}, tmp.filePath("missing.ini"));
    EXPECT_EQ(unset.findChild<QLabel*>("Label1")->text(), "hajovna.example");
    EXPECT_EQ(unset.findChild<QLabel*>("Label1")->geometry().topLeft(), QPoint(380, 382));

    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("file");
}

TEST(Zitmar, Appearance)
{
    TForm1 form({ZITMAR_PROGRAM});
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.size(), QSize(503, 416));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.acceptDrops());

    const auto* image = form.findChild<QLabel*>("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->pixmap().isNull()); // read through the JPEG plugin
    EXPECT_TRUE(image->hasScaledContents());

    const struct {
        const char* name;
        QPoint at;
        int pixels;
        bool italic;
    } labels[] = {
        {"Company", {104, 40}, 21, false},     {"FileName", {88, 80}, 47, false},
        {"Label2", {318, 218}, 16, false},     {"FileVersion", {374, 218}, 16, false},
        {"FileDescription", {104, 252}, 16, true}, {"Label4", {403, 345}, 16, false},
        {"Label3", {8, 384}, 16, true},        {"Copyright", {28, 384}, 16, true},
    };
    for (const auto& l : labels) {
        const auto* label = form.findChild<QLabel*>(l.name);
        ASSERT_NE(label, nullptr) << l.name;
        EXPECT_EQ(label->pos(), l.at) << l.name;
        EXPECT_EQ(label->font().pixelSize(), l.pixels) << l.name;
        EXPECT_TRUE(label->font().bold()) << l.name;
        EXPECT_EQ(label->font().italic(), l.italic) << l.name;
        const QString family = QFontInfo(label->font()).family();
        EXPECT_TRUE(family == "Arial" || family == "Liberation Sans") << l.name << " " << family.toStdString();
    }
    EXPECT_EQ(form.findChild<QLabel*>("FileName")->size(), QSize(401, 55));
    EXPECT_EQ(form.findChild<QLabel*>("FileDescription")->size(), QSize(369, 18));
    EXPECT_EQ(form.findChild<QFrame*>("Bevel2")->geometry(), QRect(384, 337, 84, 32));
    const auto* address = form.findChild<QLabel*>("Label1");
    EXPECT_EQ(address->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(address->cursor().shape(), Qt::PointingHandCursor);

    // The panel as a user sees it, for a look at the placement.
    if (const QByteArray out = qgetenv("ZITMAR_GRAB"); !out.isEmpty())
        form.grab().save(QString::fromLocal8Bit(out));
}

#include "f_info_test.moc"
