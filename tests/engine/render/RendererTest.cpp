/*
 * Draws small scenes and compares single pixels with expected colours, which covers light,
 * blending, cameras, overlay, effects, batching, splines and particles. Most tests place objects
 * with Put, call Shoot to run frames and take the picture, and read it with At, which finds the
 * pixel of a world point. Later changes to the scene show up only after another Shoot. The last
 * two tests need no scene: one feeds frame times to the quality governor, the other feeds damaged
 * files to the image codec.
 */
#include "engine/host/gl/GlDevice.h"
#include "engine/platform/Screen.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Spline.h"
#include "engine/render/Stage.h"

namespace Engine {
namespace {

using RendererTest = Stage;

int CountPixels(const Bitmap& bitmap, const std::function<bool(Color)>& counts) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) count += counts(bitmap.Pixel(x, y));
    return count;
}

TEST_F(RendererTest, TheSunLightsFacesAndCastsShadows) {
    constexpr Color grey{0.6f, 0.6f, 0.6f};
    Put(Cube(), Material::Lit(grey), {0, -0.5f, 0}, {30, 1, 30});
    MeshRenderer& block = Put(Cube(3), Material::Lit(grey), {0, 1, 0}, Vec3{2});
    Light& sun = SceneObject::Create("Sun").AddComponent<Light>();
    sun.Object().LookAt({1, -1, 0});
    // Light falls along {1, -1, 0}, so the block, 2 high and ending at x = 1, shades the ground up
    // to x = 3. The front face is parallel to the light and gets none of it directly.
    const Vec3 open{-4, 0, 0}, behindBlock{2, 0, 0}, top{0, 2, 0}, front{0, 1, -1};

    Shoot();
    EXPECT_THAT(At(open), LooksLike(grey));
    EXPECT_THAT(At(top), LooksLike(grey));
    EXPECT_LT(Brightness(At(front)), 0.5f);
    EXPECT_LT(Brightness(At(behindBlock)), 0.5f);
    EXPECT_GT(At(behindBlock).b, At(behindBlock).r) << "the sky fills shadows with cool light";

    block.shadowCastingMode = ShadowCastingMode::Off;
    Shoot();
    EXPECT_THAT(At(behindBlock), LooksLike(grey));
}

TEST_F(RendererTest, BlendsFollowDrawOrderAndOverrides) {
    Put(Cube(), Material::Unlit(blue), {0, -0.5f, 0}, {30, 1, 30});
    // Tiles have no height, so the camera sees one flat surface per tile and no sides that would
    // blend a second time.
    const auto tile = [](MaterialPtr material, float x) -> auto& {
        return Put(Cube(), std::move(material), {x, 0, 0}, {2, 0, 2});
    };
    tile(Material::Transparent(red.WithAlpha(0.5f)), -6);
    tile(Material::Additive(red), -3);
    // Both tiles lie at the same place. Green is added first but has the higher queue, 3001, so it
    // is drawn last and covers red.
    tile(Material::Transparent(green, 3001), 0);
    tile(Material::Transparent(red, 3000), 0);
    const MaterialPtr shared = Material::Transparent(red);
    tile(shared, 3);
    // The override belongs to this renderer alone; the tile at x = 3 has the same material and
    // must stay red.
    tile(shared, 6).overrides.SetColor("_Color", green);

    Shoot();
    EXPECT_THAT(At({-6, 0, 0}), LooksLike(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(At({-3, 0, 0}), LooksLike(Color{1, 0, 1}));
    EXPECT_THAT(At({0, 0, 0}), LooksLike(green));
    EXPECT_THAT(At({3, 0, 0}), LooksLike(red));
    EXPECT_THAT(At({6, 0, 0}), LooksLike(green));
}

TEST_F(RendererTest, ABackdropRunsFromTopToBottomBehindEverything) {
    // The camera sits inside this box, whose far face is about 65 units away along the view,
    // nearer than the green cube at about 75. Green shows only if the backdrop does not hide what
    // lies beyond it.
    Put(Cube(), Material::Backdrop(red, blue), camera.Object().Position(), Vec3{100});
    Put(Cube(), Material::Unlit(green));
    Shoot();
    // Rows count from the bottom, so 179 is the top one of 180.
    EXPECT_THAT(picture.Pixel(5, 179), LooksLike(red));
    EXPECT_THAT(picture.Pixel(5, 0), LooksLike(blue));
    EXPECT_THAT(At({}), LooksLike(green));
}

TEST_F(RendererTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    Put(Cube(), Material::Unlit(red), {}, Vec3{4});
    Put(Cube(), Material::Unlit(green)).Object().layer = 9;
    // A second camera on the same object shares its position and direction.
    Camera& upper = camera.Object().AddComponent<Camera>();
    upper.orthographic = true;
    upper.cullingMask = LayerBit(9);
    upper.depth = 1;
    upper.clearsColor = false;
    upper.backgroundColor = blue;

    Shoot();
    // The green cube lies wholly inside the red one, so it can show only because the upper camera
    // draws over the finished lower picture without being blocked by its depth.
    EXPECT_THAT(At({}), LooksLike(green));
    EXPECT_THAT(At({1.5f, 0, 0}), LooksLike(red));

    // Now the upper camera wipes what the lower one drew, and its blue background appears where
    // red was.
    upper.clearsColor = true;
    Shoot();
    EXPECT_THAT(At({1.5f, 0, 0}), LooksLike(blue));
}

TEST_F(RendererTest, TheOverlayIsUprightClippedAndSharpAtAnyRenderScale) {
    Bitmap twoRows(1, 2, red);
    twoRows.SetPixel(0, 1, green);
    const auto texture = std::make_shared<Texture>(twoRows);
    Graphics::Overlay().Add([&](TriangleList& overlay) {
        overlay.SetTexture(texture);
        // The edge is at an odd pixel on purpose: at half scale it would fall at 25.5, so a clean
        // cut between 50 and 51 shows that the overlay keeps full resolution.
        overlay.SetClip(Rect{{0, 0}, {51, 180}});
        overlay.AddRect({{0, 0}, {100, 100}}, {{0, 0}, {1, 1}}, Color::White());
    });
    Put(Cube(), Material::Unlit(blue));
    Screen::SetRenderScale(0.5f);

    Shoot();
    EXPECT_THAT(picture.Pixel(50, 5), LooksLike(red));
    EXPECT_THAT(picture.Pixel(50, 95), LooksLike(green));
    EXPECT_THAT(picture.Pixel(51, 95), LooksLike(Color::Black()));
    EXPECT_THAT(At({}), LooksLike(blue));
}

TEST_F(RendererTest, EachEffectChangesThePictureWhileItIsOn) {
    Put(Cube(), Material::Unlit(Color{0, 1, 1}), {-3, 0, 0}, Vec3{2}).Object().SetEulerAngles({10, 20, 30});
    Put(Cube(), Material::Unlit(), {3, 0, 0}, Vec3{2});
    // Counts pixels where one channel is neither off nor full, as on smoothed edges and in a glow.
    // The first cube has no red, so the red channel shows the white cube alone, while green shows
    // both.
    const auto halfLit = [&](float Color::*part) {
        Shoot();
        return CountPixels(picture, [&](Color color) { return color.*part > 0.02f && color.*part < 0.9f; });
    };
    const int edges = halfLit(&Color::g), whiteEdges = halfLit(&Color::r);
    EXPECT_GT(edges, 40) << "multisampling";

    auto& antialiasing = camera.Object().AddComponent<Antialiasing>();
    EXPECT_GT(halfLit(&Color::g), edges);
    // Switched off again so that the bloom is compared with the plain edges counted at the start.
    antialiasing.SetEnabled(false);

    auto& bloom = camera.Object().AddComponent<Bloom>();
    EXPECT_GT(halfLit(&Color::g), edges * 2);
    EXPECT_EQ(halfLit(&Color::r), whiteEdges) << "white does not glow";
    bloom.SetEnabled(false);

    camera.Object().AddComponent<ColorCorrectionCurves>().red = Curve::Linear(0, 0, 1, 0.5f);
    Shoot();
    EXPECT_THAT(At({3, 0, 0}), LooksLike(Color{0.5f, 1, 1}));
}

TEST_F(RendererTest, ManyMeshesShareFewCallsAndAreUploadedOnce) {
    const MaterialPtr material = Material::Unlit(red);
    MeshPtr model = Cube(3);
    std::vector<SceneObject*> models;
    for (int i = 0; i < 200; ++i) {
        Put(Cube(), material, {float(i) * 0.02f - 6, 0, 0});
        models.push_back(&Put(model, material, {float(i) * 0.02f + 2, 0, 0}).Object());
    }
    // Out of the camera's sight, so it must add neither a draw call nor triangles nor an upload.
    Put(Cube(3), material, {100, 0, 0});
    // The 200 small cubes, each with a mesh of its own, are merged into one call; the 200 that
    // share model make the other.
    EXPECT_EQ(Graphics::CountScreen().drawCalls, 2);
    // A plain cube has 6 * 2 = 12 triangles, one with three tiles per face has 36.
    EXPECT_EQ(Graphics::CountScreen().triangles, 200 * (12 + 36));

    Shoot();
    Shoot();
    const GlUploads& uploads = dynamic_cast<GlDevice&>(*run.host.Device()).Uploads();
    // Two pictures, yet one upload: that of the shared model, which is kept from frame to frame.
    EXPECT_EQ(uploads.UploadCount(), 1);
    for (const float x : {-6.0f, -2.0f, 2.0f, 6.0f}) EXPECT_THAT(At({x, 0, 0}), LooksLike(red)) << x;

    // Recolours the shared mesh in place and gives up the test's own hold on it, so that the
    // renderers are its last owners and its upload can go when they are destroyed.
    std::exchange(model, nullptr)->Fill(Color::Black());
    Shoot();
    EXPECT_THAT(At({6, 0, 0}), LooksLike(Color::Black()));

    for (SceneObject* object : models) object->Destroy();
    Shoot();
    EXPECT_EQ(uploads.HeldCount(), 0);
}

TEST_F(RendererTest, ACameraFillsItsTargetInsteadOfTheScreen) {
    Put(Cube(), Material::Unlit(red), {0, 3, 0}, Vec3{3});
    camera.target = std::make_shared<RenderTarget>(50, 40);
    camera.backgroundColor = blue;

    Shoot();
    // The place where the cube would stand if the camera still drew to the screen.
    EXPECT_THAT(picture.Pixel(160, 130), LooksLike(Color::Black()));
    for (const std::string& file : {camera.target->EncodePng(), camera.target->EncodeJpg(100)}) {
        const Bitmap stored = ImageCodec::Decode(file).value();
        EXPECT_EQ(stored.Width(), 50);
        // The cube is 3 above the origin, which puts it about 9 rows above the middle row 20.
        // Finding it at 29 and background at 10 shows that neither format turns the picture over.
        EXPECT_THAT(stored.Pixel(25, 29), LooksLike(red));
        EXPECT_THAT(stored.Pixel(25, 10), LooksLike(blue));
    }
}

TEST_F(RendererTest, APhotographKeepsItsBackgroundClear) {
    Renderer* glass = &Put(Cube(), Material::Transparent(green.WithAlpha(0.5f)));
    // Inactive, so it is missing from normal frames; the photograph draws it because it is handed
    // over in the list.
    glass->Object().SetActive(false);
    View view = camera.GetView();
    view.background = Color::Clear();
    picture = Graphics::Photograph(view, {}, {&glass, 1});
    // Half-transparent green keeps its full colour and its alpha instead of being darkened by the
    // empty background.
    EXPECT_THAT(At({}), LooksLike(green.WithAlpha(0.5f)));
    EXPECT_EQ(picture.Pixel(0, 0).a, 0);
}

TEST_F(RendererTest, AMeshFollowsItsSpline) {
    // There is no mesh to begin with; SplineMesh supplies the bent one.
    SceneObject& wire = Put(nullptr, Material::Unlit(red)).Object();
    auto& spline = wire.AddComponent<Spline>();
    for (const Vec3& node : {Vec3{-6, 3, 0}, {-2, -1, 0}, {2, -1, 0}, {6, 3, 0}}) spline.AddNode("Node", node);
    auto& bent = wire.AddComponent<SplineMesh>();
    bent.baseMesh = Cube();
    bent.segmentCount = 12;
    bent.xyScale = Vec2{0.4f};
    spline.UpdateSpline();

    Shoot();
    // The four nodes act like the control points of a cubic Bezier curve: halfway its height is (3
    // - 3 - 3 + 3) / 8 = 0, so it passes through the origin and not through the inner nodes.
    EXPECT_THAT(At({0, 0, 0}), LooksLike(red));
    EXPECT_THAT(At(spline.PositionAt(0.1f)), LooksLike(red));
    EXPECT_THAT(At({0, 3, 0}), LooksLike(Color::Black()));
}

TEST_F(RendererTest, ParticlesBurstFlowAndDieOut) {
    auto& particles = SceneObject::Create("Sparks").AddComponent<ParticleSystem>();
    particles.loop = false;
    particles.duration = 2;
    particles.burst = 5;
    particles.emissionRate = 20;
    particles.size = {1};
    particles.velocity = {4, 0, 0};
    particles.color = green;

    run.Wait(0.5);
    // The burst of 5 plus 20 * 0.5 = 10 from the steady flow.
    EXPECT_NEAR(particles.ParticleCount(), 15, 1);
    Shoot();
    // The oldest particles have moved 4 * 0.5 = 2 to the right.
    EXPECT_THAT(At({2, 0, 0}), LooksLike(green));
    EXPECT_THAT(At({-2, 0, 0}), LooksLike(Color::Black()));

    run.Wait(1);
    // The burst has died by now; with a life of one second, the flow of 20 per second keeps about
    // 20 alive.
    EXPECT_NEAR(particles.ParticleCount(), 20, 1);
    // Brings the time to 3.1 s, past the 2 s of emission and the life of the last particle.
    run.Wait(1.6);
    EXPECT_FALSE(particles.IsAlive());
}

TEST_F(RendererTest, ALowerQualityStillShowsTheSameScene) {
    Put(Cube(), Material::Unlit(red), {3, 0, 0}, Vec3{2});
    Frame frame;
    frame.quality = {.full = false, .worldScale = 0.64f};
    for (const bool withEffect : {false, true}) {
        if (withEffect) camera.Object().AddComponent<Antialiasing>();
        frame.BuildScreen();
        picture = run.host.Device()->DrawToBitmap(frame);
        // 180 * 0.64 = 115.2, cut to 115. The bitmap itself keeps the size of the screen, so At
        // still finds its points.
        EXPECT_EQ(frame.cameras.front().GetView().pixelHeight, 115);
        EXPECT_THAT(At({3, 0, 0}), LooksLike(red));
        EXPECT_THAT(At({1, 0, 0}), LooksLike(Color::Black()));
    }
}

TEST(QualityGovernorTest, GivesWayToLastingSlownessOnlyAndRecovers) {
    QualityGovernor governor(false);
    const auto draw = [&](int frames, double seconds) {
        for (int frame = 0; frame < frames; ++frame) governor.Record(seconds, 720);
        return governor.Quality();
    };
    // Five very slow frames are a hitch, not lasting slowness, and must not cost quality.
    draw(5, 1);
    EXPECT_TRUE(draw(100, 0.03).full);
    EXPECT_FALSE(draw(15, 0.1).full);
    EXPECT_NEAR(draw(500, 0.1).worldScale, 0.64f, 1e-4f) << "no further than is legible";
    EXPECT_TRUE(draw(1000, 0.01).full);

    governor = QualityGovernor(true);
    // A governor made with true stays below full quality even when frames are fast.
    EXPECT_FALSE(draw(1000, 0.01).full);
}

TEST(ImageCodecTest, RefusesBrokenAndOversizedPictures) {
    const Bitmap small(8, 8, Color::White()), wide(Bitmap::maxSide + 1, 1, Color::White());
    const std::string png = ImageCodec::EncodePng(small), jpg = ImageCodec::EncodeJpg(small);
    EXPECT_TRUE(ImageCodec::Decode(png));
    EXPECT_TRUE(ImageCodec::Decode(jpg));
    // The cuts at 20 and 45 bytes fall inside the PNG header chunk, which ends at byte 33, and
    // after it. The wide pictures are intact but one pixel over the limit, so it is their size
    // that decoding refuses.
    for (const std::string& file : {std::string(), std::string("GIF89a"), png.substr(0, 20), png.substr(0, 45),
                                    jpg.substr(0, 30), ImageCodec::EncodePng(wide), ImageCodec::EncodeJpg(wide)})
        EXPECT_FALSE(ImageCodec::Decode(file)) << file.size();
}

}  // namespace
}  // namespace Engine
