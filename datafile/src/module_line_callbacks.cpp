/*
 * Lets a module read and write a DataFile's lines through an untyped pointer; 0 means refusal.
 */
#include "datafile/module_line_callbacks.h"

#include <cstring>

#include "datafile/data_file.h"

int WriteModuleLine(void* hostFile, const char* line) {
    if (hostFile == nullptr || line == nullptr) return 0;
    return static_cast<DataFile*>(hostFile)->WriteLine(line) ? 1 : 0;
}

int ReadModuleLine(void* hostFile, char* buffer, int bufferSize) {
    if (hostFile == nullptr || buffer == nullptr || bufferSize < 1) return 0;
    auto& host = *static_cast<DataFile*>(hostFile);
    if (!host.lineHeldForModule_ && !host.ReadLine()) {
        // End of input is empty text, not 0.
        buffer[0] = '\0';
        return 1;
    }
    // The terminator needs a byte too, so 500 characters refuse a 500-byte buffer; the held line
    // awaits a bigger one.
    if (host.lineLength_ >= bufferSize) {
        host.lineHeldForModule_ = true;
        return 0;
    }
    std::memcpy(buffer, host.Line(), static_cast<std::size_t>(host.lineLength_) + 1);
    host.lineHeldForModule_ = false;
    return 1;
}
