#pragma once

#include "framework/core/cipher/DataCipher.h"
#include "framework/core/registry/GameEntry.h"
#include "framework/services/localization/LanguageType.h"
#include "framework/services/localization/LocalizationManager.h"
#include "framework/services/registry/FrameworkModules.h"
#include "framework/services/resource/ResourceManager.h"
#include "host/HostServices.h"
#include "host/asset/AssetTestBytes.h"
#include "host/asset/ContentPacker.h"
#include "support/FrameworkFixture.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace brumbix::test {

// A registry on a headless host whose package folder is a temporary one, with a small content tree to
// pack into it, and the Error and Warning lines that the test run logged.
class ResourceTestFixture : public FrameworkFixture {
protected:
    void SetUp() override {
        m_Content = m_Folder.Path() / "content";
        m_Package = m_Folder.Path() / "package";
        std::filesystem::create_directories(m_Package);
        FrameworkFixture::SetUp();
    }
    host::Folders MakeFolders() const override {
        return host::Folders::Make(m_Folder.Path() / "data", m_Package);
    }

    // Only the clock and the registry: no scene objects.
    void Frame() {
        m_Host->Time().BeginFrame();
        GameEntry::Update(m_Host->Time().DeltaTime(), m_Host->Time().UnscaledDeltaTime());
    }

    // Runs frames until `done` holds (archive files are read on threads, so a frame may find a read
    // still going); false when it never did.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        return true;
    }

    // Writes one file of every kind, two localized texts and a grouped folder.
    void WriteSampleContent() {
        const auto& c = m_Content;
        WriteFileText(c / "archives.json", R"({"archives": [{"name": "prefab/ui", "folder": "Prefab/UI"}]})");
        WriteFileText(c / "Text/Hello.txt", "hello");
        WriteFileText(c / "Text/README.md", "notes for people");
        WriteFileText(c / "Config/Game.json", R"({"speed": 2})");
        WriteFileText(
            c / "Prefab/UI/Main/UIMainWindow.prefab",
            R"({"name": "UIMainWindow", "atlas": "Atlas/Icons.spriteatlas", "font": "Font/Latin.font"})");
        WriteFileText(c / "Prefab/UI/Common/UIToastWindow.prefab",
                      R"({"name": "UIToastWindow", "children": []})");
        WriteFileText(c / "Atlas/Icons.spriteatlas",
                      R"({"texture": "Icons.png", "sprites": {"coin": {"x": 1, "y": 0, "w": 2, "h": 2}}})");
        WriteFileBytes(c / "Atlas/Icons.png", MakePng(4, 2, 0xFF336699u, 0xFFFF0000u));
        WriteFileBytes(c / "Sound/Beep.wav", MakeWav(8000, 1, {0, 8192, 16384, 8192}));
        WriteFileText(c / "Scene/Level.scene",
                      R"({"name": "Level", "objects": [], "mesh": "Entity/Mesh/Cube.mesh"})");
        WriteFileText(c / "Entity/Mesh/Cube.mesh", R"({"vertices": [[0, 0, 0]], "triangles": []})");
        WriteFileText(c / "Entity/Anim/Turn.anim", R"({"length": 1.0, "curves": []})");
        WriteFileText(c / "Font/Latin.font", R"({"family": "DejaVu Sans"})");
        WriteFileText(c / "Localization/English/Text/Title.txt", "Title");
        WriteFileText(c / "Localization/French/Text/Title.txt", "Titre");
    }

    host::PackOptions PackOptionsFor(const std::filesystem::path& content,
                                     const std::filesystem::path& out) const {
        host::PackOptions options;
        options.contentFolder = content;
        options.outputFolder = out;
        options.encipher = [](std::span<std::uint8_t> bytes) {
            DataCipher::Apply(bytes, DataCipher::QuickEncryptLength);
        };
        for (int i = 0; i < kLanguageTypeCount; ++i) {
            options.languages.emplace_back(LanguageTypeName(static_cast<LanguageType>(i)));
        }
        return options;
    }

    host::PackResult Pack() { return host::PackContent(PackOptionsFor(m_Content, m_Package)); }

    // Points both the facade and the path module at a mode, with content/ read from the sample tree.
    void UseMode(EResourceMode mode) {
        GameEntry::Localization().SetResourceMode(mode);
        GameEntry::Resource().SetContentFolder(m_Content);
        GameEntry::Resource().Initialize(mode);
    }

    // The manifest and both path lists, as the launch loads them.
    void InitResources() {
        int done = 0;
        GameEntry::Resource().InitResources([&] { ++done; });
        GameEntry::Localization().LoadAssetList([&] { ++done; });
        GameEntry::Localization().LoadLocalization([&] { ++done; });
        ASSERT_TRUE(PumpUntil([&] { return done == 3; }));
    }

    // One load through the facade, waited for.
    std::shared_ptr<host::Asset> LoadNow(const std::string& path,
                                         host::AssetKind kind = host::AssetKind::Any) {
        bool answered = false;
        std::shared_ptr<host::Asset> loaded;
        GameEntry::Resource().LoadAsset(path, kind, std::any(), [&](const auto& asset, const std::any&) {
            answered = true;
            loaded = asset;
        });
        EXPECT_TRUE(PumpUntil([&] { return answered; })) << path;
        return loaded;
    }

    bool Logged(const std::vector<std::string>& lines, std::string_view part) const {
        for (const std::string& line : lines) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    LogCapture m_Log;
    std::filesystem::path m_Content;
    std::filesystem::path m_Package;
};

} // namespace brumbix::test
