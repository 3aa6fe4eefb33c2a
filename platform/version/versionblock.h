#pragma once
// The version block that every program of the suite carries in its own file.
//
// The block has the layout of a Windows version resource, so that it holds
// the same data the suite's programs always showed:
//   node  = WORD length (node and children), WORD value length, WORD type
//           (1 text, 0 binary), the key as UTF-16 with a terminating 0,
//           padding to 4 bytes, the value, padding to 4 bytes, the children;
//   root  "VS_VERSION_INFO" whose value is the 52-byte fixed information
//           (signature 0xFEEF04BD, structure version, file and product
//           version as two 32-bit values each, most significant first,
//           file-flags mask, file flags, OS, type, subtype, date);
//   child "StringFileInfo" > one table keyed by language and code page as
//           8 upper-case hexadecimal digits ("040504E2") > one text node per
//           name; a text value's length counts UTF-16 units with the
//           terminating 0, and an empty value has length 0;
//   child "VarFileInfo" > "Translation": language and code page, two WORDs.
// All numbers are little-endian.
//
// The build places the block, encoded at compile time, in the ELF section
// kVersionSectionName of the program (see cmake/VardoVersion.cmake);
// platform/version/versioninfo.h reads it back from any file.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

inline constexpr char kVersionSectionName[] = ".vardo_version";

inline constexpr std::uint32_t kFixedInfoSignature = 0xFEEF04BD;
inline constexpr std::uint32_t kFixedInfoStructVersion = 0x00010000;
inline constexpr std::size_t kFixedInfoSize = 52;

inline constexpr std::uint32_t kFileFlagDebug = 0x01;
inline constexpr std::uint32_t kFileFlagsMaskAll = 0x3F;
inline constexpr std::uint32_t kFileTypeApplication = 0x01;

struct VersionString {
    std::u16string_view name;
    std::u16string_view value;
};

struct VersionSource {
    std::array<std::uint16_t, 4> fileVersion{};    // major, minor, release, build
    std::array<std::uint16_t, 4> productVersion{};
    std::uint32_t fileFlagsMask = kFileFlagsMaskAll;
    std::uint32_t fileFlags = 0;
    std::uint32_t fileType = kFileTypeApplication;
    std::uint16_t language = 0;
    std::uint16_t codePage = 0;
    std::span<const VersionString> strings;
};

namespace version_detail {

// Writes little-endian data at a position; without an output it only counts,
// so that one routine gives both the size and the bytes.
class Writer {
public:
    constexpr explicit Writer(std::uint8_t* out) : out_(out) {}

    constexpr std::size_t Pos() const { return pos_; }

    constexpr void Byte(std::uint8_t b)
    {
        if (out_)
            out_[pos_] = b;
        ++pos_;
    }
    constexpr void U16(std::uint16_t v)
    {
        Byte(static_cast<std::uint8_t>(v));
        Byte(static_cast<std::uint8_t>(v >> 8));
    }
    constexpr void U32(std::uint32_t v)
    {
        U16(static_cast<std::uint16_t>(v));
        U16(static_cast<std::uint16_t>(v >> 16));
    }
    constexpr void Text(std::u16string_view s)
    {
        for (char16_t c : s)
            U16(static_cast<std::uint16_t>(c));
        U16(0);
    }
    constexpr void Align()
    {
        while (pos_ % 4 != 0)
            Byte(0);
    }
    constexpr void PatchU16(std::size_t at, std::uint16_t v)
    {
        if (out_) {
            out_[at] = static_cast<std::uint8_t>(v);
            out_[at + 1] = static_cast<std::uint8_t>(v >> 8);
        }
    }

private:
    std::uint8_t* out_;
    std::size_t pos_ = 0;
};

// Writes a node header and key; returns the node's start for EndNode.
constexpr std::size_t BeginNode(Writer& w, std::u16string_view key, std::uint16_t valueLength, std::uint16_t type)
{
    w.Align();
    const std::size_t start = w.Pos();
    w.U16(0);
    w.U16(valueLength);
    w.U16(type);
    w.Text(key);
    w.Align();
    return start;
}

constexpr void EndNode(Writer& w, std::size_t start)
{
    w.PatchU16(start, static_cast<std::uint16_t>(w.Pos() - start));
}

constexpr std::uint32_t High(const std::array<std::uint16_t, 4>& v)
{
    return (std::uint32_t{v[0]} << 16) | v[1];
}
constexpr std::uint32_t Low(const std::array<std::uint16_t, 4>& v)
{
    return (std::uint32_t{v[2]} << 16) | v[3];
}

constexpr void Encode(const VersionSource& s, Writer& w)
{
    const std::size_t root = BeginNode(w, u"VS_VERSION_INFO", kFixedInfoSize, 0);
    w.U32(kFixedInfoSignature);
    w.U32(kFixedInfoStructVersion);
    w.U32(High(s.fileVersion));
    w.U32(Low(s.fileVersion));
    w.U32(High(s.productVersion));
    w.U32(Low(s.productVersion));
    w.U32(s.fileFlagsMask);
    w.U32(s.fileFlags);
    w.U32(0); // OS: not a Windows file
    w.U32(s.fileType);
    w.U32(0); // subtype
    w.U32(0); // date, most significant
    w.U32(0); // date, least significant

    const std::size_t stringInfo = BeginNode(w, u"StringFileInfo", 0, 1);
    char16_t tableKey[8]{};
    const std::uint32_t langCodePage = (std::uint32_t{s.language} << 16) | s.codePage;
    for (int i = 0; i < 8; ++i) {
        const unsigned digit = (langCodePage >> (28 - 4 * i)) & 0xF;
        tableKey[i] = static_cast<char16_t>(digit < 10 ? u'0' + digit : u'A' + digit - 10);
    }
    const std::size_t table = BeginNode(w, std::u16string_view(tableKey, 8), 0, 1);
    for (const VersionString& entry : s.strings) {
        const auto valueLength = static_cast<std::uint16_t>(entry.value.empty() ? 0 : entry.value.size() + 1);
        const std::size_t node = BeginNode(w, entry.name, valueLength, 1);
        if (!entry.value.empty())
            w.Text(entry.value);
        EndNode(w, node);
    }
    EndNode(w, table);
    EndNode(w, stringInfo);

    const std::size_t varInfo = BeginNode(w, u"VarFileInfo", 0, 1);
    const std::size_t translation = BeginNode(w, u"Translation", 4, 0);
    w.U16(s.language);
    w.U16(s.codePage);
    EndNode(w, translation);
    EndNode(w, varInfo);
    EndNode(w, root);
}

} // namespace version_detail

constexpr std::size_t EncodedSize(const VersionSource& s)
{
    version_detail::Writer counter(nullptr);
    version_detail::Encode(s, counter);
    return counter.Pos();
}

// Writes EncodedSize(s) bytes to out.
constexpr void EncodeVersionBlock(const VersionSource& s, std::uint8_t* out)
{
    version_detail::Writer w(out);
    version_detail::Encode(s, w);
}

template <std::size_t N>
constexpr std::array<std::uint8_t, N> EncodeVersionBlock(const VersionSource& s)
{
    std::array<std::uint8_t, N> block{};
    EncodeVersionBlock(s, block.data());
    return block;
}

} // namespace platform

// Marks the one variable of a program that holds its version block.
#define VARDO_VERSION_SECTION [[gnu::section(".vardo_version"), gnu::used]]
