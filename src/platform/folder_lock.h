// An advisory lock that keeps two programs working in one folder from
// interleaving their calculations: the input-data file, the result file, the
// book and the result read back of one calculation all come from the same run.
//
// The lock is the folder itself held with flock(), so that no file is added to
// the engineer's folder: a program that holds it and dies releases it with its
// descriptors, so a lock left behind by a process that is gone never stands in
// the way.
#pragma once
#include <functional>
#include <string>

namespace qov {

class FolderLock {
 public:
  // Takes the lock of the folder of a system name ("D:\qovPROJ\"); when
  // another program holds it, calls waiting() once and waits for it. A folder
  // that cannot be opened gives no lock: the calculation goes on and its own
  // writes report what fails.
  FolderLock(const std::string& system_name, const std::function<void()>& waiting);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace qov
