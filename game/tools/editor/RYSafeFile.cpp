// Safe saving; see RYSafeFile.h. POSIX calls, because the rename over the old
// file and the flush to the disk are what make the save safe.
#include "game/tools/editor/RYSafeFile.h"

#include <cerrno>
#include <cstdio>  // Required for: std::rename, std::remove
#include <cstring> // Required for: std::strerror
#include <fcntl.h> // Required for: open
#include <sys/stat.h>
#include <unistd.h> // Required for: write, fsync, close
#include <vector>

namespace {

std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

bool writeFileSafely(const std::string& hostPath, const std::string& text, std::string& why,
                     const std::function<void()>& beforeRename) {
    std::string pattern = hostPath + ".saving-XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        why = "cannot write beside " + hostPath + ": " + std::strerror(errno);
        return false;
    }
    const std::string temporary(name.data());
    // The saved file keeps the old one's permissions; a new one gets the
    // usual ones for a text file (mkstemp's are private).
    struct stat old {};
    if (stat(hostPath.c_str(), &old) == 0)
        fchmod(fd, old.st_mode & 07777);
    else {
        const mode_t mask = umask(0);
        umask(mask);
        fchmod(fd, 0666 & ~mask);
    }
    bool written = true;
    for (size_t done = 0; written && done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<size_t>(n);
    }
    written = written && fsync(fd) == 0;
    const int writeError = errno;
    written = close(fd) == 0 && written;
    if (!written) {
        why = "cannot write " + temporary + ": " + std::strerror(writeError);
        std::remove(temporary.c_str());
        return false;
    }
    if (beforeRename) beforeRename();
    if (std::rename(temporary.c_str(), hostPath.c_str()) != 0) {
        why = "cannot replace " + hostPath + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    // The rename itself reaches the disk with its folder.
    const int folder = open(folderOf(hostPath).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}
