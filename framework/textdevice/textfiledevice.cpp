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
    Finish();
    fileName_ = fileName;
    if (!fileName.isEmpty())
        Open();
}

void TTextFileDevice::Open()
{
    const QString target = platform::MapPath(fileName_);
    file_ = std::make_unique<QFile>(platform::TemporaryNameBeside(target));
    if (!file_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file_.reset();
        Fail(QStringLiteral("soubor nelze vytvořit:"), fileName_);
    }
}

void TTextFileDevice::Discard()
{
    if (!file_)
        return;
    file_->close();
    file_->remove();
    file_.reset();
}

void TTextFileDevice::Finish()
{
    if (!file_)
        return;
    const bool flushed = file_->flush();
    file_->close();
    const QString temporary = file_->fileName();
    file_.reset();
    if (!flushed) {
        QFile::remove(temporary);
        Fail(QStringLiteral("nelze zapsat soubor"), fileName_);
    }
    platform::ReplaceFileAtomically(temporary, platform::MapPath(fileName_));
}

void TTextFileDevice::BeginOutput()
{
    if (fileName_.isEmpty())
        return;
    Discard();
    Open();
}

void TTextFileDevice::EndOutput() { Finish(); }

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
