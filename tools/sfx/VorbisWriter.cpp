#include "tools/sfx/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace {

constexpr float kQuality = 0.5f;
constexpr int kBlock = 4096;  // frames handed to the encoder at a time

// The encoder's state, torn down in the order libvorbis asks for.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool ready = false;

  explicit Encoder(int sampleRate) {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, kQuality) != 0) return;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_init(&stream, 1);  // one stream per file: its serial number matters to no one
    ready = true;
  }
  ~Encoder() {
    if (ready) {
      ogg_stream_clear(&stream);
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

void WritePages(Encoder& e, std::ofstream& file, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&e.stream, &page) : ogg_stream_pageout(&e.stream, &page)) {
    file.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file.write(reinterpret_cast<const char*>(page.body), page.body_len);
  }
}

// Hands the encoder everything it has analysed so far and writes the finished pages.
void Drain(Encoder& e, std::ofstream& file) {
  ogg_packet packet;
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
      ogg_stream_packetin(&e.stream, &packet);
      WritePages(e, file, false);
    }
  }
}

}  // namespace

bool WriteVorbis(const std::filesystem::path& path, const std::vector<int16_t>& samples, int sampleRate) {
  Encoder e(sampleRate);
  if (!e.ready) return false;
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  ogg_packet header, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
  for (ogg_packet* packet : {&header, &comments, &codebooks}) ogg_stream_packetin(&e.stream, packet);
  WritePages(e, file, true);  // the audio starts on a page of its own, as the format asks
  for (size_t at = 0; at < samples.size(); at += kBlock) {
    const int count = static_cast<int>(std::min<size_t>(kBlock, samples.size() - at));
    float** buffer = vorbis_analysis_buffer(&e.dsp, count);
    for (int i = 0; i < count; ++i) buffer[0][i] = static_cast<float>(samples[at + i]) / 32768.0f;
    vorbis_analysis_wrote(&e.dsp, count);
    Drain(e, file);
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // the end of the sound
  Drain(e, file);
  WritePages(e, file, true);
  return static_cast<bool>(file);
}
