// A load done in slices: an asset loader that can split its work (reading part of a file, decoding a
// band of texels) hands the database one of these, and an asynchronous load steps it over frames
// while a load at once runs it to the end. Owned by whoever steps it; main thread only.
#pragma once

#include <memory>

namespace Engine {

class AssetJob {
 public:
  virtual ~AssetJob() = default;

  // Does one bounded slice of the work; true once the job is finished (more calls do nothing).
  virtual bool Step() = 0;
  // The loaded asset, once finished; none when the load failed (the error is logged).
  virtual std::shared_ptr<void> Result() = 0;

  // Steps the job until it is finished and hands over its result.
  static std::shared_ptr<void> RunToEnd(AssetJob& job) {
    while (!job.Step()) {
    }
    return job.Result();
  }
};

}  // namespace Engine
