#pragma once
// The text-file device: interpreters that produce text write through it.
// Setting FileName binds a file and opens it for output; the text goes to a
// temporary file beside it, which replaces the file when the output ends
// (EndOutput, a new FileName, destruction), so a reader never sees half a
// listing; Discard drops the output of a failed run and keeps the old file.
// Text is written in Windows-1250, in DOS 852 when the caller asks, or
// through an encoding the caller gives.
#include "framework/devices/device.h"

#include "platform/fs/atomicfile.h"

#include <QFile>

#include <memory>

namespace framework {

class TTextFileDevice : public TDevice {
    VARDO_CLASS(TTextFileDevice, TDevice)
public:
    // No page and no projection: a text device draws nothing.
    TTextFileDevice();
    ~TTextFileDevice() override;

    // The bound name while the file is open, else empty.
    QString GetFileName() const;
    // Finishes an open file, binds the name and opens it for output.
    void SetFileName(const QString& fileName);
    // How text becomes bytes (Windows-1250 unless set).
    using TEncoder = QByteArray (*)(const QString&);
    void SetEncoder(TEncoder encoder) { encoder_ = encoder; }
    // The code page of the text: DOS 852, or back to Windows-1250.
    void SetDos852(bool dos852);
    bool IsOpen() const { return file_ != nullptr; }
    // Closes the output without replacing the file.
    void Discard();

    void* GetHandle() override { return nullptr; }
    void SetVisible(bool) override {}
    void Clear() override {}
    void Prepare(qint32) override {}
    // Starts the bound file's output again, empty.
    void BeginOutput() override;
    // Closes the file; its text replaces the file's old content.
    void EndOutput() override;
    // Written and flushed at once.
    void WriteText(const QString& text) override;
    // The text and CR LF, not flushed.
    void WriteLine(const QString& text) override;

protected:
    void BeforeDestruction() override;

private:
    void Open();
    void Write(const QString& text);
    void Finish();

    QString fileName_;
    std::unique_ptr<platform::TTemporaryFile> temporary_; // what file_ writes
    std::unique_ptr<QFile> file_;
    TEncoder encoder_;
};

// Registers TTextFileDevice (once).
void RegisterTextDeviceClasses();

} // namespace framework
