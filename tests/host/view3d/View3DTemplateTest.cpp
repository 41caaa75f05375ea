/*
 * Loads one JSON scene template, instantiates it into the fixture's world and checks the result,
 * first field by field and then as drawn pixels. The scene test and the sharing test use the same
 * template text, so a change to it affects both. The sharing test makes several copies and follows
 * the material pointers between their renderers. The last test feeds single bad components to
 * LoadTemplate and looks for a fragment of the error text.
 */
#include "View3DFixture.h"
#include "host/scene/TemplateLoader.h"

namespace brumbix::host {

namespace {

// The Car's mesh has two groups and its MeshFilter asks for Body, the second, so the test can tell
// a lookup by name from taking the first group. The Named child is inactive and gives paths where
// the Car has inline objects.
constexpr const char* kScene = R"({
  "name": "Game",
  "children": [
    { "name": "Camera", "position": [0, 0, -5],
      "components": [ { "type": "Camera", "fieldOfView": 90, "nearClipPlane": 0.1, "farClipPlane": 50,
                        "clearFlags": "SolidColor", "backgroundColor": [0, 0, 0.5, 1], "depth": 2 } ] },
    { "name": "Sun", "rotation": [0, 0, 0],
      "components": [ { "type": "Light", "color": [1, 1, 1, 1], "intensity": 0.5 } ] },
    { "name": "Car",
      "components": [
        { "type": "MeshFilter", "group": "Body",
          "mesh": { "groups": [ { "name": "Wheel", "cylinders": [ { "axis": "x" } ] },
                                { "name": "Body", "boxes": [ { "size": [2, 2, 1] } ] } ] } },
        { "type": "MeshRenderer",
          "material": { "name": "Paint", "shader": "VorsketShader/car/carNM",
                        "properties": { "_Color": [1, 1, 1, 1], "AreaColor": [1, 0, 0, 1] } } } ] },
    { "name": "Named", "active": false,
      "components": [ { "type": "MeshFilter", "mesh": "Entity/Mesh/Box.mesh" },
                      { "type": "MeshRenderer", "material": "Material/Body.mat" } ] }
  ]
})";

class View3DTemplateTest : public View3DFixture {};

TEST_F(View3DTemplateTest, ASceneTemplateCarriesCamerasLightsMeshesAndMaterials) {
    // The result converts to false on failure and then carries error(), so value() is dereferenced
    // only after the ASSERT has passed.
    const TemplateLoad load = LoadTemplate("Scene/Game", kScene);
    ASSERT_TRUE(load) << load.error();
    // The fixture's own camera is switched off so that the picture comes from the template's
    // camera.
    camera->GetGameObject().SetActive(false);
    // Together with the Sun's intensity of 0.5 this adds up to a factor of 1, so an AreaColor red
    // of 1 ends at 255. It has to be set before Draw.
    view.Settings().ambientLight = {0.5f, 0.5f, 0.5f, 1};
    GameObject* scene = world.Instantiate(*load.value(), nullptr);
    ASSERT_NE(scene, nullptr);

    const Camera* loaded = scene->Find("Camera")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(loaded->FieldOfView(), 90);
    EXPECT_FLOAT_EQ(loaded->NearClipPlane(), 0.1f);
    EXPECT_FLOAT_EQ(loaded->FarClipPlane(), 50);
    EXPECT_FLOAT_EQ(loaded->Depth(), 2);
    EXPECT_EQ(loaded->ClearFlags(), CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(scene->Find("Sun")->GetComponent<Light>()->Intensity(), 0.5f);
    const MeshFilter* filter = scene->Find("Car")->GetComponent<MeshFilter>();
    ASSERT_NE(filter->Range(), nullptr);
    EXPECT_EQ(filter->Range()->name, "Body");
    // GetSharedMaterial only looks, while GetMaterial would give the renderer a material of its
    // own, as the next test shows.
    const Material* paint = scene->Find("Car")->GetComponent<MeshRenderer>()->GetSharedMaterial();
    ASSERT_NE(paint, nullptr);
    EXPECT_EQ(paint->Name(), "Paint");
    EXPECT_EQ(paint->ShaderName(), "VorsketShader/car/carNM");
    EXPECT_EQ(paint->GetColor("AreaColor"), (Vector4{1, 0, 0, 1}));
    // Assets named by path wait for the asset side.
    const GameObject* named = scene->Find("Named");
    // Find has returned this child although the template marks it inactive. A mesh that is not
    // there yet shows as a kept path with a null range.
    EXPECT_EQ(named->GetComponent<MeshFilter>()->MeshPath(), "Entity/Mesh/Box.mesh");
    EXPECT_EQ(named->GetComponent<MeshFilter>()->Range(), nullptr);
    EXPECT_EQ(named->GetComponent<MeshRenderer>()->MaterialPath(), "Material/Body.mat");

    Draw();
    // Lit red paint: ambient 0.5 plus the sun straight onto the face.
    EXPECT_PRED2(Near, Center(), (Rgb{255, 0, 0})) << Center();
    // This pixel near the corner misses the car and shows the clear colour: blue 0.5 of 255 is
    // 127.5, which rounds to 128.
    EXPECT_EQ(Pixel(1, 1), (Rgb{0, 0, 128}));
}

TEST_F(View3DTemplateTest, CopiesShareAMaterialUntilOneTakesItsOwn) {
    const TemplateLoad load = LoadTemplate("Scene/Game", kScene);
    ASSERT_TRUE(load) << load.error();
    GameObject* first = world.Instantiate(*load.value(), nullptr);
    GameObject* second = world.Instantiate(*load.value(), nullptr);
    MeshRenderer& a = *first->Find("Car")->GetComponent<MeshRenderer>();
    MeshRenderer& b = *second->Find("Car")->GetComponent<MeshRenderer>();
    ASSERT_EQ(a.GetSharedMaterial(), b.GetSharedMaterial());

    // The first call puts a private copy in place of a's shared material. From here a's
    // GetSharedMaterial returns that copy, while b keeps the one both started with.
    Material& own = a.GetMaterial();
    EXPECT_EQ(&own, a.GetSharedMaterial());
    EXPECT_NE(&own, b.GetSharedMaterial());
    EXPECT_EQ(&a.GetMaterial(), &own); // made once
    // The template does not set _Progress, so its absence on b below proves that the write stayed
    // in a's copy.
    own.SetFloat("_Progress", 0.25f);
    EXPECT_FLOAT_EQ(a.GetSharedMaterial()->GetFloat("_Progress"), 0.25f);
    EXPECT_FALSE(b.GetSharedMaterial()->HasProperty("_Progress"));
    // The private copy starts with the values of its source, so AreaColor is still the template's
    // red.
    EXPECT_EQ(own.GetColor("AreaColor"), (Vector4{1, 0, 0, 1}));

    // A copy of a renderer with its own material shares that one, and makes its own on asking.
    GameObject* third = world.Instantiate(*first, nullptr);
    MeshRenderer& c = *third->Find("Car")->GetComponent<MeshRenderer>();
    EXPECT_EQ(c.GetSharedMaterial(), &own);
    EXPECT_NE(&c.GetMaterial(), &own);
}

TEST_F(View3DTemplateTest, BadSettingsStopTheTemplateWithALineSayingWhere) {
    // The error field is a fragment that must occur somewhere in the message, so the wording
    // around it may vary.
    struct Case {
        const char* name;
        std::string component;
        std::string error;
    };
    // The camera planes case fails on order alone, with near 5 against far 1, and the colour case
    // gives three numbers where four are needed.
    const Case cases[] = {
        {"camera angle", R"({"type": "Camera", "fieldOfView": 0})",
         "\"fieldOfView\" must be from 0.01 to 179"},
        {"camera planes", R"({"type": "Camera", "nearClipPlane": 5, "farClipPlane": 1})",
         "\"farClipPlane\" beyond it"},
        {"clear flags", R"({"type": "Camera", "clearFlags": "Sky"})", "\"clearFlags\" must be"},
        {"colour", R"({"type": "Camera", "backgroundColor": [0, 0, 1]})",
         "\"backgroundColor\" must be four numbers"},
        {"light intensity", R"({"type": "Light", "intensity": -1})", "\"intensity\" must not be negative"},
        {"inline mesh", R"({"type": "MeshFilter", "mesh": {"vertices": 3}})",
         "Mesh \"inline\": the first group: \"vertices\" must be an array"},
        {"mesh kind", R"({"type": "MeshFilter", "mesh": 3})",
         "\"mesh\" must be a mesh object or an asset path"},
        {"material key", R"({"type": "MeshRenderer", "material": {"colour": [1, 1, 1, 1]}})",
         "\"material\": unknown material key \"colour\""},
        {"material property", R"({"type": "MeshRenderer", "material": {"properties": {"_Color": [1, 1]}}})",
         "property \"_Color\" must be a number or four numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The component is wrapped as the only one of a single Root object, so an error can come
        // from nothing else in the template.
        const TemplateLoad load =
            LoadTemplate("Bad", R"({"name": "Root", "components": [)" + c.component + "]}");
        EXPECT_FALSE(load);
        EXPECT_NE(load.error().find(c.error), std::string::npos) << load.error();
    }
}

} // namespace

} // namespace brumbix::host
