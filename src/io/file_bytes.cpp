// Whole-file reads, bounded reads and all-or-nothing writes.
#include "io/file_bytes.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tide {

std::optional<std::string> ReadFileBytes(const std::string& path) {
  struct stat info{};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(info.st_size));
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  // A file that grew while we read it: take the rest too.
  char more[65536];
  while (in.read(more, sizeof more) || in.gcount() > 0) bytes.append(more, static_cast<std::size_t>(in.gcount()));
  return bytes;
}

std::optional<FileHead> ReadFileHead(const std::string& path, std::size_t maxBytes, const UsableEnd& usableEnd) {
  struct stat info{};
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (in == nullptr) return std::nullopt;
  FileHead head;
  // The size at the open is a hint only: the file may shrink or grow.
  head.bytes.reserve(std::min(static_cast<std::size_t>(std::max<off_t>(info.st_size, 0)), maxBytes));
  constexpr std::size_t kBlock = 65536;
  bool failed = false;
  while (head.bytes.size() < maxBytes) {
    const std::size_t start = head.bytes.size();
    head.bytes.resize(start + std::min(kBlock, maxBytes - start));
    const std::size_t got = std::fread(head.bytes.data() + start, 1, head.bytes.size() - start, in);
    head.bytes.resize(start + got);
    if (got > 0 && usableEnd) {
      if (const std::optional<std::size_t> end = usableEnd(std::string_view(head.bytes).substr(start))) {
        head.bytes.resize(start + std::min(*end, got));
        std::fclose(in);
        return head;
      }
    }
    if (got == 0) {
      failed = std::ferror(in) != 0;
      break;
    }
  }
  // Full: one more byte tells whether the file goes on.
  if (!failed && head.bytes.size() >= maxBytes) head.cut = std::fgetc(in) != EOF;
  failed = failed || std::ferror(in) != 0;
  std::fclose(in);
  if (failed) return std::nullopt;
  return head;
}

bool WriteFileAtomically(const std::string& path, std::string_view content) {
  const std::string temporary = path + ".tmp" + std::to_string(::getpid());
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) return false;
  const bool written = std::fwrite(content.data(), 1, content.size(), out) == content.size();
  const bool flushed = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
  const bool closed = std::fclose(out) == 0;
  if (!written || !flushed || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace tide
