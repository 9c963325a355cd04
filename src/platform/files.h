// The program's files: sequential text files named relative to the program's
// folder, one open for reading and one for writing at a time. Every failure
// is a FileError with the number the game's error handlers test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/field_reader.h"

namespace grimewell::platform {

class Files {
 public:
  explicit Files(std::filesystem::path folder);

  void open_for_input(const std::string& name);
  std::string read_text_field();
  double read_number_field();
  int16_t read_int16_field();
  void close_input();
  void open_for_output(const std::string& name);
  void write_line(const std::string& line);
  void close_output();
  void delete_file(const std::string& name);
  void rename_file(const std::string& from, const std::string& to);

  // The path of a name inside the folder; a name that would leave it is error 64.
  std::filesystem::path resolve(const std::string& name) const;

 private:
  std::filesystem::path folder_;
  std::optional<FieldReader> input_;
  std::ofstream output_;
  bool output_open_ = false;
};

}  // namespace grimewell::platform
