// Writing a file as a whole: the content appears complete under its name, or
// the file of that name stays as it was.
#pragma once

#include <string>
#include <string_view>

namespace tide {

struct WriteOutcome {
  bool ok = true;
  std::string reason;  // the system's words when it failed ("No space left on device")
};

// Writes content to path:
// - "-" is standard output;
// - a FIFO or a character device (/dev/stdout) is written directly;
// - anything else through a temporary file, created exclusively under an
//   unpredictable name beside the file (beside the target of a symbolic
//   link, which is written through), flushed to disk and renamed over it.
//   Temporaries that a killed writer of the same file left are removed first.
// Every failed step (a short write, flush, fsync, close, rename) is reported;
// the file of that name is then untouched and no temporary is left.
WriteOutcome WriteOutputFile(const std::string& path, std::string_view content);

// The file a path names once symbolic links are followed: the link's target,
// which need not exist yet. The path itself when it is no link.
std::string FollowLinks(const std::string& path);

}  // namespace tide
