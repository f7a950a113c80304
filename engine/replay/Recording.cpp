/*
 * Turns a recorded run into lines of JSON and back. The first line carries what the run began
 * with; each later line is an input, a screen size or a check for one frame, or the end. Reading
 * tests types before converting, files each line under its frame, and at last compares the frames
 * with the checks; on failure it gives a message and may leave the output partly filled. The
 * writing and reading halves must agree on member names and array order, so a change to one needs
 * the same change in the other.
 */
#include "engine/replay/Recording.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/serialize/JsonFile.h"

namespace Engine {
namespace {

using nlohmann::json;

constexpr const char* kMagic = "sticker-room recording";
// Indexed by the value of PointerAction when writing and searched by name when reading, so the
// order must match that enum.
constexpr std::array<const char*, 4> kActions = {"press", "move", "release", "cancel"};

// The member `name` of an object, or null: a const json's operator[] must not be asked for a missing one.
const json& Member(const json& in, const char* name) {
  // Null fails the type tests made by the callers, so a missing member is refused like one of the
  // wrong type, except where a caller allows null. It is static because a reference to it is
  // returned.
  static const json none;
  const auto found = in.find(name);
  return found != in.end() ? *found : none;
}

// A number a float can hold: a wider one would make its conversion undefined.
bool IsFloat(const json& value) {
  return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<float>::max();
}

// Each value is wrapped under a letter for its type: the integer 5 becomes {"i":5} and the float 5
// becomes {"f":5.0}, so it reads back as the same alternative of the variant.
json SaveToJson(const StoredValues& save) {
  json out = json::object();
  for (const auto& [key, value] : save) {
    if (const auto* number = std::get_if<int32_t>(&value)) out[key] = {{"i", *number}};
    if (const auto* number = std::get_if<float>(&value)) out[key] = {{"f", *number}};
    if (const auto* text = std::get_if<std::string>(&value)) out[key] = {{"s", *text}};
  }
  return out;
}

bool SaveFromJson(const json& in, StoredValues& save) {
  if (!in.is_object()) return false;
  for (const auto& [key, value] : in.items()) {
    if (!value.is_object() || value.size() != 1) return false;
    if (Member(value, "i").is_number_integer()) {
      save[key] = value["i"].get<int32_t>();
    } else if (IsFloat(Member(value, "f"))) {
      save[key] = value["f"].get<float>();
    } else if (Member(value, "s").is_string()) {
      save[key] = value["s"].get<std::string>();
    } else {
      return false;
    }
  }
  return true;
}

json StartToJson(const RecordingStart& start) {
  return {{"recording", kMagic},
          {"format", start.format},
          {"build", start.build},
          {"seed", start.seed},
          {"step", start.step},
          {"screen", {start.width, start.height, start.dpi}},
          {"remote", start.remoteValues},
          {"settings", start.settings},
          {"save", SaveToJson(start.save)}};
}

// Types are tested before the values are converted, since nlohmann's get throws on a mismatch;
// settings are tested one by one as they are walked. The format is not looked at here, because the
// caller has compared it already.
bool StartFromJson(const json& in, RecordingStart& start) {
  const json& screen = Member(in, "screen");
  // nlohmann parses a whole number without a minus sign as unsigned, so a negative seed is
  // refused, and all 64 bits are kept without passing through a double.
  if (!Member(in, "seed").is_number_unsigned() || !IsFloat(Member(in, "step")) ||
      !Member(in, "build").is_string() || !screen.is_array() || screen.size() != 3 ||
      !screen[0].is_number_integer() || !screen[1].is_number_integer() || !IsFloat(screen[2]) ||
      !Member(in, "remote").is_object() || !Member(in, "settings").is_object())
    return false;
  start.build = in["build"].get<std::string>();
  start.seed = in["seed"].get<uint64_t>();
  start.step = in["step"].get<float>();
  start.width = screen[0].get<int>();
  start.height = screen[1].get<int>();
  start.dpi = screen[2].get<float>();
  start.remoteValues = in["remote"];
  for (const auto& [key, value] : in["settings"].items()) {
    if (!value.is_string()) return false;
    start.settings[key] = value.get<std::string>();
  }
  return start.step > 0 && start.width > 0 && start.height > 0 &&
         SaveFromJson(Member(in, "save"), start.save);
}

// Members at their default are left out, and InputFromJson reads their absence as no events, false
// and 0. A mouse press at (10, 20) with finger 0 becomes ["press",10.0,20.0,"mouse",0].
json InputToJson(int frame, const FrameInput& input) {
  json line = {{"frame", frame}};
  if (!input.pointer.empty()) {
    json pointer = json::array();
    for (const PointerEvent& e : input.pointer) {
      pointer.push_back({kActions[static_cast<size_t>(e.action)], e.position.x, e.position.y,
                         e.source == PointerSource::Touch ? "touch" : "mouse", e.fingerId});
    }
    line["pointer"] = pointer;
  }
  if (input.back) line["back"] = true;
  if (input.keys != 0) line["keys"] = input.keys;
  return line;
}

bool PointerFromJson(const json& in, PointerEvent& event) {
  // The size is tested before the elements are indexed, because operator[] on a const json does
  // not check bounds.
  if (!in.is_array() || in.size() != 5 || !in[0].is_string() || !IsFloat(in[1]) || !IsFloat(in[2]) ||
      !in[3].is_string() || !in[4].is_number_integer())
    return false;
  size_t action = 0;
  while (action < kActions.size() && in[0].get<std::string>() != kActions[action]) ++action;
  if (action == kActions.size()) return false;
  event.action = static_cast<PointerAction>(action);
  event.position = vec2(in[1].get<float>(), in[2].get<float>());
  // Any string other than "touch" counts as the mouse.
  event.source = in[3].get<std::string>() == "touch" ? PointerSource::Touch : PointerSource::Mouse;
  event.fingerId = in[4].get<int>();
  return true;
}

bool InputFromJson(const json& in, FrameInput& input) {
  const json& pointer = Member(in, "pointer");
  const json& back = Member(in, "back");
  const json& keys = Member(in, "keys");
  if (!(pointer.is_null() || pointer.is_array()) || !(back.is_null() || back.is_boolean()) ||
      !(keys.is_null() || keys.is_number_unsigned()))
    return false;
  for (const json& e : pointer.is_array() ? pointer : json::array()) {
    PointerEvent event;
    if (!PointerFromJson(e, event)) return false;
    input.pointer.push_back(event);
  }
  input.back = back.is_boolean() && back.get<bool>();
  input.keys = keys.is_number() ? keys.get<uint32_t>() : 0u;
  return true;
}

bool CheckFromJson(const json& in, StateFields& fields) {
  if (!in.is_array()) return false;
  for (const json& field : in) {
    if (!field.is_array() || field.size() != 2 || !field[0].is_string() || !field[1].is_string())
      return false;
    fields.emplace_back(field[0].get<std::string>(), field[1].get<std::string>());
  }
  return true;
}

bool ScreenFromJson(const json& in, std::pair<int, int>& size) {
  if (!in.is_array() || in.size() != 2 || !in[0].is_number_integer() || !in[1].is_number_integer())
    return false;
  size = {in[0].get<int>(), in[1].get<int>()};
  return size.first > 0 && size.second > 0;
}

// One line after the start: an input, a check or the end. False when it is none of them.
bool ReadLine(const json& line, Recording& out) {
  // The end line has no frame member, so it must be recognised before a frame is asked for.
  if (line.contains("end")) {
    if (!Member(line, "end").is_number_integer()) return false;
    out.lastFrame = std::max(out.lastFrame, line["end"].get<int>());
    return out.ended = true;
  }
  if (!Member(line, "frame").is_number_integer()) return false;
  const int frame = line["frame"].get<int>();
  if (frame < 1) return false;
  out.lastFrame = std::max(out.lastFrame, frame);
  // A line with neither a check nor a screen is taken as input, so a bare frame number reads as an
  // empty input. The three kinds go into separate containers, so one frame may have them all.
  if (line.contains("check")) return CheckFromJson(Member(line, "check"), out.checks[frame]);
  if (line.contains("screen")) return ScreenFromJson(Member(line, "screen"), out.screens[frame]);
  return InputFromJson(line, out.inputs[frame]);
}

int FormatOf(const json& start) {
  const json& format = Member(start, "format");
  return format.is_number_integer() ? format.get<int>() : 0;
}

std::string FormatProblem(const json& start, const std::filesystem::path& path) {
  const int format = FormatOf(start);
  const json& named = Member(start, "build");
  const std::string build = named.is_string() ? named.get<std::string>() : "an unknown build";
  const std::string which = format < kRecordingFormat ? "an older" : "a newer";
  return path.string() + " was recorded by " + which + " build (" + build + ", recording format " +
         std::to_string(format) + ") and this build replays format " + std::to_string(kRecordingFormat) +
         " only: it cannot be replayed here; record it again with this build";
}

// The recorder checks the state every kFramesPerCheck frames and at its last frame, so no frame lies
// further than that past a check. A file that says otherwise was edited, and replaying it could run for
// days: a huge end frame would be played out frame by frame.
bool FramesAreChecked(const Recording& recording) {
  // Starting at 0, just before the first frame, holds the first check to the same distance as the
  // others. Were kFramesPerCheck 60, checks at 60 and 120 would allow a recording cut short at 170
  // but not one reaching 181.
  int checked = 0;
  for (const auto& [frame, fields] : recording.checks) {
    if (frame - checked > kFramesPerCheck) return false;
    checked = frame;
  }
  // Recorder::Finish sees to a check at the last frame before it writes the end line, so an ended
  // recording must have one there. A run that ended before its first frame has both at 0 and
  // passes.
  if (recording.ended && recording.lastFrame != checked) return false;
  return recording.lastFrame - checked <= kFramesPerCheck;
}

}  // namespace

RecordingWriter::RecordingWriter(const std::filesystem::path& path, const RecordingStart& start)
    : path_(path), out_(path, std::ios::binary | std::ios::trunc) {
  if (!out_) {
    error_ = "cannot write the recording " + path.string() + ": give a file in a folder that exists and " +
             "can be written";
    return;
  }
  WriteLine(StartToJson(start));
}

void RecordingWriter::WriteInput(int frame, const FrameInput& input) {
  WriteLine(InputToJson(frame, input));
}

void RecordingWriter::WriteCheck(int frame, const StateFields& fields) {
  json check = json::array();
  for (const auto& [name, value] : fields) check.push_back({name, value});
  WriteLine({{"frame", frame}, {"check", check}});
}

void RecordingWriter::WriteScreen(int frame, int width, int height) {
  WriteLine({{"frame", frame}, {"screen", {width, height}}});
}

void RecordingWriter::WriteEnd(int frame) {
  WriteLine({{"end", frame}});
}

void RecordingWriter::WriteLine(const nlohmann::json& line) {
  if (!ok()) return;
  // Flushed line by line: a run that crashes leaves every frame before it.
  out_ << line.dump() << '\n' << std::flush;
  // The flush has already run, so a failed write shows up here, on the line that met it.
  if (!out_) error_ = "the recording " + path_.string() + " could not be written on (is the disk full?)";
}

bool ReadRecording(const std::filesystem::path& path, Recording& out, std::string& error) {
  std::string text;
  if (!ReadWholeFile(path, text)) {
    error = "cannot read the recording " + path.string() + ": give the file --record wrote";
    return false;
  }
  return ReadRecordingText(text, path, out, error);
}

bool ReadRecordingText(const std::string& text, const std::filesystem::path& path, Recording& out,
                       std::string& error) {
  size_t lineNumber = 0;
  for (size_t begin = 0; begin < text.size();) {
    // Without a final newline, find gives npos and min turns it into the text's size; begin then
    // lies past the end and the loop stops. With one, begin ends up equal to the size, so no empty
    // last line is read.
    const size_t end = std::min(text.find('\n', begin), text.size());
    // The last argument turns exceptions off: a broken line comes back as a discarded value, which
    // is not an object and is refused below.
    const json line = json::parse(text.substr(begin, end - begin), nullptr, false);
    begin = end + 1;
    ++lineNumber;
    if (lineNumber == 1) {
      if (line.is_discarded() || !line.is_object() || Member(line, "recording") != kMagic) {
        error = path.string() + " is not a recording of this game: give a file --record wrote";
        return false;
      }
      // Compared before the rest of the start line is read, so a file of another format is
      // reported as such and not as damaged.
      if (FormatOf(line) != kRecordingFormat) {
        error = FormatProblem(line, path);
        return false;
      }
      if (StartFromJson(line, out.start)) continue;
    } else if (line.is_object() && ReadLine(line, out)) {
      continue;
    }
    error = "line " + std::to_string(lineNumber) + " of the recording " + path.string() +
            " is damaged: record the run again";
    return false;
  }
  if (lineNumber == 0) {
    error = "the recording " + path.string() + " is empty: give a file --record wrote";
    return false;
  }
  // The highest frame and all checks are known only after the last line. A recording without an
  // end line, as a crash leaves it, can still pass.
  if (!FramesAreChecked(out)) {
    error = "the frames of the recording " + path.string() + " run further than " +
            std::to_string(kFramesPerCheck) + " past a check of the state: it was edited or damaged; " +
            "record the run again";
    return false;
  }
  return true;
}

}  // namespace Engine
