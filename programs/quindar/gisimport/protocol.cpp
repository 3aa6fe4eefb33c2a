/*
 * Passes error texts to a callback and swallows progress messages; other messages go on to the
 * base class.
 */
#include "programs/quindar/gisimport/protocol.h"

#include "framework/kernel/message.h"

namespace quindar::gis {

using namespace framework;

VARDO_DESCRIBE(TProtocolTool) {}

void TProtocolTool::HandleMessage(TVardoMessage*& message, bool& handled)
{
    if (!message)
        return;
    const qint32 code = message->Message();
    if (code == msg::ErrorText) {
        if (auto* text = dynamic_cast<TVardoTextMessage*>(message); text && OnText)
            OnText(text->GetText());
        // Set even when OnText is empty or the cast fails, so the base class never sees this code.
        handled = true;
        return;
    }
    if (code >= msg::ProgressStart && code <= msg::ProgressText) {
        handled = true;
        return;
    }
    inherited::HandleMessage(message, handled);
}

} // namespace quindar::gis
