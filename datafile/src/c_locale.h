// Caller-supplied printf and scanf formats run in the C locale, so a user's
// decimal comma never reaches a tag file.
#ifndef ROLVANE_DATAFILE_C_LOCALE_H
#define ROLVANE_DATAFILE_C_LOCALE_H

#include <locale.h>

namespace rolvane {

// Switches the calling thread to the C locale for its lifetime.
class CLocaleScope {
public:
    CLocaleScope();
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace rolvane

#endif
