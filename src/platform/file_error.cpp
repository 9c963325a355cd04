/*
 * Builds file errors whose message names the code, such as "file error 62".
 */
#include <string>

#include "platform/platform.h"

namespace grimewell::platform {

FileError::FileError(int error_code)
    : std::runtime_error("file error " + std::to_string(error_code)), code(error_code) {}

}  // namespace grimewell::platform
