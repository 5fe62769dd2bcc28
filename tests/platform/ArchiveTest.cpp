#include "platform/Archive.h"
#include "platform/FileError.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> b) {
    return {b.begin(), b.end()};
}

TEST(Archive, IntegersAreLittleEndian) {
    ArchiveWriter w;
    w.U16(0x1234);
    w.U32(0xA1B2C3D4);
    w.I32(-2);
    EXPECT_EQ(w.Data(), Bytes({0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 0xFE, 0xFF, 0xFF, 0xFF}));
    ArchiveReader r(w.Data());
    EXPECT_EQ(r.U16(), 0x1234);
    EXPECT_EQ(r.U32(), 0xA1B2C3D4u);
    EXPECT_EQ(r.I32(), -2);
    EXPECT_TRUE(r.AtEnd());
}

TEST(Archive, StringPrefixFormsByLength) {
    struct Case {
        std::size_t length;
        std::vector<std::uint8_t> prefix;
    } cases[] = {
        {0, {0}},
        {254, {254}},
        {255, {0xFF, 0xFF, 0x00}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {0x12345, {0xFF, 0xFF, 0xFF, 0x45, 0x23, 0x01, 0x00}},
    };
    for (const auto& c : cases) {
        ArchiveWriter w;
        const std::string s(c.length, 'x');
        w.String(s);
        ASSERT_EQ(w.Data().size(), c.prefix.size() + c.length) << c.length;
        EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), w.Data().begin())) << c.length;
        ArchiveReader r(w.Data());
        EXPECT_EQ(r.String(), s);
        EXPECT_TRUE(r.AtEnd());
    }
}

TEST(Archive, StringsConvertAtTheBoundary) {
    ArchiveWriter w;
    w.String("Ærø €");
    EXPECT_EQ(w.Data(), Bytes({5, 0xC6, 'r', 0xF8, ' ', 0x80}));
    ArchiveReader r(w.Data());
    EXPECT_EQ(r.String(), "Ærø €");
}

TEST(Archive, CountsUse16BitsThenEscapeTo32) {
    ArchiveWriter w;
    w.Count(0xFFFE);
    w.Count(0xFFFF);
    EXPECT_EQ(w.Data(), Bytes({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
}

TEST(Archive, ReadsPastTheEndAreFormatErrors) {
    const auto data = Bytes({1, 2, 3});
    ArchiveReader r(data);
    EXPECT_EQ(r.U16(), 0x0201);
    try {
        r.U16();
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(e.kind(), FileErrorKind::Format);
        EXPECT_STREQ(e.what(), "Unexpected file format.\nThe file ends too early.");
        // The reader knows no file; whoever opened it names it.
        EXPECT_EQ(std::string(e.InFile("/x/event.wcd").what()),
                  "Unexpected file format.\n/x/event.wcd: The file ends too early.");
    }
}

TEST(Archive, ImpossibleCountsAndLengthsAreRefused) {
    // A string claiming more characters than the buffer has.
    const auto longString = Bytes({0xFF, 0x00, 0x10, 'a', 'b'});
    ArchiveReader s(longString);
    EXPECT_THROW(s.String(), FileError);
    // 65535 records of at least 8 bytes each in a 10-byte buffer.
    const auto manyItems = Bytes({0xFE, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0});
    ArchiveReader c(manyItems);
    EXPECT_THROW(c.Count(8), FileError);
    // A negative 32-bit count.
    const auto negative = Bytes({0xFF, 0xFF, 0xFF, 0xFF});
    ArchiveReader n(negative);
    EXPECT_THROW(n.CountI32(), FileError);
}

} // namespace
