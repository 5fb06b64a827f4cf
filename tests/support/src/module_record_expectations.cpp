/*
 * Checks a betting module's init and info entries with non-fatal expectations, so one run reports
 * each mismatch.
 */
#include "test_support/module_record_expectations.h"

#include <module_support/module_entries.h>

#include <gtest/gtest.h>

#include <cstring>

void ExpectOtherInterfaceVersionsRefused(BetSystemInitFn init) {
  for (const int32_t version : {0, 1, 3, -2}) {
    BetModule record;
    // A nonzero pattern makes a stray write of zeros visible too.
    std::memset(&record, 0xA5, sizeof record);
    BetModule untouched;
    // Copied as bytes because the comparison below covers padding as well, which an assignment
    // need not copy.
    std::memcpy(&untouched, &record, sizeof record);
    EXPECT_EQ(init(version, &record), RV_BET_MODULE_REFUSED) << "version " << version;
    EXPECT_EQ(std::memcmp(&record, &untouched, sizeof record), 0) << "version " << version;
  }
}

void ExpectRecordHoldsTheEntries(const BetModule& record) {
  EXPECT_EQ(record.flag, 1);
  // The expected addresses are those of the entries linked into the test program, so the record
  // must come from that same module.
  EXPECT_EQ(record.InstNew, &RVBetSystemInstNew);
  EXPECT_EQ(record.InstEdit, &RVBetSystemInstEdit);
  EXPECT_EQ(record.InstSave, &RVBetSystemInstSave);
  EXPECT_EQ(record.InstLoad, &RVBetSystemInstLoad);
  EXPECT_EQ(record.InstDel, &RVBetSystemInstDel);
  EXPECT_EQ(record.InstBet, &RVBetSystemInstBet);
  EXPECT_EQ(record.Info, &RVBetSystemInfo);
  EXPECT_EQ(record.Sets, &RVBetSystemSets);
  EXPECT_EQ(record.InstReport, &RVBetSystemInstReport);
  EXPECT_EQ(record.StartSim, &RVBetSystemStartSim);
  EXPECT_EQ(record.EndSim, &RVBetSystemEndSim);
  EXPECT_EQ(record.StartWalkup, &RVBetSystemStartWalkup);
  EXPECT_EQ(record.EndWalkup, &RVBetSystemEndWalkup);
  EXPECT_EQ(record.LoadError, &RVBetSystemLoadError);
  EXPECT_EQ(record.SetHostServices, &RVBetSystemSetHostServices);
}

void ExpectASmallBufferGetsATruncatedText(BetInfoFn info, const std::string& description) {
  // One byte more than the size passed, as a guard. With a 100-character description the entry
  // answers 100, fills indexes 0 to 38, ends the text at 39 and leaves 40 alone.
  char buffer[41];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(info(buffer, 40), static_cast<int32_t>(description.size()));
  EXPECT_EQ(std::string(buffer), description.substr(0, 39));
  EXPECT_EQ(buffer[40], 'x') << "nothing is written past the given size";
}
