#include "ui/OffscreenEnemyArrows.h"

#include <algorithm>
#include <cmath>

#include "enemies/IEnemy.h"
#include "platform/SceneNode.h"

namespace rr {

namespace {

// Right, down-right, down, down-left, left, up-left, up, up-right, as the screen's y runs down.
const char* const kGlyphs[OffscreenEnemyArrows::kDirections] = {
    "\u2192", "\u2198", "\u2193", "\u2199", "\u2190", "\u2196", "\u2191", "\u2197"};

// A zombie's chest, which is what the player looks for.
constexpr float kAimHeight = 0.6f;

}  // namespace

void OffscreenEnemyArrows::Init(IUiCanvas& canvas, const IEnemyController& enemies,
                                const IWorldToScreen& camera, const IHudView& view,
                                IUpdateStreams& streams) {
    canvas_ = &canvas;
    enemies_ = &enemies;
    camera_ = &camera;
    view_ = &view;
    for (int i = 0; i < kDirections; ++i) {
        if (arrows[i].text)
            arrows[i].text->SetText(kGlyphs[i]);
        if (arrows[i].panel)
            arrows[i].panel->SetActive(false);
    }
    update_ = streams.Subscribe(UpdateStream::Late, [this] { Update(); });
}

int OffscreenEnemyArrows::DirectionOf(const Vec2& from, const Vec2& to) {
    const Vec2 d = to - from;
    const float turn = std::atan2(d.y, d.x) / (2.0f * 3.14159265f);
    const int eighth = static_cast<int>(std::lround(turn * kDirections));
    return ((eighth % kDirections) + kDirections) % kDirections;
}

void OffscreenEnemyArrows::Update() {
    if (!enemies_)
        return;
    const UiScreenRect view = view_->FieldView();
    const Vec2 centre = view.Center();
    std::array<int, kDirections> counts{};
    std::array<Vec2, kDirections> towards{};
    // The zombies go to the camera a batch at a time, in their order, without a buffer on the
    // heap.
    constexpr std::size_t kBatch = 64;
    std::array<Vec3, kBatch> world;
    std::array<ScreenPoint, kBatch> screen;
    const std::vector<IEnemy*>& enemies = enemies_->enemies();
    std::size_t next = 0;
    while (next < enemies.size()) {
        std::size_t n = 0;
        for (; next < enemies.size() && n < kBatch; ++next) {
            const IEnemy* enemy = enemies[next];
            if (!enemy || enemy->IsDead() || !enemy->transform())
                continue;
            world[n++] = enemy->transform()->WorldPosition() + Vec3(0.0f, kAimHeight, 0.0f);
        }
        camera_->ToScreen(std::span<const Vec3>(world.data(), n),
                          std::span<ScreenPoint>(screen.data(), n));
        for (std::size_t i = 0; i < n; ++i) {
            const ScreenPoint& p = screen[i];
            if (p.inFront && view.Contains(p.at))
                continue;
            // Behind the camera the image is mirrored through the centre.
            const Vec2 direction = p.inFront ? p.at - centre : centre - p.at;
            const int d = DirectionOf(Vec2(0.0f), direction);
            ++counts[d];
            towards[d] += direction;
        }
    }
    const float scale = canvas_->CanvasScale();
    const float half = 0.5f * size * scale;
    const Vec2 reach = view.Size() * 0.5f - Vec2(half);
    for (int d = 0; d < kDirections; ++d) {
        Arrow& arrow = arrows[d];
        if (!arrow.panel)
            continue;
        arrow.panel->SetActive(counts[d] > 0);
        if (counts[d] == 0 || reach.x <= 0.0f || reach.y <= 0.0f)
            continue;
        // On the edge of the view inset by half an arrow, along the zombies' mean direction.
        const float angle = 2.0f * 3.14159265f * static_cast<float>(d) / kDirections;
        Vec2 dir = glm::length(towards[d]) > 0.0f ? glm::normalize(towards[d])
                                                  : Vec2(std::cos(angle), std::sin(angle));
        const float tx = std::abs(dir.x) > 1e-6f ? reach.x / std::abs(dir.x) : 1e30f;
        const float ty = std::abs(dir.y) > 1e-6f ? reach.y / std::abs(dir.y) : 1e30f;
        const Vec2 at = centre + dir * std::min(tx, ty);
        // The root's offsets are reference pixels from the screen's top left.
        arrow.panel->SetRect(UiRect::At(Vec2(0.0f), at / scale, Vec2(size), Vec2(0.5f, 0.5f)));
    }
}

}  // namespace rr
