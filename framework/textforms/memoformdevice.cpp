/*
 * Passes the calls of a device on to a TStdtxtForm, made in the constructor and tied to the device
 * by SetDevice. Position, size and caption are read from the form and not stored here. The
 * forwarding methods test form_ first: without a form the getters give 0 or an empty text, and the
 * others do nothing.
 */
#include "framework/textforms/memoformdevice.h"

#include "framework/kernel/application.h"
#include "framework/kernel/classes.h"
#include "framework/kernel/message.h"
#include "framework/textforms/stdtxtform.h"

namespace framework {

VARDO_DESCRIBE(TMemoFormDevice)
{
    c.Integer("Left", &Self::GetLeft, &Self::SetLeft);
    c.Integer("Top", &Self::GetTop, &Self::SetTop);
    c.Integer("Width", &Self::GetWidth, &Self::SetWidth);
    c.Integer("Height", &Self::GetHeight, &Self::SetHeight);
    c.String("Caption", &Self::GetCaption, &Self::SetCaption);
}

TMemoFormDevice::TMemoFormDevice()
{
    form_ = new TStdtxtForm;
    form_->SetDevice(this);
}

void TMemoFormDevice::BeforeDestruction()
{
    // Unties the form so that it does not keep a pointer to a device that is going away; a form
    // already closing is left alone. This comes before the messages are processed, since handlers
    // may run inside that call.
    if (form_ && !form_->Closing())
        form_->SetDevice(nullptr);
    PostMsg(msg::ToolRequest, nullptr, nullptr);
    // Messages are handled before the inherited step, while the device is still whole.
    Application().ProcessMessages();
    inherited::BeforeDestruction();
}

qint32 TMemoFormDevice::GetLeft() const { return form_ ? form_->x() : 0; }
void TMemoFormDevice::SetLeft(qint32 value)
{
    // QWidget moves both coordinates at once, so the other one is passed back unchanged. The
    // position includes the window frame, while width and height leave it out.
    if (form_)
        form_->move(value, form_->y());
}
qint32 TMemoFormDevice::GetTop() const { return form_ ? form_->y() : 0; }
void TMemoFormDevice::SetTop(qint32 value)
{
    if (form_)
        form_->move(form_->x(), value);
}
qint32 TMemoFormDevice::GetWidth() const { return form_ ? form_->width() : 0; }
void TMemoFormDevice::SetWidth(qint32 value)
{
    if (form_)
        form_->resize(value, form_->height());
}
qint32 TMemoFormDevice::GetHeight() const { return form_ ? form_->height() : 0; }
void TMemoFormDevice::SetHeight(qint32 value)
{
    if (form_)
        form_->resize(form_->width(), value);
}
QString TMemoFormDevice::GetCaption() const { return form_ ? form_->windowTitle() : QString(); }
void TMemoFormDevice::SetCaption(const QString& caption)
{
    if (form_)
        form_->setWindowTitle(caption);
}

void TMemoFormDevice::SetVisible(bool visible)
{
    if (form_)
        form_->setVisible(visible);
}

void TMemoFormDevice::Clear()
{
    if (form_)
        form_->Clear();
}

void TMemoFormDevice::BeginOutput()
{
    if (form_)
        form_->BeginOutput();
}

void TMemoFormDevice::EndOutput()
{
    if (form_)
        form_->EndOutput();
}

void TMemoFormDevice::WriteText(const QString& text)
{
    if (form_)
        form_->WriteText(text);
}

void TMemoFormDevice::WriteLine(const QString& text)
{
    if (form_)
        form_->WriteLine(text);
}

void RegisterTextFormClasses()
{
    static bool done = false;
    if (done)
        return;
    // Set before registering, so later calls return early and the class is registered once.
    done = true;
    RegisterElementClass(TMemoFormDevice::StaticClass());
}

} // namespace framework
