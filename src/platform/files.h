// The program's files: sequential text files named relative to the program's
// folder, one open for reading and one being written at a time. The contract
// is the Files section of platform.h; this is how it is kept.
//
// Everything goes through POSIX calls (open, read, write, fsync, renameat),
// never through iostreams, so a failure of the operating system is an errno
// turned into a FileError number and nothing else escapes.
//
// Finding a file: every name is followed beneath a descriptor of the
// program's folder, one entry at a time, each entry opened without following
// it and judged by what was opened; nothing is ever opened, created, renamed
// or removed by a path that could lead out of the folder, whatever is
// swapped meanwhile. A symbolic link is followed only when its whole way ends
// at a regular file inside the folder (locate() says how).
//
// Reading: a FIFO or a device is refused without being opened; the open
// itself, relative to the folder found, uses O_NONBLOCK and O_NOFOLLOW and
// the opened descriptor is checked again (fstat), so a name swapped in
// between cannot make a read hang. The bytes are read at the first field
// read, at most kMaxInputFileBytes of them.
//
// Writing: the new contents go to "NAME.TMP.<unique>" beside the file they
// will replace, in the folder the walk holds open, created with
// O_CREAT|O_EXCL|O_NOFOLLOW and held under an exclusive flock while their
// writer lives. Committing is fsync, renameat
// over NAME, fsync of the folder. A temporary whose lock can be taken has no
// writer any more (its program was killed): the next open_for_output of NAME
// removes it, and the fixed name "NAME.TMP" that earlier versions used.
// Links, FIFOs and other entries under those names are left alone, and so is
// every temporary whose lock cannot be taken for any reason, since only a
// lock taken proves its writer gone.
//
// Saving never depends on the lock. Where the new temporary cannot be locked
// (a file system without locks answers ENOLCK), it is dropped and the save
// writes to "NAME.NOLOCK.<unique>" instead, unlocked: no clean-up could tell
// whether such a file's writer still lives, so none ever removes one, and
// the save's own commit or failure does.
//
// NAME itself, for writing, is what reading would take, or nothing, or a
// link that leads nowhere: that link is replaced by the new file in the
// folder, never followed. The new file takes the permission bits of the file
// it replaces, and its group where the owner may give it; a first save's
// file gets 0666 less the umask.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/field_reader.h"

namespace grimewell::platform {

// The steps at which a test can make the files fail.
enum class FileStep {
  kOpenInput,    // opening a file for reading
  kRead,         // reading its bytes
  kOpenOutput,   // creating the temporary
  kWrite,        // each write_line
  kFlush,        // fsync of the temporary
  kReplace,      // the rename over NAME
  kFolderFlush,  // fsync of the folder after the rename
  kDelete,       // delete_file
  kFollowEntry,  // each entry looked at on the way from the folder to a file
  // The two locks fail with an errno value instead, as flock() would:
  kLockTemporary,  // locking the new temporary
  kLockFound,      // the clean-up's lock of a temporary it finds
};

// A test hook: the error number to fail a step with as if the operating
// system had failed it there (for the locks, the errno value), or 0 to let
// it run.
using FileFaultInjector = std::function<int(FileStep)>;

// What a new saved game takes over from the file it replaces.
struct FileAttributes {
  mode_t permission_bits = 0;
  gid_t group_id = 0;
};

// Owns one file descriptor.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  ~UniqueFd() { reset(); }
  UniqueFd(UniqueFd&& other) noexcept : fd_(other.release()) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  int release();
  void reset();

 private:
  int fd_ = -1;
};

class Files {
 public:
  explicit Files(std::filesystem::path folder);
  ~Files();
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;

  void open_for_input(const std::string& name);
  std::string read_text_field();
  double read_number_field();
  int16_t read_int16_field();
  void close_input();
  void open_for_output(const std::string& name);
  void write_line(const std::string& line);
  void close_output();
  void discard_output() noexcept;
  void delete_file(const std::string& name);

  // For tests: `inject` fails chosen steps; a non-empty `fixed_unique_part`
  // replaces the random part of temporary names, so a test can put
  // something in a temporary's way.
  void set_test_hooks(FileFaultInjector inject, std::string fixed_unique_part);

 private:
  // Where a name's bytes live: the folder and the name itself, or for a link
  // inside the folder the folder and name of the file it leads to; the
  // folder is held open (O_PATH), so it is never looked up by name again.
  struct Location {
    UniqueFd dir;
    std::string leaf;
    std::optional<FileAttributes> file;  // none when nothing is there yet
  };
  struct Output {
    UniqueFd file;
    UniqueFd dir;
    std::string temporary;
    std::string target;
  };

  // The game's folder, opened by its name (O_PATH).
  UniqueFd open_folder() const;
  // Follows `name` beneath `folder`, never out of it. Throws error 53 for a
  // missing name when `must_exist`, else gives the name's own place.
  Location locate(int folder, const std::string& name, bool must_exist) const;
  int injected_error(FileStep step) const;
  void fail_if_injected(FileStep step) const;
  enum class LockResult {
    kHeld,
    kHeldByAnother,  // someone else holds it
    kUnavailable,    // locks do not work here, or not now
  };
  // Takes an exclusive lock on `fd` without waiting.
  LockResult try_lock(int fd, FileStep step) const;
  void remove_abandoned_temporaries(int dir, const std::string& leaf) const;
  FieldReader& input();
  std::string unique_part();

  std::filesystem::path folder_;
  FileFaultInjector inject_;
  std::string fixed_unique_part_;
  UniqueFd input_file_;
  std::optional<FieldReader> input_;
  std::optional<Output> output_;
  uint64_t temporaries_made_ = 0;
};

}  // namespace grimewell::platform
