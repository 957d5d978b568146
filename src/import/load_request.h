// What a reader is given: the bytes of its data file (or why there are none)
// and what it is asked to load, so that it needs nothing else to know.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/analysis_store.h"
#include "import/read_outcome.h"
#include "io/file_bytes.h"

namespace tide {

struct LoadRequest {
  std::string path;     // the data file, as the messages name it
  std::string folder;   // DataPath without its trailing blanks
  bool fastLoad = false;
  std::int16_t dataFileNumber = 0;  // the master-file types
  std::int16_t recordLength = 0;    // CompuTrac and MetaStock
  double csiPriceCode = 0;          // CSI
};

// A data file as its reader gets it: its first bytes, or why it could not be
// read. The bytes belong to the caller.
struct DataFileBytes {
  DataFileBytes(bool readable, std::string_view bytes, bool cut = false, std::string failure = {})
      : readable(readable), bytes(bytes), cut(cut), failure(std::move(failure)) {}

  bool readable = true;
  std::string_view bytes;
  bool cut = false;      // the file goes on past the most its reader reads
  std::string failure;   // when not readable: "no such file", "Permission denied", ...
};

inline DataFileBytes InMemory(std::string_view bytes) { return {true, bytes}; }

// How much of its file a reader reads: at most maxBytes, and no more than
// usableEnd finds usable when it is given.
struct HeadLimit {
  std::size_t maxBytes;
  UsableEnd (*usableEnd)() = nullptr;
};

// A reader loads the bars of its file into the store and says what came of it.
using Reader = ReadOutcome (*)(const DataFileBytes& file, const LoadRequest& request, AnalysisStore& s);

}  // namespace tide
