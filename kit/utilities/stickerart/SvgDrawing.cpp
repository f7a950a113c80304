/*
 * Turns SVG text into checked sticker parts and into pixels. Load hands the file's text to
 * FromText, which makes a trial render, checks the viewBox, then has ReadParts collect the parts
 * and SortParts put them in colouring order. The checks search the raw text with regular
 * expressions, while librsvg parses and draws it onto a cairo surface that FromCairo converts.
 * Render, RenderPicture and RenderSquare each parse the text afresh, so no librsvg state passes
 * from one call to the next.
 */
#include "kit/utilities/stickerart/SvgDrawing.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "engine/serialize/JsonFile.h"

namespace {

// Whitespace must precede the name, so asking for "id" does not match inside "data-id". A missing
// attribute and an empty one both give an empty string, and values must be in double quotes.
std::string Attribute(const std::string& tag, const std::string& attribute) {
  const std::regex pattern("\\s" + attribute + "\\s*=\\s*\"([^\"]*)\"");
  std::smatch match;
  return std::regex_search(tag, match, pattern) ? match[1].str() : std::string();
}

// Takes exactly seven characters, two per channel: "#343A40" gives 0x34, 0x3A, 0x40 with alpha
// 255. Short forms such as "#FFF" give none.
std::optional<Rgba8> ParseHexColor(const std::string& hex) {
  unsigned r = 0, g = 0, b = 0;
  if (hex.size() != 7 || hex[0] != '#' || std::sscanf(hex.c_str() + 1, "%2x%2x%2x", &r, &g, &b) != 3) {
    return std::nullopt;
  }
  return Rgba8{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b), 255};
}

// Cairo keeps premultiplied native-endian ARGB words; the bake works in straight RGBA bytes.
RgbaImage FromCairo(cairo_surface_t* surface, int width, int height) {
  // Cairo may still hold pending drawing; flushing is required before its pixels are read
  // directly.
  cairo_surface_flush(surface);
  RgbaImage image(width, height);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    // Rows are found by the stride in bytes, because cairo may pad a row beyond width × 4.
    const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const uint32_t p = row[x];
      const unsigned a = p >> 24;
      // Divides the alpha back out, rounded to nearest: c = 64 at a = 128 gives (16320 + 64) / 128
      // = 128. Fully transparent texels become 0, which also avoids dividing by zero.
      auto straight = [a](unsigned c) { return static_cast<uint8_t>(a == 0 ? 0 : (c * 255 + a / 2) / a); };
      image.At(x, y) = {straight((p >> 16) & 255), straight((p >> 8) & 255), straight(p & 255),
                        static_cast<uint8_t>(a)};
    }
  }
  return image;
}

}  // namespace

std::optional<SvgDrawing> SvgDrawing::Load(const std::filesystem::path& path, std::string& error) {
  std::string text;
  if (!Engine::ReadWholeFile(path, text)) {
    error = "cannot read " + path.string() + ": check that the file exists";
    return std::nullopt;
  }
  return FromText(path.stem().string(), std::move(text), error);
}

std::optional<SvgDrawing> SvgDrawing::FromText(const std::string& name, std::string text,
                                               std::string& error) {
  SvgDrawing drawing;
  drawing.name = name;
  drawing.text = std::move(text);
  // The picture is thrown away; this small render only brings out librsvg's failures before the
  // text is searched.
  drawing.Render(16);
  if (!drawing.renderError.empty()) {
    error = drawing.renderError;
    return std::nullopt;
  }
  // The match is literal, so a viewBox written with commas or other spacing is refused too.
  if (!std::regex_search(drawing.text, std::regex("<svg\\b[^>]*viewBox=\"0 0 1024 1024\""))) {
    error = name + ": the root <svg> must have viewBox=\"0 0 1024 1024\" (line widths are in those units)";
    return std::nullopt;
  }
  // Overwrites `error`, so a successful load leaves it empty. Sorting runs only on parts that were
  // all read without fault.
  error = drawing.ReadParts();
  if (error.empty()) error = drawing.SortParts();
  if (!error.empty()) return std::nullopt;
  return drawing;
}

std::string SvgDrawing::ReadParts() {
  // Matches opening and self-closing tags but not closing ones; group 1 is the element's name.
  const std::regex tagPattern("<([a-zA-Z]+)\\b[^>]*>");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tagPattern); it != std::sregex_iterator();
       ++it) {
    const std::string tag = it->str();
    const std::string id = Attribute(tag, "id");
    // Recorded before the part filter, so that HasElement also knows elements that are not parts.
    if (!id.empty()) ids.push_back(id);
    if (id.rfind("part-", 0) != 0) continue;
    const std::optional<Rgba8> color = ParseHexColor(Attribute(tag, "data-color"));
    // A missing or non-numeric order becomes 0, which the check below refuses.
    const int order = std::atoi(Attribute(tag, "data-order").c_str());
    if ((*it)[1].str() != "g" || !color || order <= 0) {
      return name + ": part '" + id +
             "' must be a <g> with data-color=\"#RRGGBB\" and data-order=\"N\" (N from 1)";
    }
    // The count before insertion is the paint index, 0 for the first part; it preserves the
    // document order once SortParts reorders the list.
    parts.push_back({id, *color, order, static_cast<int>(parts.size())});
  }
  if (parts.empty()) {
    return name + ": no part groups; give each paintable part a <g id=\"part-...\" data-order=\"N\" " +
           "data-color=\"#RRGGBB\">";
  }
  return {};
}

std::string SvgDrawing::SortParts() {
  std::stable_sort(parts.begin(), parts.end(),
                   [](const SvgPart& a, const SvgPart& b) { return a.order < b.order; });
  for (size_t i = 0; i < parts.size(); ++i) {
    // In sorted order, any gap or duplicate breaks the sequence: 1, 2, 2 fails at i = 2, where 3
    // is expected.
    if (parts[i].order != static_cast<int>(i + 1)) {
      return name + ": the parts' data-order values must be 1 to " + std::to_string(parts.size()) +
             ", each once (part '" + parts[i].id + "')";
    }
  }
  return {};
}

bool SvgDrawing::HasElement(const std::string& id) const {
  for (const std::string& known : ids) {
    if (known == id) return true;
  }
  return false;
}

// Returns a size×size image even on failure, when it may be blank or incomplete, so callers must
// look at RenderError.
RgbaImage SvgDrawing::Render(int size, const std::string& stylesheet, const std::string& elementId) const {
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  if (handle && !stylesheet.empty()) {
    rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(stylesheet.data()), stylesheet.size(),
                               &error);
  }
  // A stylesheet that failed to apply also skips the drawing, so `error` is still unset when
  // passed to librsvg again.
  if (handle && !error) {
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, static_cast<double>(size), static_cast<double>(size)};
    if (elementId.empty()) {
      rsvg_handle_render_document(handle, cr, &viewport, &error);
    } else {
      rsvg_handle_render_layer(handle, cr, ("#" + elementId).c_str(), &viewport, &error);
    }
    cairo_destroy(cr);
  }
  if (error) {
    // Later failures do not replace the first message, which lasts as long as the drawing.
    if (renderError.empty()) renderError = name + ": librsvg cannot draw it: " + error->message;
    g_error_free(error);
  }
  RgbaImage image = FromCairo(surface, size, size);
  cairo_surface_destroy(surface);
  if (handle) g_object_unref(handle);
  return image;
}

// `error` must be empty on entry, since any text in it prevents the drawing.
std::optional<RgbaImage> SvgDrawing::RenderPicture(const std::string& name, const std::string& text,
                                                   std::string& error, int side) {
  GError* failure = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure);
  double width = 0, height = 0;
  if (handle && !rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
    error = name + ": the root <svg> needs a width and a height in pixels";
  } else if (handle && (width < 1 || height < 1 || width > 4096 || height > 4096)) {
    error = name + ": its width and height must be 1 to 4096 pixels";
  }
  // Replaces the size only after the checks above, so the root needs a valid size even when `side`
  // is given.
  if (side > 0) width = height = side;  // librsvg fits the drawing into the viewport, centred
  std::optional<RgbaImage> picture;
  if (handle && error.empty()) {
    // The surface rounds to whole pixels (100.5 becomes 101), while the viewport keeps the exact
    // size.
    const int w = static_cast<int>(width + 0.5), h = static_cast<int>(height + 0.5);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, width, height};
    if (rsvg_handle_render_document(handle, cr, &viewport, &failure)) picture = FromCairo(surface, w, h);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
  }
  if (failure) {
    error = name + ": librsvg cannot draw it: " + failure->message;
    g_error_free(failure);
  }
  if (handle) g_object_unref(handle);
  return picture;
}

std::optional<RgbaImage> SvgDrawing::RenderSquare(const std::string& name, const std::string& text, int size,
                                                  int inner, std::string& error) {
  GError* failure = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure);
  std::optional<RgbaImage> picture;
  if (handle) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    // Equal margins centre the inner square: size 1024 with inner 900 leaves 62 on each side.
    const double margin = (size - inner) / 2.0;
    const RsvgRectangle viewport{margin, margin, static_cast<double>(inner), static_cast<double>(inner)};
    if (rsvg_handle_render_document(handle, cr, &viewport, &failure))
      picture = FromCairo(surface, size, size);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    g_object_unref(handle);
  }
  if (failure) {
    error = name + ": the drawing cannot be read (" + failure->message + "): save it again as a plain SVG";
    // Covers a failure for which librsvg supplied no message, so an empty result still comes with
    // an explanation.
    g_error_free(failure);
  } else if (!picture) {
    error = name + ": the drawing cannot be read: save it again as a plain SVG";
  }
  return picture;
}
