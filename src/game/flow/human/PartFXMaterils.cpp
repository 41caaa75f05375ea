/*
 * Paints the renderer of a refit model and flashes it on request. PlayGrowAnim puts the grow
 * material on and starts Flash, which fades the tint frame by frame and then puts the normal
 * material back. Paint is written to the normal material, so a colour set during a flash appears
 * when the flash ends.
 */
#include "game/flow/human/PartFXMaterils.h"

#include "game/flow/human/CarPaint.h"
#include "host/scene/ComponentRegistry.h"
#include "host/scene/ComponentSettings.h"
#include "host/scene/GameObject.h"
#include "host/scene/World.h"
#include "host/tween/Lerp.h"
#include "host/view3d/Material.h"
#include "host/view3d/MeshRenderer.h"

namespace brumbix {

BRUMBIX_REGISTER_COMPONENT(PartFXMaterils);

namespace {

// Copies the material itself, not just the pointer, since a shared one would carry paint and tint
// from one model to another. Null stays null.
std::shared_ptr<host::Material> Own(const std::shared_ptr<host::Material>& material) {
    return material ? std::make_shared<host::Material>(*material) : nullptr;
}

} // namespace

PartFXMaterils::PartFXMaterils(const PartFXMaterils& other)
    : CopyableComponent(other), maxGrowLevel(other.maxGrowLevel), minGrowLevel(other.minGrowLevel),
      m_NormalMateril(Own(other.m_NormalMateril)), m_GrowMateril(Own(other.m_GrowMateril)) {}

void PartFXMaterils::ReadSettings(host::ComponentSettings& settings) {
    const char* keys[2] = {"normalMaterial", "growMaterial"};
    std::shared_ptr<host::Material>* slots[2] = {&m_NormalMateril, &m_GrowMateril};
    // An absent key leaves its slot as it was, and a bad normal material ends the loop before the
    // grow material is read.
    for (int i = 0; i < 2; ++i) {
        if (!settings.Has(keys[i])) {
            continue;
        }
        host::MaterialLoad load =
            host::ReadMaterial(settings.Json()[keys[i]], std::string("\"") + keys[i] + "\"");
        if (!load) {
            settings.Fail(load.error());
            return;
        }
        *slots[i] = std::move(load).value();
    }
}

host::MeshRenderer* PartFXMaterils::Renderer() const {
    return GetGameObject().GetComponent<host::MeshRenderer>();
}

void PartFXMaterils::ResetCarColor(std::string_view paint) {
    if (Renderer() != nullptr) {
        CarPaint::DeserializeCarPaintSetting(m_NormalMateril.get(), paint, GetGameObject().Name());
    }
}

void PartFXMaterils::NormalMaterial() {
    host::MeshRenderer* renderer = Renderer();
    // Both materials must be present: without a grow material the renderer keeps the one it
    // already has.
    if (renderer != nullptr && m_NormalMateril && m_GrowMateril) {
        renderer->SetMaterial(m_NormalMateril);
    }
}

void PartFXMaterils::PlayGrowAnim() {
    host::MeshRenderer* renderer = Renderer();
    if (renderer == nullptr || !m_GrowMateril) {
        return;
    }
    renderer->SetMaterial(m_GrowMateril);
    // Ends a flash still under way; otherwise it would go on writing growLevel and put the normal
    // material back in the middle of the new one.
    StopAllRoutines();
    StartRoutine(Flash());
}

host::Routine PartFXMaterils::Flash() {
    float t = 0.0f;
    growLevel = maxGrowLevel;
    while (t < 1.0f) {
        m_GrowMateril->SetColor("_TintColor", {0.5f, 0.5f, 0.5f, growLevel});
        // At 30 frames per second t grows by 0.1 a frame. At t = 0.5 the default levels give 0.5 +
        // (0.17 - 0.5) * 0.5 = 0.335, which is written on the next pass.
        t += GetWorld()->DeltaTime() * 3.0f;
        growLevel = host::Lerp(maxGrowLevel, minGrowLevel, t);
        co_await host::WaitFrame{};
    }
    if (host::MeshRenderer* renderer = Renderer(); renderer != nullptr && m_NormalMateril) {
        renderer->SetMaterial(m_NormalMateril);
    }
}

} // namespace brumbix
