/*
 * Collects encoded text in a temporary file and moves it over the target when the output finishes.
 * Open sets temporary_ and file_ together; Finish and Discard clear both, the first replacing the
 * target and the second leaving it. A non-null file_ is the sign of open output, and the public
 * write methods do nothing without it. fileName_ outlives both, so BeginOutput can open the same
 * target again.
 */
#include "framework/textdevice/textfiledevice.h"

#include "framework/kernel/classes.h"
#include "platform/fs/atomicfile.h"
#include "platform/fs/paths.h"
#include "platform/text/codepage.h"

namespace framework {

VARDO_DESCRIBE(TTextFileDevice)
{
    c.String("FileName", &Self::GetFileName, &Self::SetFileName);
}

namespace {
[[noreturn]] void Fail(const QString& what, const QString& fileName)
{
    throw platform::FileError(QStringLiteral("Chyba vstupu/výstupu: %1 %2.").arg(what, fileName).toStdString());
}
} // namespace

TTextFileDevice::TTextFileDevice()
    : TDevice(TBare{})
    , encoder_(&platform::ToCp1250)
{
    SetID(-1);
}

void TTextFileDevice::SetDos852(bool dos852) { encoder_ = dos852 ? &platform::ToCp852 : &platform::ToCp1250; }

TTextFileDevice::~TTextFileDevice() = default;

// Destruction finishes open output just as EndOutput does. A caller whose run failed must call
// Discard first, or the partial text replaces the target.
void TTextFileDevice::BeforeDestruction()
{
    try {
        Finish();
    } catch (const std::exception&) {
        Discard(); // a destructor reports nothing; the old file stays
    }
    inherited::BeforeDestruction();
}

QString TTextFileDevice::GetFileName() const { return file_ ? fileName_ : QString(); }

void TTextFileDevice::SetFileName(const QString& fileName)
{
    // The old file is finished before the name changes, so an error names the right file and
    // leaves the new name unbound.
    Finish();
    fileName_ = fileName;
    if (!fileName.isEmpty())
        Open();
}

void TTextFileDevice::Open()
{
    try {
        temporary_ = std::make_unique<platform::TTemporaryFile>(platform::MapPath(fileName_));
    } catch (const platform::FileError&) {
        Fail(QStringLiteral("soubor nelze vytvořit:"), fileName_);
    }
    file_ = std::make_unique<QFile>();
    // The descriptor belongs to temporary_, so QFile must not close it. For the same reason file_
    // is closed before temporary_ is released.
    if (!file_->open(temporary_->Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        file_.reset();
        temporary_.reset();
        Fail(QStringLiteral("soubor nelze vytvořit:"), fileName_);
    }
}

void TTextFileDevice::Discard()
{
    if (!file_)
        return;
    file_->close();
    file_.reset();
    temporary_.reset(); // removed
}

void TTextFileDevice::Finish()
{
    if (!file_)
        return;
    // Lines may still be buffered, so this flush is where their write errors show. The result is
    // kept until the members are cleared: the device is then closed even when an error is thrown,
    // and the local pointer releases the temporary file.
    const bool flushed = file_->flush();
    file_->close();
    file_.reset();
    const std::unique_ptr<platform::TTemporaryFile> temporary = std::move(temporary_);
    if (!flushed)
        Fail(QStringLiteral("nelze zapsat soubor"), fileName_);
    temporary->MoveOverTarget();
}

void TTextFileDevice::BeginOutput()
{
    if (fileName_.isEmpty())
        return;
    // Finish would put the text written so far over the target; a restart has to drop it.
    Discard();
    Open();
}

void TTextFileDevice::EndOutput() { Finish(); }

// Needs an open file; both callers test file_. The check counts encoded bytes, not characters.
void TTextFileDevice::Write(const QString& text)
{
    const QByteArray bytes = encoder_(text);
    if (file_->write(bytes) != bytes.size())
        Fail(QStringLiteral("nelze zapsat soubor"), fileName_);
}

void TTextFileDevice::WriteText(const QString& text)
{
    if (!file_)
        return;
    Write(text);
    if (!file_->flush())
        Fail(QStringLiteral("nelze zapsat soubor"), fileName_);
}

void TTextFileDevice::WriteLine(const QString& text)
{
    if (file_)
        Write(text + QStringLiteral("\r\n"));
}

void RegisterTextDeviceClasses()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterElementClass(TTextFileDevice::StaticClass());
}

} // namespace framework
