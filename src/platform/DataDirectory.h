// Where the installed data files (the symbol library, the predefined punches) are read and
// written: beside the program, in the installed data directory, or in the person's own copy.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct DataDirectories {
    std::string program;   // directory of the running program
    std::string installed; // the installation's data directory
    std::string user;      // the person's own data directory; may not exist yet

    // The directories of this process: /proc/self/exe, ORVANE_DATA_DIR (built in) and
    // $XDG_DATA_HOME/orvane or ~/.local/share/orvane.
    static DataDirectories OfThisProgram();
};

// The folders a data file is looked for in, in the order they are tried (the ones that are
// not known left out).
std::vector<std::string> DataFilePlaces(const DataDirectories& dirs);

// The file to read: the person's own copy once there is one (edits go there when the
// program's directory is not writable), else the program's, else the installed one. When
// none exists, the path beside the program, so that a failure names the usual place.
std::string DataFileToRead(const DataDirectories& dirs, std::string_view name);

// The file to write: the person's own copy when there is one, else beside the program when
// that directory is writable, else the person's own directory, created on the way.
std::string DataFileToWrite(const DataDirectories& dirs, std::string_view name);
