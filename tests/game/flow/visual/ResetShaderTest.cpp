/*
 * Instantiates a small effect tree and checks how its renderers are found by name and rebound to
 * the view's shaders. Names are resolved by the time the instance is returned, while the rebinding
 * waits for the first frame, so the list is checked before that frame and the shaders and errors
 * after it.
 */
#include "game/flow/visual/ResetShader.h"

#include "host/scene/TemplateLoader.h"
#include "host/scene/World.h"
#include "host/view3d/Material.h"
#include "host/view3d/MeshRenderer.h"
#include "support/FrameworkFixture.h"

#include <gtest/gtest.h>

namespace brumbix::test {
namespace {

// One child for each outcome: a shader the view has, a material without one, and a shader the view
// lacks. "Nothing" matches no child, and "Hidden" is inactive and left out of the list.
constexpr const char* kTree = R"({"name": "Effect",
  "components": [{"type": "ResetShader", "renderers": ["Known", "Blank", "Unknown", "Nothing"]}],
  "children": [
    {"name": "Known", "components": [{"type": "MeshRenderer", "material": {"shader": "VorsketShader/UNLIT/fx_glows"}}]},
    {"name": "Blank", "components": [{"type": "MeshRenderer", "material": {"name": "NoShader"}}]},
    {"name": "Unknown", "components": [{"type": "MeshRenderer", "material": {"shader": "Legacy/Bumped"}}]},
    {"name": "Hidden", "active": false, "components": [{"type": "MeshRenderer"}]}]})";

class ResetShaderTest : public FrameworkFixture {
protected:
    host::GameObject* Load() {
        host::TemplateLoad load = host::LoadTemplate("effect", kTree);
        EXPECT_TRUE(load) << load.error();
        m_Template = std::move(load).value();
        return Host().SceneWorld().Instantiate(*m_Template, nullptr);
    }
    std::unique_ptr<host::Template> m_Template;
    LogCapture m_Log;
};

// Each listed renderer is rebound when the component starts: a missing shader and one the view does
// not have are logged and left alone, and the next renderer is still done.
TEST_F(ResetShaderTest, RebindsWhatTheViewHasAndLogsTheRest) {
    host::GameObject* effect = Load();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->GetComponent<ResetShader>()->RenderList().size(), 3u); // "Nothing" is not there
    Frame();
    const auto shader = [&](const char* name) {
        return effect->Find(name)->GetComponent<host::MeshRenderer>()->GetSharedMaterial()->ShaderName();
    };
    EXPECT_EQ(shader("Known"), "VorsketShader/UNLIT/fx_glows");
    EXPECT_EQ(shader("Unknown"), "Legacy/Bumped");
    EXPECT_TRUE(m_Log.Contains(host::ConsoleLevel::Error, "Shader文件丢失"));
    EXPECT_TRUE(m_Log.Contains(host::ConsoleLevel::Error, "Shader Legacy/Bumped 文件加载失败"));
    // One error each for Blank and Unknown; the name "Nothing" adds none, as it was dropped from
    // the list earlier.
    EXPECT_EQ(m_Log.Errors().size(), 2u);
}

// The list goes from the three resolved names to four with Hidden. It does not grow to seven, so
// the renderers already listed are not held twice.
TEST_F(ResetShaderTest, LoadRenderListsEveryRendererBelowInactiveOnesIncluded) {
    host::GameObject* effect = Load();
    ASSERT_NE(effect, nullptr);
    auto* reset = effect->GetComponent<ResetShader>();
    reset->LoadRender();
    EXPECT_EQ(reset->RenderList().size(), 4u);
}

} // namespace
} // namespace brumbix::test
