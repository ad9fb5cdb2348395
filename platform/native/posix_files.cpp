#include "platform/native/posix_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/codepage.h"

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

FileContent PosixFiles::read_all(std::string_view path) const {
  Descriptor file(open(system_path(path).c_str(), O_RDONLY | O_CLOEXEC));
  if (file.fd < 0) return {std::nullopt, std::strerror(errno)};
  struct stat info {};
  if (fstat(file.fd, &info) != 0) return {std::nullopt, std::strerror(errno)};
  if (S_ISDIR(info.st_mode)) return {std::nullopt, std::strerror(EISDIR)};
  std::string bytes;
  char chunk[65536];
  while (true) {
    ssize_t n = read(file.fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return {std::nullopt, std::strerror(errno)};
    }
    if (n == 0) break;
    bytes.append(chunk, static_cast<size_t>(n));
  }
  return {std::move(bytes), {}};
}

FileStatus PosixFiles::replace_all(std::string_view path, std::string_view bytes) {
  const std::string target = system_path(path);
  if (target.empty()) return failed(ENOENT);
  size_t slash = target.rfind('/');
  std::string name_part = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string temporary = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  temporary.append("~").append(name_part).append(".XXXXXX");
  int fd = mkstemp(temporary.data());
  if (fd < 0) return failed(errno);
  // mkstemp makes the file private; keep the old file's mode, or the usual one.
  struct stat old {};
  fchmod(fd, stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644);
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
  return unlink(system_path(path).c_str()) == 0 ? succeeded() : failed(errno);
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
