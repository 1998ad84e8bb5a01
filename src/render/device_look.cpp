#include "render/device_look.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace render {
namespace {

struct Rgb {
  float r, g, b;
};

// The dot's radius, as a share of the pitch: the dots are parted by 44 % of the pitch,
// which the glow fills for all but a dark line. Below 8 pixels the glow fills it all.
constexpr float kDotRadius = 0.28f;
constexpr Rgb kLitCore{255, 255, 255};
constexpr Rgb kLitRim{228, 236, 255};
constexpr Rgb kGlow{150, 180, 255};
constexpr float kGlowStrength = 0.6f;
constexpr Rgb kDarkDot{36, 36, 40};
// Each pixel is the mean of a 4 x 4 grid of samples, so the dot's edge is smooth.
constexpr int kSamples = 4;

Rgb mix(const Rgb& a, const Rgb& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The colour of one point at distance `r` from the centre, in pitches. The glow fades to
// nothing at half a pitch, where the next LED's square begins.
Rgb lookAt(float r, bool lit) {
  if (r <= kDotRadius) return lit ? mix(kLitCore, kLitRim, r / kDotRadius) : kDarkDot;
  if (!lit || r >= 0.5f) return {0, 0, 0};
  const float fade = 1 - (r - kDotRadius) / (0.5f - kDotRadius);
  const float strength = kGlowStrength * fade * fade;
  return {kGlow.r * strength, kGlow.g * strength, kGlow.b * strength};
}

QImage renderLed(int pitch, bool lit) {
  QImage image(pitch, pitch, QImage::Format_RGB32);
  const float centre = pitch / 2.0f;
  for (int y = 0; y < pitch; ++y) {
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < pitch; ++x) {
      Rgb sum{0, 0, 0};
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const float dx = x + (sx + 0.5f) / kSamples - centre;
          const float dy = y + (sy + 0.5f) / kSamples - centre;
          const Rgb c = lookAt(std::sqrt(dx * dx + dy * dy) / pitch, lit);
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
        }
      }
      constexpr float kCount = kSamples * kSamples;
      out[x] = qRgb(static_cast<int>(std::lround(sum.r / kCount)),
                    static_cast<int>(std::lround(sum.g / kCount)),
                    static_cast<int>(std::lround(sum.b / kCount)));
    }
  }
  return image;
}

}  // namespace

QSize deviceLookSize(int pitch) {
  pitch = std::clamp(pitch, kMinDeviceLookPitch, kMaxDeviceLookPitch);
  return {(model::kColumns + 2) * pitch, (model::kRows + 2) * pitch};
}

DeviceLook::DeviceLook(int pitch)
    : pitch_(std::clamp(pitch, kMinDeviceLookPitch, kMaxDeviceLookPitch)),
      lit_(renderLed(pitch_, true)),
      dark_(renderLed(pitch_, false)) {}

QRect DeviceLook::ledRect(model::LedNumber n) const {
  return {(model::columnOf(n) + 1) * pitch_, (model::rowOf(n) + 1) * pitch_, pitch_, pitch_};
}

QPoint DeviceLook::ledCentre(model::LedNumber n) const {
  return ledRect(n).topLeft() + QPoint(pitch_ / 2, pitch_ / 2);
}

QImage DeviceLook::draw(const model::LedGrid& grid) const {
  QImage image(size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  const auto rowBytes = static_cast<std::size_t>(pitch_) * sizeof(QRgb);
  // Plain row copies: the squares never overlap, so there is nothing to blend.
  for (model::LedNumber n = 0; n < model::kLedCount; ++n) {
    const QImage& led = grid[n] ? lit_ : dark_;
    const QRect rect = ledRect(n);
    for (int y = 0; y < pitch_; ++y) {
      auto* to = reinterpret_cast<QRgb*>(image.scanLine(rect.top() + y)) + rect.left();
      std::memcpy(to, led.constScanLine(y), rowBytes);
    }
  }
  return image;
}

}  // namespace render
