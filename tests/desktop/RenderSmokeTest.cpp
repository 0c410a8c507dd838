#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "TestWindow.h"
#include "engine/SceneGraph.h"
#include "engine/SplineMeshGenerator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ProceduralMeshes.h"
#include "engine/render/RenderCamera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "platform/MeshLook.h"
#include "platform/ParticleLook.h"
#include "platform/PictureLook.h"
#include "platform/Rotation.h"
#include "platform/TextLook.h"
#include "support/AllocationCounter.h"
#include "support/TestFont.h"

namespace rr {
namespace {

const char* const kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const Color kSky{0.45f, 0.62f, 0.78f, 1.0f};
const Color kPanel{0.1f, 0.1f, 0.15f, 1.0f};
const Color kHero{0.9f, 0.1f, 0.1f, 1.0f};

// A field-like scene: a ground plane, a territory surface, a red box in the middle of the
// view, rows of mixed props with two-slot sleepers, a world text and a hit burst; over it a
// head-up panel with text.
class RenderSmokeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = test::OpenTestWindow(why_);
        if (!window_)
            GTEST_SKIP() << "no GL ES 3.0 window: " << why_;
        if (!std::filesystem::exists(kTestFont))
            GTEST_SKIP() << kTestFont << " is not installed";
        const std::string error = renderer_.Init();
        ASSERT_EQ(error, "");
        renderer_.RegisterProceduralMeshes();
        regular_ = renderer_.Fonts().AddFont(kTestFont).font;
        bold_ = renderer_.Fonts().AddFont(kBoldFont).font;
        ASSERT_GE(regular_, 0);
        renderer_.SetClearColor(kSky);
        BuildScene();
    }

    void BuildScene() {
        camera_ = graph_.CreateNode("camera");
        const Vec3 eye(0.0f, 14.0f, -12.0f);
        camera_->SetLocalPose(eye, Rotation::LookRotation(Vec3(0.0f) - eye));
        renderer_.SetCamera(camera_, CameraLens{50.0f, 0.3f, 200.0f});

        SceneNode* ground = graph_.CreateNode("ground");
        ground->SetLocalScale(Vec3(40.0f, 1.0f, 40.0f));
        ground->Add<MeshLook>(Renderer::kQuad).SetColor(0, Color(0.3f, 0.55f, 0.25f));

        const Vec3 ring[] = {{-6, 0.02f, -6}, {6, 0.02f, -6}, {6, 0.02f, 6}, {-6, 0.02f, 6}};
        surface_.SetPointsAndRebuild(ring);
        renderer_.SetSurface(surface_.Mesh().get(), surface_.Revision(), Color(0.8f, 0.7f, 0.4f));

        hero_ = graph_.CreateNode("hero");
        hero_->SetLocalPosition(Vec3(0.0f, 0.75f, 0.0f));
        hero_->SetLocalScale(Vec3(1.5f));
        hero_->Add<MeshLook>(Renderer::kBox).SetColor(0, kHero);

        const char* kinds[] = {Renderer::kBox, Renderer::kCylinder, Renderer::kCone,
                               Renderer::kSphere, Renderer::kRailSleeper};
        int made = 0;
        for (int z = 0; z < 15; ++z) {
            for (int x = 0; x < 10; ++x, ++made) {
                SceneNode* prop = graph_.CreateNode("prop");
                prop->SetLocalPose(Vec3(-9.0f + 2.0f * x, 0.5f, -12.0f + 2.0f * z),
                                   Rotation::Ry(17.0f * static_cast<float>(made)));
                if (x >= 4 && x <= 5 && z >= 5 && z <= 6)
                    prop->SetActive(false);
                MeshLook& look = prop->Add<MeshLook>(kinds[made % 5], 2);
                look.SetColor(0, Color(0.2f + 0.06f * x, 0.3f, 0.2f + 0.05f * z));
                look.SetColor(1, Color(0.7f, 0.7f, 0.75f));
            }
        }
        SceneNode* label = graph_.CreateNode("label");
        label->SetLocalPosition(Vec3(0.0f, 3.0f, 0.0f));
        TextLook& text = label->Add<TextLook>("+25");
        text.color = Color(1.0f, 0.9f, 0.2f);
        text.size = 1.2f;

        SceneNode* hit = graph_.CreateNode("hit");
        hit->SetLocalPosition(Vec3(2.0f, 1.0f, 0.0f));
        burst_ = &hit->Add<ParticleLook>("hit", 0.3f);
        burst_->Play();
        burst_->Advance(0.1f);

        SceneNode* flag = graph_.CreateNode("flag");
        flag->SetLocalPose(Vec3(-3.0f, 1.5f, 0.0f), Rotation::Ry(180.0f));
        flag->Add<PictureLook>("").color = Color(0.2f, 0.4f, 1.0f);
    }

    void DrawOverlay() {
        Overlay2D& overlay = renderer_.Overlay();
        overlay.FillRect({20, 20}, {500, 90}, kPanel, 18.0f);
        overlay.Text({40, 65}, "Gold 120",
                     {bold_, 40.0f, Color(1, 0.85f, 0.2f), HAlign::Left, VAlign::Middle});
        overlay.Text({500, 65}, "1/5", {regular_, 32.0f, Color(), HAlign::Right, VAlign::Middle});
        overlay.FillRect({120, 820}, {300, 110}, Color(0.2f, 0.7f, 0.3f, 0.9f), 30.0f);
        overlay.Text({270, 875}, "DRIVE", {bold_, 44.0f, Color(), HAlign::Center, VAlign::Middle});
    }

    void Frame() {
        DrawOverlay();
        const Int2 size = window_->DrawableSize();
        renderer_.Render(graph_, size.x, size.y);
    }

    static const std::uint8_t* At(const ScreenPixels& p, int x, int y) {
        return &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    }
    static bool Near(const std::uint8_t* px, const Color& c, int tolerance) {
        return std::abs(px[0] - static_cast<int>(c.r * 255.0f + 0.5f)) <= tolerance &&
               std::abs(px[1] - static_cast<int>(c.g * 255.0f + 0.5f)) <= tolerance &&
               std::abs(px[2] - static_cast<int>(c.b * 255.0f + 0.5f)) <= tolerance;
    }

    std::string why_;
    std::unique_ptr<DesktopWindow> window_;
    Renderer renderer_;
    SceneGraph graph_;
    SplineMeshGenerator surface_;
    SceneNode* camera_ = nullptr;
    SceneNode* hero_ = nullptr;
    ParticleLook* burst_ = nullptr;
    int regular_ = -1;
    int bold_ = -1;
};

TEST_F(RenderSmokeTest, DrawsTheSceneAndTheOverlayIntoAScreenshot) {
    Frame();
    const ScreenPixels pixels = Screenshot::Read(540, 960);
    window_->Present();
    ASSERT_EQ(pixels.rgba.size(), 540u * 960u * 4u);

    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("railring_render_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string png = (dir / "smoke.png").string();
    ASSERT_EQ(Screenshot::WritePng(png, pixels), "");
    std::ifstream in(png, std::ios::binary);
    char signature[8] = {};
    in.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(std::filesystem::file_size(png), 10000u);
    std::printf("screenshot: %s (GL_RENDERER %s)\n", png.c_str(), window_->RendererName().c_str());

    // Not blank: many colours, and the sky only at the top of the view.
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < pixels.rgba.size(); i += 4 * 7) {
        colours.insert(pixels.rgba[i] | pixels.rgba[i + 1] << 8 | pixels.rgba[i + 2] << 16);
    }
    EXPECT_GT(colours.size(), 200u);
    // The rounded panel: its colour inside, the sky beyond its rounded corner.
    EXPECT_TRUE(Near(At(pixels, 270, 28), kPanel, 2));
    EXPECT_FALSE(Near(At(pixels, 21, 21), kPanel, 10));
    // Text inside the panel: light glyph pixels among panel pixels.
    int light = 0;
    for (int y = 40; y < 90; ++y)
        for (int x = 40; x < 250; ++x)
            light += At(pixels, x, y)[0] > 200 ? 1 : 0;
    EXPECT_GT(light, 300);
    // The hero box fills the middle of the view in its red, lit.
    const std::uint8_t* middle = At(pixels, 270, 480);
    EXPECT_GT(middle[0], 120);
    EXPECT_LT(middle[1], 60);
    // The flipped rows put the sky at the top and the ground at the bottom.
    EXPECT_FALSE(Near(At(pixels, 270, 700), kSky, 10));
}

// With reduced motion the front ends stop showing flashes; every other effect stays.
TEST_F(RenderSmokeTest, FlashesAreLeftOutWhileTheyAreNotShown) {
    ParticleStyle flash;
    flash.count = 20;
    flash.flash = true;
    renderer_.RegisterParticleStyle("hit", flash);
    auto triangles = [&] {
        Frame();
        window_->Present();
        std::uint64_t n = 0;
        for (const FrameWork& part : renderer_.LastStats().work)
            n += part.triangles;
        return n;
    };
    // The first frames make the picture of the still objects, which later ones copy.
    for (int i = 0; i < 4; ++i)
        triangles();
    const std::uint64_t shown = triangles();
    renderer_.ShowFlashes(false);
    const std::uint64_t hidden = triangles();
    EXPECT_EQ(shown - hidden, 2u * 20u) << "two triangles a dot";
    renderer_.ShowFlashes(true);
    EXPECT_EQ(triangles(), shown);
    flash.flash = false;
    renderer_.RegisterParticleStyle("hit", flash);
    renderer_.ShowFlashes(false);
    EXPECT_EQ(triangles(), shown) << "an effect that is not a flash is drawn all the same";
}

TEST_F(RenderSmokeTest, WarmFramesAllocateNothingAndFrameTimesAreReported) {
    for (int i = 0; i < 5; ++i) {
        Frame();
        window_->Present();
    }
    // Only the renderer's own work is counted: the driver may compile shader variants in
    // C++ when it sees new state, which is none of the render path's doing.
    long allocations = 0;
    std::vector<double> times;
    times.reserve(200);
    for (int i = 0; i < 120; ++i) {
        const auto start = std::chrono::steady_clock::now();
        burst_->Advance(1.0f / 600.0f);
        const long before = test::AllocationCount();
        Frame();
        allocations += test::AllocationCount() - before;
        // Wait for the software rasteriser, so that the time includes the pixels.
        glFinish();
        window_->Present();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    EXPECT_EQ(allocations, 0);
    std::sort(times.begin(), times.end());
    const RenderStats& stats = renderer_.LastStats();
    std::printf(
        "frame time over %zu frames at 540x960, %u mesh instances in %u draw calls, "
        "%u world quads, %u overlay quads: median %.2f ms, p99 %.2f ms (%s)\n",
        times.size(), stats.meshInstances, stats.meshDrawCalls, stats.worldQuads,
        stats.overlayQuads, times[times.size() / 2],
        times[static_cast<std::size_t>(times.size() * 0.99)], window_->RendererName().c_str());
    // The props outside the view are left out; those in it are many.
    EXPECT_GT(stats.meshInstances, 60u);
    // Instancing: a handful of draw calls, not one per object.
    EXPECT_LT(stats.meshDrawCalls, 20u);
}

TEST_F(RenderSmokeTest, AnEditedSurfaceIsUploadedAgain) {
    Frame();
    const ScreenPixels first = Screenshot::Read(540, 960);
    const Vec3 bigger[] = {{-9, 0.02f, -9}, {9, 0.02f, -9}, {9, 0.02f, 9}, {-9, 0.02f, 9}};
    surface_.SetPointsAndRebuild(bigger);
    renderer_.SetSurface(surface_.Mesh().get(), surface_.Revision(), Color(0.8f, 0.7f, 0.4f));
    Frame();
    const ScreenPixels second = Screenshot::Read(540, 960);
    EXPECT_NE(first.rgba, second.rgba);
}

// A smoothed normal carried in the vertex colours, as is or mapped to [0, 1], lights a mesh
// as its own normals would, and the colours are not drawn as colours.
TEST_F(RenderSmokeTest, NormalsReadFromVertexColoursLightLikeTheMeshNormals) {
    SlottedMesh plain = ProceduralMeshes::Sphere();
    SlottedMesh signedColours = plain;
    SlottedMesh mappedColours = plain;
    for (const Vec3& n : plain.mesh.normals) {
        signedColours.mesh.colors.push_back(Color(n.x, n.y, n.z, 1.0f));
        mappedColours.mesh.colors.push_back(
            Color(n.x * 0.5f + 0.5f, n.y * 0.5f + 0.5f, n.z * 0.5f + 0.5f, 1.0f));
    }
    renderer_.RegisterMesh("plain", plain);
    renderer_.RegisterMesh("signed", signedColours, NormalSource::ColorsSigned);
    renderer_.RegisterMesh("mapped", mappedColours, NormalSource::ColorsMapped);
    for (SceneNode* child : graph_.Root()->Children())
        child->SetActive(child == camera_ || child == hero_);
    std::vector<std::uint8_t> shots[3];
    const char* meshes[] = {"plain", "signed", "mapped"};
    for (int i = 0; i < 3; ++i) {
        MeshLook* look = hero_->Get<MeshLook>();
        look->mesh = meshes[i];
        look->meshId = -1;
        renderer_.Render(graph_, 540, 960);
        shots[i] = Screenshot::Read(540, 960).rgba;
    }
    int differing = 0;
    for (std::size_t i = 0; i < shots[0].size(); ++i) {
        differing += std::abs(shots[0][i] - shots[1][i]) > 2 ? 1 : 0;
        differing += std::abs(shots[0][i] - shots[2][i]) > 2 ? 1 : 0;
    }
    EXPECT_LT(differing, 50);
    EXPECT_NE(shots[0], std::vector<std::uint8_t>(shots[0].size(), shots[0][0]));
}

// Objects are drawn nearest first and grouped by mesh, so each must keep its own place and
// colour through that ordering, and a see-through one must still be drawn after the opaque
// ones behind it, so that they show through it.
TEST_F(RenderSmokeTest, ObjectsKeepTheirColoursAndSeeThroughOnesBlendOverWhatIsBehind) {
    for (SceneNode* child : graph_.Root()->Children())
        child->SetActive(child == camera_);
    renderer_.SetSurface(nullptr, 0, Color());
    const Vec3 eye(0.0f, 30.0f, 0.0f);
    camera_->SetLocalPose(eye, Rotation::LookRotation(Vec3(0.0f, -1.0f, 0.0f), Vec3(0, 0, 1)));
    const Color kinds[] = {{0.9f, 0.1f, 0.1f}, {0.1f, 0.9f, 0.1f}, {0.1f, 0.1f, 0.9f}};
    struct Placed {
        Vec3 at;
        int channel;
        bool box;
    };
    std::vector<Placed> placed;
    // Places in an order unlike their distance from the eye, and the five cylinders standing
    // taller than the three boxes, so that the cylinders' draw call comes first.
    for (int i = 0; i < 8; ++i) {
        const bool box = i % 3 == 0;
        const int column = (i * 3) % 8;
        const Vec3 at(-4.9f + 1.4f * static_cast<float>(column),
                      (box ? 0.5f : 1.0f) + 0.1f * static_cast<float>(i), -3.0f);
        SceneNode* node = graph_.CreateNode("object");
        node->SetLocalPosition(at);
        node->Add<MeshLook>(box ? Renderer::kBox : Renderer::kCylinder).SetColor(0, kinds[i % 3]);
        placed.push_back({at, i % 3, box});
    }
    // A see-through blue box over an opaque red one.
    SceneNode* below = graph_.CreateNode("below");
    below->SetLocalPosition(Vec3(0.0f, 0.5f, 4.0f));
    below->SetLocalScale(Vec3(2.0f, 1.0f, 2.0f));
    below->Add<MeshLook>(Renderer::kBox).SetColor(0, Color(0.9f, 0.1f, 0.1f));
    SceneNode* glass = graph_.CreateNode("glass");
    glass->SetLocalPosition(Vec3(0.0f, 3.0f, 4.0f));
    glass->SetLocalScale(Vec3(3.0f, 0.5f, 3.0f));
    glass->Add<MeshLook>(Renderer::kBox).SetColor(0, Color(0.1f, 0.1f, 0.9f, 0.5f));

    renderer_.Render(graph_, 540, 960);
    const ScreenPixels pixels = Screenshot::Read(540, 960);
    const RenderCamera view =
        RenderCamera::FromNode(*camera_, CameraLens{50.0f, 0.3f, 200.0f}, 540.0f / 960.0f);
    const auto pixelOf = [&](const Vec3& world) {
        const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1.0f);
        const float x = (clip.x / clip.w * 0.5f + 0.5f) * 540.0f;
        const float y = (0.5f - clip.y / clip.w * 0.5f) * 960.0f;
        return At(pixels, static_cast<int>(x), static_cast<int>(y));
    };
    const auto dominant = [](const std::uint8_t* px, int channel) {
        for (int c = 0; c < 3; ++c) {
            if (c != channel && px[channel] <= px[c] + 40)
                return false;
        }
        return true;
    };
    for (const Placed& p : placed) {
        const Vec3 top = p.at + Vec3(0.0f, 0.5f, 0.0f);
        EXPECT_TRUE(dominant(pixelOf(top), p.channel)) << "object at x " << p.at.x;
        // The corners of the square the object stands in, on the side towards the view's
        // middle: a box covers both, a cylinder leaves the sky in one at least (its wall may
        // show in the other).
        const bool skyLeft = Near(pixelOf(top + Vec3(-0.4f, 0.0f, 0.4f)), kSky, 3);
        const bool skyRight = Near(pixelOf(top + Vec3(0.4f, 0.0f, 0.4f)), kSky, 3);
        EXPECT_EQ(skyLeft || skyRight, !p.box) << "object at x " << p.at.x;
    }
    const std::uint8_t* mixed = pixelOf(Vec3(0.0f, 3.25f, 4.0f));
    EXPECT_GT(mixed[0], 60);
    EXPECT_GT(mixed[2], 60);
}

// The slots of one object that all take one opaque colour are one draw call, yet each slot
// keeps its own vertex colours; slots in other colours, or see-through, are drawn apart.
TEST_F(RenderSmokeTest, SlotsOfOneOpaqueColourAreOneDrawAndKeepTheirVertexColours) {
    MeshBuilder builder;
    builder.AddBox(0, glm::translate(glm::mat4(1.0f), Vec3(-1.5f, 0.5f, 0.0f)));
    builder.AddBox(1, glm::translate(glm::mat4(1.0f), Vec3(1.5f, 0.5f, 0.0f)));
    SlottedMesh pair = builder.Build();
    pair.mesh.colors.assign(pair.mesh.positions.size(), Color(0.9f, 0.1f, 0.1f));
    for (std::uint32_t i = pair.slots[1].firstIndex; i < pair.mesh.indices.size(); ++i)
        pair.mesh.colors[pair.mesh.indices[i]] = Color(0.1f, 0.1f, 0.9f);
    renderer_.RegisterMesh("pair", pair);
    for (SceneNode* child : graph_.Root()->Children())
        child->SetActive(child == camera_);
    renderer_.SetSurface(nullptr, 0, Color());
    const Vec3 eye(0.0f, 20.0f, 0.0f);
    camera_->SetLocalPose(eye, Rotation::LookRotation(Vec3(0.0f, -1.0f, 0.0f), Vec3(0, 0, 1)));
    SceneNode* node = graph_.CreateNode("pair");
    MeshLook& look = node->Add<MeshLook>("pair", 2);
    const RenderCamera view =
        RenderCamera::FromNode(*camera_, CameraLens{50.0f, 0.3f, 200.0f}, 540.0f / 960.0f);

    const auto pixelAt = [&](const ScreenPixels& pixels, const Vec3& world) {
        const glm::vec4 clip = view.viewProjection * glm::vec4(world, 1.0f);
        return At(pixels, static_cast<int>((clip.x / clip.w * 0.5f + 0.5f) * 540.0f),
                  static_cast<int>((0.5f - clip.y / clip.w * 0.5f) * 960.0f));
    };

    // Opaque slots are one draw whatever their colours, each slot in its own; see-through
    // ones are a draw each.
    struct Case {
        Color first;
        Color second;
        std::uint32_t drawCalls;
    };
    const Case cases[] = {
        {Color(1.0f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f), 1},
        {Color(1.0f, 1.0f, 1.0f), Color(0.5f, 0.5f, 0.5f), 1},
        {Color(0.5f, 0.5f, 0.5f), Color(1.0f, 1.0f, 1.0f), 1},
        {Color(1.0f, 1.0f, 1.0f, 0.6f), Color(1.0f, 1.0f, 1.0f, 0.6f), 2},
    };
    int white[2][3] = {};
    for (const Case& c : cases) {
        look.SetColor(0, c.first);
        look.SetColor(1, c.second);
        renderer_.Render(graph_, 540, 960);
        EXPECT_EQ(renderer_.LastStats().meshDrawCalls, c.drawCalls);
        const ScreenPixels pixels = Screenshot::Read(540, 960);
        for (const int box : {0, 1}) {
            const std::uint8_t* px = pixelAt(pixels, Vec3(box == 0 ? -1.5f : 1.5f, 1.0f, 0.0f));
            const int shown = box == 0 ? 0 : 2;
            EXPECT_GT(px[shown], px[1] + 40) << "box " << box;
            EXPECT_GT(px[shown], px[2 - shown] + 40) << "box " << box;
            const Color tint = box == 0 ? c.first : c.second;
            for (int channel = 0; channel < 3; ++channel) {
                if (&c == &cases[0]) {
                    white[box][channel] = px[channel];
                } else if (tint.a >= 1.0f) {
                    EXPECT_NEAR(px[channel], white[box][channel] * tint.r, 2.0)
                        << "box " << box << " channel " << channel;
                }
            }
        }
    }

    // Two slots that share vertices are drawn apart when their colours differ, so that each
    // shared vertex takes the colour of the slot being drawn.
    SlottedMesh halves;
    halves.mesh.positions = {
        {-2.0f, 1.0f, -2.0f}, {2.0f, 1.0f, -2.0f}, {2.0f, 1.0f, 2.0f}, {-2.0f, 1.0f, 2.0f}};
    halves.mesh.normals.assign(4, Vec3(0.0f, 1.0f, 0.0f));
    halves.mesh.colors.assign(4, Color(1.0f, 1.0f, 1.0f));
    // Both windings of each triangle, so that one faces the camera whatever the culling.
    halves.mesh.indices = {0, 1, 2, 0, 2, 1, 0, 2, 3, 0, 3, 2};
    halves.slots = {{0, 6}, {6, 6}};
    renderer_.RegisterMesh("halves", halves);
    node->SetActive(false);
    MeshLook& halvesLook = graph_.CreateNode("halves")->Add<MeshLook>("halves", 2);
    halvesLook.SetColor(0, Color(0.9f, 0.1f, 0.1f));
    halvesLook.SetColor(1, Color(0.1f, 0.1f, 0.9f));
    renderer_.Render(graph_, 540, 960);
    EXPECT_EQ(renderer_.LastStats().meshDrawCalls, 2u);
    const ScreenPixels pixels = Screenshot::Read(540, 960);
    const std::uint8_t* red = pixelAt(pixels, Vec3(0.67f, 1.0f, -0.67f));
    const std::uint8_t* blue = pixelAt(pixels, Vec3(-0.67f, 1.0f, 0.67f));
    EXPECT_GT(red[0], red[2] + 100);
    EXPECT_GT(blue[2], blue[0] + 100);
}

// A ground registered as a backdrop gives the same picture as an ordinary ground: left out of
// the frame (the clear takes its lit colour) when it fills the view with nothing reaching
// below it, drawn when something reaches below it or when the view sees past its edge; and
// what lies wholly below a ground that fills the view is left out.
TEST_F(RenderSmokeTest, ABackdropGroundLooksLikeTheGroundItStandsFor) {
    struct Case {
        const char* name;
        float groundSize;
        bool crossing;
        // Mesh instances drawn with the backdrop; -1 not checked.
        int instances;
    };
    const Case cases[] = {
        {"fills the view", 400.0f, false, 1},
        {"something reaches below it", 400.0f, true, 3},
        {"the view sees past its edge", 6.0f, false, -1},
    };
    for (SceneNode* child : graph_.Root()->Children())
        child->SetActive(child == camera_ || child == hero_);
    renderer_.SetSurface(nullptr, 0, Color());
    SceneNode* deep = graph_.CreateNode("deep");
    deep->SetLocalPosition(Vec3(0.0f, -3.0f, 0.0f));
    deep->Add<MeshLook>(Renderer::kBox).SetColor(0, Color(0.1f, 0.9f, 0.1f));
    SceneNode* crossing = graph_.CreateNode("crossing");
    crossing->SetLocalPosition(Vec3(2.5f, 0.0f, 0.0f));
    crossing->Add<MeshLook>(Renderer::kBox).SetColor(0, Color(0.1f, 0.1f, 0.9f));
    SceneNode* ground = graph_.CreateNode("ground");
    MeshLook& look = ground->Add<MeshLook>("", 1);
    look.SetColor(0, Color(0.3f, 0.55f, 0.25f));

    for (const Case& c : cases) {
        MeshBuilder builder;
        builder.AddQuad(0, glm::scale(glm::mat4(1.0f), Vec3(c.groundSize, 1.0f, c.groundSize)));
        SlottedMesh plane = builder.Build();
        plane.mesh.colors.assign(plane.mesh.positions.size(), Color(0.9f, 0.95f, 1.0f));
        renderer_.RegisterMesh("plain ground", plane);
        renderer_.RegisterBackdrop("backdrop ground", plane);
        crossing->SetActive(c.crossing);
        std::vector<std::uint8_t> shots[2];
        const char* meshes[] = {"plain ground", "backdrop ground"};
        for (int i = 0; i < 2; ++i) {
            look.mesh = meshes[i];
            look.meshId = -1;
            renderer_.Render(graph_, 540, 960);
            shots[i] = Screenshot::Read(540, 960).rgba;
        }
        if (c.instances >= 0) {
            EXPECT_EQ(renderer_.LastStats().meshInstances, static_cast<std::uint32_t>(c.instances))
                << c.name;
        }
        int differing = 0;
        for (std::size_t i = 0; i < shots[0].size(); ++i)
            differing += std::abs(shots[0][i] - shots[1][i]) > 1 ? 1 : 0;
        EXPECT_EQ(differing, 0) << c.name;
        // The small ground leaves the sky at the top of the view.
        const std::uint8_t* top = &shots[1][(5 * 540 + 270) * 4];
        EXPECT_EQ(Near(top, kSky, 2), c.groundSize < 10.0f) << c.name;
    }
}

// The still objects are kept as a picture between frames; every frame must look as if drawn
// whole, whatever changed, and the picture serves only while the still objects and the view
// are as they were.
TEST_F(RenderSmokeTest, FramesCopyingTheStillPictureLookDrawnWhole) {
    Renderer whole;
    ASSERT_EQ(whole.Init(), "");
    whole.RegisterProceduralMeshes();
    // Still meshes are drawn first either way, so both pictures come from one order.
    for (const char* mesh : {Renderer::kCylinder, Renderer::kCone, Renderer::kSphere}) {
        renderer_.MarkStill(mesh);
        whole.MarkStill(mesh);
    }
    whole.Fonts().AddFont(kTestFont);
    whole.Fonts().AddFont(kBoldFont);
    whole.SetClearColor(kSky);
    whole.SetCamera(camera_, CameraLens{50.0f, 0.3f, 200.0f});
    whole.SetSurface(surface_.Mesh().get(), surface_.Revision(), Color(0.8f, 0.7f, 0.4f));
    whole.UseStillLayer(false);

    // Children of the root in the order BuildScene made them: camera, ground, hero, then the
    // props by rows of ten; these two stand in the middle of the view.
    const std::vector<SceneNode*>& nodes = graph_.Root()->Children();
    SceneNode* cone = nodes[3 + 72];
    SceneNode* sphere = nodes[3 + 73];
    ASSERT_EQ(cone->Get<MeshLook>()->mesh, Renderer::kCone);
    ASSERT_EQ(sphere->Get<MeshLook>()->mesh, Renderer::kSphere);
    struct Step {
        const char* what;
        std::function<void()> change;
        bool copied;
    };
    const Step steps[] = {
        {"the first frame", [] {}, false},
        {"nothing changed", [] {}, true},
        {"a moving object moved", [&] { hero_->SetLocalPosition(Vec3(1.0f, 0.75f, 1.0f)); }, true},
        {"a still object moved", [&] { cone->SetLocalPosition(Vec3(-5.0f, 0.5f, 3.0f)); }, false},
        {"a still object recoloured",
         [&] { sphere->Get<MeshLook>()->SetColor(0, Color(0.9f, 0.2f, 0.9f)); }, false},
        {"a still object hidden", [&] { sphere->SetActive(false); }, false},
        {"a still object shown again", [&] { sphere->SetActive(true); }, false},
        {"a still look hidden by its flag", [&] { cone->Get<MeshLook>()->SetShown(false); }, false},
        {"a still look shown again", [&] { cone->Get<MeshLook>()->SetShown(true); }, false},
        {"a still object added",
         [&] {
             SceneNode* added = graph_.CreateNode("added");
             added->SetLocalPosition(Vec3(2.0f, 0.5f, 2.0f));
             added->Add<MeshLook>(Renderer::kCylinder).SetColor(0, Color(0.2f, 0.4f, 0.9f));
         },
         false},
        {"a still object removed",
         [&] {
             graph_.Destroy(graph_.Root()->Children().back());
             graph_.FreeDestroyed();
         },
         false},
        {"a still object moved under a moving one, which moved",
         [&] {
             sphere->SetParent(hero_);
             renderer_.Render(graph_, 540, 960);
             renderer_.Render(graph_, 540, 960);
             hero_->SetLocalPosition(Vec3(-1.0f, 0.75f, 0.0f));
         },
         false},
        {"the camera moved",
         [&] {
             const Vec3 eye(1.0f, 15.0f, -12.0f);
             camera_->SetLocalPose(eye, Rotation::LookRotation(Vec3(0.0f) - eye));
         },
         false},
        {"the light changed",
         [&] {
             SceneLight light;
             light.towardsLight = Vec3(-0.3f, 0.9f, 0.2f);
             renderer_.SetLight(light);
             whole.SetLight(light);
         },
         false},
        {"a still object moved while the picture was off",
         [&] {
             renderer_.UseStillLayer(false);
             cone->SetLocalPosition(Vec3(-4.0f, 0.5f, 2.0f));
             renderer_.Render(graph_, 540, 960);
             renderer_.UseStillLayer(true);
         },
         true},
        {"the surface rebuilt",
         [&] {
             const Vec3 ring[] = {{-5, 0.02f, -6}, {7, 0.02f, -6}, {6, 0.02f, 6}, {-6, 0.02f, 5}};
             surface_.SetPointsAndRebuild(ring);
             renderer_.SetSurface(surface_.Mesh().get(), surface_.Revision(),
                                  Color(0.8f, 0.7f, 0.4f));
             whole.SetSurface(surface_.Mesh().get(), surface_.Revision(), Color(0.8f, 0.7f, 0.4f));
         },
         false},
    };
    // The pixels that differ by more than the one step two colour formats may round apart.
    // The picture's depth buffer is the driver's own, which may settle a tie in depth (two
    // surfaces on one plane) the other way: a few such pixels are allowed, a missed change
    // shows as hundreds.
    const auto differing = [](const std::vector<std::uint8_t>& a,
                              const std::vector<std::uint8_t>& b) {
        int count = 0;
        for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
            bool apart = false;
            for (std::size_t c = 0; c < 3; ++c)
                apart = apart || std::abs(a[i + c] - b[i + c]) > 1;
            count += apart ? 1 : 0;
        }
        return count;
    };
    const int kTies = 16;
    for (const Step& step : steps) {
        step.change();
        // The frame of the change; one after it with nothing changed, which draws the picture;
        // and one that copies it without visiting the still objects.
        const bool copied[] = {step.copied, true, true};
        for (int frame = 0; frame < 3; ++frame) {
            renderer_.Render(graph_, 540, 960);
            const std::vector<std::uint8_t> layered = Screenshot::Read(540, 960).rgba;
            EXPECT_EQ(renderer_.LastStats().stillCopied, copied[frame]) << step.what << frame;
            if (frame > 0) {
                EXPECT_EQ(renderer_.LastStats().stillQueued, frame == 1 && !step.copied)
                    << step.what << frame;
            }
            whole.Render(graph_, 540, 960);
            EXPECT_FALSE(whole.LastStats().stillCopied) << step.what;
            EXPECT_LE(differing(layered, Screenshot::Read(540, 960).rgba), kTies)
                << step.what << frame;
        }
    }
}

// Drawn whole, the display's opaque panel goes first, then the moving objects near to far,
// then the still ground under them, so that with the ground filling the view every pixel is
// shaded once by something opaque. The picture is that of a frame copying the still picture,
// which has the ground drawn first and the moving objects over it, where their feet meet the
// ground too.
TEST_F(RenderSmokeTest, AFrameDrawnWholeShadesEachPixelOnceAndLooksAsDrawnInTurn) {
    // The display drawn straight in both frames: its picture's colours, premultiplied, may round
    // a step apart from the straight drawing at a see-through edge.
    renderer_.UseHudLayer(false);
    for (SceneNode* child : graph_.Root()->Children())
        child->SetActive(child == camera_);
    renderer_.SetSurface(nullptr, 0, Color());
    renderer_.RegisterMesh("field", ProceduralMeshes::Quad());
    renderer_.MarkStill("field");
    SceneNode* field = graph_.CreateNode("field");
    field->SetLocalScale(Vec3(400.0f, 1.0f, 400.0f));
    field->Add<MeshLook>("field").SetColor(0, Color(0.3f, 0.55f, 0.25f));
    // Zombies standing on the ground, every other one partly behind the one before it.
    for (int i = 0; i < 6; ++i) {
        SceneNode* zombie = graph_.CreateNode("zombie");
        zombie->SetLocalPosition(Vec3(-3.0f + 1.2f * i, 0.5f, i % 2 == 0 ? -2.0f : -1.2f));
        zombie->Add<MeshLook>(Renderer::kBox).SetColor(0, Color(0.4f + 0.1f * i, 0.7f, 0.2f));
    }
    const auto frame = [&] {
        renderer_.Overlay().FillRect({20, 20}, {500, 90}, kPanel, 18.0f);
        renderer_.Overlay().FillRect({120, 820}, {300, 110}, Color(0.2f, 0.7f, 0.3f, 0.9f), 30.0f);
        renderer_.Render(graph_, 540, 960);
    };
    for (int i = 0; i < 3; ++i)
        frame();
    ASSERT_TRUE(renderer_.LastStats().stillCopied);
    const std::vector<std::uint8_t> inTurn = Screenshot::Read(540, 960).rgba;
    renderer_.UseStillLayer(false);
    frame();
    ASSERT_FALSE(renderer_.LastStats().stillCopied);
    const std::vector<std::uint8_t> whole = Screenshot::Read(540, 960).rgba;
    std::size_t differing = 0;
    for (std::size_t i = 0; i + 3 < whole.size(); i += 4)
        differing += std::equal(&whole[i], &whole[i + 3], &inTurn[i]) ? 0 : 1;
    EXPECT_EQ(differing, 0u);

    renderer_.CountFragments(true);
    frame();
    renderer_.CountFragments(false);
    double opaque = 0.0;
    for (const FrameWork& part : renderer_.LastStats().work)
        opaque += part.fragmentScreens - part.blendedScreens;
    const double pixel = 1.0 / (540.0 * 960.0);
    EXPECT_NEAR(opaque, 1.0, 0.5 * pixel);
    // The zombies hide some of the ground from a shaded pixel, the panel more.
    const FrameWork& still = renderer_.LastStats().work[static_cast<int>(FramePart::Still)];
    EXPECT_LT(still.fragmentScreens, 1.0 - (500.0 - 2.0 * 18.5) * 89.0 * pixel);
}

TEST_F(RenderSmokeTest, LooksComeAndGoWithTheirNodesAndTheirComponents) {
    Frame();
    const std::uint32_t before = renderer_.LastStats().meshInstances;
    const std::uint32_t quadsBefore = renderer_.LastStats().worldQuads;
    SceneNode* parent = graph_.CreateNode("parent");
    parent->SetLocalPosition(Vec3(0.0f, 0.5f, -2.0f));
    SceneNode* child = graph_.CreateNode("child", parent);
    Frame();
    EXPECT_EQ(renderer_.LastStats().meshInstances, before) << "a node without a look";
    child->Add<MeshLook>(Renderer::kBox).SetColor(0, kHero);
    child->Add<PictureLook>("").color = Color(0.2f, 0.4f, 1.0f);
    Frame();
    EXPECT_EQ(renderer_.LastStats().meshInstances, before + 1) << "a look added";
    EXPECT_EQ(renderer_.LastStats().worldQuads, quadsBefore + 1);
    parent->SetActive(false);
    Frame();
    EXPECT_EQ(renderer_.LastStats().meshInstances, before) << "hidden by its parent";
    EXPECT_EQ(renderer_.LastStats().worldQuads, quadsBefore);
    parent->SetActive(true);
    child->Get<MeshLook>()->SetShown(false);
    Frame();
    EXPECT_EQ(renderer_.LastStats().meshInstances, before) << "its mesh not shown";
    child->Get<MeshLook>()->SetShown(true);
    child->Remove<MeshLook>();
    Frame();
    EXPECT_EQ(renderer_.LastStats().meshInstances, before) << "its look removed";
    EXPECT_EQ(renderer_.LastStats().worldQuads, quadsBefore + 1);
    graph_.Destroy(parent);
    Frame();
    EXPECT_EQ(renderer_.LastStats().worldQuads, quadsBefore) << "destroyed, not yet freed";
    graph_.FreeDestroyed();
    Frame();
    EXPECT_EQ(renderer_.LastStats().worldQuads, quadsBefore) << "freed";
}

TEST_F(RenderSmokeTest, TheFrameIsCountedByPartAndNoBindRepeatsWhatIsBound) {
    // The display drawn straight onto every frame, as its picture's first frames draw it.
    renderer_.UseHudLayer(false);
    for (int i = 0; i < 3; ++i)
        Frame();
    const RenderStats stats = renderer_.LastStats();
    ASSERT_TRUE(stats.stillCopied) << "the territory surface is still";
    const FrameWork& scene = stats.work[static_cast<int>(FramePart::Scene)];
    const FrameWork& still = stats.work[static_cast<int>(FramePart::Still)];
    const FrameWork& hud = stats.work[static_cast<int>(FramePart::Hud)];
    EXPECT_EQ(scene.draws, stats.meshDrawCalls + 3u) << "the meshes, pictures, particles, texts";
    EXPECT_EQ(still.draws, 0u);
    EXPECT_EQ(still.copies, 1u);
    // The panels, their texts, and the opaque insides of the first panel.
    EXPECT_EQ(hud.draws, 3u);
    // The mesh program and three quad fills (flat picture, dot, text), then the display's
    // flat, rounded and text fills.
    EXPECT_EQ(scene.programBinds, 4u);
    EXPECT_EQ(hud.programBinds, 3u);
    EXPECT_EQ(scene.textureBinds + hud.textureBinds, 1u) << "the font atlas only";
    EXPECT_GT(scene.triangles, 1000u);
    EXPECT_LT(scene.fragmentScreens, 0.0) << "counted only in a counting frame";

    // A counting frame: the screen is left as it was, and the display's panels count as
    // their areas.
    const std::vector<std::uint8_t> shown = Screenshot::Read(540, 960).rgba;
    renderer_.CountFragments(true);
    Frame();
    renderer_.CountFragments(false);
    EXPECT_EQ(Screenshot::Read(540, 960).rgba, shown);
    const RenderStats counted = renderer_.LastStats();
    EXPECT_FALSE(counted.stillCopied);
    const double screen = 540.0 * 960.0;
    const FrameWork& countedHud = counted.work[static_cast<int>(FramePart::Hud)];
    // Each panel is its size and a pixel of smoothed edge round it; the opaque panel's inside,
    // more than half a pixel in from its edges and, at its corners, more than its radius too,
    // is not blended.
    const double panels = 502.0 * 92.0 + 302.0 * 112.0;
    const double inside = (500.0 - 2.0 * 18.5) * (90.0 - 1.0) + 2.0 * 18.0 * (90.0 - 2.0 * 18.5);
    EXPECT_GT(countedHud.fragmentScreens, panels / screen);
    EXPECT_LT(countedHud.fragmentScreens, panels / screen + 0.1) << "the glyphs";
    EXPECT_NEAR(countedHud.fragmentScreens - countedHud.blendedScreens, inside / screen,
                1000.0 / screen);
    const FrameWork& countedStill = counted.work[static_cast<int>(FramePart::Still)];
    // The ground and the surface, less what the props and the panel hide from shading.
    EXPECT_GT(countedStill.fragmentScreens, 0.4) << "the ground and the surface";
    EXPECT_EQ(countedStill.blendedScreens, 0.0);
    EXPECT_GT(counted.work[static_cast<int>(FramePart::Scene)].fragmentScreens, 0.01);

    // The next frame is drawn as before the counting one.
    Frame();
    EXPECT_TRUE(renderer_.LastStats().stillCopied);
}

TEST_F(RenderSmokeTest, UnchangedPanelsAreCopiedFromThePictureAndLookDrawnStraight) {
    Renderer direct;
    ASSERT_EQ(direct.Init(), "");
    direct.RegisterProceduralMeshes();
    direct.Fonts().AddFont(kTestFont);
    direct.Fonts().AddFont(kBoldFont);
    direct.SetClearColor(kSky);
    direct.SetCamera(camera_, CameraLens{50.0f, 0.3f, 200.0f});
    direct.SetSurface(surface_.Mesh().get(), surface_.Revision(), Color(0.8f, 0.7f, 0.4f));
    direct.UseHudLayer(false);
    // A panel with a number, a see-through panel with a label, and a marker that moves every
    // frame unless stopped.
    std::string gold = "Gold 120";
    float markerX = 200.0f;
    float markerStep = 5.0f;
    bool square = false;
    Int2 size{540, 960};
    const auto paint = [&](Overlay2D& overlay) {
        overlay.FillRect({20, 20}, {500, 90}, kPanel, 18.0f);
        overlay.Text({40, 65}, gold,
                     {bold_, 40.0f, Color(1, 0.85f, 0.2f), HAlign::Left, VAlign::Middle});
        overlay.Text({500, 65}, "1/5", {regular_, 32.0f, Color(), HAlign::Right, VAlign::Middle});
        overlay.FillRect({120, 820}, {300, 110}, Color(0.2f, 0.7f, 0.3f, 0.9f), 30.0f);
        overlay.Text({270, 875}, "DRIVE", {bold_, 44.0f, Color(), HAlign::Center, VAlign::Middle});
        overlay.FillRect({markerX, 400.5f}, {40.5f, 40}, Color(1, 0.5f, 0, 0.8f), 8.0f);
        if (square)
            overlay.FillRect({360, 850}, {40, 40}, kHero, 8.0f);
    };
    // Pixels more than the one step apart that a colour premultiplied in the picture may
    // round to.
    const auto apart = [](const ScreenPixels& a, const ScreenPixels& b) {
        int count = 0;
        for (std::size_t i = 0; i + 3 < a.rgba.size(); i += 4) {
            bool differs = false;
            for (std::size_t c = 0; c < 3; ++c)
                differs = differs || std::abs(a.rgba[i + c] - b.rgba[i + c]) > 1;
            count += differs ? 1 : 0;
        }
        return count;
    };
    const auto frame = [&](bool withDisplay) {
        markerX += markerStep;
        if (withDisplay)
            paint(renderer_.Overlay());
        renderer_.Render(graph_, size.x, size.y);
        const ScreenPixels layered = Screenshot::Read(size.x, size.y);
        if (withDisplay)
            paint(direct.Overlay());
        direct.Render(graph_, size.x, size.y);
        return apart(layered, Screenshot::Read(size.x, size.y));
    };
    // The first frame of each is drawn whole, its display's opaque panels before the scene
    // and the rest straight after it, as every frame drawn whole draws it: the display's
    // picture serves the frames that copy the still objects' picture.
    EXPECT_EQ(frame(true), 0);
    EXPECT_FALSE(renderer_.LastStats().stillCopied);
    EXPECT_EQ(renderer_.LastStats().hudPicture.direct, 0u);
    // Groups drawn into the picture, copied from it and drawn straight, frame by frame; none
    // of them in a frame drawn whole (a new size is a new view for the still objects).
    struct Expected {
        std::uint32_t drawnIn, copied, direct;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
        Expected frames[3];
    };
    const Step steps[] = {
        {"the first frames", [] {}, {{0, 0, 3}, {2, 0, 1}, {0, 2, 1}}},
        {"nothing changed", [] {}, {{0, 2, 1}, {0, 2, 1}, {0, 2, 1}}},
        {"a number changed", [&] { gold = "Gold 102"; }, {{0, 1, 2}, {1, 1, 1}, {0, 2, 1}}},
        {"the marker stopped", [&] { markerStep = 0.0f; }, {{1, 2, 0}, {0, 3, 0}, {0, 3, 0}}},
        {"the marker moved on", [&] { markerStep = 5.0f; }, {{0, 2, 1}, {0, 2, 1}, {0, 2, 1}}},
        {"a square was put on the panel below",
         [&] {
             square = true;
             markerStep = 0.0f;
         },
         {{1, 1, 1}, {1, 2, 0}, {0, 3, 0}}},
        {"a frame without a display between",
         [&] { frame(false); },
         {{0, 3, 0}, {0, 3, 0}, {0, 3, 0}}},
        {"a font was added to the atlas",
         [&] {
             ASSERT_GE(renderer_.Fonts().AddFont(kTestFont).font, 0);
             ASSERT_GE(direct.Fonts().AddFont(kTestFont).font, 0);
         },
         {{3, 0, 0}, {0, 3, 0}, {0, 3, 0}}},
        {"the picture was turned off for a frame",
         [&] {
             renderer_.UseHudLayer(false);
             frame(true);
             renderer_.UseHudLayer(true);
         },
         {{3, 0, 0}, {0, 3, 0}, {0, 3, 0}}},
        {"the framebuffer's size changed",
         [&] {
             size = {540, 900};
         },
         {{0, 0, 0}, {2, 0, 1}, {1, 2, 0}}},
    };
    for (const Step& step : steps) {
        step.change();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(frame(true), 0) << step.what << ", frame " << i;
            const HudPictureStats& got = renderer_.LastStats().hudPicture;
            const Expected& want = step.frames[i];
            EXPECT_EQ(got.drawnIn, want.drawnIn) << step.what << ", frame " << i;
            EXPECT_EQ(got.copied, want.copied) << step.what << ", frame " << i;
            EXPECT_EQ(got.direct, want.direct) << step.what << ", frame " << i;
        }
    }
    EXPECT_EQ(frame(true), 0);
    // Copying only, the display is one draw of two triangles a group, and a counting frame
    // counts those rectangles' pixels, all of them blended, and leaves the screen as it was.
    // A counting frame draws the scene whole, so it is counted without one.
    const FrameWork& copying = renderer_.LastStats().work[static_cast<int>(FramePart::Hud)];
    EXPECT_EQ(copying.draws, 1u);
    EXPECT_EQ(copying.triangles, 6u);
    EXPECT_EQ(copying.programBinds, 1u);
    const ScreenPixels shown = Screenshot::Read(size.x, size.y);
    renderer_.SetCamera(nullptr, CameraLens{50.0f, 0.3f, 200.0f});
    renderer_.CountFragments(true);
    paint(renderer_.Overlay());
    renderer_.Render(graph_, size.x, size.y);
    renderer_.CountFragments(false);
    EXPECT_EQ(Screenshot::Read(size.x, size.y).rgba, shown.rgba);
    const FrameWork& counted = renderer_.LastStats().work[static_cast<int>(FramePart::Hud)];
    // The panels with their smoothed edges, the one below cut off by the frame's foot (the
    // square on it lies inside its rectangle), and the marker's rectangle rounded out to whole
    // pixels.
    const double rectangles = 502.0 * 92.0 + 302.0 * (900.0 - 819.0) + 43.0 * 43.0;
    const double screen = static_cast<double>(size.x) * size.y;
    EXPECT_NEAR(counted.fragmentScreens, rectangles / screen, 1.0 / screen);
    EXPECT_NEAR(counted.blendedScreens, rectangles / screen, 1.0 / screen);
    EXPECT_EQ(renderer_.LastStats().hudPicture.copied, 3u);
}

}  // namespace
}  // namespace rr
