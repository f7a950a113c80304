// A designer's sticker drawing: the SVG text, its parts in colouring order and a renderer that draws
// the whole drawing or one element of it through librsvg, optionally restyled by a user stylesheet.
// Owned by the bake of one sticker; it reads the file once and writes nothing.
#pragma once

#include "kit/utilities/stickerart/RgbaImage.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// One paintable part: a group whose id starts with "part-", carrying its target colour and its place
// in the colouring order (data-order, from 1), which may differ from the order it is drawn in.
struct SvgPart {
  std::string id;
  Rgba8 color;
  int order = 0;       // colouring order, 1 = first coloured
  int paintIndex = 0;  // position in the document; later parts are drawn over earlier ones
};

class SvgDrawing {
 public:
  // Reads and checks a drawing; none and a message naming the file and the fault when it is unusable.
  static std::optional<SvgDrawing> Load(const std::filesystem::path& path, std::string& error);
  // Same, from SVG text; `name` only appears in messages.
  static std::optional<SvgDrawing> FromText(const std::string& name, std::string text, std::string& error);

  // Draws SVG text of any kind (no parts needed) at the pixel size its root <svg> gives, or scaled to
  // fit `side` × `side` pixels when `side` is above 0; none and a message naming `name` when it has no
  // size or librsvg cannot draw it. For the game's UI pictures and its desktop icons.
  static std::optional<RgbaImage> RenderPicture(const std::string& name, const std::string& text,
                                                std::string& error, int side = 0);

  // Draws SVG text of any kind fitted into the middle `inner` texels of a size×size square (its aspect
  // kept); none and a message naming `name` when librsvg cannot draw it. For players' drawings.
  static std::optional<RgbaImage> RenderSquare(const std::string& name, const std::string& text, int size,
                                               int inner, std::string& error);

  const std::string& Name() const { return name; }
  // The parts in colouring order.
  const std::vector<SvgPart>& Parts() const { return parts; }
  bool HasElement(const std::string& id) const;

  // Draws the drawing's 1024-unit square into a size×size picture. `stylesheet` is applied with user
  // origin (so `!important` rules override the drawing's own styles); a non-empty `elementId` draws
  // only that element, in place.
  RgbaImage Render(int size, const std::string& stylesheet = "", const std::string& elementId = "") const;
  // The first librsvg failure of any Render so far, empty when every render succeeded.
  const std::string& RenderError() const { return renderError; }

 private:
  // Each returns what is wrong with the drawing's parts, empty when nothing is.
  std::string ReadParts();
  std::string SortParts();

  std::string name;
  std::string text;
  std::vector<SvgPart> parts;
  std::vector<std::string> ids;
  mutable std::string renderError;
};
