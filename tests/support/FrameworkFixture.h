#pragma once

#include "framework/core/registry/GameEntry.h"
#include "framework/services/registry/FrameworkModules.h"
#include "host/HostServices.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <memory>

namespace brumbix::test {

// A registry with all 23 modules on a headless host in a temporary writable folder, made anew per test.
class FrameworkFixture : public ::testing::Test {
protected:
    void SetUp() override {
        m_Host = std::make_unique<host::HostServices>(MakeFolders(), nullptr, host::FrameTime::Mode::Fixed);
        GameEntry::Create(&CreateFrameworkModule, *m_Host);
    }
    // The host's folders: by default all writable ones in the temporary folder, and no package.
    virtual host::Folders MakeFolders() const { return host::Folders::Make(m_Folder.Path(), {}); }
    void TearDown() override {
        GameEntry::Destroy();
        m_Host.reset();
    }

    // Runs one frame as the application does: the clock, the registry, the scene objects, end of frame.
    void Frame() {
        m_Host->Time().BeginFrame();
        GameEntry::Update(m_Host->Time().DeltaTime(), m_Host->Time().UnscaledDeltaTime());
        m_Host->SceneWorld().Update(m_Host->Time().DeltaTime(), m_Host->Time().UnscaledDeltaTime());
        m_Host->Tweens().Update(m_Host->Time().DeltaTime());
        m_Host->SceneWorld().EndOfFrame();
    }

    host::HostServices& Host() { return *m_Host; }

    TempFolder m_Folder;
    std::unique_ptr<host::HostServices> m_Host;
};

} // namespace brumbix::test
