/*
 * Computes squared distances to a shape by running a one-dimensional transform down each column
 * and then along each row of the column results. At takes the root only when asked.
 */
#include "kit/utilities/stickerart/DistanceField.h"

#include <cmath>
#include <limits>

namespace {

// Large but finite: two infinities subtracted in meet would give NaN.
constexpr float kFar = 1e20f;

// The lower envelope of parabolas along one line (the squared distance transform of one dimension).
void Transform1D(const float* in, float* out, int n, std::vector<int>& v, std::vector<float>& z) {
  // Where the parabolas centred on q and p cross: with both inputs 0, q = 4 and p = 0 give 16 / 8
  // = 2, the midpoint.
  auto meet = [in](int q, int p) {
    return ((in[q] + float(q) * q) - (in[p] + float(p) * p)) / (2.0f * (q - p));
  };
  // v holds the centres of the parabolas on the envelope, and z[k] to z[k + 1] is the stretch
  // where v[k] is lowest. The minus infinity in z[0] ends the popping loop below before k can go
  // under 0.
  int k = 0;
  v[0] = 0;
  z[0] = -std::numeric_limits<float>::infinity();
  z[1] = std::numeric_limits<float>::infinity();
  for (int q = 1; q < n; ++q) {
    float s = meet(q, v[k]);
    while (s <= z[k]) s = meet(q, v[--k]);
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = std::numeric_limits<float>::infinity();
  }
  // Both q and the stretches ascend, so k only moves forward and the walk stays linear.
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const float d = float(q - v[k]);
    out[q] = d * d + in[v[k]];
  }
}

}  // namespace

DistanceField::DistanceField(const std::vector<uint8_t>& inside, int size)
    : size(size), squared(static_cast<size_t>(size) * size) {
  for (size_t i = 0; i < squared.size(); ++i) squared[i] = inside[i] ? 0.0f : kFar;
  std::vector<float> line(size), result(size), z(size + 1);
  std::vector<int> v(size);
  // For a lone shape texel at (0, 0), this pass gives (0, 4) the value 16; the row pass then gives
  // (3, 4) the value 9 + 16 = 25, a distance of 5.
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) line[y] = squared[x + y * size];
    Transform1D(line.data(), result.data(), size, v, z);
    for (int y = 0; y < size; ++y) squared[x + y * size] = result[y];
  }
  for (int y = 0; y < size; ++y) {
    // The result needs its own buffer, as the transform still reads its input while writing.
    Transform1D(&squared[y * size], result.data(), size, v, z);
    for (int x = 0; x < size; ++x) squared[x + y * size] = result[x];
  }
}

float DistanceField::At(int x, int y) const {
  return std::sqrt(squared[x + y * size]);
}
