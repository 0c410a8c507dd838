#include "app/CameraFraming.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/Rotation.h"

namespace rr {

namespace {

// The nearest a corner of the framed ground may come to the camera's eye plane.
constexpr float kNearest = 0.5f;
constexpr int kSearchSteps = 60;

// One axis of the fit: for every corner its offset across that axis (r) and its depth (z), both
// from the camera's base position; the camera moves by `shift` across the axis.
struct Axis {
    std::array<float, 4> r{};
    std::array<float, 4> z{};

    // The corners' screen coordinates, as a share of the half view's tangent, for a shift.
    float Most(float shift) const {
        float m = -1e30f;
        for (std::size_t i = 0; i < r.size(); ++i)
            m = std::max(m, (r[i] - shift) / z[i]);
        return m;
    }
    float Least(float shift) const {
        float m = 1e30f;
        for (std::size_t i = 0; i < r.size(); ++i)
            m = std::min(m, (r[i] - shift) / z[i]);
        return m;
    }
    // Whether some shift puts every corner between lo and hi.
    bool Fits(float lo, float hi) const {
        float from = -1e30f;
        float to = 1e30f;
        for (std::size_t i = 0; i < r.size(); ++i) {
            from = std::max(from, r[i] - hi * z[i]);
            to = std::min(to, r[i] - lo * z[i]);
        }
        return from <= to;
    }
    // The shift that leaves as much room on both sides, found by halving: the margin on the
    // high side grows with the shift, the one on the low side shrinks.
    float Centred(float lo, float hi) const {
        float a = -1e4f;
        float b = 1e4f;
        for (int step = 0; step < kSearchSteps; ++step) {
            const float mid = 0.5f * (a + b);
            if ((hi - Most(mid)) < (Least(mid) - lo))
                a = mid;
            else
                b = mid;
        }
        return 0.5f * (a + b);
    }
};

}  // namespace

CameraFraming::CameraFraming(const Vec3& toCamera, float verticalFieldOfView) {
    const float length = glm::length(toCamera);
    back_ = length > 0.0f ? toCamera / length : Vec3(0.0f, 1.0f, 0.0f);
    const Quat look = Rotation::LookRotation(-back_);
    right_ = Rotation::Rotate(look, Vec3(1.0f, 0.0f, 0.0f));
    up_ = Rotation::Rotate(look, Vec3(0.0f, 1.0f, 0.0f));
    forward_ = Rotation::Rotate(look, Vec3(0.0f, 0.0f, 1.0f));
    tanHalf_ = std::tan(glm::radians(std::clamp(verticalFieldOfView, 1.0f, 170.0f)) * 0.5f);
}

CameraPlacement CameraFraming::Frame(const GroundRect& rect, const Vec2& screenSize,
                                     const UiScreenRect& view) const {
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    // The view's edges as tangents of the camera's angles: x across, y upwards.
    const float left = (2.0f * view.min.x / screenSize.x - 1.0f) * tanHalf_ * aspect;
    const float right = (2.0f * view.max.x / screenSize.x - 1.0f) * tanHalf_ * aspect;
    const float bottom = (1.0f - 2.0f * view.max.y / screenSize.y) * tanHalf_;
    const float top = (1.0f - 2.0f * view.min.y / screenSize.y) * tanHalf_;

    const std::array<Vec3, 4> corners{
        Vec3(rect.minX, 0.0f, rect.minZ), Vec3(rect.maxX, 0.0f, rect.minZ),
        Vec3(rect.minX, 0.0f, rect.maxZ), Vec3(rect.maxX, 0.0f, rect.maxZ)};
    const Vec3 centre((rect.minX + rect.maxX) * 0.5f, 0.0f, (rect.minZ + rect.maxZ) * 0.5f);
    // The camera stands at centre + back * distance, shifted across and up; the distance is
    // searched, the shifts follow from it.
    auto axesAt = [&](float distance, Axis& across, Axis& upwards) {
        const Vec3 base = centre + back_ * distance;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Vec3 v = corners[i] - base;
            const float depth = glm::dot(forward_, v);
            across.r[i] = glm::dot(right_, v);
            upwards.r[i] = glm::dot(up_, v);
            across.z[i] = depth;
            upwards.z[i] = depth;
        }
    };
    auto fits = [&](float distance) {
        Axis across, upwards;
        axesAt(distance, across, upwards);
        for (float z : across.z) {
            if (z < kNearest)
                return false;
        }
        return across.Fits(left, right) && upwards.Fits(bottom, top);
    };
    float nearD = 0.0f;
    float farD = 1.0f;
    while (!fits(farD) && farD < 1e5f)
        farD *= 2.0f;
    for (int step = 0; step < kSearchSteps; ++step) {
        const float mid = 0.5f * (nearD + farD);
        if (fits(mid))
            farD = mid;
        else
            nearD = mid;
    }
    Axis across, upwards;
    axesAt(farD, across, upwards);
    const Vec3 eye = centre + back_ * farD + right_ * across.Centred(left, right) +
                     up_ * upwards.Centred(bottom, top);
    // Back from the eye to the ground along the camera's centre line.
    CameraPlacement placement;
    placement.distance = forward_.y < 0.0f ? eye.y / -forward_.y : farD;
    placement.lookPoint = eye + forward_ * placement.distance;
    placement.lookPoint.y = 0.0f;
    return placement;
}

CameraPlacement CameraFraming::Centre(const Vec3& groundPoint, float distance,
                                      const Vec2& screenSize, const UiScreenRect& view) const {
    // The ground point under the view's centre, seen from a camera over the origin.
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const Vec2 centre = view.Center();
    const float x = (2.0f * centre.x / screenSize.x - 1.0f) * tanHalf_ * aspect;
    const float y = (1.0f - 2.0f * centre.y / screenSize.y) * tanHalf_;
    const Vec3 ray = forward_ + right_ * x + up_ * y;
    const Vec3 eye = back_ * distance;
    Vec3 under(0.0f);
    if (ray.y < 0.0f)
        under = eye + ray * (eye.y / -ray.y);
    under.y = 0.0f;
    return {Vec3(groundPoint.x, 0.0f, groundPoint.z) - under, distance};
}

bool CameraFraming::InFront(const Vec3& eye, const Vec3& point) const {
    return glm::dot(forward_, point - eye) > 0.0f;
}

Vec2 CameraFraming::Project(const Vec3& eye, const Vec3& point, const Vec2& screenSize) const {
    const Vec3 v = point - eye;
    const float depth = std::max(std::abs(glm::dot(forward_, v)), 1e-6f);
    const float aspect = screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
    const float x = glm::dot(right_, v) / (depth * tanHalf_ * aspect);
    const float y = glm::dot(up_, v) / (depth * tanHalf_);
    return Vec2((x + 1.0f) * 0.5f * screenSize.x, (1.0f - y) * 0.5f * screenSize.y);
}

}  // namespace rr
