#include "programs/zitmar/f_info.h"

#include "framework/version/fileversion.h"
#include "platform/fs/paths.h"
#include "platform/ini/inifile.h"
#include "platform/ui/interaction.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>

// The picture is compiled into the panel's library; a static library needs
// its resources registered by hand, outside any namespace.
static void InitPanelResources()
{
    Q_INIT_RESOURCE(zitmar);
}

namespace zitmar {
namespace {

constexpr int kWidth = 503;
constexpr int kHeight = 416;
constexpr int kCloseAfterMs = 5000;
// The address label keeps its right edge here when its text is long.
constexpr int kAddressRight = kWidth - 8;

const char kSettingsSection[] = "Vyrobce";
const char kAddressKey[] = "Adresa";
const char kDefaultAddress[] = "hajovna.example";

// Arial, or its metric-compatible substitute where the machine lacks it.
QFont PanelFont(int pixels, bool italic = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
    font.setPixelSize(pixels);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, const QFont& font, QPoint at,
                  QColor colour = Qt::black)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    label->adjustSize();
    return label;
}

QFrame* MakeBevel(QWidget* parent, const char* name, const QRect& rect, QFrame::Shape shape,
                  QFrame::Shadow shadow, int lineWidth)
{
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QLatin1String(name));
    bevel->setFrameShape(shape);
    bevel->setFrameShadow(shadow);
    bevel->setLineWidth(lineWidth);
    bevel->setGeometry(rect);
    return bevel;
}

} // namespace

TForm1::TForm1(const QStringList& arguments, const QString& settingsFile, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    InitPanelResources();
    setObjectName(QStringLiteral("Form1"));
    setFixedSize(kWidth, kHeight);
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    Build();

    const platform::IniFile settings(settingsFile);
    Label1_->setText(settings.ReadString(kSettingsSection, kAddressKey, kDefaultAddress).trimmed());
    PlaceAddress();

    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(kCloseAfterMs);
    connect(Timer1_, &QTimer::timeout, this, &TForm1::Terminate);
    Timer1_->start();

    setAcceptDrops(true);
    if (!arguments.isEmpty())
        ZobrazVerzi(arguments.at(0));
    if (arguments.size() >= 2)
        Timer1_->stop();
}

QString TForm1::DefaultSettingsFile()
{
    return platform::ResolveInDir(platform::ProgramDir(), QStringLiteral("Zitmar.ini"));
}

void TForm1::Build()
{
    Panel1_ = MakeBevel(this, "Panel1", rect(), QFrame::Panel, QFrame::Raised, 3);
    const QRect inside = rect().adjusted(4, 4, -4, -4);

    Image1_ = new QLabel(Panel1_);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setPixmap(QPixmap(QStringLiteral(":/zitmar/panel.jpg")));
    Image1_->setScaledContents(true);
    Image1_->setGeometry(inside);
    Bevel1_ = MakeBevel(Panel1_, "Bevel1", inside, QFrame::Box, QFrame::Sunken, 1);

    Company_ = MakeLabel(Panel1_, "Company", QStringLiteral("Company"), PanelFont(21), {104, 40});
    FileName_ = MakeLabel(Panel1_, "FileName", QStringLiteral("VARDO"), PanelFont(47), {88, 80});
    FileName_->setWordWrap(true);
    FileName_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FileName_->setGeometry(88, 80, 401, 55);
    Label2_ = MakeLabel(Panel1_, "Label2", QStringLiteral("verze:"), PanelFont(16), {318, 218});
    FileVersion_ = MakeLabel(Panel1_, "FileVersion", QStringLiteral("verze"), PanelFont(16), {374, 218});
    FileDescription_ = MakeLabel(Panel1_, "FileDescription", QStringLiteral("Description"), PanelFont(16, true),
                                 {104, 252});
    FileDescription_->setWordWrap(true);
    FileDescription_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    FileDescription_->setGeometry(104, 252, 369, 18);

    Bevel2_ = MakeBevel(Panel1_, "Bevel2", QRect(384, 337, 84, 32), QFrame::Panel, QFrame::Raised, 2);
    Label4_ = MakeLabel(Panel1_, "Label4", QStringLiteral("Zavřít"), PanelFont(16), {403, 345});
    Label4_->installEventFilter(this);

    Label3_ = MakeLabel(Panel1_, "Label3", QStringLiteral("©"), PanelFont(16, true), {8, 384});
    Copyright_ = MakeLabel(Panel1_, "Copyright", QStringLiteral("Copy"), PanelFont(16, true), {28, 384});

    Label1_ = MakeLabel(Panel1_, "Label1", QString(), PanelFont(12), {380, 382}, Qt::blue);
    Label1_->setCursor(Qt::PointingHandCursor);
    Label1_->installEventFilter(this);
}

void TForm1::SetAutoSizedText(QLabel* label, const QString& text)
{
    label->setText(text);
    label->adjustSize();
}

void TForm1::ZobrazVerzi(const QString& fileName)
{
    framework::TFileVersion version;
    version.SetFileName(fileName);
    FileName_->setText(version.ProductName());
    SetAutoSizedText(Company_, version.CompanyName());
    SetAutoSizedText(FileVersion_, version.FileVersion());
    FileDescription_->setText(version.FileDescription());
    SetAutoSizedText(Copyright_, version.LegalCopyright());
}

void TForm1::PlaceAddress()
{
    Label1_->adjustSize();
    Label1_->move(qMin(380, kAddressRight - Label1_->width()), 382);
}

void TForm1::OpenAddress()
{
    // Only web and mail addresses go to the desktop's handler: the setting
    // must not start a program or open a local file.
    const QString address = Label1_->text();
    const QUrl url = QUrl::fromUserInput(address);
    const QString scheme = url.scheme().toLower();
    const bool web = url.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto");
    if (!web || !QDesktopServices::openUrl(url))
        platform::Ui().Warn(QStringLiteral("Adresu „%1“ nelze otevřít.").arg(address));
}

void TForm1::Terminate()
{
    Timer1_->stop();
    close();
    QCoreApplication::quit();
}

void TForm1::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event)
{
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile())
            ZobrazVerzi(url.toLocalFile());
    }
    event->acceptProposedAction();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != Label4_ && watched != Label1_)
        return QWidget::eventFilter(watched, event);
    auto* label = static_cast<QLabel*>(watched);
    if (event->type() == QEvent::MouseButtonPress && label == Label4_) {
        Bevel2_->setFrameShadow(QFrame::Sunken);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (label == Label4_)
            Bevel2_->setFrameShadow(QFrame::Raised);
        if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) {
            if (label == Label4_)
                Terminate();
            else
                OpenAddress();
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace zitmar
