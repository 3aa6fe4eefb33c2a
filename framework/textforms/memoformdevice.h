#pragma once
// The device that writes into a text window (TStdtxtForm). The window
// belongs to the application, not to the device: closing the window frees
// the device, freeing the device leaves the window open.
#include "framework/devices/device.h"

#include <QPointer>

namespace framework {

class TStdtxtForm;

class TMemoFormDevice : public TDevice {
    VARDO_CLASS(TMemoFormDevice, TDevice)
public:
    // A device with its page and projection and a new window.
    TMemoFormDevice();

    TStdtxtForm* Form() const { return form_.data(); }
    // The window's position, size and caption (0 or empty without window).
    qint32 GetLeft() const;
    void SetLeft(qint32 value);
    qint32 GetTop() const;
    void SetTop(qint32 value);
    qint32 GetWidth() const;
    void SetWidth(qint32 value);
    qint32 GetHeight() const;
    void SetHeight(qint32 value);
    QString GetCaption() const;
    void SetCaption(const QString& caption);

    void SetVisible(bool visible) override;
    void Clear() override;
    void BeginOutput() override;
    void EndOutput() override;
    void WriteText(const QString& text) override;
    void WriteLine(const QString& text) override;
    void Prepare(qint32) override {}

    // Called by a window that goes away first.
    void FormGone() { form_.clear(); }

protected:
    // Lets the window go (unless it is closing), tells the main tool
    // (code 3) and processes pending messages.
    void BeforeDestruction() override;

private:
    QPointer<TStdtxtForm> form_;
};

// Registers TMemoFormDevice (once).
void RegisterTextFormClasses();

} // namespace framework
