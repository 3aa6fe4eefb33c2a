#include "platform/version/versioninfo.h"

#include "platform/version/elfsection.h"
#include "platform/version/versionblock.h"

#include <QStringList>
#include <QtEndian>

namespace platform {
namespace {

// A block's length is a 16-bit number, so no block is longer than this.
constexpr qint64 kMaxBlockSize = 0xFFFF;
constexpr qsizetype kNodeHeaderSize = 6;

quint16 U16At(const QByteArray& bytes, qsizetype at)
{
    return static_cast<quint16>(static_cast<uchar>(bytes.at(at)) | static_cast<uchar>(bytes.at(at + 1)) << 8);
}

qsizetype Aligned(qsizetype at)
{
    return (at + 3) & ~qsizetype(3);
}

// One node of the block, located by offsets into it.
struct Node {
    qsizetype end = 0;        // first byte after the node
    quint16 valueLength = 0;
    bool text = false;
    QString key;
    qsizetype value = 0;      // offset of the value
    qsizetype valueBytes = 0;
    qsizetype children = 0;   // offset of the first child
};

// The node at `at`, which must lie within [at, limit); nothing when it is
// damaged.
std::optional<Node> ParseNode(const QByteArray& block, qsizetype at, qsizetype limit)
{
    if (at + kNodeHeaderSize > limit)
        return std::nullopt;
    Node node;
    const quint16 length = U16At(block, at);
    node.valueLength = U16At(block, at + 2);
    node.text = U16At(block, at + 4) == 1;
    node.end = at + length;
    if (length < kNodeHeaderSize || node.end > limit)
        return std::nullopt;
    qsizetype pos = at + kNodeHeaderSize;
    for (;;) {
        if (pos + 2 > node.end)
            return std::nullopt;
        const quint16 c = U16At(block, pos);
        pos += 2;
        if (c == 0)
            break;
        node.key.append(QChar(c));
    }
    node.value = Aligned(pos);
    node.valueBytes = node.text ? qsizetype(node.valueLength) * 2 : node.valueLength;
    if (node.value + node.valueBytes > node.end)
        return std::nullopt;
    node.children = Aligned(node.value + node.valueBytes);
    return node;
}

std::optional<Node> FindChild(const QByteArray& block, const Node& parent, const QString& key)
{
    qsizetype at = parent.children;
    while (at + kNodeHeaderSize <= parent.end) {
        const auto child = ParseNode(block, at, parent.end);
        if (!child)
            return std::nullopt;
        if (child->key.compare(key, Qt::CaseInsensitive) == 0)
            return child;
        at = Aligned(child->end);
    }
    return std::nullopt;
}

std::optional<QByteArray> ReadVersionSection(const QString& fileName)
{
    return ReadElfSection(fileName, kVersionSectionName, kMaxBlockSize);
}

// The block at the start of a section: as long as its root node says. The
// section may be longer (the compiler may pad it).
std::optional<QByteArray> BlockOfSection(const QByteArray& section)
{
    if (section.size() < kNodeHeaderSize)
        return std::nullopt;
    const quint16 length = U16At(section, 0);
    if (length < kNodeHeaderSize || length > section.size())
        return std::nullopt;
    return section.left(length);
}

} // namespace

QString VersionValue::Text() const
{
    QString s;
    for (qsizetype i = 0; i + 1 < data.size(); i += 2) {
        const quint16 c = U16At(data, i);
        if (c == 0)
            break;
        s.append(QChar(c));
    }
    return s;
}

quint32 VersionInfoSize(const QString& fileName)
{
    const auto section = ReadVersionSection(fileName);
    if (!section)
        return 0;
    const auto block = BlockOfSection(*section);
    return block ? static_cast<quint32>(block->size()) : 0;
}

std::optional<QByteArray> ReadVersionInfo(const QString& fileName)
{
    const auto section = ReadVersionSection(fileName);
    if (!section)
        return std::nullopt;
    return BlockOfSection(*section);
}

std::optional<VersionValue> QueryVersionValue(const QByteArray& block, const QString& path)
{
    auto node = ParseNode(block, 0, block.size());
    const QStringList keys = path.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& key : keys) {
        if (!node)
            break;
        node = FindChild(block, *node, key);
    }
    if (!node)
        return std::nullopt;
    VersionValue value;
    value.data = block.mid(node->value, node->valueBytes);
    value.length = node->valueLength;
    value.text = node->text;
    return value;
}

FixedFileInfo DecodeFixedFileInfo(const QByteArray& data)
{
    quint32 fields[13] = {};
    for (qsizetype i = 0; i < 13 && (i + 1) * 4 <= data.size(); ++i)
        fields[i] = qFromLittleEndian<quint32>(data.constData() + i * 4);
    return {fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], fields[6],
            fields[7], fields[8], fields[9], fields[10], fields[11], fields[12]};
}

VersionTranslation DecodeTranslation(const QByteArray& data)
{
    if (data.size() < 4)
        return {};
    return {U16At(data, 0), U16At(data, 2)};
}

} // namespace platform
