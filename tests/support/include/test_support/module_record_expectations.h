// What every betting module's RVBetSystemInit and Info entries must do, as
// expectations a module's tests run against its own entries.
#ifndef ROLVANE_TEST_SUPPORT_MODULE_RECORD_EXPECTATIONS_H
#define ROLVANE_TEST_SUPPORT_MODULE_RECORD_EXPECTATIONS_H

#include <rolvane/bet_module.h>

#include <string>

// Interface versions other than ours are refused and the record untouched.
void ExpectOtherInterfaceVersionsRefused(BetSystemInitFn init);

// The record names the module's RVBetSystem* entries, all but BetResolved,
// which differs between modules.
void ExpectRecordHoldsTheEntries(const BetModule& record);

// A 40-character buffer gets the description's first 39 characters and the
// terminator, nothing past it, and the answer is the full length.
void ExpectASmallBufferGetsATruncatedText(BetInfoFn info, const std::string& description);

#endif
