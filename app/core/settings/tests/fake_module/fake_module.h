// A betting module defined in the test: its instance is one number, saved as
// the lines "fake_level: N" and "fake_end:".
#pragma once

#include <rolvane/bet_module.h>

BetModule MakeFakeModule(const char* name = "Fake Module");
int FakeLevel(const BetSystem& system);
void SetFakeLevel(BetSystem& system, int level);
extern int g_fakeInstancesAlive;
