#include "platform/native/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/codepage.h"
#include "platform/temporary_name.h"

namespace {

FileStatus failed(int error) { return {false, std::strerror(error)}; }
FileStatus succeeded() { return {true, {}}; }

struct Descriptor {
  int fd;
  explicit Descriptor(int d) : fd(d) {}
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
};

int write_whole(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return fsync(fd) == 0 ? 0 : errno;
}

}  // namespace

std::string PosixFiles::system_path(std::string_view path) {
  std::string out(path);
  for (size_t i = 0; i < out.size(); ++i) {
    if (codepage::is_lead_byte(static_cast<unsigned char>(out[i])) && i + 1 < out.size()) {
      ++i;
    } else if (out[i] == '\\') {
      out[i] = '/';
    }
  }
  return out;
}

FileContent PosixFiles::read_up_to(std::string_view path, uint64_t max_bytes) const {
  Descriptor file(open(system_path(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (file.fd < 0) return {std::nullopt, std::strerror(errno)};
  struct stat info {};
  if (fstat(file.fd, &info) != 0) return {std::nullopt, std::strerror(errno)};
  if (S_ISDIR(info.st_mode)) return {std::nullopt, std::strerror(EISDIR)};
  if (static_cast<uint64_t>(info.st_size) > max_bytes) return {std::nullopt, {}, true};
  std::string bytes;
  bytes.reserve(static_cast<size_t>(info.st_size));
  char chunk[65536];
  while (true) {
    ssize_t n = read(file.fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, std::strerror(errno)};
    }
    if (n == 0) break;
    // The file may have grown since it was measured.
    if (bytes.size() + static_cast<uint64_t>(n) > max_bytes) return {std::nullopt, {}, true};
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return {std::move(bytes), {}};
}

FileStatus PosixFiles::replace_all(std::string_view path, std::string_view bytes) {
  const std::string target = system_path(path);
  if (target.empty()) return failed(ENOENT);
  // The mode bits stand for Windows' read-only attribute, as in delete_file.
  struct stat old {};
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists && S_ISREG(old.st_mode) && !(old.st_mode & S_IWUSR)) return failed(EACCES);
  size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const size_t name_length = target.size() - folder.size();
  static std::atomic<unsigned> counter{0};
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 64 && fd < 0; ++attempt) {
    temporary = folder + temporary_name(name_length, static_cast<uint64_t>(getpid()) << 20 ^ ++counter);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) return failed(errno);
  }
  if (fd < 0) return failed(EEXIST);
  fchmod(fd, exists ? (old.st_mode & 07777) : 0644);
  int error = write_whole(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return failed(error);
  }
  return succeeded();
}

FileStatus PosixFiles::delete_file(std::string_view path) {
  const std::string name = system_path(path);
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) return failed(errno);
  if (S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR)) return failed(EACCES);
  return unlink(name.c_str()) == 0 ? succeeded() : failed(errno);
}

bool PosixFiles::is_directory(std::string_view path) const {
  struct stat info {};
  return !path.empty() && stat(system_path(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool PosixFiles::create_directory(std::string_view path) {
  return !path.empty() && mkdir(system_path(path).c_str(), 0777) == 0;
}

std::vector<std::string> PosixFiles::find_files(std::string_view directory, std::string_view pattern) const {
  std::vector<std::string> names;
  std::string folder = directory.empty() ? std::string(".") : system_path(directory);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return names;
  const std::string wildcard(pattern);
  while (dirent* entry = readdir(dir)) {
    if (fnmatch(wildcard.c_str(), entry->d_name, FNM_CASEFOLD) != 0) continue;
    struct stat info {};
    std::string full = folder + "/" + entry->d_name;
    if (stat(full.c_str(), &info) != 0 || S_ISDIR(info.st_mode)) continue;
    names.emplace_back(entry->d_name);
  }
  closedir(dir);
  return names;
}
