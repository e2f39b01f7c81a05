#include "platform/folder_lock.h"

#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/drives.h"
#include "platform/text.h"

namespace qov {

FolderLock::FolderLock(const std::string& system_name, const std::function<void()>& waiting) {
  const std::string path = map_path_text(rtrim(system_name));
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      ::close(fd);
      return;
    }
    if (waiting) waiting();
    int rc;
    while ((rc = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
      ::close(fd);
      return;
    }
  }
  fd_ = fd;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) {
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
  }
}

}  // namespace qov
