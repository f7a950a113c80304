/*
 * Turns a picture into textured quads in screen pixels. Draw settles the colour and the filled
 * amount, then picks one of three routes: a fan of triangles for a partial radial fill, nine
 * slices for a bordered sprite or rounded plain colour, or a single quad. A partial linear fill
 * changes only the clip, so it works with either of the last two routes. Rounded corners share one
 * disc texture, built on first use.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/render/OverlayBatch.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

constexpr float kPi = 3.14159265f;
constexpr int kDiscSize = 128;

// A white disc with a soft edge; nine-sliced, its quarters are the corners of a rounded rectangle.
const Sprite& RoundedCorners() {
  static const Sprite sprite = [] {
    auto texture = std::make_shared<Texture>(kDiscSize, kDiscSize);
    texture->name = "UI rounded corners";
    const float radius = kDiscSize * 0.5f;
    for (int y = 0; y < kDiscSize; ++y) {
      for (int x = 0; x < kDiscSize; ++x) {
        const float distance = glm::length(vec2(x + 0.5f, y + 0.5f) - vec2(radius));
        // Distances run from texel centres and the edge fades over one texel: with a radius of 64,
        // a distance of 63 is opaque, 63.5 is half covered and 64 is clear.
        const float alpha = std::clamp(radius - distance, 0.0f, 1.0f);
        texture->SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(std::lround(alpha * 255))));
      }
    }
    Sprite disc = Sprite::Whole(texture);
    // Borders of half the texture leave no texels for the middle slices, which stretch the disc's
    // centre lines instead.
    disc.border = vec4(radius);
    return disc;
  }();
  return sprite;
}

// The filled part of a linear fill.
Rect LinearFill(const Rect& whole, FillMethod method, int origin, float amount) {
  // Origin 1 keeps the far edge fixed: x = 100, width = 200 and an amount of 0.25 give a width of
  // 50 starting at x = 250.
  Rect part = whole;
  if (method == FillMethod::Horizontal) {
    part.width = whole.width * amount;
    if (origin == 1) part.x = whole.xMax() - part.width;
  } else {
    part.height = whole.height * amount;
    if (origin == 1) part.y = whole.yMax() - part.height;
  }
  return part;
}

// Where a ray from the rectangle's centre at `angle` (radians, counter-clockwise from +x) leaves it.
vec2 PointOnEdge(const Rect& rect, float angle) {
  const vec2 direction(std::cos(angle), std::sin(angle));
  const vec2 half = rect.size() * 0.5f;
  // The nearer of the two edge distances decides. A ray almost parallel to an axis gets a huge
  // distance for the other one, which avoids dividing by zero: at angle 0 the point is the middle
  // of the right edge.
  const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e30f;
  const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e30f;
  return rect.center() + direction * std::min(tx, ty);
}

// The outline of a radial fill: the start point, the corners swept past, the end point.
std::vector<vec2> RadialOutline(const Rect& rect, int origin, float amount, bool clockwise) {
  // Origins 0 to 3 become -90, 0, 90 and 180 degrees.
  const float start = (static_cast<float>(std::clamp(origin, 0, 3)) - 1) * 0.5f * kPi;
  const float sweep = amount * 2 * kPi, direction = clockwise ? -1.0f : 1.0f;
  std::vector<std::pair<float, vec2>> corners;
  const vec2 half = rect.size() * 0.5f;
  for (const vec2 sign : {vec2(1, 1), vec2(-1, 1), vec2(-1, -1), vec2(1, -1)}) {
    const float angle = std::atan2(sign.y * half.y, sign.x * half.x);
    // Measures how far the sweep travels to reach this corner, from 0 up to a full turn. Adding
    // two turns keeps the value non-negative, as fmod would otherwise return negative remainders.
    const float along = std::fmod(direction * (angle - start) + 4 * kPi, 2 * kPi);
    // On a square, a clockwise quarter from the top meets the top-right corner after 45 degrees
    // and keeps it; the bottom-right one, at 135, is beyond the sweep. The outline is then top
    // middle, top-right corner, right middle.
    if (along > 0 && along < sweep) corners.emplace_back(along, rect.center() + sign * half);
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<vec2> outline{PointOnEdge(rect, start)};
  for (const auto& corner : corners) outline.push_back(corner.second);
  outline.push_back(PointOnEdge(rect, start + direction * sweep));
  return outline;
}

}  // namespace

void Image::Draw(const UiDrawContext& context, const RectTransform& rect) {
  const Rect screen = rect.screenRect();
  const Color tinted = DrawColor(context.alpha);
  const float amount = filled ? std::clamp(fillAmount, 0.0f, 1.0f) : 1.0f;
  if (amount <= 0 || tinted.a <= 0) return;
  // A full radial fill goes on to the ordinary drawing below. DrawRadial can read fillAmount
  // unclamped because it is called only for values strictly between 0 and 1.
  if (filled && fillMethod == FillMethod::Radial360 && amount < 1) return DrawRadial(context, screen, tinted);
  UiDrawContext own = context;
  if (filled && amount < 1) {
    // A linear fill clips the whole picture, so rounded and sliced pictures fill correctly too.
    const Rect part = LinearFill(screen, fillMethod, fillOrigin, amount);
    own.clip = context.clip ? Rect::Intersect(*context.clip, part) : part;
  }
  const vec2 unitsToPixels = rect.mapping().scale;
  const bool pictured = sprite && sprite->texture;
  if (pictured && sprite->border != vec4(0)) {
    // One border texel covers one canvas unit, so 20 texels at 0.5 pixels per unit become 10
    // pixels. The components are left, bottom, right, top, hence the x, y, x, y scale.
    DrawSliced(own, screen, tinted, *sprite, sprite->border * vec4(unitsToPixels, unitsToPixels));
  } else if (!pictured && cornerRadius > 0) {
    DrawSliced(own, screen, tinted, RoundedCorners(),
               vec4(cornerRadius * unitsToPixels, cornerRadius * unitsToPixels));
  } else {
    own.batch.AddRect(screen, tinted, pictured ? sprite->texture : nullptr,
                      pictured ? sprite->uvRect() : Rect{0, 0, 1, 1}, own.clip);
  }
}

void Image::DrawSliced(const UiDrawContext& context, const Rect& screen, const Color& color,
                       const Sprite& picture, vec4 insets) const {
  const Rect uv = picture.uvRect();
  const vec2 texels(static_cast<float>(picture.texture->width()),
                    static_cast<float>(picture.texture->height()));
  const vec4 uvInsets = picture.border / vec4(texels, texels);
  // Borders wider than the rectangle shrink together, so that the corners stay round.
  const float fitX = std::min(1.0f, screen.width / std::max(insets.x + insets.z, 1e-6f));
  // With insets of 40 and 40 on a side of 60 the factor is 0.75: each border shrinks to 30 and the
  // middle slice vanishes. The tiny minimum covers borders of zero.
  const float fitY = std::min(1.0f, screen.height / std::max(insets.y + insets.w, 1e-6f));
  const std::array<float, 4> xs{screen.x, screen.x + insets.x * fitX, screen.xMax() - insets.z * fitX,
                                screen.xMax()};
  const std::array<float, 4> ys{screen.y, screen.y + insets.y * fitY, screen.yMax() - insets.w * fitY,
                                screen.yMax()};
  // The texture insets are not shrunk with the screen ones, so a squeezed corner shows its whole
  // artwork smaller instead of cut off.
  const std::array<float, 4> us{uv.x, uv.x + uvInsets.x, uv.xMax() - uvInsets.z, uv.xMax()};
  const std::array<float, 4> vs{uv.y, uv.y + uvInsets.y, uv.yMax() - uvInsets.w, uv.yMax()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Slices without area are skipped, as happens with a zero border or when two borders meet.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      context.batch.AddRect(Rect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}), color,
                            picture.texture,
                            Rect::MinMax({us[column], vs[row]}, {us[column + 1], vs[row + 1]}), context.clip);
    }
  }
}

void Image::DrawRadial(const UiDrawContext& context, const Rect& screen, const Color& color) const {
  const bool pictured = sprite && sprite->texture;
  const Rect uv = pictured ? sprite->uvRect() : Rect{0, 0, 1, 1};
  // A rounded plain image sweeps over the disc: a round one (radius half its size) draws a pie.
  const std::shared_ptr<Texture> texture = pictured           ? sprite->texture
                                           : cornerRadius > 0 ? RoundedCorners().texture
                                                              : nullptr;
  // Takes texture coordinates from the point's position within the whole rectangle, so the sweep
  // uncovers the picture without distorting it.
  const auto vertex = [&](vec2 point) {
    const vec2 along = (point - screen.min()) / glm::max(screen.size(), vec2(1e-6f));
    return OverlayVertex{point, uv.min() + along * uv.size(), color};
  };
  const std::vector<vec2> outline = RadialOutline(screen, fillOrigin, fillAmount, fillClockwise);
  // A fan of triangles from the centre, each a quad whose last two corners coincide.
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    context.batch.AddQuad(
        {vertex(screen.center()), vertex(outline[i]), vertex(outline[i + 1]), vertex(outline[i + 1])},
        texture, context.clip);
  }
}

}  // namespace Engine
