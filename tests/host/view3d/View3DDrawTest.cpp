/*
 * Draws small scenes through View3D with SDL's software renderer and judges them by single pixels
 * read back from the surface. The fixture supplies the world, a camera at the origin and a Draw()
 * that first fills the target with 9, 9, 9, so that colour in a result means no camera cleared
 * there. With a 90 degree view on 64 by 64 pixels, something of size s at distance d covers 32 * s
 * / d pixels, which is how the sample points are chosen. Tests that loop over cases either call
 * Reset() for a fresh scene or change the one they have between draws.
 */
#include "View3DFixture.h"

#include <functional>

namespace brumbix::host {

namespace {

constexpr Vector4 kRed{1, 0, 0, 1};
constexpr Vector4 kGreen{0, 1, 0, 1};
constexpr Rgb kBlack{0, 0, 0};

class View3DDrawTest : public View3DFixture {};

TEST_F(View3DDrawTest, ABoxShowsInItsColourOverTheClearedBackground) {
    struct Case {
        const char* name;
        CameraClearFlags flags;
        Vector4 background;
        Rgb corner;
    };
    // The first background has alpha 0 and must still come out as full blue, so clearing does not
    // blend with what was there.
    const Case cases[] = {
        {"solid colour", CameraClearFlags::SolidColor, {0, 0, 1, 0}, {0, 0, 255}},
        {"skybox falls back to the colour", CameraClearFlags::Skybox, {0, 1, 1, 1}, {0, 255, 255}},
        {"depth only keeps what was there", CameraClearFlags::Depth, {0, 0, 1, 1}, {9, 9, 9}},
        {"nothing", CameraClearFlags::Nothing, {0, 0, 1, 1}, {9, 9, 9}},
    };
    AddBox("Box", {0, 0, 5}, {2, 2, 1}, MakeMaterial(kRed));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        camera->SetClearFlags(c.flags);
        camera->SetBackgroundColor(c.background);
        Draw();
        EXPECT_EQ(Center(), (Rgb{255, 0, 0}));
        EXPECT_EQ(Pixel(2, 2), c.corner);
        EXPECT_EQ(Pixel(kWidth - 3, kHeight - 3), c.corner);
    }
    // Four draws have run by now, so a count of 2 also shows that the counter starts again with
    // each render.
    EXPECT_EQ(view.TrianglesDrawn(), 2u); // only the face towards the camera
}

TEST_F(View3DDrawTest, TheNearerBoxCoversTheFartherWhateverTheirOrder) {
    for (const bool nearFirst : {true, false}) {
        SCOPED_TRACE(nearFirst ? "near box made first" : "far box made first");
        Reset();
        const auto addNear = [&] { AddBox("Near", {0, 0, 4}, {1, 1, 0.2f}, MakeMaterial(kGreen)); };
        const auto addFar = [&] { AddBox("Far", {0, 0, 8}, {4, 4, 0.2f}, MakeMaterial(kRed)); };
        if (nearFirst) {
            addNear();
            addFar();
        } else {
            addFar();
            addNear();
        }
        Draw();
        EXPECT_EQ(Center(), (Rgb{0, 255, 0}));
        // The near box's face is 3.9 ahead and reaches 0.5 * 32 / 3.9, about 4 pixels, from the
        // centre; the far one's is 7.9 ahead and reaches about 8. Six pixels out, only the far box
        // can show.
        EXPECT_EQ(Pixel(kWidth / 2 + 6, kHeight / 2), (Rgb{255, 0, 0}));
    }
}

TEST_F(View3DDrawTest, MaterialPropertiesShowInThePixels) {
    struct Property {
        const char* name;
        Vector4 value;
    };
    struct Case {
        const char* name;
        const char* shader;
        std::vector<Property> properties;
        Rgb expected;
    };
    // Colours multiply, tints count double, and alpha blends over the black background. For the
    // flash tint, 2 * 0.5 leaves the colour at (1, 0.5, 0) and 2 * 0.25 gives half alpha, so the
    // pixel is (128, 64, 0). A property that the shader does not use must leave the box white.
    const Case cases[] = {
        {"colour", "Test/Unlit/Flat", {{"_Color", {1, 0.5f, 0, 1}}}, {255, 128, 0}},
        {"half alpha over black", "Test/Unlit/Flat", {{"_Color", {1, 0, 0, 0.5f}}}, {128, 0, 0}},
        {"no alpha", "Test/Unlit/Flat", {{"_Color", {1, 0, 0, 0}}}, kBlack},
        {"body paint",
         "VorsketShader/car/carMainBody_decal",
         {{"_Color", {1, 1, 1, 1}}, {"AreaColor", {0, 1, 0, 1}}},
         {0, 255, 0}},
        {"paint on another shader is ignored",
         "RuziZazi/mesh_specular",
         {{"AreaColor", {0, 1, 0, 1}}},
         {255, 255, 255}},
        {"glass colour and alpha",
         "VorsketShader/UNLIT/carglass",
         {{"glassColor", {0, 0, 1, 0.5f}}},
         {0, 0, 128}},
        {"tint doubles", "Test/Unlit/Flat", {{"_TintColor", {0.25f, 0.5f, 0.5f, 0.5f}}}, {128, 255, 255}},
        {"flash tint fades the colour",
         "VorsketShader/UNLIT/fx_glows",
         {{"_Color", {1, 0.5f, 0, 1}}, {"_TintColor", {0.5f, 0.5f, 0.5f, 0.25f}}},
         {128, 64, 0}},
    };
    GameObject& box = AddBox("Box", {0, 0, 5}, {2, 2, 1}, nullptr);
    MeshRenderer& renderer = *box.GetComponent<MeshRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh material for each case keeps properties of the case before from carrying over.
        renderer.SetSharedMaterial(std::make_shared<Material>(c.shader));
        for (const Property& property : c.properties) {
            renderer.GetMaterial().SetVector(property.name, property.value);
        }
        Draw();
        EXPECT_PRED2(Near, Center(), c.expected) << Center();
    }
}

TEST_F(View3DDrawTest, TranslucentNearBoxBlendsWithTheFarOne) {
    AddBox("Far", {0, 0, 8}, {4, 4, 0.2f}, MakeMaterial(kRed));
    AddBox("Glass", {0, 0, 4}, {1, 1, 0.2f}, MakeMaterial({0, 0, 1, 0.5f}));
    Draw();
    // Half of the blue over half of the red gives 128 in each. This needs the far box on the
    // target before the glass is blended over it.
    EXPECT_PRED2(Near, Center(), (Rgb{128, 0, 128})) << Center();
}

TEST_F(View3DDrawTest, BuildUpProgressHidesWhatLiesAboveItsHeight) {
    struct Case {
        const char* name;
        bool set;
        float progress;
        bool upper;
        bool lower;
    };
    // Row 20 lies at about 0.86 of the wall's height and row 44 at about 0.13. So 0.9 shows both,
    // 0.5 hides the upper one and 0.1 hides both. A material without the property counts as whole.
    const Case cases[] = {
        {"not set", false, 0, true, true},      {"whole", true, 1, true, true},
        {"most", true, 0.9f, true, true},       {"half", true, 0.5f, false, true},
        {"a tenth", true, 0.1f, false, false},  {"none", true, 0, false, false},
        {"below none", true, -1, false, false},
    };
    // A wall spanning rows 16 to 48; row 20 is near its top, row 44 near its bottom.
    GameObject& wall = AddBox("Wall", {0, 0, 2}, {8, 2, 0.1f}, nullptr);
    MeshRenderer& renderer = *wall.GetComponent<MeshRenderer>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        renderer.SetSharedMaterial(MakeMaterial(kRed, "RuziZazi/mesh_specular"));
        if (c.set) {
            renderer.GetMaterial().SetFloat("_Progress", c.progress);
        }
        Draw();
        EXPECT_EQ(Pixel(kWidth / 2, 20) != kBlack, c.upper);
        EXPECT_EQ(Pixel(kWidth / 2, 44) != kBlack, c.lower);
    }
    // The cut runs level across the wall, at half its height.
    renderer.GetMaterial().SetFloat("_Progress", 0.5f);
    Draw();
    // Half height falls on row 32, so rows 30 and 34 lie just either side of the cut. The wall is
    // wider than the view, and samples at both sides and the middle would show a cut that slants
    // or differs between the face's two triangles.
    for (const int x : {8, 32, 56}) {
        EXPECT_EQ(Pixel(x, 30), kBlack);
        EXPECT_EQ(Pixel(x, 34), (Rgb{255, 0, 0}));
    }
}

TEST_F(View3DDrawTest, LightsShadeFacesByTheirAngle) {
    struct Case {
        const char* name;
        Vector3 lightRotation;
        const char* shader;
        float intensity;
        int lamps;
        int expected; // each channel
    };
    // A lit face gets ambient plus intensity times the cosine of the light's angle, with light
    // from behind adding nothing. At sixty degrees that is 0.2 + 0.5 * 0.5 = 0.45, or 115 of 255;
    // two lamps of 0.3 give 0.8, or 204. The unlit shader skips the ambient factor as well and
    // stays at 255.
    const Case cases[] = {
        {"light shining onto the face", {0, 0, 0}, "Test/Lit", 0.5f, 1, 179},
        {"light from behind the box", {0, 180, 0}, "Test/Lit", 0.5f, 1, 51},
        {"light sixty degrees off", {0, 60, 0}, "Test/Lit", 0.5f, 1, 115},
        {"two lights add up", {0, 0, 0}, "Test/Lit", 0.3f, 2, 204},
        {"no light: ambient only", {0, 0, 0}, "Test/Lit", 0.5f, 0, 51},
        {"unlit shader", {0, 180, 0}, "Test/UNLIT/Flat", 0.5f, 1, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Has to follow Reset(), which puts the ambient light back to full.
        view.Settings().ambientLight = {0.2f, 0.2f, 0.2f, 1};
        AddBox("Box", {0, 0, 5}, {2, 2, 1}, MakeMaterial({1, 1, 1, 1}, c.shader));
        for (int i = 0; i < c.lamps; ++i) {
            Light& lamp = world.CreateObject("Lamp").AddComponent<Light>();
            lamp.GetTransform().SetLocalEulerAngles(c.lightRotation);
            lamp.SetIntensity(c.intensity);
        }
        Draw();
        EXPECT_PRED2(Near, Center(), (Rgb{c.expected, c.expected, c.expected})) << Center();
    }
}

TEST_F(View3DDrawTest, FogBlendsFacesTowardsItsColourWithDistance) {
    view.Settings().fog = true;
    view.Settings().fogColor = {1, 1, 1, 1};
    view.Settings().fogMode = FogMode::Linear;
    view.Settings().fogStartDistance = 0;
    view.Settings().fogEndDistance = 9; // the face is 4.5 ahead: half way
    // Black under white fog makes the pixel show the fog's share alone: 4.5 / 9 = 0.5, or 128.
    AddBox("Box", {0, 0, 5}, {2, 2, 1}, MakeMaterial({0, 0, 0, 1}));
    Draw();
    EXPECT_PRED2(Near, Center(), (Rgb{128, 128, 128})) << Center();
}

TEST_F(View3DDrawTest, WhatIsNotLiveIsNotDrawn) {
    struct Case {
        const char* name;
        std::function<void(GameObject& box, GameObject& holder)> change;
        Rgb expected;
    };
    // Black means the camera cleared but the box was left out; 9, 9, 9 means no camera ran at all.
    // Moving the holder to z = -10 puts the box at -5, and the far plane at 3 lies before its face
    // at 4.5.
    const Case cases[] = {
        {"everything live", [](GameObject&, GameObject&) {}, {255, 0, 0}},
        {"object inactive", [](GameObject& box, GameObject&) { box.SetActive(false); }, kBlack},
        {"parent inactive", [](GameObject&, GameObject& holder) { holder.SetActive(false); }, kBlack},
        {"renderer disabled",
         [](GameObject& box, GameObject&) { box.GetComponent<MeshRenderer>()->SetEnabled(false); }, kBlack},
        {"no mesh", [](GameObject& box, GameObject&) { box.GetComponent<MeshFilter>()->SetMesh(nullptr); },
         kBlack},
        {"group not in the mesh",
         [](GameObject& box, GameObject&) { box.GetComponent<MeshFilter>()->SetGroup("Wheel"); }, kBlack},
        {"behind the camera",
         [](GameObject&, GameObject& holder) {
             holder.GetTransform().SetLocalPosition({0, 0, -10});
         },
         kBlack},
        {"beyond the far plane", [this](GameObject&, GameObject&) { camera->SetFarClipPlane(3); }, kBlack},
        {"camera object inactive",
         [this](GameObject&, GameObject&) { camera->GetGameObject().SetActive(false); },
         {9, 9, 9}},
        {"camera disabled", [this](GameObject&, GameObject&) { camera->SetEnabled(false); }, {9, 9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        GameObject& holder = world.CreateObject("Holder");
        GameObject& box = AddBox("Box", {0, 0, 5}, {2, 2, 1}, MakeMaterial(kRed), &holder);
        c.change(box, holder);
        Draw();
        EXPECT_EQ(Center(), c.expected);
    }
}

TEST_F(View3DDrawTest, PlacementsTurnMirrorAndNestBoxes) {
    struct Case {
        const char* name;
        Vector3 parentPosition;
        Vector3 rotation;
        Vector3 scale;
        Rgb center;
        // Seven pixels right of the centre: inside the near face (at 4 ahead), outside the far one (at 6).
        Rgb edge;
        // Only the faces towards the camera.
        std::size_t triangles;
    };
    constexpr Rgb kBoxRed{255, 0, 0};
    // One negative scale reverses the winding of the triangles, and two cancel out. If the drawing
    // ignored this, the mirrored box would show its far face instead of its near one: still red at
    // the centre and still 2 triangles, so only the edge pixel tells them apart. The turned box
    // shows three faces, hence 6 triangles. The moved parent puts the near face 7 ahead, where it
    // reaches under 5 pixels from the centre.
    const Case cases[] = {
        {"plain", {}, {0, 0, 0}, {1, 1, 1}, kBoxRed, kBoxRed, 2},
        {"turned", {}, {30, 45, 10}, {1, 1, 1}, kBoxRed, kBoxRed, 6},
        {"mirrored", {}, {0, 0, 0}, {-1, 1, 1}, kBoxRed, kBoxRed, 2},
        {"mirrored twice", {}, {0, 0, 0}, {-1, -1, 1}, kBoxRed, kBoxRed, 2},
        {"under a moved parent", {0, 0, 3}, {0, 0, 0}, {1, 1, 1}, kBoxRed, kBlack, 2},
        {"camera inside the box sees no outside faces", {0, 0, -5}, {0, 0, 0}, {1, 1, 1}, kBlack, kBlack, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        GameObject& holder = world.CreateObject("Holder");
        holder.GetTransform().SetLocalPosition(c.parentPosition);
        GameObject& box = AddBox("Box", {0, 0, 5}, {2, 2, 2}, MakeMaterial(kRed), &holder);
        box.GetTransform().SetLocalEulerAngles(c.rotation);
        box.GetTransform().SetLocalScale(c.scale);
        Draw();
        EXPECT_EQ(Center(), c.center);
        EXPECT_EQ(Pixel(kWidth / 2 + 7, kHeight / 2), c.edge);
        EXPECT_EQ(view.TrianglesDrawn(), c.triangles);
    }
}

TEST_F(View3DDrawTest, TrianglesCrossingTheNearPlaneOrTheSidesAreCutThere) {
    // A floor under the camera, reaching from behind it to far ahead: small, then far wider than the view
    // (cut only at the near plane, its corners would lie 10^4 to 10^5 pixels away, beyond what the
    // software rasteriser draws right).
    struct Case {
        float size;
        float below;
    };
    for (const Case c : {Case{20, 1}, Case{1900, 94}, Case{3000, 60}}) {
        SCOPED_TRACE(c.size);
        Reset();
        AddBox("Floor", {0, -c.below, 0}, {c.size, 0.1f, c.size}, MakeMaterial(kGreen));
        Draw();
        // The camera looks level, so the horizon is at row 32: the floor fills the rows below it
        // and nothing may appear above. In the smallest case the top is 0.95 below the eye, and
        // row 36 meets it about 7 ahead, inside the 10 that the floor reaches.
        for (const int x : {1, kWidth / 2, kWidth - 2}) {
            EXPECT_EQ(Pixel(x, kHeight - 2), (Rgb{0, 255, 0}));
            EXPECT_EQ(Pixel(x, kHeight / 2 + 4), (Rgb{0, 255, 0}));
            EXPECT_EQ(Pixel(x, 2), kBlack);
            EXPECT_EQ(Pixel(x, kHeight / 2 - 2), kBlack);
        }
        // Cutting can split a triangle into more, so only a lower limit is given: the two of the
        // top face.
        EXPECT_GE(view.TrianglesDrawn(), 2u);
    }
}

TEST_F(View3DDrawTest, CamerasDrawInRisingDepth) {
    struct Case {
        float overlayDepth;
        Rgb center;
    };
    // The overlay camera keeps what is there and draws the box; the main camera clears to blue.
    const Case cases[] = {{1, {255, 0, 0}}, {-1, {0, 0, 255}}};
    camera->SetBackgroundColor({0, 0, 1, 1});
    Camera& overlay = world.CreateObject("Overlay").AddComponent<Camera>();
    overlay.SetFieldOfView(90);
    overlay.SetClearFlags(CameraClearFlags::Depth);
    // Only the overlay sees the box: the main camera looks the other way.
    camera->GetTransform().SetLocalEulerAngles({0, 180, 0});
    AddBox("Box", {0, 0, 5}, {2, 2, 1}, MakeMaterial(kRed));
    for (const Case& c : cases) {
        overlay.SetDepth(c.overlayDepth);
        Draw();
        EXPECT_EQ(Center(), c.center);
        // Blue in both orders: the overlay must not clear the colour when it draws last.
        EXPECT_EQ(Pixel(2, 2), (Rgb{0, 0, 255}));
    }
}

TEST_F(View3DDrawTest, TheRendererStateIsLeftAsItWas) {
    AddBox("Box", {0, 0, 5}, {2, 2, 1}, MakeMaterial(kRed));
    Draw();
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    // Draw() set 9, 9, 9 with no blending before the view ran.
    ASSERT_EQ(SDL_GetRenderDrawColor(Renderer(), &r, &g, &b, &a), 0);
    // The variable already starts as the expected mode, so the check of the return value is what
    // shows that the mode was really read; SDL returns 0 on success.
    ASSERT_EQ(SDL_GetRenderDrawBlendMode(Renderer(), &mode), 0);
    EXPECT_EQ((Rgb{r, g, b}), (Rgb{9, 9, 9}));
    EXPECT_EQ(mode, SDL_BLENDMODE_NONE);
}

} // namespace

} // namespace brumbix::host
