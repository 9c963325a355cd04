#include "platform/files.h"

#include <iterator>
#include <system_error>

#include "platform/platform.h"

namespace grimewell::platform {

namespace fs = std::filesystem;

Files::Files(fs::path folder) : folder_(std::move(folder)) {}

fs::path Files::resolve(const std::string& name) const {
  // Names stay inside the program's folder.
  const fs::path relative(name);
  if (name.empty() || relative.has_root_path() || name.find('/') != std::string::npos ||
      name.find('\\') != std::string::npos || name == "." || name == "..") {
    throw FileError(file_errors::kBadFileName);
  }
  return folder_ / relative;
}

void Files::open_for_input(const std::string& name) {
  const fs::path path = resolve(name);
  std::error_code ec;
  if (!fs::exists(path, ec)) throw FileError(file_errors::kFileNotFound);
  if (fs::is_directory(path, ec)) throw FileError(file_errors::kPathAccess);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FileError(file_errors::kPathAccess);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw FileError(file_errors::kPathAccess);
  input_.emplace(std::move(bytes));
}

std::string Files::read_text_field() {
  if (!input_) throw FileError(file_errors::kBadFileNumber);
  return input_->next_text();
}

double Files::read_number_field() {
  if (!input_) throw FileError(file_errors::kBadFileNumber);
  return input_->next_number();
}

int16_t Files::read_int16_field() {
  if (!input_) throw FileError(file_errors::kBadFileNumber);
  return input_->next_int16();
}

void Files::close_input() { input_.reset(); }

void Files::open_for_output(const std::string& name) {
  const fs::path path = resolve(name);
  if (output_open_) close_output();
  output_.clear();
  output_.open(path, std::ios::binary | std::ios::trunc);
  if (!output_) throw FileError(file_errors::kPathAccess);
  output_open_ = true;
}

void Files::write_line(const std::string& line) {
  if (!output_open_) throw FileError(file_errors::kBadFileNumber);
  output_ << line << "\r\n";
  if (!output_) throw FileError(file_errors::kDiskFull);
}

void Files::close_output() {
  if (!output_open_) return;
  output_open_ = false;
  output_.close();
  if (!output_) {
    output_.clear();
    throw FileError(file_errors::kDiskFull);
  }
}

void Files::delete_file(const std::string& name) {
  const fs::path path = resolve(name);
  std::error_code ec;
  if (!fs::exists(fs::symlink_status(path, ec))) throw FileError(file_errors::kFileNotFound);
  if (fs::is_directory(path, ec) || !fs::remove(path, ec) || ec) {
    throw FileError(file_errors::kPathAccess);
  }
}

void Files::rename_file(const std::string& from, const std::string& to) {
  const fs::path from_path = resolve(from);
  const fs::path to_path = resolve(to);
  std::error_code ec;
  if (!fs::exists(from_path, ec)) throw FileError(file_errors::kFileNotFound);
  fs::rename(from_path, to_path, ec);
  if (ec) throw FileError(file_errors::kPathAccess);
}

}  // namespace grimewell::platform
