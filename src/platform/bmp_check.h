#pragma once

#include <cstddef>
#include <cstdint>

namespace dolvane {

// For bytes that start like a BMP file: false when the headers are cut short or
// an uncompressed image claims more pixel rows than the file holds. Image
// readers tend to fill the missing rows with black and report success; a cut
// download should load as nothing instead. Bytes that are not a BMP pass.
bool bmpLooksComplete(const std::uint8_t* data, std::size_t size);

}  // namespace dolvane
