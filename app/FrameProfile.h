// Frame times of a self-play run, grouped by the section on screen, and the process's resident memory
// at chosen moments: what `--profile` reports when the run ends. Shared by the app run and self-play; it
// only measures wall time and reads /proc, and never touches the scene.
#pragma once

#include <chrono>
#include <map>
#include <string>
#include <vector>

class FrameProfile {
 public:
  // Ends the frame that began at the previous call and books its wall time to `section`; the end of the
  // first frame also notes the memory as "first-frame".
  void FrameBoundary(const std::string& section);
  // Notes the resident memory now under `moment` ("level=10").
  void NoteMemory(const std::string& moment);
  // One line per section, "profile section=S frames=N median_ms=M p99_ms=P", then one line per noted
  // moment, "profile memory MOMENT rss_kb=K peak_kb=P" (the peak resident memory so far).
  std::vector<std::string> Report() const;

  // Resident memory of this process in KiB, now and at its peak so far; 0 where /proc cannot tell.
  static long ResidentKb();
  static long PeakResidentKb();
  // The value at fraction `q` (0 to 1) of the sorted `samples`, by nearest rank; 0 for none.
  static double Percentile(std::vector<double> samples, double q);

 private:
  using Clock = std::chrono::steady_clock;
  std::map<std::string, std::vector<double>> frameMs_;
  struct MemoryNote {
    std::string moment;
    long residentKb, peakKb;
    long heapKb, heapFreeKb;  // what the C library holds, and of that what is free
  };
  std::vector<MemoryNote> memory_;
  Clock::time_point last_{};
  bool started_ = false;
};
