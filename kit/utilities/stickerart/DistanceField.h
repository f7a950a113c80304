// The distance from every texel of a square to the nearest texel of a shape, in texels (exact
// Euclidean, in linear time), so that a shape can be grown by any width with a soft edge. Made by
// whoever grows a picture's silhouette; it holds numbers only and draws nothing.
#pragma once

#include <cstdint>
#include <vector>

class DistanceField {
 public:
  // `inside` in reading order, size×size; texels of the shape are at distance 0.
  DistanceField(const std::vector<uint8_t>& inside, int size);

  int Size() const { return size; }
  float At(int x, int y) const;

 private:
  int size;
  std::vector<float> squared;
};
