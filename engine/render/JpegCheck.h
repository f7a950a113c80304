// A look at a JPEG's Huffman tables before the decoder sees them: the system's stb_image overruns its
// tables on a table of more than 256 codes, and decodes a scan with a table the file never defined
// from memory it never set (an assertion ends the program). Used by Texture::DecodeImage for any
// JPEG a player brings; reads the bytes only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Why the JPEG's tables cannot be decoded safely; empty when they can (or the bytes are not a JPEG).
std::string JpegTablesProblem(const std::vector<uint8_t>& bytes);

}  // namespace Engine
