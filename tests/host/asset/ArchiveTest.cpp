/*
 * Round-trips small archives through WriteArchive and Archive::Open, then looks assets up by name
 * and kind and checks refusals by the text of their error. Byte vectors link the steps: a helper
 * writes them, and the tests open them as they are, damage them at fixed offsets or store them in
 * a temporary file. Those offsets depend on the exact layout of the written bytes, so a change of
 * format in the writer has to be carried over to them.
 */
#include "host/asset/Archive.h"

#include "host/asset/ArchiveWriter.h"
#include "host/asset/AssetTestBytes.h"
#include "host/asset/TextAsset.h"
#include "host/asset/TextureAsset.h"
#include "support/TempFolder.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace brumbix::host {
namespace {

using test::Bytes;

// Uses EXPECT because GoogleTest's ASSERT macros need a function that returns void. A failed write
// is recorded and yields an empty vector, which Archive::Open refuses as not an archive.
std::vector<std::uint8_t> Write(const std::vector<ArchiveWriterEntry>& entries) {
    Result<std::vector<std::uint8_t>> bytes = WriteArchive(entries);
    EXPECT_TRUE(bytes) << bytes.error();
    return bytes ? std::move(bytes).value() : std::vector<std::uint8_t>();
}

std::vector<ArchiveWriterEntry> SampleEntries() {
    return {{"Hello", AssetKind::Text, Bytes("hello world")},
            {"Logo", AssetKind::Texture, test::MakePng(2, 2, 0xFFFF0000u, 0xFF00FF00u)},
            {"Empty", AssetKind::Text, {}}};
}

template <class T>
std::shared_ptr<T> Loaded(Archive& archive, std::string_view name, AssetKind kind) {
    return LoadedAs<T>(archive.LoadAsset(name, kind));
}

TEST(ArchiveTest, OpensWhatTheWriterWroteAndFindsAssetsByName) {
    auto opened = Archive::Open(Write(SampleEntries()));
    ASSERT_TRUE(opened) << opened.error();
    // Refers to the archive held by `opened`, which therefore has to stay in scope for the rest of
    // the test.
    Archive& archive = *opened.value();
    ASSERT_EQ(archive.Entries().size(), 3u);
    EXPECT_TRUE(archive.Contains("Logo"));
    EXPECT_FALSE(archive.Contains("logo"));

    auto text = Loaded<TextAsset>(archive, "Hello", AssetKind::Text);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text(), "hello world");
    auto texture = Loaded<TextureAsset>(archive, "Logo", AssetKind::Any);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->PixelAt(0, 0), 0xFF00FF00u);
    // Loading by the exact kind has to return the object that Any returned before, so the four
    // loads in this test end with a count of 3.
    EXPECT_EQ(Loaded<TextureAsset>(archive, "Logo", AssetKind::Texture), texture);
    auto empty = Loaded<TextAsset>(archive, "Empty", AssetKind::Text);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->Text(), "");
    EXPECT_EQ(archive.LoadedCount(), 3u);
}

TEST(ArchiveTest, AMissingNameOrAnotherKindGivesNoneWithAReason) {
    auto archive = Archive::Open(Write(SampleEntries()));
    ASSERT_TRUE(archive);
    AssetResult missing = archive.value()->LoadAsset("Nope", AssetKind::Any);
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("no asset named \"Nope\""), std::string::npos);
    AssetResult wrongKind = archive.value()->LoadAsset("Hello", AssetKind::Texture);
    EXPECT_FALSE(wrongKind);
    EXPECT_NE(wrongKind.error().find("is a text, not a texture"), std::string::npos);
}

TEST(ArchiveTest, ADamagedAssetLoadsAsNoneAndLeavesTheOthers) {
    auto archive = Archive::Open(
        Write({{"Bad", AssetKind::Texture, Bytes("not a png")}, {"Good", AssetKind::Text, Bytes("ok")}}));
    ASSERT_TRUE(archive);
    EXPECT_FALSE(archive.value()->LoadAsset("Bad", AssetKind::Texture));
    EXPECT_NE(Loaded<TextAsset>(*archive.value(), "Good", AssetKind::Text), nullptr);
}

// Overwrites four bytes in place, lowest first, so 1000 becomes E8 03 00 00. The vector must
// already reach at + 4 bytes, as nothing is appended.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

struct DamagedArchive {
    const char* label;
    std::function<void(std::vector<std::uint8_t>&)> damage;
    const char* reason;
};

// The patched offsets are: version at 4, entry count at 8, data offset at 12, and for entry 0 its
// data offset at 16, size at 20, kind at 24 and name at 28. Entry 1 lies 13 bytes further, so its
// name is at 28 + 13 = 41, and an 'A' there makes both names equal. Cutting to 20 bytes leaves the
// 16-byte header and 4 bytes of the table.
TEST(ArchiveTest, DamagedArchivesDoNotOpen) {
    // Two entries "A" and "B" of two bytes each: the table starts at 16, entry 0 at 16, entry 1 at 29.
    const std::vector<DamagedArchive> cases = {
        {"empty", [](auto& b) { b.clear(); }, "not an archive"},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, "not an archive"},
        {"unknown version", [](auto& b) { b[4] = 9; }, "version 9"},
        {"count beyond the file", [](auto& b) { PutU32(b, 8, 1000); }, "truncated"},
        {"table cut short", [](auto& b) { b.resize(20); }, "truncated"},
        {"data outside the file", [](auto& b) { PutU32(b, 20, 1000); }, "outside the archive"},
        {"offset overflowing", [](auto& b) { PutU32(b, 16, 0xFFFFFFF0u); }, "outside the archive"},
        {"unknown kind", [](auto& b) { b[24] = 0; }, "unknown kind"},
        {"duplicate names", [](auto& b) { b[41] = 'A'; }, "two entries are named \"A\""},
        {"data offset off the table", [](auto& b) { PutU32(b, 12, 50); },
         "does not end where the data starts"},
        {"data over the table", [](auto& b) { PutU32(b, 16, 4); }, "overlaps the entry table"},
    };
    const auto good = Write({{"A", AssetKind::Text, Bytes("aa")}, {"B", AssetKind::Text, Bytes("bb")}});
    // Pins the two name offsets, so that a changed layout stops the test here instead of letting a
    // patch hit some other field.
    ASSERT_EQ(good[28], 'A');
    ASSERT_EQ(good[41], 'B');
    for (const DamagedArchive& c : cases) {
        // A fresh copy for each case, since `damage` edits the bytes in place.
        auto bytes = good;
        c.damage(bytes);
        const auto opened = Archive::Open(bytes);
        EXPECT_FALSE(opened) << c.label;
        EXPECT_NE(opened.error().find(c.reason), std::string::npos) << c.label << ": " << opened.error();
    }
}

TEST(ArchiveTest, WriterRefusesDuplicateNamesAndUnkindedEntries) {
    // The kinds differ on purpose: the name alone has to be unique.
    const auto duplicate = WriteArchive({{"A", AssetKind::Text, {}}, {"A", AssetKind::Scene, {}}});
    EXPECT_FALSE(duplicate);
    EXPECT_NE(duplicate.error().find("two entries are named \"A\""), std::string::npos);
    EXPECT_FALSE(WriteArchive({{"A", AssetKind::Any, {}}}));
    EXPECT_FALSE(WriteArchive({{"", AssetKind::Text, {}}}));
}

TEST(ArchiveTest, OpensAFileAndReportsAMissingOne) {
    test::TempFolder folder;
    test::WriteFileBytes(folder.Path() / "a.assetbundle", Write(SampleEntries()));
    EXPECT_TRUE(Archive::OpenFile(folder.Path() / "a.assetbundle"));
    const auto missing = Archive::OpenFile(folder.Path() / "missing.assetbundle");
    EXPECT_FALSE(missing);
    EXPECT_NE(missing.error().find("no file"), std::string::npos);
}

} // namespace
} // namespace brumbix::host
