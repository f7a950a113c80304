/*
 * Turns calls made at frame boundaries into one wall-time sample each, filed by section in a
 * sorted map. Memory notes take a separate path, from /proc and the heap's own figures into a list
 * in the order taken. Report only reads both stores, and neither is trimmed while the run lasts.
 */
#include "app/FrameProfile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

#include "engine/core/HeapPolicy.h"

void FrameProfile::FrameBoundary(const std::string& section) {
  // Read before the memory note, so the time that note takes falls into the next frame.
  const Clock::time_point now = Clock::now();
  // The first frame has been drawn: the driver and the main scene are up, no level is loaded yet.
  if (started_ && frameMs_.empty()) NoteMemory("first-frame");
  // The first call has no earlier boundary and books nothing: 101 calls give 100 samples.
  if (started_) frameMs_[section].push_back(std::chrono::duration<double, std::milli>(now - last_).count());
  last_ = now;
  started_ = true;
}

void FrameProfile::NoteMemory(const std::string& moment) {
  const Engine::HeapPolicy::HeapUse heap = Engine::HeapPolicy::CurrentHeapUse();
  memory_.push_back({moment, ResidentKb(), PeakResidentKb(), heap.heldKb, heap.freeKb});
}

std::vector<std::string> FrameProfile::Report() const {
  std::vector<std::string> lines;
  char line[160];
  for (const auto& [section, samples] : frameMs_) {
    std::snprintf(line, sizeof line, "profile section=%s frames=%zu median_ms=%.2f p99_ms=%.2f",
                  section.c_str(), samples.size(), Percentile(samples, 0.5), Percentile(samples, 0.99));
    lines.emplace_back(line);
  }
  for (const MemoryNote& note : memory_) {
    lines.push_back("profile memory " + note.moment + " rss_kb=" + std::to_string(note.residentKb) +
                    " peak_kb=" + std::to_string(note.peakKb) + " heap_kb=" + std::to_string(note.heapKb) +
                    " heap_free_kb=" + std::to_string(note.heapFreeKb));
  }
  return lines;
}

long FrameProfile::ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  if (!(statm >> pages >> resident)) return 0;
  // The file counts pages: with 4096-byte pages, 500 of them make 2000 KiB.
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

long FrameProfile::PeakResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return 0;
}

double FrameProfile::Percentile(std::vector<double> samples, double q) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  // Nearest rank counts from 1: for 150 samples and q 0.99, 148.5 rounds up to 149, which is index
  // 148. The clamp keeps q = 0 at the first sample.
  const double rank = std::ceil(q * static_cast<double>(samples.size()));
  const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(samples.size()))) - 1;
  return samples[index];
}
