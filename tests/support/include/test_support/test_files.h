// Files that tests write and read in the temp folder.
#ifndef ROLVANE_TEST_SUPPORT_TEST_FILES_H
#define ROLVANE_TEST_SUPPORT_TEST_FILES_H

#include <string>
#include <vector>

// A path in the temp folder named after the running test and the process,
// as "<prefix><suite>_<test>_<pid><suffix>", so tests run in parallel, also
// by two builds at once, never share a file ('/' of parameterised names
// becomes '_').
std::string TestTempPath(const std::string& prefix, const std::string& suffix);

// Lines of a text file, without line ends.
std::vector<std::string> ReadTextLines(const std::string& path);

#endif
