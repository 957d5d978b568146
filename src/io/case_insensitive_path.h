// Finding a data file whatever the case of its name on disk. The market-data
// formats come from a platform whose file names ignore case, so a master file
// that lists F41.DAT may sit beside a file named f41.dat.
#pragma once

#include <string>

namespace tide {

// The path of fileName inside directory (empty: the current directory). The
// exact name wins when it exists; otherwise the entry of directory whose name
// equals fileName ignoring ASCII case (the first in byte order when several
// do); otherwise the exact name, which then fails to open as a missing file
// should. Only the last component is matched this way; the directory is taken
// as it stands.
std::string FindFileIgnoringCase(const std::string& directory, const std::string& fileName);

// The same for a whole path: its last component is matched ignoring case
// within the directory before it.
std::string FindPathIgnoringCase(const std::string& path);

}  // namespace tide
