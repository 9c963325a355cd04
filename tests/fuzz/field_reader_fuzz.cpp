// The field reader on any bytes: it must never read outside its buffer, and
// every read either gives a field or throws FileError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/field_reader.h"
#include "platform/platform.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The first byte picks the order of reads; the rest is the file.
  const uint8_t plan = data[0];
  grimewell::platform::FieldReader reader(
      std::string(reinterpret_cast<const char*>(data + 1), size - 1));
  for (int i = 0; i < 200; ++i) {
    try {
      switch ((plan >> (i % 4 * 2)) & 3) {
        case 0:
          (void)reader.next_text();
          break;
        case 1:
          (void)reader.next_number();
          break;
        default:
          (void)reader.next_int16();
          break;
      }
    } catch (const grimewell::platform::FileError& e) {
      if (e.code != 62 && e.code != 6) __builtin_trap();
      if (e.code == 62) break;
    }
  }
  return 0;
}
