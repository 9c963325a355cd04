#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "platform/platform.h"

namespace grimewell::platform {

namespace fs = std::filesystem;
namespace fe = file_errors;

namespace {

constexpr const char* kTemporaryInfix = ".TMP";
// Marks a temporary that its writer could not lock; no clean-up matches it.
constexpr const char* kUnlockedInfix = ".NOLOCK";
// Tries at a fresh temporary name before giving up with error 58.
constexpr int kTemporaryNameTries = 8;
// Links followed for one name before it counts as a loop (the kernel's own
// limit).
constexpr int kMaxLinksFollowed = 40;
// The bits of a mode that a saved game carries over: read, write and
// execute for owner, group and others.
constexpr mode_t kPermissionBits = 0777;
// A first save's mode, before the umask.
constexpr mode_t kNewFileMode = 0666;

// The game's number for what the operating system reported.
int error_number(int errno_value) {
  switch (errno_value) {
    case ENOENT:
    case ENOTDIR:
      return fe::kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return fe::kPermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return fe::kDiskFull;
    case EIO:
      return fe::kDeviceIo;
    case ELOOP:
    case ENAMETOOLONG:
      return fe::kBadFileName;
    case EEXIST:
      return fe::kFileExists;
    default:
      return fe::kPathAccess;
  }
}

[[noreturn]] void fail_with_errno() { throw FileError(error_number(errno)); }

bool is_one_entry(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos;
}

// The path with every link resolved, or nothing (errno set) when there is none.
std::optional<fs::path> resolved_path(const fs::path& path) {
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (resolved == nullptr) return std::nullopt;
  fs::path result(resolved);
  std::free(resolved);
  return result;
}

fs::path real_path(const fs::path& path) {
  std::optional<fs::path> result = resolved_path(path);
  if (!result) fail_with_errno();
  return *std::move(result);
}

// A second descriptor of `fd`.
UniqueFd duplicate_or_fail(int fd) {
  UniqueFd copy(::fcntl(fd, F_DUPFD_CLOEXEC, 0));
  if (!copy.valid()) fail_with_errno();
  return copy;
}

bool is_inside(const fs::path& path, const fs::path& folder) {
  const std::string& p = path.native();
  std::string f = folder.native();
  if (f.empty() || f.back() != '/') f += '/';
  return p.size() > f.size() && p.compare(0, f.size(), f) == 0;
}

// True while `name` in `dir` is still the file `fd` has open.
bool names_open_file(int dir, const std::string& name, int fd) {
  struct stat by_name {};
  struct stat by_fd {};
  return ::fstatat(dir, name.c_str(), &by_name, AT_SYMLINK_NOFOLLOW) == 0 &&
         ::fstat(fd, &by_fd) == 0 && by_name.st_dev == by_fd.st_dev &&
         by_name.st_ino == by_fd.st_ino;
}

// The text of the link `link` (opened with O_PATH | O_NOFOLLOW).
std::string link_text(int link) {
  std::string text(PATH_MAX, '\0');
  const ssize_t length = ::readlinkat(link, "", text.data(), text.size());
  if (length < 0) fail_with_errno();
  if (static_cast<std::size_t>(length) >= text.size()) throw FileError(fe::kBadFileName);
  text.resize(static_cast<std::size_t>(length));
  return text;
}

// The parts of `path` between its slashes, the last first (a stack to take
// from the back), without the empty ones.
std::vector<std::string> parts_last_first(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  std::reverse(parts.begin(), parts.end());
  return parts;
}

// The parts still to walk, first to last, joined into a path.
std::string joined(const std::vector<std::string>& parts_last_first_order) {
  std::string path;
  for (auto part = parts_last_first_order.rbegin(); part != parts_last_first_order.rend(); ++part) {
    path += '/';
    path += *part;
  }
  return path;
}

// Removes `name` from `dir` if it is still the file `fd` has open; someone
// else's file that took the name since is left alone.
void remove_if_still_named(int dir, const std::string& name, int fd) {
  if (names_open_file(dir, name, fd)) ::unlinkat(dir, name.c_str(), 0);
}

void write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail_with_errno();
    }
    done += static_cast<std::size_t>(n);
  }
}

void sync_or_fail(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) fail_with_errno();
  }
}

// The whole of a regular file, at most kMaxInputFileBytes. The buffer starts
// at the file's size and one byte more, so reading a saved game of a few
// hundred bytes touches no more memory than that; a file that grew since
// then is read on in larger steps, up to one byte past the bound, which
// tells a file too large.
std::string read_bounded(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) fail_with_errno();
  const std::size_t size_now =
      st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : std::size_t{0};
  std::string bytes(std::min(size_now, kMaxInputFileBytes) + 1, '\0');
  std::size_t got = 0;
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() > kMaxInputFileBytes) break;
      bytes.resize(std::min(bytes.size() * 2, kMaxInputFileBytes + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      fail_with_errno();
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > kMaxInputFileBytes) throw FileError(fe::kFileTooLarge);  // it grew since the open
  bytes.resize(got);
  return bytes;
}

// Gives the new file `fd` the group and permission bits of the file it
// replaces. Best effort: the group only where the owner may give it, and the
// bits can only be more than the file was created with, never fewer.
void keep_attributes(int fd, const FileAttributes& old_file) {
  if (::fchown(fd, static_cast<uid_t>(-1), old_file.group_id) != 0) {
    // Not a member of that group: the new file keeps the folder's.
  }
  if (::fchmod(fd, old_file.permission_bits) != 0) {
    // A file system without modes (FAT): the bits it was created with stand.
  }
}

bool is_temporary_of(const std::string& entry, const std::string& leaf) {
  const std::string base = leaf + kTemporaryInfix;
  return entry == base || (entry.size() > base.size() + 1 &&
                           entry.compare(0, base.size(), base) == 0 && entry[base.size()] == '.');
}

}  // namespace

// ---- UniqueFd -------------------------------------------------------------------

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    reset();
    fd_ = other.release();
  }
  return *this;
}

int UniqueFd::release() { return std::exchange(fd_, -1); }

void UniqueFd::reset() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

// ---- Files ------------------------------------------------------------------------

Files::Files(fs::path folder) : folder_(std::move(folder)) {}

Files::~Files() { discard_output(); }

void Files::set_test_hooks(FileFaultInjector inject, std::string fixed_unique_part) {
  inject_ = std::move(inject);
  fixed_unique_part_ = std::move(fixed_unique_part);
}

int Files::injected_error(FileStep step) const { return inject_ ? inject_(step) : 0; }

void Files::fail_if_injected(FileStep step) const {
  const int error = injected_error(step);
  if (error != 0) throw FileError(error);
}

Files::LockResult Files::try_lock(int fd, FileStep step) const {
  int error = injected_error(step);
  if (error == 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) error = errno;
  if (error == 0) return LockResult::kHeld;
  return error == EWOULDBLOCK ? LockResult::kHeldByAnother : LockResult::kUnavailable;
}

UniqueFd Files::open_folder() const {
  UniqueFd folder(::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
  if (!folder.valid()) fail_with_errno();
  return folder;
}

// A link's way is walked one entry at a time from the folder's descriptor,
// each entry opened without following it (O_PATH | O_NOFOLLOW) and looked at
// through what was opened, so an entry swapped meanwhile is seen as what it
// has become and never followed blindly: a folder swapped for a link is read
// as that link and judged as one. ".." goes back along the folders walked
// and never past the game's folder. A way that leaves the folder (an
// absolute link, ".." from the folder itself) is only looked at, never
// opened: when it comes back inside (an absolute link naming a file of the
// folder), the walk starts again from the folder's descriptor with the rest;
// when it leads nowhere it is a missing file; anything else it reaches is
// error 64.
Files::Location Files::locate(int folder, const std::string& name, bool must_exist) const {
  if (!is_one_entry(name)) throw FileError(fe::kBadFileName);
  const auto missing = [&]() -> Location {
    if (must_exist) throw FileError(fe::kFileNotFound);
    return {duplicate_or_fail(folder), name, std::nullopt};
  };
  // The folders walked into, the game's own first.
  std::vector<UniqueFd> folders;
  folders.push_back(duplicate_or_fail(folder));
  std::vector<std::string> to_walk{name};  // the next entry last
  int links_followed = 0;
  // Judges a way that left the folder: the rest of it inside the folder, or
  // nothing for a way that leads nowhere; error 64 for one that stays out.
  const auto come_back_inside =
      [&](const std::string& absolute_path) -> std::optional<std::string> {
    if (++links_followed > kMaxLinksFollowed) throw FileError(fe::kBadFileName);
    const std::optional<fs::path> resolved = resolved_path(absolute_path);
    if (!resolved) {
      if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
      fail_with_errno();
    }
    const fs::path folder_path = real_path(folder_);
    if (!is_inside(*resolved, folder_path)) throw FileError(fe::kBadFileName);
    return resolved->lexically_relative(folder_path).string();
  };
  while (!to_walk.empty()) {
    const std::string part = std::move(to_walk.back());
    to_walk.pop_back();
    if (part == ".") continue;
    if (part == "..") {
      if (folders.size() > 1) {
        folders.pop_back();
        continue;
      }
      const std::optional<std::string> rest =
          come_back_inside(real_path(folder_).string() + "/.." + joined(to_walk));
      if (!rest) return missing();
      folders.resize(1);
      to_walk = parts_last_first(*rest);
      continue;
    }
    fail_if_injected(FileStep::kFollowEntry);
    UniqueFd entry(::openat(folders.back().get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!entry.valid()) {
      if (errno == ENOENT || errno == ENOTDIR) return missing();
      fail_with_errno();
    }
    struct stat st {};
    if (::fstat(entry.get(), &st) != 0) fail_with_errno();
    if (S_ISLNK(st.st_mode)) {
      const std::string text = link_text(entry.get());
      if (!text.empty() && text.front() == '/') {
        const std::optional<std::string> rest = come_back_inside(text + joined(to_walk));
        if (!rest) return missing();
        folders.resize(1);
        to_walk = parts_last_first(*rest);
        continue;
      }
      if (++links_followed > kMaxLinksFollowed) throw FileError(fe::kBadFileName);
      // "file/" leads nowhere, as "file/." does.
      if (!text.empty() && text.back() == '/') to_walk.push_back(".");
      for (std::string& link_part : parts_last_first(text)) to_walk.push_back(std::move(link_part));
      continue;
    }
    const bool last = to_walk.empty();
    if (S_ISDIR(st.st_mode) && !last) {
      folders.push_back(std::move(entry));
      continue;
    }
    if (!last) return missing();  // a way through a file
    if (!S_ISREG(st.st_mode)) throw FileError(fe::kPathAccess);
    return {std::move(folders.back()), part,
            FileAttributes{st.st_mode & kPermissionBits, st.st_gid}};
  }
  // The way ended at a folder: the game's own, or one inside it.
  throw FileError(folders.size() == 1 ? fe::kBadFileName : fe::kPathAccess);
}

// ---- Reading ----------------------------------------------------------------------

void Files::open_for_input(const std::string& name) {
  close_input();
  fail_if_injected(FileStep::kOpenInput);
  const Location at = locate(open_folder().get(), name, /*must_exist=*/true);
  UniqueFd file(::openat(at.dir.get(), at.leaf.c_str(),
                         O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
  if (!file.valid()) fail_with_errno();
  struct stat st {};
  if (::fstat(file.get(), &st) != 0) fail_with_errno();
  if (!S_ISREG(st.st_mode)) throw FileError(fe::kPathAccess);
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > kMaxInputFileBytes) {
    throw FileError(fe::kFileTooLarge);
  }
  input_file_ = std::move(file);
}

FieldReader& Files::input() {
  if (!input_) {
    if (!input_file_.valid()) throw FileError(fe::kBadFileNumber);
    fail_if_injected(FileStep::kRead);
    input_.emplace(read_bounded(input_file_.get()));
    input_file_.reset();
  }
  return *input_;
}

std::string Files::read_text_field() { return input().next_text(); }
double Files::read_number_field() { return input().next_number(); }
int16_t Files::read_int16_field() { return input().next_int16(); }

void Files::close_input() {
  input_file_.reset();
  input_.reset();
}

// ---- Writing ----------------------------------------------------------------------

std::string Files::unique_part() {
  if (!fixed_unique_part_.empty()) return fixed_unique_part_;
  // Unique enough that two programs never pick the same name by chance; the
  // exclusive create catches the rest.
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  uint64_t x = (static_cast<uint64_t>(::getpid()) << 32) ^ static_cast<uint64_t>(now.tv_nsec) ^
               (static_cast<uint64_t>(now.tv_sec) << 20) ^
               (++temporaries_made_ * 0x9E3779B97F4A7C15u);
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9u;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBu;
  x ^= x >> 31;
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text(16, '0');
  for (char& c : text) {
    c = kDigits[x & 15u];
    x >>= 4;
  }
  return text;
}

void Files::open_for_output(const std::string& name) {
  discard_output();
  const Location at = locate(open_folder().get(), name, /*must_exist=*/false);
  fail_if_injected(FileStep::kOpenOutput);
  // The folder found, opened through the descriptor the walk holds, never
  // by its name again.
  UniqueFd dir(::openat(at.dir.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!dir.valid()) fail_with_errno();
  // The new file is created no more open than the one it replaces (the
  // umask may take bits away), and then given exactly its bits.
  const mode_t create_mode = at.file ? at.file->permission_bits : kNewFileMode;
  remove_abandoned_temporaries(dir.get(), at.leaf);
  bool locks_work = true;
  for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
    const std::string temporary =
        at.leaf + (locks_work ? kTemporaryInfix : kUnlockedInfix) + "." + unique_part();
    UniqueFd file(::openat(dir.get(), temporary.c_str(),
                           O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                           create_mode));
    if (!file.valid()) {
      if (errno == EEXIST) continue;
      fail_with_errno();
    }
    if (locks_work) {
      const LockResult lock = try_lock(file.get(), FileStep::kLockTemporary);
      if (lock != LockResult::kHeld) {
        // Held by another: that save's clean-up took the new file for
        // abandoned between its creation and the lock. Unavailable: an
        // unlocked file under this name could be taken for abandoned, so
        // the next one gets a name no clean-up touches. Either way this one
        // is dropped, so that nothing is left behind.
        remove_if_still_named(dir.get(), temporary, file.get());
        if (lock == LockResult::kUnavailable) locks_work = false;
        continue;
      }
    }
    // A clean-up may have removed it between its creation and the lock.
    if (!names_open_file(dir.get(), temporary, file.get())) continue;
    if (at.file) keep_attributes(file.get(), *at.file);
    output_.emplace(Output{std::move(file), std::move(dir), temporary, at.leaf});
    return;
  }
  throw FileError(fe::kFileExists);
}

void Files::write_line(const std::string& line) {
  if (!output_) throw FileError(fe::kBadFileNumber);
  fail_if_injected(FileStep::kWrite);
  write_all(output_->file.get(), line + "\r\n");
}

void Files::close_output() {
  if (!output_) return;
  const int dir = output_->dir.get();
  bool replaced = false;
  try {
    fail_if_injected(FileStep::kFlush);
    sync_or_fail(output_->file.get());
    fail_if_injected(FileStep::kReplace);
    if (::renameat(dir, output_->temporary.c_str(), dir, output_->target.c_str()) != 0) {
      fail_with_errno();
    }
    replaced = true;
    fail_if_injected(FileStep::kFolderFlush);
    // Some file systems cannot flush a folder and say so; that is no failure.
    while (::fsync(dir) != 0) {
      if (errno == EINTR) continue;
      if (errno == EINVAL || errno == ENOTSUP || errno == EROFS) break;
      fail_with_errno();
    }
  } catch (FileError& error) {
    if (replaced) {
      error.file_replaced = true;
    } else {
      ::unlinkat(dir, output_->temporary.c_str(), 0);
    }
    output_.reset();
    throw;
  }
  output_.reset();  // closing releases the lock
}

// Removes the temporaries of `leaf` whose writers are gone. Best effort: what
// cannot be removed now is tried again at the next save, and nothing here can
// fail the save.
void Files::remove_abandoned_temporaries(int dir, const std::string& leaf) const {
  const int listing_fd = ::dup(dir);
  if (listing_fd < 0) return;
  DIR* listing = ::fdopendir(listing_fd);
  if (listing == nullptr) {
    ::close(listing_fd);
    return;
  }
  ::rewinddir(listing);
  while (const dirent* entry = ::readdir(listing)) {
    const std::string name = entry->d_name;
    if (!is_temporary_of(name, leaf)) continue;
    struct stat st {};
    if (::fstatat(dir, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) {
      continue;  // links, FIFOs and the like are not ours
    }
    // Opened for writing where it may be: where flock is built on record
    // locks (NFS), an exclusive lock needs a descriptor that may write.
    constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    UniqueFd file(::openat(dir, name.c_str(), O_WRONLY | kOpenFlags));
    if (!file.valid()) file = UniqueFd(::openat(dir, name.c_str(), O_RDONLY | kOpenFlags));
    if (!file.valid() || ::fstat(file.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // Only a lock taken proves the writer gone; a lock that cannot be taken
    // for any other reason proves nothing, and the file stays.
    if (try_lock(file.get(), FileStep::kLockFound) == LockResult::kHeld) {
      remove_if_still_named(dir, name, file.get());
    }
  }
  ::closedir(listing);
}

void Files::discard_output() noexcept {
  if (!output_) return;
  ::unlinkat(output_->dir.get(), output_->temporary.c_str(), 0);
  output_.reset();
}

void Files::delete_file(const std::string& name) {
  if (!is_one_entry(name)) throw FileError(fe::kBadFileName);
  fail_if_injected(FileStep::kDelete);
  const UniqueFd folder = open_folder();
  struct stat st {};
  if (::fstatat(folder.get(), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) fail_with_errno();
  // A link goes, never what it leads to; only files and links are deleted.
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) throw FileError(fe::kPathAccess);
  if (::unlinkat(folder.get(), name.c_str(), 0) != 0) fail_with_errno();
}

}  // namespace grimewell::platform
