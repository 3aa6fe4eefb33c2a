#include "framework/kernel/errors.h"

namespace framework {

Exception::Exception(QString message) : message_(std::move(message)), utf8_(message_.toUtf8()) {}

EListError EListError::OutOfBounds(qint64 index)
{
    return EListError(QStringLiteral("List index out of bounds (%1)").arg(index));
}

QString MessageOf(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message();
    return QString::fromUtf8(error.what());
}

} // namespace framework
