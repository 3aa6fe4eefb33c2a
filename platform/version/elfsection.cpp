#include "platform/version/elfsection.h"

#include <QFile>

#include <elf.h>

#include <bit>
#include <cstring>

namespace platform {
namespace {

// The headers are copied straight into <elf.h>'s structures.
static_assert(std::endian::native == std::endian::little);

// Reads `size` bytes at `offset`, checked against the file's size.
std::optional<QByteArray> ReadAt(QFile& file, quint64 offset, quint64 size)
{
    const auto fileSize = static_cast<quint64>(file.size());
    if (offset > fileSize || size > fileSize - offset)
        return std::nullopt;
    if (!file.seek(static_cast<qint64>(offset)))
        return std::nullopt;
    QByteArray bytes = file.read(static_cast<qint64>(size));
    if (static_cast<quint64>(bytes.size()) != size)
        return std::nullopt;
    return bytes;
}

template <typename Ehdr, typename Shdr>
std::optional<QByteArray> FindSection(QFile& file, const QByteArray& name, qint64 maxSize)
{
    const auto headerBytes = ReadAt(file, 0, sizeof(Ehdr));
    if (!headerBytes)
        return std::nullopt;
    Ehdr header;
    std::memcpy(&header, headerBytes->constData(), sizeof header);
    const auto fileSize = static_cast<quint64>(file.size());
    if (header.e_shoff == 0 || header.e_shoff >= fileSize || header.e_shentsize < sizeof(Shdr))
        return std::nullopt;

    auto sectionHeader = [&](quint64 index) -> std::optional<Shdr> {
        const auto bytes = ReadAt(file, header.e_shoff + index * header.e_shentsize, sizeof(Shdr));
        if (!bytes)
            return std::nullopt;
        Shdr section;
        std::memcpy(&section, bytes->constData(), sizeof section);
        return section;
    };

    // Files with very many sections keep the count and the index of the
    // name table in the first section header.
    quint64 count = header.e_shnum;
    quint64 namesIndex = header.e_shstrndx;
    if (count == 0 || namesIndex == SHN_XINDEX) {
        const auto first = sectionHeader(0);
        if (!first)
            return std::nullopt;
        if (count == 0)
            count = first->sh_size;
        if (namesIndex == SHN_XINDEX)
            namesIndex = first->sh_link;
    }
    if (count > fileSize / header.e_shentsize || namesIndex >= count)
        return std::nullopt;

    const auto namesHeader = sectionHeader(namesIndex);
    if (!namesHeader || namesHeader->sh_type == SHT_NOBITS)
        return std::nullopt;
    const auto names = ReadAt(file, namesHeader->sh_offset, namesHeader->sh_size);
    if (!names)
        return std::nullopt;

    for (quint64 i = 1; i < count; ++i) {
        const auto section = sectionHeader(i);
        if (!section)
            return std::nullopt;
        const quint64 at = section->sh_name;
        if (at >= static_cast<quint64>(names->size()))
            continue;
        const char* sectionName = names->constData() + at;
        const auto length = qstrnlen(sectionName, static_cast<uint>(names->size() - static_cast<qsizetype>(at)));
        if (QByteArrayView(sectionName, length) != name)
            continue;
        if (section->sh_type == SHT_NOBITS)
            return std::nullopt;
        return ReadAt(file, section->sh_offset, qMin<quint64>(section->sh_size, static_cast<quint64>(maxSize)));
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> ReadElfSection(const QString& fileName, const QByteArray& name, qint64 maxSize)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const auto ident = ReadAt(file, 0, EI_NIDENT);
    if (!ident || std::memcmp(ident->constData(), ELFMAG, SELFMAG) != 0 || (*ident)[EI_DATA] != ELFDATA2LSB)
        return std::nullopt;
    switch ((*ident)[EI_CLASS]) {
    case ELFCLASS64:
        return FindSection<Elf64_Ehdr, Elf64_Shdr>(file, name, maxSize);
    case ELFCLASS32:
        return FindSection<Elf32_Ehdr, Elf32_Shdr>(file, name, maxSize);
    default:
        return std::nullopt;
    }
}

} // namespace platform
