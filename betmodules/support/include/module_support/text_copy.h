// Handing a module's texts to the host through a buffer of the host's size.
#ifndef ROLVANE_MODULE_SUPPORT_TEXT_COPY_H
#define ROLVANE_MODULE_SUPPORT_TEXT_COPY_H

#include <cstdint>

namespace module_support {

// Copies at most bufferSize characters of `text` into buffer, always
// zero-terminated (nothing is written for a null buffer or a size below 1),
// and answers the text's full length, so the host can grow its buffer.
int32_t CopyText(const char* text, char* buffer, int32_t bufferSize);

}  // namespace module_support

#endif
