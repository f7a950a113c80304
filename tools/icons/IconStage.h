// The stage the icon tool photographs a skin model on: one model at a time under the game's own
// renderer (a hidden offscreen window), a light like the room's, and a camera that frames the model's
// bounds from a slight height. Each shot is drawn twice, on black and on white, and read back from
// the PNGs the backend writes into a scratch folder. Owns the runtime it draws with.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/runtime/Runtime.h"
#include "kit/utilities/stickerart/RgbaImage.h"

class IconStage {
 public:
  // How a model stands for its picture: turned about itself (Euler degrees), then tilted in the
  // picture's plane, seen by a camera that looks down by `pitch` degrees.
  struct Pose {
    Engine::vec3 turn{0};
    float tilt = 0;
    float pitch = 12;
    Engine::Color ink{1, 1, 1, 1};  // a pen's ink colour
  };

  // The stage on the content folder, rendering `size`² pixels; none, with `error`, without a GPU.
  static std::unique_ptr<IconStage> Create(const std::filesystem::path& content, int size,
                                           std::string& error);
  ~IconStage();

  // The model of template `name` in `pose`, on black and on white; false with `error` when it does
  // not load or nothing was drawn.
  bool Shoot(const std::string& name, const Pose& pose, RgbaImage& onBlack, RgbaImage& onWhite,
             std::string& error);

 private:
  IconStage(std::unique_ptr<Engine::Runtime> runtime, std::filesystem::path scratch);
  // The camera placed so that the model fills the frame but for a margin.
  void Frame(Engine::GameObject& model, float pitch);
  bool Draw(const Engine::Color& background, const std::string& file, RgbaImage& picture, std::string& error);

  std::unique_ptr<Engine::Runtime> runtime_;
  std::filesystem::path scratch_;
  Engine::GameObject* camera_ = nullptr;
};
